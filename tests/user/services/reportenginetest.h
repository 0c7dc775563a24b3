// What the report engine tests share: the form "Rep" with a field of every
// kind a report shows (status and its history, passwords, a currency with
// two functional currencies, an attachment, a diary, date-times), four
// requests grouped by region and owner, the form "Long" of one request with
// a 60-character summary and a 50-character note, the form "Many" of 150
// generated requests, and a run of the engine into lines or a file.
#pragma once

#include <string>
#include <vector>

#include "csqualtest.h"
#include "reportengine.h"

constexpr ZQInternalId kRepSummary = 8, kRepHistory = 15, kRepRegion = 536870913, kRepOwner = 536870914,
                       kRepCount = 536870915, kRepOpened = 536870916, kRepClosed = 536870917,
                       kRepPrice = 536870918, kRepScan = 536870919, kRepNotes = 536870920;

// Requests 1 to 4: regions East, East, East, West; owners Ann, Ann, Bob,
// Bob; counts 1 to 4; request 1 reached New and Closed, request 2 never
// reached New.
inline std::string ReportFixture()
{
  return "form Rep\n"
         "field 1 char Request ID\n"
         "field 7 selection Status\nnames New|Assigned|Closed\n"
         "field 8 char Summary\n"
         "field 15 char Status History\n"
         "field 102 char Password\n"
         "field 123 char New Password\n"
         "field 536870913 char Region\n"
         "field 536870914 char Owner\n"
         "field 536870915 integer Count\n"
         "field 536870916 time Opened\n"
         "field 536870917 time Closed\n"
         "field 536870918 currency Price\nallowed USD 2\nfunctional EUR 2\nfunctional JPY 0\n"
         "field 536870919 attach Scan\n"
         "field 536870920 diary Notes\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "entry\n7 2\n8 first\n15 1000\\x04Ann\\x03\\x032000\\x04Bob\\x03\n102 secret\n"
         "536870913 East\n536870914 Ann\n536870915 1\n536870916 1000\n536870917 4600\n"
         "536870918 12.5 USD 0 11.25 EUR 1800 JPY\n536870919 scan.tif=image bytes\n"
         "entry\n7 1\n8 second\n15 \\x035000\\x04Cid\\x03\\x03\n536870913 East\n536870914 Ann\n536870915 2\n"
         "536870916 2000\n536870917 3800\n"
         "entry\n8 third\n536870913 East\n536870914 Bob\n536870915 3\n"
         "entry\n8 fourth\n536870913 West\n536870914 Bob\n536870915 4\n"
         "form Long\nfield 1 char Request ID\nfield 8 char Summary\nfield 536870913 char Note\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "entry\n8 alpha bravo charlie delta echo foxtrot golf hotel india juli\n"
         "536870913 abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX\n"
         "form Many\nfield 1 char Request ID\nfield 8 char Summary\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "generate 150\n";
}

// The id text the server gives the n-th request of the fixture.
inline std::string RequestId(int n)
{
  char id[16];
  snprintf(id, sizeof id, "%015d", n);
  return id;
}

// The given requests of the fixture by number, in that order.
inline CZQEntryListList ReportRequests(std::initializer_list<int> numbers)
{
  CZQEntryListList entries;
  for (int n : numbers) {
    CZQEntryListItem item;
    CZQEntryId id;
    id.SetFromText(CGNString(RequestId(n).c_str()));
    item.SetEntryId(id.GetIds());
    entries.Add(item);
  }
  return entries;
}

inline CReportColumn ReportColumn(ZQInternalId id, const char* pszTitle, int nWidth)
{
  CReportColumn column;
  column.m_fieldId = id;
  column.m_title = pszTitle;
  column.m_nWidth = nWidth;
  return column;
}

// A text layout without page parts: no margins or titles, one blank between
// columns.
inline CReportDefinition PlainLayout(int nFormat, int nCharsPerLine = 80)
{
  CReportDefinition def;
  def.m_nFormat = nFormat;
  def.m_nCharsPerLine = nCharsPerLine;
  def.m_nTopMargin = 0;
  def.m_nBottomMargin = 0;
  def.m_nTitlesPer = CReportDefinition::kBreakNone;
  def.m_columnSeparator = " ";
  return def;
}

// A progress that asks to cancel at its n-th cancel test.
class CancellingProgress : public CReportProgress {
public:
  explicit CancellingProgress(int nAt) : m_nAt(nAt) {}
  int CheckCancel() override { return ++m_nTests == m_nAt; }

private:
  int m_nAt;
  int m_nTests = 0;
};

class ReportEngineTest : public FormHostTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenWith(ReportFixture() + extra_, pszForm_);
  }
  void TearDown() override
  {
    CReportEngine::SetClock(nullptr);
    CReportEngine::SetLineWriter(nullptr);
    FormHostTest::TearDown();
  }

  static CZQEntryListList Requests(std::initializer_list<int> numbers) { return ReportRequests(numbers); }

  // Runs the definition over the requests (none: the form's search) into
  // the lines, or into the file at path.
  bool Run(const CReportDefinition& def, const CZQEntryListList& entries, const char* pszPath = nullptr,
           bool bAppend = false, CReportProgress* pProgress = nullptr)
  {
    CReportProgress none;
    runStatus_.RemoveAll(true);
    return engine_.RunReport(Connection(), *form_, def, entries, pairs_, query_, runStatus_,
                             pProgress ? *pProgress : none, pszPath, bAppend, true, false);
  }
  bool Run(const CReportDefinition& def) { return Run(def, CZQEntryListList()); }

  std::vector<std::string> Lines() const
  {
    std::vector<std::string> lines;
    for (int i = 0; i < engine_.m_lines.GetCount(); ++i)
      lines.push_back(static_cast<const char*>(*engine_.m_lines.GetItem(i)));
    return lines;
  }
  std::vector<int> RunMessages()
  {
    std::vector<int> numbers;
    for (int i = 0; i < runStatus_.GetCount(); ++i)
      numbers.push_back(runStatus_.GetItem(i)->GetMessageNum());
    return numbers;
  }
  // The message boxes the run showed, as "<severity> <text>".
  std::vector<std::string> Shown() const
  {
    std::vector<std::string> shown;
    for (const std::string& call : host_->calls)
      if (call.compare(0, 12, "ShowMessage ") == 0)
        shown.push_back(call.substr(12));
    return shown;
  }
  int ListQueries() const { return int(server_.OutputLines("5 ").size()); }

  // What a test class adds to the fixture, and the form it opens.
  std::string extra_;
  const char* pszForm_ = "Rep";
  CReportEngine engine_;
  CZQStatusList runStatus_;
  CFieldIdTextList pairs_;
  CGNString query_;
};

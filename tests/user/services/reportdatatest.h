// What the tests of the data formats share (comma-separated, export, XML):
// a form with a field of every kind and two requests on the stateful test
// server, a definition over chosen fields, and a run of the report engine
// into a file of the test's folder, read back as bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "csfixture.h"
#include "reportengine.h"
#include "zfcsession.h"

// Form "Data" (view Main). The first request holds a value in every field,
// the second only a few; field 8's label and title tests use its "Summary".
inline std::string DataFormFixture()
{
  return "form Data\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "field 1 char Request ID\nlabel 536870912 Request ID\n"
         "field 7 selection Status\nnames New|Assigned|Fixed|Closed\nlabel 536870912 Status\n"
         "field 8 char Short Description\nlabel 536870912 Summary\n"
         "field 15 char Status History\nlabel 536870912 Status History\n"
         "field 102 char Password\nlabel 536870912 Password\n"
         "field 123 char Encrypted Password\nlabel 536870912 Encrypted Password\n"
         "field 536870913 integer Count\nlabel 536870912 Count\n"
         "field 536870914 real Ratio\nlabel 536870912 Ratio\n"
         "field 536870915 diary Notes\nlabel 536870912 Notes\n"
         "field 536870916 time Opened\nlabel 536870912 Opened\n"
         "field 536870917 attach Scan\nlabel 536870912 Scan\n"
         "field 536870918 decimal Price\nlabel 536870912 Price\n"
         "field 536870919 currency Cost\nlabel 536870912 Cost\nfunctional USD 2\nfunctional EUR 2\n"
         "field 536870920 date Due\nlabel 536870912 Due\n"
         "field 536870921 timeofday At\nlabel 536870912 At\n"
         "field 536870922 char Remark\nlabel 536870912 Remark\n"
         "entry\n7 1\n8 a & b\n15 \\x031000000000\\x04Bob\\x03\\x03\\x03\n102 secret\n123 hidden\n"
         "536870913 42\n536870914 2.5\n"
         "536870915 1000000000\\x04Bob\\x04first\\x031000000100\\x04Ann\\x04second\\x03\n"
         "536870916 1000000000\n536870917 scan.tif=scanned\n536870918 2.50\n536870919 12.50 USD 1000\n"
         "536870920 2451944\n536870921 3600\n536870922\n"
         "entry\n7 0\n8 say \"hi\"\\nthere\n536870913 7\n536870917 notes=\n536870922 \n";
}

// The fields of the form Data beyond the reserved ones.
constexpr ZQInternalId kDataCount = 536870913, kDataRatio = 536870914, kDataNotes = 536870915, kDataOpened = 536870916,
                       kDataScan = 536870917, kDataPrice = 536870918, kDataCost = 536870919, kDataDue = 536870920,
                       kDataAt = 536870921, kDataRemark = 536870922;

// The start of a run that names its attachment folder "<file>_1000000000".
inline long DataReportClock() { return 1000000000; }

// A definition of the format over columns of the fields, in order.
inline CReportDefinition DataDefinition(int nFormat, const std::vector<ZQInternalId>& ids)
{
  CReportDefinition def;
  def.m_nFormat = nFormat;
  for (ZQInternalId id : ids) {
    CReportColumn column;
    column.m_fieldId = id;
    def.m_columns.Add(column);
  }
  return def;
}

class ReportDataTest : public OpenFormTest {
protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenForm(DataFormFixture() + extra_, "Data")); }
  void TearDown() override
  {
    CReportEngine::SetClock(nullptr);
    OpenFormTest::TearDown();
  }

  CZQServer& Server() { return *qdk_->GetWorkspace()->GetSession().FindServer("localhost", "Demo", "pw"); }

  // Runs the definition over the requests (every request of the form when
  // none are given) into the file, appending when asked; the file's bytes,
  // or "<none>" without one.
  std::string Run(const CReportDefinition& def, const std::string& file, bool bAppend = false,
                  const CZQEntryListList& entries = CZQEntryListList())
  {
    CReportProgress progress;
    return RunWith(def, file, progress, bAppend, entries);
  }
  std::string RunWith(const CReportDefinition& def, const std::string& file, CReportProgress& progress,
                      bool bAppend = false, const CZQEntryListList& entries = CZQEntryListList())
  {
    const std::string path = home_ / file;
    engine_.SetOutputDirectory(CGNString(home_.path().c_str()));
    status_.RemoveAll(true);
    result_ = engine_.RunReport(Server(), *form_, def, entries, CFieldIdTextList(), CGNString(), status_, progress,
                                path.c_str(), bAppend, true, entries.GetCount() > 0);
    return FileExists(path) ? ReadAll(path) : "<none>";
  }

  // The request of that id alone.
  static CZQEntryListList OneEntry(const char* pszId)
  {
    ZQEntryIdType id = {};
    strncpy(id, pszId, sizeof id - 1);
    const ZQEntryIdList ids = {1, &id};
    CZQEntryListItem item;
    item.SetEntryId(ids);
    CZQEntryListList entries;
    entries.Add(item);
    return entries;
  }

  // The numbers of the status list's messages.
  std::vector<int> Messages()
  {
    std::vector<int> numbers;
    for (int i = 0; i < status_.GetCount(); ++i)
      numbers.push_back(status_.GetItem(i)->GetMessageNum());
    return numbers;
  }

  std::string extra_;  // fixture lines a test adds before SetUp
  CReportEngine engine_;
  bool result_ = false;
};

// The report engine's run against the test server: which requests a run
// reports (given ones in order, a new query when sorted, the search and
// its limit), no file without requests, lines in the file with CR LF,
// cancel and failed writes and fetches, the attachment folder beside the
// report, the password fields of data files and the preparation of an XML
// append.
#include <string.h>

#include "cryptsecrets.h"
#include "cscachefile.h"
#include "csmsg.h"
#include "osinfo.h"
#include "reportenginetest.h"
#include "zfcmsg.h"
#include "zqcrypt.h"

namespace reportenginetest {

CReportDefinition CompressedOf(ZQInternalId id)
{
  CReportDefinition def;
  def.m_nFormat = CReportDefinition::kCompressed;
  def.m_nTitlesPer = CReportDefinition::kBreakNone;
  def.m_columns.Add(ReportColumn(id, "", 20));
  return def;
}

long FixedClock() { return 1000000000L; }

int g_nWrites = 0;
int g_nFailAt = 0;
int FailingWriter(const char* pszText, FILE* pFile)
{
  return ++g_nWrites == g_nFailAt ? EOF : fputs(pszText, pFile);
}

bool FailingCacheWrite(int) { return false; }

// The text under a 24-byte key of crypt's table, encrypted or decrypted.
std::string UnderKey(ZQCryptSecret id, const std::string& text, bool bEncrypt)
{
  unsigned char key[ZQCRYPT_PASSWORD_KEY_LENGTH];
  const ZQCryptBuffer blob{static_cast<uint32_t>(GetCryptSecret(id, key, sizeof key)), key};
  char buffer[ZQCRYPT_ENCRYPTED_LENGTH + 1] = {};
  strncpy(buffer, text.c_str(), ZQCRYPT_ENCRYPTED_LENGTH);
  const int rc = bEncrypt ? EncryptText(buffer, &blob, buffer) : DecryptText(&blob, buffer);
  return rc == 0 ? buffer : "(fails)";
}

// The engine with its end messages reachable, to see what an export left.
class ExposedEngine : public CReportEngine {
public:
  using CReportEngine::ReportRunMessages;
};

class ReportRunTest : public ReportEngineTest {};

TEST_F(ReportRunTest, NoRequestsNoFileAndNoLines)
{
  query_ = "'Summary' = \"nothing like it\"";
  const std::string path = home_ / "none.rep";
  EXPECT_TRUE(Run(CompressedOf(kRepSummary), CZQEntryListList(), path.c_str()));
  EXPECT_FALSE(FileExists(path));
  EXPECT_TRUE(Run(CompressedOf(kRepSummary)));
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(0, engine_.m_nEntryCount);
}

TEST_F(ReportRunTest, GivenRequestsKeepTheirOrderWithoutAQuery)
{
  ASSERT_TRUE(Run(CompressedOf(kRepSummary), Requests({3, 1, 4})));
  EXPECT_EQ((std::vector<std::string>{"third", "first", "fourth"}), Lines());
  EXPECT_EQ(3, engine_.m_nEntryCount);
  EXPECT_EQ(0, ListQueries());
}

TEST_F(ReportRunTest, SortedRequestsAreQueriedAgainWithinTheLimit)
{
  static const struct {
    const char* limitItems;
    const char* maxInQuery;
    const char* logged;  // the limit the query asked for
    std::vector<std::string> lines;
  } kCases[] = {
      {"0", "50", "max 0", {"fourth", "third", "first"}},
      {"1", "50", "max 3", {"fourth", "third", "first"}},
      {"1", "2", "max 2", {"fourth", "third"}},
      {"2", "2", "max 0", {"fourth", "third", "first"}},  // only "1" limits
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.limitItems) + "/" + c.maxInQuery);
    CUserPreferences* pPrefs = host_->GetWorkspace()->GetPreferences();
    pPrefs->LimitItemsReturn = c.limitItems;
    pPrefs->MaxInQuery = c.maxInQuery;
    CReportDefinition def = CompressedOf(kRepSummary);
    def.m_sort.Add(CReportSortItem{kRepCount, true});
    const int nBefore = ListQueries();
    ASSERT_TRUE(Run(def, Requests({1, 3, 4})));
    EXPECT_EQ(c.lines, Lines());
    ASSERT_EQ(nBefore + 1, ListQueries());
    EXPECT_NE(std::string::npos, server_.OutputLines("5 ").back().find(c.logged));
  }
}

TEST_F(ReportRunTest, TheFormsSearchIsLimitedByThePreferences)
{
  form_ = Open(*qdk_, "Many");
  ASSERT_TRUE(form_);
  CUserPreferences* pPrefs = host_->GetWorkspace()->GetPreferences();
  pPrefs->LimitItemsReturn = "1";
  pPrefs->MaxInQuery = "50";
  ASSERT_TRUE(Run(CompressedOf(kRepSummary)));
  EXPECT_EQ(50, engine_.m_nEntryCount);
  EXPECT_EQ(50u, Lines().size());
  EXPECT_NE(std::string::npos, server_.OutputLines("5 ").back().find("Many max 50"));
}

TEST_F(ReportRunTest, LinesReachTheFileWithCrLf)
{
  const std::string path = home_ / "out.rep";
  ASSERT_TRUE(Run(CompressedOf(kRepSummary), Requests({1, 2}), path.c_str()));
  EXPECT_EQ("first\r\nsecond\r\n", ReadAll(path));
  EXPECT_EQ(2, engine_.m_nLineCount);
  EXPECT_EQ(path, static_cast<const char*>(engine_.m_outputPath));
  // Appending adds to what is there.
  ASSERT_TRUE(Run(CompressedOf(kRepSummary), Requests({3}), path.c_str(), true));
  EXPECT_EQ("first\r\nsecond\r\nthird\r\n", ReadAll(path));
}

TEST_F(ReportRunTest, CancelEndsTheRunAndKeepsEarlierLines)
{
  CancellingProgress cancel(3);
  EXPECT_FALSE(Run(CompressedOf(kRepSummary), Requests({1, 2, 3, 4}), nullptr, false, &cancel));
  EXPECT_EQ((std::vector<std::string>{"first", "second"}), Lines());
}

TEST_F(ReportRunTest, TheProgressNamesEachEntryOfTheRun)
{
  struct TextProgress : CReportProgress {
    std::vector<std::string> texts;
    void SetText(const char* pszText) override { texts.push_back(pszText); }
  } progress;
  ASSERT_TRUE(Run(CompressedOf(kRepSummary), Requests({1, 2}), nullptr, false, &progress));
  EXPECT_EQ((std::vector<std::string>{"Entry 1 of 2", "Entry 2 of 2"}), progress.texts);
}

TEST_F(ReportRunTest, AFailedWriteStopsWritingAndReports1844)
{
  g_nWrites = 0;
  g_nFailAt = 2;
  CReportEngine::SetLineWriter(FailingWriter);
  const std::string path = home_ / "full.rep";
  EXPECT_FALSE(Run(CompressedOf(kRepSummary), Requests({1, 2, 3}), path.c_str()));
  EXPECT_EQ("first\r\n", ReadAll(path));
  EXPECT_EQ((std::vector<int>{IDS_REPORT_TO_FILE_FAILED}), RunMessages());
  ASSERT_EQ(1u, Shown().size());
  EXPECT_EQ(0u, Shown()[0].find("2 Error occurred in generating report."));
}

TEST_F(ReportRunTest, AnOutputThatCannotBeOpenedReports1844)
{
  const std::string path = home_ / "no such folder\\x.rep";
  EXPECT_FALSE(Run(CompressedOf(kRepSummary), Requests({1}), path.c_str()));
  ASSERT_EQ(1u, Shown().size());
  EXPECT_EQ(0u, Shown()[0].find("2 "));
  EXPECT_NE(std::string::npos, Shown()[0].find("Report to file failed."));
}

// The second block of requests cannot be fetched.
class ReportFetchTest : public ReportEngineTest {
protected:
  ReportFetchTest()
  {
    extra_ = "fail 67 302 2\n";
    pszForm_ = "Many";
  }
};

TEST_F(ReportFetchTest, AFailedFetchEndsTheRunFalseWithItsLinesKept)
{
  EXPECT_FALSE(Run(CompressedOf(kRepSummary)));
  EXPECT_EQ(100u, Lines().size());
  EXPECT_EQ((std::vector<int>{302}), RunMessages());
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(0u, Shown().back().find("2 Error occurred in generating report."));
}

void NoMemoryLeft(OSMemoryStatus& memory) { memory.availPageFile = 0; }

TEST_F(ReportRunTest, RunningOutOfMemoryDropsTheLines)
{
  CZQEntryCache::SetMemoryProbe(NoMemoryLeft);
  EXPECT_FALSE(Run(CompressedOf(kRepSummary), Requests({1, 2})));
  CZQEntryCache::SetMemoryProbe(nullptr);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(0, engine_.m_nEntryCount);
  EXPECT_EQ((std::vector<int>{kMsgOutOfMemory}), RunMessages());
  ASSERT_EQ(1u, Shown().size());
  EXPECT_EQ(0u, Shown()[0].find("2 Error occurred in generating report."));
}

TEST_F(ReportRunTest, AttachmentsGoToAFolderNamedAfterTheReportAndTheStart)
{
  CReportEngine::SetClock(FixedClock);
  ExposedEngine engine;
  engine.SetOutputDirectory(CGNString(home_.path().c_str()));
  CReportDefinition none;
  none.m_nFormat = 6;
  const std::string path = home_ / "rep.zqx";
  CReportProgress progress;
  ASSERT_TRUE(engine.RunReport(Connection(), *form_, none, Requests({1}), pairs_, query_, runStatus_, progress,
                               path.c_str(), false, true, false));
  CZQEntryId first;
  first.SetFromText(CGNString(RequestId(1).c_str()));
  int nCounter = 0;
  CGNString name("C:\\scans\\scan.tif");
  ASSERT_TRUE(engine.ExportAttachment(first, kRepScan, name, nCounter, runStatus_));
  EXPECT_STREQ("rep_1000000000\\\\scan_0.tif", name);
  name = "notes";
  ASSERT_TRUE(engine.ExportAttachment(first, kRepScan, name, nCounter, runStatus_));
  EXPECT_STREQ("rep_1000000000\\\\notes_1", name);
  EXPECT_EQ(2, nCounter);
  const std::string folder = home_ / "rep_1000000000";
  EXPECT_EQ((std::vector<std::string>{"notes_1", "scan_0.tif"}), TempHome::Files(folder));
  EXPECT_EQ("image bytes", ReadAll(folder + "\\scan_0.tif"));
  EXPECT_STREQ(folder.c_str(), engine.m_attachmentFolder);

  // An empty name exports nothing; the end of the run names the folder.
  name = "";
  EXPECT_TRUE(engine.ExportAttachment(first, kRepScan, name, nCounter, runStatus_));
  EXPECT_EQ(2, nCounter);
  runStatus_.RemoveAll(true);
  EXPECT_TRUE(engine.ReportRunMessages(runStatus_, true));
  ASSERT_EQ(1, runStatus_.GetCount());
  EXPECT_EQ(IDS_REPORT_ATTACHMENTS_EXPORTED, runStatus_.GetItem(0)->GetMessageNum());
  EXPECT_NE(nullptr, strstr(runStatus_.GetItem(0)->GetMessageText(), folder.c_str()));
}

TEST_F(ReportRunTest, PasswordFieldsAreEncryptedUnderTheExportKey)
{
  char scrambled[ZQCRYPT_MAX_SECRET + 1] = "secret";
  ScrambleSecret(GetCryptSeed(ZQSECRET_API_FIELD_SEED), scrambled);
  char digest[ZQCRYPT_MAX_SECRET + 1] = "secret";
  ASSERT_EQ(0, MakePasswordDigest(digest));
  const std::string stored = UnderKey(ZQSECRET_API_FIELD_KEY, "top", true);

  // Field 102: the digest of the password, however it is held.
  for (const char* pszHeld : {"secret", static_cast<const char*>(scrambled), static_cast<const char*>(digest)}) {
    SCOPED_TRACE(pszHeld);
    CGNString text(pszHeld);
    ASSERT_TRUE(CReportEngine::ExportPasswordText(CReportEngine::kPasswordFieldId, text));
    EXPECT_EQ(ZQCRYPT_ENCRYPTED_LENGTH, int(text.GetLength()));
    EXPECT_EQ(0, CheckPasswordDigest("secret", UnderKey(ZQSECRET_REPORT_EXPORT_KEY, text.operator const char*(), false).c_str()));
  }
  // Field 123: the plain text, read from its stored form first.
  for (const std::string& held : {std::string("top"), stored}) {
    CGNString text(held.c_str());
    ASSERT_TRUE(CReportEngine::ExportPasswordText(CReportEngine::kEncryptedPasswordFieldId, text));
    EXPECT_EQ("top", UnderKey(ZQSECRET_REPORT_EXPORT_KEY, static_cast<const char*>(text), false));
  }
  // A stored form that does not decrypt is not passed on.
  CGNString bad(std::string(ZQCRYPT_ENCRYPTED_LENGTH, 'A').c_str());
  EXPECT_FALSE(CReportEngine::ExportPasswordText(CReportEngine::kEncryptedPasswordFieldId, bad));
  EXPECT_TRUE(bad.IsEmpty());
}

TEST_F(ReportRunTest, AnXmlAppendTakesTheClosingLineOutFirst)
{
  const std::string path = home_ / "rep.xml";
  const std::string body = "<?xml version=\"1.0\"?>\r\n<zqsystem_xml_report>\r\n<xform id = \"Rep\">\r\n</xform>\r\n";
  WriteAll(path, body + "</ZQSYSTEM_XML_REPORT>\r\n");
  CReportDefinition xml;
  xml.m_nFormat = CReportDefinition::kXml;
  ASSERT_TRUE(Run(xml, Requests({1}), path.c_str(), true));
  const std::string after = ReadAll(path);
  EXPECT_EQ(body, after.substr(0, body.size()));
  EXPECT_EQ(std::string::npos, after.find("</ZQSYSTEM_XML_REPORT>"));

  // When the copy cannot be written the document stays as it was.
  WriteAll(path, body + "</zqsystem_xml_report>\r\n");
  SetCacheWriteSeam(FailingCacheWrite);
  EXPECT_FALSE(Run(xml, Requests({1}), path.c_str(), true));
  SetCacheWriteSeam(nullptr);
  EXPECT_EQ(body + "</zqsystem_xml_report>\r\n", ReadAll(path));
  EXPECT_NE(std::string::npos, Shown().back().find("Report to file failed."));
}

}  // namespace reportenginetest

// The export format as an import reads it: the head (form, names, ids and
// type names), one "DATA " line per request ending in a blank, values that
// keep their type, a line break escaped so the request stays on one line,
// attachments fetched beside the file and named relative to it (or their
// name behind a 0 when they have no content), and the lines in EUC-JP in a
// Shift-JIS locale.
#include "reportdatatest.h"

#include "mbutil.h"

namespace reportexporttest {

class ReportExportTest : public ReportDataTest {};

// Every attachment download is refused.
class ReportExportRefusedTest : public ReportDataTest {
protected:
  ReportExportRefusedTest() { extra_ = "fail 80 302\n"; }
};

// A third request whose Summary is two characters in Shift-JIS.
class ReportExportJapaneseTest : public ReportDataTest {
protected:
  ReportExportJapaneseTest() { extra_ = "entry\n8 \\x93\\xfa\\x96\\x7b\n"; }
};

TEST_F(ReportExportTest, HeadAndTypedValuesWithAttachmentsBesideTheFile)
{
  CReportEngine::SetClock(DataReportClock);
  // A status history of one status is left out; so is a currency part.
  CReportDefinition def =
      DataDefinition(CReportDefinition::kExport, {8, kDataCount, kDataRatio, kDataNotes, 15, kDataScan, kDataCost, kDataRemark, kDataCost});
  def.m_columns.GetItem(0)->m_title = "Say \"x\" \\ y";
  def.m_columns.GetItem(4)->m_nStatusIndex = 1;
  def.m_columns.GetItem(8)->m_bPartGiven = true;
  def.m_columns.GetItem(8)->m_nCurrencyPart = 2;

  const std::string out = Run(def, "rep.zqx");
  EXPECT_EQ(
      "SCHEMA \"Data\"\r\n"
      "FIELDS \"Say \\\"x\\\" \\\\ y\" \"Count\" \"Ratio\" \"Notes\" \"Scan\" \"Cost\" \"Remark\"\r\n"
      "FLD-ID 8 536870913 536870914 536870915 536870917 536870919 536870922\r\n"
      "DTYPES CHAR INTEGER REAL DIARY ATTACH CURRENCY CHAR\r\n"
      "DATA \"a & b\" 42 2.500000000000000 "
      "\"1000000000\x04" "Bob\x04" "first\x03" "1000000100\x04" "Ann\x04" "second\x03\" "
      "\"1 rep_1000000000\\\\scan_0.tif\" \"12.50\x04USD\x04" "1000\x04" "0\x04\" \"\" \r\n"
      "DATA \"say \\\"hi\\\"\\r\\nthere\" 7 \"\" \"\" \"0 notes\" \"\" \"\" \r\n",
      out);
  EXPECT_TRUE(result_);
  // The attachment with content is in the folder named by the file and the
  // run's start; the one without content is not.
  const std::string folder = home_ / "rep_1000000000";
  EXPECT_EQ(std::vector<std::string>{"scan_0.tif"}, TempHome::Files(folder));
  EXPECT_EQ("scanned", ReadAll(folder + "\\scan_0.tif"));
}

TEST_F(ReportExportRefusedTest, AttachmentThatCannotBeFetchedKeepsItsExportText)
{
  CReportEngine::SetClock(DataReportClock);
  const std::string out = Run(DataDefinition(CReportDefinition::kExport, {kDataScan}), "rep.zqx");
  EXPECT_NE(std::string::npos, out.find("\r\nDATA \"scan.tif\" \r\nDATA \"0 notes\" \r\n")) << out;
  EXPECT_TRUE(TempHome::Files(home_ / "rep_1000000000").empty());
}

TEST_F(ReportExportJapaneseTest, ShiftJisLocaleWritesEucJp)
{
  const int nCodeSet = mbGetLocaleCodeSet();
  static const struct {
    int nCodeSet;
    const char* data;
  } kCases[] = {
      {5, "DATA \"\xc6\xfc\xcb\xdc\" \r\n"},
      {11, "DATA \"\x93\xfa\x96\x7b\" \r\n"},  // Korean: unchanged
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nCodeSet);
    InitMbutilExt(c.nCodeSet);
    const std::string out = Run(DataDefinition(CReportDefinition::kExport, {8}), "rep.zqx", false,
                                OneEntry("000000000000003"));
    InitMbutilExt(nCodeSet);
    EXPECT_EQ(std::string("SCHEMA \"Data\"\r\nFIELDS \"Summary\"\r\nFLD-ID 8\r\nDTYPES CHAR\r\n") + c.data, out);
  }
}

}  // namespace reportexporttest

// The comma-separated report as a spreadsheet reads it: the line of column
// names by the column-titles setting, quoted cells with quotes doubled and
// line breaks as blanks, reals without trailing zeros, a column of a
// currency part left out yet still the last (the lines then end in a
// comma), and passwords encrypted.
#include "reportdatatest.h"

#include <cstdlib>

#include "zqcrypt.h"

namespace reportcsvtest {

class ReportCsvTest : public ReportDataTest {};

// Summary (titled with quotes), Count, Ratio, Price, and the amount part of
// Cost last.
CReportDefinition CsvDefinition(int nTitlesPer)
{
  CReportDefinition def = DataDefinition(CReportDefinition::kCsv, {8, kDataCount, kDataRatio, kDataPrice, kDataRemark, kDataCost});
  def.m_columns.GetItem(0)->m_title = "Say \"x\"";
  CReportColumn* pPart = def.m_columns.GetItem(5);
  pPart->m_bPartGiven = true;
  pPart->m_nCurrencyPart = 1;
  def.m_nTitlesPer = nTitlesPer;
  return def;
}

TEST_F(ReportCsvTest, HeaderByTitlesSettingAndQuotedCells)
{
  // Request 2 has no Ratio and no Price; its Remark is empty, request 1's
  // Remark is null: both are an empty cell.
  const std::string kData =
      "\"a & b\",42,2.5,2.50,\"\",\r\n"
      "\"say \"\"hi\"\"  there\",7,\"\",\"\",\"\",\r\n";
  static const struct {
    int nTitlesPer;
    const char* header;
  } kCases[] = {
      {CReportDefinition::kBreakPage, "\"Say \"\"x\"\"\",\"Count\",\"Ratio\",\"Price\",\"Remark\",\r\n"},
      {CReportDefinition::kBreakRequest, "\"Say \"\"x\"\"\",\"Count\",\"Ratio\",\"Price\",\"Remark\",\r\n"},
      {CReportDefinition::kBreakNone, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nTitlesPer);
    EXPECT_EQ(c.header + kData, Run(CsvDefinition(c.nTitlesPer), "rep.csv"));
    EXPECT_TRUE(result_);
  }
}

TEST_F(ReportCsvTest, LastColumnTakenEndsWithoutComma)
{
  const std::string out = Run(DataDefinition(CReportDefinition::kCsv, {kDataCount, 8}), "rep.csv");
  EXPECT_EQ("\"Count\",\"Summary\"\r\n42,\"a & b\"\r\n7,\"say \"\"hi\"\"  there\"\r\n", out);
}

TEST_F(ReportCsvTest, PasswordsAreWrittenEncryptedUnderTheExportKey)
{
  const char kKey[] = "0123456789abcdef0123456789abcdef0123456789abcdef";
  _putenv(("ZQCRYPT_REPORT_EXPORT_KEY=" + std::string(kKey)).c_str());
  const std::string out = Run(DataDefinition(CReportDefinition::kCsv, {102, 123}), "rep.csv");
  _putenv("ZQCRYPT_REPORT_EXPORT_KEY=");

  // Line 2 holds request 1's two cells, unquoted.
  const size_t first = out.find("\r\n") + 2;
  const std::string line = out.substr(first, out.find("\r\n", first) - first);
  const size_t comma = line.find(',');
  ASSERT_NE(std::string::npos, comma) << out;
  std::string password = line.substr(0, comma), encrypted = line.substr(comma + 1);
  ASSERT_EQ(size_t(ZQCRYPT_ENCRYPTED_LENGTH), password.size()) << out;
  ASSERT_EQ(size_t(ZQCRYPT_ENCRYPTED_LENGTH), encrypted.size()) << out;

  unsigned char key[24];
  for (int i = 0; i < 24; ++i)
    key[i] = static_cast<unsigned char>(std::strtoul(std::string(kKey + 2 * i, 2).c_str(), nullptr, 16));
  const ZQCryptBuffer blob = {sizeof key, key};
  // The password travels as its salted digest, the other as it was.
  ASSERT_EQ(0, DecryptText(&blob, &password[0]));
  EXPECT_EQ(0, CheckPasswordDigest("secret", password.c_str()));
  ASSERT_EQ(0, DecryptText(&blob, &encrypted[0]));
  EXPECT_STREQ("hidden", encrypted.c_str());
}

TEST_F(ReportCsvTest, DatesDiaryAndStatusHistoryAsTheTextLayoutsShowThem)
{
  const std::string out =
      Run(DataDefinition(CReportDefinition::kCsv, {7, kDataNotes, kDataOpened, kDataDue, kDataAt, 15}), "rep.csv",
          false, OneEntry("000000000000001"));
  // The diary's and the history's lines joined by blanks; the history's
  // names padded to the longest ("Assigned"), its users to 30.
  const std::string blanks30(30, ' ');
  EXPECT_EQ("\"Status\",\"Notes\",\"Opened\",\"Due\",\"At\",\"Status History\"\r\n"
            "\"Assigned\",\"Sunday, September 9, 2001 1:46:40 AM Bob  first    "
            "Sunday, September 9, 2001 1:48:20 AM Ann  second  \","
            "\"Sunday, September 9, 2001 1:46:40 AM\",\"" + std::string("Saturday, February 3, 2001") + "\",\"1:00:00 AM\",\"" +
                "New        " + blanks30 + "    Assigned   Bob" + std::string(27, ' ') +
                "   Sunday, September 9, 2001 1:46:40 AM Fixed      " + blanks30 + "    Closed     " + blanks30 +
                "   \"\r\n",
            out);
}

}  // namespace reportcsvtest

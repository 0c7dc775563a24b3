// The XML report as a reader of the document sees it: one request's whole
// document byte for byte (declaration, model, field descriptions with
// escaped names, each kind of value broken into its parts, blocks followed
// by an empty line), appending a second xform inside the same root, a
// cancelled run left unclosed, a failed fetch still closed, and the
// declared and written code sets of the Japanese and Korean locales.
#include "reportdatatest.h"

#include "mbutil.h"

namespace reportxmltest {

// The text as the file holds it: every line feed after a carriage return.
std::string XmlFileText(const std::string& text)
{
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

const char kXmlModelText[] =
    "\t<model>\n\t\t<group name=\"field-info\" minOccurs=\"1\" maxOccurs=\"1\">\n"
    "\t\t<group name=\"field\" minOccurs=\"1\" maxOccurs=\"*\">\n\t\t\t<string name=\"name\" />\n"
    "\t\t\t<number name=\"id\" long=\"true\"/>\n\t\t\t<string name=\"type\" range=\"closed\">\n"
    "\t\t\t\t<value>CHAR</value>\n\t\t\t\t<value>TIME</value>\n\t\t\t\t<value>DECIMAL</value>\n"
    "\t\t\t\t<value>REAL</value>\n\t\t\t\t<value>INT</value>\n\t\t\t\t<value>ENUM</value>\n"
    "\t\t\t\t<value>ATTACH</value>\n\t\t\t\t<value>DIARY</value>\n\t\t\t\t<value>TIMEOFDAY</value>\n"
    "\t\t\t\t<value>DATE</value>\n\t\t\t\t<value>CURRENCY</value>\n\t\t\t\t<value>NULL</value>\n"
    "\t\t\t</string>\n\t\t</group>\n\t\t</group>\n"
    "\t\t<group name=\"entry\" minOccurs=\"1\" maxOccurs=\"*\">\n"
    "\t\t\t<group name=\"field_value\" minOccurs=\"1\" maxOccurs=\"*\">\n"
    "\t\t\t\t<string name=\"value\" maxOccurs=\"*\" />\n"
    "\t\t\t\t<group name=\"status_history\" maxOccurs=\"*\">\n"
    "\t\t\t\t\t<string name=\"date\" maxOccurs=\"*\" />\n\t\t\t\t\t<string name=\"user\" maxOccurs=\"*\" />\n"
    "\t\t\t\t</group>\n\t\t\t\t<group name=\"currency\" maxOccurs=\"*\">\n"
    "\t\t\t\t\t<string name=\"currency_value\" maxOccurs=\"*\" />\n"
    "\t\t\t\t\t<string name=\"currency_type\" maxOccurs=\"*\" />\n"
    "\t\t\t\t\t<string name=\"currency_date\" maxOccurs=\"*\" />\n"
    "\t\t\t\t\t<string name=\"currency_functional\" maxOccurs=\"*\" />\n"
    "\t\t\t\t</group>\n\t\t\t\t<group name=\"diary\" maxOccurs=\"*\">\n"
    "\t\t\t\t\t<string name=\"date\" maxOccurs=\"*\" />\n\t\t\t\t\t<string name=\"user\" maxOccurs=\"*\" />\n"
    "\t\t\t\t\t<string name=\"diary_content\" maxOccurs=\"*\" />\n"
    "\t\t\t\t</group>\n\t\t\t</group>\n\t\t</group>\n\t</model>\n";

// The head of a document over the form Data up to its field descriptions,
// each block followed by an empty line.
std::string XmlHead(const std::string& charset, const std::string& fields)
{
  return "<?xml version=\"1.0\" encoding=\"" + charset + "\"?>\n\n<zqsystem_xml_report>\n\n" +
         "<xform id = \"Data\" xmlns=\"http://www.w3.org/2000/xforms\">\n\n" + kXmlModelText + "\n" +
         "\t<instance>\n\t\t<field-info>\n" + fields + "\t\t</field-info>\n\n";
}

std::string XmlField(const std::string& name, const std::string& id, const std::string& type)
{
  return "\t\t\t<field>\n\t\t\t\t<name>" + name + "</name>\n\t\t\t\t<id> " + id + "</id>\n\t\t\t\t<type>" + type +
         "</type>\n\t\t\t</field>\n";
}

std::string XmlValue(const std::string& text) { return "\t\t\t<field_value>\n\t\t\t\t<value>" + text + "</value>\n\t\t\t</field_value>\n"; }

const char kXmlEnd[] = "\t</instance>\n</xform>\n\n</zqsystem_xml_report>\n";

class ReportXmlTest : public ReportDataTest {};

TEST_F(ReportXmlTest, OneRequestsWholeDocument)
{
  CReportEngine::SetClock(DataReportClock);
  CReportDefinition def = DataDefinition(
      CReportDefinition::kXml, {8, kDataCount, kDataRatio, kDataNotes, 15, kDataOpened, kDataScan, kDataPrice, kDataCost, kDataRemark, kDataCost});
  def.m_columns.GetItem(1)->m_title = "Count & <n> \"q\" \\";
  def.m_columns.GetItem(10)->m_bPartGiven = true;
  def.m_columns.GetItem(10)->m_nCurrencyPart = 1;

  const std::string fields = XmlField("Summary", "8", "CHAR") +
                             XmlField("Count &amp; &lt;n&gt; \\\"q\\\" \\\\", "536870913", "INTEGER") +
                             XmlField("Ratio", "536870914", "REAL") + XmlField("Notes", "536870915", "DIARY") +
                             XmlField("Status History", "15", "CHAR") + XmlField("Opened", "536870916", "TIME") +
                             XmlField("Scan", "536870917", "ATTACH") + XmlField("Price", "536870918", "DECIMAL") +
                             XmlField("Cost", "536870919", "CURRENCY") + XmlField("Remark", "536870922", "CHAR");
  const std::string entry =
      "\t\t<entry>\n" + XmlValue("a &amp; b") + XmlValue("42") + XmlValue("2.500000000000000") +
      "\t\t\t<field_value>\n"
      "\t\t\t\t<diary>\n\t\t\t\t\t<date>1000000000</date>\n\t\t\t\t\t<user>Bob</user>\n"
      "\t\t\t\t\t<diary_content>first</diary_content>\n\t\t\t\t</diary>\n"
      "\t\t\t\t<diary>\n\t\t\t\t\t<date>1000000100</date>\n\t\t\t\t\t<user>Ann</user>\n"
      "\t\t\t\t\t<diary_content>second</diary_content>\n\t\t\t\t</diary>\n"
      "\t\t\t</field_value>\n"
      // The first status was never entered.
      "\t\t\t<field_value>\n"
      "\t\t\t\t<status_history>\n\t\t\t\t</status_history>\n"
      "\t\t\t\t<status_history>\n\t\t\t\t\t<date>1000000000</date>\n\t\t\t\t\t<user>Bob</user>\n"
      "\t\t\t\t</status_history>\n"
      "\t\t\t\t<status_history>\n\t\t\t\t</status_history>\n"
      "\t\t\t\t<status_history>\n\t\t\t\t</status_history>\n"
      "\t\t\t</field_value>\n" +
      XmlValue("1000000000") +
      "\t\t\t<field_value>\n\t\t\t\t<attach_value>\n\t\t\t\t\t<attach_loc>\n"
      "\t\t\t\t\t\t<loc_type>1</loc_type>\n\t\t\t\t\t\t<filename>rep_1000000000\\\\scan_0.tif</filename>\n"
      "\t\t\t\t\t</attach_loc>\n\t\t\t\t</attach_value>\n\t\t\t</field_value>\n" +
      XmlValue("2.50") +
      "\t\t\t<field_value>\n\t\t\t\t<currency>\n\t\t\t\t\t<currency_value>12.50</currency_value>\n"
      "\t\t\t\t\t<currency_type>USD</currency_type>\n\t\t\t\t\t<currency_date>1000</currency_date>\n"
      "\t\t\t\t\t<currency_functional>0 </currency_functional>\n\t\t\t\t</currency>\n\t\t\t</field_value>\n"
      // A null value: the tags apart by the closing tag's tabs alone.
      "\t\t\t<field_value>\t\t\t</field_value>\n"
      "\t\t</entry>\n\n";

  const std::string out = Run(def, "rep.xml", false, OneEntry("000000000000001"));
  EXPECT_EQ(XmlFileText(XmlHead("windows-1252", fields) + entry + kXmlEnd), out);
  EXPECT_TRUE(result_);
  EXPECT_EQ("scanned", ReadAll(home_ / "rep_1000000000\\scan_0.tif"));
}

TEST_F(ReportXmlTest, AttachmentWithoutContentKeepsItsNameInABuffer)
{
  const std::string out =
      Run(DataDefinition(CReportDefinition::kXml, {kDataScan}), "rep.xml", false, OneEntry("000000000000002"));
  EXPECT_NE(std::string::npos,
            out.find(XmlFileText("\t\t<entry>\n\t\t\t<field_value>\n\t\t\t\t<attach_value>\n\t\t\t\t\t<attach_loc>\n"
                                 "\t\t\t\t\t\t<loc_type>0</loc_type>\n\t\t\t\t\t\t<buffer>notes</buffer>\n"
                                 "\t\t\t\t\t</attach_loc>\n\t\t\t\t</attach_value>\n\t\t\t</field_value>\n"
                                 "\t\t</entry>\n\n")))
      << out;
  EXPECT_TRUE(engine_.m_attachmentFolder.IsEmpty());
}

TEST_F(ReportXmlTest, AppendAddsXformInsideTheSameRoot)
{
  const CReportDefinition def = DataDefinition(CReportDefinition::kXml, {8});
  const std::string first = Run(def, "rep.xml", false, OneEntry("000000000000001"));
  const std::string second = Run(def, "rep.xml", true, OneEntry("000000000000002"));
  EXPECT_TRUE(result_);
  const std::string rootEnd = XmlFileText("</zqsystem_xml_report>\n");
  ASSERT_EQ(rootEnd, first.substr(first.size() - rootEnd.size()));
  const std::string fresh = Run(def, "fresh.xml", false, OneEntry("000000000000002"));
  EXPECT_EQ(first.substr(0, first.size() - rootEnd.size()) + fresh.substr(fresh.find("<xform")), second);

  // An empty file gets a whole document, declaration first.
  WriteAll(home_ / "empty.xml", "");
  EXPECT_EQ(fresh, Run(def, "empty.xml", true, OneEntry("000000000000002")));
}

// Answers a cancel request at the second entry.
class XmlCancelAtSecond : public CReportProgress {
public:
  int CheckCancel() override { return ++checks_ == 2; }

private:
  int checks_ = 0;
};

TEST_F(ReportXmlTest, CancelLeavesTheDocumentUnclosed)
{
  XmlCancelAtSecond progress;
  const std::string out = RunWith(DataDefinition(CReportDefinition::kXml, {8}), "rep.xml", progress);
  EXPECT_FALSE(result_);
  EXPECT_EQ(XmlFileText(XmlHead("windows-1252", XmlField("Summary", "8", "CHAR")) + "\t\t<entry>\n" +
                 XmlValue("a &amp; b") + "\t\t</entry>\n\n"),
            out);
}

// Every read of requests' values is refused.
class ReportXmlFetchTest : public ReportDataTest {
protected:
  ReportXmlFetchTest() { extra_ = "fail 67 302\n"; }
};

TEST_F(ReportXmlFetchTest, FailedFetchClosesTheDocumentAndFailsTheRun)
{
  const std::string out = Run(DataDefinition(CReportDefinition::kXml, {8}), "rep.xml");
  EXPECT_FALSE(result_);
  EXPECT_EQ(XmlFileText(XmlHead("windows-1252", XmlField("Summary", "8", "CHAR")) + kXmlEnd), out);
  EXPECT_EQ(302, Messages().empty() ? 0 : Messages()[0]);
}

// Every attachment download is refused.
class ReportXmlRefusedTest : public ReportDataTest {
protected:
  ReportXmlRefusedTest() { extra_ = "fail 80 302\n"; }
};

TEST_F(ReportXmlRefusedTest, AttachmentNotFetchedIsNoFileReference)
{
  const std::string out =
      Run(DataDefinition(CReportDefinition::kXml, {kDataScan}), "rep.xml", false, OneEntry("000000000000001"));
  EXPECT_NE(std::string::npos, out.find(XmlFileText("\t\t\t\t\t\t<loc_type>0</loc_type>\n"
                                                    "\t\t\t\t\t\t<buffer>scan.tif</buffer>\n")))
      << out;
  EXPECT_TRUE(engine_.m_attachmentFolder.IsEmpty());
}

// A third request whose Summary is two characters in Shift-JIS.
class ReportXmlJapaneseTest : public ReportDataTest {
protected:
  ReportXmlJapaneseTest() { extra_ = "entry\n8 \\x93\\xfa\\x96\\x7b\n"; }
};

TEST_F(ReportXmlJapaneseTest, CodeSetDeclaredAndWritten)
{
  const int nCodeSet = mbGetLocaleCodeSet();
  static const struct {
    int nCodeSet;
    const char* entry;
    const char* charset;
    const char* value;
  } kCases[] = {
      {5, "000000000000003", "euc-jp", "\xc6\xfc\xcb\xdc"},
      // ISO-2022-JP is written in EUC-JP as well (plain letters stay).
      {3, "000000000000001", "euc-jp", "a &amp; b"},
      {11, "000000000000003", "euc-kr", "\x93\xfa\x96\x7b"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nCodeSet);
    InitMbutilExt(c.nCodeSet);
    const std::string out = Run(DataDefinition(CReportDefinition::kXml, {8}), "rep.xml", false, OneEntry(c.entry));
    InitMbutilExt(nCodeSet);
    EXPECT_EQ(XmlFileText(XmlHead(c.charset, XmlField("Summary", "8", "CHAR")) + "\t\t<entry>\n" + XmlValue(c.value) +
                   "\t\t</entry>\n\n" + kXmlEnd),
              out);
  }
}

}  // namespace reportxmltest

// Assignments evaluated on the open window, conversion for a target
// field's kind and the attachment copy out of a stored entry, against the
// stateful test server.
#include <fstream>

#include "csalfixture.h"
#include "csassignlocal.h"
#include "cssetfields.h"
#include "csvalue.h"
#include "osfile.h"
#include "zfcassignsrc.h"
#include "zfcentry.h"
#include "zfcschma.h"

namespace csassignlocaltest {

constexpr ZQInternalId kFile = 536870920, kNotes = 536870921, kPrice = 536870922;

// Form F gains an attachment, a diary and a currency field; its entries
// hold attachments under a plain name and under names no local file may
// take.
std::string LocalFixture()
{
  return "field 536870920 attach File\nfield 536870921 diary Notes\nfield 536870922 currency Price\n"
         "entry 000000000000001\n536870920 report.txt=hello\n"
         "entry 000000000000002\n536870920 ..=x\n"
         "entry 000000000000003\n536870920 CON.txt=x\n"
         "entry 000000000000004\n536870920 lpt1=x\n";
}

ZQAssignStruct FieldPart(ZQAssignFieldStruct& f, const char* pszForm, ZQInternalId id)
{
  snprintf(f.server, sizeof f.server, "@");
  snprintf(f.schema, sizeof f.schema, "%s", pszForm);
  f.tag = ZQFIELD;
  f.u.fieldId = id;
  ZQAssignStruct a{};
  a.assignType = ZQASSIGN_TYPE_FIELD;
  a.u.field = &f;
  return a;
}

class AssignLocalTest : public WorkflowTest {
protected:
  void SetUp() override {}
  void Start(const std::string& extra = "")
  {
    PinLocaleAndZone();
    StartWorkflow(LocalFixture() + extra);
  }
  void TearDown() override
  {
    WorkflowTest::TearDown();
    UnpinLocaleAndZone();
  }

  bool Evaluate(CZQAssignStruct& assignment, CZQValueStruct& value, const char* pszDefault = nullptr)
  {
    status_.RemoveAll(true);
    return EvaluateAssignmentLocal(value, fields(), assignment, *window_, pszDefault, status_);
  }
  std::string Codes() { return StatusCodes(status_); }
  static std::string Text(CZQValueStruct value)
  {
    CGNString text;
    value.GetDisplayText(text);
    return value.IsNull() ? "NULL" : static_cast<const char*>(text);
  }
  static CZQEntryId Entry(const char* pszId)
  {
    CZQEntryId id;
    id.SetFromText(pszId);
    return id;
  }
};

TEST_F(AssignLocalTest, FieldSourcesReadTheWindowOnly)
{
  Start();
  Field(8).SetValueFromText("on screen", 1);
  const int queries = server_.CallCount(5);
  // The source names form S on another server: the window is read all the same.
  ZQAssignFieldStruct f{};
  CZQAssignStruct other(FieldPart(f, "S", 8));
  CZQValueStruct value;
  ASSERT_TRUE(Evaluate(other, value)) << Codes();
  EXPECT_EQ(Text(value), "on screen");
  EXPECT_EQ(server_.CallCount(5), queries);

  ZQAssignFieldStruct g{};
  CZQAssignStruct missing(FieldPart(g, "F", 536870999));
  value.SetChar("old");
  EXPECT_TRUE(Evaluate(missing, value));
  EXPECT_TRUE(value.IsNull());
  EXPECT_EQ(Codes(), "");

  // A text the integer field could not read is its error, and false.
  Field(kCount).SetValueFromText("12abc", 1);
  ZQAssignFieldStruct h{};
  CZQAssignStruct unread(FieldPart(h, "F", kCount));
  EXPECT_FALSE(Evaluate(unread, value));
  EXPECT_NE(Codes(), "");
  EXPECT_EQ(Codes().substr(0, 2), "2/");
}

TEST_F(AssignLocalTest, ConstantsTakeKeywordsAndTheDateMode)
{
  Start();
  CUserPreferences& prefs = *host_->GetWorkspace()->GetPreferences();
  CZQValueStruct keyword;
  keyword.SetKeyword(0);  // $DEFAULT$
  ZQAssignStruct a{};
  a.assignType = ZQASSIGN_TYPE_VALUE;
  a.u.value = *keyword.GetZQValueStruct();
  CZQAssignStruct byDefault(a);
  CZQValueStruct value;
  ASSERT_TRUE(Evaluate(byDefault, value, "the default"));
  EXPECT_EQ(Text(value), "the default");

  static const struct {
    const char* mode;
    int expected;
  } kModes[] = {{"0", 0}, {"2", 2}, {"1", 1}};
  for (const auto& c : kModes) {
    SCOPED_TRACE(c.mode);
    prefs.DispDateMode = c.mode;
    CZQValueStruct time;
    time.SetTime(86400);
    a.u.value = *time.GetZQValueStruct();
    CZQAssignStruct constant(a);
    ASSERT_TRUE(Evaluate(constant, value));
    EXPECT_EQ(value.GetDataType(), uint32_t(ZQDATA_TYPE_TIME));
    EXPECT_EQ(value.GetDateFormat(), c.expected);
  }
}

TEST_F(AssignLocalTest, ArithmeticAndKindsNotEvaluatedHere)
{
  Start();
  Field(kCount).SetValueFromText("3", 1);
  ZQAssignFieldStruct f{};
  CZQValueStruct five;
  five.SetInteger(5);
  ZQAssignStruct left{};
  left.assignType = ZQASSIGN_TYPE_VALUE;
  left.u.value = *five.GetZQValueStruct();
  ZQArithOpAssignStruct op{};
  op.operation = ZQARITH_OP_ADD;
  op.operandLeft = left;
  op.operandRight = FieldPart(f, "F", kCount);
  ZQAssignStruct a{};
  a.assignType = ZQASSIGN_TYPE_ARITH;
  a.u.arithOp = &op;
  CZQAssignStruct sum(a);
  CZQValueStruct value;
  ASSERT_TRUE(Evaluate(sum, value)) << Codes();
  EXPECT_EQ(Text(value), "8");

  // A function evaluates on the window alone.
  CZQValueStruct lower;
  lower.SetChar("abc");
  ZQAssignStruct argument{};
  argument.assignType = ZQASSIGN_TYPE_VALUE;
  argument.u.value = *lower.GetZQValueStruct();
  ZQFunctionAssignStruct upper{ZQFUNCTION_UPPER, 1, &argument};
  ZQAssignStruct call{};
  call.assignType = ZQASSIGN_TYPE_FUNCTION;
  call.u.function = &upper;
  CZQAssignStruct function(call);
  ASSERT_TRUE(Evaluate(function, value)) << Codes();
  EXPECT_EQ(Text(value), "ABC");

  // Unknown function codes, processes, DDE and SQL: false without a message.
  static const uint32_t kKinds[] = {ZQASSIGN_TYPE_FUNCTION, ZQASSIGN_TYPE_PROCESS, ZQASSIGN_TYPE_DDE,
                                    ZQASSIGN_TYPE_SQL};
  ZQFunctionAssignStruct fn{};
  ZQDDEStruct dde{};
  ZQAssignSQLStruct sql{};
  sql.sqlCommand = const_cast<char*>("select 1");
  for (uint32_t kind : kKinds) {
    SCOPED_TRACE(kind);
    ZQAssignStruct b{};
    b.assignType = kind;
    if (kind == ZQASSIGN_TYPE_FUNCTION)
      b.u.function = &fn;
    else if (kind == ZQASSIGN_TYPE_PROCESS)
      b.u.process = const_cast<char*>("echo");
    else if (kind == ZQASSIGN_TYPE_DDE)
      b.u.dde = &dde;
    else
      b.u.sql = &sql;
    CZQAssignStruct other(b);
    EXPECT_FALSE(Evaluate(other, value));
    EXPECT_EQ(Codes(), "");
  }
}

TEST_F(AssignLocalTest, CurrencyParts)
{
  Start();
  Field(kPrice).GetValue()->SetCurrencyFromText("12.50 USD", 1000, true);
  static const struct {
    uint32_t part;
    const char* code;
    uint32_t type;
    const char* text;
  } kParts[] = {
      {1, "", ZQDATA_TYPE_DECIMAL, "12.50"},
      {2, "", ZQDATA_TYPE_CHAR, "USD"},
      {3, "", ZQDATA_TYPE_TIME, nullptr},
  };
  for (const auto& c : kParts) {
    SCOPED_TRACE(c.part);
    ZQAssignFieldStruct f{};
    ZQAssignStruct a = FieldPart(f, "F", 0);
    f.tag = ZQCURRENCY_FLD;
    ZQCurrencyPartStruct part{};
    part.fieldId = kPrice;
    part.partTag = c.part;
    snprintf(part.currencyCode, sizeof part.currencyCode, "%s", c.code);
    f.u.currencyField = &part;
    CZQAssignStruct assignment(a);
    CZQValueStruct value;
    ASSERT_TRUE(Evaluate(assignment, value)) << Codes();
    EXPECT_EQ(value.GetDataType(), c.type);
    if (c.text) {
      EXPECT_EQ(Text(value), c.text);
    } else {
      EXPECT_EQ(value.GetTimeValue(), 1000);
    }
  }
}

TEST_F(AssignLocalTest, ConversionForFieldKinds)
{
  Start();
  CZQNameList names = NameListOf({"Open", "Fixed"});
  static const struct {
    const char* text;
    int kind;
    bool ok;
    const char* result;
    const char* codes;
  } kCases[] = {
      {"Fixed", kFieldTypeEnum, true, "Fixed", ""},
      {"1", kFieldTypeEnum, true, "Fixed", ""},
      {"Closed", kFieldTypeEnum, false, nullptr, "2/1524 "},
      {"42", kFieldTypeInteger, true, "42", ""},
      {"x", kFieldTypeTrim, false, nullptr, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    status_.RemoveAll(true);
    CZQValueStruct value;
    value.SetChar(c.text);
    EXPECT_EQ(ConvertValueForFieldKind(engine(), value, c.kind, &names, false, "localhost", false, status_), c.ok);
    EXPECT_EQ(Codes(), c.codes);
    if (c.result) {
      EXPECT_EQ(Text(value), c.result);
    }
  }

  // A diary arrives in a character field as its formatted history.
  CZQValueStruct diary;
  diary.SetDiary("1136214245\x04" "Demo\x04" "first note\x03");
  CGNString history;
  CCSDiaryValue shown;
  shown.Assign(diary);
  shown.FormatHistory(history, false, false, 0);
  ASSERT_TRUE(ConvertValueForFieldKind(engine(), diary, kFieldTypeChar, nullptr, false, "localhost", false, status_));
  EXPECT_EQ(diary.GetDataType(), uint32_t(ZQDATA_TYPE_CHAR));
  EXPECT_EQ(std::string(diary.GetCharValue()), std::string(history));
  EXPECT_NE(std::string(diary.GetCharValue()).find("first note"), std::string::npos);
}

TEST_F(AssignLocalTest, AttachmentCopiedIntoTheTemporaryFolder)
{
  Start();
  CGNString temp;
  OSGetTempDir(temp);
  const std::string expected = std::string(temp) + "report.txt";
  DeleteFileA(expected.c_str());
  CZQValueStruct value;
  value.SetAttachment("report.txt", 5, 5, ZQLOC_FILENAME);
  ASSERT_TRUE(CopyAttachmentFromEntry(engine(), value, "F", server(), Entry("000000000000001"), kFile, status_))
      << Codes();
  EXPECT_EQ(std::string(value.GetAttachmentPath()), expected);
  EXPECT_EQ(ReadAll(expected), "hello");
  DeleteFileA(expected.c_str());

  // Another attachment in the entry: nothing to copy.
  CZQValueStruct other;
  other.SetAttachment("other.txt", 5, 5, ZQLOC_FILENAME);
  ASSERT_TRUE(CopyAttachmentFromEntry(engine(), other, "F", server(), Entry("000000000000001"), kFile, status_));
  EXPECT_EQ(std::string(other.GetAttachmentPath()), "other.txt");

  // Field assignments into an attachment field copy the window's entry.
  Field(kFile).GetValue()->SetAttachment("report.txt", 5, 5, ZQLOC_FILENAME);
  ZQAssignFieldStruct f{};
  CZQAssignStruct source(FieldPart(f, "F", kFile));
  CZQValueStruct assigned;
  ASSERT_TRUE(EvaluateAssignmentLocal(assigned, fields(), source, *window_, nullptr, status_));
  ASSERT_TRUE(ConvertAssignedValue(engine(), *window_, Field(kFile), kFile, &server(), source,
                                   Entry("000000000000001"), assigned, status_))
      << Codes();
  EXPECT_EQ(std::string(assigned.GetAttachmentPath()), expected);
  EXPECT_EQ(ReadAll(expected), "hello");
  DeleteFileA(expected.c_str());
}

TEST_F(AssignLocalTest, AttachmentNamesAndReadErrors)
{
  Start("fail 1 106 5\n");
  static const struct {
    const char* name;
    const char* entry;
    bool ok;
    const char* codes;
  } kCases[] = {
      {"..", "000000000000002", false, "2/26431 "},
      {"CON.txt", "000000000000003", false, "2/26431 "},
      {"lpt1", "000000000000004", false, "2/26431 "},
      // No such entry: the server's error, and false.
      {"report.txt", "000000000000009", false, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    status_.RemoveAll(true);
    CZQValueStruct value;
    value.SetAttachment(c.name, 1, 1, ZQLOC_FILENAME);
    EXPECT_EQ(CopyAttachmentFromEntry(engine(), value, "F", server(), Entry(c.entry), kFile, status_), c.ok);
    if (c.codes) {
      EXPECT_EQ(Codes(), c.codes);
    } else {
      EXPECT_NE(Codes(), "");
    }
    EXPECT_EQ(std::string(value.GetAttachmentPath()), c.name);
  }
  // The fifth read is refused with 106: nothing to copy, no message.
  status_.RemoveAll(true);
  CZQValueStruct value;
  value.SetAttachment("report.txt", 1, 1, ZQLOC_FILENAME);
  EXPECT_TRUE(CopyAttachmentFromEntry(engine(), value, "F", server(), Entry("000000000000001"), kFile, status_));
  EXPECT_EQ(Codes(), "");
  EXPECT_EQ(std::string(value.GetAttachmentPath()), "report.txt");
}

}  // namespace csassignlocaltest

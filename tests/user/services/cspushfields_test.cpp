// The Push Fields action against the stateful test server: the queries and
// writes its groups make (read back from the server's log), the match
// options, refused sources, the matching push of every shared field, the
// masked trace and the enciphered password.
#include <cstring>

#include "csalfixture.h"
#include "cryptsecrets.h"
#include "csvalue.h"
#include "osfile.h"
#include "zfcaction.h"
#include "zfcentlst.h"
#include "zqcrypt.h"

namespace cspushfieldstest {

// Form S: entry "one" alone, three entries "many", none "none". Form T
// shares field 8 with it. S also has the window's 536870914 and 536870916
// and takes attachments.
std::string PushFixture()
{
  return "form S\nfield 1 char Request ID\nfield 7 selection Status\nnames New|Assigned|Fixed|Closed\n"
         "field 8 char Short Description\nfield 102 char Password\nfield 123 char New Password\n"
         "field 536870913 integer Count\nfield 536870914 char Hidden Note\nfield 536870916 char Fixed Note\n"
         "field 536870920 attach File\n"
         "entry\n8 one\n7 1\nentry\n8 many\nentry\n8 many\nentry\n8 many\n"
         "form T\nfield 1 char Request ID\nfield 8 char Short Description\n";
}

std::string KeyedText(ZQCryptSecret id, const char* pszText, bool bEncrypt)
{
  unsigned char key[ZQCRYPT_PASSWORD_KEY_LENGTH];
  ZQCryptBuffer blob{static_cast<uint32_t>(GetCryptSecret(id, key, sizeof key)), key};
  char text[ZQCRYPT_ENCRYPTED_LENGTH + 1] = {};
  strncpy(text, pszText, ZQCRYPT_ENCRYPTED_LENGTH);
  const int rc = bEncrypt ? EncryptText(text, &blob, text) : DecryptText(&blob, text);
  return rc == 0 ? text : "(fails)";
}

class PushFieldsTest : public WorkflowTest {
protected:
  void SetUp() override {}
  // prefix: lines that still belong to the window's form F.
  void Start(const std::string& prefix = "", const std::string& extra = "")
  {
    PinLocaleAndZone();
    StartWorkflow(prefix + PushFixture() + extra);
    Field(7).SetValueFromText("Fixed", 1);
    Field(8).SetValueFromText("pushed", 1);
    Field(kCount).SetValueFromText("42", 1);
  }

  void TearDown() override
  {
    WorkflowTest::TearDown();
    UnpinLocaleAndZone();
  }

  // A push of the window's field source into the target field of form on
  // the server, with the API's match options.
  struct Item {
    ZQInternalId target;
    ZQInternalId source;
    const char* form = "S";
    const char* qual = kOne;
    uint32_t noMatch = 1;
    uint32_t multiMatch = 1;
    uint32_t sourceKind = ZQASSIGN_TYPE_FIELD;
  };
  static constexpr const char* kOne = "4\\1\\1\\8\\2\\4\\3\\one\\";
  static constexpr const char* kMany = "4\\1\\1\\8\\2\\4\\4\\many\\";
  static constexpr const char* kNone = "4\\1\\1\\8\\2\\4\\4\\none\\";

  bool Run(std::initializer_list<Item> items)
  {
    CZQPushFieldsList list;
    for (const Item& i : items) {
      ZQPushFieldsStruct p{};
      snprintf(p.field.server, sizeof p.field.server, "@");
      snprintf(p.field.schema, sizeof p.field.schema, "%s", i.form);
      p.field.tag = ZQFIELD;
      p.field.u.fieldId = i.target;
      p.field.noMatchOption = i.noMatch;
      p.field.multiMatchOption = i.multiMatch;
      ZQAssignFieldStruct source{};
      snprintf(source.server, sizeof source.server, "@");
      snprintf(source.schema, sizeof source.schema, "F");
      source.tag = ZQFIELD;
      source.u.fieldId = i.source;
      ZQDDEStruct dde{};
      ZQAssignSQLStruct sql{};
      sql.sqlCommand = const_cast<char*>("select 1");
      p.assign.assignType = i.sourceKind;
      if (i.sourceKind == ZQASSIGN_TYPE_FIELD)
        p.assign.u.field = &source;
      else if (i.sourceKind == ZQASSIGN_TYPE_PROCESS)
        p.assign.u.process = const_cast<char*>("echo");
      else if (i.sourceKind == ZQASSIGN_TYPE_DDE)
        p.assign.u.dde = &dde;
      else
        p.assign.u.sql = &sql;
      CZQPushFieldsStruct item(p);
      CZQQualifier q;
      if (i.qual && *i.qual) {
        CZQStatusList parsed;
        const char* pszText = i.qual;
        q.ParseText(&pszText, &parsed);
        ZQQualifierStruct exported{};
        q.ExportTo(&exported);
        item.GetTarget().SetQualifier(exported);
      }
      list.Add(&item);
    }
    CZQActionStruct action;
    action.SetPushFields(list);
    status_.RemoveAll(true);
    CZQActiveLink link("L");
    const CGNString label("Push Fields");
    engine().TraceStart(label, 0, *window_, fields());
    const bool ok = engine().PerformAction(link, 1, &action, *window_, fields(), status_, nullptr);
    engine().TraceStop(label);
    return ok;
  }
  std::string Codes() { return StatusCodes(status_); }
  std::vector<std::string> Queries() const { return server_.OutputLines("5 S "); }
  // What sets (2) and creates (3) sent: "2 8:4 7:6".
  std::vector<std::string> Writes() const
  {
    std::vector<std::string> out;
    for (const char* prefix : {"2 fields", "3 fields"})
      for (const std::string& s : server_.OutputLines(prefix))
        out.push_back(std::string(1, prefix[0]) + s);
    return out;
  }
  // The values of field id of every entry of S whose field 8 is text.
  std::vector<std::string> Stored(const char* pszText, ZQInternalId id)
  {
    CZQQualifier q;
    CZQStatusList st;
    std::string qual = std::string("4\\1\\1\\8\\2\\4\\") + std::to_string(strlen(pszText)) + "\\" + pszText + "\\";
    const char* p = qual.c_str();
    q.ParseText(&p, &st);
    CZQEntryListList entries;
    server().GetListEntry(CZQNameType("S"), q, entries, st, nullptr, 0, nullptr, nullptr, 0, 0);
    std::vector<std::string> out;
    for (int i = 0; i < entries.GetCount(); ++i) {
      CZQInternalIdList ids;
      ids.AddUnique(CZQInternalId(id));
      CZQFieldValueList values;
      server().GetEntry(CZQNameType("S"), entries.GetItem(i)->GetEntryId(), ids, values, st);
      CGNString text;
      if (values.GetCount())
        values.GetItem(0)->GetValue().GetDisplayText(text);
      out.push_back(static_cast<const char*>(text));
    }
    return out;
  }
};

TEST_F(PushFieldsTest, OneQueryAndOneWritePerTarget)
{
  Start();
  ASSERT_TRUE(Run({{7, 7, "S", kOne, 1, 3}, {8, 8, "S", kOne, 1, 3}, {7, kCount, "S", kOne, 1, 3}})) << Codes();
  EXPECT_EQ(Queries().size(), 1u);
  // The same target field twice: the first item writes it.
  EXPECT_EQ(Writes(), std::vector<std::string>{"2 7:6 8:4"});
  EXPECT_EQ(Stored("pushed", 8), std::vector<std::string>{"pushed"});
}

TEST_F(PushFieldsTest, SameFieldToTwoFormsReachesBoth)
{
  Start();
  ASSERT_TRUE(Run({{8, 8, "S", "", 4, 6}, {8, 8, "T", "", 4, 6}})) << Codes();
  // Empty qualification, create on no match, no action on matches: no
  // query, one create per form.
  EXPECT_EQ(Queries().size(), 0u);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"3 8:4", "3 8:4"}));
}

TEST_F(PushFieldsTest, MatchOptions)
{
  static const struct {
    const char* qual;
    uint32_t noMatch, multiMatch;
    bool ok;
    const char* codes;
    size_t writes;
  } kCases[] = {
      {kNone, 1, 1, false, "2/1602 ", 0},  {kNone, 2, 1, true, "", 0},  {kNone, 3, 1, true, "", 0},
      {kNone, 4, 1, true, "", 1},          {kOne, 1, 1, false, "2/1661 ", 0},
      {kMany, 1, 2, true, "", 0},          {kMany, 1, 4, true, "", 0},  {kMany, 1, 6, true, "", 0},
      {kMany, 1, 3, true, "", 1},          {kMany, 1, 5, true, "", 3},  {kOne, 1, 5, true, "", 1},
  };
  Start();
  size_t before = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.qual) + " " + std::to_string(c.noMatch) + " " + std::to_string(c.multiMatch));
    EXPECT_EQ(Run({{536870913, kCount, "S", c.qual, c.noMatch, c.multiMatch}}), c.ok);
    EXPECT_EQ(Codes(), c.codes);
    const size_t writes = Writes().size();
    EXPECT_EQ(writes - before, c.writes);
    before = writes;
  }
  // "Use first" asks for one entry; others for all.
  const std::vector<std::string> queries = Queries();
  EXPECT_EQ(queries[8].substr(0, 5), "max 1");
  EXPECT_EQ(queries[9].substr(0, 5), "max 0");
}

TEST_F(PushFieldsTest, MessagesOfTheMatchOptions)
{
  Start();
  EXPECT_FALSE(Run({{8, 8, "S", kOne, 1, 1}}));
  ASSERT_EQ(status_.GetCount(), 1);
  EXPECT_STREQ(status_.GetItem(0)->GetMessageText(),
               "One or more items match active link conditions - this operation has been defined so that any "
               "match generates an error.");
}

TEST_F(PushFieldsTest, ProcessDdeAndSqlSourcesAreRefused)
{
  Start();
  for (uint32_t kind : {uint32_t(ZQASSIGN_TYPE_PROCESS), uint32_t(ZQASSIGN_TYPE_DDE), uint32_t(ZQASSIGN_TYPE_SQL)}) {
    SCOPED_TRACE(kind);
    Item refused{536870913, kCount, "S", kOne, 1, 3};
    refused.sourceKind = kind;
    EXPECT_FALSE(Run({{8, 8, "S", kOne, 1, 3}, refused}));
    EXPECT_EQ(Codes(), "2/1612 ");
    EXPECT_STREQ(status_.GetItem(0)->GetMessageText(),
                 "Source used in Push Fields active link not allowed: PROCESS, DDE, or SQL.");
    EXPECT_EQ(Writes().size(), 0u);
    EXPECT_EQ(Queries().size(), 0u);
  }
}

TEST_F(PushFieldsTest, MatchingPushOfSharedFields)
{
  // The window's last field, 536870916, is a system field (API option 3).
  Start("option 3\n");
  Field(102).SetValueFromText("secret", 1);
  // The entry's own id: the server refuses any other.
  Field(1).SetValueFromText("000000000000001", 1);
  ASSERT_TRUE(Run({{98, 98, "S", kOne, 1, 3}})) << Codes();
  // F and S share 1, 7, 8, 102, 123, 536870913, 536870914 and 536870916;
  // the system field stays out, and 98 itself names no field of S.
  const std::vector<std::string> writes = Writes();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].find("536870916"), std::string::npos) << writes[0];
  for (const char* pszId : {" 7:", " 8:", " 102:", " 536870913:", " 536870914:"})
    EXPECT_NE(writes[0].find(pszId), std::string::npos) << pszId << " in " << writes[0];
  const std::vector<std::string> lines = Actl();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<ACTL>             (102) = ***"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<ACTL>             (8) = pushed"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<ACTL>             To Schema S on Server @"), lines.end());
}

TEST_F(PushFieldsTest, EncipheredPasswordArrivesAsItsText)
{
  Start();
  const std::string enciphered = KeyedText(ZQSECRET_API_FIELD_KEY, "top secret", true);
  ASSERT_EQ(enciphered.size(), size_t(ZQCRYPT_ENCRYPTED_LENGTH));
  Field(123).GetValue()->SetChar(enciphered.c_str());
  ASSERT_TRUE(Run({{123, 123, "S", kOne, 1, 3}, {8, 8, "S", kOne, 1, 3}})) << Codes();
  const std::vector<std::string> stored = Stored("pushed", 123);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(KeyedText(ZQSECRET_API_FIELD_KEY, stored[0].c_str(), false), "top secret");
  const std::string trace = Trace();
  EXPECT_NE(trace.find("(123) = ***"), std::string::npos);
  EXPECT_EQ(trace.find("top secret"), std::string::npos);
}

TEST_F(PushFieldsTest, AttachmentArrivesUnderItsFileName)
{
  // F's entry 1 holds report.txt.
  Start("field 536870920 attach File\nentry 000000000000001\n536870920 report.txt=hello\n");
  CZQEntryId shown;
  shown.SetFromText("000000000000001");
  form_->SetCurrentEntry(shown);
  Field(536870920).GetValue()->SetAttachment("report.txt", 5, 5, ZQLOC_FILENAME);
  CGNString temp;
  OSGetTempDir(temp);
  const std::string copy = std::string(temp) + "report.txt";
  DeleteFileA(copy.c_str());
  ASSERT_TRUE(Run({{536870920, 536870920, "S", kOne, 1, 3}})) << Codes();
  EXPECT_EQ(ReadAll(copy), "hello");
  EXPECT_EQ(Writes(), std::vector<std::string>{"2 536870920:11"});
  EXPECT_EQ(Stored("one", 536870920), std::vector<std::string>{"report.txt"});
  DeleteFileA(copy.c_str());
}

TEST_F(PushFieldsTest, ModifyAllNotesHowFarItCame)
{
  Start("", "fail 2 302 2\n");
  EXPECT_FALSE(Run({{536870913, kCount, "S", kMany, 1, 5}}));
  ASSERT_GE(status_.GetCount(), 2);
  const CZQStatusStruct* pNote = status_.GetItem(status_.GetCount() - 1);
  EXPECT_EQ(pNote->GetMessageType(), uint32_t(ZQRETURN_OK));
  EXPECT_STREQ(pNote->GetMessageText(), "Push Fields modified 1 of 3 matching entries before it stopped.");
}

}  // namespace cspushfieldstest

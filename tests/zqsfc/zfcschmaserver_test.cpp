// Form definitions and their fields against the stateful test server: the
// load with its sub-administrator permission (message 53), the lazy and
// localized help texts, join forms on older servers, field loads (one and
// many, with their failures) and field saves as the server receives them.
#include "zfcserverfixture.h"

#include <memory>
#include <string>

#include "zfcform.h"
#include "zfcmsg.h"
#include "zfcschma.h"

namespace zfcschmaservertest {

constexpr unsigned kProcGetSchema = 7;
constexpr unsigned kProcGetField = 12;
constexpr unsigned kProcSetField = 13;
constexpr unsigned kProcCreateField = 14;

const char kForms[] =
    "verifyuser 0 1 0\n"
    "form Orders\n"
    "help Orders help\n"
    "field 1 char Request ID\n"
    "field 7 selection Status\n"
    "field 15 diary Status History\n"
    "field 2100 char Reserved\n"
    "maxlength 40\n"
    "field 536870913 char Summary\n"
    "option 3\n"
    "vui 536870912 Admin\n"
    "form Restricted\n"
    "formwarn 53\n"
    "field 1 char Request ID\n"
    "form Joined\n"
    "joinforms Orders Restricted\n"
    "form Blobs\n"
    "field 536870913 char Fine\n"
    "field 536870914 bytes Blob\n"
    "form Localized\n"
    "help Own help\n"
    "localized 4 Localized Localized form help\n";

bool HasMessage(CZQStatusList& status, int number)
{
  for (int i = 0; i < status.GetCount(); ++i)
    if (status.GetItem(i)->GetMessageNum() == number)
      return true;
  return false;
}

std::string Text(CZQStatusList& status)
{
  CGNString text;
  status.ToText(text);
  return std::string(text);
}

// A status list that a call must replace or keep.
void Preset(CZQStatusList& status)
{
  status.RemoveAll(true);
  status.AddMessage(9999, ZQRETURN_WARNING);
}

class SchemaServerTest : public ConnectedServerTest {
protected:
  void SetUp() override { Start(kForms); }

  CZQBaseField* Load(ZQInternalId id, bool bPermissions = false)
  {
    CZQStatusList status;
    return GetFieldFromServer("Orders", id, *pServer_, status, nullptr, bPermissions, false, false);
  }
};

TEST_F(SchemaServerTest, LoadsAFormAndItsPermission)
{
  static const struct {
    const char* form;
    bool result;
    bool permission;
    int statusCount;
    int message;  // one the status list must hold, 0: none
    int32_t defaultVui;
  } kCases[] = {
      {"Orders", true, true, 0, 0, 536870912},
      {"Restricted", true, false, 0, 0, -1},  // 53 alone: taken out
      {"Missing", false, false, 1, 8801, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    CZQSchema form;
    form.m_name.SetName(c.form);
    CZQStatusList status;
    Preset(status);
    EXPECT_EQ(form.LoadFromServer(*pServer_, status), c.result);
    EXPECT_EQ(form.GetSubAdminPermission(), c.permission);
    EXPECT_EQ(status.GetCount(), c.statusCount);
    if (c.message) {
      EXPECT_TRUE(HasMessage(status, c.message)) << Text(status);
    }
    EXPECT_EQ(form.GetVuiList().GetDefaultVuiId(), c.defaultVui);
  }
  // The permission alone: the sub-administrator is asked about each form.
  static const struct {
    const char* form;
    bool permission;
  } kAlone[] = {{"Orders", true}, {"Restricted", false}, {"Missing", false}};
  for (const auto& c : kAlone) {
    SCOPED_TRACE(c.form);
    CZQSchema form;
    form.m_name.SetName(c.form);
    int before = server_.CallCount(kProcGetSchema);
    form.LoadSubAdminPermission(*pServer_);
    EXPECT_EQ(form.GetSubAdminPermission(), c.permission);
    EXPECT_EQ(server_.CallCount(kProcGetSchema), before + 1);
  }
}

TEST_F(SchemaServerTest, JoinFormsOnVersion4HaveNoSubAdminAccess)
{
  ASSERT_EQ(pServer_->GetMajorVersion(), 4);
  static const struct {
    const char* form;
    bool join;
    bool access;
  } kCases[] = {{"Orders", false, true}, {"Joined", true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    CZQSchema form;
    form.m_name.SetName(c.form);
    CZQStatusList status;
    ASSERT_TRUE(form.LoadFromServer(*pServer_, status));
    EXPECT_TRUE(form.GetSubAdminPermission());
    EXPECT_EQ(form.IsJoinForm(), c.join);
    EXPECT_EQ(form.HasSubAdminAccess(*pServer_), c.access);
    CGNString a, b;
    EXPECT_EQ(form.GetJoinMembers(a, b), c.join);
    EXPECT_STREQ(a, c.join ? "Orders" : "");
    EXPECT_STREQ(b, c.join ? "Restricted" : "");
  }
}

TEST_F(SchemaServerTest, HelpTextIsFetchedOnceAndLocalizedTextsWin)
{
  CZQSchema form;
  form.m_name.SetName("Orders");
  CZQStatusList status;
  CGNString text("stale");
  int before = server_.CallCount(kProcGetSchema);
  ASSERT_TRUE(form.GetHelpText(*pServer_, text, status));
  EXPECT_STREQ(text, "Orders help");
  EXPECT_TRUE(form.GetLoadFlag());
  ASSERT_TRUE(form.GetHelpText(*pServer_, text, status));
  EXPECT_STREQ(text, "Orders help");
  EXPECT_EQ(server_.CallCount(kProcGetSchema), before + 1);

  CZQSchema localized;
  localized.m_name.SetName("Localized");
  Preset(status);
  before = server_.CallCount(kProcGetSchema);
  ASSERT_TRUE(localized.GetHelpText(*pServer_, text, status));
  EXPECT_STREQ(text, "Localized form help");
  EXPECT_EQ(server_.CallCount(kProcGetSchema), before);
  EXPECT_TRUE(HasMessage(status, 9999));  // left alone
  EXPECT_FALSE(localized.GetLoadFlag());

  CZQSchema missing;
  missing.m_name.SetName("Missing");
  EXPECT_FALSE(missing.GetHelpText(*pServer_, text, status));
  EXPECT_TRUE(HasMessage(status, 8801));
  EXPECT_TRUE(text.IsEmpty());
}

TEST_F(SchemaServerTest, FieldLoadsAndTheirFailures)
{
  // A reserved id of data type 4 is a character field with its limits.
  std::unique_ptr<CZQBaseField> pReserved(Load(2100));
  ASSERT_NE(pReserved, nullptr);
  EXPECT_EQ(pReserved->GetFieldType(), kFieldTypeReservedChar);
  ASSERT_NE(pReserved->AsDataField(), nullptr);
  EXPECT_EQ(pReserved->AsDataField()->GetMaxLength(), 40);
  EXPECT_TRUE(pReserved->ExistsOnServer());
  EXPECT_FALSE(pReserved->IsModified());
  EXPECT_EQ(pReserved->GetServer(), pServer_);

  CZQStatusList status;
  std::unique_ptr<CZQBaseFieldList> pAll(
      CZQSchema::LoadFields(*pServer_, "Orders", status, nullptr, nullptr, true, true, true));
  ASSERT_NE(pAll, nullptr);
  EXPECT_EQ(pAll->GetCount(), 5);
  CZQBaseField* pSummary = pAll->FindById(536870913);
  ASSERT_NE(pSummary, nullptr);
  EXPECT_EQ(pSummary->AsDataField()->GetOption(), 2);  // API option 3
  EXPECT_EQ(pAll->FindById(2100)->GetFieldType(), kFieldTypeReservedChar);
  EXPECT_TRUE(pSummary->IsHelpTextLoaded());

  static const struct {
    const char* form;
    int message;
    const char* named;  // a text the message must hold
  } kFailures[] = {
      {"Missing", 8801, nullptr},
      {"Blobs", kMsgBadDataType, "Blob (536870914"},
  };
  for (const auto& c : kFailures) {
    SCOPED_TRACE(c.form);
    Preset(status);
    EXPECT_EQ(CZQSchema::LoadFields(*pServer_, c.form, status, nullptr, nullptr, false, false, false),
              nullptr);
    EXPECT_FALSE(HasMessage(status, 9999));
    ASSERT_TRUE(HasMessage(status, c.message));
    if (c.named) {
      CGNString text;
      status.ToText(text);
      EXPECT_NE(std::string(text).find(c.named), std::string::npos) << text;
    }
  }
  Preset(status);
  EXPECT_EQ(GetFieldFromServer("Orders", 99, *pServer_, status, nullptr, false, false, false), nullptr);
  EXPECT_TRUE(HasMessage(status, 8803));
}

TEST_F(SchemaServerTest, ModifySendsTheOptionByItsStoredValue)
{
  // The server keeps API option 1; a stored 2 (display only) is not sent.
  static const struct {
    int stored;
    int onServer;  // the stored option read back
  } kCases[] = {{2, 0}, {0, 0}, {1, 1}, {3, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    std::unique_ptr<CZQBaseField> pField(Load(2100));
    ASSERT_NE(pField, nullptr);
    CZQStatusList status;
    // Back to API option 1 first.
    pField->AsDataField()->SetOption(0);
    pField->SetModified(true);
    ASSERT_TRUE(pField->SaveToServer("Orders", *pServer_, status, nullptr, false, 0, false));
    pField->AsDataField()->SetOption(c.stored);
    pField->SetModified(true);
    int before = server_.CallCount(kProcSetField);
    ASSERT_TRUE(pField->SaveToServer("Orders", *pServer_, status, nullptr, false, 0, false));
    EXPECT_EQ(server_.CallCount(kProcSetField), before + 1);
    EXPECT_FALSE(pField->IsModified());
    std::unique_ptr<CZQBaseField> pBack(Load(2100));
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->AsDataField()->GetOption(), c.onServer);
  }
}

TEST_F(SchemaServerTest, CreateSendsEveryOptionAndTakesTheServersId)
{
  ZQFieldLimitStruct limits{};
  limits.dataType = ZQDATA_TYPE_CHAR;
  limits.u.charLimits.maxLength = 20;
  limits.u.charLimits.menuStyle = 1;
  limits.u.charLimits.qbeMatchOperation = 1;
  std::unique_ptr<CZQBaseField> pNew(CreateFieldFromApi(ZQDATA_TYPE_CHAR, 0, "Added", &limits, nullptr));
  ASSERT_NE(pNew, nullptr);
  pNew->AsDataField()->SetOption(2);
  EXPECT_FALSE(pNew->IsModified());  // a new field is created all the same
  CZQStatusList status;
  int before = server_.CallCount(kProcCreateField);
  ASSERT_TRUE(pNew->SaveToServer("Orders", *pServer_, status, nullptr, false, 0, true)) << [&] {
    CGNString t;
    status.ToText(t);
    return std::string(t);
  }();
  EXPECT_EQ(server_.CallCount(kProcCreateField), before + 1);
  EXPECT_NE(pNew->GetFieldId(), 0u);
  EXPECT_TRUE(pNew->ExistsOnServer());
  std::unique_ptr<CZQBaseField> pBack(Load(pNew->GetFieldId()));
  ASSERT_NE(pBack, nullptr);
  EXPECT_STREQ(pBack->GetName(), "Added");
  EXPECT_EQ(pBack->AsDataField()->GetOption(), 2);  // sent as 3
  EXPECT_EQ(pBack->AsDataField()->GetMaxLength(), 20);
}

TEST_F(SchemaServerTest, StatusFieldPermissionsReachTheStatusHistory)
{
  std::unique_ptr<CZQBaseField> pStatusField(Load(7, true));
  ASSERT_NE(pStatusField, nullptr);
  CZQPermissionStruct group(3, 1);
  ASSERT_TRUE(pStatusField->GetPermissions().Add(&group));
  pStatusField->SetModified(true);
  CZQStatusList status;
  ASSERT_TRUE(pStatusField->SaveToServer("Orders", *pServer_, status, nullptr, true, 0, false));
  std::unique_ptr<CZQBaseField> pHistory(Load(15, true));
  ASSERT_NE(pHistory, nullptr);
  ASSERT_EQ(pHistory->GetPermissions().GetCount(), 1);
  EXPECT_EQ(pHistory->GetPermissions().GetItem(0)->GetGroupId(), 3u);
}

TEST_F(SchemaServerTest, AnUnchangedStoredFieldSendsNothing)
{
  std::unique_ptr<CZQBaseField> pField(Load(2100));
  ASSERT_NE(pField, nullptr);
  CZQStatusList status;
  Preset(status);
  int sets = server_.CallCount(kProcSetField), creates = server_.CallCount(kProcCreateField);
  EXPECT_TRUE(pField->SaveToServer("Orders", *pServer_, status, nullptr, true, 0, true));
  EXPECT_EQ(status.GetCount(), 0);
  EXPECT_EQ(server_.CallCount(kProcSetField), sets);
  EXPECT_EQ(server_.CallCount(kProcCreateField), creates);

  // A refused modification keeps the server's reason and the modified flag.
  pField->SetModified(true);
  EXPECT_FALSE(pField->SaveToServer("Missing", *pServer_, status, nullptr, false, 0, false));
  EXPECT_TRUE(HasMessage(status, 8801));
  EXPECT_TRUE(pField->IsModified());
}

TEST_F(SchemaServerTest, FieldHelpDiaryDisplayAndDelete)
{
  std::unique_ptr<CZQBaseField> pField(Load(536870913));
  ASSERT_NE(pField, nullptr);
  CZQStatusList status;
  CGNString text("stale");
  int gets = server_.CallCount(kProcGetField);
  // Without the load flag the stored (empty) text, and no call.
  ASSERT_TRUE(pField->GetHelpText("Orders", *pServer_, text, status, false));
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(server_.CallCount(kProcGetField), gets);
  ASSERT_TRUE(pField->GetHelpText("Orders", *pServer_, text, status, true));
  EXPECT_EQ(server_.CallCount(kProcGetField), gets + 1);
  ASSERT_TRUE(pField->GetHelpText("Orders", *pServer_, text, status, true));
  EXPECT_EQ(server_.CallCount(kProcGetField), gets + 1);

  ASSERT_NE(pField->GetDisplayInstances().SetCommonPropText(20, "Shown"), CZQPropStruct::kRefused);
  ASSERT_TRUE(pField->SaveDisplayInstances("Orders", *pServer_, status));
  ASSERT_TRUE(pField->LoadTimestampAndDiary("Orders", *pServer_, status));
  EXPECT_NE(pField->GetTimestamp(), 0);
  std::unique_ptr<CZQBaseField> pBack(Load(536870913));
  ASSERT_NE(pBack, nullptr);
  char sz[16] = "";
  EXPECT_EQ(pBack->GetDisplayInstances().GetCommonProps().GetPropText(20, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "Shown");

  ASSERT_TRUE(pField->DeleteFromServer("Orders", *pServer_, 0, status));
  EXPECT_EQ(Load(536870913), nullptr);
  EXPECT_FALSE(pField->DeleteFromServer("Orders", *pServer_, 0, status));
  EXPECT_TRUE(HasMessage(status, 8803));
}

class PlainUserTest : public ConnectedServerTest {
protected:
  void SetUp() override { Start("verifyuser 0 0 0\nform Orders\n"); }
};

TEST_F(PlainUserTest, ThePermissionAloneIsFalseWithoutAsking)
{
  CZQSchema form;
  form.m_name.SetName("Orders");
  CZQStatusList status;
  ASSERT_TRUE(form.LoadFromServer(*pServer_, status));
  ASSERT_TRUE(form.GetSubAdminPermission());  // the form's answer alone
  int before = server_.CallCount(kProcGetSchema);
  form.LoadSubAdminPermission(*pServer_);
  EXPECT_FALSE(form.GetSubAdminPermission());
  EXPECT_EQ(server_.CallCount(kProcGetSchema), before);
}

}  // namespace zfcschmaservertest

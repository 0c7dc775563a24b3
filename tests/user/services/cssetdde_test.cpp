// The DDE source of Set Fields against the utility library's DDE helper
// ("zcmnhelper dde": service ZQTESTDDE, topic T, a REQUEST of item x
// answers "reply:x"): references expanded, the consent gate first, the
// capability off gives null and goes on, a failure stops the action with a
// short error for everyone and the details for administrators.
#include "cssetfields.h"
#include "cssettest.h"
#include "osdde.h"

namespace cssetddetest {

class DdeSourceTest : public SetFieldsRunTest {
protected:
  void StartDde(const std::string& extra = "")
  {
    StartWindow(extra);
    ASSERT_TRUE(WriteConsentSetting(host_->GetWorkspace()->GetUserIniPath(), "localhost", WorkflowReach::kDDE,
                                    ConsentSetting::kAlways));
  }
  void TearDown() override
  {
    if (helper_.hProcess) {
      CGNString reply;
      OSDDESend("ZQTESTDDE", "T", "", OS_DDE_EXECUTE, "", "[quit]", 0, 5, reply);
      WaitForSingleObject(helper_.hProcess, 5000);
      CloseHandle(helper_.hProcess);
      CloseHandle(helper_.hThread);
    }
    WorkflowTest::TearDown();
  }
  // The helper runs and answers, or the test is skipped.
  bool StartHelper()
  {
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string helper(exe);
    helper = helper.substr(0, helper.find_last_of('\\') + 1) + "zcmnhelper.exe";
    std::string cmd = "\"" + helper + "\" dde 30";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    if (!OSDDEStartClient() || !CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                                               &helper_))
      return false;
    CGNString reply;
    for (int i = 0; i < 100; ++i) {
      bool bDone = false;
      if (OSDDESend("ZQTESTDDE", "T", "ping", OS_DDE_REQUEST, "", "", 0, 5, reply, &bDone) && bDone)
        return true;
      Sleep(100);
    }
    return false;
  }

  static CZQFieldAssignStruct FromDde(ZQInternalId target, const char* pszService, const char* pszItem)
  {
    ZQDDEStruct d{};
    d.serviceName = const_cast<char*>(pszService);
    d.topic = const_cast<char*>("T");
    d.item = const_cast<char*>(pszItem);
    d.action = OS_DDE_REQUEST;
    ZQAssignStruct a{};
    a.assignType = ZQASSIGN_TYPE_DDE;
    a.u.dde = &d;
    return CZQFieldAssignStruct(ZQFieldAssignStruct{target, a});
  }
  void ExpectFailure(bool bAdmin)
  {
    EXPECT_FALSE(Run({FromDde(8, "ZQNOSUCHSERVICE", "x"), Constant(kFixed, "after")}));
    EXPECT_TRUE(Sets().empty());
    ASSERT_EQ(1, status_.GetCount());
    EXPECT_EQ(ZQRETURN_ERROR, status_.GetItem(0)->GetMessageType());
    EXPECT_STREQ("The DDE request of active link L to service ZQNOSUCHSERVICE failed; field 8 was not set.",
                 status_.GetItem(0)->GetMessageText());
    std::vector<std::string> shown;
    for (const std::string& s : host_->calls)
      if (s.rfind("ShowMessage ", 0) == 0)
        shown.push_back(s);
    if (!bAdmin) {
      EXPECT_TRUE(shown.empty());
      return;
    }
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(0u, shown[0].find("ShowMessage 2 SetField via DDE Active Link.\r\n\r\nDDE action failed: DDE "
                                "connect failed ("))
        << shown[0];
    EXPECT_NE(std::string::npos, shown[0].find("Service is ZQNOSUCHSERVICE")) << shown[0];
  }

  PROCESS_INFORMATION helper_{};
};

TEST_F(DdeSourceTest, RequestsTheExpandedItem)
{
  StartDde();
  if (!StartHelper())
    GTEST_SKIP() << "zcmnhelper.exe does not answer";
  fields().FindField(kCount)->SetValueFromText("42", 1);
  EXPECT_TRUE(Run({FromDde(8, "ZQTESTDDE", "x"), FromDde(kFixed, "ZQTESTDDE", "item$536870913$")}))
      << StatusOf(status_);
  EXPECT_EQ((std::vector<std::string>{"8=reply:x", "536870916=reply:item42"}), Sets());
  EXPECT_EQ(0, status_.GetCount());
}

TEST_F(DdeSourceTest, NotAllowedGivesNullAndGoesOn)
{
  StartDde();
  // The capability off: not supported, whatever the setting says.
  host_->GetWorkspace()->GetCapabilities().Switch(2, false);
  EXPECT_TRUE(Run({FromDde(8, "ZQTESTDDE", "x"), Constant(kFixed, "after")}));
  EXPECT_EQ((std::vector<std::string>{"8=NULL", "536870916=after"}), Sets());
  host_->GetWorkspace()->GetCapabilities().Switch(2, true);
  // The user's "never": the same, without a transaction.
  ASSERT_TRUE(WriteConsentSetting(host_->GetWorkspace()->GetUserIniPath(), "localhost", WorkflowReach::kDDE,
                                  ConsentSetting::kNever));
  EXPECT_TRUE(Run({FromDde(8, "ZQNOSUCHSERVICE", "x"), Constant(kFixed, "after")}));
  EXPECT_EQ((std::vector<std::string>{"8=NULL", "536870916=after"}), Sets());
  EXPECT_EQ(0, status_.GetCount());
  EXPECT_TRUE(host_->calls.empty());
}

// A service nobody offers: the action stops before the next assignment.
TEST_F(DdeSourceTest, AFailureStopsWithDetailsForAdministrators)
{
  StartDde("verifyuser 1 0 0\n");
  ExpectFailure(true);
}

TEST_F(DdeSourceTest, AFailureTellsOtherUsersBriefly)
{
  StartDde();
  ExpectFailure(false);
}

}  // namespace cssetddetest

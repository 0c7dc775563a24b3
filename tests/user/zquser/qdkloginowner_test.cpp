// The login owner on the default session: the servers it is logged in to,
// the connection of one, the user, the threads it makes, and the
// preference set a login hands over.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cspref.h"
#include "csworkspace.h"
#include "mainframetest.h"
#include "qdkloginowner.h"
#include "qdksessionmgr.h"
#include "userloginthread.h"
#include "zfcsession.h"

namespace qdkloginownertest {

// A preference set that answers every key with its name.
class NamingPrefSet : public IZQPreferenceSet {
public:
  long GetPreferenceValue(const char* key, CGNString& value, const char*, const char*, const char*) override
  {
    value = key;
    return 1;
  }
  long SetPreferenceValue(const char*, const CGNString&, const char*, const char*) override { return 1; }
};

class LoginOwnerTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    CZQStatusList status;
    session_ = manager_.CreateSession(0, nullptr, true, false, status);
    ASSERT_NE(session_, nullptr);
    workspace_ = session_->GetWorkspace();
    workspace_->SetUser("joe");
    CZQSession& api = workspace_->GetSession();
    for (const char* name : {"alpha", "beta"})
      api.AddServer(api.NewServer(name, "joe", "pw"));
    // Only alpha passed its login.
    api.GetServerList().GetItem(0)->SetConnected(true);
  }

  mainframetest::RecordingApp app_;
  CQDKSessionMgr manager_;
  CQDKSession* session_ = nullptr;
  CUserWorkspace* workspace_ = nullptr;
  CQDKLoginOwner owner_;
};

TEST_F(LoginOwnerTest, AnswersFromTheDefaultSessionsLoggedInServers)
{
  CStringArray servers;
  EXPECT_EQ(owner_.GetLoggedInServerArray(servers), 1);
  ASSERT_EQ(servers.GetSize(), 1);
  EXPECT_EQ(std::string(servers[0]), "alpha");
  EXPECT_EQ(owner_.GetServer("alpha"), workspace_->GetServerList().GetItem(0));
  EXPECT_EQ(owner_.GetServer("beta"), nullptr);
  EXPECT_EQ(owner_.GetServer(""), nullptr);
  CString user;
  EXPECT_EQ(owner_.GetLoggedInUser(user), 1);
  EXPECT_EQ(std::string(user), "joe");
  EXPECT_EQ(&owner_.GetSession(), &workspace_->GetSession());
}

TEST_F(LoginOwnerTest, MakesUserLoginThreadsOnTheDefaultSession)
{
  CString user("joe"), password("pw"), text;
  CGNString server("alpha");
  CZQStatusList status;
  std::unique_ptr<CLoginThread> thread(owner_.CreateLoginThread(user, password, server, &status, text));
  EXPECT_NE(dynamic_cast<CUserLoginThread*>(thread.get()), nullptr);
}

TEST_F(LoginOwnerTest, HandedOverPreferenceSetBecomesTheApplicationsAndTheWorkspaces)
{
  CString server;
  EXPECT_EQ(owner_.GetClientPreferences(server), nullptr);
  auto* set = new NamingPrefSet;  // the workspace takes it over
  owner_.SetClientPreferences(set, 1);
  EXPECT_EQ(app_.GetPreferenceSet(), set);
  EXPECT_TRUE(app_.HasServerPreferences());
  EXPECT_EQ(workspace_->GetPreferenceSet(), set);
  EXPECT_EQ(owner_.GetClientPreferences(server), set);
  // No set: the local one, and no server preferences.
  owner_.SetClientPreferences(nullptr, 0);
  EXPECT_NE(app_.GetPreferenceSet(), set);
  EXPECT_FALSE(app_.HasServerPreferences());
}

// A login without a preference server leaves the workspace reading the
// user's profile: preferences the profile lacks read as their defaults,
// not as empty texts (a submit window would keep its values after a
// submit with an empty "SubmitOnOpen"). A second such login keeps the set.
TEST_F(LoginOwnerTest, WithoutAPreferenceServerTheWorkspaceReadsTheProfile)
{
  ASSERT_EQ(workspace_->GetPreferenceSet(), nullptr);
  owner_.SetClientPreferences(nullptr, 0);
  IZQPreferenceSet* local = workspace_->GetPreferenceSet();
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->GetPreferenceType(), IZQPreferenceSet::LocalPreferences);
  ASSERT_NE(workspace_->GetPreferences(), nullptr);
  EXPECT_EQ(std::string(workspace_->GetPreferences()->SubmitOnOpen), "1");
  EXPECT_EQ(std::string(workspace_->GetPreferences()->LimitItemsReturn), "0");
  owner_.SetClientPreferences(nullptr, 0);
  EXPECT_EQ(workspace_->GetPreferenceSet(), local);
}

}  // namespace qdkloginownertest

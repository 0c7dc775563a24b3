// The client environment: users and home folders in the registry (moved from
// win.ini), the last user and that user's stored texts, the server list file
// and the settings through a preference set and through the profile.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "cappenv.h"
#include "zwutltest.h"

namespace appenvtest {

using zwutltest::ClearEnvironment;

const char kUsers[] = "SOFTWARE\\Zorvic\\ZQUser\\Users";

std::string Reg(const char* name, const char* key = kUsers) {
  char buf[1024] = "<missing>";
  DWORD size = sizeof buf;
  if (RegGetValueA(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, buf, &size) != ERROR_SUCCESS)
    return "<missing>";
  return buf;
}

void SetReg(const char* name, const char* value) {
  RegSetKeyValueA(HKEY_CURRENT_USER, kUsers, name, REG_SZ, value, DWORD(strlen(value) + 1));
}

// Entries 1..n of the users key, as the test sets them up.
void SetUsers(std::initializer_list<std::pair<const char*, const char*>> users) {
  unsigned n = 1;
  for (auto& u : users) {
    SetReg(("USER" + std::to_string(n)).c_str(), u.first);
    if (u.second) SetReg(("ZQPATH" + std::to_string(n)).c_str(), u.second);
    ++n;
  }
}

class AppEnvTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearEnvironment(); }
  void TearDown() override { ClearEnvironment(); }
  zwutltest::TestApp app;
};

TEST_F(AppEnvTest, WinIniUsersMoveIntoTheRegistryOnce) {
  WriteProfileStringA("ZQUser", "USER1", "joe");
  WriteProfileStringA("ZQUser", "Zqpath1", "c:\\home\\joe");
  CGNStringList users, homes;
  EXPECT_EQ(1, CAppEnv::GetListOfUsers(users, homes));
  ASSERT_EQ(1, users.GetCount());
  EXPECT_STREQ("joe", *users.GetItem(0));
  EXPECT_STREQ("c:\\home\\joe", *homes.GetItem(0));
  EXPECT_EQ("joe", Reg("USER1"));
  EXPECT_EQ("c:\\home\\joe", Reg("ZQPATH1"));
  // The next read takes the registry only: a change in win.ini is not seen.
  WriteProfileStringA("ZQUser", "USER1", "moved");
  CAppEnv::GetListOfUsers(users, homes);
  ASSERT_EQ(1, users.GetCount());
  EXPECT_STREQ("joe", *users.GetItem(0));
}

TEST_F(AppEnvTest, AddUserKeepsTheNumberAndComparesWithCase) {
  SetUsers({{"ann", "c:\\a"}, {"joe", "c:\\old"}});
  CGNString joe("joe"), folder("c:\\new"), Joe("Joe"), other("c:\\J");
  EXPECT_EQ(1, CAppEnv::AddUser(joe, folder));
  EXPECT_EQ("c:\\new", Reg("ZQPATH2"));
  EXPECT_EQ("<missing>", Reg("USER3"));
  EXPECT_EQ(1, CAppEnv::AddUser(Joe, other));
  EXPECT_EQ("Joe", Reg("USER3"));
  CGNStringList users, homes;
  CAppEnv::GetListOfUsers(users, homes);
  EXPECT_EQ(3, users.GetCount());
}

TEST_F(AppEnvTest, DeleteClosesTheGapAndCorrectsTheLastUser) {
  static const struct {
    const char* last;
    const char* expected;
  } kCases[] = {{"3", "2"}, {"2", "-1"}, {"1", "1"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.last);
    ClearEnvironment();
    SetUsers({{"a", "c:\\a"}, {"b", "c:\\b"}, {"c", "c:\\c"}, {"d", "c:\\d"}});
    SetReg("LastUserLoggedIn", c.last);
    CGNString b("b");
    EXPECT_EQ(1, CAppEnv::DeleteUser(b));
    EXPECT_EQ(c.expected, Reg("LastUserLoggedIn"));
    EXPECT_EQ("c", Reg("USER2"));
    EXPECT_EQ("c:\\c", Reg("ZQPATH2"));
    EXPECT_EQ("d", Reg("USER3"));
    EXPECT_EQ("c:\\d", Reg("ZQPATH3"));
    EXPECT_EQ("<missing>", Reg("USER4"));
    EXPECT_EQ("<missing>", Reg("ZQPATH4"));
  }
  CGNString nobody("nobody");
  EXPECT_EQ(0, CAppEnv::DeleteUser(nobody));
}

TEST_F(AppEnvTest, DeleteDoesNotHandTheDeletedFolderToAUserWithout) {
  SetUsers({{"a", "c:\\a"}, {"b", nullptr}});
  CGNString a("a");
  EXPECT_EQ(1, CAppEnv::DeleteUser(a));
  EXPECT_EQ("b", Reg("USER1"));
  EXPECT_EQ("<missing>", Reg("ZQPATH1"));
}

TEST_F(AppEnvTest, AnEntryBehindAGapIsNeverSeen) {
  SetUsers({{"a", "c:\\a"}, {"b", "c:\\b"}});
  SetReg("USER4", "d");
  SetReg("ZQPATH4", "c:\\d");
  CGNStringList users, homes;
  CAppEnv::GetListOfUsers(users, homes);
  EXPECT_EQ(2, users.GetCount());
  CGNString d("d"), home;
  unsigned char inList = 9;
  EXPECT_EQ(0, CAppEnv::FindHomeDirectory(d, home, &inList));
  EXPECT_EQ(0, inList);
  EXPECT_EQ(0, CAppEnv::DeleteUser(d));
  EXPECT_EQ(1, CAppEnv::SetLastUserLoggedIn(d));
  EXPECT_EQ("-1", Reg("LastUserLoggedIn"));
}

TEST_F(AppEnvTest, HomeFolderFallsBackToTheDefault) {
  SetUsers({{"a", nullptr}, {"b", "c:\\b"}});
  SetReg("ZQPATH0", "c:\\default");
  CGNString a("a"), b("b"), home;
  unsigned char inList = 9;
  EXPECT_EQ(1, CAppEnv::FindHomeDirectory(a, home, &inList));
  EXPECT_STREQ("c:\\default", home);
  EXPECT_EQ(0, inList);
  EXPECT_EQ(1, CAppEnv::FindHomeDirectory(b, home, &inList));
  EXPECT_STREQ("c:\\b", home);
  EXPECT_EQ(1, inList);
  // A default cleared to nothing is no default.
  SetReg("ZQPATH0", "");
  EXPECT_EQ(0, CAppEnv::FindHomeDirectory(a, home, &inList));
  EXPECT_EQ(0, inList);
}

TEST_F(AppEnvTest, LastUserPasswordAndPath) {
  SetUsers({{"ann", "c:\\ann"}, {"joe", "c:\\joe"}});
  char joe[] = "joe", pw[] = "secret", unused[] = "";
  EXPECT_EQ(1, CAppEnv::SetLastUserAndPassword(joe, pw, unused));
  EXPECT_EQ("2", Reg("LastUserLoggedIn"));
  char user[1024] = "x", password[1024] = "x", home[1024] = "x";
  unsigned entry = 0;
  CAppEnv::GetLastUserAndPath(&entry, home, 0);
  EXPECT_EQ(2u, entry);
  EXPECT_STREQ("c:\\joe", home);
  EXPECT_EQ(1, CAppEnv::GetLastUserAndPassword(user, password));
  EXPECT_STREQ("joe", user);
  EXPECT_STREQ("secret", password);
  // A name that would address another key is refused.
  char bad[] = "..\\joe";
  EXPECT_EQ(0, CAppEnv::SetLastUserAndPassword(bad, pw, unused));
}

// The remembered login's buffers hold 256 bytes: nothing past them is
// written, short texts included (a padding copy would fill far beyond), and
// longer texts come back cut.
TEST_F(AppEnvTest, LastUserAndPasswordStayWithinTheirBuffers) {
  const std::string longName(300, 'n'), longPassword(300, 'p');
  static const struct {
    const char* what;
    std::string user, password;
    int result;
  } kCases[] = {
      {"short texts", "joe", "secret", 1},
      {"long password", "joe", longPassword, 1},
      // No per-user key can have so long a name: no password.
      {"long user", longName, "", 0},
  };
  const size_t n = CAppEnv::kLastLoginBytes;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ClearEnvironment();
    SetUsers({{c.user.c_str(), "c:\\home"}});
    SetReg("LastUserLoggedIn", "1");
    RegSetKeyValueA(HKEY_CURRENT_USER, (std::string(kUsers) + "\\" + c.user).c_str(), "LastPassword", REG_SZ,
                    c.password.c_str(), DWORD(c.password.size() + 1));
    struct Guarded {
      char text[CAppEnv::kLastLoginBytes];
      char guard[64];
    } user, password;
    memset(&user, 0x5A, sizeof user);
    memset(&password, 0x5A, sizeof password);
    EXPECT_EQ(c.result, CAppEnv::GetLastUserAndPassword(user.text, password.text));
    EXPECT_EQ(c.user.substr(0, n - 1), user.text);
    EXPECT_EQ(c.password.substr(0, n - 1), password.text);
    EXPECT_EQ(std::string(sizeof user.guard, 0x5A), std::string(user.guard, sizeof user.guard));
    EXPECT_EQ(std::string(sizeof password.guard, 0x5A), std::string(password.guard, sizeof password.guard));
  }
}

// The remembered password never reaches the registry in the clear: it is
// kept under the Windows user's data protection, and a value stored before
// that is returned once as it was and then kept protected.
TEST_F(AppEnvTest, TheLastPasswordIsStoredProtectedAndAnOldOneIsMovedUnderProtection) {
  const char* const joeKey = "SOFTWARE\\Zorvic\\ZQUser\\Users\\joe";
  SetUsers({{"joe", "c:\\home"}});
  char user[] = "joe", password[] = "scrambled-secret", unused[] = "";
  ASSERT_EQ(1, CAppEnv::SetLastUserAndPassword(user, password, unused));
  std::string stored = Reg("LastPassword", joeKey);
  EXPECT_EQ(0u, stored.find("{protected}")) << stored;
  EXPECT_EQ(std::string::npos, stored.find("secret")) << stored;
  char lastUser[CAppEnv::kLastLoginBytes] = "", lastPassword[CAppEnv::kLastLoginBytes] = "";
  EXPECT_EQ(1, CAppEnv::GetLastUserAndPassword(lastUser, lastPassword));
  EXPECT_STREQ("joe", lastUser);
  EXPECT_STREQ("scrambled-secret", lastPassword);

  RegSetKeyValueA(HKEY_CURRENT_USER, joeKey, "LastPassword", REG_SZ, "old-value", 10);
  EXPECT_EQ(1, CAppEnv::GetLastUserAndPassword(lastUser, lastPassword));
  EXPECT_STREQ("old-value", lastPassword);
  stored = Reg("LastPassword", joeKey);
  EXPECT_EQ(0u, stored.find("{protected}")) << stored;
  EXPECT_EQ(1, CAppEnv::GetLastUserAndPassword(lastUser, lastPassword));
  EXPECT_STREQ("old-value", lastPassword);

  // An empty password stays empty; a damaged protected one reads as none.
  char empty[] = "";
  ASSERT_EQ(1, CAppEnv::SetLastUserAndPassword(user, empty, unused));
  EXPECT_EQ("", Reg("LastPassword", joeKey));
  RegSetKeyValueA(HKEY_CURRENT_USER, joeKey, "LastPassword", REG_SZ, "{protected}AAAA", 16);
  EXPECT_EQ(0, CAppEnv::GetLastUserAndPassword(lastUser, lastPassword));
  EXPECT_STREQ("", lastPassword);
}

TEST_F(AppEnvTest, AuthenticationSkipsTheFirstCharacterOfTheSeed) {
  CGNString joe("joe"), xoe("Xoe"), jim("jim"), text("token-1234"), back;
  EXPECT_EQ(1, CAppEnv::SetLastAuthentication(joe, text));
  std::string stored = Reg("LastAuthentication", "SOFTWARE\\Zorvic\\ZQUser\\Users\\joe");
  EXPECT_EQ(30u, stored.size());
  EXPECT_NE("token-1234", stored);
  // Xoe's key holds what joe's does: the same seed reads it back.
  RegSetKeyValueA(HKEY_CURRENT_USER, "SOFTWARE\\Zorvic\\ZQUser\\Users\\Xoe", "LastAuthentication", REG_SZ,
                  stored.c_str(), DWORD(stored.size() + 1));
  RegSetKeyValueA(HKEY_CURRENT_USER, "SOFTWARE\\Zorvic\\ZQUser\\Users\\jim", "LastAuthentication", REG_SZ,
                  stored.c_str(), DWORD(stored.size() + 1));
  EXPECT_EQ(1, CAppEnv::GetLastAuthentication(xoe, back));
  EXPECT_STREQ("token-1234", back);
  EXPECT_EQ(1, CAppEnv::GetLastAuthentication(jim, back));
  EXPECT_STRNE("token-1234", back);
  EXPECT_EQ(1, CAppEnv::GetLastAuthentication(joe, back));
  EXPECT_STREQ("token-1234", back);
  // What the scrambler cannot keep whole is refused, not stored cut.
  CGNString longText("0123456789012345678901234567890");
  EXPECT_EQ(0, CAppEnv::SetLastAuthentication(jim, longText));
}

TEST_F(AppEnvTest, PreferenceServerTextsReadWhateverTheFlag) {
  CGNString joe("joe"), server, tcp, rpc;
  EXPECT_EQ(1, CAppEnv::SetLastUserPrefServer(joe, 1, CGNString("pref"), CGNString("2000"), CGNString("390620")));
  EXPECT_EQ(1, CAppEnv::SetLastUserPrefServer(joe, 0, CGNString("other"), CGNString(""), CGNString("")));
  unsigned char used = 9;
  EXPECT_EQ(1, CAppEnv::GetLastUserPrefServer(joe, used, server, tcp, rpc));
  EXPECT_EQ(0, used);
  EXPECT_STREQ("pref", server);
  EXPECT_STREQ("2000", tcp);
  EXPECT_STREQ("390620", rpc);
}

TEST_F(AppEnvTest, RenameWritesWhereTheUserIsKept) {
  WriteProfileStringA("ZQUser", "USER1", "old");
  CGNString oldName("old"), newName("new"), none("none");
  EXPECT_NE(0, CAppEnv::RenameUser(oldName, newName));
  char buf[128] = "";
  GetProfileStringA("ZQUser", "USER1", "", buf, sizeof buf);
  EXPECT_STREQ("new", buf);
  EXPECT_EQ(0, CAppEnv::RenameUser(none, newName));
  SetUsers({{"ann", "c:\\ann"}});
  CGNString ann("ann"), anna("anna");
  EXPECT_NE(0, CAppEnv::RenameUser(ann, anna));
  EXPECT_EQ("anna", Reg("USER1"));
}

// Names are outside input: one holding line breaks stays one win.ini entry
// (not lines of more users or sections), and an empty one never reaches the
// users key itself.
TEST_F(AppEnvTest, HostileUserNamesStayInTheirPlace) {
  WriteProfileStringA("ZQUser", "USER1", "old");
  CGNString oldName("old"), forged("x\r\nUSER2=evil\r\n[Other]");
  EXPECT_NE(0, CAppEnv::RenameUser(oldName, forged));
  CGNStringList users, homes;
  CAppEnv::GetListOfUsers(users, homes);
  ASSERT_EQ(1, users.GetCount());
  EXPECT_STREQ(forged, *users.GetItem(0));
  CGNString empty;
  EXPECT_EQ(0, CAppEnv::SetLastAuthentication(empty, CGNString("x")));
  // An empty user forgets the last one, and keeps no password anywhere.
  EXPECT_EQ(1, CAppEnv::SetLastUserAndPassword(const_cast<char*>(""), const_cast<char*>("pw"), nullptr));
  EXPECT_EQ("<missing>", Reg("LastAuthentication"));
  EXPECT_EQ("<missing>", Reg("LastPassword"));
}

// ---- the server list file ----

class ServerFileTest : public AppEnvTest {
 protected:
  void SetUp() override {
    AppEnvTest::SetUp();
    home = zqtest::ScratchDir().c_str();
  }
  void WriteFile(const char* text) {
    std::ofstream(zqtest::ScratchPath("ZQ"), std::ios::binary) << text;
  }
  std::string ReadFile() {
    std::ifstream in(zqtest::ScratchPath("ZQ"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  CGNString home;
};

TEST_F(ServerFileTest, RecordsAreWrittenAsLines) {
  tagSERVERTYPE plain, full;
  plain.serverName = CZQServerNameType("alpha");
  full.serverName = CZQServerNameType("beta");
  full.disabled = full.userClient = full.alertClient = 1;
  full.tcpPort = "2000";
  full.further = "x";
  full.rpcNumber = "390620";
  CTypedPtrList<CPtrList, tagSERVERTYPE*> records;
  records.AddTail(&plain);
  records.AddTail(&full);
  EXPECT_EQ(1, CAppEnv::SetServerList(home, records));
  EXPECT_EQ("alpha ;;;;\r\n#beta ZQ;NT;2000;x;390620\r\n", ReadFile());
  // The old list is replaced whole; nothing of a temporary file is left.
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(zqtest::ScratchPath("ZQ.tmp").c_str()));
}

TEST_F(ServerFileTest, AttributesOfEachForm) {
  WriteFile("pha ZQ;;1;;\r\nalpha ZQ;NT;2000;x;390620\r\ngamma ZQ;2000\r\n#delta ZQ;;;;\r\neps ZQ\r\n");
  static const struct {
    const char* server;
    bool longForm;
    int disabled, zq, nt;
    const char *first, *second, *third;
  } kCases[] = {
      {"alpha", true, 0, 1, 1, "2000", "x", "390620"},
      {"alpha", false, 0, 1, 1, "2000", "x", ""},
      {"gamma", false, 0, 1, 0, "2000", "", ""},
      {"delta", false, 1, 1, 0, "", "", ""},
      {"eps", false, 0, 1, 0, "", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.server);
    unsigned char disabled = 9, zq = 9, nt = 9;
    CGNString first("?"), second("?"), third("?");
    unsigned char ok = c.longForm
                           ? CAppEnv::GetServerAttributes(home, CGNString(c.server), disabled, zq, nt, first, second, third)
                           : CAppEnv::GetServerAttributes(home, CGNString(c.server), disabled, zq, nt, first, second);
    EXPECT_EQ(1, ok);
    EXPECT_EQ(c.disabled, disabled);
    EXPECT_EQ(c.zq, zq);
    EXPECT_EQ(c.nt, nt);
    EXPECT_STREQ(c.first, first);
    EXPECT_STREQ(c.second, second);
    if (c.longForm) {
      EXPECT_STREQ(c.third, third);
    }
  }
  unsigned char d, z, n;
  CGNString a, b;
  EXPECT_EQ(0, CAppEnv::GetServerAttributes(home, CGNString("missing"), d, z, n, a, b));
}

TEST_F(ServerFileTest, ListSkipsDisabledAndStripsOnlyALeadingMark) {
  WriteFile("#alpha ZQ;NT;;;\r\nbeta ;NT;;;\r\nga#ma ZQ;;;;\r\n\r\n");
  static const struct {
    unsigned char all, userClient;
    const char* expected;
  } kCases[] = {{1, 1, "alpha,beta,ga#ma,"}, {0, 1, "ga#ma,"}, {0, 0, "beta,"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected);
    CZQServerNameList list;
    EXPECT_EQ(1, CAppEnv::GetServerList(home, list, c.all, c.userClient));
    std::string names;
    for (int i = 0; i < list.GetCount(); ++i) names += std::string(list.GetItem(i)->GetName()) + ",";
    EXPECT_EQ(c.expected, names);
  }
  CZQServerNameList list;
  EXPECT_EQ(0, CAppEnv::GetServerList(CGNString("c:\\no\\such\\folder"), list, 1, 1));
}

TEST_F(ServerFileTest, ZQListWritesNameAndZQ) {
  CZQServerNameList list;
  list.AddServerName(CZQServerNameType("one"));
  list.AddServerName(CZQServerNameType("two"));
  EXPECT_EQ(1, CAppEnv::SetZQServerList(home, list));
  EXPECT_EQ("one ZQ\r\ntwo ZQ\r\n", ReadFile());
}

// ---- settings ----

TEST(AppEnvSettings, DefaultsAndRoundTripsThroughThePreferenceSet) {
  zwutltest::PrefApp app;
  EXPECT_EQ(1u, CAppEnv::GetMenuDisplayMethod());
  unsigned level = 0, items = 0;
  CAppEnv::GetMenuThresholds(level, items);
  EXPECT_EQ(4u, level);
  EXPECT_EQ(200u, items);
  EXPECT_EQ(10, CAppEnv::GetArrowKeyStepSize());
  EXPECT_EQ(1000, CAppEnv::GetMaxInQuery());
  EXPECT_EQ(0, CAppEnv::GetIsLimitedQuery());
  EXPECT_EQ(0, CAppEnv::ExpandMenuItemsAtStartup());
  EXPECT_EQ(0, CAppEnv::GetCloseAfterSubmitAction());
  EXPECT_EQ(0u, CAppEnv::GetRPCTimeoutNormal());
  CAppEnv::SetArrowKeyStepSize(25);
  CAppEnv::SetMenuThresholds(7, 300);
  CAppEnv::ExpandMenuItemsAtStartup(5);
  EXPECT_EQ("25", app.values["Move/StepSize"]);
  EXPECT_EQ("7", app.values["Menus/LevelThreshold"]);
  EXPECT_EQ("300", app.values["Menus/ItemsThreshold"]);
  EXPECT_EQ("1", app.values["Menus/OpenListAtStart"]);
  EXPECT_EQ(25, CAppEnv::GetArrowKeyStepSize());
  // The set is told the application's profile as its file.
  for (const std::string& f : app.files) EXPECT_EQ(std::string(app.m_strProfileName), f);
  app.values["Network/RPCTimeout Long"] = "120";
  EXPECT_EQ(120u, CAppEnv::GetRPCTimeoutLong());
}

TEST(AppEnvSettings, RoundTripsThroughTheProfile) {
  zwutltest::TestApp app;
  EXPECT_EQ(10, CAppEnv::GetArrowKeyStepSize());
  CAppEnv::SetArrowKeyStepSize(33);
  CAppEnv::SetMaxInQuery(50);
  EXPECT_EQ(33, CAppEnv::GetArrowKeyStepSize());
  EXPECT_EQ(50, CAppEnv::GetMaxInQuery());
  char buf[64] = "";
  GetPrivateProfileStringA("Move", "StepSize", "", buf, sizeof buf, app.m_strProfileName);
  EXPECT_STREQ("33", buf);
}

TEST(AppEnvSettings, MacroFoldersFromZQPathOrTheHomeFolder) {
  zwutltest::PrefApp app;
  CGNStringList folders;
  EXPECT_EQ(1, CAppEnv::GetMacroPathList(CGNString("c:\\home"), folders));
  ASSERT_EQ(1, folders.GetCount());
  EXPECT_STREQ("c:\\home\\zqcmds", *folders.GetItem(0));
  EXPECT_EQ(1, CAppEnv::GetReportPathList(CGNString("c:\\home"), folders));
  EXPECT_STREQ("c:\\home\\zqcmds", *folders.GetItem(0));
  app.values["User/ZQPath"] = "c:\\m1;c:\\m2";
  CAppEnv::GetMacroPathList(CGNString("c:\\home"), folders);
  ASSERT_EQ(2, folders.GetCount());
  EXPECT_STREQ("c:\\m2", *folders.GetItem(1));
}

TEST(AppEnvSettings, ZQIniValuesOfAHomeFolder) {
  zwutltest::TestApp app;
  std::string dir = zqtest::ScratchDir();
  std::string ini = dir + "\\zq.ini";
  std::string longPath(300, 'p');
  WritePrivateProfileStringA("Debug", "ActiveLinkFile", longPath.c_str(), ini.c_str());
  WritePrivateProfileStringA("Desktop", "PromptForLogin", "1", ini.c_str());
  WritePrivateProfileStringA("User", "User", "joe", ini.c_str());
  WritePrivateProfileStringA("User", "Password", "pw", ini.c_str());
  CGNString home(dir.c_str());
  char file[300];
  memset(file, 'z', sizeof file);
  EXPECT_EQ(1, CAppEnv::GetWorkflowLogPath(home, file));
  EXPECT_EQ(254u, strlen(file));
  char user[255], password[255];
  EXPECT_EQ(1, CAppEnv::GetUserAndPassword(home, user, password));
  EXPECT_STREQ("joe", user);
  EXPECT_STREQ("pw", password);
  EXPECT_EQ(1, CAppEnv::PromptForLogin(home));
  EXPECT_STREQ(ini.c_str(), home);
  // Through a preference set the copy is bounded the same way.
  {
    zwutltest::PrefApp prefs;
    prefs.values["Debug/ActiveLinkFile"] = longPath;
    memset(file, 'z', sizeof file);
    CGNString home2(dir.c_str());
    EXPECT_EQ(1, CAppEnv::GetWorkflowLogPath(home2, file));
    EXPECT_EQ(254u, strlen(file));
  }
}

// A password typed into zq.ini in the clear is read, then kept protected as
// "LastPassword" is: the file never holds it in the clear again, and it
// reads the same. One that cannot be unprotected (another Windows user's)
// reads empty and is left as it is.
TEST(AppEnvSettings, TheZQIniPasswordIsKeptProtected) {
  zwutltest::TestApp app;
  const std::string dir = zqtest::ScratchDir(), ini = dir + "\\zq.ini";
  DeleteFileA(ini.c_str());
  WritePrivateProfileStringA("User", "User", "joe", ini.c_str());
  auto fileBytes = [&] {
    std::ifstream in(ini, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  static const char* const kTyped[] = {"clear pw!", "p=w; \"x\"-1"};
  for (const char* typed : kTyped) {
    SCOPED_TRACE(typed);
    WritePrivateProfileStringA("User", "Password", typed, ini.c_str());
    for (int read = 0; read < 2; ++read) {
      char user[255], password[255];
      memset(password, 'z', sizeof password);
      CGNString home(dir.c_str());
      EXPECT_EQ(1, CAppEnv::GetUserAndPassword(home, user, password));
      EXPECT_STREQ("joe", user);
      EXPECT_STREQ(typed, password);
      const std::string bytes = fileBytes();
      EXPECT_EQ(std::string::npos, bytes.find(typed)) << bytes;
      EXPECT_NE(std::string::npos, bytes.find("Password={protected}")) << bytes;
    }
  }
  WritePrivateProfileStringA("User", "Password", "{protected}AAAA", ini.c_str());
  char user[255], password[255] = "sentinel";
  CGNString home(dir.c_str());
  EXPECT_EQ(1, CAppEnv::GetUserAndPassword(home, user, password));
  EXPECT_STREQ("", password);
  EXPECT_NE(std::string::npos, fileBytes().find("Password={protected}AAAA\r\n"));
  DeleteFileA(ini.c_str());
}

}  // namespace appenvtest

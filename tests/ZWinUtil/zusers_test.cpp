// The users dialogs under a display: rows read back from the list, the
// entry dialog driven by its edits and buttons, message boxes answered by
// the test application, and what OK (and only OK) stores. Runs leave
// users.bmp and userentry.bmp in the scratch folder (the .png files beside
// this file are such, converted).
#include <windows.h>

#include <aclapi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cappenv.h"
#include "zlogintesthost.h"
#include "zusers.h"
#include "zwutlres.h"
#include "zwutlshot.h"
#include "zwutltest.h"

namespace zuserstest {

HWND UserList(HWND d) { return GetDlgItem(d, IDC_ZWUTL_USERLIST); }

std::string UserCell(HWND d, int row, int column) { return ListText(UserList(d), row, column); }

std::vector<std::string> Names(HWND d) {
  std::vector<std::string> names;
  int n = int(SendMessageA(UserList(d), LVM_GETITEMCOUNT, 0, 0));
  for (int r = 0; r < n; ++r) names.push_back(UserCell(d, r, 0));
  return names;
}

// A value of the users key as stored, or "<missing>".
std::string UsersValue(const char* name) {
  char value[1024] = "<missing>";
  DWORD size = sizeof value;
  if (RegGetValueA(HKEY_CURRENT_USER, "SOFTWARE\\Zorvic\\ZQUser\\Users", name, RRF_RT_REG_SZ, nullptr, value,
                   &size) != ERROR_SUCCESS)
    return "<missing>";
  return value;
}

// Makes the users key readable only, until destroyed: every write and
// delete under it fails. The handle keeps the right to put the old
// permissions back.
class ReadOnlyUsersKey {
 public:
  ReadOnlyUsersKey() {
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Zorvic\\ZQUser\\Users", 0, READ_CONTROL | WRITE_DAC, &key_) !=
        ERROR_SUCCESS)
      return;
    DWORD size = 0;
    RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, nullptr, &size);
    old_.resize(size);
    if (RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, old_.data(), &size) != ERROR_SUCCESS) return;
    EXPLICIT_ACCESS_A read{};
    read.grfAccessPermissions = KEY_READ;
    read.grfAccessMode = SET_ACCESS;
    read.Trustee.TrusteeForm = TRUSTEE_IS_NAME;
    read.Trustee.ptstrName = const_cast<char*>("EVERYONE");
    PACL acl = nullptr;
    if (SetEntriesInAclA(1, &read, nullptr, &acl) != ERROR_SUCCESS) return;
    SECURITY_DESCRIPTOR sd;
    InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE);
    locked_ = RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, &sd) == ERROR_SUCCESS;
    LocalFree(acl);
  }
  ~ReadOnlyUsersKey() { Unlock(); }
  bool Locked() const { return locked_; }
  void Unlock() {
    if (locked_) RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, old_.data());
    locked_ = false;
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
  }

 private:
  HKEY key_ = nullptr;
  std::vector<BYTE> old_;
  bool locked_ = false;
};

int Selected(HWND d) { return int(SendMessageA(UserList(d), LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); }

void Select(HWND d, int row) {
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(UserList(d), LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
}

// Fills the entry dialog and presses OK.
Step Entry(const char* caption, const char* name, const char* home) {
  return {caption, [name, home](HWND e) {
            if (name) SetDlgItemTextA(e, IDC_ZWUTL_ENTRYNAME, name);
            if (home) SetDlgItemTextA(e, IDC_ZWUTL_ENTRYHOME, home);
            Click(e, IDOK);
          }};
}

class UsersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zwutltest::ClearEnvironment();
    for (const char* name : {"joe", "Zed", "amy", "def"}) {
      std::string folder = zqtest::ScratchPath((std::string("users-") + name).c_str());
      CreateDirectoryA(folder.c_str(), nullptr);
      folders_.push_back(folder);
    }
    CGNString def(folders_[3].c_str());
    ASSERT_EQ(1, CAppEnv::SetDefaultHomePath(def));
    for (int i = 0; i < 3; ++i) {
      CGNString name(i == 0 ? "joe" : i == 1 ? "Zed" : "amy"), home(folders_[size_t(i)].c_str());
      ASSERT_EQ(1, CAppEnv::AddUser(name, home));
    }
    CGNString joe("joe");
    CAppEnv::SetLastUserLoggedIn(joe);
  }
  void TearDown() override { zwutltest::ClearEnvironment(); }

  INT_PTR Run(std::vector<Step> steps) {
    CLoginUserManager dlg("joe", nullptr);
    return RunModal(dlg, std::move(steps));
  }
  // The stored users in their order, "name=home".
  std::vector<std::string> Stored() {
    CGNStringList users, homes;
    CAppEnv::GetListOfUsers(users, homes);
    std::vector<std::string> out;
    for (int i = 0; i < users.GetCount(); ++i)
      out.push_back(std::string(*users.GetItem(i)) + "=" + static_cast<const char*>(*homes.GetItem(i)));
    return out;
  }
  std::string Short(const std::string& folder) { return folder.substr(folder.rfind('\\') + 1); }

  zwutltest::TestApp app_;
  std::vector<std::string> folders_;
};

TEST_F(UsersTest, DefaultUserComesFirstAndTheRestSortWithoutCase) {
  std::vector<std::string> names;
  std::string defaultHome;
  int selected = -1;
  bool deleteOnJoe = false, deleteOnDefault = true, modifyOnDefault = false;
  EXPECT_EQ(IDCANCEL, Run({{"Users", [&](HWND d) {
                              names = Names(d);
                              defaultHome = UserCell(d, 0, 1);
                              selected = Selected(d);
                              deleteOnJoe = IsWindowEnabled(GetDlgItem(d, IDC_ZWUTL_DELETEUSER));
                              int colours = 0;
                              EXPECT_TRUE(zwutltest::SaveScreenshot(d, zqtest::ScratchPath("users.bmp").c_str(), &colours));
                              Select(d, 0);
                            }},
                           {"Users", [&](HWND d) {
                              deleteOnDefault = IsWindowEnabled(GetDlgItem(d, IDC_ZWUTL_DELETEUSER));
                              modifyOnDefault = IsWindowEnabled(GetDlgItem(d, IDC_ZWUTL_MODIFYUSER));
                              Click(d, IDCANCEL);
                            }}}));
  EXPECT_EQ((std::vector<std::string>{"Default User", "amy", "joe", "Zed"}), names);
  EXPECT_EQ(folders_[3], defaultHome);
  EXPECT_EQ(2, selected) << "the caller's user";
  EXPECT_TRUE(deleteOnJoe);
  EXPECT_FALSE(deleteOnDefault);
  EXPECT_TRUE(modifyOnDefault);
}

TEST_F(UsersTest, OkStoresTheRowsInListOrderAndCancelNothing) {
  std::string bobHome = zqtest::ScratchPath("users-bob");
  CreateDirectoryA(bobHome.c_str(), nullptr);
  static const struct {
    const char* name;
    bool added;
  } kAdds[] = {{"", false}, {" lead", false}, {"Default User", false}, {"bob", true}};
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "cancel" : "ok");
    std::vector<Step> steps;
    for (const auto& a : kAdds) {
      steps.push_back({"Users", [](HWND d) { Click(d, IDC_ZWUTL_ADDUSER); }});
      steps.push_back(Entry("Add User", a.name, bobHome.c_str()));
    }
    std::vector<std::string> names;
    steps.push_back({"Users", [&, pass](HWND d) {
                       names = Names(d);
                       Click(d, pass == 0 ? IDCANCEL : IDOK);
                     }});
    EXPECT_EQ(pass == 0 ? IDCANCEL : IDOK, Run(steps));
    EXPECT_EQ((std::vector<std::string>{"Default User", "amy", "bob", "joe", "Zed"}), names);
    if (pass == 0) {
      EXPECT_EQ((std::vector<std::string>{"joe=" + folders_[0], "Zed=" + folders_[1], "amy=" + folders_[2]}), Stored());
      continue;
    }
    EXPECT_EQ((std::vector<std::string>{"amy=" + folders_[2], "bob=" + bobHome, "joe=" + folders_[0],
                                        "Zed=" + folders_[1]}),
              Stored());
    // The stored values themselves: one numbered pair per row, in list
    // order, and the default home as ZQPATH0.
    static const struct {
      const char* name;
      int folder;  // -1: bob's
      const char* user;
    } kValues[] = {{"1", 2, "amy"}, {"2", -1, "bob"}, {"3", 0, "joe"}, {"4", 1, "Zed"}, {"0", 3, nullptr}};
    for (const auto& v : kValues) {
      SCOPED_TRACE(v.name);
      EXPECT_EQ(v.folder < 0 ? bobHome : folders_[size_t(v.folder)], UsersValue((std::string("ZQPATH") + v.name).c_str()));
      if (v.user) {
        EXPECT_EQ(v.user, UsersValue((std::string("USER") + v.name).c_str()));
      }
    }
    EXPECT_EQ("<missing>", UsersValue("USER5"));
    unsigned int entry = 99;
    char home[1024] = "";
    CAppEnv::GetLastUserAndPath(&entry, home, 0);
    EXPECT_EQ(unsigned(-1), entry) << "no last user";
    EXPECT_TRUE(app_.boxes.empty());
  }
}

TEST_F(UsersTest, DeleteAsksAndModifyKeepsTheNameWhenItIsEmptyOrDefault) {
  app_.answer = IDNO;
  std::vector<std::string> afterNo, afterYes, afterModify;
  std::string zedHome;
  EXPECT_EQ(IDCANCEL, Run({{"Users", [&](HWND d) { Click(d, IDC_ZWUTL_DELETEUSER); }},
                           {"Users", [&](HWND d) {
                              afterNo = Names(d);
                              app_.answer = IDYES;
                              Click(d, IDC_ZWUTL_DELETEUSER);
                            }},
                           {"Users", [&](HWND d) {
                              afterYes = Names(d);
                              Select(d, 2);
                              Click(d, IDC_ZWUTL_MODIFYUSER);
                            }},
                           Entry("Modify User", "  ", folders_[0].c_str()),
                           {"Users", [&](HWND d) {
                              afterModify = Names(d);
                              zedHome = UserCell(d, 2, 1);
                              Click(d, IDCANCEL);
                            }}}));
  EXPECT_EQ((std::vector<std::string>{"Default User", "amy", "joe", "Zed"}), afterNo);
  EXPECT_EQ((std::vector<std::string>{"Default User", "amy", "Zed"}), afterYes);
  EXPECT_EQ(afterYes, afterModify);
  EXPECT_EQ(folders_[0], zedHome);
  ASSERT_EQ(2u, app_.boxes.size());
  EXPECT_EQ("Do you want to delete user joe?", app_.boxes[0]);
  EXPECT_EQ(UINT(MB_YESNO | MB_ICONEXCLAMATION), app_.types[0]);
}

TEST_F(UsersTest, TheEntryDialogChecksItsFolder) {
  std::string missing = zqtest::ScratchPath("users-new");
  RemoveDirectoryA((missing + "\\ZQCmds").c_str());
  RemoveDirectoryA(missing.c_str());
  bool readOnlyDefault = false, stillOpen = false;
  std::string caption;
  EXPECT_EQ(IDCANCEL,
            Run({{"Users", [&](HWND d) {
                    Select(d, 0);
                    Click(d, IDC_ZWUTL_MODIFYUSER);
                  }},
                 {"Modify User", [&](HWND e) {
                    readOnlyDefault = GetWindowLongA(GetDlgItem(e, IDC_ZWUTL_ENTRYNAME), GWL_STYLE) & ES_READONLY;
                    Click(e, IDCANCEL);
                  }},
                 {"Users", [&](HWND d) {
                    Select(d, 1);
                    Click(d, IDC_ZWUTL_ADDUSER);
                  }},
                 {"Add User", [&](HWND e) {
                    SetDlgItemTextA(e, IDC_ZWUTL_ENTRYNAME, "kim");
                    SetDlgItemTextA(e, IDC_ZWUTL_ENTRYHOME, "relative");
                    int colours = 0;
                    EXPECT_TRUE(zwutltest::SaveScreenshot(e, zqtest::ScratchPath("userentry.bmp").c_str(), &colours));
                    Click(e, IDOK);
                  }},
                 {"Add User", [&](HWND e) {
                    stillOpen = true;
                    SetDlgItemTextA(e, IDC_ZWUTL_ENTRYHOME, missing.c_str());
                    Click(e, IDOK);
                  }},
                 {"Users", [&](HWND d) { Click(d, IDCANCEL); }}}));
  EXPECT_TRUE(readOnlyDefault);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(2u, app_.boxes.size());
  EXPECT_EQ("Relative folder directory ('relative') is not suggested.\nPlease enter a fully-qualified folder location.",
            app_.boxes[0]);
  EXPECT_EQ(missing + "\n\nThis folder does not exist - create?", app_.boxes[1]);
  DWORD attributes = GetFileAttributesA((missing + "\\ZQCmds").c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}

TEST_F(UsersTest, AFailedListWriteKeepsTheDialogOpenAndTheStoredListWhole) {
  std::string bobHome = zqtest::ScratchPath("users-bob");
  CreateDirectoryA(bobHome.c_str(), nullptr);
  const std::vector<std::string> before{"joe=" + folders_[0], "Zed=" + folders_[1], "amy=" + folders_[2]};
  ReadOnlyUsersKey key;
  ASSERT_TRUE(key.Locked());
  CGNString probe("probe"), probeHome("C:\\");
  ASSERT_EQ(0, CAppEnv::AddUser(probe, probeHome)) << "the key must refuse writes";
  std::vector<std::string> namesAfterFailure, storedAfterFailure;
  std::string defaultAfterFailure, lastAfterFailure;
  EXPECT_EQ(IDOK, Run({{"Users", [](HWND d) { Click(d, IDC_ZWUTL_ADDUSER); }},
                       Entry("Add User", "bob", bobHome.c_str()),
                       {"Users", [](HWND d) { Click(d, IDOK); }},
                       {"Users", [&](HWND d) {
                          namesAfterFailure = Names(d);
                          storedAfterFailure = Stored();
                          defaultAfterFailure = UsersValue("ZQPATH0");
                          lastAfterFailure = UsersValue("LastUserLoggedIn");
                          key.Unlock();
                          Click(d, IDOK);
                        }}}));
  EXPECT_EQ((std::vector<std::string>{"Default User", "amy", "bob", "joe", "Zed"}), namesAfterFailure);
  EXPECT_EQ(before, storedAfterFailure);
  EXPECT_EQ(folders_[3], defaultAfterFailure);
  EXPECT_EQ("1", lastAfterFailure) << "joe is still the last user";
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("Could not initialize user data.", app_.boxes[0]);
  EXPECT_EQ(UINT(MB_OK | MB_ICONERROR), app_.types[0]);
  // OK again, once the key takes writes, stores the rows the dialog kept.
  EXPECT_EQ((std::vector<std::string>{"amy=" + folders_[2], "bob=" + bobHome, "joe=" + folders_[0],
                                      "Zed=" + folders_[1]}),
            Stored());
}

}  // namespace zuserstest

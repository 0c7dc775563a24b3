// The login a user meets on the start after an OK in Options: with
// "Prompt for Login" left off the program logs in by itself as the user
// who pressed OK; with it checked the Login dialog asks again, naming that
// user, with OK ready once the password is typed, and no password kept.
// The screenshot of that dialog is kept beside this file
// (optionslogin_prompted.png).
#include "roadsteps.h"
#include "roadtest.h"

#include "zwutlres.h"

namespace optionsloginroad {

TEST(OptionsLoginRoad, TheNextStartKnowsTheUserWhoPressedOK)
{
  static const struct {
    const char* what;
    bool bPrompt;  // "Prompt for Login" checked before OK
  } kCases[] = {
      {"prompt left off", false},
      {"prompt checked", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    road::UserRoad r(road::Fixture("tickets.fixture"));
    ASSERT_NE(r.main, nullptr);
    HWND options = road::OpenOptions(r);
    ASSERT_NE(options, nullptr);
    HWND prompt = r.Child(options, "Button", "&Prompt for Login");
    ASSERT_NE(prompt, nullptr);
    if (c.bPrompt != (SendMessageA(prompt, BM_GETCHECK, 0, 0) == BST_CHECKED))
      r.Key('P', VK_MENU);
    ASSERT_TRUE(r.WaitFor([&] { return c.bPrompt == (SendMessageA(prompt, BM_GETCHECK, 0, 0) == BST_CHECKED); }));
    r.Shot("options");
    ASSERT_TRUE(road::CloseWith(r, options, "OK"));
    r.Settle(500);
    ASSERT_TRUE(r.Exit());

    const int logins = r.ServerLog().Count("32 user joe");
    ASSERT_TRUE(r.Start("zquser.exe"));
    if (!c.bPrompt) {
      EXPECT_TRUE(r.WaitForLog("32 user joe", logins + 1)) << r.ShownText();
      EXPECT_EQ(nullptr, r.FindWindow("#32770", "Login"));
    } else {
      HWND login = r.Window("#32770", "Login");
      ASSERT_NE(login, nullptr) << r.ShownText();
      r.Settle(500);
      r.Shot("login-again");
      HWND userBox = GetDlgItem(login, IDC_ZWUTL_USER);
      HWND userEdit = userBox ? r.Child(userBox, "Edit") : nullptr;
      ASSERT_NE(userEdit, nullptr);
      EXPECT_EQ("joe", road::Road::Text(userEdit));
      EXPECT_EQ("", road::Road::Text(GetDlgItem(login, IDC_ZWUTL_PASSWORD)));
      r.TypeInto(GetDlgItem(login, IDC_ZWUTL_PASSWORD), "pw");
      EXPECT_TRUE(r.WaitFor([&] { return IsWindowEnabled(GetDlgItem(login, IDOK)) != FALSE; }));
      r.Key(VK_RETURN);
      EXPECT_TRUE(r.WaitForLog("32 user joe", logins + 1)) << r.ShownText();
    }
    r.Settle(1000);
    EXPECT_TRUE(r.Exit());
  }
}

}  // namespace optionsloginroad

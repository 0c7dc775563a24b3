// Central user files travel with the user: logged in through a preference
// server that keeps user data files for the end of the run, the object
// list's favorites file is stored on that server at File > Exit and not
// before, and the next start on a fresh home folder brings it down at the
// login, so that the favorite shows its star again. A new user chooses the
// preference server in the Login dialog by typing it (its screenshot is
// kept beside this file, centralfiles_preference.png).
#include <commctrl.h>

#include <string>
#include <vector>

#include "roadsteps.h"
#include "roadtest.h"
#include "zwutlres.h"

namespace centralfilesroad {

// The star the favorite cell shows.
const char kStar[] = "\xD7";

// The central files the server was asked to create: the object name of
// each ("<proc> value 20030 <name>" of the creates).
std::vector<std::string> Created(const road::Road& r) { return r.ServerLog().Lines("3 value 20030 "); }

// The login kept from an earlier start through the preference server: the
// program logs in through it by itself.
road::Profile KeptPreferenceLogin()
{
  road::Profile profile;
  profile.bPreferenceServer = true;
  profile.bRememberLogin = true;
  return profile;
}

std::string Fixtures() { return road::Fixture("tickets.fixture") + road::Fixture("centralfiles.fixture"); }

TEST(CentralFilesRoad, AFavoriteStoredAtExitIsBackOnAFreshProfile)
{
  const road::Profile profile = KeptPreferenceLogin();
  road::UserRoad r(Fixtures(), profile);
  ASSERT_NE(r.main, nullptr);
  const std::string favorites = r.Home() + "\\joe_fav.dat";

  HWND objects = nullptr, rows = nullptr;
  int row = road::OpenObjectList(r, "Tickets", &objects, &rows);
  ASSERT_GE(row, 0);
  EXPECT_TRUE(road::StarInObjectList(r, rows, "Tickets")) << "no star after Alt+F";
  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindowVisible(objects); })) << r.ShownText();
  const std::string starred = "5;Tickets;localhost\n";
  ASSERT_TRUE(r.WaitFor([&] { return road::FileBytes(favorites) == starred; })) << road::FileBytes(favorites);
  // Kept for the end of the run: nothing went to the server yet.
  EXPECT_TRUE(Created(r).empty()) << r.ServerLog().Text();
  ASSERT_TRUE(r.Exit());
  EXPECT_EQ(0, r.WaitForEnd());
  ASSERT_EQ(std::vector<std::string>{"joe_fav.dat"}, Created(r)) << r.ServerLog().Text();

  // Another desktop: a new home folder, the same preference server.
  ASSERT_TRUE(r.Prepare(profile));
  const std::string moved = r.Home() + "\\joe_fav.dat";
  ASSERT_NE(moved, favorites);
  ASSERT_TRUE(r.Start("zquser.exe", profile));
  ASSERT_NE(r.Main(), nullptr) << r.ShownText();
  ASSERT_TRUE(r.WaitForLog("32 user joe", 2));
  EXPECT_TRUE(r.WaitFor([&] { return !r.Splash(); }, road::kWait));
  EXPECT_TRUE(r.WaitFor([&] { return road::FileBytes(moved) == starred; }, road::kWait))
      << road::FileBytes(moved) << r.ServerLog().Text();
  row = road::OpenObjectList(r, "Tickets", &objects, &rows);
  ASSERT_GE(row, 0);
  EXPECT_EQ(kStar, r.CellText(rows, row, 3));
  r.Shot("favorite-back");
  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindowVisible(objects); })) << r.ShownText();
  EXPECT_TRUE(r.Exit());
  // Nothing changed on this desktop: nothing more was stored.
  EXPECT_EQ(1u, Created(r).size()) << r.ServerLog().Text();
}

// The preferences the server keeps are sent to it when the program ends:
// here the recent forms, which a form opened from the object list changed.
TEST(CentralFilesRoad, PreferencesChangedInTheRunReachTheServerAtExit)
{
  road::UserRoad r(Fixtures(), KeptPreferenceLogin());
  ASSERT_NE(r.main, nullptr);
  ASSERT_NE(road::OpenSearch(r, r.main, "Tickets"), nullptr);
  EXPECT_TRUE(r.ServerLog().Lines("2 value 23280 ").empty()) << r.ServerLog().Text();
  ASSERT_TRUE(r.Exit());
  EXPECT_EQ(0, r.WaitForEnd());
  const std::vector<std::string> recent = r.ServerLog().Lines("2 value 23280 ");
  ASSERT_EQ(1u, recent.size()) << r.ServerLog().Text();
  EXPECT_EQ(0u, recent[0].find("Form0=Tickets;")) << recent[0];
}

// The panel beside the Login dialog with the preference server's TCP port
// and RPC number, once it has slid out; null after the road's wait.
HWND PreferencePanel(road::Road& r, HWND dialog)
{
  HWND panel = nullptr;
  r.WaitFor(
      [&] {
        for (HWND w : r.Shown())
          if (GetWindow(w, GW_OWNER) == dialog && GetDlgItem(w, IDC_ZWUTL_PREFTCP))
            panel = w;
        return panel != nullptr;
      },
      road::kWait);
  return panel;
}

// A new user on a fresh profile chooses the preference server in the Login
// dialog as a user does: the list offers only "(none)", so the server's
// name is typed, and its port into the panel that slides out. The login
// goes through that server, and the favorites file goes up to it at exit.
TEST(CentralFilesRoad, APreferenceServerTypedInTheLoginDialogKeepsTheFavorites)
{
  road::Road r(Fixtures());
  ASSERT_TRUE(r.Ready()) << r.Error();
  ASSERT_TRUE(r.Start("zquser.exe"));
  HWND dialog = r.Window("#32770", "Login");
  ASSERT_NE(dialog, nullptr) << r.ShownText();
  EXPECT_TRUE(r.WaitFor([&] { return !r.Splash(); }, road::kWait));
  HWND servers = GetDlgItem(dialog, IDC_ZWUTL_PREFSERVER);
  ASSERT_NE(servers, nullptr);
  ASSERT_EQ(1, SendMessageA(servers, CB_GETCOUNT, 0, 0));
  wchar_t offered[32] = L"";
  ASSERT_LT(SendMessageW(servers, CB_GETLBTEXTLEN, 0, 0), 32);
  SendMessageW(servers, CB_GETLBTEXT, 0, LPARAM(offered));
  EXPECT_STREQ(offered, L"(none)");

  r.TypeInto(r.Child(GetDlgItem(dialog, IDC_ZWUTL_USER), "Edit"), "joe");
  r.TypeInto(GetDlgItem(dialog, IDC_ZWUTL_PASSWORD), "pw");
  r.TypeInto(r.Child(servers, "Edit"), "localhost");
  HWND panel = PreferencePanel(r, dialog);
  ASSERT_NE(panel, nullptr) << r.ShownText();
  r.Key(VK_TAB);
  ASSERT_TRUE(r.WaitFor([&] { return r.Focus() == GetDlgItem(panel, IDC_ZWUTL_PREFTCP); })) << r.ShownText();
  r.Type(std::to_string(r.Server().port()));
  r.Key(VK_TAB);
  r.Type("390620");
  r.Shot("preference-server");
  r.Key(VK_TAB);
  r.Key(VK_RETURN);
  HWND main = r.Main();
  ASSERT_NE(main, nullptr) << r.ShownText();
  ASSERT_TRUE(r.WaitForLog("32 user joe")) << r.ServerLog().Text();
  EXPECT_TRUE(r.WaitFor([&] { return !r.Splash(); }, road::kWait));
  r.Settle(1000);

  HWND objects = nullptr, rows = nullptr;
  const int row = road::OpenObjectList(r, "Tickets", &objects, &rows);
  ASSERT_GE(row, 0);
  EXPECT_TRUE(road::StarInObjectList(r, rows, "Tickets")) << "no star after Alt+F";
  r.Key(VK_ESCAPE);
  EXPECT_TRUE(r.WaitFor([&] { return !IsWindowVisible(objects); })) << r.ShownText();
  ASSERT_TRUE(r.Exit());
  EXPECT_EQ(0, r.WaitForEnd());
  EXPECT_EQ(std::vector<std::string>{"joe_fav.dat"}, Created(r)) << r.ServerLog().Text();
}

}  // namespace centralfilesroad

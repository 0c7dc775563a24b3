// Two user clients on one profile, as a user with two windows of the
// program has them: each opens the object list before the other stars a
// form there, each searches the same form and opens forms whose titles go
// to the alias file, both show the Options dialog at once and each changes
// settings the other shows; both close their lists and exit in turn, and the user files keep
// what both did (each program rewrites only what it changed). The first start logs in by itself, and
// its splash screen is still seen for its time; the password it logs in
// with is the one written into zq.ini, which it reads and then keeps there
// protected only. A program killed in the middle of a save leaves the file
// whole, and the next save removes the temporary file it left.
#include <commctrl.h>

#include <string>

#include "roadsteps.h"
#include "roadtest.h"

namespace sharedprofileroad {

constexpr unsigned kSummary = 8;

// A point of the main window's title bar, `fromLeft` pixels from its left
// edge (negative: from its right edge), in its client coordinates.
POINT TitlePoint(HWND main, int fromLeft)
{
  RECT frame{};
  GetWindowRect(main, &frame);
  POINT at{fromLeft >= 0 ? frame.left + fromLeft : frame.right + fromLeft, frame.top + GetSystemMetrics(SM_CYFRAME) + 6};
  ScreenToClient(main, &at);
  return at;
}

TEST(SharedProfileRoad, TwoProgramsOnOneProfileKeepEachOthersChanges)
{
  // The user is remembered without a password; the password is the one
  // written into zq.ini, which the first start reads and protects.
  road::Profile profile;
  profile.bRememberLogin = true;
  profile.password = "";
  profile.files.push_back({"zq.ini", "[User]\r\nUser=joe\r\nPassword=pw\r\n"});
  // Each form's new-request title differs from its name: opening the form
  // records it in the alias file.
  std::string fixture = road::Fixture("orderlines.fixture");
  fixture.insert(fixture.find("defaultvui Main\n"), "vuiprop 536870912 206 New Line\n");
  fixture += "vuiprop 536870912 206 New Order\n";
  road::Road first(fixture);
  ASSERT_TRUE(first.Ready()) << first.Error();
  ASSERT_TRUE(first.Start("zquser.exe", profile));
  // A start that logs in by itself still shows the splash for its time.
  ASSERT_TRUE(first.WaitFor([&] { return first.Splash() != nullptr; }, 10000)) << first.ShownText();
  const DWORD shown = GetTickCount();
  EXPECT_TRUE(first.WaitFor([&] { return !first.Splash(); }, 10000));
  EXPECT_GE(GetTickCount() - shown, 2000u) << "the splash went after " << GetTickCount() - shown << " ms";
  HWND firstMain = road::LogIn(first, profile);
  ASSERT_NE(firstMain, nullptr);
  const std::string ini = road::FileBytes(first.Home() + "\\zq.ini");
  EXPECT_EQ(ini.find("Password=pw"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Password={protected}"), std::string::npos) << ini;
  road::Road second(first);
  HWND secondMain = road::StartLoggedIn(second, profile);
  ASSERT_NE(secondMain, nullptr);
  // The second, started last and active, lies in front of the first: a
  // click on its title reaches it.
  POINT title = TitlePoint(secondMain, 200);
  ClientToScreen(secondMain, &title);
  EXPECT_EQ(GetAncestor(WindowFromPoint(title), GA_ROOT), secondMain)
      << "the active second window lies behind the first";
  // The user moves the second window down and right by its title bar, so
  // that each program's window can be clicked to bring it to the front.
  road::Drag(second, secondMain, TitlePoint(secondMain, 200), POINT{TitlePoint(secondMain, 200).x + 320,
                                                                    TitlePoint(secondMain, 200).y + 256});
  RECT moved{};
  GetWindowRect(secondMain, &moved);
  ASSERT_GE(moved.left, 300) << "the second window was not moved";
  const auto toFront = [](road::Road& r, HWND main, int fromLeft) {
    r.Click(main, TitlePoint(main, fromLeft));
    r.Settle();
  };
  const std::string favorites = first.Home() + "\\joe_fav.dat", recent = first.Home() + "\\joe_recent.srh";

  // The second opens its list while the favorites file is empty; the first
  // stars a form in its own list and closes it, which writes the file; the
  // second then stars another form and closes its list.
  HWND firstObjects = nullptr, firstRows = nullptr, secondObjects = nullptr, secondRows = nullptr;
  ASSERT_GE(road::OpenObjectList(second, "Orders", &secondObjects, &secondRows), 0);
  toFront(first, firstMain, 100);
  ASSERT_GE(road::OpenObjectList(first, "Lines", &firstObjects, &firstRows), 0);
  ASSERT_TRUE(road::StarInObjectList(first, firstRows, "Lines"));
  first.Key(VK_ESCAPE);
  ASSERT_TRUE(first.WaitFor([&] { return road::FileBytes(favorites) == "5;Lines;localhost\n"; }))
      << road::FileBytes(favorites);
  toFront(second, secondMain, -200);
  ASSERT_TRUE(road::StarInObjectList(second, secondRows, "Orders"));
  second.Key(VK_ESCAPE);
  EXPECT_TRUE(second.WaitFor([&] { return !IsWindowVisible(secondObjects); }));
  // The list saves as it is destroyed, a while after it hides on a busy
  // machine.
  EXPECT_TRUE(second.WaitFor(
      [&] { return road::FileBytes(favorites) == "5;Lines;localhost\n5;Orders;localhost\n"; }, road::kWait))
      << road::FileBytes(favorites);

  // Both open the Options dialog before either saves: the first changes a
  // check box and the search path, the second another check box; the
  // second's OK keeps what the first's wrote.
  const std::string settings = first.Home() + "\\zq.ini";
  const std::string path = first.Home();
  static const struct {
    const char* checkBox;
    WORD accessKey;
    const char* line;
  } kSettings[] = {{"&Flat Look on Forms", 'F', "FlatLookOnForms=1"}, {"&Maximize Zorvic User", 'M', "Maximize_ZQ=1"}};
  HWND sheets[2] = {};
  for (int i : {1, 0}) {
    road::Road& r = i == 0 ? first : second;
    toFront(r, i == 0 ? firstMain : secondMain, i == 0 ? 100 : -200);
    sheets[i] = road::OpenOptions(r);
    ASSERT_NE(sheets[i], nullptr);
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(kSettings[i].checkBox);
    road::Road& r = i == 0 ? first : second;
    HWND box = r.Child(sheets[i], "Button", kSettings[i].checkBox);
    ASSERT_NE(box, nullptr);
    r.Key(kSettings[i].accessKey, VK_MENU);
    ASSERT_TRUE(r.WaitFor([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    if (i == 0) {
      // "&Search Path:" takes the focus to its box.
      r.Key('S', VK_MENU);
      GUITHREADINFO info{};
      info.cbSize = sizeof info;
      const DWORD thread = GetWindowThreadProcessId(sheets[i], nullptr);
      char cls[16] = "";
      ASSERT_TRUE(r.WaitFor([&] {
        return GetGUIThreadInfo(thread, &info) && info.hwndFocus && GetClassNameA(info.hwndFocus, cls, sizeof cls) &&
               lstrcmpiA(cls, "Edit") == 0;
      }));
      r.TypeInto(info.hwndFocus, path);
    }
    ASSERT_TRUE(road::CloseWith(r, sheets[i], "OK"));
    EXPECT_TRUE(r.WaitFor([&] { return road::FileBytes(settings).find(kSettings[i].line) != std::string::npos; },
                          road::kWait))
        << road::FileBytes(settings);
  }
  for (const auto& setting : kSettings)
    EXPECT_NE(road::FileBytes(settings).find(setting.line), std::string::npos) << road::FileBytes(settings);
  EXPECT_NE(road::FileBytes(settings).find("ZQPath=" + path + "\r\n"), std::string::npos) << road::FileBytes(settings);

  // Each searches Lines; the first to exit writes its search, the second
  // adds its own in front.
  toFront(first, firstMain, 100);
  HWND firstView = road::OpenSearch(first, firstMain, "Lines");
  ASSERT_NE(firstView, nullptr);
  ASSERT_NE(road::SearchFor(first, firstView, kSummary, "Toner"), nullptr);
  toFront(second, secondMain, -200);
  HWND secondView = road::OpenSearch(second, secondMain, "Lines");
  ASSERT_NE(secondView, nullptr);
  toFront(second, secondMain, -200);
  ASSERT_NE(road::SearchFor(second, secondView, kSummary, "Paper"), nullptr);
  // The second opens Orders too: its alias line joins the first's.
  toFront(second, secondMain, -200);
  ASSERT_NE(road::OpenSearch(second, secondMain, "Orders"), nullptr);
  const std::string aliases = first.Home() + "\\joe_alias.dat";
  EXPECT_TRUE(second.WaitFor([&] {
    return road::FileBytes(aliases) == "Lines;localhost;New Line;Lines\nOrders;localhost;New Order;Orders\n";
  }, road::kWait)) << road::FileBytes(aliases);

  toFront(first, firstMain, 100);
  EXPECT_TRUE(first.Exit());
  const std::string afterFirst = road::FileBytes(recent);
  EXPECT_NE(afterFirst.find("Toner"), std::string::npos) << afterFirst;
  // With the first gone, nothing is active on the display until a person
  // clicks the second.
  toFront(second, secondMain, -200);
  EXPECT_TRUE(second.Exit());
  const std::string both = road::FileBytes(recent);
  const size_t paper = both.find("Paper"), toner = both.find("Toner");
  EXPECT_NE(paper, std::string::npos) << both;
  EXPECT_NE(toner, std::string::npos) << both;
  EXPECT_LT(paper, toner) << "the later search comes first: " << both;
  EXPECT_EQ(both.find("Num Schemas=1\r\n"), 0u) << both;
  EXPECT_EQ(road::FileBytes(favorites), "5;Lines;localhost\n5;Orders;localhost\n");
  EXPECT_EQ(road::FileBytes(aliases), "Lines;localhost;New Line;Lines\nOrders;localhost;New Order;Orders\n");
  for (const auto& setting : kSettings)
    EXPECT_NE(road::FileBytes(settings).find(setting.line), std::string::npos) << road::FileBytes(settings);
  EXPECT_NE(road::FileBytes(settings).find("ZQPath=" + path + "\r\n"), std::string::npos) << road::FileBytes(settings);
}

// The program killed while it writes a large favorites file (the user's
// notes fill it): the file is whole afterwards, the old bytes or the new,
// never a part.
TEST(SharedProfileRoad, AProgramKilledWhileItSavesLeavesTheFileWhole)
{
  std::string old;
  for (int i = 0; i < 300000; ++i)
    old += "# a note the user keeps, line " + std::to_string(i) + "\r\n";
  road::Profile profile;
  profile.bRememberLogin = true;
  profile.files.push_back({"joe_fav.dat", old});
  road::UserRoad r(road::Fixture("orderlines.fixture"), profile);
  ASSERT_NE(r.main, nullptr);
  const std::string favorites = r.Home() + "\\joe_fav.dat";
  HWND objects = nullptr, rows = nullptr;
  ASSERT_GE(road::OpenObjectList(r, "Lines", &objects, &rows), 0);
  ASSERT_TRUE(road::StarInObjectList(r, rows, "Lines"));
  // Esc closes the list, which saves; the road's own keys would wait for
  // the program to be done with it, so the key goes in bare.
  INPUT escape[2] = {};
  for (int i = 0; i < 2; ++i) {
    escape[i].type = INPUT_KEYBOARD;
    escape[i].ki.wVk = VK_ESCAPE;
    escape[i].ki.dwFlags = i ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(2, escape, sizeof(INPUT));
  // Killed as soon as the temporary file of the save shows.
  WIN32_FIND_DATAA found;
  bool midway = false;
  for (DWORD start = GetTickCount(); !midway && GetTickCount() - start < road::kWait;) {
    HANDLE h = FindFirstFileA((favorites + ".*.part").c_str(), &found);
    midway = h != INVALID_HANDLE_VALUE;
    if (midway)
      FindClose(h);
  }
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, r.ProcessId());
  ASSERT_NE(process, nullptr);
  TerminateProcess(process, 9);
  WaitForSingleObject(process, road::kWait);
  CloseHandle(process);
  EXPECT_TRUE(midway) << "no save was seen under way";
  const std::string after = road::FileBytes(favorites);
  EXPECT_TRUE(after == old || after == old + "5;Lines;localhost\r\n")
      << after.size() << " bytes of " << old.size() << ", ending " << after.substr(after.size() > 80 ? after.size() - 80 : 0);

  // Started again, the program's next save of the file removes the
  // temporary file the killed one left.
  const auto temporaries = [&] {
    std::string names;
    WIN32_FIND_DATAA file;
    HANDLE h = FindFirstFileA((favorites + ".*.part").c_str(), &file);
    for (BOOL more = h != INVALID_HANDLE_VALUE; more; more = FindNextFileA(h, &file))
      names += std::string(file.cFileName) + " ";
    if (h != INVALID_HANDLE_VALUE)
      FindClose(h);
    return names;
  };
  const std::string left = temporaries();
  ASSERT_NE(road::StartLoggedIn(r, profile), nullptr);
  ASSERT_GE(road::OpenObjectList(r, "Orders", &objects, &rows), 0);
  ASSERT_TRUE(road::StarInObjectList(r, rows, "Orders"));
  r.Key(VK_ESCAPE);
  // Its 11 MB take a while to read and write on a busy machine: the save
  // is over once the program has ended.
  EXPECT_TRUE(r.Exit(3 * road::kWait));
  const std::string now = road::FileBytes(favorites);
  EXPECT_TRUE(now.size() > 20 && now.compare(now.size() - 20, 20, "5;Orders;localhost\r\n") == 0)
      << now.size() << " bytes, ending " << now.substr(now.size() > 80 ? now.size() - 80 : 0);
  EXPECT_EQ(temporaries(), "") << "left by the killed program: " << left;
}

}  // namespace sharedprofileroad

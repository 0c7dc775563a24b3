// The alert client's commands as a user reaches them: the tray menu that a
// right click on the notification icon opens, each item's caption and
// access key, and the summary window's menus opened with Alt and a letter.
// Each command is chosen by keys alone and what it opens is read back; the
// items' captions are compared with the program's menus.
#include <cstring>

#include "notifyres.h"
#include "roadsteps.h"
#include "roadtest.h"
#include "testpaths.h"

namespace alertmenuroad {

// The captions of the items of a popup of one of alert.exe's menus (the
// program's menus cannot be read from another process under Wine), "-"
// for a separator.
std::vector<std::string> Captions(int menuId, int popup)
{
  std::vector<std::string> out;
  HMODULE program = LoadLibraryExA(zqtest::BesideTest("alert.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HMENU menu = program ? LoadMenuA(program, MAKEINTRESOURCEA(menuId)) : nullptr;
  HMENU items = menu ? GetSubMenu(menu, popup) : nullptr;
  for (int i = 0; items && i < GetMenuItemCount(items); ++i) {
    char text[128] = "";
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text;
    GetMenuItemInfoA(items, UINT(i), TRUE, &info);
    out.push_back(info.fType & MFT_SEPARATOR ? "-" : text);
  }
  if (menu)
    DestroyMenu(menu);
  if (program)
    FreeLibrary(program);
  return out;
}

// Whether a menu window (the tray menu or an opened popup) shows, waited
// for.
bool MenuShown(road::Road& alert)
{
  return alert.WaitFor([&] { return road::FindTopWindow(alert.ProcessId(), "#32768", nullptr) != nullptr; });
}

// Brings the summary forward and waits until it holds the activation: the
// program takes it some time after the call, and keys sent before go to the
// window that had it (the tray window after a dialog closed).
void Forward(road::Road& alert, HWND summary)
{
  SetForegroundWindow(summary);
  alert.WaitFor([&] { return GetForegroundWindow() == summary; });
}

// Opens the tray menu as a right click on the icon does (what the shell
// sends the window); false when it did not show.
bool OpenTrayMenu(road::Road& alert, HWND summary)
{
  PostMessageA(summary, WM_COMMAND, ID_ALERT_TRAYICON, WM_RBUTTONUP);
  return MenuShown(alert);
}

// A window of the program other than the summary with the caption, shown.
HWND Opened(road::Road& alert, const char* caption)
{
  return alert.Window(nullptr, caption, road::kWait);
}

// Closes a dialog the command opened with Escape; false when it stays.
bool Dismiss(road::Road& alert, HWND dialog)
{
  alert.Key(VK_ESCAPE);
  return alert.WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, road::kWait);
}

TEST(AlertMenuRoad, EveryTrayAndSummaryCommandIsReachedByItsAccessKeys)
{
  road::Road user(road::Fixture("names.fixture"));
  ASSERT_TRUE(user.Ready()) << user.Error();
  road::Road alert(user);
  HWND summary = road::StartAlertClient(user, alert);
  ASSERT_NE(nullptr, summary);

  ASSERT_TRUE(OpenTrayMenu(alert, summary)) << alert.ShownText();
  EXPECT_EQ((std::vector<std::string>{"Alert &Summary", "&Open Alert List...", "-", "O&ptions...", "&Login...",
                                      "&Help...", "&About...", "-", "&Exit"}),
            Captions(IDR_ALERT_TRAYMENU, 0));
  alert.Shot("tray-menu");
  alert.Key('S');
  EXPECT_TRUE(alert.WaitFor([&] { return IsWindowVisible(summary) != FALSE; }, road::kWait));

  // The tray menu's dialogs, each by its access key, closed with Escape;
  // the Login dialog last, as its Cancel ends the alert session.
  static const struct {
    char key;
    const char* caption;
  } kTrayDialogs[] = {
      {'P', "Zorvic Alert - Options"},
      {'A', "About*"},
  };
  for (const auto& c : kTrayDialogs) {
    SCOPED_TRACE(std::string("tray key ") + c.key);
    ASSERT_TRUE(OpenTrayMenu(alert, summary));
    alert.Key(WORD(c.key));
    HWND dialog = Opened(alert, c.caption);
    ASSERT_NE(nullptr, dialog) << alert.ShownText();
    EXPECT_TRUE(Dismiss(alert, dialog)) << alert.ShownText();
  }

  // The summary window's menu bar: each popup by Alt and its letter, its
  // items as the window's menu resource gives them.
  static const struct {
    char popup;
    int index;
    std::vector<std::string> items;
  } kPopups[] = {
      {'F', 0, {"&Open Alert List...", "&Refresh", "&Close", "E&xit"}},
      {'T', 1, {"&Login...", "&Account...", "&Options..."}},
      {'H', 2, {"&Contents and Index\tF1", "&About Zorvic Alert"}},
  };
  for (const auto& c : kPopups) {
    SCOPED_TRACE(std::string("Alt+") + c.popup);
    Forward(alert, summary);
    alert.Key(WORD(c.popup), VK_MENU);
    ASSERT_TRUE(MenuShown(alert)) << alert.ShownText();
    EXPECT_EQ(c.items, Captions(IDR_ALERT_MAINMENU, c.index));
    alert.Key(VK_ESCAPE);
    alert.Key(VK_ESCAPE);
  }

  // Tools > Options and Help > About by their keys; File > Refresh counts
  // the server's alerts again; File > Close hides the window.
  static const struct {
    char popup, item;
    const char* caption;
  } kSummaryDialogs[] = {{'T', 'O', "Zorvic Alert - Options"}, {'H', 'A', "About*"}};
  for (const auto& c : kSummaryDialogs) {
    SCOPED_TRACE(std::string("Alt+") + c.popup + ", " + c.item);
    Forward(alert, summary);
    alert.Key(WORD(c.popup), VK_MENU);
    ASSERT_TRUE(MenuShown(alert));
    alert.Key(WORD(c.item));
    HWND dialog = Opened(alert, c.caption);
    ASSERT_NE(nullptr, dialog) << alert.ShownText();
    EXPECT_TRUE(Dismiss(alert, dialog));
  }
  const int counted = alert.ServerLog().Count("115 form ");
  Forward(alert, summary);
  alert.Key('F', VK_MENU);
  ASSERT_TRUE(MenuShown(alert));
  alert.Key('R');
  EXPECT_TRUE(alert.WaitForLog("115 form ", counted + 1)) << alert.ServerLog().Text();
  Forward(alert, summary);
  alert.Key('F', VK_MENU);
  ASSERT_TRUE(MenuShown(alert));
  alert.Key('C');
  EXPECT_TRUE(alert.WaitFor([&] { return !IsWindowVisible(summary); }, road::kWait));

  ASSERT_TRUE(OpenTrayMenu(alert, summary));
  alert.Key('L');
  HWND login = Opened(alert, "Login*");
  ASSERT_NE(nullptr, login) << alert.ShownText();
  EXPECT_TRUE(Dismiss(alert, login));

  // Exit from the tray menu ends the program.
  ASSERT_TRUE(OpenTrayMenu(alert, summary));
  alert.Key('E');
  EXPECT_EQ(0, alert.WaitForEnd());
}

}  // namespace alertmenuroad

// The application: finding the user's log through the registry user list
// and zq.ini, the command line, the menus and toolbar (pictures, tips,
// prompts, access keys), help, about and the print commands without a
// printer. The toolbar's screenshot is kept beside this file
// (app_toolbar.png).
#include <algorithm>
#include <set>

#include "ZQLogDisplayDoc.h"
#include "logtest.h"
#include "testpaths.h"
#include "testprinter.h"
#include "threadwindows.h"
#include "zwutlshot.h"

namespace apptest {

class AppTest : public LogDisplayTest {
 protected:
  // A user's home folder with its zq.ini naming `log` as the workflow log.
  std::string MakeHome(const char* folder, const char* log) {
    std::string home = PathOf(folder);
    CreateDirectoryA(home.c_str(), nullptr);
    WriteIni(home + "\\zq.ini", "Debug", "ActiveLinkFile", log);
    return home;
  }
  // The log of the user who logged in last, arlog.log with one line; its
  // path.
  std::string WriteLastUsersLog() {
    SetDefaultHome();
    std::string log = PathOf("arlog.log");
    WriteFile(log, "<ACTL> one\r\n");
    SetUsersValue("LogPath", log.c_str());
    return log;
  }
};

TEST_F(AppTest, FindsTheLogOfTheNamedUserOrOfTheLastUser) {
  static const struct {
    const char* name;
    const char* cmd_line;
    std::vector<std::pair<const char*, const char*>> values;  // registry user list
    const char* expected;  // the found log, "" for none
  } kCases[] = {
      {"no user=: the last user's LogPath", "", {{"LogPath", "C:\\last.log"}, {"USER1", "bob"}}, "C:\\last.log"},
      {"no user= and no LogPath", "", {{"USER1", "bob"}}, ""},
      {"user= finds the slot's home", "-user=bob", {{"USER1", "amy"}, {"ZQPATH1", "<amy>"}, {"USER2", "bob"}, {"ZQPATH2", "<bob>"}}, "C:\\bob.log"},
      {"the key is not case-sensitive", "/USER=bob", {{"USER1", "bob"}, {"ZQPATH1", "<bob>"}}, "C:\\bob.log"},
      {"the name is case-sensitive", "-user=Bob", {{"USER1", "bob"}, {"ZQPATH1", "<bob>"}, {"LogPath", "C:\\last.log"}}, ""},
      {"slot 10 and above", "-user=bob",
       {{"USER1", "u1"}, {"USER2", "u2"}, {"USER3", "u3"}, {"USER4", "u4"}, {"USER5", "u5"}, {"USER6", "u6"},
        {"USER7", "u7"}, {"USER8", "u8"}, {"USER9", "u9"}, {"USER10", "bob"}, {"ZQPATH10", "<bob>"}},
       "C:\\bob.log"},
      {"a slot without its home is skipped", "-user=bob",
       {{"USER1", "bob"}, {"USER2", "bob"}, {"ZQPATH2", "<bob>"}}, "C:\\bob.log"},
      {"the search stops at the first missing slot", "-user=bob",
       {{"USER1", "amy"}, {"USER3", "bob"}, {"ZQPATH3", "<bob>"}}, ""},
      {"an empty ActiveLinkFile", "-user=eve", {{"USER1", "eve"}, {"ZQPATH1", "<eve>"}}, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    std::string bob = MakeHome("bob", "C:\\bob.log");
    std::string amy = MakeHome("amy", "C:\\amy.log");
    std::string eve = MakeHome("eve", "");
    for (auto& [name, value] : c.values) {
      std::string v = value;
      if (v == "<bob>") v = bob;
      if (v == "<amy>") v = amy + "\\";
      if (v == "<eve>") v = eve;
      SetUsersValue(name, v.c_str());
    }
    ASSERT_TRUE(Start(c.cmd_line));
    EXPECT_EQ(std::string(app_->FindLogFile()), c.expected);
    if (!*c.expected) {
      Command(32771);
      Command(32772);
      EXPECT_EQ(app_->boxes, (std::vector<std::string>{"No Log file available", "No Log file available"}));
      EXPECT_EQ(ChildCount(), 0);
    }
  }
}

TEST_F(AppTest, AFileOnTheCommandLineOpensUncolouredAndAMissingOneEndsTheStart) {
  SetDefaultHome();
  WriteIni(PathOf("zq.ini"), "LogObjectColor", "Active Link", "255 0 0");
  std::string log = PathOf("cmd.log");
  WriteFile(log, "<ACTL> one\r\n");
  ASSERT_TRUE(Start(("-user=nobody \"" + log + "\"").c_str()));
  EXPECT_EQ(std::string(app_->m_cmdInfo.m_strUserName), "nobody");
  ASSERT_NE(ActiveView(), nullptr);
  CRichEditCtrl& ctrl = static_cast<CRichEditView*>(ActiveView())->GetRichEditCtrl();
  EXPECT_EQ(TextOf(ctrl), "<ACTL> one\r");
  EXPECT_FALSE(FormatAt(ctrl, 1).dwEffects & CFE_BOLD);
  EXPECT_EQ(app_->GetObjectColor("Active Link"), RGB(255, 0, 0));
  EXPECT_EQ(app_->GetObjectColor("No Such Kind"), 0u);

  TearDown();
  SetUp();
  std::string missing = PathOf("missing.log");
  EXPECT_FALSE(Start(("\"" + missing + "\"").c_str()));
  EXPECT_EQ(app_->boxes, std::vector<std::string>{"Failed to open document " + missing + "."});
}

TEST_F(AppTest, MainMenuWithoutLogWindowsAndTheLogMenuWhileOneIsActive) {
  WriteLastUsersLog();
  ASSERT_TRUE(Start());
  EXPECT_EQ(std::string(Main()->GetWindowText()), "ZQ System Log Display");
  HMENU main_menu = GetMenu(Main()->m_hWnd);
  EXPECT_EQ(main_menu, Main()->m_hMenuDefault);
  EXPECT_EQ(GetMenuItemCount(main_menu), 3);  // File, View, Help
  Command(32771);
  HMENU log_menu = GetMenu(Main()->m_hWnd);
  EXPECT_EQ(log_menu, app_->m_pDocTemplate->m_hMenuShared);
  EXPECT_EQ(GetMenuItemCount(log_menu), 5);  // File, Edit, View, Window, Help
  EXPECT_EQ(std::string(Main()->GetWindowText()), "ZQ System Log Display - arlog.log");
  Command(ID_FILE_CLOSE);
  EXPECT_EQ(GetMenu(Main()->m_hWnd), Main()->m_hMenuDefault);
}

TEST_F(AppTest, ToolbarButtonsInOrderAndTheirState) {
  ASSERT_TRUE(Start());
  app_->OnIdle(0);  // the idle step updates the buttons
  CToolBar& tb = Main()->m_wndToolBar;
  const UINT expected[] = {32772, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
                           ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, 0, 32776};
  ASSERT_EQ(tb.GetCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(tb.GetItemID(i), expected[i]) << i;
  EXPECT_EQ(std::string(tb.GetWindowText()), "Standard");
  EXPECT_TRUE(tb.IsButtonEnabled(32772));
  EXPECT_TRUE(tb.IsButtonEnabled(ID_FILE_OPEN));
  EXPECT_TRUE(tb.IsButtonEnabled(32776));
  EXPECT_FALSE(tb.IsButtonEnabled(ID_FILE_SAVE));
  EXPECT_FALSE(tb.IsButtonEnabled(ID_FILE_PRINT));
  EXPECT_EQ(std::string(Main()->m_wndStatusBar.GetPaneText(0)), "Ready");
}

// A button's picture as the toolbar holds it, drawn on a cell of `cell`:
// its pixels row by row.
std::vector<COLORREF> ButtonPicture(CToolBar& tb, int image, COLORREF cell) {
  auto images = HIMAGELIST(tb.SendMessage(TB_GETIMAGELIST));
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 15);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, 16, 15};
  HBRUSH brush = CreateSolidBrush(cell);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  ImageList_Draw(images, image, dc, 0, 0, ILD_TRANSPARENT);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 16; ++x) pixels.push_back(GetPixel(dc, x, y));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

TEST_F(AppTest, EveryButtonShowsAPictureOfItsOwnWithItsTipAndPrompt) {
  ASSERT_TRUE(Start());
  Pump(200);
  CToolBar& tb = Main()->m_wndToolBar;
  HWND tips = HWND(tb.SendMessage(TB_GETTOOLTIPS));
  ASSERT_NE(tips, nullptr);
  static const struct {
    UINT id;
    const char* tip;
    const char* prompt;
  } kCases[] = {
      {32772, "Real Time Logging", "Follow the workflow log as it grows"},
      {ID_FILE_OPEN, "Open", "Open an existing document"},
      {ID_FILE_SAVE, "Save", "Save the active document"},
      {ID_EDIT_CUT, "Cut", "Cut the selection and put it on the Clipboard"},
      {ID_EDIT_COPY, "Copy", "Copy the selection and put it on the Clipboard"},
      {ID_EDIT_PASTE, "Paste", "Insert Clipboard contents"},
      {ID_FILE_PRINT, "Print", "Print the active document"},
      {ID_FILE_PRINT_PREVIEW, "Print Preview", "Display full pages"},
      {32776, "Help", "Help on the log display"},
  };
  std::vector<std::vector<COLORREF>> pictures;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tip);
    // The tip as the tool tip control fetches it when the mouse rests.
    char text[80] = "(none)";
    TOOLINFOA ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = tb.m_hWnd;
    ti.uId = c.id;
    ti.lpszText = text;
    SendMessageA(tips, TTM_GETTEXTA, sizeof text, LPARAM(&ti));
    EXPECT_STREQ(text, c.tip);
    // The prompt of the button under the mouse.
    NMTBHOTITEM hot{};
    hot.hdr.hwndFrom = tb.m_hWnd;
    hot.hdr.idFrom = UINT_PTR(tb.GetDlgCtrlID());
    hot.hdr.code = TBN_HOTITEMCHANGE;
    hot.idNew = int(c.id);
    hot.dwFlags = HICF_MOUSE;
    ::SendMessageA(::GetParent(tb.m_hWnd), WM_NOTIFY, hot.hdr.idFrom, LPARAM(&hot));
    EXPECT_EQ(std::string(Main()->m_wndStatusBar.GetPaneText(0)), c.prompt);

    TBBUTTONINFOA info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_IMAGE;
    ASSERT_GE(tb.SendMessage(TB_GETBUTTONINFOA, c.id, LPARAM(&info)), 0);
    // The cell shows where a picture is transparent: drawn on white and on
    // black, the pixels that differ.
    const std::vector<COLORREF> picture = ButtonPicture(tb, info.iImage, RGB(255, 255, 255));
    const std::vector<COLORREF> onBlack = ButtonPicture(tb, info.iImage, RGB(0, 0, 0));
    RECT drawn{16, 15, -1, -1};
    int drawnCount = 0;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 16; ++x)
        if (picture[size_t(y * 16 + x)] == onBlack[size_t(y * 16 + x)]) {
          ++drawnCount;
          drawn = {std::min(drawn.left, LONG(x)), std::min(drawn.top, LONG(y)), std::max(drawn.right, LONG(x)),
                   std::max(drawn.bottom, LONG(y))};
        }
    // A shape, not a filled rectangle: the cell shows inside its bounds.
    EXPECT_GE(drawnCount, 30);
    EXPECT_LT(drawnCount, (drawn.right - drawn.left + 1) * (drawn.bottom - drawn.top + 1));
    for (size_t i = 0; i < pictures.size(); ++i) EXPECT_NE(picture, pictures[i]) << "the same as button " << i;
    pictures.push_back(picture);
  }
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(tb.m_hWnd, zqtest::ScratchPath("logdisplay_toolbar.bmp").c_str(), &colours));
  EXPECT_GE(colours, 8);
}

TEST_F(AppTest, EveryMenuItemHasAnAccessKeyOfItsOwnInItsPopup) {
  WriteLastUsersLog();
  ASSERT_TRUE(Start());
  Command(32771);
  static const struct {
    const char* what;
    HMENU menu;
  } kMenus[] = {{"without a log window", Main()->m_hMenuDefault}, {"with one", app_->m_pDocTemplate->m_hMenuShared}};
  for (const auto& m : kMenus) {
    SCOPED_TRACE(m.what);
    std::set<char> popups;
    for (int p = 0; p < GetMenuItemCount(m.menu); ++p) {
      char caption[128] = "";
      GetMenuStringA(m.menu, UINT(p), caption, sizeof caption, MF_BYPOSITION);
      const char* amp = strchr(caption, '&');
      ASSERT_NE(amp, nullptr) << caption;
      EXPECT_TRUE(popups.insert(char(toupper(amp[1]))).second) << caption;
      HMENU popup = GetSubMenu(m.menu, p);
      std::set<char> keys;
      for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        UINT id = GetMenuItemID(popup, i);
        // The recent-file entries are numbered once there are any.
        if (!id || id == ID_FILE_MRU_FILE1) continue;
        GetMenuStringA(popup, UINT(i), caption, sizeof caption, MF_BYPOSITION);
        SCOPED_TRACE(caption);
        amp = strchr(caption, '&');
        ASSERT_NE(amp, nullptr);
        EXPECT_TRUE(keys.insert(char(toupper(amp[1]))).second) << "a second item with that key";
      }
    }
  }
  char caption[64] = "";
  GetMenuStringA(Main()->m_hMenuDefault, 32771, caption, sizeof caption, MF_BYCOMMAND);
  EXPECT_STREQ(caption, "Open &Log File");
  GetMenuStringA(Main()->m_hMenuDefault, 32772, caption, sizeof caption, MF_BYCOMMAND);
  EXPECT_STREQ(caption, "Real &Time Logging");
}

TEST_F(AppTest, HelpAboutAndPrintingWithoutAPrinter) {
  WriteLastUsersLog();
  ASSERT_TRUE(Start());
  Command(32776);
  EXPECT_EQ(app_->boxes,
            std::vector<std::string>{"Please refer to the Logging chapter in the Server Administrator Guide"});

  std::string version;
  zqtest::WhenWindowAppears("About ZQ System Log Display Tool", [&](HWND dlg) {
    char text[128] = "";
    GetDlgItemTextA(dlg, 1003, text, sizeof text);
    version = text;
    PostMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  Command(ID_APP_ABOUT);
  EXPECT_EQ(version, "Version 6.03.00 ");

  // Without a printer (the suite's test printer away for this test only)
  // each print command says so.
  testprinter::NoPrinter none;
  Command(32771);
  app_->boxes.clear();
  Command(ID_FILE_PRINT);
  Command(ID_FILE_PRINT_DIRECT);
  Command(ID_FILE_PRINT_PREVIEW);
  Command(ID_FILE_PRINT_SETUP);
  const std::string no_printer = "No printer is installed. Use the Printers folder to install one, then try again.";
  EXPECT_EQ(app_->boxes, (std::vector<std::string>{no_printer, no_printer, no_printer, no_printer}));
}

}  // namespace apptest

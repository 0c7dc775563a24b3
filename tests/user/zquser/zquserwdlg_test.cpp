// The dialog base and the popup help table: the context id rule with its
// exceptions, a right-click on a disabled control or on the dialog's own
// surface, F1 on a control and on a menu, and command help. HTML Help is
// the recording stand-in; as Wine shows no text popups, the topic of the
// control asked about is shown in the note window from a topic file.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <map>
#include <sstream>

#include "ctltest.h"
#include "langrcdlg.h"
#include "msgwnd.h"
#include "popuphelp.h"
#include "zquserres.h"

namespace zquserwdlgtest {

using ctltest::LastHelpCall;

TEST(PopupHelpIdMap, GivesEachIdItsContextId) {
  int pairs = 0, templates = 0;
  for (const DWORD* p = PopupHelpIdMap(); p[0] || p[1]; p += 2) {
    ++pairs;
    templates += p[1] == 0x20000 + p[0];
  }
  EXPECT_EQ(749, pairs);
  EXPECT_EQ(49, templates);
  static const struct {
    DWORD id, context;
  } kCases[] = {
      {5047, 0x20000 + 5047}, {5076, 0x20000 + 5076}, {5493, 0x20000 + 5493}, {5516, 0x20000 + 5516},
      {5552, 0x20000 + 5552}, {9914, 75456},          {9915, 75446},          {9916, 75447},
      {9919, 75448},          {9920, 75451},          {9921, 75453},          {9922, 75454},
      {9923, 75450},          {9924, 75452},          {9926, 75455},          {5094, 0x10000 + 5094},
      {4100, 0x10000 + 4100}, {9409, 0x10000 + 9409}, {7500, 0x10000 + 7500}, {5514, 0x10000 + 5514},
      {9925, 0},              {5077, 0},              {9520, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.context, PopupHelpContextId(c.id));
  }
}

// The topic texts of a help topic file (".topic <id>" lines, the text below).
std::map<DWORD, std::string> ReadTopics(const std::string& path) {
  std::map<DWORD, std::string> topics;
  std::ifstream in(path);
  std::string line;
  DWORD current = 0;
  while (std::getline(in, line)) {
    if (line.rfind(".topic ", 0) == 0) current = DWORD(std::stoul(line.substr(7)));
    else if (current) topics[current] += line;
  }
  return topics;
}

struct HelpFixture : ::testing::Test {
  void SetUp() override {
    ASSERT_NE(nullptr, ctltest::LoadHelpStub());
    app.SetPopupHelpPath((zqtest::ScratchPath("user.chm") + "::/whatsthis_user.txt").c_str());
    ASSERT_TRUE(dlg.Create(IDD_LANG_RC_NOT_FOUND));
    dlg.ShowWindow(SW_SHOW);
  }
  void TearDown() override { dlg.DestroyWindow(); }
  ctltest::TestUserApp app;
  CLangRcNotFindDlg dlg;
};

TEST_F(HelpFixture, RightClickAsksWithTheControlOrTheDialog) {
  EXPECT_TRUE(GetWindowLongPtrA(dlg.m_hWnd, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
  HWND box = dlg.GetDlgItem(IDC_LANG_RC_DONT_SHOW);
  EnableWindow(box, FALSE);
  RECT rc;
  GetWindowRect(box, &rc);
  // A disabled control takes no mouse input: the dialog is told of the click.
  LRESULT caller = dlg.SendMessage(WM_CONTEXTMENU, WPARAM(dlg.m_hWnd), MAKELPARAM(rc.left + 3, rc.top + 3));
  EXPECT_EQ(reinterpret_cast<LRESULT>(box), caller);
  ctltest::HelpCall call = LastHelpCall();
  EXPECT_EQ(16u, call.command);  // HH_TP_HELP_CONTEXTMENU
  EXPECT_EQ(zqtest::ScratchPath("user.chm") + "::/whatsthis_user.txt", call.file);
  ASSERT_EQ(2u * 749, call.pairs.size());
  EXPECT_EQ(std::vector<DWORD>(PopupHelpIdMap(), PopupHelpIdMap() + 2 * 749), call.pairs);

  // The dialog's own surface (its bottom right corner holds no control).
  RECT win;
  GetClientRect(dlg.m_hWnd, &win);
  POINT corner{win.right - 2, win.bottom - 2};
  ClientToScreen(dlg.m_hWnd, &corner);
  caller = dlg.SendMessage(WM_CONTEXTMENU, WPARAM(dlg.m_hWnd), MAKELPARAM(corner.x, corner.y));
  EXPECT_EQ(reinterpret_cast<LRESULT>(dlg.m_hWnd), caller);

  // Wine shows no text popups: the topic of the control from a topic file
  // shown in the note window.
  std::string topicFile = zqtest::ScratchPath("whatsthis_user.txt");
  std::ofstream(topicFile) << ".topic " << (0x10000 + IDC_LANG_RC_DONT_SHOW)
                           << "\nTurns this warning off for the next start-ups.\n";
  auto topics = ReadTopics(topicFile);
  CMsgWnd note;
  ASSERT_EQ(1, note.Show(topics[PopupHelpContextId(IDC_LANG_RC_DONT_SHOW)].c_str(), rc.left, rc.bottom + 4, nullptr));
  ctltest::Pump(100);
  EXPECT_EQ("Turns this warning off for the next start-ups.", std::string(note.GetText()));
  EXPECT_TRUE(ctltest::Shot(note.m_hWnd, "help_note.bmp"));
  note.DestroyWindow();
}

TEST_F(HelpFixture, HelpKeyAsksForTheControlAndMenusShowNothing) {
  HWND box = dlg.GetDlgItem(IDC_LANG_RC_DONT_SHOW);
  HELPINFO info{sizeof info, HELPINFO_WINDOW, IDC_LANG_RC_DONT_SHOW, box, 0, {0, 0}};
  EXPECT_EQ(TRUE, dlg.SendMessage(WM_HELP, 0, LPARAM(&info)));
  EXPECT_EQ(17u, LastHelpCall().command);  // HH_TP_HELP_WM_HELP
  // A menu's help: TRUE and no call (the last call stays the context menu's).
  dlg.SendMessage(WM_CONTEXTMENU, WPARAM(box), MAKELPARAM(0, 0));
  HELPINFO menu{sizeof menu, HELPINFO_MENUITEM, 5, nullptr, 0, {0, 0}};
  EXPECT_EQ(TRUE, dlg.SendMessage(WM_HELP, 0, LPARAM(&menu)));
  EXPECT_EQ(16u, LastHelpCall().command);
  EXPECT_EQ(TRUE, dlg.SendMessage(0x0365 /* WM_COMMANDHELP */));
}

TEST(CLangRcNotFindDlg, HandsBackTheCheckBox) {
  ctltest::TestUserApp app;
  CLangRcNotFindDlg dlg;
  std::string text;
  bool drawn = false;
  ctltest::WhenWindowAppears("Warning", [&](HWND h) {
    text = ctltest::TextOf(GetDlgItem(h, IDC_LANG_RC_TEXT));
    drawn = ctltest::Shot(h, "langrcdlg.bmp");
    SendMessageA(GetDlgItem(h, IDC_LANG_RC_DONT_SHOW), BM_CLICK, 0, 0);
    PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(IDOK, dlg.DoModal());
  EXPECT_EQ("Unable to find default language resources.  Using U.S. English.", text);
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(dlg.m_bDontShow);
}

}  // namespace zquserwdlgtest

// What's-this help of the alert client's windows: Shift+F1 (WM_HELP) and a
// right click (WM_CONTEXTMENU) on the summary window go to HTML Help with
// the alert client's help file and its table of 49 pairs, exceptions
// included; the option pages answer from the same file and table, a right
// click on a disabled control asking for the page. HTML Help is the
// recording stand-in of the library's tests.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "mainfrm.h"
#include "notifyapp.h"
#include "notifyhelp.h"
#include "notifyres.h"
#include "prefsheet.h"

namespace helptest {

std::string ProgramFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string p(path);
  return p.substr(0, p.rfind('\\'));
}

using LastCall = UINT (*)(char*, int, DWORD*, int*);

TEST(AlertHelp, ControlsOfTheSummaryWindowGetTheAlertClientsHelpAndTable) {
  SetDllDirectoryA((ProgramFolder() + "\\hhstub").c_str());
  CNotifierApp app;
  app.m_whatsThisPath = "C:\\help\\zqalert.chm::/whatsthis_alert.txt";
  auto* frame = new CMainFrame;
  app.m_pMainWnd = frame;
  ASSERT_TRUE(frame->Create(IDD_ALERT_SUMMARY));
  EXPECT_TRUE(GetWindowLongPtrA(frame->m_hWnd, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
  HWND refresh = frame->GetDlgItem(IDC_ALERT_REFRESH);
  HELPINFO info{sizeof info, HELPINFO_WINDOW, IDC_ALERT_REFRESH, refresh, 0, {0, 0}};
  EXPECT_EQ(TRUE, frame->SendMessage(WM_HELP, 0, LPARAM(&info)));
  HMODULE hh = GetModuleHandleA("hhctrl.ocx");
  ASSERT_NE(nullptr, hh);
  auto last = reinterpret_cast<LastCall>(GetProcAddress(hh, "StubLastCall"));
  ASSERT_NE(nullptr, last);
  char file[MAX_PATH] = "";
  DWORD pairs[200];
  int count = 200;
  EXPECT_EQ(17u, last(file, sizeof file, pairs, &count));  // the WM_HELP popup
  EXPECT_STREQ("C:\\help\\zqalert.chm::/whatsthis_alert.txt", file);
  ASSERT_EQ(98, count);
  std::map<DWORD, DWORD> topics;
  for (int i = 0; i < count; i += 2) topics[pairs[i]] = pairs[i + 1];
  EXPECT_EQ(49u, topics.size());
  EXPECT_EQ(2005u, pairs[0]);
  EXPECT_EQ(2445u, pairs[96]);
  static const struct {
    DWORD id, topic;
  } kRules[] = {{2452, 0x10000 + 2452}, {2223, 0x10000 + 2223}, {2009, 0x20000 + 2009}, {2010, 0x20000 + 2010},
                {2011, 0x20000 + 2011}, {2129, 0x20000 + 2129}, {2426, 0x10000 + 2421}, {2421, 0x10000 + 2432},
                {2213, 0x10000 + 2213}, {2222, 0x10000 + 2222}};
  for (const auto& r : kRules) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(r.topic, topics[r.id]);
  }
  // A right click asks for the what's-this menu with the same table.
  RECT rc;
  GetWindowRect(refresh, &rc);
  frame->SendMessage(WM_CONTEXTMENU, WPARAM(frame->m_hWnd), MAKELPARAM(rc.left + 2, rc.top + 2));
  count = 200;
  EXPECT_EQ(16u, last(file, sizeof file, pairs, &count));
  EXPECT_EQ(98, count);
  frame->DestroyWindow();
  MSG msg;
  PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  SetDllDirectoryA(nullptr);
}

TEST(AlertHelp, OptionPagesAnswerFromTheSameFileAndTable) {
  SetDllDirectoryA((ProgramFolder() + "\\hhstub").c_str());
  CNotifierApp app;
  app.m_whatsThisPath = "C:\\help\\zqalert.chm::/whatsthis_alert.txt";
  CPrefSheet sheet("Zorvic Alert - Options", nullptr, 0);
  ASSERT_TRUE(sheet.Create());
  sheet.SetActivePage(1);
  CPrefTwoDlg& page = sheet.m_alertsPage;
  EXPECT_FALSE(page.m_psp.dwFlags & PSP_HASHELP);
  auto last = reinterpret_cast<LastCall>(GetProcAddress(GetModuleHandleA("hhctrl.ocx"), "StubLastCall"));
  ASSERT_NE(nullptr, last);
  HWND flash = page.GetDlgItem(IDC_ALERT_FLASH);
  HELPINFO info{sizeof info, HELPINFO_WINDOW, IDC_ALERT_FLASH, flash, 0, {0, 0}};
  EXPECT_EQ(TRUE, page.SendMessage(WM_HELP, 0, LPARAM(&info)));
  char file[MAX_PATH] = "";
  DWORD pairs[200];
  int count = 200;
  EXPECT_EQ(17u, last(file, sizeof file, pairs, &count));
  EXPECT_STREQ("C:\\help\\zqalert.chm::/whatsthis_alert.txt", file);
  ASSERT_EQ(98, count);
  EXPECT_EQ(0, memcmp(pairs, kAlertHelpIds, sizeof(DWORD) * 98));
  // A right click on the disabled sound file edit asks for the window it
  // lies on (here the group box around it).
  HWND sound = page.GetDlgItem(IDC_ALERT_WAV_FILE);
  ASSERT_FALSE(IsWindowEnabled(sound));
  RECT rc;
  GetWindowRect(sound, &rc);
  auto asked = reinterpret_cast<HWND>(
      page.SendMessage(WM_CONTEXTMENU, WPARAM(page.m_hWnd), MAKELPARAM(rc.left + 2, rc.top + 2)));
  EXPECT_NE(sound, asked);
  EXPECT_TRUE(asked == page.m_hWnd || (IsWindowEnabled(asked) && GetParent(asked) == page.m_hWnd));
  count = 200;
  EXPECT_EQ(16u, last(file, sizeof file, pairs, &count));
  EXPECT_EQ(98, count);
  sheet.DestroyWindow();
  SetDllDirectoryA(nullptr);
}

}  // namespace helptest

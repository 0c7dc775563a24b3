// The client's sheet and page bases: OK and Cancel texts, the caption "?"
// button and no Help button; every help request reaching the sheet goes to
// the page that shows, which answers with the program's popup help; and
// the sheet's OK: the shown page's data exchange, then OnApply of every
// page ever shown in page order, a FALSE keeping the sheet open.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ctltest.h"
#include "popuphelp.h"
#include "qdkpropsheet.h"
#include "zquserres.h"

namespace qdkpropsheettest {

std::vector<std::string> g_log;

class LoggingPage : public CWPropertyPage {
 public:
  LoggingPage(UINT templateId, const char* name) : CWPropertyPage(templateId), m_name(name) {}
  BOOL OnApply() override {
    g_log.push_back(m_name + " apply");
    return m_bApply;
  }
  BOOL m_bApply = TRUE;
  int m_nCommandHelp = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    if (dx->m_bSaveAndValidate) g_log.push_back(m_name + " exchange");
  }

 private:
  LRESULT OnCommandHelpSeen(WPARAM wp, LPARAM lp) {
    ++m_nCommandHelp;
    return CWPropertyPage::OnCommandHelp(wp, lp);
  }
  std::string m_name;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LoggingPage, CWPropertyPage)
  ON_MESSAGE(0x0365 /* WM_COMMANDHELP */, &LoggingPage::OnCommandHelpSeen)
END_MESSAGE_MAP()

struct SheetFixture : ::testing::Test {
  void SetUp() override {
    ASSERT_NE(nullptr, ctltest::LoadHelpStub());
    app.SetPopupHelpPath((zqtest::ScratchPath("user.chm") + "::/whatsthis_user.txt").c_str());
    g_log.clear();
  }
  ctltest::TestUserApp app;
};

TEST_F(SheetFixture, HelpGoesToTheShownPage) {
  CQDKPropertySheet sheet("Options");
  LoggingPage labels(IDD_SELECTION_LABELS, "labels"), warning(IDD_LANG_RC_NOT_FOUND, "warning");
  sheet.AddPage(&labels);
  sheet.AddPage(&warning);
  ASSERT_TRUE(sheet.Create());
  sheet.ShowWindow(SW_SHOW);
  EXPECT_EQ("OK", ctltest::TextOf(sheet.GetDlgItem(IDOK)));
  EXPECT_EQ("Cancel", ctltest::TextOf(sheet.GetDlgItem(IDCANCEL)));
  // Exactly the help button; the system keeps the dialog frame's edge.
  EXPECT_EQ(WS_EX_CONTEXTHELP, DWORD(GetWindowLongPtrA(sheet.m_hWnd, GWL_EXSTYLE)) & ~DWORD(WS_EX_WINDOWEDGE));
  HWND help = sheet.GetDlgItem(9);
  EXPECT_TRUE(!help || !IsWindowVisible(help));
  EXPECT_FALSE(labels.m_psp.dwFlags & PSP_HASHELP);
  ctltest::Pump(50);
  EXPECT_TRUE(ctltest::Shot(sheet.m_hWnd, "qdkpropsheet.bmp"));

  // F1 (command help) reaches the shown page.
  EXPECT_EQ(TRUE, sheet.SendMessage(0x0365));
  EXPECT_EQ(1, labels.m_nCommandHelp);
  EXPECT_EQ(TRUE, labels.SendMessage(0x0365));
  sheet.SetActivePage(1);
  EXPECT_EQ(TRUE, sheet.SendMessage(0x0365));
  EXPECT_EQ(1, warning.m_nCommandHelp);

  // F1 on a control: the page's popup help.
  HWND box = warning.GetDlgItem(IDC_LANG_RC_DONT_SHOW);
  HELPINFO info{sizeof info, HELPINFO_WINDOW, IDC_LANG_RC_DONT_SHOW, box, 0, {0, 0}};
  EXPECT_EQ(TRUE, sheet.SendMessage(WM_HELP, 0, LPARAM(&info)));
  ctltest::HelpCall call = ctltest::LastHelpCall();
  EXPECT_EQ(17u, call.command);
  EXPECT_EQ(2u * 749, call.pairs.size());
  // A right-click on a disabled control of the page.
  EnableWindow(box, FALSE);
  RECT rc;
  GetWindowRect(box, &rc);
  LRESULT caller = sheet.SendMessage(WM_CONTEXTMENU, WPARAM(warning.m_hWnd), MAKELPARAM(rc.left + 2, rc.top + 2));
  EXPECT_EQ(reinterpret_cast<LRESULT>(box), caller);
  EXPECT_EQ(16u, ctltest::LastHelpCall().command);
  // The page answers the same way on its own; a menu's help shows nothing.
  caller = warning.SendMessage(WM_CONTEXTMENU, WPARAM(warning.m_hWnd), MAKELPARAM(rc.left + 2, rc.top + 2));
  EXPECT_EQ(reinterpret_cast<LRESULT>(box), caller);
  HELPINFO menu{sizeof menu, HELPINFO_MENUITEM, 5, nullptr, 0, {0, 0}};
  EXPECT_EQ(TRUE, warning.SendMessage(WM_HELP, 0, LPARAM(&menu)));
  sheet.DestroyWindow();
}

TEST_F(SheetFixture, PageHelpPassesOverHiddenChildren)
{
  CQDKPropertySheet sheet("Options");
  LoggingPage page(IDD_LANG_RC_NOT_FOUND, "page");
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create());
  sheet.ShowWindow(SW_SHOW);
  HWND box = page.GetDlgItem(IDC_LANG_RC_DONT_SHOW);
  RECT rc;
  GetWindowRect(box, &rc);
  MapWindowPoints(nullptr, page.m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
  // A hidden child over the box, first in the z-order.
  HWND hidden = CreateWindowA("STATIC", "", WS_CHILD, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                              page.m_hWnd, nullptr, nullptr, nullptr);
  SetWindowPos(hidden, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  POINT onBox{rc.left + 2, rc.top + 2}, onPage{1, 1};
  ClientToScreen(page.m_hWnd, &onBox);
  ClientToScreen(page.m_hWnd, &onPage);
  static const struct {
    const char* name;
    POINT at;
    HWND expected;
  } kCases[] = {
      {"the box under a hidden child", onBox, box},
      {"the page where no child is", onPage, page.m_hWnd},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reinterpret_cast<LRESULT>(c.expected),
              page.SendMessage(WM_CONTEXTMENU, WPARAM(page.m_hWnd), MAKELPARAM(c.at.x, c.at.y)));
    ctltest::HelpCall call = ctltest::LastHelpCall();
    EXPECT_EQ(16u, call.command);
    EXPECT_EQ(zqtest::ScratchPath("user.chm") + "::/whatsthis_user.txt", call.file);
  }
  // F1 hands HTML Help the whole table, the box's topic in it.
  HELPINFO info{sizeof info, HELPINFO_WINDOW, IDC_LANG_RC_DONT_SHOW, box, 0, {0, 0}};
  EXPECT_EQ(TRUE, page.SendMessage(WM_HELP, 0, LPARAM(&info)));
  ctltest::HelpCall call = ctltest::LastHelpCall();
  EXPECT_EQ(17u, call.command);
  bool bListed = false;
  for (size_t i = 0; i + 1 < call.pairs.size(); i += 2)
    bListed = bListed || (call.pairs[i] == IDC_LANG_RC_DONT_SHOW && call.pairs[i + 1] == 65536 + 9666);
  EXPECT_TRUE(bListed);
  sheet.DestroyWindow();
}

TEST_F(SheetFixture, OKExchangesTheShownPageThenAppliesEveryPageShown) {
  static const struct {
    const char* name;
    BOOL firstApplies;
    INT_PTR result;
    std::vector<std::string> log;
  } kCases[] = {
      {"all apply", TRUE, IDOK, {"third exchange", "first apply", "third apply"}},
      {"the first refuses", FALSE, IDCANCEL, {"third exchange", "first apply"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    g_log.clear();
    CQDKPropertySheet sheet("Options");
    LoggingPage first(IDD_LANG_RC_NOT_FOUND, "first"), second(IDD_LANG_RC_NOT_FOUND, "second"),
        third(IDD_LANG_RC_NOT_FOUND, "third");
    first.m_bApply = c.firstApplies;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);
    std::vector<std::string> seen;
    bool stillOpen = false;
    ctltest::WhenWindowAppears("Options", [&](HWND h) {
      // Show the third page (the first is left, so it exchanges too).
      SendMessageA(h, PSM_SETCURSEL, 2, 0);
      g_log.clear();
      SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
      seen = g_log;
      // A sheet that ends has no current page any more.
      stillOpen = SendMessageA(h, PSM_GETCURRENTPAGEHWND, 0, 0) != 0;
      if (stillOpen) PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(c.result, sheet.DoModal());
    EXPECT_EQ(c.log, seen);
    EXPECT_EQ(c.result == IDCANCEL, stillOpen);
  }
}

}  // namespace qdkpropsheettest

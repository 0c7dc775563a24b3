// The Auto Refresh dialog: what it shows for the frame's refresh, OK only
// after a change and only for an interval above 0, at most two digits and
// nothing but digits, and the answer it hands back.
#include "querypolling.h"

#include <string>

#include "ctltest.h"
#include "zquserres.h"

namespace querypollingtest {

constexpr char kPollCaption[] = "Auto Refresh";

bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != FALSE; }

void Type(HWND edit, const char* pszKeys)
{
  for (const char* p = pszKeys; *p; ++p)
    SendMessageA(edit, WM_CHAR, WPARAM((unsigned char)*p), 0);
}

TEST(CQueryListPollingDlg, AnIntervalAboveZeroWhenOn)
{
  static const struct {
    bool on;
    const char* text;
    bool ok;
  } kCases[] = {{true, "", false}, {true, "0", false}, {true, "00", false}, {true, "5", true},
                {true, "99", true}, {false, "", true},  {false, "0", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.on ? "on " : "off ") + c.text);
    EXPECT_EQ(c.ok, CQueryListPollingDlg::IsAcceptable(c.on, c.text));
  }
}

TEST(CQueryListPollingDlg, ShowsTheFramesRefreshAndTakesTwoDigits)
{
  ctltest::TestUserApp app;
  CQueryListPollingDlg dlg;
  dlg.m_bAutoRefresh = true;
  dlg.m_nMinutes = 15;
  std::string shown, typed, emptied;
  bool bOkAtStart = true, bOkTyped = false, bOkEmpty = true, bOkOff = false, bEditOff = true, bShot = false;
  ctltest::WhenWindowAppears(kPollCaption, [&](HWND h) {
    HWND edit = GetDlgItem(h, IDC_POLL_MINUTES);
    shown = ctltest::TextOf(edit);
    bOkAtStart = Enabled(h, IDOK);
    bShot = ctltest::Shot(h, "querypolling.png");
    SetWindowTextA(edit, "");
    bOkEmpty = Enabled(h, IDOK);
    // Letters and blanks are dropped; the third digit does not fit.
    Type(edit, "4a 27");
    typed = ctltest::TextOf(edit);
    bOkTyped = Enabled(h, IDOK);
    Type(edit, "\b\b");
    emptied = ctltest::TextOf(edit);
    SendMessageA(GetDlgItem(h, IDC_POLL_OFF), BM_CLICK, 0, 0);
    bOkOff = Enabled(h, IDOK);
    bEditOff = Enabled(h, IDC_POLL_MINUTES);
    SendMessageA(GetDlgItem(h, IDC_POLL_ON), BM_CLICK, 0, 0);
    Type(edit, "7");
    SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(IDOK, dlg.DoModal());
  ctltest::CancelAppear();
  EXPECT_EQ("15", shown);
  EXPECT_FALSE(bOkAtStart);
  EXPECT_TRUE(bShot);
  EXPECT_FALSE(bOkEmpty);
  EXPECT_EQ("42", typed);
  EXPECT_TRUE(bOkTyped);
  EXPECT_EQ("", emptied);
  EXPECT_TRUE(bOkOff);
  EXPECT_FALSE(bEditOff);
  EXPECT_TRUE(dlg.m_bAutoRefresh);
  EXPECT_EQ(7u, dlg.m_nMinutes);
}

TEST(CQueryListPollingDlg, OffShowsTenAndAnswersOff)
{
  ctltest::TestUserApp app;
  CQueryListPollingDlg dlg;
  dlg.m_nMinutes = 30;
  std::string shown;
  bool bEdit = true, bOffChecked = false;
  ctltest::WhenWindowAppears(kPollCaption, [&](HWND h) {
    shown = ctltest::TextOf(GetDlgItem(h, IDC_POLL_MINUTES));
    bEdit = Enabled(h, IDC_POLL_MINUTES);
    bOffChecked = SendMessageA(GetDlgItem(h, IDC_POLL_OFF), BM_GETCHECK, 0, 0) == BST_CHECKED;
    // A click on the chosen button counts as the change OK waits for.
    SendMessageA(GetDlgItem(h, IDC_POLL_OFF), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(IDOK, dlg.DoModal());
  ctltest::CancelAppear();
  EXPECT_EQ("10", shown);
  EXPECT_FALSE(bEdit);
  EXPECT_TRUE(bOffChecked);
  EXPECT_FALSE(dlg.m_bAutoRefresh);
}

}  // namespace querypollingtest

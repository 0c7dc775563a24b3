// The workflow consent dialog: it names server, active link, kind and the
// exact target (a DDE request with its topic and program), each button
// gives its answer, Enter and Escape refuse, and the gate's registered
// prompt shows it as a real dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include "ctltest.h"
#include "wfconsentdlg.h"
#include "zquserres.h"

namespace wfconsentdlgtest {

constexpr char kCaption[] = "Workflow Asks Permission";

WorkflowConsentRequest DdeRequest()
{
  WorkflowConsentRequest r;
  r.reach = WorkflowReach::kDDE;
  r.server = "arsrv";
  r.activeLink = "Fill From Sheet";
  r.target = "ZQTESTDDE";
  r.topic = "T x";
  r.program = "C:\\tools\\zcmnhelper.exe";
  return r;
}

TEST(CWorkflowConsentDlg, NamesEverythingItWouldReach)
{
  EXPECT_EQ("An active link wants to reach beyond this program.\r\n\r\nServer: arsrv\r\nActive link: Fill From "
            "Sheet\r\nKind: DDE\r\nDDE service: ZQTESTDDE\r\nTopic and item: T x\r\nProgram: "
            "C:\\tools\\zcmnhelper.exe",
            std::string(CWorkflowConsentDlg::FormatRequest(DdeRequest())));
  WorkflowConsentRequest url;
  url.reach = WorkflowReach::kURL;
  url.server = "arsrv";
  url.activeLink = "Open %s Help";
  url.target = "http://help/%s?a=1";
  // A target's own percent signs stay as written.
  EXPECT_EQ("An active link wants to reach beyond this program.\r\n\r\nServer: arsrv\r\nActive link: Open %s "
            "Help\r\nKind: Open a URL\r\nhttp://help/%s?a=1",
            std::string(CWorkflowConsentDlg::FormatRequest(url)));
}

TEST(CWorkflowConsentDlg, EachButtonGivesItsAnswer)
{
  ctltest::TestUserApp app;
  static const struct {
    const char* how;
    int control;  // clicked, or 0 for a key
    UINT key;
    ConsentAnswer answer;
  } kCases[] = {
      {"Allow once", IDOK, 0, ConsentAnswer::kAllowOnce},
      {"Always for this server", IDC_CONSENT_ALWAYS, 0, ConsentAnswer::kAlwaysForServer},
      {"Refuse", IDCANCEL, 0, ConsentAnswer::kRefuse},
      {"Enter", 0, VK_RETURN, ConsentAnswer::kRefuse},
      {"Escape", 0, VK_ESCAPE, ConsentAnswer::kRefuse},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    CWorkflowConsentDlg dlg(DdeRequest());
    dlg.m_answer = ConsentAnswer::kAllowOnce == c.answer ? ConsentAnswer::kRefuse : ConsentAnswer::kAllowOnce;
    std::string shown;
    HWND focus = nullptr;
    ctltest::WhenWindowAppears(kCaption, [&](HWND h) {
      shown = ctltest::TextOf(GetDlgItem(h, IDC_CONSENT_TEXT));
      focus = GetFocus();
      if (c.control) {
        SendMessageA(GetDlgItem(h, c.control), BM_CLICK, 0, 0);
      } else {
        // The key as the dialog manager gets it from the focused button
        // (the dialog itself when another program holds the focus).
        HWND target = focus ? focus : h;
        PostMessageA(target, WM_KEYDOWN, c.key, 0);
        PostMessageA(target, WM_KEYUP, c.key, 0xC0000000);
      }
    });
    dlg.DoModal();
    EXPECT_EQ(c.answer, dlg.m_answer);
    EXPECT_NE(std::string::npos, shown.find("DDE service: ZQTESTDDE\r\n")) << shown;
    EXPECT_NE(nullptr, focus);
  }
}

// The gate's prompt as the program registers it: a real dialog.
TEST(CWorkflowConsentDlg, TheRegisteredPromptShowsTheDialog)
{
  ctltest::TestUserApp app;
  bool shot = false;
  std::string always;
  ctltest::WhenWindowAppears(kCaption, [&](HWND h) {
    ctltest::Pump(50);
    shot = ctltest::Shot(h, "wfconsentdlg.bmp");
    always = ctltest::TextOf(GetDlgItem(h, IDC_CONSENT_ALWAYS));
    SendMessageA(GetDlgItem(h, IDC_CONSENT_ALWAYS), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(ConsentAnswer::kAlwaysForServer, WorkflowConsentDialog().AskWorkflowConsent(DdeRequest()));
  EXPECT_TRUE(shot);
  EXPECT_EQ("&Always for this server", always);
}

}  // namespace wfconsentdlgtest

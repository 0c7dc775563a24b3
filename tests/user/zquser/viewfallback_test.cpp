// The view field where the system cannot show pages: it makes no browser
// control (one would hand each web address to the system's browser) and
// shows the page as text at once, reports the document complete, and its
// links do only what they may: a zqInvokeForm call goes to the form window
// through window.external, a mailto link to the shell, anything else
// nothing. With a control that never completes a document, the same after
// three seconds.
// Screenshots: viewfallback_page.png, viewfallback_url.png.
#include <gtest/gtest.h>

#include "ctltest.h"
#include "viewtest.h"
#include "zwutlshot.h"

namespace viewfallbacktest {

// Pumps until the field shows its text fallback (at most `ms`).
CHtmlTextPane* WaitForFallback(ViewSymbol* view, DWORD ms = 8000) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < ms;) {
    fieldhost::Pump();
    if (CHtmlTextPane* pane = view->GetTextPane(); pane && pane->IsWindowVisible()) return pane;
    Sleep(20);
  }
  return nullptr;
}

void Shot(viewtest::ViewHost& host, const char* name) {
  ::RedrawWindow(*host.view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  fieldhost::Pump();
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(*host.view, name, &colours));
  EXPECT_GT(colours, 2);
}

const char kPage[] =
    "<html><head><title>Requests</title><style>p { color: red }</style>"
    "<script>window.external.zqInvokeGuide('srv', 'Never');</script></head><body>"
    "<p>Open the <a href=\"#\" onclick=\"zqInvokeForm('srv', 'Requests', 'search'); return false;\">requests</a>"
    " form.</p>\n<p>Mail <a href=\"mailto:help@example.com\">us</a> or <a href=\"javascript:evil()\">run</a>"
    " <a href=\"#\" onclick=\"zqInvokeForm('srv', x)\">this</a>&amp; more</p></body></html>";

TEST(ViewFallback, ThePageAsTextWithItsSafeLinks) {
  fieldhost::BrowserStub shell;
  viewtest::ViewHost host;
  ViewSymbol* view = host.Add<ViewSymbol>("View", RECT{20, 20, 420, 220}, 0, 0);
  ASSERT_EQ(nullptr, view->GetBrowser()) << "a browser control where no page can show";
  view->WriteViewPage(kPage);
  CHtmlTextPane* pane = WaitForFallback(view);
  ASSERT_NE(nullptr, pane);
  EXPECT_EQ("Requests\nOpen the requests form.\nMail us or run this& more", pane->GetText());
  // Shown, then reported complete: the page's URL and count 1.
  EXPECT_EQ(1, view->GetNavigationCount());
  EXPECT_STREQ(view->GetFirstURL(), view->GetCurrentURL());
  EXPECT_TRUE(host.view->calls.empty());  // the page's script never ran
  ASSERT_EQ(2u, pane->GetLinks().size());
  EXPECT_EQ("requests", pane->GetLinks()[0].text);
  EXPECT_EQ("zqInvokeForm", pane->GetLinks()[0].call);
  EXPECT_EQ("us", pane->GetLinks()[1].text);
  EXPECT_EQ("mailto:help@example.com", pane->GetLinks()[1].href);
  Shot(host, "viewfallback_page.bmp");

  // A click on the call link: WM_USER+1050, search mode, the form's answer.
  host.view->callAnswers[WM_VIEW_INVOKE_FORM] = 1;
  RECT r = pane->GetLinkRect(0);
  ASSERT_FALSE(IsRectEmpty(&r));
  SendMessageA(pane->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  ASSERT_EQ(1u, host.view->calls.size());
  EXPECT_EQ(UINT(WM_USER + 1050), host.view->calls[0].msg);
  EXPECT_EQ(std::vector<int>{2}, host.view->modes);
  EXPECT_EQ((std::vector<std::string>{"srv", "Requests"}), host.view->texts);
  // The mail link goes to the shell.
  r = pane->GetLinkRect(1);
  SendMessageA(pane->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  EXPECT_EQ(std::vector<std::string>{"mailto:help@example.com"}, shell.Opened(1));
  EXPECT_EQ(1u, host.view->calls.size());
}

TEST(ViewFallback, AnAddressShowsItselfAndTheNotice) {
  viewtest::ViewHost host;
  ViewSymbol* view = host.Add<ViewSymbol>("View", RECT{20, 20, 420, 220}, 0, 0);
  ASSERT_EQ(nullptr, view->GetBrowser()) << "a browser control where no page can show";
  view->WriteViewPage("http://127.0.0.1:9/dashboard");
  CHtmlTextPane* pane = WaitForFallback(view);
  ASSERT_NE(nullptr, pane);
  EXPECT_EQ("http://127.0.0.1:9/dashboard\nThis page cannot be shown here.", pane->GetText());
  EXPECT_TRUE(pane->GetLinks().empty());
  EXPECT_EQ(1, view->GetNavigationCount());
  Shot(host, "viewfallback_url.bmp");
  // A new value shows at once: there is no control to wait for.
  view->WriteViewPage("<p>next</p>");
  EXPECT_TRUE(pane->IsWindowVisible());
  EXPECT_EQ("next", pane->GetText());
}

TEST(ViewFallback, AfterThreeSecondsWithoutADocumentOrWithoutAControl) {
  viewtest::ViewHost host;
  viewtest::TestPage page;
  auto* view = host.Add<viewtest::TestView>("View", RECT{20, 20, 420, 220}, 1, 1);
  view->UseBrowser(page.Browser());
  view->WriteViewPage("<p>slow</p>");
  const DWORD start = GetTickCount();
  CHtmlTextPane* pane = WaitForFallback(view);
  ASSERT_NE(nullptr, pane);
  EXPECT_GE(GetTickCount() - start, DWORD(CHtmlView::kFallbackDelay) - 100);
  EXPECT_EQ("slow", pane->GetText());
  // Reported complete; the body steps were skipped (no document).
  EXPECT_EQ(1, view->GetNavigationCount());
  EXPECT_TRUE(page.setColours.empty());
  EXPECT_EQ("(unset)", page.overflow);
  // With no control the text shows at once.
  view->DropBrowser();
  view->WriteViewPage("<p>at once</p>");
  EXPECT_TRUE(pane->IsWindowVisible());
  EXPECT_EQ("at once", pane->GetText());
  EXPECT_EQ(1, view->GetNavigationCount());
}

}  // namespace viewfallbacktest

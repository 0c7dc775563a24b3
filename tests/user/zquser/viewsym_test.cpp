// The view field with the test browser behind it: the content kinds and
// the addresses navigated, the temporary page's exact text and its end,
// reloads, the URLs and counts as documents complete, and the body read
// back (background, border, overflow) and rendered for printing; the
// placeholder of design mode
// (screenshot viewsym_design.png).
#include "viewsym.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "viewtest.h"
#include "zwutlshot.h"

namespace viewsymtest {

using viewtest::TestPage;
using viewtest::TestView;

// A white 400 by 300 bitmap in a memory DC, read back pixel by pixel.
class WhiteCanvas {
 public:
  WhiteCanvas() : screen(::GetDC(nullptr)), mem(CreateCompatibleDC(screen)) {
    bitmap = CreateCompatibleBitmap(screen, 400, 300);
    old = SelectObject(mem, bitmap);
    RECT all{0, 0, 400, 300};
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~WhiteCanvas() {
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
    ::ReleaseDC(nullptr, screen);
  }
  WhiteCanvas(const WhiteCanvas&) = delete;
  WhiteCanvas& operator=(const WhiteCanvas&) = delete;

  HDC screen;
  HDC mem;
  HBITMAP bitmap;
  HGDIOBJ old;
};

class ViewSymbolTest : public ::testing::Test {
 protected:
  TestView* View(int border = 0, int scroll = 0) {
    TestView* v = host.Add<TestView>("View", RECT{20, 20, 320, 220}, border, scroll);
    v->UseBrowser(page.Browser());
    return v;
  }
  void TearDown() override {
    for (SymbolBase* f : host.fields) static_cast<TestView*>(f)->DropBrowser();
  }
  viewtest::ViewHost host;
  TestPage page;
};

TEST_F(ViewSymbolTest, WindowAndControlIds) {
  TestView* first = View();
  TestView* second = View();
  EXPECT_EQ(13, first->GetKind());
  EXPECT_EQ(HWND(*host.view), ::GetParent(first->m_hWnd));
  EXPECT_GE(first->GetDlgCtrlID(), ViewSymbol::kFirstControlId);
  EXPECT_EQ(first->GetDlgCtrlID() + 1, second->GetDlgCtrlID());
  char name[64] = "";
  GetWindowTextA(first->m_hWnd, name, sizeof name);
  EXPECT_STREQ("ViewSymbolWnd", name);
  EXPECT_EQ(50, first->GetMinWidth());
  EXPECT_EQ(50, first->GetMinHeight());
  // Without a URL the field takes no focus.
  EXPECT_FALSE(first->CanActivate(*host.view));
}

TEST_F(ViewSymbolTest, ContentKindsAndAddresses) {
  TestView* view = View();
  static const struct {
    const char* value;
    int kind;
    const char* url;  // null: the temporary page
  } kCases[] = {
      {"  http://x", ViewSymbol::kURL, "  http://x"},
      {"HTTP:x", ViewSymbol::kURL, "HTTP:x"},
      {"\tMailTo:a@b", ViewSymbol::kURL, "\tMailTo:a@b"},
      {"WWW.x", ViewSymbol::kHtml, nullptr},
      {"   ", ViewSymbol::kHtml, nullptr},
      {"", ViewSymbol::kEmpty, "about:blank"},
      {"zqattachmentfile:///C:\\tmp\\a.txt", ViewSymbol::kAttachment, "C:\\tmp\\a.txt"},
      // Script addresses are never navigated.
      {"javascript:alert(1)", ViewSymbol::kEmpty, "about:blank"},
      {" VBScript:msgbox", ViewSymbol::kEmpty, "about:blank"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    view->WriteViewPage("http://before");
    page.navigated.clear();
    page.flags.clear();
    EXPECT_EQ(1, view->WriteViewPage(c.value));
    EXPECT_EQ(c.kind, view->GetContentKind());
    ASSERT_EQ(1u, page.navigated.size());
    EXPECT_EQ(long(navNoHistory), page.flags[0]);
    if (c.url) {
      EXPECT_EQ(c.url, page.navigated[0]);
    } else {
      EXPECT_EQ(page.navigated[0], std::string(view->GetCurrentURL()));
      EXPECT_NE(std::string::npos, page.navigated[0].find("\\ZQ_"));
    }
    EXPECT_EQ(0, view->GetNavigationCount());
    EXPECT_TRUE(view->GetFirstURL().IsEmpty());
  }
  EXPECT_EQ(0, view->WriteViewPage(nullptr));
  // An attachment's text is its path.
  view->WriteViewPage("zqattachmentfile:///C:\\tmp\\b.txt");
  CGNString text;
  view->GetValueText(text);
  EXPECT_STREQ("C:\\tmp\\b.txt", text);
}

TEST_F(ViewSymbolTest, TheTemporaryPageAndItsEnd) {
  TestView* view = View();
  view->WriteViewPage("<b>one</b>");
  const std::string first(view->GetCurrentURL());
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string dir(exe);
  dir = dir.substr(0, dir.rfind('\\') + 1);
  EXPECT_EQ("<script language=\"Javascript\" src=\"" + dir + "lib\\zq_qdk.js\"></script><b>one</b>",
            viewtest::ReadFile(first));
  EXPECT_EQ(".html", first.substr(first.size() - 5));
  EXPECT_STREQ("<b>one</b>", view->GetValueText());
  // Another page: a new file, the old one gone.
  view->WriteViewPage("<i>two</i>");
  const std::string second(view->GetCurrentURL());
  EXPECT_NE(first, second);
  EXPECT_FALSE(viewtest::FileExists(first.c_str()));
  EXPECT_TRUE(viewtest::FileExists(second.c_str()));
  // A URL deletes the page too.
  view->WriteViewPage("http://x");
  EXPECT_FALSE(viewtest::FileExists(second.c_str()));
  // Removing the field deletes its current page.
  view->WriteViewPage("<u>three</u>");
  const std::string third(view->GetCurrentURL());
  EXPECT_TRUE(viewtest::FileExists(third.c_str()));
  view->DropBrowser();
  host.Remove(view);
  EXPECT_FALSE(viewtest::FileExists(third.c_str()));
}

TEST_F(ViewSymbolTest, TheTemporaryPageIsNeverAFileThatExists) {
  // Pages written in the same tick still get names of their own.
  std::vector<std::string> paths;
  for (int i = 0; i < 5; ++i) paths.emplace_back(WriteTempViewPage(CGNString("x")));
  for (size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    EXPECT_FALSE(paths[i].empty());
    for (size_t j = 0; j < i; ++j) EXPECT_NE(paths[j], paths[i]);
    EXPECT_EQ("x", viewtest::ReadFile(paths[i]));
  }
  for (const std::string& p : paths) DeleteFileA(p.c_str());
}

TEST_F(ViewSymbolTest, APageThatCannotBeWrittenShowsNothing) {
  TestView* view = View();
  char saved[MAX_PATH] = "";
  GetEnvironmentVariableA("TMP", saved, sizeof saved);
  SetEnvironmentVariableA("TMP", "C:\\no such folder\\deeper");
  EXPECT_EQ(1, view->WriteViewPage("<p>lost</p>"));
  SetEnvironmentVariableA("TMP", saved);
  EXPECT_EQ(ViewSymbol::kEmpty, view->GetContentKind());
  EXPECT_STREQ("about:blank", view->GetCurrentURL());
  ASSERT_EQ(1u, page.navigated.size());
  EXPECT_EQ("about:blank", page.navigated[0]);
  // The next page is written as usual.
  view->WriteViewPage("<p>kept</p>");
  EXPECT_EQ(ViewSymbol::kHtml, view->GetContentKind());
  EXPECT_TRUE(viewtest::FileExists(view->GetCurrentURL()));
}

TEST_F(ViewSymbolTest, RepeatsReloadOnlyAfterTheUserNavigated) {
  TestView* view = View();
  view->WriteViewPage("http://a/");
  view->OnDocumentComplete("http://a/");
  EXPECT_EQ(1, view->GetNavigationCount());
  EXPECT_STREQ("http://a/", view->GetFirstURL());
  // The same value again: nothing loads.
  view->WriteViewPage("http://a/");
  EXPECT_EQ(1u, page.navigated.size());
  // The user follows a link: count 2, the text is where the user is.
  view->OnDocumentComplete("http://a/next");
  EXPECT_EQ(2, view->GetNavigationCount());
  EXPECT_STREQ("http://a/next", view->GetCurrentURL());
  char text[64];
  EXPECT_EQ(13, view->GetText(text, sizeof text));
  EXPECT_STREQ("http://a/next", text);
  // Back at the first page: count 1, the text the value again.
  view->OnDocumentComplete("http://a/");
  EXPECT_EQ(1, view->GetNavigationCount());
  view->OnDocumentComplete("http://a/other");
  view->OnDocumentComplete("http://a/third");
  EXPECT_EQ(3, view->GetNavigationCount());
  // Now the same value loads again.
  view->WriteViewPage("http://a/");
  ASSERT_EQ(2u, page.navigated.size());
  EXPECT_EQ("http://a/", page.navigated[1]);
  EXPECT_EQ(0, view->GetNavigationCount());
  // A short buffer takes whole characters and is terminated.
  char small[5];
  EXPECT_EQ(9, view->GetText(small, sizeof small));
  EXPECT_STREQ("http", small);
  // A buffer without a size gets nothing.
  EXPECT_EQ(9, view->GetText(small, 0));
  EXPECT_STREQ("http", small);
}

TEST_F(ViewSymbolTest, TheBodyIsRestyledAsDocumentsComplete) {
  host.root->SetBackgroundColor(RGB(0xC0, 0xC0, 0xC0));
  static const struct {
    const char* value;
    const char* ownColour;  // null: none set
    int border, scroll;
    std::vector<std::string> colours;
    const char* borderSet;
    const char* overflow;
  } kCases[] = {
      {"<p>grey</p>", nullptr, 0, 0, {"#C0C0C0"}, "(unset)", "auto"},
      {"<p>empty string</p>", "", 1, 1, {"#C0C0C0"}, "0", "scroll"},
      {"<p>own</p>", "red", 1, 2, {}, "0", "hidden"},
      {"http://x/", nullptr, 0, 2, {}, "(unset)", "hidden"},
      {"<p>odd option</p>", nullptr, 2, 7, {"#C0C0C0"}, "(unset)", "(unset)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    TestPage body;
    VariantClear(&body.bgcolor);
    if (c.ownColour) {
      body.bgcolor.vt = VT_BSTR;
      body.bgcolor.bstrVal = *c.ownColour ? viewtest::Bstr(c.ownColour) : nullptr;
    }
    TestView* view = host.Add<TestView>("View", RECT{20, 20, 320, 220}, c.border, c.scroll);
    view->UseBrowser(body.Browser());
    view->WriteViewPage(c.value);
    view->OnDocumentComplete(std::string(view->GetCurrentURL()).c_str());
    EXPECT_EQ(c.colours, body.setColours);
    EXPECT_EQ(c.borderSet, body.border);
    EXPECT_EQ(c.overflow, body.overflow);
    view->DropBrowser();
    host.Remove(view);
  }
  // Without a body nothing is touched and nothing fails.
  TestPage bodiless;
  bodiless.hasBody = false;
  TestView* view = host.Add<TestView>("View", RECT{20, 20, 320, 220}, 1, 1);
  view->UseBrowser(bodiless.Browser());
  view->WriteViewPage("<p>x</p>");
  view->OnDocumentComplete("x");
  EXPECT_EQ("(unset)", bodiless.overflow);
  EXPECT_EQ(1, view->GetNavigationCount());
  view->DropBrowser();
  host.Remove(view);
}

TEST_F(ViewSymbolTest, ExternalCallsOnlyFromPagesOfTheField) {
  TestView* view = View();
  static const struct {
    const char* value;
    const char* page;
    BOOL allowed;
  } kCases[] = {
      {"<p>mine</p>", "anything", TRUE},
      {"zqattachmentfile:///C:\\a.htm", "C:\\a.htm", TRUE},
      {"http://srv:8080/app", "http://SRV/other", TRUE},
      {"http://srv/app", "http://elsewhere/app", FALSE},
      {"http://srv/app", "file:///C:/x.htm", FALSE},
      {"", "about:blank", FALSE},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    view->WriteViewPage("http://reset/");
    view->WriteViewPage(c.value);
    EXPECT_EQ(c.allowed, view->AllowsExternal(c.page));
  }
}

TEST_F(ViewSymbolTest, PrintingRendersTheBodyOverTheBounds) {
  page.renders = true;
  TestView* view = View();
  view->WriteViewPage("<p>print me</p>");
  view->OnDocumentComplete("x");
  WhiteCanvas canvas;
  HDC mem = canvas.mem;
  CDC dc;
  dc.m_hDC = mem;
  host.root->m_rendering = TRUE;
  view->Draw(&dc);
  host.root->m_rendering = FALSE;
  dc.m_hDC = nullptr;
  // The body's picture covers the bounds (20,20)-(320,220) and no more.
  EXPECT_EQ(RGB(255, 0, 0), GetPixel(mem, 20, 20));
  EXPECT_EQ(RGB(255, 0, 0), GetPixel(mem, 319, 219));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(mem, 19, 20));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(mem, 320, 219));
}

TEST_F(ViewSymbolTest, DesignModeHasAPlaceholderAndNoBrowser) {
  host.root->m_mode = 1;
  auto* view = host.Add<ViewSymbol>("Dashboard", RECT{40, 40, 240, 160}, 0, 0);
  EXPECT_EQ(nullptr, view->m_hWnd);
  EXPECT_EQ(255, view->GetHandleMask());
  EXPECT_TRUE(view->CanActivate(*host.view));
  // Values are dropped.
  EXPECT_EQ(1, view->WriteViewPage("http://x/"));
  EXPECT_EQ(ViewSymbol::kEmpty, view->GetContentKind());
  EXPECT_TRUE(view->GetCurrentURL().IsEmpty());
  ::RedrawWindow(*host.view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  fieldhost::Pump();
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(*host.view, "viewsym_design.bmp", &colours));
  // The bevel's two edges differ; the label is drawn inside (in the dark
  // edge's colour where the font draws without smoothing).
  HDC dc = ::GetDC(*host.view);
  EXPECT_NE(GetPixel(dc, 40, 100), GetPixel(dc, 239, 100));
  EXPECT_GE(colours, 3);
  ::ReleaseDC(*host.view, dc);
  host.root->m_mode = 0;
}

// The customize view's geometry: the width match never below 50, a new
// field's default size, the label over the whole field, and the outline
// drawn while the field is dragged (the bounds alone, less the scroll
// position).
TEST_F(ViewSymbolTest, SizeMatchLayoutAndTrackingOutline) {
  TestView* view = View();
  const RECT start{20, 20, 320, 220};
  static const struct {
    const char* what;
    int part, size, width;
  } kWidths[] = {
      {"below the minimum", 1, 30, 50},     {"at the minimum", 1, 50, 50}, {"just above", 1, 51, 51},
      {"wider", 1, 500, 500},              {"part 0 keeps", 0, 100, 300}, {"width 0 changes nothing", 1, 0, 300},
  };
  for (const auto& c : kWidths) {
    SCOPED_TRACE(c.what);
    view->SetBounds(start, FALSE);
    EXPECT_TRUE(view->MatchSize(c.part, c.size, TRUE));
    EXPECT_EQ(c.width, view->Width());
    EXPECT_EQ(200, view->Height());
    EXPECT_EQ(c.width, view->GetPartSize(1));
    EXPECT_EQ(0, view->GetPartSize(0));
    RECT w;
    view->GetWindowRect(&w);
    EXPECT_EQ(c.width, w.right - w.left);
  }
  view->SetBounds(start, FALSE);
  EXPECT_FALSE(view->MatchSize(1, 100000, TRUE));
  EXPECT_EQ(300, view->Width());

  static const struct {
    RECT bounds;
    int width, height;
  } kLayouts[] = {{{20, 20, 60, 20}, 150, 150},
                  {{20, 20, 60, 80}, 150, 60},
                  {{20, 20, 400, 20}, 380, 150},
                  {{20, 20, 400, 100}, 380, 80}};
  for (const auto& l : kLayouts) {
    SCOPED_TRACE(l.bounds.right * 1000 + l.bounds.bottom);
    view->SetBounds(l.bounds, FALSE);
    const RECT got = view->AutoSize(FALSE);
    EXPECT_TRUE(EqualRect(&got, &view->GetBoundsRect()));
    EXPECT_EQ(20, got.left);
    EXPECT_EQ(l.width, got.right - got.left);
    EXPECT_EQ(l.height, got.bottom - got.top);
    EXPECT_TRUE(IsRectEmpty(&view->GetLabelRect()));
    EXPECT_TRUE(IsRectEmpty(&view->GetDataRect()));
    EXPECT_TRUE(IsRectEmpty(&view->GetThirdRect()));
    EXPECT_TRUE(IsRectEmpty(&view->GetFourthRect()));
    RECT w;
    view->GetWindowRect(&w);
    EXPECT_EQ(l.width, w.right - w.left);
    EXPECT_EQ(l.height, w.bottom - w.top);
    view->Layout();
    const RECT whole{0, 0, l.width, l.height};
    EXPECT_TRUE(EqualRect(&whole, &view->GetLabelRect()));
  }

  // The outline, with the form scrolled by (10, 5): one dotted rectangle at
  // (10, 15)-(310, 215), nothing inside it (no data area) or outside.
  view->SetBounds(start, FALSE);
  host.view->SetScrollSizes(MM_TEXT, SIZE{2000, 2000});
  host.view->ScrollToPosition(POINT{10, 5});
  ASSERT_EQ(10, host.root->GetScrollPosition().x);
  WhiteCanvas canvas;
  HDC mem = canvas.mem;
  CDC dc;
  dc.m_hDC = mem;
  view->DrawDragFrame(&dc, host.root);
  dc.m_hDC = nullptr;
  auto marked = [&](int x0, int y0, int x1, int y1) {  // inclusive
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += GetPixel(mem, x, y) != RGB(255, 255, 255);
    return n;
  };
  static const struct {
    const char* what;
    RECT area;  // inclusive corners
    bool drawn;
  } kAreas[] = {
      {"top edge", {10, 15, 309, 15}, true},          {"bottom edge", {10, 214, 309, 214}, true},
      {"left edge", {10, 15, 10, 214}, true},         {"right edge", {309, 15, 309, 214}, true},
      {"inside", {11, 16, 308, 213}, false},          {"above", {0, 0, 399, 14}, false},
      {"left of it", {0, 15, 9, 214}, false},         {"right of it", {310, 15, 399, 214}, false},
      {"below", {0, 215, 399, 299}, false},
  };
  for (const auto& a : kAreas) {
    SCOPED_TRACE(a.what);
    const int n = marked(a.area.left, a.area.top, a.area.right, a.area.bottom);
    if (a.drawn)
      EXPECT_GT(n, (std::max(a.area.right - a.area.left, a.area.bottom - a.area.top) + 1) / 3);
    else
      EXPECT_EQ(0, n);
  }
  host.view->ScrollToPosition(POINT{0, 0});
}

}  // namespace viewsymtest

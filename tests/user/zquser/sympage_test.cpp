// Pages and page holders in a test form view: tab placement and selection,
// Ctrl+Page Up/Down, hidden pages, floating symbols, Tab through a holder,
// the design sizes, the hit test on the tab strip and the value tooltip.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "afxapp.h"
#include "sympage.h"
#include "symsession.h"
#include "symviewtest.h"
#include "zwutlshot.h"

namespace sympagetest {

using symviewtest::Field;
using symviewtest::Pump;
using symviewtest::TestView;

class PageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = new SymbolSession(GetModuleHandleA(nullptr));
    view = new TestView;
    ASSERT_TRUE(view->CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW)), "Form",
                               WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{10, 10, 410, 310}, nullptr, 0));
    root = new SymbolMainList(view, session, 0, "Form (server)", nullptr, 0);
    view->root = root;
    RECT b{20, 40, 320, 240};
    holder = new SymPageHolder(root, &b);
    root->AddChild(holder);
  }
  void TearDown() override {
    view->root = nullptr;
    delete root;
    view->DestroyWindow();
    delete session;
  }
  SymPage* AddPage(const char* label, int index) {
    RECT b{0, 0, 100, 100};
    SymPage* page = new SymPage(holder, &b, label);
    page->SetPageName(label);
    page->SymbolList::SetIndex(index);
    holder->AddChild(page);
    return page;
  }
  // A field before the holder (index 1), the holder (index 2) with one page
  // of two fields, for the Tab walks.
  struct TabForm {
    Field* before;
    SymPage* page;
    Field* first;
    Field* last;
  };
  TabForm AddTabForm() {
    TabForm f;
    f.before = new Field(root, "before", RECT{20, 5, 200, 25}, 1);
    root->AddChild(f.before);
    holder->SymbolList::SetIndex(2);
    f.page = AddPage("A", 1);
    f.first = new Field(f.page, "first", RECT{5, 5, 150, 25});
    f.page->AddChild(f.first);
    f.last = new Field(f.page, "last", RECT{5, 35, 150, 55});
    f.page->AddChild(f.last);
    return f;
  }
  std::string Tabs() {
    std::string names;
    for (int i = 0; i < holder->GetItemCount(); ++i) names += holder->GetPageAt(i)->GetNameBuffer();
    return names;
  }
  SymbolSession* session;
  TestView* view;
  SymbolMainList* root;
  SymPageHolder* holder;
};

TEST_F(PageTest, TabsFollowThePageIndexAndSelectTabClamps) {
  AddPage("A", 1);
  AddPage("C", 3);
  SymPage* b = AddPage("B", 2);
  EXPECT_EQ("ABC", Tabs());
  EXPECT_EQ(0, holder->GetCurSel());  // the first tab after each insertion
  EXPECT_EQ(3, holder->GetPageCount());
  EXPECT_EQ(1, holder->FindTabByName("B"));
  EXPECT_EQ(-1, holder->FindTabByName("none"));
  static const struct {
    int asked, want;
  } kCases[] = {{1, 1}, {99, 2}, {3, 2}, {0, 0}, {-5, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.asked);
    holder->SelectTab(c.asked);
    EXPECT_EQ(c.want, holder->GetCurSel());
  }
  EXPECT_EQ(nullptr, holder->GetCurrentPage());
  EXPECT_TRUE(holder->SelectPageByName("B", FALSE, TRUE));
  EXPECT_EQ(b, holder->GetCurrentPage());
  EXPECT_STREQ("B", holder->GetValueText());
  EXPECT_TRUE(b->WasShown());
  // Only the current page is without the page-hidden bit.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(i == 1, holder->GetPageAt(i)->HasNoHideBits()) << i;
}

// Pages of one index (most often none, -1) keep the order the form made
// them in, also when the tabs are sorted again, and the first one shows.
TEST_F(PageTest, PagesOfOneIndexKeepTheirOrderAndTheFirstShows) {
  static const struct {
    const char* what;
    int a, b, c;
    const char* tabs;
  } kCases[] = {
      {"no index", -1, -1, -1, "ABC"},
      {"one index", 4, 4, 4, "ABC"},
      {"indexed before unindexed", -1, 2, -1, "BAC"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    RECT bounds{20, 40, 320, 240};
    holder = new SymPageHolder(root, &bounds);
    root->AddChild(holder);
    AddPage("A", c.a);
    AddPage("B", c.b);
    AddPage("C", c.c);
    EXPECT_EQ(c.tabs, Tabs());
    EXPECT_EQ(0, holder->GetCurSel());
    EXPECT_STREQ(c.tabs[0] == 'A' ? "A" : "B", holder->GetValueText());
    holder->SortTabs();
    EXPECT_EQ(c.tabs, Tabs());
    holder->SetVisible(FALSE);
  }
}

TEST_F(PageTest, PageKeysWithoutCtrlOrInDesignModeAreNotConsumed) {
  AddPage("A", 1);
  AddPage("B", 2);
  auto press = [&](UINT key) {
    MSG m{*holder, WM_KEYDOWN, key, 0, 0, {}};
    return holder->PreTranslateMessage(&m);
  };
  EXPECT_FALSE(press(VK_PRIOR));
  EXPECT_FALSE(press(VK_NEXT));
  root->m_mode = 1;
  EXPECT_FALSE(press(VK_PRIOR));
  EXPECT_EQ(0, holder->GetCurSel());
}

TEST_F(PageTest, HidingTheCurrentPageRemovesItsTabInRunModeOnly) {
  AddPage("A", 1);
  SymPage* b = AddPage("B", 2);
  SymPage* c = AddPage("C", 3);
  holder->SelectPage(c, FALSE, FALSE);
  c->SetVisible(FALSE);
  EXPECT_EQ("AB", Tabs());
  EXPECT_EQ(b, holder->GetCurrentPage());
  c->SetVisible(TRUE);
  EXPECT_EQ("ABC", Tabs());
  root->m_mode = 1;
  b->SetVisible(FALSE);
  EXPECT_EQ("ABC", Tabs());
}

TEST_F(PageTest, AFloatingSymbolFollowsTheCurrentPageAndEachSwitchIsReported) {
  SymPage* a = AddPage("A", 1);
  SymPage* b = AddPage("B", 2);
  Field* dropped = new Field(holder, "dropped", RECT{5, 5, 60, 25});
  holder->AddChild(dropped);
  EXPECT_TRUE(holder->IsFloatingSymbol(dropped));
  EXPECT_EQ(a, dropped->GetParent());
  int shown = view->Count(WM_USER + 1033);
  holder->SelectPage(b, TRUE, TRUE);
  EXPECT_EQ(b, dropped->GetParent());
  EXPECT_EQ(shown + 1, view->Count(WM_USER + 1033));
  EXPECT_EQ(LPARAM(static_cast<CWnd*>(holder)), view->got.back().lp);
  // A refusal of the form window keeps the page the user clicked away from.
  view->answers[WM_USER + 1027] = 1;
  NMHDR hdr{*holder, UINT_PTR(holder->GetDlgCtrlID()), UINT(TCN_SELCHANGING)};
  EXPECT_EQ(1, SendMessageA(*view, WM_NOTIFY, hdr.idFrom, LPARAM(&hdr)));
}

TEST_F(PageTest, DesignWidthOfAnEmptyHolderAndTheHitTestOnTheTabStrip) {
  EXPECT_EQ(0, holder->GetMinWidth());
  root->m_mode = 1;
  EXPECT_EQ(50, holder->GetMinWidth());
  root->m_mode = 0;
  SymPage* a = AddPage("A", 1);
  SymPage* b = AddPage("B", 2);
  RECT tab;
  ASSERT_TRUE(holder->GetItemRect(1, &tab));
  int code = 0;
  // The point is relative to the holder, which lies at 20, 40 in the form.
  EXPECT_EQ(b, holder->HitTest(tab.left + 2, tab.top + 2, code, FALSE));
  ASSERT_TRUE(holder->GetItemRect(0, &tab));
  EXPECT_EQ(a, holder->HitTest(tab.left + 2, tab.top + 2, code, FALSE));
}

TEST_F(PageTest, TabEntersTheHolderOnTheStripThenThePageAndLeavesAfterTheLastField) {
  auto [before, page, first, last] = AddTabForm();
  Field* after = new Field(root, "after", RECT{20, 260, 200, 280}, 3);
  root->AddChild(after);
  before->SetFocus(*view);
  before->TabToNext(FALSE);
  EXPECT_EQ(page, root->GetActiveSymbol());
  EXPECT_EQ(holder->m_hWnd, GetFocus());
  view->answers[WM_USER + 1019] = 0;  // the form window stops Tab
  SendMessageA(*holder, WM_CHAR, VK_TAB, 0);
  EXPECT_EQ(page, root->GetActiveSymbol());
  view->answers[WM_USER + 1019] = 1;
  SendMessageA(*holder, WM_CHAR, VK_TAB, 0);
  EXPECT_EQ(first, root->GetActiveSymbol());
  first->TabToNext(FALSE);
  EXPECT_EQ(last, root->GetActiveSymbol());
  last->TabToNext(FALSE);
  EXPECT_EQ(after, root->GetActiveSymbol());
}

// Both tabs carry their text, the current page's fields are drawn on it,
// and in design mode the grid runs through the form and the page alike.
TEST_F(PageTest, AHolderWithTwoPagesInRunAndDesignMode) {
  SymPage* a = AddPage("General", 1);
  AddPage("Details", 2);
  a->AddChild(new Field(a, "name", RECT{10, 10, 200, 30}));
  a->AddChild(new Field(a, "state", RECT{10, 40, 200, 60}));
  RECT tabs[2];
  ASSERT_TRUE(holder->GetItemRect(0, &tabs[0]));
  ASSERT_TRUE(holder->GetItemRect(1, &tabs[1]));
  POINT page{0, 0};
  MapWindowPoints(*a, *view, &page, 1);
  // The darkest pixels inside a tab: its text, when there is any.
  auto textPixels = [&](HDC dc, const RECT& tab) {
    int dark = 0;
    for (int y = tab.top + 2; y < tab.bottom - 2; ++y)
      for (int x = tab.left + 2; x < tab.right - 2; ++x) {
        COLORREF c = GetPixel(dc, x + 20, y + 40);
        dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 200;
      }
    return dark;
  };
  static const struct {
    int mode;
    const char* shot;
  } kCases[] = {{0, "sympage_run.bmp"}, {1, "sympage_design.bmp"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shot);
    root->m_mode = c.mode;
    session->GetOptions().showGrid = 1;
    session->GetOptions().gridWidth = 10;
    session->GetOptions().gridHeight = 10;
    RedrawWindow(*view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    HDC dc = GetDC(*view);
    EXPECT_GT(textPixels(dc, tabs[0]), 10);
    EXPECT_GT(textPixels(dc, tabs[1]), 10);
    // Inside both fields, in the view's coordinates.
    EXPECT_EQ(RGB(0, 0, 200), GetPixel(dc, page.x + 100, page.y + 20));
    EXPECT_EQ(RGB(0, 0, 200), GetPixel(dc, page.x + 100, page.y + 50));
    // The form's grid only in design mode, on a multiple of the grid step.
    EXPECT_EQ(c.mode == 1, GetPixel(dc, 5, 10) == RGB(160, 160, 164));
    // Inside the page below its fields the lines fall on the form's own grid
    // lines: a column and a row of the form's grid, and nothing between.
    int gx = (page.x / 10 + 1) * 10 + 10, gy = (page.y / 10 + 1) * 10 + 80;
    EXPECT_EQ(c.mode == 1, GetPixel(dc, gx, gy + 5) == RGB(160, 160, 164));
    EXPECT_EQ(c.mode == 1, GetPixel(dc, gx + 5, gy) == RGB(160, 160, 164));
    EXPECT_NE(RGB(160, 160, 164), GetPixel(dc, gx + 5, gy + 5));
    EXPECT_NE(RGB(160, 160, 164), GetPixel(dc, gx + 4, gy + 4));
    ReleaseDC(*view, dc);
    int colours = 0;
    EXPECT_TRUE(zwutltest::SaveScreenshot(*view, c.shot, &colours));
    EXPECT_GE(colours, 4);
  }
}

}  // namespace sympagetest

namespace sympagetest {

// Shift+Tab from the first field of a page stops on the tab strip, and the
// next Shift+Tab leaves the holder backwards.
TEST_F(PageTest, ShiftTabFromAPagesFirstFieldReturnsToTheTabStrip) {
  auto [before, page, first, last] = AddTabForm();
  holder->SelectPage(page, FALSE, FALSE);
  first->SetFocus(*view);
  ASSERT_EQ(first, root->GetActiveSymbol());
  first->TabToNext(TRUE);
  EXPECT_EQ(holder->m_hWnd, GetFocus());
  EXPECT_NE(first, root->GetActiveSymbol());
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  SendMessageA(*holder, WM_CHAR, VK_TAB, 0);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(before, root->GetActiveSymbol());
}

// The form window is asked with WM_USER+1028 when the tab strip gets the
// focus; a non-zero answer hands the focus back to where it came from.
TEST_F(PageTest, FocusOnTheTabStripIsReportedAndCanBeGivenBack) {
  SymPage* a = AddPage("A", 1);
  holder->SelectPage(a, FALSE, FALSE);
  HWND other = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 20, 260, 100, 20, *view, nullptr, nullptr, nullptr);
  static const struct {
    LRESULT answer;
    bool back;
  } kCases[] = {{0, false}, {1, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    view->answers[WM_USER + 1028] = c.answer;
    SetFocus(other);
    int asked = view->Count(WM_USER + 1028);
    SetFocus(*holder);
    EXPECT_EQ(asked + 1, view->Count(WM_USER + 1028));
    EXPECT_EQ(c.back ? other : holder->m_hWnd, GetFocus());
  }
  DestroyWindow(other);
}

// A click on another tab asks the form window with WM_USER+1027: a non-zero
// answer keeps the current page, zero lets the clicked page become current.
TEST_F(PageTest, AClickOnATabAsksTheFormWhetherThePageMayChange) {
  SymPage* a = AddPage("A", 1);
  SymPage* b = AddPage("B", 2);
  holder->SelectPage(a, FALSE, FALSE);
  RECT tab;
  ASSERT_TRUE(holder->GetItemRect(1, &tab));
  LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  static const struct {
    LRESULT answer;
    int tab;
  } kCases[] = {{1, 0}, {0, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    view->answers[WM_USER + 1027] = c.answer;
    int asked = view->Count(WM_USER + 1027);
    SendMessageA(*holder, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(*holder, WM_LBUTTONUP, 0, at);
    Pump();
    EXPECT_EQ(asked + 1, view->Count(WM_USER + 1027));
    EXPECT_EQ(c.tab, holder->GetCurSel());
    EXPECT_EQ(c.tab ? b : a, holder->GetCurrentPage());
  }
}

}  // namespace sympagetest

namespace sympagetest {

// Ctrl+Page Up on the first tab goes to the last, Ctrl+Page Down from the
// last back to the first; both are consumed. Ctrl is down in the thread's
// key state, as it is while the key message of Ctrl+Page Up is handled.
TEST_F(PageTest, CtrlPageUpAndDownWrapAroundTheTabs) {
  AddPage("A", 1);
  AddPage("B", 2);
  AddPage("C", 3);
  holder->SelectTab(0);
  // The key goes through the message loop; what the holder leaves goes on
  // to the tab control, which the recorded selection shows.
  CWinApp app;
  app.m_pMainWnd = view;
  auto press = [&](UINT key) {
    SetFocus(*holder);
    PostMessageA(*holder, WM_KEYDOWN, key, 1);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE)) app.PumpMessage();
  };
  auto ctrl = [](bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = down ? 0x80 : 0;
    SetKeyboardState(keys);
  };
  ctrl(true);
  static const struct {
    UINT key;
    int tab;
  } kCases[] = {{VK_PRIOR, 2}, {VK_NEXT, 0}, {VK_NEXT, 1}, {VK_PRIOR, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tab);
    press(c.key);
    EXPECT_EQ(c.tab, holder->GetCurSel());
  }
  root->m_mode = 1;
  press(VK_PRIOR);
  EXPECT_EQ(0, holder->GetCurSel());
  ctrl(false);
  app.m_pMainWnd = nullptr;
}

}  // namespace sympagetest

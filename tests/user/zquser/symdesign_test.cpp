// Design-mode editing of a form's symbols, driven by the mouse messages a
// person's clicks and drags produce: the selection by clicks, Shift and
// Ctrl, the rubber band, moves (in groups and into a page), resizes with
// their handles, grid alignment, the cursors and the arrow-key nudges.
// The selection, the bounds, the messages to the form window and the
// pixels of handles, bands and outlines are read back.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "afxscroll.h"
#include "cappenv.h"
#include "sympage.h"
#include "symmain.h"
#include "symsession.h"
#include "symviewtest.h"
#include "zwutlshot.h"

namespace symdesigntest {

using symviewtest::Field;
using symviewtest::Pump;
using symviewtest::TestView;

// A field with all eight handles, a chosen smallest size, and the design
// marks drawn around it the way the form's fields draw them.
class DesignField : public Field {
 public:
  DesignField(SymbolList* parent, const char* label, RECT b, int minW = 0, int minH = 0)
      : Field(parent, label, b), minWidth(minW), minHeight(minH) {
    SetHandleMask(0xFF);
  }
  int GetMinWidth() override { return minWidth; }
  int GetMinHeight() override { return minHeight; }
  int GetMinLabelWidth() override { return 25; }
  int GetMinDataWidth() override { return 30; }
  int GetMinLabelHeight() override { return 10; }
  void Draw(CDC* dc) override {
    DrawDesignMarker(dc, m_bounds.left, m_bounds.top);
    Field::Draw(dc);
    DrawSizeHandles(dc);
  }
  int minWidth, minHeight;
};

// The test view keeps what the bounds messages point at: the pointer
// itself dies with the sender's copy.
class DesignView : public TestView {
 public:
  std::vector<RECT> reported;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_USER + 1017) reported.push_back(*reinterpret_cast<const RECT*>(lp));
    return TestView::WindowProc(msg, wp, lp);
  }
};

class DesignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = new SymbolSession(GetModuleHandleA(nullptr));
    session->GetOptions().showGrid = 0;
    session->GetOptions().alignOn = 0;
    view = new DesignView;
    ASSERT_TRUE(view->CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW)), "Customize",
                               WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{10, 10, 410, 310}, nullptr, 0));
    root = new SymbolMainList(view, session, 8, "Form (server)", nullptr, 1);
    view->root = root;
  }
  void TearDown() override {
    ReleaseCapture();
    view->root = nullptr;
    delete root;
    view->DestroyWindow();
    delete session;
  }
  DesignField* Add(SymbolList* list, const char* label, RECT b, int minW = 0, int minH = 0) {
    DesignField* f = new DesignField(list, label, b, minW, minH);
    list->AddChild(f);
    return f;
  }
  // A page holder on the form with one page, "Page", laid out in it.
  SymPage* AddHolderWithPage(RECT bounds) {
    SymPageHolder* holder = new SymPageHolder(root, &bounds);
    root->AddChild(holder);
    RECT pb{0, 0, 100, 100};
    SymPage* page = new SymPage(holder, &pb, "Page");
    page->SetPageName("Page");
    holder->AddChild(page);
    return page;
  }
  void Down(int x, int y, UINT keys = 0, HWND to = nullptr) {
    SendMessageA(to ? to : view->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y));
  }
  void Move(int x, int y, UINT keys = MK_LBUTTON, HWND to = nullptr) {
    SendMessageA(to ? to : view->m_hWnd, WM_MOUSEMOVE, keys, MAKELPARAM(x, y));
  }
  void Up(int x, int y, UINT keys = 0, HWND to = nullptr) {
    SendMessageA(to ? to : view->m_hWnd, WM_LBUTTONUP, keys, MAKELPARAM(x, y));
  }
  void Click(int x, int y, UINT keys = 0, HWND to = nullptr) { Down(x, y, keys, to), Up(x, y, keys, to); }
  // The labels of the selection, primary first.
  std::string Selection() {
    std::string names;
    for (SymbolNode* n = root->GetSelection()->GetHeadNode(); n; n = n->next) names += n->symbol->GetNameBuffer();
    return names;
  }
  int CountWith(UINT msg, LPARAM lp) {
    int count = 0;
    for (const auto& r : view->got) count += r.msg == msg && r.lp == lp;
    return count;
  }
  void Paint() {
    InvalidateRect(*view, nullptr, TRUE);
    UpdateWindow(*view);
  }
  COLORREF Pixel(int x, int y) {
    HDC dc = GetDC(*view);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(*view, dc);
    return c;
  }
  // An XOR outline inverts every other pixel of its lines: one of two
  // neighbours along the line differs from the background.
  bool OutlineAt(int x, int y, int dx, int dy) {
    const COLORREF back = root->GetBackgroundColor();
    return Pixel(x, y) != back || Pixel(x + dx, y + dy) != back;
  }
  // A band line (2 pixels wide, on the edge) crosses row y near x.
  bool BandAt(int x, int y) {
    for (int dx = -2; dx <= 1; ++dx)
      if (Pixel(x + dx, y) == RGB(0, 0, 0)) return true;
    return false;
  }
  static bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

  SymbolSession* session;
  DesignView* view;
  SymbolMainList* root;
};

TEST_F(DesignTest, ClicksWithAndWithoutShiftBuildTheSelection) {
  DesignField* a = Add(root, "a", RECT{20, 20, 120, 40});
  DesignField* b = Add(root, "b", RECT{20, 60, 120, 80});
  DesignField* c = Add(root, "c", RECT{150, 20, 250, 40});
  Click(60, 30);
  EXPECT_EQ("a", Selection());
  EXPECT_TRUE(a->IsSoleSelection());
  EXPECT_EQ(1, CountWith(WM_USER + 1014, LPARAM(a)));
  Click(60, 70, MK_SHIFT);
  EXPECT_EQ("ba", Selection());
  EXPECT_TRUE(b->IsPrimarySelection());
  EXPECT_FALSE(a->IsPrimarySelection());
  EXPECT_FALSE(a->IsSoleSelection());
  // Shift on empty space changes nothing and opens no band.
  Click(300, 200, MK_SHIFT);
  EXPECT_EQ("ba", Selection());
  EXPECT_FALSE(session->m_bRubberBand);
  // Shift on a marked symbol takes it out; the one left is the only one.
  Click(60, 30, MK_SHIFT);
  EXPECT_EQ("b", Selection());
  EXPECT_FALSE(a->IsMarked());
  EXPECT_TRUE(b->IsSoleSelection());
  Click(60, 70, MK_SHIFT);
  EXPECT_EQ("", Selection());
  ASSERT_FALSE(view->got.empty());
  EXPECT_EQ(UINT(WM_USER + 1014), view->got.back().msg);
  EXPECT_EQ(0, view->got.back().lp);
  // A click without drag on one of several marked symbols keeps only it; a
  // click on a marked one that is not first makes it primary first.
  Click(60, 30);
  Click(200, 30, MK_SHIFT);
  EXPECT_EQ("ca", Selection());
  Down(60, 30);
  EXPECT_EQ("ac", Selection());
  EXPECT_TRUE(a->IsPrimarySelection());
  Up(60, 30);
  EXPECT_EQ("a", Selection());
  EXPECT_FALSE(c->IsMarked());
  EXPECT_TRUE(a->IsSoleSelection());
}

TEST_F(DesignTest, ARubberBandTakesTheChildrenWhollyInsideTheFirstPrimary) {
  Add(root, "a", RECT{20, 20, 120, 40});
  Add(root, "b", RECT{20, 60, 120, 80});
  Add(root, "c", RECT{150, 20, 250, 40});
  Add(root, "p", RECT{100, 85, 200, 100});  // partly inside the first band
  static const struct {
    POINT anchor, to;  // the band from the press to the release; none: the area itself
    bool mouse;
    const char* selected;
    int multi;  // WM_USER+1068 sent
  } kCases[] = {
      {{10, 10}, {130, 90}, true, "ab", 1},
      {{20, 20}, {120, 80}, false, "ab", 1},  // edges included
      {{260, 15}, {21, 45}, true, "c", 0},
      {{300, 150}, {310, 160}, true, "", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.selected);
    root->SelectInRect(*view, RECT{});  // start from nothing
    view->got.clear();
    Paint();
    const int midY = (c.anchor.y + c.to.y) / 2;
    if (c.mouse) {
      Down(c.anchor.x, c.anchor.y);
      EXPECT_TRUE(session->m_bRubberBand);
      EXPECT_EQ(view->m_hWnd, GetCapture());
      Move(c.to.x, c.to.y);
      // The band is XOR in the background colour: black on the background.
      EXPECT_TRUE(BandAt(c.anchor.x, midY));
      Up(c.to.x, c.to.y);
      EXPECT_FALSE(session->m_bRubberBand);
      EXPECT_EQ(nullptr, GetCapture());
      // The band is gone once the selection is painted.
      EXPECT_FALSE(BandAt(c.anchor.x, midY));
    } else {
      root->SelectInRect(*view, RECT{c.anchor.x, c.anchor.y, c.to.x, c.to.y});
    }
    EXPECT_EQ(c.selected, Selection());
    EXPECT_EQ(c.multi, view->Count(WM_USER + 1068));
    if (SymbolBase* first = root->GetFirstMarked()) {
      // The first added is primary among several; alone it is the only one.
      EXPECT_EQ(c.multi == 1, first->IsPrimarySelection() != 0);
      EXPECT_EQ(c.multi == 0, first->IsSoleSelection() != 0);
    } else {
      EXPECT_EQ(1, view->Count(WM_USER + 1014));
    }
  }
}

TEST_F(DesignTest, TheFormWindowCanRefuseAClickAndABand) {
  DesignField* a = Add(root, "a", RECT{20, 20, 120, 40});
  Add(root, "b", RECT{20, 60, 120, 80});
  Click(60, 30);
  view->answers[WM_USER + 1016] = 1;
  view->got.clear();
  Click(60, 70);
  Click(60, 70, MK_SHIFT);
  Down(300, 200);
  EXPECT_FALSE(session->m_bRubberBand);
  Up(300, 200);
  root->SelectInRect(*view, RECT{0, 0, 400, 300});
  EXPECT_EQ("a", Selection());
  ASSERT_EQ(4, view->Count(WM_USER + 1016));
  EXPECT_EQ(WPARAM(12), view->got.front().wp);
  EXPECT_EQ(LPARAM(a), view->got.front().lp);
  EXPECT_EQ(0, view->Count(WM_USER + 1014));
}

TEST_F(DesignTest, APointerUnderTwoPixelsFromThePressStartsNoDrag) {
  DesignField* a = Add(root, "a", RECT{20, 20, 120, 40});
  Click(60, 30);
  static const struct {
    int dx, dy;
    bool drags;
  } kCases[] = {{1, 1, false}, {-1, 1, false}, {1, -1, false}, {2, 0, true}, {0, -2, true}, {5, 7, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    RECT before = a->GetBoundsRect();
    int x = before.left + 40, y = before.top + 10;
    view->got.clear();
    Down(x, y);
    Move(x + c.dx, y + c.dy);
    EXPECT_EQ(c.drags, session->m_bDragging != 0);
    EXPECT_EQ(c.drags, (a->GetHideBits() & kHideDragging) != 0);
    Up(x + c.dx, y + c.dy);
    RECT want = before;
    if (c.drags) OffsetRect(&want, c.dx, c.dy);
    EXPECT_TRUE(Same(want, a->GetBoundsRect()));
    EXPECT_EQ(0, a->GetHideBits());
    EXPECT_EQ(c.drags ? 1 : 0, view->Count(WM_USER + 1005));
    EXPECT_EQ("a", Selection());
  }
}

TEST_F(DesignTest, AGroupMoveKeepsTheRelativePlacesAndReportsEachSymbol) {
  DesignField* a = Add(root, "a", RECT{20, 20, 120, 40});
  DesignField* b = Add(root, "b", RECT{40, 60, 140, 80});
  Click(60, 30);
  Click(60, 70, MK_SHIFT);
  view->got.clear();
  view->reported.clear();
  Down(60, 70);
  Move(75, 90);
  EXPECT_TRUE(b->GetHideBits() & kHideDragging);
  EXPECT_TRUE(a->GetHideBits() & kHideDragging);
  // The outlines are drawn where the symbols now are.
  EXPECT_TRUE(OutlineAt(a->GetBoundsRect().left + 10, a->GetBoundsRect().top, 1, 0));
  Move(90, 110);
  Up(90, 110);
  EXPECT_TRUE(Same(RECT{50, 60, 150, 80}, a->GetBoundsRect()));
  EXPECT_TRUE(Same(RECT{70, 100, 170, 120}, b->GetBoundsRect()));
  EXPECT_EQ(1, CountWith(WM_USER + 1005, LPARAM(a)));
  EXPECT_EQ(1, CountWith(WM_USER + 1005, LPARAM(b)));
  ASSERT_EQ(1, view->Count(WM_USER + 1071));
  EXPECT_EQ(UINT(WM_USER + 1071), view->got.back().msg);
  // The primary's bounds went to the form window at every step.
  ASSERT_FALSE(view->reported.empty());
  EXPECT_TRUE(Same(b->GetBoundsRect(), view->reported.back()));
  EXPECT_EQ("ba", Selection());
}

// A stored layout may give a field less room than a resize would leave
// it (a label beside a one-row box, say): a drag moves it as it is, its
// label and data box in their places, and only a resize grows it.
TEST_F(DesignTest, ADragMovesAFieldSmallerThanItsSmallestSizeWithoutReshapingIt) {
  DesignField* a = Add(root, "a", RECT{20, 20, 120, 41}, 150, 34);
  const RECT label = a->GetLabelRect(), data = a->GetDataRect();
  Click(60, 30);
  Down(60, 30);
  Move(70, 45);
  Move(80, 60);
  Up(80, 60);
  const RECT& b = a->GetBoundsRect();
  EXPECT_TRUE(Same(RECT{40, 50, 140, 71}, b)) << b.left << "," << b.top << "-" << b.right << "," << b.bottom;
  EXPECT_TRUE(Same(label, a->GetLabelRect()));
  EXPECT_TRUE(Same(data, a->GetDataRect()));
}

TEST_F(DesignTest, AMoveIntoAPageReparentsEveryMarkedSymbol) {
  SymPage* page = AddHolderWithPage(RECT{20, 120, 380, 290});
  DesignField* a = Add(root, "a", RECT{20, 20, 120, 40});
  DesignField* b = Add(root, "b", RECT{20, 50, 120, 70});
  Pump();
  Click(60, 30);
  Click(60, 60, MK_SHIFT);
  view->got.clear();
  POINT inPage{80, 50};
  MapWindowPoints(page->m_hWnd, *view, &inPage, 1);
  Down(70, 60);
  Move(72, 63);
  Move(inPage.x, inPage.y);
  Up(inPage.x, inPage.y);
  EXPECT_EQ(page, b->GetParent());
  EXPECT_EQ(page, a->GetParent());
  EXPECT_TRUE(page->ContainsChild(a));
  EXPECT_FALSE(root->ContainsChild(b));
  // In the page's coordinates, at the same distance from each other.
  EXPECT_TRUE(Same(RECT{30, 40, 130, 60}, b->GetBoundsRect()));
  EXPECT_TRUE(Same(RECT{30, 10, 130, 30}, a->GetBoundsRect()));
  EXPECT_EQ(1, CountWith(WM_USER + 1005, LPARAM(a)));
  EXPECT_EQ(1, CountWith(WM_USER + 1005, LPARAM(b)));
  EXPECT_EQ(1, view->Count(WM_USER + 1071));
  EXPECT_EQ(0, a->GetHideBits());
}

TEST_F(DesignTest, CtrlClickOnAPageStartsARubberBandInsideIt) {
  SymPage* page = AddHolderWithPage(RECT{20, 20, 380, 290});
  DesignField* a = Add(page, "a", RECT{5, 5, 100, 25});
  Add(page, "b", RECT{5, 40, 100, 60});
  Add(page, "c", RECT{150, 40, 250, 60});
  Pump();
  // Without Ctrl the page itself is the hit.
  Click(120, 80, 0, page->m_hWnd);
  EXPECT_EQ("Page", Selection());
  Down(120, 80, MK_CONTROL, page->m_hWnd);
  EXPECT_TRUE(session->m_bRubberBand);
  EXPECT_EQ(page->m_hWnd, session->m_bandHost);
  Move(1, 1, MK_LBUTTON | MK_CONTROL, page->m_hWnd);
  Up(1, 1, MK_CONTROL, page->m_hWnd);
  EXPECT_EQ("ab", Selection());
  EXPECT_TRUE(a->IsPrimarySelection());
  EXPECT_EQ(1, view->Count(WM_USER + 1068));
}

TEST_F(DesignTest, AResizeFlipsPastTheOppositeEdgeAndStopsAtTheSmallestSize) {
  static const struct {
    const char* name;
    int minW, minH;
    POINT press, to;
    RECT want;
    int handlesWhileDragging;
  } kCases[] = {
      {"right past left", 0, 0, {205, 120}, {60, 120}, {55, 100, 100, 140}, kEdgeLeft},
      {"bottom past top", 0, 0, {150, 145}, {150, 80}, {100, 75, 200, 100}, kEdgeTop},
      {"left stops at the width", 60, 20, {95, 120}, {190, 120}, {140, 100, 200, 140}, kEdgeLeft},
      {"top stops at the height", 60, 20, {150, 95}, {150, 135}, {100, 120, 200, 140}, kEdgeTop},
      {"corner grows", 0, 0, {205, 145}, {215, 150}, {100, 100, 210, 145}, kEdgeRight | kEdgeBottom},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DesignField* f = Add(root, "f", RECT{100, 100, 200, 140}, c.minW, c.minH);
    Click(150, 120);
    ASSERT_TRUE(f->IsSoleSelection());
    view->got.clear();
    Down(c.press.x, c.press.y);
    EXPECT_NE(0, root->GetResizeHandles());
    Move(c.to.x, c.to.y);
    EXPECT_TRUE(session->m_bDragging);
    EXPECT_EQ(c.handlesWhileDragging, root->GetResizeHandles());
    EXPECT_TRUE(Same(c.want, f->GetBoundsRect()));
    Up(c.to.x, c.to.y);
    EXPECT_EQ(0, root->GetResizeHandles());
    EXPECT_TRUE(Same(c.want, f->GetBoundsRect()));
    EXPECT_EQ(1, CountWith(WM_USER + 1005, LPARAM(f)));
    root->RemoveChild(f, TRUE);
    root->GetSelection()->RemoveAll(FALSE);
    delete f;
  }
}

TEST_F(DesignTest, TheDividerMovesBetweenLabelAndDataWithinTheirSmallestWidths) {
  DesignField* f = Add(root, "f", RECT{100, 100, 200, 140});
  f->SetHandleMask(0x1FF);
  Click(150, 110);
  view->got.clear();
  Down(140, 120);  // on the divider's handle
  EXPECT_EQ(kEdgeSplit, root->GetResizeHandles());
  static const struct {
    int x;
    int labelRight, dataLeft;
  } kSteps[] = {{160, 60, 61}, {250, 69, 70}, {0, 25, 26}, {150, 50, 51}};  // from a clamp the divider meets the pointer
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.x);
    Move(step.x, 120);
    EXPECT_EQ(step.labelRight, f->GetLabelRect().right);
    EXPECT_EQ(step.dataLeft, f->GetDataRect().left);
    EXPECT_EQ(100, f->GetDataRect().right);
    EXPECT_TRUE(Same(RECT{100, 100, 200, 140}, f->GetBoundsRect()));
  }
  Up(150, 120);
  EXPECT_EQ(50, f->GetLabelRect().right);
  EXPECT_EQ(0, root->GetResizeHandles());
  EXPECT_EQ(1, CountWith(WM_USER + 1005, LPARAM(f)));
}

TEST_F(DesignTest, ADividerUnderALabelAboveTheDataMovesTheBottomAndKeepsTheLabelsSmallestHeight) {
  DesignField* f = Add(root, "f", RECT{100, 100, 200, 140});
  f->SetLabelPosition(0, FALSE);
  f->SetLabelRect(RECT{0, 0, 100, 15});
  f->SetDataRect(RECT{0, 16, 100, 40});
  f->SetHandleMask(0x1FF);
  Click(150, 130);
  Down(150, 115);  // on the divider's handle, under the label's middle
  EXPECT_EQ(kEdgeSplit, root->GetResizeHandles());
  static const struct {
    int y;
    int bottom, labelBottom;
  } kSteps[] = {{125, 150, 26}, {100, 134, 10}, {110, 134, 10}};  // 100: the label keeps 10
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.y);
    Move(150, step.y);
    EXPECT_TRUE(Same(RECT{100, 100, 200, step.bottom}, f->GetBoundsRect()));
    EXPECT_EQ(step.labelBottom, f->GetLabelRect().bottom);
    EXPECT_EQ(step.labelBottom, f->GetDataRect().top);
  }
  Up(150, 110);
  EXPECT_TRUE(Same(RECT{100, 100, 200, 134}, f->GetBoundsRect()));
  EXPECT_EQ(0, root->GetResizeHandles());
}

TEST_F(DesignTest, AlignToGridSnapsTheOutlineWhileResizingAndTheBoundsOnRelease) {
  SymbolOptions& o = session->GetOptions();
  o.gridWidth = o.gridHeight = 10;
  o.alignOn = 1;
  o.alignEdge = 1;
  DesignField* f = Add(root, "f", RECT{100, 100, 200, 140});
  Click(150, 120);
  Paint();
  view->reported.clear();
  Down(205, 120);
  Move(228, 120);
  // The symbol follows the pointer; the outline and the report snap.
  EXPECT_EQ(223, f->GetBoundsRect().right);
  ASSERT_FALSE(view->reported.empty());
  EXPECT_TRUE(Same(RECT{100, 100, 220, 140}, view->reported.back()));
  EXPECT_TRUE(OutlineAt(219, 110, 0, 1));
  EXPECT_FALSE(OutlineAt(222, 110, 0, 1));
  Move(236, 120);
  EXPECT_EQ(231, f->GetBoundsRect().right);
  EXPECT_TRUE(Same(RECT{100, 100, 230, 140}, view->reported.back()));
  EXPECT_TRUE(OutlineAt(229, 110, 0, 1));
  EXPECT_FALSE(OutlineAt(219, 110, 0, 1));  // the last outline taken off
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(*view, "symdesign_resize.bmp", &colours));
  EXPECT_GE(colours, 2);
  Up(236, 120);
  EXPECT_TRUE(Same(RECT{100, 100, 230, 140}, f->GetBoundsRect()));
}

TEST_F(DesignTest, HandlesAreDrawnForTheOnlyMarkedSymbolAndTheCursorFollowsThem) {
  session->GetOptions().showGrid = 1;
  session->GetOptions().gridWidth = session->GetOptions().gridHeight = 10;
  DesignField* a = Add(root, "a", RECT{100, 100, 200, 140});
  DesignField* b = Add(root, "b", RECT{100, 200, 200, 240});
  Click(150, 120);
  Paint();
  // The right handle: white inside a frame in the highlight colour.
  EXPECT_EQ(RGB(255, 255, 255), Pixel(205, 120));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT) & 0xFFFFFF, Pixel(209, 122));
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(*view, "symdesign_handles.bmp", &colours));
  EXPECT_GE(colours, 5);
  Move(205, 120, 0);
  EXPECT_EQ(LoadCursor(nullptr, IDC_SIZEWE), GetCursor());
  Move(205, 145, 0);
  EXPECT_EQ(LoadCursor(nullptr, IDC_SIZENWSE), GetCursor());
  Move(150, 120, 0);
  EXPECT_EQ(session->m_moveCursor, GetCursor());
  EXPECT_NE(nullptr, session->m_moveCursor);
  Move(300, 20, 0);
  EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), GetCursor());
  // With two marked no handles are drawn nor hit.
  Click(150, 220, MK_SHIFT);
  EXPECT_FALSE(a->IsSoleSelection());
  Paint();
  EXPECT_EQ(root->GetBackgroundColor(), Pixel(209, 122));
  Move(205, 120, 0);
  EXPECT_EQ(session->m_moveCursor, GetCursor());
  EXPECT_TRUE(b->IsPrimarySelection());
  // Screenshot with the band open over the two marked symbols.
  Down(50, 50);
  Move(250, 260);
  EXPECT_TRUE(zwutltest::SaveScreenshot(*view, "symdesign_band.bmp", &colours));
  EXPECT_GE(colours, 4);
  Up(250, 260);
  EXPECT_EQ("ab", Selection());
}

TEST_F(DesignTest, ArrowKeyNudgesMoveByTheStepButNeverToZero) {
  const int step = CAppEnv::GetArrowKeyStepSize();
  ASSERT_GT(step, 0);
  static const struct {
    int direction;
    int at;  // x for left and right, y for up and down, in steps plus
    int plus;
    int movedBy;
  } kCases[] = {
      {kNudgeLeft, 1, 0, 0},    // at the step: stays
      {kNudgeLeft, 1, 1, -1},   // at step + 1: to 1
      {kNudgeRight, 1, 0, 1},
      {kNudgeUp, 1, 0, 0},
      {kNudgeUp, 2, 0, -1},
      {kNudgeDown, 0, 1, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.direction << " at " << c.at << " steps + " << c.plus);
    int v = c.at * step + c.plus;
    BOOL across = c.direction == kNudgeLeft || c.direction == kNudgeRight;
    RECT start = across ? RECT{v, 50, v + 40, 70} : RECT{50, v, 90, v + 20};
    DesignField* f = Add(root, "f", start);
    DesignField* g = Add(root, "g", RECT{200, 200, 240, 220});
    root->SelectInRect(*view, RECT{0, 0, 400, 300});
    EXPECT_TRUE(root->NudgeSelection(c.direction));
    RECT want = start;
    OffsetRect(&want, across ? c.movedBy * step : 0, across ? 0 : c.movedBy * step);
    EXPECT_TRUE(Same(want, f->GetBoundsRect()));
    EXPECT_GT(across ? f->GetBoundsRect().left : f->GetBoundsRect().top, 0);
    EXPECT_NE(200, across ? g->GetBoundsRect().left : g->GetBoundsRect().top);  // every marked one moves
    root->GetSelection()->RemoveAll(FALSE);
    root->RemoveChild(f, TRUE);
    root->RemoveChild(g, TRUE);
    delete f;
    delete g;
  }
  EXPECT_FALSE(root->NudgeSelection(kNudgeRight));  // nothing marked
}

}  // namespace symdesigntest

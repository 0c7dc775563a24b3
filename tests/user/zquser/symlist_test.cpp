// Symbol lists and the root list of a form view, hosted in a test scroll
// view that records the messages of the symbols and answers them.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "afxscroll.h"
#include "mbutil.h"
#include "symlist.h"
#include "symmain.h"
#include "symsession.h"
#include "symviewtest.h"
#include "zwutlshot.h"

namespace symlisttest {

using symviewtest::Field;
using symviewtest::TestView;
using symviewtest::Box;
using symviewtest::Pump;

class SymbolListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = new SymbolSession(GetModuleHandleA(nullptr));
    view = new TestView;
    ASSERT_TRUE(view->CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW)), "Form",
                               WS_POPUP | WS_VISIBLE, RECT{10, 10, 330, 250}, nullptr, 0));
    root = new SymbolMainList(view, session, 0, "Form (server)", nullptr, 0);
    view->root = root;
  }
  void TearDown() override {
    view->root = nullptr;
    delete root;
    view->DestroyWindow();
    delete session;
  }
  Field* Add(SymbolList* list, const char* label, RECT b, int index = -1) {
    Field* f = new Field(list, label, b, index);
    list->AddChild(f);
    return f;
  }
  std::vector<const char*> Order(SymbolList* list) {
    std::vector<const char*> names;
    for (SymbolBase* s = list->GetFirstChild(); s; s = list->GetNextChild(s)) names.push_back(s->GetNameBuffer());
    return names;
  }
  SymbolSession* session;
  TestView* view;
  SymbolMainList* root;
};

TEST_F(SymbolListTest, ChildrenKeepTabOrder) {
  Add(root, "c", RECT{50, 10, 90, 30}, 2);
  Add(root, "free-low", RECT{0, 100, 40, 120});
  Add(root, "a", RECT{10, 10, 40, 30}, 2);     // same index and top: by left
  Add(root, "first", RECT{200, 200, 240, 220}, 1);
  Add(root, "free-high", RECT{80, 50, 120, 70});
  Add(root, "same", RECT{10, 10, 40, 30}, 2);  // a taken position: goes first
  std::vector<const char*> want{"first", "same", "a", "c", "free-high", "free-low"};
  auto got = Order(root);
  ASSERT_EQ(want.size(), got.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_STREQ(want[i], got[i]) << i;
  EXPECT_TRUE(root->IsRegistered(root->GetFirstChild()));
}

TEST_F(SymbolListTest, AdoptingAnAncestorFailsAndContentBoundsHoldTheOrigin) {
  POINT corner;
  RECT bounds;
  root->GetContentBounds(&corner, &bounds, FALSE);
  EXPECT_EQ(0x7FFFFFFF, corner.x);
  EXPECT_EQ(0x7FFFFFFF, corner.y);
  RECT none{0, 0, 0, 0};
  EXPECT_TRUE(EqualRect(&bounds, &none));
  Add(root, "a", RECT{30, 40, 70, 60});
  Add(root, "b", RECT{100, 20, 150, 90});
  root->GetContentBounds(&corner, &bounds, FALSE);
  EXPECT_EQ(30, corner.x);
  EXPECT_EQ(20, corner.y);
  RECT want{0, 0, 150, 90};
  EXPECT_TRUE(EqualRect(&bounds, &want));
  EXPECT_FALSE(root->AddChild(root));
  Field* f = Add(root, "c", RECT{0, 0, 10, 10});
  EXPECT_FALSE(root->AddChild(f));  // already a child
}

TEST_F(SymbolListTest, RunModeClicksAndCursors) {
  Field* field = Add(root, "field", RECT{10, 10, 150, 30});
  Box* box = new Box(root, "box", RECT{100, 100, 250, 200});
  box->SetZOrder(5);
  root->AddChild(box);
  Field* under = Add(root, "under", RECT{120, 120, 200, 140});
  under->SetZOrder(1);
  // A label click reports the symbol; a value click presses it.
  SendMessageA(*view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 15));
  ASSERT_EQ(1, view->Count(WM_USER + 1007));
  EXPECT_EQ(LPARAM(field), view->got.back().lp);
  EXPECT_EQ(WPARAM(0), view->got.back().wp);
  SendMessageA(*view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 15));
  EXPECT_EQ(1, field->downs);
  // The child wholly inside a box drawn over it is empty space.
  SendMessageA(*view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(170, 130));
  EXPECT_EQ(0, under->downs);
  EXPECT_EQ(nullptr, root->GetPressedSymbol());
  SendMessageA(*view, WM_LBUTTONUP, 0, MAKELPARAM(170, 130));
  // I-beam over a value, the arrow elsewhere.
  SendMessageA(*view, WM_MOUSEMOVE, 0, MAKELPARAM(100, 15));
  EXPECT_EQ(LoadCursor(nullptr, IDC_IBEAM), GetCursor());
  SendMessageA(*view, WM_MOUSEMOVE, 0, MAKELPARAM(15, 15));
  EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), GetCursor());
}

TEST_F(SymbolListTest, HelpHitTestPostsTheSymbolAndRestoresTheMode) {
  Field* field = Add(root, "field", RECT{10, 10, 150, 30});
  SendMessageA(*view, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
  EXPECT_EQ(99999, SendMessageA(*view, WM_HELPHITTEST, 0, MAKELPARAM(20, 20)));
  EXPECT_EQ(0, root->GetDesignMode());
  EXPECT_EQ(0, view->Count(WM_USER + 1011));  // posted, not sent
  Pump();
  ASSERT_EQ(1, view->Count(WM_USER + 1011));
  EXPECT_EQ(LPARAM(field), view->got.back().lp);
}

TEST_F(SymbolListTest, TabWrapsAtTheRootAndStaysOnALoneField) {
  Field* lone = Add(root, "lone", RECT{10, 10, 150, 30});
  lone->SetFocus(*view);
  ASSERT_EQ(lone, root->GetActiveSymbol());
  EXPECT_EQ(1, view->Count(WM_USER + 1023));
  lone->TabToNext(FALSE);
  EXPECT_EQ(lone, root->GetActiveSymbol());
  Field* second = Add(root, "second", RECT{10, 50, 150, 70});
  Field* readOnly = Add(root, "none", RECT{10, 90, 150, 110});
  readOnly->SetAccessMode(nullptr, 0);
  second->TabToNext(FALSE);  // from the active one, whoever asks
  EXPECT_EQ(second, root->GetActiveSymbol());
  second->TabToNext(FALSE);
  EXPECT_EQ(lone, root->GetActiveSymbol());
  lone->TabToNext(TRUE);
  EXPECT_EQ(second, root->GetActiveSymbol());
  EXPECT_EQ(lone, root->GetFirstTabSymbol(TRUE));
  EXPECT_EQ(second, root->GetLastTabSymbol(TRUE));
}

// A field that may be tabbed to but takes no activation (a view field
// without a page) is passed over both ways, and a form of such fields alone
// keeps the focus where it is.
TEST_F(SymbolListTest, TabPassesOverAFieldThatRefusesTheFocus) {
  struct Refusing : Field {
    using Field::Field;
    BOOL CanActivate(HWND) override { return FALSE; }
  };
  Field* first = Add(root, "first", RECT{10, 10, 150, 30});
  auto* refusing = new Refusing(root, "refusing", RECT{10, 50, 150, 70});
  root->AddChild(refusing);
  Field* last = Add(root, "last", RECT{10, 90, 150, 110});
  first->SetFocus(*view);
  first->TabToNext(FALSE);
  EXPECT_EQ(last, root->GetActiveSymbol());
  last->TabToNext(TRUE);
  EXPECT_EQ(first, root->GetActiveSymbol());
  first->TabToNext(TRUE);  // wraps past the refusing one's place at the end
  EXPECT_EQ(last, root->GetActiveSymbol());
  last->TabToNext(FALSE);
  EXPECT_EQ(first, root->GetActiveSymbol());
}

TEST_F(SymbolListTest, AlignmentResizeCursorAndAttachmentWindow) {
  static const struct {
    int how;
    POINT want;
  } kCases[] = {{1, {10, 60}}, {3, {50, 60}}, {5, {30, 60}}, {6, {60, 10}}, {7, {60, 30}}, {2, {10, 60}}, {4, {50, 60}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    Field* anchor = Add(root, "anchor", RECT{10, 10, 110, 50});
    Field* other = Add(root, "other", RECT{60, 60, 120, 80});
    root->GetSelection()->AddTail(anchor);
    root->GetSelection()->AddTail(other);
    root->AlignSelected(*view, c.how);
    EXPECT_EQ(c.want.x, other->GetBoundsRect().left);
    EXPECT_EQ(c.want.y, other->GetBoundsRect().top);
    root->GetSelection()->RemoveAll(FALSE);
    root->RemoveChild(anchor, TRUE), delete anchor;
    root->RemoveChild(other, TRUE), delete other;
  }
  Field* label = Add(root, "label", RECT{10, 10, 110, 50});
  EXPECT_FALSE(root->SetResizeCursor(16 + 1));
  root->GetSelection()->AddTail(label);
  label->SetLabelPosition(1, FALSE);
  EXPECT_TRUE(root->SetResizeCursor(16));
  EXPECT_EQ(LoadCursor(nullptr, IDC_SIZEWE), GetCursor());
  label->SetLabelPosition(0, FALSE);
  root->SetResizeCursor(16);
  EXPECT_EQ(LoadCursor(nullptr, IDC_SIZENS), GetCursor());
  root->GetSelection()->RemoveAll(FALSE);

  Field* a1 = Add(root, "a1", RECT{0, 0, 10, 10});
  Field* a2 = Add(root, "a2", RECT{0, 20, 10, 30});
  a1->kind = a2->kind = 1;
  HWND shared = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 10, 10, *view, nullptr, nullptr, nullptr);
  root->SetAttachmentWindow(shared, a1);
  root->HandOverAttachmentWindow(a1);
  EXPECT_EQ(a2, root->GetAttachmentOwner());
  root->RemoveChild(a1, TRUE), delete a1;
  root->HandOverAttachmentWindow(a2);
  EXPECT_FALSE(IsWindow(shared));
  EXPECT_EQ(nullptr, root->GetAttachmentWindow());
}

TEST_F(SymbolListTest, DirectAndBufferedPaintLeaveTheSamePixelsAndTheGridStartsBelowTheTop) {
  Add(root, "a", RECT{10, 10, 150, 30});
  Add(root, "b", RECT{40, 60, 200, 90});
  root->m_mode = 1;
  session->GetOptions().showGrid = 1;
  session->GetOptions().gridWidth = 10;
  session->GetOptions().gridHeight = 10;
  auto grab = [&](BOOL buffered) {
    view->bufferedPaint = buffered;
    RedrawWindow(*view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    std::vector<COLORREF> px;
    HDC dc = GetDC(*view);
    for (int y = 0; y < 120; y += 3)
      for (int x = 0; x < 240; x += 3) px.push_back(GetPixel(dc, x, y));
    ReleaseDC(*view, dc);
    return px;
  };
  auto direct = grab(FALSE);
  auto buffered = grab(TRUE);
  EXPECT_EQ(direct, buffered);
  HDC dc = GetDC(*view);
  EXPECT_EQ(RGB(160, 160, 164), GetPixel(dc, 5, 10));   // first line below the top
  EXPECT_NE(RGB(160, 160, 164), GetPixel(dc, 5, 0));    // not on the top edge
  EXPECT_EQ(RGB(0, 0, 200), GetPixel(dc, 20, 20));
  ReleaseDC(*view, dc);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(*view, "symlist_design_grid.bmp", &colours));
  EXPECT_GE(colours, 3);
}

}  // namespace symlisttest

namespace symlisttest {

// The grid on its own: the first line strictly below a top (or right of a
// left) that lies on a grid line, at the edge itself when it is negative.
TEST_F(SymbolListTest, TheGridStartsBelowTheEdgeOrAtANegativeEdge) {
  root->m_mode = 1;
  session->GetOptions().showGrid = 1;
  session->GetOptions().gridWidth = 10;
  session->GetOptions().gridHeight = 10;
  static const struct {
    int edge;
    int lines[3];  // the first three lines, in logical units
  } kCases[] = {{0, {10, 20, 30}}, {10, {20, 30, 40}}, {3, {10, 20, 30}}, {-13, {-13, -3, 7}}, {-10, {-10, 0, 10}}};
  const COLORREF kGrid = RGB(160, 160, 164);
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 100, 100);
  HGDIOBJ old = SelectObject(mem, bmp);
  // Logical -20 is the bitmap's first pixel.
  SetViewportOrgEx(mem, 20, 20, nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.edge);
    PatBlt(mem, -20, -20, 100, 100, WHITENESS);
    RECT area{c.edge, c.edge, 70, 70};
    root->DrawGrid(mem, &area);
    // Along the diagonal just inside the area: a line exactly where asked.
    for (int at = c.edge; at < c.lines[2] + 1; ++at) {
      SCOPED_TRACE(at);
      bool line = at == c.lines[0] || at == c.lines[1] || at == c.lines[2];
      EXPECT_EQ(line, GetPixel(mem, 65, at) == kGrid);  // horizontal line
      EXPECT_EQ(line, GetPixel(mem, at, 65) == kGrid);  // vertical line
    }
  }
  // Neither outside design mode nor with the grid option off.
  root->m_mode = 0;
  PatBlt(mem, -20, -20, 100, 100, WHITENESS);
  RECT area{-13, -13, 70, 70};
  root->DrawGrid(mem, &area);
  EXPECT_NE(kGrid, GetPixel(mem, 65, -13));
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

}  // namespace symlisttest

namespace symlisttest {

// A field whose value text the tooltip reads.
class TextField : public Field {
 public:
  TextField(SymbolList* parent, RECT b, const std::string& value) : Field(parent, "f", b), value(value) {}
  BOOL HitTestEditText(int x, int y) override { return HitTestValue(x, y); }
  const char* GetTextAt(int, int) override { return value.c_str(); }
  std::string value;
};

// The tooltip of the value under the cursor: none when the value fits its
// data rectangle (30 by 20 pixels here), the whole value when it does not,
// and a value too long for the work area cut with "..." between characters
// (Shift-JIS: a lead byte is never left without its trail byte).
TEST_F(SymbolListTest, TheValueTooltipOnlyWhenTheValueDoesNotFitCutOnCharacters) {
  // Two-byte characters and spaces after one, two or three letters: one of
  // them puts the cut on a trail byte.
  auto kana = [](const char* start) {
    std::string text = start;
    while (text.size() < 1500) text += "\x82\xa0 ";
    return text;
  };
  static const struct {
    const char* name;
    std::string value;
    bool shown, cut;
  } kCases[] = {
      {"fits", "ab", false, false},
      {"too wide", "abcdefghijklmnop", true, false},
      {"too tall", "ab cd ef gh", true, false},
      {"too long 1", kana("x"), true, true},
      {"too long 2", kana("xy"), true, true},
      {"too long 3", kana("xyz"), true, true},
  };
  InitMbutilExt(5);
  // The form lies at 10, 10 on the screen; the value of the field from 41.
  TextField* f = new TextField(root, RECT{20, 20, 91, 40}, "");
  root->AddChild(f);
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    f->value = c.value;
    SetCursorPos(10 + 20 + 50, 10 + 30);
    NMTTDISPINFOA info{};
    SymbolBase* hit = nullptr;
    ASSERT_TRUE(root->GetToolTipText(*view, &info, &hit));
    EXPECT_EQ(f, hit);
    std::string tip = info.lpszText;
    if (!c.shown) {
      EXPECT_EQ("", tip);
      continue;
    }
    if (!c.cut) {
      EXPECT_EQ(c.value, tip);
      continue;
    }
    ASSERT_GT(tip.size(), 4u);
    EXPECT_EQ("...", tip.substr(tip.size() - 3));
    EXPECT_LT(tip.size(), 1000u);
    std::string kept = tip.substr(0, tip.size() - 3);
    EXPECT_EQ(c.value.substr(0, kept.size()), kept);
    EXPECT_NE('\x82', kept.back());  // no lead byte without its trail
    // The cut tip fits below the cursor in the work area.
    HDC dc = GetDC(*view);
    RECT r{0, 0, 30, 20};
    DrawTextA(dc, tip.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK);
    ReleaseDC(*view, dc);
    EXPECT_LE(r.bottom - r.top, work.bottom - 40 - 20);
  }
  InitMbutilExt(0);
  // Empty space gives no symbol and no text; outside the form no tooltip.
  SetCursorPos(10 + 200, 10 + 200);
  NMTTDISPINFOA info{};
  SymbolBase* hit = f;
  EXPECT_TRUE(root->GetToolTipText(*view, &info, &hit));
  EXPECT_EQ(nullptr, hit);
  EXPECT_STREQ("", info.lpszText);
  SetCursorPos(600, 600);
  EXPECT_FALSE(root->GetToolTipText(*view, &info, &hit));
}

}  // namespace symlisttest

// The table symbol and its grid window in step: the grid of a design view
// (its horizontal scroll bar is the grid kit's to keep, which hides it for
// good once nothing needs scrolling: not tested here),
// its place 2 pixels outside the symbol's bounds, Tab moving on to the
// next field, a click loading an unloaded table, and copy and paste.
#include <gtest/gtest.h>

#include "afxprint.h"
#include "symmain.h"
#include "symviewtest.h"
#include "tablefieldtest.h"
#include "zwutlshot.h"

namespace tabletest {
namespace tablesymtest {

class TableSymbolTest : public TableFieldTest {
protected:
  // The grid window's rectangle in its parent's client coordinates,
  // "left,top,right,bottom".
  std::string GridRect()
  {
    RECT r{};
    table_->GetWindowRect(&r);
    MapWindowPoints(nullptr, ::GetParent(table_->m_hWnd), reinterpret_cast<POINT*>(&r), 2);
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }
  symviewtest::Field* AddField(RECT bounds, int index)
  {
    auto* f = new symviewtest::Field(view_->GetSymbolList(), "f", bounds, index);
    view_->GetSymbolList()->AddChild(f);
    return f;
  }
};

TEST_F(TableSymbolTest, TheGridOfADesignViewIsNotLive)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 3)));
  EXPECT_EQ(TableSymbol::kGridId, GetDlgCtrlID(table_->m_hWnd));
  EXPECT_EQ(1, table_->IsInteractive());
  EXPECT_FALSE(GetWindowLongA(table_->m_hWnd, GWL_STYLE) & WS_HSCROLL);
  EXPECT_EQ(7, table_->GetKind());

  view_->GetSymbolList()->RemoveChild(table_, TRUE);
  view_->GetSymbolList()->m_mode = 1;
  PlaceTable();
  EXPECT_EQ(0, table_->IsInteractive());
  // A design view's grid keeps its horizontal bar, greyed while its
  // columns fit.
  ASSERT_TRUE(table_->BuildColumns(Field(kTable)));
  table_->Redraw();
  EXPECT_TRUE(GetWindowLongA(table_->m_hWnd, GWL_STYLE) & WS_HSCROLL);
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetScrollBarInfo(table_->m_hWnd, OBJID_HSCROLL, &bar));
  EXPECT_FALSE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  // A click on a design view's table loads nothing.
  table_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
  table_->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
  EXPECT_TRUE(table_->IsUnloaded());
  view_->GetSymbolList()->m_mode = 0;
}

TEST_F(TableSymbolTest, MovingTheFieldKeepsTheTwoPixelMargin)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 3)));
  EXPECT_EQ("8,8,592,252", GridRect());
  table_->SetBounds(RECT{11, 10, 591, 250}, TRUE);
  table_->OnBoundsChanged(table_->GetBoundsRect());
  EXPECT_EQ("9,8,593,252", GridRect());
}

TEST_F(TableSymbolTest, TabAndShiftTabMoveToTheNeighbouringFields)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 3)));
  table_->SetIndex(2);
  symviewtest::Field* before = AddField(RECT{10, 260, 100, 280}, 1);
  symviewtest::Field* after = AddField(RECT{110, 260, 200, 280}, 3);
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  SymbolMainList* list = view_->GetSymbolList();
  list->SetActiveSymbol(table_);
  table_->SendMessage(WM_KEYDOWN, VK_TAB, 1);
  EXPECT_EQ(after, list->GetActiveSymbol());
  list->SetActiveSymbol(table_);
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  table_->SendMessage(WM_KEYDOWN, VK_TAB, 1);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(before, list->GetActiveSymbol());
}

TEST_F(TableSymbolTest, AClickLoadsAnUnloadedTable)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 3)));
  ASSERT_TRUE(table_->BuildColumns(Field(kTable)));
  ASSERT_TRUE(table_->IsUnloaded());
  table_->UpdateWindow();
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(table_->m_hWnd, "tablefield_unloaded.bmp", &colours));
  table_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
  table_->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
  EXPECT_FALSE(table_->IsUnloaded());
  EXPECT_EQ(3u, table_->GetRowCount());
  table_->UpdateWindow();
  EXPECT_TRUE(zwutltest::SaveScreenshot(table_->m_hWnd, "tablefield_loaded.bmp", &colours));
}

// The form's printout, into a bitmap the size of the form: the grid's rows
// in the table's place, the same in a preview.
TEST_F(TableSymbolTest, TheFormsPrintoutDrawsTheGridInPlace)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 3)));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  for (BOOL preview : {FALSE, TRUE}) {
    SCOPED_TRACE(preview);
    HDC screen = GetDC(nullptr);
    HDC page = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 600, 260);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(page, bitmap);
    const RECT all{0, 0, 600, 260};
    FillRect(page, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    CDC dc(page);
    CPrintInfo info;
    info.m_bPreview = preview;
    info.m_rectDraw = all;
    view_->Print(&dc, &info);
    // Dark text in the first data row, nothing dark below the table.
    int dark = 0, below = 0;
    for (int y = 0; y < 260; ++y)
      for (int x = 0; x < 600; ++x) {
        const COLORREF c = GetPixel(page, x, y);
        const bool isDark = GetRValue(c) + GetGValue(c) + GetBValue(c) < 200;
        if (isDark && y > 30 && y < 50)
          ++dark;
        if (isDark && y > 255)
          ++below;
      }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(0, below);
    SelectObject(page, old);
    DeleteObject(bitmap);
    DeleteDC(page);
  }
}

TEST_F(TableSymbolTest, PasteOnlyWithTextOnTheClipboard)
{
  ASSERT_NO_FATAL_FAILURE(Open(OrdersFixture("", "", 3)));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_FALSE(TableSymbol::CanPaste());
  ASSERT_TRUE(OpenClipboard(nullptr));
  HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 4);
  memcpy(GlobalLock(text), "abc", 4);
  GlobalUnlock(text);
  SetClipboardData(CF_TEXT, text);
  CloseClipboard();
  EXPECT_TRUE(TableSymbol::CanPaste());
  // No cell editor open: nothing to copy.
  EXPECT_FALSE(table_->CanCopy());
}

}  // namespace tablesymtest
}  // namespace tabletest

// The object list's report list in a window of its own: the title tip only
// over a cut cell, with the row's colours; Alt+click edits the label; the
// favorites column keeps its width; cells and tips follow moved columns;
// the header's image moves its text; keys hide the tip.
#include "tsilistctrl.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "ctltest.h"

namespace tsilistctrltest {

class ListHost : public CWnd {};

class TSIListCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests move over the list with messages of their own. The pointer
    // rests off the window: where a window test before left it over a cut
    // cell, the list would show and hide tips of its own for it.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    ASSERT_TRUE(ctltest::CreateTopWindow(host_, "List Host"));
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS,
                                10, 10, 500, 200, host_.m_hWnd, HMENU(9589), GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(list_.SubclassWindow(list));
    list_.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
    list_.InsertColumn(1, "Type", LVCFMT_LEFT, 75);
    list_.InsertColumn(2, "Server", LVCFMT_LEFT, 75);
    list_.InsertColumn(3, " ", LVCFMT_CENTER, 30);
    list_.SetFullRowSel(true);
    AddRow("A name far too long to fit into one hundred and fifty pixels", "Form", "srv");
    AddRow("Short", "Guide", "a server name too long");
    SetForegroundWindow(host_.m_hWnd);
    list_.SetFocus();
    ctltest::Pump(50);
  }
  void TearDown() override { host_.DestroyWindow(); }
  void AddRow(const char* name, const char* type, const char* server) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = list_.GetItemCount();
    item.pszText = const_cast<char*>(name);
    int row = list_.InsertItem(&item);
    list_.SetItemText(row, 1, type);
    list_.SetItemText(row, 2, server);
  }
  // The centre of a cell, by display position.
  POINT CellCentre(int row, int position) {
    RECT rc = list_.GetCellRect(row, position);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  bool TipShown() { return list_.GetTitleTip().IsWindowVisible() != FALSE; }
  void Move(POINT pt) {
    list_.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    ctltest::Pump(20);
  }

  ListHost host_;
  CTSIListCtrl list_;
};

TEST_F(TSIListCtrlTest, TipOnlyOverACutCellInTheRowsColours) {
  Move(CellCentre(1, 1));  // "Guide" fits
  EXPECT_FALSE(TipShown());
  list_.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  Move(CellCentre(0, 0));
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(ctltest::TextOf(list_.GetTitleTip().m_hWnd), "A name far too long to fit into one hundred and fifty pixels");
  EXPECT_TRUE(ctltest::Shot(host_.m_hWnd, "tsilistctrl_tip.bmp"));
  // A key hides the tip and reaches the list (the selection moves down).
  list_.GetTitleTip().SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  list_.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  ctltest::Pump(20);
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(list_.GetNextItem(-1, LVNI_SELECTED), 1);
  Move(CellCentre(1, 2));  // the long server of the unselected row 1... now selected
  EXPECT_TRUE(TipShown());
}

TEST_F(TSIListCtrlTest, CellsAndTipsFollowMovedColumns) {
  int order[] = {2, 0, 1, 3};
  list_.SendMessage(LVM_SETCOLUMNORDERARRAY, 4, LPARAM(order));
  EXPECT_EQ(list_.GetCellText(1, 0).str(), "a server name too long");
  EXPECT_EQ(list_.GetCellText(1, 1).str(), "Short");
  EXPECT_EQ(list_.GetColumnWidth(0), 75);
  // A position without a column has no text.
  EXPECT_EQ(list_.GetCellText(1, 7).str(), "");
  EXPECT_EQ(list_.GetColumnWidth(7), 0);
  int row = -1, column = -1;
  ASSERT_TRUE(list_.HitTestEx(CellCentre(1, 1), &row, &column));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(column, 1);
  RECT cell = list_.GetCellRect(1, 0);
  ASSERT_TRUE(list_.HitTestEx(CellCentre(1, 0), &row, &column));
  EXPECT_EQ(column, 0) << cell.left << " " << cell.right;
  Move(CellCentre(1, 0));
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(ctltest::TextOf(list_.GetTitleTip().m_hWnd), "a server name too long");
}

TEST_F(TSIListCtrlTest, AltClickEditsTheLabelAndAPlainClickNotifies) {
  POINT pt = CellCentre(1, 1);
  list_.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  list_.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  ctltest::Pump(30);
  EXPECT_EQ(HWND(list_.SendMessage(LVM_GETEDITCONTROL)), nullptr);
  // A second plain click on the row, now selected and focused, starts no
  // rename either, also after the double-click time.
  list_.SetFocus();
  list_.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  list_.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  ctltest::Pump(int(GetDoubleClickTime()) + 300);
  EXPECT_EQ(HWND(list_.SendMessage(LVM_GETEDITCONTROL)), nullptr);
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_MENU] = 0x80;
  SetKeyboardState(keys);
  list_.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  keys[VK_MENU] = 0;
  SetKeyboardState(keys);
  ctltest::Pump(50);
  HWND edit = HWND(list_.SendMessage(LVM_GETEDITCONTROL));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(ctltest::TextOf(edit), "Short");
  list_.SendMessage(LVM_CANCELEDITLABEL);
}

TEST_F(TSIListCtrlTest, FavoritesColumnKeepsItsWidthAndImagesMoveTheText) {
  HWND header = list_.GetHeaderCtrl();
  NMHEADERA nm{};
  nm.hdr = {header, 0, UINT(HDN_BEGINTRACKA)};
  nm.iItem = 3;
  EXPECT_EQ(list_.SendMessage(WM_NOTIFY, 0, LPARAM(&nm)), 1);
  nm.iItem = 1;
  EXPECT_EQ(list_.SendMessage(WM_NOTIFY, 0, LPARAM(&nm)), 0);
  EXPECT_TRUE(list_.AddHeaderToolTip(0, "Click to sort by name"));
  EXPECT_TRUE(list_.AddHeaderToolTip(2));
  EXPECT_FALSE(list_.AddHeaderToolTip(4));

  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
  HBITMAP bmp = CreateBitmap(16, 16, 1, 32, nullptr);
  images.Add(bmp, RGB(255, 0, 255));
  DeleteObject(bmp);
  list_.GetTSIHeader().SetImageList(&images);
  EXPECT_EQ(list_.GetTSIHeader().GetItemImage(0), -1);
  list_.GetTSIHeader().SetItemImage(0, 0);
  EXPECT_EQ(list_.GetTSIHeader().GetItemImage(0), 0);
  HDITEMA item{};
  item.mask = HDI_FORMAT;
  ::SendMessageA(header, HDM_GETITEMA, 0, LPARAM(&item));
  EXPECT_TRUE(item.fmt & HDF_OWNERDRAW);
  ctltest::Pump(30);
  EXPECT_TRUE(ctltest::Shot(host_.m_hWnd, "tsilistctrl_header.bmp"));
  // The header draws from the list until its window goes.
  host_.DestroyWindow();
}

}  // namespace tsilistctrltest

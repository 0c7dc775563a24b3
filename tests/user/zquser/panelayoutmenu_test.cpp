// The pane layout menu: four owner-drawn items with their records, sized
// by the check mark and the first picture, drawn with the check mark when
// checked, removed by command, and shown as a real popup whose items are
// measured and drawn through the window that tracks it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "afxwnd.h"
#include "ctltest.h"
#include "panelayoutmenu.h"
#include "zquserres.h"

namespace panelayoutmenutest {

// Black pixels of the check mark's area of an item drawn at (0, 0).
int DarkPixelsOfCheck(HDC dc) {
  int dark = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < GetSystemMetrics(SM_CXMENUCHECK) + 2; ++x) dark += GetPixel(dc, x, y) == RGB(0, 0, 0);
  return dark;
}

TEST(CPaneLayoutMenu, ItemsAreMeasuredAndDrawnByTheMenu) {
  ctltest::TestUserApp app;
  CWnd frame;
  ASSERT_TRUE(ctltest::CreateTopWindow(frame, "Form"));
  CPaneLayoutMenu menu;
  menu.AddLayoutItems();
  ASSERT_EQ(4, menu.GetMenuItemCount());
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(UINT(ID_PANE_LAYOUT_1 + i), menu.GetMenuItemID(i));
    EXPECT_TRUE(menu.GetMenuState(UINT(i), MF_BYPOSITION) & MF_OWNERDRAW);
  }
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_DATA;
  GetMenuItemInfoA(menu, ID_PANE_LAYOUT_3, FALSE, &info);
  auto* record = reinterpret_cast<CPaneLayoutMenu::Item*>(info.dwItemData);
  ASSERT_NE(nullptr, record);
  EXPECT_EQ(UINT(ID_PANE_LAYOUT_3), record->command);
  EXPECT_EQ(UINT(IDB_PANE_LAYOUT_3), record->bitmap);

  // Measured through the window: the check mark and the first picture side
  // by side, 4 pixels taller than the taller one.
  MEASUREITEMSTRUCT mi{ODT_MENU, 0, ID_PANE_LAYOUT_2, 0, 0, info.dwItemData};
  EXPECT_EQ(TRUE, frame.SendMessage(WM_MEASUREITEM, 0, LPARAM(&mi)));
  BITMAP check{}, picture{};
  HBITMAP c = LoadBitmapA(nullptr, MAKEINTRESOURCEA(32760));
  HBITMAP p = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_PANE_LAYOUT_1));
  GetObjectA(c, sizeof check, &check);
  GetObjectA(p, sizeof picture, &picture);
  EXPECT_EQ(UINT(check.bmWidth + picture.bmWidth), mi.itemWidth);
  EXPECT_EQ(UINT(std::max(check.bmHeight, picture.bmHeight) + 4), mi.itemHeight);
  DeleteObject(c);
  DeleteObject(p);

  // Drawn checked and unchecked into a white bitmap.
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, 80, 30);
  HGDIOBJ old = SelectObject(mem, canvas);
  int dark[2] = {};
  for (int checked = 0; checked < 2; ++checked) {
    RECT all{0, 0, 80, 30};
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DRAWITEMSTRUCT di{ODT_MENU, 0, ID_PANE_LAYOUT_3, ODA_DRAWENTIRE, UINT(checked ? ODS_CHECKED : 0),
                      reinterpret_cast<HWND>(menu.m_hMenu), mem, RECT{0, 0, 60, 26}, info.dwItemData};
    EXPECT_EQ(TRUE, frame.SendMessage(WM_DRAWITEM, 0, LPARAM(&di)));
    dark[checked] = DarkPixelsOfCheck(mem);
    // The picture sits right of the check mark's column.
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(mem, GetSystemMetrics(SM_CXMENUCHECK) + 4, 2));
  }
  EXPECT_EQ(0, dark[0]);
  EXPECT_GT(dark[1], 0);
  SelectObject(mem, old);
  DeleteObject(canvas);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);

  // The real popup, with the second layout checked.
  CheckMenuItem(menu, ID_PANE_LAYOUT_2, MF_BYCOMMAND | MF_CHECKED);
  bool shot = false;
  ctltest::WhenWindowAppears("", [&](HWND popup) {
    ctltest::Pump(50);
    shot = ctltest::Shot(popup, "panelayoutmenu.bmp");
    EndMenu();
  });
  // The popup menu window has no caption; the timer takes the first
  // visible untitled window of the thread once the menu is up.
  ShowWindow(frame.m_hWnd, SW_SHOW);
  SetWindowTextA(frame.m_hWnd, "Form");
  menu.TrackPopupMenu(TPM_LEFTALIGN, 100, 100, frame.m_hWnd);
  ctltest::CancelAppear();
  EXPECT_TRUE(shot);

  menu.RemoveLayoutItems();
  EXPECT_EQ(0, menu.GetMenuItemCount());
  frame.DestroyWindow();
}

}  // namespace panelayoutmenutest

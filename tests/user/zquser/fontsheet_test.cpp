// Dialog font change: a font whose average character is half again as wide
// scales the client's width and each control's sides by 1.5, a combo box
// from its dropped-down height, mode 2 leaves the window's own rectangle;
// and the font sheet keeps every page in one rectangle across tab changes.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "afxtypes.h"
#include "ctltest.h"
#include "fontsheet.h"
#include "langrcdlg.h"
#include "zquserres.h"

namespace fontsheettest {

using ctltest::ClientRectIn;

struct Units {
  int width, height;
};

Units UnitsOf(HWND wnd, HFONT font) {
  HDC dc = GetDC(wnd);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(wnd, dc);
  return Units{tm.tmAveCharWidth, tm.tmHeight + tm.tmExternalLeading};
}

struct FontFixture : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dlg.Create(IDD_LANG_RC_NOT_FOUND));
    combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_NOINTEGRALHEIGHT, 20, 60, 120, 150, dlg.m_hWnd,
                            reinterpret_cast<HMENU>(4000), nullptr, nullptr);
    dlg.SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dlg.ShowWindow(SW_SHOW);
    // The template's font, and one of its height whose characters are half
    // again as wide; back to a font of the template's width.
    HFONT own = reinterpret_cast<HFONT>(dlg.SendMessage(WM_GETFONT));
    Units units = UnitsOf(dlg.m_hWnd, own);
    TEXTMETRICA tm{};
    HDC dc = GetDC(dlg.m_hWnd);
    HGDIOBJ old = SelectObject(dc, own);
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(dlg.m_hWnd, dc);
    wide.Attach(CreateFontA(-(tm.tmHeight - tm.tmInternalLeading), units.width * 3 / 2, 0, 0, FW_NORMAL, 0, 0, 0,
                            DEFAULT_CHARSET, 0, 0, 0, 0, "Arial"));
    before = units;
    widened = UnitsOf(dlg.m_hWnd, wide);
  }
  // A width scaled as the font change scales it: by the ratio of the two
  // fonts' average characters (half again as wide, to the pixel).
  int Wide(int x) const { return x * widened.width / before.width; }
  void TearDown() override { dlg.DestroyWindow(); }
  struct Font : CFont {
    void Attach(HFONT f) { m_hObject = f; }
  } wide;
  ctltest::TestUserApp app;
  CLangRcNotFindDlg dlg;
  HWND combo = nullptr;
  Units before{};
  Units widened{};
};

TEST_F(FontFixture, ScalesByTheCharacterRatio) {
  Units after = UnitsOf(dlg.m_hWnd, wide);
  ASSERT_NEAR(before.width * 3, after.width * 2, 2);  // half again as wide
  HWND text = dlg.GetDlgItem(IDC_LANG_RC_TEXT);
  RECT textBefore = ClientRectIn(text, dlg.m_hWnd);
  RECT comboBefore = ClientRectIn(combo, dlg.m_hWnd);
  RECT dropped;
  SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&dropped));
  MapWindowPoints(nullptr, dlg.m_hWnd, reinterpret_cast<POINT*>(&dropped), 2);
  RECT window, client;
  dlg.GetWindowRect(&window);
  dlg.GetClientRect(&client);

  ChangeDialogFont(&dlg, &wide, kFontChangeTopLeft);
  RECT windowAfter, clientAfter;
  dlg.GetWindowRect(&windowAfter);
  dlg.GetClientRect(&clientAfter);
  EXPECT_EQ(Wide(client.right), clientAfter.right);
  EXPECT_EQ(client.bottom * after.height / before.height, clientAfter.bottom);
  EXPECT_EQ(window.left, windowAfter.left);
  EXPECT_EQ(window.top, windowAfter.top);
  RECT textAfter = ClientRectIn(text, dlg.m_hWnd);
  EXPECT_EQ(Wide(textBefore.left), textAfter.left);
  EXPECT_EQ(Wide(textBefore.right), textAfter.right);
  EXPECT_EQ(textBefore.top * after.height / before.height, textAfter.top);
  EXPECT_EQ(HFONT(wide), reinterpret_cast<HFONT>(SendMessageA(text, WM_GETFONT, 0, 0)));
  // The combo box from its dropped-down rectangle: its list keeps its room.
  RECT comboDropped;
  SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&comboDropped));
  MapWindowPoints(nullptr, dlg.m_hWnd, reinterpret_cast<POINT*>(&comboDropped), 2);
  EXPECT_EQ(Wide(comboBefore.left), comboDropped.left);
  EXPECT_EQ(Wide(dropped.right), comboDropped.right);
  // Scaled from the edit alone, the list would have no room left; some
  // combo boxes count the dropped rectangle from below their edit field.
  RECT edit = ClientRectIn(combo, dlg.m_hWnd);
  EXPECT_NEAR(dropped.bottom * after.height / before.height, comboDropped.bottom, edit.bottom - edit.top);
  EXPECT_GT(comboDropped.bottom - edit.bottom, 3 * (edit.bottom - edit.top));
  ctltest::Pump(50);
  EXPECT_TRUE(ctltest::Shot(dlg.m_hWnd, "fontchange.bmp"));
}

TEST_F(FontFixture, ChildrenOnly) {
  RECT window;
  dlg.GetWindowRect(&window);
  HWND text = dlg.GetDlgItem(IDC_LANG_RC_TEXT);
  RECT textBefore = ClientRectIn(text, dlg.m_hWnd);
  ChangeDialogFont(&dlg, &wide, kFontChangeChildren);
  RECT same;
  dlg.GetWindowRect(&same);
  EXPECT_EQ(CRect(window), CRect(same));
  EXPECT_EQ(Wide(textBefore.right), ClientRectIn(text, dlg.m_hWnd).right);
}

TEST_F(FontFixture, KeepsItsCentre) {
  RECT window, client;
  dlg.GetWindowRect(&window);
  dlg.GetClientRect(&client);
  ChangeDialogFont(&dlg, &wide, kFontChangeCentre);
  RECT centred, clientAfter;
  dlg.GetWindowRect(&centred);
  dlg.GetClientRect(&clientAfter);
  EXPECT_EQ(Wide(client.right), clientAfter.right);
  EXPECT_EQ(window.left - (clientAfter.right - client.right) / 2, centred.left);
  EXPECT_EQ(window.top - (clientAfter.bottom - client.bottom) / 2, centred.top);
}

TEST(CFontSheet, PagesKeepOneRectangle) {
  ctltest::TestUserApp app;
  CFontSheet sheet("Font Sheet");
  CPropertyPage labels(IDD_SELECTION_LABELS), warning(IDD_LANG_RC_NOT_FOUND);
  sheet.AddPage(&labels);
  sheet.AddPage(&warning);
  ASSERT_TRUE(sheet.Create());
  sheet.ShowWindow(SW_SHOW);
  ASSERT_NE(nullptr, sheet.GetSheetFont().GetSafeHandle());
  LOGFONTA lf{};
  GetObjectA(sheet.GetSheetFont().GetSafeHandle(), sizeof lf, &lf);
  EXPECT_STREQ("MS Sans Serif", lf.lfFaceName);  // the first page's template font
  RECT page = sheet.GetPageRect();
  EXPECT_EQ(CRect(page), CRect(ClientRectIn(labels.m_hWnd, sheet.m_hWnd)));
  // A tab change through the tab control, as a click makes it.
  HWND tab = sheet.GetTabControl();
  SendMessageA(tab, TCM_SETCURSEL, 1, 0);
  NMHDR hdr{tab, UINT_PTR(GetDlgCtrlID(tab)), UINT(TCN_SELCHANGE)};
  sheet.SendMessage(WM_NOTIFY, hdr.idFrom, LPARAM(&hdr));
  ctltest::Pump(50);
  ASSERT_NE(nullptr, warning.m_hWnd);
  EXPECT_EQ(&warning, sheet.GetActivePage());
  EXPECT_EQ(CRect(page), CRect(ClientRectIn(warning.m_hWnd, sheet.m_hWnd)));
  EXPECT_TRUE(ctltest::Shot(sheet.m_hWnd, "fontsheet.bmp"));
  sheet.DestroyWindow();
}

}  // namespace fontsheettest

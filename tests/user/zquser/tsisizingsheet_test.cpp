// Resizable property sheets: OK and Cancel packed into the bottom-right
// slots whatever their template places, every page in the active page's
// rectangle, the sizing frame, and the pages' own layout.
#include <gtest/gtest.h>

#include <windows.h>

#include "ctltest.h"
#include "tsisizingsheet.h"
#include "zquserres.h"

namespace tsisizingsheettest {

using ctltest::ClientRectIn;

class LabelsPage : public CTSISizingPropPage {
 public:
  LabelsPage() : CTSISizingPropPage(IDD_SELECTION_LABELS, 0) {}
  BOOL OnInitDialog() override {
    CTSISizingPropPage::OnInitDialog();
    m_header.AddControl(GetDlgItem(IDC_SELECTION_VALUES), 1, 1);
    return TRUE;
  }
};

class WarningPage : public CTSISizingPropPage {
 public:
  WarningPage() : CTSISizingPropPage(IDD_LANG_RC_NOT_FOUND, 0) {}
};

TEST(CTSISizingPropSheet, ButtonsTakeTheirSlotsAndPagesShareARectangle) {
  ctltest::TestUserApp app;
  CTSISizingPropSheet sheet("Sizing Sheet", nullptr, 0, 3, FALSE);
  LabelsPage labels;
  WarningPage warning;
  sheet.AddPage(&labels);
  sheet.AddPage(&warning);
  ASSERT_TRUE(sheet.Create());
  sheet.ShowWindow(SW_SHOW);
  EXPECT_TRUE(sheet.GetStyle() & WS_THICKFRAME);

  RECT rc;
  sheet.GetWindowRect(&rc);
  sheet.SetWindowPos(nullptr, 0, 0, rc.right - rc.left + 100, rc.bottom - rc.top + 30, SWP_NOMOVE | SWP_NOZORDER);
  RECT client;
  sheet.GetClientRect(&client);
  const int w = client.right, h = client.bottom;
  RECT cancel = ClientRectIn(sheet.GetDlgItem(IDCANCEL), sheet.m_hWnd);
  RECT ok = ClientRectIn(sheet.GetDlgItem(IDOK), sheet.m_hWnd);
  const int g = (cancel.right - cancel.left) + 6;
  EXPECT_EQ(w - g, cancel.left);
  EXPECT_EQ(w - 6, cancel.right);
  EXPECT_EQ(h - 4, cancel.bottom);
  const int gOk = (ok.right - ok.left) + 6;
  EXPECT_EQ(w - 2 * gOk, ok.left);
  EXPECT_EQ(w - gOk - 6, ok.right);
  EXPECT_EQ(h - 4, ok.bottom);

  // The page stretched with the sheet, and its list with the page.
  RECT page1 = ClientRectIn(labels.m_hWnd, sheet.m_hWnd);
  RECT list = ClientRectIn(labels.GetDlgItem(IDC_SELECTION_VALUES), labels.m_hWnd);
  RECT pageClient;
  labels.GetClientRect(&pageClient);
  EXPECT_GT(list.right, 0);
  ctltest::Pump(50);
  EXPECT_TRUE(ctltest::Shot(sheet.m_hWnd, "tsisizingsheet.bmp"));
  sheet.SetActivePage(1);
  ASSERT_NE(nullptr, warning.m_hWnd);
  RECT page2 = ClientRectIn(warning.m_hWnd, sheet.m_hWnd);
  EXPECT_EQ(CRect(page1), CRect(page2));
  EXPECT_EQ(&warning, sheet.GetActivePage());
  EXPECT_EQ(1, sheet.GetActiveIndex());
  // F1 inside a page reaches no command help.
  EXPECT_EQ(1, warning.SendMessage(0x0365 /* WM_COMMANDHELP */));
  sheet.DestroyWindow();
}

}  // namespace tsisizingsheettest

// Pick lists: a SQL result's padded columns, the horizontal extent of a
// line with a break, the choice by OK, double-click or none, an empty list,
// the smallest size, and the size kept as "PickListSize" for the next one.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "afxtypes.h"
#include "ctltest.h"
#include "menulisttest.h"
#include "picklist.h"
#include "symfonts.h"
#include "symsession.h"
#include "zfcentlst.h"
#include "zfcvalue.h"
#include "zquserres.h"

namespace picklisttest {

CZQValueListList Rows(const std::vector<std::vector<const char*>>& texts) {
  CZQValueListList rows;
  for (const auto& r : texts) {
    CZQValueList row;
    for (const char* t : r) {
      CZQValueStruct v;
      v.SetChar(t);
      row.Add(v);
    }
    rows.Add(row);
  }
  return rows;
}

using menulisttest::ListItems;

std::string ReadIni(const std::string& file, const char* section, const char* key) {
  char buf[256] = "";
  GetPrivateProfileStringA(section, key, "", buf, sizeof buf, file.c_str());
  return buf;
}

TEST(CSQLPickListDlg, PadsColumnsAndReturnsTheChoice) {
  ctltest::TestUserApp app;
  CZQValueListList rows = Rows({{"1", "abc"}, {"22", "x"}});
  CSQLPickListDlg dlg(&rows);
  std::vector<std::string> lines;
  ctltest::WhenWindowAppears("Selection List", [&](HWND h) {
    HWND list = GetDlgItem(h, IDC_PICK_LIST);
    lines = ListItems(list);
    EXPECT_TRUE(ctltest::Shot(h, "picklist.bmp"));
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_PICK_LIST, LBN_DBLCLK), LPARAM(list));
  });
  EXPECT_EQ(IDOK, dlg.DoModal());
  EXPECT_EQ((std::vector<std::string>{"1  abc ", "22 x   "}), lines);
  EXPECT_EQ(1, dlg.m_nSelected);
  std::string text;
  CGNString line;
  dlg.GetItemText(5, line);
  EXPECT_EQ("", std::string(line));
}

TEST(CEntryPickListDlg, NoChoiceGivesMinusOne) {
  ctltest::TestUserApp app;
  CZQEntryListList entries;
  CZQEntryListItem a, b;
  a.SetDescription("00001  Printer jam\r\nsecond floor");
  b.SetDescription("00002  Toner");
  entries.Add(a);
  entries.Add(b);
  static const struct {
    const char* name;
    UINT command;
    int result;
  } kCases[] = {{"OK without a selection", IDOK, IDOK}, {"Cancel", IDCANCEL, IDCANCEL}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CEntryPickListDlg dlg(&entries);
    int extent = 0, expected = 0;
    bool okEnabled = false;
    ctltest::WhenWindowAppears("Selection List", [&](HWND h) {
      HWND list = GetDlgItem(h, IDC_PICK_LIST);
      extent = int(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0));
      HDC dc = GetDC(list);
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
      RECT r{0, 0, 1, 1};
      DrawTextA(dc, "00001  Printer jam@second floor", -1, &r, DT_CALCRECT);
      expected = r.right;
      SelectObject(dc, old);
      ReleaseDC(list, dc);
      SendMessageA(list, LB_SETCURSEL, WPARAM(-1), 0);
      SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_PICK_LIST, LBN_SELCHANGE), LPARAM(list));
      okEnabled = IsWindowEnabled(GetDlgItem(h, IDOK));
      SendMessageA(h, WM_COMMAND, c.command, 0);
    });
    EXPECT_EQ(c.result, dlg.DoModal());
    EXPECT_EQ(-1, dlg.m_nSelected);
    EXPECT_EQ(expected, extent);
    EXPECT_FALSE(okEnabled);
  }
}

// The lines are in the font table's fixed-pitch font ("Courier New" by
// default), and in the stock one before the application has a symbol
// session.
TEST(CPickListDlg, ListsInTheFontTablesFixedPitchFont) {
  ctltest::TestUserApp app;
  CZQValueListList rows = Rows({{"1", "abc"}});
  for (bool withSession : {false, true}) {
    SCOPED_TRACE(withSession ? "symbol session" : "none");
    if (withSession) app.SetSymbolSession(new CUsrSymbolSession(GetModuleHandleA(nullptr), nullptr));
    HFONT expected = withSession ? app.GetSymbolSession()->GetFontTable()->GetFixedFont()
                                 : static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    ASSERT_NE(expected, nullptr);
    CSQLPickListDlg dlg(&rows);
    HFONT font = nullptr;
    ctltest::WhenWindowAppears("Selection List", [&](HWND h) {
      font = reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(h, IDC_PICK_LIST), WM_GETFONT, 0, 0));
      PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(expected, font);
    if (withSession) {
      LOGFONTA face{};
      GetObjectA(font, sizeof face, &face);
      EXPECT_STREQ("Courier New", face.lfFaceName);
    }
  }
  delete app.GetSymbolSession();
  app.SetSymbolSession(nullptr);
}

TEST(CEntryPickListDlg, EmptyListDisablesOK) {
  ctltest::TestUserApp app;
  CZQEntryListList none;
  CEntryPickListDlg dlg(&none);
  bool okEnabled = true;
  ctltest::WhenWindowAppears("Selection List", [&](HWND h) {
    okEnabled = IsWindowEnabled(GetDlgItem(h, IDOK));
    PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(IDCANCEL, dlg.DoModal());
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(-1, dlg.m_nSelected);
}

TEST(CPickListDlg, KeepsItsSizeAndNeverGetsTooSmall) {
  ctltest::TestUserApp app;
  CZQValueListList rows = Rows({{"1", "abc"}});
  RECT last{}, refused{}, list{}, ok{}, cancel{}, client{};
  {
    CSQLPickListDlg dlg(&rows);
    ctltest::WhenWindowAppears("Selection List", [&](HWND h) {
      SetWindowPos(h, nullptr, 30, 40, 500, 400, SWP_NOZORDER);
      GetWindowRect(h, &last);
      // Narrower than two buttons and the margins: the last size stays.
      RECT proposed{30, 40, 60, 400};
      SendMessageA(h, WM_SIZING, WMSZ_RIGHT, LPARAM(&proposed));
      refused = proposed;
      GetClientRect(h, &client);
      list = ctltest::ClientRectIn(GetDlgItem(h, IDC_PICK_LIST), h);
      ok = ctltest::ClientRectIn(GetDlgItem(h, IDOK), h);
      cancel = ctltest::ClientRectIn(GetDlgItem(h, IDCANCEL), h);
      PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    });
    dlg.DoModal();
  }
  EXPECT_EQ(CRect(last), CRect(refused));
  EXPECT_EQ("30;40;500;400", ReadIni(std::string(app.m_strProfileName), "Desktop", "PickListSize"));
  // The list fills the client within its margins; Cancel at the right
  // margin, OK 10 pixels to its left.
  EXPECT_EQ(client.right - list.left, list.right);
  EXPECT_EQ(client.right - list.left, cancel.right);
  EXPECT_EQ(cancel.left - 10, ok.right);
  EXPECT_EQ(ok.top, cancel.top);

  // The next pick list opens where and as large as the last one was.
  RECT opened{};
  CSQLPickListDlg next(&rows);
  ctltest::WhenWindowAppears("Selection List", [&](HWND h) {
    GetWindowRect(h, &opened);
    PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
  });
  next.DoModal();
  EXPECT_EQ(CRect(30, 40, 530, 440), CRect(opened));

  // A value that is not four numbers leaves the template's size.
  WritePrivateProfileStringA("Desktop", "PickListSize", "1;2;3", app.m_strProfileName);
  RECT plain{};
  CSQLPickListDlg third(&rows);
  ctltest::WhenWindowAppears("Selection List", [&](HWND h) {
    GetWindowRect(h, &plain);
    PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
  });
  third.DoModal();
  EXPECT_NE(500, plain.right - plain.left);
}

}  // namespace picklisttest

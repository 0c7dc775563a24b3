// The currency dialog: one row per code with its amount under "Type" and
// "Value" (a third and two thirds of the list), the line naming what the
// values are based on, the title, and Close ending it as Cancel.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "afxlist.h"
#include "ctltest.h"
#include "currencydlg.h"
#include "currencyres.h"

namespace currencydlgtest {

struct Shown {
  std::string title, base;
  std::vector<std::string> headers, rows;
  int width = 0;
  std::vector<int> columns;
  INT_PTR result = 0;
};

CGNStringList ListOf(std::initializer_list<const char*> texts)
{
  CGNStringList list;
  for (const char* text : texts)
    list.AddItem(text);
  return list;
}

// Runs the dialog and reads it back as it shows; Close ends it.
Shown ShowDialog(const CGNStringList& types, const CGNStringList& values, const char* base, const char* title,
          const char* shot = nullptr)
{
  Shown shown;
  ctltest::WhenWindowAppears(title, [&](HWND dlg) {
    shown.title = ctltest::TextOf(dlg);
    shown.base = ctltest::TextOf(GetDlgItem(dlg, IDC_CURRENCY_BASE));
    CListCtrl list;
    list.Attach(GetDlgItem(dlg, IDC_CURRENCY_LIST));
    RECT client{};
    list.GetClientRect(&client);
    shown.width = client.right - client.left;
    for (int c = 0; c < 2; ++c) {
      char text[64] = "";
      LVCOLUMNA column{};
      column.mask = LVCF_TEXT;
      column.pszText = text;
      column.cchTextMax = sizeof text;
      list.SendMessage(LVM_GETCOLUMNA, WPARAM(c), LPARAM(&column));
      shown.headers.push_back(text);
      shown.columns.push_back(list.GetColumnWidth(c));
    }
    shown.rows = ctltest::ListRows(list.m_hWnd, 2);
    list.Detach();
    if (shot) {
      EXPECT_TRUE(ctltest::Shot(dlg, shot));
    }
    SendMessageA(GetDlgItem(dlg, IDC_CURRENCY_CLOSE), BM_CLICK, 0, 0);
  });
  CCurrencyDlg dlg(types, values, CGNString(base), CGNString(title), nullptr);
  shown.result = dlg.DoModal();
  ctltest::CancelAppear();
  return shown;
}

TEST(CCurrencyDlg, ListsEachCodeWithItsAmountUnderTheBaseLine)
{
  ctltest::TestUserApp app;
  const Shown shown = ShowDialog(ListOf({"EUR", "GBP", "JPY"}), ListOf({"11.50", "", "1,200"}), "01/02/2026 10:00:00",
                          "Unit Price", "currencydlg.png");
  EXPECT_EQ(IDCANCEL, shown.result);
  EXPECT_EQ("Unit Price", shown.title);
  EXPECT_EQ("Values based on 01/02/2026 10:00:00", shown.base);
  EXPECT_EQ((std::vector<std::string>{"Type", "Value"}), shown.headers);
  EXPECT_EQ((std::vector<int>{shown.width / 3, 2 * (shown.width / 3)}), shown.columns);
  EXPECT_EQ((std::vector<std::string>{"EUR=11.50", "GBP=", "JPY=1,200"}), shown.rows);
}

TEST(CCurrencyDlg, WithoutABaseTheLineStaysEmptyAndAPercentInItIsKept)
{
  ctltest::TestUserApp app;
  static const struct {
    const char* base;
    const char* line;
  } kCases[] = {{"", ""}, {"100%s", "Values based on 100%s"}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.base);
    const Shown shown = ShowDialog(ListOf({"EUR"}), ListOf({""}), k.base, "Price");
    EXPECT_EQ(k.line, shown.base);
    EXPECT_EQ((std::vector<std::string>{"EUR="}), shown.rows);
  }
}

}  // namespace currencydlgtest

// A modal property sheet runs the system's own loop; the keys typed in its
// pages still reach PreTranslateMessage of the windows up to the sheet (a
// key the sheet takes goes no further), never of the owner behind it, and
// what the sheet leaves keeps the sheet's dialog keys (Esc cancels).
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "afxsheet.h"
#include "afxtest.h"
#include "afxwin.h"

namespace sheettest {

struct SeenKey {
  UINT message;
  WPARAM key;
  HWND to;
};

// A frame that records every key offered to it.
class OwnerFrame : public CFrameWnd {
 public:
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) seen.push_back({msg->message, msg->wParam, msg->hwnd});
    return CFrameWnd::PreTranslateMessage(msg);
  }
  std::vector<SeenKey> seen;
};

// Takes Alt+letter keys as its own; once shown, types Alt+Q and then Esc
// into the page's first field.
class KeySheet : public CPropertySheet {
 public:
  explicit KeySheet(CWnd* owner) : CPropertySheet("Keys", owner) { AddPage(&m_page); }
  BOOL OnInitDialog() override {
    BOOL result = CPropertySheet::OnInitDialog();
    field = ::GetDlgItem(m_page.m_hWnd, IDC_NAME);
    ::PostMessageA(field, WM_SYSKEYDOWN, 'Q', 0x20000000);
    ::PostMessageA(field, WM_KEYDOWN, VK_ESCAPE, 0);
    return result;
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) seen.push_back({msg->message, msg->wParam, msg->hwnd});
    if (msg->message == WM_SYSKEYDOWN) return TRUE;
    return CPropertySheet::PreTranslateMessage(msg);
  }
  std::vector<SeenKey> seen;
  HWND field = nullptr;

 private:
  CPropertyPage m_page{IDD_TEST};
};

TEST(PropertySheet, ModalSheetSeesItsPagesKeysAndTheOwnerDoesNot) {
  TestApp app;
  auto* owner = new OwnerFrame;
  ASSERT_TRUE(owner->CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(10, 10, 300, 200), nullptr, 0));
  app.m_pMainWnd = owner;
  KeySheet sheet(owner);
  // Esc went on to the system's dialog keys: the sheet was cancelled.
  EXPECT_EQ(IDCANCEL, sheet.DoModal());
  ASSERT_NE(sheet.field, nullptr);
  ASSERT_EQ(2u, sheet.seen.size());
  EXPECT_EQ(UINT(WM_SYSKEYDOWN), sheet.seen[0].message);
  EXPECT_EQ(WPARAM('Q'), sheet.seen[0].key);
  EXPECT_EQ(sheet.field, sheet.seen[0].to);
  EXPECT_EQ(UINT(WM_KEYDOWN), sheet.seen[1].message);
  EXPECT_EQ(WPARAM(VK_ESCAPE), sheet.seen[1].key);
  EXPECT_TRUE(owner->seen.empty());
  app.m_pMainWnd = nullptr;
  owner->DestroyWindow();
}

}  // namespace sheettest

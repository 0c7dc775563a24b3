// Dialogs from a dialog-template resource: data exchange in and out, a
// failed conversion keeps the dialog open, and modeless dialogs.
#include <gtest/gtest.h>

#include <functional>

#include "afxtest.h"
#include "afxwin.h"

namespace dialogtest {

class CExchangeDlg : public CDialog {
 public:
  CExchangeDlg() : CDialog(IDD_TEST) {}
  CString m_name;
  int m_count = 0;
  int m_flag = 0;
  int m_choice = 0;
  BOOL OnInitDialog() override {
    for (const char* s : {"zero", "one", "two"}) SendDlgItemMessageA(m_hWnd, IDC_CHOICE, CB_ADDSTRING, 0, LPARAM(s));
    return CDialog::OnInitDialog();
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_NAME, m_name);
    DDX_Text(dx, IDC_COUNT, m_count);
    DDX_Check(dx, IDC_FLAG, m_flag);
    DDX_CBIndex(dx, IDC_CHOICE, m_choice);
  }
};

// Works the dialog from inside its modal loop.
std::function<void(HWND)> g_act;
void CALLBACK ActTimer(HWND, UINT, UINT_PTR id, DWORD) {
  HWND dlg = FindWindowA(nullptr, "Exchange");
  if (!dlg || !IsWindowVisible(dlg)) return;
  KillTimer(nullptr, id);
  g_act(dlg);
}

TEST(Dialog, ExchangesDataInAndOut) {
  TestApp app;
  CExchangeDlg dlg;
  dlg.m_name = "before";
  dlg.m_count = 7;
  dlg.m_flag = 1;
  dlg.m_choice = 2;
  std::string shown_name, shown_count;
  int shown_flag = -1, shown_choice = -1;
  g_act = [&](HWND h) {
    char buf[64];
    GetDlgItemTextA(h, IDC_NAME, buf, sizeof buf);
    shown_name = buf;
    GetDlgItemTextA(h, IDC_COUNT, buf, sizeof buf);
    shown_count = buf;
    shown_flag = int(IsDlgButtonChecked(h, IDC_FLAG));
    shown_choice = int(SendDlgItemMessageA(h, IDC_CHOICE, CB_GETCURSEL, 0, 0));
    SetDlgItemTextA(h, IDC_NAME, "after");
    SetDlgItemTextA(h, IDC_COUNT, "x12");
    SendMessageA(h, WM_COMMAND, IDOK, 0);  // refused: "x12" is no integer
    SetDlgItemTextA(h, IDC_COUNT, " -12 ");
    CheckDlgButton(h, IDC_FLAG, BST_UNCHECKED);
    SendDlgItemMessageA(h, IDC_CHOICE, CB_SETCURSEL, 1, 0);
    SendMessageA(h, WM_COMMAND, IDOK, 0);
  };
  SetTimer(nullptr, 0, 50, ActTimer);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(shown_name, "before");
  EXPECT_EQ(shown_count, "7");
  EXPECT_EQ(shown_flag, 1);
  EXPECT_EQ(shown_choice, 2);
  EXPECT_EQ(app.boxes, std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(std::string(dlg.m_name), "after");
  EXPECT_EQ(dlg.m_count, -12);
  EXPECT_EQ(dlg.m_flag, 0);
  EXPECT_EQ(dlg.m_choice, 1);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(Dialog, CancelLeavesTheFieldsAndAMissingTemplateFails) {
  TestApp app;
  CExchangeDlg dlg;
  dlg.m_name = "kept";
  g_act = [](HWND h) {
    SetDlgItemTextA(h, IDC_NAME, "changed");
    SendMessageA(h, WM_COMMAND, IDCANCEL, 0);
  };
  SetTimer(nullptr, 0, 50, ActTimer);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(std::string(dlg.m_name), "kept");
  CDialog missing(4711);
  EXPECT_EQ(missing.DoModal(), -1);
}

TEST(Dialog, ModelessDialogLivesUntilItEnds) {
  TestApp app;
  CExchangeDlg dlg;
  dlg.m_count = 3;
  ASSERT_TRUE(dlg.Create(IDD_TEST));
  ASSERT_NE(dlg.m_hWnd, nullptr);
  EXPECT_EQ(std::string(dlg.GetDlgItemText(IDC_COUNT)), "3");
  dlg.SetDlgItemText(IDC_COUNT, "4");
  dlg.SendMessage(WM_COMMAND, IDOK);
  EXPECT_EQ(dlg.m_count, 4);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

}  // namespace dialogtest

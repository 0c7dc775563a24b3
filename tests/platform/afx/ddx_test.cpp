// Data exchange of radio groups, combo box texts and bounded numbers, and
// the font a dialog template asks for.
#include <gtest/gtest.h>

#include "afxtest.h"
#include "afxwin.h"

namespace ddxtest {

class CChoicesDlg : public CDialog {
 public:
  CChoicesDlg() : CDialog(IDD_CHOICES) {}
  int m_radio = 1;
  CString m_editable = "pear";
  CString m_listOnly = "plum";
  int m_number = 5;
  BOOL OnInitDialog() override {
    for (int id : {IDC_EDITABLE, IDC_LIST_ONLY})
      for (const char* s : {"apple", "pear", "plum"}) SendDlgItemMessageA(m_hWnd, id, CB_ADDSTRING, 0, LPARAM(s));
    return CDialog::OnInitDialog();
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Radio(dx, IDC_RADIO_A, m_radio);
    DDX_CBString(dx, IDC_EDITABLE, m_editable);
    DDX_CBString(dx, IDC_LIST_ONLY, m_listOnly);
    DDX_Text(dx, IDC_NUMBER, m_number);
    DDV_MinMaxInt(dx, m_number, 1, 10);
  }
};

TEST(DataExchange, RadioGroupsComboTextsAndRanges) {
  TestApp app;
  CChoicesDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CHOICES));
  HWND h = dlg.m_hWnd;
  // Loading: the group's second button, the items found, the number.
  EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(h, IDC_RADIO_A));
  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(h, IDC_RADIO_B));
  EXPECT_EQ(1, int(SendDlgItemMessageA(h, IDC_EDITABLE, CB_GETCURSEL, 0, 0)));
  EXPECT_EQ(2, int(SendDlgItemMessageA(h, IDC_LIST_ONLY, CB_GETCURSEL, 0, 0)));

  // Saving: the third button, a typed text, the list's choice.
  CheckRadioButton(h, IDC_RADIO_A, IDC_RADIO_C, IDC_RADIO_C);
  CheckDlgButton(h, IDC_AFTER_GROUP, BST_CHECKED);  // outside the group
  SetDlgItemTextA(h, IDC_EDITABLE, "quince");
  SendDlgItemMessageA(h, IDC_LIST_ONLY, CB_SETCURSEL, 0, 0);
  SetDlgItemTextA(h, IDC_NUMBER, "10");
  ASSERT_TRUE(dlg.UpdateData(TRUE));
  EXPECT_EQ(2, dlg.m_radio);
  EXPECT_EQ("quince", dlg.m_editable);
  EXPECT_EQ("apple", dlg.m_listOnly);
  EXPECT_EQ(10, dlg.m_number);
  EXPECT_TRUE(app.boxes.empty());

  // No button checked: -1. A number out of range fails the pass with a message.
  CheckDlgButton(h, IDC_RADIO_C, BST_UNCHECKED);
  SetDlgItemTextA(h, IDC_NUMBER, "11");
  EXPECT_FALSE(dlg.UpdateData(TRUE));
  EXPECT_EQ(-1, dlg.m_radio);
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_EQ("Please enter an integer between 1 and 10.", app.boxes[0]);
  EXPECT_EQ(GetDlgItem(h, IDC_NUMBER), GetFocus());

  // An editable combo shows a value it does not list.
  dlg.m_editable = "fig";
  dlg.m_number = 3;
  dlg.UpdateData(FALSE);
  char text[32] = "";
  GetDlgItemTextA(h, IDC_EDITABLE, text, sizeof text);
  EXPECT_STREQ("fig", text);
  dlg.DestroyWindow();
}

TEST(CDialogTemplate, ReadsTheTemplatesFont) {
  TestApp app;
  CDialogTemplate tmpl;
  ASSERT_TRUE(tmpl.Load(MAKEINTRESOURCEA(IDD_CHOICES)));
  CString face;
  WORD points = 0;
  ASSERT_TRUE(tmpl.GetFont(face, points));
  EXPECT_EQ("MS Shell Dlg", face);
  EXPECT_EQ(8, points);
  EXPECT_FALSE(CDialogTemplate().Load(MAKEINTRESOURCEA(9999)));
}

}  // namespace ddxtest

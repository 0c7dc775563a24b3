// The selection label editor: Modify and Revert on a line, text typed
// without Modify left out, labels handed back only after OK, and an empty
// value list.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ctltest.h"
#include "selfdenum.h"
#include "zfcstrct.h"
#include "zquserres.h"

namespace selfdenumtest {

CZQNameList Names(const std::vector<const char*>& names) {
  CZQNameList list;
  for (const char* n : names) {
    CZQNameType name;
    name.SetName(n);
    list.Add(&name);
  }
  return list;
}

std::vector<std::string> NamesOf(CZQNameList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetItem(i)->GetName());
  return out;
}

std::string LineOf(HWND h, int i) {
  char buf[256] = "";
  SendDlgItemMessageA(h, IDC_SELECTION_VALUES, LB_GETTEXT, WPARAM(i), LPARAM(buf));
  return buf;
}

void Select(HWND h, int i) {
  HWND list = GetDlgItem(h, IDC_SELECTION_VALUES);
  SendMessageA(list, LB_SETCURSEL, WPARAM(i), 0);
  SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_SELECTION_VALUES, LBN_SELCHANGE), LPARAM(list));
}

void Click(HWND h, int id) { SendMessageA(GetDlgItem(h, id), BM_CLICK, 0, 0); }

// Runs the dialog over Low, Medium and High; `act` works it and ends it.
std::vector<std::string> RunLabels(std::function<void(HWND)> act, INT_PTR expected) {
  CSelectFdEnumDialog dlg;
  dlg.SetValues(Names({"Low", "Medium", "High"}));
  dlg.SetLabels(Names({"Low", "Medium", "High"}));
  ctltest::WhenWindowAppears("Edit Selection Field Labels", act);
  EXPECT_EQ(expected, dlg.DoModal());
  return NamesOf(dlg.GetLabels());
}

TEST(CSelectFdEnumDialog, ModifyChangesTheLineAndOKHandsItBack) {
  ctltest::TestUserApp app;
  std::string line, first;
  auto labels = RunLabels(
      [&](HWND h) {
        first = LineOf(h, 0);
        Select(h, 1);
        SetDlgItemTextA(h, IDC_SELECTION_LABEL, "Normal");
        Click(h, IDC_LABEL_MODIFY);
        line = LineOf(h, 1);
        EXPECT_TRUE(ctltest::Shot(h, "selfdenum.bmp"));
        Click(h, IDOK);
      },
      IDOK);
  EXPECT_EQ("Low\tLow", first);
  EXPECT_EQ("Medium\tNormal", line);
  EXPECT_EQ((std::vector<std::string>{"Low", "Normal", "High"}), labels);
}

TEST(CSelectFdEnumDialog, RevertAndUnappliedTextAndCancel) {
  ctltest::TestUserApp app;
  std::string edit, line;
  auto labels = RunLabels(
      [&](HWND h) {
        Select(h, 1);
        SetDlgItemTextA(h, IDC_SELECTION_LABEL, "Normal");
        Click(h, IDC_LABEL_MODIFY);
        Click(h, IDC_LABEL_REVERT);
        edit = ctltest::TextOf(GetDlgItem(h, IDC_SELECTION_LABEL));
        line = LineOf(h, 1);
        // Typed but not applied.
        Select(h, 2);
        SetDlgItemTextA(h, IDC_SELECTION_LABEL, "Urgent");
        Click(h, IDOK);
      },
      IDOK);
  EXPECT_EQ("Medium", edit);
  EXPECT_EQ("Medium\tMedium", line);
  EXPECT_EQ((std::vector<std::string>{"Low", "Medium", "High"}), labels);

  labels = RunLabels(
      [&](HWND h) {
        Select(h, 0);
        SetDlgItemTextA(h, IDC_SELECTION_LABEL, "Minor");
        Click(h, IDC_LABEL_MODIFY);
        Click(h, IDCANCEL);
      },
      IDCANCEL);
  EXPECT_EQ((std::vector<std::string>{"Low", "Medium", "High"}), labels);
}

TEST(CSelectFdEnumDialog, NoValuesGiveNoLabels) {
  ctltest::TestUserApp app;
  CSelectFdEnumDialog dlg;
  int lines = -1;
  ctltest::WhenWindowAppears("Edit Selection Field Labels", [&](HWND h) {
    lines = int(SendDlgItemMessageA(h, IDC_SELECTION_VALUES, LB_GETCOUNT, 0, 0));
    Click(h, IDC_LABEL_MODIFY);  // nothing selected: nothing happens
    Click(h, IDC_LABEL_REVERT);
    Click(h, IDOK);
  });
  EXPECT_EQ(IDOK, dlg.DoModal());
  EXPECT_EQ(0, lines);
  EXPECT_EQ(0, dlg.GetLabels().GetCount());
}

}  // namespace selfdenumtest

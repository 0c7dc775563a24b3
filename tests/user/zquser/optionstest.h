// Fixture of the Options dialog's tests: the object list's application
// with a default session (scratch home folder, local preferences, the test
// server when a test starts one), the dialog run from inside its own loop,
// and the person's moves on its pages: showing a tab, clicking, typing,
// choosing from a list, pressing OK or Cancel.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "objlisttest.h"
#include "optionsdlg.h"

namespace optionstest {

class OptionsTest : public objlisttest::ObjectListTest {
 protected:
  // The default search path must exist for the General page to accept OK.
  void SetUp() override {
    ObjectListTest::SetUp();
    CreateDirectoryA(Home("zqcmds").c_str(), nullptr);
  }
  // Runs the dialog; `steps` works the sheet once it shows and must end it.
  COptionsOutcome Run(std::function<void(HWND sheet)> steps) {
    ctltest::WhenWindowAppears("Options", std::move(steps));
    COptionsOutcome outcome = ShowOptionsDialog(nullptr);
    ctltest::CancelAppear();
    return outcome;
  }
  std::string Pref(const char* section, const char* key) { return Setting(section, key); }
  CUserPreferences& Prefs() { return *session_->GetWorkspace()->GetPreferences(); }
};

// The sheet's tab titles in order.
inline std::vector<std::string> TabTitles(HWND sheet) {
  std::vector<std::string> titles;
  HWND tab = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
  int count = int(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[64] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(tab, TCM_GETITEMA, WPARAM(i), LPARAM(&item));
    titles.push_back(text);
  }
  return titles;
}

// The page of the tab with the title, shown; null when no tab has it.
inline HWND ShowPage(HWND sheet, const char* title) {
  std::vector<std::string> titles = TabTitles(sheet);
  for (size_t i = 0; i < titles.size(); ++i)
    if (titles[i] == title) {
      SendMessageA(sheet, PSM_SETCURSEL, WPARAM(i), 0);
      return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
  return nullptr;
}

// True when the sheet stayed open.
inline bool PressOK(HWND sheet) {
  SendMessageA(GetDlgItem(sheet, IDOK), BM_CLICK, 0, 0);
  return SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0) != 0;
}
inline void PressCancel(HWND sheet) { SendMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0); }
// OK that must end the sheet; a sheet that stays is a failure and is
// cancelled, so that the test goes on.
inline void CloseWithOK(HWND sheet) {
  bool stayed = PressOK(sheet);
  EXPECT_FALSE(stayed) << "the sheet stayed open";
  if (stayed) PressCancel(sheet);
}

inline void Click(HWND page, int id) { SendMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0); }
inline bool Checked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }
inline void SetCheck(HWND page, int id, bool on) {
  if (Checked(page, id) != on) Click(page, id);
}
inline bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != 0; }
inline void Type(HWND page, int id, const char* text) { SetDlgItemTextA(page, id, text); }
inline std::string Text(HWND page, int id) { return ctltest::TextOf(GetDlgItem(page, id)); }

// Chooses the list item as a click would (the page hears the change).
inline void Choose(HWND page, int id, int index) {
  HWND combo = GetDlgItem(page, id);
  char cls[32] = "";
  GetClassNameA(combo, cls, sizeof cls);
  bool list = lstrcmpiA(cls, "ListBox") == 0;
  SendMessageA(combo, list ? LB_SETCURSEL : CB_SETCURSEL, WPARAM(index), 0);
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, list ? LBN_SELCHANGE : CBN_SELCHANGE), LPARAM(combo));
}
inline void ChooseText(HWND page, int id, const char* text) {
  int i = int(SendMessageA(GetDlgItem(page, id), CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text)));
  Choose(page, id, i);
}
inline int Selected(HWND page, int id) { return int(SendMessageA(GetDlgItem(page, id), CB_GETCURSEL, 0, 0)); }
inline std::string SelectedText(HWND page, int id) {
  int i = Selected(page, id);
  if (i < 0) return "";
  char text[256] = "";
  SendMessageA(GetDlgItem(page, id), CB_GETLBTEXT, WPARAM(i), LPARAM(text));
  return text;
}

}  // namespace optionstest

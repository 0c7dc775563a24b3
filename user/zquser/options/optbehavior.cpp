// The Behaviors page (see optbehavior.h).
#include "optbehavior.h"

#include <cstdio>

#include "afxmod.h"
#include "afxctrl.h"
#include "cappenv.h"
#include "cspref.h"
#include "optionsres.h"
#include "optstore.h"
#include "appsessions.h"
#include "symsession.h"
#include "zquserres.h"

namespace {

struct ListItem {
  UINT text;
  const char* value;
};

// The two window-start lists (9624, 9626) and the menu display list (9632).
const ListItem kStartItems[] = {
    {IDS_CLEAR_ALL_FIELDS, "0"}, {IDS_KEEP_PREVIOUS_VALUES, "2"}, {IDS_SET_FIELDS_TO_DEFAULTS, "1"}};
const ListItem kMenuItems[] = {{IDS_MENUS_POPUP, "1"}, {IDS_MENUS_LIST_BOXES, "2"}, {IDS_MENUS_SMART, "3"}};

void FillList(HWND combo, const ListItem (&items)[3]) {
  for (const ListItem& item : items) SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(item.text))));
}

// The first item whose value is the text; none (-1) without a match.
void SelectValue(HWND combo, const ListItem (&items)[3], const char* value) {
  int index = -1;
  for (int i = 0; i < 3 && index < 0; ++i)
    if (strcmp(items[i].value, value) == 0) index = i;
  SendMessageA(combo, CB_SETCURSEL, WPARAM(index), 0);
}

// The selected item's value; without a selection the stored value stays.
CString SelectedValue(HWND combo, const ListItem (&items)[3], const CString& stored) {
  int i = int(SendMessageA(combo, CB_GETCURSEL, 0, 0));
  return i >= 0 && i < 3 ? CString(items[i].value) : stored;
}

const UINT kPaneButtons[4] = {IDC_BEH_PANE_LEFT, IDC_BEH_PANE_RIGHT, IDC_BEH_PANE_TOP, IDC_BEH_PANE_BOTTOM};

}  // namespace

int PaneLayoutIndex(long stored) { return stored >= 1 && stored <= 4 ? int(stored - 1) : 2; }

BEGIN_MESSAGE_MAP(CDlgOptionsBehavior, CWPropertyPage)
  ON_BN_CLICKED(IDC_BEH_LIMIT, &CDlgOptionsBehavior::OnLimitItems)                  // void ()
  ON_CBN_SELCHANGE(IDC_BEH_MENU_STYLE, &CDlgOptionsBehavior::OnMenuDisplayChange)  // void ()
END_MESSAGE_MAP()

CDlgOptionsBehavior::CDlgOptionsBehavior() : CWPropertyPage(IDD_OPTIONS_BEHAVIOR) {}

CDlgOptionsBehavior::~CDlgOptionsBehavior() {
  for (HBITMAP bitmap : m_paneBitmaps)
    if (bitmap) DeleteObject(bitmap);
}

void CDlgOptionsBehavior::DoDataExchange(CDataExchange* dx) {
  DDX_Check(dx, IDC_BEH_LIMIT, m_bLimit);
  DDX_Check(dx, IDC_BEH_EXPAND_MENUS, m_bExpandMenus);
  DDX_Check(dx, IDC_BEH_DIARY_RECENT_FIRST, m_bRecentFirst);
  DDX_Check(dx, IDC_BEH_RESULTS_ONLY, m_bResultsOnly);
  DDX_Radio(dx, IDC_BEH_PANE_LEFT, m_nPaneLayout);
  DDX_Text(dx, IDC_BEH_MAX_IN_QUERY, m_nMaxInQuery);
  DDV_MinMaxInt(dx, m_nMaxInQuery, 0, 9999);
  HWND onNew = GetDlgItem(IDC_BEH_ON_NEW), onSearch = GetDlgItem(IDC_BEH_ON_SEARCH), menus = GetDlgItem(IDC_BEH_MENU_STYLE);
  if (dx->m_bSaveAndValidate) {
    m_onNew = SelectedValue(onNew, kStartItems, m_onNew);
    m_onSearch = SelectedValue(onSearch, kStartItems, m_onSearch);
    m_nMenuStyle = atoi(SelectedValue(menus, kMenuItems, CString(std::to_string(m_nMenuStyle))));
  } else {
    SelectValue(onNew, kStartItems, m_onNew);
    SelectValue(onSearch, kStartItems, m_onSearch);
    SelectValue(menus, kMenuItems, std::to_string(m_nMenuStyle).c_str());
  }
}

BOOL CDlgOptionsBehavior::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  CUserPreferences* prefs = OptionsPreferences();
  if (!prefs || !GetAppSessions()) return TRUE;
  m_onNew = prefs->SubmitOnOpen;
  m_onSearch = prefs->QueryOnOpen;
  m_nMenuStyle = int(CAppEnv::GetMenuDisplayMethod());
  m_bExpandMenus = CAppEnv::ExpandMenuItemsAtStartup() != 0;
  m_nMaxInQuery = CAppEnv::GetMaxInQuery();
  m_bLimit = CAppEnv::GetIsLimitedQuery() != 0;
  m_bRecentFirst = prefs->DiaryOrder == "2";
  m_bResultsOnly = IsOn(prefs->SplitResultsView);
  for (int i = 0; i < 4; ++i) {
    m_paneBitmaps[i] = LoadBitmapA(AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_PANE_LAYOUT_1 + i), RT_BITMAP),
                                   MAKEINTRESOURCEA(IDB_PANE_LAYOUT_1 + i));
    CButton button;
    button.Attach(GetDlgItem(int(kPaneButtons[i])));
    button.SetBitmap(m_paneBitmaps[i]);
    button.Detach();
  }
  m_nPaneLayout = PaneLayoutIndex(prefs->PaneLayout.Number());
  FillList(GetDlgItem(IDC_BEH_ON_NEW), kStartItems);
  FillList(GetDlgItem(IDC_BEH_ON_SEARCH), kStartItems);
  FillList(GetDlgItem(IDC_BEH_MENU_STYLE), kMenuItems);
  ::SendDlgItemMessageA(m_hWnd, IDC_BEH_MAX_IN_QUERY, EM_LIMITTEXT, 4, 0);
  m_maxSpin.SubclassDlgItem(IDC_BEH_MAX_SPIN, this);
  m_maxSpin.SetRange32(0, 9999);
  UpdateData(FALSE);
  m_shown.Show("Menus", "Style", std::to_string(m_nMenuStyle).c_str());
  m_shown.Show("Menus", "OpenListAtStart", std::to_string(m_bExpandMenus).c_str());
  m_shown.Show("Query", "LimitItemsReturn", std::to_string(m_bLimit).c_str());
  m_shown.Show("Query", "MaxInQuery", std::to_string(m_nMaxInQuery).c_str());
  ApplyEnableRules();
  return TRUE;
}

void CDlgOptionsBehavior::ApplyEnableRules() {
  EnableControl(m_hWnd, IDC_BEH_MAX_IN_QUERY, IsChecked(m_hWnd, IDC_BEH_LIMIT));
  int menu = int(SendDlgItemMessageA(m_hWnd, IDC_BEH_MENU_STYLE, CB_GETCURSEL, 0, 0));
  EnableControl(m_hWnd, IDC_BEH_EXPAND_MENUS, menu != 0);
}

void CDlgOptionsBehavior::OnLimitItems() { ApplyEnableRules(); }

void CDlgOptionsBehavior::OnMenuDisplayChange() { ApplyEnableRules(); }

void CDlgOptionsBehavior::SaveEnvironment() {
  const struct {
    const char* section;
    const char* key;
    int& value;
    void (*set)(int);
    int (*now)();
  } settings[] = {
      {"Menus", "Style", m_nMenuStyle, [](int v) { CAppEnv::SetMenuDisplayMethod(unsigned(v)); },
       [] { return int(CAppEnv::GetMenuDisplayMethod()); }},
      {"Menus", "OpenListAtStart", m_bExpandMenus, [](int v) { CAppEnv::ExpandMenuItemsAtStartup((unsigned char)v); },
       [] { return int(CAppEnv::ExpandMenuItemsAtStartup()); }},
      {"Query", "LimitItemsReturn", m_bLimit, [](int v) { CAppEnv::SetIsLimitedQuery((unsigned char)v); },
       [] { return int(CAppEnv::GetIsLimitedQuery()); }},
      {"Query", "MaxInQuery", m_nMaxInQuery, [](int v) { CAppEnv::SetMaxInQuery(v); },
       [] { return int(CAppEnv::GetMaxInQuery()); }},
  };
  for (const auto& s : settings) {
    const std::string text = std::to_string(s.value);
    if (m_shown.Changed(s.section, s.key, text.c_str())) {
      s.set(s.value);
      m_shown.Show(s.section, s.key, text.c_str());
    } else {
      s.value = s.now();
    }
  }
}

void CDlgOptionsBehavior::SaveSettings() {
  CUserPreferences* prefs = OptionsPreferences();
  StorePreference(prefs->SubmitOnOpen, m_onNew);
  StorePreference(prefs->QueryOnOpen, m_onSearch);
  StoreFlag(prefs->SplitResultsView, m_bResultsOnly);
  StorePreference(prefs->MaxInQuery, std::to_string(m_nMaxInQuery).c_str());
  StoreFlag(prefs->LimitItemsReturn, m_bLimit);
  SaveEnvironment();
  unsigned level = 0, items = 0;
  CAppEnv::GetMenuThresholds(level, items);
  CAppEnv::SetMenuThresholds(level, items);
  // The symbols read the menu settings from their session's options.
  CAppSessions* app = GetAppSessions();
  if (CUsrSymbolSession* symbols = app ? app->GetSymbolSession() : nullptr) {
    SymbolOptions& options = symbols->GetOptions();
    options.charMenuMethod = m_nMenuStyle;
    options.expandMenus = m_bExpandMenus;
    options.charMenuFirst = int(level);
    options.charMenuSecond = int(items);
  }
  StorePreference(prefs->DiaryOrder, m_bRecentFirst ? "2" : "1");
  StorePreference(prefs->PaneLayout, std::to_string(PaneLayoutIndex(m_nPaneLayout + 1) + 1).c_str());
}

BOOL CDlgOptionsBehavior::OnApply() {
  if (!OptionsPreferences()) return TRUE;
  if (!UpdateData(TRUE)) return FALSE;
  SaveSettings();
  return TRUE;
}

// The Home Page page (see opthomepage.h).
#include "opthomepage.h"

#include "cspref.h"
#include "optionsres.h"
#include "optstore.h"

namespace {

struct ObjectListEntry {
  UINT text;
  const char* value;
};

const ObjectListEntry kEntries[] = {{IDS_HP_SHOW_ALL, "0"}, {IDS_HP_ENTRY_POINTS, "1"}, {IDS_HP_DISABLE, "2"}};

}  // namespace

CDlgOptionsHomePage::CDlgOptionsHomePage() : CWPropertyPage(IDD_OPTIONS_HOME_PAGE) {}

BOOL CDlgOptionsHomePage::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  CUserPreferences* prefs = OptionsPreferences();
  if (!prefs) return TRUE;
  SetDlgItemText(IDC_HP_SERVER, prefs->HomePageServer);
  SetDlgItemText(IDC_HP_FORM, prefs->HomePageForm);
  SetChecked(m_hWnd, IDC_HP_OPEN_AUTO, IsOn(prefs->OpenHomePageAuto));
  int selected = prefs->ClassicTaskList.IsEmpty() ? 0 : -1;
  for (int i = 0; i < 3; ++i) {
    SendDlgItemMessageA(m_hWnd, IDC_HP_OBJECT_LIST, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(kEntries[i].text))));
    if (prefs->ClassicTaskList.IsEqualNoCase(CGNString(kEntries[i].value))) selected = i;
  }
  SendDlgItemMessageA(m_hWnd, IDC_HP_OBJECT_LIST, CB_SETCURSEL, WPARAM(selected), 0);
  return TRUE;
}

void CDlgOptionsHomePage::SaveSettings() {
  CUserPreferences* prefs = OptionsPreferences();
  if (!prefs) return;
  CString server = GetDlgItemText(IDC_HP_SERVER), form = GetDlgItemText(IDC_HP_FORM);
  if (!(prefs->HomePageServer == static_cast<const char*>(server))) {
    StorePreference(prefs->HomePageServer, server);
    m_bHomePageChanged = true;
  }
  if (!(prefs->HomePageForm == static_cast<const char*>(form))) {
    StorePreference(prefs->HomePageForm, form);
    m_bHomePageChanged = true;
  }
  // Without a choice the stored value stays.
  int i = int(SendDlgItemMessageA(m_hWnd, IDC_HP_OBJECT_LIST, CB_GETCURSEL, 0, 0));
  CGNString value = i >= 0 && i < 3 ? CGNString(kEntries[i].value) : CGNString(prefs->ClassicTaskList);
  if (!(value == prefs->ClassicTaskList)) m_bObjectListChanged = true;
  StorePreference(prefs->ClassicTaskList, value);
  StoreFlag(prefs->OpenHomePageAuto, IsChecked(m_hWnd, IDC_HP_OPEN_AUTO));
}

BOOL CDlgOptionsHomePage::OnApply() {
  SaveSettings();
  return TRUE;
}

// The File page (see optcentral.h).
#include "optcentral.h"

#include <cstdlib>
#include <string>

#include "appsessions.h"
#include "centralfiles.h"
#include "optionsres.h"
#include "optstore.h"

namespace {

// One kind of central file, in the order of the application's settings.
struct CentralRow {
  int downList;
  const char* downKey;
  const char* downDefault;
  int upList;
  const char* upKey;
  const char* upDefault;
};

const CentralRow kRows[kCentralFileKinds] = {
    {IDC_CF_MACRO_DOWN, "Macro Download", "1", IDC_CF_MACRO_UP, "Macro Upload", "0"},
    {IDC_CF_ZQREPORT_DOWN, "ZQReport Download", "1", IDC_CF_ZQREPORT_UP, "ZQReport Upload", "0"},
    {IDC_CF_CREPORT_DOWN, "CReport Download", "1", IDC_CF_CREPORT_UP, "CReport Upload", "0"},
    {IDC_CF_SEARCH_DOWN, "Search Download", "0", IDC_CF_SEARCH_UP, "Search Upload", "1"},
    {IDC_CF_DATA_DOWN, "Data File Download", "0", IDC_CF_DATA_UP, "Data File Upload", "0"},
    {IDC_CF_DEFAULTS_DOWN, "Customize Field Download", "1", IDC_CF_DEFAULTS_UP, "Customize Field Upload", "0"},
};

const UINT kDownEntries[] = {IDS_CF_ON_LOGIN, IDS_CF_ON_DEMAND, IDS_CF_MANUAL};
const UINT kUpEntries[] = {IDS_CF_IMMEDIATE, IDS_CF_ON_RELOGIN, IDS_CF_MANUAL};

}  // namespace

CDlgOptionsCentralFile::CDlgOptionsCentralFile() : CWPropertyPage(IDD_OPTIONS_CENTRAL_FILE) {}

BOOL CDlgOptionsCentralFile::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  CAppSessions* app = GetAppSessions();
  const bool usable = app && app->HasServerPreferences();
  for (const CentralRow& row : kRows) {
    const struct {
      int id;
      const UINT* entries;
      const char* key;
      const char* def;
    } lists[] = {{row.downList, kDownEntries, row.downKey, row.downDefault}, {row.upList, kUpEntries, row.upKey, row.upDefault}};
    for (const auto& list : lists) {
      EnableControl(m_hWnd, list.id, usable);
      // What the file holds is what the page shows, even where the list
      // cannot show it: a save writes the list's own index only over that.
      int index = atoi(m_shown.Read("Central File", list.key, list.def));
      if (!usable) continue;
      for (int i = 0; i < 3; ++i)
        SendDlgItemMessageA(m_hWnd, list.id, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(list.entries[i]))));
      SendDlgItemMessageA(m_hWnd, list.id, CB_SETCURSEL, WPARAM(index >= 0 && index <= 2 ? index : -1), 0);
    }
  }
  return TRUE;
}

int CDlgOptionsCentralFile::Store(const char* key, const char* defaultValue, int index) {
  if (m_shown.Store("Central File", key, std::to_string(index).c_str())) return index;
  return atoi(ReadAppSetting("Central File", key, defaultValue));
}

void CDlgOptionsCentralFile::SaveSettings() {
  CCentralFiles* pCentral = GetCentralFiles();
  if (!pCentral) return;
  CentralFileType* kinds = pCentral->CentralFileSettings();
  for (int i = 0; i < kCentralFileKinds; ++i) {
    int down = int(SendDlgItemMessageA(m_hWnd, kRows[i].downList, CB_GETCURSEL, 0, 0));
    int up = int(SendDlgItemMessageA(m_hWnd, kRows[i].upList, CB_GETCURSEL, 0, 0));
    kinds[i].refreshSetting = Store(kRows[i].downKey, kRows[i].downDefault, down);
    kinds[i].storeSetting = Store(kRows[i].upKey, kRows[i].upDefault, up);
  }
  if (pCentral->HasCentralFiles()) UpdateCentralFileTypes(kinds, kCentralFileKinds);
}

BOOL CDlgOptionsCentralFile::OnApply() {
  SaveSettings();
  return TRUE;
}

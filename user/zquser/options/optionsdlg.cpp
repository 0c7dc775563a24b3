// The Options command's sheet (see optionsdlg.h). The pages live on this
// function's stack for as long as the sheet shows.
#include "optionsdlg.h"

#include <windows.h>

#include "afxmod.h"
#include "appsessions.h"
#include "cspref.h"
#include "csworkspace.h"
#include "optadvanced.h"
#include "optbehavior.h"
#include "optcolor.h"
#include "optcentral.h"
#include "optconfirm.h"
#include "optdisplay.h"
#include "optgeneral.h"
#include "optionsres.h"
#include "optlocale.h"
#include "optlogging.h"
#include "opthomepage.h"
#include "optreports.h"
#include "prefserver.h"
#include "optstore.h"
#include "qdkpropsheet.h"
#include "zfcpref.h"
#include "zlogin.h"

namespace {

// What the steps after OK compare with.
struct Snapshot {
  bool bHiddenForms = false;
  CGNString defView, locale;
  long recentCount = 0;

  void Take(CUserPreferences& prefs) {
    bHiddenForms = IsOn(prefs.Admin_ShowHiddenSchemas);
    defView = prefs.DefSchemaView;
    locale = prefs.DisplayLocale;
    recentCount = prefs.SchemasToRemember.Number();
  }
};

// Every item read again: another program on the same profile may have
// changed the file since this one read it, and the pages show the items.
// The items keep the path's address: the workspace's own.
void ReloadPreferences(CUserPreferences& prefs) {
  CAppSessions* app = GetAppSessions();
  CUserWorkspace* workspace = OptionsWorkspace();
  if (!app || !workspace) return;
  for (int i = 0; i < CUserPreferences::kCount; ++i)
    prefs.GetItem(i).Load(&workspace->GetUserIniPath(), app->GetPreferenceSet());
}

}  // namespace

COptionsOutcome ShowOptionsDialog(CWnd* owner) {
  COptionsOutcome outcome;
  Snapshot before;
  CUserPreferences* prefs = OptionsPreferences();
  if (prefs) {
    before.Take(*prefs);
    ReloadPreferences(*prefs);
  }

  CQDKPropertySheet sheet(IDS_OPTIONS_CAPTION, owner, 0);
  CDlgOptionsGeneral general;
  CDlgOptionsBehavior behavior;
  CDlgOptionsDisplayEx display;
  CDlgOptionsColor color;
  CDlgOptionsConfirmation confirmation;
  CDlgOptionsReports reports;
  CDlgOptionsAdvanced advanced;
  CDlgOptionsLogging logging;
  CDlgOptionsLocale locale;
  CDlgOptionsCentralFile centralFile;
  CDlgOptionsHomePage homePage;
  CPropertyPage* pages[] = {&general, &behavior, &display, &color, &confirmation, &reports, &advanced, &logging, &locale, &centralFile, &homePage};
  for (CPropertyPage* page : pages) sheet.AddPage(page);
  sheet.m_psh.dwFlags = (sheet.m_psh.dwFlags | PSH_NOAPPLYNOW | PSH_USEHICON) & ~DWORD(PSH_HASHELP);
  sheet.m_psh.hIcon = LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCEA(IDI_OPTIONS_SHEET), RT_GROUP_ICON),
                                MAKEINTRESOURCEA(IDI_OPTIONS_SHEET));
  outcome.bOK = sheet.DoModal() == IDOK;
  // The Home Page page saves last: what it changed stands once it saved.
  outcome.bHomePageChanged = homePage.m_bHomePageChanged;
  outcome.bDropObjectList = homePage.m_bObjectListChanged;
  outcome.bReloadRecentLists = general.m_bRecentListsTrimmed;
  outcome.bRefreshResultsLists = display.m_bSaved || color.m_bSaved;
  CAppSessions* app = GetAppSessions();
  if (!outcome.bOK || !prefs || !app) return outcome;

  Snapshot after;
  after.Take(*prefs);
  if (after.bHiddenForms != before.bHiddenForms || !(after.defView == before.defView))
    outcome.bReloadObjectList = true;
  outcome.bRebuildSearchMenus = after.recentCount != before.recentCount;
  SaveToPreferenceServer(*app);
  if (!(after.locale == before.locale)) {
    outcome.bReloadObjectList = true;
    outcome.bDropObjectList = true;
    AfxMessageBox(IDS_LOCALE_CHANGED, MB_ICONINFORMATION);
  }
  return outcome;
}

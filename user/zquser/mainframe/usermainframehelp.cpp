// The main frame's help commands: the program's help file, and in
// application mode the application's own help entries (one opened at
// once, several offered in the picker or as a popup of the Help menu).
#include "appcache.h"
#include "apphelppicker.h"
#include "cwdialog.h"
#include "mainframeres.h"
#include "userapp.h"
#include "usermainframe.h"
#include "zwutlmain.h"

namespace {

constexpr UINT kDisplayTopic = 0;  // HTML Help's display-topic command

bool InApplicationMode()
{
  CUserApp* pApp = GetUserApp();
  return pApp && pApp->HasCommandLineApplication();
}

void OpenProgramHelp(HWND owner)
{
  const char* pszFile = zwutl::HelpFilePath();
  if (pszFile && *pszFile)
    ZHtmlHelp(owner, pszFile, kDisplayTopic, 0);
}

// The first entry with a file; -1 for none.
int FirstEntryWithFile(const ZQAppCache& cache)
{
  for (int i = 0; i < cache.GetHelpCount(); ++i)
    if (!cache.GetHelpEntry(i)->file.IsEmpty())
      return i;
  return -1;
}

}  // namespace

void CUserMainFrame::OnHelpContents()
{
  const ZQAppCache& cache = ZQAppCache::Get();
  bool bOpened = false;
  if (InApplicationMode() && cache.HasHelpFiles()) {
    int entry = -1;
    if (cache.GetHelpCount() == 1) {
      entry = FirstEntryWithFile(cache);
    } else {
      CAppExtHelpPicker picker(cache, this);
      if (picker.DoModal() == IDOK)
        entry = picker.GetChosen();
    }
    bOpened = entry >= 0 && cache.OpenHelp(entry) != 0;
  }
  if (!bOpened)
    OpenProgramHelp(m_hWnd);
}

void CUserMainFrame::OnUpdateHelpContents(CCmdUI* pUI)
{
  const ZQAppCache& cache = ZQAppCache::Get();
  if (!InApplicationMode() || !cache.HasHelpFiles())
    return;
  pUI->Enable(TRUE);
  if (!pUI->m_pMenu)
    return;
  CString title;
  title.LoadString(IDS_USER_HELP_ON);
  // The label, else the application's name (the command line's until the
  // cache has read the application).
  CString name = cache.GetLabel().IsEmpty() ? cache.GetName() : cache.GetLabel();
  if (name.IsEmpty())
    name = static_cast<const char*>(GetUserApp()->GetCommandLineApplication());
  title += name;
  title += "\tF1";
  if (cache.GetHelpCount() <= 1) {
    pUI->SetCommand(ID_USER_APP_HELP_FIRST, title);
    return;
  }
  HMENU popup = ::CreatePopupMenu();
  for (int i = 0; i < cache.GetHelpCount(); ++i) {
    const ZQAppCache::HelpEntry* pEntry = cache.GetHelpEntry(i);
    const CString& text = pEntry->title.IsEmpty() ? pEntry->file : pEntry->title;
    if (!text.IsEmpty())
      ::AppendMenuA(popup, MF_STRING, ID_USER_APP_HELP_FIRST + UINT(i), text);
  }
  pUI->SetPopup(popup, title);
}

void CUserMainFrame::OnHelpKey()
{
  if (!InApplicationMode())
    OpenProgramHelp(m_hWnd);
}

void CUserMainFrame::OnAppHelpItem(UINT id)
{
  if (ZQAppCache::Get().OpenHelp(int(id - ID_USER_APP_HELP_FIRST)) == 0)
    OpenProgramHelp(m_hWnd);
}

// Without an entry chosen: the first entry that has a file.
void CUserMainFrame::OnAppHelp()
{
  int entry = FirstEntryWithFile(ZQAppCache::Get());
  if (entry < 0 || ZQAppCache::Get().OpenHelp(entry) == 0)
    OpenProgramHelp(m_hWnd);
}

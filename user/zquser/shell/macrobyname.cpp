// The application's run of a macro by name for automation and the
// session's run-by-name.
#include "comappobj.h"
#include "csadapter.h"
#include "csfilelists.h"
#include "comres.h"
#include "csworkspace.h"
#include "ddemacro.h"
#include "formviews.h"
#include "qdkadapter.h"
#include "userapp.h"
#include "zfclist.h"

bool CUserApp::RunMacroByName(const CGNString& name, CAppAdapter* pSession, const CGNStringList& names,
                              const CGNStringList& values, CZQStatusList* pStatus)
{
  CZQStatusList local;
  CZQStatusList& status = pStatus ? *pStatus : local;
  if (CQDKSchemaAdapter* pActive = GetFormViews()->GetActiveSchemaAdapter(); pActive && !pActive->CommitView())
    return false;
  ShowComMainWindow();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (pWorkspace) {
    CGNStringList folders;
    pSession->GetMacroPathList(pWorkspace->GetHomeDirectory(), folders);
    CMacroFileList& macros = pWorkspace->GetMacroFileList();
    pSession->GetMacroFiles(folders, macros);
    for (int i = 0; i < macros.GetCount(); ++i) {
      if (!macros.GetName(i) || name != macros.GetName(i))
        continue;
      bool bRead = false;
      // The caller is told through the status: no box waits for nobody.
      const bool bPlayed = PlayListedMacro(macros, i, pSession, &names, &values, status, bRead, nullptr, false);
      // A macro of the name that does not read is refused with the
      // reader's message, not reported as missing.
      if (bRead || status.GetCount() > 0)
        return bPlayed;
    }
  }
  // The program's own text: the message is the client's, not a server's.
  CString text;
  text.LoadString(IDS_MSG_MACRO_NOT_FOUND);
  status.AddEntryWithText(IDS_MSG_MACRO_NOT_FOUND, 2, CGNString(text));
  return false;
}

// The application's reading of the active form window's titles, for the
// alias file: the document's titles for a new request and for a search.
#include "afxmdi.h"
#include "formdoc.h"
#include "userapp.h"

bool CUserApp::GetActiveFormTitles(CString& newTitle, CString& searchTitle)
{
  newTitle.Empty();
  searchTitle.Empty();
  auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
  CMDIChildWnd* pChild = pMain ? pMain->MDIGetActive() : nullptr;
  auto* pDoc = pChild ? dynamic_cast<CMDIFormDoc*>(pChild->GetActiveDocument()) : nullptr;
  if (!pDoc)
    return false;
  CGNString title;
  pDoc->GetViewLabel(206, title);
  newTitle = static_cast<const char*>(title);
  title.Empty();
  pDoc->GetViewLabel(207, title);
  searchTitle = static_cast<const char*>(title);
  return true;
}

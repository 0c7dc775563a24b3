// Copy to New: every field's text of this window goes into a new submit
// window of the same form and server, which counts as changed. The new
// window's own "On Loaded" waits until this window's engine has run "On
// Copy To New" on it; a failure there closes it unasked.
#include "formview.h"

#include "csadapter.h"
#include "formdoc.h"
#include "formwindows.h"
#include "qdksession.h"
#include "zfcopenwnd.h"

CMDIFormDoc* CMDIFormView::CopyToNew()
{
  CMDIFormDoc* pDoc = GetDocument();
  CFormWindows* pWindows = CFormWindows::GetInstance();
  if (!pDoc || !pWindows || !pDoc->GetSchema())
    return nullptr;
  CFieldIdTextList pairs;
  CollectFieldTexts(pairs, false, true, true);
  // The names are copied: opening may change what the document holds.
  const CGNString form = pDoc->GetSchema()->GetSchemaName().GetName();
  const CGNString server = pDoc->GetServerName().GetName();
  COpenWindowInfo info;
  info.SetSession(dynamic_cast<CQDKSession*>(pDoc->GetSession()));
  info.SetRunOnLoaded(false);
  info.SetKeepFocus(true);
  CMDIFormDoc* pNew = pWindows->OpenSubmitWindow(form, server, info, nullptr);
  CMDIFormView* pNewView = pNew ? pNew->GetFormView() : nullptr;
  if (!pNewView)
    return nullptr;
  pNewView->ApplyFieldTexts(pairs, true);
  pNewView->SetEdited(true);
  pNew->SetModifiedFlag(TRUE);
  CActiveLinkEngine* pEngine = pDoc->GetActiveLinkEngine();
  CFormEventRunner* pRunner = GetFormEventRunner();
  if (pEngine && pRunner) {
    if (!pRunner->RunEvent(*pNew, *pEngine, FormEvent::kCopyToNew, nullptr)) {
      pNew->CloseAfterFailedOpen();
      return nullptr;
    }
    pRunner->RunEvent(*pNew, *pEngine, FormEvent::kLoaded, nullptr);
  }
  return pNew;
}

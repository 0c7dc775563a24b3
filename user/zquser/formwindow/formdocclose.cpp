// The checks before a form window closes: the form's "On Window Close"
// links run once per close, a modified request asks before it is dropped
// (string 5109), and the status bar's server pane follows the window that
// stays active.
#include "formdoc.h"

#include "afxmdi.h"
#include "afxmod.h"
#include "formhost.h"
#include "formview.h"
#include "formwindows.h"
#include "qdksession.h"
#include "zquserres.h"

namespace {

constexpr int kCloseSearchMode = 2, kCloseDisplayMode = 3, kCloseModifyMode = 4;

}  // namespace

int CMDIFormDoc::RunWindowClose()
{
  if (m_bCloseConfirmed)
    return 1;
  if (!m_viewList.empty() && GetActiveLinkEngine()) {
    CMDISchemaView* pView = GetView();
    if (!pView)
      return 0;
    HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    pView->RefreshFieldSymbols(false);
    m_bInCloseEvent = true;
    const bool bPassed = RunEvent(FormEvent::kWindowClose);
    m_bInCloseEvent = false;
    ::SetCursor(hOld);
    if (!bPassed)
      return 0;
  }
  m_bCloseConfirmed = true;
  return 1;
}

BOOL CMDIFormDoc::SaveModified()
{
  if (!m_bOpened)
    return TRUE;
  CMDISchemaView* pView = GetView();
  if (pView)
    pView->RefreshFieldSymbols(false);
  const int nMode = pView ? pView->GetWindowMode() : 0;
  bool bPassed = true;
  if (nMode == kCloseModifyMode && GetActiveLinkEngine())
    bPassed = RunUnDisplay();
  if (bPassed)
    bPassed = RunWindowClose() != 0;
  if (!bPassed) {
    if (!m_bAppExit)
      return FALSE;
    // The application closes anyway; unsaved changes are still asked about
    // below.
    m_bCloseConfirmed = true;
    if (CFormWindows* pWindows = CFormWindows::GetInstance())
      pWindows->SetCloseErrorsIgnored();
  }
  if (nMode == kCloseSearchMode || nMode == kCloseDisplayMode || !IsModified() || m_bNoConfirm)
    return TRUE;
  // The window's label, else the form's name.
  CGNString title;
  GetViewLabel(206, title);
  if (title.IsEmpty())
    title = GetFormName();
  const CString text = AfxFormatString1(IDS_ASK_CLOSE_UNSAVED, title);
  if (AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
    m_bCloseConfirmed = false;
    return FALSE;
  }
  return TRUE;
}

void CMDIFormDoc::OnCloseDocument()
{
  // A window whose close links refuse stays; without views there is no
  // window left to keep.
  if (m_bOpened && !m_viewList.empty() && !RunWindowClose())
    return;
  if (auto* pQdk = dynamic_cast<CQDKSession*>(m_pSession))
    pQdk->RemoveDocument(this);
  if (CFormMainWindow* pMain = GetFormMainWindow()) {
    auto* pMdi = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* pActive = pMdi ? pMdi->MDIGetActive() : nullptr;
    auto* pOther = pActive ? dynamic_cast<CMDIFormView*>(pActive->GetActiveView()) : nullptr;
    CMDIFormDoc* pOtherDoc = pOther ? pOther->GetDocument() : nullptr;
    pMain->SetServerPaneText(pOtherDoc && pOtherDoc != this ? pOtherDoc->GetServerName().GetName() : "");
  }
  CDocument::OnCloseDocument();
}

// The dialog form's document and view.
#include "dlgschema.h"

#include <algorithm>

#include "afxtypes.h"
#include "csadapter.h"
#include "csassignlocal.h"
#include "csfldinst.h"
#include "csschema.h"
#include "formwindows.h"
#include "qdkadapter.h"
#include "symbase.h"
#include "symlist.h"
#include "symmain.h"
#include "zfclist.h"
#include "zfcschma.h"

IMPLEMENT_DYNCREATE(CDlgSchemaView, CMDISchemaView)
IMPLEMENT_DYNCREATE(CDlgSchemaDoc, CMDIFormDoc)

DialogFrameMetrics DialogFrameMetrics::FromSystem()
{
  return DialogFrameMetrics{GetSystemMetrics(SM_CXSCREEN),  GetSystemMetrics(SM_CYSCREEN),
                            GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CXVSCROLL),
                            GetSystemMetrics(SM_CYCAPTION),  GetSystemMetrics(SM_CYEDGE),
                            GetSystemMetrics(SM_CXHSCROLL)};
}

RECT GetDialogFrameRect(RECT r, int nLeft, const DialogFrameMetrics& m)
{
  if (r.left < 0)
    OffsetRect(&r, -r.left, 0);
  if (r.top < 0)
    OffsetRect(&r, 0, -r.top);
  if (r.right - r.left > m.cxScreen)
    r.left = 0, r.right = m.cxScreen;
  if (r.bottom - r.top > m.cyScreen)
    r.top = 0, r.bottom = m.cyScreen;
  r.right += std::max(nLeft + 2 * m.cxDlgFrame, m.cxVScroll + m.cxDlgFrame);
  r.bottom += m.cyCaption + 2 * m.cyEdge + m.cxHScroll;
  return r;
}

void CDlgSchemaView::InitDialogView(CAppAdapter* pSession, const char* pszForm, const CZQFieldAssignList& assignments)
{
  m_pDialogSession = pSession;
  m_dialogForm.SetName(pszForm);
  m_assignments = assignments;
  m_bGlobalsPending = true;
}

void CDlgSchemaView::BuildForm(bool bForce, bool bFollowUp)
{
  if (!BuildFieldSymbols(bForce))
    return;
  if (auto* pDoc = dynamic_cast<CDlgSchemaDoc*>(GetDocument()))
    pDoc->TakeInputValues();
  POINT topLeft{0, 0};
  const RECT r = GetContentExtent(&topLeft);
  // A dialog does not scroll.
  SetScrollSizes(MM_TEXT, CSize(0, 0));
  SizeToForm(r, topLeft.x);
  if (m_pSymbolList)
    RefreshPageSymbols(r);
  // Symbols choose the cursor.
  if (m_hWnd)
    SetClassLongPtrA(m_hWnd, GCLP_HCURSOR, 0);
  if (SymbolBase* pFirst = m_pSymbolList && m_hWnd ? m_pSymbolList->GetFirstTabSymbol(FALSE) : nullptr)
    pFirst->SetFocus(m_hWnd);
  RedrawForm(true);
  if (bFollowUp)
    PrepareApplicationList();
}

void CDlgSchemaView::SizeToForm(RECT r, int nLeft)
{
  CFrameWnd* pFrame = m_hWnd ? GetParentFrame() : nullptr;
  if (!pFrame)
    return;
  const DialogFrameMetrics metrics = DialogFrameMetrics::FromSystem();
  const RECT frame = GetDialogFrameRect(r, nLeft, metrics);
  // Centred on the desktop, not on the window that opened it.
  const int cx = frame.right - frame.left, cy = frame.bottom - frame.top;
  pFrame->SetWindowPos(HWND_TOP, (metrics.cxScreen - cx) / 2, (metrics.cyScreen - cy) / 2, cx, cy, SWP_NOCOPYBITS);
}

bool CDlgSchemaView::CommitChanges()
{
  return m_pDialogSession && m_pDialogSession->CommitChanges(GetSchemaAdapter());
}

void CDlgSchemaView::OnActivateView(BOOL bActivate)
{
  // The base's deactivation commits the shared global fields; its
  // activation would change the main window's toolbar and status.
  if (!bActivate) {
    CMDISchemaView::OnActivateView(FALSE);
    return;
  }
  if (SymbolBase* pActive = m_pSymbolList ? m_pSymbolList->GetActiveSymbol() : nullptr)
    pActive->SetFocus(m_hWnd);
}

BOOL CDlgSchemaDoc::OpenDialogForm(const char* pszForm, const char* pszServer, CZQNameType& name, BOOL,
                                   const char* pszView)
{
  CZQStatusList status;
  const bool bHeld = IsHold();
  SetHold(true);
  // The cached definition, checked against the server, as a form window's.
  const bool bOpened = OpenForm(pszForm, pszServer, status, 1, pszView, false, true, false, false, false, 1, false,
                                false, false, false, nullptr, true, "");
  SetHold(bHeld);
  if (!bOpened)
    return FALSE;
  // The form window's open reads the labels for form views only.
  LoadViewLabels();
  if (CFormWindows* pWindows = CFormWindows::GetInstance())
    if (CMDISchemaView* pView = GetView())
      pView->TakeGlobalFieldValues(pWindows->GetGlobalValues(), true);
  CGNString title;
  GetViewLabel(206, title);
  name.SetName(title);
  return TRUE;
}

void CDlgSchemaDoc::AttachDialogSession(CAppAdapter* pSession, int nOpenFlag)
{
  AttachSession(pSession, nOpenFlag, GetView(), false);
}

bool CDlgSchemaDoc::TakeInputValues()
{
  CMDISchemaView* pDialog = GetView();
  if (!m_pOpener || !pDialog || m_input.GetCount() == 0)
    return true;
  // What the user typed in the opener counts.
  m_pOpener->RefreshFieldSymbols(false);
  CMDIFormDoc* pOpenerDoc = m_pOpener->GetDocument();
  CCSSchema* pOpenerForm = pOpenerDoc ? pOpenerDoc->GetSchema() : nullptr;
  // The dialog's workflow is held while it opens; its engine converts all
  // the same.
  CActiveLinkEngine* pEngine = GetActiveLinkEngine(true);
  if (!pEngine && pOpenerDoc)
    pEngine = pOpenerDoc->GetActiveLinkEngine(true);
  CQDKSchemaAdapter* pSource = m_pOpener->GetSchemaAdapter();
  CQDKSchemaAdapter* pTarget = pDialog->GetSchemaAdapter();
  if (!pOpenerForm || !pEngine || !pSource || !pTarget)
    return true;
  return ReturnAssignedValues(*pEngine, m_input, pOpenerForm->GetFieldInstances(), *pSource, *pTarget, GetServer(0));
}

bool CDlgSchemaDoc::ReturnValues()
{
  CMDISchemaView* pDialog = GetView();
  if (!m_pOpener || !pDialog)
    return false;
  pDialog->RefreshFieldSymbols(false);
  CMDIFormDoc* pOpenerDoc = m_pOpener->GetDocument();
  CZQServer* pServer = pOpenerDoc ? pOpenerDoc->GetServer(0) : nullptr;
  CActiveLinkEngine* pEngine = pOpenerDoc ? pOpenerDoc->GetActiveLinkEngine() : nullptr;
  CQDKSchemaAdapter* pSource = pDialog->GetSchemaAdapter();
  CQDKSchemaAdapter* pTarget = m_pOpener->GetSchemaAdapter();
  if (!pServer || !pEngine || !GetSchema() || !pSource || !pTarget)
    return true;
  return ReturnAssignedValues(*pEngine, m_closeValues, GetSchema()->GetFieldInstances(), *pSource, *pTarget,
                              pServer);
}

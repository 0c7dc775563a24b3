// The dialog form's frame: opening, the modal run, its timer and close.
#include "qdkdialog.h"

#include <memory>

#include "afxapp.h"
#include "afxmdi.h"
#include "afxmod.h"
#include "csalengine.h"
#include "dlgschema.h"
#include "formhost.h"
#include "guideme.h"
#include "mainframeres.h"
#include "mainframetoolbar.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "testhooks.h"

namespace {

constexpr UINT_PTR kIntervalTimer = 0;
// A dialog template style that asks the modal loop for no idle messages.
constexpr DWORD kNoIdleMessageStyle = 0x100;

bool IsEditCommand(UINT id)
{
  return id == ID_EDIT_CLEAR || id == ID_EDIT_COPY || id == ID_EDIT_CUT || id == ID_EDIT_PASTE;
}

// A combo box (the window or the box it is the edit of) whose list is
// dropped: Esc closes the list.
bool IsDroppedList(HWND hWnd)
{
  for (HWND h = hWnd; h; h = h == hWnd ? ::GetParent(h) : nullptr) {
    char cls[16] = "";
    ::GetClassNameA(h, cls, sizeof cls);
    if (_stricmp(cls, "ComboBox") == 0 && ::SendMessageA(h, CB_GETDROPPEDSTATE, 0, 0))
      return true;
  }
  return false;
}

}  // namespace

IMPLEMENT_DYNCREATE(CQdkDialog, CFrameWnd)

BEGIN_MESSAGE_MAP(CQdkDialog, CFrameWnd)
  ON_WM_TIMER()     // void (UINT_PTR)
  ON_WM_SETFOCUS()  // void (HWND)
END_MESSAGE_MAP()

CQdkDialog::CQdkDialog() = default;

CQdkDialog::~CQdkDialog()
{
  // A document that never got its view (the dialog was not shown) is
  // still the template's.
  if (m_pTemplate)
    for (CDocument* pDoc : std::vector<CDocument*>(m_pTemplate->GetDocuments()))
      delete pDoc;
}

BOOL CQdkDialog::Init(CAppAdapter* pSession, CMDISchemaView* pOpener, const char* pszServer, const char* pszForm,
                      const CZQNameType* pViewName, const CZQFieldAssignList& input,
                      const CZQFieldAssignList& output, BOOL bCloseBox, CZQCallGuideStruct* pGuide,
                      const char* pszOpenerText)
{
  m_pTemplate = std::make_unique<CSingleDocTemplate>(IDR_QDK_DIALOG, RUNTIME_CLASS(CDlgSchemaDoc),
                                                     RUNTIME_CLASS(CQdkDialog), RUNTIME_CLASS(CDlgSchemaView));
  m_pDocument = dynamic_cast<CDlgSchemaDoc*>(m_pTemplate->CreateNewDocument());
  if (!m_pDocument)
    return FALSE;
  m_pDocument->SetOpener(pOpener);
  m_pOpener = pOpener;
  m_pDocument->SetCloseValues(output);
  m_pDocument->SetInputMapping(input);
  m_pDocument->SetGuide(pGuide);
  m_pSession = pSession;
  m_server.SetName(pszServer);
  m_form.SetName(pszForm);
  m_pViewName = pViewName;
  m_input = input;
  m_output = output;
  m_bCloseBox = bCloseBox;
  m_openerText = pszOpenerText ? pszOpenerText : "";
  return TRUE;
}

BOOL CQdkDialog::OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* pContext)
{
  CCreateContext local;
  CCreateContext& context = pContext ? *pContext : local;
  context.m_pCurrentDoc = m_pDocument;
  context.m_pNewDocTemplate = m_pTemplate.get();
  context.m_pNewViewClass = RUNTIME_CLASS(CDlgSchemaView);
  return CFrameWnd::OnCreateClient(cs, &context);
}

CQDKSchemaAdapter* CQdkDialog::GetSchemaAdapter() const
{
  CDlgSchemaView* pView = m_hWnd ? GetDialogView() : nullptr;
  return pView ? pView->GetSchemaAdapter() : nullptr;
}

CDlgSchemaView* CQdkDialog::GetDialogView() const
{
  if (!m_pDocument)
    return nullptr;
  POSITION pos = m_pDocument->GetFirstViewPosition();
  return pos ? dynamic_cast<CDlgSchemaView*>(m_pDocument->GetNextView(pos)) : nullptr;
}

bool CQdkDialog::Open()
{
  // The frame's title, which the document's title updates show again.
  m_strTitle = AfxFormatString2(IDS_QDK_DIALOG_CAPTION, m_form.GetName(), m_server.GetName());
  const DWORD style = WS_POPUP | WS_CAPTION | (m_bCloseBox ? WS_SYSMENU : 0);
  CWnd* pMain = AfxGetMainWnd();
  if (!CreateEx(0, nullptr, m_strTitle, style, CRect(40, 40, 300, 300), pMain, 0, nullptr))
    return false;
  CFrameWnd* pOpenerFrame = m_pOpener->GetParentFrame();
  const bool bFromDialog = dynamic_cast<CDlgSchemaView*>(m_pOpener) != nullptr;
  if (m_bCloseBox)
    if (HINSTANCE hRes = AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_QDK_DIALOG), RT_GROUP_ICON))
      if (HICON hIcon = ::LoadIconA(hRes, MAKEINTRESOURCEA(IDR_QDK_DIALOG))) {
        SendMessage(WM_SETICON, ICON_BIG, LPARAM(hIcon));
        SendMessage(WM_SETICON, ICON_SMALL, LPARAM(hIcon));
      }
  if (HINSTANCE hRes = AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_QDK_DIALOG_ACCEL), RT_ACCELERATOR))
    m_hAccelTable = ::LoadAcceleratorsA(hRes, MAKEINTRESOURCEA(IDR_QDK_DIALOG_ACCEL));

  CDlgSchemaView* pView = GetDialogView();
  if (!pView)
    return false;
  pView->InitDialogView(m_pSession, m_form.GetName(), m_output);
  // The test tool reaches the dialog's view while it opens.
  UserTestState& test = GetUserTestState();
  if (test.bAllowed)
    test.hCurrentDialog = pView->m_hWnd;
  RECT client;
  GetClientRect(&client);
  pView->SetScrollSizes(MM_TEXT, CSize(client.right, client.bottom));
  m_pDocument->AttachDialogSession(m_pSession, 1);

  const char* pszView = m_pViewName && !m_pViewName->IsEmpty() ? m_pViewName->GetName() : nullptr;
  CZQNameType title;
  if (!m_pDocument->OpenDialogForm(m_form.GetName(), m_server.GetName(), title, FALSE, pszView)) {
    test.hCurrentDialog = nullptr;
    return false;
  }
  if (!title.IsEmpty()) {
    m_strTitle = AfxFormatString2(IDS_QDK_DIALOG_CAPTION, title.GetName(), m_server.GetName());
    SetWindowText(m_strTitle);
  }
  if (bFromDialog && pOpenerFrame)
    pOpenerFrame->EnableWindow(FALSE);
  ShowWindow(SW_SHOW);
  {
    CBusyCursor busy;
    const bool bOpened = m_pDocument->RunEvent(FormEvent::kWindowOpen);
    test.hCurrentDialog = nullptr;
    if (!bOpened)
      return false;
  }
  SetActiveView(pView);
  pView->OnActivateView(TRUE);
  m_pDocument->StartGuides();
  SetTimer(kIntervalTimer, 1000);
  return true;
}

BOOL CQdkDialog::RunModal()
{
  if (!m_pOpener || !m_pDocument)
    return FALSE;
  CWinApp* pApp = AfxGetApp();
  if (pApp)
    pApp->EnableModeless(FALSE);
  CFrameWnd* pOpenerFrame = m_pOpener->GetParentFrame();
  HWND hOwner = GetSafeOwner(pOpenerFrame ? pOpenerFrame->m_hWnd : nullptr, &m_hWndTop);
  bool bOwnerDisabled = false;
  if (hOwner && ::IsWindowEnabled(hOwner)) {
    ::EnableWindow(hOwner, FALSE);
    bOwnerDisabled = true;
  }
  // The calling form window itself takes no input until the dialog ends.
  const HWND hOpenerFrame = pOpenerFrame ? pOpenerFrame->m_hWnd : nullptr;
  const bool bOpenerDisabled = hOpenerFrame && hOpenerFrame != hOwner && ::IsWindowEnabled(hOpenerFrame);
  if (bOpenerDisabled)
    ::EnableWindow(hOpenerFrame, FALSE);
  const bool bOpened = Open();
  UserTestState& test = GetUserTestState();
  test.bModalDialogRunning = test.bAllowed;
  auto* pSession = dynamic_cast<CQDKSession*>(m_pSession);
  if (bOpened) {
    if (pSession)
      pSession->GetDialogList().AddItem(reinterpret_cast<intptr_t>(this));
    {
      // The run whose Open Dialog action opened it returns only after the
      // dialog: the dialog's own Close Window must not wait for it.
      CActiveLinkEngine::CNestedRunScope runs;
      RunModalLoop(MLF_SHOWONIDLE | ((GetStyle() & kNoIdleMessageStyle) ? MLF_NOIDLEMSG : 0));
    }
    // Dialogs end newest first: this one is the last of the list.
    if (pSession && pSession->GetDialogList().GetCount() > 0)
      pSession->GetDialogList().DeleteItem(pSession->GetDialogList().GetCount() - 1);
  }
  test.bModalDialogRunning = false;
  const HWND hFrame = m_hWnd;
  if (hFrame)
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  if (bOpenerDisabled && ::IsWindow(hOpenerFrame))
    ::EnableWindow(hOpenerFrame, TRUE);
  if (bOwnerDisabled)
    ::EnableWindow(hOwner, TRUE);
  // Hiding the frame while its owner was disabled may have left no window
  // active: the owner takes the activation back.
  const HWND hActive = ::GetActiveWindow();
  if (hFrame && (hActive == hFrame || !hActive))
    ::SetActiveWindow(hOwner);
  // The calling window's field takes the keys again, as before the dialog.
  const HWND hFocus = ::GetFocus();
  if (hOpenerFrame && ::IsWindow(hOpenerFrame) && hFocus != hOpenerFrame && !::IsChild(hOpenerFrame, hFocus))
    ::SetFocus(hOpenerFrame);
  if (m_hWndTop && ::IsWindow(m_hWndTop))
    ::EnableWindow(m_hWndTop, TRUE);
  m_hWndTop = nullptr;
  if (pApp)
    pApp->EnableModeless(TRUE);
  if (hFrame)
    DestroyWindow();
  // The document went with its view, unless the frame never had one.
  m_pDocument = dynamic_cast<CDlgSchemaDoc*>(m_pTemplate->GetOnlyDocument());
  // The form window below takes its menus and bars again as the active one.
  auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
  if (CMDIChildWnd* pActive = pMain ? pMain->MDIGetActive() : nullptr)
    pActive->SendMessage(WM_MDIACTIVATE, 0, reinterpret_cast<LPARAM>(hFrame));
  return bOpened;
}

void CQdkDialog::OnTimer(UINT_PTR)
{
  if (GetDialogView())
    m_pDocument->RunEvent(FormEvent::kInterval);
  Default();
}

void CQdkDialog::OnSetFocus(HWND hOld)
{
  CFrameWnd::OnSetFocus(hOld);
  if (CDlgSchemaView* pView = GetDialogView(); pView && GetActiveView() == pView)
    pView->OnActivateView(TRUE);
}

void CQdkDialog::OnClose()
{
  if (m_pDocument && m_pDocument->GetActiveLinkEngine()) {
    if (CDlgSchemaView* pView = GetDialogView())
      pView->RefreshFieldSymbols(false);
    if (!m_pDocument->RunEvent(FormEvent::kWindowClose))
      return;
  }
  KillTimer(kIntervalTimer);
  EndModalLoop(IDOK);
}

BOOL CQdkDialog::PreTranslateMessage(MSG* pMsg)
{
  // Popups the form opens (a field's calendar) are not children and keep
  // their Esc.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && (GetStyle() & WS_SYSMENU) &&
      (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)) && !IsDroppedList(pMsg->hwnd)) {
    CDlgSchemaView* pView = GetDialogView();
    if (!pView || !IsGuideWaitingForUser(pView->GetGuide())) {
      PostMessage(WM_CLOSE);
      return TRUE;
    }
  }
  return CFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CQdkDialog::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
  // The main window applies the edit commands to the focused field.
  if (code == CN_COMMAND && IsEditCommand(id))
    if (CWnd* pMain = AfxGetMainWnd(); pMain && pMain != this)
      return pMain->OnCmdMsg(id, code, extra, info);
  return CFrameWnd::OnCmdMsg(id, code, extra, info);
}

// The view base: its modes and names, its message map, the symbol list it
// builds, activation and the document's update hints.
#include "schemaview.h"


#include "afxids.h"
#include "afxprint.h"
#include "attachitems.h"
#include "button.h"
#include "editfield.h"
#include "formviews.h"
#include "radiobutton.h"
#include "selecteditor.h"
#include "csfldinst.h"
#include "formdoc.h"
#include "childframe.h"
#include "formhost.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "usrsymlist.h"
#include "zquserres.h"

IMPLEMENT_DYNAMIC(CMDISchemaView, CScrollView)

namespace {

const FormModeInfo kModes[] = {
    {"UNKNOWN", 12, ""},
    {"CREATE", 0, "Submit Window"},
    {"QUERY", 2, "Query Window"},
    {"GET", 1, "Display Window"},
    {"SET", 3, "Modify Individual Window"},
    {"SET ALL", 4, "Modify All Window"},
    {"", 5, ""},
    {"", 9, ""},
    {"DIALOG", 13, "Dialog Window"},
};

}  // namespace

FormModeInfo GetFormModeInfo(int nMode)
{
  if (nMode >= 0 && nMode < int(sizeof kModes / sizeof kModes[0]))
    return kModes[nMode];
  return FormModeInfo{"", 12, ""};
}

UINT GetMainToolBarForMode(int nMode)
{
  switch (nMode) {
  case 1:
  case 3:
    return IDR_TOOLBAR_SUBMIT;
  case 2:
    return IDR_TOOLBAR_SEARCH;
  case 4:
  case 5:
    return IDR_TOOLBAR_MODIFY;
  case 6:
  case 7:
    return IDR_TOOLBAR_OTHER;
  default:
    return 0;
  }
}

BEGIN_MESSAGE_MAP(CMDISchemaView, CScrollView)
  ON_WM_CREATE()                                               // int (LPCREATESTRUCTA)
  ON_MESSAGE(WM_LBUTTONUP, &ThisClass::OnLButtonUpMessage)     // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_LBUTTONDOWN, &ThisClass::OnLButtonDownMessage)
  ON_MESSAGE(WM_LBUTTONDBLCLK, &ThisClass::OnLButtonDblClkMessage)
  ON_MESSAGE(WM_MOUSEMOVE, &ThisClass::OnMouseMoveMessage)
  ON_COMMAND(ID_FORM_CLEAR_ALL, &ThisClass::OnClearAllCommand)  // void ()
  ON_COMMAND(ID_FORM_SET_TO_DEFAULTS, &ThisClass::OnSetToDefaults)
  ON_COMMAND(ID_FORM_STATUS_HISTORY, &ThisClass::OnStatusHistoryCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_STATUS_HISTORY, &ThisClass::OnUpdateStatusHistory)  // void (CCmdUI*)
  ON_MESSAGE(WM_CHAR, &ThisClass::OnChar)
  ON_UPDATE_COMMAND_UI(ID_FORM_SHOW_GRID, &ThisClass::OnUpdateShowGrid)  // void (CCmdUI*)
  ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
  ON_MESSAGE(WM_ERASEBKGND, &ThisClass::OnEraseBkgnd)
  ON_MESSAGE(WM_KEYDOWN, &ThisClass::OnKeyDownMessage)
  ON_WM_SIZE()                                                 // void (UINT, int, int)
  ON_MESSAGE(WM_HSCROLL, &ThisClass::OnHScrollMessage)
  ON_MESSAGE(WM_VSCROLL, &ThisClass::OnVScrollMessage)
  ON_MESSAGE(WM_MOUSEWHEEL, &ThisClass::OnMouseWheelMessage)
  ON_MESSAGE(WM_CTLCOLOREDIT, &ThisClass::OnCtlColorEdit)
  ON_MESSAGE(WM_CTLCOLORSTATIC, &ThisClass::OnCtlColorEdit)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, &ThisClass::OnFilePrintPreviewCommand)
  ON_NOTIFY(TTN_GETDISPINFOA, 1, &ThisClass::OnToolTipText)     // void (NMHDR*, LRESULT*)
  ON_MESSAGE(WM_USER + 1011, &ThisClass::OnFieldHelp)
  ON_MESSAGE(WM_HELPHITTEST, &ThisClass::OnHelpHitTest)
  ON_MESSAGE(WM_USER + 1032, &ThisClass::OnFocusField)
  ON_MESSAGE(WM_SYMBOL_MAY_TAB, &ThisClass::OnTabForward)
  ON_MESSAGE(WM_SYMBOL_MAY_CHANGE_PAGE, &ThisClass::OnMayChangePage)
  ON_MESSAGE(WM_SYMBOL_TAB_FOCUS, &ThisClass::OnPageTabFocus)
  ON_MESSAGE(WM_SYMBOL_CONTROL, &ThisClass::OnControlMessage)
  ON_MESSAGE(WM_FIELD_RADIO_CHANGED, &ThisClass::OnChoiceChanged)
  ON_MESSAGE(WM_FIELD_SELECTION_CHANGED, &ThisClass::OnChoiceChanged)
  ON_MESSAGE(WM_FIELD_RETURN, &ThisClass::OnReturnMessage)
  ON_MESSAGE(WM_FIELD_MENU_VALUE, &ThisClass::OnMenuChoiceMessage)
  ON_MESSAGE(WM_SYMBOL_ACTIVATED, &ThisClass::OnHoverMessage)
  ON_MESSAGE(WM_SYMBOL_PAGE_TABBED, &ThisClass::OnFocusMovedMessage)
  ON_MESSAGE(WM_SYMBOL_PAGE_SHOWN, &ThisClass::OnPageSelected)
  ON_MESSAGE(WM_SYMBOL_BUTTON_KEY, &ThisClass::OnButtonKey)
  ON_MESSAGE(WM_FIELD_TEXT_CHANGED, &ThisClass::OnFieldTextChanged)
  ON_MESSAGE(WM_USER + 1025, &ThisClass::OnFieldNoMenu)
  ON_MESSAGE(WM_USER + 1048, &ThisClass::OnStartEntryPoint)
  ON_MESSAGE(WM_USER + 1049, &ThisClass::OnStartGuide)
  ON_MESSAGE(WM_USER + 1050, &ThisClass::OnOpenFormFromPage)
  ON_MESSAGE(WM_USER + 1066, &ThisClass::OnDrillDown)
  ON_MESSAGE(WM_ATTACH_CONTEXT_MENU, &ThisClass::OnAttachmentMenu)
  ON_MESSAGE(WM_ATTACH_OPEN, &ThisClass::OnAttachmentOpen)
  ON_MESSAGE(WM_ATTACH_SAVE, &ThisClass::OnAttachmentSave)
  ON_MESSAGE(WM_ATTACH_CHANGED, &ThisClass::OnAttachmentChanged)
  ON_COMMAND_RANGE(ID_ATTACH_ADD, ID_ATTACH_DETAILS, &ThisClass::OnAttachmentCommand)  // void (UINT)
END_MESSAGE_MAP()

CMDISchemaView::CMDISchemaView() = default;

CMDISchemaView::~CMDISchemaView()
{
  CloseStatusHistory();
  if (CFormViews* pViews = m_pSchemaAdapter ? GetFormViews() : nullptr)
    pViews->UnregisterWindow(*m_pSchemaAdapter);
  m_pSymbolList.reset();
  ReleaseWindowIcon();
  if (m_hBackgroundBrush)
    DeleteObject(m_hBackgroundBrush);
}

CMDIFormDoc* CMDISchemaView::GetDocument() const { return dynamic_cast<CMDIFormDoc*>(m_pDocument); }

void CMDISchemaView::CreateAdapters(CAppAdapter* pSession)
{
  if (m_pSchemaAdapter)
    return;
  auto* pQdk = dynamic_cast<CQDKSession*>(pSession);
  m_pSchemaAdapter = std::make_unique<CQDKSchemaAdapter>(pSession, pQdk ? uint32_t(pQdk->NextAdapterNumber()) : 0u);
  m_pSchemaAdapter->SetView(this);
  m_pPromptAdapter = std::make_unique<CQDKPromptPaneAdapter>(pSession);
  if (auto* pFrame = dynamic_cast<CUserChildFrame*>(GetParentFrame()))
    m_pPromptAdapter->SetPromptPane(&pFrame->GetPromptBar());
}

CCSFieldInstance* CMDISchemaView::FindField(uint32_t fieldId) const
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  return pSchema ? pSchema->FindFieldInstance(fieldId) : nullptr;
}

SymbolBase* CMDISchemaView::GetFieldSymbol(CCSFieldInstance* pField) const
{
  if (!pField || !m_pSymbolList)
    return nullptr;
  return static_cast<SymbolBase*>(pField->GetWindowLink());
}

CCSFieldInstance* CMDISchemaView::FindFieldBySymbol(const SymbolBase* pSymbol) const
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSymbol || !pSchema)
    return nullptr;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i)
    if (fields.GetItem(i)->GetWindowLink() == pSymbol)
      return fields.GetItem(i);
  return nullptr;
}

BOOL CMDISchemaView::PreCreateWindow(CREATESTRUCTA& cs)
{
  cs.style |= WS_CLIPCHILDREN;
  return CScrollView::PreCreateWindow(cs);
}

int CMDISchemaView::OnCreate(LPCREATESTRUCTA cs)
{
  if (CScrollView::OnCreate(cs) == -1)
    return -1;
  // One tool over the whole client area; the symbols give its text.
  m_hToolTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                               m_hWnd, nullptr, nullptr, nullptr);
  if (m_hToolTip) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = m_hWnd;
    tool.uId = 1;
    tool.lpszText = LPSTR_TEXTCALLBACKA;
    GetClientRect(&tool.rect);
    if (::SendMessageA(m_hToolTip, TTM_ADDTOOLA, 0, LPARAM(&tool))) {
      ::SendMessageA(m_hToolTip, TTM_SETMAXTIPWIDTH, 0, 500);
      ::SendMessageA(m_hToolTip, TTM_SETDELAYTIME, TTDT_AUTOPOP, 32767);
      ::SendMessageA(m_hToolTip, TTM_SETDELAYTIME, TTDT_INITIAL, 200);
      ::SendMessageA(m_hToolTip, TTM_SETDELAYTIME, TTDT_RESHOW, 200);
      ::SendMessageA(m_hToolTip, TTM_ACTIVATE, TRUE, 0);
    }
  }
  CGNString title;
  GetDocumentTitle(title);
  if (m_pDocument)
    m_pDocument->CDocument::SetTitle(title);
  return 0;
}

void CMDISchemaView::RedrawForm(bool bErase)
{
  if (m_hWnd)
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

void CMDISchemaView::OnActivateView(BOOL bActivate)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (bActivate) {
    if (m_pSymbolList)
      if (SymbolBase* pActive = m_pSymbolList->GetActiveSymbol())
        pActive->SetFocus(m_hWnd);
    if (CFormMainWindow* pMain = GetFormMainWindow()) {
      if (pDoc)
        pMain->SetServerPaneText(pDoc->GetServerName().GetName());
      if (UINT id = GetMainToolBarForMode(GetWindowMode()))
        pMain->LoadMainToolBar(id);
    }
    return;
  }
  // The shared globals take their typed texts, for the other windows.
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i)
    if (fields.GetItem(i)->IsFirstGlobalRange())
      CommitSymbolText(fields.GetItem(i));
}

void CMDISchemaView::OnUpdate(CView*, LPARAM hint, CObject*)
{
  if (hint == CMDIFormDoc::kHintRepaint)
    RedrawForm(true);
  else if (hint == 257 || hint == 258 || hint == 259)
    RefreshFieldSymbols(true);
}

void CMDISchemaView::OnUpdateShowGrid(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(FALSE);
  pCmdUI->SetCheck(0);
}

LRESULT CMDISchemaView::OnFocusField(WPARAM, LPARAM lp)
{
  if (lp)
    SetFocusToField(uint32_t(lp));
  return 0;
}

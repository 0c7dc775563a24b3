// The rich-edit control's creation, streaming through archives, the edit
// commands and printing page by page with EM_FORMATRANGE.
#include "afxrich.h"

#include "afxapp.h"

IMPLEMENT_DYNCREATE(CRichEditView, CCtrlView)
IMPLEMENT_DYNAMIC(CRichEditDoc, CDocument)

BEGIN_MESSAGE_MAP(CRichEditView, CCtrlView)
  ON_WM_CREATE()
  ON_COMMAND(ID_EDIT_COPY, &CRichEditView::OnEditCopy)
  ON_COMMAND(ID_EDIT_CUT, &CRichEditView::OnEditCut)
  ON_COMMAND(ID_EDIT_PASTE, &CRichEditView::OnEditPaste)
  ON_COMMAND(ID_EDIT_UNDO, &CRichEditView::OnEditUndo)
  ON_COMMAND(ID_EDIT_SELECT_ALL, &CRichEditView::OnEditSelectAll)
  ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CRichEditView::OnUpdateNeedSel)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CRichEditView::OnUpdateNeedSel)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CRichEditView::OnUpdateEditPaste)
  ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, &CRichEditView::OnUpdateEditUndo)
END_MESSAGE_MAP()

namespace {

DWORD CALLBACK ReadCallback(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* got) {
  auto* ar = reinterpret_cast<CArchive*>(cookie);
  *got = LONG(ar->Read(buf, UINT(cb)));
  return 0;
}

DWORD CALLBACK WriteCallback(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* put) {
  auto* ar = reinterpret_cast<CArchive*>(cookie);
  ar->Write(buf, UINT(cb));
  if (ar->HasError()) return 1;  // stops the stream
  *put = cb;
  return 0;
}

const DWORD kViewStyle = WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE | ES_NOHIDESEL |
                         ES_SAVESEL | ES_SELECTIONBAR;

}  // namespace

BOOL CRichEditCtrl::InitLibrary() {
  static HMODULE lib = LoadLibraryA("riched20.dll");
  return lib != nullptr;
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rc, CWnd* parent, UINT id) {
  if (!InitLibrary()) return FALSE;
  m_hWnd = CreateWindowExA(0, RICHEDIT_CLASSA, nullptr, style, rc.left, rc.top, rc.right - rc.left,
                           rc.bottom - rc.top, parent->m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(id)),
                           AfxGetInstanceHandle(), nullptr);
  return m_hWnd != nullptr;
}

CRichEditView::CRichEditView() : CCtrlView(RICHEDIT_CLASSA, kViewStyle) { CRichEditCtrl::InitLibrary(); }

CRichEditDoc* CRichEditView::GetDocument() const { return static_cast<CRichEditDoc*>(m_pDocument); }

int CRichEditView::OnCreate(LPCREATESTRUCTA cs) {
  if (CCtrlView::OnCreate(cs) == -1) return -1;
  m_ctrl.Attach(m_hWnd);
  // The control's own default is the bold system font.
  SendMessage(WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)));
  // Logs grow beyond the control's default limit of 32767 characters.
  m_ctrl.LimitText(0x7FFFFFFE);
  return 0;
}

void CRichEditView::Stream(CArchive& ar, BOOL rtf) {
  EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&ar), 0, ar.IsStoring() ? WriteCallback : ReadCallback};
  int format = rtf ? SF_RTF : SF_TEXT;
  if (ar.IsStoring()) m_ctrl.StreamOut(format, es);
  else m_ctrl.StreamIn(format, es);
  if (es.dwError) ar.SetError();
}

void CRichEditView::OnUpdateNeedSel(CCmdUI* ui) {
  long from = 0, to = 0;
  m_ctrl.GetSel(from, to);
  ui->Enable(from != to);
}

void CRichEditView::OnUpdateEditPaste(CCmdUI* ui) { ui->Enable(BOOL(m_ctrl.SendMessage(EM_CANPASTE))); }

void CRichEditView::OnUpdateEditUndo(CCmdUI* ui) { ui->Enable(BOOL(m_ctrl.SendMessage(EM_CANUNDO))); }

BOOL CRichEditView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

void CRichEditView::OnBeginPrinting(CDC*, CPrintInfo*) { m_nPrintFrom = 0; }

void CRichEditView::OnPrint(CDC* dc, CPrintInfo* info) {
  HDC hdc = dc->m_hDC;
  int dpx = GetDeviceCaps(hdc, LOGPIXELSX), dpy = GetDeviceCaps(hdc, LOGPIXELSY);
  auto twips_x = [&](int px) { return MulDiv(px, 1440, dpx); };
  auto twips_y = [&](int px) { return MulDiv(px, 1440, dpy); };
  FORMATRANGE fr{};
  fr.hdc = fr.hdcTarget = hdc;
  fr.rcPage = {0, 0, twips_x(info->m_rectDraw.right), twips_y(info->m_rectDraw.bottom)};
  fr.rc = {m_rectMargin.left, m_rectMargin.top, fr.rcPage.right - m_rectMargin.right,
           fr.rcPage.bottom - m_rectMargin.bottom};
  long len = m_ctrl.GetTextLength();
  fr.chrg = {m_nPrintFrom, -1};
  m_nPrintFrom = m_ctrl.FormatRange(&fr, TRUE);
  if (m_nPrintFrom >= len || m_nPrintFrom <= fr.chrg.cpMin) info->m_bContinuePrinting = FALSE;
}

void CRichEditView::OnEndPrinting(CDC*, CPrintInfo*) { m_ctrl.FormatRange(nullptr, FALSE); }

CRichEditView* CRichEditDoc::GetView() const {
  POSITION pos = GetFirstViewPosition();
  while (pos) {
    CView* v = GetNextView(pos);
    if (v->IsKindOf(RUNTIME_CLASS(CRichEditView))) return static_cast<CRichEditView*>(v);
  }
  return nullptr;
}

void CRichEditDoc::Serialize(CArchive& ar) {
  CRichEditView* view = GetView();
  if (!view) {
    ar.SetError();
    return;
  }
  view->Stream(ar, m_bRTF);
}

void CRichEditDoc::DeleteContents() {
  if (CRichEditView* view = GetView()) view->GetRichEditCtrl().SetWindowText("");
}

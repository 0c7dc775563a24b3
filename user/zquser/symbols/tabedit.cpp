// The popup editors' rich edit control: dialog keys, change reports, links,
// its context menu and its own paste (shared with the live editor).
#include "tabedit.h"

#include "afxdlg.h"
#include "afxmod.h"
#include "editfield.h"
#include "fieldlink.h"

BEGIN_MESSAGE_MAP(CTabEdit, CRichEditCtrl)
  ON_MESSAGE(WM_GETDLGCODE, &CTabEdit::OnGetDlgCode)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_CHAR, &CTabEdit::OnChar)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_KEYDOWN, &CTabEdit::OnKeyDown)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_RBUTTONDOWN, &CTabEdit::OnRButtonDown)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_PASTE, &CTabEdit::OnPaste)  // LRESULT (WPARAM, LPARAM)
  ON_CONTROL_REFLECT(EN_CHANGE, &CTabEdit::OnChange)  // void ()
  ON_NOTIFY_REFLECT(EN_LINK, &CTabEdit::OnLink)  // void (NMHDR*, LRESULT*)
END_MESSAGE_MAP()

CTabEdit::~CTabEdit() = default;

BOOL CTabEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (CRichEditCtrl::InitLibrary()) {
    if (!CreateEx(0, "RichEdit20A", "", style, rect, parent, id)) return FALSE;
    SetEventMask(GetEventMask() | ENM_CHANGE | ENM_LINK);
    m_hand = LoadCursorA(AfxGetResourceHandle(), "HandCursor");
    SetAutoURLDetect(TRUE);
    m_plain = FALSE;
    return TRUE;
  }
  static HMODULE plain = LoadLibraryA("riched32.dll");
  if (!plain || !CreateEx(0, "RICHEDIT", "", style, rect, parent, id)) return FALSE;
  SetEventMask(GetEventMask() | ENM_CHANGE);
  m_plain = TRUE;
  return TRUE;
}

HWND CTabEdit::GetNextTabItem(HWND dialog, HWND control, BOOL previous) {
  return GetNextDlgTabItem(dialog, control, previous);
}

LRESULT CTabEdit::OnGetDlgCode(WPARAM, LPARAM) { return DLGC_WANTALLKEYS; }

LRESULT CTabEdit::OnChar(WPARAM wp, LPARAM lp) {
  HWND parent = ::GetParent(m_hWnd);
  if (wp == VK_ESCAPE) {
    if (CWnd* dialog = CWnd::FromHandlePermanent(parent); dialog && dialog->IsKindOf(RUNTIME_CLASS(CDialog)))
      ::PostMessageA(parent, WM_CLOSE, 0, 0);
    return 0;
  }
  if (wp == '\t') {
    if (HWND next = GetNextTabItem(parent, m_hWnd, GetKeyState(VK_SHIFT) < 0)) ::SetFocus(next);
    return 0;
  }
  return DefWindowProc(WM_CHAR, wp, lp);
}

LRESULT CTabEdit::OnKeyDown(WPARAM wp, LPARAM lp) {
  if (wp == VK_APPS) {
    RECT r;
    GetClientRect(&r);
    ShowEditContextMenu(m_hWnd, POINT{r.right / 2, r.bottom / 2}, TPM_RIGHTBUTTON);
  }
  return DefWindowProc(WM_KEYDOWN, wp, lp);
}

LRESULT CTabEdit::OnRButtonDown(WPARAM, LPARAM lp) { return ShowEditContextMenuAtPress(m_hWnd, lp, TPM_RIGHTBUTTON); }

BOOL CTabEdit::CanPaste() const { return m_pField && !m_pField->IsReadOnly(); }

LRESULT CTabEdit::OnPaste(WPARAM wp, LPARAM lp) {
  if (!CanPaste()) return 0;
  if (PastePlainText(m_hWnd, m_plain)) return 0;
  return DefWindowProc(WM_PASTE, wp, lp);
}

BOOL CTabEdit::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == 'V' && GetKeyState(VK_CONTROL) < 0 && CanPaste()) {
    PastePlainText(m_hWnd, m_plain);
    return TRUE;
  }
  return CRichEditCtrl::PreTranslateMessage(msg);
}

void CTabEdit::OnChange() {
  if (m_enable && !::IsWindowEnabled(m_enable)) ::EnableWindow(m_enable, TRUE);
  if (m_pField) {
    if (HWND notify = m_pField->GetNotifyWindow()) ::SendMessageA(notify, WM_FIELD_TEXT_CHANGED, 1, LPARAM(m_pField));
  }
  m_changed = TRUE;
  // Typing hides the pointer that lies over the text.
  POINT p;
  RECT r;
  GetWindowRect(&r);
  if (GetCursorPos(&p) && PtInRect(&r, p)) SetCursor(nullptr);
}

void CTabEdit::OnLink(NMHDR* hdr, LRESULT* result) {
  *result = AnswerLinkNotify(m_hWnd, *reinterpret_cast<ENLINK*>(hdr), m_hand);
}

BOOL CTabEdit::OnCommand(WPARAM wp, LPARAM lp) {
  if (CRichEditCtrl::OnCommand(wp, lp)) return TRUE;
  return RunEditMenuCommand(m_hWnd, LOWORD(wp));
}

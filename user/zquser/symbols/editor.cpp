// The popup text editor of a character field.
#include "editor.h"

#include "afxmod.h"
#include "editfield.h"
#include "symfonts.h"

BEGIN_MESSAGE_MAP(CEditor, CDialog)
  ON_WM_SIZE()  // void (UINT, int, int)
  ON_WM_SETFOCUS()  // void (HWND)
  ON_MESSAGE(WM_SIZING, &CEditor::OnSizing)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_INITMENUPOPUP, &CEditor::OnInitMenuPopup)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CEditor::CEditor() : CDialog(IDD) { CRichEditCtrl::InitLibrary(); }

CEditor::~CEditor() {
  if (m_hWnd) DestroyWindow();
}

BOOL CEditor::CreateWindowFor(HWND parent) {
  m_measured = FALSE;
  m_readOnly = FALSE;
  if (!Create(IDD, CWnd::FromHandlePermanent(parent))) return FALSE;
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                      ES_WANTRETURN;
  if (!m_pane.Create(style, RECT{9, 13, 342, 155}, this, kPaneId)) {
    DestroyWindow();
    return FALSE;
  }
  // The pane comes first in the tab order, before OK and Cancel.
  ::SetWindowPos(m_pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  m_pane.SetField(m_pField);
  if (m_pField) m_pane.SendMessage(WM_SETFONT, WPARAM(m_pField->GetFontTable()->GetFont(1)), TRUE);
  RECT client, pane, ok;
  GetClientRect(&client);
  m_pane.GetWindowRect(&pane);
  MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&pane), 2);
  ::GetWindowRect(GetDlgItem(IDOK), &ok);
  m_top = pane.top;
  m_left = pane.left;
  m_bottom = client.bottom - pane.bottom;
  m_buttonWidth = ok.right - ok.left;
  m_buttonHeight = ok.bottom - ok.top;
  m_measured = TRUE;
  ::EnableWindow(GetDlgItem(IDOK), FALSE);
  m_pane.SetEnableWindow(GetDlgItem(IDOK));
  m_pane.SetFocus();
  GetWindowRect(&m_lastRect);
  LoadEditorOuterSize(m_hWnd, m_pField, 0);
  CenterWindow();
  ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CEditor::OnInitDialog() {
  CDialog::OnInitDialog();
  HICON icon = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(5000));
  SendMessage(WM_SETICON, ICON_BIG, LPARAM(icon));
  SendMessage(WM_SETICON, ICON_SMALL, LPARAM(icon));
  return TRUE;
}

void CEditor::SetEditorText(const char* text) {
  // Putting the field's text in is no change of it.
  DWORD mask = m_pane.GetEventMask();
  m_pane.SetEventMask(mask & ~ENM_CHANGE);
  m_pane.SetWindowText(text ? text : "");
  m_pane.SetEventMask(mask);
  m_pane.SendMessage(EM_SETMODIFY, FALSE);
  m_modified = FALSE;
}

CString CEditor::GetEditorText() const { return m_pane.m_hWnd ? m_pane.GetWindowText() : CString(); }

BOOL CEditor::IsModified() {
  if (m_pane.m_hWnd) m_modified = m_pane.IsChanged() || m_pane.SendMessage(EM_GETMODIFY) != 0;
  return m_modified;
}

void CEditor::SetReadOnly(BOOL readOnly) {
  m_readOnly = readOnly;
  m_pane.SetReadOnly(readOnly);
  if (HMENU menu = ::GetMenu(m_hWnd)) {
    UINT state = MF_BYCOMMAND | (readOnly ? MF_GRAYED : MF_ENABLED);
    EnableMenuItem(menu, kCmdReadFile, state);
    EnableMenuItem(menu, kCmdIncludeFile, state);
  }
}

void CEditor::Close() {
  if (m_pField) m_pField->SetTextEditorOpen(FALSE);
  DestroyWindow();
}

void CEditor::OnOK() {
  EditField* field = m_pField;
  if (field) field->SetTextAndNotify(GetEditorText(), TRUE);
  Close();
  if (field) field->Invalidate();
}

void CEditor::OnCancel() { Close(); }

void CEditor::OnSetFocus(HWND) {
  if (m_pane.m_hWnd) m_pane.SetFocus();
}

void CEditor::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!m_measured || type == SIZE_MINIMIZED) return;
  ::MoveWindow(m_pane, m_left, m_top, cx - 2 * m_left, cy - m_top - m_bottom, TRUE);
  PlaceEditorButtons(m_hWnd, cx, cy, m_left, m_bottom, m_buttonWidth, m_buttonHeight, m_shrinking);
  GetWindowRect(&m_lastRect);
  SaveEditorOuterSize(m_pField, 0, cx, cy);
}

LRESULT CEditor::OnSizing(WPARAM, LPARAM lp) {
  auto* r = reinterpret_cast<RECT*>(lp);
  RECT client;
  GetClientRect(&client);
  int w = r->right - r->left, h = r->bottom - r->top;
  m_shrinking = w < client.right;
  if (w - 2 * m_buttonWidth - 2 * m_left - 10 < 0 || h - m_top - m_bottom - 20 < 0) *r = m_lastRect;
  return TRUE;
}

LRESULT CEditor::OnInitMenuPopup(WPARAM wp, LPARAM) {
  HMENU menu = HMENU(wp);
  long start = 0, end = 0;
  m_pane.GetSel(start, end);
  auto enable = [&](UINT id, BOOL on) { EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
  enable(kCmdEditCut, start != end);
  enable(kCmdEditCopy, start != end);
  enable(kCmdEditClear, start != end);
  enable(kCmdEditPaste, IsClipboardFormatAvailable(CF_TEXT));
  enable(kCmdEditUndo, m_pane.SendMessage(EM_CANUNDO) != 0);
  enable(kCmdEditSelectAll, m_pane.GetTextLength() > 0);
  enable(kCmdReadFile, !m_readOnly);
  enable(kCmdIncludeFile, !m_readOnly);
  return 0;
}

BOOL CEditor::OnCommand(WPARAM wp, LPARAM lp) {
  int limit = m_pField ? m_pField->GetMaxLength() : 0;
  switch (LOWORD(wp)) {
    case kCmdReadFile:
      ReadFile(m_hWnd, m_pane, limit, FALSE);
      return TRUE;
    case kCmdIncludeFile:
      ReadFile(m_hWnd, m_pane, limit, TRUE);
      return TRUE;
    case kCmdSaveFile:
      Save(m_hWnd, m_pane);
      return TRUE;
    case kCmdSaveFileAs:
      SaveAs(m_hWnd, m_pane);
      return TRUE;
    case kCmdEditUndo:
      m_pane.SendMessage(EM_UNDO);
      return TRUE;
    case kCmdEditCut:
      m_pane.SendMessage(WM_CUT);
      return TRUE;
    case kCmdEditCopy:
      m_pane.SendMessage(WM_COPY);
      return TRUE;
    case kCmdEditPaste:
      m_pane.SendMessage(WM_PASTE);
      return TRUE;
    case kCmdEditClear:
      m_pane.SendMessage(WM_CLEAR);
      return TRUE;
    case kCmdEditSelectAll:
      m_pane.SetSel(0, -1);
      return TRUE;
    default:
      return CDialog::OnCommand(wp, lp);
  }
}

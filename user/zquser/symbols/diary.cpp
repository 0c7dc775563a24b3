// The diary dialog of a diary field.
#include "diary.h"

#include "editfield.h"
#include "symfonts.h"

namespace {

RECT ChildRect(HWND parent, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void MoveTo(HWND w, int x, int y) { SetWindowPos(w, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }

}  // namespace

BEGIN_MESSAGE_MAP(CDiary, CDialog)
  ON_WM_SIZE()  // void (UINT, int, int)
  ON_WM_SETFOCUS()  // void (HWND)
  ON_MESSAGE(WM_SIZING, &CDiary::OnSizing)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CDiary::CDiary(BOOL mostRecentFirst) : CDialog(IDD), m_mostRecentFirst(mostRecentFirst) {
  CRichEditCtrl::InitLibrary();
}

CDiary::~CDiary() {
  if (m_hWnd) DestroyWindow();
}

BOOL CDiary::CreateWindowFor(HWND parent) {
  m_measured = FALSE;
  m_readOnly = FALSE;
  m_historyShown = m_editorShown = TRUE;
  if (!Create(IDD, CWnd::FromHandlePermanent(parent))) return FALSE;
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;
  if (!m_history.Create(style | ES_READONLY, RECT{9, 28, 395, 141}, this, kHistoryId) ||
      !m_editor.Create(style | ES_WANTRETURN, RECT{9, 173, 395, 285}, this, kEditorId)) {
    DestroyWindow();
    return FALSE;
  }
  // Tab order: history, editor, then OK and Cancel.
  ::SetWindowPos(m_editor, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::SetWindowPos(m_history, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  m_history.SendMessage(EM_SETBKGNDCOLOR, 0, LPARAM(GetSysColor(COLOR_BTNFACE)));
  m_editor.SetField(m_pField);
  if (m_pField) {
    WPARAM font = WPARAM(m_pField->GetFontTable()->GetFont(1));
    m_history.SendMessage(WM_SETFONT, font, TRUE);
    m_editor.SendMessage(WM_SETFONT, font, TRUE);
  }
  RECT client, ok;
  GetClientRect(&client);
  RECT history = ChildRect(m_hWnd, m_history), editor = ChildRect(m_hWnd, m_editor);
  ::GetWindowRect(GetDlgItem(IDOK), &ok);
  m_left = editor.left;
  m_bottom = client.bottom - editor.bottom;
  m_labelTop = ChildRect(m_hWnd, GetDlgItem(kHistoryLabelId)).top;
  m_paneTop = history.top;
  m_gap = editor.top - history.bottom;
  m_buttonWidth = ok.right - ok.left;
  m_buttonHeight = ok.bottom - ok.top;
  m_measured = TRUE;
  CheckMenuItem(::GetMenu(m_hWnd), kCmdMostRecentFirst, MF_BYCOMMAND | (m_mostRecentFirst ? MF_CHECKED : MF_UNCHECKED));
  RefreshHistory();
  ::EnableWindow(GetDlgItem(IDOK), FALSE);
  m_editor.SetEnableWindow(GetDlgItem(IDOK));
  GetWindowRect(&m_lastRect);
  LoadEditorOuterSize(m_hWnd, m_pField, 1);
  CenterWindow();
  ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CDiary::OnInitDialog() {
  CDialog::OnInitDialog();
  HICON icon = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(5000));
  SendMessage(WM_SETICON, ICON_BIG, LPARAM(icon));
  SendMessage(WM_SETICON, ICON_SMALL, LPARAM(icon));
  return TRUE;
}

void CDiary::ShowPanes(BOOL history, BOOL editor) {
  m_historyShown = history;
  m_editorShown = editor;
  int historyShow = history ? SW_SHOW : SW_HIDE, editorShow = editor ? SW_SHOW : SW_HIDE;
  ::ShowWindow(m_history, historyShow);
  ::ShowWindow(GetDlgItem(kHistoryLabelId), historyShow);
  ::ShowWindow(m_editor, editorShow);
  ::ShowWindow(GetDlgItem(kEditorLabelId), editorShow);
  RECT client;
  GetClientRect(&client);
  LayoutPanes(client.right, client.bottom);
}

void CDiary::LayoutPanes(int w, int h) {
  if (!m_measured) return;
  HWND historyLabel = GetDlgItem(kHistoryLabelId), editorLabel = GetDlgItem(kEditorLabelId);
  if (m_historyShown && m_editorShown) {
    int each = (h - m_paneTop - m_bottom - m_gap) / 2;
    MoveTo(historyLabel, m_left, m_labelTop);
    ::MoveWindow(m_history, m_left, m_paneTop, w - 2 * m_left, each, TRUE);
    MoveTo(editorLabel, m_left, each + 2 * m_paneTop - m_labelTop);
    ::MoveWindow(m_editor, m_left, each + m_paneTop + m_gap, w - 2 * m_left, each, TRUE);
    return;
  }
  HWND label = m_historyShown ? historyLabel : editorLabel;
  HWND pane = m_historyShown ? m_history.m_hWnd : m_editor.m_hWnd;
  MoveTo(label, m_left, m_labelTop);
  ::MoveWindow(pane, m_left, m_paneTop, w - 2 * m_left, h - m_paneTop - m_bottom, TRUE);
}

void CDiary::SetEditorText(const char* text) {
  DWORD mask = m_editor.GetEventMask();
  m_editor.SetEventMask(mask & ~ENM_CHANGE);
  m_editor.SetWindowText(text ? text : "");
  m_editor.SetEventMask(mask);
  m_editor.SendMessage(EM_SETMODIFY, FALSE);
  RefreshHistory();
}

CString CDiary::GetEditorText() const { return m_editor.m_hWnd ? m_editor.GetWindowText() : CString(); }

BOOL CDiary::IsModified() {
  return m_editor.m_hWnd && (m_editor.IsChanged() || m_editor.SendMessage(EM_GETMODIFY) != 0);
}

void CDiary::SetReadOnly(BOOL readOnly) {
  m_readOnly = readOnly;
  m_editor.SetReadOnly(readOnly);
  if (HMENU menu = ::GetMenu(m_hWnd)) {
    UINT state = MF_BYCOMMAND | (readOnly ? MF_GRAYED : MF_ENABLED);
    EnableMenuItem(menu, kCmdReadFile, state);
    EnableMenuItem(menu, kCmdIncludeFile, state);
  }
}

void CDiary::RefreshHistory() {
  if (!m_pField || !m_historyShown || !m_history.m_hWnd) return;
  RECT r;
  m_history.GetWindowRect(&r);
  HDC dc = ::GetDC(m_history);
  HGDIOBJ old = SelectObject(dc, HFONT(m_history.SendMessage(WM_GETFONT)));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ::ReleaseDC(m_history, dc);
  int width = (r.right - r.left) / (tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 1) - 2;
  CGNString text;
  if (!m_pField->FormatDiaryHistory(text, width, m_mostRecentFirst)) return;
  LRESULT top = m_history.SendMessage(EM_LINEINDEX, m_history.SendMessage(EM_GETFIRSTVISIBLELINE));
  m_history.SetWindowText(text);
  LRESULT line = m_history.SendMessage(EM_EXLINEFROMCHAR, 0, top);
  LRESULT first = m_history.SendMessage(EM_GETFIRSTVISIBLELINE);
  m_history.SendMessage(EM_LINESCROLL, 0, line - first);
}

void CDiary::Close() {
  if (m_pField) m_pField->SetDiaryEditorOpen(FALSE);
  DestroyWindow();
}

void CDiary::OnOK() {
  EditField* field = m_pField;
  if (field) field->SetTextAndNotify(GetEditorText(), TRUE);
  Close();
  if (field) field->Invalidate();
}

void CDiary::OnCancel() { Close(); }

void CDiary::OnSetFocus(HWND) {
  if (m_editor.m_hWnd) m_editor.SetFocus();
}

void CDiary::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!m_measured || type == SIZE_MINIMIZED) return;
  LayoutPanes(cx, cy);
  PlaceEditorButtons(m_hWnd, cx, cy, m_left, m_bottom, m_buttonWidth, m_buttonHeight, m_shrinking);
  GetWindowRect(&m_lastRect);
  SaveEditorOuterSize(m_pField, 1, cx, cy);
}

LRESULT CDiary::OnSizing(WPARAM, LPARAM lp) {
  auto* r = reinterpret_cast<RECT*>(lp);
  RECT client;
  GetClientRect(&client);
  int w = r->right - r->left, h = r->bottom - r->top;
  m_shrinking = w < client.right;
  if (w - 2 * m_buttonWidth - 2 * m_left - 10 < 0 || h - m_labelTop - m_bottom - 20 < 0) *r = m_lastRect;
  return TRUE;
}

void CDiary::Copy() {
  long start = 0, end = 0;
  if (m_editorShown) {
    m_editor.GetSel(start, end);
    if (start != end) {
      m_editor.SendMessage(WM_COPY);
      return;
    }
  }
  if (m_historyShown) {
    m_history.GetSel(start, end);
    if (start != end) m_history.SendMessage(WM_COPY);
  }
}

BOOL CDiary::OnCommand(WPARAM wp, LPARAM lp) {
  int limit = m_pField ? m_pField->GetMaxLength() : 0;
  UINT id = LOWORD(wp);
  auto toEditor = [&](UINT message) {
    if (m_editorShown) m_editor.SendMessage(message);
  };
  switch (id) {
    case kCmdReadFile:
    case kCmdIncludeFile:
      if (m_editorShown && !m_readOnly) ReadFile(m_hWnd, m_editor, limit, id == kCmdIncludeFile);
      return TRUE;
    case kCmdSaveFile:
      Save(m_hWnd, m_editor);
      return TRUE;
    case kCmdSaveFileAs:
      SaveAs(m_hWnd, m_editor);
      return TRUE;
    case kCmdEditUndo:
      toEditor(EM_UNDO);
      return TRUE;
    case kCmdDiaryCut:
      toEditor(WM_CUT);
      return TRUE;
    case kCmdDiaryClear:
      toEditor(WM_CLEAR);
      return TRUE;
    case kCmdEditPaste:
      toEditor(WM_PASTE);  // the pane refuses it for a read-only field
      return TRUE;
    case kCmdDiaryCopy:
      Copy();
      return TRUE;
    case kCmdEditSelectAll: {
      HWND focus = ::GetFocus();
      if (m_editorShown && focus == m_editor.m_hWnd) m_editor.SetSel(0, -1);
      if (m_historyShown && focus == m_history.m_hWnd) m_history.SetSel(0, -1);
      return TRUE;
    }
    case kCmdMostRecentFirst:
      m_mostRecentFirst = !m_mostRecentFirst;
      CheckMenuItem(::GetMenu(m_hWnd), kCmdMostRecentFirst,
                    MF_BYCOMMAND | (m_mostRecentFirst ? MF_CHECKED : MF_UNCHECKED));
      RefreshHistory();
      return TRUE;
    default:
      return CDialog::OnCommand(wp, lp);
  }
}

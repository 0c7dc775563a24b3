// NumField: construction, the value text, the number's steps, the live
// number editor that moves between the number fields with the focus, and
// the layout of the label, the box and its spin control.
#include "numfield.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <climits>

#include "afxwnd.h"
#include "editfield.h"
#include "mbutil.h"
#include "symfonts.h"
#include "symlist.h"

CNumEdit* NumField::s_pEditor = nullptr;
NumField* NumField::s_pOwner = nullptr;

namespace {

// The number at the start of a text as atol reads it (blanks, a sign and
// digits; anything else ends it), held in 64 bits and saturated there.
long long LeadingNumber(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  long long n = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    n = n * 10 + (*text - '0');
    if (n > LLONG_MAX / 20) break;
  }
  return negative ? -n : n;
}

}  // namespace

NumField::NumField(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect,
                   const RECT& dataRect)
    : SymbolBase(parent, name, bounds, labelRect, dataRect, RECT{}, RECT{}) {
  SetHandleMask(416);
}

NumField::~NumField() {
  if (s_pOwner == this) DestroyEditor();
}

// --- The value text ---

void NumField::Notify(UINT message) {
  if (HWND notify = GetNotifyWindow()) SendMessageA(notify, message, 0, LPARAM(this));
}

void NumField::ShowInEditor() {
  if (s_pOwner == this && s_pEditor && s_pEditor->m_hWnd) SetWindowTextA(s_pEditor->m_hWnd, m_value);
}

void NumField::RefreshFromEditor() {
  if (s_pOwner == this && s_pEditor && s_pEditor->m_hWnd) GetWindowTextA(s_pEditor->m_hWnd, m_value, sizeof m_value);
}

int NumField::SetSelection(int n) {
  snprintf(m_value, sizeof m_value, "%ld", long(n));
  ShowInEditor();
  Notify(WM_FIELD_TEXT_CHANGED);
  return 1;
}

int NumField::SetText(const char* text) {
  memset(m_value, 0, sizeof m_value);
  if (text) mbstrncpy(m_value, text, kValueMax);
  m_value[kValueMax] = '\0';
  ShowInEditor();
  Notify(WM_FIELD_TEXT_CHANGED);
  return 1;
}

int NumField::GetSelection(int& n) {
  RefreshFromEditor();
  if (!*m_value) {
    n = 0;
    return 0;
  }
  n = int(std::clamp(LeadingNumber(m_value), (long long)INT_MIN, (long long)INT_MAX));
  return int(strlen(m_value));
}

int NumField::GetText(char* buffer, int size) {
  RefreshFromEditor();
  return CopyFieldText(buffer, size, m_value);
}

int NumField::GetTextLength() {
  if (s_pOwner == this && s_pEditor && s_pEditor->m_hWnd) return GetWindowTextLengthA(s_pEditor->m_hWnd);
  return int(strlen(m_value));
}

void NumField::ClearValue() {
  memset(m_value, 0, sizeof m_value);
  if (s_pOwner == this && s_pEditor && s_pEditor->m_hWnd) SetWindowTextA(s_pEditor->m_hWnd, "");
}

void NumField::Step(int delta) {
  RefreshFromEditor();
  long long n = std::clamp(LeadingNumber(m_value) + delta, (long long)INT_MIN, (long long)INT_MAX);
  snprintf(m_value, sizeof m_value, "%ld", long(n));
  ShowInEditor();
}

BOOL NumField::HasEditorSelection() {
  HWND editor = GetEditorHandle();
  if (!editor || GetWindowTextLengthA(editor) == 0) return FALSE;
  DWORD start = 0, end = 0;
  SendMessageA(editor, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  return start != end;
}

void NumField::SendToEditor(UINT message) {
  HWND editor = GetEditorHandle();
  if (!editor) return;
  SendMessageA(editor, message, 0, 0);
  SetActiveWindow(editor);
  ::SetFocus(editor);
}

// --- The live editor ---

void NumField::DestroyEditor() {
  CNumEdit* editor = s_pEditor;
  s_pEditor = nullptr;
  s_pOwner = nullptr;
  if (!editor) return;
  editor->SetField(nullptr);
  if (editor->m_hWnd) editor->DestroyWindow();
  delete editor;
}

void NumField::CreateNumEditor() {
  if (s_pOwner == this && s_pEditor) return;
  if (!s_pEditor) s_pEditor = new CNumEdit;
  if (s_pEditor->m_hWnd) s_pEditor->DestroyWindow();
  s_pOwner = nullptr;

  RECT r = GetDataArea();
  r.right -= kSpinWidth;
  InflateRect(&r, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  OffsetRect(&r, -scroll.x, -scroll.y);
  DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (m_readOnly ? ES_READONLY : 0);
  s_pEditor->SetField(this);
  s_pEditor->Create(style, r, CWnd::FromHandlePermanent(GetHostWindow()), CNumEdit::kControlId);
  s_pOwner = this;
  HWND hwnd = s_pEditor->m_hWnd;
  if (!hwnd) return;
  SendMessageA(hwnd, WM_SETFONT, WPARAM(GetDataFont()), FALSE);
  SendMessageA(hwnd, EM_LIMITTEXT, kValueMax, 0);
  SetWindowTextA(hwnd, m_value);
  ::SetFocus(hwnd);
  if (!m_focusByClick && *m_value) {
    SendMessageA(hwnd, EM_SETSEL, 0, -1);
    int end = GetWindowTextLengthA(hwnd);
    SendMessageA(hwnd, EM_SETSEL, WPARAM(end), LPARAM(end));
  }
}

BOOL NumField::SetFocus(HWND window) {
  SymbolBase::SetFocus(window);
  if (s_pOwner == this && s_pEditor && s_pEditor->m_hWnd)
    ::SetFocus(s_pEditor->m_hWnd);
  else
    CreateNumEditor();
  return TRUE;
}

void NumField::KillFocus(HWND window) {
  SymbolBase::KillFocus(window);
  if (s_pOwner != this) return;
  if (!m_readOnly) RefreshFromEditor();
  DestroyEditor();
  RepaintField(window, FALSE);
}

BOOL NumField::OnShowChanged(BOOL shown) {
  BOOL result = SymbolBase::OnShowChanged(shown);
  if (!shown && s_pOwner == this) KillFocus(GetNotifyWindow());
  return result;
}

void NumField::RepaintField(HWND window, BOOL now) {
  if (!window) return;
  RECT r = m_bounds;
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  OffsetRect(&r, -scroll.x, -scroll.y);
  ::InvalidateRect(window, &r, TRUE);
  if (now) UpdateWindow(window);
}

// --- Layout ---

HFONT NumField::GetDataFont() { return GetFontTable()->GetFont(std::max(1, m_valueFontClass)); }

int NumField::DigitWidth() {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetDataFont());
  SIZE size{};
  GetTextExtentPoint32A(dc, "0", 1, &size);
  SelectObject(dc, old);
  DeleteDC(dc);
  return size.cx;
}

int NumField::DataHeight() {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetDataFont());
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  return tm.tmHeight + 4 * GetSystemMetrics(SM_CYEDGE);
}

int NumField::CharsForWidth(int pixels) {
  int d = DigitWidth();
  return d > 0 ? pixels / d : 0;
}

int NumField::GetMinDataWidth() { return DigitWidth() + kSpinWidth; }

int NumField::GetLabelTopOffset() {
  if (m_labelLeft != 1) return 0;
  int label = GetMinLabelHeight();
  return label > 0 ? std::max(0, (DataHeight() - label) / 2) : 0;
}

RECT NumField::GetDataArea() {
  if (IsRectEmpty(&m_dataRect)) {
    m_dataWidth = DigitWidth() * (m_visibleChars + 1) + kSpinWidth;
    m_dataHeight = DataHeight();
    RECT d{};
    if (m_labelLeft == 1) {
      d = RECT{m_labelRect.right + 5, 0, Width(), m_dataHeight};
    } else {
      d.top = m_labelRect.bottom + 1;
      d.right = std::max(Width(), int(d.left) + m_dataWidth);
      d.bottom = d.top + m_dataHeight;
    }
    RECT whole{0, 0, Width(), Height()};
    IntersectRect(&m_dataRect, &d, &whole);
  }
  return ToWindowArea(m_dataRect);
}

RECT NumField::GetSpinArea() {
  RECT d = GetDataArea();
  d.left = std::max(d.left, d.right - kSpinWidth);
  return d;
}

RECT NumField::AutoSize(BOOL keepDataWidth) {
  int present = m_dataRect.right - m_dataRect.left;
  m_labelRect = m_dataRect = RECT{};
  m_dataWidth = DigitWidth() * (m_visibleChars + 1) + kSpinWidth;
  if (keepDataWidth && present >= 1 && present <= 99998 && present > m_dataWidth) m_dataWidth = present;
  m_dataHeight = DataHeight();
  int labelWidth = GetMinLabelWidth(), labelHeight = GetMinLabelHeight();
  LOGFONTA lf{};
  if (GetObjectA(GetLabelFont(), sizeof lf, &lf) && lf.lfItalic) ++labelWidth;
  int offset = GetLabelTopOffset();
  m_labelRect = RECT{0, offset, labelWidth, offset + labelHeight};
  if (m_labelLeft == 1) {
    m_bounds.right = m_bounds.left + labelWidth + m_dataWidth + 5;
    m_bounds.bottom = m_bounds.top + std::max(m_dataHeight, labelHeight);
    m_dataRect = RECT{labelWidth + 5, 0, labelWidth + 5 + m_dataWidth, m_dataHeight};
  } else {
    m_bounds.bottom = m_bounds.top + labelHeight + m_dataHeight + 1;
    m_bounds.right = m_bounds.left + std::max(m_dataWidth, labelWidth);
    m_dataRect = RECT{0, labelHeight + 1, m_dataWidth, labelHeight + 1 + m_dataHeight};
  }
  MoveTo(m_bounds.left, m_bounds.top);
  return m_bounds;
}

void NumField::OnSizeMatched(int) { MoveTo(m_bounds.left, m_bounds.top); }

BOOL NumField::HitTestLabel(int x, int y) {
  RECT r = ToWindowArea(m_labelRect);
  return IsActive() && !IsRectEmpty(&r) && PtInRect(&r, POINT{x, y});
}

BOOL NumField::HitTestData(int x, int y) {
  RECT r = GetDataArea();
  return IsActive() && PtInRect(&r, POINT{x, y});
}

BOOL NumField::HitTestButtons(int x, int y) {
  RECT r = GetSpinArea();
  return IsActive() && PtInRect(&r, POINT{x, y});
}

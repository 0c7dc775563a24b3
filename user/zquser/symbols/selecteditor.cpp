// SelectEditor: items, the value, the layout of label and box, and the
// drawing of the box with the chosen text and its arrow.
#include "selecteditor.h"

#include <string.h>

#include <algorithm>
#include <new>

#include "afxstr.h"
#include "afxwnd.h"
#include "symfonts.h"
#include "symlist.h"

CComboBoxZrvcEx* SelectEditor::s_pCombo = nullptr;
SelectEditor* SelectEditor::s_pActive = nullptr;
CGNString SelectEditor::s_clearText;

SelectEditor::SelectEditor(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect,
                           const RECT& dataRect)
    : SymbolBase(parent, name, bounds, labelRect, dataRect, RECT{}, RECT{}) {
  if (s_clearText.IsEmpty()) {
    CString text;
    if (text.LoadString(kClearTextId)) s_clearText = static_cast<const char*>(text);
  }
}

SelectEditor::~SelectEditor() {
  if (s_pActive == this) DestroyComboBox();
}

// --- Items and the value ---

BOOL SelectEditor::AddItem(const char* text) {
  try {
    m_items.emplace_back(text ? text : "");
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}

void SelectEditor::RemoveAllItems() {
  m_items.clear();
  m_selected = -1;
}

int SelectEditor::SetSelection(int index) {
  if (index < -1 || index >= GetItemCount()) return 0;
  m_selected = index;
  ShowSelectionInCombo();
  return 1;
}

int SelectEditor::SetText(const char* text) {
  if (!text || !*text) return SetSelection(-1);
  for (int i = 0; i < GetItemCount(); ++i)
    if (strcmp(m_items[size_t(i)], text) == 0) return SetSelection(i);
  return 0;
}

int SelectEditor::GetSelection(int& index) {
  index = m_selected;
  return m_selected < 0 ? -2 : 1;
}

int SelectEditor::GetText(char* buffer, int size) {
  return CopyFieldText(buffer, size, m_selected < 0 ? "" : GetItem(m_selected));
}

int SelectEditor::GetTextLength() { return m_selected < 0 ? 0 : int(strlen(GetItem(m_selected))); }

void SelectEditor::ClearValue() { SetSelection(-1); }

// --- Layout ---

HFONT SelectEditor::GetDataFont() { return GetFontTable()->GetFont(std::max(1, m_valueFontClass)); }

TEXTMETRICA SelectEditor::DataMetrics() {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetDataFont());
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  return tm;
}

int SelectEditor::RowHeight() { return DataMetrics().tmHeight + 4 * GetSystemMetrics(SM_CYEDGE); }

int SelectEditor::BoxWidth() {
  TEXTMETRICA tm = DataMetrics();
  int arrow = GetSystemMetrics(SM_CXHTHUMB);
  if (!m_sizedToItems) return (tm.tmAveCharWidth + tm.tmOverhang) * m_visibleChars + arrow;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetDataFont());
  int widest = 0;
  for (const CGNString& item : m_items) {
    SIZE size{};
    GetTextExtentPoint32A(dc, item, int(item.GetLength()), &size);
    widest = std::max(widest, int(size.cx));
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return widest + arrow + 2 * tm.tmAveCharWidth;
}

int SelectEditor::GetMinDataWidth() {
  TEXTMETRICA tm = DataMetrics();
  return tm.tmAveCharWidth + tm.tmOverhang + GetSystemMetrics(SM_CXHTHUMB);
}

int SelectEditor::GetLabelTopOffset() {
  if (m_labelLeft != 1) return 0;
  return std::max(0, (RowHeight() - GetMinLabelHeight()) / 2);
}

RECT SelectEditor::GetDataArea() {
  if (m_listHeight == 0) m_listHeight = DataMetrics().tmHeight * m_visibleRows;
  if (IsRectEmpty(&m_dataRect)) {
    RECT d{};
    if (m_labelLeft == 1) {
      d = RECT{m_labelRect.right + 5, 0, Width(), 0};
    } else {
      d.top = m_labelRect.bottom + 1;
      d.right = std::max(Width(), BoxWidth());
    }
    d.bottom = d.top + RowHeight();
    m_dataRect = d;
  }
  return ToWindowArea(m_dataRect);
}

RECT SelectEditor::AutoSize(BOOL keepDataWidth) {
  int present = m_dataRect.right - m_dataRect.left;
  m_labelRect = m_dataRect = RECT{};
  int labelWidth = GetMinLabelWidth(), labelHeight = GetMinLabelHeight();
  LOGFONTA lf{};
  if (GetObjectA(GetLabelFont(), sizeof lf, &lf) && lf.lfItalic) ++labelWidth;
  int box = BoxWidth(), row = RowHeight();
  if (keepDataWidth && present >= 1 && present <= 99998) box = std::max(box, present);
  int offset = GetLabelTopOffset();
  m_labelRect = RECT{0, offset, labelWidth, offset + labelHeight};
  if (m_labelLeft == 1) {
    m_bounds.right = m_bounds.left + labelWidth + box + 5;
    m_bounds.bottom = m_bounds.top + std::max(labelHeight, row);
    m_dataRect = RECT{labelWidth + 5, 0, labelWidth + 5 + box, row};
  } else {
    m_bounds.bottom = m_bounds.top + labelHeight + row + 1;
    m_bounds.right = m_bounds.left + std::max(labelWidth, box);
    m_dataRect = RECT{0, labelHeight + 1, box, labelHeight + 1 + row};
  }
  return m_bounds;
}

BOOL SelectEditor::HitTestLabel(int x, int y) {
  RECT r = ToWindowArea(m_labelRect);
  return IsActive() && !IsRectEmpty(&r) && PtInRect(&r, POINT{x, y});
}

BOOL SelectEditor::HitTestData(int x, int y) {
  RECT r = GetDataArea();
  return IsActive() && PtInRect(&r, POINT{x, y});
}

BOOL SelectEditor::HitTestButtons(int x, int y) {
  RECT r = GetDataArea();
  r.left = std::max(r.left, r.right - GetSystemMetrics(SM_CXHTHUMB));
  return IsActive() && PtInRect(&r, POINT{x, y});
}

// --- Drawing ---

void SelectEditor::Draw(CDC* cdc) {
  HWND host = GetHostWindow();
  if (!IsVisible(FALSE) || (!IsWindowVisible(host) && !IsRenderingToDC())) return;
  HDC dc = cdc->m_hDC;
  const ColorScheme* scheme = GetSession()->GetDrawScheme(GetWindowKind());
  COLORREF textColour = scheme->current[m_accessMode == 0 || m_hidden ? kColorGrayText : kColorText];
  if (Width() == 0 && Height() == 0) AutoSize(FALSE);
  if (GetDesignMode() == 1) DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  RECT labelArea = ToWindowArea(m_labelRect);
  COLORREF oldColour = SetTextColor(dc, textColour);
  DrawLabelText(cdc, labelArea, 0, m_label, nullptr, TRUE, FALSE);
  SetTextColor(dc, oldColour);
  if (m_opening) {
    m_opening = FALSE;
    return;
  }

  RECT box = GetDataArea();
  int arrow = GetSystemMetrics(SM_CXHTHUMB), ex = GetSystemMetrics(SM_CXEDGE), ey = GetSystemMetrics(SM_CYEDGE);
  BOOL flat = SymbolSession::GetFlatLook(), focused = HasFocus() && m_accessMode != 0 && !m_hidden;
  RECT inner{box.left + ex, box.top + ey, box.right - arrow, box.bottom - ey};
  RECT fill = box;
  InflateRect(&fill, -1, -1);
  HBRUSH brush = m_readOnly ? GetBackBrush() : nullptr;
  FillRect(dc, &fill, brush ? brush : GetSystemWindowBrush());
  DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | (flat ? BF_FLAT : 0));
  if (focused) FillRect(dc, &inner, GetSysColorBrush(COLOR_HIGHLIGHT));
  RECT arrowRect{box.right - arrow, box.top, box.right, box.bottom};
  DrawFrameControl(dc, &arrowRect, DFC_SCROLL,
                   DFCS_SCROLLDOWN | (flat ? DFCS_FLAT : 0) | (m_accessMode == 0 ? DFCS_INACTIVE : 0));
  const char* text = m_selected >= 0 ? GetItem(m_selected) : m_showsClear ? static_cast<const char*>(s_clearText) : "";
  HGDIOBJ oldFont = SelectObject(dc, GetDataFont());
  oldColour = SetTextColor(dc, GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text, -1, &inner, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldFont);

  DrawSizeHandles(cdc);
  if (s_pActive == this && s_pCombo && s_pCombo->m_hWnd) {
    ::InvalidateRect(s_pCombo->m_hWnd, nullptr, FALSE);
    ::UpdateWindow(s_pCombo->m_hWnd);
  }
  if (IsFocusFrameShown() && HasFocus()) DrawFocusFrame(host, cdc, TRUE);
}

void SelectEditor::DrawFrame(CDC* cdc, BOOL output) {
  if (IsRectEmpty(&m_bounds) || !IsVisible(FALSE)) return;
  if (!output || GetOptions().markerOnOutput) DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  HDC dc = cdc->m_hDC;
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, m_bounds.left, m_bounds.top, m_bounds.right, m_bounds.bottom);
  SelectObject(dc, oldBrush);
  RECT data = GetDataArea();
  for (LONG x : {data.left, data.right}) {
    MoveToEx(dc, x, m_bounds.top, nullptr);
    LineTo(dc, x, m_bounds.bottom);
  }
}

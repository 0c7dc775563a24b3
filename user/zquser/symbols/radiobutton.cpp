// RadioButton: items, the value, the lazy layout of the items in rows and
// columns, and the drawing of the glyphs and texts.
#include "radiobutton.h"

#include <string.h>

#include "afxwnd.h"
#include "mbutil.h"
#include "symfonts.h"
#include "symlist.h"

RadioButton::RadioButton(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect,
                         const RECT& dataRect, BOOL checkBox)
    : SymbolBase(parent, name, bounds, labelRect, dataRect, RECT{}, RECT{}), m_checkBox(checkBox) {}

void RadioButton::AddItem(const char* text) {
  Item item{-1, -1, -1, -1, -1, {}};
  if (text) mbstrncpyi(item.text, text, kItemTextMax);
  m_items.push_back(item);
  m_laidOut = FALSE;
}

void RadioButton::RemoveAllItems() {
  m_items.clear();
  m_selected = -1;
  m_cursor = 0;
  m_pressed = -1;
  m_laidOut = FALSE;
}

// --- The value ---

int RadioButton::SetSelection(int index) {
  if (index < -1 || index >= GetItemCount()) return 0;
  m_selected = index;
  return 1;
}

int RadioButton::SetText(const char* text) {
  if (!text || !*text) m_selected = -1;
  for (int i = 0; text && i < GetItemCount(); ++i)
    if (strcmp(m_items[size_t(i)].text, text) == 0) return m_selected = i, 1;
  return 0;
}

int RadioButton::GetSelection(int& index) {
  index = m_selected;
  return m_selected < 0 ? -2 : 1;
}

int RadioButton::GetText(char* buffer, int size) {
  if (m_selected < 0) return -2;
  return CopyFieldText(buffer, size, m_items[size_t(m_selected)].text);
}

int RadioButton::GetTextLength() { return m_selected < 0 ? 0 : int(strlen(m_items[size_t(m_selected)].text)); }

// --- Layout ---

HFONT RadioButton::GetDataFont() { return GetFontTable()->GetFont(m_valueFontClass < 1 ? 3 : m_valueFontClass); }

int RadioButton::RowHeight() {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetDataFont());
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  m_glyphSize = tm.tmAscent % 2 == 0 ? tm.tmAscent - 1 : tm.tmAscent;
  return tm.tmHeight + 4 * GetSystemMetrics(SM_CYEDGE);
}

int RadioButton::GetLabelTopOffset() {
  if (m_labelLeft != 1) return 0;
  return std::max(0, (RowHeight() - GetMinLabelHeight()) / 2);
}

int RadioButton::UsedRows() const { return GetItemCount() < m_rows && m_rows > 1 ? GetItemCount() : m_rows; }

int RadioButton::Columns() const {
  int rows = std::max(1, UsedRows());
  return (GetItemCount() + rows - 1) / rows;
}

void RadioButton::MeasureColumns(std::vector<SIZE>& columns) {
  RowHeight();
  columns.assign(size_t(Columns()), SIZE{0, 0});
  if (columns.empty()) return;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetDataFont());
  for (size_t k = 0; k < m_items.size(); ++k) {
    SIZE size{};
    GetTextExtentPoint32A(dc, m_items[k].text, int(strlen(m_items[k].text)), &size);
    SIZE& c = columns[k % columns.size()];
    c.cx = std::max(c.cx, size.cx);
    c.cy = std::max(c.cy, size.cy);
  }
  SelectObject(dc, old);
  DeleteDC(dc);
}

RECT RadioButton::GetDataArea() {
  if (IsRectEmpty(&m_dataRect) || !m_laidOut) {
    if (IsRectEmpty(&m_dataRect)) {
      if (m_labelLeft == 1)
        m_dataRect = RECT{m_labelRect.right + 5, m_labelRect.top, Width(), Height()};
      else
        m_dataRect = RECT{0, m_labelRect.bottom + 1, Width(), Height()};
    }
    std::vector<SIZE> columns;
    MeasureColumns(columns);
    int width = m_dataRect.right - m_dataRect.left, height = m_dataRect.bottom - m_dataRect.top;
    int x = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
      int w = int(columns[c].cx) + m_glyphSize + 4, h = int(columns[c].cy);
      for (size_t k = c; k < m_items.size(); k += columns.size()) {
        Item& item = m_items[k];
        item.x = x;
        item.y = int(k / columns.size()) * (h + 1);
        item.fullWidth = w;
        item.width = std::min(w, std::max(0, width - item.x));
        item.height = std::min(h, std::max(0, height - item.y));
      }
      x += w + 5;
    }
    m_laidOut = TRUE;
  }
  return ToWindowArea(m_dataRect);
}

RECT RadioButton::GetItemRect(int k) {
  RECT data = GetDataArea();
  const Item& item = m_items[size_t(k)];
  return RECT{data.left + item.x, data.top + item.y, data.left + item.x + item.width,
              data.top + item.y + item.height};
}

int RadioButton::GetMinDataWidth() {
  if (m_items.empty()) return 0;
  std::vector<SIZE> columns;
  MeasureColumns(columns);
  int width = -5;
  for (const SIZE& c : columns) width += m_glyphSize + int(c.cx) + 9;
  return width;
}

int RadioButton::GetMinDataHeight() {
  if (m_items.empty()) return 0;
  std::vector<SIZE> columns;
  MeasureColumns(columns);
  int highest = 0;
  for (const SIZE& c : columns) highest = std::max(highest, int(c.cy));
  return (highest + 1) * UsedRows();
}

int RadioButton::GetDataLeft() {
  RECT data = GetDataArea();
  return data.left - m_bounds.left + (m_items.empty() ? 0 : m_items[0].x);
}

RECT RadioButton::AutoSize(BOOL) {
  m_labelRect = m_dataRect = RECT{};
  m_laidOut = FALSE;
  if (m_items.empty()) return m_bounds;
  int labelWidth = GetMinLabelWidth(), labelHeight = GetMinLabelHeight();
  int dataWidth = GetMinDataWidth(), dataHeight = GetMinDataHeight();
  int offset = GetLabelTopOffset();
  m_labelRect = RECT{0, offset, labelWidth, offset + labelHeight};
  if (m_labelLeft == 1) {
    m_bounds.right = m_bounds.left + labelWidth + dataWidth + 5;
    m_bounds.bottom = m_bounds.top + offset + std::max(dataHeight, labelHeight);
  } else {
    m_bounds.right = m_bounds.left + std::max(labelWidth, dataWidth);
    m_bounds.bottom = m_bounds.top + labelHeight + dataHeight + 1;
  }
  GetDataArea();
  return m_bounds;
}

// --- Drawing ---

void RadioButton::Draw(CDC* cdc) {
  HWND host = GetHostWindow();
  if (!IsVisible(FALSE) || (!IsWindowVisible(host) && !IsRenderingToDC())) return;
  HDC dc = cdc->m_hDC;
  const ColorScheme* scheme = GetSession()->GetDrawScheme(GetWindowKind());
  COLORREF textColour = scheme->current[m_accessMode == 0 || m_hidden ? kColorGrayText : kColorText];
  if (Width() == 0 && Height() == 0) AutoSize(FALSE);
  if (GetDesignMode() == 1) DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  RECT labelArea = ToWindowArea(m_labelRect);
  DrawLabelText(cdc, labelArea, 0, m_label, nullptr, TRUE, FALSE);

  RECT data = GetDataArea();
  UINT look = (SymbolSession::GetFlatLook() ? DFCS_FLAT : 0) | (m_accessMode <= 1 ? DFCS_INACTIVE : 0);
  HFONT font = GetDataFont();
  int shown = m_checkBox ? std::min(1, GetItemCount()) : GetItemCount();
  // Items the layout cut to the data area stay inside it: a glyph or text
  // past its edge would land on the next field.
  int saved = SaveDC(dc);
  IntersectClipRect(dc, data.left, data.top, data.right, data.bottom);
  for (int k = 0; k < shown; ++k) {
    const Item& item = m_items[size_t(k)];
    if (item.x < 0) break;
    if (item.width <= 0 || item.height <= 0) continue;
    int left = data.left + item.x, top = data.top + item.y;
    RECT glyph{left, top + (item.height - m_glyphSize) / 2, left + m_glyphSize, 0};
    glyph.bottom = glyph.top + m_glyphSize;
    if (glyph.right - m_bounds.left > Width()) break;
    RECT frame = glyph;
    if (m_checkBox) InflateRect(&frame, 1, 1);
    DrawFrameControl(dc, &frame, DFC_BUTTON,
                     (m_checkBox ? DFCS_BUTTONCHECK : DFCS_BUTTONRADIO) | look | (k == m_selected ? DFCS_CHECKED : 0));
    if (left + item.fullWidth - m_bounds.left > Width()) break;
    RECT text{glyph.right + 4, top, left + item.width, top + item.height};
    HGDIOBJ oldFont = SelectObject(dc, font);
    COLORREF oldColour = SetTextColor(dc, textColour);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, item.text, -1, &text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColour);
    SelectObject(dc, oldFont);
    if (HasFocus() && (k == m_selected || m_checkBox)) {
      RECT focus = text;
      InflateRect(&focus, 1, 0);
      DrawFocusRect(dc, &focus);
    }
  }
  RestoreDC(dc, saved);
  DrawSizeHandles(cdc);
  if (IsFocusFrameShown() && HasFocus()) DrawFocusFrame(host, cdc, TRUE);
}

void RadioButton::DrawFrame(CDC* cdc, BOOL output) {
  if (IsRectEmpty(&m_bounds) || !IsVisible(FALSE)) return;
  if (!output || GetOptions().markerOnOutput) DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  HDC dc = cdc->m_hDC;
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, m_bounds.left, m_bounds.top, m_bounds.right, m_bounds.bottom);
  SelectObject(dc, oldBrush);
  int x = m_bounds.left + GetDataLeft();
  MoveToEx(dc, x, m_bounds.top, nullptr);
  LineTo(dc, x, m_bounds.bottom);
}

void RadioButton::DrawDragFrame(CDC* cdc, SymbolList*) {
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  RECT data = GetDataArea();
  InflateRect(&data, 1, 1);
  if (m_labelLeft == 1) data.top = m_bounds.top - 1;
  for (RECT r : {m_bounds, data}) {
    OffsetRect(&r, -scroll.x, -scroll.y);
    DrawFocusRect(cdc->m_hDC, &r);
  }
}

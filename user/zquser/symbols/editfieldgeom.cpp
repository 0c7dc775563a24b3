// EditField geometry: the data font's metrics, the data box and the two
// button squares beside it, the minimum sizes, natural size, design-mode
// size matching and zoom scaling, and the hit tests.
#include <algorithm>

#include "editfield.h"
#include "symfonts.h"
#include "symlist.h"

HFONT EditField::GetDataFont() { return GetFontTable()->GetFont(std::max(1, m_valueFontClass)); }

int EditField::CharWidth() {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetDataFont());
  ABC abc{};
  int w = 0;
  if (GetCharABCWidthsA(dc, 'b', 'b', &abc)) {
    w = abc.abcA + int(abc.abcB) + abc.abcC;
  } else {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    w = tm.tmAveCharWidth;
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return w;
}

int EditField::TextHeight() {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetDataFont());
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  return tm.tmHeight;
}

int EditField::GetLabelTopOffset() {
  if (m_labelLeft != 1) return 0;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetLabelFont());
  const char* text = *m_label ? m_label : "title";
  SIZE size{};
  GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
  SelectObject(dc, old);
  DeleteDC(dc);
  return std::max(0, (RowHeight() - int(size.cy)) / 2);
}

int EditField::GetMinDataWidth() {
  int chars = GetDesignMode() == 1 ? 0 : m_visibleChars;
  return CharWidth() * chars + 2 * GetSystemMetrics(SM_CXEDGE) + 6;
}

int EditField::GetMinDataHeight() { return TextHeight() * m_rows + 4 * GetSystemMetrics(SM_CYEDGE); }

int EditField::ButtonSpace() { return (RowHeight() + 5) * ((m_menuShown ? 1 : 0) + (m_expandShown ? 1 : 0)); }

int EditField::GetMinWidth() {
  int width = GetMinDataWidth();
  for (RECT r : {GetThirdArea(), GetFourthArea()})
    if (!IsRectEmpty(&r)) width += r.right - r.left + 5;
  int label = GetMinLabelWidth();
  return m_labelLeft == 1 ? width + label + 5 : std::max(width, label);
}

RECT EditField::GetDataArea() {
  if (IsRectEmpty(&m_dataRect)) {
    RECT d{};
    if (m_labelLeft == 1)
      d.left = m_labelRect.right + 5;
    else
      d.top = m_labelRect.bottom + 1;
    d.right = std::max(int(d.left), int(Width()) - ButtonSpace());
    d.bottom = d.top + GetMinDataHeight();
    m_dataRect = d;
  }
  return ToWindowArea(m_dataRect);
}

RECT EditField::GetThirdArea() {
  if (!m_menuShown) return RECT{};
  if (IsRectEmpty(&m_thirdRect)) {
    GetDataArea();
    int r = RowHeight();
    m_thirdRect = RECT{m_dataRect.right + 5, m_dataRect.top, m_dataRect.right + 5 + r, m_dataRect.top + r};
  }
  return ToWindowArea(m_thirdRect);
}

RECT EditField::GetFourthArea() {
  if (!m_expandShown) return RECT{};
  if (IsRectEmpty(&m_fourthRect)) {
    GetDataArea();
    int left = (m_menuShown ? (GetThirdArea(), m_thirdRect.right) : m_dataRect.right) + 5, r = RowHeight();
    m_fourthRect = RECT{left, m_dataRect.top, left + r, m_dataRect.top + r};
  }
  return ToWindowArea(m_fourthRect);
}

RECT EditField::AutoSize(BOOL keepDataWidth) {
  int present = m_dataRect.right - m_dataRect.left;
  int dataWidth = keepDataWidth && present >= 1 && present <= 99998 ? present : GetMinDataWidth();
  int dataHeight = GetMinDataHeight();
  int labelWidth = GetMinLabelWidth(), labelHeight = GetMinLabelHeight();
  LOGFONTA lf{};
  if (GetObjectA(GetLabelFont(), sizeof lf, &lf) && lf.lfItalic) ++labelWidth;
  m_dataRect = m_thirdRect = m_fourthRect = RECT{};
  int offset = GetLabelTopOffset();
  m_labelRect = RECT{0, offset, labelWidth, offset + labelHeight};
  int buttons = ButtonSpace();
  if (m_labelLeft == 1) {
    m_bounds.right = m_bounds.left + labelWidth + 5 + dataWidth + buttons;
    m_bounds.bottom = m_bounds.top + std::max(labelHeight, dataHeight);
  } else {
    m_bounds.right = m_bounds.left + std::max(labelWidth, dataWidth + buttons);
    m_bounds.bottom = m_bounds.top + labelHeight + 1 + dataHeight;
  }
  GetFourthArea();
  GetThirdArea();
  GetDataArea();
  return m_bounds;
}

namespace {

// The menu and expand buttons after the data box move with it.
void ShiftButtonAreas(RECT& third, RECT& fourth, int shift) {
  if (!IsRectEmpty(&third)) OffsetRect(&third, shift, 0);
  if (!IsRectEmpty(&fourth)) OffsetRect(&fourth, shift, 0);
}

}  // namespace

int EditField::GetMatchedWidth(const RECT& label, const RECT& data, int shift) {
  RECT third = m_thirdRect, fourth = m_fourthRect;
  ShiftButtonAreas(third, fourth, shift);
  if (m_labelLeft == 1) return std::max({label.right, data.right, third.right, fourth.right});
  int tail = data.right;
  for (const RECT& b : {third, fourth})
    if (!IsRectEmpty(&b)) tail += b.right - b.left + 5;
  return std::max(int(label.right), tail);
}

void EditField::OnSizeMatched(int shift) { ShiftButtonAreas(m_thirdRect, m_fourthRect, shift); }

void EditField::Scale(double factor) {
  if (factor == 1.0) return;
  SymbolBase::Scale(factor);
  int r = RowHeight();
  m_labelRect.right = std::max(int(m_labelRect.right), int(m_labelRect.left) + GetMinLabelWidth());
  m_labelRect.bottom = std::max(int(m_labelRect.bottom), int(m_labelRect.top) + GetMinLabelHeight());
  if (m_labelLeft == 1) {
    if (m_dataRect.left < m_labelRect.right + 1) OffsetRect(&m_dataRect, m_labelRect.right + 1 - m_dataRect.left, 0);
  } else if (m_dataRect.top < m_labelRect.bottom + 1) {
    OffsetRect(&m_dataRect, 0, m_labelRect.bottom + 1 - m_dataRect.top);
  }
  m_dataRect.right = std::max(int(m_dataRect.right), int(m_dataRect.left) + GetMinDataWidth());
  m_dataRect.bottom = std::max(int(m_dataRect.bottom), int(m_dataRect.top) + GetMinDataHeight());
  int right = m_dataRect.right;
  if (m_menuShown) {
    int left = std::max(int(m_thirdRect.left), right + 5);
    m_thirdRect = RECT{left, m_dataRect.top, left + r, m_dataRect.top + r};
    right = m_thirdRect.right;
  }
  if (m_expandShown) {
    int left = std::max(int(m_fourthRect.left), right + 5);
    m_fourthRect = RECT{left, m_dataRect.top, left + r, m_dataRect.top + r};
    right = m_fourthRect.right;
  }
  int width = m_labelLeft == 1 ? right : std::max(right, int(m_labelRect.right));
  if (m_labelLeft != 1) m_labelRect.right = m_labelRect.left + width;
  m_bounds.right = std::max(int(m_bounds.right), int(m_bounds.left) + width);
  m_bounds.bottom = std::max(m_bounds.bottom, m_bounds.top + std::max(m_dataRect.bottom, m_labelRect.bottom));
}

// --- Buttons switched on and off by the factory ---

void EditField::ToggleButton(BOOL& flag, BOOL show, BOOL resize) {
  flag = show;
  int step = RowHeight() + 5;
  // A field laid out with a stored data box keeps the rectangle its form
  // stores: a button without a stored place of its own goes after the box
  // inside the field, taking what room it lacks off the box's right end,
  // instead of reaching past the field into its neighbour.
  if (show && !resize && !IsRectEmpty(&m_dataRect)) {
    const RECT& own = &flag == &m_menuShown ? m_thirdRect : m_fourthRect;
    if (IsRectEmpty(&own) && m_dataRect.right + ButtonSpace() > Width())
      m_dataRect.right = std::max<LONG>(m_dataRect.left + 1, Width() - ButtonSpace());
    return;
  }
  if (!IsRectEmpty(&m_bounds) && (resize || show)) m_bounds.right += show ? step : -step;
  if (&flag == &m_menuShown && !IsRectEmpty(&m_fourthRect)) OffsetRect(&m_fourthRect, show ? step : -step, 0);
  if (!show) {
    if (&flag == &m_menuShown)
      m_thirdRect = RECT{};
    else
      m_fourthRect = RECT{};
  }
  if (m_labelLeft != 1) m_labelRect.right = m_labelRect.left + Width();
}

void EditField::SetMenuButton(BOOL show, BOOL resize) {
  if (!show == !m_menuShown || (m_expandShown && m_expandKind == kExpandDiary)) return;
  if (show) m_expandKind = kExpandText;
  ToggleButton(m_menuShown, show, resize);
}

void EditField::SetExpandButton(BOOL show, BOOL resize) {
  m_expandKind = kExpandText;
  if (!show == !m_expandShown) return;
  ToggleButton(m_expandShown, show, resize);
}

void EditField::SetDiaryButton(BOOL show, BOOL resize) {
  if (show && m_menuShown) ToggleButton(m_menuShown, FALSE, resize);
  m_expandKind = show ? kExpandDiary : kExpandText;
  if (!show != !m_expandShown) ToggleButton(m_expandShown, show, resize);
}

void EditField::SetPickerButton(int kind, BOOL show, int value) {
  m_picker = show;
  m_pickerKind = kind;
  m_pickerValue = value;
}

// --- Hit tests (points in the parent list's coordinates) ---

BOOL EditField::IsActive() { return m_accessMode != 0 && !m_hidden && IsVisible(FALSE); }

BOOL EditField::HitTestLabel(int x, int y) { return IsActive() && InArea(ToWindowArea(m_labelRect), x, y); }

BOOL EditField::HitTestButtons(int x, int y) {
  return IsActive() && (InArea(GetThirdArea(), x, y) || InArea(GetFourthArea(), x, y));
}

BOOL EditField::HitTestData(int x, int y) {
  if (!IsActive()) return FALSE;
  if (m_dropDown) return PtInSymbol(x, y);
  return InArea(GetDataArea(), x, y) || HitTestButtons(x, y);
}

BOOL EditField::HitTestValue(int x, int y) { return !m_dropDown && IsActive() && InArea(GetDataArea(), x, y); }

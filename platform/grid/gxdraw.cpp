// Geometry, painting, scrolling and printing of the grid. Everything is
// drawn into a memory bitmap first, so a repaint never flickers.
#include "gxcore.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The fonts of one paint, each made once.
class FontCache {
 public:
  ~FontCache() {
    for (auto& [key, font] : fonts_) DeleteObject(font);
  }
  HFONT Get(const CGXFont& font) {
    std::string key(reinterpret_cast<const char*>(&font.GetLogFont()), sizeof(LOGFONTA));
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    HFONT f = CreateFontIndirectA(&font.GetLogFont());
    fonts_[key] = f;
    return f;
  }

 private:
  std::map<std::string, HFONT> fonts_;
};

void DrawCellText(HDC dc, RECT rc, const CString& text, const CGXStyle& style) {
  InflateRect(&rc, -2, -1);
  UINT format = style.GetHorizontalAlignment() | DT_NOPREFIX;
  if (style.GetWrapText()) {
    format |= DT_WORDBREAK;
  } else {
    format |= DT_SINGLELINE | DT_END_ELLIPSIS | style.GetVerticalAlignment();
  }
  DrawTextA(dc, text, -1, &rc, format);
}

// The square of a check box or radio button at the left of `rc`.
RECT ButtonBox(const RECT& rc) {
  int size = std::min<int>(13, rc.bottom - rc.top - 2);
  int top = (rc.top + rc.bottom - size) / 2;
  return {rc.left + 3, top, rc.left + 3 + size, top + size};
}

}  // namespace

int CGXGridCore::ColLeft(ROWCOL col, int scrollX) const {
  int x = GetColWidth(0);
  for (ROWCOL c = 1; c < col; ++c) x += GetColWidth(c);
  return col == 0 ? 0 : x - scrollX;
}

BOOL CGXGridCore::CalcCellRect(ROWCOL row, ROWCOL col, RECT* rect) const {
  if (!ValidCell(row, col) || (row > 0 && row < m_topRow)) return FALSE;
  int top = 0;
  if (row > 0) {
    top = GetRowHeight(0);
    for (ROWCOL r = m_topRow; r < row; ++r) top += GetRowHeight(r);
  }
  int left = ColLeft(col, m_scrollX);
  *rect = {left, top, left + GetColWidth(col), top + GetRowHeight(row)};
  if (!m_hGrid) return TRUE;
  RECT client;
  GetClientRect(m_hGrid, &client);
  return top < client.bottom;
}

int CGXGridCore::HitTest(POINT pt, ROWCOL* row, ROWCOL* col) const {
  *row = *col = 0;
  int y = GetRowHeight(0);
  bool found = pt.y >= 0 && pt.y < y;
  for (ROWCOL r = m_topRow; !found && r <= GetRowCount() && y <= pt.y; ++r) {
    y += GetRowHeight(r);
    if (pt.y < y) {
      *row = r;
      found = true;
    }
  }
  if (!found || pt.x < 0) return GRID_HIT_NONE;
  for (ROWCOL c = 0; c <= GetColCount(); ++c) {
    int w = GetColWidth(c);
    if (w <= 0) continue;
    int left = ColLeft(c, m_scrollX);
    if (*row == 0 && c > 0 && abs(pt.x - (left + w)) <= 3) {
      *col = c;
      return GRID_HIT_EDGE;
    }
    if (pt.x >= left && pt.x < left + w) {
      *col = c;
      return *row == 0 || c == 0 ? GRID_HIT_HEADER : GRID_HIT_CELL;
    }
  }
  return GRID_HIT_NONE;
}

void CGXGridCore::ScrollCellInView(ROWCOL row, ROWCOL col) {
  if (!m_hGrid || !ValidCell(row, col)) return;
  const ROWCOL oldTop = m_topRow;
  const int oldX = m_scrollX;
  RECT client;
  GetClientRect(m_hGrid, &client);
  if (row >= 1) {
    if (row < m_topRow) m_topRow = row;
    for (;;) {
      int bottom = GetRowHeight(0);
      for (ROWCOL r = m_topRow; r <= row; ++r) bottom += GetRowHeight(r);
      if (bottom <= client.bottom || m_topRow >= row) break;
      ++m_topRow;
    }
  }
  if (col >= 1) {
    int left = ColLeft(col, 0), right = left + GetColWidth(col);
    if (left - GetColWidth(0) < m_scrollX) m_scrollX = left - GetColWidth(0);
    else if (right - m_scrollX > client.right) m_scrollX = std::min(left - GetColWidth(0), right - int(client.right));
  }
  if (m_topRow != oldTop || m_scrollX != oldX) HideTip();
  Changed();
}

void CGXGridCore::UpdateScrollBars() {
  m_barsStale = false;
  DWORD style = DWORD(GetWindowLongPtrA(m_hGrid, GWL_STYLE));
  RECT client;
  GetClientRect(m_hGrid, &client);
  if (style & WS_VSCROLL) {
    int visible = 0, y = GetRowHeight(0);
    for (ROWCOL r = m_topRow; r <= GetRowCount() && y + GetRowHeight(r) <= client.bottom; ++r, ++visible)
      y += GetRowHeight(r);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nMin = 1;
    si.nMax = int(std::max<ROWCOL>(GetRowCount(), 1));
    si.nPage = UINT(std::max(visible, 1));
    si.nPos = int(m_topRow);
    SetScrollInfo(m_hGrid, SB_VERT, &si, TRUE);
  }
  if (style & WS_HSCROLL) {
    int total = ColLeft(GetColCount() + 1, 0) - GetColWidth(0);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // A grid made with the bar keeps it, greyed while nothing scrolls.
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nMax = std::max(total - 1, 0);
    si.nPage = UINT(client.right);
    si.nPos = m_scrollX;
    SetScrollInfo(m_hGrid, SB_HORZ, &si, TRUE);
  }
}

void CGXGridCore::OnGridScroll(int bar, UINT code) {
  // The step counts from the position shown after the last change.
  if (m_barsStale) UpdateScrollBars();
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(m_hGrid, bar, &si);
  int pos = si.nPos, page = int(si.nPage);
  switch (code) {
    case SB_LINEUP: pos -= bar == SB_VERT ? 1 : 16; break;
    case SB_LINEDOWN: pos += bar == SB_VERT ? 1 : 16; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    default: return;
  }
  pos = std::max(si.nMin, std::min(pos, si.nMax - std::max(page - 1, 0)));
  CloseEditor(true);
  HideTip();
  if (bar == SB_VERT) m_topRow = ROWCOL(std::max(pos, 1));
  else m_scrollX = std::max(pos, 0);
  Changed();
}

void CGXGridCore::OnGridSize() {
  UpdateScrollBars();
  if (m_editor) ShowEditor();
}

ROWCOL CGXGridCore::DrawRows(HDC dc, const RECT& area, ROWCOL firstRow, int scrollX, bool wholeRows) {
  FontCache fonts;
  HPEN pen = CreatePen(PS_SOLID, 1, m_colours[GRID_COLOR_LINES]);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);
  SetBkMode(dc, TRANSPARENT);
  auto drawRow = [&](ROWCOL row, int top) {
    int h = GetRowHeight(row);
    for (ROWCOL c = 0; c <= GetColCount(); ++c) {
      int w = GetColWidth(c);
      if (w <= 0) continue;
      int left = area.left + ColLeft(c, c ? scrollX : 0);
      if (left >= area.right || left + w <= area.left) continue;
      RECT rc{left, top, left + w, top + h};
      CGXStyle style;
      ComposeStyleRowCol(row, c, &style);
      bool header = row == 0 || c == 0, selected = !header && m_rows[row].selected;
      COLORREF face = header ? m_colours[GRID_COLOR_HEADER]
                      : selected ? m_colours[GRID_COLOR_SELECTION]
                                 : GetSysColor(COLOR_WINDOW);
      SetBkColor(dc, face);
      ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
      if (header) {
        RECT edge = rc;
        DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
      } else {
        MoveToEx(dc, rc.left, rc.bottom - 1, nullptr);
        LineTo(dc, rc.right - 1, rc.bottom - 1);
        LineTo(dc, rc.right - 1, rc.top - 1);
      }
      SelectObject(dc, fonts.Get(style.GetFont()));
      SetTextColor(dc, selected ? m_colours[GRID_COLOR_SELECTED_TEXT] : style.GetTextColor());
      const CString& value = style.GetValue();
      switch (header ? GRID_CTRL_STATIC : style.GetControl()) {
        case GRID_CTRL_CHECKBOX: {
          RECT box = ButtonBox(rc);
          DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (value == "1" ? DFCS_CHECKED : 0));
          break;
        }
        case GRID_CTRL_RADIO: {
          int n = style.GetChoiceCount(), chosen = value.IsEmpty() ? -1 : atoi(value);
          int line = n ? (h / n) : h;
          for (int i = 0; i < n; ++i) {
            RECT lr{rc.left, rc.top + i * line, rc.right, rc.top + (i + 1) * line};
            RECT box = ButtonBox(lr);
            DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONRADIO | (i == chosen ? DFCS_CHECKED : 0));
            lr.left = box.right + 2;
            DrawCellText(dc, lr, style.GetChoice(i), style);
          }
          break;
        }
        case GRID_CTRL_DROPDOWN:
          DrawCellText(dc, rc, value.IsEmpty() ? CString() : style.GetChoice(atoi(value)), style);
          break;
        default:
          DrawCellText(dc, rc, value, style);
      }
    }
  };
  drawRow(0, area.top);
  int y = area.top + GetRowHeight(0);
  ROWCOL r = firstRow;
  for (; r <= GetRowCount(); ++r) {
    if (y >= area.bottom || (wholeRows && r > firstRow && y + GetRowHeight(r) > area.bottom)) break;
    drawRow(r, y);
    y += GetRowHeight(r);
  }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  return r;
}

void CGXGridCore::OnGridPaint(HDC dc, const RECT&) {
  m_invalid = false;
  if (m_barsStale) UpdateScrollBars();
  RECT client;
  GetClientRect(m_hGrid, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ old = SelectObject(mem, bmp);
  SetBkColor(mem, m_colours[GRID_COLOR_BACKGROUND]);
  ExtTextOutA(mem, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
  SelectObject(mem, GetCurrentObject(dc, OBJ_FONT));
  DrawRows(mem, client, m_topRow, m_scrollX, false);
  OnGridDrawn(mem);
  BitBlt(dc, 0, 0, client.right, client.bottom, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
}

void CGXGridCore::BeginPrinting(HDC dc) {
  HDC screen = GetDC(nullptr);
  m_printScale = MulDiv(GetDeviceCaps(dc, LOGPIXELSY), 100, GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  TransferCurrentCell();
}

void CGXGridCore::PrepareDC(HDC dc) {
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 100, 100, nullptr);
  SetViewportExtEx(dc, m_printScale, m_printScale, nullptr);
}

ROWCOL CGXGridCore::PrintRect(HDC dc, const RECT& rect, ROWCOL firstRow) {
  // The rectangle is in device units; the grid draws in screen pixels.
  RECT logical{MulDiv(rect.left, 100, m_printScale), MulDiv(rect.top, 100, m_printScale),
               MulDiv(rect.right, 100, m_printScale), MulDiv(rect.bottom, 100, m_printScale)};
  return DrawRows(dc, logical, std::max<ROWCOL>(firstRow, 1), 0, true);
}

void CGXGridCore::EndPrinting() { m_printScale = 100; }

int CGXGridCore::CalcRowHeight(ROWCOL row) {
  if (row > GetRowCount()) return 0;
  int height = m_defaultRowHeight;
  HDC dc = GetDC(m_hGrid);
  FontCache fonts;
  for (ROWCOL c = 1; c <= GetColCount(); ++c) {
    int w = GetColWidth(c);
    CGXStyle style;
    ComposeStyleRowCol(row, c, &style);
    if (w <= 4 || !style.GetWrapText() || style.GetValue().IsEmpty()) continue;
    SelectObject(dc, fonts.Get(style.GetFont()));
    RECT rc{0, 0, w - 4, 0};
    DrawTextA(dc, style.GetValue(), -1, &rc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    height = std::max(height, int(rc.bottom) + 2);
  }
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  ReleaseDC(m_hGrid, dc);
  return height;
}

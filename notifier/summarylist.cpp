// Drawing one row of the summary list: the server name with its images,
// then the counts, in the font and colour of the row's mark.
#include "summarylist.h"

#include <commctrl.h>

#include "winhandle.h"

namespace {

constexpr UINT kTextFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

// The bold copy of a font.
HFONT BoldCopy(HFONT font) {
  LOGFONTA lf{};
  GetObjectA(font ? font : GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  return CreateFontIndirectA(&lf);
}

}  // namespace

void CSummaryList::DrawItem(DRAWITEMSTRUCT* dis) {
  HDC dc = dis->hDC;
  int row = int(dis->itemID);
  int saved = SaveDC(dc);
  LVITEMA item{};
  item.mask = LVIF_IMAGE | LVIF_STATE | LVIF_PARAM;
  item.iItem = row;
  item.stateMask = UINT(-1);
  GetItem(&item);
  const LPARAM mark = item.lParam;
  RECT bounds, label, icon;
  GetItemRect(row, &bounds, LVIR_BOUNDS);
  GetItemRect(row, &label, LVIR_LABEL);
  GetItemRect(row, &icon, LVIR_ICON);
  SIZE blank{};
  GetTextExtentPoint32A(dc, " ", 1, &blank);
  const int s = 2 * blank.cx;

  RECT background{label.left, bounds.top, bounds.right, bounds.bottom};
  FillRect(dc, &background, GetSysColorBrush(COLOR_WINDOW));
  if (mark == kMarkArrived) SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHT));

  // Column 0: images, then the server name.
  RECT cell{bounds.left, bounds.top, bounds.left + GetColumnWidth(0), bounds.bottom};
  IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
  if (item.state & LVIS_STATEIMAGEMASK) {
    int state = int((item.state & LVIS_STATEIMAGEMASK) >> 12) - 1;
    if (HIMAGELIST states = GetImageList(LVSIL_STATE)) ImageList_Draw(states, state, dc, cell.left, cell.top, ILD_TRANSPARENT);
  }
  if (HIMAGELIST small = GetImageList(LVSIL_SMALL)) {
    UINT style = ILD_TRANSPARENT | (item.state & LVIS_OVERLAYMASK);
    if (mark == kMarkArrived) style |= ILD_BLEND50;
    ImageList_Draw(small, item.iImage, dc, icon.left, icon.top, style);
  }
  zq::UniqueGdiObject bold;
  HGDIOBJ oldFont = nullptr;
  if (mark == kMarkNew || mark == kMarkArrived) {
    bold = zq::UniqueGdiObject(BoldCopy(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))));
    oldFont = SelectObject(dc, bold.get());
  }
  CString name = GetItemText(row, 0);
  RECT text{label.left + s / 2, label.top, label.right - s, label.bottom};
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, name, -1, &text, kTextFlags | DT_NOCLIP);

  // The counts.
  SelectClipRgn(dc, nullptr);
  IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
  for (int col = 1;; ++col) {
    LVCOLUMNA c{};
    c.mask = LVCF_FMT | LVCF_WIDTH;
    if (!SendMessage(LVM_GETCOLUMNA, WPARAM(col), LPARAM(&c))) break;
    cell.left = cell.right;
    cell.right += c.cx;
    CString value = GetItemText(row, col);
    if (value.IsEmpty()) continue;
    UINT align = (c.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT ? DT_RIGHT
                 : (c.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER ? DT_CENTER
                                                                 : DT_LEFT;
    RECT r{cell.left + s, cell.top, cell.right - s, cell.bottom};
    DrawTextA(dc, value, -1, &r, kTextFlags | align);
  }
  if ((item.state & LVIS_FOCUSED) && ::GetFocus() == m_hWnd) DrawFocusRect(dc, &background);
  if (oldFont) SelectObject(dc, oldFont);
  RestoreDC(dc, saved);
}

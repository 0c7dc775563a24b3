// The object list's header: images beside the column texts.
#include "tsiheaderctrl.h"

#include "afxwnd.h"

IMPLEMENT_DYNCREATE(CTSIHeaderCtrl, CHeaderCtrl)

CImageList* CTSIHeaderCtrl::SetImageList(CImageList* images) {
  CImageList* previous = m_pImages;
  if (images) m_pImages = images;
  return previous;
}

void CTSIHeaderCtrl::SetItemImage(int column, int image) {
  m_images[column] = image;
  HDITEMA item{};
  item.mask = HDI_FORMAT;
  SendMessage(HDM_GETITEMA, WPARAM(column), LPARAM(&item));
  item.fmt |= HDF_OWNERDRAW;
  SendMessage(HDM_SETITEMA, WPARAM(column), LPARAM(&item));
  Invalidate();
}

int CTSIHeaderCtrl::GetItemImage(int column) const {
  auto it = m_images.find(column);
  return it == m_images.end() ? -1 : it->second;
}

void CTSIHeaderCtrl::DrawItem(DRAWITEMSTRUCT* dis) {
  CDC dc(dis->hDC);
  int saved = dc.SaveDC();
  RECT rc = dis->rcItem;
  dc.IntersectClipRect(rc);
  int offset = dc.GetTextExtent(" ").cx * 2;
  int column = int(dis->itemID);
  int image = GetItemImage(column);
  if (m_pImages && m_pImages->m_hImageList && image != -1) {
    m_pImages->Draw(dc.m_hDC, image, POINT{rc.left + offset, offset / 3}, ILD_TRANSPARENT);
    IMAGEINFO info{};
    ImageList_GetImageInfo(m_pImages->m_hImageList, image, &info);
    rc.left += offset / 2 + (info.rcImage.right - info.rcImage.left);
  }
  char text[256] = "";
  HDITEMA item{};
  item.mask = HDI_TEXT | HDI_FORMAT;
  item.pszText = text;
  item.cchTextMax = sizeof text - 1;
  SendMessage(HDM_GETITEMA, WPARAM(column), LPARAM(&item));
  UINT format = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_END_ELLIPSIS;
  if ((item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
    format |= DT_CENTER;
  else if ((item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
    format |= DT_RIGHT;
  if (dis->itemState & ODS_SELECTED) OffsetRect(&rc, 1, 2);
  rc.left += offset;
  rc.right -= offset;
  if (!IsRectEmpty(&rc)) {
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, &rc, format);
  }
  dc.RestoreDC(saved);
}

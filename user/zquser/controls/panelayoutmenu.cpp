// The pane layout menu (see panelayoutmenu.h).
#include "panelayoutmenu.h"

#include <algorithm>

#include "afxmod.h"
#include "winhandle.h"
#include "zquserres.h"

namespace {

const CPaneLayoutMenu::Item kLayouts[] = {
    {ID_PANE_LAYOUT_1, IDB_PANE_LAYOUT_1},
    {ID_PANE_LAYOUT_2, IDB_PANE_LAYOUT_2},
    {ID_PANE_LAYOUT_3, IDB_PANE_LAYOUT_3},
    {ID_PANE_LAYOUT_4, IDB_PANE_LAYOUT_4},
};

constexpr WORD kCheckBitmap = 32760;  // OBM_CHECK

HBITMAP LoadPicture(UINT id) {
  LPCSTR name = MAKEINTRESOURCEA(id);
  return static_cast<HBITMAP>(LoadImageA(AfxFindResourceHandle(name, RT_BITMAP), name, IMAGE_BITMAP, 0, 0, 0));
}

SIZE SizeOf(HBITMAP bitmap) {
  BITMAP bm{};
  GetObjectA(bitmap, sizeof bm, &bm);
  return SIZE{bm.bmWidth, bm.bmHeight};
}

// Draws a bitmap at a point of the item's device context.
void Blit(HDC dc, HBITMAP bitmap, int x, int y, DWORD rop) {
  SIZE size = SizeOf(bitmap);
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, bitmap);
  BitBlt(dc, x, y, size.cx, size.cy, mem, 0, 0, rop);
  SelectObject(mem, old);
  DeleteDC(mem);
}

}  // namespace

void CPaneLayoutMenu::CreateLayoutMenu() {
  CreatePopupMenu();
  m_items.clear();
}

void CPaneLayoutMenu::AddLayoutItems() {
  for (const Item& layout : kLayouts) {
    m_items.push_back(std::make_unique<Item>(layout));
    AppendMenu(MF_OWNERDRAW, layout.command, reinterpret_cast<const char*>(m_items.back().get()));
  }
}

void CPaneLayoutMenu::RemoveLayoutItems() {
  for (size_t i = 0; i < m_items.size(); ++i) ::DeleteMenu(m_hMenu, UINT(ID_PANE_LAYOUT_1 + i), MF_BYCOMMAND);
  m_items.clear();
}

void CPaneLayoutMenu::DestroyLayoutMenu() {
  m_items.clear();
  DestroyMenu();
}

void CPaneLayoutMenu::MeasureItem(MEASUREITEMSTRUCT* mi) {
  zq::UniqueGdiObject check(LoadBitmapA(nullptr, MAKEINTRESOURCEA(kCheckBitmap)));
  zq::UniqueGdiObject picture(LoadPicture(IDB_PANE_LAYOUT_1));
  SIZE c = SizeOf(static_cast<HBITMAP>(check.get()));
  SIZE p = SizeOf(static_cast<HBITMAP>(picture.get()));
  mi->itemWidth = UINT(c.cx + p.cx);
  mi->itemHeight = UINT(std::max(c.cy, p.cy) + 4);
}

void CPaneLayoutMenu::DrawItem(DRAWITEMSTRUCT* di) {
  auto* item = reinterpret_cast<Item*>(di->itemData);
  if (!item) return;
  const RECT& rc = di->rcItem;
  const bool selected = di->itemState & ODS_SELECTED;
  if (selected && (di->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
    FillRect(di->hDC, &rc, GetSysColorBrush(COLOR_HIGHLIGHT));
  else if (!selected && (di->itemAction & ODA_SELECT))
    FillRect(di->hDC, &rc, GetSysColorBrush(COLOR_MENU));
  if (di->itemState & ODS_CHECKED) {
    zq::UniqueGdiObject check(LoadBitmapA(nullptr, MAKEINTRESOURCEA(kCheckBitmap)));
    HBITMAP bitmap = static_cast<HBITMAP>(check.get());
    Blit(di->hDC, bitmap, rc.left + 2, rc.top + SizeOf(bitmap).cy / 2, SRCAND);
  }
  zq::UniqueGdiObject picture(LoadPicture(item->bitmap));
  Blit(di->hDC, static_cast<HBITMAP>(picture.get()), rc.left + GetSystemMetrics(SM_CXMENUCHECK) + 4, rc.top + 2,
       SRCCOPY);
  if (di->itemState & ODS_FOCUS) DrawFocusRect(di->hDC, &rc);
}

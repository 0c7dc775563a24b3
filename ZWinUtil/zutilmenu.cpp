// Menu merging and the window-update lock.
#include <string>

#include "zresource.h"
#include "ztrace.h"
#include "zutils.h"
#include "zwutlres.h"

namespace {

CString WithoutAmpersands(const CString& text) {
  std::string out;
  for (char c : text.str())
    if (c != '&') out += c;
  return CString(out);
}

}  // namespace

BOOL ZMergeMenu(CMenu* destination, const CMenu* source, bool topLevel) {
  int count = source->GetMenuItemCount();
  if (count <= 0) return TRUE;
  int own = destination->GetMenuItemCount();
  if (!topLevel && own > 0) destination->AppendMenu(MF_SEPARATOR);
  ZResource res(nullptr, FALSE);
  CString window = res.LoadString(IDS_ZWUTL_MENUWINDOW);
  CString help = res.LoadString(IDS_ZWUTL_MENUHELP);
  int pos = -1;  // undecided
  for (int i = 0; i < own && pos < 0; ++i) {
    CString text = WithoutAmpersands(destination->GetMenuString(UINT(i), MF_BYPOSITION));
    if (text == window || text == "?" || text == help) pos = i;
  }
  for (int i = 0; i < count; ++i) {
    UINT state = source->GetMenuState(UINT(i), MF_BYPOSITION);
    CString text = source->GetMenuString(UINT(i), MF_BYPOSITION);
    if (HMENU sub = source->GetSubMenu(i)) {
      if (pos < 0) pos = destination->GetMenuItemCount();
      CMenu from, popup;
      from.Attach(sub);
      BOOL ok = popup.CreatePopupMenu() && ZMergeMenu(&popup, &from, false);
      from.Detach();
      UINT flags = MF_BYPOSITION | MF_POPUP | (state & MF_GRAYED);
      if (!ok || !destination->InsertMenu(UINT(pos), flags, UINT_PTR(popup.m_hMenu), text)) return FALSE;
      popup.Detach();  // the destination owns it now
    } else {
      if (pos < 0) pos = 0;
      UINT flags = MF_BYPOSITION | (state & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK |
                                             MF_MENUBREAK));
      if (!destination->InsertMenu(UINT(pos), flags, source->GetMenuItemID(i), text)) return FALSE;
    }
    ++pos;
  }
  return TRUE;
}

HWND ZLockWindowUpdate::m_hWndLock = nullptr;
int ZLockWindowUpdate::m_nCount = 0;

ZLockWindowUpdate::ZLockWindowUpdate(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
  ZMethodTrace trace("ZUtils", "ZLockWindowUpdate::ZLockWindowUpdate", kZMethodTraceMask);
  ++m_nCount;
  if (!m_hWndLock && m_hWnd && LockWindowUpdate(m_hWnd)) m_hWndLock = m_hWnd;
}

ZLockWindowUpdate::~ZLockWindowUpdate() {
  ZMethodTrace trace("ZUtils", "ZLockWindowUpdate::~ZLockWindowUpdate", kZMethodTraceMask);
  --m_nCount;
  if (m_hWndLock && m_nCount == 0) {
    LockWindowUpdate(nullptr);
    m_hWndLock = nullptr;
  }
}

BOOL ZLockWindowUpdate::IsLocked() {
  ZMethodTrace trace("ZUtils", "ZLockWindowUpdate::IsLocked", kZMethodTraceMask);
  return m_hWndLock != nullptr;
}

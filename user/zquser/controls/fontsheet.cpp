// Dialog font change and the font sheet (see fontsheet.h).
#include "fontsheet.h"

#include <cctype>

#include "afxdlg.h"

BEGIN_MESSAGE_MAP(CFontSheet, CPropertySheet)
  ON_MESSAGE(WM_APP + 1, &CFontSheet::OnResizePage)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

namespace {

constexpr UINT kResizePage = WM_APP + 1;
// The sheet's own commands after which the page is put back in place.
constexpr int kApplyNow = 12321;
constexpr int kWizardBack = 12323;
constexpr int kWizardNext = 12324;

struct FontUnits {
  int width;   // average character width
  int height;  // line height
};

FontUnits UnitsOf(HDC dc, HFONT font) {
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  return FontUnits{tm.tmAveCharWidth, tm.tmHeight + tm.tmExternalLeading};
}

}  // namespace

void ChangeDialogFont(CWnd* wnd, CFont* font, int mode) {
  HWND h = wnd->m_hWnd;
  FontUnits oldUnits, newUnits;
  {
    CClientDC dc(h);
    oldUnits = UnitsOf(dc.m_hDC, reinterpret_cast<HFONT>(wnd->SendMessage(WM_GETFONT)));
    newUnits = UnitsOf(dc.m_hDC, *font);
  }
  if (oldUnits.width <= 0 || oldUnits.height <= 0) return;
  if (mode != kFontChangeChildren) {
    RECT window, client;
    wnd->GetWindowRect(&window);
    wnd->GetClientRect(&client);
    const int frameWidth = (window.right - window.left) - client.right;
    const int frameHeight = (window.bottom - window.top) - client.bottom;
    const int width = client.right * newUnits.width / oldUnits.width;
    const int height = client.bottom * newUnits.height / oldUnits.height;
    int left = window.left, top = window.top;
    if (mode == kFontChangeCentre) {
      left -= (width - client.right) / 2;
      top -= (height - client.bottom) / 2;
    }
    wnd->MoveWindow(RECT{left, top, left + width + frameWidth, top + height + frameHeight});
  }
  wnd->SendMessage(WM_SETFONT, WPARAM(HFONT(*font)), TRUE);
  for (HWND child = GetWindow(h, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    SendMessageA(child, WM_SETFONT, WPARAM(HFONT(*font)), TRUE);
    RECT rc;
    GetWindowRect(child, &rc);
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    for (char* c = cls; *c; ++c) *c = char(toupper(static_cast<unsigned char>(*c)));
    if (!lstrcmpA(cls, "COMBOBOX")) {
      RECT dropped;
      SendMessageA(child, CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&dropped));
      rc.right = dropped.right;
      rc.bottom = dropped.bottom;
    }
    MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&rc), 2);
    rc.left = rc.left * newUnits.width / oldUnits.width;
    rc.right = rc.right * newUnits.width / oldUnits.width;
    rc.top = rc.top * newUnits.height / oldUnits.height;
    rc.bottom = rc.bottom * newUnits.height / oldUnits.height;
    MoveWindow(child, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
  }
}

void CFontSheet::BuildPropPageArray() {
  CPropertySheet::BuildPropPageArray();
  if (m_pageArray.empty()) return;
  CDialogTemplate tmpl;
  CString face;
  WORD points = 0;
  if (!tmpl.Load(m_pageArray[0].pszTemplate) || !tmpl.GetFont(face, points)) return;
  m_font.DeleteObject();
  m_font.CreatePointFont(points * 10, face);
}

BOOL CFontSheet::OnInitDialog() {
  BOOL result = CPropertySheet::OnInitDialog();
  if (!m_font.GetSafeHandle()) return result;
  const int active = GetActiveIndex();
  ChangeDialogFont(this, &m_font, kFontChangeCentre);
  for (int i = 0; i < GetPageCount(); ++i) {
    SetActivePage(i);
    if (GetPage(i)->m_hWnd) ChangeDialogFont(GetPage(i), &m_font, kFontChangeCentre);
  }
  SetActivePage(active < 0 ? 0 : active);
  HWND tab = GetTabControl();
  if (m_psh.dwFlags & PSH_WIZARD) {
    if (tab) ::ShowWindow(tab, SW_HIDE);
    GetClientRect(&m_rctPage);
    RECT back;
    ::GetWindowRect(GetDlgItem(kWizardBack), &back);
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&back), 2);
    m_rctPage.bottom = back.top - 2;
  } else if (tab) {
    ::GetWindowRect(tab, &m_rctPage);
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&m_rctPage), 2);
    ::SendMessageA(tab, TCM_ADJUSTRECT, FALSE, LPARAM(&m_rctPage));
  }
  OnResizePage(0, 0);
  return TRUE;
}

LRESULT CFontSheet::OnResizePage(WPARAM, LPARAM) {
  if (CPropertyPage* page = GetActivePage()) page->MoveWindow(m_rctPage);
  return 0;
}

BOOL CFontSheet::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  if (reinterpret_cast<NMHDR*>(lp)->code == TCN_SELCHANGE) PostMessage(kResizePage);
  return CPropertySheet::OnNotify(wp, lp, result);
}

BOOL CFontSheet::OnCommand(WPARAM wp, LPARAM lp) {
  const int id = LOWORD(wp);
  if (id == kApplyNow || id == kWizardBack || id == kWizardNext) PostMessage(kResizePage);
  return CPropertySheet::OnCommand(wp, lp);
}

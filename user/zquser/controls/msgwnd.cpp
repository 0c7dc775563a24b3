// The note popup and its dialog (see msgwnd.h).
#include "msgwnd.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "afxctrl.h"
#include "afxmod.h"
#include "osres.h"
#include "winhandle.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CMsgWnd, CWnd)
  ON_WM_PAINT()                                     // void ()
  ON_MESSAGE(WM_ERASEBKGND, &CMsgWnd::OnEraseBkgnd)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

namespace {

// Lines wrap at this width before the margins are added.
constexpr int kWrapWidth = 300;

int Find(const char* text, const char* what) {
  const char* at = strstr(text, what);
  return at ? int(at - text) : -1;
}

}  // namespace

CMsgWnd::CMsgWnd() {
  LOGFONTA lf{};
  lf.lfHeight = 100;  // tenths of a point
  CGNString face;
  // The face the pane banners use too (one text of the program).
  OSLoadString(face, IDS_BANNER_FONT_FACE);
  lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  lf.lfCharSet = BYTE(OSLangIDToFontCharSet(GetUserDefaultLangID()));
  m_font.CreatePointFontIndirect(&lf);
}

CGNString CMsgWnd::TrimNote(const char* text) {
  CGNString note(text ? text : "");
  int cut = Find(note, "\r\n\r\n\r\n\r\n");
  for (const char* marker : {"\r\r\r\r", "\n\n\n\n"}) cut = std::max(cut, Find(note, marker));
  std::string s(static_cast<const char*>(note));
  if (cut >= 0) s.resize(size_t(cut));
  // The first character always stays.
  while (s.size() > 1 && strchr("\r\n ", s.back())) s.pop_back();
  return CGNString(s.c_str());
}

int CMsgWnd::Show(const char* text, int x, int y, CWnd* parent) {
  m_text = TrimNote(text);
  RECT rc{0, 0, kWrapWidth, 12};
  {
    HWND host = parent ? parent->m_hWnd : nullptr;
    CClientDC dc(host);
    HGDIOBJ old = dc.SelectObject(m_font);
    dc.DrawText(m_text, &rc, DT_CALCRECT | DT_WORDBREAK);
    dc.SelectObject(old);
  }
  InflateRect(&rc, kMargin + kShadow, kMargin + kShadow);
  OffsetRect(&rc, x - (rc.left + rc.right) / 2, y - rc.top);
  int screenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
  int screenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
  if (rc.bottom - rc.top > screenHeight) {
    CMsgDialog dlg(parent);
    dlg.m_text = m_text;
    dlg.DoModal();
    return 0;
  }
  if (rc.left < 0) OffsetRect(&rc, -rc.left, 0);
  if (rc.right > screenWidth) OffsetRect(&rc, screenWidth - rc.right, 0);
  if (rc.bottom > screenHeight) OffsetRect(&rc, 0, screenHeight - rc.bottom);
  if (rc.top < 0) OffsetRect(&rc, 0, -rc.top);
  if (!CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, "", WS_POPUP | WS_VISIBLE, rc, parent, 0)) return 0;
  // The tooltip class may frame, hide and empty a window it creates: the
  // note is the whole window, in its place.
  SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowLongPtrA(m_hWnd, GWL_STYLE) & ~WS_BORDER);
  SetWindowPos(HWND_TOPMOST, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowWindow(SW_SHOWNORMAL);
  UpdateWindow();
  return 1;
}

void CMsgWnd::OnPaint() {
  CPaintDC dc(this);
  RECT r;
  GetClientRect(&r);
  int w = r.right - r.left - kShadow;
  int h = r.bottom - r.top - kShadow;
  // The shadow: the pattern ANDed onto what lies below, offset down right.
  HBITMAP pattern = static_cast<HBITMAP>(
      LoadImageA(AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_NOTE_SHADOW), RT_BITMAP),
                 MAKEINTRESOURCEA(IDB_NOTE_SHADOW), IMAGE_BITMAP, 0, 0, 0));
  if (pattern && w > 0 && h > 0) {
    zq::UniqueGdiObject bits(pattern);
    zq::UniqueGdiObject brush(CreatePatternBrush(pattern));
    HDC mem = CreateCompatibleDC(dc.m_hDC);
    zq::UniqueGdiObject shadow(CreateCompatibleBitmap(dc.m_hDC, w, h));
    HGDIOBJ old = SelectObject(mem, shadow.get());
    RECT all{0, 0, w, h};
    FillRect(mem, &all, static_cast<HBRUSH>(brush.get()));
    dc.BitBlt(r.left + kShadow, r.top + kShadow, w, h, mem, 0, 0, SRCAND);
    SelectObject(mem, old);
    DeleteDC(mem);
  }
  // The body, its outline and the grey inner edge.
  RECT body{r.left, r.top, r.right - kShadow, r.bottom - kShadow};
  zq::UniqueGdiObject fill(CreateSolidBrush(GetSysColor(COLOR_INFOBK)));
  HGDIOBJ oldPen = dc.SelectObject(GetStockObject(BLACK_PEN));
  HGDIOBJ oldBrush = dc.SelectObject(fill.get());
  dc.Rectangle(body);
  zq::UniqueGdiObject grey(CreatePen(PS_SOLID, 1, RGB(0x80, 0x80, 0x80)));
  dc.SelectObject(grey.get());
  POINT edge[] = {{r.left + 1, r.top + 1},
                  {r.left + 1, r.bottom - 8},
                  {r.right - 8, r.bottom - 8},
                  {r.right - 8, r.top + 1},
                  {r.left + 1, r.top + 1}};
  dc.Polyline(edge, 5);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  // The text.
  RECT text = r;
  InflateRect(&text, -(kMargin + kShadow), -(kMargin + kShadow));
  HGDIOBJ oldFont = dc.SelectObject(m_font);
  dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
  dc.SetBkColor(GetSysColor(COLOR_INFOBK));
  dc.DrawText(m_text, &text, DT_WORDBREAK);
  dc.SelectObject(oldFont);
}

CMsgDialog::CMsgDialog(CWnd* parent) : CZQUserWDialog(IDD_MSG_DIALOG, parent) {}

INT_PTR CMsgDialog::DoModal() {
  // The template's rich-edit control needs its library before it is made.
  CRichEditCtrl::InitLibrary();
  return CZQUserWDialog::DoModal();
}

BOOL CMsgDialog::OnInitDialog() {
  CZQUserWDialog::OnInitDialog();
  HWND edit = GetDlgItem(IDC_NOTE_TEXT);
  ::SendMessageA(edit, EM_SETBKGNDCOLOR, 0, LPARAM(GetSysColor(COLOR_INFOBK)));
  ::SetWindowTextA(edit, m_text);
  return TRUE;
}

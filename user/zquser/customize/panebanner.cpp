// The pane banner base: shared fonts, colours, the icon and the title, the
// space it takes from its host and the hot-button check.
#include "panebanner.h"

#include <algorithm>
#include <cstdlib>

#include "bannerres.h"
#include "flatbtn.h"
#include "mbos.h"

int CPaneBanner::s_nSystemFontHeight = 0;
HFONT CPaneBanner::s_titleFont = nullptr;
HFONT CPaneBanner::s_textFont = nullptr;

namespace {

// A number kept as a string resource, or `fallback` without it.
int ResourceNumber(UINT id, int fallback) {
  CString text;
  return text.LoadString(id) ? atoi(text) : fallback;
}

HFONT MakeBannerFont(UINT heightId, int fallback, int weight) {
  LOGFONTA lf{};
  lf.lfHeight = ResourceNumber(heightId, fallback);
  lf.lfWeight = weight;
  lf.lfCharSet = BYTE(LangIDToFontCharSet(GetUserDefaultLangID()));
  CString face;
  if (!face.LoadString(IDS_BANNER_FONT_FACE)) face = "MS Sans Serif";
  lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectA(&lf);
}

bool TooLight(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; }
bool TooDark(COLORREF c) {
  return GetRValue(c) + GetGValue(c) + GetBValue(c) < 200 || (GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100);
}
bool PlainGrey(COLORREF c) { return c == RGB(0x80, 0x80, 0x80); }

}  // namespace

CPaneBanner::CPaneBanner(CWnd* host) : m_pHost(host), m_pShownTitle(&m_strTitle) {
  if (!s_nSystemFontHeight) {
    LOGFONTA lf{};
    GetObjectA(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
    s_nSystemFontHeight = lf.lfHeight;
  }
  m_bLargeFonts = s_nSystemFontHeight == 20;
  if (!s_titleFont) {
    s_titleFont = m_bLargeFonts ? MakeBannerFont(IDS_BANNER_TITLE_HEIGHT_LARGE, -16, FW_BOLD)
                                : MakeBannerFont(IDS_BANNER_TITLE_HEIGHT, -14, FW_BOLD);
    s_textFont = m_bLargeFonts ? MakeBannerFont(IDS_BANNER_TEXT_HEIGHT_LARGE, -10, FW_NORMAL)
                               : MakeBannerFont(IDS_BANNER_TEXT_HEIGHT, -8, FW_NORMAL);
  }
  m_nMargin = m_bLargeFonts ? 4 : 3;
  CPaneBanner::OnSysColorChange();
  LOGFONTA title{};
  GetObjectA(s_titleFont, sizeof title, &title);
  const int content = std::max(std::abs(int(title.lfHeight)) + 6, 28);
  m_nHeight = content + 2 * m_nMargin;
}

CPaneBanner::~CPaneBanner() { delete m_pIconButton; }

void CPaneBanner::FreeFonts() {
  if (s_titleFont) DeleteObject(s_titleFont);
  if (s_textFont) DeleteObject(s_textFont);
  s_titleFont = s_textFont = nullptr;
}

COLORREF CPaneBanner::ChooseBannerColor(COLORREF workspace, COLORREF inactiveCaption, COLORREF highlight,
                                        COLORREF frame) {
  COLORREF c = workspace;
  if (TooLight(c) || TooDark(c) || PlainGrey(c)) c = inactiveCaption;
  if (c == frame || TooLight(c) || TooDark(c) || PlainGrey(c)) c = highlight;
  if (TooDark(c)) c = RGB(0x80, 0x80, 0x80);
  return c;
}

void CPaneBanner::OnSysColorChange() {
  m_crFrame = GetSysColor(COLOR_BTNFACE);
  m_crText = GetSysColor(COLOR_CAPTIONTEXT);
  m_crBanner = ChooseBannerColor(GetSysColor(COLOR_APPWORKSPACE), GetSysColor(COLOR_INACTIVECAPTION),
                                 GetSysColor(COLOR_HIGHLIGHT), m_crFrame);
  if (m_pIconButton) m_pIconButton->OnSysColorChange();
}

void CPaneBanner::SetIconButton(UINT bitmapId, COLORREF transparent) {
  delete m_pIconButton;
  m_pIconButton = nullptr;
  if (!bitmapId) return;
  m_nIconBitmapId = int(bitmapId);
  m_pIconButton = new CFlatButton(m_pHost, this);
  m_pIconButton->SetStyleFlags(kFlatCentreVert | kFlatNoMargin);
  m_pIconButton->SetBitmap(bitmapId, transparent);
  m_pIconButton->Create(nullptr, 0, m_pIconButton->CalcSize(), m_pHost, 0);
  UpdateTitle();
}

int CPaneBanner::SetTitle(const char* title, const char* shortTitle) {
  m_strTitle = title ? title : "";
  m_strShortTitle = shortTitle ? shortTitle : "";
  m_pShownTitle = &m_strTitle;
  if (m_pHost && IsWindow(m_pHost->m_hWnd))
    RedrawWindow(m_pHost->m_hWnd, &m_rcTitle, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN | RDW_NOINTERNALPAINT);
  UpdateTitle();
  return m_pShownTitle->GetLength();
}

int CPaneBanner::SetTitleRes(UINT id) {
  CString text;
  if (id) text.LoadString(id);
  return SetTitle(text, nullptr);
}

void CPaneBanner::GetBannerRect(CRect* rc, BOOL clip) {
  CRect window;
  if (m_pHost && IsWindow(m_pHost->m_hWnd)) m_pHost->GetWindowRect(&window);
  *rc = CRect(0, 0, window.Width(), m_nHeight);
  if (clip) rc->bottom = std::min(rc->bottom, LONG(window.Height()));
}

void CPaneBanner::GetBannerScreenRect(CRect* rc, BOOL clip) {
  *rc = CRect();
  if (!m_bShown || !m_pHost || !IsWindow(m_pHost->m_hWnd)) return;
  CRect window;
  m_pHost->GetWindowRect(&window);
  *rc = CRect(window.left, window.top, window.right, window.top + m_nHeight);
  rc->OffsetRect(0, m_rcNonClientOffset.top);
  if (clip) rc->bottom = std::min(rc->bottom, window.bottom);
}

BOOL CPaneBanner::HitTest(int x, int y) {
  if (!m_bShown || !m_pHost) return FALSE;
  CRect client;
  m_pHost->GetClientRect(&client);
  return x >= 0 && x < client.right && y >= -m_nHeight && y < 0;
}

void CPaneBanner::ReserveSpace(BOOL, RECT* client, const RECT& window) {
  if (!m_bShown) return;
  m_rcNonClientOffset.top = client->top - window.top;
  client->top = std::min(client->top + m_nHeight, client->bottom);
}

int CPaneBanner::PlaceButton(CFlatButton* button, int x, bool rightEdge) {
  const CRect size = button->CalcSize();
  const int inner = m_nHeight - 2 * m_nMargin;
  int offset = 0, h = inner;
  if (button->GetStyleFlags() & kFlatCentreVert) {
    offset = std::max(0, (inner - size.Height()) / 2);
    h = size.Height();
  }
  const int left = rightEdge ? x - size.Width() : x;
  const int top = m_nMargin + offset + m_rcNonClientOffset.top;
  button->SetRect(CRect(left, top, left + size.Width(), top + h));
  return size.Width();
}

void CPaneBanner::Layout() {
  int x = m_nMargin + 6;
  if (m_pIconButton) x += PlaceButton(m_pIconButton, x, false);
  CRect text;
  if (!m_pShownTitle->IsEmpty()) {
    HDC dc = GetDC(m_pHost ? m_pHost->m_hWnd : nullptr);
    HGDIOBJ old = SelectObject(dc, GetTitleFont());
    DrawTextA(dc, *m_pShownTitle, -1, &text, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    SelectObject(dc, old);
    ReleaseDC(m_pHost ? m_pHost->m_hWnd : nullptr, dc);
  }
  const int left = m_pIconButton ? m_pIconButton->GetRect().right + 6 : 6;
  const int top = (m_nHeight - text.Height()) / 2 + m_rcNonClientOffset.top;
  m_rcTitle = CRect(left, top, left + text.Width(), top + text.Height());
  m_nTitleRight = m_rcTitle.right;
}

void CPaneBanner::RedrawHost() {
  if (m_pHost && m_bShown && IsWindow(m_pHost->m_hWnd))
    RedrawWindow(m_pHost->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN | RDW_NOINTERNALPAINT);
}

void CPaneBanner::Draw(CDC* dc, const CRect& windowRect) {
  if (!m_bShown || windowRect.IsRectEmpty()) return;
  CRect strip(0, 0, windowRect.Width(), m_nHeight);
  strip.OffsetRect(0, m_rcNonClientOffset.top);
  const int saved = dc->SaveDC();
  dc->IntersectClipRect(strip);
  dc->FillSolidRect(strip, m_crFrame);
  CRect inner = strip;
  InflateRect(&inner, -m_nMargin, -m_nMargin);
  dc->FillSolidRect(inner, m_crBanner);
  CRect area;
  GetTitleArea(&area);
  dc->IntersectClipRect(area);
  if (m_pIconButton) m_pIconButton->Paint(dc);
  HGDIOBJ old = dc->SelectObject(GetTitleFont());
  dc->SetTextColor(m_crText);
  dc->SetBkMode(TRANSPARENT);
  CRect title = m_rcTitle;
  dc->DrawText(*m_pShownTitle, &title, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER);
  dc->SelectObject(old);
  dc->RestoreDC(saved);
}

void CPaneBanner::OnMouseMove(UINT, int x, int y) {
  if (HitTest(x, y)) SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
}

void CPaneBanner::CheckHotButton() {
  CFlatButton* hot = g_pHotFlatButton;
  if (!hot) return;
  CWnd* owner = hot->GetOwnerWnd();
  POINT cursor;
  RECT window{};
  GetCursorPos(&cursor);
  if (owner && IsWindow(owner->m_hWnd)) owner->GetWindowRect(&window);
  if (PtInRect(&window, cursor)) return;
  hot->SetHot(FALSE);
  hot->Invalidate();
  g_pHotFlatButton = nullptr;
}

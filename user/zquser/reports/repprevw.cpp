// The report window's style preview (see repprevw.h).
#include "repprevw.h"

#include <richedit.h>

#include "bannerhost.h"
#include "genlist.h"
#include "osres.h"
#include "panebanner.h"
#include "zquserres.h"

IMPLEMENT_DYNCREATE(CRepPrevw, CFormView)

BEGIN_MESSAGE_MAP(CRepPrevw, CFormView)
  ON_WM_SIZE()  // void (UINT, int, int)
END_MESSAGE_MAP()

CRepPrevw::CRepPrevw() : CFormView(IDD_REPORT_PREVIEW) {}

CRepPrevw::~CRepPrevw()
{
  if (m_hFont)
    ::DeleteObject(m_hFont);
}

int CRepPrevw::OnCreate(LPCREATESTRUCTA cs)
{
  if (CFormView::OnCreate(cs) == -1)
    return -1;
  m_pBanner = std::make_unique<CPaneButtonBanner>(this);
  m_pBanner->SetTitleRes(IDS_STYLE_PREVIEW);
  RECT rc;
  GetClientRect(&rc);
  if (!m_edit.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                         ES_WANTRETURN | ES_READONLY,
                     rc, this, IDC_REPORT_PREVIEW_TEXT))
    return -1;
  ::SendMessageA(m_edit.m_hWnd, EM_SETBKGNDCOLOR, 0, LPARAM(::GetSysColor(COLOR_WINDOW)));
  return 0;
}

void CRepPrevw::OnInitialUpdate()
{
  CFormView::OnInitialUpdate();
  if (m_hFont)
    return;
  // The banner's strip above the client area.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  LOGFONTA font{};
  HGDIOBJ viewFont = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
  if (!viewFont || !::GetObjectA(viewFont, sizeof font, &font))
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  // One unit larger, the sign kept.
  font.lfHeight = font.lfHeight > 0 ? font.lfHeight + 1 : font.lfHeight < 0 ? font.lfHeight - 1 : 0;
  font.lfWidth = 0;
  font.lfWeight = 600;
  font.lfQuality = PROOF_QUALITY;
  font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  font.lfCharSet = BYTE(OSLangIDToFontCharSet(::GetUserDefaultLangID()));
  CString face;
  face.LoadString(IDS_REPORT_FONT_FACE);
  lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
  m_hFont = ::GetACP() == 1252 ? ::CreateFontIndirectA(&font) : nullptr;
  ::SendMessageA(m_edit.m_hWnd, WM_SETFONT, WPARAM(m_hFont ? m_hFont : ::GetStockObject(SYSTEM_FIXED_FONT)), TRUE);
}

void CRepPrevw::OnSize(UINT type, int cx, int cy)
{
  CFormView::OnSize(type, cx, cy);
  if (m_edit.m_hWnd)
    ::MoveWindow(m_edit.m_hWnd, 0, 0, cx, cy, TRUE);
}

LRESULT CRepPrevw::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  if (!m_pBanner)
    return CFormView::WindowProc(msg, wp, lp);
  return RouteBannerMessage(*m_pBanner, *this, msg, wp, lp,
                            [this](UINT m, WPARAM w, LPARAM l) { return CFormView::WindowProc(m, w, l); });
}

void CRepPrevw::SetPreviewText(const CGNStringList& lines)
{
  m_text = "";
  for (int i = 0; i < lines.GetCount(); ++i) {
    m_text += *lines.GetItem(i);
    m_text += "\r\n";
  }
  if (!m_edit.m_hWnd)
    return;
  ::SetWindowTextA(m_edit.m_hWnd, m_text);
  m_edit.SetSel(0, 0);
}

// The symbol session: colour schemes, options, base units and scaling, and
// the off-screen drawing surface.
#include "symsession.h"

#include <stdio.h>
#include <string.h>

#include "afxapp.h"
#include "symfonts.h"
#include "winhandle.h"

namespace {

struct SchemeDefaults {
  const char* displayName;
  COLORREF colours[13];
};

constexpr COLORREF kNone = 0xFFFFFFFF;

const SchemeDefaults kSchemeDefaults[SymbolSession::kSchemeCount] = {
    {"Customize Default Window", {0xF0C8A4, 0, 0, 0, 0x808000, 0, 0, 0, 0xFFFFFF, 0, 0x808080, 0xC0C0C0, 0}},
    {"Customize View Window", {0xC0DCC0, 0, 0, 0, 0x08008000, 0, 0, 0, 0xFFFFFF, 0, 0x808080, 0xC0C0C0, 0}},
    {"Display Window", {0xC0C0C0, 0, 0, 0, 0x808000, 0, 0, 0, 0xFFFFFF, 0, 0x808080, 0xC0C0C0, 0}},
    {"Modify Bulk Window",
     {0x808000, 0xE8FFFF, 0, 0, 0x808000, 0, 0, 0x808080, 0xE8FFFF, 0, 0x808080, 0xC0C0C0, 0}},
    {"Modify Individual Window", {0xC0DCC0, 0, 0, 0, 0x808000, 0, 0, 0, 0xE8FFFF, 0, 0x808080, 0xC0C0C0, 0}},
    {"Report Window", {0xC0DCC0, kNone, 0, 0, kNone, 0, 0, kNone, kNone, kNone, kNone, kNone, 0}},
    {"Submit Window", {0xC0DCC0, 0, 0, 0, 0x808000, 0, 0, 0, 0xF0FBFF, 0, 0x808080, 0xC0C0C0, 0}},
    {"Query Bar", {0xC0C0C0, kNone, 0, 0, kNone, 0, 0, kNone, kNone, kNone, kNone, kNone, 0}},
    {"Query List Window", {0xE8FFFF, kNone, 0, 0, kNone, 0, 0, kNone, kNone, kNone, kNone, kNone, 0}},
    {"Query Window", {0xF0C8A4, 0, 0, 0, 0x808000, 0, 0, 0, 0xFFFFFF, 0, 0x808080, 0xC0C0C0, 0}},
    {"Admin Window", {0xC0C0C0, 0, 0, 0, 0x808000, 0, 0, 0, 0xFFFFFF, 0, 0x808080, 0xC0C0C0, 0}},
};

const COLORREF kDemoColours[13] = {0xC0C0C0, 0, 0, 0, 0x808000, 0, 0, 0, 0xFFFFFF, 0, 0x808080, 0xC0C0C0, 0};

const int kSystemColourIndex[13] = {COLOR_WINDOW,     COLOR_WINDOWTEXT,   COLOR_WINDOWTEXT,  COLOR_WINDOW,
                                    COLOR_HIGHLIGHT,  COLOR_WINDOW,       COLOR_WINDOW,      COLOR_BTNSHADOW,
                                    COLOR_BTNHIGHLIGHT, COLOR_WINDOWFRAME, COLOR_GRAYTEXT,   COLOR_BTNFACE,
                                    COLOR_BTNTEXT};

const SymbolOptions kDefaultOptions = {5, 0, 25, 25, 0, 0, 0, 1, 0, 0, 2, 25, 3, 0};

// Truncates toward zero like the stored arithmetic; 64-bit so that large
// coordinates do not overflow.
int ToPixels(int v, int unit, int ref) {
  if (ref == 0) return 0;
  return int((static_cast<long long>(v) * unit / ref + 50) / 100);
}

int FromPixels(int v, int unit, int ref) {
  if (unit == 0) return 0;
  return int(static_cast<long long>(v) * ref * 100 / unit);
}

}  // namespace

BOOL SymbolSession::s_flatLook = FALSE;

SymbolSession::SymbolSession(HINSTANCE instance) : m_instance(instance) {
  m_options = kDefaultOptions;
  for (int i = 0; i < kSchemeCount; ++i) {
    ColorScheme& s = m_schemes[i];
    memset(&s, 0, sizeof s);
    strcpy(s.name, "   ");
    s.displayName = kSchemeDefaults[i].displayName;
    memcpy(s.defaults, kSchemeDefaults[i].colours, sizeof s.defaults);
  }
  memset(&m_systemScheme, 0, sizeof m_systemScheme);
  RestoreAllDefaultColors();
  CWinApp* app = AfxGetApp();
  LoadFonts(CGNString(app ? static_cast<const char*>(app->m_strProfileName) : ""));
  LoadSystemColors();
}

SymbolSession::~SymbolSession() { delete m_pFontTable; }

void SymbolSession::OnSymbolNotify(SymbolBase*) {}
void SymbolSession::OnSelectionCleared() {}
void SymbolSession::OnSelectionRect(int, int, int, int) {}

BOOL SymbolSession::LoadFonts(const CGNString& iniFile) {
  delete m_pFontTable;
  m_pFontTable = new SymbolFontTable("Fonts", iniFile);
  m_unitsValid = FALSE;
  return TRUE;
}

void SymbolSession::GetBaseUnits(int& width, int& height) {
  if (!m_unitsValid) {
    // A table loaded without a profile has no class-6 font; selecting none
    // would measure the DC's stock system font, whose widest glyph makes
    // forms twice as wide. The units are then those of the class's default.
    HFONT font = m_pFontTable->GetFont(6);
    zq::UniqueGdiObject made(font ? nullptr : SymbolFontTable::CreateDefaultFont(6, 1, nullptr));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? font : made.get());
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    m_unitX = (tm.tmAveCharWidth + tm.tmMaxCharWidth) / 2;
    m_unitY = tm.tmHeight;
    SelectObject(dc, old);
    DeleteDC(dc);
    m_unitsValid = TRUE;
  }
  width = m_unitX;
  height = m_unitY;
}

POINT SymbolSession::ScalePoint(int x, int y, int refX, int refY) {
  int ux, uy;
  GetBaseUnits(ux, uy);
  return POINT{ToPixels(x, ux, refX), ToPixels(y, uy, refY)};
}

void SymbolSession::UnscalePoint(int x, int y, int& outX, int& outY, int refX, int refY) {
  int ux, uy;
  GetBaseUnits(ux, uy);
  outX = FromPixels(x, ux, refX);
  outY = FromPixels(y, uy, refY);
}

void SymbolSession::ScaleRect(int& left, int& top, int& right, int& bottom, int refX, int refY) {
  POINT a = ScalePoint(left, top, refX, refY), b = ScalePoint(right, bottom, refX, refY);
  left = a.x, top = a.y, right = b.x, bottom = b.y;
}

void SymbolSession::UnscaleRect(int& left, int& top, int& right, int& bottom, int refX, int refY) {
  UnscalePoint(left, top, left, top, refX, refY);
  UnscalePoint(right, bottom, right, bottom, refX, refY);
}

const ColorScheme* SymbolSession::GetDrawScheme(int) {
  if (IsHighContrast() || m_accessible) return &m_systemScheme;
  static ColorScheme demo;
  strcpy(demo.name, "Demo");
  demo.displayName = "Demo";
  memcpy(demo.current, kDemoColours, sizeof demo.current);
  return &demo;
}

void SymbolSession::LoadSystemColors() {
  for (int i = 0; i < kColorCount; ++i) m_systemScheme.current[i] = GetSysColor(kSystemColourIndex[i]);
}

void SymbolSession::RestoreDefaultColors(ColorScheme& scheme) {
  memcpy(scheme.current, scheme.defaults, sizeof scheme.current);
}

void SymbolSession::RestoreAllDefaultColors() {
  for (ColorScheme& s : m_schemes) RestoreDefaultColors(s);
}

BOOL SymbolSession::IsHighContrast() {
  HIGHCONTRASTA hc{};
  hc.cbSize = sizeof hc;
  return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) && (hc.dwFlags & HCF_HIGHCONTRASTON);
}

COLORREF SymbolSession::ParseRgb(const char* text) {
  unsigned red = 0, green = 0, blue = 0;
  sscanf(text, "%u %u %u", &red, &green, &blue);
  return RGB(red & 0xFF, green & 0xFF, blue & 0xFF);
}

BOOL SymbolSession::AttachOffscreen(HWND hwnd, COLORREF colour, HBRUSH brush) {
  if (hwnd == m_attached) return TRUE;
  if (m_attached) DetachOffscreen(m_attached);
  m_attached = hwnd;
  m_windowDC = GetDC(hwnd);
  int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  for (int i = 0; i < 2; ++i) {
    m_memDC[i] = CreateCompatibleDC(m_windowDC);
    m_bitmap[i] = CreateCompatibleBitmap(m_windowDC, cx, cy);
    if (!m_bitmap[i]) return FALSE;
    m_oldBitmap[i] = SelectObject(m_memDC[i], m_bitmap[i]);
  }
  if (!brush) brush = m_brush = CreateSolidBrush(colour);
  for (HDC dc : m_memDC) SelectObject(dc, brush);
  return TRUE;
}

void SymbolSession::DetachOffscreen(HWND) {
  if (!m_attached) return;
  for (int i = 0; i < 2; ++i) {
    if (m_memDC[i]) {
      if (m_oldBitmap[i]) SelectObject(m_memDC[i], m_oldBitmap[i]);
      DeleteDC(m_memDC[i]);
    }
    if (m_bitmap[i]) DeleteObject(m_bitmap[i]);
    m_memDC[i] = nullptr, m_bitmap[i] = nullptr, m_oldBitmap[i] = nullptr;
  }
  ReleaseDC(m_attached, m_windowDC);
  m_windowDC = nullptr;
  m_attached = nullptr;
  if (m_brush) DeleteObject(m_brush);
  m_brush = nullptr;
  if (m_moveCursor) DestroyCursor(m_moveCursor);
  m_moveCursor = nullptr;
}

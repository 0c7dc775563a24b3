// ViewSymbol: the window, the value and the symbol side of a view field
// (the page body's styling is in viewbody.cpp).
#include "viewsym.h"

#include <algorithm>

#include "afxgdi.h"
#include "gntrace.h"
#include "osfile.h"
#include "symfonts.h"
#include "symlist.h"
#include "viewhost.h"

IMPLEMENT_DYNAMIC(ViewSymbol, CHtmlView)

namespace {

// Every view field's window gets a control id of its own.
UINT g_nextViewId = ViewSymbol::kFirstControlId;

constexpr short kViewTraceMask = 516;

const char* const kURLSchemes[] = {"http:",   "https:",   "ftp:",         "mailto:", "file:", "gopher:",
                                   "news:",   "telnet:",  "view-source:", "res:"};
const char* const kScriptSchemes[] = {"javascript:", "vbscript:"};

const char* SkipBlanks(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  return text;
}

bool StartsNoCase(const char* text, const char* prefix) { return _strnicmp(text, prefix, strlen(prefix)) == 0; }

bool IsScriptAddress(const char* text) {
  for (const char* scheme : kScriptSchemes)
    if (StartsNoCase(SkipBlanks(text), scheme)) return true;
  return false;
}

void TraceView(const char* text, const char* value) {
  CGNGlobalTrace::Instance()->WriteMsg(nullptr, kViewTraceMask, "<VIEW>", "%s: %s\n", text, value);
}

// The client's script file next to the program.
CGNString ScriptFilePath() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  CGNString dir(path);
  dir.Truncate(dir.ReverseFind("\\") + 1);
  dir += "lib\\zq_qdk.js";
  return dir;
}

}  // namespace

int ViewContentKind(const char* text) {
  if (!*text) return ViewSymbol::kEmpty;
  const char* rest = SkipBlanks(text);
  if (StartsNoCase(rest, "zqattachmentfile:///")) return ViewSymbol::kAttachment;
  for (const char* scheme : kURLSchemes)
    if (StartsNoCase(rest, scheme)) return ViewSymbol::kURL;
  if (IsScriptAddress(text)) return ViewSymbol::kEmpty;
  return ViewSymbol::kHtml;
}

CGNString WriteTempViewPage(const CGNString& page) {
  CGNString dir;
  OSGetTempDir(dir);
  if (!dir.IsEmpty() && static_cast<const char*>(dir)[dir.GetLength() - 1] != 0x5C) dir += "\\";
  // A new file every time: an existing name is never reused or followed,
  // and the numbers go on from the first page's tick count, so a page is
  // never written under the name of the one it replaces.
  static DWORD s_next = GetTickCount();
  for (int tries = 0; tries < 64; ++tries) {
    CGNString path;
    path.sprintf("%sZQ_%lX.html", static_cast<const char*>(dir), static_cast<unsigned long>(s_next++ & 0xFFFF));
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return CGNString();
    }
    DWORD written = 0;
    const BOOL ok = WriteFile(file, static_cast<const char*>(page), page.GetLength(), &written, nullptr) &&
                    written == page.GetLength();
    CloseHandle(file);
    if (ok) return path;
    DeleteFileA(path);
    return CGNString();
  }
  return CGNString();
}

ViewSymbol::ViewSymbol(SymbolList* parent, const char* name, const RECT& bounds, int border, int scroll)
    : SymbolBase(parent, name, bounds, bounds, bounds, bounds, bounds), m_borderOption(border), m_scrollOption(scroll) {
  if (GetDesignMode() == 1) {
    SetHandleMask(255);
    return;
  }
  HWND host = parent ? parent->GetWindow() : nullptr;
  // The field's own manager makes the browser's site, so the browser's
  // host questions come to this field.
  m_pOccManager = std::make_unique<CCustomOccManager>(this);
  AfxEnableControlContainer(m_pOccManager.get());
  Create(nullptr, "ViewSymbolWnd", WS_VISIBLE, bounds, CWnd::FromHandlePermanent(host), g_nextViewId++);
  OnBoundsChanged(m_bounds);
}

ViewSymbol::~ViewSymbol() {
  if (m_contentKind == kHtml && !m_currentURL.IsEmpty()) OSRemoveFile(m_currentURL);
  if (m_hWnd) DestroyWindow();
}

int ViewSymbol::WriteViewPage(const char* text) {
  if (!text) return 0;
  if (GetDesignMode() == 1) {
    m_navCount = 0;
    m_firstURL.Empty();
    return 1;
  }
  if (m_valueText == text && m_navCount <= 1) return 1;
  if (m_contentKind == kHtml && !m_currentURL.IsEmpty()) OSRemoveFile(m_currentURL);
  m_contentKind = ViewContentKind(text);
  m_valueText = text;
  switch (m_contentKind) {
    case kHtml: {
      CGNString page("<script language=\"Javascript\" src=\"");
      page += ScriptFilePath();
      page += "\"></script>";
      page += text;
      m_currentURL = WriteTempViewPage(page);
      if (m_currentURL.IsEmpty()) {
        TraceView("The view page cannot be written", "about:blank");
        m_contentKind = kEmpty;
        m_currentURL = "about:blank";
      }
      break;
    }
    case kAttachment: {
      const char* path = strstr(text, "///") + 3;
      m_currentURL = path;
      m_valueText = path;
      break;
    }
    case kURL:
      m_currentURL = text;
      break;
    default:
      if (IsScriptAddress(text)) TraceView("A script address is not shown", text);
      m_currentURL = "about:blank";
      break;
  }
  m_navCount = 0;
  m_firstURL.Empty();
  Navigate2(m_currentURL, navNoHistory);
  return 1;
}

BOOL ViewSymbol::AllowsExternal(const char* url) const {
  if (m_contentKind == kHtml || m_contentKind == kAttachment) return TRUE;
  if (m_contentKind != kURL || !url) return FALSE;
  // The host part of an address: between "//" and the next "/", ":" or "?".
  auto host = [](const char* u) {
    const char* start = strstr(u, "//");
    CGNString h;
    if (start) h.AppendNChars(start + 2, unsigned(strcspn(start + 2, "/:?#")));
    return h;
  };
  const CGNString mine = host(m_valueText);
  return !mine.IsEmpty() && mine.IsEqualNoCase(host(url));
}

void ViewSymbol::OnDocumentComplete(const char* url) {
  CHtmlView::OnDocumentComplete(url);
  const char* u = url ? url : "";
  if (m_navCount == 0) {
    m_firstURL = u;
    m_currentURL = u;
    m_navCount = 1;
  } else if (!(m_firstURL == u)) {
    m_currentURL = u;
    ++m_navCount;
  } else {
    m_navCount = 1;
    m_currentURL = u;
  }
  StyleBody();
}

int ViewSymbol::GetText(char* buffer, int size) {
  const CGNString& text = m_navCount > 1 ? m_currentURL : m_valueText;
  // A buffer of unknown size gets nothing: the caller asks the length first.
  if (!buffer || size < 1) return int(text.GetLength());
  return CopyFieldText(buffer, size, text);
}

int ViewSymbol::GetValueText(CGNString& text) { return WholeFieldText(*this, text); }

void ViewSymbol::OnBoundsChanged(const RECT& bounds) {
  if (!m_hWnd) return;
  RECT r = bounds;
  if (m_pParent) {
    POINT scroll = m_pParent->GetScrollPosition();
    OffsetRect(&r, -scroll.x, -scroll.y);
  }
  MoveWindow(r, TRUE);
}

RECT ViewSymbol::AutoSize(BOOL) {
  const RECT none{};
  m_labelRect = m_dataRect = m_thirdRect = m_fourthRect = none;
  RECT b = m_bounds;
  b.right = b.left + std::max(Width(), 150);
  if (b.bottom == b.top) b.bottom = b.top + 150;
  SetBounds(b, FALSE);
  return m_bounds;
}

void ViewSymbol::OnAttached(SymbolList* list) {
  SymbolBase::OnAttached(list);
  if (m_hWnd && list && list->GetWindow()) ::SetParent(m_hWnd, list->GetWindow());
}

BOOL ViewSymbol::OnShowChanged(BOOL shown) {
  BOOL result = SymbolBase::OnShowChanged(shown);
  if (m_hWnd) ShowWindow(shown ? SW_SHOW : SW_HIDE);
  return result;
}

BOOL ViewSymbol::CanActivate(HWND window) {
  if (GetDesignMode() == 1) return TRUE;
  if (m_currentURL.IsEmpty()) return FALSE;
  return SymbolBase::CanActivate(window);
}

BOOL ViewSymbol::PreTranslateMessage(MSG* msg) {
  // The browser and the text fallback keep Tab for their own links and
  // lines; left to them, the focus never leaves the field.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && GetDesignMode() != 1 && m_pParent &&
      (msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd))) {
    m_pParent->FocusNextSymbol(this, m_pParent->GetHostWindow(), GetKeyState(VK_SHIFT) < 0);
    return TRUE;
  }
  return CHtmlView::PreTranslateMessage(msg);
}

void ViewSymbol::OnPaint() {
  CHtmlView::OnPaint();
  // The browser repaints with its view.
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    ::InvalidateRect(child, nullptr, TRUE);
}

COLORREF ViewSymbol::FormBackground() {
  if (m_pParent) return GetBackgroundColor();
  HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
  HDC dc = ::GetDC(parent);
  const COLORREF colour = GetBkColor(dc);
  ::ReleaseDC(parent, dc);
  return colour;
}

void ViewSymbol::Draw(CDC* dc) {
  if (GetDesignMode() != 1) {
    if (IsRenderingToDC() && IsVisible(FALSE) && RenderBody(dc)) return;
    return SymbolBase::Draw(dc);
  }
  if (!IsVisible(FALSE)) return;
  SymbolSession* session = GetSession();
  const ColorScheme* scheme = session ? session->GetDrawScheme(GetWindowKind()) : nullptr;
  const bool enabled = m_accessMode != 0;
  COLORREF light = scheme ? scheme->current[kColorLight] : GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF shadow = scheme ? scheme->current[kColorShadow] : GetSysColor(COLOR_BTNSHADOW);
  if (!enabled) light = shadow = scheme ? scheme->current[kColorGrayText] : GetSysColor(COLOR_GRAYTEXT);
  const int saved = dc->SaveDC();
  SetBkMode(dc->m_hDC, TRANSPARENT);
  DrawDesignMarker(dc, m_bounds.left, m_bounds.top);
  FillRect(dc->m_hDC, &m_bounds, GetBackgroundBrush());
  const RECT& b = m_bounds;
  // A two-pixel bevel: top and left in one colour, bottom and right in the other.
  const POINT topLeft[] = {{b.left, b.bottom}, {b.left, b.top}, {b.right, b.top},
                           {b.right - 2, b.top + 2}, {b.left + 2, b.top + 2}, {b.left + 2, b.bottom - 2}};
  const POINT bottomRight[] = {{b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom},
                               {b.left + 2, b.bottom - 2}, {b.right - 2, b.bottom - 2}, {b.right - 2, b.top + 2}};
  for (const auto& [points, colour] : {std::pair{topLeft, light}, std::pair{bottomRight, shadow}}) {
    HBRUSH brush = CreateSolidBrush(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldBrush = SelectObject(dc->m_hDC, brush);
    HGDIOBJ oldPen = SelectObject(dc->m_hDC, pen);
    Polygon(dc->m_hDC, points, 6);
    SelectObject(dc->m_hDC, oldBrush);
    SelectObject(dc->m_hDC, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
  }
  DrawLabel(dc);
  dc->RestoreDC(saved);
  DrawSizeHandles(dc);
}

void ViewSymbol::DrawLabel(CDC* dc) {
  RECT r = m_bounds;
  OffsetRect(&r, 2, 2);
  r.top += 3;
  SymbolFontTable* fonts = GetFontTable();
  HGDIOBJ old = SelectObject(dc->m_hDC, fonts ? fonts->GetFont(1) : GetStockObject(SYSTEM_FONT));
  SymbolSession* session = GetSession();
  const ColorScheme* scheme = session ? session->GetDrawScheme(GetWindowKind()) : nullptr;
  COLORREF colour = m_labelColor;
  if (m_accessMode == 0) colour = scheme ? scheme->current[kColorGrayText] : GetSysColor(COLOR_GRAYTEXT);
  SetTextColor(dc->m_hDC, colour);
  SetBkMode(dc->m_hDC, TRANSPARENT);
  DrawTextA(dc->m_hDC, m_label, -1, &r, DT_CENTER | DT_NOPREFIX);
  SelectObject(dc->m_hDC, old);
}

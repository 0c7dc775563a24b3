// StaticText: its text and links (the tag parser), its settings, and its
// input: link presses and releases, Enter and Space, the focus with its
// focus-carrying push button, the hand cursor and the link tooltips.
#include "statictext.h"

#include <stdlib.h>

#include "fieldlink.h"
#include "mbutil.h"
#include "symlist.h"

StaticText::StaticText(SymbolList* parent, const char* name, const RECT& bounds, BOOL action)
    : StaticSymbol(parent, name, bounds, bounds, bounds), m_action(action) {
  m_opaque = 1;
}

StaticText::~StaticText() = default;

BOOL StaticText::SetTrimText(const char* text) {
  m_fittedHeight = -1;
  m_rawText = text ? text : "";
  m_displayText = m_rawText;
  m_hasLinks = m_rawText.find("<a") != std::string::npos && m_rawText.find("</a>") != std::string::npos;
  if (m_hasLinks) {
    m_runs.clear();
    m_lineStarts.clear();
    m_links.clear();
    ParseLinks();
    m_dataRect = RECT{0, 0, 1, 1};
    m_layoutPending = TRUE;
  }
  Invalidate();
  return TRUE;
}

// Each tag is searched from where the previous one ended, its parts from
// the tag on; a tag without its target quotes or its closing tag stays in
// the text as it is.
void StaticText::ParseLinks() {
  const std::string& raw = m_rawText;
  m_displayText.clear();
  size_t rest = 0;
  while (rest < raw.size()) {
    size_t p = raw.find("<a", rest);
    if (p == std::string::npos) p = raw.find("<A", rest);
    if (p == std::string::npos) break;
    const size_t q = raw.find("=\"", p);
    const size_t r = q == std::string::npos ? q : raw.find("\">", q + 2);
    size_t close = std::string::npos;
    if (r != std::string::npos) {
      close = raw.find("</a>", r + 2);
      if (close == std::string::npos) close = raw.find("</A>", r + 2);
    }
    if (close == std::string::npos) {
      m_displayText.append(raw, rest, p + 2 - rest);
      rest = p + 2;
      continue;
    }
    m_displayText.append(raw, rest, p - rest);
    LinkSpan link;
    link.first = int(m_displayText.size());
    link.target = raw.substr(q + 2, r - (q + 2));
    link.text = raw.substr(r + 2, close - (r + 2));
    m_displayText += link.text;
    link.last = int(m_displayText.size()) - 1;
    m_links.push_back(link);
    rest = close + 4;
  }
  if (rest < raw.size()) m_displayText.append(raw, rest, std::string::npos);
}

void StaticText::SetLinkColor(const char* text) {
  m_linkColor = text && *text ? COLORREF(strtoul(text, nullptr, 0)) : COLORREF(kDefaultLinkColor);
}

void StaticText::SetJustify(int justify) {
  m_horzAlign = justify;
  m_fittedHeight = -1;
}

void StaticText::SetAlign(int align) {
  m_vertAlign = align;
  m_fittedHeight = -1;
}

void StaticText::SetFontName(const char* name) {
  StaticSymbol::SetFontName(name);
  m_fittedHeight = -1;
}

int StaticText::GetText(char* buffer, int size) {
  if (!buffer || size < 1) return GetTextLength();
  const size_t copied = mbstrncpyi(buffer, m_rawText.c_str(), size_t(size));
  if (copied < size_t(size)) buffer[copied] = '\0';
  return int(copied);
}

BOOL StaticText::CanTabTo(int, BOOL evenHidden) {
  if (GetDesignMode() == 1) return TRUE;
  if (!(m_hasLinks || m_action) || m_accessMode == 0) return FALSE;
  return evenHidden || IsVisible(FALSE);
}

int StaticText::LinkRunAt(int x, int y) {
  if (GetDesignMode() == 1 || !m_hasLinks) return -1;
  for (size_t i = 0; i < m_runs.size(); ++i)
    if (m_runs[i].link && PtInRect(&m_runs[i].rect, POINT{x, y})) return int(i);
  return -1;
}

const char* StaticText::GetTextAt(int x, int y) {
  const int run = LinkRunAt(x, y);
  m_tipText = run >= 0 ? m_runs[size_t(run)].target.c_str() : "";
  return m_tipText;
}

void StaticText::OnMouseMove(HWND, UINT, int x, int y) {
  if (LinkRunAt(x, y) < 0) return;
  HCURSOR hand = LoadCursorA(GetResourceInstance(), "HandCursor");
  SetCursor(hand ? hand : LoadCursor(nullptr, IDC_UPARROW));
}

BOOL StaticText::OnLButtonDown(HWND, UINT, int x, int y) {
  if (GetDesignMode() == 1 || !m_hasLinks) return FALSE;
  m_pressedLink = LinkRunAt(x, y);
  return TRUE;
}

BOOL StaticText::OnLButtonUp(HWND window, UINT, int x, int y) {
  if (GetDesignMode() == 1 || !m_hasLinks) return FALSE;
  if (!CanActivate(window)) return TRUE;
  if (GetActiveSymbol() != this && StaticSymbol::Activate(window, FALSE)) SetFocus(window);
  const int run = LinkRunAt(x, y);
  if (run >= 0 && run == m_pressedLink) {
    m_pressedLink = -1;
    ActivateLink(m_runs[size_t(run)]);
  }
  return TRUE;
}

void StaticText::ActivateLink(const TextRun& run) {
  if (m_action)
    PostMessageA(GetFormWindow(), WM_SYMBOL_CONTROL, 0, LPARAM(this));
  else
    OpenFieldLink(run.target.c_str());
}

void StaticText::OnKeyDown(HWND window, UINT key, UINT, UINT down) {
  if (!(m_hasLinks || m_action) || (key != VK_RETURN && key != VK_SPACE) || down != 1) return;
  POINT at{0, 0};
  if (!m_runs.empty())
    at = POINT{m_runs[0].rect.left, m_runs[0].rect.top};
  else if (m_action && !m_hasLinks)
    at = POINT{m_bounds.left + 1, m_bounds.top + 1};
  OnLButtonDown(window, 0, at.x, at.y);
  OnLButtonUp(window, 0, at.x, at.y);
}

BOOL StaticText::SetFocus(HWND window) {
  SymbolBase::SetFocus(window);
  Repaint(FALSE);
  if (m_focusButtonMode) CreateFocusButton(m_displayText.c_str());
  CWindowsButton::GiveFocus(this, m_pFocusButton.get());
  return TRUE;
}

void StaticText::KillFocus(HWND window) {
  SymbolBase::KillFocus(window);
  Repaint(TRUE);
  m_pFocusButton.reset();
}

BOOL StaticText::CreateFocusButton(const char* caption) {
  m_pFocusButton.reset();
  m_pFocusButton = CWindowsButton::CreateFor(this, caption);
  return m_pFocusButton != nullptr;
}

// CHtmlTextPane: a page as text, and the only two things its links do.
#include "afxhtmltext.h"

#include <shellapi.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

const char* const kExternalCalls[] = {"zqInvokeForm", "zqInvokeEntryPoint", "zqInvokeGuide", "vtlDrillDown"};

bool StartsNoCase(const std::string& s, const char* prefix) {
  return _strnicmp(s.c_str(), prefix, strlen(prefix)) == 0;
}

void SkipBlanks(const std::string& s, size_t& at) {
  while (at < s.size() && isspace(static_cast<unsigned char>(s[at]))) ++at;
}

// A quoted literal at `at` (single or double quotes, backslash escapes).
bool ReadLiteral(const std::string& s, size_t& at, std::string& out) {
  if (at >= s.size() || (s[at] != '\'' && s[at] != '"')) return false;
  const char quote = s[at++];
  out.clear();
  for (; at < s.size(); ++at) {
    if (s[at] == '\\' && at + 1 < s.size()) {
      out += s[++at];
    } else if (s[at] == quote) {
      ++at;
      return true;
    } else {
      out += s[at];
    }
  }
  return false;
}

// One call of an external method with literal arguments, optionally
// through "window.external." and followed by "return false": nothing else.
bool ParseExternalCall(const std::string& s, std::string& name, std::vector<std::string>& args) {
  size_t at = 0;
  SkipBlanks(s, at);
  if (s.compare(at, 16, "window.external.") == 0) at += 16;
  size_t start = at;
  while (at < s.size() && (isalnum(static_cast<unsigned char>(s[at])) || s[at] == '_')) ++at;
  name = s.substr(start, at - start);
  bool known = false;
  for (const char* call : kExternalCalls) known = known || name == call;
  if (!known) return false;
  SkipBlanks(s, at);
  if (at >= s.size() || s[at++] != '(') return false;
  args.clear();
  SkipBlanks(s, at);
  if (at < s.size() && s[at] == ')') {
    ++at;
  } else {
    for (;;) {
      std::string literal;
      SkipBlanks(s, at);
      if (!ReadLiteral(s, at, literal)) return false;
      args.push_back(literal);
      SkipBlanks(s, at);
      if (at >= s.size()) return false;
      const char c = s[at++];
      if (c == ')') break;
      if (c != ',') return false;
    }
  }
  SkipBlanks(s, at);
  if (at < s.size() && s[at] == ';') ++at;
  SkipBlanks(s, at);
  if (s.compare(at, 12, "return false") == 0) at += 12;
  SkipBlanks(s, at);
  if (at < s.size() && s[at] == ';') ++at;
  SkipBlanks(s, at);
  return at == s.size();
}

std::string DecodeEntities(const std::string& s) {
  static const struct {
    const char* name;
    char c;
  } kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
                   {"&#39;", '\''}, {"&nbsp;", ' '}};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    bool done = false;
    if (s[i] == '&')
      for (const auto& e : kEntities)
        if (s.compare(i, strlen(e.name), e.name) == 0) {
          out += e.c;
          i += strlen(e.name);
          done = true;
          break;
        }
    if (!done) out += s[i++];
  }
  return out;
}

// The attribute `name` of a tag's text (after its name), decoded.
std::string Attribute(const std::string& tag, const char* name) {
  size_t at = 0;
  const size_t n = strlen(name);
  while (at < tag.size()) {
    SkipBlanks(tag, at);
    size_t start = at;
    while (at < tag.size() && !isspace(static_cast<unsigned char>(tag[at])) && tag[at] != '=') ++at;
    const std::string key = tag.substr(start, at - start);
    SkipBlanks(tag, at);
    std::string value;
    if (at < tag.size() && tag[at] == '=') {
      ++at;
      SkipBlanks(tag, at);
      if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
        const char quote = tag[at++];
        size_t end = tag.find(quote, at);
        if (end == std::string::npos) end = tag.size();
        value = tag.substr(at, end - at);
        at = end + 1;
      } else {
        start = at;
        while (at < tag.size() && !isspace(static_cast<unsigned char>(tag[at]))) ++at;
        value = tag.substr(start, at - start);
      }
    }
    if (key.size() == n && _strnicmp(key.c_str(), name, n) == 0) return DecodeEntities(value);
    if (key.empty()) ++at;
  }
  return std::string();
}

bool IsBlockTag(const std::string& name) {
  static const char* const kBlocks[] = {"br", "p", "div", "tr", "li", "ul", "ol", "table", "hr", "h1", "h2",
                                        "h3", "h4", "h5", "h6", "title", "body", "pre", "blockquote"};
  for (const char* b : kBlocks)
    if (name == b) return true;
  return false;
}

}  // namespace

void AfxHtmlToText(const std::string& html, std::string& text, std::vector<CHtmlTextLink>& links) {
  std::vector<std::string> lines(1);
  struct Span {
    size_t line, start, end;  // bytes of the line; end npos: to its end
  };
  std::vector<Span> linkSpans;
  int open = -1;
  auto newLine = [&] {
    if (!lines.back().empty()) lines.emplace_back();
  };
  auto addText = [&](const std::string& raw) {
    for (char c : DecodeEntities(raw)) {
      if (isspace(static_cast<unsigned char>(c))) {
        if (!lines.back().empty() && lines.back().back() != ' ') lines.back() += ' ';
      } else {
        lines.back() += c;
      }
    }
  };
  links.clear();
  size_t at = 0;
  while (at < html.size()) {
    const size_t lt = html.find('<', at);
    addText(html.substr(at, lt == std::string::npos ? std::string::npos : lt - at));
    if (lt == std::string::npos) break;
    if (html.compare(lt, 4, "<!--") == 0) {
      const size_t end = html.find("-->", lt);
      at = end == std::string::npos ? html.size() : end + 3;
      continue;
    }
    const size_t gt = html.find('>', lt);
    if (gt == std::string::npos) break;
    std::string tag = html.substr(lt + 1, gt - lt - 1);
    at = gt + 1;
    const bool closing = !tag.empty() && tag[0] == '/';
    size_t nameEnd = closing ? 1 : 0;
    while (nameEnd < tag.size() && isalnum(static_cast<unsigned char>(tag[nameEnd]))) ++nameEnd;
    std::string name = tag.substr(closing ? 1 : 0, nameEnd - (closing ? 1 : 0));
    for (char& c : name) c = char(tolower(static_cast<unsigned char>(c)));
    if (!closing && (name == "script" || name == "style")) {
      // Nothing of a script or a style is text.
      const std::string end = "</" + name;
      size_t stop = at;
      while (stop < html.size() && _strnicmp(html.c_str() + stop, end.c_str(), end.size()) != 0) ++stop;
      const size_t close = html.find('>', stop);
      at = close == std::string::npos ? html.size() : close + 1;
      continue;
    }
    if (name == "a") {
      if (closing) {
        if (open >= 0 && linkSpans[size_t(open)].line == lines.size() - 1)
          linkSpans[size_t(open)].end = lines.back().size();
        open = -1;
        continue;
      }
      CHtmlTextLink link;
      std::string href = Attribute(tag.substr(nameEnd), "href");
      if (ParseExternalCall(Attribute(tag.substr(nameEnd), "onclick"), link.call, link.args)) {
        // The call is all the link does.
      } else if (StartsNoCase(href, "http:") || StartsNoCase(href, "https:") || StartsNoCase(href, "mailto:")) {
        link.call.clear();
        link.href = href;
      } else {
        continue;  // a link that does neither is text
      }
      if (!lines.back().empty() && lines.back().back() != ' ' && at > 1 &&
          isspace(static_cast<unsigned char>(html[lt - 1])))
        lines.back() += ' ';
      open = int(links.size());
      links.push_back(link);
      linkSpans.push_back(Span{lines.size() - 1, lines.back().size(), std::string::npos});
      continue;
    }
    if (IsBlockTag(name)) newLine();
  }
  // Link texts: what stands on their line from their start to their end
  // (the line's end for a link that spans lines).
  for (size_t i = 0; i < links.size(); ++i) {
    const std::string& line = lines[linkSpans[i].line];
    const size_t end = std::min(linkSpans[i].end, line.size());
    links[i].line = int(linkSpans[i].line);
    links[i].start = linkSpans[i].start;
    links[i].text = line.substr(linkSpans[i].start, end - std::min(end, linkSpans[i].start));
  }
  // Trailing blanks and empty lines go; link lines are renumbered.
  text.clear();
  int kept = 0;
  std::vector<int> renumber(lines.size(), 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    while (!line.empty() && line.back() == ' ') line.pop_back();
    renumber[i] = kept;
    if (line.empty()) continue;
    if (kept++) text += '\n';
    text += line;
  }
  for (CHtmlTextLink& link : links) {
    link.line = renumber[size_t(link.line)];
    while (!link.text.empty() && link.text.back() == ' ') link.text.pop_back();
  }
}

BEGIN_MESSAGE_MAP(CHtmlTextPane, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CHtmlTextPane::~CHtmlTextPane() { SetExternal(nullptr); }

void CHtmlTextPane::SetExternal(IDispatch* external) {
  if (external) external->AddRef();
  if (m_pExternal) m_pExternal->Release();
  m_pExternal = external;
}

void CHtmlTextPane::SetPage(const std::string& url, const char* notice) {
  std::string path = url;
  if (StartsNoCase(path, "file:")) {
    path = path.substr(5);
    while (!path.empty() && path[0] == '/') path.erase(0, 1);
  }
  std::ifstream in(path, std::ios::binary);
  if (!path.empty() && in) {
    std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AfxHtmlToText(html, m_text, m_links);
  } else {
    m_text = url + "\n" + (notice ? notice : "");
    m_links.clear();
  }
  m_lines.clear();
  if (m_hWnd) Invalidate(TRUE);
}

void CHtmlTextPane::Layout(HDC dc) {
  m_lines.clear();
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  const int height = tm.tmHeight + tm.tmExternalLeading;
  std::istringstream in(m_text);
  std::string line;
  for (int y = 4, number = 0; std::getline(in, line); y += height, ++number) {
    std::vector<Run> runs;
    size_t at = 0;
    int x = 4;
    auto add = [&](size_t end, int link) {
      if (end <= at) return;
      Run run{line.substr(at, end - at), link, {}};
      SIZE size{};
      GetTextExtentPoint32A(dc, run.text.c_str(), int(run.text.size()), &size);
      run.rect = RECT{x, y, x + size.cx, y + height};
      x += size.cx;
      runs.push_back(run);
      at = end;
    };
    for (size_t i = 0; i < m_links.size(); ++i) {
      if (m_links[i].line != number) continue;
      add(m_links[i].start, -1);
      add(std::min(line.size(), m_links[i].start + m_links[i].text.size()), int(i));
    }
    add(line.size(), -1);
    m_lines.push_back(runs);
  }
  SelectObject(dc, old);
}

RECT CHtmlTextPane::GetLinkRect(size_t index) {
  if (m_lines.empty() && m_hWnd) {
    CClientDC dc(m_hWnd);
    Layout(dc.m_hDC);
  }
  for (const std::vector<Run>& runs : m_lines)
    for (const Run& run : runs)
      if (run.link == int(index)) return run.rect;
  return RECT{};
}

void CHtmlTextPane::OnPaint() {
  CPaintDC dc(this);
  Layout(dc.m_hDC);
  RECT client;
  GetClientRect(&client);
  FillRect(dc.m_hDC, &client, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(dc.m_hDC, TRANSPARENT);
  LOGFONTA lf{};
  GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfUnderline = TRUE;
  HFONT underline = CreateFontIndirectA(&lf);
  for (const std::vector<Run>& runs : m_lines)
    for (const Run& run : runs) {
      SelectObject(dc.m_hDC, run.link < 0 ? GetStockObject(DEFAULT_GUI_FONT) : underline);
      SetTextColor(dc.m_hDC, run.link < 0 ? GetSysColor(COLOR_WINDOWTEXT) : RGB(0, 0, 0xCC));
      TextOutA(dc.m_hDC, run.rect.left, run.rect.top, run.text.c_str(), int(run.text.size()));
    }
  SelectObject(dc.m_hDC, GetStockObject(DEFAULT_GUI_FONT));
  DeleteObject(underline);
}

void CHtmlTextPane::OnLButtonUp(UINT, CPoint point) {
  for (const std::vector<Run>& runs : m_lines)
    for (const Run& run : runs)
      if (run.link >= 0 && PtInRect(&run.rect, point)) {
        RunLink(size_t(run.link));
        return;
      }
}

BOOL CHtmlTextPane::RunLink(size_t index) {
  if (index >= m_links.size()) return FALSE;
  const CHtmlTextLink& link = m_links[index];
  if (!link.href.empty())
    return reinterpret_cast<INT_PTR>(ShellExecuteA(m_hWnd, "open", link.href.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
  if (link.call.empty() || !m_pExternal) return FALSE;
  std::wstring name(link.call.begin(), link.call.end());
  LPOLESTR names[] = {name.data()};
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(m_pExternal->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return FALSE;
  // A page's first argument is the last of the array.
  std::vector<VARIANT> args(link.args.size());
  for (size_t i = 0; i < link.args.size(); ++i) {
    VARIANT& v = args[link.args.size() - 1 - i];
    VariantInit(&v);
    const std::string& a = link.args[i];
    const int n = MultiByteToWideChar(CP_ACP, 0, a.c_str(), int(a.size()), nullptr, 0);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocStringLen(nullptr, UINT(n));
    if (v.bstrVal) MultiByteToWideChar(CP_ACP, 0, a.c_str(), int(a.size()), v.bstrVal, n);
  }
  DISPPARAMS params{args.data(), nullptr, UINT(args.size()), 0};
  VARIANT result;
  VariantInit(&result);
  const HRESULT hr =
      m_pExternal->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
  VariantClear(&result);
  for (VARIANT& v : args) VariantClear(&v);
  return SUCCEEDED(hr);
}

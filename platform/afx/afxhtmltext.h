// The text fallback of CHtmlView: a child window that shows a page as
// plain text with its links, for where the browser control cannot render.
//
// A local page (a file path or a "file:" address that can be read) shows
// its text: tags, scripts and styles dropped, a line break for each block
// tag, runs of white space as one blank. Any other address shows itself and
// the notice line. Nothing of the page runs. A link does one of two things
// only: when its onclick is one call of zqInvokeForm, zqInvokeEntryPoint,
// zqInvokeGuide or vtlDrillDown with string literals for arguments, that
// call goes to the window.external object the pane was given; otherwise an
// http, https or mailto href is opened by the shell. Other links are text.
#pragma once

#include <oaidl.h>

#include <string>
#include <vector>

#include "afxwnd.h"

struct AFX_API CHtmlTextLink {
  std::string text;
  std::string href;                // kept for http, https and mailto only
  std::string call;                // one of the four external methods, or empty
  std::vector<std::string> args;   // the call's string arguments, in order
  int line = 0;                    // the line of the pane that shows it
  size_t start = 0;                // its first byte in that line
};

// The text and links of an HTML page; each link's text also stands in the
// text at its place.
AFX_API void AfxHtmlToText(const std::string& html, std::string& text, std::vector<CHtmlTextLink>& links);

class AFX_API CHtmlTextPane : public CWnd {
 public:
  CHtmlTextPane() = default;
  ~CHtmlTextPane() override;

  // The page of `url` as text (the notice line follows an address that is
  // not a readable local page).
  void SetPage(const std::string& url, const char* notice);
  // The object link calls go to (a reference the pane keeps), or none.
  void SetExternal(IDispatch* external);
  const std::string& GetText() const { return m_text; }
  const std::vector<CHtmlTextLink>& GetLinks() const { return m_links; }
  // The link's area in the pane's client coordinates (after layout).
  RECT GetLinkRect(size_t index);
  // Does what link `index` does; FALSE when it does nothing.
  BOOL RunLink(size_t index);

 protected:
  void OnPaint() override;
  void OnLButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  struct Run {
    std::string text;
    int link;  // -1 for plain text
    RECT rect;
  };
  void Layout(HDC dc);

  std::string m_text;
  std::vector<CHtmlTextLink> m_links;
  std::vector<std::vector<Run>> m_lines;
  IDispatch* m_pExternal = nullptr;
};

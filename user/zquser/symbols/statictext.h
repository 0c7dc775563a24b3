// StaticText: the trim text of a form, a possibly multi-line text aligned
// in its bounds, drawn with successively smaller fonts until it fits, and
// the one interactive trim: anchor tags ("<a" ... "</a>") in it become
// links that open their target through the field link opener (web and mail
// links only), or, for an action text, make the form run the field's
// workflow (WM_USER+1002). Positions in the text are byte positions: the
// tag characters are never trail bytes of a double-byte character.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "button.h"
#include "genstr.h"
#include "staticsym.h"

// One piece of laid-out text: plain or a link, in form coordinates.
struct TextRun {
  std::string text;
  std::string target;  // empty for plain text
  RECT rect;
  BOOL link;
};

// A link of the display text: its text, target and first and last byte.
struct LinkSpan {
  std::string text;
  std::string target;
  int first;
  int last;
};

class StaticText : public StaticSymbol {
 public:
  enum { kDefaultLinkColor = 0xFF0000, kMinFontHeight = 6, kMaxShrinkSteps = 20 };

  StaticText(SymbolList* parent, const char* name, const RECT& bounds, BOOL action);
  ~StaticText() override;
  StaticText(const StaticText&) = delete;
  StaticText& operator=(const StaticText&) = delete;

  BOOL SetTrimText(const char* text);
  // Empty: blue; else the number strtoul reads (decimal, 0x hex, 0 octal).
  void SetLinkColor(const char* text);
  COLORREF GetLinkColor() const { return m_linkColor; }
  void SetFocusButtonMode(BOOL on) { m_focusButtonMode = on; }
  void SetWordWrap(BOOL on) { m_wordWrap = on; }
  BOOL IsWordWrap() const { return m_wordWrap; }
  void SetScaleText(BOOL on) { m_scaleText = on; }
  void SetJustify(int justify);
  void SetAlign(int align);
  // Copies the raw text: all of it when size is below 1, else at most size
  // bytes without splitting a character, terminated when shorter.
  int GetText(char* buffer, int size);
  int GetTextLength() const { return int(m_rawText.size()); }

  const std::string& GetDisplayText() const { return m_displayText; }
  BOOL HasLinks() const { return m_hasLinks; }
  BOOL IsAction() const { return m_action; }
  const std::vector<LinkSpan>& GetLinks() const { return m_links; }
  const std::vector<TextRun>& GetRuns() const { return m_runs; }
  const std::vector<int>& GetLineStarts() const { return m_lineStarts; }
  int GetPressedLink() const { return m_pressedLink; }
  int GetFittedHeight() const { return m_fittedHeight; }
  CWindowsButton* GetFocusButton() const { return m_pFocusButton.get(); }
  BOOL CreateFocusButton(const char* caption);

  // Whether the text fits `rect` with the selected font; aligns `rect` to
  // the text by the justification and vertical alignment.
  BOOL FitsRect(HDC dc, UINT format, RECT& rect);
  // Selects the font (shrunk to fit when allowed) and hands back the
  // aligned text rectangle; the font it replaced, or null for an empty text.
  HGDIOBJ SelectFittingFont(HDC dc, UINT format, BOOL allowed, RECT& rect, HFONT* made);
  void LayoutLinks(HDC dc, const RECT& rect, UINT format);

  // StaticSymbol and SymbolBase.
  int GetKind() override { return 11; }
  BOOL IsOpaque() override { return m_opaque == 1; }
  void SetFontName(const char* name) override;
  void Draw(CDC* dc) override;
  void DrawFrame(CDC* dc, BOOL output) override;
  BOOL CanTabTo(int, BOOL evenHidden) override;
  BOOL OnLButtonDown(HWND window, UINT flags, int x, int y) override;
  BOOL OnLButtonUp(HWND window, UINT flags, int x, int y) override;
  // Over a link: the hand cursor.
  void OnMouseMove(HWND window, UINT flags, int x, int y) override;
  void OnKeyDown(HWND window, UINT key, UINT repeat, UINT down) override;
  BOOL SetFocus(HWND window) override;
  void KillFocus(HWND window) override;
  // Tooltips: a link shows its target.
  BOOL HitTestEditText(int x, int y) override { return LinkRunAt(x, y) >= 0; }
  const char* GetTextAt(int x, int y) override;

 private:
  void ParseLinks();
  void LayoutSegment(HDC dc, std::string segment, const std::string& target, const RECT& bounds, RECT& rect,
                     BOOL link, UINT format);
  void LayoutWrapped(HDC dc, std::string segment, const std::string& target, const RECT& bounds, RECT& rect,
                     BOOL link, UINT format);
  void AlignWrappedLines(const RECT& area, UINT format);
  void DrawLinks(HDC dc, UINT format, COLORREF linkColor, COLORREF plainColor);
  // The index of the first link run under the point outside design mode,
  // else -1.
  int LinkRunAt(int x, int y);
  void ActivateLink(const TextRun& run);

  int m_currentLine = 0;
  std::string m_displayText;
  std::string m_rawText;
  BOOL m_hasLinks = FALSE;
  std::vector<TextRun> m_runs;
  std::vector<int> m_lineStarts;
  std::vector<LinkSpan> m_links;
  COLORREF m_linkColor = kDefaultLinkColor;
  int m_pressedLink = -1;
  BOOL m_action;
  int m_fittedHeight = -1;
  BOOL m_layoutPending = FALSE;
  BOOL m_focusButtonMode = FALSE;
  BOOL m_scaleText = TRUE;
  std::unique_ptr<CWindowsButton> m_pFocusButton;
  CGNString m_tipText;
};

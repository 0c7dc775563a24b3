// StaticText drawing: the fitting of the font (shrinking one height unit a
// step, the fitted height kept for the next draw), the layout of the text
// runs around the links, line by line, and the runs drawn with the links
// underlined.
#include <stdlib.h>

#include <algorithm>

#include "afxwnd.h"
#include "statictext.h"
#include "symfonts.h"

namespace {

// The next line break from `from`: the first CR LF, or the first LF when
// no CR LF follows; npos when none.
size_t TrimTextBreak(const std::string& text, size_t from, size_t* length) {
  const size_t crlf = text.find("\r\n", from);
  if (crlf != std::string::npos) return *length = 2, crlf;
  *length = 1;
  return text.find('\n', from);
}

RECT MeasureTrimText(HDC dc, const char* text, int length, const RECT& in, UINT format) {
  RECT r = in;
  DrawTextA(dc, text, length, &r, format | DT_CALCRECT);
  return r;
}

// The font of that absolute height, a scalable one, its width (when the
// font sets one) shrunk in proportion: a set width would keep the text as
// wide as before, and it would never fit.
LOGFONTA AtHeight(const LOGFONTA& base, int height) {
  LOGFONTA lf = base;
  lf.lfHeight = base.lfHeight < 0 ? -height : height;
  lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  if (base.lfWidth != 0 && base.lfHeight != 0)
    lf.lfWidth = std::max<LONG>(1, LONG(MulDiv(abs(base.lfWidth), height, abs(base.lfHeight))));
  return lf;
}

}  // namespace

void StaticText::DrawFrame(CDC* dc, BOOL output) { DrawBoxOutline(dc, output); }

BOOL StaticText::FitsRect(HDC dc, UINT format, RECT& rect) {
  const RECT text = MeasureTrimText(dc, m_displayText.c_str(), int(m_displayText.size()), rect, format);
  const int h = text.bottom - text.top, w = text.right - text.left;
  const int height = rect.bottom - rect.top, width = rect.right - rect.left;
  BOOL fits = TRUE;
  if (m_vertAlign == 1 || m_vertAlign == 2) {
    const int move = m_vertAlign == 1 ? (height - h) / 2 : height - h;
    if (move < 0)
      fits = FALSE;
    else
      rect.top += move;
  } else if (height < h) {
    fits = FALSE;
  }
  if (width < w) return FALSE;
  if (format & DT_RIGHT) {
    rect.left = rect.right - w;
  } else if (format & DT_CENTER) {
    rect.left += (width - w) / 2;
    rect.right = rect.left + w;
  }
  return fits;
}

HGDIOBJ StaticText::SelectFittingFont(HDC dc, UINT format, BOOL allowed, RECT& rect, HFONT* made) {
  *made = nullptr;
  if (m_displayText.empty()) return nullptr;
  // A class without a font of its own (the default class) draws with the
  // device's font, which is then the one to shrink.
  HFONT classFont = GetFontTable()->GetFont(m_fontClass);
  if (!classFont) classFont = static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
  LOGFONTA lf{};
  GetObjectA(classFont, sizeof lf, &lf);
  HFONT font = classFont;
  LOGFONTA classLogFont = lf;
  {
    // A bitmap face comes in a few sizes, its smallest for every smaller
    // height: the text shrinks in a scalable face of its family.
    // Measured apart, so that the drawing selects no font for it.
    HDC probe = CreateCompatibleDC(nullptr);
    HGDIOBJ was = SelectObject(probe, classFont);
    TEXTMETRICA tm{};
    if (GetTextMetricsA(probe, &tm) && !(tm.tmPitchAndFamily & TMPF_VECTOR)) {
      classLogFont.lfFaceName[0] = '\0';
      classLogFont.lfPitchAndFamily = BYTE((tm.tmPitchAndFamily & 0xF0) | VARIABLE_PITCH);
    }
    SelectObject(probe, was);
    DeleteDC(probe);
  }
  if (allowed && m_fittedHeight > 0) {
    const LOGFONTA fitted = AtHeight(classLogFont, m_fittedHeight);
    if (HFONT f = CreateFontIndirectA(&fitted)) {
      font = *made = f;
      lf = fitted;
    } else {
      m_fittedHeight = -1;
    }
  }
  HGDIOBJ previous = SelectObject(dc, font);
  RECT aligned = rect;
  if (FitsRect(dc, format, aligned) || !allowed) {
    rect = aligned;
    return previous;
  }
  for (int step = 0; step < kMaxShrinkSteps; ++step) {
    lf = AtHeight(classLogFont, abs(lf.lfHeight) - 1);
    if (abs(lf.lfHeight) < kMinFontHeight) break;
    HFONT next = CreateFontIndirectA(&lf);
    if (!next) break;
    SelectObject(dc, next);
    if (*made) DeleteObject(*made);
    *made = next;
    aligned = rect;
    if (FitsRect(dc, format, aligned)) {
      m_fittedHeight = abs(lf.lfHeight);
      rect = aligned;
      return previous;
    }
    if (step == kMaxShrinkSteps - 1) return previous;  // the rectangle as it was
  }
  rect = aligned;
  return previous;
}

void StaticText::LayoutLinks(HDC dc, const RECT& bounds, UINT format) {
  m_runs.clear();
  m_lineStarts.clear();
  const std::string& text = m_displayText;
  for (size_t pos = 0;;) {
    size_t length = 0;
    const size_t cut = TrimTextBreak(text, pos, &length);
    const size_t end = cut == std::string::npos ? text.size() : cut;
    const RECT line = MeasureTrimText(dc, text.c_str() + pos, int(end - pos), bounds, format);
    const int width = line.right - line.left;
    int x = bounds.left;
    if (format & DT_RIGHT) x = bounds.right - width;
    else if (format & DT_CENTER) x = bounds.left + (bounds.right - bounds.left - width) / 2;
    m_lineStarts.push_back(x);
    if (cut == std::string::npos) break;
    pos = cut + length;
    if (pos >= text.size()) break;  // a break at the very end starts no line
  }
  m_currentLine = 0;
  const BOOL wrap = (format & DT_WORDBREAK) != 0;
  // Wrapped lines are laid out from the box's left edge over its whole
  // width and aligned one by one afterwards.
  RECT area = bounds;
  if (wrap) area.left = std::min(bounds.left, m_bounds.left), area.right = std::max(bounds.right, m_bounds.right);
  RECT rect = area;
  if (!wrap) rect.left = m_lineStarts.front();
  size_t pos = 0;
  for (const LinkSpan& link : m_links) {
    LayoutSegment(dc, text.substr(pos, size_t(link.first) - pos), std::string(), area, rect, FALSE, format);
    LayoutSegment(dc, text.substr(size_t(link.first), size_t(link.last - link.first + 1)), link.target, area, rect,
                  TRUE, format);
    pos = size_t(link.last + 1);
  }
  if (pos < text.size()) LayoutSegment(dc, text.substr(pos), std::string(), area, rect, FALSE, format);
  if (wrap && (format & (DT_CENTER | DT_RIGHT))) AlignWrappedLines(area, format);
}

void StaticText::AlignWrappedLines(const RECT& area, UINT format) {
  for (size_t first = 0; first < m_runs.size();) {
    size_t end = first;
    LONG left = m_runs[first].rect.left, right = m_runs[first].rect.right;
    for (; end < m_runs.size() && m_runs[end].rect.top == m_runs[first].rect.top; ++end)
      left = std::min(left, m_runs[end].rect.left), right = std::max(right, m_runs[end].rect.right);
    const LONG start = format & DT_RIGHT ? area.right - (right - left)
                                         : area.left + (area.right - area.left - (right - left)) / 2;
    for (size_t i = first; i < end; ++i) OffsetRect(&m_runs[i].rect, start - left, 0);
    first = end;
  }
}

void StaticText::LayoutSegment(HDC dc, std::string segment, const std::string& target, const RECT& bounds,
                               RECT& rect, BOOL link, UINT format) {
  if (format & DT_WORDBREAK) {
    LayoutWrapped(dc, segment, target, bounds, rect, link, format);
    return;
  }
  while (!segment.empty()) {
    size_t length = 0;
    const size_t cut = TrimTextBreak(segment, 0, &length);
    if (cut == std::string::npos) {
      const RECT m = MeasureTrimText(dc, segment.c_str(), int(segment.size()), rect, format);
      m_runs.push_back(TextRun{segment, link ? target : std::string(), m, link});
      rect.left = m.right + 1;
      rect.right = bounds.right;
      return;
    }
    // An empty line is measured as one blank, so that it keeps its height.
    const std::string piece = segment.substr(0, cut);
    const RECT m = cut == 0 ? MeasureTrimText(dc, " ", 1, rect, format)
                            : MeasureTrimText(dc, piece.c_str(), int(piece.size()), rect, format);
    m_runs.push_back(TextRun{piece, link ? target : std::string(), m, link});
    segment.erase(0, cut + length);
    ++m_currentLine;
    rect.left = size_t(m_currentLine) < m_lineStarts.size() ? m_lineStarts[size_t(m_currentLine)] : bounds.left;
    rect.right = bounds.right;
    rect.top = m.bottom;
    rect.bottom = bounds.bottom;
  }
}

// A run measured in the rest of its line would wrap inside that rest, over
// the text of the runs after it and past the box's bottom: each line is
// filled word by word instead, as DrawText wraps the text as a whole, a
// piece that does not fit going on after its last blank that does, and a
// word wider than the box standing alone on its line.
void StaticText::LayoutWrapped(HDC dc, std::string segment, const std::string& target, const RECT& bounds,
                               RECT& rect, BOOL link, UINT format) {
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  const UINT line = (format & ~UINT(DT_WORDBREAK | DT_CENTER | DT_RIGHT)) | DT_SINGLELINE;
  auto measure = [&](const std::string& text) { return MeasureTrimText(dc, text.c_str(), int(text.size()), rect, line); };
  auto place = [&](const std::string& text) {
    const RECT m = measure(text);
    m_runs.push_back(TextRun{text, link ? target : std::string(), m, link});
    return m;
  };
  auto newLine = [&] {
    rect = RECT{bounds.left, rect.top + tm.tmHeight, bounds.right, bounds.bottom};
    ++m_currentLine;
  };
  for (;;) {
    size_t length = 0;
    const size_t cut = TrimTextBreak(segment, 0, &length);
    std::string piece = segment.substr(0, cut);
    while (!piece.empty()) {
      const BOOL lineStart = rect.left <= bounds.left;
      if (lineStart) {
        // Blanks where a line was wrapped are not drawn.
        piece.erase(0, piece.find_first_not_of(' '));
        if (piece.empty()) break;
      }
      if (measure(piece).right <= bounds.right) {
        rect.left = place(piece).right + 1;
        break;
      }
      size_t fits = std::string::npos;
      for (size_t blank = piece.find(' ', 1); blank != std::string::npos; blank = piece.find(' ', blank + 1)) {
        if (measure(piece.substr(0, blank)).right > bounds.right) break;
        fits = blank;
      }
      if (fits == std::string::npos && !lineStart) {
        newLine();
        continue;
      }
      if (fits == std::string::npos) fits = std::min(piece.find(' '), piece.size());
      place(piece.substr(0, fits));
      piece.erase(0, fits);
      newLine();
    }
    if (cut == std::string::npos) return;
    segment.erase(0, cut + length);
    newLine();
    if (segment.empty()) return;
  }
}

void StaticText::DrawLinks(HDC dc, UINT format, COLORREF linkColor, COLORREF plainColor) {
  RECT clip = m_bounds;
  LPtoDP(dc, reinterpret_cast<POINT*>(&clip), 2);
  HRGN saved = CreateRectRgn(0, 0, 0, 0);
  const BOOL hadClip = GetClipRgn(dc, saved) == 1;
  HRGN region = CreateRectRgnIndirect(&clip);
  SelectClipRgn(dc, region);
  DeleteObject(region);
  HPEN pen = CreatePen(PS_SOLID, 1, linkColor);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  UINT runFormat = format & ~UINT(DT_CENTER | DT_RIGHT);
  // A wrapped text's runs are one line each.
  if (runFormat & DT_WORDBREAK) runFormat = (runFormat & ~UINT(DT_WORDBREAK)) | DT_SINGLELINE;
  for (const TextRun& run : m_runs) {
    SetTextColor(dc, run.link ? linkColor : plainColor);
    RECT r = run.rect;
    DrawTextA(dc, run.text.c_str(), int(run.text.size()), &r, runFormat);
    if (!run.link) continue;
    const int y = run.rect.bottom - tm.tmDescent + 1;
    MoveToEx(dc, run.rect.left, y, nullptr);
    LineTo(dc, run.rect.right, y);
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  SelectClipRgn(dc, hadClip ? saved : nullptr);
  DeleteObject(saved);
}

void StaticText::Draw(CDC* cdc) {
  if (!CanDraw()) return;
  HDC dc = cdc->m_hDC;
  const ColorScheme* scheme = GetSession()->GetDrawScheme(GetWindowKind());
  const BOOL accessible = GetSession()->GetAccessibleMode();
  const COLORREF grey = scheme->current[kColorGrayText];
  const COLORREF plain = IsGreyed() ? grey : accessible ? scheme->current[kColorText] : m_labelColor;
  const COLORREF link = IsGreyed() ? grey : accessible ? scheme->current[kColorText] : m_linkColor;
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawDesignMarker(cdc, m_bounds.left, m_bounds.top);
  if (m_opaque == 1) {
    if (HBRUSH back = GetBackgroundBrush()) FillRect(dc, &m_bounds, back);
  }
  const BOOL design = GetDesignMode() == 1;
  if (design && m_displayText.find_first_not_of(" \t") == std::string::npos) {
    // An empty text is shown in design mode so that it can be picked.
    HPEN pen = CreatePen(PS_DASH, 1, grey);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, m_bounds.left, m_bounds.top, m_bounds.right, m_bounds.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  }
  if (m_displayText.empty()) {
    SetBkMode(dc, oldMode);
    return;
  }
  UINT format = DT_NOPREFIX;
  if (m_wordWrap) format |= DT_WORDBREAK;
  if (m_horzAlign == 1) format |= DT_CENTER;
  if (m_horzAlign == 2) format |= DT_RIGHT;
  RECT rect = m_bounds;
  HFONT made = nullptr;
  HGDIOBJ previous = SelectFittingFont(dc, format, m_scaleText && !design, rect, &made);
  const COLORREF oldBack = SetBkColor(dc, GetBackgroundColor());
  if (!m_hasLinks) {
    SetTextColor(dc, plain);
    DrawTextA(dc, m_displayText.c_str(), int(m_displayText.size()), &rect, format);
  } else {
    // Runs are laid out again after a change, and always for a design or
    // printer device; the first screen draw after printing does it again.
    if (m_layoutPending || design || IsRenderingToDC()) LayoutLinks(dc, rect, format);
    DrawLinks(dc, format, link, plain);
    m_layoutPending = IsRenderingToDC();
  }
  SetBkColor(dc, oldBack);
  SetBkMode(dc, oldMode);
  if (previous) SelectObject(dc, previous);
  if (made) DeleteObject(made);
  if (m_focus && (m_hasLinks || m_action)) {
    RECT r = m_bounds;
    InflateRect(&r, -4, -4);
    DrawFocusRect(dc, &r);
  }
  DrawSizeHandles(cdc);
}

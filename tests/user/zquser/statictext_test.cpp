// The trim text: link tags parsed into the display text (malformed tags
// kept as text, never read past), the runs laid out around links and line
// breaks, the font shrunk one unit a step and its fitted height reused
// (read from metafile records), link colours, activation by mouse and
// keys, the design-mode frame of a blank text, and a screenshot of a form
// with buttons, trims, a picture and a text with links.
#include <gtest/gtest.h>

#include <fstream>

#include "button.h"
#include "buttonbmp.h"
#include "fieldhost.h"
#include "staticsym.h"
#include "staticsymtest.h"
#include "statictext.h"
#include "zwutlshot.h"

namespace statictexttest {

using fieldhost::FieldHost;
using trimtest::Canvas;

StaticText* AddText(FieldHost& host, const char* text, RECT bounds, BOOL action = FALSE) {
  auto* t = new StaticText(host.root, "text", bounds, action);
  t->SetIndex(host.root->GetChildCount());
  host.root->AddChild(t);
  t->SetTrimText(text);
  return t;
}

std::string Links(const StaticText* t) {
  std::string s;
  for (const LinkSpan& l : t->GetLinks())
    s += l.text + ">" + l.target + "@" + std::to_string(l.first) + "-" + std::to_string(l.last) + ";";
  return s;
}

std::string Runs(const StaticText* t) {
  std::string s;
  for (const TextRun& r : t->GetRuns()) s += (r.link ? "[" : "(") + r.text + (r.link ? "]" : ")");
  return s;
}

TEST(StaticTextParse, TagsBecomeLinksMalformedOnesStayText) {
  FieldHost host;
  static const struct {
    const char* what;
    const char* raw;
    bool hasLinks;
    const char* display;
    const char* links;
  } kCases[] = {
      {"the example", "Visit <a href=\"T\">our page</a> now", true, "Visit our page now", "our page>T@6-13;"},
      {"upper-case tags only stay literal", "<A HREF=\"T\">x</A>", false, "<A HREF=\"T\">x</A>", ""},
      {"a lower-case pair lets upper case count", "<a href=\"T\">x</a> and <A HREF=\"U\">y</A>", true, "x and y",
       "x>T@0-0;y>U@6-6;"},
      {"no closing tag after the second", "<a href=\"T\">x</a> then <a href=\"U\">y", true,
       "x then <a href=\"U\">y", "x>T@0-0;"},
      {"no equals and quote", "<a href>x</a>", true, "<a href>x</a>", ""},
      {"no quote and greater-than", "<a href=\"T\"x</a>", true, "<a href=\"T\"x</a>", ""},
      {"equals and quote only before the tag", "k=\"v\"> <a>x</a>", true, "k=\"v\"> <a>x</a>", ""},
      {"tag at the very end", "text </a> <a", true, "text </a> <a", ""},
      {"no text around", "<a href=\"mailto:a@b\">mail</a>", true, "mail", "mail>mailto:a@b@0-3;"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // An exact-size copy: the parser must not read past the text's end.
    std::unique_ptr<char[]> raw(new char[strlen(c.raw) + 1]);
    strcpy(raw.get(), c.raw);
    StaticText* t = AddText(host, raw.get(), RECT{10, 10, 300, 40});
    EXPECT_EQ(c.hasLinks, t->HasLinks() != 0);
    EXPECT_EQ(c.display, t->GetDisplayText());
    EXPECT_EQ(c.links, Links(t));
    char copy[256] = "~";
    EXPECT_EQ(int(strlen(c.raw)), t->GetText(copy, sizeof copy));
    EXPECT_STREQ(c.raw, copy);  // the raw text, tags and all
  }
}

TEST(StaticTextParse, GetTextWithoutRoomCopiesNothing) {
  FieldHost host;
  StaticText* t = AddText(host, "Visit <a href=\"T\">us</a>", RECT{0, 0, 100, 20});
  char buffer[4] = "~~~";
  EXPECT_EQ(24, t->GetText(buffer, 0));
  EXPECT_STREQ("~~~", buffer);
  EXPECT_EQ(3, t->GetText(buffer, 3));
  EXPECT_EQ(0, memcmp(buffer, "Vis", 3));
  EXPECT_EQ(24, t->GetTextLength());
}

TEST(StaticTextLayout, RunsAroundLinksAndLineBreaks) {
  FieldHost host;
  static const struct {
    const char* what;
    const char* raw;
    int justify;
    const char* runs;
  } kCases[] = {
      {"leading link: no plain run before it", "<a href=\"T\">ab</a>cd", 0, "[ab](cd)"},
      {"two links: no plain run between", "<a href=\"T\">ab</a><a href=\"U\">cd</a>", 0, "[ab][cd]"},
      {"CR LF starts the next line", "abcdef\r\n<a href=\"T\">de</a> x", 1, "(abcdef)[de]( x)"},
      {"LF starts the next line", "abcdef\n<a href=\"T\">de</a> x", 1, "(abcdef)[de]( x)"},
      {"an empty line keeps a blank's height", "ab\r\n\r\n<a href=\"T\">cd</a>", 0, "(ab)()[cd]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StaticText* t = AddText(host, c.raw, RECT{10, 10, 300, 200});
    t->SetJustify(c.justify);
    Canvas canvas(320, 220);
    canvas.Draw(t);
    EXPECT_EQ(c.runs, Runs(t));
    const std::vector<TextRun>& runs = t->GetRuns();
    const std::vector<int>& starts = t->GetLineStarts();
    if (c.justify == 1) {
      // The link opens the second line at that line's start, below the first.
      ASSERT_EQ(2u, starts.size());
      EXPECT_GT(starts[1], starts[0]);
      EXPECT_EQ(starts[1], runs[1].rect.left);
      EXPECT_EQ(runs[0].rect.bottom, runs[1].rect.top);
      EXPECT_EQ(runs[1].rect.right + 1, runs[2].rect.left);
    }
    if (std::string(c.runs) == "(ab)()[cd]") {
      EXPECT_EQ(runs[0].rect.bottom - runs[0].rect.top, runs[1].rect.bottom - runs[1].rect.top);
      EXPECT_GT(runs[1].rect.bottom, runs[1].rect.top);
      EXPECT_EQ(runs[1].rect.bottom, runs[2].rect.top);
      EXPECT_EQ(10, runs[2].rect.left);
    }
    if (runs[0].link) {
      EXPECT_EQ(10, runs[0].rect.left);
    }
  }
}

// The heights of the fonts the drawing made, in order.
std::vector<int> FontHeights(const std::vector<trimtest::Record>& records) {
  std::vector<int> out;
  for (const trimtest::Record* r : trimtest::OfType(records, EMR_EXTCREATEFONTINDIRECTW))
    out.push_back(r->As<EMREXTCREATEFONTINDIRECTW>().elfw.elfLogFont.lfHeight);
  return out;
}

class StaticTextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts = fieldhost::TempPath("zqtrimtext-fonts-" + std::to_string(GetCurrentProcessId()) + ".ini");
    std::ofstream(fonts) << "[Fonts]\r\nHeader1 Text Font=Courier New,30,400,0\r\nEdit Field Font=Courier New,10,400,0\r\n";
    host.session->LoadFonts(CGNString(fonts.c_str()));
  }
  void TearDown() override { DeleteFileA(fonts.c_str()); }
  FieldHost host;
  std::string fonts;
};

TEST_F(StaticTextFitTest, ShrinksOneUnitAStepAtMostTwentyNeverBelowSix) {
  static const struct {
    const char* what;
    const char* font;
    const char* text;
    RECT bounds;
    bool fits;
  } kCases[] = {
      {"never fits: twenty steps", "Header1", "WWWWWWWWWWWWWWWWWWWW", {0, 0, 30, 10}, false},
      {"small font: stops above 6", "Editor", "WWWWWWWWWWWWWWWWWWWW", {0, 0, 30, 10}, false},
      {"fits after some steps", "Header1", "WW", {0, 0, 40, 40}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StaticText* t = AddText(host, c.text, c.bounds);
    t->SetFontName(c.font);
    const std::vector<int> heights = FontHeights(trimtest::Recorded(t));
    ASSERT_GE(heights.size(), 2u);
    const int classHeight = heights[0];
    EXPECT_LE(heights.size(), 21u);  // the class font and at most twenty steps
    for (size_t i = 1; i < heights.size(); ++i) {
      EXPECT_EQ(abs(heights[i - 1]) - 1, abs(heights[i])) << i;
      EXPECT_GE(abs(heights[i]), 6);
    }
    if (std::string(c.font) == "Header1" && !c.fits) {
      EXPECT_EQ(21u, heights.size());
    }
    if (std::string(c.font) == "Editor") {
      EXPECT_EQ(6, abs(heights.back()));
    }
    if (!c.fits) {
      EXPECT_EQ(-1, t->GetFittedHeight());
      continue;
    }
    const int fitted = t->GetFittedHeight();
    EXPECT_EQ(abs(heights.back()), fitted);
    EXPECT_LT(fitted, abs(classHeight));
    // The next draw selects the fitted height at once and no other font.
    const std::vector<int> again = FontHeights(trimtest::Recorded(t));
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ(fitted, abs(again[0]));
    // Text, font, justification and alignment forget it.
    t->SetJustify(2);
    EXPECT_EQ(-1, t->GetFittedHeight());
    trimtest::Recorded(t);
    t->SetAlign(1);
    EXPECT_EQ(-1, t->GetFittedHeight());
    trimtest::Recorded(t);
    t->SetFontName("Header1");
    EXPECT_EQ(-1, t->GetFittedHeight());
    trimtest::Recorded(t);
    t->SetTrimText("WW");
    EXPECT_EQ(-1, t->GetFittedHeight());
  }
}

// The form's own sans serif is made with a set character width: each
// smaller font narrows with its height, so that a text too wide for its
// box comes to fit (a kept width would keep it as wide as before).
TEST_F(StaticTextFitTest, AFontOfASetWidthNarrowsWithItsHeight) {
  std::ofstream(fonts) << "[Fonts]\r\nHeader1 Text Font=ZQ Sans Serif,30,400,0\r\n";
  host.session->LoadFonts(CGNString(fonts.c_str()));
  StaticText* t = AddText(host, "WWW", RECT{0, 0, 60, 40});
  t->SetFontName("Header1");
  const std::vector<trimtest::Record> records = trimtest::Recorded(t);
  std::vector<std::pair<int, int>> made;  // height, width
  for (const trimtest::Record* r : trimtest::OfType(records, EMR_EXTCREATEFONTINDIRECTW)) {
    const LOGFONTW& lf = r->As<EMREXTCREATEFONTINDIRECTW>().elfw.elfLogFont;
    made.emplace_back(abs(lf.lfHeight), abs(lf.lfWidth));
  }
  ASSERT_GE(made.size(), 2u);
  const auto [classHeight, classWidth] = made[0];
  ASSERT_GT(classWidth, 0);
  for (size_t i = 1; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(made[i - 1].first - 1, made[i].first);
    EXPECT_EQ(MulDiv(classWidth, made[i].first, classHeight), made[i].second);
  }
  EXPECT_EQ(made.back().first, t->GetFittedHeight());
}

TEST(StaticTextColour, LinkColourFromText) {
  FieldHost host;
  StaticText* t = AddText(host, "x", RECT{0, 0, 10, 10});
  EXPECT_EQ(RGB(0, 0, 255), t->GetLinkColor());
  static const struct {
    const char* text;
    COLORREF colour;
  } kCases[] = {{"255", RGB(255, 0, 0)}, {"0xFF0000", RGB(0, 0, 255)}, {"", RGB(0, 0, 255)},
                {"65280l", RGB(0, 255, 0)}, {"0377", RGB(255, 0, 0)}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    t->SetLinkColor("1");
    t->SetLinkColor(c.text);
    EXPECT_EQ(c.colour, t->GetLinkColor());
  }
}

TEST(StaticTextDraw, BlankTextShowsADashedFrameInDesignModeOnly) {
  FieldHost host;
  static const struct {
    const char* text;
    int mode;
    bool dashed;
  } kCases[] = {{"", 1, true}, {" \t ", 1, true}, {"", 0, false}, {" \t ", 0, false}, {"x", 1, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("'") + c.text + "' mode " + std::to_string(c.mode));
    StaticText* t = AddText(host, c.text, RECT{10, 10, 80, 30});
    host.root->m_mode = c.mode;
    bool dashed = false;
    const std::vector<trimtest::Record> records = trimtest::Recorded(t);
    for (const trimtest::Record* r : trimtest::OfType(records, EMR_CREATEPEN))
      dashed |= r->As<EMRCREATEPEN>().lopn.lopnStyle == PS_DASH;
    host.root->m_mode = 0;
    EXPECT_EQ(c.dashed, dashed) << records.size() << " records, "
                                << trimtest::OfType(records, EMR_CREATEPEN).size() << " pens";
  }
}

class StaticTextInputTest : public ::testing::Test {
 protected:
  // Lays the runs out as the form's paint does.
  void Paint(StaticText* t) {
    Canvas canvas(400, 200);
    canvas.Draw(t);
  }
  POINT Corner(const TextRun& r) { return POINT{r.rect.left + 1, r.rect.top + 1}; }
  FieldHost host;
};

TEST_F(StaticTextInputTest, EnterActivatesALeadingLinkOnly) {
  fieldhost::BrowserStub browser;
  HWND view = *host.view;
  StaticText* leading = AddText(host, "<a href=\"http://example.com/a\">a</a> text", RECT{10, 10, 200, 30});
  StaticText* plain = AddText(host, "see <a href=\"http://example.com/b\">b</a>", RECT{10, 50, 200, 70});
  Paint(leading);
  Paint(plain);
  ASSERT_TRUE(host.root->ActivateSymbol(view, plain));
  host.root->ForwardKeyToActive(view, VK_RETURN, 1, 1);
  ASSERT_TRUE(host.root->ActivateSymbol(view, leading));
  host.root->ForwardKeyToActive(view, VK_RETURN, 1, 1);
  const std::vector<std::string> opened = browser.Opened(1);
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ("http://example.com/a", opened[0]);
}

TEST_F(StaticTextInputTest, ReleaseOnAnotherLinkActivatesNothing) {
  HWND view = *host.view;
  StaticText* t = AddText(host, "<a href=\"A\">one</a> <a href=\"B\">two</a>", RECT{10, 10, 300, 30}, TRUE);
  Paint(t);
  ASSERT_EQ("[one]( )[two]", Runs(t));
  const POINT one = Corner(t->GetRuns()[0]), two = Corner(t->GetRuns()[2]);
  t->OnLButtonDown(view, MK_LBUTTON, one.x, one.y);
  t->OnLButtonUp(view, 0, two.x, two.y);
  fieldhost::Pump();
  EXPECT_EQ(0, host.view->Count(WM_SYMBOL_CONTROL));
  EXPECT_EQ(0, t->GetPressedLink());
  // The tooltip and the cursor over a link: its target.
  EXPECT_TRUE(t->HitTestEditText(two.x, two.y));
  EXPECT_STREQ("B", t->GetTextAt(two.x, two.y));
  EXPECT_STREQ("", t->GetTextAt(one.x + 200, one.y));
  // The action flag: a completed click posts the control message.
  host.Click(two.x, two.y);
  ASSERT_EQ(1, host.view->Count(WM_SYMBOL_CONTROL));
  EXPECT_EQ(LPARAM(t), host.view->got.back().lp);
  EXPECT_EQ(-1, t->GetPressedLink());
}

TEST_F(StaticTextInputTest, OnlyWebAndMailLinksOpen) {
  fieldhost::BrowserStub browser;
  StaticText* t = AddText(host, "<a href=\"file:///c:/windows/win.ini\">f</a> <a href=\"mailto:x@example.com\">m</a>",
                          RECT{10, 10, 300, 30});
  Paint(t);
  ASSERT_EQ(3u, t->GetRuns().size());
  for (size_t i : {size_t(0), size_t(2)}) {
    const POINT p = Corner(t->GetRuns()[i]);
    host.Click(p.x, p.y);
  }
  const std::vector<std::string> opened = browser.Opened(1);
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ("mailto:x@example.com", opened[0]);
}

TEST_F(StaticTextInputTest, FocusRules) {
  HWND view = *host.view;
  StaticText* none = AddText(host, "plain", RECT{10, 10, 100, 30});
  StaticText* action = AddText(host, "act", RECT{10, 40, 100, 60}, TRUE);
  StaticText* linked = AddText(host, "<a href=\"T\">go</a>", RECT{10, 70, 100, 90});
  EXPECT_FALSE(none->CanTabTo(0, FALSE));
  EXPECT_TRUE(action->CanTabTo(0, FALSE));
  EXPECT_TRUE(linked->CanTabTo(0, FALSE));
  host.root->m_mode = 1;
  EXPECT_TRUE(none->CanTabTo(0, FALSE));
  host.root->m_mode = 0;
  // An action text without links takes the focus; its keys do nothing.
  ASSERT_TRUE(host.root->ActivateSymbol(view, action));
  host.root->ForwardKeyToActive(view, VK_RETURN, 1, 1);
  host.root->ForwardKeyToActive(view, VK_SPACE, 1, 1);
  fieldhost::Pump();
  EXPECT_EQ(0, host.view->Count(WM_SYMBOL_CONTROL));
  // In focus-button mode a 1 × 1 push button bears the text.
  linked->SetFocusButtonMode(TRUE);
  ASSERT_TRUE(host.root->ActivateSymbol(view, linked));
  ASSERT_TRUE(linked->GetFocusButton());
  EXPECT_EQ("go", fieldhost::TextOf(linked->GetFocusButton()->m_hWnd));
  EXPECT_EQ(linked->GetFocusButton()->m_hWnd, GetFocus());
  host.root->ActivateSymbol(view, nullptr);
  EXPECT_FALSE(linked->GetFocusButton());
}

TEST(FieldTrimsScreenshot, ButtonsTrimsPictureAndLinks) {
  FieldHost host;
  SymbolMainList* root = host.root;
  auto add = [&](SymbolBase* s) {
    s->SetIndex(root->GetChildCount());
    root->AddChild(s);
  };
  add(new Button(root, "Submit", RECT{20, 20, 120, 50}, nullptr, 4, FALSE, FALSE, FALSE));
  add(new Button(root, "Picture", RECT{140, 20, 260, 70},
                 trimtest::Image(32, 32, [](int x, int y) { return (x / 8 + y / 8) % 2 ? RGB(0, 128, 255) : RGB(255, 200, 0); }),
                 CBmpButton::kCaptionRight, FALSE, TRUE, TRUE));
  auto* line = new StaticLine(root, "line", RECT{20, 90, 580, 94});
  line->SetStyle3D(StaticSymbol::kSunken);
  add(line);
  auto* box = new StaticBox(root, "box", RECT{20, 110, 300, 280}, RECT{}, RECT{});
  box->SetStyle3D(StaticSymbol::kRaised);
  add(box);
  const std::vector<uint8_t> file = ZQWriteBmp(trimtest::Picture(
      60, 40, [](int x, int y) { return RGB(x * 4, y * 6, 160); }));
  add(new StaticImage(root, file.size(), file.data(), RECT{320, 110, 420, 210}, RECT{}, RECT{}));
  auto* text = new StaticText(root, "text", RECT{40, 130, 280, 260}, FALSE);
  text->SetJustify(0);
  text->SetTrimText("Visit <a href=\"http://example.com/\">our page</a> now\r\nor <a href=\"mailto:help@example.com\">write to us</a>");
  add(text);
  RedrawWindow(*host.view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  fieldhost::Pump();
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(*host.view, "fieldtrims.bmp", &colours));
  EXPECT_GT(colours, 6);
  EXPECT_EQ("(Visit )[our page]( now)(or )[write to us]", Runs(text));
}

// A wrapped text with a link in the middle, in a box a third as wide as
// its one line: each line filled word by word, every run inside the box,
// no word lost or repeated, the link's words kept in link runs, and each
// line placed by the justification.
TEST(StaticTextLayout, WrappedRunsFillTheirLinesInsideTheBox) {
  FieldHost host;
  static const struct {
    int justify;
    const char* what;
  } kCases[] = {{0, "left"}, {1, "centre"}, {2, "right"}};
  const RECT box{10, 10, 130, 200};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StaticText* t = AddText(host, "For printer and mail faults see the <a href=\"T\">help desk pages</a> or call", box);
    t->SetWordWrap(TRUE);
    t->SetJustify(c.justify);
    Canvas canvas(150, 220);
    canvas.Draw(t);
    const std::vector<TextRun>& runs = t->GetRuns();
    std::string words, link;
    std::vector<std::pair<LONG, LONG>> lines;  // each line's left and right
    LONG top = -1;
    for (const TextRun& r : runs) {
      EXPECT_GE(r.rect.left, box.left) << r.text;
      EXPECT_LE(r.rect.right, box.right) << r.text;
      EXPECT_GE(r.rect.top, box.top) << r.text;
      if (r.rect.top != top) {
        EXPECT_GT(r.rect.top, top) << r.text;
        lines.push_back({r.rect.left, r.rect.right});
        top = r.rect.top;
        if (!words.empty() && words.back() != ' ') words += ' ';
      }
      lines.back().second = r.rect.right;
      words += r.text;
      if (r.link) link += (link.empty() ? "" : " ") + r.text;
    }
    EXPECT_EQ("For printer and mail faults see the help desk pages or call", words);
    EXPECT_EQ("help desk pages", link);
    ASSERT_GE(lines.size(), 3u);
    for (const auto& line : lines) {
      if (c.justify == 0) {
        EXPECT_EQ(box.left, line.first);
      } else if (c.justify == 2) {
        EXPECT_EQ(box.right, line.second);
      } else {
        EXPECT_NEAR(box.left + box.right, line.first + line.second, 1);
      }
    }
  }
}

}  // namespace statictexttest

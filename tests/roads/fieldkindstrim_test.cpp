// The text with a link of the form of every field kind
// (fixtures/fieldkinds.fixture, "Help Link"), as a user meets it in
// zquser's search window: longer than its box is wide at the form's font,
// it goes on over a second line, in a smaller font as far as the box's
// height needs, so that all of it shows inside its box, the link at its
// end underlined in the link colour; Tab stops at the
// text, and Enter there opens nothing (the text begins with plain text).
// Resting the mouse on the link shows its address as a tip; a click on it
// opens the address in the browser (a stand-in that writes down each
// address it is given).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fieldkindsroad.h"
#include "testpaths.h"
#include "testprinter.h"

namespace fieldkindstrimroad {

constexpr UINT kGetProperty = WM_USER + 1037;  // wParam field id, lParam display property
constexpr unsigned kBounds = 3, kHelpLink = 536870928;
constexpr DWORD kLinkColour = 0x0000FF;  // blue, as the screen's pixels read
constexpr char kTarget[] = "https://helpdesk.example.test/faults";

std::string Text(const RECT& r)
{
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// The longest run of link-coloured pixels on one row of the view's client
// area from `top` to `bottom` (the picture button's blue frame lies
// above), in client coordinates (one row high); empty when there is none.
RECT LongestLinkRun(HWND view, int top, int bottom)
{
  int w = 0, h = 0;
  const std::vector<DWORD> pixels = fieldkinds::ClientPixels(view, w, h);
  RECT best{};
  for (int y = std::max(top, 0); y < std::min(bottom, h) && !pixels.empty(); ++y)
    for (int x = 0; x < w;) {
      const int left = x;
      while (x < w && pixels[size_t(y) * w + x] == kLinkColour)
        ++x;
      if (x - left > best.right - best.left)
        best = RECT{left, y, x, y + 1};
      if (x == left)
        ++x;
    }
  return best;
}

// The text's box in the view's client area (the view at its top-left
// corner); false when the program answers none.
bool TextBox(road::Road& r, HWND view, RECT& box)
{
  r.Key(VK_HOME, VK_CONTROL, VK_SHIFT);
  r.Settle(500);
  const auto answer = r.Hook(view, kGetProperty, kHelpLink, kBounds);
  return sscanf(answer.second.c_str(), "%ld,%ld,%ld,%ld", &box.top, &box.left, &box.bottom, &box.right) == 4;
}

TEST(FieldKindsTrimRoad, ALongTextWithALinkFitsItsBoxAndTabStopsThere)
{
  road::SearchRoad r(road::Fixture("fieldkinds.fixture"), "FieldKinds");
  ASSERT_NE(r.view, nullptr);
  HWND view = r.view;
  RECT box{};
  ASSERT_TRUE(TextBox(r, view, box));
  RECT client{};
  GetClientRect(view, &client);
  ASSERT_LE(box.bottom, client.bottom) << "the text lies below the window: " << Text(box);
  r.Shot("shown");

  // The link's underline: the longest link-coloured run, inside the box
  // (a text cut at the box's edge would have lost the link at its end).
  const RECT underline = LongestLinkRun(view, box.top - 10, box.bottom + 10);
  EXPECT_GE(underline.right - underline.left, 20) << Text(underline);
  EXPECT_GE(underline.left, box.left) << Text(underline) << " in " << Text(box);
  EXPECT_LE(underline.right, box.right) << Text(underline) << " in " << Text(box);
  EXPECT_GE(underline.top, box.top) << Text(underline) << " in " << Text(box);
  EXPECT_LT(underline.top, box.bottom) << Text(underline) << " in " << Text(box);

  // Tab stops at the text; Enter there opens nothing and keeps the focus.
  ASSERT_TRUE(r.TabTo(view, kHelpLink)) << "focus on " << r.FocusField(view);
  const size_t shown = r.Shown().size();
  r.Key(VK_RETURN);
  r.Settle(1000);
  EXPECT_EQ(shown, r.Shown().size()) << r.ShownText();
  EXPECT_EQ(long(kHelpLink), r.FocusField(view));
  r.Shot("focused");
  EXPECT_TRUE(r.Exit());
}

// The browser the shell opens web links in, for the test: a shell line
// that appends each address it is given to a file of the road's scratch
// folder; the setting is removed after the test.
class BrowserStandIn {
public:
  explicit BrowserStandIn(const std::string& log) : m_log(log)
  {
    DeleteFileA(log.c_str());
    // The browser is started with the address after the setting's words:
    // the shell line's $0.
    const std::string line = "/bin/sh -c \"echo \\\"$0\\\" >> '" + testprinter::HostPath(log) + "'\"";
    RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &m_key, nullptr);
    m_bSet = m_key && RegSetValueExA(m_key, "Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(line.c_str()),
                                     DWORD(line.size() + 1)) == ERROR_SUCCESS;
  }
  ~BrowserStandIn()
  {
    if (m_key) {
      RegDeleteValueA(m_key, "Browsers");
      // On disk at once, so that no later road's links come here.
      RegFlushKey(m_key);
      RegCloseKey(m_key);
    }
  }
  bool IsSet() const { return m_bSet; }
  // How many times the address was opened.
  int Count(const std::string& address) const
  {
    std::istringstream lines(Opened());
    int n = 0;
    for (std::string line; std::getline(lines, line);)
      n += line == address;
    return n;
  }
  // The addresses opened so far, one a line.
  std::string Opened() const
  {
    std::ostringstream text;
    text << std::ifstream(m_log, std::ios::binary).rdbuf();
    return text.str();
  }

private:
  static constexpr const char* kKey = "Software\\Wine\\WineBrowser";
  std::string m_log;
  HKEY m_key = nullptr;
  bool m_bSet = false;
};

// The shown tooltip of the program, or null after ms.
HWND ShownTip(road::Road& r, DWORD ms)
{
  HWND tip = nullptr;
  const bool bShown = r.WaitFor(
      [&] {
        tip = r.FindWindow(TOOLTIPS_CLASSA, nullptr);
        return tip && IsWindowVisible(tip) && !road::Road::Text(tip).empty();
      },
      ms);
  return bShown ? tip : nullptr;
}

TEST(FieldKindsTrimRoad, TheLinkShowsItsAddressAsATipAndAClickOpensIt)
{
  // Made before the road, which starts the program at once.
  BrowserStandIn browser(zqtest::ScratchPath("opened.txt"));
  ASSERT_TRUE(browser.IsSet());
  road::SearchRoad r(road::Fixture("fieldkinds.fixture"), "FieldKinds");
  ASSERT_NE(r.view, nullptr);
  HWND main = r.main, view = r.view;
  RECT box{};
  ASSERT_TRUE(TextBox(r, view, box));
  const RECT underline = LongestLinkRun(view, box.top - 10, box.bottom + 10);
  ASSERT_GE(underline.right - underline.left, 20) << Text(underline);
  // On the link's words, just above their underline.
  const POINT link{(underline.left + underline.right) / 2, underline.top - 3};

  // The plain words before the link, on the line above it, show no tip.
  road::Hover(r, view, POINT{box.left + 4, std::min(link.y - 8, box.top + 4)});
  HWND tip = ShownTip(r, 2500);
  EXPECT_EQ(nullptr, tip) << road::Road::Text(tip);
  road::Hover(r, view, link);
  tip = ShownTip(r, 5000);
  ASSERT_NE(nullptr, tip) << r.ShownText();
  EXPECT_EQ(kTarget, road::Road::Text(tip));
  r.Shot("tip");

  // Nothing reached the browser before the click (the display field's
  // chart address among what must not), and the click's link alone after.
  EXPECT_EQ("", browser.Opened());
  r.Click(view, link);
  r.WaitFor([&] { return browser.Count(kTarget) > 0; }, road::kWait);
  EXPECT_EQ(std::string(kTarget) + "\n", browser.Opened());
  // The search window is still the user's: nothing else was opened.
  EXPECT_EQ(1, road::FormWindows(main));
  const road::Box message = r.MessageBox(0);
  EXPECT_EQ(nullptr, message.window) << message.caption << ": " << message.text;
  EXPECT_TRUE(r.Exit());
}

}  // namespace fieldkindstrimroad

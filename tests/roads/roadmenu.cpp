// The popup menu the program shows, read through its test hook: menus of
// another process cannot be read, so zquser's main window writes the items
// of the popup in front into the hooks' shared section, one line each,
// "<flags>\t<caption>" (flags "-" or any of g, c, s, p, o).
#include "road.h"

namespace road {

namespace {

constexpr UINT kMenuItems = 0x834;  // the main window's answer: the item count, -1 with no popup shown

MenuItem ParseItem(const std::string& line)
{
  MenuItem item;
  const size_t tab = line.find('\t');
  const std::string flags = line.substr(0, tab);
  item.caption = tab == std::string::npos ? "" : line.substr(tab + 1);
  item.enabled = flags.find('g') == std::string::npos;
  item.checked = flags.find('c') != std::string::npos;
  item.separator = flags.find('s') != std::string::npos;
  item.submenu = flags.find('p') != std::string::npos;
  return item;
}

}  // namespace

std::string MenuText(const std::vector<MenuItem>& items)
{
  std::string text;
  for (const MenuItem& i : items) {
    if (i.separator) {
      text += "---\n";
      continue;
    }
    text += i.caption + (i.enabled ? "" : " [g]") + (i.checked ? " [c]" : "") + (i.submenu ? " [p]" : "") + "\n";
  }
  return text;
}

bool Road::MenuShows()
{
  HWND main = Main(0);
  return main && Hook(main, kMenuItems).first >= 0;
}

std::vector<MenuItem> Road::OpenMenuItems(DWORD ms)
{
  HWND main = Main(ms);
  std::pair<LRESULT, std::string> answer{-1, ""};
  if (!main || !WaitFor([&] { return (answer = Hook(main, kMenuItems)).first >= 0; }, ms)) {
    Fault("no popup menu showed (the hook answered " + std::to_string(answer.first) + ")");
    return {};
  }
  std::vector<MenuItem> items;
  for (size_t at = 0; at < answer.second.size();) {
    const size_t end = answer.second.find('\n', at);
    items.push_back(ParseItem(answer.second.substr(at, end - at)));
    at = end == std::string::npos ? answer.second.size() : end + 1;
  }
  if (LRESULT(items.size()) != answer.first)
    Fault("the popup menu's " + std::to_string(answer.first) + " items did not fit the hook's section");
  return items;
}

}  // namespace road

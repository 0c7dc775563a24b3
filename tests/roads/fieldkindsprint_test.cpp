// The results of a search of the form of every field kind
// (fixtures/fieldkinds.fixture) printed from File > Print on the suite's
// PostScript test printer: the print dialog's OK prints the requests, and
// once the dialog is gone the form window looks as before: the results
// list's header and scroll bars and the form above it drawn again, no
// block of the dialog's place left over them.
#include <algorithm>
#include <string>
#include <vector>

#include "roadshot.h"
#include "roadsteps.h"
#include "roadtest.h"
#include "testprinter.h"

namespace fieldkindsprintroad {

TEST(FieldKindsPrintRoad, PrintingTheResultsLeavesTheWindowAsItWas)
{
  road::SearchRoad r(road::Fixture("fieldkinds.fixture"), "FieldKinds");
  ASSERT_NE(r.view, nullptr);
  HWND main = r.main, view = r.view;
  // An empty search: every request of the form.
  r.Key(VK_RETURN, VK_CONTROL);
  HWND list = nullptr;
  ASSERT_TRUE(r.WaitFor([&] { return (list = road::ResultsList(r, view)) && r.RowCount(list) == 2; }, road::kWait))
      << r.ShownText();
  r.Click(list, r.RowPoint(list, 1));
  r.Settle(500);
  HWND header = r.Child(list, "SysHeader32");
  ASSERT_NE(header, nullptr);
  ASSERT_TRUE(IsWindowVisible(header));

  HWND frame = road::ActiveMdiChild(main);
  ASSERT_NE(frame, nullptr);
  RECT area{};
  GetWindowRect(frame, &area);
  const std::vector<DWORD> before = road::StillPixels(area);
  r.Shot("before");

  DeleteFileA(testprinter::OutputPath().c_str());
  ASSERT_TRUE(r.Menu({"File", "Print"}));
  HWND dialog = r.Window("#32770", "Print");
  ASSERT_NE(dialog, nullptr) << r.ShownText();
  r.Key(VK_RETURN);
  const std::string printed = r.Scratch("results.ps");
  ASSERT_TRUE(testprinter::CopyFinishedOutput(printed, 30000)) << r.ShownText();
  const std::vector<std::string> pages = testprinter::PrintedPages(printed);
  ASSERT_FALSE(pages.empty());
  EXPECT_NE(std::string::npos, pages[0].find("First kinds request")) << pages[0];
  EXPECT_NE(std::string::npos, pages[0].find("Second kinds request")) << pages[0];
  ASSERT_TRUE(r.WaitFor([&] { return !IsWindow(dialog); }));

  // The same window: its header, scroll bars and form as they were drawn.
  // The dialog's end gives the focus to the form: the row is clicked again
  // so that the focus and its marks are where they were.
  EXPECT_TRUE(IsWindowVisible(header));
  r.Click(list, r.RowPoint(list, 1));
  ASSERT_TRUE(r.WaitFor([&] { return r.Focus() == list; }));
  const std::vector<DWORD> after = road::StillPixels(area);
  r.Shot("after");
  ASSERT_EQ(before.size(), after.size());
  const int width = area.right - area.left;
  int changed = 0;
  RECT where{width, int(before.size()), 0, 0};
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] != after[i]) {
      ++changed;
      const int x = int(i % width), y = int(i / width);
      where = RECT{std::min<LONG>(where.left, x), std::min<LONG>(where.top, y), std::max<LONG>(where.right, x + 1),
                   std::max<LONG>(where.bottom, y + 1)};
    }
  EXPECT_EQ(0, changed) << "changed within " << where.left << "," << where.top << " " << where.right << ","
                        << where.bottom;
  EXPECT_TRUE(r.Exit());
}

}  // namespace fieldkindsprintroad

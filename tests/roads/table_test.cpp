// A table field as a person uses it with the keyboard: a new Orders
// request's window, Tab to its table of Lines, Enter loads the table,
// the down arrow twice chooses the second row, and Enter opens that line's
// request in a window of its own, in modify mode, showing what the
// request holds (table_opened.png beside this file).
#include "roadsteps.h"
#include "roadtest.h"

namespace tableroad {

constexpr unsigned kRequestId = 1, kSummary = 8, kLines = 536870930;
constexpr UINT kGetBanner = WM_USER + 1079;  // the banner's main text

TEST(TableRoad, EnterOnTheChosenRowOpensItsRequestInAModifyWindow)
{
  road::Road r(road::Fixture("orderlines.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  HWND main = road::StartLoggedIn(r);
  ASSERT_NE(main, nullptr);
  HWND orders = road::OpenNew(r, main, "Orders");
  ASSERT_NE(orders, nullptr);
  ASSERT_TRUE(r.TabTo(orders, kLines));
  // An unloaded table loads on Enter, with no row chosen; each down arrow
  // chooses the next row.
  const int loads = r.ServerLog().Count("73 Lines");
  r.Key(VK_RETURN);
  ASSERT_TRUE(r.WaitForLog("73 Lines", loads + 1)) << r.ServerLog().Text();
  EXPECT_TRUE(r.WaitForFieldValue(orders, kLines, "0")) << r.FieldValue(orders, kLines);
  for (const char* row : {"1", "2"}) {
    r.Key(VK_DOWN);
    EXPECT_TRUE(r.WaitForFieldValue(orders, kLines, row)) << r.FieldValue(orders, kLines);
  }
  r.Shot("second-row");
  r.Key(VK_RETURN);
  HWND lines = nullptr;
  r.WaitFor(
      [&] {
        HWND view = r.FormView(main);
        lines = road::FormWindows(main) == 2 && view != orders ? view : nullptr;
        return lines != nullptr;
      },
      road::kWait);
  ASSERT_NE(lines, nullptr) << r.ShownText();
  EXPECT_TRUE(r.WaitForFieldValue(lines, kRequestId, "000000000000002")) << r.FieldValue(lines, kRequestId);
  r.Settle(500);
  r.Shot("opened");
  EXPECT_EQ("Lines (Modify)", road::Road::Text(road::ActiveMdiChild(main)));
  EXPECT_EQ("Modify Lines 000000000000002", r.Hook(lines, kGetBanner).second);
  EXPECT_EQ("Network cable", r.FieldValue(lines, kSummary));
  const road::Box box = r.MessageBox(0);
  EXPECT_EQ(nullptr, box.window) << box.caption << ": " << box.text;
  EXPECT_TRUE(r.Exit());
}

}  // namespace tableroad

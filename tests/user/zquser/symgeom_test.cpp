// Geometry of the symbol base without a window: handles and their hits, hit
// codes, bounds within the form, grid alignment and overflow, zoom, growth
// to the text, and signed coordinates beyond 16 bits.
#include <algorithm>
#include <climits>

#include "symtest.h"

namespace symgeomtest {

using symtest::DataBox;
using symtest::Text;

::testing::AssertionResult SameRect(const RECT& expected, const RECT& actual) {
  if (EqualRect(&expected, &actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected {" << expected.left << "," << expected.top << ","
                                       << expected.right << "," << expected.bottom << "} got {" << actual.left
                                       << "," << actual.top << "," << actual.right << "," << actual.bottom << "}";
}

using SymbolGeometry = symtest::RootFixture;

// Bounds 61 by 31 at (100, 50): an odd width shows the rounding of the
// centre handles.
TEST_F(SymbolGeometry, NineHandlesAndTheirEdges) {
  static const struct {
    int labelPosition, bit, left, top, edges;
  } kCases[] = {
      {1, kHandleTopLeft, 91, 41, kEdgeTop | kEdgeLeft},
      {1, kHandleTop, 127, 41, kEdgeTop},
      {1, kHandleTopRight, 162, 41, kEdgeTop | kEdgeRight},
      {1, kHandleLeft, 91, 61, kEdgeLeft},
      {1, kHandleRight, 162, 61, kEdgeRight},
      {1, kHandleBottomLeft, 91, 82, kEdgeBottom | kEdgeLeft},
      {1, kHandleBottom, 127, 82, kEdgeBottom},
      {1, kHandleBottomRight, 162, 82, kEdgeBottom | kEdgeRight},
      // Label left of the data: on the split, half way down the label.
      {1, kHandleSplit, 136, 61, kEdgeSplit},
      // Label above the data (label 0,0 to 61,12): on its bottom, half way across.
      {0, kHandleSplit, 126, 58, kEdgeSplit},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "label " << c.labelPosition << " handle 0x" << std::hex << c.bit);
    DataBox box(&root, "a", RECT{100, 50, 161, 81});
    if (c.labelPosition == 0) {
      box.SetLabelPosition(0, FALSE);
      box.SetLabelRect(RECT{0, 0, 61, 12});
    }
    EXPECT_TRUE(SameRect(RECT{c.left, c.top, c.left + 9, c.top + 9}, box.GetHandleRect(c.bit)));
    int edges = -1;
    box.SetHandleMask(0x1FF);
    for (POINT p : {POINT{c.left, c.top}, POINT{c.left + 8, c.top + 8}}) {
      EXPECT_TRUE(box.HitTestHandles(p.x, p.y, edges)) << p.x << "," << p.y;
      EXPECT_EQ(c.edges, edges);
    }
    // Right and bottom edges are outside the handle.
    for (POINT p : {POINT{c.left + 9, c.top + 4}, POINT{c.left + 4, c.top + 9}, POINT{c.left - 1, c.top}}) {
      box.HitTestHandles(p.x, p.y, edges);
      EXPECT_NE(c.edges, edges) << p.x << "," << p.y;
    }
    // Handles missing from the mask are not hit.
    box.SetHandleMask(0x1FF & ~c.bit);
    edges = -1;
    EXPECT_FALSE(box.HitTestHandles(c.left + 4, c.top + 4, edges));
    EXPECT_EQ(0, edges);
  }
}

TEST_F(SymbolGeometry, HitCodesByMode) {
  // Points relative to the symbol's top-left corner; the symbol is 40 by 20.
  static const struct {
    int mode, x, y;
    bool hit;
    int code;
  } kCases[] = {
      {1, 5, 5, true, 1},     {1, -8, 0, true, 2},   {1, 47, 27, true, 2},  {1, 0, -8, true, 2},
      {1, -9, 0, false, -1},  {1, 48, 5, false, -1}, {1, 5, 28, false, -1},
      {0, 5, 5, true, 1},     {0, -1, 0, false, 1},  {0, 40, 5, false, 1},  {0, -8, 0, false, 1},
      {2, 5, 5, true, 1},     {2, -3, 0, false, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.x << "," << c.y);
    root.designMode = c.mode;
    Text t(&root, "t", RECT{100, 200, 140, 220});
    for (BOOL strict : {FALSE, TRUE}) {
      int code = -1;
      EXPECT_EQ(c.hit ? &t : nullptr, t.HitTest(c.x, c.y, code, strict));
      EXPECT_EQ(c.code, code);
    }
  }
  // Hidden symbols are never hit.
  root.designMode = 1;
  Text hidden(&root, "h", RECT{0, 0, 40, 20});
  hidden.ShowSymbol(FALSE);
  int code = -1;
  EXPECT_EQ(nullptr, hidden.HitTest(5, 5, code, FALSE));
}

TEST_F(SymbolGeometry, SetBoundsRectKeepsTheFormAndTheMinimum) {
  DataBox probe(&root, "Label", RECT{0, 0, 200, 30});
  const int minWidth = probe.GetMinWidth(), minHeight = probe.GetMinHeight();
  ASSERT_GT(minWidth, 5);
  ASSERT_EQ(30, minHeight);
  static const struct {
    int x, y, cx, cy;
    RECT expected;  // right and bottom of 0 are filled from the minimum size
  } kCases[] = {
      {40, 50, 200, 30, {40, 50, 240, 80}},
      {-20, -30, 200, 30, {0, 0, 200, 30}},
      {9990, 9995, 200, 30, {9799, 9969, 9999, 9999}},
      {INT_MIN, INT_MAX - 10, 200, 30, {0, 9969, 200, 9999}},
      {50, 60, 1, 1, {50, 60, 0, 0}},
      {9998, 9998, 1, 1, {-1, -1, 9999, 9999}},  // the minimum size still ends inside the form
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.cx << "x" << c.cy);
    DataBox box(&root, "Label", RECT{0, 0, 200, 30});
    EXPECT_TRUE(box.SetBoundsRect(nullptr, c.x, c.y, c.cx, c.cy, FALSE, FALSE));
    RECT e = c.expected;
    if (e.left < 0) e.left = e.right - minWidth, e.top = e.bottom - minHeight;
    if (e.right == 0) e.right = e.left + minWidth, e.bottom = e.top + minHeight;
    EXPECT_TRUE(SameRect(e, box.GetBoundsRect()));
  }
}

TEST_F(SymbolGeometry, SetBoundsRectMovesTheDataEdge) {
  DataBox box(&root, "L", RECT{0, 0, 100, 20});
  box.SetBoundsRect(nullptr, 0, 0, 150, 20, FALSE, FALSE);
  EXPECT_TRUE(SameRect(RECT{0, 0, 40, 20}, box.GetLabelRect()));
  EXPECT_TRUE(SameRect(RECT{41, 0, 150, 20}, box.GetDataRect()));
}

TEST_F(SymbolGeometry, SetBoundsRectTellsTheFormWindow) {
  symtest::MessageLog log;
  root.form = log.hwnd;
  DataBox box(&root, "L", RECT{0, 0, 100, 20});
  box.SetBoundsRect(nullptr, 10, 10, 100, 20, FALSE, FALSE);
  EXPECT_TRUE(log.entries.empty());
  box.Select(nullptr, TRUE, 1, FALSE);
  ASSERT_EQ(1u, log.entries.size());
  EXPECT_EQ(UINT(WM_USER + 1014), log.entries[0].message);
  log.entries.clear();
  box.SetBoundsRect(nullptr, 20, 10, 100, 20, FALSE, TRUE);
  ASSERT_EQ(2u, log.entries.size());
  EXPECT_TRUE((symtest::MessageLog::Entry{WM_USER + 1005, 12, LPARAM(&box)} == log.entries[0]));
  EXPECT_TRUE((symtest::MessageLog::Entry{WM_USER + 1017, 12, LPARAM(&box.GetBoundsRect())} == log.entries[1]));
}

TEST_F(SymbolGeometry, SnapToGrid) {
  // Grid 25 by 25; the answer is the shift old - new.
  static const struct {
    BOOL alignOn;
    RECT bounds;
    int edge;
    SIZE shift;
  } kCases[] = {
      {TRUE, {10, 30, 50, 50}, 1, {10, 5}},
      {TRUE, {10, 30, 50, 50}, 2, {10, 5}},    // the data area starts at the left
      {TRUE, {10, 30, 50, 50}, 3, {-25, 5}},   // the right edge on a line: one full step
      {TRUE, {20, 25, 60, 45}, 3, {-15, 0}},
      {TRUE, {10, 30, 50, 50}, 4, {0, 5}},     // the data area ends at the right, on a line
      {TRUE, {10, 30, 50, 50}, 5, {0, 0}},
      {FALSE, {10, 30, 50, 50}, 1, {0, 0}},
      {FALSE, {10, 30, 50, 50}, 3, {0, 0}},
      // Negative and beyond 16 bits.
      {TRUE, {-30, -70010, 10, -69990}, 1, {20, 15}},
      {TRUE, {-30, -70010, 10, -69990}, 3, {-15, 15}},
      {TRUE, {1000010, 2000020, 1000050, 2000040}, 1, {10, 20}},
      {TRUE, {1000010, 2000020, 1000050, 2000040}, 3, {-25, 20}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "edge " << c.edge << " at " << c.bounds.left << "," << c.bounds.top
                                    << " align " << c.alignOn);
    session.GetOptions().alignOn = c.alignOn;
    Text t(&root, "t", c.bounds);
    SIZE shift = t.SnapToGrid(c.edge);
    EXPECT_EQ(c.shift.cx, shift.cx);
    EXPECT_EQ(c.shift.cy, shift.cy);
    RECT moved = c.bounds;
    OffsetRect(&moved, -c.shift.cx, -c.shift.cy);
    EXPECT_TRUE(SameRect(moved, t.GetBoundsRect()));
  }
}

TEST_F(SymbolGeometry, PackedPositionAndSizeAreSignedPairs) {
  static const RECT kCases[] = {{-70000, -5, 100000, 65541}, {0, 0, 0, 0}, {-1, -65536, 40000, 1}};
  for (const RECT& r : kCases) {
    SCOPED_TRACE(r.left);
    Text t(&root, "t", r);
    POINT p = t.GetPackedPosition();
    SIZE s = t.GetPackedSize();
    EXPECT_EQ(r.left, p.x);
    EXPECT_EQ(r.top, p.y);
    EXPECT_EQ(r.right - r.left, s.cx);
    EXPECT_EQ(r.bottom - r.top, s.cy);
  }
}

TEST_F(SymbolGeometry, GridOverflowAndPlacement) {
  session.GetOptions().gridWidth = 25;
  session.GetOptions().gridHeight = 25;
  static const struct {
    int edge, x, y;
    SIZE overflow;
    BOOL fits;
  } kCases[] = {
      {0, 10, 10, {0, 0}, TRUE},
      {0, 9959, 9979, {0, 0}, TRUE},
      {0, 9960, 9980, {1, 1}, FALSE},
      {0, 9970, 0, {11, 0}, FALSE},
      {0, -70000, 10, {-70000, 0}, FALSE},
      {0, 0, 100000, {0, 90021}, FALSE},
      {0, 2000000000, -2000000000, {1999990041, -2000000000}, FALSE},
      {1, 9964, 5, {0, 0}, TRUE},    // aligned down to 9950, 0
      {1, 9980, 5, {16, 0}, FALSE},  // aligned down to 9975, 0
      {3, 9940, 5, {1, 0}, FALSE},   // the right edge 9980 goes up to 10000
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "edge " << c.edge << " at " << c.x << "," << c.y);
    Text t(&root, "", RECT{0, 0, 40, 20});
    SIZE over = t.GetGridOverflow(c.edge, c.x, c.y);
    EXPECT_EQ(c.overflow.cx, over.cx);
    EXPECT_EQ(c.overflow.cy, over.cy);
    EXPECT_EQ(c.fits, t.CanPlaceAt(c.edge, c.x, c.y));
  }
}

TEST_F(SymbolGeometry, ScaleByOneChangesNothing) {
  DataBox box(&root, "Label", RECT{-7, 13, 193, 43});
  box.SetThirdRect(RECT{150, 0, 170, 30});
  box.SetFourthRect(RECT{175, 0, 200, 30});
  RECT before[5] = {box.GetBoundsRect(), box.GetLabelRect(), box.GetDataRect(), box.GetThirdRect(),
                    box.GetFourthRect()};
  box.Scale(1.0);
  RECT after[5] = {box.GetBoundsRect(), box.GetLabelRect(), box.GetDataRect(), box.GetThirdRect(),
                   box.GetFourthRect()};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(SameRect(before[i], after[i])) << i;
}

TEST_F(SymbolGeometry, ScaleTruncatesTowardZeroAndKeepsTheDataHeight) {
  DataBox box(&root, "L", RECT{-3, -5, 101, 61});
  const int minData = box.GetMinDataHeight();
  ASSERT_GT(minData, 0);
  box.Scale(0.5);
  EXPECT_TRUE(SameRect(RECT{-1, -2, 50, -2 + minData}, box.GetBoundsRect()));
  EXPECT_TRUE(SameRect(RECT{21, 0, 52, minData}, box.GetDataRect()));  // 41 * 0.5, at least label right + 1
  EXPECT_TRUE(SameRect(RECT{0, 0, 20, minData}, box.GetLabelRect()));
}

// A data box whose text needs a given width.
class NeedyBox : public DataBox {
 public:
  using DataBox::DataBox;
  int GetMinDataWidth() override { return minData; }
  int minData = 0;
};

// Only the part that is too small grows, to exactly what it needs; the
// bounds widen only where they no longer hold it.
TEST_F(SymbolGeometry, FitToContentGrowsOnlyWhatIsTooSmall) {
  static const struct {
    const char* what;
    const char* label;
    int boundsWidth, dataRight, minData;
    int labelRight, dataLeft, wantDataRight, wantBoundsWidth;  // -1: the measured label
  } kCases[] = {
      {"everything fits", "L", 200, 200, 50, 40, 41, 200, 200},
      {"data too narrow, bounds too", "L", 100, 100, 150, 40, 41, 191, 191},
      {"data too narrow, room in the bounds", "L", 200, 60, 100, 40, 41, 141, 200},
      {"label too narrow pushes the data", "A label far wider than forty pixels", 300, 300, 50, -1, -1, -1, 300},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const int h = DataBox(&root, "x", RECT{0, 0, 10, 10}).GetMinDataHeight();
    NeedyBox box(&root, c.label, RECT{10, 20, 10 + c.boundsWidth, 20 + h});
    box.minData = c.minData;
    box.SetDataRect(RECT{41, 0, c.dataRight, h});
    const int minLabel = box.GetMinLabelWidth();
    box.FitToContent();
    const int labelRight = c.labelRight < 0 ? minLabel : c.labelRight;
    const int dataLeft = c.dataLeft < 0 ? minLabel + 1 : c.dataLeft;
    const int dataRight = c.wantDataRight < 0 ? c.dataRight + dataLeft - 41 : c.wantDataRight;
    EXPECT_TRUE(SameRect(RECT{0, 0, labelRight, h}, box.GetLabelRect()));
    EXPECT_TRUE(SameRect(RECT{dataLeft, 0, dataRight, h}, box.GetDataRect()));
    EXPECT_TRUE(SameRect(RECT{10, 20, 10 + std::max(c.wantBoundsWidth, dataRight), 20 + h}, box.GetBoundsRect()));
  }
}

}  // namespace symgeomtest

// Menu trees built on the client: menu file lines with their levels,
// labels and values, and the limits of a line and of nesting; SQL rows into
// a tree with repeated rows collapsed and lone empty-label items folded
// into their parents; and that a failed allocation frees the whole tree.
#include <windows.h>

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "heapcheck.h"
#include "menudescribe.h"
#include "zqapi.h"
#include "../../api/support/zqmenutree.h"

namespace menutreeitest {

class MenuTree : public HeapTest {};

// Feeds the lines: the first error, or 0, and the tree.
int FeedLines(const std::vector<std::string> &lines, std::string *tree) {
  ZQCharMenuStruct top{};
  top.menuType = ZQCHAR_MENU_LIST;
  ZQCharMenuStruct *menus[kMenuFileLevels] = {&top};
  int level = 0, error = 0;
  for (const std::string &line : lines)
    if ((error = ParseMenuFileLine(line.c_str(), &level, menus, &top))) break;
  *tree = DescribeMenu(top);
  FreeZQCharMenuStruct(&top, FALSE);
  return error;
}

TEST_F(MenuTree, FileLines) {
  const std::string longLabel(300, 'L'), longValue(300, 'V');
  static const struct {
    std::vector<std::string> lines;
    int error;
    std::string tree;
  } kCases[] = {
      {{"Red\n", "\tDark red\r\n", "Blue\n"}, 0, "Red{Dark red[Dark red]} Blue[Blue]"},
      {{"Yes\\1", "Maybe"}, 0, "Yes[1] Maybe[Maybe]"},
      {{"a\\b\\c"}, 0, "a[b\\c]"},
      {{"# comment", "", "\r\n", "Only"}, 0, "Only[Only]"},
      {{"\tIndented"}, kMenuFileIndent, ""},
      {{"Top", "\t\t\tDeep", "\t\t\tDeeper", "Next"}, 0, "Top{Deep{Deeper[Deeper]}} Next[Next]"},
      {{"A", "\tB", "\t\tC", "D", "\tE"}, 0, "A{B{C[C]}} D{E[E]}"},
      {{"A", "\tB", "\tC"}, 0, "A{B[B] C[C]}"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.lines[0]);
    std::string tree;
    EXPECT_EQ(FeedLines(c.lines, &tree), c.error);
    if (!c.error) {
      EXPECT_EQ(tree, c.tree);
    }
  }
  // Long lines are whole items, cut to the label's and the value's sizes.
  ZQCharMenuStruct top{};
  top.menuType = ZQCHAR_MENU_LIST;
  ZQCharMenuStruct *menus[kMenuFileLevels] = {&top};
  int level = 0;
  ASSERT_EQ(ParseMenuFileLine((longLabel + "\\" + longValue).c_str(), &level, menus, &top), 0);
  ASSERT_EQ(top.u.menuList.numItems, 1u);
  EXPECT_EQ(strlen(top.u.menuList.items[0].menuLabel), 254u);
  EXPECT_EQ(strlen(top.u.menuList.items[0].u.menuValue), 255u);
  EXPECT_EQ(ParseMenuFileLine(nullptr, &level, menus, &top), kMenuFileNoArgument);
  FreeZQCharMenuStruct(&top, FALSE);
}

TEST_F(MenuTree, NestingStopsAtFifteenLevels) {
  std::vector<std::string> lines;
  for (int i = 0; i < kMenuFileLevels; ++i) lines.push_back(std::string(i, '\t') + "L" + std::to_string(i));
  std::string tree;
  EXPECT_EQ(FeedLines(lines, &tree), 0);
  lines.push_back(std::string(kMenuFileLevels, '\t') + "Too deep");
  EXPECT_EQ(FeedLines(lines, &tree), kMenuFileIndent);
}

ZQValueStruct Char(const char *s) {
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_CHAR;
  v.u.charVal = const_cast<char *>(s);
  return v;
}
ZQValueStruct Int(int n) {
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_INTEGER;
  v.u.intVal = n;
  return v;
}

std::string FromRows(std::vector<std::vector<ZQValueStruct>> rows, std::vector<int32_t> labels, int32_t value) {
  std::vector<ZQValueList> lists;
  for (auto &r : rows) lists.push_back(ZQValueList{static_cast<uint32_t>(r.size()), r.data()});
  ZQValueListList all{static_cast<uint32_t>(lists.size()), lists.data()};
  int32_t columns[5] = {};
  for (size_t i = 0; i < labels.size(); ++i) columns[i] = labels[i];
  ZQCharMenuStruct menu{};
  EXPECT_EQ(BuildMenuFromRows(&all, columns, value, &menu), 0);
  std::string tree = DescribeMenu(menu);
  FreeZQCharMenuStruct(&menu, FALSE);
  return tree;
}

TEST_F(MenuTree, SqlRows) {
  EXPECT_EQ(FromRows({{Char("A"), Char("X"), Int(1)}, {Char("A"), Char("Y"), Int(2)}, {Char("B"), Char(""), Int(3)}},
                     {1, 2}, 3),
            "A{X[1] Y[2]} B[3]");
  // Repeated rows collapse only when they follow each other.
  EXPECT_EQ(FromRows({{Char("A"), Int(1)}, {Char("A"), Int(1)}}, {1}, 2), "A[1]");
  EXPECT_EQ(FromRows({{Char("A"), Int(1)}, {Char("B"), Int(2)}, {Char("A"), Int(1)}}, {1}, 2), "A[1] B[2] A[1]");
  // Columns beyond the row and column 0 give empty texts; no label column
  // still makes one level.
  EXPECT_EQ(FromRows({{Char("A")}}, {1}, 5), "A[]");
  EXPECT_EQ(FromRows({{Char("A"), Int(7)}}, {}, 2), "[7]");
  EXPECT_EQ(FromRows({}, {1}, 2), "type 0");
  ZQValueStruct real{};
  real.dataType = ZQDATA_TYPE_REAL;
  real.u.realVal = 2.5;
  EXPECT_EQ(FromRows({{real, Int(-4)}}, {1}, 2), "2.5[-4]");
}

TEST_F(MenuTree, EveryAllocationFailureFreesWhole) {
  if (!kCounting) GTEST_SKIP();
  bool sawFailure = false;
  for (long n = 0; n < 100; ++n) {
    SCOPED_TRACE(n);
    FailAllocationAfter(n);
    std::string tree;
    int r = FeedLines({"A", "\tB", "\t\tC", "D\\d"}, &tree);
    FailAllocationAfter(-1);
    if (r == 0) break;
    EXPECT_EQ(r, ZQERR_NO_MEMORY);
    EXPECT_EQ(tree, "type 0");
    sawFailure = true;
  }
  EXPECT_TRUE(sawFailure);
}

}  // namespace menutreeitest

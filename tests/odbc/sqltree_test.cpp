// The parse tree's blocks: growth in steps of 16 nodes and 128 string bytes
// with earlier indexes and offsets intact.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "sqltree.h"

TEST(ParseTree, NodeBlockGrowsBySixteen) {
  ParseNode *tree = nullptr;
  ASSERT_EQ(CreateTree(&tree, nullptr), 0);
  EXPECT_EQ(tree[0].kind, NODE_ROOT);
  EXPECT_EQ(tree[0].node.root.capacity, 16);
  for (SDWORD i = 1; i <= 15; ++i) {
    ASSERT_EQ(AllocateNode(&tree, NODE_NUMERIC), i);
    tree[i].node.numeric.value = i;
  }
  EXPECT_EQ(tree[0].node.root.capacity, 16);  // index 15 fits the first block
  ASSERT_EQ(AllocateNode(&tree, NODE_STRING), 16);
  EXPECT_EQ(tree[0].node.root.capacity, 32);
  for (SDWORD i = 1; i <= 15; ++i) {
    EXPECT_EQ(tree[i].kind, NODE_NUMERIC);
    EXPECT_EQ(tree[i].node.numeric.value, i);
  }
  const ParseNode &n = tree[16];
  EXPECT_EQ(n.kind, NODE_STRING);
  EXPECT_EQ(n.valueType, 0);
  EXPECT_EQ(n.scale, -1);
  EXPECT_EQ(n.isNull, 1);
  FreeTree(&tree);
  EXPECT_FALSE(tree);
}

TEST(ParseTree, StringAreaGrowsUntilTheTextFits) {
  ParseNode *tree = nullptr;
  ASSERT_EQ(CreateTree(&tree, nullptr), 0);
  EXPECT_EQ(AllocateString(&tree, "first"), 0);
  const std::string longText(400, 'x');
  EXPECT_EQ(AllocateString(&tree, longText.c_str()), 6);  // right after the first
  EXPECT_EQ(tree[0].node.root.stringSize, 512);
  EXPECT_STREQ(TreeString(tree, 0), "first");
  EXPECT_EQ(TreeString(tree, 6), longText);
  EXPECT_EQ(AllocateSpace(&tree, 1), 407);
  FreeTree(&tree);
}

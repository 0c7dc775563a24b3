// Status lists: the order entries are added in, the merge of a server's
// list into the caller's, and the message texts from the English catalog.
#include <string>
#include <vector>

#include "heapcheck.h"

namespace statustest {

class StatusTest : public HeapTest {
 protected:
  void TearDown() override {
    FreeZQStatusList(&list_, 0);
    HeapTest::TearDown();
  }
  struct Entry {
    uint32_t type;
    int32_t number;
  };
  static std::vector<Entry> Entries(const ZQStatusList &l) {
    std::vector<Entry> out;
    for (uint32_t i = 0; i < l.numItems; ++i) out.push_back({l.items[i].messageType, l.items[i].messageNum});
    return out;
  }
  static std::string Dump(const std::vector<Entry> &v) {
    std::string s;
    for (const Entry &e : v) s += "(" + std::to_string(e.type) + "," + std::to_string(e.number) + ")";
    return s;
  }
  ZQStatusList list_{};
};

TEST_F(StatusTest, EntriesAreKeptByTypeNewestFirstAmongEquals) {
  static const struct {
    std::vector<Entry> add, want;
  } kCases[] = {
      {{{0, 1}, {2, 2}, {1, 3}}, {{2, 2}, {1, 3}, {0, 1}}},
      {{{0, 1}, {2, 2}, {1, 3}, {2, 4}}, {{2, 4}, {2, 2}, {1, 3}, {0, 1}}},
      {{{3, 1}, {0, 2}, {0, 3}, {3, 4}}, {{3, 4}, {3, 1}, {0, 3}, {0, 2}}},
      {{{1, 1}}, {{1, 1}}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(Dump(c.add));
    ZQStatusList l{};
    int result = -1;
    for (const Entry &e : c.add) result = AddStatus(&l, e.type, e.number, nullptr);
    EXPECT_EQ(Dump(Entries(l)), Dump(c.want));
    EXPECT_EQ(result, static_cast<int>(c.want[0].type)) << "the result is the first entry's type";
    FreeZQStatusList(&l, 0);
  }
}

// Catalog numbers get the catalog's text (or the not-in-catalog text with
// the number); others, and the server log line, an empty one.
TEST_F(StatusTest, MessageTextsComeFromTheCatalog) {
  static const struct {
    int32_t number;
    const char *text;
  } kCases[] = {
      {149, "User name missing"},
      {161, "The control record does not lead to a live API session"},
      {9001, "The server requires encryption, which this client cannot do"},
      {5555, "Message not in catalog; Message number = 5555"},
      {120000, "Message not in catalog; Message number = 120000"},
      {0, ""},
      {10000, ""},
      {8914, ""},
      {121000, ""},
      {-3, ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.number);
    ZQStatusList l{};
    AddStatus(&l, 2, c.number, "appended");
    ASSERT_EQ(l.numItems, 1u);
    EXPECT_STREQ(l.items[0].messageText, c.text);
    EXPECT_STREQ(l.items[0].appendedText, "appended");
    FreeZQStatusList(&l, 0);
  }
}

TEST_F(StatusTest, AppendedTextsAreCutAndNumbersWritten) {
  std::string longText(300, 'a');
  AddStatus(&list_, 0, 8914, longText.c_str());
  EXPECT_EQ(std::string(list_.items[0].appendedText), std::string(255, 'a'));
  AddStatus(&list_, 1, 103, nullptr);
  EXPECT_EQ(list_.items[0].appendedText, nullptr);
  AddStatusNumber(&list_, 2, 123, 4000000000u);
  EXPECT_STREQ(list_.items[0].appendedText, "4000000000");
  EXPECT_STREQ(list_.items[0].messageText, "Illegal server information tag");
}

TEST_F(StatusTest, ErrorTextsByNumber) {
  char buffer[256];
  memset(buffer, 'x', sizeof buffer);
  GetTextForErrorMessage(150, buffer);
  EXPECT_STREQ(buffer, "Server name missing");
  GetTextForErrorMessage(4321, buffer);
  EXPECT_STREQ(buffer, "Message not in catalog; Message number = 4321");
  char *text = ZQGetTextForErrorMessage(91);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "RPC call failed");
  ZQFree(text);
}

// The server's list (a) merges into the caller's (b): errors and fatals of
// both first, the caller's before the server's, then the rest unsorted.
TEST_F(StatusTest, MergeRule) {
  static const struct {
    std::vector<Entry> server, caller, want;
  } kCases[] = {
      {{{1, 1}, {0, 2}}, {{2, 3}, {0, 4}}, {{2, 3}, {0, 4}, {1, 1}, {0, 2}}},
      {{{1, 1}}, {{0, 4}}, {{0, 4}, {1, 1}}},
      {{{3, 1}, {2, 2}, {0, 3}}, {{2, 4}, {1, 5}}, {{2, 4}, {3, 1}, {2, 2}, {1, 5}, {0, 3}}},
      {{}, {{1, 5}}, {{1, 5}}},
      {{{2, 7}}, {}, {{2, 7}}},
      {{}, {}, {}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(Dump(c.server) + " into " + Dump(c.caller));
    ZQStatusList a{}, b{};
    for (const Entry &e : c.server) AddStatus(&a, e.type, e.number, nullptr);
    for (const Entry &e : c.caller) AddStatus(&b, e.type, e.number, nullptr);
    EXPECT_EQ(MergeStatusLists(&a, &b, &b), &b);
    EXPECT_EQ(Dump(Entries(b)), Dump(c.want));
    EXPECT_EQ(a.numItems, 0u);
    EXPECT_EQ(a.items, nullptr);
    FreeZQStatusList(&b, 0);
  }
}

// Merging into a third list leaves both inputs empty.
TEST_F(StatusTest, MergeIntoAnotherList) {
  ZQStatusList a{}, b{};
  AddStatus(&a, 0, 1, "server");
  AddStatus(&b, 2, 2, "caller");
  MergeStatusLists(&a, &b, &list_);
  EXPECT_EQ(a.numItems + b.numItems, 0u);
  ASSERT_EQ(list_.numItems, 2u);
  EXPECT_STREQ(list_.items[0].appendedText, "caller");
  EXPECT_STREQ(list_.items[1].appendedText, "server");
}

TEST_F(StatusTest, ListedMessageNumbers) {
  static const struct {
    int32_t number;
    int listed;
  } kCases[] = {{49, 0}, {50, 1}, {89, 1}, {90, 0}, {8030, 0}, {8031, 1}, {8200, 1}, {8201, 0}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(IsListedMessageNumber(c.number) != 0, c.listed != 0);
  }
}

TEST_F(StatusTest, FailedAllocationLeavesTheListAsItWas) {
  if (!kCounting) GTEST_SKIP() << "needs the counting heap";
  AddStatus(&list_, 1, 103, "kept");
  for (long k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    FailAllocationAfter(k);
    EXPECT_EQ(AddStatus(&list_, 2, 150, "new"), 3);
    FailAllocationAfter(-1);
    ASSERT_EQ(list_.numItems, 1u);
    EXPECT_STREQ(list_.items[0].appendedText, "kept");
  }
  // Without room for the merged array the higher list is kept and 154
  // added to it; the other is released.
  ZQStatusList a{}, b{};
  AddStatus(&a, 2, 302, nullptr);
  AddStatus(&b, 1, 54, nullptr);
  FailAllocationAfter(0);
  MergeStatusLists(&a, &b, &b);
  FailAllocationAfter(-1);
  ASSERT_EQ(b.numItems, 2u);
  EXPECT_EQ(b.items[0].messageNum, 154);
  EXPECT_EQ(b.items[1].messageNum, 302);
  EXPECT_EQ(a.numItems, 0u);
  FreeZQStatusList(&b, 0);
}

}  // namespace statustest

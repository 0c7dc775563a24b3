// Name lists between the API's fixed-width names and the wire's counted
// texts, in place on one list record: what each form holds, names too long
// for the API, workflow attachments one by one and in lists, the selected
// elements of export items, and memory that runs out part way.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "heapcheck.h"
#include "replyhex.h"
#include "../../api/convert/zqcvnames.h"
#include "zqfree.h"

namespace namesitest {

class NamesTest : public HeapTest {
 protected:
  static ZQNameList *Names(std::initializer_list<const char *> names) {
    auto *l = New<ZQNameList>();
    l->numItems = static_cast<uint32_t>(names.size());
    l->items = NewArray<ZQNameType>(l->numItems);
    int i = 0;
    for (const char *n : names) strcpy(l->items[i++], n);
    return l;
  }
  // A received list as the decoding leaves it: each text with the length
  // the coding recorded.
  static void Received(ZQCountedTextList *l, const std::vector<std::pair<std::string, uint32_t>> &texts) {
    char word[16];
    snprintf(word, sizeof word, "%08zx", texts.size());
    std::string hex = word;
    for (const auto &[text, length] : texts) {
      snprintf(word, sizeof word, "%08x", length);
      hex += word;
      for (uint32_t i = 0; i < length; i++) {
        snprintf(word, sizeof word, "%02x", i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
        hex += word;
      }
      while (hex.size() % 8) hex += "00";
    }
    ASSERT_TRUE(DecodeHex(hex, xdr_ZQCountedTextList, l));
  }
  // Counted texts this side made, on the library's heap.
  static void Release(ZQCountedTextList *l) {
    for (uint32_t i = 0; i < l->numItems; i++) ZQFree(l->items[i].text);
    ZQFree(l->items);
    *l = {};
  }
  static std::vector<std::string> Of(const ZQNameList &l) { return {l.items, l.items + l.numItems}; }
};

TEST_F(NamesTest, NamesBecomeCountedTextsWithTheirTerminator) {
  ZQNameList *list = Names({"A", "", "Form"});
  ASSERT_EQ(ConvertNameListToWire(list), 0);
  auto *wire = reinterpret_cast<ZQCountedTextList *>(list);
  ASSERT_EQ(wire->numItems, 3u);
  static const struct {
    uint32_t length;
    const char *text;
  } kWant[] = {{2, "A"}, {1, ""}, {5, "Form"}};
  for (uint32_t i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(wire->items[i].length, kWant[i].length);
    EXPECT_EQ(memcmp(wire->items[i].text, kWant[i].text, kWant[i].length), 0);
  }
  Release(wire);
  ZQFree(list);
}

// A received name counts its characters, whether or not the coding counted
// a terminator: 254 pass, 255 are refused with 103 and an empty list.
TEST_F(NamesTest, ReceivedNamesLongerThanANameHolds) {
  const std::string max(254, 'm'), over(255, 'o');
  static const struct {
    const char *what;
    bool tooLong;
    uint32_t length;
    int want;
  } kCases[] = {
      {"254 and terminator", false, 255, 0},
      {"254 unconverted", false, 254, 0},
      {"255 and terminator", true, 256, 103},
      {"255 unconverted", true, 255, 103},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQCountedTextList wire{};
    Received(&wire, {{"first", 6}, {c.tooLong ? over : max, c.length}, {"", 0}});
    ZQNameList names{};
    EXPECT_EQ(ConvertWireNameList(&wire, &names), c.want);
    EXPECT_EQ(wire.items, nullptr);
    if (c.want) {
      EXPECT_EQ(names.numItems, 0u);
      EXPECT_EQ(names.items, nullptr);
    } else {
      EXPECT_EQ(Of(names), (std::vector<std::string>{"first", max, ""}));
    }
    FreeZQNameList(&names, FALSE);
  }
}

TEST_F(NamesTest, WorkflowAttachments) {
  ZQWorkflowConnectStruct none{};
  EXPECT_EQ(ConvertWorkflowConnectToWire(&none), 0);
  EXPECT_EQ(ConvertWireWorkflowConnect(&none), 0);
  EXPECT_EQ(ConvertWorkflowConnectToWire(nullptr), 0);
  ZQWorkflowConnectStruct noList{ZQWORKFLOW_CONN_SCHEMA_LIST, {nullptr}};
  EXPECT_EQ(ConvertWorkflowConnectToWire(&noList), 0);

  // Every attachment of a list is converted, the first failure reported.
  ZQWorkflowConnectList list{3, NewArray<ZQWorkflowConnectStruct>(3)};
  for (uint32_t i = 0; i < 3; i++) {
    list.items[i] = {ZQWORKFLOW_CONN_SCHEMA_LIST, {New<ZQNameList>()}};
    Received(reinterpret_cast<ZQCountedTextList *>(list.items[i].u.schemaList),
             {{i == 1 ? std::string(300, 'x') : "Form" + std::to_string(i), i == 1 ? 301u : 6u}});
  }
  EXPECT_EQ(ConvertWireWorkflowConnectList(&list), 103);
  EXPECT_EQ(Of(*list.items[0].u.schemaList), (std::vector<std::string>{"Form0"}));
  EXPECT_EQ(list.items[1].u.schemaList->numItems, 0u);
  EXPECT_EQ(Of(*list.items[2].u.schemaList), (std::vector<std::string>{"Form2"}));
  FreeZQWorkflowConnectList(&list, FALSE);
}

TEST_F(NamesTest, ExportItemsSelectedElements) {
  ZQStructItemList items{2, NewArray<ZQStructItemStruct>(2)};
  ZQNameList *selected = Names({"Field", "View"});
  items.items[1].selectedElements = *selected;
  ZQFree(selected);
  ASSERT_EQ(ConvertStructItemListToWire(&items), 0);
  EXPECT_EQ(items.items[0].selectedElements.numItems, 0u);
  auto *wire = reinterpret_cast<ZQCountedTextList *>(&items.items[1].selectedElements);
  ASSERT_EQ(wire->numItems, 2u);
  EXPECT_EQ(wire->items[1].length, 5u);
  EXPECT_STREQ(wire->items[1].text, "View");
  Release(wire);
  FreeZQStructItemList(&items, FALSE);
}

// Memory that runs out part way leaves the list empty and nothing behind.
TEST_F(NamesTest, AllocationFailuresLeaveTheListEmpty) {
  if (!kCounting) GTEST_SKIP();
  for (long fail = 0; fail < 3; fail++) {
    SCOPED_TRACE(fail);
    ZQNameList *list = Names({"A", "B"});
    FailAllocationAfter(fail);
    EXPECT_EQ(ConvertNameListToWire(list), 154);
    FailAllocationAfter(-1);
    EXPECT_EQ(list->numItems, 0u);
    EXPECT_EQ(list->items, nullptr);
    ZQFree(list);
  }
}

}  // namespace namesitest

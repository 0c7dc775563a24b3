// Status histories and diaries to and from the texts of their fields,
// through the exported calls: exact texts both ways, the checks that run
// before anything is allocated, and the cut of long user names.
#include <gtest/gtest.h>

#include <string>

#include "sessiontest.h"
#include "zqapi.h"

namespace historytest {

class HistoryTest : public SessionTest {};

ZQStatusHistoryStruct Item(int time, const char *user) {
  ZQStatusHistoryStruct item{};
  item.timeVal = time;
  snprintf(item.user, sizeof item.user, "%s", user);
  return item;
}

TEST_F(HistoryTest, StatusHistoryBothWays) {
  ZQStatusHistoryStruct items[] = {Item(1000, "ann"), Item(0, ""), Item(2000, "bob")};
  ZQStatusHistoryList list{3, items};
  const std::string expected = "1000\x04" "ann\x03\x03" "2000\x04" "bob\x03";
  char *text = nullptr;
  ASSERT_EQ(ZQEncodeStatusHistory(&control_, &list, &text, &status_), 0);
  EXPECT_EQ(std::string(text), expected);
  ZQFree(text);

  ZQStatusHistoryList decoded{};
  ASSERT_EQ(ZQDecodeStatusHistory(&control_, expected.c_str(), &decoded, &status_), 0);
  ASSERT_EQ(decoded.numItems, 3u);
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(decoded.items[i].timeVal, items[i].timeVal);
    EXPECT_STREQ(decoded.items[i].user, items[i].user);
  }
  FreeZQStatusHistoryList(&decoded, 0);
}

TEST_F(HistoryTest, EmptyHistoryHasNoText) {
  ZQStatusHistoryList empty{};
  char *text = reinterpret_cast<char *>(1);
  EXPECT_EQ(ZQEncodeStatusHistory(&control_, &empty, &text, &status_), 0);
  EXPECT_EQ(text, nullptr);
  ZQStatusHistoryList decoded{};
  EXPECT_EQ(ZQDecodeStatusHistory(&control_, "", &decoded, &status_), 0);
  EXPECT_EQ(decoded.numItems, 0u);
}

TEST_F(HistoryTest, BadStatusHistoryTexts) {
  static const char *const kCases[] = {"1000\x04" "ann", "1000\x04" "ann\x03" "2000", "1000ann\x03", "\x03x\x03"};
  for (const char *text : kCases) {
    SCOPED_TRACE(text);
    ZQStatusHistoryList decoded{};
    decoded.numItems = 9;
    EXPECT_EQ(ZQDecodeStatusHistory(&control_, text, &decoded, &status_), 2);
    EXPECT_EQ(status_.First(), 340);
    EXPECT_EQ(decoded.numItems, 0u);
    EXPECT_EQ(decoded.items, nullptr);
  }
}

TEST_F(HistoryTest, LongUsersAreCutToTheField) {
  std::string text = "5\x04" + std::string(40, 'u') + "\x03";
  ZQStatusHistoryList decoded{};
  ASSERT_EQ(ZQDecodeStatusHistory(&control_, text.c_str(), &decoded, &status_), 0);
  EXPECT_EQ(std::string(decoded.items[0].user), std::string(30, 'u'));
  FreeZQStatusHistoryList(&decoded, 0);

  text = "5\x04" + std::string(40, 'u') + "\x04hi\x03";
  ZQDiaryList diary{};
  ASSERT_EQ(ZQDecodeDiary(&control_, text.c_str(), &diary, &status_), 0);
  EXPECT_EQ(std::string(diary.items[0].user), std::string(30, 'u'));
  FreeZQDiaryList(&diary, 0);
}

TEST_F(HistoryTest, DiaryBothWays) {
  const std::string expected = "1000\x04" "ann\x04" "hello\x03" "2000\x04" "bob\x04\x03";
  ZQDiaryStruct entries[2] = {};
  entries[0].timeVal = 1000;
  snprintf(entries[0].user, sizeof entries[0].user, "ann");
  entries[0].value = const_cast<char *>("hello");
  entries[1].timeVal = 2000;
  snprintf(entries[1].user, sizeof entries[1].user, "bob");
  ZQDiaryList list{2, entries};
  char *text = nullptr;
  ASSERT_EQ(ZQEncodeDiary(&control_, &list, &text, &status_), 0);
  EXPECT_EQ(std::string(text), expected);
  ZQFree(text);

  ZQDiaryList decoded{};
  ASSERT_EQ(ZQDecodeDiary(&control_, expected.c_str(), &decoded, &status_), 0);
  ASSERT_EQ(decoded.numItems, 2u);
  EXPECT_EQ(decoded.items[0].timeVal, 1000);
  EXPECT_STREQ(decoded.items[0].user, "ann");
  EXPECT_STREQ(decoded.items[0].value, "hello");
  EXPECT_STREQ(decoded.items[1].user, "bob");
  EXPECT_STREQ(decoded.items[1].value, "");
  FreeZQDiaryList(&decoded, 0);
}

TEST_F(HistoryTest, BadDiaryTexts) {
  static const char *const kCases[] = {"1000\x04" "ann\x04" "hello", "1000\x04" "ann\x03", "1000\x03",
                                       "1000\x04" "a\x04" "b\x03" "x"};
  for (const char *text : kCases) {
    SCOPED_TRACE(text);
    ZQDiaryList decoded{};
    EXPECT_EQ(ZQDecodeDiary(&control_, text, &decoded, &status_), 2);
    EXPECT_EQ(status_.First(), 339);
    EXPECT_EQ(decoded.numItems, 0u);
  }
}

TEST_F(HistoryTest, MissingStatusListOrOutput) {
  ZQStatusHistoryList history{};
  ZQDiaryList diary{};
  char *text = nullptr;
  EXPECT_EQ(ZQEncodeStatusHistory(&control_, &history, &text, nullptr), 4);
  EXPECT_EQ(ZQDecodeStatusHistory(&control_, "", &history, nullptr), 4);
  EXPECT_EQ(ZQEncodeDiary(&control_, &diary, &text, nullptr), 4);
  EXPECT_EQ(ZQDecodeDiary(&control_, "", &diary, nullptr), 4);
  EXPECT_EQ(ZQEncodeStatusHistory(&control_, &history, nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 155);
  EXPECT_EQ(ZQDecodeStatusHistory(&control_, "", nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 155);
  EXPECT_EQ(ZQEncodeDiary(&control_, &diary, nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 155);
  EXPECT_EQ(ZQDecodeDiary(&control_, "", nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 155);
}

}  // namespace historytest

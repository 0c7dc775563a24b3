// The histories the server keeps as text: the status history by status
// value with the names of the form's status field, and the diary's entries
// in either order.
#include <string>
#include <vector>

#include "csvaluetest.h"

namespace csvalhisttest {

// 1/1/1971 1:00:05 PM and a day later.
const char kFirst[] = "31582805";
const char kSecond[] = "31669205";

std::string HistoryRows(const std::vector<CCSStatusHistoryValue::HistoryRow>& rows)
{
  std::string out;
  for (const auto& r : rows)
    out += std::string(r.name) + "|" + static_cast<const char*>(r.time) + "|" +
           static_cast<const char*>(r.user) + "\n";
  return out;
}

TEST_F(ValueTest, StatusHistoryRowsPerStatusValue)
{
  // Status 0 reached by Demo, 1 never, 2 by Admin.
  const std::string history = std::string(kFirst) + "\x04" "Demo\x03\x03" + kSecond + "\x04" "Admin\x03";
  CCSStatusHistoryValue v;
  v.SetDateFormat(1);
  v.SetFromText(history.c_str());
  ASSERT_EQ(v.GetErrorNumber(), 0);

  // Without a form: as many rows as the history has, named by number.
  std::vector<CCSStatusHistoryValue::HistoryRow> rows;
  v.GetHistoryTexts(rows, nullptr);
  EXPECT_EQ(HistoryRows(rows), "0|1/1/1971 1:00:05 PM|Demo\n1||\n2|1/2/1971 1:00:05 PM|Admin\n");
  EXPECT_EQ(ToText(v), "0\x02" "1/1/1971 1:00:05 PM\x02" "Demo\x01" "1\x02\x02\x01"
                       "2\x02" "1/2/1971 1:00:05 PM\x02" "Admin\x01");

  // With a form: one row per selection of field 7, names from it.
  AddField(7, kFieldTypeEnum, {"New", "Assigned", "Fixed", "Closed"});
  v.GetHistoryTexts(rows, &form_);
  EXPECT_EQ(HistoryRows(rows), "New|1/1/1971 1:00:05 PM|Demo\nAssigned||\nFixed|1/2/1971 1:00:05 PM|Admin\nClosed||\n");
  EXPECT_EQ(ToText(v, &form_), "0\x02" "1/1/1971 1:00:05 PM\x02" "Demo\x01" "1\x02\x02\x01"
                               "2\x02" "1/2/1971 1:00:05 PM\x02" "Admin\x01" "3\x02\x02\x01");

  // A text not in the history's form has no rows.
  v.SetFromText("not a history");
  v.GetHistoryTexts(rows, nullptr);
  EXPECT_TRUE(rows.empty());
}

TEST_F(ValueTest, DiaryHistoryInEitherOrder)
{
  const std::string diary = std::string(kFirst) + "\x04" "Demo\x04" "first\nline\x03" + kSecond +
                            "\x04" "Admin\x04" "second\x03";
  CCSDiaryValue v;
  v.SetDateFormat(1);
  v.SetFromText(diary.c_str());
  static const struct {
    bool compact;
    int order;
    const char* text;
  } kCases[] = {
      {false, 0,
       "1/2/1971 1:00:05 PM Admin\r\nsecond\r\n\r\n1/1/1971 1:00:05 PM Demo\r\nfirst\r\nline\r\n"},
      {false, 1,
       "1/1/1971 1:00:05 PM Demo\r\nfirst\r\nline\r\n\r\n1/2/1971 1:00:05 PM Admin\r\nsecond\r\n"},
      {true, 0, "1/2/1971 1:00:05 PM Admin\r\nsecond\r\n1/1/1971 1:00:05 PM Demo\r\nfirst\r\nline\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.compact) + " " + std::to_string(c.order));
    CGNString text("sentinel");
    v.FormatHistory(text, c.compact, false, c.order);
    EXPECT_STREQ(text, c.text);
  }
  EXPECT_EQ(Display(v), kCases[0].text);
  CGNString text("sentinel");
  v.GetDisplayText(text, 1, -1, 0x101);
  EXPECT_STREQ(text, kCases[1].text);

  // A new entry as typed shows as it is; an empty diary shows nothing.
  v.SetFromText("typed\nentry");
  EXPECT_EQ(Display(v), "typed\r\nentry");
  v.SetFromText("");
  EXPECT_EQ(Display(v), "");
}

}  // namespace csvalhisttest

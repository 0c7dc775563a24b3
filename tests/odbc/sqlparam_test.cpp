// Parameter values from an application's buffers: a date, time or
// timestamp with a field out of range is refused as it enters (9011), into
// every target, and leaves the parameter as it was; one in range is stored,
// and formatted whole for a text target.
#include <string.h>
#include <time.h>

#include <string>

#include <gtest/gtest.h>

#include "datetimecases.h"
#include "odbcconv.h"
#include "odbcmsg.h"
#include "sqleval.h"
#include "sqlfixture.h"

TEST_F(SqlTest, DateTimeParametersOutOfRangeAreRefused) {
  ASSERT_EQ(Prepare("SELECT a FROM t WHERE ts > ? AND day = ? AND a = ? AND {t '10:00:00'} = ?"), 0)
      << st_.messageArgument;
  const SDWORD stamp = tree_[0].node.root.firstParameter, day = Node(stamp).node.parameter.next,
               text = Node(day).node.parameter.next, time = Node(text).node.parameter.next;
  ASSERT_GE(time, 0);
  ASSERT_EQ(Node(stamp).valueType, SQL_TIMESTAMP);
  ASSERT_EQ(Node(day).valueType, SQL_DATE);
  ASSERT_EQ(Node(text).valueType, SQL_CHAR);
  ASSERT_EQ(Node(time).valueType, SQL_TIME);
  for (const DateTimeCase &c : kDateTimeCases) {
    SCOPED_TRACE(c.text);
    const std::string whole = c.text;
    const DATE_STRUCT date = c.Date();
    const TIME_STRUCT clock = c.Time();
    const struct {
      SWORD bufferType;
      const void *data;
      SDWORD length;
      SDWORD parameter;
      bool inRange;
      std::string text;  // what a text target holds
    } kBinds[] = {
        {SQL_C_TIMESTAMP, &c.value, 16, stamp, c.timestamp, ""},
        {SQL_C_BINARY, &c.value, 16, stamp, c.timestamp, ""},
        {SQL_C_DATE, &date, 6, stamp, c.date, ""},
        {SQL_C_DATE, &date, 6, day, c.date, ""},
        {SQL_C_BINARY, &date, 6, day, c.date, ""},
        {SQL_C_TIMESTAMP, &c.value, 16, day, c.timestamp, ""},
        {SQL_C_TIME, &clock, 6, time, c.time, ""},
        {SQL_C_BINARY, &clock, 6, time, c.time, ""},
        {SQL_C_TIMESTAMP, &c.value, 16, time, c.timestamp, ""},
        {SQL_C_TIMESTAMP, &c.value, 16, text, c.timestamp, whole},
        {SQL_C_DATE, &date, 6, text, c.date, c.DateText()},
        {SQL_C_TIME, &clock, 6, text, c.time, c.TimeText()},
    };
    for (const auto &b : kBinds) {
      SCOPED_TRACE(std::to_string(b.bufferType) + " into " + std::to_string(Node(b.parameter).valueType));
      ParseNode &p = Node(b.parameter);
      memset(&p.value, 0x5A, sizeof p.value);
      p.isNull = 1;
      const unsigned short rc = SetParameterValue(st_, tree_, b.parameter, nullptr, b.bufferType, b.data, b.length);
      if (!b.inRange) {
        EXPECT_EQ(rc, kOdbcOutOfRange);
        unsigned char untouched[sizeof p.value];
        memset(untouched, 0x5A, sizeof untouched);
        EXPECT_EQ(memcmp(&p.value, untouched, sizeof untouched), 0);
        EXPECT_EQ(p.isNull, 1);
        continue;
      }
      EXPECT_EQ(rc, 0);
      EXPECT_EQ(p.isNull, 0);
      if (p.valueType == SQL_CHAR) {
        EXPECT_EQ(p.value.text, b.text);
      } else if (p.valueType == SQL_TIMESTAMP && b.bufferType != SQL_C_DATE) {
        EXPECT_EQ(memcmp(&p.value.timestamp, &c.value, 16), 0);
      }
    }
  }
}

// A time bound to a timestamp parameter is that time on today's date by the
// local clock, as a time column read into a timestamp buffer is.
TEST_F(SqlTest, ATimeIntoATimestampParameterTakesTodaysDate) {
  ASSERT_EQ(Prepare("SELECT a FROM t WHERE ts > ?"), 0) << st_.messageArgument;
  const SDWORD stamp = tree_[0].node.root.firstParameter;
  ASSERT_EQ(Node(stamp).valueType, SQL_TIMESTAMP);
  const TIME_STRUCT clock{10, 30, 15};
  TIMESTAMP_STRUCT before{}, after{};
  UtilConvertCTimeToTIMESTAMP(time(nullptr), &before);
  memset(&Node(stamp).value, 0x5A, sizeof Node(stamp).value);
  ASSERT_EQ(SetParameterValue(st_, tree_, stamp, nullptr, SQL_C_TIME, &clock, 6), 0);
  UtilConvertCTimeToTIMESTAMP(time(nullptr), &after);
  const TIMESTAMP_STRUCT &ts = Node(stamp).value.timestamp;
  // Midnight may pass during the call: either day is today.
  const bool today = (ts.year == before.year && ts.month == before.month && ts.day == before.day) ||
                     (ts.year == after.year && ts.month == after.month && ts.day == after.day);
  EXPECT_TRUE(today) << ts.year << "-" << ts.month << "-" << ts.day;
  EXPECT_EQ(ts.hour, 10);
  EXPECT_EQ(ts.minute, 30);
  EXPECT_EQ(ts.second, 15);
  EXPECT_EQ(ts.fraction, 0u);
  EXPECT_EQ(Node(stamp).isNull, 0);
}

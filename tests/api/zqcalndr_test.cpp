// Calendar arithmetic of the client API: day numbers around the calendar
// switch and the ends of the range, validity, week numbers, date parts and
// their names, and adding to dates.
#include <limits.h>

#include <gtest/gtest.h>

#include "zqapi.h"

namespace zqcalndrtest {

struct Ymd {
  int y, m, d;
};

Ymd DateOf(int day) {
  Ymd r{-1, -1, -1};
  EXPECT_EQ(GetDatePart(ZQ_DATEPART_YEAR, day, &r.y), 0);
  EXPECT_EQ(GetDatePart(ZQ_DATEPART_MONTH, day, &r.m), 0);
  EXPECT_EQ(GetDatePart(ZQ_DATEPART_DAY, day, &r.d), 0);
  return r;
}

TEST(Calendar, DayNumbersToDatesAndParts) {
  static const struct {
    int day;
    Ymd date;
    int week, weekday;
  } kCases[] = {
      // Weeks before the switch follow the proleptic Gregorian weeks.
      {0, {-4712, 1, 1}, 48, 2},           // a Monday
      {2268992, {1500, 2, 29}, 10, 7},     // Julian leap day, a Saturday
      {2299160, {1582, 10, 4}, 41, 5},     // last Julian day, a Thursday
      {2299161, {1582, 10, 15}, 41, 6},    // first Gregorian day, a Friday
      {2440588, {1970, 1, 1}, 1, 5},
      {2451545, {2000, 1, 1}, 52, 7},      // Saturday, ISO week 52 of 1999
      {2453372, {2005, 1, 1}, 53, 7},
      {2453373, {2005, 1, 2}, 53, 1},
      {2453374, {2005, 1, 3}, 1, 2},
      {2453065, {2004, 2, 29}, 9, 1},
      {5373120, {9999, 1, 1}, 53, 6},     // week 53 of 9998
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.day);
    Ymd got = DateOf(c.day);
    EXPECT_EQ(got.y, c.date.y);
    EXPECT_EQ(got.m, c.date.m);
    EXPECT_EQ(got.d, c.date.d);
    int week = -1, weekday = -1;
    EXPECT_EQ(GetDatePart(ZQ_DATEPART_WEEK, c.day, &week), 0);
    EXPECT_EQ(GetDatePart(ZQ_DATEPART_WEEKDAY, c.day, &weekday), 0);
    EXPECT_EQ(week, c.week);
    EXPECT_EQ(weekday, c.weekday);
  }
  int out = 77;
  EXPECT_EQ(GetDatePart(0, 2451545, &out), ZQ_ERR_DATE_PART);
  EXPECT_EQ(GetDatePart(6, 2451545, &out), ZQ_ERR_DATE_PART);
  EXPECT_EQ(out, 77);
}

TEST(Calendar, DayNumberCalls) {
  static const struct {
    ZQDateStruct date;
    int day;
  } kCases[] = {
      {{2000, 1, 1}, 2451545},   {{1582, 10, 15}, 2299161}, {{1582, 10, 4}, 2299160},
      {{1500, 2, 29}, 2268992},  {{1500, 3, 1}, 2268993},   {{-4712, 1, 1}, 0},
      {{9999, 1, 1}, 5373120},   {{-43, 3, 15}, 1705426},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.day);
    ZQStatusStruct stale{};
    ZQStatusList status{1, &stale};
    ZQDateStruct date = c.date;
    int day = -7;
    EXPECT_EQ(ZQDateToJulianDate(nullptr, &date, &day, &status), 0);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(status.numItems, 0u);
    EXPECT_EQ(status.items, nullptr);
    ZQDateStruct back{-7, -7, -7};
    status = {1, &stale};
    EXPECT_EQ(ZQJulianDateToDate(nullptr, c.day, &back, &status), 0);
    EXPECT_EQ(back.year, c.date.year);
    EXPECT_EQ(back.month, c.date.month);
    EXPECT_EQ(back.day, c.date.day);
    EXPECT_EQ(status.numItems, 0u);
  }
  // No date check: 31 February counts on into March.
  ZQDateStruct feb31{2006, 2, 31};
  ZQStatusList status{};
  int day = -7;
  EXPECT_EQ(ZQDateToJulianDate(nullptr, &feb31, &day, &status), 0);
  EXPECT_EQ(day, 2453798);  // 3 March 2006
  day = -7;
  EXPECT_EQ(ZQDateToJulianDate(nullptr, &feb31, &day, nullptr), 4);
  EXPECT_EQ(day, -7);
}

// Adding no years converts the day to a date and back: every day of the range
// survives, across the switch and through the Julian leap days.
TEST(Calendar, DayNumbersRoundTripThroughDates) {
  for (int day = 0; day <= 5373120; day += 89) {
    int back = -1;
    ASSERT_EQ(AddToDate(ZQ_DATEPART_YEAR, 0, day, &back), 0);
    ASSERT_EQ(back, day);
    Ymd d = DateOf(day);
    ZQDateStruct date{d.y, d.m, d.d};
    ASSERT_TRUE(IsValidDate(&date)) << d.y << "-" << d.m << "-" << d.d;
  }
  // The day before the switch is followed directly by 15 October 1582.
  int next = 0;
  EXPECT_EQ(AddToDate(ZQ_DATEPART_DAY, 1, 2299160, &next), 0);
  EXPECT_EQ(next, 2299161);
}

TEST(Calendar, IsValidDate) {
  static const struct {
    ZQDateStruct date;
    bool valid;
  } kCases[] = {
      {{-4712, 1, 1}, true},   {{-4713, 12, 31}, false}, {{-4712, 2, 29}, true},
      {{0, 2, 29}, true},      {{1500, 2, 29}, true},    {{1582, 2, 29}, false},
      {{1582, 10, 4}, true},   {{1582, 10, 5}, false},   {{1582, 10, 10}, false},
      {{1582, 10, 14}, false}, {{1582, 10, 15}, true},   {{1700, 2, 29}, false},
      {{1900, 2, 29}, false},  {{2000, 2, 29}, true},    {{2000, 2, 30}, false},
      {{2006, 4, 31}, false},  {{2006, 13, 1}, false},   {{2006, 0, 1}, false},
      {{2006, 1, 0}, false},   {{2006, 1, 32}, false},   {{9999, 1, 1}, true},
      {{9999, 1, 2}, false},   {{10000, 1, 1}, false},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
    EXPECT_EQ(IsValidDate(&c.date) != 0, c.valid);
  }
}

TEST(Calendar, AddToDate) {
  static const struct {
    int part, count, day, result;
  } kCases[] = {
      {2, -1, 2453826, 2453795},    // 31 March 2006 -> 28 February 2006
      {2, 1, 2453036, 2453065},     // 31 January 2004 -> 29 February 2004
      {2, 13, 2453036, 2453431 - 1},// -> 28 February 2005
      {2, 1, 2268962, 2268992},     // 31 January 1500 -> 29 February 1500
      {1, 1, 2453065, 2453431},     // 29 February 2004 + 1 year -> 1 March 2005
      {3, 10, 2451545, 2451555},
      {4, -2, 2451545, 2451531},
      {3, -1, 0, 0},
      {4, 1, 5373120, 5373120},
      {1, INT_MAX, 2451545, 5373120},
      {1, INT_MIN, 2451545, 0},
      {2, -1, 0, 0},
      {2, INT_MAX, 2451545, 5373120},
      {3, INT_MAX, 5373120, 5373120},
      {4, INT_MIN, 2451545, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.part << " " << c.count << " " << c.day);
    int out = -7;
    EXPECT_EQ(AddToDate(c.part, c.count, c.day, &out), 0);
    EXPECT_EQ(out, c.result);
  }
  int out = -7;
  EXPECT_EQ(AddToDate(5, 1, 2451545, &out), ZQ_ERR_DATE_PART);
  EXPECT_EQ(AddToDate(0, 1, 2451545, &out), ZQ_ERR_DATE_PART);
  EXPECT_EQ(out, -7);
}

TEST(Calendar, DateDifference) {
  int out = -7;
  EXPECT_EQ(DateDifference(ZQ_DATEPART_DAY, 2451545, 2451555, &out), 0);
  EXPECT_EQ(out, 10);
  EXPECT_EQ(DateDifference(ZQ_DATEPART_DAY, 2451555, 2451545, &out), 0);
  EXPECT_EQ(out, -10);
  // Saturday 1 January 2000 to Sunday 2 January: one week start passed.
  EXPECT_EQ(DateDifference(ZQ_DATEPART_WEEK, 2451545, 2451546, &out), 0);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(DateDifference(ZQ_DATEPART_WEEK, 2451546, 2451552, &out), 0);
  EXPECT_EQ(out, 0);
  out = -7;
  EXPECT_EQ(DateDifference(ZQ_DATEPART_YEAR, 0, 1, &out), ZQ_ERR_DATE_PART);
  EXPECT_EQ(DateDifference(ZQ_DATEPART_WEEKDAY, 0, 1, &out), ZQ_ERR_DATE_PART);
  EXPECT_EQ(out, -7);
}

TEST(Calendar, DatePartNamesWithoutCatalog) {
  static const struct {
    int part, day;
    const char *name;
  } kCases[] = {
      {2, 2454075, "Decemeber"},  // 5 December 2006
      {2, 2451545, "January"},
      {5, 2451545, "Saturday"},
      {5, 2451546, "Sunday"},
      {5, 0, "Monday"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    char name[256] = "sentinel";
    EXPECT_EQ(GetDatePartName(c.part, c.day, name), 0);
    EXPECT_STREQ(name, c.name);
  }
  char name[256] = "sentinel";
  EXPECT_EQ(GetDatePartName(1, 2451545, name), ZQ_ERR_DATE_PART);
  EXPECT_EQ(GetDatePartName(3, 2451545, name), ZQ_ERR_DATE_PART);
  EXPECT_STREQ(name, "sentinel");
}

}  // namespace zqcalndrtest

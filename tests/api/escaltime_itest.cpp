// The escalation time check, case by case.
#include <gtest/gtest.h>

#include "zqescaltime.h"

namespace escaltimeitest {

TEST(EscalationTime, EachFaultHasItsNumber) {
  static const struct {
    const char *what;
    uint32_t type;
    int32_t interval;
    ZQDayStruct day;
    int expected;
  } kCases[] = {
      {"interval 0", ZQESCALATION_TYPE_INTERVAL, 0, {}, 247},
      {"interval -5", ZQESCALATION_TYPE_INTERVAL, -5, {}, 247},
      {"interval 1", ZQESCALATION_TYPE_INTERVAL, 1, {}, 0},
      {"schedule without days", ZQESCALATION_TYPE_TIMEMARK, 0, {0, 0, 1, 0}, 248},
      {"month days, no hours", ZQESCALATION_TYPE_TIMEMARK, 0, {4, 0, 0, 0}, 249},
      {"weekdays, no hours", ZQESCALATION_TYPE_TIMEMARK, 0, {0, 2, 0, 0}, 249},
      {"weekdays, hours, minute 59", ZQESCALATION_TYPE_TIMEMARK, 0, {0, 2, 8, 59}, 0},
      {"weekdays, hours, minute 60", ZQESCALATION_TYPE_TIMEMARK, 0, {0, 2, 8, 60}, 250},
      {"month days, hours, minute 0", ZQESCALATION_TYPE_TIMEMARK, 0, {1, 0, 1, 0}, 0},
      {"type 0", 0, 60, {}, 246},
      {"type 3", 3, 60, {}, 246},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQEscalationTimeStruct time{};
    time.escalationTmType = c.type;
    if (c.type == ZQESCALATION_TYPE_TIMEMARK)
      time.u.date = c.day;
    else
      time.u.interval = c.interval;
    EXPECT_EQ(CheckEscalationTime(&time), c.expected);
  }
  EXPECT_EQ(CheckEscalationTime(nullptr), 0);
}

}  // namespace escaltimeitest

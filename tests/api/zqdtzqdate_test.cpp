// Reading date-times with ZQDATE set before the first date call: its pattern
// is tried first, and its day-before-month order decides how the numeric
// "%D" dates read. The system locale stays United States English (LC_ALL,
// see CMakeLists.txt).
#include <windows.h>

#include <stdlib.h>
#include <time.h>

#include <string>

#include <gtest/gtest.h>

#include "zqdate.h"

namespace zqdtzqdatetest {

class ZqdateSet : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    _putenv("TZ=EST5EDT");
    _tzset();
    _putenv("ZQDATE=%d.%m.%Y %H:%M");
  }
  static void TearDownTestSuite() { _putenv("ZQDATE="); }
};

TEST_F(ZqdateSet, PatternFirstAndDayBeforeMonth) {
  static const struct {
    const char *text;
    const char *local;
  } kCases[] = {
      {"25.12.2006 14:07", "2006-12-25 14:07:00"},
      {"25/12/2006 10:00", "2006-12-25 10:00:00"},   // %D reads day first
      {"12/25/2006 1:05 PM", "2006-12-25 13:05:00"},  // the locale's own date
      {"25.12.2006 14:07 x", nullptr},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    int value = -7;
    unsigned char timeOfDay = 9;
    unsigned char ok = ParseDateTimeText(c.text, 0, &value, &timeOfDay);
    ASSERT_EQ(ok != 0, c.local != nullptr);
    if (!c.local) continue;
    time_t t = value;
    char buf[32];
    strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", localtime(&t));
    EXPECT_STREQ(buf, c.local);
  }
  // Day numbers read by the locale's date format, not by ZQDATE.
  int day = -7;
  EXPECT_EQ(ParseDateText(-1, "12/25/2006", &day), 0);
  EXPECT_EQ(day, 2454095);
}

}  // namespace zqdtzqdatetest

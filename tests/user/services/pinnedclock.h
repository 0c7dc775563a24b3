// A clock for the workflow log whose lines tests compare: always Mon Jan
// 02 2006 15:04:05, local time.
#pragma once

#include <ctime>

inline time_t PinnedClock()
{
  struct tm t = {};
  t.tm_year = 106;
  t.tm_mon = 0;
  t.tm_mday = 2;
  t.tm_hour = 15;
  t.tm_min = 4;
  t.tm_sec = 5;
  t.tm_isdst = -1;
  return mktime(&t);
}

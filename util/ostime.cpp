// The wall clock as seconds and microseconds, differences between readings in
// milliseconds, and the tick clock of the performance counters.
#include "ostime.h"

#include <windows.h>

namespace {

unsigned char g_perf = 0;

}  // namespace

void OSGetTime(long& seconds, long& microseconds) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  struct tm t = {};
  t.tm_year = now.wYear - 1900;
  t.tm_mon = now.wMonth - 1;
  t.tm_mday = now.wDay;
  t.tm_hour = now.wHour;
  t.tm_min = now.wMinute;
  t.tm_sec = now.wSecond;
  t.tm_isdst = -1;  // the run-time library decides
  seconds = static_cast<long>(mktime(&t));
  microseconds = now.wMilliseconds * 1000L;
}

long OSGetMsTimeDiff(long startSeconds, long startMicroseconds) {
  long seconds = 0, microseconds = 0;
  OSGetTime(seconds, microseconds);
  return OSGetMsTimeDiff(startSeconds, startMicroseconds, seconds, microseconds);
}

long OSGetMsTimeDiff(long startSeconds, long startMicroseconds, long endSeconds, long endMicroseconds) {
  return (endSeconds - startSeconds) * 1000 + (endMicroseconds - startMicroseconds) / 1000;
}

void OSSetPerf(unsigned char on) { g_perf = on; }

unsigned char OSGetPerf() { return g_perf; }

void OSPerfTime(long& seconds, long& microseconds) {
  if (g_perf == 0) return;
  const DWORD ticks = GetTickCount();
  seconds = static_cast<long>(ticks / 1000);
  microseconds = static_cast<long>(ticks % 1000) * 1000;
}

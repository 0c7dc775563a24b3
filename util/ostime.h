// Time measurement for the timing logs, the elapsed-time logger OSTime, the
// conversion of a UTC time to local time by the platform's zone rules, and
// the process time zone through which the date code switches TZ per thread.
#pragma once

#include <cstdarg>
#include <ctime>

#include "genstr.h"
#include "zcmnapi.h"

struct _TIME_ZONE_INFORMATION;

// A reading: seconds since 1970 as mktime gives them for the local wall
// clock, and microseconds within the second.
ZCMN_API void OSGetTime(long& seconds, long& microseconds);
ZCMN_API long OSGetMsTimeDiff(long startSeconds, long startMicroseconds);
ZCMN_API long OSGetMsTimeDiff(long startSeconds, long startMicroseconds, long endSeconds,
                              long endMicroseconds);

// The tick clock of the performance counters reads only while measuring is on;
// while it is off the caller's values stay as they were.
ZCMN_API void OSSetPerf(unsigned char on);
ZCMN_API unsigned char OSGetPerf();
ZCMN_API void OSPerfTime(long& seconds, long& microseconds);

// Local broken-down time of a UTC time by the platform's zone (or the given
// one), in the run-time library's shared buffer that the next gmtime or
// localtime overwrites; null when the time cannot be broken down.
ZCMN_API struct tm* GetLocalTimeFromUCT(const long* utc);
ZCMN_API struct tm* GetLocalTimeFromUCT(const long* utc, const _TIME_ZONE_INFORMATION& zone);

typedef void (*OSTimeLogHandler)(const char* text);

// Notes the time at construction and, while timing logs are on, writes
// "<message> : time <s> : elapsed ms <ms>" when logged and when destroyed.
// While logs are off it does nothing and allocates nothing.
class ZCMN_API OSTime {
 public:
  OSTime();
  explicit OSTime(const char* message);
  explicit OSTime(const CGNString& message);
  OSTime(const OSTime& other);
  OSTime& operator=(const OSTime& other);
  ~OSTime();

  void Reset();
  void Log();
  void Log(const char* message);
  void Log(const CGNString& message);
  void VaLog(const char* format, ...);
  void SetTraceMsg(const char* message);
  void SetTraceMsg(const CGNString& message);
  void SetVaTraceMsg(const char* format, ...);
  void SetLogHandler(OSTimeLogHandler handler);

  static void EnableLog(unsigned char on);
  static unsigned char LogEnabled();

  static unsigned char m_logEnabled;
  static long m_startTime;  // time() at the last change of m_logEnabled

 private:
  void SetFormatted(const char* format, va_list args);

  long m_startSeconds = 0;
  long m_startMicroseconds = 0;
  CGNString* m_message = nullptr;
  OSTimeLogHandler m_handler = nullptr;
};

// The process time zone. The date code calls SetThreadTZ before it converts,
// so that each thread converts in the zone its "timezone" variable names
// (the variable's value is the zone as a NUL-terminated text, as TZ takes it).
class ZCMN_API OSTimeZone {
 public:
  static OSTimeZone* GetInstance();
  static void Free();

  CGNString GetTZ() const;
  CGNString GetSystemTZ() const;
  void SetTZ(const char* zone);
  void SetThreadTZ();

  static OSTimeZone* m_instance;

 private:
  OSTimeZone();
  OSTimeZone(const OSTimeZone&) = delete;
  OSTimeZone& operator=(const OSTimeZone&) = delete;

  char m_assignment[128] = {};  // "TZ=<zone>" of the last setting made
  CGNString m_systemTZ;
};

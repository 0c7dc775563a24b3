// Performance logs: CGNPerf writes the timing lines of OSTime to the
// performance log file, and CGNCummPerf adds the milliseconds a scope takes
// to a counter owned by the caller (nested scopes on one counter count the
// outermost one once). The tick clock reads only while OSSetPerf is on.
#pragma once

#include <cstdio>

#include "genstr.h"
#include "ostime.h"
#include "zcmnapi.h"

class ZCMN_API CGNPerf : public OSTime {
 public:
  CGNPerf();
  explicit CGNPerf(const char* message);
  explicit CGNPerf(const CGNString& message);

  // Opens the log empty and switches timing logs on; false when it cannot
  // be created.
  static bool OpenFile(const char* path);
  // Timing logs stay on; their lines go nowhere until a file is open again.
  static void CloseFile();
  static bool ChangeFile(const char* path);
  static void LogHandler(const char* text);

  static FILE* perfFile;
};

// The callback hears 55 with the start time at a start and 66 with the end
// time at a stop (a null time from a scope that is not timing).
typedef void (*CGNCummPerfCallback)(void* time, int event);

class ZCMN_API CGNCummPerf {
 public:
  explicit CGNCummPerf(long* accumulator);
  ~CGNCummPerf();
  CGNCummPerf(const CGNCummPerf&) = delete;
  CGNCummPerf& operator=(const CGNCummPerf&) = delete;

  static void SetPerfCallBack(CGNCummPerfCallback callback);

  static CGNCummPerfCallback m_pcb;

 private:
  long m_saved = 0;
  long* m_accumulator;
  int m_owner = 0;
  long m_start[2] = {0, 0};  // seconds, microseconds as OSPerfTime gives them
};

// CGNTrace: categorised trace lines to a file and/or standard output,
// filtered by a 16-bit category mask, with an optional size limit after which
// the file starts again empty. CGNGlobalTrace is the process-wide trace and
// CGNTraceFileLine the "Line %5d in %s" text that ends a line.
//
// A line reads "%m/%d/%y %H:%M:%S :: " (date-time flag), "TID %d :: ",
// the category and " : " (in the file only when the category is not empty),
// the message, " : Line %5d in %s" (file-line flag and a text given), "\n".
#pragma once

#include <cstdio>

#include "genstr.h"
#include "osthread.h"
#include "zcmnapi.h"

class ZCMN_API CGNTrace {
 public:
  enum { OutputFile = 1, OutputStdout = 2 };

  CGNTrace();
  virtual ~CGNTrace();
  CGNTrace(const CGNTrace&) = delete;
  CGNTrace& operator=(const CGNTrace&) = delete;

  // Makes the lock; runs before the members that take it.
  bool Init();
  void ResetMask(short mask);
  // False, outputs unchanged, when the file is asked for but none is open.
  bool ResetOutput(signed char outputs);
  // Opens the file for appending, unbuffered, unless it is the one open;
  // false when the name is empty or the file cannot be opened.
  bool ResetOutput(signed char outputs, const CGNString& fileName, long sizeLimit);
  void ResetSize(long sizeLimit) { m_sizeLimit = sizeLimit; }
  void ResetFileLine(unsigned char on) { m_fileLine = on; }
  void EnableFileLine() { m_fileLine = 1; }
  void DisableFileLine() { m_fileLine = 0; }
  void EnableDateTime() { m_dateTime = 1; }
  void DisableDateTime() { m_dateTime = 0; }

  short GetTraceSetting() const { return m_mask; }
  void GetOutput(signed char& outputs, CGNString& fileName, long& sizeLimit) const;
  FILE* GetTraceFile() { return m_file; }
  // True when tracing is on and either mask holds all bits of the other.
  bool IsEnabled(short mask) const;

  // fileLine may be null. The second form takes its format from the
  // numbered texts (OSLoadString).
  void WriteMsg(const char* fileLine, short mask, const char* category, const char* format, ...)
      __attribute__((format(ms_printf, 5, 6)));
  void WriteMsg(const char* fileLine, short mask, const char* category, long messageId, ...);

 protected:
  void WriteLine(const char* fileLine, const char* category, const char* format, va_list args);
  void CloseFile();

  signed char m_outputs;
  CGNString m_fileName;
  short m_mask;
  FILE* m_file;
  long m_sizeLimit;  // bytes; 0 = none
  unsigned char m_dateTime;
  unsigned char m_fileLine;
  _osmutex* m_lock;
};

class ZCMN_API CGNGlobalTrace : public CGNTrace {
 public:
  // Made on the first call, without Init: the program calls Init once.
  static CGNGlobalTrace* Instance();
  static void Free();

  static CGNGlobalTrace* m_pInstance;

 private:
  CGNGlobalTrace() = default;
  ~CGNGlobalTrace() override = default;
};

class ZCMN_API CGNTraceFileLine : public CGNString {
 public:
  CGNTraceFileLine(int line, const char* file);
  ~CGNTraceFileLine() override;
};

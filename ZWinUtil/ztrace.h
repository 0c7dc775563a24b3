// ZTrace writes numbered entries ("1", "2", ...) into a section of the host
// application's profile while the switch key of that section is on; the
// first entry of a run clears the previous run's entries and writes a
// timestamp. ZMethodTrace writes "enter" and "exit" entries of a method
// through the library's global ZTrace.
#pragma once

#include <mutex>

#include "afxstr.h"
#include "zwutlapi.h"

class ZWUTL_API ZTrace {
 public:
  ZTrace(int clearPending = 1, unsigned long level = 0x11111111, const char* section = "Debug",
         const char* switchKey = "Trace", int firstEntry = 1);
  virtual ~ZTrace();
  ZTrace(const ZTrace&) = delete;
  ZTrace& operator=(const ZTrace&) = delete;

  // Removes the entries from the first one up, and the timestamp.
  virtual void Clear();
  // One entry each; 0 when nothing was written.
  virtual int Trace(int value, unsigned long traceClass);
  virtual int Trace(const char* text, unsigned long traceClass);

  int IsTracing();
  unsigned long GetLevel() const { return m_level; }
  void SetLevel(unsigned long level) { m_level = level; }
  int IsTraceLevel(unsigned long traceClass) const { return int(traceClass & m_level); }
  // Writes the run's start time and re-reads the level ("Level").
  void SetTimestamp();

 private:
  // The key of the next entry, or empty when nothing is to be written.
  CString NextKey(unsigned long traceClass);

  int m_clearPending;
  unsigned long m_level;
  CString m_section;
  CString m_switchKey;
  CString m_timestampKey;
  int m_firstEntry;
  int m_nextEntry;
  // Login threads trace too: entries are numbered one at a time.
  std::recursive_mutex m_lock;
};

class ZWUTL_API ZMethodTrace {
 public:
  ZMethodTrace(const char* source, const char* method, unsigned long mask);
  virtual ~ZMethodTrace();
  ZMethodTrace(const ZMethodTrace&) = delete;
  ZMethodTrace& operator=(const ZMethodTrace&) = delete;

  virtual int Trace(int value, unsigned long traceClass);
  virtual int Trace(const char* text, unsigned long traceClass);

 private:
  CString m_source;
  CString m_method;
  unsigned long m_mask;
};

// The library's trace: section "Debug", switch "Trace", entries from 1.
ZWUTL_API ZTrace& ZGlobalTrace();

// The mask of the library's own method traces.
constexpr unsigned long kZMethodTraceMask = 0x11111111;

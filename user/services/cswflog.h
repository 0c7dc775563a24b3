// CWorkflowLog: the user client's one workflow log, shared by every window
// and session of the process. It holds which of the five logs the user
// switched on (active links, macros, filters, SQL, API) and the text
// waiting to be written. Lines carry their tag ("<ACTL> " active links,
// "<MACR> " macros, "<WFLG> " the log's own switching and log-ins) and
// their indent in blanks; a flushed line goes out,
// with what waited before it, as one message of the global trace under
// mask 514, which CUserWorkspace::ApplyLoggingSettings points at the
// user's log file. Without that output the text is dropped.
#pragma once

#include <ctime>

#include "genstr.h"

class CUserPreferences;

class CWorkflowLog {
public:
  // The five switches from the user's "Logging" preferences ("1" is on).
  void SetSwitches(const CUserPreferences& prefs);
  // Whether any of the five is on.
  bool IsEnabled() const;
  bool IsActiveLinkLogOn() const { return m_bActiveLink; }
  bool IsMacroLogOn() const { return m_bMacro; }

  void WriteActiveLinkTrace(const char* pszText, int nIndent, bool bFlush);
  void WriteMacroTrace(const char* pszText, int nIndent, bool bFlush);
  // "/* <local time> */" and a line feed; the time is "%a %b %d %Y
  // %H:%M:%S" of the log's clock, the system clock unless SetClock pinned
  // another.
  void FormatTimestamp(CGNString& text) const;
  // That text as an "<ACTL> " line, not flushed: the first line of an
  // active-link trace block.
  void WriteActiveLinkTimestamp();
  // That text as a "<MACR> " line, not flushed: the first line of a macro
  // file's trace.
  void WriteMacroLogHeader();
  void SetClock(time_t (*pfnClock)()) { m_pfnClock = pfnClock; }
  // One "<WFLG> " line: the log switched on or off (the caller's text).
  void WriteLogSwitchTrace(const char* pszText);
  // "<WFLG> Log-in -- <user>": a user logged in (never the password).
  void WriteLoginTrace(const char* pszUser);

private:
  void Write(const char* pszTag, const char* pszText, int nIndent, bool bFlush);

  bool m_bActiveLink = false, m_bMacro = false, m_bFilter = false, m_bSQL = false, m_bAPI = false;
  CGNString m_pending;
  time_t (*m_pfnClock)() = nullptr;
};

// The process's workflow log, made on the first call.
CWorkflowLog& GetWorkflowLog();

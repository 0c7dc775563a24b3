// Profile trace: entries go through the application's profile functions, so
// they land in its registry key or ini file, whichever the host chose.
#include "ztrace.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "afxapp.h"

ZTrace::ZTrace(int clearPending, unsigned long level, const char* section, const char* switchKey, int firstEntry)
    : m_clearPending(clearPending), m_level(level), m_section(section), m_switchKey(switchKey),
      m_firstEntry(firstEntry), m_nextEntry(firstEntry) {
  m_timestampKey.Format("%s%i", "Timestamp", firstEntry);
}

ZTrace::~ZTrace() = default;

int ZTrace::IsTracing() {
  CWinApp* app = AfxGetApp();
  if (m_section.IsEmpty() || m_switchKey.IsEmpty() || !app || app->m_strProfileName.IsEmpty()) return 0;
  return app->GetProfileInt(m_section, m_switchKey, 0) != 0;
}

CString ZTrace::NextKey(unsigned long traceClass) {
  if (!IsTracing() || !(traceClass & m_level)) return CString();
  if (m_clearPending) {
    Clear();
    m_clearPending = 0;
  }
  if (m_nextEntry <= m_firstEntry) SetTimestamp();
  CString key;
  key.Format("%i", m_nextEntry++);
  return key;
}

int ZTrace::Trace(int value, unsigned long traceClass) {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  CString key = NextKey(traceClass);
  return key.IsEmpty() ? 0 : AfxGetApp()->WriteProfileInt(m_section, key, value);
}

int ZTrace::Trace(const char* text, unsigned long traceClass) {
  if (!text) return 0;
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  CString key = NextKey(traceClass);
  if (key.IsEmpty()) return 0;
  // An entry is one line: in an ini profile a traced text's line break
  // would start lines read as other keys (the switch among them) or
  // sections, so breaks are written as blanks.
  std::string line(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return AfxGetApp()->WriteProfileString(m_section, key, line.c_str());
}

void ZTrace::Clear() {
  CWinApp* app = AfxGetApp();
  if (m_section.IsEmpty() || m_switchKey.IsEmpty() || !app) return;
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  for (int n = m_firstEntry;; ++n) {
    CString key;
    key.Format("%i", n);
    if (app->GetProfileString(m_section, key, "").IsEmpty()) break;
    if (!app->WriteProfileString(m_section, key, nullptr)) break;
  }
  app->WriteProfileString(m_section, m_timestampKey, nullptr);
  m_nextEntry = m_firstEntry;
}

void ZTrace::SetTimestamp() {
  CWinApp* app = AfxGetApp();
  if (m_timestampKey.IsEmpty() || !app) return;
  char now[128] = "";
  time_t t = time(nullptr);
  strftime(now, sizeof now, "%c", localtime(&t));
  app->WriteProfileString(m_section, m_timestampKey, now);
  m_level = app->GetProfileInt(m_section, "Level", int(m_level));
}

ZTrace& ZGlobalTrace() {
  static ZTrace trace;
  return trace;
}

ZMethodTrace::ZMethodTrace(const char* source, const char* method, unsigned long mask)
    : m_source(source), m_method(method), m_mask(mask) {
  ZGlobalTrace().Trace(m_source + ":" + m_method + ":Enter", m_mask);
}

ZMethodTrace::~ZMethodTrace() { ZGlobalTrace().Trace(m_source + ":" + m_method + ":Exit", m_mask); }

int ZMethodTrace::Trace(int value, unsigned long traceClass) { return ZGlobalTrace().Trace(value, traceClass); }

int ZMethodTrace::Trace(const char* text, unsigned long traceClass) {
  return ZGlobalTrace().Trace(text, traceClass);
}

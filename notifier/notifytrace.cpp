// The alert log: a text file the alert client appends what it receives to,
// flushed after every entry. A file that cannot be opened turns logging
// off until it is switched on again.
#include <share.h>

#include <ctime>

#include "notifyapp.h"
#include "notifyres.h"

void CNotifierApp::Trace(const char* format, const char* argument) {
  if (!m_bLogging || !m_pLogFile) return;
  if (argument) {
    CString text;
    text.Format(format, argument);
    fputs(text, m_pLogFile.get());
  } else {
    fputs(format, m_pLogFile.get());
  }
  fflush(m_pLogFile.get());
}

void CNotifierApp::EnableLogging(bool on) {
  m_bLogging = on;
  if (!m_logFileName.IsEmpty()) SetLogFile(CString(m_logFileName));
}

void CNotifierApp::SetLogFile(const char* name) {
  m_logFileName = name;
  m_pLogFile.reset();
  if (!m_bLogging || m_logFileName.IsEmpty()) return;
  // Text mode, appended to, others may read but not write.
  m_pLogFile.reset(_fsopen(m_logFileName, "a", _SH_DENYWR));
  if (m_pLogFile) return;
  m_bLogging = 0;
  AfxMessageBox(IDS_ALERT_LOG_FAILED, MB_OK | MB_ICONWARNING);
}

void CNotifierApp::TraceLoginStart() {
  time_t now = time(nullptr);
  const tm* local = localtime(&now);
  CString text;
  text.Format(LoadText(IDS_ALERT_LOG_HEADER), local ? asctime(local) : "\n", static_cast<const char*>(m_user));
  Trace(text, nullptr);
}

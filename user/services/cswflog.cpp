// The workflow log's switches and its tagged lines (see cswflog.h).
#include "cswflog.h"

#include "cspref.h"
#include "gntrace.h"

void CWorkflowLog::SetSwitches(const CUserPreferences& prefs)
{
  m_bActiveLink = prefs.ActiveLinkLogEnabled == "1";
  m_bMacro = prefs.MacroLogEnabled == "1";
  m_bFilter = prefs.FilterLogEnabled == "1";
  m_bSQL = prefs.SQLLogEnabled == "1";
  m_bAPI = prefs.APILogEnabled == "1";
}

bool CWorkflowLog::IsEnabled() const { return m_bActiveLink || m_bMacro || m_bFilter || m_bSQL || m_bAPI; }

void CWorkflowLog::WriteActiveLinkTrace(const char* pszText, int nIndent, bool bFlush)
{
  Write("<ACTL> ", pszText, nIndent, bFlush);
}

void CWorkflowLog::WriteMacroTrace(const char* pszText, int nIndent, bool bFlush)
{
  Write("<MACR> ", pszText, nIndent, bFlush);
}

void CWorkflowLog::FormatTimestamp(CGNString& text) const
{
  const time_t now = m_pfnClock ? m_pfnClock() : time(nullptr);
  char stamp[64] = "";
  if (const struct tm* pLocal = localtime(&now))
    strftime(stamp, sizeof stamp, "%a %b %d %Y %H:%M:%S", pLocal);
  text = "/* ";
  text += stamp;
  text += " */\n";
}

void CWorkflowLog::WriteActiveLinkTimestamp()
{
  CGNString line;
  FormatTimestamp(line);
  WriteActiveLinkTrace(line, 0, false);
}

void CWorkflowLog::WriteMacroLogHeader()
{
  CGNString line;
  FormatTimestamp(line);
  WriteMacroTrace(line, 0, false);
}

void CWorkflowLog::WriteLogSwitchTrace(const char* pszText) { Write("<WFLG> ", pszText, 0, true); }

void CWorkflowLog::WriteLoginTrace(const char* pszUser)
{
  CGNString text("Log-in -- ");
  text += pszUser ? pszUser : "";
  Write("<WFLG> ", text, 0, true);
}

void CWorkflowLog::Write(const char* pszTag, const char* pszText, int nIndent, bool bFlush)
{
  m_pending += pszTag;
  for (int i = 0; i < nIndent; ++i)
    m_pending += ' ';
  m_pending += pszText ? pszText : "";
  if (!bFlush)
    return;
  // The text goes as an argument: a "%" in a field value is no format.
  CGNGlobalTrace::Instance()->WriteMsg(nullptr, 514, "", "%s", static_cast<const char*>(m_pending));
  m_pending.Empty();
}

CWorkflowLog& GetWorkflowLog()
{
  static CWorkflowLog log;
  return log;
}

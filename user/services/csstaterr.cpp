// Status errors shown in the session's message box (see csstaterr.h).
#include "csstaterr.h"

#include "csadapter.h"
#include "zfcmsgcat.h"

namespace {

int HighestSeverity(CZQStatusList& status)
{
  int n = CZQError::kNote;
  for (int i = 0; i < status.GetCount(); ++i) {
    const int type = status.GetItem(i)->GetMessageType();
    n = type >= 2 ? CZQError::kError : type == 1 && n < CZQError::kWarning ? CZQError::kWarning : n;
  }
  return n;
}

}  // namespace

CCSStatusError::CCSStatusError(CAppAdapter* pSession, int nMessage, CZQStatusList& status) : m_pSession(pSession)
{
  if (nMessage > 0)
    GetMessageTextByNumber(GetMessageCatalog(), m_text, nMessage);
  SetStatusList(&status);
  SetSeverity(HighestSeverity(status));
}

int CCSStatusError::Report()
{
  CZQStatusList& status = *GetStatusList();
  CGNString text = m_text;
  if (status.GetCount() > 0) {
    m_pSession->HandleConnectedElsewhere(status, true);
    CGNString lines;
    status.ToText(lines);
    text += "\r\n";
    text += lines;
  }
  return m_pSession->ShowMessage(text, GetSeverity());
}

CCSError::CCSError(CAppAdapter* pSession, int nMessage) : m_pSession(pSession), m_nMessage(nMessage)
{
  SetStatusList(&m_status);
}

int CCSError::Report()
{
  CCSStatusError error(m_pSession, m_nMessage, m_status);
  return error.Report();
}

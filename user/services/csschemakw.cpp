// The form's own keywords: the user, the form and its server, and the
// port of the server connection; every other keyword goes to the session.
#include <cstdio>

#include "csadapter.h"
#include "csschema.h"
#include "csworkspace.h"
#include "cswfkeyword.h"
#include "zfcform.h"
#include "zfcserver.h"

namespace {

CZQServer* ServerOf(CCSSchema& form)
{
  CUserWorkspace* pWorkspace = form.GetSession() ? form.GetSession()->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetServer(form.GetServerName().GetName()) : nullptr;
}

}  // namespace

void CCSSchema::GetKeywordValue(CGNString& text, int nKeyword)
{
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  switch (nKeyword) {
  case kKeywordUser:
    if (pWorkspace)
      text = pWorkspace->GetUserName();
    break;
  case kKeywordSchema:
    if (m_pSchema)
      text = m_pSchema->m_name.GetName();
    break;
  case kKeywordServer:
    text = m_server.GetName();
    break;
  case kKeywordTcpPort:
    if (CZQServer* pServer = ServerOf(*this))
      text.sprintf("%ld", long(pServer->GetPort()));
    break;
  default:
    if (m_pSession)
      m_pSession->GetStartupText(text, nKeyword);
    break;
  }
}

bool CCSSchema::GetNumericKeywordValue(long& n, int nKeyword)
{
  CZQServer* pServer = nKeyword == kKeywordTcpPort ? ServerOf(*this) : nullptr;
  if (!pServer)
    return false;
  n = pServer->GetPort();
  return true;
}

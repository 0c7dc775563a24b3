// The session's workspace and factories (see cssession.h).
#include "cssession.h"

CQDKSession::CQDKSession(CZQSession& session, const char* pszHome, const char* pszUser)
    : m_workspace(session, pszHome, pszUser),
      m_pSchemaFactory(new CCSSchemaFactory()),
      m_pMenuFactory(new CCSMenuFactory())
{
  m_pSchemaFactory->SetOwnerSession(this);
  m_pMenuFactory->SetOwnerSession(this);
  m_pSchemaFactory->SetMenuFactory(m_pMenuFactory.get());
}

CQDKSession::~CQDKSession() = default;

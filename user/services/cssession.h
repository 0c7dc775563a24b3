// CQDKSession as the definition caches use it: the user client's session
// owning the workspace and the two definition factories (its virtual
// operations 57 and 58). Windows, macros, reports and the adapter interface
// come with the session itself.
#pragma once

#include <memory>

#include "csfactry.h"
#include "csmenufactry.h"
#include "csworkspace.h"

class CQDKSession {
public:
  CQDKSession(CZQSession& session, const char* pszHome, const char* pszUser);
  CQDKSession(const CQDKSession&) = delete;
  CQDKSession& operator=(const CQDKSession&) = delete;
  virtual ~CQDKSession();

  CUserWorkspace& GetWorkspace() { return m_workspace; }
  virtual CCSSchemaFactory* GetSchemaFactory() { return m_pSchemaFactory.get(); }
  virtual CCSMenuFactory* GetMenuFactory() { return m_pMenuFactory.get(); }

private:
  CUserWorkspace m_workspace;
  std::unique_ptr<CCSSchemaFactory> m_pSchemaFactory;
  std::unique_ptr<CCSMenuFactory> m_pMenuFactory;
};

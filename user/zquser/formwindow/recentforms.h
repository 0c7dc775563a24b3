// CRecentForms: the user's recently used forms and requests as the form
// windows add to them. The object list's recent lists keep them and are the one instance
// (CRecentLists), so a form window adds its form without knowing the
// object list.
#pragma once

#include "appservice.h"

class CRecentForms : public CAppService<CRecentForms> {
public:
  // The form at the top of the recent forms of its mode: search, else new
  // request.
  virtual void AddRecentForm(const char* pszForm, const char* pszServer, bool bSearch) = 0;
  // The request at the top of the recent requests, with its title when
  // the form has one (empty otherwise).
  virtual void AddRecentRequest(const char* pszForm, const char* pszServer, const char* pszId,
                                const char* pszTitle) = 0;

protected:
  ~CRecentForms() = default;
};

// The application's recent forms (null when the process has none).
inline CRecentForms* GetRecentForms() { return CRecentForms::GetInstance(); }

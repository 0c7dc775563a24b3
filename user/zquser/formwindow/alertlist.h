// CAlertList: the servers whose alerts the user client lists (one item per
// server of the default session that names an alert form, in the session's
// order, with its two alert sources) and the window listing them. The
// application owns the one instance.
#pragma once

#include <vector>

#include "alertforms.h"
#include "appservice.h"
#include "genstr.h"

class CMDIFormDoc;

class CAlertList : public CAppService<CAlertList> {
public:
  // The servers, rebuilt when marked stale (a login or logout marks it).
  const std::vector<CAlertForm>& GetAlertFormList();
  void MarkAlertFormListStale() { m_bAlertFormsStale = true; }
  // A window listing the alerts of every server of the list (a search
  // window of the first server's alert form); its document, or null when
  // no server names an alert form or none opened, which the program says
  // in a box and hands to the caller in `pReason` (an automation client
  // reports it too).
  CMDIFormDoc* OpenAlertList(CGNString* pReason = nullptr);

private:
  std::vector<CAlertForm> m_alertForms;
  bool m_bAlertFormsStale = true;
};

// The application's alert list (null when the process has no user client
// application).
inline CAlertList* GetAlertList() { return CAlertList::GetInstance(); }

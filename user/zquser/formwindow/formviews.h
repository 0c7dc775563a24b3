// CFormViews: the program's form-type windows as the sessions see them:
// the active one, the views of a session (the main window's MDI children
// and the session's running dialog forms), the adapters of its form
// windows by mode, and the registry of open form windows by name. The
// application owns the one instance; windows reach it through
// GetFormViews().
#pragma once

#include <vector>

#include "appservice.h"
#include "schemawndlist.h"

class CAppAdapter;
class CGNList;
class CMDISchemaView;
class CQDKSchemaAdapter;
class CSchemaAdapter;

class CFormViews : public CAppService<CFormViews> {
public:
  // The adapter of the active MDI child's form-type view; null when none
  // is.
  CQDKSchemaAdapter* GetActiveSchemaAdapter();
  // Empty the list, then add the view of every open form window,
  // customize view, customize-defaults view and dialog form of the
  // session: the default session's for GetOpenViews.
  void GetOpenViews(std::vector<CMDISchemaView*>& views);
  void GetViewsOfSession(std::vector<CMDISchemaView*>& views, CAppAdapter* pSession);
  // Appends (as CSchemaAdapter*) the adapters of the session's form
  // windows, dialog forms left out: all of them (mode 0), or those in
  // search (2) or submit (1) mode.
  void GetFormWindowAdapters(CGNList& windows, CAppAdapter* pSession, int nMode);

  // The registry of open form windows: enters the window under the name,
  // opened from the window registered as the parent, with the adapter's
  // number; false for an empty or taken name. A window leaves the registry
  // when its adapter goes.
  bool RegisterWindow(const CSchemaAdapter& window, const char* pszName, const char* pszParent);
  void UnregisterWindow(const CSchemaAdapter& window);
  // The session's window whose adapter has the number; null when none.
  CQDKSchemaAdapter* FindWindowByNumber(CAppAdapter* pSession, long number);
  CSchemaWndList& GetSchemaWndList() { return m_schemaWnds; }

private:
  CSchemaWndList m_schemaWnds;
};

inline CFormViews* GetFormViews() { return CFormViews::GetInstance(); }

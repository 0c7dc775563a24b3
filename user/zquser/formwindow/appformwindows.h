// CAppFormWindows: what the application asks of its form windows. The form
// window layer implements this interface, and so registers it while it
// lives.
#pragma once

#include "appservice.h"

class CCSFieldInstance;
class CMDIFormDoc;
class CMDISchemaView;
class COpenWindowInfo;
class CZQStatusList;

class CAppFormWindows : public CAppService<CAppFormWindows> {
public:
  // A new window for the form in submit (1) or search (2) mode, the
  // record's mode set; its document or null. Messages go to pStatus when
  // given.
  virtual CMDIFormDoc* OpenSubmitWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                        CZQStatusList* pStatus) = 0;
  virtual CMDIFormDoc* OpenSearchWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                        CZQStatusList* pStatus) = 0;
  // The save-all step: true when every window closed.
  virtual bool CloseAllWindows() = 0;
  // A window refused to close during the save-all step.
  virtual void SetCloseErrorsIgnored() = 0;
  // A shared global field changed in the origin's window: the other
  // windows take it, and with bKeep so do the windows opened later.
  virtual void ShareGlobalFieldValue(CCSFieldInstance& field, CMDISchemaView* pOrigin, bool bKeep) = 0;

protected:
  ~CAppFormWindows() = default;
};

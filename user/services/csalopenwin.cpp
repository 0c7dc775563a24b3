// The Open Dialog action (type 11): opens another window from workflow.
// Its server, form and view names are expanded against the current window
// ("@" is that window's server, also when a reference gives it), then the
// window mode chooses: modes 1 to 11 (search, submit and the windows and
// reports of found entries) are not in this client yet and are skipped
// with the user's warning; mode 0 and any other value run the form as a
// modal dialog over the window through the host's dialog slot, which
// fills the dialog's input fields from this window and writes its output
// values back here when the dialog is accepted.
#include "csalengine.h"

#include <cstring>

#include "csadapter.h"
#include "csdlgrequest.h"
#include "csmsg.h"
#include "csschema.h"
#include "cssetsource.h"
#include "cswinadapter.h"
#include "zfcactn.h"
#include "zfcmember.h"

namespace {

constexpr int32_t kFirstWindowMode = 1, kLastWindowMode = 11;

// The expanded server name; "@" before or after the expansion is the
// window's server.
CGNString OpenServerName(CSchemaAdapter& window, const char* pszServer)
{
  CGNString name = strcmp(pszServer, "@") == 0 ? window.GetServerName() : CGNString(pszServer);
  name = ExpandNameForWindow(window, name);
  if (name == "@")
    name = window.GetServerName();
  return name;
}

}  // namespace

bool CActiveLinkEngine::PerformOpenWindowAction(CZQActiveLink& link, int, CZQActionStruct& action,
                                                CSchemaAdapter& window, CCSFieldInstanceList&, CZQStatusList& status,
                                                CZQCallGuideStruct*)
{
  if (!action.GetOpenDialog())
    return false;
  // A copy: the cached action keeps its references for the next run.
  CZQOpenDlgStruct open(*action.GetOpenDialog());
  CDialogWindowRequest request;
  request.server = OpenServerName(window, open.GetServerName());
  request.form = ExpandNameForWindow(window, open.GetFormName());
  const CZQNameType view(ExpandNameForWindow(window, open.GetViewLabel()));
  TraceMessage(IDS_SERVER_TRACE, 11, false, static_cast<const char*>(request.server));
  TraceMessage(IDS_SCHEMA_TRACE, 11, false, static_cast<const char*>(request.form));
  TraceMessage(IDS_VIEW_TRACE, 11, false, view.GetName());
  const int32_t mode = open.GetWindowMode();
  if (mode >= kFirstWindowMode && mode <= kLastWindowMode) {
    SkipUnavailableAction(IDS_ACTION_OPEN_DIALOG, link, status);
    return true;
  }
  CAppAdapter* pApp = window.GetAppAdapter();
  if (!pApp)
    return false;
  request.pCaller = &window;
  request.pViewName = &view;
  request.input = open.GetInputMapping();
  request.output = open.GetOutputMapping();
  request.bCloseBox = open.GetCloseBox();
  if (CCSSchema* pForm = window.GetSchema())
    request.title = pForm->GetWindowIdText();
  return pApp->RunDialogWindow(request);
}

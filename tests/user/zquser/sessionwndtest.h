// What the window adapter and session window tests share: the program's
// main window and form windows over the test server's forms, with windows
// that belong to user client sessions (CQDKSession) connected to the test
// server. The first session is the application's default one.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "csalengine.h"
#include "formframetest.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "userapp.h"
#include "zfcserver.h"
#include "csworkspace.h"
#include "zfcactlink.h"
#include "zfcactn.h"
#include "zfcassign.h"

namespace sessionwndtest {

// The value text of the window's field; empty for none.
inline std::string FieldTextOf(CQDKSchemaAdapter& window, uint32_t id)
{
  CGNString text;
  if (CCSFieldInstance* pField = window.FindField(id))
    window.GetView()->GetFieldText(pField, text);
  return std::string(static_cast<const char*>(text));
}

// An assignment of the target from a field of the form that is read.
inline void AddAssignment(CZQFieldAssignList& list, ZQInternalId target, const char* pszForm, ZQInternalId source)
{
  CZQFieldAssignStruct item;
  item.SetFieldId(target);
  ZQAssignFieldStruct f{};
  snprintf(f.server, sizeof f.server, "@");
  snprintf(f.schema, sizeof f.schema, "%s", pszForm);
  f.tag = ZQFIELD;
  f.u.fieldId = source;
  ZQAssignStruct a{};
  a.assignType = ZQASSIGN_TYPE_FIELD;
  a.u.field = &f;
  item.GetAssign() = CZQAssignStruct(a);
  list.Add(&item);
}

// The action as a link of the window runs it; false without the window's
// engine.
inline bool PerformAction(CQDKSchemaAdapter& window, CZQActionStruct& action)
{
  CActiveLinkEngine* pEngine = window.GetActiveLinkEngine();
  if (!pEngine)
    return false;
  CZQActiveLink link("Run the action");
  CZQStatusList status;
  return pEngine->PerformAction(link, 1, &action, window, window.GetSchema()->GetFieldInstances(), status, nullptr);
}

class SessionWindowTest : public formframetest::FormFrameTest {
protected:
  void SetUp() override
  {
    FormFrameTest::SetUp();
    if (HasFatalFailure())
      return;
    session_ = NewQdkSession(1);
    app_.SetDefaultSession(session_.get());
  }
  void TearDown() override
  {
    // The documents leave their sessions' lists as they go.
    if (app_.m_pMainWnd)
      CloseChildren();
    for (auto* p : {&other_, &session_})
      if (*p) {
        CZQStatusList status;
        (*p)->GetWorkspace()->GetSession().Terminate(status);
        p->reset();
      }
    FormFrameTest::TearDown();
  }
  // A window of the session in submit (1) or search (2) mode, shown;
  // its adapter or null.
  CQDKSchemaAdapter* OpenIn(CQDKSession& session, const char* pszForm, int nMode)
  {
    CQDKSchemaAdapter* pWindow = nullptr;
    COpenWindowInfo info;
    info.SetSourceWindow(&pWindow);
    const bool bOpened =
        nMode == 1 ? session.OpenSubmitWindow(pszForm, "localhost", info) : session.OpenSearchWindow(pszForm, "localhost", info);
    return bOpened ? pWindow : nullptr;
  }
  static std::vector<CSchemaAdapter*> Windows(const CGNList& list)
  {
    std::vector<CSchemaAdapter*> out;
    for (int i = 0; i < list.GetCount(); ++i)
      out.push_back(reinterpret_cast<CSchemaAdapter*>(list.GetItem(i)));
    return out;
  }
  std::unique_ptr<CQDKSession> session_, other_;
};

}  // namespace sessionwndtest

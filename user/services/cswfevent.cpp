// The event broker of workflow (see cswfevent.h).
#include "cswfevent.h"

#include <cstdint>
#include <vector>

#include "csadapter.h"
#include "csalengine.h"
#include "csschema.h"
#include "cswinadapter.h"
#include "genlist.h"

namespace {

const CWorkflowEvent* g_pCurrent = nullptr;

CGNString RegisteredName(CSchemaAdapter& window)
{
  CCSSchema* pForm = window.GetSchema();
  return pForm ? pForm->GetWindowIdText() : CGNString();
}

std::vector<CSchemaAdapter*> WindowsOf(const CGNList& list)
{
  std::vector<CSchemaAdapter*> windows;
  for (int i = 0; i < list.GetCount(); ++i)
    if (auto* pWindow = reinterpret_cast<CSchemaAdapter*>(list.GetItem(i)))
      windows.push_back(pWindow);
  return windows;
}

std::vector<CSchemaAdapter*> OpenedFrom(CAppAdapter& app, const CGNString& name)
{
  CGNList list;
  if (!name.IsEmpty())
    app.GetWindowsOpenedFrom(name, list);
  return WindowsOf(list);
}

std::vector<CSchemaAdapter*> Targets(CAppAdapter& app, CSchemaAdapter& sender, const CGNString& target)
{
  const CGNString name = RegisteredName(sender);
  if (target == "#")
    return OpenedFrom(app, name);
  CGNList list;
  if (target == "*") {
    app.GetFormWindows(list);
    return WindowsOf(list);
  }
  app.GetRegisteredWindows(list);
  std::vector<CSchemaAdapter*> found;
  for (CSchemaAdapter* pWindow : WindowsOf(list)) {
    const CGNString windowName = RegisteredName(*pWindow);
    if (windowName.IsEmpty())
      continue;
    if (target == "@") {
      if (name.IsEmpty())
        break;
      for (CSchemaAdapter* pChild : OpenedFrom(app, windowName))
        if (pChild == &sender)
          return {pWindow};
    } else if (windowName == target) {
      return {pWindow};
    }
  }
  return found;
}

}  // namespace

int SendWorkflowEvent(CSchemaAdapter& sender, const CGNString& target, const CGNString& event)
{
  CAppAdapter* pApp = sender.GetAppAdapter();
  if (!pApp || target.IsEmpty())
    return 0;
  const CWorkflowEvent current{event, RegisteredName(sender)};
  const CWorkflowEvent* pOuter = g_pCurrent;
  int count = 0;
  for (CSchemaAdapter* pWindow : Targets(*pApp, sender, target)) {
    CActiveLinkEngine* pEngine = pWindow->GetActiveLinkEngine();
    CCSSchema* pForm = pWindow->GetSchema();
    if (!pEngine || !pForm)
      continue;
    g_pCurrent = &current;
    pEngine->OnEvent(*pWindow, pForm->GetFieldInstances());
    g_pCurrent = pOuter;
    ++count;
  }
  return count;
}

const CWorkflowEvent* GetCurrentWorkflowEvent() { return g_pCurrent; }

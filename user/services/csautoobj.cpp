// Automation objects of the workflow engine (see csautoobj.h).
#include "csautoobj.h"

#include <cstring>

#include "osoleauto.h"

IUnknown* FindAutomationObject(const CAutomationObjectList& list, const char* pszClsid)
{
  for (const CAutomationObject& item : list)
    if (pszClsid && strcmp(item.clsid, pszClsid) == 0)
      return item.pObject;
  return nullptr;
}

void AddAutomationObject(CAutomationObjectList& list, const char* pszClsid, IUnknown* pObject)
{
  list.push_back(CAutomationObject{CGNString(pszClsid ? pszClsid : ""), pObject});
}

void ReleaseAutomationObjectList(CAutomationObjectList& list, COSOLEAutomation& invoker)
{
  for (CAutomationObject& item : list)
    invoker.ReleaseUnks(item.pObject);
  list.clear();
}

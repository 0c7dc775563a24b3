// The workflow engine's automation objects: the COM objects that automation
// actions created, kept under their class id so that later actions of the
// same window reuse them, and released together when the window closes.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <vector>

#include "genstr.h"

class COSOLEAutomation;

struct CAutomationObject {
  CGNString clsid;
  IUnknown* pObject;
};
using CAutomationObjectList = std::vector<CAutomationObject>;

// The pointer kept under exactly that class id (case and braces as
// given), or null.
IUnknown* FindAutomationObject(const CAutomationObjectList& list, const char* pszClsid);
// Appends the pair; the list holds the caller's reference from now on.
void AddAutomationObject(CAutomationObjectList& list, const char* pszClsid, IUnknown* pObject);
// Releases every kept pointer once through the invoker and empties the list.
void ReleaseAutomationObjectList(CAutomationObjectList& list, COSOLEAutomation& invoker);

// zqxmlbind.h: the binding of the optional XML library "zqxmlutil63.dll".
// It is loaded at the first XML call of the process and bound by function
// name; a library that lacks any of the functions counts as absent. A
// failed binding is tried again, from the start, by the next call. Once
// bound the library stays loaded until the process ends.
#pragma once

#include <windows.h>

// The library's functions, in the order they are looked up.
enum XMLLibraryFunction {
  kXMLInitXMLParser,
  kXMLCreateXMLParserHandle,
  kXMLParseXMLDocument,
  kXMLGetListXMLObjects,
  kXMLGetSchemaFromXML,
  kXMLGetFilterFromXML,
  kXMLGetActiveLinkFromXML,
  kXMLGetEscalationFromXML,
  kXMLGetContainerFromXML,
  kXMLGetMenuFromXML,
  kXMLGetVUIFromXML,
  kXMLGetDSOMappingFromXML,
  kXMLGetDSOPoolFromXML,
  kXMLGetFieldFromXML,
  kXMLSetDocHeaderToXML,
  kXMLSetDocFooterToXML,
  kXMLSetSchemaToXML,
  kXMLSetFilterToXML,
  kXMLSetActiveLinkToXML,
  kXMLSetEscalationToXML,
  kXMLSetContainerToXML,
  kXMLSetMenuToXML,
  kXMLSetVUIToXML,
  kXMLSetDSOMappingToXML,
  kXMLSetDSOPoolToXML,
  kXMLSetFieldToXML,
  kXMLGetComplexEntryCreateFromXML,
  kXMLGetLockBlockFromXML,
  kXMLGetSchemaDataFromXML,
  kXMLFreeZQXMLInputDocInternal,
  kXMLFreeZQXMLOutputDocInternal,
  kXMLFreeZQXMLParsedStreamInternal,
  kXMLFreeZQXMLParserHandleInternal,
  kXMLPushDeleteEntryToXML,
  kXMLPullDeleteEntryFromXML,
  kXMLPushSetEntryToXML,
  kXMLPullSetEntryFromXML,
  kXMLPushCreateEntryToXML,
  kXMLPullCreateEntryFromXML,
  kXMLPushMergeEntryToXML,
  kXMLPullMergeEntryFromXML,
  kXMLPushGetEntryToXML,
  kXMLPullGetEntryFromXML,
  kXMLPushGetEntryBlobToXML,
  kXMLPullGetEntryBlobFromXML,
  kXMLPushGetListEntryWithFieldsToXML,
  kXMLPullGetListEntryWithFieldsFromXML,
  kXMLPushGetMultipleEntriesToXML,
  kXMLPullGetMultipleEntriesFromXML,
  kXMLPushGetListEntryToXML,
  kXMLPullGetListEntryFromXML,
  kXMLFunctionCount
};

// 0 when the library is bound (now or before), else 8953.
int BindXMLLibrary();
// True once the library is bound.
bool IsXMLLibraryBound();
// A function of the bound library.
FARPROC XMLLibraryEntry(XMLLibraryFunction function);

// The binding of the optional XML library (see zqxmlbind.h). The bound flag
// is read without the lock and set, under it, only after every entry is
// stored, so a thread that sees it set sees the entries too.
#include "zqxmlbind.h"

#include <atomic>
#include <mutex>

#include "zqplugin.h"
#include "zqxml.h"

namespace zqxmlbind {

const char *const kFunctionNames[kXMLFunctionCount] = {
    "InitXMLParser",
    "CreateXMLParserHandle",
    "ParseXMLDocument",
    "GetListXMLObjects",
    "GetSchemaFromXML",
    "GetFilterFromXML",
    "GetActiveLinkFromXML",
    "GetEscalationFromXML",
    "GetContainerFromXML",
    "GetMenuFromXML",
    "GetVUIFromXML",
    "GetDSOMappingFromXML",
    "GetDSOPoolFromXML",
    "GetFieldFromXML",
    "SetDocHeaderToXML",
    "SetDocFooterToXML",
    "SetSchemaToXML",
    "SetFilterToXML",
    "SetActiveLinkToXML",
    "SetEscalationToXML",
    "SetContainerToXML",
    "SetMenuToXML",
    "SetVUIToXML",
    "SetDSOMappingToXML",
    "SetDSOPoolToXML",
    "SetFieldToXML",
    "GetComplexEntryCreateFromXML",
    "GetLockBlockFromXML",
    "GetSchemaDataFromXML",
    "FreeZQXMLInputDocInternal",
    "FreeZQXMLOutputDocInternal",
    "FreeZQXMLParsedStreamInternal",
    "FreeZQXMLParserHandleInternal",
    "PushDeleteEntryToXML",
    "PullDeleteEntryFromXML",
    "PushSetEntryToXML",
    "PullSetEntryFromXML",
    "PushCreateEntryToXML",
    "PullCreateEntryFromXML",
    "PushMergeEntryToXML",
    "PullMergeEntryFromXML",
    "PushGetEntryToXML",
    "PullGetEntryFromXML",
    "PushGetEntryBlobToXML",
    "PullGetEntryBlobFromXML",
    "PushGetListEntryWithFieldsToXML",
    "PullGetListEntryWithFieldsFromXML",
    "PushGetMultipleEntriesToXML",
    "PullGetMultipleEntriesFromXML",
    "PushGetListEntryToXML",
    "PullGetListEntryFromXML",
};

FARPROC g_entries[kXMLFunctionCount];
std::atomic<bool> g_bound{false};
std::mutex g_bindLock;

}  // namespace zqxmlbind

int BindXMLLibrary() {
  if (zqxmlbind::g_bound.load(std::memory_order_acquire)) return 0;
  std::lock_guard<std::mutex> hold(zqxmlbind::g_bindLock);
  if (!zqxmlbind::g_bound.load(std::memory_order_relaxed)) {
    // A library that lacks a function stays loaded: the next call loads it
    // again and gets the same module.
    if (HMODULE library = LoadPlugInLibrary("zqxmlutil63.dll")) {
      int found = 0;
      while (found < kXMLFunctionCount &&
             (zqxmlbind::g_entries[found] = GetPlugInProcAddress(library, zqxmlbind::kFunctionNames[found])))
        found++;
      if (found == kXMLFunctionCount) zqxmlbind::g_bound.store(true, std::memory_order_release);
    }
  }
  return zqxmlbind::g_bound.load(std::memory_order_relaxed) ? 0 : ZQERR_NO_XML_LIBRARY;
}

bool IsXMLLibraryBound() { return zqxmlbind::g_bound.load(std::memory_order_acquire); }

FARPROC XMLLibraryEntry(XMLLibraryFunction function) { return zqxmlbind::g_entries[function]; }

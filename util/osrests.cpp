// The thread-aware attach of language libraries: one loaded library per
// distinct path, with a count of the attaches still open, and the calling
// thread's own message library recorded as its "MsgResourceHandle".
//
// Lookup, count change, load and removal happen under one write hold of the
// list's lock, so two threads attaching the same path at once share one load
// and no count is lost.
#include <windows.h>

#include <new>

#include "genlist.h"
#include "gnlclst.h"
#include "osres.h"
#include "osthread.h"

namespace {

struct ReshandleItem {
  CGNString name;  // the path as given to the attach
  OSModule module;
  long count;
};

class ReshandleLookupList : public CGNList {
 public:
  ReshandleLookupList() : CGNList(10, 10) {}
  ~ReshandleLookupList() override {
    for (int i = 0; i < GetCount(); ++i) delete At(i);
  }
  ReshandleItem* At(int i) const { return reinterpret_cast<ReshandleItem*>(GetItem(i)); }
};

ReshandleLookupList g_list;

_osrdwr* ListLock() {
  static _osrdwr* lock = OSRWLockCreate();
  return lock;
}

const char kVariable[] = "MsgResourceHandle";

}  // namespace

OSModule OSAttachLocaleResDLLTS(const char* path) {
  _osrdwr* lock = ListLock();
  if (path == nullptr || lock == nullptr) return 0;
  OSModule module = 0;
  {
    OSRWLockWriteHold hold(lock);
    for (int i = 0; i < g_list.GetCount() && module == 0; ++i) {
      ReshandleItem* item = g_list.At(i);
      if (item->name == path) {
        ++item->count;
        module = item->module;
      }
    }
    if (module == 0) {
      module = reinterpret_cast<OSModule>(LoadLibraryA(path));
      if (module == 0) return 0;
      auto* item = new (std::nothrow) ReshandleItem{CGNString(path), module, 1};
      if (item == nullptr || !g_list.AddItem(reinterpret_cast<intptr_t>(item))) {
        delete item;
        FreeLibrary(reinterpret_cast<HMODULE>(module));
        return 0;
      }
    }
  }
  CGNLclSt* variables = CGNLclSt::Instance();
  if (variables->Init(256)) variables->SetLocalVariable(kVariable, reinterpret_cast<void*>(module));
  return module;
}

void OSDetachLocaleResDLLTS() {
  CGNLclSt* variables = CGNLclSt::Instance();
  const OSModule module = reinterpret_cast<OSModule>(variables->GetLocalVariable(kVariable));
  if (module == 0) return;
  _osrdwr* lock = ListLock();
  if (lock != nullptr) {
    OSRWLockWriteHold hold(lock);
    for (int i = 0; i < g_list.GetCount(); ++i) {
      ReshandleItem* item = g_list.At(i);
      if (item->module != module) continue;
      if (--item->count <= 0) {
        FreeLibrary(reinterpret_cast<HMODULE>(module));
        g_list.DeleteItem(i);
        delete item;
      }
      break;
    }
  }
  variables->UnsetLocalVariable(kVariable);
}

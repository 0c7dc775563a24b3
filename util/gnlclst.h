// CGNLclSt: named variables of the calling thread, each a name bound to an
// untyped pointer that the table does not own. The library keeps its own
// per-thread state here ("MsgResourceHandle", "timezone", "recflag") and the
// clients keep theirs.
//
// Each thread has its own table, made by Init on that thread; before Init
// every setter of the thread fails and every lookup finds nothing. A thread's
// table is freed when the thread ends.
#pragma once

#include "zcmnapi.h"

class ZCMN_API CGNLclSt {
 public:
  static CGNLclSt* Instance();
  static void Free();

  // Makes the calling thread's table with that many free slots unless it has
  // one; true when the thread has a table afterwards.
  bool Init(int slotCount);

  // Index of the slot that now holds the name; -1 when the name is already
  // set (met before any free slot), no slot is free or there is no table.
  int SetLocalVariable(const char* name, void* value);
  int ResetLocalVariable(int index, const char* name, void* value);
  void* GetLocalVariable(const char* name);
  void* GetLocalVariable(int index);
  int GetIndex(const char* name);
  const char* GetVarName(int index);
  // A null name frees every slot.
  void UnsetLocalVariable(const char* name);
  void UnsetLocalVariable(int index);

  static CGNLclSt* m_pInstance;

 private:
  CGNLclSt() = default;
  ~CGNLclSt() = default;
  CGNLclSt(const CGNLclSt&) = delete;
  CGNLclSt& operator=(const CGNLclSt&) = delete;
};

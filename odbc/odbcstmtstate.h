// What the statement functions share: discarding a prepared statement,
// resetting and closing a statement's result, and the column and parameter
// bindings in zero-filled movable global memory.
#pragma once

#include <windows.h>

#include <new>

#include "odbchandles.h"

// The tree, the passthrough statement and the data-at-execution state go.
void DiscardPrepared(DriverStatement &s);
// DiscardPrepared, row count unknown, the result file closed and deleted.
void ResetStatement(DriverStatement &s);
// SQLFreeStmt(SQL_CLOSE): no result; an executed, not prepared statement
// loses its tree. The row count stays.
void CloseCursor(DriverStatement &s);

template <typename T>
T *NewBinding() {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(T));
  void *place = memory ? GlobalLock(memory) : nullptr;
  if (!place) {
    if (memory) GlobalFree(memory);
    return nullptr;
  }
  return new (place) T();
}

// A new binding in front of a list; null without memory.
template <typename T>
T *PushBinding(T *&head) {
  T *binding = NewBinding<T>();
  if (binding) {
    binding->next = head;
    head = binding;
  }
  return binding;
}

template <typename T>
void FreeBinding(T *binding) {
  HGLOBAL memory = GlobalHandle(binding);
  GlobalUnlock(memory);
  GlobalFree(memory);
}

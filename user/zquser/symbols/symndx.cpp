// The node list and the sorted index arrays.
#include "symndx.h"

#include <algorithm>
#include <new>

#include "symbase.h"

BOOL SymbolNodeList::AddHead(SymbolBase* symbol) {
  if (Contains(symbol)) return FALSE;
  SymbolNode* n = new (std::nothrow) SymbolNode(symbol);
  if (!n) return FALSE;
  n->next = m_head;
  (m_head ? m_head->prev : m_tail) = n;
  m_head = n;
  ++m_count;
  m_map[symbol] = n;
  m_cursor = nullptr;
  return TRUE;
}

BOOL SymbolNodeList::AddTail(SymbolBase* symbol) {
  if (Contains(symbol)) return FALSE;
  SymbolNode* n = new (std::nothrow) SymbolNode(symbol);
  if (!n) return FALSE;
  n->prev = m_tail;
  (m_tail ? m_tail->next : m_head) = n;
  m_tail = n;
  ++m_count;
  m_map[symbol] = n;
  m_cursor = nullptr;
  return TRUE;
}

BOOL SymbolNodeList::InsertBeforeCursor(SymbolBase* symbol) {
  if (!m_cursor || Contains(symbol)) return FALSE;
  SymbolNode* n = new (std::nothrow) SymbolNode(symbol);
  if (!n) return FALSE;
  n->next = m_cursor;
  n->prev = m_cursor->prev;
  (n->prev ? n->prev->next : m_head) = n;
  m_cursor->prev = n;
  ++m_count;
  m_map[symbol] = n;
  m_cursor = n;
  return TRUE;
}

void SymbolNodeList::Unlink(SymbolNode* n) {
  (n->prev ? n->prev->next : m_head) = n->next;
  (n->next ? n->next->prev : m_tail) = n->prev;
  m_map.erase(n->symbol);
  --m_count;
}

void SymbolNodeList::RemoveCurrent() {
  SymbolNode* n = m_cursor;
  if (!n) return;
  m_cursor = n->prev;
  Unlink(n);
  delete n;
}

BOOL SymbolNodeList::Remove(SymbolBase* symbol) {
  SymbolNode* n = FindNode(symbol);
  if (!n) return FALSE;
  if (n == m_cursor) m_cursor = nullptr;
  Unlink(n);
  delete n;
  return TRUE;
}

void SymbolNodeList::RemoveAll(BOOL deleteSymbols) {
  while (SymbolNode* n = m_head) {
    Unlink(n);
    if (deleteSymbols) delete n->symbol;
    delete n;
  }
  m_cursor = nullptr;
}

SymbolNode* SymbolNodeList::Next(BOOL wrap) {
  if (m_cursor)
    m_cursor = m_cursor->next;
  else if (wrap)
    m_cursor = m_head;
  return m_cursor;
}

SymbolNode* SymbolNodeList::Prev(BOOL wrap) {
  if (m_cursor)
    m_cursor = m_cursor->prev;
  else if (wrap)
    m_cursor = m_tail;
  return m_cursor;
}

SymbolNode* SymbolNodeList::SeekTo(SymbolNode* node) {
  ResetCursor();
  while (SymbolNode* n = Next(TRUE)) {
    if (n == node) return n;
  }
  return nullptr;
}

SymbolNode* SymbolNodeList::FindNode(SymbolBase* symbol) const {
  auto it = m_map.find(symbol);
  return it == m_map.end() ? nullptr : it->second;
}

BOOL NdxList::Fill(SymbolNode* first) {
  delete[] m_items;
  m_items = nullptr;
  m_count = 0;
  int n = 0;
  for (SymbolNode* p = first; p; p = p->next) ++n;
  if (n) {
    m_items = new (std::nothrow) SymbolBase*[size_t(n)];
    if (!m_items) return FALSE;
  }
  for (SymbolNode* p = first; p; p = p->next) m_items[m_count++] = p->symbol;
  return TRUE;
}

void NdxList::Rebuild(SymbolNode* first, BOOL force) {
  if (!m_dirty && !force) return;
  if (Fill(first)) Sort();
  m_dirty = FALSE;
}

SymbolBase* NdxList::Next() {
  if (m_index < 0 || m_index >= m_count) return nullptr;
  return m_items[m_index++];
}

SymbolBase* NdxList::Prev() {
  if (m_index < 0 || m_index >= m_count) return nullptr;
  return m_items[m_index--];
}

SymbolBase* NdxList::Find(SymbolBase* symbol) {
  for (m_index = 0; m_index < m_count; ++m_index)
    if (m_items[m_index] == symbol) return symbol;
  m_index = 0;
  return nullptr;
}

void ZOrderNdxList::Rebuild(SymbolNode* first, BOOL force) {
  if (!m_dirty && !force) return;
  m_windowless = m_windowed = 0;
  if (Fill(first)) {
    SymbolBase** mid = std::stable_partition(m_items, m_items + m_count,
                                             [](SymbolBase* s) { return s->GetWindow() == nullptr; });
    m_windowless = int(mid - m_items);
    m_windowed = m_count - m_windowless;
    Sort();
  }
  m_dirty = FALSE;
}

void ZOrderNdxList::Sort() {
  auto byZ = [](SymbolBase* a, SymbolBase* b) { return a->GetZOrder() < b->GetZOrder(); };
  std::stable_sort(m_items, m_items + m_windowless, byZ);
  std::stable_sort(m_items + m_windowless, m_items + m_count, byZ);
}

void TabOrderNdxList::Sort() {
  auto byPosition = [](SymbolBase* a, SymbolBase* b) {
    POINT pa = a->GetPackedPosition(), pb = b->GetPackedPosition();
    return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
  };
  if (m_byTabOrder)
    std::stable_sort(m_items, m_items + m_count, [&](SymbolBase* a, SymbolBase* b) {
      unsigned ta = unsigned(a->GetIndex()), tb = unsigned(b->GetIndex());
      return ta != tb ? ta < tb : byPosition(a, b);
    });
  else
    std::stable_sort(m_items, m_items + m_count, byPosition);
}

// Collections of the layer: a growable array of unsigned numbers or
// pointers, and doubly linked lists of pointers or texts walked by POSITION
// (null at either end). Memory exhaustion throws std::bad_alloc.
#pragma once

#include <windows.h>

#include <vector>

#include "afxapi.h"
#include "afxstr.h"

using POSITION = struct AfxPosition*;

template <class T>
class CAfxArray {
 public:
  INT_PTR GetSize() const { return INT_PTR(m_items.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  const T& GetAt(INT_PTR i) const { return m_items[size_t(i)]; }
  T& operator[](INT_PTR i) { return m_items[size_t(i)]; }
  const T& operator[](INT_PTR i) const { return m_items[size_t(i)]; }
  void SetAt(INT_PTR i, const T& v) { m_items[size_t(i)] = v; }
  INT_PTR Add(const T& v) {
    m_items.push_back(v);
    return GetSize() - 1;
  }
  void InsertAt(INT_PTR i, const T& v) { m_items.insert(m_items.begin() + i, v); }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) { m_items.erase(m_items.begin() + i, m_items.begin() + i + count); }
  void RemoveAll() { m_items.clear(); }
  void SetSize(INT_PTR n) { m_items.resize(size_t(n)); }

 private:
  std::vector<T> m_items;
};

class CUIntArray : public CAfxArray<UINT> {};
class CPtrArray : public CAfxArray<void*> {};
class CStringArray : public CAfxArray<CString> {};

template <class T>
class CAfxList {
  struct Node {
    Node* next;
    Node* prev;
    T data;
  };
  static Node* N(POSITION p) { return reinterpret_cast<Node*>(p); }
  static POSITION P(Node* n) { return reinterpret_cast<POSITION>(n); }

 public:
  // The block size of the framework's lists is accepted and not needed.
  explicit CAfxList(INT_PTR = 10) {}
  ~CAfxList() { RemoveAll(); }
  CAfxList(const CAfxList&) = delete;
  CAfxList& operator=(const CAfxList&) = delete;

  INT_PTR GetCount() const { return m_count; }
  BOOL IsEmpty() const { return m_count == 0; }
  POSITION GetHeadPosition() const { return P(m_head); }
  POSITION GetTailPosition() const { return P(m_tail); }
  T& GetHead() { return m_head->data; }
  T& GetTail() { return m_tail->data; }
  T& GetAt(POSITION p) { return N(p)->data; }
  const T& GetAt(POSITION p) const { return N(p)->data; }
  void SetAt(POSITION p, const T& v) { N(p)->data = v; }
  // The item at pos; pos moves to the next (or previous) one.
  T& GetNext(POSITION& pos) const {
    Node* n = N(pos);
    pos = P(n->next);
    return n->data;
  }
  T& GetPrev(POSITION& pos) const {
    Node* n = N(pos);
    pos = P(n->prev);
    return n->data;
  }
  POSITION AddTail(const T& v) {
    Node* n = new Node{nullptr, m_tail, v};
    (m_tail ? m_tail->next : m_head) = n;
    m_tail = n;
    ++m_count;
    return P(n);
  }
  POSITION AddHead(const T& v) {
    Node* n = new Node{m_head, nullptr, v};
    (m_head ? m_head->prev : m_tail) = n;
    m_head = n;
    ++m_count;
    return P(n);
  }
  void RemoveAt(POSITION p) {
    Node* n = N(p);
    (n->prev ? n->prev->next : m_head) = n->next;
    (n->next ? n->next->prev : m_tail) = n->prev;
    delete n;
    --m_count;
  }
  T RemoveHead() {
    T v = m_head->data;
    RemoveAt(P(m_head));
    return v;
  }
  void RemoveAll() {
    while (m_head) RemoveAt(P(m_head));
  }
  // The first position at or after `after` holding v, or null.
  POSITION Find(const T& v, POSITION after = nullptr) const {
    for (Node* n = after ? N(after)->next : m_head; n; n = n->next)
      if (n->data == v) return P(n);
    return nullptr;
  }

 private:
  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  INT_PTR m_count = 0;
};

class CPtrList : public CAfxList<void*> {
 public:
  using CAfxList::CAfxList;
};

class CStringList : public CAfxList<CString> {
 public:
  using CAfxList::CAfxList;
};

// A list of values of any copyable type (the second parameter, the
// framework's argument type, is accepted and not needed).
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CAfxList<TYPE> {
 public:
  using CAfxList<TYPE>::CAfxList;
};

// A pointer list that hands out its items as TYPE.
template <class BASE, class TYPE>
class CTypedPtrList : public BASE {
 public:
  using BASE::BASE;
  TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE::GetHead()); }
  TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE::GetTail()); }
  TYPE& GetAt(POSITION p) { return reinterpret_cast<TYPE&>(BASE::GetAt(p)); }
  TYPE& GetNext(POSITION& p) const { return reinterpret_cast<TYPE&>(BASE::GetNext(p)); }
  TYPE& GetPrev(POSITION& p) const { return reinterpret_cast<TYPE&>(BASE::GetPrev(p)); }
  POSITION AddTail(TYPE v) { return BASE::AddTail(v); }
  POSITION AddHead(TYPE v) { return BASE::AddHead(v); }
  TYPE RemoveHead() { return static_cast<TYPE>(BASE::RemoveHead()); }
};

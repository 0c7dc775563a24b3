// Index lists: the child list of a symbol list (and the root's registry and
// design selection) as a doubly linked list with a cursor and a map for
// membership, and the two sorted arrays derived from it for painting
// (z-order, windowless symbols first) and for focus (tab order). The arrays
// are rebuilt only when their owner marks them dirty or forces it.
#pragma once

#include <windows.h>

#include <unordered_map>

class SymbolBase;

struct SymbolNode {
  SymbolBase* symbol;  // not owned
  int data1 = 0;       // for the owning list (design-mode drag offsets)
  int data2 = 0;
  SymbolNode* prev = nullptr;
  SymbolNode* next = nullptr;
  explicit SymbolNode(SymbolBase* s) : symbol(s) {}
};

class SymbolNodeList {
 public:
  SymbolNodeList() = default;
  ~SymbolNodeList() { RemoveAll(TRUE); }
  SymbolNodeList(const SymbolNodeList&) = delete;
  SymbolNodeList& operator=(const SymbolNodeList&) = delete;

  // A symbol is held once: adding one the list already holds answers FALSE
  // and changes nothing.
  BOOL AddHead(SymbolBase* symbol);
  BOOL AddTail(SymbolBase* symbol);
  BOOL InsertBeforeCursor(SymbolBase* symbol);
  void RemoveCurrent();
  BOOL Remove(SymbolBase* symbol);
  // With deleteSymbols each symbol is deleted too.
  void RemoveAll(BOOL deleteSymbols);

  void ResetCursor() { m_cursor = nullptr; }
  // From the reset state Next answers the head only with wrap; after the
  // tail it answers null and resets. Prev is the mirror.
  SymbolNode* Next(BOOL wrap);
  SymbolNode* Prev(BOOL wrap);
  SymbolBase* NextSymbol(BOOL wrap) { SymbolNode* n = Next(wrap); return n ? n->symbol : nullptr; }
  SymbolBase* PrevSymbol(BOOL wrap) { SymbolNode* n = Prev(wrap); return n ? n->symbol : nullptr; }
  SymbolNode* SeekTo(SymbolNode* node);
  SymbolNode* GetCursor() const { return m_cursor; }

  SymbolNode* GetHeadNode() const { return m_head; }
  SymbolNode* GetTailNode() const { return m_tail; }
  SymbolBase* GetHeadSymbol() const { return m_head ? m_head->symbol : nullptr; }
  SymbolBase* GetTailSymbol() const { return m_tail ? m_tail->symbol : nullptr; }
  SymbolNode* FindNode(SymbolBase* symbol) const;
  BOOL Contains(SymbolBase* symbol) const { return FindNode(symbol) != nullptr; }

  int m_count = 0;

 private:
  void Unlink(SymbolNode* node);

  SymbolNode* m_head = nullptr;
  SymbolNode* m_tail = nullptr;
  SymbolNode* m_cursor = nullptr;
  std::unordered_map<SymbolBase*, SymbolNode*> m_map;
};

class NdxList {
 public:
  NdxList() = default;
  virtual ~NdxList() { delete[] m_items; }
  NdxList(const NdxList&) = delete;
  NdxList& operator=(const NdxList&) = delete;

  // Nothing when neither dirty nor forced; otherwise the symbols of the
  // nodes from `first` on, sorted.
  virtual void Rebuild(SymbolNode* first, BOOL force);
  virtual void Sort() = 0;

  void ResetCursor() { m_index = 0; }
  void SeekEnd() { m_index = m_count - 1; }
  SymbolBase* Next();
  SymbolBase* Prev();
  SymbolBase* Find(SymbolBase* symbol);
  int GetCount() const { return m_count; }
  SymbolBase* GetAt(int i) const { return m_items[i]; }

  int m_index = 0;
  int m_count = 0;
  BOOL m_dirty = FALSE;

 protected:
  // Fills the array in list order; FALSE when it cannot be allocated.
  BOOL Fill(SymbolNode* first);
  SymbolBase** m_items = nullptr;
};

// Painting order: windowless symbols first, then those with a window, each
// part by ascending z-order number; equal numbers keep their list order.
class ZOrderNdxList : public NdxList {
 public:
  void Rebuild(SymbolNode* first, BOOL force) override;
  void Sort() override;
  int m_windowless = 0;
  int m_windowed = 0;
};

// Focus order: by tab-order number as unsigned (unset ones, -1, last), ties
// and the by-position mode by top then left; equal keys keep list order.
class TabOrderNdxList : public NdxList {
 public:
  void Sort() override;
  BOOL m_byTabOrder = TRUE;
};

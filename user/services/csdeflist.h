// The owned entry lists of the definition factories, each with its
// reader-writer lock: look-ups under the read lock, insertions, releases and
// clean-up under the write lock. The locks really lock (the common library
// is threaded from the start); a clean-up called from a release runs inside
// the release's write lock and takes none of its own.
#pragma once

#include <memory>
#include <vector>

#include "osthread.h"

template <class Entry>
class CCSDefList {
public:
  CCSDefList() : m_lock(OSRWLockCreate()) {}
  CCSDefList(const CCSDefList&) = delete;
  CCSDefList& operator=(const CCSDefList&) = delete;
  virtual ~CCSDefList()
  {
    Free();
    OSRWLockDestroy(m_lock);
  }

  // Deletes every entry.
  void Free() { m_items.clear(); }
  int GetCount() const { return int(m_items.size()); }
  Entry* GetItem(int i) const { return i >= 0 && i < GetCount() ? m_items[i].get() : nullptr; }
  void Append(std::unique_ptr<Entry> p) { m_items.push_back(std::move(p)); }
  // A position past the end appends.
  void Insert(int i, std::unique_ptr<Entry> p)
  {
    m_items.insert(m_items.begin() + (i < 0 || i > GetCount() ? GetCount() : i), std::move(p));
  }
  // Deletes the entry; an index out of range does nothing.
  void RemoveAt(int i)
  {
    if (i >= 0 && i < GetCount())
      m_items.erase(m_items.begin() + i);
  }

  _osrdwr* GetLock() const { return m_lock; }

private:
  std::vector<std::unique_ptr<Entry>> m_items;
  _osrdwr* m_lock;
};

// Holds a list's read lock for one scope.
class CCSReadHold {
public:
  explicit CCSReadHold(_osrdwr* lock) : m_lock(lock) { OSRWLockReadWait(m_lock); }
  ~CCSReadHold() { OSRWLockReadRelease(m_lock); }
  CCSReadHold(const CCSReadHold&) = delete;
  CCSReadHold& operator=(const CCSReadHold&) = delete;

private:
  _osrdwr* m_lock;
};

// CSchemaWndList: the application's registry of open form windows by name.
// Each entry has its window's name (key), the name of the window it was
// opened from, a window number and the entries opened from it. Names
// compare exactly. The registry owns its entries; child lists only point
// at entries of the same registry.
#pragma once

#include <memory>
#include <vector>

#include "genstr.h"

class CSchemaWnd {
public:
  CSchemaWnd(const char* pszName, const char* pszParent, long number)
    : m_name(pszName), m_parent(pszParent), m_number(number)
  {
  }
  const CGNString& GetName() const { return m_name; }
  const CGNString& GetParentName() const { return m_parent; }
  long GetNumber() const { return m_number; }
  const std::vector<CSchemaWnd*>& GetChildren() const { return m_children; }

private:
  friend class CSchemaWndList;
  CGNString m_name, m_parent;
  long m_number;
  std::vector<CSchemaWnd*> m_children;
};

class CSchemaWndList {
public:
  // A new entry, or null when the name is empty or taken. When the parent
  // is registered the entry joins its children.
  CSchemaWnd* Add(const char* pszName, const char* pszParent, long number);
  CSchemaWnd* Find(const char* pszName) const;
  // Takes the child out of the parent's child list; false when either is
  // unknown or the child was not there.
  bool RemoveChild(const char* pszParent, const char* pszChild);
  // Removes the entry: out of its parent's children, its own children
  // keep their parent name but lose the link. False when unknown.
  bool Remove(const char* pszName);
  int GetCount() const { return int(m_entries.size()); }
  CSchemaWnd* GetItem(int i) const { return i >= 0 && i < GetCount() ? m_entries[size_t(i)].get() : nullptr; }

  void SetCurrentName(const char* pszName) { m_current = pszName; }
  const CGNString& GetCurrentName() const { return m_current; }

private:
  std::vector<std::unique_ptr<CSchemaWnd>> m_entries;
  CGNString m_current;
};

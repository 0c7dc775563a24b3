// CMenuTree: the form's own menu, which the main window merges into its
// menu bar. Fields whose display in the form's view has a menu label
// (property 120) are its items: under the item their property 123 names
// (the top level without one), among their siblings by property 121 and
// then in field order. An item with children is a submenu, an item
// labelled "-" a separator, any other a command for its field, whose status
// text is the field's property 124. Whether an
// item shows and is enabled comes from its field instance when the tree is
// built. CMenuTreeCache keeps built trees by a key text and window mode.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "genstr.h"

class CCSFieldInstance;
class CCSSchema;

class CMenuTree {
public:
  struct Node {
    CGNString label;
    Node* pFirstChild = nullptr;
    Node* pNext = nullptr;
    bool bSeparator = false;
    bool bVisible = true;
    bool bDisabled = false;
    CCSFieldInstance* pField = nullptr;  // the form's; not owned
  };

  // The form's items in the form's current view; false, the tree empty,
  // when the form has none.
  bool Build(CCSSchema& form);
  // The status text of the field's item in the field's view; empty
  // without one.
  static CGNString GetStatusText(const CCSFieldInstance& field);
  // The first item of the top level; null for an empty tree.
  const Node* GetRoot() const { return m_pRoot; }
  bool IsEmpty() const { return m_pRoot == nullptr; }

private:
  std::vector<std::unique_ptr<Node>> m_nodes;
  Node* m_pRoot = nullptr;
};

class CMenuTreeCache {
public:
  const CMenuTree* Find(const char* pszKey, int nMode) const;
  bool Contains(const char* pszKey, int nMode) const { return Find(pszKey, nMode) != nullptr; }
  // Replaces a tree stored under the same key and mode.
  void Store(const char* pszKey, int nMode, std::unique_ptr<CMenuTree> pTree);
  void RemoveAll() { m_trees.clear(); }
  size_t GetCount() const { return m_trees.size(); }

private:
  std::map<std::pair<std::string, int>, std::unique_ptr<CMenuTree>> m_trees;
};

// The form's own menu merged into the menu bar: the tree of its menu-item
// fields, the cache of built trees by window and mode, and the command
// table that numbers the items from 56320. Only ids up to 57344 are routed
// to the main frame, so the table stops there and items beyond it are not
// shown at all (an item shown without a command would be dead).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>

#include "afxstr.h"
#include "genstr.h"

class CSchemaAdapter;

// One item of a form's menu: a popup (with children), a separator or a
// command of the form field behind it.
struct CFormMenuNode {
  CString label;
  std::unique_ptr<CFormMenuNode> child;
  std::unique_ptr<CFormMenuNode> next;
  bool separator = false;
  bool visible = true;
  bool disabled = false;
  uint32_t fieldId = 0;
};

// What the merged menu asks of the form window it is built for, beside its
// schema adapter (form name, window mode, engine, field states).
class CFormMenuSource {
public:
  virtual ~CFormMenuSource() = default;
  virtual HWND GetViewWindow() = 0;
  // The menu resource of the window's kind (its document template's).
  virtual UINT GetMenuResource() = 0;
  virtual bool HasOwnMenu() = 0;
  // The tree of the form's menu-item fields; null when it has none.
  virtual std::unique_ptr<CFormMenuNode> BuildMenuTree() = 0;
  // The document refuses to load another request meanwhile.
  virtual bool IsLoadBlocked() = 0;
  // The access mode of the field's instance, -1 without one.
  virtual int GetFieldAccess(uint32_t fieldId) = 0;
  // The field's help text for the current view.
  virtual CGNString GetFieldHelp(uint32_t fieldId) = 0;
  // Runs the "On Control" active links of the field with the view's
  // adapter and the form's field instances.
  virtual void RunControlLinks(uint32_t fieldId) = 0;
};

// "%s%x": the form name and the view's window handle in lower-case hex.
CGNString FormMenuKey(const char* pszForm, HWND view);

class CFormMenuCache {
public:
  const CFormMenuNode* Find(const CGNString& key, int nMode) const;
  bool Contains(const CGNString& key, int nMode) const { return Find(key, nMode) != nullptr; }
  void Store(const CGNString& key, int nMode, std::unique_ptr<CFormMenuNode> tree);
  size_t GetCount() const { return m_trees.size(); }

private:
  std::map<std::pair<std::string, int>, std::unique_ptr<CFormMenuNode>> m_trees;
};

class CFormMenuCommands {
public:
  static constexpr UINT kFirstId = 56320;
  static constexpr UINT kLastId = 57344;

  void Empty();
  // The id given to the field's item; 0 when the routed ids are used up.
  UINT Add(uint32_t fieldId);
  // False when the id names no item of the menu shown.
  bool FindField(UINT id, uint32_t& fieldId) const;
  UINT GetNextId() const { return m_nextId; }
  int GetCount() const { return int(m_ids.size()); }

private:
  std::vector<uint32_t> m_fields;
  std::vector<UINT> m_ids;
  UINT m_nextId = kFirstId;
};

// Fills the popup from one level of the tree (visible nodes only), popups
// recursively; each command item takes the table's next id. Answers the
// number of items added to this level.
int FillFormMenu(HMENU popup, const CFormMenuNode* pLevel, CFormMenuCommands& commands);

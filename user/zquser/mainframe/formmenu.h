// The form's own menu merged into the menu bar: the cache key of a form
// window's menu tree, the command table that numbers the items from 56320,
// and the filling of a popup from a tree. Only ids up to 57344 are routed
// to the main frame, so the table stops there and items beyond it are not
// shown at all (an item shown without a command would be dead).
#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

#include "csmenutree.h"
#include "genstr.h"

// What the merged menu asks of the form window it is built for, beside its
// schema adapter (form, field instances, window mode, workflow engine).
class CFormMenuSource {
public:
  virtual ~CFormMenuSource() = default;
  virtual HWND GetViewWindow() = 0;
  // The menu resource of the window's kind (its document template's).
  virtual UINT GetMenuResource() = 0;
  virtual bool HasOwnMenu() = 0;
  // The document refuses to load another request meanwhile.
  virtual bool IsLoadBlocked() = 0;
};

// "%s%x": the form name and the view's window handle in lower-case hex.
CGNString FormMenuKey(const char* pszForm, HWND view);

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
int FillFormMenu(HMENU popup, const CMenuTree::Node* pLevel, CFormMenuCommands& commands);

// The form's menu tree and the cache of built trees (see csmenutree.h).
#include "csmenutree.h"

#include <algorithm>

#include "csfldinst.h"
#include "csschema.h"
#include "zfcpropid.h"
#include "zfcschma.h"

namespace {

// Display properties of a form menu item.

struct Item {
  CMenuTree::Node* pNode;
  ZQInternalId id;
  ZQInternalId parent;
  uint32_t position;
  size_t order;
};

}  // namespace

bool CMenuTree::Build(CCSSchema& form)
{
  m_nodes.clear();
  m_pRoot = nullptr;
  CCSFieldInstanceList& fields = form.GetFieldInstances();
  std::vector<Item> items;
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.GetItem(i);
    CZQBaseField* pDef = pField->GetField();
    const uint32_t vui = pField->GetVui();
    char* pszLabel = nullptr;
    if (!pDef || pDef->GetDisplayPropStringCopy(vui, ZQProp::kMenuLabel, &pszLabel) != 0 || !pszLabel || !*pszLabel) {
      delete[] pszLabel;
      continue;
    }
    auto pNode = std::make_unique<Node>();
    pNode->label = pszLabel;
    delete[] pszLabel;
    pNode->bSeparator = pNode->label == "-";
    pNode->bVisible = pField->IsVisible(true);
    pNode->bDisabled = pField->GetAccess() != CCSFieldInstance::kReadWrite;
    pNode->pField = pField;
    uint32_t parent = 0, position = 0;
    pDef->GetDisplayPropInt(vui, ZQProp::kMenuParent, parent);
    pDef->GetDisplayPropInt(vui, ZQProp::kMenuPosition, position);
    items.push_back({pNode.get(), pField->GetFieldId(), parent, position, items.size()});
    m_nodes.push_back(std::move(pNode));
  }
  auto find = [&](ZQInternalId id) -> Item* {
    for (Item& item : items)
      if (item.id == id)
        return &item;
    return nullptr;
  };
  // An item under a missing parent, or in a chain of parents that loops,
  // goes to the top level.
  for (Item& item : items) {
    const Item* p = &item;
    for (size_t depth = 0; p && p->parent; ++depth) {
      p = find(p->parent);
      if (!p || p == &item || depth > items.size()) {
        item.parent = 0;
        break;
      }
    }
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.position != b.position ? a.position < b.position : a.order < b.order;
  });
  // Each level in sorted order, linked from its parent (the root for the
  // top level) through the last node added.
  std::map<ZQInternalId, Node*> last;
  for (Item& item : items) {
    Node*& pLast = last[item.parent];
    Node** ppLink = pLast ? &pLast->pNext : item.parent ? &find(item.parent)->pNode->pFirstChild : &m_pRoot;
    *ppLink = item.pNode;
    pLast = item.pNode;
  }
  return m_pRoot != nullptr;
}

CGNString CMenuTree::GetStatusText(const CCSFieldInstance& field)
{
  CGNString text;
  char* pszText = nullptr;
  if (CZQBaseField* pDef = field.GetField())
    if (pDef->GetDisplayPropStringCopy(field.GetVui(), ZQProp::kMenuStatusText, &pszText) == 0 && pszText)
      text = pszText;
  delete[] pszText;
  return text;
}

const CMenuTree* CMenuTreeCache::Find(const char* pszKey, int nMode) const
{
  auto it = m_trees.find({pszKey ? pszKey : "", nMode});
  return it == m_trees.end() ? nullptr : it->second.get();
}

void CMenuTreeCache::Store(const char* pszKey, int nMode, std::unique_ptr<CMenuTree> pTree)
{
  m_trees[{pszKey ? pszKey : "", nMode}] = std::move(pTree);
}

// The object picker's moves: Add and Remove move the selection of one tree
// to the other (a group node takes all of its objects and stays behind,
// empty), Add All and Remove All everything, and the three related-object
// commands the selection of the left tree with what the finder relates to
// it. Objects keep their node data when they move.
#include <cstring>

#include "afxapp.h"
#include "zfcserver.h"
#include "zobjecttree.h"
#include "zrelated.h"
#include "zutils.h"

void CObjectTree::OnAdd() { MoveSelection(m_available, m_selected); }
void CObjectTree::OnRemove() { MoveSelection(m_selected, m_available); }
void CObjectTree::OnAddAll() { MoveAllOf(m_available); }
void CObjectTree::OnRemoveAll() { MoveAllOf(m_selected); }
void CObjectTree::OnAddAllRelated() { AddRelated(kAddAllRelated); }
void CObjectTree::OnAddDirectlyRelated() { AddRelated(kAddDirectlyRelated); }
void CObjectTree::OnAddContents() { AddRelated(kAddContents); }

void CObjectTree::MoveObject(ZTreeCtrl& from, ZTreeCtrl& to, HTREEITEM item, int position) {
  if (position < 0 || position >= m_groupCount || !Groups(to)[size_t(position)]) return;
  CString text = from.GetItemText(item);
  InsertObject(to, position, text, Data(from, item), true);
  from.SetItemData(item, 0);
  from.DeleteItem(item);
}

void CObjectTree::MoveSelection(ZTreeCtrl& from, ZTreeCtrl& to) {
  HTREEITEM item = from.GetFirstSelectedItem();
  if (!item) return;
  to.ClearSelection();
  {
    CWaitCursor wait;
    ZLockWindowUpdate lock(this);
    while (item) {
      int position = Position(from, item);
      CObjTreeItem* data = Data(from, item);
      HTREEITEM next = nullptr;
      if (data && data->isParentNode()) {
        while (HTREEITEM child = from.GetChildItem(item)) MoveObject(from, to, child, position);
        next = from.GetNextSelectedItem(item);
      } else {
        next = from.GetNextSelectedItem(item);
        MoveObject(from, to, item, position);
      }
      item = next;
    }
  }
  from.Invalidate();
  to.Invalidate();
  UpdateButtons();
  TellHost();
  from.SetFocus();
}

void CObjectTree::MoveAllOf(ZTreeCtrl& tree) {
  ZLockWindowUpdate lock(this);
  tree.SelectItem(nullptr);
  for (HTREEITEM g : Groups(tree))
    if (g) tree.SelectItemEx(g, TRUE);
  MoveSelection(tree, Other(tree));
}

void CObjectTree::AddRelated(Command command) {
  HTREEITEM item = m_available.GetFirstSelectedItem();
  if (!item) return;
  CRelatedObjects related;
  if (m_statusCallback) related.SetStatusCallback(m_statusCallback);
  if (m_dsoCallback) related.SetDSOCallback(m_dsoCallback);
  {
    CWaitCursor wait;
    ZLockWindowUpdate lock(this);
    // The seeds: the selected objects, and every object of a selected group.
    auto seed = [&](HTREEITEM h) {
      CRelatedItem r;
      r.Set(m_available.GetItemText(h), Data(m_available, h)->GetObjectType());
      related.AddItem(r);
    };
    while (item) {
      CObjTreeItem* data = Data(m_available, item);
      HTREEITEM next = m_available.GetNextSelectedItem(item);
      if (data && data->isParentNode()) {
        for (HTREEITEM c = m_available.GetChildItem(item); c; c = m_available.GetNextSiblingItem(c)) seed(c);
        while (next && m_available.GetParentItem(next) == item) next = m_available.GetNextSelectedItem(next);
      } else if (data) {
        seed(item);
      }
      item = next;
    }

    CString error;
    const char* mappingForm = m_server ? m_server->GetDistributedMappingFormName() : nullptr;
    int mappings = mappingForm && *mappingForm ? 1 : 0;
    int ok = command == kAddAllRelated
                 ? related.GetRelatedItems(m_server, mappings, &error)
                 : related.GetScopeRelatedItems(m_server, mappings, &error, command == kAddContents ? 1 : 0);
    if (ok) {
      m_selected.ClearSelection();
      for (int k = 0; k < related.GetCount(); ++k) {
        CRelatedItem* found = related.GetItem(k);
        if (!found || found->GetType() == CServerUtil::OBJ_UNKNOWN) continue;
        int position = m_types.GetIndexOfType(found->GetType());
        if (position < 0 || position >= m_groupCount || !m_availableGroups[size_t(position)]) continue;
        // Objects already chosen, or not listed, are passed over.
        HTREEITEM group = m_availableGroups[size_t(position)];
        for (HTREEITEM c = m_available.GetChildItem(group); c; c = m_available.GetNextSiblingItem(c))
          if (strcmp(m_available.GetItemText(c), found->GetName()) == 0) {
            MoveObject(m_available, m_selected, c, position);
            break;
          }
      }
      UpdateButtons();
      TellHost();
    } else if (!error.IsEmpty() && m_errorCallback) {
      m_errorCallback(error);
    }
  }
  m_available.Invalidate();
  m_selected.Invalidate();
  m_available.SetFocus();
}

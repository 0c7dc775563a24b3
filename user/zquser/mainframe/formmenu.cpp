// The form menu's keys, command numbering and popup filling.
#include "formmenu.h"

#include <cstdio>

#include "csfldinst.h"

CGNString FormMenuKey(const char* pszForm, HWND view)
{
  char handle[32] = "";
  snprintf(handle, sizeof handle, "%x", static_cast<unsigned>(reinterpret_cast<uintptr_t>(view)));
  CGNString key(pszForm ? pszForm : "");
  key += handle;
  return key;
}

void CFormMenuCommands::Empty()
{
  m_fields.clear();
  m_ids.clear();
  m_nextId = kFirstId;
}

UINT CFormMenuCommands::Add(uint32_t fieldId)
{
  if (m_nextId > kLastId)
    return 0;
  m_fields.push_back(fieldId);
  m_ids.push_back(m_nextId);
  return m_nextId++;
}

bool CFormMenuCommands::FindField(UINT id, uint32_t& fieldId) const
{
  for (size_t i = 0; i < m_ids.size(); ++i)
    if (m_ids[i] == id) {
      fieldId = m_fields[i];
      return true;
    }
  return false;
}

int FillFormMenu(HMENU popup, const CMenuTree::Node* pLevel, CFormMenuCommands& commands)
{
  int added = 0;
  for (const CMenuTree::Node* node = pLevel; node; node = node->pNext) {
    if (!node->bVisible)
      continue;
    if (node->pFirstChild) {
      HMENU sub = CreatePopupMenu();
      FillFormMenu(sub, node->pFirstChild, commands);
      AppendMenuA(popup, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), node->label);
    } else if (node->bSeparator) {
      AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
    } else {
      UINT id = commands.Add(node->pField ? node->pField->GetFieldId() : 0);
      if (!id)
        continue;
      AppendMenuA(popup, MF_STRING, id, node->label);
    }
    int position = GetMenuItemCount(popup) - 1;
    EnableMenuItem(popup, UINT(position), MF_BYPOSITION | (node->bDisabled ? MF_GRAYED : MF_ENABLED));
    ++added;
  }
  return added;
}

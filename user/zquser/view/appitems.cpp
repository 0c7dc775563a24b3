// The application list's lookup (the items and lists are in the header).
#include "appitems.h"

CApplicationItem* CApplicationList::Find(const CZQNameType& name, const CZQNameType& server) const
{
  const CGNString wanted(name.GetName());
  for (int i = 0; i < GetCount(); ++i) {
    CApplicationItem* p = GetItem(i);
    if (p->GetServer() == server && CGNString(p->GetName().GetName()).Collate(wanted) == 0)
      return p;
  }
  return nullptr;
}

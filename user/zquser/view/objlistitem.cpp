// One object of the object list.
#include "objlistitem.h"

CObjectListItem::CObjectListItem(const char* name, const char* server, int kind, const char* extra1,
                                 const char* extra2)
    : m_name(name), m_server(server), m_extra1(extra1), m_extra2(extra2), m_kind(kind) {}

bool CObjectListItem::IsValid() {
  bool validKind = (m_kind >= kObjNewForm && m_kind <= kObjGuide) || m_kind >= kObjRecentEntryPoint;
  if (m_name.IsEmpty() || m_server.IsEmpty() || !validKind) return false;
  if (m_label.IsEmpty()) m_label = m_name;
  return true;
}

CString CObjectListItem::KindKey() const {
  CString key;
  key.Format("%i;%s;%s", m_kind, m_name.str().c_str(), m_server.str().c_str());
  return key;
}

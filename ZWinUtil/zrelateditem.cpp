// The finder's list: its items (type and name), owned copies, and the
// list's copy and free. The searches are in zrelatedsearch.cpp.
#include <cstdio>
#include <cstring>
#include <new>

#include "mbutil.h"
#include "zobjtypes.h"
#include "zrelated.h"

// ---- one item ----

CRelatedItem::CRelatedItem() : m_type(CServerUtil::OBJ_UNKNOWN) { memset(m_name, 0, sizeof(m_name)); }

CRelatedItem::CRelatedItem(const CRelatedItem& src) : m_type(src.m_type) { memcpy(m_name, src.m_name, sizeof(m_name)); }

CRelatedItem& CRelatedItem::operator=(const CRelatedItem& src) {
  m_type = src.m_type;
  memcpy(m_name, src.m_name, sizeof(m_name));
  return *this;
}

void CRelatedItem::Set(const char* name, unsigned long type) {
  SetName(name);
  m_type = type;
}

void CRelatedItem::SetName(const char* name) {
  memset(m_name, 0, sizeof(m_name));
  if (name) mbstrncpy(m_name, name, kMaxName);
}

bool CRelatedItem::operator==(const CRelatedItem& other) const {
  return m_type == other.m_type && strcmp(m_name, other.m_name) == 0;
}

void CRelatedItem::Dump(CGNString& out) const {
  const char* type = m_type > CServerUtil::OBJ_UNKNOWN ? "Unknown"
                                                       : CServerUtil::TypeToCharStr(CServerUtil::OBJECT_TYPE(m_type));
  out.sprintf("%s  Type: %s\n", m_name, type);
}

// ---- the list ----

CRelatedObjects::CRelatedObjects() : CGNList(10, 10) {}

CRelatedObjects::CRelatedObjects(const CRelatedObjects& src) : CGNList(10, 10) { *this = src; }

CRelatedObjects& CRelatedObjects::operator=(const CRelatedObjects& src) {
  if (this == &src) return *this;
  Free();
  for (int i = 0; i < src.GetCount(); ++i) AddItem(*src.GetItem(i));
  m_statusCallback = src.m_statusCallback;
  m_dsoCallback = src.m_dsoCallback;
  m_server = src.m_server;
  m_mappings = src.m_mappings;
  m_contentOnly = src.m_contentOnly;
  m_error = src.m_error;
  m_lastError = src.m_lastError;
  return *this;
}

CRelatedObjects::~CRelatedObjects() { Free(); }

void CRelatedObjects::Free() {
  for (int i = 0; i < GetCount(); ++i) delete GetItem(i);
  CGNList::Free();
}

CRelatedItem* CRelatedObjects::GetItem(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return reinterpret_cast<CRelatedItem*>(CGNList::GetItem(index));
}

unsigned char CRelatedObjects::AddItem(const CRelatedItem& item) { return InsertItem(GetCount(), item); }

unsigned char CRelatedObjects::InsertItem(int index, const CRelatedItem& item) {
  if (index < 0 || index > GetCount()) return 0;
  CRelatedItem* copy = new (std::nothrow) CRelatedItem(item);
  if (!copy) return 0;
  bool ok = index == GetCount() ? CGNList::AddItem(reinterpret_cast<intptr_t>(copy))
                                : CGNList::InsertItem(index, reinterpret_cast<intptr_t>(copy));
  if (!ok) delete copy;
  return ok ? 1 : 0;
}

void CRelatedObjects::DeleteItem(int index) {
  CRelatedItem* item = GetItem(index);
  if (!item) return;
  delete item;
  CGNList::DeleteItem(index);
}

int CRelatedObjects::Find(const CRelatedItem& item) const {
  for (int i = 0; i < GetCount(); ++i)
    if (*GetItem(i) == item) return i;
  return -1;
}

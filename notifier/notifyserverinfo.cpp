// Server records and their list: registration withdrawn, contact marked,
// look-ups by address and by name under the list's own lock.
#include "notifyserverinfo.h"

#include <cstring>
#include <ctime>
#include <new>

#include "zfcserver.h"
#include "zqapi.h"

namespace {

class Lock {
 public:
  explicit Lock(CRITICAL_SECTION& cs) : cs_(cs) { EnterCriticalSection(&cs_); }
  ~Lock() { LeaveCriticalSection(&cs_); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  CRITICAL_SECTION& cs_;
};

}  // namespace

void CNotifierServerInfo::Deregister() const {
  if (!m_pServer) return;
  ZQStatusList status{};
  ZQDeregisterForAlerts(m_pServer->GetControl(), m_nListenPort, &status);
  FreeZQStatusList(&status, FALSE);
}

void CNotifierServerInfo::MarkContact() {
  m_bContacted = true;
  m_nLastContact = int32_t(time(nullptr));
}

CNotifierServerInfoList::CNotifierServerInfoList() : CGNList(10, 10) { InitializeCriticalSection(&m_lock); }

CNotifierServerInfoList::~CNotifierServerInfoList() {
  for (int i = 0; i < GetCount(); ++i) delete GetAt(i);
  CGNList::Free();
  DeleteCriticalSection(&m_lock);
}

bool CNotifierServerInfoList::Add(const CNotifierServerInfo& record) {
  auto* copy = new (std::nothrow) CNotifierServerInfo(record);
  if (!copy) return false;
  Lock lock(m_lock);
  if (AddItem(reinterpret_cast<intptr_t>(copy))) return true;
  delete copy;
  return false;
}

CNotifierServerInfo* CNotifierServerInfoList::Find(const char* address) {
  for (int i = 0; i < GetCount(); ++i)
    if (strcmp(GetAt(i)->m_hostAddress, address) == 0) return GetAt(i);
  return nullptr;
}

CNotifierServerInfo* CNotifierServerInfoList::FindByAddress(const char* address) {
  Lock lock(m_lock);
  return Find(address);
}

int CNotifierServerInfoList::FindByName(const char* serverName) {
  Lock lock(m_lock);
  for (int i = 0; i < GetCount(); ++i)
    if (strcmp(GetAt(i)->m_serverName, serverName) == 0) return i;
  return -1;
}

void CNotifierServerInfoList::RemoveAt(int index, bool deregister) {
  CNotifierServerInfo* record = nullptr;
  {
    Lock lock(m_lock);
    if (index < 0 || index >= GetCount()) return;
    record = GetAt(index);
    DeleteItem(index);
  }
  if (deregister) record->Deregister();
  delete record;
}

std::vector<CNotifierServerInfo> CNotifierServerInfoList::Snapshot() {
  Lock lock(m_lock);
  std::vector<CNotifierServerInfo> records;
  for (int i = 0; i < GetCount(); ++i) records.push_back(*GetAt(i));
  return records;
}

int CNotifierServerInfoList::DeregisterAll() {
  std::vector<CNotifierServerInfo> records = Snapshot();
  for (const CNotifierServerInfo& r : records) r.Deregister();
  return int(records.size());
}

bool CNotifierServerInfoList::GetFirstControl(ZQControlStruct* control) {
  Lock lock(m_lock);
  if (GetCount() == 0 || !GetAt(0)->m_pServer) return false;
  *control = *GetAt(0)->m_pServer->GetControl();
  return true;
}

bool CNotifierServerInfoList::MarkContact(const char* address, CNotifierServerInfo* copy) {
  Lock lock(m_lock);
  CNotifierServerInfo* record = Find(address);
  if (!record) return false;
  record->MarkContact();
  *copy = *record;
  return true;
}

void CNotifierServerInfoList::GetServerNames(CGNStringList& names, bool contactedOnly) {
  for (const CNotifierServerInfo& r : Snapshot())
    if (!contactedOnly || r.m_bContacted) names.AddItem(r.m_serverName);
}

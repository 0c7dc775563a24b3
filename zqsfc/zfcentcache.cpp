// The workflow lock and the entry cache (see zfcentcache.h).
#include "zfcentcache.h"

#include <cstring>

#include "mbutil.h"
#include "osinfo.h"
#include "oskeepawake.h"
#include "zfcmsg.h"
#include "zfcserver.h"

void CZQWorkFlowLock::Assign(const ZQWorkflowLockStruct& src)
{
  Clear();
  m_lock.lockType = src.lockType;
  SetLockKey(src.lockKey);
}

void CZQWorkFlowLock::Clear()
{
  memset(&m_lock, 0, sizeof m_lock);
}

void CZQWorkFlowLock::SetLockKey(const char* pszKey)
{
  memset(m_lock.lockKey, 0, sizeof m_lock.lockKey);
  if (pszKey)
    mbstrncpy(m_lock.lockKey, pszKey, sizeof m_lock.lockKey - 1);
}

namespace {

// Below this many free bytes of page file a window is not read.
constexpr uint32_t kLeastFreePageFile = 4000000;
// What a server adds when every field of the entries is read.
constexpr int kMsgAllFields = 60;

CZQEntryCache::MemoryProbe g_probe = OSGetMemoryStatus;

}  // namespace

void CZQEntryCache::SetMemoryProbe(MemoryProbe probe)
{
  g_probe = probe ? probe : OSGetMemoryStatus;
}

CZQEntryCache::CZQEntryCache() { memset(m_form, 0, sizeof m_form); }

CZQEntryCache::CZQEntryCache(CZQServer* pServer, const CZQNameType& form, CZQEntryIdList* pIds,
                             CZQInternalIdList* pFields)
  : CZQEntryCache()
{
  Init(pServer, form, pIds, pFields);
}

CZQEntryCache::~CZQEntryCache()
{
  OSKeepAwake awake(1);
  FreeWindow();
}

int CZQEntryCache::Init(CZQServer* pServer, const CZQNameType& form, CZQEntryIdList* pIds,
                        CZQInternalIdList* pFields)
{
  m_nStart = -1;
  m_pServer = pServer;
  form.Export(m_form);
  m_pIds = pIds;
  m_pFields = pFields;
  m_nCount = pIds ? pIds->GetCount() : 0;
  return m_nCount;
}

void CZQEntryCache::FreeWindow()
{
  FreeZQFieldValueListList(&m_values, FALSE);
  FreeZQStatusList(&m_status, FALSE);
  FreeZQBooleanList(&m_exists, FALSE);
}

bool CZQEntryCache::LoadWindow(int nPosition, CZQStatusList& status)
{
  OSMemoryStatus memory{};
  memory.length = sizeof memory;
  g_probe(memory);
  // The free page file is an unsigned count: 2 GB and more is plenty.
  if (memory.availPageFile < kLeastFreePageFile) {
    status.AddMessage(kMsgOutOfMemory, ZQRETURN_ERROR);
    return false;
  }
  if (m_nStart < 0)
    m_nStart = 0;
  while (nPosition >= m_nStart + kWindow)
    m_nStart += kWindow;
  while (nPosition < m_nStart)
    m_nStart -= kWindow;

  CZQEntryIdList window;
  int nEnd = m_nStart + kWindow < m_nCount ? m_nStart + kWindow : m_nCount;
  window.AllocateItemList(unsigned(nEnd - m_nStart));
  for (int i = m_nStart; i < nEnd; ++i) {
    int nData = 0;
    CZQEntryId* pId = m_pIds->GetItemAndData(i, nData);
    window.Add(pId->GetIds(), nData);
  }
  FreeWindow();
  ZQInternalIdList fields{};
  bool bAllFields = !m_pFields || m_pFields->GetCount() == 0;
  if (!bAllFields)
    m_pFields->Export(&fields);
  {
    CZQCallTimer timer;
    ZQGetMultipleEntries(m_pServer->GetControl(), m_form, window.GetZQEntryIdListList(),
                         bAllFields ? nullptr : &fields, &m_exists, &m_values, &m_status);
  }
  status.Assign(m_status);
  return true;
}

bool CZQEntryCache::GetEntry(int nPosition, CZQFieldValueList& values, CZQStatusList& status)
{
  if (nPosition < 0 || nPosition >= m_nCount)
    return false;
  OSKeepAwake awake(1);
  values.Free();
  status.RemoveAll(false);
  if (m_nStart < 0 || nPosition < m_nStart || nPosition >= m_nStart + kWindow)
    if (!LoadWindow(nPosition, status))
      return false;
  if (status.GetCount() > 0) {
    if (status.GetItem(0)->GetMessageType() > ZQRETURN_WARNING)
      return false;
    if (!m_pFields || m_pFields->GetCount() == 0)
      status.RemoveMessage(kMsgAllFields);
  }
  int nIndex = nPosition - m_nStart;
  if (nIndex >= int(m_exists.numItems) || nIndex >= int(m_values.numItems) || !m_exists.items[nIndex])
    return false;
  values.Assign(m_values.items[nIndex]);
  values.ToClientFormat();
  return true;
}

// CZQWorkFlowLock, the client form of the workflow lock a definition export
// hands to the server, and CZQEntryCache, which reads the entries of a known
// list of ids in windows of 100 so that a caller can walk thousands of them
// one by one with at most 100 in memory. Before each window the cache makes
// sure the machine still has room.
#pragma once

#include "zfcentlst.h"
#include "zfcentry.h"
#include "zfclist.h"
#include "zfcstrct.h"
#include "zqapi.h"

struct OSMemoryStatus;
class CZQServer;

class CZQWorkFlowLock {
public:
  CZQWorkFlowLock() { Clear(); }
  explicit CZQWorkFlowLock(const ZQWorkflowLockStruct& src) { Assign(src); }
  virtual ~CZQWorkFlowLock() { Clear(); }

  // The type and at most 30 bytes of the key, never splitting a character.
  void Assign(const ZQWorkflowLockStruct& src);
  void Clear();
  // Null gives the empty key.
  void SetLockKey(const char* pszKey);
  const char* GetLockKey() const { return m_lock.lockKey; }
  void SetLockType(int32_t type) { m_lock.lockType = type; }
  int32_t GetLockType() const { return m_lock.lockType; }
  ZQWorkflowLockStruct* GetZQWorkflowLockStruct() { return &m_lock; }

private:
  ZQWorkflowLockStruct m_lock;
};

class CZQEntryCache {
public:
  static constexpr int kWindow = 100;

  CZQEntryCache();
  CZQEntryCache(CZQServer* pServer, const CZQNameType& form, CZQEntryIdList* pIds,
                CZQInternalIdList* pFields);
  CZQEntryCache(const CZQEntryCache&) = delete;
  CZQEntryCache& operator=(const CZQEntryCache&) = delete;
  virtual ~CZQEntryCache();

  // The lists stay the caller's; an empty field list reads every field.
  // Returns the number of entries.
  int Init(CZQServer* pServer, const CZQNameType& form, CZQEntryIdList* pIds,
           CZQInternalIdList* pFields);
  // True when the entry at nPosition exists; its values then go to values.
  // A position out of range leaves both lists alone. The status list
  // receives the status of the window's call, or 1894 when memory is low.
  bool GetEntry(int nPosition, CZQFieldValueList& values, CZQStatusList& status);

  // Where the memory figures come from; tests make memory run low.
  typedef void (*MemoryProbe)(OSMemoryStatus& status);
  static void SetMemoryProbe(MemoryProbe probe);

private:
  bool LoadWindow(int nPosition, CZQStatusList& status);
  void FreeWindow();

  int m_nCount = 0;
  int m_nStart = -1;
  CZQServer* m_pServer = nullptr;
  CZQInternalIdList* m_pFields = nullptr;
  CZQEntryIdList* m_pIds = nullptr;
  ZQNameType m_form;
  ZQFieldValueListList m_values{0, nullptr};
  ZQStatusList m_status{0, nullptr};
  ZQBooleanList m_exists{0, nullptr};
};

// Typed lists of the foundation classes: the status list CZQStatusList with
// its display text, the name and internal-id lists, the list operations of
// the permission list, the owning pointer lists CZQNameListList,
// CZQServerNameList and CZQSchemaList (form and server pairs, and the alert
// client's CAlertServers), and CZQError, the reporting hook of server
// access. The status list's messages by number take their texts from the
// sources of zfcmsg.h; the client's texts of the date and time range
// messages 1889, 1891 and 1892 receive the earliest and latest value as the
// client locale shows them.
#pragma once

#include <new>
#include <utility>

#include "genlist.h"
#include "genstr.h"
#include "zfcclist.h"
#include "zfcstrct.h"

// Fills the client's text of range message 1889, 1891 or 1892 with the
// earliest and latest value, dates in the date display mode; false, the
// text unchanged, for any other number.
bool FillRangeMessageText(CGNString& text, int nMessageNum, long nDateMode);

class CZQStatusList : public CZQCoreList {
public:
  CZQStatusList() = default;
  CZQStatusList(const CZQStatusList& src) = default;
  ~CZQStatusList() override = default;
  CZQStatusList& operator=(const CZQStatusList& src);

  CZQStatusStruct* GetItem(int i) { return static_cast<CZQStatusStruct*>(GetItemAt(i)); }
  // Copies of the API entries in the API's order.
  void Assign(const ZQStatusList& list);
  void Append(CZQStatusList& other);
  bool Export(ZQStatusList* pList) { return ExportList(pList); }
  ZQStatusStruct* GetExportArray() { return static_cast<ZQStatusStruct*>(BuildExportArray()); }

  bool AddMessage(int nMessageNum, int nMessageType);
  // The message text with its "%s" filled by pszArgument.
  bool AddFormattedMessage(int nMessageNum, const char* pszArgument, int nMessageType);
  // Adds the message, then puts the details on the first entry of that number.
  bool AddMessageWithDetails(int nMessageNum, const char* pszDetails, int nMessageType);
  // True without adding when an entry of the same number is present.
  bool AddUnique(const CZQStatusStruct& entry);
  // True when at least one entry was removed.
  bool RemoveMessage(int nMessageNum);
  // Names user and server in the entries of the number; returns the count.
  int AddUserAndServer(const char* pszUser, const char* pszServer, int nMessageNum);
  // The entries' display texts joined by CR LF in the order added; returns
  // the count. Not the list's virtual text, which stays the comma-joined one.
  int ToText(CGNString& text) const;
  // An entry of the number and type with the caller's text.
  bool AddEntryWithText(int nMessageNum, int nMessageType, const CGNString& text);
};

class CZQNameList : public CZQCoreList {
public:
  CZQNameList() = default;
  CZQNameList(const CZQNameList& src) = default;
  ~CZQNameList() override = default;
  CZQNameList& operator=(const CZQNameList& src) { return Assign(src); }

  CZQNameType* GetItem(int i) { return static_cast<CZQNameType*>(GetItemAt(i)); }
  CZQNameType* GetNameAt(int i) { return GetItem(i); }
  CZQNameList& Assign(const ZQNameList& list);
  // The same, but an export array built before stays.
  void Assign(const ZQNameList* pList);
  CZQNameList& Assign(const CZQNameList& other);
  bool Export(ZQNameList* pList) { return ExportList(pList); }
  ZQNameType* GetExportArray() { return static_cast<ZQNameType*>(BuildExportArray()); }
  void Sort();
  // bExact: byte-exact; otherwise equal in the locale's collation.
  int Find(const char* pszName, bool bExact);
  bool Contains(const char* pszName, bool bExact) { return Find(pszName, bExact) >= 0; }
  bool Remove(const char* pszName, bool bExact);
};

class CZQPermissionList;

class CZQInternalIdList : public CZQCoreList {
public:
  CZQInternalIdList() = default;
  CZQInternalIdList(const CZQInternalIdList& src) = default;
  ~CZQInternalIdList() override = default;
  CZQInternalIdList& operator=(const CZQInternalIdList& src);

  CZQInternalId* GetItem(int i) { return static_cast<CZQInternalId*>(GetItemAt(i)); }
  bool Export(ZQInternalIdList* pList) { return ExportList(pList); }
  ZQInternalId* GetExportArray() { return static_cast<ZQInternalId*>(BuildExportArray()); }
  CZQInternalIdList& Assign(const ZQInternalIdList& list);
  void AssignGroupIds(CZQPermissionList& permissions);
  void AssignGroupIds(const ZQPermissionList& permissions);
  // True without adding when the id is present.
  bool AddUnique(const CZQInternalId& id);
  int Find(ZQInternalId id);
};

class CZQPermissionList : public CZQCoreList {
public:
  CZQPermissionList() = default;
  CZQPermissionList(const CZQPermissionList& src);
  ~CZQPermissionList() override = default;
  CZQPermissionList& operator=(const CZQPermissionList& src);

  CZQPermissionStruct* GetItem(int i) { return static_cast<CZQPermissionStruct*>(GetItemAt(i)); }
  bool Export(ZQPermissionList* pList) { return ExportList(pList); }
  void Assign(const ZQPermissionList& list);
  // One entry per id with permission 1 (view).
  void AssignGroupIds(CZQInternalIdList& ids);
};

// ---- owning pointer lists ----

// A CGNList of owned T items: the list's end and Free destroy them.
template <class T>
class CZQOwningList : public CGNList {
public:
  ~CZQOwningList() override { DestroyItems(); }
  void Free() override
  {
    DestroyItems();
    CGNList::Free();
  }
  T* GetItem(int i) const { return reinterpret_cast<T*>(CGNList::GetItem(i)); }
  // Inserts a copy at 0 to count; false, the copy destroyed, otherwise.
  bool InsertAt(int i, const T& item)
  {
    if (i < 0 || i > GetCount())
      return false;
    T* p = new (std::nothrow) T(item);
    if (p && InsertItem(i, reinterpret_cast<intptr_t>(p)))
      return true;
    delete p;
    return false;
  }
  // For 0 to count - 1 destroys the item and closes the gap; otherwise
  // nothing changes.
  void RemoveAt(int i)
  {
    if (i < 0 || i >= GetCount())
      return;
    delete GetItem(i);
    DeleteItem(i);
  }

protected:
  CZQOwningList() : CGNList(10, 10) {}
  CZQOwningList(const CZQOwningList&) = delete;

  bool AddCopy(const T& item)
  {
    T* p = new (std::nothrow) T(item);
    if (p && AddItem(reinterpret_cast<intptr_t>(p)))
      return true;
    delete p;
    return false;
  }
  // Trades items with the other list: a hand-over of many items without
  // copying one.
  void ExchangeItemsWith(CZQOwningList& other)
  {
    std::swap(m_pItems, other.m_pItems);
    std::swap(m_nCount, other.m_nCount);
    std::swap(m_nCapacity, other.m_nCapacity);
    std::swap(m_nGrowStep, other.m_nGrowStep);
  }
  // Replaces the items by copies of the other's; false when one is missing.
  bool CopyItemsOf(const CZQOwningList& other)
  {
    if (this == &other)
      return true;
    Free();
    bool bComplete = true;
    for (int i = 0; i < other.GetCount(); ++i)
      bComplete = other.GetItem(i) && AddCopy(*other.GetItem(i)) && bComplete;
    return bComplete;
  }

private:
  void DestroyItems()
  {
    for (int i = 0; i < GetCount(); ++i)
      delete GetItem(i);
  }
};

class CZQNameListList : public CZQOwningList<CZQNameList> {
public:
  CZQNameListList() = default;
  CZQNameListList(const CZQNameListList& src) : CZQOwningList() { Assign(src); }
  CZQNameListList& operator=(const CZQNameListList& src) { return Assign(src); }

  // False, with the copy destroyed, when the array cannot grow.
  bool Add(const CZQNameList& list) { return AddCopy(list); }
  CZQNameListList& Assign(const CZQNameListList& other);
};

class CZQServerNameList : public CZQOwningList<CZQServerNameType> {
public:
  CZQServerNameList() = default;
  CZQServerNameList(const CZQServerNameList& src) : CZQOwningList() { *this = src; }
  CZQServerNameList& operator=(const CZQServerNameList& src);

  bool AddServerName(const CZQServerNameType& name) { return AddCopy(name); }
  int Find(const char* pszName, bool bExact) const;
  // False when the name is present; otherwise adds it (cut to 64 bytes).
  bool AddUnique(const char* pszName, bool bExact);
};

class CZQSchemaListItem {
public:
  CZQSchemaListItem(const char* pszForm, const char* pszServer)
      : m_form(pszForm), m_server(pszServer)
  {
  }
  CZQSchemaListItem(const CZQSchemaListItem& src) = default;

  const char* GetName() const { return m_form.GetName(); }
  const char* GetServer() const { return m_server.GetName(); }

private:
  CZQNameType m_form;
  CZQServerNameType m_server;
};

class CZQSchemaList : public CZQOwningList<CZQSchemaListItem> {
public:
  CZQSchemaList() = default;
  CZQSchemaList(const CZQSchemaList& src) : CZQOwningList() { Assign(src); }
  CZQSchemaList& operator=(const CZQSchemaList& src) { return Assign(src); }

  bool Add(const CZQSchemaListItem& item) { return AddCopy(item); }
  CZQSchemaList& Assign(const CZQSchemaList& other);
};

// The alert client's servers; the two string lists are the shell's to fill.
class CAlertServers : public CZQSchemaList {
public:
  CAlertServers() = default;
  ~CAlertServers() override = default;

  CGNStringList& GetFirstStrings() { return m_first; }
  CGNStringList& GetSecondStrings() { return m_second; }

private:
  CGNStringList m_first{10, 10};
  CGNStringList m_second{10, 10};
};

// ---- error hook ----

class CZQError {
public:
  enum { kNote = 0, kWarning = 1, kError = 2 };

  CZQError() = default;
  virtual ~CZQError() = default;

  // Shows the error; the base shows nothing and returns 0.
  virtual int Report() { return 0; }

  void SetStatusList(CZQStatusList* pList) { m_pStatusList = pList; }
  CZQStatusList* GetStatusList() const { return m_pStatusList; }
  void SetSeverity(int nSeverity) { m_nSeverity = nSeverity; }
  int GetSeverity() const { return m_nSeverity; }

private:
  CZQStatusList* m_pStatusList = nullptr;  // not owned
  int m_nSeverity = kError;
};

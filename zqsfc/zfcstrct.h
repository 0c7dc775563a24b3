// Element classes of the foundation classes' lists, each an owned copy of
// one API record: the status entry CZQStatusStruct with its display text,
// the names CZQNameType (at most 254 bytes) and CZQServerNameType (at most
// 64 bytes), the internal id CZQInternalId and the permission entry
// CZQPermissionStruct. Names longer than their record are cut without
// notice, never inside a multibyte character.
#pragma once

#include <cstdint>
#include <cstring>

#include "genstr.h"
#include "mbutil.h"
#include "zfcclist.h"
#include "zqapi.h"

class CZQStatusStruct : public CZQListItemStruct {
public:
  CZQStatusStruct();
  CZQStatusStruct(const CZQStatusStruct& src);
  ~CZQStatusStruct() override;
  CZQStatusStruct& operator=(const CZQStatusStruct& src);

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // The record's texts point into this entry; the details are not exported.
  bool Export(void* pRecord) const override;
  bool IsEqualTo(const CZQListItemStruct& other) const override;

  int GetMessageType() const { return m_nType; }
  void SetMessageType(int nType) { m_nType = nType; }
  int GetMessageNum() const { return m_nNum; }
  void SetMessageNum(int nNum) { m_nNum = nNum; }
  const char* GetMessageText() const { return m_pszText; }
  const char* GetAppendedText() const { return m_pszAppended; }
  const CGNString& GetDetails() const { return m_details; }
  void SetDetails(const char* pszDetails) { m_details = pszDetails; }
  // A null text leaves the text null.
  void SetMessageText(const char* pszText);
  void SetAppendedText(const char* pszText);
  // Type and number; a number other than 0 also takes the client's message
  // text of the number (empty when there is none).
  void Set(int nType, int nNum);
  // Copies an API entry; false for null or when a text cannot be copied.
  bool Assign(const ZQStatusStruct* pStatus);
  // Appends the display text of the entry.
  void FormatText(CGNString& text) const;

private:
  int m_nType = 0;
  int m_nNum = 0;
  char* m_pszText = nullptr;
  char* m_pszAppended = nullptr;
  CGNString m_details;
};

// A name record of N bytes: at most N - 1 bytes of text and a NUL.
template <size_t N>
class CZQFixedName : public CZQListItemStruct {
public:
  // Exports zeroed N bytes holding the name.
  bool Export(void* pRecord) const override
  {
    if (!pRecord)
      return false;
    memset(pRecord, 0, N);
    memcpy(pRecord, m_name, strlen(m_name));
    return true;
  }

  // A null text gives the empty name.
  void SetName(const char* pszName)
  {
    memset(m_name, 0, N);
    if (pszName)
      mbstrncpy(m_name, pszName, N - 1);
  }
  const char* GetName() const { return m_name; }
  int GetLength() const { return int(strlen(m_name)); }
  bool IsEmpty() const { return m_name[0] == '\0'; }
  bool operator==(const CZQFixedName& other) const { return strcmp(m_name, other.m_name) == 0; }

protected:
  explicit CZQFixedName(const char* pszName) : CZQListItemStruct(int(N)) { SetName(pszName); }
  CZQFixedName(const CZQFixedName& src) : CZQListItemStruct(src) { SetName(src.m_name); }
  CZQFixedName& operator=(const CZQFixedName& src)
  {
    if (this != &src)
      SetName(src.m_name);
    return *this;
  }

  char m_name[N];
};

class CZQNameType : public CZQFixedName<sizeof(ZQNameType)> {
public:
  CZQNameType() : CZQFixedName(nullptr) {}
  CZQNameType(const CZQNameType& src) = default;
  explicit CZQNameType(const char* pszName) : CZQFixedName(pszName) {}
  CZQNameType& operator=(const CZQNameType& src) = default;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
};

class CZQServerNameType : public CZQFixedName<sizeof(ZQServerNameType)> {
public:
  CZQServerNameType() : CZQFixedName(nullptr) {}
  CZQServerNameType(const CZQServerNameType& src) = default;
  explicit CZQServerNameType(const char* pszName) : CZQFixedName(pszName) {}
  CZQServerNameType& operator=(const CZQServerNameType& src) = default;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
};

class CZQInternalId : public CZQListItemStruct {
public:
  CZQInternalId();
  explicit CZQInternalId(ZQInternalId id);
  CZQInternalId(const CZQInternalId& src);
  CZQInternalId& operator=(const CZQInternalId& src);
  CZQInternalId& operator=(ZQInternalId id);

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  bool Export(void* pRecord) const override;

  ZQInternalId GetId() const { return m_id; }
  bool operator==(const CZQInternalId& other) const { return m_id == other.m_id; }

private:
  ZQInternalId m_id = 0;
};

class CZQPermissionStruct : public CZQListItemStruct {
public:
  CZQPermissionStruct();
  CZQPermissionStruct(ZQInternalId groupId, uint32_t permission);
  CZQPermissionStruct(const CZQPermissionStruct& src);
  CZQPermissionStruct& operator=(const CZQPermissionStruct& src);

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  bool Export(void* pRecord) const override;

  ZQInternalId GetGroupId() const { return m_groupId; }
  void SetGroupId(ZQInternalId groupId) { m_groupId = groupId; }
  uint32_t GetPermission() const { return m_permission; }
  void SetPermission(uint32_t permission) { m_permission = permission; }

private:
  ZQInternalId m_groupId = 0;
  uint32_t m_permission = 0;
};

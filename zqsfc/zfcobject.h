// The bases of every client object that stands for one named definition on
// a server: the ownership and change record, the core object with its help
// text, and the named object with the name it has here and the name it is
// stored under. Also the key number that unlocks the values a server keeps
// enciphered in a definition's text (an obfuscation, not a protection).
// The base of workflow rules is CZQRuleBasedObject (zfcrule.h).
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfcstrct.h"

class CZQChangeRecord {
public:
  CZQChangeRecord() = default;
  CZQChangeRecord(const CZQChangeRecord& src);
  CZQChangeRecord& operator=(const CZQChangeRecord& src);
  ~CZQChangeRecord();

  void SetOwner(const char* pszOwner) { m_owner.SetName(pszOwner); }
  const char* GetOwner() const { return m_owner.GetName(); }
  void SetLastChangedBy(const char* pszUser) { m_lastChangedBy.SetName(pszUser); }
  const char* GetLastChangedBy() const { return m_lastChangedBy.GetName(); }
  void SetLastUpdateTime(uint32_t t) { m_lastUpdateTime = t; }
  uint32_t GetLastUpdateTime() const { return m_lastUpdateTime; }
  // A null text frees the buffer; false, the text null, when memory runs out.
  bool SetChangeDiary(const char* pszText) { return SetText(m_pszDiary, m_nDiaryCapacity, pszText); }
  const char* GetChangeDiary() const { return m_pszDiary; }
  bool SetDiaryEntry(const char* pszText) { return SetText(m_pszEntry, m_nEntryCapacity, pszText); }
  const char* GetDiaryEntry() const { return m_pszEntry; }
  uint32_t GetChangeDiaryCapacity() const { return m_nDiaryCapacity; }
  uint32_t GetDiaryEntryCapacity() const { return m_nEntryCapacity; }

private:
  // A buffer is reused while the text fits its capacity.
  static bool SetText(char*& pszBuffer, uint32_t& nCapacity, const char* pszText);
  static void CopyText(char*& pszBuffer, uint32_t& nCapacity, const char* pszText);

  CZQNameType m_owner;
  CZQNameType m_lastChangedBy;
  uint32_t m_lastUpdateTime = 0;
  char* m_pszDiary = nullptr;
  char* m_pszEntry = nullptr;
  uint32_t m_nDiaryCapacity = 0;
  uint32_t m_nEntryCapacity = 0;
};

class CZQCoreObject {
public:
  CZQCoreObject() = default;
  CZQCoreObject(const CZQCoreObject& src) = default;
  CZQCoreObject& operator=(const CZQCoreObject& src) = default;
  virtual ~CZQCoreObject() = default;
  virtual bool Refresh() = 0;

  const CGNString& GetHelpText() const { return m_helpText; }
  void SetHelpText(const char* pszText) { m_helpText = pszText ? pszText : ""; }
  void SetHelpText(const CGNString& text) { m_helpText = text; }
  CZQChangeRecord& GetChangeRecord() { return m_changeRecord; }

protected:
  CGNString m_helpText;
  CZQChangeRecord m_changeRecord;
};

class CZQNamedObject : public CZQCoreObject {
public:
  explicit CZQNamedObject(const char* pszName = nullptr, const char* pszStoredName = nullptr)
      : m_name(pszName), m_storedName(pszStoredName)
  {
  }
  CZQNamedObject(const CZQNamedObject& src) = default;
  CZQNamedObject& operator=(const CZQNamedObject& src) = default;
  ~CZQNamedObject() override = default;

  const char* GetName() const { return m_name.GetName(); }
  void SetName(const char* pszName) { m_name.SetName(pszName); }
  void SetName(const CGNString& name) { m_name.SetName(name); }
  const char* GetStoredName() const { return m_storedName.GetName(); }
  void SetStoredName(const char* pszName) { m_storedName.SetName(pszName); }

protected:
  CZQNameType m_name;
  CZQNameType m_storedName;
};

// The timestamp plus every byte of the name in the server's coding, each
// taken as a signed 8-bit number, wrapping at 32 bits.
uint32_t ZQDefinitionKeyNumber(const char* pszName, uint32_t timestamp);

// Distributed mappings and pools: entries of server forms, each found by
// its name (field 8), read into members and written back with the entry
// calls (modified when the object has an entry, created otherwise). Calls
// go through the connection's control record, timed, under a keep-awake
// guard; every failure is a false result with the call's status in the
// caller's status list.
#pragma once

#include <cstdint>

#include "zfcobject.h"
#include "zqapi.h"

class CZQServer;
class CZQFieldValueList;

// What mappings and pools share: the form, the connection and the entry.
class CZQDistEntryObject : public CZQNamedObject {
public:
  // Reads the first entry of that name; false when none or on failure.
  bool LoadByName(const char* pszName, ZQStatusList& status);
  // Modifies the entry (renamed to pszNewName when given), or creates one
  // under pszNewName; false without a connection, or for a new object
  // without a new name.
  bool Save(ZQStatusList& status, const char* pszNewName);
  // A new entry under pszNewName (Save without one).
  bool SaveAs(ZQStatusList& status, const char* pszNewName);
  // Fills the list (emptied first); false without a connection.
  virtual bool BuildFieldValues(CZQFieldValueList& values, bool bCreate) = 0;
  // Field ids the class does not know are skipped.
  virtual void ApplyFieldValues(const CZQFieldValueList& values) = 0;

  const char* GetFormName() const { return m_form.GetName(); }
  const char* GetEntryId() const { return m_entryId; }
  CZQServer* GetServer() const { return m_pServer; }

protected:
  CZQDistEntryObject(CZQServer* pServer, const char* pszForm);
  CZQDistEntryObject(const CZQDistEntryObject& src) = default;
  CZQDistEntryObject& operator=(const CZQDistEntryObject& src) = default;
  // Loads again by name, or resets when there is none.
  bool RefreshEntry();
  virtual void Reset() = 0;
  // The values every entry has: 2 (creating), 4, 180 (a diary entry),
  // 181 and 8.
  bool AddCommonValues(CZQFieldValueList& values, bool bCreate);
  // True when the id was one of fields 4, 5, 6, 8, 180, 181.
  bool ApplyCommonValue(uint32_t fieldId, const class CZQValueStruct& value);
  bool CallSave(ZQStatusList& status, bool bCreate);

  CZQNameType m_form;
  CZQServer* m_pServer = nullptr;  // not owned
  char m_entryId[sizeof(ZQEntryIdType)] = {};
};

class CZQDistMap : public CZQDistEntryObject {
public:
  // The interval modes of field 212.
  enum { kIntervalZero = 0, kIntervalNone = 1, kIntervalTimed = 2 };

  CZQDistMap(CZQServer* pServer, const char* pszMappingForm);
  CZQDistMap(const CZQDistMap& src);
  CZQDistMap& operator=(const CZQDistMap& src);
  ~CZQDistMap() override;

  bool Refresh() override { return RefreshEntry(); }
  bool BuildFieldValues(CZQFieldValueList& values, bool bCreate) override;
  void ApplyFieldValues(const CZQFieldValueList& values) override;

  const char* GetFromSchema() const { return m_fromForm.GetName(); }
  void SetFromSchema(const char* psz) { m_fromForm.SetName(psz); }
  const char* GetFromServer() const { return m_fromServer.GetName(); }
  void SetFromServer(const char* psz) { m_fromServer.SetName(psz); }
  const char* GetToSchema() const { return m_toForm.GetName(); }
  void SetToSchema(const char* psz) { m_toForm.SetName(psz); }
  const char* GetToServer() const { return m_toServer.GetName(); }
  void SetToServer(const char* psz) { m_toServer.SetName(psz); }

  bool IsEnabled() const { return m_bEnabled; }
  void SetEnabled(bool b) { m_bEnabled = b; }
  bool GetFlag210() const { return m_bFlag210; }
  void SetFlag210(bool b) { m_bFlag210 = b; }
  bool GetFlag213() const { return m_bFlag213; }
  void SetFlag213(bool b) { m_bFlag213 = b; }
  bool GetFlag214() const { return m_bFlag214; }
  void SetFlag214(bool b) { m_bFlag214 = b; }
  // The settings of fields 204, 205, 206, 208 and 211.
  int32_t GetSetting(uint32_t fieldId) const;
  void SetSetting(uint32_t fieldId, int32_t value);
  int32_t GetIntervalMode() const { return m_nIntervalMode; }
  void SetIntervalMode(int32_t mode) { m_nIntervalMode = mode; }
  // The interval is kept in seconds, so an entry's value is written back
  // as it was read.
  int32_t GetIntervalHours() const { return m_nIntervalSeconds / 3600; }
  int32_t GetIntervalMinutes() const { return m_nIntervalSeconds % 3600 / 60; }
  int32_t GetIntervalSeconds() const { return m_nIntervalSeconds; }
  void SetIntervalSeconds(int32_t seconds) { m_nIntervalSeconds = seconds; }

  const char* GetText207() const { return m_pszText207; }
  const char* GetText209() const { return m_pszText209; }
  const char* GetText215() const { return m_pszText215; }
  // A copy of the text, or none for null; false when memory runs out.
  bool SetText207(const char* psz) { return SetText(m_pszText207, psz); }
  bool SetText209(const char* psz) { return SetText(m_pszText209, psz); }
  bool SetText215(const char* psz) { return SetText(m_pszText215, psz); }

protected:
  void Reset() override;

private:
  static bool SetText(char*& pszMember, const char* pszText);
  void CopyFrom(const CZQDistMap& src);

  bool m_bEnabled = true;
  bool m_bFlag210 = false;
  int32_t m_nSetting205 = 0, m_nSetting211 = 0, m_nSetting206 = 0, m_nSetting208 = 0,
          m_nSetting204 = 0;
  int32_t m_nIntervalMode = kIntervalNone;
  int32_t m_nIntervalSeconds = 0;
  CZQNameType m_fromForm;
  CZQServerNameType m_fromServer;
  CZQNameType m_toForm;
  CZQServerNameType m_toServer;
  char* m_pszText207 = nullptr;
  char* m_pszText209 = nullptr;
  char* m_pszText215 = nullptr;
  bool m_bFlag213 = true, m_bFlag214 = true;
};

class CZQDSOPool : public CZQDistEntryObject {
public:
  // The connection's pool form, or "Distributed Pool" without one.
  explicit CZQDSOPool(CZQServer* pServer = nullptr);
  CZQDSOPool(const CZQDSOPool& src) = default;
  CZQDSOPool& operator=(const CZQDSOPool& src) = default;

  bool Refresh() override { return RefreshEntry(); }
  bool BuildFieldValues(CZQFieldValueList& values, bool bCreate) override;
  void ApplyFieldValues(const CZQFieldValueList& values) override;

  bool IsEnabled() const { return m_bEnabled; }
  void SetEnabled(bool b) { m_bEnabled = b; }
  bool GetFlag277() const { return m_bFlag277; }
  void SetFlag277(bool b) { m_bFlag277 = b; }

protected:
  void Reset() override;

private:
  bool m_bEnabled = true;
  bool m_bFlag277 = false;
};

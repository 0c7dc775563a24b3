// Preference sets kept as one entry of a form on a preference server.
// CZQPreferenceSet offers the entry's fields through the preference-set
// interface, so code written for the local ini-file set runs unchanged
// against the server. A set finds its form by a field only that form has,
// the user's entry by the field holding the login name, and knows its
// preferences from a table of definitions. Writes stay pending until a
// save sends them in one entry call; the first save of a user without an
// entry creates it.
//
// A preference that is not a definition of its own can live as one
// "key=value" line inside the text of the definition its section names
// (section texts, zfcprefsect.cpp).
//
// The set calls the API directly with the connection's control record; its
// results are 1 and 0 only, the details go to the caller's status list and
// the set's last status.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "osconfig.h"
#include "zfcentlst.h"
#include "zfcentry.h"
#include "zfclist.h"
#include "zfcvalue.h"
#include "zqapi.h"

// One row of a static definition table.
struct PreferenceDefEntry {
  uint32_t fieldId;
  const char* name;
  const char* defaultText;  // may be null
  int32_t dataType;         // 2 integer, 4 character, 6 selection, 7 date-time, 11 attachment
  const char* sectionName;  // the application's ini section of the preference
  const char* oldKey;
};

// A value of a data type from its text: 2 atol, 4 the text (empty: null),
// 6 an unsigned decimal; any other type, or no text, a null value.
void SetPreferenceValueFromText(CZQValueStruct& value, int32_t dataType, const char* pszText);

class CZQQualifier;
// The qualification that the user field equals the user's login name.
void SetUserQualifier(CZQQualifier& qualifier, ZQInternalId userField, const char* pszUser);

class CZQPreferenceDef : public CZQInternalId {
public:
  explicit CZQPreferenceDef(const PreferenceDefEntry& row);
  CZQPreferenceDef(const CZQPreferenceDef& src) = default;
  CZQPreferenceDef& operator=(const CZQPreferenceDef& src) = default;

  const CGNString& GetName() const { return m_name; }
  const CZQValueStruct& GetDefault() const { return m_default; }

private:
  CGNString m_name;
  CZQValueStruct m_default;
};

class CZQPreferenceDefList : public CZQOwningList<CZQPreferenceDef> {
public:
  CZQPreferenceDefList(const PreferenceDefEntry* pRows, int nRows);

  // The field id of the first definition of the name, 0 when none; exact
  // compares bytes, otherwise the locale's collation.
  ZQInternalId FindId(const char* pszName, bool bExact) const;
  CZQValueStruct GetDefault(ZQInternalId fieldId) const;
  CZQValueStruct GetDefaultByName(const char* pszName, bool bExact) const;
  const CZQPreferenceDef* FindDef(ZQInternalId fieldId) const;
};

class CZQPreferenceSet : public IZQPreferenceSet {
public:
  CZQPreferenceSet(ZQInternalId formFieldId, const PreferenceDefEntry* pRows, int nRows,
                   ZQInternalId userFieldId);
  CZQPreferenceSet(const CZQPreferenceSet&) = delete;
  CZQPreferenceSet& operator=(const CZQPreferenceSet&) = delete;
  ~CZQPreferenceSet() override;

  // The default text and the file name are not used.
  long GetPreferenceValue(const char* key, CGNString& value, const char* defaultValue,
                          const char* section, const char* file) override;
  // 1 when the value was stored (pending), 0 when nothing was.
  long SetPreferenceValue(const char* key, const CGNString& value, const char* section,
                          const char* file) override;
  // The context is the preference server's CZQServer; null gives 0.
  long LoadPreferenceValues(void* context, ZQStatusList& status) override;
  long SavePreferenceValues(void* context, ZQStatusList& status) override;
  // Pending values are saved first when bSaveFirst is set, else dropped.
  long Reload(void* context, unsigned char bSaveFirst, ZQStatusList& status) override;

  // False for an unknown name; the out value is left alone when the set
  // has no value of it.
  bool GetValue(const char* pszName, CZQValueStruct& value);
  // False when the name is unknown, the form lacks the field, or the loaded
  // entry lacks it (nothing stored then).
  bool SetValue(const char* pszName, const CZQValueStruct& value);
  const char* GetServerName() const { return m_serverName; }

  // The first form holding the field; name empty when none.
  void FindFormName(ZQControlStruct* pControl, ZQInternalId fieldId, CGNString& name);
  bool LoadFieldIds(ZQControlStruct* pControl);
  // The API's result; 0 at once when the entry is known.
  int FindUserEntry(ZQControlStruct* pControl, const CGNString& form, ZQStatusList& status);

  // Lines "key=value" in the text of the definition named by the section.
  long GetSectionValue(const char* key, CGNString& value, const char* section);
  long SetSectionValue(const char* key, const CGNString& value, const char* section);

  bool HasEntry() const { return m_bHasEntry; }
  const CZQEntryId& GetEntryId() const { return m_entryId; }
  CZQStatusList& GetLastStatus() { return m_lastStatus; }
  const CGNString& GetFormName() const { return m_formName; }
  CZQInternalIdList& GetKnownFieldIds() { return m_knownIds; }
  int GetPendingCount() const { return m_pending.GetCount(); }

protected:
  // The connection's control record once the form is found; null without
  // a connection or a form.
  ZQControlStruct* LookUpForm(void* context);
  // What a list load hands a file set: the entry, its values and status.
  void TakeEntry(const CZQEntryId& id, const CZQFieldValueList& values, const CGNString& server);
  void ReplaceLastStatus(ZQStatusList& api);
  // The field's pending value, else its loaded one; null when neither.
  CZQValueStruct* FindValue(ZQInternalId fieldId);
  CZQValueStruct* FindPending(ZQInternalId fieldId);
  CZQValueStruct* FindLoaded(ZQInternalId fieldId);
  // Step 4 of a write: the loaded entry has the field or nothing is loaded.
  bool MayAddPending(ZQInternalId fieldId);
  bool AddPending(ZQInternalId fieldId, const CZQValueStruct& value);

  CZQInternalId m_formFieldId;
  CZQInternalId m_userFieldId;
  CGNString m_formName;
  CGNString m_serverName;
  CZQPreferenceDefList m_defs;
  CZQFieldValueList m_loaded;
  CZQEntryId m_entryId;
  CZQFieldValueList m_pending;
  CZQStatusList m_lastStatus;
  CZQInternalIdList m_knownIds;
  bool m_bHasEntry = false;
  bool m_bFormMissing = true;
};

// The table of the user's preferences on the form holding field 30002.
extern const PreferenceDefEntry g_userPreferenceDefs[];
constexpr int kUserPreferenceDefCount = 180;
constexpr ZQInternalId kUserPreferenceFormField = 30002;
constexpr ZQInternalId kPreferenceUserField = 2;

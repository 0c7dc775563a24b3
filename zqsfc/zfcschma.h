// The field family of a form definition: CZQBaseField with the field type
// codes and their API data types, the factory, the data field CZQDataField
// with its limits, option and default values, the trim, control, date, page
// and page-holder kinds, the reader of "field {" sections of definition
// text, and CZQBaseFieldList, which owns the fields of a form. The other
// kinds live beside it (zfccurr, zfcview, zfcbitmask, zfcumeasure, zfcatt,
// zfcattpool, zfctable). Loading and saving through a server are in
// zfcsrvfields.cpp.
#pragma once

#include <cstdint>

#include "genlist.h"
#include "genstr.h"
#include "zfcdispinst.h"
#include "zfclimit.h"
#include "zfclist.h"
#include "zfcstrct.h"
#include "zfcvalue.h"
#include "zqapi.h"

class CZQSchema;
class CZQServer;
class CZQBaseField;
class CZQBaseFieldList;
class CZQDataField;
class CZQControlField;
class CZQTrimField;
class CZQTableField;
class CZQColumnField;
class CZQAttachField;
class CZQAttachPoolField;
class CZQPageField;
class CZQPageHolderField;
class CZQViewField;
class CZQDisplayField;
class CZQCurrencyField;
class CZQDateField;
class CZQUnitMeasureField;
class CZQBitmaskField;

// Field type codes: the member that decides a field's kind.
enum ZQFieldTypeCode {
  kFieldTypeNone = 0,
  kFieldTypeChar = 1,
  kFieldTypeDiary = 2,
  kFieldTypeEnum = 3,
  kFieldTypeInteger = 4,
  kFieldTypeReal = 5,
  kFieldTypeTrim = 6,
  kFieldTypeControl = 7,
  kFieldTypeTime = 8,
  kFieldTypeTable = 9,
  kFieldTypeColumn = 10,
  kFieldTypeAttach = 11,
  kFieldTypeReservedChar = 12,
  kFieldTypePage = 13,
  kFieldTypePageHolder = 14,
  kFieldTypeDecimal = 15,
  kFieldTypeAttachPool = 16,
  kFieldTypeView = 17,
  kFieldTypeDisplay = 18,
  kFieldTypeCurrency = 19,
  kFieldTypeDate = 20,
  kFieldTypeTimeOfDay = 21,
  kFieldTypeUnitMeasure = 22,
  kFieldTypeBitmask = 23,
};

// API data type to type code; 0 (no object) for data types without a kind.
int FieldTypeFromDataType(uint32_t dataType);
// Type code to API data type for the workflow code: the table of
// CZQBaseField::GetDataType, except that a reserved-id character field
// gives 0.
uint32_t DataTypeFromFieldType(int fieldType);
// Reserved ids (104, 112, 2000-2199, 60000-60999) are character fields
// whatever their data type: kFieldTypeReservedChar for them, else fieldType.
int FieldTypeForFieldId(ZQInternalId id, int fieldType);

// A new field of the kind of the type code; null for 0, codes without a
// kind and a failed allocation. The caller owns it.
CZQBaseField* CreateFieldByDataType(int fieldType);
// The type code of the "field {" block at the cursor from its first
// "datatype" line; 0 without one. The cursor does not move.
int GetFieldTypeFromDefinition(const char* pszCursor);
// A field read from the "field {" block at the cursor, which is left on the
// block's "}" line; null for a block without a kind or a bad block.
CZQBaseField* ReadFieldDefinition(const char** ppszCursor, CZQServer* pServer, CZQStatusList* pStatus);

// Fields on a server (zfcsrvfields.cpp). A new field owned by the caller,
// null on failure with the reason in the status list: the server's status,
// or a message naming a field whose data type has no kind.
CZQBaseField* GetFieldFromServer(const char* pszForm, ZQInternalId id, CZQServer& server,
                                 CZQStatusList& status, ZQFieldMappingStruct* pMapping,
                                 bool bPermissions, bool bHelpText, bool bDiary);
// A field of the data type (a character field for a reserved id) from
// what a connection fetched; null for a data type without a kind.
CZQBaseField* CreateFieldFromApi(uint32_t dataType, ZQInternalId id, const char* pszName,
                                 const ZQFieldLimitStruct* pLimits, const ZQValueStruct* pDefault);

class CZQBaseField {
public:
  CZQBaseField();
  explicit CZQBaseField(int fieldType);
  CZQBaseField(const CZQBaseField& src);
  CZQBaseField& operator=(const CZQBaseField& src);
  virtual ~CZQBaseField();

  virtual CZQBaseField* Clone() const = 0;
  virtual bool ResolveFieldLinks(CZQBaseFieldList& fields, CZQStatusList* pStatus);
  virtual CZQDataField* AsDataField() { return nullptr; }
  virtual CZQControlField* AsControlField() { return nullptr; }
  virtual CZQTrimField* AsTrimField() { return nullptr; }
  virtual CZQTableField* AsTableField() { return nullptr; }
  virtual CZQColumnField* AsColumnField() { return nullptr; }
  virtual CZQAttachField* AsAttachField() { return nullptr; }
  virtual CZQAttachPoolField* AsAttachPoolField() { return nullptr; }
  virtual CZQPageField* AsPageField() { return nullptr; }
  virtual CZQPageHolderField* AsPageHolderField() { return nullptr; }
  virtual CZQViewField* AsViewField() { return nullptr; }
  virtual CZQDisplayField* AsDisplayField() { return nullptr; }
  virtual CZQCurrencyField* AsCurrencyField() { return nullptr; }
  virtual CZQDateField* AsDateField() { return nullptr; }
  virtual CZQUnitMeasureField* AsUnitMeasureField() { return nullptr; }
  virtual CZQBitmaskField* AsBitmaskField() { return nullptr; }
  // One line of a "field {" block; moves the cursor to the next line for
  // every line but "}". False ends the reading.
  virtual bool ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus);

  // Reads the whole "field {" block at the cursor and leaves the cursor on
  // its "}" line; false without a header or a "}".
  bool ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus);

  ZQInternalId GetFieldId() const { return m_fieldId; }
  void SetFieldId(ZQInternalId id) { m_fieldId = id; }
  const char* GetName() const { return m_name.GetName(); }
  void SetName(const CGNString& name) { m_name.SetName(name); }
  int GetFieldType() const { return m_fieldType; }
  void SetFieldType(int fieldType) { m_fieldType = fieldType; }
  uint32_t GetCreateModeFlag() const { return m_createMode; }
  void SetCreateModeFlag(uint32_t flag) { m_createMode = flag; }
  const char* GetServerName() const { return m_serverName.GetName(); }
  void SetServerName(const char* pszServer) { m_serverName.SetName(pszServer); }
  CZQServer* GetServer() const { return m_pServer; }
  void SetServer(CZQServer* pServer) { m_pServer = pServer; }
  CZQSchema* GetSchema() const { return m_pSchema; }
  void SetSchema(CZQSchema* pSchema) { m_pSchema = pSchema; }
  int32_t GetTimestamp() const { return m_timestamp; }
  void SetTimestamp(int32_t timestamp) { m_timestamp = timestamp; }
  const CGNString& GetHelpText() const { return m_helpText; }
  // Also marks the help text as loaded.
  void SetHelpText(const CGNString& text);
  bool IsHelpTextLoaded() const { return m_bHelpTextLoaded; }
  const CGNString& GetChangeDiary() const { return m_changeDiary; }
  void SetChangeDiary(const CGNString& diary) { m_changeDiary = diary; }
  CGNString& GetNewDiaryEntry() { return m_newDiaryEntry; }
  const char* GetOwner() const { return m_owner.GetName(); }
  void SetOwner(const char* pszOwner) { m_owner.SetName(pszOwner); }
  const char* GetLastChangedBy() const { return m_lastChangedBy.GetName(); }
  void SetLastChangedBy(const char* pszUser) { m_lastChangedBy.SetName(pszUser); }
  bool ExistsOnServer() const { return m_bExistsOnServer; }
  void SetExistsOnServer(bool b) { m_bExistsOnServer = b; }
  bool IsModified() const { return m_bModified; }
  void SetModified(bool b) { m_bModified = b; }
  bool IsChangedByActiveLink() const { return m_bChangedByActiveLink; }
  void SetChangedByActiveLink(bool b) { m_bChangedByActiveLink = b; }
  bool IsInCurrentView() const { return m_bInCurrentView; }
  void SetInCurrentView(bool b) { m_bInCurrentView = b; }
  CZQDispInstList& GetDisplayInstances() { return m_dispInsts; }
  void SetDisplayInstances(const ZQDisplayInstanceList& list);
  CZQPermissionList& GetPermissions() { return m_permissions; }
  void SetPermissions(const ZQPermissionList& list) { m_permissions.Assign(list); }

  // The API data type of the type code.
  uint32_t GetDataType() const;
  // Attachment fields and every data kind.
  bool HasValue();
  // Fields a report may sort on: with a value, not attachment or diary,
  // and not the status history (id 15).
  bool IsSortable();
  bool IsOrderedType() const;
  // The part of API limits that the kind keeps.
  void SetLimits(int fieldType, ZQInternalId id, const ZQFieldLimitStruct& limits);

  // On a server (zfcsrvfields.cpp); each replaces the status list by the
  // status of its last call. A localized help text wins; the field's own is
  // fetched once, and only with bLoad.
  bool GetHelpText(const char* pszForm, CZQServer& server, CGNString& text, CZQStatusList& status,
                   bool bLoad);
  bool LoadTimestampAndDiary(const char* pszForm, CZQServer& server, CZQStatusList& status);
  // Creates a field that is not on the server (or has id 0), modifies a
  // changed one, and sends nothing for one that is unchanged.
  bool SaveToServer(const char* pszForm, CZQServer& server, CZQStatusList& status,
                    ZQFieldMappingStruct* pMapping, bool bSendPermissions, uint32_t createFlag,
                    bool bSendLimits);
  bool SaveDisplayInstances(const char* pszForm, CZQServer& server, CZQStatusList& status);
  bool DeleteFromServer(const char* pszForm, CZQServer& server, uint32_t deleteOption,
                        CZQStatusList& status);

  // Display properties (zfcfielddisp.cpp): from the form's property store
  // once the form is frozen, else from the field's own list. Getters give 0
  // stored, 1 the default, -1 no display instance for the view. Setters
  // give false, nothing changed, when they cannot store: a frozen form keeps
  // no new texts and no property it lacks.
  int GetDisplayPropInt(uint32_t vui, uint32_t propId, uint32_t& n);
  int GetDisplayPropNumber(uint32_t vui, uint32_t propId, int32_t& n);
  // *ppszText is a new[] copy the caller deletes.
  int GetDisplayPropStringCopy(uint32_t vui, uint32_t propId, char** ppszText);
  int GetDisplayPropString(uint32_t vui, uint32_t propId, char* pszBuffer, int nSize);
  int GetDisplayPropCoords(uint32_t vui, uint32_t propId, CZQCoordList& coords);
  int GetDisplayPropBytes(uint32_t vui, uint32_t propId, CZQByteList& bytes);
  bool SetDisplayPropLong(uint32_t vui, uint32_t propId, int32_t n);
  bool SetDisplayPropCoords(uint32_t vui, uint32_t propId, const CZQCoordList& coords);
  bool SetDisplayPropText(uint32_t vui, uint32_t propId, const char* pszText);
  bool HasDisplayInstance(uint32_t vui);
  // The field's own list; asking for it while the form is frozen is reported.
  CZQDispInstList& GetDispInstList();
  const CZQDispInstList& GetDispInstList() const;
  void SetCurrentVui(uint32_t vui);
  // Reads the display lines of one "field {" section, leaving the cursor on
  // its "}" line; without bKeep the field's list is emptied first.
  bool ReadDisplayDefinition(const char** ppszCursor, CZQStatusList* pStatus, bool bKeep);
  // The field's section of a form's view text: id, data type, timestamp and
  // the field's own display instances.
  const char* WriteDefinition();
  const char* GetCachedDefinitionText() const { return m_definitionText; }

protected:
  // A new field of the same kind with this one's base members; null when
  // the factory gives none.
  CZQBaseField* CloneBase() const;
  // CloneBase as the kind that pfnCast returns: null when there is no base
  // clone, and null, reported under the source's name, when the clone is of
  // another kind.
  template <class Kind>
  Kind* CloneBaseAs(Kind* (CZQBaseField::*pfnCast)(), const char* pszSource) const
  {
    CZQBaseField* p = CloneBase();
    Kind* pKind = p ? (p->*pfnCast)() : nullptr;
    if (p && !pKind) {
      ReportFailedClone(pszSource);
      delete p;
    }
    return pKind;
  }

private:
  static void ReportFailedClone(const char* pszSource);

  bool m_bInCurrentView = false;
  bool m_bChangedByActiveLink = false;
  ZQInternalId m_fieldId = 0;
  CZQNameType m_name;
  int m_fieldType = kFieldTypeNone;
  uint32_t m_createMode = 0;
  CZQDispInstList m_dispInsts;
  CGNString m_definitionText;
  CGNString m_helpText;
  bool m_bHelpTextLoaded = false;
  int32_t m_timestamp = 0;
  CZQSchema* m_pSchema = nullptr;  // not owned
  CZQServerNameType m_serverName;
  CZQServer* m_pServer = nullptr;  // not owned
  CGNString m_changeDiary;
  CGNString m_newDiaryEntry;
  CZQNameType m_owner;
  CZQNameType m_lastChangedBy;
  CZQPermissionList m_permissions;
  bool m_bExistsOnServer = false;
  bool m_bModified = false;
};

// A field that carries a value: limits by its type code, the option (API
// option n stored as n - 1), a user default set by the client and the
// definition's own default (either null when unset), and the selection
// names collected while a block is read.
class CZQDataField : public CZQBaseField {
public:
  CZQDataField();
  explicit CZQDataField(int fieldType);
  // Limits, option and both defaults; no selection names.
  CZQDataField(const CZQDataField& src);
  CZQDataField& operator=(const CZQDataField& src) = delete;
  ~CZQDataField() override;

  // The same kind with the base members, option, both defaults and limits.
  CZQBaseField* Clone() const override;
  CZQDataField* AsDataField() override { return this; }
  bool ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus) override;

  // The stored option: 0 to 3 for the API options 1 to 4.
  enum { kOptionRequired = 0, kOptionOptional = 1, kOptionSystem = 2, kOptionDisplayOnly = 3 };
  virtual int GetOption() const { return m_option; }
  virtual void SetOption(int nOption) { m_option = nOption; }
  // API option n (1 to 4) as stored: n - 1; any other value as 1.
  static int StoredOption(int nApiOption) { return nApiOption >= 1 && nApiOption <= 4 ? nApiOption - 1 : 1; }

  CZQFieldLimit& GetFieldLimit() { return m_limits; }
  const CZQFieldLimit& GetFieldLimit() const { return m_limits; }
  void SetFieldLimit(const ZQFieldLimitStruct& limits) { m_limits.Assign(limits); }
  void AssignFieldLimit(const ZQFieldLimitStruct& limits) { m_limits.Assign(limits); }
  // A copy; null clears the user default.
  void SetDefaultValue(const CZQValueStruct* pValue);
  // Empty clears the user default; otherwise the text is read as the
  // field's data type.
  void SetDefaultValueText(const char* pszText);
  // The user default, else the definition default; null when neither is set.
  const CZQValueStruct* GetDefaultValue() const;
  const CZQValueStruct* GetUserDefault() const { return m_pUserDefault; }
  const CZQValueStruct* GetDefinitionDefault() const { return m_pDefinitionDefault; }
  // A copy of a server's default; a null value clears it.
  void SetDefinitionDefaultValue(const ZQValueStruct& value);
  const CZQNameList& GetEnumNames() const { return m_enumNames; }

  bool GetCharMenuName(CGNString& name) const;
  bool HasCharMenu() const;
  // Character fields: the maximum length (0 without limits); diary 0;
  // other kinds -1.
  int GetMaxLength() const;

protected:
  // Option, defaults and limits of src, as a clone takes them.
  void CopyValueMembers(const CZQDataField& src);
  void SetDefinitionDefault(CZQValueStruct* pValue);

private:
  void ReadDefault(const char* pszLine);
  void ReadRange(const char* pszLine, bool bHigh);

  CZQFieldLimit m_limits;
  int m_option = 1;
  CZQValueStruct* m_pUserDefault = nullptr;        // owned
  CZQValueStruct* m_pDefinitionDefault = nullptr;  // owned
  CZQNameList m_enumNames;
};

class CZQTrimField : public CZQBaseField {
public:
  explicit CZQTrimField(int fieldType = kFieldTypeTrim) : CZQBaseField(fieldType) {}
  CZQBaseField* Clone() const override { return CloneBaseAs(&CZQBaseField::AsTrimField, "zfcschma"); }
  CZQTrimField* AsTrimField() override { return this; }
};

class CZQControlField : public CZQBaseField {
public:
  explicit CZQControlField(int fieldType = kFieldTypeControl) : CZQBaseField(fieldType) {}
  CZQBaseField* Clone() const override { return CloneBaseAs(&CZQBaseField::AsControlField, "zfcschma"); }
  CZQControlField* AsControlField() override { return this; }
};

class CZQPageField : public CZQBaseField {
public:
  explicit CZQPageField(int fieldType = kFieldTypePage) : CZQBaseField(fieldType) {}
  CZQBaseField* Clone() const override { return CloneBase(); }
  CZQPageField* AsPageField() override { return this; }
};

class CZQPageHolderField : public CZQBaseField {
public:
  explicit CZQPageHolderField(int fieldType = kFieldTypePageHolder) : CZQBaseField(fieldType) {}
  CZQBaseField* Clone() const override { return CloneBase(); }
  CZQPageHolderField* AsPageHolderField() override { return this; }
};

class CZQDateField : public CZQDataField {
public:
  explicit CZQDateField(int fieldType = kFieldTypeDate) : CZQDataField(fieldType) {}
  CZQDateField* AsDateField() override { return this; }
};

// The fields of a form, owned: the list keeps clones of what is added.
class CZQBaseFieldList : public CGNList {
public:
  CZQBaseFieldList() : CGNList(10, 10) {}
  CZQBaseFieldList(const CZQBaseFieldList& src);
  CZQBaseFieldList& operator=(const CZQBaseFieldList& src) = delete;
  ~CZQBaseFieldList() override;
  void Free() override;

  // Appends (inserts) a clone; false, the list unchanged, when there is none.
  bool AddClone(const CZQBaseField& field);
  // Appends the field itself, which the list then owns; false, the field
  // still the caller's, when the list cannot grow.
  bool AddNoCopy(CZQBaseField* pField) { return pField && AddItem(reinterpret_cast<intptr_t>(pField)); }
  bool InsertClone(int nIndex, const CZQBaseField& field);
  void RemoveAt(int nIndex);
  CZQBaseField* GetItem(int nIndex) const { return reinterpret_cast<CZQBaseField*>(CGNList::GetItem(nIndex)); }
  CZQBaseField* FindById(ZQInternalId id) const;
  // Each field's links in order; false at the first that fails.
  bool ResolveFieldLinks(CZQStatusList* pStatus);

private:
  void DeleteFields();
};

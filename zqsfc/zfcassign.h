// Sources of assigned values (Set Fields items, guide-call mappings, push
// fields): CZQAssignStruct of one kind (0 none, 1 value, 2 field of another
// form, 3 process, 4 arithmetic, 5 function, 6 DDE, 7 SQL), the field
// source CZQAssignFieldStruct, the DDE source CZQDDEStruct, and the target
// field and source pairs CZQFieldAssignStruct and CZQFieldAssignList.
// Each reads its definition text at a cursor, copies the API's structures
// and exports itself into them. Exports are views: sub-structures and the
// copies made for an export (process text, currency part) belong to the
// object until its next export, change or end.
// A process text read from definition text of export version 6 or later
// that begins with "@" and holds a ":" is also read in the active-link
// reference form (zfcalref.h); copies and imports drop that form.
// The arithmetic, function and SQL sources (kinds 4, 5, 7) are the classes
// of zfcassignsrc.h.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfcalref.h"
#include "zfcclist.h"
#include "zfclist.h"
#include "zfcqual.h"
#include "zfcstrct.h"
#include "zfcvalue.h"
#include "zqapi.h"

class CZQArithOpAssignStruct;
class CZQFunctionAssignStruct;
class CZQAssignSQLStruct;

class CZQDDEStruct {
public:
  CZQDDEStruct() = default;
  CZQDDEStruct(const CZQDDEStruct& src) = default;
  CZQDDEStruct& operator=(const CZQDDEStruct& src) = default;

  void Assign(const ZQDDEStruct& src);
  // Empty texts export as null.
  bool Export(ZQDDEStruct* pDest) const;
  // Service, topic, action, path, command, item.
  bool ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus);

  const CGNString& GetServiceName() const { return m_service; }
  const CGNString& GetTopic() const { return m_topic; }
  const CGNString& GetItem() const { return m_item; }
  const CGNString& GetPathToProgram() const { return m_path; }
  const CGNString& GetCommand() const { return m_command; }
  uint32_t GetAction() const { return m_action; }

private:
  CGNString m_service;
  CGNString m_topic;
  CGNString m_item;
  CGNString m_path;
  CGNString m_command;
  uint32_t m_action = 0;
};

class CZQAssignFieldStruct {
public:
  // Client kinds of the field read.
  enum { kField = 0, kStatHistory = 1, kCurrentScreen = 2, kCurrency = 3, kCurrencyCurrent = 4 };

  CZQAssignFieldStruct() = default;
  CZQAssignFieldStruct(const CZQAssignFieldStruct& src);
  explicit CZQAssignFieldStruct(const ZQAssignFieldStruct& src);
  ~CZQAssignFieldStruct();
  CZQAssignFieldStruct& operator=(const CZQAssignFieldStruct& src);

  void Assign(const ZQAssignFieldStruct& src);
  bool ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus);
  // True at once for null.
  bool Export(ZQAssignFieldStruct* pDest);
  void SetQualifier(const ZQQualifierStruct& qualifier);

  // The currency record's field for kinds 3 and 4.
  ZQInternalId GetFieldId() const;
  const CZQInternalId& GetFieldIdItem() const { return m_fieldId; }
  // The field read by a whole-field source (kind 0).
  void SetFieldId(ZQInternalId id) { m_fieldId = id; }
  bool HasStarFormName() const { return strcmp(m_form.GetName(), "*") == 0; }
  const char* GetServerName() const { return m_server.GetName(); }
  const char* GetFormName() const { return m_form.GetName(); }
  int GetKind() const { return m_nKind; }
  uint32_t GetNoMatchOption() const { return m_noMatch; }
  uint32_t GetMultiMatchOption() const { return m_multiMatch; }
  CZQQualifier* GetQualifier() const { return m_pQualifier; }
  CZQStatHistoryRef* GetStatHistory() const { return m_pStatHistory; }
  CZQCurrencyPartRef* GetCurrencyPart() const { return m_pCurrency; }

private:
  void FreeRecords();
  void FreeExportCopies();

  CZQServerNameType m_server;
  CZQNameType m_form;
  CZQQualifier* m_pQualifier = nullptr;
  uint32_t m_noMatch = 0;
  uint32_t m_multiMatch = 3;
  int m_nKind = kField;
  CZQInternalId m_fieldId;
  CZQStatHistoryRef* m_pStatHistory = nullptr;
  CZQCurrencyPartRef* m_pCurrency = nullptr;
  ZQCurrencyPartStruct* m_pCurrencyExport = nullptr;
};

class CZQAssignStruct {
public:
  CZQAssignStruct() = default;
  CZQAssignStruct(const CZQAssignStruct& src);
  explicit CZQAssignStruct(const ZQAssignStruct& src);
  ~CZQAssignStruct();
  CZQAssignStruct& operator=(const CZQAssignStruct& src);

  // Releases source and export copies; the export version stays.
  void Clear();
  void Assign(const ZQAssignStruct& src);
  bool ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus, uint32_t exportVersion);
  // For a new, empty assignment: a character value.
  void SetCharacterValue(const char* pszText);
  bool Export(ZQAssignStruct* pDest);

  uint32_t GetKind() const { return m_kind; }
  uint32_t GetExportVersion() const { return m_exportVersion; }
  CZQValueStruct* GetValue() const { return m_kind == ZQASSIGN_TYPE_VALUE ? m_u.pValue : nullptr; }
  CZQAssignFieldStruct* GetField() const { return m_kind == ZQASSIGN_TYPE_FIELD ? m_u.pField : nullptr; }
  const char* GetProcess() const { return m_kind == ZQASSIGN_TYPE_PROCESS ? m_u.pszProcess : nullptr; }
  CZQDDEStruct* GetDDE() const { return m_kind == ZQASSIGN_TYPE_DDE ? m_u.pDDE : nullptr; }
  CZQArithOpAssignStruct* GetArithOp() const { return m_kind == ZQASSIGN_TYPE_ARITH ? m_u.pArith : nullptr; }
  CZQFunctionAssignStruct* GetFunction() const
  {
    return m_kind == ZQASSIGN_TYPE_FUNCTION ? m_u.pFunction : nullptr;
  }
  CZQAssignSQLStruct* GetSQL() const { return m_kind == ZQASSIGN_TYPE_SQL ? m_u.pSQL : nullptr; }
  // The reference form of a process text, parsed when it was read.
  CZQActiveLinkRef& GetProcessReference() { return m_reference; }
  bool ParseProcessReference();

private:
  uint32_t m_exportVersion = 0;
  uint32_t m_kind = ZQASSIGN_TYPE_NONE;
  union {
    void* pNone;
    CZQValueStruct* pValue;
    CZQAssignFieldStruct* pField;
    char* pszProcess;
    CZQDDEStruct* pDDE;
    CZQArithOpAssignStruct* pArith;
    CZQFunctionAssignStruct* pFunction;
    CZQAssignSQLStruct* pSQL;
  } m_u = {nullptr};
  // The API record of an arithmetic, function or SQL source.
  void* m_pSourceExport = nullptr;
  ZQAssignFieldStruct* m_pFieldExport = nullptr;
  ZQDDEStruct* m_pDDEExport = nullptr;
  char* m_pszProcessExport = nullptr;
  CZQActiveLinkRef m_reference;
};

class CZQFieldAssignStruct : public CZQListItemStruct {
public:
  CZQFieldAssignStruct();
  CZQFieldAssignStruct(const CZQFieldAssignStruct& src);
  explicit CZQFieldAssignStruct(const ZQFieldAssignStruct& src);
  ~CZQFieldAssignStruct() override = default;
  CZQFieldAssignStruct& operator=(const CZQFieldAssignStruct& src);

  void Assign(const ZQFieldAssignStruct& src);
  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // The assignment's export buffers are this item's.
  bool Export(void* pRecord) const override;
  bool ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus, uint32_t exportVersion);

  ZQInternalId GetFieldId() const { return m_fieldId.GetId(); }
  void SetFieldId(ZQInternalId id) { m_fieldId = id; }
  CZQAssignStruct& GetAssign() { return m_assign; }

private:
  CZQInternalId m_fieldId;
  mutable CZQAssignStruct m_assign;
};

class CZQFieldAssignList : public CZQCoreList {
public:
  CZQFieldAssignList() = default;
  CZQFieldAssignList(const CZQFieldAssignList& src);
  explicit CZQFieldAssignList(const ZQFieldAssignList& src);
  ~CZQFieldAssignList() override = default;
  CZQFieldAssignList& operator=(const CZQFieldAssignList& src);

  void Assign(const ZQFieldAssignList& src);
  bool Export(ZQFieldAssignList* pList) { return ExportList(pList); }
  CZQFieldAssignStruct* GetFieldAssignAt(int i) { return static_cast<CZQFieldAssignStruct*>(GetItemAt(i)); }
};

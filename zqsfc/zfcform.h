// CZQSchema, the client object of one form definition: its name, type and
// compound-form data, its views, result-list columns, object properties,
// help text (fetched lazily), timestamp, the current user's
// sub-administrator permission, and the display property store its fields
// read once the form is frozen. It is filled from a "begin schema" section
// of definition text (zfcschmaform.cpp) or from a server
// (zfcschmaload.cpp); the fields of a form are loaded by LoadFields
// (zfcsrvfields.cpp) into a list of their own.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfcentlst.h"
#include "zfcprop.h"
#include "zfcpropstore.h"
#include "zfcstrct.h"
#include "zfcvuilist.h"
#include "zqapi.h"

class CZQServer;
class CZQStatusList;
class CZQBaseFieldList;

class CZQSchema {
public:
  CZQSchema();
  // A deep copy (the compound-form data included) with its own empty
  // property store, not frozen.
  CZQSchema(const CZQSchema& src);
  CZQSchema& operator=(const CZQSchema&) = delete;
  ~CZQSchema();

  // Reads a "begin schema" section; returns at the first "vui  {" line with
  // the views' result, the cursor behind the last view section.
  bool ParseSchemaDefinition(const char** ppszCursor, CZQStatusList* pStatus);
  // The definition and the views of the form named by m_name; the status
  // list holds the call's status afterwards (message 53 only lowers the
  // permission and is taken out).
  bool LoadFromServer(CZQServer& server, CZQStatusList& status);
  void LoadSubAdminPermission(CZQServer& server);
  // From major version 5 the permission; below, the permission of a form
  // that is not a join form.
  bool HasSubAdminAccess(CZQServer& server) const;
  bool GetSubAdminPermission() const { return m_bSubAdminPermission; }
  bool HasTypeAndSubAdminKeys() const { return m_bTypeRead && m_bPermissionRead; }
  bool IsJoinForm() const;
  // Both names emptied, then the member forms of a join form.
  bool GetJoinMembers(CGNString& memberA, CGNString& memberB) const;
  // A localized help text when the server has one, else the form's own,
  // fetched at most once. The status list is left alone when a localized
  // text answers.
  bool GetHelpText(CZQServer& server, CGNString& text, CZQStatusList& status);
  bool IsHelpTextLoaded() const { return m_bHelpTextLoaded; }

  CZQVuiList& GetVuiList() { return m_vuis; }
  // The default view for an empty label or a label no view has.
  int32_t GetVuiIdByName(const char* pszLabel) const;
  const char* RefreshVuiText();
  const char* GetVuiText() const { return m_vuiText; }

  // 1: the fields' display properties live in the store, 0: in each field.
  void SetFrozen(int nFrozen) { m_nFrozen = nFrozen; }
  int IsFrozen() const { return m_nFrozen; }
  CZQPropStore* GetPropStore() { return &m_propStore; }
  void SetDisplayChanged(bool b) { m_bDisplayChanged = b; }
  bool IsDisplayChanged() const { return m_bDisplayChanged; }

  // The type read from text once "schema-type" was read, else the type of
  // the compound-form data.
  int GetFormType() const;
  // Whether the form's own help text was fetched.
  bool GetLoadFlag() const { return m_bHelpTextLoaded; }
  const ZQCompoundSchema& GetCompoundSchema() const { return m_compound; }
  // A deep copy of compound; false, the data unchanged, when it fails.
  bool SetCompoundSchema(const ZQCompoundSchema& compound);
  const CGNString& GetProp60018Text() const { return m_prop60018; }
  int32_t GetTimestamp() const { return m_timestamp; }

  // Fields of a form from the server (all for a null id list), owned by
  // the caller; null on failure, the status list then naming the reason.
  static CZQBaseFieldList* LoadFields(CZQServer& server, const char* pszForm, CZQStatusList& status,
                                      ZQFieldMappingList* pMappings, ZQInternalIdList* pIds,
                                      bool bPermissions, bool bHelpTexts, bool bDiaries);

  // Read by the client directly.
  CZQNameType m_name;
  CZQEntryListFieldList m_listFields;
  CZQPropList m_objProps;

private:
  CGNString m_helpText;
  bool m_bHelpTextLoaded = false;
  CZQVuiList m_vuis;
  ZQCompoundSchema m_compound{};  // owned, freed with FreeZQCompoundSchema
  bool m_bSubAdminPermission = false;
  CGNString m_vuiText;
  int32_t m_timestamp = 0;
  CGNString m_prop60018;
  bool m_bDisplayChanged = false;
  int m_nFrozen = 0;
  CZQPropStore m_propStore;
  int32_t m_typeFromText = 0;
  bool m_bTypeRead = false;
  bool m_bPermissionRead = false;
};

namespace zfc {

// The localized help text of a form (kind 4), of one of its fields (kind
// 5, number the field id) or of an active link (kind 3); false, text
// empty, when the server has none.
bool GetLocalizedHelpText(CZQServer& server, const char* pszName, uint32_t kind, int32_t number,
                          CGNString& text);

}  // namespace zfc

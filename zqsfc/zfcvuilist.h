// The views (VUIs) of a form: CZQVui, one view with its display properties,
// and CZQVuiList, the form's views with the default one, read from and
// written to the "vui  {" sections of definition text and edited in the
// client (zfcvuilist.cpp), with the accessors, finders and copies of
// zfcvuilistfind.cpp, and loaded from and saved to a server
// (zfcvuilistsrv.cpp). On servers of major version 5 or more the default
// view is the form's default view name matched against the labels; on
// older ones it is the view with property 161 set.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "genstr.h"
#include "zfcprop.h"
#include "zqapi.h"

class CZQServer;

class CZQVui {
public:
  enum State { kRead = 0, kNew = 1, kUnchanged = 2, kChanged = 3 };

  CZQVui() = default;
  CZQVui(const CZQVui&) = delete;
  CZQVui& operator=(const CZQVui&) = delete;

  // Reads one "vui  {" section and leaves the cursor behind its end: the
  // "}" line, or a "}" written right behind the display properties.
  bool Parse(const char** ppszCursor);
  // "vui  {", the id, the timestamp and the display properties, "}" right
  // behind them.
  const char* ToText();

  int m_state = kRead;
  uint32_t m_id = 0;
  std::unique_ptr<CZQPropList> m_pProps;
  int32_t m_timestamp = 0;
  CGNString m_label;
  CGNString m_name;
  CGNString m_webAlias;
  CGNString m_locale;
  unsigned char m_localeFlag = 0;
  uint32_t m_type = 1;
  bool m_bSave = true;
  bool m_bFieldsCreated = false;
  CGNString m_text;
  CGNString m_cacheLabel;
  CGNString m_cacheLocale;
  bool m_bExtra = false;
  bool m_bOnServer = false;
};

class CZQVuiList {
public:
  CZQVuiList() = default;
  // The form name, control record and text; of each view only its id,
  // state and properties. No default view, nothing deleted.
  CZQVuiList(const CZQVuiList& src);
  CZQVuiList& operator=(const CZQVuiList& src);
  ~CZQVuiList();

  // ---- server (results are API results: below 2 is success) ----
  int LoadFromServer(CZQServer& server, const char* pszForm, ZQControlStruct* pControl,
                     ZQStatusList* pStatus);
  int SaveToServer(CZQServer& server, const char* pszForm, ZQControlStruct* pControl,
                   ZQStatusList* pStatus);
  // The view the server holds as default, else its first view (found
  // false); the result of the last call.
  int FindServerDefaultVui(CZQServer& server, const char* pszForm, int32_t& id, bool& bFound,
                           ZQControlStruct* pControl, ZQStatusList* pStatus);
  int SaveVui(CZQVui& vui, ZQStatusList* pStatus);

  // ---- editing ----
  void RemoveAll();
  int GetCount() const { return int(m_vuis.size()); }
  uint32_t GetVuiIdAt(int nIndex) const;
  uint32_t GetFirstVuiId();
  uint32_t GetNextVuiId();
  CZQVui* FindVui(uint32_t id) const;
  int32_t GetDefaultVuiId() const { return m_defaultVui; }
  // With bUpdate161, property 161 is 1 on the default view only.
  bool SetDefaultVui(uint32_t id, bool bUpdate161);
  // A new view is dropped; one read or loaded waits in the deleted list.
  bool DeleteVui(uint32_t id);
  // 0 added, 2 (nothing added) when bUnique and a label is equal ignoring case.
  int AddVui(const char* pszLabel, uint32_t& id, bool bSave, bool bUnique);
  // Above every id in use and 1000.
  uint32_t NewVuiId() const;
  int GetDeletedCount() const { return int(m_deleted.size()); }
  const char* GetFormName() const { return m_formName; }

  // ---- accessors by id (setters that change a view mark it changed) ----
  // The label member, else property 20, else the name.
  bool GetVuiLabel(uint32_t id, CGNString& label) const;
  bool SetVuiLabel(uint32_t id, const char* pszLabel);
  bool GetVuiWebAlias(uint32_t id, CGNString& alias) const;
  bool SetVuiWebAlias(uint32_t id, const char* pszAlias);
  bool GetVuiName(uint32_t id, CGNString& name) const;
  // False when the name is already equal.
  bool SetVuiName(uint32_t id, const char* pszName);
  bool GetVuiLocale(uint32_t id, CGNString& locale) const;
  bool SetVuiLocale(uint32_t id, const char* pszLocale);
  bool GetVuiType(uint32_t id, uint32_t& type) const;
  bool SetVuiType(uint32_t id, uint32_t type);
  bool GetVuiCacheLocale(uint32_t id, CGNString& locale) const;
  bool SetVuiCacheLocale(uint32_t id, const char* pszLocale);
  bool SetVuiCacheLabel(uint32_t id, const char* pszLabel);
  // Property 264; 0 when absent.
  unsigned char GetVuiLocaleFlag(uint32_t id) const;
  // Property 161, the default-view flag of servers before version 5; false
  // when the view lacks it or it does not read as a number.
  bool GetVuiDefaultFlag(uint32_t id, uint32_t& flag) const;
  bool SetVuiLocaleFlag(uint32_t id, unsigned char flag);
  // Other views of the locale lose property 264; returns how many.
  int ClearLocaleFlagOfOthers(uint32_t id, const char* pszLocale);
  bool IsLocaleFlagSetElsewhere(uint32_t id, const char* pszLocale) const;
  bool IsVuiOnServer(uint32_t id) const;
  bool GetVuiFieldsCreated(uint32_t id) const;
  void SetVuiFieldsCreated(uint32_t id, bool b);
  bool GetVuiExtra(uint32_t id) const;
  bool SetVuiExtra(uint32_t id, bool b);
  CZQPropList* GetVuiProps(uint32_t id) const;
  CZQPropList* GetCurrentVuiProps() const;
  void MarkVuiChanged(uint32_t id);
  void MarkCurrentVuiChanged();

  // ---- finders (a view's label: its label member, else property 20) ----
  // The default for an empty label, -1 for an empty list, 0 without a match.
  int32_t FindVuiId(const char* pszLabel, const char* pszLocale, bool bUseVuiLocale) const;
  int32_t FindVuiIdByLabel(const char* pszLabel) const { return FindVuiId(pszLabel, nullptr, false); }
  int32_t FindVuiIdByLabelAndType(const char* pszLabel, uint32_t type) const;
  int32_t FindVuiIdByLabelTypeLocale(const char* pszLabel, const char* pszLocale, uint32_t type) const;
  int32_t FindVuiIdByName(const char* pszName) const;
  bool HasVui(const char* pszText, bool bByLabel) const;
  int32_t FindVuiIdByWebAlias(const char* pszAlias, bool bIgnoreCase) const;
  int32_t FindVuiForTypeAndLocale(uint32_t type, const char* pszLocale, int32_t& id) const;

  const char* ToText();
  // Replaces the views with the "vui  {" sections at the cursor; the first
  // becomes the default.
  bool ReadVuis(const char** ppszCursor);
  // One section, replacing a view of the same id.
  bool ReadVui(const char** ppszCursor);

private:
  static CGNString LabelOf(const CZQVui& vui);
  // Property 161 removed, and set to 1 on the default view. Kept apart from
  // the server half, whose Windows headers would rename RemoveProp.
  static void SetDefaultFlag(CZQVui& vui, bool bDefault);
  void MarkChanged(CZQVui& vui);
  // The last view with the id among the leading views with nonzero ids.
  CZQVui* FindLeadingVui(uint32_t id) const;
  CZQVui* CurrentVui() const;
  int LoadVuis(CZQServer& server, const char* pszForm, ZQControlStruct* pControl, ZQStatusList* pStatus);
  int ResetServerDefaultFlag(CZQServer& server, const char* pszForm, ZQControlStruct* pControl,
                             ZQStatusList* pStatus);
  void SetFormName(const char* pszForm);

  std::vector<std::unique_ptr<CZQVui>> m_vuis;
  std::vector<std::unique_ptr<CZQVui>> m_deleted;
  int m_cursor = 0;
  char m_formName[sizeof(ZQNameType)] = {};
  ZQControlStruct m_control{};
  int32_t m_defaultVui = -1;
  CGNString m_text;
};

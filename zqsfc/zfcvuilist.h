// The views (VUIs) of a form: CZQVui, one view with its display properties,
// and CZQVuiList, the form's views with the default one, read from and
// written to the "vui  {" sections of definition text and edited in the
// client. Not yet here: loading and saving through a server, the locale
// flag and the finders by type, locale and web alias.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "genstr.h"
#include "zfcprop.h"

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
  CZQVuiList(const CZQVuiList&) = delete;
  CZQVuiList& operator=(const CZQVuiList&) = delete;

  void RemoveAll();
  int GetCount() const { return int(m_vuis.size()); }
  uint32_t GetVuiIdAt(int nIndex) const;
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
  // The label member, else property 20, else the name.
  bool GetVuiLabel(uint32_t id, CGNString& label) const;
  bool SetVuiLabel(uint32_t id, const char* pszLabel);
  // The first view whose label is equal; the default for an empty label,
  // -1 for an empty list, 0 without a match.
  int32_t FindVuiIdByLabel(const char* pszLabel) const;
  int GetDeletedCount() const { return int(m_deleted.size()); }

  const char* ToText();
  // Replaces the views with the "vui  {" sections at the cursor; the first
  // becomes the default.
  bool ReadVuis(const char** ppszCursor);
  // One section, replacing a view of the same id.
  bool ReadVui(const char** ppszCursor);

private:
  static CGNString LabelOf(const CZQVui& vui);
  void MarkChanged(CZQVui& vui);

  std::vector<std::unique_ptr<CZQVui>> m_vuis;
  std::vector<std::unique_ptr<CZQVui>> m_deleted;
  int m_cursor = 0;
  int32_t m_defaultVui = -1;
  CGNString m_text;
};

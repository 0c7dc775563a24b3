// CZQActiveLink: the client object of one active link, a workflow rule of a
// form that the client runs on form events. Beside the rule's members it
// keeps the forms it belongs to, the groups allowed to run it, its focus
// and control fields, its object properties, and the timestamp and interval
// of its definition text. It loads, saves and deletes itself on a server,
// reads its "begin active link" section, answers whether it runs on an
// event for a field, and fetches its help text (localized when the server
// has one). CZQActiveLinkList owns active links and sorts them in the
// order they run. Running them is the workflow engine's business.
#pragma once

#include <cstdint>

#include "zfclist.h"
#include "zfcprop.h"
#include "zfcrule.h"

class CZQServer;
class CZQStatusList;

class CZQActiveLink : public CZQRuleBasedObject {
public:
  // Event types, numbered as the workflow log names them.
  enum {
    kOnReturn = 0, kOnControl = 1, kOnMenuChoice = 2, kOnSubmit = 3, kOnAfterSubmit = 4,
    kOnWindowOpen = 5, kOnWindowClose = 6, kOnSetDefault = 7, kOnModify = 8, kOnAfterModify = 9,
    kOnLoseFocus = 10, kOnGainFocus = 11, kOnQuery = 12, kOnDisplay = 13, kOnUnDisplay = 14,
    kOnCopyToNew = 15, kOnLoaded = 16, kOnInterval = 17, kOnEvent = 18, kEventCount = 19
  };

  explicit CZQActiveLink(const char* pszName = nullptr);
  // The copy has its own form names; its interval is 0.
  CZQActiveLink(const CZQActiveLink& src);
  // The interval is not assigned: the target keeps its own.
  CZQActiveLink& operator=(const CZQActiveLink& src);
  ~CZQActiveLink() override = default;

  // Nothing is reloaded: an active link is loaded by name.
  bool Refresh() override;
  bool LoadFromServer(CZQServer& server, const char* pszName) override;
  bool SaveToServer(CZQServer& server, bool bCreate) override;
  bool DeleteFromServer(CZQServer& server, uint32_t deleteOption);

  using CZQCoreObject::GetHelpText;
  // The help text of the named active link: the server's localized text
  // when it has one, otherwise the active link's own (which also becomes
  // this object's help text).
  bool GetHelpText(const char* pszName, CZQServer& server, CGNString& text, CZQStatusList& status);

  // The "begin active link" section at the cursor; actions are appended to
  // the lists the object already has. The cursor stays where reading
  // stopped.
  bool ParseActiveLinkDefinition(const char** ppszCursor, CZQStatusList* pStatus);

  // The mask bit of the event; false for types past the last.
  bool IsExecuteOn(uint32_t eventType) const;
  // The mask bit, and for focus and control events the field.
  bool IsExecuteOnField(uint32_t eventType, ZQInternalId fieldId) const;

  uint32_t GetExecutionOrder() const { return GetOrder(); }
  int GetFormNameCount() const { return m_formNames.GetCount(); }
  const char* GetFormNameAt(int i) { return m_formNames.GetItem(i) ? m_formNames.GetItem(i)->GetName() : nullptr; }
  uint32_t GetFormListKind() const { return m_formListKind; }
  // The kind and a copy of the names; a missing name list gives none.
  void SetFormList(const ZQWorkflowConnectStruct& forms);
  CZQInternalIdList& GetGroupList() { return m_groups; }
  ZQInternalId GetFocusField() const { return m_focusField.GetId(); }
  void SetFocusField(ZQInternalId id) { m_focusField = id; }
  ZQInternalId GetControlField() const { return m_controlField.GetId(); }
  void SetControlField(ZQInternalId id) { m_controlField = id; }
  CZQPropList& GetObjectProperties() { return m_props; }
  void SetSendProperties(bool b) { m_bSendProps = b; }
  uint32_t GetTimestamp() const { return m_timestamp; }
  void SetExportVersion(uint32_t n) { m_exportVersion = n; }
  uint32_t GetExportVersion() const { return m_exportVersion; }
  uint32_t GetInterval() const { return m_interval; }

private:
  void CopyFrom(const CZQActiveLink& src);
  // Reads one action block into the If or Else list.
  bool ParseAction(const char** ppszCursor, CZQStatusList* pStatus, CZQActionList& list);

  uint32_t m_timestamp = 0;
  uint32_t m_formListKind = 0;
  CZQNameList m_formNames;
  CZQPropList m_props;
  bool m_bSendProps = false;
  uint32_t m_exportVersion = 0;
  CZQInternalIdList m_groups;
  CZQInternalId m_focusField;
  CZQInternalId m_controlField;
  uint32_t m_interval = 0;
};

// Owned active links, sortable into the order they run.
class CZQActiveLinkList : public CZQOwningList<CZQActiveLink> {
public:
  CZQActiveLinkList() = default;

  // The list takes the link over; on false (a null pointer or no room) the
  // caller still owns it.
  bool AddItem(CZQActiveLink* pLink) { return pLink && CGNList::AddItem(reinterpret_cast<intptr_t>(pLink)); }
  // At 0 to count; otherwise false, the caller still owning it.
  bool InsertItem(int nIndex, CZQActiveLink* pLink)
  {
    return pLink && nIndex >= 0 && nIndex <= GetCount() &&
           CGNList::InsertItem(nIndex, reinterpret_cast<intptr_t>(pLink));
  }
  // By execution order, then by name byte for byte; missing links last.
  void Sort();
};

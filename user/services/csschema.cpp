// The open form's request and release of its definition, its view as
// definition text, its field instances and their saved sets, and its
// interval list (see csschema.h, csfldinst.h).
#include "csschema.h"

#include <cstring>

#include "csadapter.h"
#include "csalengine.h"
#include "csfactry.h"
#include "csguide.h"
#include "csmenufactry.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zfcserver.h"

CCSSchema::CCSSchema(CAppAdapter* pSession) : m_pSession(pSession), m_helpText(this) { m_menuTable.Init(this); }

CCSSchema::~CCSSchema()
{
  // The guides refer to containers of the definition released below.
  m_pGuides.reset();
  if (!m_pSession)
    return;
  m_pSession->GetSchemaFactory(nullptr, nullptr)->ReleaseSchema(this);
  // The release may have cleaned the definition up.
  m_pSchema = nullptr;
  m_pSession->GetMenuFactory(nullptr, nullptr)->ReleaseMenus(this);
}

bool CCSSchema::Open(const char* pszForm, const char* pszView, const char* pszServer, CZQStatusList& status,
                     const char* pszLocale)
{
  return Open(pszForm, pszView, pszServer, status, true, false, true, false, 1, -1, false, true, pszLocale);
}

bool CCSSchema::Open(const char* pszForm, const char* pszView, const char* pszServer, CZQStatusList& status,
                     bool bUseCache, bool bAllViews, bool, bool bFreshCopy, int nPropMode, int, bool bViewExt,
                     bool bValidate, const char* pszLocale)
{
  if (!pszForm || !*pszForm)
    return false;
  CUserWorkspace* pWorkspace = m_pSession->GetWorkspace();
  CZQServer* pConn = pWorkspace->GetServer(pszServer);
  m_server.SetName(pConn ? pConn->GetServerName() : pszServer);
  if (pConn) {
    CCSSchemaFactory* pFactory = m_pSession->GetSchemaFactory(nullptr, nullptr);
    pFactory->SetMenuFactory(m_pSession->GetMenuFactory(nullptr, nullptr));
    m_pSchema = pFactory->GetSchema(this, CZQNameType(pszForm), pszView, CZQServerNameType(pszServer), m_fields,
                                    status, bUseCache, bAllViews, bFreshCopy, nPropMode, bViewExt, bValidate,
                                    pszLocale);
  }
  if (!m_pSchema) {
    NameUserAndServer(status, pWorkspace->GetUserName());
    return false;
  }
  BuildIntervalList();
  SetResultListFieldNames();
  m_user.SetName(pWorkspace->GetUserName());
  SaveDefinitionStates();
  ReadViewCommandFlags();
  return true;
}

void CCSSchema::SetGuideStack(std::unique_ptr<CGuideContext> pGuides) { m_pGuides = std::move(pGuides); }

void CCSSchema::BuildIntervalList()
{
  m_intervals.clear();
  if (!m_pEngine)
    return;
  CZQActiveLinkList& links = m_pEngine->GetActiveLinkList();
  for (int i = 0; i < links.GetCount(); ++i) {
    const CZQActiveLink* p = links.GetItem(i);
    if (p && p->GetEnable() && p->IsExecuteOn(CZQActiveLink::kOnInterval))
      m_intervals.push_back({CZQNameType(p->GetName()), p->GetInterval(), p->GetInterval()});
  }
}

const CCSIntervalEntry* CCSSchema::FindIntervalEntry(const CZQActiveLink& link) const
{
  for (const CCSIntervalEntry& entry : m_intervals)
    if (strcmp(entry.name.GetName(), link.GetName()) == 0)
      return &entry;
  return nullptr;
}

CZQServer* CCSSchema::GetConnection() const
{
  return m_pSession ? m_pSession->GetWorkspace()->GetServer(m_server.GetName()) : nullptr;
}

const CZQNameType& CCSSchema::GetSchemaName() const
{
  static const CZQNameType kNone;
  return m_pSchema ? m_pSchema->m_name : kNone;
}

const char* CCSSchema::FindFieldNameById(ZQInternalId id) const
{
  const CCSFieldInstance* p = m_fields.FindField(id);
  return p && p->GetField() ? p->GetField()->GetName() : nullptr;
}

ZQInternalId CCSSchema::FindFieldIdByName(const char* pszName) const
{
  for (int i = 0; pszName && i < m_fields.GetCount(); ++i) {
    const CZQBaseField* pField = m_fields.GetItem(i)->GetField();
    if (pField && strcmp(pField->GetName(), pszName) == 0)
      return pField->GetFieldId();
  }
  return 0;
}

CZQVui* CCSSchema::GetCurrentVui() const { return m_pSchema ? m_pSchema->GetVuiList().FindVui(m_vuiId) : nullptr; }

bool CCSSchema::GetVuiLabel(CGNString& label) const
{
  label.Empty();
  return m_pSchema && m_pSchema->GetVuiList().GetVuiLabel(m_vuiId, label);
}

CZQEntryListFieldList* CCSSchema::GetResultListFields() const { return m_pSchema ? &m_pSchema->m_listFields : nullptr; }

void CCSSchema::SetResultListFieldNames()
{
  CZQEntryListFieldList* pColumns = GetResultListFields();
  for (int i = 0; pColumns && i < pColumns->GetCount(); ++i) {
    CZQEntryListFieldStruct* pColumn = pColumns->GetItem(i);
    pColumn->SetLabel(FindFieldNameById(pColumn->GetFieldId()));
  }
}

bool CCSSchema::CanDeleteEntries() const
{
  CZQServer* pConn = GetConnection();
  return pConn && m_pSchema && m_pSchema->HasSubAdminAccess(*pConn);
}

void CCSSchema::NameUserAndServer(CZQStatusList& status, const char* pszUser) const
{
  const char* pszServer = m_server.GetName();
  CGNString suffix("\r\n\tuser: ");
  suffix += pszUser;
  suffix += ", server: ";
  suffix += pszServer;
  for (int i = 0; i < status.GetCount(); ++i) {
    CZQStatusStruct* p = status.GetItem(i);
    const int num = p->GetMessageNum();
    if (num != 329 && num != 612 && num != 59)
      continue;
    CGNString text(p->GetMessageText() ? p->GetMessageText() : "");
    text += suffix;
    p->SetMessageText(text);
    // The suffix names them now.
    const char* pszAppended = p->GetAppendedText();
    if (pszAppended && (strcmp(pszAppended, pszUser) == 0 || strcmp(pszAppended, pszServer) == 0))
      p->SetAppendedText(nullptr);
  }
}

void CCSSchema::SaveDefinitionStates()
{
  for (int i = 0; i < m_fields.GetCount(); ++i)
    m_fields.GetItem(i)->SaveDefinitionState();
}

bool CCSSchema::RestoreStates(bool (CCSFieldInstance::*restore)(), CSchemaAdapter* pWindow)
{
  bool bAny = false;
  for (int i = 0; i < m_fields.GetCount(); ++i) {
    CCSFieldInstance* p = m_fields.GetItem(i);
    if (!(p->*restore)())
      continue;
    bAny = true;
    if (pWindow)
      PushCharacteristics(*p, *pWindow);
  }
  return bAny;
}

bool CCSSchema::RestoreDefinitionStates(CSchemaAdapter* pWindow)
{
  return RestoreStates(&CCSFieldInstance::RestoreDefinitionState, pWindow);
}

bool CCSSchema::RestoreWindowStates(CSchemaAdapter* pWindow)
{
  return RestoreStates(&CCSFieldInstance::RestoreWindowState, pWindow);
}

void CCSSchema::SetAllModified(bool bModified)
{
  for (int i = 0; i < m_fields.GetCount(); ++i)
    m_fields.GetItem(i)->SetModified(bModified);
}

void CCSSchema::SetMenuChanged(ZQInternalId id, bool bChanged)
{
  if (CCSFieldInstance* p = m_fields.FindField(id))
    p->SetMenuChanged(bChanged);
}

void CCSSchema::PushCharacteristics(CCSFieldInstance& field, CSchemaAdapter& window)
{
  const uint32_t id = uint32_t(field.GetFieldId());
  field.IsHidden() ? window.HideField(id) : window.ShowField(id);
  // The adapter's access requests 1, 2 and 0 leave access 0, 1 and 2.
  switch (field.GetAccess()) {
  case CCSFieldInstance::kReadOnly:
    window.SetFieldAccess1(id);
    break;
  case CCSFieldInstance::kReadWrite:
    window.SetFieldAccess2(id);
    break;
  default:
    window.SetFieldAccess0(id);
    break;
  }
  window.SetFieldAppearance(id, field.GetColour());
  window.SetFieldLabel(&field, field.GetCurrentLabel());
  window.SetFieldFont(&field, field.GetFont());
}

bool CCSSchema::GetDefinitionText(CGNString& text)
{
  text.Empty();
  if (!m_pSchema)
    return false;
  text = "begin schema\n   name           : ";
  text += m_pSchema->m_name.GetName();
  text += "\n";
  text += m_pSchema->RefreshVuiText();
  for (int i = 0; i < m_fields.GetCount(); ++i)
    if (CZQBaseField* pField = m_fields.GetItem(i)->GetField())
      text += pField->WriteDefinition();
  text += "end";
  return true;
}

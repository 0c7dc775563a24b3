// Active links: copies, the event tests, and the load, save, delete and
// help-text fetch against a server (see zfcactlink.h). The reader of the
// definition text is in zfcactlinkread.cpp, the list in zfcactlinklist.cpp.
#include "zfcactlink.h"

#include <cstring>

#include "oskeepawake.h"
#include "zfcform.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"
#include "zfcutil.h"
#include "zfcvalue.h"

namespace zfcactlink {

const char kSource[] = "zfcrule";

// The help text of an active link among the localized values.
constexpr uint32_t kLocalizedActiveLinkHelp = 3;

// The mask bit of each event type, and which field its field test reads.
enum FieldTest { kNoField, kFocusField, kControlField };
const struct {
  uint32_t bit;
  FieldTest field;
} kEvents[CZQActiveLink::kEventCount] = {
    {2, kFocusField},   {1, kControlField}, {128, kFocusField}, {4, kNoField},       {4096, kNoField},
    {16384, kNoField},  {32768, kNoField},  {512, kNoField},    {8, kNoField},       {2048, kNoField},
    {256, kFocusField}, {8192, kFocusField}, {1024, kNoField},  {16, kNoField},      {65536, kNoField},
    {131072, kNoField}, {262144, kNoField}, {524288, kNoField}, {1048576, kNoField},
};

// What one get hands back; freed once, whatever the outcome.
struct ActiveLinkReply {
  ZQWorkflowConnectStruct forms{};
  ZQInternalIdList groups{};
  ZQInternalId controlField = 0;
  ZQInternalId focusField = 0;
  ZQQualifierStruct query{};
  ZQActiveLinkActionList ifs{};
  ZQActiveLinkActionList elses{};
  char* help = nullptr;
  ZQTimestamp timestamp = 0;
  ZQAccessNameType owner{};
  ZQAccessNameType lastChanged{};
  char* diary = nullptr;
  ZQPropList props{};
  ~ActiveLinkReply()
  {
    FreeZQWorkflowConnectStruct(&forms, FALSE);
    FreeZQInternalIdList(&groups, FALSE);
    FreeZQQualifierStruct(&query, FALSE);
    FreeZQActiveLinkActionList(&ifs, FALSE);
    FreeZQActiveLinkActionList(&elses, FALSE);
    FreeZQPropList(&props, FALSE);
    ZQFree(help);
    ZQFree(diary);
  }
};

}  // namespace zfcactlink

CZQActiveLink::CZQActiveLink(const char* pszName) : CZQRuleBasedObject(pszName) {}

CZQActiveLink::CZQActiveLink(const CZQActiveLink& src) : CZQRuleBasedObject(src)
{
  CopyFrom(src);
}

CZQActiveLink& CZQActiveLink::operator=(const CZQActiveLink& src)
{
  if (this != &src) {
    CZQRuleBasedObject::operator=(src);
    CopyFrom(src);
  }
  return *this;
}

void CZQActiveLink::CopyFrom(const CZQActiveLink& src)
{
  m_timestamp = src.m_timestamp;
  m_exportVersion = src.m_exportVersion;
  m_focusField = src.m_focusField;
  m_controlField = src.m_controlField;
  m_groups = src.m_groups;
  m_props = src.m_props;
  m_bSendProps = src.m_bSendProps;
  m_formListKind = src.m_formListKind;
  m_formNames = src.m_formNames;
}

bool CZQActiveLink::Refresh()
{
  ZFC_REPORT(zfcactlink::kSource);
  return true;
}

void CZQActiveLink::SetFormList(const ZQWorkflowConnectStruct& forms)
{
  m_formListKind = forms.type;
  m_formNames.RemoveAll(true);
  if (forms.u.schemaList)
    m_formNames.Assign(*forms.u.schemaList);
}

bool CZQActiveLink::IsExecuteOn(uint32_t eventType) const
{
  return eventType < kEventCount && (m_executeMask & zfcactlink::kEvents[eventType].bit) != 0;
}

bool CZQActiveLink::IsExecuteOnField(uint32_t eventType, ZQInternalId fieldId) const
{
  if (!IsExecuteOn(eventType))
    return false;
  switch (zfcactlink::kEvents[eventType].field) {
  case zfcactlink::kFocusField: return fieldId == m_focusField.GetId();
  case zfcactlink::kControlField: return fieldId == m_controlField.GetId();
  default: return true;
  }
}

bool CZQActiveLink::LoadFromServer(CZQServer& server, const char* pszName)
{
  OSKeepAwake awake(1);
  if (pszName)
    SetName(pszName);
  if (!*GetName())
    return false;
  zfcactlink::ActiveLinkReply r;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetActiveLink(server.GetControl(), GetName(), &m_order, &r.forms, &r.groups, &m_executeMask,
                         &r.controlField, &r.focusField, &m_enable, &r.query, &r.ifs, &r.elses, &r.help,
                         &r.timestamp, r.owner, r.lastChanged, &r.diary, &r.props, &apiStatus);
  }
  server.ResetStatus(&apiStatus);
  if (rc >= ZQRETURN_ERROR)
    return false;

  SetFormList(r.forms);
  m_focusField = r.focusField;
  m_controlField = r.controlField;
  m_changeRecord.SetOwner(r.owner);
  m_changeRecord.SetLastUpdateTime(uint32_t(r.timestamp));
  m_changeRecord.SetLastChangedBy(r.lastChanged);
  m_changeRecord.SetChangeDiary(r.diary);
  SetHelpText(r.help);
  m_groups.RemoveAll(true);
  m_groups.Assign(r.groups);
  bool bTaken = m_ifActions.Assign(r.ifs) && m_elseActions.Assign(r.elses);
  m_props.RemoveAll(true);
  m_props.Assign(r.props);
  m_qualifier.Assign(r.query);
  if (!bTaken)
    return false;
  SetStoredName(GetName());
  return true;
}

bool CZQActiveLink::SaveToServer(CZQServer& server, bool bCreate)
{
  OSKeepAwake awake(1);
  ZQInternalId focusField = m_focusField.GetId();
  ZQInternalId controlField = m_controlField.GetId();
  ZQInternalIdList groups{};
  if (m_groups.GetCount() > 0 && !m_groups.Export(&groups))
    return false;
  ZQActiveLinkActionList ifs{};
  ZQActiveLinkActionList elses{};
  if (!m_ifActions.ExportActiveLinkActions(&ifs) || !m_elseActions.ExportActiveLinkActions(&elses))
    return false;
  ZQPropList props{};
  if (m_bSendProps)
    m_props.Export(&props);
  char owner[ZQ_MAX_ACCESS_NAME_SIZE + 1] = {};
  memcpy(owner, m_changeRecord.GetOwner(), strnlen(m_changeRecord.GetOwner(), ZQ_MAX_ACCESS_NAME_SIZE));
  // The API form of a copy: the object's own qualification stays as it is.
  CZQQualifier query(m_qualifier);
  const char* pszHelp = m_helpText;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    if (!*GetStoredName() || bCreate) {
      ZQWorkflowConnectStruct forms{};
      forms.type = m_formListKind;
      ZQNameList names{};
      if (m_formNames.Export(&names))
        forms.u.schemaList = &names;
      rc = ZQCreateActiveLink(server.GetControl(), GetName(), m_order, &forms, &groups, m_executeMask,
                              &controlField, &focusField, m_enable, query.GetZQQualifierStruct(), &ifs, &elses,
                              pszHelp, owner, m_changeRecord.GetDiaryEntry(), m_bSendProps ? &props : nullptr,
                              &apiStatus);
    } else {
      // The server keeps the forms it has.
      rc = ZQSetActiveLink(server.GetControl(), GetStoredName(), GetName(), &m_order, nullptr, &groups,
                           &m_executeMask, &controlField, &focusField, &m_enable, query.GetZQQualifierStruct(),
                           &ifs, &elses, pszHelp, owner, m_changeRecord.GetDiaryEntry(),
                           m_bSendProps ? &props : nullptr, &apiStatus);
    }
  }
  server.ResetStatus(&apiStatus);
  m_ifActions.ReleaseActiveLinkExport();
  m_elseActions.ReleaseActiveLinkExport();
  if (rc >= ZQRETURN_ERROR)
    return false;
  SetStoredName(GetName());
  return true;
}

bool CZQActiveLink::DeleteFromServer(CZQServer& server, uint32_t deleteOption)
{
  if (!*GetName())
    return false;
  OSKeepAwake awake(1);
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQDeleteActiveLink(server.GetControl(), GetName(), deleteOption, &apiStatus);
  }
  if (rc < ZQRETURN_ERROR) {
    FreeZQStatusList(&apiStatus, FALSE);
    return true;
  }
  server.ResetStatus(&apiStatus);
  return false;
}

bool CZQActiveLink::GetHelpText(const char* pszName, CZQServer& server, CGNString& text, CZQStatusList& status)
{
  if (zfc::GetLocalizedHelpText(server, pszName, zfcactlink::kLocalizedActiveLinkHelp, 0, text))
    return true;
  CZQNameType name(pszName);
  char* pszHelp = nullptr;
  ZQStatusList apiStatus{};
  int rc = ZQGetActiveLink(server.GetControl(), name.GetName(), nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, &pszHelp, nullptr, nullptr, nullptr,
                           nullptr, nullptr, &apiStatus);
  if (pszHelp) {
    m_helpText = pszHelp;
    m_helpText.ClientFormat();
    ZQFree(pszHelp);
  }
  zfcserver::HandOver(apiStatus, status);
  if (rc >= ZQRETURN_ERROR)
    return false;
  text = m_helpText;
  return true;
}

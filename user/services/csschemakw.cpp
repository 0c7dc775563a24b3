// The keywords an open form answers itself (see csschema.h). Keyword
// numbers are those of zqsfc's keyword table; the session answers the rest.
#include <cstdio>

#include "csadapter.h"
#include "csguide.h"
#include "csschema.h"
#include "cswfevent.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcform.h"
#include "zfcpropid.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zfcvuilist.h"

namespace {

// The keyword numbers the form answers (zqsfc's table names them).
enum : int {
  kKwUser = 1,
  kKwSchema = 5,
  kKwServer = 6,
  kKwGroups = 8,
  kKwOperation = 9,
  kKwDatabase = 12,
  kKwVersion = 15,
  kKwVui = 16,
  kKwGuideText = 17,
  kKwFieldHelp = 18,
  kKwGuide = 19,
  kKwSchemaAlias = 23,
  kKwRowChanged = 25,
  kKwTcpPort = 28,
  kKwRoles = 30,
  kKwEventType = 31,
  kKwEventSourceWinId = 32,
  kKwCurrentWinId = 33,
  kKwLastOpenedWinId = 34,
  kKwFieldId = 36,
  kKwFieldName = 37,
  kKwFieldLabel = 38,
  kKwGroupIds = 40,
};

// The field description's mode for a window's service mode: search,
// display, new request and modify; a dialog describes as a search does.
int HelpMode(int nWindowMode)
{
  switch (nWindowMode) {
  case 1: return 0;
  case 2: return 1;
  case 3: return 3;
  default: return 2;
  }
}

void JoinWithBlanks(const CGNStringList& items, CGNString& text)
{
  text.Empty();
  for (int i = 0; i < items.GetCount(); ++i) {
    if (i)
      text += " ";
    text += *items.GetItem(i);
  }
}

// A text property of a property list, at most 255 bytes; empty when unset.
CGNString PropertyText(CZQPropList* pProps, uint32_t prop)
{
  char sz[256] = {};
  if (!pProps || pProps->GetPropText(prop, sz, int(sizeof sz)) != 0)
    return CGNString();
  sz[sizeof sz - 1] = '\0';
  return CGNString(sz);
}

}  // namespace

// The field keywords read the field that is current in the session's
// current window, which need not show this form.
void CCSSchema::GetCurrentFieldKeyword(CGNString& text, int nKeyword)
{
  CSchemaAdapter* pWindow = m_pSession ? m_pSession->GetCurrentWindow() : nullptr;
  const uint32_t id = pWindow ? uint32_t(pWindow->GetCurrentMenuValue()) : 0;
  CCSSchema* pForm = pWindow ? pWindow->GetSchema() : nullptr;
  CCSFieldInstance* pField = pForm && id ? pForm->FindFieldInstance(id) : nullptr;
  switch (nKeyword) {
  case kKwFieldHelp:
    text.Empty();
    if (!pField)
      return;
    pField->GetHelpInfo(text, true);
    if (text.IsEmpty() && pField->GetField())
      pForm->GetFieldHelpText().Build(HelpMode(pWindow->GetWindowMode()), pField->GetField(), text);
    return;
  case kKwFieldId: {
    // Servers before version 4 number no field for the user.
    CZQServer* pConn = pForm ? pForm->GetConnection() : nullptr;
    char sz[24];
    snprintf(sz, sizeof sz, "%ld", pConn && pConn->IsAtLeastVersion4() ? long(id) : 0L);
    text += sz;
    return;
  }
  case kKwFieldName:
    if (pField && pField->GetField())
      text += pField->GetField()->GetName();
    return;
  case kKwFieldLabel:
    if (pField) {
      CGNString label;
      pWindow->GetFieldLabel(pField, label);
      text += label;
    }
    return;
  }
}

void CCSSchema::GetKeywordValue(CGNString& text, int nKeyword)
{
  switch (nKeyword) {
  case kKwUser:
    text = m_user.GetName();
    return;
  case kKwSchema:
    text = GetSchemaName().GetName();
    return;
  case kKwServer:
    text = m_server.GetName();
    return;
  case kKwOperation:
    text = m_operation;
    return;
  case kKwVersion:
    m_pSession->GetVersionText(text);
    return;
  case kKwVui:
    GetVuiLabel(text);
    return;
  case kKwGuide:
    text = m_pGuides ? m_pGuides->GetCurrentGuideName() : CGNString();
    return;
  case kKwGuideText:
    text = m_pGuides ? m_pGuides->GetCurrentGuideHelp() : CGNString();
    return;
  case kKwRowChanged: {
    bool bChanged = false;
    text = m_pGuides && m_pGuides->GetLoopRowChanged(bChanged) ? (bChanged ? "1" : "0") : "";
    return;
  }
  case kKwSchemaAlias: {
    CZQVui* pVui = GetCurrentVui();
    text = PropertyText(pVui ? pVui->m_pProps.get() : nullptr, ZQProp::kFormAlias);
    return;
  }
  case kKwCurrentWinId:
    text = m_windowId;
    return;
  case kKwLastOpenedWinId:
    text = m_pSession->GetRegistryName();
    return;
  case kKwEventType:
  case kKwEventSourceWinId:
    // The event whose "On Event" links run now (cswfevent.h).
    if (const CWorkflowEvent* pEvent = GetCurrentWorkflowEvent())
      text = nKeyword == kKwEventType ? pEvent->text : pEvent->sender;
    return;
  case kKwFieldHelp:
  case kKwFieldId:
  case kKwFieldName:
  case kKwFieldLabel:
    GetCurrentFieldKeyword(text, nKeyword);
    return;
  case kKwGroups:
  case kKwDatabase:
  case kKwTcpPort:
  case kKwRoles:
  case kKwGroupIds:
    break;
  default:
    m_pSession->GetStartupText(text, nKeyword);
    return;
  }
  CZQServer* pConn = GetConnection();
  if (!pConn)
    return;
  switch (nKeyword) {
  case kKwGroups: {
    CGNStringList names;
    pConn->GetUserGroupNames(names);
    JoinWithBlanks(names, text);
    break;
  }
  case kKwDatabase:
    text = pConn->GetDatabaseType();
    text += " ";
    text += pConn->GetDatabaseVersion();
    break;
  case kKwTcpPort: {
    char sz[24];
    snprintf(sz, sizeof sz, "%ld", long(pConn->GetPort()));
    text = sz;
    break;
  }
  case kKwRoles: {
    CGNStringList names;
    pConn->GetUserRoleNames(names, PropertyText(m_pSchema ? &m_pSchema->m_objProps : nullptr, ZQProp::kApplicationName));
    JoinWithBlanks(names, text);
    break;
  }
  case kKwGroupIds: {
    CZQInternalIdList ids;
    pConn->GetListGroup(ids);
    text.Empty();
    for (int i = 0; i < ids.GetCount(); ++i) {
      char sz[24];
      snprintf(sz, sizeof sz, ";%ld", long(ids.GetItem(i)->GetId()));
      text += sz;
    }
    if (!text.IsEmpty())
      text += ";";
    break;
  }
  }
}

bool CCSSchema::GetNumericKeywordValue(long& value, int nKeyword) const
{
  CZQServer* pConn = nKeyword == kKwTcpPort ? GetConnection() : nullptr;
  if (pConn)
    value = pConn->GetPort();
  return pConn != nullptr;
}

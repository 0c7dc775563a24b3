// CZQSchema against a server: the definition and its views, the
// sub-administrator permission alone, and the lazily fetched help text.
// Each call runs under a keep-awake guard with the call timed; success is
// an API result below 2, and the caller's status list holds the call's
// status afterwards.
#include "mbutil.h"
#include "oskeepawake.h"
#include "zfcform.h"
#include "zfcmsg.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"
#include "zfcvalue.h"

namespace zfcschmaload {

constexpr uint32_t kObjPropFormPath = 60018;
// Kind of localized value that holds a form's help text.
constexpr uint32_t kLocalizedFormHelp = 4;

bool FirstIsNoSubAdmin(CZQStatusList& status)
{
  CZQStatusStruct* p = status.GetCount() > 0 ? status.GetItem(0) : nullptr;
  return p && p->GetMessageNum() == kMsgNoSubAdminAccess;
}

}  // namespace zfcschmaload

bool CZQSchema::HasSubAdminAccess(CZQServer& server) const
{
  if (server.GetMajorVersion() >= 5)
    return m_bSubAdminPermission;
  return m_bSubAdminPermission && !IsJoinForm();
}

bool CZQSchema::LoadFromServer(CZQServer& server, CZQStatusList& status)
{
  OSKeepAwake awake(1);
  status.RemoveAll(true);
  m_bSubAdminPermission = false;
  ZQCompoundSchema compound{};
  ZQEntryListFieldList listFields{};
  ZQPropList objProps{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetSchema(server.GetControl(), m_name.GetName(), &compound, nullptr, nullptr, nullptr,
                     &listFields, nullptr, nullptr, nullptr, nullptr, nullptr, &m_timestamp, nullptr,
                     nullptr, nullptr, &objProps, &apiStatus);
  }
  zfcserver::HandOver(apiStatus, status);
  if (rc >= ZQRETURN_ERROR) {
    FreeZQCompoundSchema(&compound, FALSE);
    FreeZQEntryListFieldList(&listFields, FALSE);
    FreeZQPropList(&objProps, FALSE);
    return false;
  }
  FreeZQCompoundSchema(&m_compound, FALSE);
  m_compound = compound;
  m_listFields.Assign(listFields);
  FreeZQEntryListFieldList(&listFields, FALSE);
  // Message 53 first only says the user may not administer this form.
  if (zfcschmaload::FirstIsNoSubAdmin(status))
    status.RemoveAt(0);
  else
    m_bSubAdminPermission = true;

  CZQPropList props(objProps);
  FreeZQPropList(&objProps, FALSE);
  char* pszPath = nullptr;
  m_prop60018.Empty();
  if (props.HasProp(zfcschmaload::kObjPropFormPath) && props.GetPropTextPtr(zfcschmaload::kObjPropFormPath, &pszPath) == 0 && pszPath)
    m_prop60018 = pszPath;
  delete[] pszPath;

  ZQStatusList vuiStatus{};
  int vuiResult = m_vuis.LoadFromServer(server, m_name.GetName(), server.GetControl(), &vuiStatus);
  if (vuiResult < ZQRETURN_ERROR) {
    FreeZQStatusList(&vuiStatus, FALSE);
    return true;
  }
  zfcserver::HandOver(vuiStatus, status);
  return false;
}

void CZQSchema::LoadSubAdminPermission(CZQServer& server)
{
  if (!*m_name.GetName())
    return;
  if (!server.IsAdministrator() && !server.IsSubAdministrator()) {
    m_bSubAdminPermission = false;
    return;
  }
  OSKeepAwake awake(1);
  ZQCompoundSchema compound{};
  ZQInternalIdList subAdmins{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetSchema(server.GetControl(), m_name.GetName(), &compound, nullptr, nullptr, &subAdmins,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, &apiStatus);
  }
  FreeZQInternalIdList(&subAdmins, FALSE);
  if (rc < ZQRETURN_ERROR) {
    FreeZQCompoundSchema(&m_compound, FALSE);
    m_compound = compound;
    m_bSubAdminPermission =
        !(apiStatus.numItems > 0 && apiStatus.items[0].messageNum == kMsgNoSubAdminAccess);
  } else {
    FreeZQCompoundSchema(&compound, FALSE);
    m_bSubAdminPermission = false;
  }
  FreeZQStatusList(&apiStatus, FALSE);
}

bool zfc::GetLocalizedHelpText(CZQServer& server, const char* pszName, uint32_t kind, int32_t number,
                               CGNString& text)
{
  text.Empty();
  ZQLocalizedRequestStruct request{};
  if (pszName)
    mbstrncpy(request.name, pszName, sizeof request.name - 1);
  request.messageType = kind;
  request.number1 = number;
  CZQValueStruct localized;
  ZQTimestamp timestamp = 0;
  CZQStatusList localStatus;
  if (!server.GetLocalizedValue(request, localized, timestamp, localStatus, true) ||
      localized.GetDataType() != ZQDATA_TYPE_CHAR)
    return false;
  text = localized.GetCharValue();
  return true;
}

bool CZQSchema::GetHelpText(CZQServer& server, CGNString& text, CZQStatusList& status)
{
  if (zfc::GetLocalizedHelpText(server, m_name.GetName(), zfcschmaload::kLocalizedFormHelp, 0, text))
    return true;
  status.RemoveAll(true);
  if (!m_bHelpTextLoaded) {
    OSKeepAwake awake(1);
    char* pszHelp = nullptr;
    ZQStatusList apiStatus{};
    int rc;
    {
      CZQCallTimer timer;
      rc = ZQGetSchema(server.GetControl(), m_name.GetName(), nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr, &pszHelp, nullptr, nullptr,
                       nullptr, nullptr, nullptr, &apiStatus);
    }
    // An empty help text is fetched once too: the server sends none for it.
    if (rc < ZQRETURN_ERROR) {
      m_helpText = pszHelp ? pszHelp : "";
      m_helpText.ClientFormat();
      m_bHelpTextLoaded = true;
    }
    ZQFree(pszHelp);
    zfcserver::HandOver(apiStatus, status);
    if (rc >= ZQRETURN_ERROR)
      return false;
  }
  text = m_helpText;
  return true;
}

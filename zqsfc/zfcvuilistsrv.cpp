// CZQVuiList against a server: loading every view with its label, web
// alias and locale flag filled in, finding the server's default view, and
// saving (create, set, delete, then a reload). Each operation runs under a
// keep-awake guard with every call timed; the caller's API status list
// holds the last call's status (it must be initialised: each call frees
// what the one before left in it).
#include <cstdio>
#include <cstring>
#include <new>

#include "mbutil.h"
#include "oskeepawake.h"
#include "zfcmsg.h"
#include "zfcpropid.h"
#include "zfcserver.h"
#include "zfcvuilist.h"

namespace zfcvuilistsrv {

constexpr int kMaxPropText = 254;

void FreshStatus(ZQStatusList* pStatus)
{
  if (pStatus) {
    FreeZQStatusList(pStatus, FALSE);
    pStatus->numItems = 0;
    pStatus->items = nullptr;
  }
}

const char* Text(const CGNString& s)
{
  const char* p = s;
  return p ? p : "";
}

bool IsNoSuchView(int rc, const ZQStatusList* pStatus)
{
  return rc == kMsgNoSuchView ||
         (rc == ZQRETURN_ERROR && pStatus && pStatus->numItems > 0 &&
          pStatus->items[0].messageNum == kMsgNoSuchView);
}

// The form's default view name (servers of major version 5 or more).
int GetDefaultVuiName(const char* pszForm, ZQControlStruct* pControl, ZQNameType& name,
                      ZQStatusList* pStatus)
{
  memset(name, 0, sizeof name);
  FreshStatus(pStatus);
  CZQCallTimer timer;
  return ZQGetSchema(pControl, pszForm, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pStatus);
}

int GetVuiIds(const char* pszForm, ZQControlStruct* pControl, ZQInternalIdList& ids,
              ZQStatusList* pStatus)
{
  FreshStatus(pStatus);
  CZQCallTimer timer;
  return ZQGetListVUI(pControl, pszForm, 0, &ids, pStatus);
}

struct ServerVui {
  ZQNameType name{};
  char locale[ZQ_MAX_LOCALE_SIZE + 1] = {};
  uint32_t type = 0;
  ZQPropList props{};
  ZQTimestamp timestamp = 0;

  ServerVui() = default;
  ServerVui(const ServerVui&) = delete;
  ServerVui& operator=(const ServerVui&) = delete;
  ~ServerVui() { FreeZQPropList(&props, FALSE); }
};

int GetServerVui(const char* pszForm, ZQControlStruct* pControl, ZQInternalId id, ServerVui& vui,
                 ZQStatusList* pStatus)
{
  FreshStatus(pStatus);
  CZQCallTimer timer;
  return ZQGetVUI(pControl, pszForm, id, vui.name, vui.locale, &vui.type, &vui.props, nullptr,
                  &vui.timestamp, nullptr, nullptr, nullptr, pStatus);
}

}  // namespace zfcvuilistsrv

void CZQVuiList::SetFormName(const char* pszForm)
{
  memset(m_formName, 0, sizeof m_formName);
  if (pszForm)
    mbstrncpy(m_formName, pszForm, sizeof m_formName - 1);
}

int CZQVuiList::LoadFromServer(CZQServer& server, const char* pszForm, ZQControlStruct* pControl,
                               ZQStatusList* pStatus)
{
  OSKeepAwake awake(1);
  RemoveAll();
  int rc = LoadVuis(server, pszForm, pControl, pStatus);
  if (rc < ZQRETURN_ERROR) {
    SetFormName(pszForm);
    m_control = *pControl;
  }
  return rc;
}

int CZQVuiList::LoadVuis(CZQServer& server, const char* pszForm, ZQControlStruct* pControl,
                         ZQStatusList* pStatus)
{
  ZQInternalIdList ids{};
  int rc = zfcvuilistsrv::GetVuiIds(pszForm, pControl, ids, pStatus);
  if (rc >= ZQRETURN_ERROR) {
    FreeZQInternalIdList(&ids, FALSE);
    return rc;
  }
  bool bVersion5 = server.GetMajorVersion() >= 5;
  m_defaultVui = -1;
  for (uint32_t i = 0; i < ids.numItems; ++i) {
    ZQInternalId id = ids.items[i];
    zfcvuilistsrv::ServerVui api;
    rc = zfcvuilistsrv::GetServerVui(pszForm, pControl, id, api, pStatus);
    std::unique_ptr<CZQVui> pVui(new (std::nothrow) CZQVui());
    if (pVui)
      pVui->m_pProps.reset(new (std::nothrow) CZQPropList());
    if (rc >= ZQRETURN_ERROR || !pVui || !pVui->m_pProps || !pVui->m_pProps->Assign(api.props)) {
      FreeZQInternalIdList(&ids, FALSE);
      return rc >= ZQRETURN_ERROR ? rc : ZQRETURN_ERROR;
    }
    CZQVui& vui = *pVui;
    CZQPropList& props = *vui.m_pProps;
    vui.m_id = id;
    vui.m_state = CZQVui::kUnchanged;
    vui.m_bOnServer = true;
    vui.m_timestamp = api.timestamp;
    vui.m_type = api.type;
    // Type 0 is read as 1; a server that knows types gets it written back.
    if (api.type == 0) {
      vui.m_type = 1;
      if (bVersion5)
        vui.m_state = CZQVui::kChanged;
    }
    vui.m_name = api.name;
    vui.m_locale = api.locale;

    char sz[zfcvuilistsrv::kMaxPropText + 1] = "";
    if (props.HasProp(ZQProp::kLabel)) {
      props.GetPropText(ZQProp::kLabel, sz, sizeof sz);
    } else {
      if (api.name[0])
        snprintf(sz, sizeof sz, "%s", api.name);
      else
        snprintf(sz, sizeof sz, "View #%ld", long(int32_t(id)));
      props.SetPropText(ZQProp::kLabel, sz);
    }
    vui.m_label = sz;

    uint32_t flag = 0;
    if (props.HasProp(ZQProp::kLocaleFlag))
      props.GetPropUnsigned(ZQProp::kLocaleFlag, flag);
    else
      props.SetPropUnsigned(ZQProp::kLocaleFlag, 0);
    vui.m_localeFlag = static_cast<unsigned char>(flag);

    if (props.HasProp(ZQProp::kWebAlias)) {
      props.GetPropText(ZQProp::kWebAlias, sz, sizeof sz);
    } else {
      snprintf(sz, sizeof sz, "ViewWebAlias%ld", long(int32_t(id)));
      props.SetPropText(ZQProp::kWebAlias, sz);
    }
    vui.m_webAlias = sz;

    uint32_t isDefault = 0;
    if (!bVersion5 && m_defaultVui == -1 && props.HasProp(ZQProp::kDefaultView) &&
        props.GetPropUnsigned(ZQProp::kDefaultView, isDefault) == 0 && isDefault != 0)
      m_defaultVui = int32_t(id);
    m_vuis.push_back(std::move(pVui));
  }
  FreeZQInternalIdList(&ids, FALSE);

  if (bVersion5) {
    ZQNameType name;
    if (zfcvuilistsrv::GetDefaultVuiName(pszForm, pControl, name, pStatus) < ZQRETURN_ERROR)
      m_defaultVui = FindVuiIdByLabel(name);
  }
  if ((m_defaultVui == -1 || m_defaultVui == 0) && !m_vuis.empty())
    m_defaultVui = int32_t(m_vuis[0]->m_id);
  return ZQRETURN_OK;
}

int CZQVuiList::FindServerDefaultVui(CZQServer& server, const char* pszForm, int32_t& id, bool& bFound,
                                     ZQControlStruct* pControl, ZQStatusList* pStatus)
{
  OSKeepAwake awake(1);
  bFound = false;
  id = -1;
  bool bVersion5 = server.GetMajorVersion() >= 5;
  ZQNameType defaultName{};
  int rc;
  if (bVersion5 && (rc = zfcvuilistsrv::GetDefaultVuiName(pszForm, pControl, defaultName, pStatus)) >= ZQRETURN_ERROR)
    return rc;
  ZQInternalIdList ids{};
  if ((rc = zfcvuilistsrv::GetVuiIds(pszForm, pControl, ids, pStatus)) >= ZQRETURN_ERROR) {
    FreeZQInternalIdList(&ids, FALSE);
    return rc;
  }
  for (uint32_t i = 0; i < ids.numItems; ++i) {
    zfcvuilistsrv::ServerVui api;
    if ((rc = zfcvuilistsrv::GetServerVui(pszForm, pControl, ids.items[i], api, pStatus)) >= ZQRETURN_ERROR)
      break;
    CZQPropList props(api.props);
    if (bVersion5) {
      char sz[zfcvuilistsrv::kMaxPropText + 1] = "";
      // The last view with the default name wins.
      if (props.HasProp(ZQProp::kLabel) && props.GetPropText(ZQProp::kLabel, sz, sizeof sz) == 0 &&
          strcmp(sz, defaultName) == 0) {
        id = int32_t(ids.items[i]);
        bFound = true;
      }
    } else {
      uint32_t n = 0;
      if (props.HasProp(ZQProp::kDefaultView) && props.GetPropUnsigned(ZQProp::kDefaultView, n) == 0 && n != 0) {
        id = int32_t(ids.items[i]);
        bFound = true;
        break;
      }
    }
  }
  if (!bFound && ids.numItems > 0)
    id = int32_t(ids.items[0]);
  FreeZQInternalIdList(&ids, FALSE);
  return rc;
}

int CZQVuiList::ResetServerDefaultFlag(CZQServer& server, const char* pszForm, ZQControlStruct* pControl,
                                       ZQStatusList* pStatus)
{
  int32_t id = -1;
  bool bFound = false;
  int rc = FindServerDefaultVui(server, pszForm, id, bFound, pControl, pStatus);
  if (rc > ZQRETURN_ERROR)
    return rc;
  if (!bFound || FindVui(uint32_t(id)))
    return ZQRETURN_OK;
  if (server.GetMajorVersion() >= 5)
    return ZQRETURN_OK;
  // The old default is gone from the list: its flag must not survive on
  // the server.
  zfcvuilistsrv::ServerVui api;
  if ((rc = zfcvuilistsrv::GetServerVui(pszForm, pControl, uint32_t(id), api, pStatus)) >= ZQRETURN_ERROR)
    return rc;
  CZQPropList props(api.props);
  props.SetPropUnsigned(ZQProp::kDefaultView, 0);
  ZQPropList exported{};
  if (!props.Export(&exported))
    return ZQRETURN_ERROR;
  zfcvuilistsrv::FreshStatus(pStatus);
  CZQCallTimer timer;
  return ZQSetVUI(&m_control, pszForm, uint32_t(id), nullptr, nullptr, &api.type, &exported, nullptr,
                  nullptr, nullptr, pStatus);
}

int CZQVuiList::SaveVui(CZQVui& vui, ZQStatusList* pStatus)
{
  OSKeepAwake awake(1);
  CZQPropList empty;
  CZQPropList& props = vui.m_pProps ? *vui.m_pProps : empty;
  ZQPropList exported{};
  if (!props.Export(&exported))
    return ZQRETURN_ERROR;
  int rc = ZQRETURN_OK;
  bool bCreate = vui.m_state == CZQVui::kNew;
  if (vui.m_state == CZQVui::kChanged) {
    zfcvuilistsrv::FreshStatus(pStatus);
    CZQCallTimer timer;
    rc = ZQSetVUI(&m_control, m_formName, vui.m_id, zfcvuilistsrv::Text(vui.m_name), zfcvuilistsrv::Text(vui.m_locale), &vui.m_type, &exported,
                  nullptr, nullptr, nullptr, pStatus);
    // A view the server no longer has is created again.
    bCreate = zfcvuilistsrv::IsNoSuchView(rc, pStatus);
  }
  if (bCreate) {
    ZQInternalId id = vui.m_id;
    zfcvuilistsrv::FreshStatus(pStatus);
    CZQCallTimer timer;
    rc = ZQCreateVUI(&m_control, m_formName, &id, zfcvuilistsrv::Text(vui.m_name), zfcvuilistsrv::Text(vui.m_locale), vui.m_type, &exported,
                     nullptr, nullptr, nullptr, pStatus);
    if (rc < ZQRETURN_ERROR)
      vui.m_id = id;
  }
  if ((vui.m_state == CZQVui::kNew || vui.m_state == CZQVui::kChanged) && rc < ZQRETURN_ERROR) {
    vui.m_state = CZQVui::kUnchanged;
    vui.m_bOnServer = true;
  }
  return rc;
}

int CZQVuiList::SaveToServer(CZQServer& server, const char* pszForm, ZQControlStruct* pControl,
                             ZQStatusList* pStatus)
{
  OSKeepAwake awake(1);
  SetFormName(pszForm);
  int rc = ResetServerDefaultFlag(server, pszForm, pControl, pStatus);
  if (rc >= ZQRETURN_ERROR)
    return rc;
  bool bVersion5 = server.GetMajorVersion() >= 5;
  std::vector<std::unique_ptr<CZQVui>> unsaved;
  CZQVui* pDeferred = nullptr;
  for (size_t i = 0; i < m_vuis.size();) {
    CZQVui* p = m_vuis[i].get();
    if (!p || p->m_state == CZQVui::kUnchanged) {
      ++i;
      continue;
    }
    if (!p->m_bSave) {
      unsaved.push_back(std::move(m_vuis[i]));
      m_vuis.erase(m_vuis.begin() + std::ptrdiff_t(i));
      continue;
    }
    ++i;
    if (!bVersion5) {
      bool bDefault = m_defaultVui >= 0 && p->m_id == uint32_t(m_defaultVui);
      SetDefaultFlag(*p, bDefault);
      if (bDefault) {
        pDeferred = p;
        continue;
      }
    }
    if ((rc = SaveVui(*p, pStatus)) >= ZQRETURN_ERROR)
      return rc;
  }
  if (bVersion5) {
    CGNString label;
    // Without a label there is no name to set; the deletes and the reload
    // below still have to happen.
    if (m_defaultVui >= 0 && GetVuiLabel(uint32_t(m_defaultVui), label) && !label.IsEmpty()) {
      zfcvuilistsrv::FreshStatus(pStatus);
      CZQCallTimer timer;
      rc = ZQSetSchema(&m_control, m_formName, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, zfcvuilistsrv::Text(label), nullptr, nullptr, nullptr, nullptr, nullptr,
                       pStatus);
      if (rc >= ZQRETURN_ERROR)
        return rc;
    }
  } else if (pDeferred && (rc = SaveVui(*pDeferred, pStatus)) >= ZQRETURN_ERROR) {
    return rc;
  }
  for (auto& p : m_deleted) {
    if (!p || !p->m_bOnServer)
      continue;
    zfcvuilistsrv::FreshStatus(pStatus);
    CZQCallTimer timer;
    if ((rc = ZQDeleteVUI(&m_control, m_formName, p->m_id, pStatus)) >= ZQRETURN_ERROR)
      return rc;
  }
  m_deleted.clear();
  char szForm[sizeof m_formName];
  memcpy(szForm, m_formName, sizeof szForm);
  rc = LoadFromServer(server, szForm, &m_control, pStatus);
  if (rc >= ZQRETURN_ERROR)
    return rc;
  for (auto& p : unsaved)
    m_vuis.push_back(std::move(p));
  return ZQRETURN_OK;
}

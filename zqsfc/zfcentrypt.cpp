// Entry points of applications, each turned into a container object, and
// the states of applications. The label lists of the entry points are
// emptied first like the name lists, so that names and labels stay in
// step however often a caller asks.
#include <cstring>
#include <new>

#include "zfccontlist.h"
#include "zfcserver.h"

namespace zfcentrypt {

enum : uint32_t { kEntryPointGuide = 1 };

void TakeLabels(CGNStringList& labels, const ZQTextStringList& api)
{
  labels.Free();
  for (uint32_t i = 0; api.items && i < api.numItems; ++i)
    labels.AddItem(api.items[i] ? api.items[i] : "");
}

const char* TextAt(const ZQTextStringList& api, uint32_t i)
{
  return api.items && i < api.numItems && api.items[i] ? api.items[i] : "";
}

// A container of the entry point's references; null when memory runs out.
CZQContainer* MakeEntryPoint(const ZQReferenceList& refs)
{
  auto* p = new (std::nothrow) CZQContainer();
  if (!p)
    return nullptr;
  for (uint32_t i = 0; refs.items && i < refs.numItems; ++i) {
    auto* pRef = new (std::nothrow) CZQReferenceStruct(refs.items[i]);
    if (!p->GetReferenceList().AddNoCopy(pRef)) {
      delete pRef;
      delete p;
      return nullptr;
    }
  }
  return p;
}

}  // namespace zfcentrypt

bool CZQServer::GetMultipleEntryPoints(CZQNameList& applications,
                                       ZQReferenceTypeList* pReferenceTypes,
                                       const CZQNameType& displayTag, bool bFlag,
                                       CZQNameList& names, CGNStringList& labels,
                                       ZQUnsignedIntList& types, CZQNameListList& owners,
                                       CZQNameList& ownerApplications,
                                       CGNStringList& ownerLabels, CZQContainerList& entryPoints,
                                       CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQNameList apps{};
  if (applications.GetCount())
    applications.Export(&apps);
  char tag[256] = {};
  snprintf(tag, sizeof tag, "%s", displayTag.GetName());
  int32_t vuiType = 1;
  ZQNameList apiNames{}, apiOwnerApps{};
  ZQTextStringList apiLabels{}, apiOwnerLabels{};
  ZQContainerOwnerObjListList apiOwners{};
  ZQReferenceListList apiRefs{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetMultipleEntryPoints(&m_control, 0, &apps, pReferenceTypes, tag, &vuiType,
                                  bFlag ? 1 : 0, &apiNames, &types, &apiLabels, &apiOwnerApps,
                                  &apiOwnerLabels, nullptr, &apiOwners, nullptr, &apiRefs,
                                  nullptr, nullptr, nullptr, &apiStatus);
  }
  status.Assign(apiStatus);
  FreeZQStatusList(&apiStatus, false);
  bool bOk = rc < ZQRETURN_ERROR;
  if (bOk) {
    names.Assign(apiNames);
    zfcentrypt::TakeLabels(labels, apiLabels);
    ownerApplications.Assign(apiOwnerApps);
    zfcentrypt::TakeLabels(ownerLabels, apiOwnerLabels);
    for (uint32_t i = 0; apiOwners.items && i < apiOwners.numItems; ++i) {
      CZQNameList ownerNames;
      const ZQContainerOwnerObjList& o = apiOwners.items[i];
      for (uint32_t j = 0; o.items && j < o.numItems; ++j) {
        CZQNameType name(o.items[j].ownerName);
        ownerNames.Add(&name);
      }
      owners.Add(ownerNames);
    }
    uint32_t nNames = apiNames.items ? apiNames.numItems : 0;
    for (uint32_t i = 0; bOk && apiRefs.items && i < apiRefs.numItems; ++i) {
      CZQContainer* p = zfcentrypt::MakeEntryPoint(apiRefs.items[i]);
      if (!p) {
        bOk = false;
        break;
      }
      // The lists come in step; a shorter one leaves its member empty.
      const char* pszName = i < nNames ? apiNames.items[i] : "";
      p->SetName(pszName);
      p->SetStoredName(pszName);
      p->SetLabel(zfcentrypt::TextAt(apiLabels, i));
      p->SetLocalizedLabel(zfcentrypt::TextAt(apiLabels, i));
      bool bGuide = types.items && i < types.numItems && types.items[i] == zfcentrypt::kEntryPointGuide;
      p->SetContainerType(bGuide ? 1 : 0);
      if (apiOwners.items && i < apiOwners.numItems && owners.GetItem(int(i))->GetCount())
        p->SetOwnerNames(*owners.GetItem(int(i)));
      if (!entryPoints.AddItem(p)) {
        delete p;
        bOk = false;
      }
    }
  }
  FreeZQNameList(&apiNames, false);
  FreeZQNameList(&apiOwnerApps, false);
  FreeZQTextStringList(&apiLabels, false);
  FreeZQTextStringList(&apiOwnerLabels, false);
  FreeZQContainerOwnerObjListList(&apiOwners, false);
  FreeZQReferenceListList(&apiRefs, false);
  return bOk;
}

// ---- application states ----

bool CZQServer::GetListApplicationState(CZQNameList& states, CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQNameList api{};
  ZQStatusList apiStatus{};
  int rc = ZQGetListApplicationState(&m_control, &api, &apiStatus);
  if (rc > ZQRETURN_WARNING)
    status.Assign(apiStatus);
  else
    states.Assign(api);
  FreeZQStatusList(&apiStatus, false);
  FreeZQNameList(&api, false);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::GetApplicationState(const CZQNameType& application, CZQNameType& state,
                                    CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQNameType app = {}, current = {};
  application.Export(app);
  ZQStatusList apiStatus{};
  int rc = ZQGetApplicationState(&m_control, app, current, &apiStatus);
  if (rc > ZQRETURN_WARNING)
    status.Assign(apiStatus);
  else {
    current[sizeof current - 1] = 0;
    state.SetName(current);
  }
  FreeZQStatusList(&apiStatus, false);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::SetApplicationState(const CZQNameType& application, const CZQNameType& state,
                                    CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQNameType app = {}, next = {};
  application.Export(app);
  state.Export(next);
  ZQStatusList apiStatus{};
  int rc = ZQSetApplicationState(&m_control, app, next, &apiStatus);
  if (rc > ZQRETURN_WARNING)
    status.Assign(apiStatus);
  FreeZQStatusList(&apiStatus, false);
  return rc <= ZQRETURN_WARNING;
}

// The form definition factory's request, memory look-up, attaching an entry
// to the requesting form, release and clean-up, and the form's default
// values (see csfactry.h).
#include "csfactry.h"

#include "clclocale.h"
#include "csschema.h"
#include "csadapter.h"
#include "csdefaults.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "osinfo.h"
#include "oskeepawake.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zfcserver.h"

namespace {

// The locale of the request, else the connection's.
CGNString RequestLocale(const char* pszLocale, CZQServer& server)
{
  CGNString locale(pszLocale && *pszLocale && strcmp(pszLocale, "NOLOCALE") != 0
                       ? pszLocale
                       : server.GetControl()->locale);
  CLCLocale::GetShortLocaleString(locale);
  return locale;
}

}  // namespace

CZQSchema* CCSSchemaFactory::GetSchema(CCSSchema* pRequester, const CZQNameType& form, const char* pszView,
                                       const CZQServerNameType& server, CCSFieldInstanceList& fields,
                                       CZQStatusList& status, bool bUseCache, bool bAllViews,
                                       bool bFreshCopy, int nPropMode, bool bViewExt, bool bValidate,
                                       const char* pszLocale)
{
  if (pRequester)
    SetOwnerSession(pRequester->GetSession());
  NamedLock(form, true);
  CZQSchema* p = LoadSchema(pRequester, form, pszView, server, fields, status, bUseCache, bAllViews,
                            bFreshCopy, nPropMode, bViewExt, bValidate, pszLocale);
  NamedLock(form, false);
  return p;
}

CZQSchema* CCSSchemaFactory::LoadSchema(CCSSchema* pRequester, const CZQNameType& form, const char* pszView,
                                        const CZQServerNameType& server, CCSFieldInstanceList& fields,
                                        CZQStatusList& status, bool bUseCache, bool bAllViews,
                                        bool bFreshCopy, int nPropMode, bool bViewExt, bool bValidate,
                                        const char* pszLocale)
{
  if (!pRequester)
    return nullptr;
  SetOwnerSession(pRequester->GetSession());
  status.RemoveAll(true);
  fields.Free();
  bool bStale = false;
  if (bUseCache && !bFreshCopy) {
    CCSSchemaDef* pFound =
        m_list.FindSchema(form.GetName(), server.GetName(), pszView, bViewExt, true, bValidate, &bStale);
    if (pFound) {
      pFound->AddUser(pRequester);
      const bool bSameMode = pFound->GetPropertyMode() == nPropMode;
      const bool bReload =
          !bSameMode || (bAllViews && int(pFound->GetLoadedViewKeys().size()) !=
                                          pFound->GetSchema()->GetVuiList().GetCount());
      if (bReload && !pFound->ReloadViews(pszView, status, pRequester, bSameMode ? true : bAllViews,
                                          nPropMode, bViewExt))
        return nullptr;
      if (!Attach(*pFound, pRequester, pszView, server, fields, status, bViewExt, pszLocale))
        return nullptr;
      return pFound->GetSchema();
    }
  }
  FactoryTrace("Factory:SchmLoad", "Trying to load [%s] from disk or ZQ Server", form.GetName());
  auto pEntry = std::make_unique<CCSSchemaDef>(this);
  if (!pEntry->Load(form.GetName(), pszView, server.GetName(), status, pRequester, bUseCache, bAllViews,
                    nPropMode, bViewExt, bValidate))
    return nullptr;
  pEntry->AddUser(pRequester);
  CCSSchemaDef* pNew = pEntry.get();
  {
    OSRWLockWriteHold hold(m_list.GetLock());
    FactoryTrace("Factory:SchmLoad", "Adding schema [%s] to memory cache", form.GetName());
    if (bFreshCopy || bStale)
      m_list.Insert(0, std::move(pEntry));
    else
      m_list.Append(std::move(pEntry));
  }
  if (!Attach(*pNew, pRequester, pszView, server, fields, status, bViewExt, pszLocale))
    return nullptr;
  return pNew->GetSchema();
}

CCSSchemaDef* CCSSchemaDefList::FindSchema(const char* pszForm, const char* pszServer, const char* pszView,
                                           bool bViewExt, bool bViewMatching, bool bValidate, bool* pbStale)
{
  const char kTag[] = "Factory:FindSchm";
  CCSSchemaDef* pBest = nullptr;
  long bestTime = 0;
  {
    CCSReadHold hold(GetLock());
    FactoryTrace(kTag, "Searching for schema [%s] in memory cache (%d schemas in this factory)", pszForm,
                 GetCount());
    for (int i = 0; i < GetCount(); ++i) {
      CCSSchemaDef* p = GetItem(i);
      // An entry whose server check failed is never handed out again.
      if (p->IsOutdated() || strcmp(p->GetName().GetName(), pszForm) != 0)
        continue;
      CAppAdapter* pOwner = p->GetFactory()->GetOwnerSession();
      const bool bServer =
          strcmp(p->GetServerName().GetName(), pszServer) == 0 ||
          (pOwner && pOwner->GetWorkspace()->GetServer(pszServer) &&
           pOwner->GetWorkspace()->GetServer(pszServer) == pOwner->GetWorkspace()->GetServer(p->GetServerName().GetName()));
      if (!bServer)
        continue;
      CZQNameType view;
      p->ResolveViewName(pszView, view, bViewExt);
      CGNString wanted(view.GetName());
      if (CZQServer* pConn = p->GetServer()) {
        wanted += "\\";
        wanted += pConn->GetControl()->locale;
      }
      bool bCandidate = false;
      for (const CGNString& key : p->GetLoadedViewKeys())
        bCandidate = bCandidate || !bViewMatching || key == wanted;
      if (!bCandidate)
        continue;
      FactoryTrace(kTag, "Found schema with timestamp %ld at position %d", p->GetLoadTime(), i);
      if (pOwner && p->IsUsedBySession(pOwner)) {
        FactoryTrace(kTag, "Schema is already in use by another window of this session");
        return p;
      }
      if (p->GetLoadTime() > bestTime) {
        pBest = p;
        bestTime = p->GetLoadTime();
      }
    }
  }
  *pbStale = false;
  if (pBest && bValidate && !pBest->IsUpToDate(*pbStale)) {
    pBest->SetOutdated(true);
    pBest = nullptr;
  }
  if (pBest)
    FactoryTrace(kTag, "Found schema in memory cache with timestamp %ld", pBest->GetLoadTime());
  else
    FactoryTrace(kTag, "Could not find up-to-date schema in memory cache");
  return pBest;
}

bool CCSSchemaFactory::Attach(CCSSchemaDef& entry, CCSSchema* pRequester, const char* pszView,
                              const CZQServerNameType& server, CCSFieldInstanceList& fields,
                              CZQStatusList& status, bool bViewExt, const char* pszLocale)
{
  CZQServer* pConn = pRequester->GetSession()->GetWorkspace()->GetServer(server.GetName());
  if (!pConn)
    return false;
  const CGNString locale = RequestLocale(pszLocale, *pConn);
  CZQNameType view;
  entry.ResolveViewName(pszView, view, bViewExt);
  CZQVuiList& vuis = entry.GetSchema()->GetVuiList();
  int32_t vui = vuis.FindVuiId(view.GetName(), locale, false);
  if (vui <= 0)
    vui = vuis.GetDefaultVuiId();
  // Every value a field instance makes or resets takes a keep-awake guard;
  // under this one they only count, instead of each setting and clearing
  // the system's state (two calls into the system per field).
  OSKeepAwake awake(1);
  CZQBaseFieldList* pFields = entry.GetFieldList();
  const int nFields = pFields ? pFields->GetCount() : 0;
  CCSFieldInstance* pInstances = fields.AppendBlock(nFields);
  for (int i = 0; i < nFields; ++i) {
    CZQBaseField* pField = pFields->GetItem(i);
    pField->SetCurrentVui(uint32_t(vui));
    pInstances[i].SetVui(uint32_t(vui));
    pInstances[i].InitForView(pRequester, pField, status);
  }
  pRequester->SetVuiId(uint32_t(vui));
  pRequester->SetActiveLinkEngine(&entry.GetActiveLinkEngine());
  ApplyDefaultValues(entry, fields);
  return true;
}

void CCSSchemaFactory::ReleaseSchema(CCSSchema* pForm)
{
  OSRWLockWriteHold hold(m_list.GetLock());
  if (pForm->GetSchema())
    FactoryTrace("Factory::SchmDeref", "Dereferencing %s", pForm->GetSchema()->m_name.GetName());
  if (RemoveUserFromList(m_list, pForm))
    Cleanup(FactoryNow(), OSUtilPercentMemoryUsed(), false);
}

void CCSSchemaFactory::Cleanup(long now, long memoryUse, bool bTakeLock)
{
  CleanupList(m_list, now, memoryUse, bTakeLock, "Factory::SCleanup");
}

void CCSSchemaFactory::ApplyDefaultValues(CCSSchemaDef& entry, CCSFieldInstanceList& fields)
{
  CGNString text;
  if (!entry.ReadDefaultsText(text))
    return;
  ReadDefaultsLines(text, [&fields](ZQInternalId id, const CGNString& value) {
    CCSFieldInstance* pInstance = fields.FindField(id);
    CZQDataField* pData = pInstance && pInstance->GetField() ? pInstance->GetField()->AsDataField() : nullptr;
    if (pData && pInstance->GetField()->GetFieldType() != kFieldTypeAttach)
      pData->SetDefaultValueText(value);
  });
}

// Definition listings of a connection: active-link, filter and escalation
// names with their all-forms caches, the active links of several forms and
// those that run macros, form names by selection and kind (with aliases)
// with the per-kind caches, and the field ids of a form. Each call is timed
// under a keep-awake guard and its status replaces the connection's.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "mbutil.h"
#include "zfcprop.h"
#include "zfcserver.h"
#include "zfcsumlist.h"

namespace zfclisting {

// The form kinds listed apart, in the order of the caches.
const uint32_t kKindOrder[] = {ZQSCHEMA_REGULAR, ZQSCHEMA_JOIN, 6, 8, ZQSCHEMA_VIEW};
const uint32_t kIncludeHidden = 1024;
// The localized value kind of an active link's help text.
const uint32_t kLocalizedActiveLinkHelp = 3;

const char kMacroQuery[] =
    "select DISTINCT al.name from actlink al, actlink_macro ame where al.actlinkId = "
    "ame.actlinkId ORDER BY al.name";
const char kFlatFile[] = "Flat File";

// One timed call; its status replaces the connection's.
template <class Call>
int TimedCall(CZQServer& server, Call call)
{
  ZQStatusList status{};
  int rc;
  {
    CZQCallTimer timer;
    rc = call(&status);
  }
  server.ResetStatus(&status);
  return rc;
}

// Appends the API's names (and the aliases beside them) in server order.
void TakeNames(CZQNameList& names, const ZQNameList& api, CZQNameList* pAliases,
               const ZQNameList* pApiAliases)
{
  for (uint32_t i = 0; api.items && i < api.numItems; ++i) {
    CZQNameType name(api.items[i]);
    names.Add(&name);
    if (pAliases) {
      bool bHas = pApiAliases && pApiAliases->items && i < pApiAliases->numItems;
      CZQNameType alias(bHas ? pApiAliases->items[i] : "");
      pAliases->Add(&alias);
    }
  }
}

// A copy of the name in a 255-byte field.
void ToNameField(ZQNameType& field, const char* pszName)
{
  CZQNameType(pszName).Export(field);
}

bool Report(CZQError& error, CZQStatusList& status, bool bFailed)
{
  error.SetStatusList(&status);
  if (bFailed)
    error.Report();
  return !bFailed;
}

}  // namespace zfclisting

void TakeSortedNames(CZQNameList& names, ZQNameList& api)
{
  if (api.items && api.numItems > 1)
    qsort(api.items, api.numItems, sizeof(ZQNameType), CompareNameCollation);
  names.RemoveAll(true);
  for (uint32_t i = 0; api.items && i < api.numItems; ++i) {
    CZQNameType name(api.items[i]);
    names.Add(&name);
  }
  FreeZQNameList(&api, false);
}

int CompareNameCollation(const void* pFirst, const void* pSecond)
{
  return mbstrcoll(static_cast<const char*>(pFirst), static_cast<const char*>(pSecond));
}

// ---- workflow names ----

bool CZQServer::ListWorkflowNames(WorkflowListCall call, NameCache& cache, CZQNameList& names,
                                  const char* pszForm, ZQTimestamp changedSince, bool bRefresh)
{
  bool bAllForms = !pszForm || !*pszForm;
  if (!bRefresh && cache.bLoaded && bAllForms) {
    names.Assign(cache.names);
    return true;
  }
  if (!HasLogin())
    return false;
  OSKeepAwake awake(1);
  ZQNameList api{};
  int rc = zfclisting::TimedCall(*this, [&](ZQStatusList* st) {
    return call(&m_control, bAllForms ? nullptr : pszForm, changedSince, nullptr, &api, st);
  });
  if (rc > ZQRETURN_WARNING) {
    FreeZQNameList(&api, false);
    return false;
  }
  TakeSortedNames(names, api);
  if (bAllForms) {
    cache.names.Assign(names);
    cache.bLoaded = true;
  }
  return true;
}

bool CZQServer::GetListActiveLink(CZQNameList& names, const char* pszForm,
                                  ZQTimestamp changedSince, bool bRefresh)
{
  return ListWorkflowNames(ZQGetListActiveLink, m_activeLinkNames, names, pszForm, changedSince,
                           bRefresh);
}

bool CZQServer::GetListFilter(CZQNameList& names, const char* pszForm, ZQTimestamp changedSince,
                              bool bRefresh)
{
  return ListWorkflowNames(ZQGetListFilter, m_filterNames, names, pszForm, changedSince, bRefresh);
}

bool CZQServer::GetListEscalation(CZQNameList& names, const char* pszForm,
                                  ZQTimestamp changedSince, bool bRefresh)
{
  return ListWorkflowNames(ZQGetListEscalation, m_escalationNames, names, pszForm, changedSince,
                           bRefresh);
}

bool CZQServer::GetListActiveLinkForForms(CZQNameList& names, CZQNameList& forms,
                                          ZQTimestamp changedSince, bool /*bRefresh*/)
{
  if (!HasLogin())
    return false;
  names.RemoveAll(true);
  OSKeepAwake awake(1);
  CZQNameList merged;
  for (int i = 0; i < forms.GetCount(); ++i) {
    ZQNameType form = {};
    zfclisting::ToNameField(form, forms.GetItem(i)->GetName());
    ZQNameList api{};
    int rc = zfclisting::TimedCall(*this, [&](ZQStatusList* st) {
      return ZQGetListActiveLink(&m_control, form, changedSince, nullptr, &api, st);
    });
    for (uint32_t j = 0; rc <= ZQRETURN_WARNING && api.items && j < api.numItems; ++j)
      if (!merged.Contains(api.items[j], true)) {
        CZQNameType name(api.items[j]);
        merged.Add(&name);
      }
    FreeZQNameList(&api, false);
  }
  merged.Sort();
  names.Assign(merged);
  return true;
}

bool CZQServer::GetListMacroActiveLinks(ZQNameList& names)
{
  names.numItems = 0;
  names.items = nullptr;
  if (GetDatabaseType() == zfclisting::kFlatFile)
    return false;
  char command[500];
  snprintf(command, sizeof command, "%s", zfclisting::kMacroQuery);
  ZQValueListList rows{};
  uint32_t matches = 0;
  ZQStatusList status{};
  int rc = ZQGetListSQL(&m_control, command, 0, &rows, &matches, &status);
  if (rc >= ZQRETURN_WARNING) {
    ResetStatus(&status);
    FreeZQValueListList(&rows, false);
    return false;
  }
  FreeZQStatusList(&status, false);
  // Sized by the rows that came: the match count may claim more or fewer.
  uint32_t n = rows.items ? rows.numItems : 0;
  names.items = n ? static_cast<ZQNameType*>(calloc(n, sizeof(ZQNameType))) : nullptr;
  bool bOk = n == 0 || names.items;
  for (uint32_t i = 0; bOk && i < n; ++i) {
    const ZQValueList& row = rows.items[i];
    const ZQValueStruct* pCell = row.numItems && row.items ? &row.items[0] : nullptr;
    bool bText = pCell && pCell->dataType == ZQDATA_TYPE_CHAR && pCell->u.charVal;
    zfclisting::ToNameField(names.items[names.numItems++], bText ? pCell->u.charVal : "");
  }
  FreeZQValueListList(&rows, false);
  return bOk;
}

// ---- help texts of active links ----

bool CZQServer::GetActiveLinkHelpTexts(CGNStringList& names, CGNStringList& texts,
                                       CZQStatusList& status)
{
  texts.Free();
  int n = names.GetCount();
  std::unique_ptr<ZQLocalizedRequestStruct[]> requests(
      new (std::nothrow) ZQLocalizedRequestStruct[n ? n : 1]());
  if (!requests)
    return false;
  for (int i = 0; i < n; ++i) {
    zfclisting::ToNameField(requests[i].name, *names.GetItem(i));
    requests[i].messageType = zfclisting::kLocalizedActiveLinkHelp;
  }
  ZQLocalizedRequestList list{uint32_t(n), requests.get()};
  CZQValueList values;
  ZQTimestampList stamps{};
  bool bAll = GetMultipleLocalizedValues(list, values, stamps, status, true);
  FreeZQTimestampList(&stamps, false);
  for (int i = 0; bAll && i < n; ++i)
    bAll = i < values.GetCount() && values.GetItem(i)->GetDataType() != ZQDATA_TYPE_NULL;

  ZQTextStringList helps{};
  bool bOk = true;
  if (!bAll && n) {
    CZQNameList asked;
    for (int i = 0; i < n; ++i) {
      CZQNameType name(*names.GetItem(i));
      asked.Add(&name);
    }
    ZQNameList apiAsked{};
    asked.Export(&apiAsked);
    ZQStatusList apiStatus{};
    int rc;
    {
      CZQCallTimer timer;
      rc = ZQGetMultipleActiveLinks(&m_control, 0, &apiAsked, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, &helps, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    &apiStatus);
    }
    status.Assign(apiStatus);
    FreeZQStatusList(&apiStatus, false);
    bOk = rc <= ZQRETURN_WARNING;
  }
  // One text per name, whatever came back.
  for (int i = 0; i < n; ++i) {
    const CZQValueStruct* pValue = i < values.GetCount() ? values.GetItem(i) : nullptr;
    uint32_t type = pValue ? pValue->GetDataType() : ZQDATA_TYPE_NULL;
    if (type == ZQDATA_TYPE_CHAR && *pValue->GetCharValue())
      texts.AddItem(pValue->GetCharValue());
    else if (type != ZQDATA_TYPE_NULL && type != ZQDATA_TYPE_CHAR)
      texts.AddItem("");
    else
      texts.AddItem(helps.items && uint32_t(i) < helps.numItems && helps.items[i] ? helps.items[i]
                                                                                  : "");
  }
  FreeZQTextStringList(&helps, false);
  return bOk;
}

// ---- forms ----

int CZQServer::FormKindIndex(uint32_t kind) const
{
  for (int i = 0; i < kFormKinds; ++i)
    if (zfclisting::kKindOrder[i] == kind)
      return i;
  return -1;
}

int CZQServer::GetFormKinds(int nSelection, uint32_t*& pKinds, CZQNameList**& ppCaches)
{
  pKinds = nullptr;
  ppCaches = nullptr;
  int nMajor = GetMajorVersion();
  // Each selection's kinds on servers of major version 5 and later; older
  // servers lack kinds 8 and 3, and those below 4 kind 6 as well.
  static const struct {
    int nKinds;
    uint32_t kinds[5];
  } kSelections[] = {
      {1, {1}}, {1, {2}}, {1, {8}}, {1, {3}}, {4, {1, 2, 8, 3}}, {1, {6}}, {5, {1, 2, 8, 3, 6}},
  };
  if (nSelection < 0 || nSelection >= int(sizeof kSelections / sizeof kSelections[0]))
    return 0;
  uint32_t kinds[5];
  int n = 0;
  for (int i = 0; i < kSelections[nSelection].nKinds; ++i) {
    uint32_t kind = kSelections[nSelection].kinds[i];
    if ((kind == 8 || kind == 3) && nMajor < 5)
      continue;
    if (kind == 6 && nMajor < 4)
      continue;
    kinds[n++] = kind;
  }
  if (n == 0)
    return 0;
  pKinds = new (std::nothrow) uint32_t[n];
  ppCaches = new (std::nothrow) CZQNameList*[n];
  if (!pKinds || !ppCaches) {
    delete[] pKinds;
    delete[] ppCaches;
    pKinds = nullptr;
    ppCaches = nullptr;
    return 0;
  }
  for (int i = 0; i < n; ++i) {
    pKinds[i] = kinds[i];
    ppCaches[i] = &m_formNames[FormKindIndex(kinds[i])];
  }
  return n;
}

bool CZQServer::GetListSchema(CZQNameList& names, int nSelection, CZQError& error,
                              bool bIncludeHidden, bool bRemoveUnreadable1,
                              bool bRemoveUnreadable2, ZQTimestamp changedSince, bool bRefresh,
                              const char* pszProperty, int32_t nProperty)
{
  names.RemoveAll(true);
  if (!HasLogin())
    return false;
  CZQPropList props;
  if (pszProperty)
    props.SetPropText(90002, pszProperty);
  if (nProperty)
    props.SetPropLong(90011, nProperty);
  ZQPropList apiProps{};
  props.Export(&apiProps);
  uint32_t* pKinds = nullptr;
  CZQNameList** ppCaches = nullptr;
  int n = GetFormKinds(nSelection, pKinds, ppCaches);
  std::unique_ptr<uint32_t[]> kinds(pKinds);
  std::unique_ptr<CZQNameList*[]> caches(ppCaches);
  if (bRefresh || !m_bFormsLoaded || bIncludeHidden != m_bFormsHidden) {
    OSKeepAwake awake(1);
    for (int i = 0; i < n; ++i) {
      ZQNameList api{};
      int rc = zfclisting::TimedCall(*this, [&](ZQStatusList* st) {
        return ZQGetListSchema(&m_control, changedSince,
                               kinds[i] + (bIncludeHidden ? zfclisting::kIncludeHidden : 0), "", nullptr,
                               &apiProps, &api, st);
      });
      if (!zfclisting::Report(error, m_status, rc > ZQRETURN_WARNING)) {
        FreeZQNameList(&api, false);
        return false;
      }
      caches[i]->RemoveAll(true);
      zfclisting::TakeNames(*caches[i], api, nullptr, nullptr);
      FreeZQNameList(&api, false);
      if (bRemoveUnreadable1 && bRemoveUnreadable2)
        RemoveUnreadableForms(*caches[i], false, nullptr);
    }
  }
  for (int i = 0; i < n; ++i)
    names.Append(*caches[i]);
  names.Sort();
  return true;
}

bool CZQServer::GetListSchemaWithAlias(CZQNameList& names, int nSelection,
                                       const char* pszViewLabel, CZQNameList& aliases,
                                       CZQError& error, bool bIncludeHidden,
                                       bool bRemoveUnreadable1, bool bRemoveUnreadable2,
                                       ZQTimestamp changedSince, bool bRefresh)
{
  if ((bRefresh || !m_bFormsLoaded || !m_bAliasesLoaded || bIncludeHidden != m_bFormsHidden) &&
      !LoadFormCaches(error, bIncludeHidden, bRemoveUnreadable1, bRemoveUnreadable2,
                      changedSince, true, pszViewLabel))
    return false;
  names.RemoveAll(true);
  aliases.RemoveAll(true);
  // Which selections each cached kind belongs to, in cache order.
  static const int kMembers[kFormKinds][3] = {{0, 4, 6}, {1, 4, 6}, {5, 6, 6}, {2, 4, 6}, {3, 4, 6}};
  static const int kAppendOrder[kFormKinds] = {0, 1, 3, 4, 2};  // kinds 1, 2, 8, 3, 6
  for (int k : kAppendOrder) {
    const int* m = kMembers[k];
    if (nSelection == m[0] || nSelection == m[1] || nSelection == m[2]) {
      names.Append(m_formNames[k]);
      aliases.Append(m_formAliases[k]);
    }
  }
  return true;
}

bool CZQServer::LoadFormCaches(CZQError& error, bool bIncludeHidden, bool bRemoveUnreadable1,
                               bool bRemoveUnreadable2, ZQTimestamp changedSince,
                               bool bWithAlias, const char* pszViewLabel)
{
  int nMajor = GetMajorVersion();
  for (int k = 0; k < kFormKinds; ++k) {
    uint32_t kind = zfclisting::kKindOrder[k];
    if ((kind == 6 && nMajor < 4) || ((kind == 8 || kind == 3) && nMajor < 5))
      continue;
    if (!GetListSchemaOfKind(kind, m_formNames[k], error, bIncludeHidden, bRemoveUnreadable1,
                             bRemoveUnreadable2, changedSince, bWithAlias, pszViewLabel,
                             &m_formAliases[k]))
      return false;
  }
  m_bFormsLoaded = true;
  m_bAliasesLoaded = bWithAlias;
  m_bFormsHidden = bIncludeHidden;
  return true;
}

bool CZQServer::GetListSchemaOfKind(uint32_t kind, CZQNameList& names, CZQError& error,
                                    bool bIncludeHidden, bool bRemoveUnreadable1,
                                    bool bRemoveUnreadable2, ZQTimestamp changedSince,
                                    bool bWithAlias, const char* pszViewLabel,
                                    CZQNameList* pAliases)
{
  if (!HasLogin())
    return false;
  OSKeepAwake awake(1);
  ZQNameList api{}, apiAliases{};
  uint32_t type = kind + (bIncludeHidden ? zfclisting::kIncludeHidden : 0);
  int rc = zfclisting::TimedCall(*this, [&](ZQStatusList* st) {
    return bWithAlias ? ZQGetListSchemaWithAlias(&m_control, changedSince, type, "", nullptr,
                                                 pszViewLabel ? pszViewLabel : "", nullptr, &api,
                                                 &apiAliases, st)
                      : ZQGetListSchema(&m_control, changedSince, type, "", nullptr, nullptr,
                                        &api, st);
  });
  bool bOk = zfclisting::Report(error, m_status, rc > ZQRETURN_WARNING);
  if (bOk) {
    names.RemoveAll(true);
    if (pAliases)
      pAliases->RemoveAll(true);
    zfclisting::TakeNames(names, api, bWithAlias ? pAliases : nullptr, &apiAliases);
  }
  FreeZQNameList(&api, false);
  FreeZQNameList(&apiAliases, false);
  if (bOk && bRemoveUnreadable1 && bRemoveUnreadable2)
    RemoveUnreadableForms(names, bWithAlias, pAliases);
  return bOk;
}

bool CZQServer::RemoveUnreadableForms(CZQNameList& names, bool bAliasesToo, CZQNameList* pAliases)
{
  OSKeepAwake awake(1);
  CZQCallTimer timer;
  for (int i = 0; i < names.GetCount();) {
    ZQInternalIdList subAdmins{};
    ZQStatusList status{};
    int rc = ZQGetSchema(&m_control, names.GetItem(i)->GetName(), nullptr, nullptr, nullptr,
                         &subAdmins, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr, &status);
    ResetStatus(&status);
    FreeZQInternalIdList(&subAdmins, false);
    if (rc < ZQRETURN_WARNING) {
      ++i;
      continue;
    }
    names.RemoveAt(i);
    if (bAliasesToo && pAliases && i < pAliases->GetCount())
      pAliases->RemoveAt(i);
  }
  return true;
}

bool CZQServer::GetListSchemaWithFields(ZQInternalIdList& fieldIds, CZQNameList& names,
                                        CZQError& error, ZQTimestamp changedSince)
{
  if (!HasLogin())
    return false;
  OSKeepAwake awake(1);
  ZQNameList api{};
  int rc = zfclisting::TimedCall(*this, [&](ZQStatusList* st) {
    return ZQGetListSchema(&m_control, changedSince, zfclisting::kIncludeHidden, "", &fieldIds, nullptr, &api,
                           st);
  });
  bool bOk = zfclisting::Report(error, m_status, rc > ZQRETURN_WARNING);
  if (bOk) {
    names.RemoveAll(true);
    zfclisting::TakeNames(names, api, nullptr, nullptr);
  }
  FreeZQNameList(&api, false);
  return bOk;
}

bool CZQServer::GetListAllSchemas(CZQNameList& names, CZQError& error, bool bIncludeHidden)
{
  names.RemoveAll(true);
  if (!HasLogin())
    return false;
  OSKeepAwake awake(1);
  ZQNameList api{};
  int rc = zfclisting::TimedCall(*this, [&](ZQStatusList* st) {
    return ZQGetListSchema(&m_control, 0, bIncludeHidden ? zfclisting::kIncludeHidden : 0, nullptr, nullptr,
                           nullptr, &api, st);
  });
  bool bOk = zfclisting::Report(error, m_status, rc > ZQRETURN_WARNING);
  if (bOk)
    TakeSortedNames(names, api);
  FreeZQNameList(&api, false);
  return bOk;
}

bool CZQServer::GetListField(const CZQNameType& form, CZQInternalIdList& ids,
                             uint32_t fieldTypeMask, ZQTimestamp changedSince)
{
  ids.RemoveAll(true);
  if (!*form.GetName())
    return false;
  OSKeepAwake awake(1);
  ZQInternalIdList api{};
  int rc = zfclisting::TimedCall(*this, [&](ZQStatusList* st) {
    return ZQGetListField(&m_control, form.GetName(), fieldTypeMask, changedSince, &api, st);
  });
  if (rc > ZQRETURN_WARNING) {
    FreeZQInternalIdList(&api, false);
    return false;
  }
  bool bOk = true;
  for (uint32_t i = 0; bOk && api.items && i < api.numItems; ++i) {
    CZQInternalId id(api.items[i]);
    bOk = ids.Add(&id);
  }
  FreeZQInternalIdList(&api, false);
  return bOk;
}

// ---- summary lists ----

CZQServerSummaries* CZQServer::NewSummaries()
{
  return new CZQServerSummaries();
}

void CZQServer::SummariesDeleter::operator()(CZQServerSummaries* p) const
{
  delete p;
}

// Full definitions of several active links in one call, each turned into
// an active-link object. A name the server does not know comes back with
// its existence flag clear and an empty definition: it makes no object.
// Every returned list may be shorter than the names; a missing member
// leaves the object's default.
#include <new>

#include "zfcactlink.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"

using zfcserver::ItemAt;

namespace {

// What the call hands back; freed once, whatever the outcome.
struct MultipleActiveLinksReply {
  ZQBooleanList exists{};
  ZQNameList names{};
  ZQUnsignedIntList orders{};
  ZQWorkflowConnectList forms{};
  ZQInternalIdListList groups{};
  ZQUnsignedIntList masks{};
  ZQInternalIdList controlFields{};
  ZQInternalIdList focusFields{};
  ZQUnsignedIntList enables{};
  ZQQualifierList queries{};
  ZQActiveLinkActionListList ifs{};
  ZQActiveLinkActionListList elses{};
  ZQTextStringList helps{};
  ZQTimestampList timestamps{};
  ZQAccessNameList owners{};
  ZQAccessNameList lastChanged{};
  ZQTextStringList diaries{};
  ~MultipleActiveLinksReply()
  {
    FreeZQBooleanList(&exists, FALSE);
    FreeZQNameList(&names, FALSE);
    FreeZQUnsignedIntList(&orders, FALSE);
    FreeZQWorkflowConnectList(&forms, FALSE);
    FreeZQInternalIdListList(&groups, FALSE);
    FreeZQUnsignedIntList(&masks, FALSE);
    FreeZQInternalIdList(&controlFields, FALSE);
    FreeZQInternalIdList(&focusFields, FALSE);
    FreeZQUnsignedIntList(&enables, FALSE);
    FreeZQQualifierList(&queries, FALSE);
    FreeZQActiveLinkActionListList(&ifs, FALSE);
    FreeZQActiveLinkActionListList(&elses, FALSE);
    FreeZQTextStringList(&helps, FALSE);
    FreeZQTimestampList(&timestamps, FALSE);
    FreeZQAccessNameList(&owners, FALSE);
    FreeZQAccessNameList(&lastChanged, FALSE);
    FreeZQTextStringList(&diaries, FALSE);
  }
};

// The definition at position i; false when its actions cannot be taken.
bool TakeActiveLink(CZQActiveLink& link, const MultipleActiveLinksReply& r, uint32_t i)
{
  link.SetName(r.names.items[i]);
  link.SetStoredName(r.names.items[i]);
  if (const uint32_t* p = ItemAt(r.orders, i))
    link.SetOrder(*p);
  if (const uint32_t* p = ItemAt(r.masks, i))
    link.SetExecuteOn(*p, true);
  if (const uint32_t* p = ItemAt(r.enables, i))
    link.SetEnable(*p);
  if (const ZQInternalId* p = ItemAt(r.focusFields, i))
    link.SetFocusField(*p);
  link.GetGroupList().RemoveAll(true);
  if (const ZQInternalIdList* p = ItemAt(r.groups, i))
    link.GetGroupList().Assign(*p);
  if (const ZQInternalId* p = ItemAt(r.controlFields, i))
    link.SetControlField(*p);
  if (const ZQWorkflowConnectStruct* p = ItemAt(r.forms, i))
    link.SetFormList(*p);
  if (const ZQQualifierStruct* p = ItemAt(r.queries, i))
    link.GetQualifier().Assign(*p);
  const ZQActiveLinkActionList* pIfs = ItemAt(r.ifs, i);
  const ZQActiveLinkActionList* pElses = ItemAt(r.elses, i);
  if ((pIfs && !link.GetIfActions().Assign(*pIfs)) || (pElses && !link.GetElseActions().Assign(*pElses)))
    return false;
  char* const* ppHelp = ItemAt(r.helps, i);
  link.SetHelpText(ppHelp ? *ppHelp : nullptr);
  CZQChangeRecord& change = link.GetChangeRecord();
  if (const ZQAccessNameType* p = ItemAt(r.owners, i))
    change.SetOwner(*p);
  if (const ZQTimestamp* p = ItemAt(r.timestamps, i))
    change.SetLastUpdateTime(uint32_t(*p));
  if (const ZQAccessNameType* p = ItemAt(r.lastChanged, i))
    change.SetLastChangedBy(*p);
  char* const* ppDiary = ItemAt(r.diaries, i);
  return change.SetChangeDiary(ppDiary ? *ppDiary : nullptr);
}

}  // namespace

bool CZQServer::GetMultipleActiveLinks(CZQNameList& names, CZQActiveLinkList& links,
                                       bool& bAllocFailed, ZQTimestamp changedSince)
{
  OSKeepAwake awake(1);
  bAllocFailed = false;
  ZQNameList asked{};
  if (names.GetCount())
    names.Export(&asked);
  MultipleActiveLinksReply r;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetMultipleActiveLinks(&m_control, changedSince, &asked, &r.exists, &r.names, &r.orders,
                                  &r.forms, &r.groups, &r.masks, &r.controlFields, &r.focusFields,
                                  &r.enables, &r.queries, &r.ifs, &r.elses, &r.helps, &r.timestamps,
                                  &r.owners, &r.lastChanged, &r.diaries, nullptr, &apiStatus);
  }
  ResetStatus(&apiStatus);
  if (rc > ZQRETURN_OK)
    return false;

  links.Free();
  for (uint32_t i = 0; r.names.items && i < r.names.numItems; ++i) {
    const ZQBoolean* pExists = ItemAt(r.exists, i);
    if (pExists && !*pExists)
      continue;
    auto* pLink = new (std::nothrow) CZQActiveLink();
    if (!pLink || !TakeActiveLink(*pLink, r, i) || !links.AddItem(pLink)) {
      delete pLink;
      links.Free();
      bAllocFailed = true;
      return false;
    }
  }
  return true;
}

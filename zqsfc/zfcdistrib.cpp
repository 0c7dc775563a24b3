// Listings of the distributed-server forms: the names of the distributed
// mappings and pools (each entry's short description), and whether the
// server has a usable pool form. Names are cached per connection; the pool
// answer is kept once the server gave a definite one, so a call that never
// reached the server is made again next time.
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcserver.h"

namespace {

// Every entry matches: integer 0 = integer 0.
void MatchAll(CZQQualifier& qualifier)
{
  CZQValueStruct zero;
  zero.SetInteger(0);
  CZQFieldValueOrArith left, right;
  left.SetValue(zero);
  right.SetValue(zero);
  CZQRelOp op;
  op.SetEqual(left, right);
  qualifier.SetRelOp(op);
}

}  // namespace

bool CZQServer::IsTransportFailure(CZQStatusList& status)
{
  for (int i = 0; i < status.GetCount(); ++i) {
    int n = status.GetItem(i)->GetMessageNum();
    if (n >= ZQERR_CREATE_CLIENT && n <= ZQERR_TIMEOUT_QUERY)
      return true;
  }
  return false;
}

bool CZQServer::ListDistributedForm(const char* pszForm, CZQEntryListFieldList* pFields,
                                    CZQNameList* pNames)
{
  if (!HasLogin())
    return false;
  CZQQualifier all;
  MatchAll(all);
  ZQNameType form = {};
  CZQNameType(pszForm).Export(form);
  ZQEntryListList entries{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListEntry(&m_control, form, all.GetZQQualifierStruct(),
                        pFields ? pFields->GetZQEntryListFieldList() : nullptr, nullptr, 0, 0, 0,
                        &entries, nullptr, &apiStatus);
  }
  ResetStatus(&apiStatus);
  bool bOk = rc <= ZQRETURN_WARNING;
  if (bOk && pNames) {
    CZQNameList names;
    for (uint32_t i = 0; entries.items && i < entries.numItems; ++i) {
      CGNString trimmed;
      CGNString(entries.items[i].shortDesc ? entries.items[i].shortDesc : "").RightTrim(trimmed);
      CZQNameType name(trimmed);
      names.Add(&name);
    }
    names.Sort();
    *pNames = names;
  }
  FreeZQEntryListList(&entries, FALSE);
  return bOk;
}

bool CZQServer::GetDistributedMappingNames(CZQNameList& names, bool bRefresh)
{
  if (!HasLogin())
    return false;
  if (m_bMappingNamesLoaded && !bRefresh) {
    names = m_mappingNames;
    return true;
  }
  OSKeepAwake awake(1);
  CZQEntryListFieldStruct column;
  column.SetFieldId(8);
  column.SetWidth(128);
  CZQEntryListFieldList columns;
  columns.Add(column);
  if (!ListDistributedForm(GetDistributedMappingFormName(), &columns, &names))
    return false;
  m_mappingNames = names;
  m_bMappingNamesLoaded = true;
  return true;
}

bool CZQServer::GetDistributedPoolNames(CZQNameList& names, bool bRefresh)
{
  if (!HasLogin())
    return false;
  if (m_bPoolNamesLoaded && !bRefresh) {
    names = m_poolNames;
    return true;
  }
  OSKeepAwake awake(1);
  if (!ListDistributedForm(GetDistributedPoolFormName(), nullptr, &names))
    return false;
  m_poolNames = names;
  m_bPoolNamesLoaded = true;
  return true;
}

bool CZQServer::IsDistributedPoolAvailable()
{
  if (m_nPoolAvailable >= 0)
    return m_nPoolAvailable != 0;
  if (!HasLogin())
    return false;
  OSKeepAwake awake(1);
  bool bAvailable = ListDistributedForm(GetDistributedPoolFormName(), nullptr, nullptr);
  if (bAvailable || !IsTransportFailure(m_status))
    m_nPoolAvailable = bAvailable ? 1 : 0;
  return bAvailable;
}

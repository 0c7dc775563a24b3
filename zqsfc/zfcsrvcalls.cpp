// Server queries of the connection that many callers share: localized
// texts, one chunk of a search with field values, and the signed command
// text of SQL and process commands (see zfcserver.h). These hand the call's
// status to the caller's list, not the connection's.
#include <cstring>

#include "mbutil.h"
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zfcsort.h"
#include "zfcsrvimpl.h"
#include "zfcvalue.h"
#include "zqcrypt.h"

namespace zfcserver {

void HandOver(ZQStatusList& api, CZQStatusList& status)
{
  status.Assign(api);
  FreeZQStatusList(&api, FALSE);
}

void AppendTo(ZQStatusList& api, CZQStatusList& status)
{
  CZQStatusList added;
  added.Assign(api);
  status.Append(added);
  FreeZQStatusList(&api, FALSE);
}

}  // namespace zfcserver

using zfcserver::HandOver;

namespace {

constexpr size_t kSignatureChars = 30;

}  // namespace

bool CZQServer::GetLocalizedValue(const ZQLocalizedRequestStruct& request, CZQValueStruct& value,
                                  ZQTimestamp& timestamp, CZQStatusList& status, bool bWantValue)
{
  if (!IsLocalizedServer())
    return false;
  OSKeepAwake awake(1);
  ZQValueStruct api{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetLocalizedValue(&m_control, &request, bWantValue ? &api : nullptr, &timestamp,
                             &apiStatus);
  }
  HandOver(apiStatus, status);
  if (bWantValue) {
    value.Assign(&api);
    FreeZQValueStruct(&api, FALSE);
    if (value.GetDataType() == ZQDATA_TYPE_NULL)
      return false;
  }
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::GetMultipleLocalizedValues(const ZQLocalizedRequestList& requests,
                                           CZQValueList& values, ZQTimestampList& timestamps,
                                           CZQStatusList& status, bool bWantValues)
{
  if (!IsLocalizedServer())
    return false;
  OSKeepAwake awake(1);
  ZQValueList api{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetMultipleLocalizedValues(&m_control, &requests, bWantValues ? &api : nullptr,
                                      &timestamps, &apiStatus);
  }
  HandOver(apiStatus, status);
  if (bWantValues) {
    for (uint32_t i = 0; i < api.numItems; ++i) {
      CZQValueStruct value;
      value.Assign(&api.items[i]);
      values.Add(value);
    }
    FreeZQValueList(&api, FALSE);
  }
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::GetListEntryChunk(const CZQNameType& form, CZQQualifier& qualifier,
                                  uint32_t& matches, ZQEntryListFieldValueList& entries,
                                  CZQSortList& sort, CZQStatusList& status, uint32_t first,
                                  CZQEntryListFieldList* pFields, uint32_t maximum)
{
  return ListWithFields(form, qualifier, matches, entries, sort, status, first, pFields, maximum,
                        0);
}

bool CZQServer::ListWithFields(const CZQNameType& form, CZQQualifier& qualifier,
                               uint32_t& matches, ZQEntryListFieldValueList& entries,
                               CZQSortList& sort, CZQStatusList& status, uint32_t first,
                               CZQEntryListFieldList* pFields, uint32_t maximum,
                               uint8_t useLocale)
{
  OSKeepAwake awake(1);
  ZQNameType formName;
  form.Export(formName);
  ZQSortList apiSort{};
  sort.Export(&apiSort);
  ZQEntryListFieldList* pApiFields = pFields ? pFields->GetZQEntryListFieldList() : nullptr;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListEntryWithFields(&m_control, formName, qualifier.GetZQQualifierStruct(), pApiFields,
                                  &apiSort, first, maximum, useLocale, &entries, &matches,
                                  &apiStatus);
  }
  HandOver(apiStatus, status);
  return rc <= ZQRETURN_WARNING;
}

void CZQServer::SignCommand(CGNString& out, const CGNString& command) const
{
  out = "+";
  uint32_t seed = uint32_t(AccumulateAsciiForStr(command));
  if (m_control.password[0]) {
    char scrambled[sizeof m_control.password];
    memcpy(scrambled, m_control.password, sizeof scrambled);
    ScrambleSecret(seed, scrambled);
    out += scrambled;
    WipeSecret(scrambled, sizeof scrambled);
  } else {
    for (size_t i = 0; i < kSignatureChars; ++i)
      out += ' ';
  }
  out += command;
}

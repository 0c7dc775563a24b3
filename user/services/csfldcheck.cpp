// Field value checks and range texts (see csfldcheck.h).
#include "csfldcheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "csadapter.h"
#include "csfldinst.h"
#include "csmacrec.h"
#include "csmsg.h"
#include "cspref.h"
#include "csschema.h"
#include "csvalfmt.h"
#include "csvalue.h"
#include "zfclimit.h"
#include "zfclist.h"
#include "zfcmsg.h"
#include "zfcschma.h"

namespace {

const int kErrorType = 2;

bool IsChecked(CCSFieldInstance& field)
{
  CZQBaseField* p = field.GetField();
  return p && p->GetFieldType() != kFieldTypeTrim && p->GetFieldType() != kFieldTypeControl && p->AsDataField();
}

long DateDisplayMode(CUserPreferences* pPreferences)
{
  return pPreferences ? pPreferences->DispDateMode.Number() : 3;
}

// While a macro is recorded a "$...$" text is a parameter, not a value.
bool IsMacroParameter(CCSFieldInstance& field, CCSValue& value)
{
  CCSSchema* pForm = field.GetOwnerForm();
  CAppAdapter* pSession = pForm ? pForm->GetSession() : nullptr;
  CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
  if (!pRecorder || !pRecorder->IsRecording() || !value.IsCharOrDiary())
    return false;
  const char* pFirst = strchr(value.GetCharValue(), '$');
  return pFirst && strchr(pFirst + 1, '$');
}

// A decimal limit as the field shows its values; a text that is no number
// as it stands.
CGNString ShownDecimal(const char* pszLimit, int nPrecision)
{
  CGNString shown;
  FormatDecimalValue(CGNString(pszLimit ? pszLimit : ""), nPrecision, shown);
  return shown.IsEmpty() ? CGNString(pszLimit ? pszLimit : "") : shown;
}

// The range check of one value; 0 when it passes.
int CheckRange(CCSFieldInstance& field, CCSValue& value, CGNString& range)
{
  CZQDataField* pData = field.GetField()->AsDataField();
  const CZQFieldLimit& limit = pData->GetFieldLimit();
  const ZQFieldLimitStruct& raw = limit.GetLimitStruct();
  switch (field.GetField()->GetFieldType()) {
  case kFieldTypeInteger: {
    if (raw.dataType != ZQDATA_TYPE_INTEGER)
      return 0;
    const long n = value.IsCharOrDiary() ? strtol(value.GetCharValue(), nullptr, 10) : long(value.GetInteger());
    if (n >= raw.u.intLimits.rangeLow && n <= raw.u.intLimits.rangeHigh)
      return 0;
    range.sprintf(" (%ld-%ld) ", long(raw.u.intLimits.rangeLow), long(raw.u.intLimits.rangeHigh));
    return ZQMSG_VALUE_OUT_OF_RANGE;
  }
  // Real and decimal limits whose low and high are equal (both 0 for a
  // field given only a precision) have no range and restrict nothing.
  case kFieldTypeReal: {
    if (raw.dataType != ZQDATA_TYPE_REAL || !limit.HasRange())
      return 0;
    const double x = value.IsCharOrDiary() ? strtod(value.GetCharValue(), nullptr) : value.GetRealValue();
    if (x >= raw.u.realLimits.rangeLow && x <= raw.u.realLimits.rangeHigh)
      return 0;
    // The range as the field shows its values, with its precision.
    CGNString low, high;
    FormatRealValue(raw.u.realLimits.rangeLow, raw.u.realLimits.precision, low);
    FormatRealValue(raw.u.realLimits.rangeHigh, raw.u.realLimits.precision, high);
    range.sprintf(" (%s - %s) ", static_cast<const char*>(low), static_cast<const char*>(high));
    return ZQMSG_VALUE_OUT_OF_RANGE;
  }
  case kFieldTypeDecimal: {
    if (raw.dataType != ZQDATA_TYPE_DECIMAL || !limit.HasRange() || limit.IsInDecimalRange(value.GetDecimalString()))
      return 0;
    const CGNString low = ShownDecimal(raw.u.decimalLimits.rangeLow, raw.u.decimalLimits.precision);
    const CGNString high = ShownDecimal(raw.u.decimalLimits.rangeHigh, raw.u.decimalLimits.precision);
    range.sprintf(" (%s-%s) ", static_cast<const char*>(low), static_cast<const char*>(high));
    return ZQMSG_VALUE_OUT_OF_RANGE;
  }
  case kFieldTypeCurrency: {
    CGNString amount, code;
    int32_t date = 0;
    value.GetCurrencyParts(amount, code, date);
    if (!amount.IsEmpty() && code.IsEmpty())
      return ZQMSG_CURRENCY_NO_CODE;
    if (amount.IsEmpty() && !code.IsEmpty())
      return ZQMSG_CURRENCY_NO_AMOUNT;
    // Limits without allowed currencies restrict nothing.
    if (raw.dataType != ZQDATA_TYPE_CURRENCY || raw.u.currencyLimits.allowableCurrencies.numItems == 0)
      return 0;
    if (!limit.IsAllowedCurrency(code)) {
      range.sprintf(" (%s-%s) ", raw.u.currencyLimits.rangeLow ? raw.u.currencyLimits.rangeLow : "",
                    raw.u.currencyLimits.rangeHigh ? raw.u.currencyLimits.rangeHigh : "");
      return ZQMSG_VALUE_OUT_OF_RANGE;
    }
    if (limit.IsInCurrencyRange(value.GetCharString()))
      return 0;
    range.sprintf("(%s)", static_cast<const char*>(code));
    return ZQMSG_VALUE_OUT_OF_RANGE;
  }
  default:
    return 0;
  }
}

void Fail(CCSFieldInstanceList& fields, CZQStatusList& status, CCSFieldInstanceList& badFields,
          CCSFieldInstance& field, int nMessage, const char* pszRange, CUserPreferences* pPreferences)
{
  badFields.AddCopy(field);
  CZQStatusStruct entry;
  entry.Set(kErrorType, nMessage);
  FormatFieldError(fields, entry, pszRange, field, pPreferences);
  status.Add(&entry);
}

}  // namespace

bool CheckConversionErrors(CCSFieldInstanceList& fields, CZQStatusList& status, CCSFieldInstanceList& badFields,
                           CUserPreferences* pPreferences)
{
  status.RemoveAll(true);
  badFields.Free();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& field = *fields.GetItem(i);
    if (IsChecked(field) && field.GetValue()->GetErrorNumber())
      Fail(fields, status, badFields, field, field.GetValue()->GetErrorNumber(), "", pPreferences);
  }
  return status.GetCount() == 0;
}

bool CheckFieldConversion(CCSFieldInstanceList& fields, CCSFieldInstance& field, CZQStatusList& status,
                          CUserPreferences* pPreferences)
{
  status.RemoveAll(true);
  if (!IsChecked(field) || !field.GetValue()->GetErrorNumber())
    return true;
  CCSFieldInstanceList badFields;
  Fail(fields, status, badFields, field, field.GetValue()->GetErrorNumber(), "", pPreferences);
  return false;
}

bool CheckFieldValues(CCSFieldInstanceList& fields, CZQStatusList& status, CCSFieldInstanceList& badFields,
                      bool bCheckRequired, CUserPreferences* pPreferences)
{
  status.RemoveAll(true);
  badFields.Free();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& field = *fields.GetItem(i);
    if (!IsChecked(field))
      continue;
    CCSValue& value = *field.GetValue();
    CZQDataField* pData = field.GetField()->AsDataField();
    CGNString range;
    int nMessage = value.GetErrorNumber();
    if (!nMessage) {
      if (IsMacroParameter(field, value))
        continue;
      const CZQValueStruct* pDefault = pData->GetDefaultValue();
      if (bCheckRequired && pData->GetOption() == CZQDataField::kOptionRequired && value.IsNull() && (!pDefault || pDefault->IsNull()))
        nMessage = ZQMSG_REQUIRED_FIELD;
      else if (!value.IsNull())
        nMessage = CheckRange(field, value, range);
    }
    if (nMessage)
      Fail(fields, status, badFields, field, nMessage, range, pPreferences);
  }
  return status.GetCount() == 0;
}

void FormatFieldError(CCSFieldInstanceList&, CZQStatusStruct& entry, const char* pszRange, CCSFieldInstance& field,
                      CUserPreferences* pPreferences)
{
  const int nMessage = entry.GetMessageNum();
  CGNString text;
  GetClientMessageText(text, nMessage);
  if (text.IsEmpty())
    GetApiMessageText(text, nMessage);
  FillRangeMessageText(text, nMessage, DateDisplayMode(pPreferences));
  entry.SetMessageText(text);

  CGNString appended;
  const CGNString& failed = field.GetValue()->GetErrorArgument();
  if (!failed.IsEmpty()) {
    appended += " \"";
    appended += failed;
    appended += "\"";
  }
  if (pszRange)
    appended += pszRange;
  appended += ": ";
  CGNString name;
  if (!field.ReadViewLabel(name) && field.GetField())
    name = field.GetField()->GetName();
  if (name.IsEmpty())
    name.sprintf("%d", int(field.GetFieldId()));
  appended += name;
  entry.SetAppendedText(appended);
}

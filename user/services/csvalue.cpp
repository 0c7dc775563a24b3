// The value kinds of a window's fields and their factories (see csvalue.h).
#include "csvalue.h"

#include <cstring>

#include "csfldinst.h"
#include "csschema.h"
#include "csvalfmt.h"
#include "zfcpropid.h"
#include "zfcschma.h"

namespace {

const ZQInternalId kStatusHistoryField = 15;
const ZQInternalId kPasswordField = 102;
const ZQInternalId kSecondPasswordField = 123;
const ZQInternalId kAssigneeGroupField = 104;
const ZQInternalId kDynamicGroupField = 112;

bool IsDynamicGroupField(ZQInternalId id)
{
  return id == kDynamicGroupField || (id >= 60000 && id <= 60999);
}

}  // namespace

// By the keyword table's name of the NULL keyword.
bool IsNullReference(const char* pszText)
{
  // Most texts asked are no keyword at all: the table search waits for a "$".
  if (pszText[0] != '$')
    return false;
  const char* pszName = GetKeywordName(-1);
  size_t n = strlen(pszName);
  return pszText[0] == '$' && strncmp(pszText + 1, pszName, n) == 0 && pszText[n + 1] == '$' &&
         pszText[n + 2] == '\0';
}

// ---- the base ----

void CCSValue::Reset()
{
  SetNull();
  SetWindowFlag(false);
}

void CCSValue::SetFromText(const char* pszText, const CCSFieldInstance* pField, int nFlag)
{
  Reset();
  if (!pszText || !*pszText)
    return;
  CGNString t;
  CGNString(pszText).LeftRightTrim(t);
  if (IsNullReference(t)) {
    SetExplicitNull(true);
    return;
  }
  ParseText(pszText, pField, nFlag);
}

void CCSValue::CopyValue(const CZQValueStruct& value)
{
  CZQNameList names;
  names.Assign(GetEnumNames());
  int nPrecision = GetPrecision(), nDateFormat = GetDateFormat();
  CZQValueStruct::operator=(value);
  SetExplicitNull(value.IsExplicitNull());
  if (names.GetCount())
    SetEnumNames(names);
  if (nPrecision != -1)
    SetPrecision(nPrecision);
  SetDateFormat(nDateFormat);
}

bool CCSValue::Assign(const CZQValueStruct& value, CCSSchema*, const CCSFieldInstance* pField)
{
  if (&value == this)
    return true;
  uint32_t type = value.GetDataType();
  if (type == ZQDATA_TYPE_NULL || type == ZQDATA_TYPE_KEYWORD || type == m_kindType) {
    CopyValue(value);
    return true;
  }
  // Formatting for display does not change the value formatted.
  CGNString text;
  const_cast<CZQValueStruct&>(value).GetDisplayText(text);
  SetFromText(text, pField, 0);
  return GetErrorNumber() == 0;
}

void CCSValue::GetDisplayText(CGNString& text, int, int nPrecision, unsigned)
{
  int nOwn = GetPrecision();
  if (nPrecision != -1)
    SetPrecision(nPrecision);
  GetDisplayText(text);
  SetPrecision(nOwn);
}

void CCSValue::ToText(CGNString& text, CCSSchema*)
{
  // A diary's own text, not its history; every other display text reads
  // back as the same value.
  if (IsCharOrDiary())
    text = GetCharString();
  else
    FormatForDisplay(text);
}

// ---- the kinds' readers ----

void CCSCharValue::ParseText(const char* pszText, const CCSFieldInstance*, int nFlag)
{
  m_bServerForm = nFlag == 1;
  if (!m_bServerForm) {
    SetChar(pszText, true);
    return;
  }
  CGNString t(pszText);
  t.ServerFormat();
  SetChar(t, true);
}

void CCSMaskedValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  SetChar(pszText, true);
}

void CCSIntegerValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  SetIntegerFromText(pszText);
}

void CCSRealValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  SetRealFromText(pszText);
}

// A date or time that does not read is kept as the typed text with the
// error, never as the number at its start.
void CCSTimeValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  SetTimeFromText(pszText, GetDateFormat(), true);
}

void CCSDateValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  SetDateFromText(pszText, true);
}

void CCSTimeOfDayValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  SetTimeOfDayFromText(pszText, true);
}

void CCSAttachValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  SetAttachmentFromFile(pszText);
}

void CCSDecimalValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  SetDecimalFromText(pszText);
}

void CCSViewValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  if (GetKindDataType() == ZQDATA_TYPE_DISPLAY)
    SetDisplay(pszText);
  else
    SetView(pszText);
}

void CCSCurrencyValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  SetCurrencyFromText(pszText);
}

// ---- texts of the kinds ----

void CCSTimeValue::FormatForDisplay(CGNString& text)
{
  if (GetDataType() == ZQDATA_TYPE_TIME)
    FormatDateTimeValue(GetTimeValue(), GetDateFormat(), text, m_nStyle);
  else
    CCSValue::FormatForDisplay(text);
}

void CCSTimeValue::ToText(CGNString& text, CCSSchema* pForm)
{
  if (GetDataType() == ZQDATA_TYPE_TIME)
    FormatDateTimeValue(GetTimeValue(), GetDateFormat(), text, 0);
  else
    CCSValue::ToText(text, pForm);
}

void CCSTimeValue::GetDisplayText(CGNString& text, int nStyle, int nPrecision, unsigned flags)
{
  if (GetDataType() == ZQDATA_TYPE_TIME)
    FormatDateTimeValue(GetTimeValue(), GetDateFormat(), text, nStyle);
  else
    CCSValue::GetDisplayText(text, nStyle, nPrecision, flags);
}

void CCSDecimalValue::ToText(CGNString& text, CCSSchema* pForm)
{
  if (GetDataType() == ZQDATA_TYPE_DECIMAL)
    text = GetDecimalString();
  else
    CCSValue::ToText(text, pForm);
}

void CCSCurrencyValue::ToText(CGNString& text, CCSSchema* pForm)
{
  if (GetDataType() == ZQDATA_TYPE_CURRENCY)
    text = GetCurrencyString();
  else
    CCSValue::ToText(text, pForm);
}

// ---- factories ----

CCSValue* CreateValueByKind(int nFieldType)
{
  switch (nFieldType) {
  case kFieldTypeChar:
    return new CCSCharValue();
  case kFieldTypeDiary:
    return new CCSDiaryValue();
  case kFieldTypeEnum:
    return new CCSEnumValue();
  case kFieldTypeInteger:
    return new CCSIntegerValue();
  case kFieldTypeReal:
    return new CCSRealValue();
  case kFieldTypeTime:
    return new CCSTimeValue();
  case kFieldTypeAttach:
    return new CCSAttachValue();
  case kFieldTypeReservedChar:
    return new CCSGroupValue();
  case kFieldTypeDecimal:
    return new CCSDecimalValue();
  case kFieldTypeView:
  case kFieldTypeDisplay:
    return new CCSViewValue(nFieldType);
  case kFieldTypeCurrency:
    return new CCSCurrencyValue();
  case kFieldTypeDate:
    return new CCSDateValue();
  case kFieldTypeTimeOfDay:
    return new CCSTimeOfDayValue();
  default:
    return nullptr;
  }
}

CCSValue* CreateValueForField(const CCSFieldInstance* pField, CCSSchema* pForm)
{
  CZQBaseField* pBase = pField ? pField->GetField() : nullptr;
  if (!pBase)
    return nullptr;
  if (!pForm)
    pForm = pField->GetOwnerForm();
  CAppAdapter* pSession = pForm ? pForm->GetSession() : nullptr;
  ZQInternalId id = pBase->GetFieldId();
  int nType = FieldTypeForFieldId(id, pBase->GetFieldType());
  CCSValue* pValue = nullptr;
  if (id == kStatusHistoryField)
    pValue = new CCSStatusHistoryValue(pSession);
  else if (id == kPasswordField || id == kSecondPasswordField)
    pValue = new CCSMaskedValue();
  else if (id == kAssigneeGroupField || nType == kFieldTypeReservedChar)
    pValue = new CCSGroupValue(pForm ? pForm->GetServerName().GetName() : "", pSession, true,
                               IsDynamicGroupField(id));
  else
    pValue = CreateValueByKind(nType);
  if (!pValue)
    return nullptr;
  if (CZQDataField* pData = pBase->AsDataField()) {
    // The field's own names, else its limit's: most fields have neither,
    // and a window makes values for hundreds of fields at once.
    const CZQFieldLimit& limits = pData->GetFieldLimit();
    const ZQFieldLimitStruct& l = limits.GetLimitStruct();
    if (pData->GetEnumNames().GetCount()) {
      pValue->SetEnumNames(pData->GetEnumNames());
    } else if (l.dataType == ZQDATA_TYPE_ENUM) {
      CZQNameList names;
      limits.GetEnumNames(names);
      if (names.GetCount())
        pValue->SetEnumNames(names);
    }
    if (l.dataType == ZQDATA_TYPE_REAL)
      pValue->SetPrecision(l.u.realLimits.precision);
    else if (l.dataType == ZQDATA_TYPE_DECIMAL)
      pValue->SetPrecision(l.u.decimalLimits.precision);
  }
  ApplyDateTimeStyle(pValue, *pField);
  pValue->Reset();
  return pValue;
}

void ApplyDateTimeStyle(CCSValue* pValue, const CCSFieldInstance& field)
{
  // Only the time kind holds a display format; the kind test spares the
  // other values a cast.
  CCSTimeValue* pTime = pValue && pValue->GetKind() == 8 ? dynamic_cast<CCSTimeValue*>(pValue) : nullptr;
  uint32_t style = 0;
  if (pTime && field.GetField() &&
      field.GetField()->GetDisplayPropInt(field.GetVui(), ZQProp::kDateTimeStyle, style) == 0)
    pTime->SetDisplayFormat(int(style));
}

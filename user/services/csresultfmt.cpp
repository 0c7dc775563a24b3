// Result lists read from a form, made readable: numbers with their full
// precision and raw dates as display text (see csschema.h).
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "csschema.h"
#include "csvalfmt.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zfcserver.h"

namespace {

struct ResultColumn {
  int index;
  ZQInternalId fieldId;
  int fieldType;
  CZQBaseField* pField;
};

// The result-list columns whose form fields have one of the types.
std::vector<ResultColumn> ColumnsOfTypes(const CCSSchema& form, std::initializer_list<int> types,
                                         uint32_t minWidth = 0)
{
  std::vector<ResultColumn> found;
  const CZQEntryListFieldList* pColumns = form.GetResultListFields();
  for (int i = 0; pColumns && i < pColumns->GetCount(); ++i) {
    const CZQEntryListFieldStruct* pColumn = pColumns->GetItem(i);
    const CCSFieldInstance* pInstance = form.FindFieldInstance(pColumn->GetFieldId());
    CZQBaseField* pField = pInstance ? pInstance->GetField() : nullptr;
    if (!pField || pColumn->GetWidth() <= minWidth)
      continue;
    for (int type : types)
      if (pField->GetFieldType() == type)
        found.push_back({i, pColumn->GetFieldId(), type, pField});
  }
  return found;
}

// The precision the field's limits give its real or decimal values; -1
// without one.
int LimitPrecision(CZQBaseField& field)
{
  CZQDataField* pData = field.AsDataField();
  if (!pData)
    return -1;
  const ZQFieldLimitStruct& limit = pData->GetFieldLimit().GetLimitStruct();
  if (limit.dataType == ZQDATA_TYPE_REAL)
    return limit.u.realLimits.precision;
  if (limit.dataType == ZQDATA_TYPE_DECIMAL)
    return limit.u.decimalLimits.precision;
  return -1;
}

// The full-precision text of a number column's value; false for a value
// of another type.
bool NumberText(const ResultColumn& column, const CZQValueStruct& value, CZQServer& server, CGNString& text)
{
  switch (column.fieldType) {
  case kFieldTypeCurrency: {
    if (value.GetDataType() != ZQDATA_TYPE_CURRENCY)
      return false;
    CGNString amount, code;
    int32_t date = 0;
    value.GetCurrencyParts(amount, code, date);
    int nPrecision = value.GetPrecision();
    if (nPrecision == -1) {
      server.GetCurrencyList();
      nPrecision = server.GetCurrencyPrecision(code);
    }
    amount += " ";
    amount += code;
    FormatCurrencyValue(amount, nPrecision, text);
    return true;
  }
  case kFieldTypeReal:
    if (value.GetDataType() != ZQDATA_TYPE_REAL)
      return false;
    FormatRealValue(value.GetRealValue(), LimitPrecision(*column.pField), text);
    return true;
  default:
    if (value.GetDataType() != ZQDATA_TYPE_DECIMAL)
      return false;
    FormatDecimalValue(value.GetDecimalString(), LimitPrecision(*column.pField), text);
    return true;
  }
}

// The display text of a raw number in a date column; false when the text
// holds none.
bool DateText(int fieldType, const CGNString& column, CGNString& text)
{
  const char* p = column;
  size_t digits = 0;
  while (isdigit(static_cast<unsigned char>(p[digits])))
    ++digits;
  CGNString trimmed;
  column.RightTrim(trimmed);
  const bool bRaw = (digits >= 5 && digits <= 12) ||
                    (fieldType == kFieldTypeTimeOfDay && trimmed.GetLength() >= 1 && trimmed.GetLength() <= 4);
  if (!bRaw)
    return false;
  const long n = strtol(p, nullptr, 10);
  if (fieldType == kFieldTypeTimeOfDay)
    FormatTimeOfDayValue(int32_t(n), text);
  else if (fieldType == kFieldTypeDate)
    FormatDateValue(int32_t(n), 3, text);
  else
    FormatDateTimeValue(int32_t(n), 3, text, 0);
  return true;
}

}  // namespace

void CCSSchema::FormatResultNumbers(CZQEntryListList& entries, CZQServer& server, bool bTruncate)
{
  const std::vector<ResultColumn> columns =
      ColumnsOfTypes(*this, {kFieldTypeCurrency, kFieldTypeReal, kFieldTypeDecimal});
  if (columns.empty())
    return;
  CZQEntryListFieldList& listFields = *GetResultListFields();
  for (int i = 0; i < entries.GetCount(); ++i) {
    CZQEntryListItem* pEntry = entries.GetItem(i);
    // One read gives every column of the entry its value.
    CZQInternalIdList allFields;
    CZQFieldValueList values;
    CZQStatusList status;
    if (!pEntry || !server.GetEntry(GetSchemaName(), pEntry->GetEntryId(), allFields, values, status))
      continue;
    for (const ResultColumn& column : columns) {
      const CZQValueStruct* pValue = values.FindValue(column.fieldId);
      CGNString text;
      if (pValue && NumberText(column, *pValue, server, text))
        pEntry->SetColumnText(column.index, listFields, text, false, bTruncate);
    }
  }
}

void CCSSchema::FormatResultDates(CZQEntryListList& entries, bool bTruncate)
{
  // Narrow columns cannot show a date: they keep the number.
  const std::vector<ResultColumn> columns =
      ColumnsOfTypes(*this, {kFieldTypeTime, kFieldTypeDate, kFieldTypeTimeOfDay}, 8);
  if (columns.empty())
    return;
  CZQEntryListFieldList& listFields = *GetResultListFields();
  for (int i = 0; i < entries.GetCount(); ++i) {
    CZQEntryListItem* pEntry = entries.GetItem(i);
    for (const ResultColumn& column : columns) {
      CGNString raw, text;
      if (!pEntry)
        break;
      pEntry->GetColumnText(column.index, listFields, raw, false);
      // Truncating, the setter cuts the text to the column in bytes.
      if (DateText(column.fieldType, raw, text))
        pEntry->SetColumnText(column.index, listFields, text, false, bTruncate);
    }
  }
}

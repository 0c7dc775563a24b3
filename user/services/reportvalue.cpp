// The text of one value in a report column, as the text formats and the
// comma-separated format show it: passwords masked, the status history as a
// table or one of its cells, currency parts, and otherwise the display text
// of a value of the field's kind.
#include <stdio.h>

#include <memory>
#include <vector>

#include "csfldinst.h"
#include "csschema.h"
#include "csvalue.h"
#include "reportengine.h"
#include "reporttext.h"
#include "zfcschma.h"

namespace {

constexpr ZQInternalId kStatusFieldId = 7;
constexpr char kMaskedPassword[] = "**********";

// One line per status: name, user and time, names padded to the longest.
CGNString FormatStatusHistoryTable(const std::vector<CCSStatusHistoryValue::HistoryRow>& rows, int nMode)
{
  CGNString table;
  if (nMode == CReportEngine::kValueNoTable)
    return table;
  int nNameWidth = 0;
  for (const auto& row : rows)
    if (int(row.name.GetLength()) > nNameWidth)
      nNameWidth = int(row.name.GetLength());
  const bool bLines = nMode == CReportEngine::kValueText || nMode == 2 || nMode == CReportEngine::kLineColumnSeparator;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0)
      table += bLines ? '\n' : ' ';
    CGNString line;
    line.sprintf("%-*s   %-*s   %s", nNameWidth, static_cast<const char*>(rows[i].name), 30,
                 static_cast<const char*>(rows[i].user), static_cast<const char*>(rows[i].time));
    table += line;
  }
  return table;
}

// A character or integer value of a field of its own type, other than the
// group lists (104, 112), whose kinds show group names.
bool IsPlainValue(ZQInternalId id, int nFieldType, const CZQValueStruct& value)
{
  if (id == 104 || id == 112)
    return false;
  return (nFieldType == kFieldTypeChar && value.GetDataType() == ZQDATA_TYPE_CHAR) ||
         (nFieldType == kFieldTypeInteger && value.GetDataType() == ZQDATA_TYPE_INTEGER);
}

}  // namespace

void CReportEngine::FormatColumnValue(const CReportColumn& column, const CZQFieldValueStruct* pValue, CGNString& text,
                                      int nMode)
{
  text.Clear();
  if (!pValue || !m_pForm)
    return;
  CCSFieldInstance* pField = m_pForm->FindFieldInstance(pValue->GetFieldId());
  if (!pField)
    return;
  const ZQInternalId id = column.m_fieldId;
  if (id == kPasswordFieldId || id == kEncryptedPasswordFieldId) {
    text = kMaskedPassword;
    return;
  }

  if (id == ReportText::kStatusHistoryId) {
    std::vector<CCSStatusHistoryValue::HistoryRow> rows;
    if (m_pForm->FindFieldInstance(kStatusFieldId)) {
      CCSStatusHistoryValue history(m_pForm->GetSession());
      history.Assign(pValue->GetValue(), m_pForm);
      history.GetHistoryTexts(rows, m_pForm);
    }
    if (column.m_nStatusIndex < 0 || column.m_nStatusPart < 0) {
      if (nMode == kValueText)
        text = "\n";
      text += FormatStatusHistoryTable(rows, nMode);
    } else if (size_t(column.m_nStatusIndex) < rows.size()) {
      const auto& row = rows[size_t(column.m_nStatusIndex)];
      text = column.m_nStatusPart == 1 ? row.time : row.user;
    }
    return;
  }

  const CZQValueStruct& value = pValue->GetValue();
  if (column.m_bPartGiven && column.m_nCurrencyPart >= 1 && column.m_nCurrencyPart <= 4) {
    CGNString amount, code;
    int32_t date = 0;
    value.GetCurrencyParts(amount, code, date);
    static const CZQFieldLimit kNoLimits;
    const CZQDataField* pData = pField->GetDataFieldOrColumnData();
    const CZQFieldLimit& limit = pData ? pData->GetFieldLimit() : kNoLimits;
    int nPrecision = -1;
    switch (column.m_nCurrencyPart) {
    case 1:
      limit.GetAllowedCurrencyPrecision(code, nPrecision);
      FormatCurrencyForDisplay(amount, nPrecision, text, false);
      break;
    case 2:
      text = code;
      break;
    case 3: {
      CZQValueStruct when;
      when.SetTime(date);
      when.GetDisplayText(text);
      break;
    }
    default: {
      CGNString functional, formatted;
      value.GetFunctionalCurrencyValue(column.m_currencyCode, functional);
      if (functional.IsEmpty())
        break;
      limit.GetFunctionalCurrencyPrecision(column.m_currencyCode, nPrecision);
      FormatCurrencyForDisplay(functional, nPrecision, formatted, false);
      text.sprintf("%s %s", static_cast<const char*>(formatted), static_cast<const char*>(column.m_currencyCode));
      break;
    }
    }
    return;
  }

  const int nType = pField->GetField() ? int(pField->GetField()->GetFieldType()) : 0;
  if (IsPlainValue(id, nType, value)) {
    // Text and numbers show as they are: no value of the kind is needed.
    if (value.GetDataType() == ZQDATA_TYPE_INTEGER)
      text.sprintf("%ld", long(value.GetInteger()));
    else
      text = value.GetCharValue();
  } else {
    ShowValueOfKind(*pField, value, text);
  }
  if (nMode == kValueOneLine && (nType == kFieldTypeChar || nType == kFieldTypeDiary)) {
    text.Replace('\n', ' ');
    text.Replace('\r', ' ');
  }
}

void CReportEngine::ShowValueOfKind(CCSFieldInstance& field, const CZQValueStruct& value, CGNString& text)
{
  std::unique_ptr<CCSValue>& pKind = m_shownValues[field.GetField() ? field.GetField()->GetFieldId() : 0];
  if (!pKind)
    pKind.reset(CreateValueForField(&field, m_pForm));
  CCSValue* pShown = pKind.get();
  if (!pShown)
    return;
  pShown->Assign(value, m_pForm);
  const auto* pTime = dynamic_cast<const CCSTimeValue*>(pShown);
  pShown->GetDisplayText(text, pTime ? pTime->GetDisplayFormat() : 0, -1, m_bDiaryOrder ? 0u : 1u);
}

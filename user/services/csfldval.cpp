// The field instance's value: setting it from text and from values, the
// search operator, the unchanged test against the loaded value, the texts
// and values for the server, defaults and initial contents, and the cells
// of table columns (see csfldinst.h). A column shows its table's current
// row; the row a running guide loops over comes with the workflow engine.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "csadapter.h"
#include "csfldinst.h"
#include "csmacrec.h"
#include "csschema.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "cswinadapter.h"
#include "zfcentlst.h"
#include "zfcpropid.h"
#include "zfcschma.h"
#include "zfctable.h"

namespace {

bool IsGroupListId(ZQInternalId id) { return FieldTypeForFieldId(id, kFieldTypeNone) == kFieldTypeReservedChar; }

bool IsCurrency(const CZQValueStruct& value) { return value.GetDataType() == ZQDATA_TYPE_CURRENCY; }

int32_t ConversionDate(const CZQValueStruct& value)
{
  CGNString amount, code;
  int32_t date = 0;
  if (IsCurrency(value))
    value.GetCurrencyParts(amount, code, date);
  return date;
}

// Default and initial texts may hold "$" references, expanded with the
// form as their context.
void ExpandDefaultText(CGNString& text, CCSSchema* pForm)
{
  ExpandKeywordText(text, pForm, nullptr, true);
}

}  // namespace

bool CCSFieldInstance::HoldsValue() const
{
  if (!m_pField)
    return false;
  const int type = m_pField->GetFieldType();
  return m_pField->HasValue() || type == kFieldTypeColumn || type == kFieldTypeTable ||
         type == kFieldTypeAttach || type == kFieldTypePageHolder;
}

bool CCSFieldInstance::InSearchMode() const { return m_pForm && m_pForm->IsQueryMode(); }

bool CCSFieldInstance::IsSearchBarInSearchWindow() const
{
  if (GetFieldId() != kSearchBarField || !m_pForm || !m_pForm->GetSession())
    return false;
  CSchemaAdapter* pWindow = m_pForm->GetSession()->GetCurrentWindow();
  return pWindow && pWindow->GetWindowMode() == 0;
}

void CCSFieldInstance::WriteSearchBar(const char* pszText) const
{
  // The document keeps the text, so the bar shows it after a redraw too.
  m_pForm->GetSession()->GetCurrentWindow()->SetSearchCriteria(CGNString(pszText ? pszText : ""), false, true);
}

CCSValue* CCSFieldInstance::GetValue()
{
  if (!m_pValue) {
    m_pValue.reset(CreateValueByKind(kFieldTypeChar));
    m_pValue->Reset();
  }
  if (IsSearchBarInSearchWindow()) {
    // Straight into the value: setting the field would write the bar back.
    CGNString text;
    m_pForm->GetSession()->GetCurrentWindow()->GetSearchCriteria(text);
    m_pValue->SetFromText(text, this, 1);
  }
  return m_pValue.get();
}

void CCSFieldInstance::SetPendingOperator(const char* pszOperator)
{
  if (pszOperator && *pszOperator)
    m_pOperator = std::make_unique<CGNString>(pszOperator);
  else
    m_pOperator.reset();
}

void CCSFieldInstance::SplitQueryOperator(CGNString& text, CGNString& op)
{
  CGNString trimmed;
  text.LeftTrim(trimmed);
  const char* p = trimmed;
  size_t n = 0;
  if (p[0] == '!' && p[1] == '=')
    n = 2;
  else if (p[0] == '<')
    n = p[1] == '=' || p[1] == '>' ? 2 : 1;
  else if (p[0] == '>')
    n = p[1] == '=' ? 2 : 1;
  else if (p[0] == '=')
    n = p[1] == '=' ? 2 : 1;
  op.Empty();
  if (!n)
    return;
  const char sz[3] = {p[0], n == 2 ? p[1] : '\0', '\0'};
  op = sz;
  CGNString rest(p + n);
  rest.LeftTrim(text);
}

void CCSFieldInstance::SetValueFromText(const char* pszText, int nFlag)
{
  if (!HoldsValue())
    return;
  if (IsSearchBarInSearchWindow())
    WriteSearchBar(pszText);
  std::unique_ptr<CGNString> pOld = std::move(m_pOperator);
  CGNString text(pszText ? pszText : "");
  const int type = m_pField->GetFieldType();
  if (pszText && InSearchMode() && type != kFieldTypeEnum && type != kFieldTypeView) {
    CGNString op;
    SplitQueryOperator(text, op);
    SetPendingOperator(op);
  }
  CCSMacroRecorder* pRecorder =
      m_pForm && m_pForm->GetSession() ? m_pForm->GetSession()->GetMacroRecorder() : nullptr;
  const uint32_t dataType = m_pField->GetDataType();
  if (pRecorder && pRecorder->IsRecording() && text[0] == '$') {
    // A recorded macro keeps keyword references as typed.
    m_pValue.reset(CreateValueByKind(kFieldTypeChar));
    m_pValue->Reset();
  } else if (m_pValue && (m_pValue->GetKindDataType() != dataType || type == kFieldTypeReservedChar) &&
             !m_pValue->IsNull()) {
    std::unique_ptr<CCSValue> pNew(CreateValueForField(this, m_pForm));
    if (pNew) {
      pNew->Assign(*m_pValue, m_pForm, this);
      m_pValue = std::move(pNew);
    }
  } else if (!m_pValue) {
    m_pValue.reset(CreateValueForField(this, m_pForm));
    if (!m_pValue)
      GetValue();
  }
  std::unique_ptr<CCSValue> pBefore(m_pValue->Copy());
  if (pszText) {
    if (m_pValue->GetKind() == kFieldTypeEnum) {
      CZQNameList names;
      GetFieldLimit().GetEnumNames(names);
      if (names.GetCount())
        m_pValue->SetEnumNames(names);
    }
    // A new amount keeps the value's conversion date; a value without one
    // converts as of now.
    int32_t date = ConversionDate(*m_pValue);
    if (m_pValue->GetKind() == kFieldTypeCurrency && date == 0)
      date = int32_t(time(nullptr));
    m_pValue->SetFromText(text, this, nFlag);
    if (IsCurrency(*m_pValue) && ConversionDate(*m_pValue) == 0)
      m_pValue->SetCurrencyConversionDate(date);
  } else {
    m_pValue->Reset();
  }
  const bool bOperatorChanged = (pOld ? CGNString(*pOld) : CGNString()) !=
                                (m_pOperator ? CGNString(*m_pOperator) : CGNString());
  if (!m_pValue->IsEqual(*pBefore) || bOperatorChanged)
    m_state |= kModified | kChanged;
}

void CCSFieldInstance::SetValue(const CZQValueStruct& value)
{
  if (!HoldsValue())
    return;
  if (!m_pValue) {
    m_pValue.reset(CreateValueForField(this, m_pForm));
    if (!m_pValue)
      GetValue();
  }
  if (value.IsCharOrDiary() && !IsGroupListId(GetFieldId())) {
    SetValueFromText(value.GetCharValue(), 1);
    m_pValue->SetWindowFlag(value.GetWindowFlag());
    return;
  }
  if (IsSearchBarInSearchWindow())
    WriteSearchBar(value.GetCharValue());
  const bool bHadOperator = m_pOperator != nullptr;
  m_pOperator.reset();
  m_bCurrencyDateChanged = IsCurrency(value) && ConversionDate(value) != ConversionDate(*m_pValue);
  if (!m_pValue->IsEqual(value) || bHadOperator || m_bCurrencyDateChanged)
    m_state |= kModified | kChanged;
  m_pValue->Assign(value, m_pForm, this);
}

void CCSFieldInstance::ClearValue()
{
  if (m_pValue && m_pValue->GetDataType() == ZQDATA_TYPE_DIARY)
    m_pValue->SetDiaryHistory("");
  SetValueFromText(nullptr, 0);
}

bool CCSFieldInstance::IsUnchanged(bool bNullBaseline)
{
  if ((bNullBaseline && m_loaded.IsNull()) || m_bCurrencyDateChanged)
    return false;
  CCSValue* pValue = GetValue();
  const uint32_t type = pValue->GetDataType();
  const bool bClock = type == ZQDATA_TYPE_TIME || type == ZQDATA_TYPE_TIME_OF_DAY;
  if (bClock && m_loaded.GetDataType() == type) {
    const int64_t now = type == ZQDATA_TYPE_TIME ? pValue->GetTimeValue() : pValue->GetTimeOfDayValue();
    const int64_t then = type == ZQDATA_TYPE_TIME ? m_loaded.GetTimeValue() : m_loaded.GetTimeOfDayValue();
    if (now - then == 3600) {
      // The loaded value shown the way this value shows itself.
      std::unique_ptr<CCSValue> pLoaded(pValue->Copy());
      static_cast<CZQValueStruct&>(*pLoaded) = m_loaded;
      CGNString shown, loaded;
      pValue->FormatForDisplay(shown);
      pLoaded->FormatForDisplay(loaded);
      if (shown == loaded)
        return true;
    }
  }
  return pValue->IsEqual(m_loaded);
}

bool CCSFieldInstance::IsAttachmentPair() const
{
  return m_pValue && m_pValue->GetDataType() == ZQDATA_TYPE_ATTACH && m_loaded.GetDataType() == ZQDATA_TYPE_ATTACH;
}

void CCSFieldInstance::GetValueText(CGNString& text)
{
  if (!InSearchMode())
    m_pOperator.reset();
  CGNString value;
  GetValue()->ToText(value, IsGroupListId(GetFieldId()) ? m_pForm : nullptr);
  text = m_pOperator ? *m_pOperator : CGNString();
  text += value;
}

void CCSFieldInstance::GetTextForServer(CGNString& text)
{
  CCSValue* pValue = GetValue();
  CCSSchema* pForm = IsGroupListId(GetFieldId()) ? m_pForm : nullptr;
  CGNString raw;
  pValue->ToText(raw, pForm);
  if (IsCharacterOrDiary() && !pValue->IsInServerForm()) {
    std::unique_ptr<CCSValue> pServer(pValue->Copy());
    pServer->SetFromText(raw, this, 1);
    pServer->ToText(raw, pForm);
  }
  if (IsSelection())
    text = raw;
  else
    raw.LeftRightTrim(text);
}

void CCSFieldInstance::GetValueForServer(CZQValueStruct& value)
{
  CCSValue* pValue = GetValue();
  if (!IsCharacterOrDiary() || pValue->IsInServerForm()) {
    value = *pValue;
    return;
  }
  std::unique_ptr<CCSValue> pServer(pValue->Copy());
  CGNString raw;
  pValue->ToText(raw, nullptr);
  pServer->SetFromText(raw, this, 1);
  value = *pServer;
}

void CCSFieldInstance::ClearToNull()
{
  m_pOperator.reset();
  if (m_pValue && !m_pValue->IsNull()) {
    m_pValue->Reset();
    m_state |= kModified | kChanged;
  }
}

void CCSFieldInstance::ApplyDefaultValue()
{
  CZQDataField* pData = m_pField ? m_pField->AsDataField() : nullptr;
  if (!pData)
    return;
  const CZQValueStruct* pDefault = pData->GetDefaultValue();
  if (!pDefault || pDefault->IsNull()) {
    ClearToNull();
    return;
  }
  // A selection default shows as its index: the default carries no names.
  CZQValueStruct copy(*pDefault);
  CGNString text;
  if (copy.GetDataType() == ZQDATA_TYPE_ENUM) {
    char sz[16];
    snprintf(sz, sizeof sz, "%lu", static_cast<unsigned long>(copy.GetEnumValue()));
    text = sz;
  } else {
    copy.GetDisplayText(text);
  }
  if (m_pForm)
    m_pForm->SetDefaultedField(GetFieldId());
  ExpandDefaultText(text, m_pForm);
  uint32_t index = 0;
  CZQNameList names;
  GetFieldLimit().GetEnumNames(names);
  // A selection default is its index; an expanded default that names its
  // selection reads as that selection too.
  if (m_pField->GetFieldType() == kFieldTypeEnum && !text.IsEmpty() && FindSelectionIndex(names, text, index)) {
    if (!m_pValue)
      m_pValue.reset(CreateValueForField(this, m_pForm));
    m_pOperator.reset();
    m_pValue->SetEnum(index);
  } else {
    SetValueFromText(text, 0);
  }
  m_state |= kModified | kChanged;
}

void CCSFieldInstance::ApplyInitialContent(const char* pszText)
{
  if (!m_pField || !m_pField->AsDataField())
    return;
  const int type = m_pField->GetFieldType();
  if (type != kFieldTypeView && type != kFieldTypeCurrency)
    return;
  CGNString text(pszText ? pszText : "");
  if (type == kFieldTypeView) {
    ReadViewText(ZQProp::kText, text);
    ExpandDefaultText(text, m_pForm);
  }
  if (text.IsEmpty()) {
    ClearToNull();
    return;
  }
  SetValueFromText(text, 0);
  if (type == kFieldTypeView) {
    GetValue()->SetWindowFlag(true);
    m_state |= kModified | kChanged;
  } else {
    m_bPreset = true;
  }
}

// ---- columns and tables ----

bool CCSFieldInstance::SetColumnDataField(CZQBaseField* pDataField)
{
  CZQColumnField* pColumn = m_pField ? m_pField->AsColumnField() : nullptr;
  if (!pColumn)
    return true;
  pColumn->SetDataField(pDataField);
  return pColumn->GetDataField() != nullptr;
}

void CCSFieldInstance::SetTableRows(std::unique_ptr<CZQEntryListFieldValueList> pRows) { m_pRows = std::move(pRows); }

void CCSFieldInstance::GetColumnValue(CZQValueStruct& value) const
{
  value.SetNull();
  CZQColumnField* pColumn = m_pField ? m_pField->AsColumnField() : nullptr;
  const CCSFieldInstance* pTable =
      pColumn && m_pForm ? m_pForm->GetFieldInstances().FindField(pColumn->GetParentFieldId()) : nullptr;
  CZQEntryListFieldValueList* pRows = pTable ? pTable->GetTableRows() : nullptr;
  const int row = pTable ? pTable->GetCurrentRow() : -1;
  if (!pRows || row < 0 || row >= pRows->GetCount())
    return;
  CZQFieldValueList& cells = pRows->GetItem(row)->GetValues();
  for (int i = 0; i < cells.GetCount(); ++i) {
    if (cells.GetItem(i)->GetFieldId() != pColumn->GetDataFieldId())
      continue;
    value = cells.GetItem(i)->GetValue();
    CZQDataField* pData = GetDataFieldOrColumnData();
    if (value.GetDataType() == ZQDATA_TYPE_ENUM && pData) {
      CZQNameList names;
      pData->GetFieldLimit().GetEnumNames(names);
      value.SetEnumNames(names);
    }
    return;
  }
}

// Query by example: the texts a search window collected per field and the
// advanced search text become one qualification. Each field's text may
// start with a relational operator, be a pattern, a keyword or "$NULL$";
// character fields search under their match option, field 1 searches by
// number when the text is the digits of a request id, and group-list fields
// find a group anywhere in their stored list. Run-time parameters ("$Name$"
// that names no keyword) are asked of the session first.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "csadapter.h"
#include "csqualparse.h"
#include "csschema.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "zfcopenwnd.h"
#include "zfcqual.h"
#include "zfcschma.h"

namespace {

constexpr ZQInternalId kRequestIdField = 1;
// Digits a request id has when its field has no character limits.
constexpr int kDefaultRequestIdLength = 15;
// A parameter name is at most this long.
constexpr int kMaxParameterName = 254;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

CGNString LeftTrimmed(const char* pszText)
{
  while (*pszText && IsBlank(*pszText))
    ++pszText;
  return CGNString(pszText);
}

// An optional sign and decimal digits only; the empty text counts.
bool IsSignedDigits(const char* pszText)
{
  if (*pszText == '+' || *pszText == '-')
    ++pszText;
  for (; *pszText; ++pszText)
    if (*pszText < '0' || *pszText > '9')
      return false;
  return true;
}

int FieldType(const CCSFieldInstance& field) { return field.GetField() ? field.GetField()->GetFieldType() : 0; }

// The field's side of a term: a currency field by its currency operand.
CZQFieldValueOrArith FieldOperand(const CCSFieldInstance& field)
{
  CZQFieldValueOrArith operand;
  if (FieldType(field) == kFieldTypeCurrency)
    operand.SetCurrencyField(field.GetFieldId(), 0, "");
  else
    operand.SetField(field.GetFieldId());
  return operand;
}

CZQQualifier Term(int nOperator, const CCSFieldInstance& field, const CZQValueStruct& value)
{
  CZQFieldValueOrArith right;
  right.SetValue(value);
  CZQRelOp relation;
  switch (nOperator) {
  case ZQREL_OP_GREATER: relation.SetGreater(FieldOperand(field), right); break;
  case ZQREL_OP_GREATER_EQUAL: relation.SetGreaterEqual(FieldOperand(field), right); break;
  case ZQREL_OP_LESS: relation.SetLess(FieldOperand(field), right); break;
  case ZQREL_OP_LESS_EQUAL: relation.SetLessEqual(FieldOperand(field), right); break;
  case ZQREL_OP_NOT_EQUAL: relation.SetNotEqual(FieldOperand(field), right); break;
  case ZQREL_OP_LIKE: relation.SetLike(FieldOperand(field), right); break;
  default: relation.SetEqual(FieldOperand(field), right); break;
  }
  CZQQualifier node;
  node.SetRelOp(relation);
  return node;
}

// The running qualification grows to the left: AND(earlier, later).
void Join(CZQQualifier& all, bool& bHave, const CZQQualifier& term)
{
  if (!bHave) {
    all = term;
    bHave = true;
    return;
  }
  CZQQualifier earlier(all);
  all.SetAnd(earlier, term);
}

// The names between two "$" that are no keyword references, in order of
// first appearance.
void CollectParameters(const char* pszText, CGNStringList& names)
{
  for (const char* pszOpen = strchr(pszText, '$'); pszOpen;) {
    const char* pszClose = strchr(pszOpen + 1, '$');
    if (!pszClose)
      return;
    const size_t n = size_t(pszClose - pszOpen - 1);
    std::string reference(pszOpen, n + 2);
    if (n == 0 || n > size_t(kMaxParameterName)) {
      // No reference: its closing "$" may open the next one.
      pszOpen = pszClose;
      continue;
    }
    if (!IsKeywordReference(reference.c_str(), true))
      names.AddUnique(CGNString(reference.substr(1, n).c_str()));
    pszOpen = strchr(pszClose + 1, '$');
  }
}

void ReplaceParameters(CGNString& text, const CGNStringList& names, const CGNStringList& values)
{
  for (int i = 0; i < names.GetCount(); ++i) {
    const CGNString* pValue = values.GetItem(i);
    if (!pValue || *pValue == *names.GetItem(i))
      continue;
    std::string reference = std::string("$") + static_cast<const char*>(*names.GetItem(i)) + "$";
    text.Replace(reference.c_str(), *pValue);
  }
}

}  // namespace

bool CCSSchema::ParseQueryOperator(const CCSFieldInstance& field, const CGNString& text, CGNString& trimmed,
                                   int& nOperator, int& nOffset)
{
  nOperator = ZQREL_OP_EQUAL;
  nOffset = 0;
  const char* p = text;
  int nBlanks = 0;
  while (IsBlank(p[nBlanks]))
    ++nBlanks;
  trimmed = p + nBlanks;
  const char* t = trimmed;
  const bool bDiary = FieldType(field) == kFieldTypeDiary;
  int nTaken = 0;
  if (t[0] == '!' && t[1] == '=')
    nOperator = ZQREL_OP_NOT_EQUAL, nTaken = 2;
  else if (t[0] == '!')
    nOperator = ZQREL_OP_EQUAL, nTaken = 0;  // the "!" belongs to the value
  else if (t[0] == '<' && t[1] == '=')
    nOperator = ZQREL_OP_LESS_EQUAL, nTaken = 2;
  else if (t[0] == '<' && t[1] == '>')
    nOperator = ZQREL_OP_NOT_EQUAL, nTaken = 2;
  else if (t[0] == '<')
    nOperator = ZQREL_OP_LESS, nTaken = 1;
  else if (t[0] == '=')
    nOperator = bDiary ? ZQREL_OP_LIKE : ZQREL_OP_EQUAL, nTaken = t[1] == '=' ? 2 : 1;
  else if (t[0] == '>' && t[1] == '=')
    nOperator = ZQREL_OP_GREATER_EQUAL, nTaken = 2;
  else if (t[0] == '>')
    nOperator = ZQREL_OP_GREATER, nTaken = 1;
  else
    return false;
  nOffset = nBlanks + nTaken;
  return true;
}

void CCSSchema::SetQueryValueFromText(CZQValueStruct& value, CCSFieldInstance& field, const char* pszText)
{
  switch (FieldType(field)) {
  case kFieldTypeChar:
  case kFieldTypeReservedChar: value.SetChar(pszText); break;
  case kFieldTypeDiary: value.SetDiary(pszText); break;
  case kFieldTypeEnum: {
    CZQNameList names;
    field.GetFieldLimit().GetEnumNames(names);
    CCSEnumValue selection(names);
    selection.SetFromText(pszText, &field, 1);
    value = selection;
    break;
  }
  case kFieldTypeInteger: value.SetIntegerFromText(pszText); break;
  case kFieldTypeReal: value.SetRealFromText(pszText); break;
  case kFieldTypeTime: value.SetTimeFromText(pszText, 2, true); break;
  case kFieldTypeAttach: value.SetAttachment(pszText, 0, 0, ZQLOC_FILENAME); break;
  case kFieldTypeDecimal: value.SetDecimalFromText(pszText); break;
  case kFieldTypeCurrency: value.SetCurrencyFromText(pszText); break;
  case kFieldTypeDate: value.SetDateFromText(pszText, false); break;
  case kFieldTypeTimeOfDay: value.SetTimeOfDayFromText(pszText, false); break;
  default: value.SetNull(); break;
  }
}

bool CCSSchema::ExpandGroupListMatch(CZQQualifier& node)
{
  CZQRelOp* pRelation = node.GetOperation() == ZQCOND_REL_OP ? node.GetRelOp() : nullptr;
  if (!pRelation || pRelation->GetOperator() != ZQREL_OP_LIKE ||
      pRelation->GetLeftOperand().GetKind() != CZQFieldValueOrArith::kField ||
      FieldTypeForFieldId(pRelation->GetLeftOperand().GetFieldId(), kFieldTypeNone) != kFieldTypeReservedChar)
    return true;
  const CZQValueStruct* pValue = pRelation->GetRightOperand().GetValue();
  if (!pValue || pValue->GetDataType() != ZQDATA_TYPE_CHAR || !*pValue->GetCharValue())
    return true;
  try {
    const std::string text = pValue->GetCharValue();
    CZQQualifier original(node);
    auto variant = [&](const std::string& pattern) {
      CZQQualifier copy(original);
      CZQValueStruct v;
      v.SetChar(pattern.c_str());
      copy.GetRelOp()->GetRightOperand().SetValue(v);
      return copy;
    };
    CZQQualifier afterBlank = variant("% " + text), afterSemicolon = variant("%;" + text);
    CZQQualifier either;
    either.SetOr(afterBlank, afterSemicolon);
    node.SetOr(original, either);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool CCSSchema::ResolveQueryParameters(CFieldIdTextList& pairs, CGNString& advanced)
{
  CGNStringList names;
  std::vector<std::pair<CZQInternalId, CGNString>> items;
  for (int i = 0; i < pairs.GetCount(); ++i) {
    CZQInternalId id;
    CGNString text;
    pairs.GetAt(i, id, text);
    CollectParameters(text, names);
    items.emplace_back(id, text);
  }
  CollectParameters(advanced, names);
  if (names.GetCount() == 0)
    return true;
  CGNStringList values;
  if (!m_pSession || !m_pSession->AskMacroParameters(names, values))
    return false;
  CFieldIdTextList replaced;
  for (auto& item : items) {
    ReplaceParameters(item.second, names, values);
    replaced.AddItem(item.first, item.second);
  }
  pairs = replaced;
  ReplaceParameters(advanced, names, values);
  return true;
}

bool CCSSchema::BuildQueryQualification(CZQQualifier& result, CFieldIdTextList& pairs, const CGNString& advanced,
                                        CZQStatusList& status, bool bReport)
{
  status.RemoveAll(true);
  CZQQualifier all;
  bool bHave = false;
  for (int i = 0; i < pairs.GetCount(); ++i) {
    CZQInternalId pairId;
    CGNString text;
    if (!pairs.GetAt(i, pairId, text) || text.IsEmpty())
      continue;
    text.ServerFormat();
    CCSFieldInstance* pField = FindFieldInstance(pairId.GetId());
    if (!pField || !pField->GetField())
      continue;
    CZQDataField* pData = pField->GetField()->AsDataField();
    if (pData && pData->GetOption() == CZQDataField::kOptionDisplayOnly)
      continue;  // display only
    const int type = FieldType(*pField);
    CGNString defaultText;
    if (pData && pData->GetDefaultValue()) {
      CZQValueStruct def(*pData->GetDefaultValue());
      def.GetDisplayText(defaultText);
    }
    int nSingle = -1;
    ExpandKeywordReferences(text, nSingle, this, defaultText, true);
    if (nSingle == 0) {
      // "$NULL$": the pending operator, if any, says how to compare.
      int nOperator = ZQREL_OP_EQUAL, nOffset = 0;
      CGNString trimmed;
      if (const CGNString* pPending = pField->GetPendingOperator())
        ParseQueryOperator(*pField, *pPending, trimmed, nOperator, nOffset);
      CZQValueStruct null;
      CZQQualifier term = Term(nOperator, *pField, null);
      if (type == kFieldTypeReservedChar)
        ExpandGroupListMatch(term);
      Join(all, bHave, term);
      continue;
    }
    if (nSingle == 1) {
      const int nKeyword = atoi(text);
      GetKeywordText(nKeyword, text, this, true, defaultText);
    }

    CZQValueStruct value;
    if (type == kFieldTypeDiary)
      value.SetChar(text);
    else
      SetQueryValueFromText(value, *pField, text);
    CGNString trimmed;
    int nOperator = ZQREL_OP_EQUAL, nOffset = 0;
    const bool bTyped = ParseQueryOperator(*pField, text, trimmed, nOperator, nOffset);
    bool bFound = bTyped;
    if (!bFound) {
      // A pattern typed into a field that does not match anywhere.
      const bool bPattern = type == kFieldTypeChar && trimmed.GetAt(0) == '%' &&
                            (!pData || pData->GetFieldLimit().GetQbeMatchIndex() != 0);
      if (bPattern || type == kFieldTypeDiary || type == kFieldTypeReservedChar)
        nOperator = ZQREL_OP_LIKE, bFound = true;
    }
    CGNString valueText = LeftTrimmed(static_cast<const char*>(text) + nOffset);
    if (type == kFieldTypeReservedChar) {
      std::unique_ptr<CCSValue> pGroup(CreateValueForField(pField, this));
      if (pGroup) {
        pGroup->SetFromText(valueText, pField, 1);
        valueText = LeftTrimmed(pGroup->GetCharValue());
      }
      valueText += "%";
    }
    if (bFound) {
      if (type == kFieldTypeDiary) {
        CGNString pattern("%");
        pattern += valueText;
        pattern += "%";
        value.SetChar(pattern);
      } else {
        SetQueryValueFromText(value, *pField, valueText);
      }
    }
    if (value.GetErrorNumber()) {
      status.AddMessageWithDetails(value.GetErrorNumber(), value.GetErrorArgument(), 2);
      continue;
    }
    if (type == kFieldTypeChar && !bFound) {
      const int nMatch = pData ? pData->GetFieldLimit().GetQbeMatchIndex() : 2;
      if (nMatch != 2) {
        CGNString pattern(nMatch == 0 ? "%" : "");
        pattern += valueText;
        pattern += "%";
        value.SetChar(pattern);
        nOperator = ZQREL_OP_LIKE;
      }
    }
    if (pairId.GetId() == kRequestIdField && pData) {
      const CZQFieldLimit& limit = pData->GetFieldLimit();
      int nDigits = limit.GetDataType() == ZQDATA_TYPE_CHAR && limit.GetMaxLength() > 0 ? limit.GetMaxLength()
                                                                                       : kDefaultRequestIdLength;
      if (pData->GetDefaultValue())
        nDigits -= int(defaultText.GetLength());
      // Only an id that an integer holds is searched by number.
      const long long number = strtoll(valueText, nullptr, 10);
      if (IsSignedDigits(valueText) && int(valueText.GetLength()) <= nDigits && number >= INT32_MIN &&
          number <= INT32_MAX) {
        value.SetInteger(int32_t(number));
        nOperator = bTyped && nOperator != ZQREL_OP_LIKE ? nOperator : ZQREL_OP_EQUAL;
      }
    }
    CZQQualifier term = Term(nOperator, *pField, value);
    if (type == kFieldTypeReservedChar && !ExpandGroupListMatch(term)) {
      status.AddMessage(ZQERR_NO_MEMORY, 2);
      continue;
    }
    Join(all, bHave, term);
  }

  auto fail = [&] {
    if (bReport) {
      if (m_pSession)
        m_pSession->ShowStatusList(status, nullptr);
      status.RemoveAll(true);
    }
    return false;
  };
  if (status.GetCount() > 0)
    return fail();
  CZQQualifier typed;
  int nPosition = 0;
  if (ParseFormQualification(*this, advanced, typed, nPosition, status))
    return fail();
  m_fields.ResolveQualifier(typed, CZQFieldValueOrArith::kFieldCurrentScreen, this, false, nullptr);
  m_fields.ResolveQualifier(typed, CZQFieldValueOrArith::kCurrencyFieldCurrentScreen, this, false, nullptr);
  m_fields.ResolveKeywordsInQualifier(typed, this);
  if (typed.GetOperation() == ZQCOND_NONE)
    result = all;
  else if (!bHave)
    result = typed;
  else
    result.SetAnd(all, typed);
  return true;
}

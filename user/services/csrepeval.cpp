// The statistics of a report at run time (see csrepdef.h): expressions
// parsed against the form, the fields they need, and an expression's value
// for one request.
#include <algorithm>

#include "csfldinst.h"
#include "csqualparse.h"
#include "csrepdef.h"
#include "csschema.h"
#include "csvalarith.h"
#include "cswfkeyword.h"
#include "zfcentlst.h"
#include "zfclist.h"
#include "zfcsession.h"
#include "zqfree.h"

namespace {

using namespace ReportText;

void EvaluateCurrencyPart(const CZQValueStruct& value, const CZQFieldValueOrArith& operand, CZQValueStruct& result)
{
  CGNString amount, code;
  int32_t date = 0;
  value.GetCurrencyParts(amount, code, date);
  switch (operand.GetCurrencyPartTag()) {
  case 0: result = value; break;
  case 1: result.SetDecimalFromText(amount); break;
  case 2: result.SetChar(code); break;
  case 3: result.SetTime(date); break;
  case 4: {
    CGNString functional;
    value.GetFunctionalCurrencyValue(operand.GetCurrencyCode(), functional);
    if (!functional.IsEmpty()) {
      functional += ' ';
      functional += operand.GetCurrencyCode();
      result.SetCurrencyFromText(functional, date, true);
    }
    break;
  }
  default: break;
  }
}

}  // namespace

bool CReportStatistic::ParseExpression(CCSSchema& form)
{
  bool bParsed = true;
  if (m_expression.IsEmpty()) {
    m_operand.SetEmptyValue();
    m_marks[0] = false;
  } else {
    int nPosition = 0;
    bParsed = ParseQualificationExpression(form.GetFieldInstances(), m_expression, 1, m_operand, m_marks,
                                           nPosition) == 0;
  }
  if (GetOperation() == CStatAccumulator::kCount)
    std::fill(m_marks, m_marks + kExprMarks, false);
  return bParsed;
}

void CReportStatistic::CollectFieldIds(CCSFieldInstanceList& fields, CZQInternalIdList& ids) const
{
  ids.RemoveAll(true);
  m_operand.CollectFieldIds(ids);
  const char* p = m_storedLabel;
  for (const char* pOpen; (pOpen = strchr(p, '$')) != nullptr;) {
    const char* pClose = strchr(pOpen + 1, '$');
    if (!pClose)
      break;
    CGNString name;
    name.CopyNBytes(pOpen + 1, unsigned(pClose - pOpen - 1));
    CCSFieldInstance* pField = IsFieldIdText(name) ? fields.FindField(ZQInternalId(strtoul(name, nullptr, 10)))
                                                 : fields.FindFieldByText(name, false);
    if (pField)
      ids.AddUnique(CZQInternalId(pField->GetFieldId()));
    p = pClose + 1;
  }
}

bool CReportStatistic::IsTimeKeyword(int n)
{
  return n == kKeywordTimestamp || n == kKeywordTime || n == kKeywordDate || n == kKeywordWeekday ||
         n == kKeywordServerTimestamp;
}

void CReportStatistic::EvaluateOperand(const CZQFieldValueList& values, const CZQFieldValueOrArith& operand,
                                       CZQValueStruct& result, CZQSession* pDecoder, CCSFieldInstanceList* pFields,
                                       CZQStatusList& status)
{
  result.SetNull();
  switch (operand.GetKind()) {
  case CZQFieldValueOrArith::kField:
    if (const CZQValueStruct* p = values.FindValue(operand.GetFieldId()))
      result = *p;
    break;
  case CZQFieldValueOrArith::kValue: {
    const CZQValueStruct* p = operand.GetValue();
    long n = 0;
    if (p && p->GetDataType() == ZQDATA_TYPE_KEYWORD) {
      if (GetKeywordNumber(p->GetKeyword(), n, pFields ? pFields->GetForm() : nullptr)) {
        if (IsTimeKeyword(p->GetKeyword()))
          result.SetTime(int32_t(n));
        else
          result.SetInteger(int32_t(n));
      }
    } else if (p) {
      result = *p;
    }
    break;
  }
  case CZQFieldValueOrArith::kArith: {
    const CZQArithOp* pOp = operand.GetArithOp();
    CZQValueStruct left, right;
    EvaluateOperand(values, pOp->GetLeftOperand(), left, pDecoder, pFields, status);
    if (left.IsNull())
      break;
    EvaluateOperand(values, pOp->GetRightOperand(), right, pDecoder, pFields, status);
    if (!right.IsNull())
      ComputeValueArithmetic(result, pOp->GetOperation(), left, right, status);
    break;
  }
  case CZQFieldValueOrArith::kStatHistory: {
    const CZQValueStruct* p = values.FindValue(kStatusHistoryId);
    ZQStatusHistoryList history = {0, nullptr};
    if (!pDecoder || !p || !pDecoder->DecodeStatusHistory(p->GetCharValue(), history))
      break;
    const uint32_t nIndex = operand.GetStatHistoryEnum();
    if (nIndex < history.numItems) {
      if (history.items[nIndex].timeVal)
        result.SetTime(int32_t(history.items[nIndex].timeVal));
      else
        result.SetExplicitNull(true);
    }
    FreeZQStatusHistoryList(&history, 0);
    break;
  }
  case CZQFieldValueOrArith::kCurrencyField: {
    const CZQValueStruct* p = values.FindValue(operand.GetCurrencyFieldId());
    if (!p)
      break;
    if (pFields && pFields->FindField(operand.GetCurrencyFieldId()))
      EvaluateCurrencyPart(*p, operand, result);
    else
      result = *p;
    break;
  }
  default: break;
  }
}

bool CReportStatisticList::PrepareStatistics(CCSSchema& form)
{
  bool bAll = true;
  for (CReportStatistic& s : m_items)
    bAll = s.ParseExpression(form) && bAll;
  return bAll;
}

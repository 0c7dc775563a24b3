// The statistics of a report definition (see csrepdef.h): the statistics
// line, the expressions parsed against the form, the fields they need and
// the value of an expression for one request.
#include "csrepdef.h"

#include <algorithm>

#include "csfldinst.h"
#include "csqualparse.h"
#include "csschema.h"
#include "csvalarith.h"
#include "cswfkeyword.h"
#include "zfcentlst.h"
#include "zfclist.h"
#include "zfcsession.h"
#include "zqfree.h"

namespace {

using namespace ReportText;


// Operation numbers of the text by the accumulator's codes (minimum,
// maximum, count, average, sum).
const int kOperationNumbers[] = {4, 5, 1, 3, 2};

int OperationFromNumber(long n)
{
  switch (n) {
  case 2: return CStatAccumulator::kSum;
  case 3: return CStatAccumulator::kAverage;
  case 4: return CStatAccumulator::kMinimum;
  case 5: return CStatAccumulator::kMaximum;
  default: return CStatAccumulator::kCount;
  }
}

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

bool CReportStatistic::Equals(const CReportStatistic& o) const
{
  return m_storedLabel == o.m_storedLabel && m_displayLabel == o.m_displayLabel &&
         m_expression == o.m_expression && std::equal(m_marks, m_marks + kExprMarks, o.m_marks) &&
         GetOperation() == o.GetOperation() && m_nComputeOn == o.m_nComputeOn && m_nLayout == o.m_nLayout;
}

CGNString CReportStatistic::Format(CCSSchema* pForm) const
{
  CGNString expression(m_expression);
  if (pForm && !expression.IsEmpty())
    RewriteQualificationFieldRefs(expression, *pForm, 0);
  const int nOperation = std::clamp(GetOperation(), 0, 4);
  CGNString text;
  text.sprintf("%d%c", kOperationNumbers[nOperation], kColumnEnd);
  text += expression;
  text += kColumnEnd;
  text += m_storedLabel;
  CGNString tail;
  tail.sprintf("%c%d%c%d%c", kColumnEnd, m_nLayout + 1, kColumnEnd, m_nComputeOn, kColumnEnd);
  text += tail;
  return text;
}

void CReportStatistic::Parse(const CGNString& text)
{
  CGNStringList fields;
  text.Split(fields, kColumnEnd);
  const CGNString* p;
  SetOperation(OperationFromNumber((p = fields.GetItem(0)) ? p->Number() : 0));
  if ((p = fields.GetItem(1)) != nullptr)
    m_expression = *p;
  if (GetOperation() == CStatAccumulator::kCount && m_expression.IsEmpty()) {
    m_operand.SetEmptyValue();
    std::fill(m_marks, m_marks + kExprMarks, false);
  }
  if ((p = fields.GetItem(2)) != nullptr)
    m_storedLabel = m_displayLabel = *p;
  const long nLayout = (p = fields.GetItem(3)) ? p->Number() : 0;
  m_nLayout = nLayout == 3 ? kColumn : nLayout == 2 ? kMultipleLines : kSingleLine;
  if ((p = fields.GetItem(4)) != nullptr)
    m_nComputeOn = int(p->Number());
}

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

bool CReportStatisticList::Add(const CReportStatistic& item)
{
  m_items.push_back(item);
  return true;
}

bool CReportStatisticList::Insert(int nIndex, const CReportStatistic& item)
{
  m_items.insert(m_items.begin() + std::clamp(nIndex, 0, GetCount()), item);
  return true;
}

void CReportStatisticList::RemoveAt(int nIndex)
{
  if (nIndex >= 0 && nIndex < GetCount())
    m_items.erase(m_items.begin() + nIndex);
}

bool CReportStatisticList::Equals(const CReportStatisticList& other) const
{
  if (GetCount() != other.GetCount())
    return false;
  for (int i = 0; i < GetCount(); ++i)
    if (!m_items[size_t(i)].Equals(other.m_items[size_t(i)]))
      return false;
  return true;
}

CGNString CReportStatisticList::FormatStatisticsLine() const
{
  CGNString text(kStatisticsPrefix);
  for (const CReportStatistic& s : m_items) {
    text += s.Format(m_pForm);
    text += kItemEnd;
  }
  return text;
}

bool CReportStatisticList::ParseStatisticsLine(const CGNString& text, CZQStatusList&)
{
  Free();
  const size_t nPrefix = sizeof kStatisticsPrefix - 1;
  if (strncmp(text, kStatisticsPrefix, nPrefix) != 0)
    return false;
  CGNString rest(static_cast<const char*>(text) + nPrefix);
  CGNStringList pieces;
  rest.Split(pieces, kItemEnd);
  for (int i = 0; i < pieces.GetCount(); ++i) {
    CReportStatistic item;
    item.Parse(*pieces.GetItem(i));
    Add(item);
  }
  return true;
}

bool CReportStatisticList::PrepareStatistics(CCSSchema& form)
{
  bool bAll = true;
  for (CReportStatistic& s : m_items)
    bAll = s.ParseExpression(form) && bAll;
  return bAll;
}

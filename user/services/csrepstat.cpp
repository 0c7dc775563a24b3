// The statistics of a report definition (see csrepdef.h): the items, their
// texts and the statistics line. What a run does with them is in
// csrepeval.cpp.
#include "csrepdef.h"
#include "csrepitems.h"

#include <algorithm>

#include "csqualparse.h"
#include "csschema.h"
#include "zfclist.h"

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

bool CReportStatisticList::Add(const CReportStatistic& item)
{
  m_items.push_back(item);
  return true;
}

bool CReportStatisticList::Insert(int nIndex, const CReportStatistic& item)
{
  return InsertReportItem(m_items, nIndex, item);
}

void CReportStatisticList::RemoveAt(int nIndex) { RemoveReportItem(m_items, nIndex); }

bool CReportStatisticList::Equals(const CReportStatisticList& other) const
{
  return ReportItemsEqual(m_items, other.m_items);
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

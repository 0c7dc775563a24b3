// The statistics lines of the text formats: which statistics print at a
// break, in the order of their levels and layouts (in a column, alone, or
// together on one line), their labels with the page keywords and the values
// of the group's last entry put in, and the value in one of three forms
// (display text, number, or hours, minutes and seconds).
#include <stdlib.h>
#include <string.h>

#include <string>

#include "csqualparse.h"
#include "csschema.h"
#include "reportengine.h"
#include "zfcschma.h"

namespace {

// The levels in the order their statistics print: the deepest group first,
// the whole report last.
constexpr int kPrintLevels[] = {5, 4, 3, 2, 1, 6};

// The value forms of a statistic: display text, number, hours.
enum { kFormText = 0, kFormNumber = 1, kFormHours = 3 };

// The report column that shows a statistic's field: the operand's field.
ZQInternalId StatisticFieldId(const CZQFieldValueOrArith& operand)
{
  switch (operand.GetKind()) {
  case CZQFieldValueOrArith::kField:
    return operand.GetFieldId();
  case CZQFieldValueOrArith::kCurrencyField:
    return operand.GetCurrencyFieldId();
  default:
    return 0;
  }
}

// "%d:%02d:%02d" of a number of seconds, the hours keeping the sign.
CGNString FormatHours(long nSeconds)
{
  const long nRest = labs(nSeconds % 3600);
  CGNString text;
  text.sprintf("%d:%02d:%02d", int(nSeconds / 3600), int(nRest / 60), int(nRest % 60));
  return text;
}

// The seconds a value stands for in the hours form.
long SecondsOf(const CZQValueStruct& value)
{
  switch (value.GetDataType()) {
  case ZQDATA_TYPE_REAL:
    return long(value.GetRealValue());
  case ZQDATA_TYPE_TIME:
    return value.GetTimeValue();
  case ZQDATA_TYPE_TIME_OF_DAY:
    return value.GetTimeOfDayValue();
  case ZQDATA_TYPE_DATE:
    return 0;
  default:
    return value.GetInteger();
  }
}

// A value read back as a date-time from its display text.
CZQValueStruct AsDateTime(CZQValueStruct value)
{
  CGNString text;
  value.GetDisplayText(text);
  CZQValueStruct when;
  when.SetTimeFromText(text, value.GetDateFormat(), false);
  return when;
}

}  // namespace

bool CReportEngine::WriteStatistics()
{
  // Most requests end no group: nothing is due, and nothing is set up.
  bool bDue = false;
  for (int i = 0; i < m_work.m_statistics.GetCount() && !bDue; ++i)
    bDue = IsStatisticDue(m_work.m_statistics.GetItem(i)->m_nComputeOn);
  if (!bDue)
    return false;
  const int nColumns = m_work.m_columns.GetCount();
  std::vector<CReportCell> cells = MakeColumnCells();
  const bool bRecord = ReportFormat() == CReportDefinition::kRecord;
  bool bPrinted = false;

  for (const int level : kPrintLevels) {
    auto isDue = [&](const CReportStatistic& s, int nLayout) {
      return s.m_nLayout == nLayout && s.m_nComputeOn == level && IsStatisticDue(level);
    };
    if (!bRecord && nColumns > 0) {
      bool bFilled = false;
      for (int i = 0; i < m_work.m_statistics.GetCount(); ++i) {
        CReportStatistic& statistic = *m_work.m_statistics.GetItem(i);
        if (!isDue(statistic, CReportStatistic::kColumn))
          continue;
        const ZQInternalId id = StatisticFieldId(statistic.m_operand);
        int nColumn = -1;
        for (int c = 0; c < nColumns && nColumn < 0 && id != 0; ++c)
          if (m_work.m_columns.GetItem(c)->m_fieldId == id)
            nColumn = c;
        if (nColumn < 0) {
          // No column shows its field: it prints on a line of its own.
          statistic.m_nLayout = CReportStatistic::kMultipleLines;
          continue;
        }
        CReportCell& cell = cells[size_t(nColumn)];
        if (!cell.m_text.IsEmpty()) {
          WriteStatisticsRow(cells);
          for (CReportCell& emptied : cells)
            emptied.m_text.Empty();
        }
        cell.m_text = FormatStatisticText(statistic);
        bFilled = true;
      }
      if (bFilled) {
        WriteStatisticsRow(cells);
        for (CReportCell& emptied : cells)
          emptied.m_text.Empty();
      }
      bPrinted = bPrinted || bFilled;
    }

    CGNString line;
    for (int i = 0; i < m_work.m_statistics.GetCount(); ++i) {
      CReportStatistic& statistic = *m_work.m_statistics.GetItem(i);
      if (isDue(statistic, CReportStatistic::kSingleLine))
        line += FormatStatisticText(statistic);
    }
    if (!line.IsEmpty()) {
      WriteStatisticsLine(line);
      bPrinted = true;
    }

    for (int i = 0; i < m_work.m_statistics.GetCount(); ++i) {
      CReportStatistic& statistic = *m_work.m_statistics.GetItem(i);
      if (isDue(statistic, CReportStatistic::kMultipleLines) || (bRecord && isDue(statistic, CReportStatistic::kColumn))) {
        WriteStatisticsLine(FormatStatisticText(statistic));
        bPrinted = true;
      }
    }
  }
  return bPrinted;
}

void CReportEngine::WriteStatisticsRow(std::vector<CReportCell>& cells)
{
  if (ReportFormat() != CReportDefinition::kCompressed) {
    WriteColumnRow(cells, int(cells.size()));
    return;
  }
  CGNString line;
  for (size_t c = 0; c < cells.size(); ++c) {
    if (c > 0)
      line += m_work.m_effectiveColumnSeparator;
    line += cells[c].m_text;
  }
  WriteWrappedLine(line, nullptr, true);
}

void CReportEngine::WriteStatisticsLine(const CGNString& text)
{
  const int nFormat = m_work.m_nFormat;
  m_work.m_nFormat = nFormat == CReportDefinition::kColumn ? kLineColumnSeparator : kLineSeparator;
  WriteWrappedLine(text, nullptr, true);
  m_work.m_nFormat = nFormat;
}

CGNString CReportEngine::FormatStatisticText(CReportStatistic& statistic)
{
  CGNString text;
  if (!statistic.m_storedLabel.IsEmpty()) {
    text = ExpandStatisticLabel(statistic);
    text.UnexpandSpecials();
  }
  if (!m_bPreview)
    FormatStatisticValue(statistic, text);
  text += ' ';
  return text;
}

CGNString CReportEngine::ExpandStatisticLabel(const CReportStatistic& statistic)
{
  CGNString label(statistic.m_storedLabel);
  if (m_bPreview)
    ConvertStatisticLabel(*m_pForm, label, false);
  ExpandPageKeywords(label);
  if (m_previousEntry.GetCount() == 0)
    return label;

  std::string text(label);
  size_t at = 0;
  for (size_t open; (open = text.find('$', at)) != std::string::npos;) {
    const size_t close = text.find('$', open + 1);
    if (close == std::string::npos)
      break;
    const std::string ref = text.substr(open + 1, close - open - 1);
    CGNString value;
    if (ResolveLabelReference(ref.c_str(), value)) {
      text.replace(open, close - open + 1, static_cast<const char*>(value));
      at = open + value.GetLength();
    } else {
      at = close + 1;
    }
  }
  return CGNString(text.c_str());
}

bool CReportEngine::ResolveLabelReference(const char* pszRef, CGNString& text)
{
  char* pEnd = nullptr;
  const unsigned long leading = strtoul(pszRef, &pEnd, 10);
  const bool bLeadingNumber = pEnd != pszRef && *pszRef >= '0' && *pszRef <= '9';
  ZQInternalId id = 0;
  bool bNumbered = false;
  if (ReportText::IsFieldIdText(pszRef) || (bLeadingNumber && leading == ReportText::kStatusHistoryId)) {
    id = ZQInternalId(leading);
    bNumbered = *pEnd == '.';
  } else if ((id = m_pForm->FindFieldIdByName(pszRef)) == 0 && bLeadingNumber) {
    CCSFieldInstance* pField = m_pForm->FindFieldInstance(ZQInternalId(leading));
    if (pField && pField->GetField() && pField->GetField()->GetFieldType() == kFieldTypeCurrency) {
      id = ZQInternalId(leading);
      bNumbered = *pEnd == '.';
    }
  }
  if (id == 0 || !m_pForm->FindFieldInstance(id))
    return false;
  const CZQFieldValueStruct* pValue = FindFirstValue(m_previousEntry, id);
  if (!pValue)
    return false;

  CReportColumn column;
  column.m_fieldId = id;
  if (bNumbered) {
    const char* p = pEnd + 1;
    const long first = strtol(p, &pEnd, 10);
    if (id == ReportText::kStatusHistoryId) {
      column.m_nStatusIndex = int(first);
      column.m_nStatusPart = *pEnd == '.' && strtol(pEnd + 1, nullptr, 10) == 1 ? 1 : 0;
    } else {
      column.m_bPartGiven = true;
      column.m_nCurrencyPart = int(first);
      if (*pEnd == '.')
        column.m_currencyCode = pEnd + 1;
    }
  }
  FormatColumnValue(column, pValue, text, kValueOneLine);
  return true;
}

void CReportEngine::FormatStatisticValue(const CReportStatistic& statistic, CGNString& text)
{
  const bool bTimes = statistic.m_marks[kExprDateTime] || statistic.m_marks[kExprTimeOfDay];
  const bool bDates = bTimes || statistic.m_marks[kExprDate];
  const CZQArithOp* pArith = statistic.m_operand.GetArithOp();
  int nForm = kFormText;
  if (bDates && pArith && pArith->GetOperation() == CZQArithOp::kSubtract &&
      pArith->GetLeftOperand().GetKind() != CZQFieldValueOrArith::kArith &&
      pArith->GetRightOperand().GetKind() != CZQFieldValueOrArith::kArith)
    nForm = kFormHours;

  std::string label(text);
  size_t markerAt = std::string::npos, markerEnd = 0;
  for (size_t at = 0;;) {
    const size_t open = label.find('%', at);
    const size_t close = open == std::string::npos ? open : label.find('%', open + 1);
    if (close == std::string::npos)
      break;
    const std::string inner = label.substr(open + 1, close - open - 1);
    if (inner == "*" || inner == "#" || inner == ":") {
      nForm = inner == "*" ? kFormText : inner == "#" ? kFormNumber : kFormHours;
      markerAt = open;
      markerEnd = close + 1;
      break;
    }
    at = close;
  }

  CGNString value;
  CZQValueStruct result(statistic.m_value);
  const uint32_t type = result.GetDataType();
  const bool bDateValue = type == ZQDATA_TYPE_TIME || type == ZQDATA_TYPE_TIME_OF_DAY || type == ZQDATA_TYPE_KEYWORD;
  if (result.IsNull()) {
    // A NULL result shows no value.
  } else if (nForm == kFormHours) {
    value = FormatHours(SecondsOf(result));
  } else if (nForm == kFormNumber && bDates && !pArith) {
    switch (type) {
    case ZQDATA_TYPE_TIME:
      value.sprintf("%ld", long(result.GetTimeValue()));
      break;
    case ZQDATA_TYPE_TIME_OF_DAY:
      value.sprintf("%ld", long(result.GetTimeOfDayValue()));
      break;
    case ZQDATA_TYPE_DATE:
      value.sprintf("%d", int(result.GetDateValue()));
      break;
    case ZQDATA_TYPE_KEYWORD:
      value.sprintf("%ld", long(result.GetKeyword()));
      break;
    default:
      value.sprintf("%ld", long(AsDateTime(result).GetTimeValue()));
      break;
    }
  } else if (nForm == kFormText && bTimes && !pArith && !bDateValue) {
    // An average of times shows as a time.
    AsDateTime(result).GetDisplayText(value);
  } else {
    result.GetDisplayText(value);
  }

  if (markerAt != std::string::npos) {
    label.replace(markerAt, markerEnd - markerAt, static_cast<const char*>(value));
    text = label.c_str();
  } else {
    text += ' ';
    text += value;
  }
}

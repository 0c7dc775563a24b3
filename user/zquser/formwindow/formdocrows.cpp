// The form document: the client-side text of each result row. A row is the
// columns' texts in column order, each padded with blanks to its column's
// width (a longer text stays whole) and followed by the column's separator;
// the entry keeps each column's text length for splitting it again.
#include "formdoc.h"

#include <string>

#include "csadapter.h"
#include "cspref.h"
#include "csschema.h"
#include "csvalfmt.h"
#include "csworkspace.h"
#include "genlist.h"
#include "zfclimit.h"
#include "zfcpropid.h"
#include "zfcschma.h"

namespace {

constexpr char kMissingValue[] = "<INTERR>";
constexpr ZQInternalId kAlertReadField = 7;

// A separator's own text: the two characters "\t" stand for a tab.
std::string SeparatorText(const char* pszSeparator)
{
  return std::string(pszSeparator) == "\\t" ? std::string("\t") : std::string(pszSeparator);
}

}  // namespace

void CMDIFormDoc::FormatValue(CZQBaseField* pField, const CZQValueStruct& value, CGNString& text)
{
  CZQValueStruct& own = const_cast<CZQValueStruct&>(value);
  CZQDataField* pData = pField ? pField->AsDataField() : nullptr;
  if (!pData) {
    own.FormatForDisplay(text);
    return;
  }
  const ZQFieldLimitStruct& limits = pData->GetFieldLimit().GetLimitStruct();
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  const int nDateMode = pPrefs ? atoi(pPrefs->DispDateMode) : 1;
  switch (value.GetDataType()) {
  case ZQDATA_TYPE_ENUM: {
    const CZQNameList& names = pData->GetEnumNames();
    const uint32_t n = value.GetEnumValue();
    if (n < uint32_t(names.GetCount())) {
      text = const_cast<CZQNameList&>(names).GetItem(int(n))->GetName();
    } else {
      char number[16];
      snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(n));
      text = number;
    }
    break;
  }
  case ZQDATA_TYPE_DECIMAL:
    FormatDecimalValue(value.GetDecimalString(),
                       limits.dataType == ZQDATA_TYPE_DECIMAL ? int(limits.u.decimalLimits.precision) : -1, text);
    break;
  case ZQDATA_TYPE_CURRENCY: {
    // "amount code": the precision of the code, allowed before functional.
    const CGNString& currency = value.GetCurrencyString();
    const char* pszBlank = strchr(currency, ' ');
    const CGNString code(pszBlank ? pszBlank + 1 : "");
    int nPrecision = -1;
    pData->GetFieldLimit().GetAllowedCurrencyPrecision(code, nPrecision);
    if (nPrecision < 0)
      pData->GetFieldLimit().GetFunctionalCurrencyPrecision(code, nPrecision);
    FormatCurrencyValue(currency, nPrecision, text);
    break;
  }
  case ZQDATA_TYPE_REAL:
    FormatRealValue(value.GetRealValue(),
                    limits.dataType == ZQDATA_TYPE_REAL ? int(limits.u.realLimits.precision) : -1, text);
    break;
  case ZQDATA_TYPE_TIME:
    FormatDateTimeValue(value.GetTimeValue(), nDateMode, text, 0);
    break;
  case ZQDATA_TYPE_TIME_OF_DAY:
    FormatTimeOfDayValue(value.GetTimeOfDayValue(), text);
    break;
  case ZQDATA_TYPE_DATE:
    FormatDateValue(value.GetDateValue(), nDateMode, text);
    break;
  case ZQDATA_TYPE_ATTACH:
    text = value.GetAttachmentPath();
    break;
  default:
    own.FormatForDisplay(text);
    break;
  }
}

void CMDIFormDoc::FormatEntryRow(const CZQEntryListFieldList& columns, CZQFieldValueList& values, CGNString& text,
                                 std::vector<int>& widths)
{
  std::string row;
  widths.clear();
  for (int c = 0; c < columns.GetCount(); ++c) {
    const CZQEntryListFieldStruct& column = *columns.GetItem(c);
    const size_t width = column.GetWidth();
    std::string cell;
    bool bFound = false;
    for (int i = 0; i < values.GetCount(); ++i) {
      CZQFieldValueStruct& pair = *values.GetItem(i);
      if (pair.GetFieldId() != column.GetFieldId())
        continue;
      CCSFieldInstance* pInstance = m_pSchema ? m_pSchema->FindFieldInstance(pair.GetFieldId()) : nullptr;
      CGNString shown;
      // The alert list marks read alerts (field 7 is 1) with "X".
      if (m_bMultiServer && pair.GetFieldId() == kAlertReadField)
        shown = pair.GetValue().GetEnumValue() == 1 ? "X" : " ";
      else
        FormatValue(pInstance ? pInstance->GetField() : nullptr, pair.GetValue(), shown);
      cell = static_cast<const char*>(shown);
      for (char& ch : cell)
        if (ch == '\n' || ch == '\r')
          ch = ' ';
      bFound = true;
      break;
    }
    if (!bFound)
      cell = std::string(kMissingValue).substr(0, width);
    if (cell.size() < width)
      cell.append(width - cell.size(), ' ');
    widths.push_back(int(cell.size()));
    row += cell;
    row += SeparatorText(column.GetSeparator());
  }
  text = row.c_str();
}

void CMDIFormDoc::BuildResultRows(const CZQEntryListFieldList& columns)
{
  m_entries.Free();
  for (int r = 0; r < m_values.GetCount(); ++r) {
    CZQEntryListFieldValueItem& source = *m_values.GetItem(r);
    CZQEntryListItem entry;
    entry.SetEntryId(source.GetEntryId().GetIds());
    CGNString text;
    std::vector<int> widths;
    FormatEntryRow(columns, source.GetValues(), text, widths);
    entry.SetDescription(text);
    entry.SetColumnWidths(int(widths.size()), widths.data());
    m_entries.Add(entry);
  }
}

void CMDIFormDoc::RealignColumns(const CZQEntryListFieldList& columns)
{
  const int n = columns.GetCount();
  if (n != m_columns.GetCount() || n <= 1)
    return;
  for (int r = 0; r < m_entries.GetCount(); ++r) {
    CZQEntryListItem& entry = *m_entries.GetItem(r);
    CGNStringList texts(10, 10);
    entry.SplitColumns(columns, texts, true);
    std::string row;
    std::vector<int> widths;
    for (int c = 0; c < n; ++c) {
      const CZQEntryListFieldStruct& target = *m_columns.GetItem(c);
      int nSource = -1;
      for (int s = 0; s < n && nSource < 0; ++s)
        if (columns.GetItem(s)->GetFieldId() == target.GetFieldId())
          nSource = s;
      const std::string cell = nSource >= 0 && nSource < texts.GetCount() ? static_cast<const char*>(*texts.GetItem(nSource)) : "";
      const std::string separator = SeparatorText(nSource >= 0 ? columns.GetItem(nSource)->GetSeparator() : "");
      // The text without its separator is the column's length.
      const size_t nKept = cell.size() >= separator.size() && cell.compare(cell.size() - separator.size(),
                                                                            separator.size(), separator) == 0
                               ? cell.size() - separator.size()
                               : cell.size();
      widths.push_back(int(nKept));
      row += cell;
    }
    entry.SetDescription(row.c_str());
    entry.SetColumnWidths(n, widths.data());
  }
  if (m_bMultiServer)
    MergeServerResults();
}

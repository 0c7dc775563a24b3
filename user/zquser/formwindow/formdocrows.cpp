// The form document: the client-side text of each result row. A row is the
// columns' texts in column order, each padded with blanks to its column's
// width (a longer text stays whole) and followed by the column's separator;
// the entry keeps each column's text length for splitting it again.
#include "formdoc.h"

#include <algorithm>
#include <new>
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

namespace {

// What a row needs of a column, looked up once for all rows.
struct CRowColumn {
  ZQInternalId id;
  size_t width;
  std::string separator;
  CZQBaseField* pField;
};

std::vector<CRowColumn> RowColumnsOf(CCSSchema* pSchema, const CZQEntryListFieldList& columns)
{
  std::vector<CRowColumn> row;
  for (int c = 0; c < columns.GetCount(); ++c) {
    const CZQEntryListFieldStruct& column = *columns.GetItem(c);
    CCSFieldInstance* pInstance = pSchema ? pSchema->FindFieldInstance(column.GetFieldId()) : nullptr;
    row.push_back({column.GetFieldId(), column.GetWidth(), SeparatorText(column.GetSeparator()),
                   pInstance ? pInstance->GetField() : nullptr});
  }
  return row;
}

}  // namespace

// Appends the columns' texts of one row; widths get each text's length.
// A row's pair of a column is most often at the column's own position.
static void AppendRowCells(CMDIFormDoc& doc, bool bAlertList, const std::vector<CRowColumn>& columns,
                           CZQFieldValueList& values, std::string& row, std::vector<int>& widths)
{
  widths.clear();
  CGNString shown;
  for (size_t c = 0; c < columns.size(); ++c) {
    const CRowColumn& column = columns[c];
    CZQFieldValueStruct* pPair = nullptr;
    if (int(c) < values.GetCount() && values.GetItem(int(c))->GetFieldId() == column.id)
      pPair = values.GetItem(int(c));
    for (int i = 0; !pPair && i < values.GetCount(); ++i)
      if (values.GetItem(i)->GetFieldId() == column.id)
        pPair = values.GetItem(i);
    const size_t start = row.size();
    if (pPair) {
      // The alert list marks read alerts (field 7 is 1) with "X".
      if (bAlertList && column.id == kAlertReadField)
        shown = pPair->GetValue().GetEnumValue() == 1 ? "X" : " ";
      else
        doc.FormatValue(column.pField, pPair->GetValue(), shown);
      row.append(static_cast<const char*>(shown), shown.GetLength());
      for (size_t i = start; i < row.size(); ++i)
        if (row[i] == '\n' || row[i] == '\r')
          row[i] = ' ';
    } else {
      row.append(kMissingValue, std::min(column.width, sizeof kMissingValue - 1));
    }
    if (row.size() - start < column.width)
      row.append(column.width - (row.size() - start), ' ');
    widths.push_back(int(row.size() - start));
    row += column.separator;
  }
}

void CMDIFormDoc::FormatEntryRow(const CZQEntryListFieldList& columns, CZQFieldValueList& values, CGNString& text,
                                 std::vector<int>& widths)
{
  const std::vector<CRowColumn> row = RowColumnsOf(m_pSchema.get(), columns);
  std::string line;
  AppendRowCells(*this, m_bMultiServer, row, values, line, widths);
  text = line.c_str();
}

void CMDIFormDoc::BuildResultRows(const CZQEntryListFieldList& columns)
{
  m_entries.Free();
  const std::vector<CRowColumn> row = RowColumnsOf(m_pSchema.get(), columns);
  m_entries.AllocateItemList(unsigned(m_values.GetCount()));
  std::string line;
  std::vector<int> widths;
  for (int r = 0; r < m_values.GetCount(); ++r) {
    CZQEntryListFieldValueItem& source = *m_values.GetItem(r);
    auto* pEntry = new (std::nothrow) CZQEntryListItem;
    if (!pEntry)
      break;
    pEntry->SetEntryId(source.GetEntryId().GetIds());
    line.clear();
    AppendRowCells(*this, m_bMultiServer, row, source.GetValues(), line, widths);
    pEntry->SetDescription(line.c_str());
    pEntry->SetColumnWidths(int(widths.size()), widths.data());
    if (!m_entries.AddItem(pEntry)) {
      delete pEntry;
      break;
    }
  }
}

void CMDIFormDoc::RealignColumns(const CZQEntryListFieldList& columns)
{
  const int n = columns.GetCount();
  if (n != m_columns.GetCount() || n <= 1)
    return;
  // Rows built from values in the columns' own order are aligned already.
  bool bSameOrder = m_values.GetCount() == m_entries.GetCount();
  for (int c = 0; c < n && bSameOrder; ++c)
    bSameOrder = columns.GetItem(c)->GetFieldId() == m_columns.GetItem(c)->GetFieldId();
  for (int r = 0; !bSameOrder && r < m_entries.GetCount(); ++r) {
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

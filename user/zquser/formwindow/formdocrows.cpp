// The form document: the entry and the client-side text of each result
// row, both made when the row is first read. A row's text is the
// columns' texts in column order, each padded with blanks to its column's
// width (a longer text stays whole) and followed by the column's separator;
// the entry keeps each column's text length for splitting it again. The
// texts are read from the rows as received or from their value objects,
// whichever the document holds.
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

// One row's pairs, as value objects or as received. A received value is
// made in the scratch value, good until the next one is asked for.
class CRowPairs {
public:
  explicit CRowPairs(CZQFieldValueList& values) : m_pObjects(&values) {}
  CRowPairs(const ZQFieldValueList* pReceived, CZQValueStruct& scratch) : m_pReceived(pReceived), m_pScratch(&scratch)
  {
  }
  int GetCount() const
  {
    if (m_pObjects)
      return m_pObjects->GetCount();
    return m_pReceived && m_pReceived->items ? int(m_pReceived->numItems) : 0;
  }
  ZQInternalId GetFieldId(int i) const
  {
    return m_pObjects ? m_pObjects->GetItem(i)->GetFieldId() : m_pReceived->items[i].fieldId;
  }
  CZQValueStruct& GetValue(int i)
  {
    if (m_pObjects)
      return m_pObjects->GetItem(i)->GetValue();
    m_pScratch->Assign(&m_pReceived->items[i].value);
    return *m_pScratch;
  }

private:
  CZQFieldValueList* m_pObjects = nullptr;
  const ZQFieldValueList* m_pReceived = nullptr;
  CZQValueStruct* m_pScratch = nullptr;
};

}  // namespace

// Appends the columns' texts of one row; widths get each text's length.
// A row's pair of a column is most often at the column's own position.
static void AppendRowCells(CMDIFormDoc& doc, bool bAlertList, const std::vector<CRowColumn>& columns,
                           CRowPairs values, std::string& row, std::vector<int>& widths)
{
  widths.clear();
  CGNString shown;
  for (size_t c = 0; c < columns.size(); ++c) {
    const CRowColumn& column = columns[c];
    int nPair = -1;
    if (int(c) < values.GetCount() && values.GetFieldId(int(c)) == column.id)
      nPair = int(c);
    for (int i = 0; nPair < 0 && i < values.GetCount(); ++i)
      if (values.GetFieldId(i) == column.id)
        nPair = i;
    const size_t start = row.size();
    if (nPair >= 0) {
      // The alert list marks read alerts (field 7 is 1) with "X".
      if (bAlertList && column.id == kAlertReadField)
        shown = values.GetValue(nPair).GetEnumValue() == 1 ? "X" : " ";
      else
        doc.FormatValue(column.pField, values.GetValue(nPair), shown);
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
  AppendRowCells(*this, m_bMultiServer, row, CRowPairs(values), line, widths);
  text = line.c_str();
}

void CMDIFormDoc::BuildResultRows(const CZQEntryListFieldList& columns)
{
  m_entries.Free();
  DropWaitingRowTexts();
  // The entries and texts wait until a row is read: the list makes only
  // the rows it draws.
  m_waitingRows.resize(size_t(GetValueRowCount()));
  m_rowTextColumns = columns;
  m_rowTextPending.assign(m_waitingRows.size(), true);
  m_nRowTextsPending = int(m_waitingRows.size());
}

CZQEntryListItem* CMDIFormDoc::EntryAt(int nEntry)
{
  if (m_waitingRows.empty())
    return m_entries.GetItem(nEntry);
  if (nEntry < 0 || size_t(nEntry) >= m_waitingRows.size())
    return nullptr;
  std::unique_ptr<CZQEntryListItem>& pEntry = m_waitingRows[size_t(nEntry)];
  if (!pEntry) {
    auto* pMade = new (std::nothrow) CZQEntryListItem;
    if (!pMade)
      return nullptr;
    pMade->SetEntryId(RowIdOf(nEntry));
    pEntry.reset(pMade);
  }
  return pEntry.get();
}

const ZQEntryIdList& CMDIFormDoc::RowIdOf(int nRow)
{
  if (m_waitingRows.empty())
    return m_entries.GetItem(nRow)->GetEntryId().GetIds();
  if (m_waitingRows[size_t(nRow)])
    return m_waitingRows[size_t(nRow)]->GetEntryId().GetIds();
  return m_received.GetCount() > 0 ? *m_received.GetEntryId(nRow) : m_values.GetItem(nRow)->GetEntryId().GetIds();
}

void CMDIFormDoc::MakeEntries()
{
  if (m_waitingRows.empty())
    return;
  const int nRows = int(m_waitingRows.size());
  m_entries.AllocateItemList(unsigned(nRows));
  for (int r = 0; r < nRows; ++r) {
    CZQEntryListItem* pEntry = EntryAt(r);
    if (!pEntry || !m_entries.AddItem(pEntry))
      break;
    m_waitingRows[size_t(r)].release();
  }
  // Rows that could not be made are gone with their texts.
  m_waitingRows.clear();
  if (m_rowTextPending.size() > size_t(m_entries.GetCount())) {
    for (size_t r = size_t(m_entries.GetCount()); r < m_rowTextPending.size(); ++r)
      m_nRowTextsPending -= m_rowTextPending[r] ? 1 : 0;
    m_rowTextPending.resize(size_t(m_entries.GetCount()));
  }
}

void CMDIFormDoc::FormatRowTexts(int nFirst, int nLast)
{
  if (m_nRowTextsPending == 0)
    return;
  nFirst = std::max(nFirst, 0);
  nLast = std::min(nLast, int(m_rowTextPending.size()) - 1);
  const std::vector<CRowColumn> row = RowColumnsOf(m_pSchema.get(), m_rowTextColumns);
  const bool bReceived = m_received.GetCount() > 0;
  std::string line;
  std::vector<int> widths;
  CZQValueStruct scratch;
  for (int r = nFirst; r <= nLast; ++r) {
    if (!m_rowTextPending[size_t(r)])
      continue;
    line.clear();
    if (bReceived)
      AppendRowCells(*this, m_bMultiServer, row, CRowPairs(m_received.GetPairs(r), scratch), line, widths);
    else
      AppendRowCells(*this, m_bMultiServer, row, CRowPairs(m_values.GetItem(r)->GetValues()), line, widths);
    CZQEntryListItem* pEntry = EntryAt(r);
    if (!pEntry)
      break;
    pEntry->SetDescription(line.c_str());
    pEntry->SetColumnWidths(int(widths.size()), widths.data());
    m_rowTextPending[size_t(r)] = false;
    --m_nRowTextsPending;
  }
  if (m_nRowTextsPending == 0)
    m_rowTextPending.clear();
}

CZQEntryListItem* CMDIFormDoc::GetEntryRow(int nEntry)
{
  CZQEntryListItem* pEntry = EntryAt(nEntry);
  if (pEntry && size_t(nEntry) < m_rowTextPending.size() && m_rowTextPending[size_t(nEntry)])
    FormatRowTexts(nEntry, nEntry);
  return pEntry;
}

void CMDIFormDoc::RealignColumns(const CZQEntryListFieldList& columns)
{
  const int n = columns.GetCount();
  if (n != m_columns.GetCount() || n <= 1)
    return;
  // Rows built from values in the columns' own order are aligned already.
  bool bSameOrder = GetValueRowCount() == GetEntryCount();
  for (int c = 0; c < n && bSameOrder; ++c)
    bSameOrder = columns.GetItem(c)->GetFieldId() == m_columns.GetItem(c)->GetFieldId();
  // Rows whose texts wait are formatted in the new order at once.
  bool bAllWait = !bSameOrder && m_nRowTextsPending == GetEntryCount();
  for (int c = 0; c < n && bAllWait; ++c) {
    bAllWait = false;
    for (int s = 0; s < m_rowTextColumns.GetCount() && !bAllWait; ++s)
      bAllWait = m_rowTextColumns.GetItem(s)->GetFieldId() == m_columns.GetItem(c)->GetFieldId();
  }
  if (bAllWait)
    m_rowTextColumns = m_columns;
  else if (!bSameOrder)
    FormatAllRowTexts();
  for (int r = 0; !bSameOrder && !bAllWait && r < m_entries.GetCount(); ++r) {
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

CZQEntryListFieldValueList& CMDIFormDoc::GetValues()
{
  // A caller may change the values: the texts are of the values found.
  FormatAllRowTexts();
  if (m_received.GetCount())
    m_received.MoveTo(m_values);
  return m_values;
}

int CMDIFormDoc::FindValuePosition(ZQInternalId id)
{
  if (m_received.GetCount()) {
    const ZQFieldValueList* pFirst = m_received.GetPairs(0);
    for (uint32_t i = 0; pFirst && pFirst->items && i < pFirst->numItems; ++i)
      if (pFirst->items[i].fieldId == id)
        return int(i);
    return -1;
  }
  CZQEntryListFieldValueItem* pFirst = m_values.GetItem(0);
  for (int i = 0; pFirst && i < pFirst->GetValues().GetCount(); ++i)
    if (pFirst->GetValues().GetItem(i)->GetFieldId() == id)
      return i;
  return -1;
}

void CMDIFormDoc::GetColumnValues(ZQInternalId id, int nPosition, std::vector<CZQValueStruct*>& values,
                                  std::vector<CZQValueStruct>& made)
{
  const int nRows = GetValueRowCount();
  values.assign(size_t(nRows), nullptr);
  if (nPosition < 0)
    return;
  if (m_received.GetCount()) {
    made.assign(size_t(nRows), CZQValueStruct());
    for (int r = 0; r < nRows; ++r) {
      const ZQFieldValueList* pPairs = m_received.GetPairs(r);
      if (!pPairs || !pPairs->items || uint32_t(nPosition) >= pPairs->numItems ||
          pPairs->items[nPosition].fieldId != id)
        continue;
      made[size_t(r)].Assign(&pPairs->items[nPosition].value);
      values[size_t(r)] = &made[size_t(r)];
    }
    return;
  }
  for (int r = 0; r < nRows; ++r) {
    CZQFieldValueStruct* pPair = m_values.GetItem(r)->GetValues().GetItem(nPosition);
    if (pPair && pPair->GetFieldId() == id)
      values[size_t(r)] = &pPair->GetValue();
  }
}

bool CMDIFormDoc::GetColumnTexts(ZQInternalId id, int nPosition, std::vector<const char*>& texts)
{
  const int nRows = GetValueRowCount();
  texts.assign(size_t(nRows), nullptr);
  if (nPosition < 0)
    return false;
  for (int r = 0; r < nRows; ++r) {
    if (m_received.GetCount()) {
      const ZQFieldValueList* pPairs = m_received.GetPairs(r);
      if (!pPairs || !pPairs->items || uint32_t(nPosition) >= pPairs->numItems ||
          pPairs->items[nPosition].fieldId != id)
        return false;
      const ZQValueStruct& value = pPairs->items[nPosition].value;
      if (value.dataType == ZQDATA_TYPE_CHAR || value.dataType == ZQDATA_TYPE_DIARY)
        texts[size_t(r)] = value.u.charVal ? value.u.charVal : "";
      else if (value.dataType != ZQDATA_TYPE_NULL)
        return false;
      continue;
    }
    CZQFieldValueStruct* pPair = m_values.GetItem(r)->GetValues().GetItem(nPosition);
    if (!pPair || pPair->GetFieldId() != id)
      return false;
    const CZQValueStruct& value = pPair->GetValue();
    if (value.IsCharOrDiary())
      texts[size_t(r)] = value.GetCharValue();
    else if (!value.IsNull())
      return false;
  }
  return true;
}

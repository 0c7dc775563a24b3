// The comma-separated report: an optional line of column names, then one
// line per request, each value quoted so that a spreadsheet reads it as one
// cell. Dates and times show as the report's text layouts show them, the
// status history as its table on one line; passwords are written
// encrypted. Columns of a currency part are left out, but still count as
// the definition's last column, after which no comma follows.
#include "csfldinst.h"
#include "csschema.h"
#include "reportdata.h"
#include "zfcschma.h"

namespace {

// A display text as one quoted cell: quotes doubled and, unless kept, line
// breaks as blanks.
CGNString QuotedCsvCell(CGNString text, bool bKeepLines)
{
  text.ExpandQuotes('"');
  if (!bKeepLines) {
    text.Replace('\n', ' ');
    text.Replace('\r', ' ');
  }
  CGNString cell("\"");
  cell += text;
  cell += '"';
  return cell;
}

}  // namespace

bool CReportEngine::WriteCsvReport(CZQStatusList& status, CReportProgress& progress)
{
  const CReportColumnList& columns = m_work.m_columns;
  const int nCount = columns.GetCount();
  m_work.m_nColumnCount = nCount;

  if (m_bHeader && m_work.m_nTitlesPer != CReportDefinition::kBreakNone) {
    CGNString line;
    for (int i = 0; i < nCount; ++i) {
      const CReportColumn& column = *columns.GetItem(i);
      if (!ReportData::IsColumnTaken(column, false))
        continue;
      CGNString name = ReportData::ColumnName(column);
      name.ExpandQuotes('"');
      line += '"';
      line += name;
      line += i < nCount - 1 ? "\"," : "\"";
    }
    EmitLine(line, false, false);
  }

  CCSFieldInstanceList& fields = m_pForm->GetFieldInstances();
  const EntryStep end = ForEachReportEntry(status, progress, [&](const CZQFieldValueList& values, int) {
    CGNString line;
    for (int i = 0; i < nCount; ++i) {
      const CReportColumn& column = *columns.GetItem(i);
      if (!ReportData::IsColumnTaken(column, false))
        continue;
      const CZQFieldValueStruct* pValue = FindColumnValue(values, i, column.m_fieldId);
      CCSFieldInstance* pField = fields.FindField(column.m_fieldId);
      CGNString cell;
      if (pValue && pField) {
        const ZQInternalId id = column.m_fieldId;
        const int nType = ReportData::FieldTypeOf(pField);
        if (id == kPasswordFieldId || id == kEncryptedPasswordFieldId) {
          cell = ReportData::PasswordText(id, pValue->GetValue());
        } else if (id == ReportText::kStatusHistoryId) {
          CGNString text;
          FormatColumnValue(column, pValue, text, kValueCsvHistory);
          cell = QuotedCsvCell(text, true);
        } else if (nType == kFieldTypeDiary || nType == kFieldTypeTime || nType == kFieldTypeTimeOfDay ||
                   nType == kFieldTypeDate) {
          CGNString text;
          FormatColumnValue(column, pValue, text, kValueText);
          cell = QuotedCsvCell(text, false);
        } else {
          CZQNameList names;
          pField->GetFieldLimit().GetEnumNames(names);
          pValue->GetValue().ToCsvText(cell, names);
        }
      }
      line += cell.IsEmpty() ? "\"\"" : static_cast<const char*>(cell);
      if (i < nCount - 1)
        line += ',';
    }
    if (nCount > 0)
      EmitLine(line, false, false);
  });
  // A failed fetch ends the report where it is; the run still fails.
  return end == kEntryReady;
}

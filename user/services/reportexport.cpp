// The export format (".zqx"): a typed record file that an import reads back.
// Its head names the form, the fields, their ids and type names; each request
// is one "DATA " line of values written so that they keep their type (texts
// escaped and quoted, numbers plain). Attachments of a known size are
// fetched into a folder beside the file and named relative to it, with a
// leading 1; one that was not exported keeps its name behind a 0. In the
// double-byte locales the lines are written in EUC-JP.
#include "csfldinst.h"
#include "csschema.h"
#include "reportdata.h"

bool CReportEngine::WriteExportReport(CZQStatusList& status, CReportProgress& progress)
{
  const CReportColumnList& columns = m_work.m_columns;
  const int nCount = columns.GetCount();
  m_work.m_nColumnCount = nCount;
  const bool bConvert = IsConvertedCodeSet(m_nCodeSet);
  CCSFieldInstanceList& fields = m_pForm->GetFieldInstances();

  if (m_bHeader) {
    CGNString schema(m_pForm->GetSchemaName().GetName());
    schema.ExpandSpecials();
    CGNString line("SCHEMA \"");
    line += schema;
    line += '"';
    EmitLine(line, false, bConvert);

    CGNString names("FIELDS"), ids("FLD-ID"), types("DTYPES");
    for (int i = 0; i < nCount; ++i) {
      const CReportColumn& column = *columns.GetItem(i);
      if (!ReportData::IsColumnTaken(column, true))
        continue;
      CGNString name = ReportData::ColumnName(column);
      ReportData::EscapeColumnName(name);
      names += " \"";
      names += name;
      names += '"';
      CGNString id;
      id.sprintf(" %lu", static_cast<unsigned long>(column.m_fieldId));
      ids += id;
      const int nType = ReportData::FieldTypeOf(fields.FindField(column.m_fieldId));
      types += ' ';
      types += nType < 0 ? "xxx" : ReportData::FieldTypeName(nType);
    }
    EmitLine(names, false, bConvert);
    EmitLine(ids, false, bConvert);
    EmitLine(types, false, bConvert);
  }

  int nExported = 0;  // numbers the exported files of this run
  const EntryStep end = ForEachReportEntry(status, progress, [&](const CZQFieldValueList& values, int j) {
    CGNString line("DATA ");
    for (int i = 0; i < nCount; ++i) {
      const CReportColumn& column = *columns.GetItem(i);
      if (!ReportData::IsColumnTaken(column, true))
        continue;
      const ZQInternalId id = column.m_fieldId;
      const CZQFieldValueStruct* pValue = FindColumnValue(values, i, id);
      CGNString text;
      if (pValue && (id == kPasswordFieldId || id == kEncryptedPasswordFieldId)) {
        text = ReportData::PasswordText(id, pValue->GetValue());
      } else if (pValue) {
        const CZQValueStruct& value = pValue->GetValue();
        value.ToExportText(text);
        if (value.GetDataType() == ZQDATA_TYPE_ATTACH) {
          // The name inside the quotes of the export text.
          CGNString name;
          if (text.GetLength() > 2)
            name.CopyNBytes(static_cast<const char*>(text) + 1, text.GetLength() - 2);
          // One that could not be fetched keeps its export text.
          const ReportData::AttachmentExport how =
              ReportData::ExportValueAttachment(*this, j, id, value, name, nExported, status);
          if (how != ReportData::kExportFailed && !name.IsEmpty())
            text.sprintf("\"%d %s\"", how == ReportData::kExported ? 1 : 0, static_cast<const char*>(name));
        }
      }
      line += text.IsEmpty() ? "\"\"" : static_cast<const char*>(text);
      line += ' ';
    }
    EmitLine(line, false, bConvert);
  });
  // A failed fetch ends the report where it is; the run still fails.
  return end == kEntryReady;
}

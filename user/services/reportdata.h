// What the three data formats of the report engine (comma-separated values,
// the export format and XML) share: which columns they write and under what
// name, the type names of the fields, the export of an attachment value
// beside the report, and the entry loop that walks the run's entries.
#pragma once

#include "reportengine.h"

class CCSFieldInstance;

namespace ReportData {

// The type code a data file goes by for a field of the form (reserved ids
// are character fields), -1 for a field the form lacks.
int FieldTypeOf(const CCSFieldInstance* pField);
// Whether a data file writes the column: never a part of a currency; the
// typed files (export, XML) also leave out a status history that names
// one status or one part.
bool IsColumnTaken(const CReportColumn& column, bool bTyped);
// The column's title, else its field's label.
CGNString ColumnName(const CReportColumn& column);
// A column name inside double quotes of a typed file: backslashes doubled,
// double quotes behind a backslash.
void EscapeColumnName(CGNString& name);
// The type name of a field type code in the typed files: "CHAR", "DIARY",
// ..., "Unknown" for codes without one.
const char* FieldTypeName(int nFieldType);

// What became of an attachment value in a data file.
enum AttachmentExport { kSizeUnknown, kExported, kExportFailed };
// An attachment value of a known size fetched beside the report; on
// kExported name became the file's name relative to the report, otherwise
// it is as it was.
AttachmentExport ExportValueAttachment(CReportEngine& engine, int nEntry, ZQInternalId fieldId,
                                       const CZQValueStruct& value, CGNString& name, int& nCounter,
                                       CZQStatusList& status);

// The text a password field (102 or 123) is written with: its value's text
// encrypted for the report file.
CGNString PasswordText(ZQInternalId fieldId, const CZQValueStruct& value);
}  // namespace ReportData

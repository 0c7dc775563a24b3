// The column choice, names, type names, attachment export and password texts
// that the comma-separated, export and XML writers share.
#include "reportdata.h"

#include "csfldinst.h"
#include "zfcschma.h"

namespace ReportData {

int FieldTypeOf(const CCSFieldInstance* pField)
{
  const CZQBaseField* pBase = pField ? pField->GetField() : nullptr;
  return pBase ? FieldTypeForFieldId(pBase->GetFieldId(), pBase->GetFieldType()) : -1;
}

bool IsColumnTaken(const CReportColumn& column, bool bTyped)
{
  if (column.m_bPartGiven && column.m_nCurrencyPart != 0)
    return false;
  return !(bTyped && column.m_fieldId == ReportText::kStatusHistoryId &&
           (column.m_nStatusIndex >= 0 || column.m_nStatusPart >= 0));
}

CGNString ColumnName(const CReportColumn& column)
{
  return column.m_title.IsEmpty() ? column.m_fieldName : column.m_title;
}

void EscapeColumnName(CGNString& name)
{
  name.Replace("\\", "\\\\");
  name.Replace("\"", "\\\"");
}

const char* FieldTypeName(int nFieldType)
{
  switch (nFieldType) {
  case kFieldTypeChar:
  case kFieldTypeReservedChar:
    return "CHAR";
  case kFieldTypeDiary:
    return "DIARY";
  case kFieldTypeEnum:
    return "ENUM";
  case kFieldTypeInteger:
    return "INTEGER";
  case kFieldTypeReal:
    return "REAL";
  case kFieldTypeTime:
    return "TIME";
  case kFieldTypeAttach:
    return "ATTACH";
  case kFieldTypeDecimal:
    return "DECIMAL";
  case kFieldTypeCurrency:
    return "CURRENCY";
  case kFieldTypeDate:
    return "DATE";
  case kFieldTypeTimeOfDay:
    return "TIMEOFDAY";
  default:
    return "Unknown";
  }
}

AttachmentExport ExportValueAttachment(CReportEngine& engine, int nEntry, ZQInternalId fieldId,
                                       const CZQValueStruct& value, CGNString& name, int& nCounter,
                                       CZQStatusList& status)
{
  // A size the value holds as 0 stays unknown: an attachment without
  // content has nothing to fetch.
  CGNString fileName, path;
  int32_t origSize = -1, compSize = -1;
  uint32_t locType = 0;
  value.GetAttachmentInfo(fileName, origSize, compSize, locType, path);
  if (origSize == -1)
    return kSizeUnknown;
  const CZQEntryId* pEntryId = engine.GetReportEntryId(nEntry);
  CGNString exported(name);
  if (!pEntryId || !engine.ExportAttachment(*pEntryId, fieldId, exported, nCounter, status) || exported.IsEmpty())
    return kExportFailed;
  name = exported;
  return kExported;
}

CGNString PasswordText(ZQInternalId fieldId, const CZQValueStruct& value)
{
  CGNString text(value.GetCharValue());
  CReportEngine::ExportPasswordText(fieldId, text);
  return text;
}

}  // namespace ReportData

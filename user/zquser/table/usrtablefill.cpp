// Filling the grid from the table's rows: each cell's text formatted by
// its data type, group ids named, rows coloured by the view's value map,
// then the local sort.
#include <cstdlib>
#include <map>

#include "csadapter.h"
#include "csfldinst.h"
#include "cspref.h"
#include "csschema.h"
#include "csvalue.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "schemaview.h"
#include "usrtable.h"
#include "zfcdispinst.h"
#include "zfcpropid.h"
#include "zfcserver.h"
#include "zfctable.h"
#include "zfcvuitext.h"

namespace {

bool IsGroupListId(ZQInternalId id) {
  return id == 104 || id == 112 || (id >= 2000 && id <= 2199) || (id >= 60000 && id <= 60999);
}
bool IsDynamicGroupListId(ZQInternalId id) { return id == 112 || (id >= 60000 && id <= 60999); }

int Precision(CZQBaseField* data, uint32_t type) {
  CZQDataField* field = data ? data->AsDataField() : nullptr;
  if (!field || field->GetFieldLimit().GetDataType() != type) return -1;
  const ZQFieldLimitStruct& limit = field->GetFieldLimit().GetLimitStruct();
  return type == ZQDATA_TYPE_REAL ? limit.u.realLimits.precision : limit.u.decimalLimits.precision;
}

}  // namespace

bool UsrTableSymbol::FormatCell(CZQValueStruct& value, CZQColumnField& column, CCSFieldInstance& instance,
                                CGNString& text, long& number, bool& asNumber) {
  asNumber = false;
  text.Empty();
  CZQBaseField* data = column.GetDataField();
  CMDIFormDoc* doc = m_pView->GetDocument();
  CAppAdapter* session = doc->GetSession();
  CUserPreferences* prefs = session->GetWorkspace()->GetPreferences();
  const int dateMode = prefs ? atoi(prefs->DispDateMode) : 1;
  if (data && IsGroupListId(data->GetFieldId()) && value.IsCharOrDiary()) {
    CGNString server;
    SourceServer(*GetTableField(), &server);
    CCSGroupValue groups(server, session, true, IsDynamicGroupListId(data->GetFieldId()));
    groups.Assign(value);
    groups.ToText(text, doc->GetSchema());
    return true;
  }
  CZQValueStruct shown(value);
  switch (value.GetDataType()) {
    case ZQDATA_TYPE_REAL: {
      const int precision = Precision(data, ZQDATA_TYPE_REAL);
      shown.SetPrecision(precision == -1 ? 6 : precision);
      break;
    }
    case ZQDATA_TYPE_DECIMAL: shown.SetPrecision(Precision(data, ZQDATA_TYPE_DECIMAL)); break;
    case ZQDATA_TYPE_ENUM: {
      if (!IsStaticColumn(column, instance)) {
        number = long(value.GetEnumIndex());
        asNumber = true;
        return true;
      }
      CCSFieldInstance* own = column.GetDataSource() == 1 ? ColumnInstance(long(column.GetDataFieldId())) : nullptr;
      CZQNameList names;
      if (own) own->GetFieldLimit().GetEnumNames(names);
      else if (data && data->AsDataField()) data->AsDataField()->GetFieldLimit().GetEnumNames(names);
      shown.SetEnumNames(names);
      break;
    }
    case ZQDATA_TYPE_TIME: {
      // The date-time style of the shown field: the form's own for a
      // column of the form, else the source form's field in its view.
      uint32_t style = 0;
      CCSFieldInstance* own = column.GetDataSource() == 1 ? ColumnInstance(long(column.GetDataFieldId())) : nullptr;
      if (own && own->GetField()) own->GetField()->GetDisplayPropInt(own->GetVui(), ZQProp::kDateTimeStyle, style);
      else if (data) data->GetDisplayPropInt(data->GetDispInstList().GetCurrentVui(), ZQProp::kDateTimeStyle, style);
      CCSTimeValue time;
      time.Assign(value);
      time.SetDateFormat(dateMode);
      time.GetDisplayText(text, int(style), -1, 0);
      return true;
    }
    case ZQDATA_TYPE_DATE: shown.SetDateFormat(dateMode); break;
    default: break;
  }
  shown.GetDisplayText(text);
  return true;
}

void UsrTableSymbol::FillGrid() {
  CZQTableData* rows = Rows();
  CCSFieldInstance* table = GetTableField();
  CZQTableField* def = table && table->GetField() ? table->GetField()->AsTableField() : nullptr;
  if (!rows || !rows->IsLoaded() || !def) {
    SetUnloaded(1);
    SelectTableRow(0, 0);
    return;
  }
  const BOOL oldLock = LockUpdate(TRUE);
  RemoveAllRows();
  // The fill leaves no row current.
  SelectTableRow(0, 0);
  CZQColumnFieldPtrList columns;
  GetViewColumns(*table, columns);
  const ZQInternalId colourField = m_pColourMap ? m_pColourMap->GetFieldId() : 0;
  const int screenReader = ScreenReaderMode();
  for (int i = 0; i < rows->GetCount(); ++i) {
    CZQEntryListFieldValueItem* row = rows->GetItem(i);
    const unsigned long key = static_cast<unsigned long>(i + 1);
    AppendRow(key);
    for (int j = 0; j < columns.GetCount(); ++j) {
      CZQColumnField* column = columns.GetItem(j);
      CCSFieldInstance* instance = column ? ColumnInstance(long(column->GetFieldId())) : nullptr;
      CZQValueStruct value;
      if (!instance || FindColumn(long(column->GetFieldId())) < 0 ||
          !GetTableCellValue(row, column->GetFieldId(), value, def, false) || value.IsNull())
        continue;
      CGNString text;
      long number = 0;
      bool asNumber = false;
      FormatCell(value, *column, *instance, text, number, asNumber);
      const long colKey = long(column->GetFieldId());
      if (asNumber) {
        SetCellNumber(key, colKey, number, 0);
        if (GetColumnKind(FindColumn(colKey)) == kRadio) FitRadioRowHeight(FindGridRow(key), FindColumn(colKey) + 1);
      } else {
        const int decorate = screenReader && IsStaticColumn(*column, *instance);
        SetCellTextDecorated(key, colKey, text, 0, decorate, long(i + 1));
      }
    }
    CZQValueStruct mapped;
    int32_t colour = 0;
    if (colourField && GetTableCellValue(row, colourField, mapped, def, true) &&
        (mapped.IsNull() ? m_pColourMap->GetNullValue(colour)
                         : mapped.GetDataType() == ZQDATA_TYPE_ENUM &&
                               m_pColourMap->Lookup(int32_t(mapped.GetEnumIndex()), colour)))
      SetRowColor(key, COLORREF(colour));
  }
  SortRows(0);
  SetUnloaded(0);
  LockUpdate(oldLock);
  if (!oldLock) Redraw();
  FitColumnsToWidth();
}

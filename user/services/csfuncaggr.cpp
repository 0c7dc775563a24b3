// The aggregate functions: the minimum and maximum of the arguments, and
// the sum, count, average, minimum and maximum of a table column over the
// rows its table holds.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "csfldinst.h"
#include "csfunccall.h"
#include "csmsg.h"
#include "cssetfields.h"
#include "cssrccache.h"
#include "csvalarith.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "cswinadapter.h"
#include "zfcassign.h"
#include "zfcassignsrc.h"
#include "zfclimit.h"
#include "zfclist.h"
#include "zfcqual.h"
#include "zfcschma.h"
#include "zfctable.h"

namespace {

// The field type code of the arguments of MIN and MAX: the target's when
// the values are cached for a Set Fields action; otherwise the first
// argument's own, evaluated on the open window.
bool FnMinMaxKind(CFunctionCall& call, int& nKind)
{
  if (call.context.IsCaching()) {
    CCSFieldInstance* pTarget = call.fields.FindField(call.targetId);
    nKind = pTarget ? pTarget->GetDataKind() : 0;
    return true;
  }
  CZQAssignStruct* pFirst = call.function.GetParameter(0);
  CZQValueStruct probe;
  CZQStatusList probeStatus;
  bool bAvailable = true;
  if (!pFirst || !EvaluateAssignment(call.context, call.targetId, call.window, 0, probe, *pFirst, call.fields,
                                     probeStatus, bAvailable) ||
      !bAvailable) {
    call.status.AddMessage(IDS_MINMAX_IN_PUSH_FIELDS, ZQRETURN_ERROR);
    return false;
  }
  nKind = FieldTypeFromDataType(probe.GetDataType());
  return true;
}

bool FnMinMax(CFunctionCall& call)
{
  const bool bMax = call.Code() == ZQFUNCTION_MAX;
  if (call.Count() == 0)
    return call.Fail();
  int nKind = 0;
  if (!FnMinMaxKind(call, nKind))
    return false;
  CZQValueStruct running;
  if (!call.Evaluate(0, nKind, running))
    return call.Fail();
  CCSSchema* pForm = call.window.GetSchema();
  for (uint32_t i = 1; i < call.Count(); ++i) {
    CZQValueStruct next;
    if (!call.Evaluate(i, nKind, next))
      return false;
    if (running.IsNull() || next.IsNull())
      return true;
    ResolveKeywordValue(running, pForm, true, nullptr);
    ResolveKeywordValue(next, pForm, true, nullptr);
    // MAX takes the new value unless the running one is greater: of two
    // equal values it keeps the later.
    const bool bGreater = running.IsGreater(next);
    if (bMax ? !bGreater : bGreater)
      running = next;
  }
  if (running.IsNull())
    return true;
  call.FillValue(running);
  return true;
}

// The rows of a table field when they are loaded for use; null otherwise.
CZQTableData* FnUsableRows(CCSFieldInstance& table)
{
  auto* pRows = dynamic_cast<CZQTableData*>(table.GetTableRows());
  return pRows && pRows->IsLoaded() ? pRows : nullptr;
}

// A cell ready for computing: keywords resolved, decimals and currencies
// read again through their value kinds.
void FnPrepareCell(CZQValueStruct& value, CCSSchema* pForm)
{
  ResolveKeywordValue(value, pForm, true, nullptr);
  const uint32_t type = value.GetDataType();
  if (type != ZQDATA_TYPE_DECIMAL && type != ZQDATA_TYPE_CURRENCY)
    return;
  std::unique_ptr<CCSValue> pKind(CreateValueByKind(type == ZQDATA_TYPE_DECIMAL ? 15 : 19));
  if (!pKind || !pKind->Assign(value))
    return;
  CGNString text;
  pKind->ToText(text);
  if (type == ZQDATA_TYPE_DECIMAL)
    value.SetDecimalFromText(text);
  else
    value.SetCurrencyFromText(text);
}

// One column of the window with its table.
struct FnColumn {
  CCSFieldInstance* pColumn;
  CCSFieldInstance* pTable;
  CZQTableData* pRows;

  bool Read(int row, CZQValueStruct& cell) const
  {
    cell = CZQValueStruct();
    CZQTableField* pTableField = pTable->GetField() ? pTable->GetField()->AsTableField() : nullptr;
    return GetTableCellValue(pRows->GetItem(row), pColumn->GetFieldId(), cell, pTableField, false);
  }
};

// The sum of the readable cells; nCells counts those not NULL.
void FnColumnSum(const FnColumn& column, CCSSchema* pForm, CZQValueStruct& sum, int& nCells)
{
  sum.SetNull();
  nCells = 0;
  CZQStatusList status;
  for (int row = 0; row < column.pRows->GetCount(); ++row) {
    CZQValueStruct cell;
    if (!column.Read(row, cell) || cell.IsNull())
      continue;
    ++nCells;
    FnPrepareCell(cell, pForm);
    FnPrepareCell(sum, pForm);
    CZQValueStruct next;
    // Dates, times, keywords and attachments do not add up.
    if (AddValues(next, sum, cell, status))
      sum = next;
  }
}

void FnColumnAverage(const FnColumn& column, CCSSchema* pForm, CZQValueStruct& average)
{
  average.SetNull();
  CZQValueStruct sum;
  int n = 0;
  FnColumnSum(column, pForm, sum, n);
  if (n <= 0 || sum.IsNull())
    return;
  CZQStatusList status;
  switch (sum.GetDataType()) {
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY: {
    char sz[512];
    snprintf(sz, sizeof sz, "%f", strtod(sum.GetCharValue(), nullptr) / n);
    average.SetChar(sz);
    return;
  }
  case ZQDATA_TYPE_KEYWORD:
  case ZQDATA_TYPE_ATTACH:
    return;
  case ZQDATA_TYPE_ENUM:
    average.SetReal(static_cast<double>(sum.GetEnumValue()) / n);
    return;
  default: {
    CZQValueStruct divisor;
    divisor.SetInteger(n);
    if (!ComputeValueArithmetic(average, CZQArithOp::kDivide, sum, divisor, status))
      average.SetNull();
    return;
  }
  }
}

void FnColumnExtreme(const FnColumn& column, CCSSchema* pForm, bool bMax, CZQValueStruct& running)
{
  running.SetNull();
  if (column.pRows->GetCount() == 0 || !column.Read(0, running))
    return;
  for (int row = 1; row < column.pRows->GetCount(); ++row) {
    CZQValueStruct cell;
    if (!column.Read(row, cell) || cell.IsNull())
      continue;
    if (running.IsNull()) {
      running = cell;
      continue;
    }
    FnPrepareCell(running, pForm);
    FnPrepareCell(cell, pForm);
    if (bMax ? !running.IsGreater(cell) : !running.IsLess(cell))
      running = cell;
  }
  CZQDataField* pData = column.pColumn->GetDataFieldOrColumnData();
  if (running.GetDataType() == ZQDATA_TYPE_CURRENCY && pData) {
    CGNString amount, code;
    int32_t date = 0;
    running.GetCurrencyParts(amount, code, date);
    int precision = -1;
    pData->GetFieldLimit().GetAllowedCurrencyPrecision(code, precision);
    running.SetPrecision(precision);
  }
}

// The count of rows (a table) or of cells that are readable and not NULL
// (a column); NULL for other fields and rows not loaded.
bool FnCount(CFunctionCall& call, CCSFieldInstance& field)
{
  CZQBaseField* pDefinition = field.GetField();
  const int type = pDefinition ? pDefinition->GetFieldType() : 0;
  int32_t n = 0;
  if (type == kFieldTypeTable) {
    CZQTableData* pRows = FnUsableRows(field);
    if (!pRows)
      return true;
    n = pRows->GetCount();
  } else if (type == kFieldTypeColumn) {
    CZQColumnField* pColumn = pDefinition->AsColumnField();
    CCSFieldInstance* pTable = call.fields.FindField(pColumn->GetParentFieldId());
    if (!pTable)
      return false;
    FnColumn column{&field, pTable, FnUsableRows(*pTable)};
    if (!column.pRows)
      return true;
    CZQValueStruct cell;
    for (int row = 0; row < column.pRows->GetCount(); ++row)
      if (column.Read(row, cell) && !cell.IsNull())
        ++n;
  } else {
    return true;
  }
  CZQValueStruct count;
  count.SetInteger(n);
  call.FillValue(count);
  return true;
}

bool FnColumnFunction(CFunctionCall& call)
{
  const uint32_t code = call.Code();
  CZQAssignStruct* pArgument = call.function.GetParameter(0);
  CZQAssignFieldStruct* pReference = call.Count() == 1 && pArgument ? pArgument->GetField() : nullptr;
  CCSFieldInstance* pField = pReference ? call.fields.FindField(pReference->GetFieldId()) : nullptr;
  if (!pField)
    return call.Fail();
  if (code == kFunctionColumnCount)
    return FnCount(call, *pField);
  CZQColumnField* pColumn = pField->GetField() ? pField->GetField()->AsColumnField() : nullptr;
  CCSFieldInstance* pTable = pColumn ? call.fields.FindField(pColumn->GetParentFieldId()) : nullptr;
  if (!pTable)
    return call.Fail();
  FnColumn column{pField, pTable, FnUsableRows(*pTable)};
  CZQValueStruct value;
  CCSSchema* pForm = call.window.GetSchema();
  if (column.pRows) {
    int n = 0;
    switch (code) {
    case kFunctionColumnSum:
      FnColumnSum(column, pForm, value, n);
      break;
    case kFunctionColumnAverage:
      FnColumnAverage(column, pForm, value);
      break;
    default:
      FnColumnExtreme(column, pForm, code == kFunctionColumnMax, value);
      break;
    }
  }
  if (!value.IsNull())
    call.FillValue(value);
  return true;
}

}  // namespace

bool EvaluateAggregateFunction(CFunctionCall& call)
{
  if (call.Code() == ZQFUNCTION_MIN || call.Code() == ZQFUNCTION_MAX)
    return FnMinMax(call);
  return FnColumnFunction(call);
}

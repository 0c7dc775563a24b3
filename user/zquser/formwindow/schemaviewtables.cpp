// The form view's side of its table fields: refreshing a table by id
// through its refresh mark, loading the marked tables, and marking the cell
// the user edited in a table.
#include "csfldinst.h"
#include "csschema.h"
#include "formdoc.h"
#include "schemaview.h"
#include "symbase.h"
#include "usrtablerows.h"

bool CMDISchemaView::LoadMarkedTables()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return true;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CUsrTableGrid* pTable = GetTableGridOf(fields.GetItem(i));
    if (pTable && !pTable->RefreshIfMarked(0))
      return false;
  }
  return true;
}

bool RefreshTableById(CCSFieldInstance* pField, int clear)
{
  CUsrTableGrid* pTable = GetTableGridOf(pField);
  if (!pTable)
    return false;
  pTable->MarkForRefresh();
  if (pTable->RefreshIfMarked(clear))
    return true;
  pTable->ClearRows();
  return false;
}

LRESULT OnTableCellEdited(LPARAM symbol)
{
  if (auto* pTable = dynamic_cast<CUsrTableGrid*>(reinterpret_cast<SymbolBase*>(symbol)))
    pTable->MarkCurrentCellChanged();
  return 1;
}

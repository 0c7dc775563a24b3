// A field's table symbol, and the tables of a form loaded at a page's
// first showing.
#include "usrtablerows.h"

#include "csfldinst.h"
#include "csschema.h"
#include "symbase.h"
#include "zfcpropid.h"
#include "zfcschma.h"

CUsrTableRows* GetTableRowsOf(CCSFieldInstance* pField)
{
  return pField ? dynamic_cast<CUsrTableRows*>(static_cast<SymbolBase*>(pField->GetWindowLink())) : nullptr;
}

CUsrTableGrid* GetTableGridOf(CCSFieldInstance* pField)
{
  return pField ? dynamic_cast<CUsrTableGrid*>(static_cast<SymbolBase*>(pField->GetWindowLink())) : nullptr;
}

void LoadTablesOnFirstShow(CCSSchema& form)
{
  CCSFieldInstanceList& fields = form.GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.GetItem(i);
    CZQBaseField* pDefinition = pField ? pField->GetField() : nullptr;
    if (!pDefinition || !pDefinition->AsTableField())
      continue;
    uint32_t refresh = 0;
    pDefinition->GetDisplayPropInt(pField->GetVui(), ZQProp::kTableRefresh, refresh);
    CUsrTableRows* pTable = GetTableRowsOf(pField);
    if (refresh != 0 && pTable && !pTable->HasLoadedRows())
      pTable->LoadRows();
  }
}

// The tables of a form loaded at a page's first showing.
#include "usrtablerows.h"

#include "csfldinst.h"
#include "csschema.h"
#include "symbase.h"
#include "zfcpropid.h"
#include "zfcschma.h"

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
    auto* pTable = dynamic_cast<CUsrTableRows*>(static_cast<SymbolBase*>(pField->GetWindowLink()));
    if (refresh != 0 && pTable && !pTable->HasLoadedRows())
      pTable->LoadRows();
  }
}

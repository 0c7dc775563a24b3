// The table field's symbol as the form view makes it (symbolmakers.h).
#include "schemaview.h"
#include "symbolmakers.h"
#include "usrtable.h"

namespace {

SymbolBase* MakeTable(CMDISchemaView& view, SymbolList& list, const RECT& bounds, int flag, bool screenReader,
                      CCSFieldInstance& field)
{
  auto* pTable = new UsrTableSymbol(&view, &list, bounds, flag);
  if (screenReader)
    pTable->UseAccessibleFonts();
  if (!pTable->ReadTableOptions(field)) {
    delete pTable;
    return nullptr;
  }
  return pTable;
}

void SyncTable(SymbolBase& table)
{
  if (auto* pTable = dynamic_cast<UsrTableSymbol*>(&table))
    pTable->SyncSelection(false, true);
}

void SetHeader(SymbolBase& table, long columnId, const char* text, bool screenReader)
{
  auto* pTable = dynamic_cast<UsrTableSymbol*>(&table);
  if (!pTable || !pTable->m_hWnd)
    return;
  pTable->SetColumnHeader(columnId, text);
  if (screenReader && !pTable->IsUnloaded())
    pTable->LoadRows(0, 0, 0);
}

}  // namespace

void InstallTableSymbolMakers()
{
  FieldSymbolMakers makers;
  makers.table = MakeTable;
  makers.syncTable = SyncTable;
  makers.columnHeader = SetHeader;
  SetFieldSymbolMakers(makers);
}

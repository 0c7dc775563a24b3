// The session's table commands: each finds the table field of the id in
// the window's fields and hands the command to the field's symbol (the
// field instance's window link), when the field is a table that has one.
#include "cstablecmds.h"
#include "csfldinst.h"
#include "csschema.h"
#include "qdksession.h"
#include "symbase.h"
#include "zfcschma.h"
#include "zfctable.h"

namespace {

CCSTableCommands* TableCommands(CCSFieldInstance* pField)
{
  if (!pField || !pField->GetField() || !pField->GetField()->AsTableField())
    return nullptr;
  return dynamic_cast<CCSTableCommands*>(static_cast<SymbolBase*>(pField->GetWindowLink()));
}

CCSTableCommands* FindTable(CCSFieldInstanceList& fields, unsigned long fieldId)
{
  return TableCommands(fields.FindField(ZQInternalId(fieldId)));
}

}  // namespace

void CQDKSession::ReportTable(CCSFieldInstanceList& fields, unsigned long fieldId)
{
  if (CCSTableCommands* pTable = FindTable(fields, fieldId))
    pTable->ReportRows();
}

void CQDKSession::SelectAllTableRows(CCSFieldInstanceList& fields, unsigned long fieldId)
{
  if (CCSTableCommands* pTable = FindTable(fields, fieldId))
    pTable->SelectAllRows(true);
}

void CQDKSession::DeselectAllTableRows(CCSFieldInstanceList& fields, unsigned long fieldId)
{
  if (CCSTableCommands* pTable = FindTable(fields, fieldId))
    pTable->SelectAllRows(false);
}

void CQDKSession::ResetTable(CCSFieldInstanceList& fields, unsigned long fieldId)
{
  if (CCSTableCommands* pTable = FindTable(fields, fieldId))
    pTable->ResetRows();
}

void CQDKSession::NextTableChunk(CCSFieldInstanceList& fields, unsigned long fieldId)
{
  if (CCSTableCommands* pTable = FindTable(fields, fieldId))
    pTable->NextRowChunk();
}

void CQDKSession::PreviousTableChunk(CCSFieldInstanceList& fields, unsigned long fieldId)
{
  if (CCSTableCommands* pTable = FindTable(fields, fieldId))
    pTable->PreviousRowChunk();
}

bool CQDKSession::GetTableRowState(CGNString& text, CCSFieldInstance* pColumn)
{
  text.Empty();
  CZQColumnField* pDefinition = pColumn && pColumn->GetField() ? pColumn->GetField()->AsColumnField() : nullptr;
  CCSSchema* pForm = pColumn ? pColumn->GetOwnerForm() : nullptr;
  CCSFieldInstance* pTableField =
      pDefinition && pForm ? pForm->GetFieldInstances().FindField(pDefinition->GetParentFieldId()) : nullptr;
  CCSTableCommands* pTable = TableCommands(pTableField);
  int state = 0;
  if (!pTable || !pTable->GetRowState(pTableField->GetCurrentRow(), state))
    return false;
  text.sprintf("%d", state);
  return true;
}

void CQDKSession::LoadTableFromRow(CCSFieldInstanceList& fields, unsigned long fieldId, const CGNString& start,
                                   const CGNString& count)
{
  CCSTableCommands* pTable = FindTable(fields, fieldId);
  long startRow = 1, rows = -1;
  ParseTableRowRange(start, count, startRow, rows);
  if (pTable)
    pTable->LoadFromRow(startRow, rows);
}

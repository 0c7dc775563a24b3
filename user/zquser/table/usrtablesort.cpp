// The table's sort keys of typed cells and its server-side sort: the
// typed keys come from the shared key makers, currencies grouped by the
// codes the form's server knows.
#include "csadapter.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "schemaview.h"
#include "tblsortkeys.h"
#include "usrtable.h"
#include "zfcserver.h"
#include "zfctable.h"

int UsrTableSymbol::MakeDateTimeSortKey(long dateMode, const char* text, CString& key) {
  return TblDateTimeSortKey(dateMode, text, key) ? 1 : 0;
}

int UsrTableSymbol::MakeDecimalSortKey(const char* text, CString& key) { return TblDecimalSortKey(text, key) ? 1 : 0; }

int UsrTableSymbol::MakeTimeSortKey(const char* text, CString& key) { return TblTimeSortKey(text, key) ? 1 : 0; }

int UsrTableSymbol::MakeDateSortKey(const char* text, CString& key) { return TblDateSortKey(text, key) ? 1 : 0; }

int UsrTableSymbol::MakeCurrencySortKey(const char* text, CString& key) {
  CMDIFormDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
  CAppAdapter* session = doc ? doc->GetSession() : nullptr;
  CZQServer* server =
      session && session->GetWorkspace() ? session->GetWorkspace()->GetServer(doc->GetServerName().GetName()) : nullptr;
  CGNStringList codes;
  if (server) {
    CZQCurrencyDetailList& currencies = server->GetCurrencyList();
    for (int i = 0; i < currencies.GetCount(); ++i) codes.AddItem(currencies.GetItem(i)->GetCurrencyCode());
  }
  TblCurrencySortKey(text, codes, key);
  return 1;
}

void UsrTableSymbol::SetServerSort(long key, int ascending) {
  CCSFieldInstance* table = GetTableField();
  CZQTableField* def = table && table->GetField() ? table->GetField()->AsTableField() : nullptr;
  CZQColumnField* column = def ? def->FindColumn(ZQInternalId(key)) : nullptr;
  if (column) TblSetServerSort(m_sortList, column->GetDataFieldId(), ascending);
}

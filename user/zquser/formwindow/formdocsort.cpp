// The form document: the sort of the next search.
#include "formdoc.h"

#include "csadapter.h"
#include "cspref.h"
#include "csworkspace.h"

const char* CMDIFormDoc::GetFormName() const { return m_pSchema ? m_pSchema->GetSchemaName().GetName() : ""; }

bool CMDIFormDoc::LoadSortList(const char* pszForm, const char* pszServer, CZQSortList& sort, int& nKind)
{
  if (m_nSortKind == 2) {
    sort = m_sort;
    nKind = 2;
    return true;
  }
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  sort.RemoveAll(true);
  nKind = 1;
  if (!pPrefs || !pPrefs->GetSortCriteria(pszForm, pszServer, sort, nKind)) {
    sort.RemoveAll(true);
    nKind = 1;
    return false;
  }
  return true;
}

void CMDIFormDoc::SetSortList(const CZQSortList& sort, int nKind)
{
  if (nKind != 2)
    return;
  m_sort = sort;
  m_nSortKind = 2;
}

void CMDIFormDoc::ApplyHeaderSort(CZQSortList& sort, bool bDescending, int nColumn) const
{
  if (nColumn < 0 || nColumn >= m_columns.GetCount())
    return;
  CZQSortList result;
  CZQSortStruct first{m_columns.GetItem(nColumn)->GetFieldId(), bDescending ? uint32_t(ZQSORT_DESCENDING) : ZQSORT_ASCENDING};
  result.Add(&first);
  for (int i = 0; i < sort.GetCount(); ++i)
    result.Add(sort.GetSortAt(i));
  sort = result;
}

// The searches of the Open Window action: the entries a new window shows
// (with the values of its results list's columns, one chunk when its view
// pages the list) and the entry ids a report runs on; then what the user is
// told: the query's own messages, or for no match the message the action
// saved, or 1200.
#include "csalopenwin.h"

#include <cstdlib>

#include "csadapter.h"
#include "csmsg.h"
#include "cspref.h"
#include "csschema.h"
#include "cssetsource.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcentlst.h"
#include "zfcprop.h"
#include "zfcpropid.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zfcsort.h"
#include "zfcvuilist.h"
#include "zfcvuitext.h"

namespace {

// "MaxInQuery" when "LimitItemsReturn" is on, else 0 (no limit).
uint32_t MaximumMatches(CSchemaAdapter& window)
{
  CUserWorkspace* pWorkspace = WorkspaceOf(window);
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  if (!pPrefs || pPrefs->LimitItemsReturn == "0")
    return 0;
  return uint32_t(strtoul(pPrefs->MaxInQuery, nullptr, 10));
}

CZQPropList* ViewProperties(CCSSchema& form)
{
  CZQVui* pVui = form.GetCurrentVui();
  return pVui ? pVui->m_pProps.get() : nullptr;
}

// The number a view property holds; 0 without one.
uint32_t ViewNumber(CCSSchema& form, uint32_t nProp)
{
  CZQPropList* pProps = ViewProperties(form);
  int32_t n = 0;
  uint32_t u = 0;
  if (pProps && pProps->GetPropLong(nProp, n) == 0)
    return n > 0 ? uint32_t(n) : 0;
  if (pProps && pProps->GetPropUnsigned(nProp, u) == 0)
    return u;
  return 0;
}

bool ListsField(CZQEntryListFieldList& columns, ZQInternalId id)
{
  for (int i = 0; i < columns.GetCount(); ++i)
    if (columns.GetItem(i)->GetFieldId() == id)
      return true;
  return false;
}

void AddColumn(CZQEntryListFieldList& columns, CCSSchema& form, ZQInternalId id, uint32_t width)
{
  CZQEntryListFieldStruct column;
  column.SetFieldId(id);
  column.SetWidth(width);
  if (const char* pszName = form.FindFieldNameById(id))
    column.SetLabel(pszName);
  columns.Add(column);
}

// The form's results-list columns; without any, field 8 at 254 or field 1
// at 30; and the field the view's value map reads, at 1, when missing.
void BuildOpenWindowColumns(CCSSchema& form, CZQEntryListFieldList& columns)
{
  if (CZQEntryListFieldList* pOwn = form.GetResultListFields())
    columns = *pOwn;
  if (columns.GetCount() == 0) {
    if (form.FindFieldInstance(8))
      AddColumn(columns, form, 8, 254);
    else
      AddColumn(columns, form, 1, 30);
  }
  char* pszMap = nullptr;
  CZQPropList* pProps = ViewProperties(form);
  if (pProps && pProps->GetPropTextPtr(ZQProp::kValueMap, &pszMap) == 0 && pszMap) {
    CZQValueMapSpec map;
    map.Parse(pszMap);
    if (map.GetFieldId() != 0 && !ListsField(columns, map.GetFieldId()))
      AddColumn(columns, form, map.GetFieldId(), 1);
  }
}

// What the user is told after the search: the query's messages when it
// found entries, failed or the action goes on regardless; else the saved
// no-match message (an error-type one fails the action), or 1200 as a
// warning. A message numbered 0 is not shown.
void ShowSearchOutcome(CSchemaAdapter& window, CZQStatusList& query, bool bFound, bool bFailed, bool bContinue,
                       bool& bError)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  if (!pApp)
    return;
  if (bFound || bContinue || bFailed) {
    if (query.GetCount() > 0)
      pApp->ShowStatusList(query, &window);
    return;
  }
  CZQStatusList noMatch;
  CUserWorkspace* pWorkspace = WorkspaceOf(window);
  if (pWorkspace && pWorkspace->HasSavedStatus()) {
    noMatch.Add(&pWorkspace->GetSavedStatus());
    bError = pWorkspace->GetSavedStatus().GetMessageType() >= ZQRETURN_ERROR;
  } else {
    noMatch.AddMessage(IDS_OPEN_NO_MATCH, ZQRETURN_WARNING);
  }
  if (noMatch.GetItem(0)->GetMessageNum() != 0)
    pApp->ShowStatusList(noMatch, &window);
}

}  // namespace

bool SearchForOpenWindow(CSchemaAdapter& window, CCSSchema& form, CZQEntryListFieldValueList& entries,
                         uint32_t& matches, CZQServer& server, CZQQualifier& qualifier, CZQSortList& sort,
                         const CGNString&, bool& bError, bool bContinue, bool bQuery)
{
  bError = false;
  matches = 0;
  entries.Free();
  if (!bQuery)
    return true;
  CZQEntryListFieldList columns;
  BuildOpenWindowColumns(form, columns);
  ZQEntryListFieldValueList found{};
  CZQStatusList query;
  const uint32_t chunk = ViewNumber(form, ZQProp::kResultsChunkSize);
  const bool ok = chunk > 0 ? form.GetListEntryChunk(server, qualifier, matches, found, sort, query, 0, &columns, chunk)
                            : form.GetListEntryWithFields(server, qualifier, matches, found, sort, query, &columns,
                                                          MaximumMatches(window), 0);
  entries.Assign(found);
  FreeZQEntryListFieldValueList(&found, FALSE);
  ShowSearchOutcome(window, query, entries.GetCount() > 0, !ok, bContinue, bError);
  return ok;
}

bool SearchEntryIdsForOpenWindow(CSchemaAdapter& window, CCSSchema* pForm, CZQEntryListList& entries,
                                 CZQServer& server, CZQQualifier& qualifier, CZQSortList& sort,
                                 const CGNString& formName, bool& bError, bool bContinue)
{
  bError = false;
  CZQEntryListFieldList columns;
  CZQEntryListFieldStruct column;
  column.SetFieldId(1);
  column.SetWidth(1);
  columns.Add(column);
  ZQSortList apiSort{0, nullptr};
  sort.Export(&apiSort);
  CZQStatusList query;
  const uint32_t maximum = MaximumMatches(window);
  const bool ok =
      pForm ? pForm->GetListEntry(server, qualifier, entries, query, &apiSort, maximum, &columns, nullptr, 0, 0)
            : server.GetListEntry(CZQNameType(formName), qualifier, entries, query, &apiSort, maximum, &columns,
                                  nullptr, 0, 0);
  ShowSearchOutcome(window, query, entries.GetCount() > 0, !ok, bContinue, bError);
  return ok;
}

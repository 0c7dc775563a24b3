// The player's operations for the steps: the working form, the search of
// the last Query step, windows on its matches, and requests deleted,
// modified or created without a window.
#include "csmacplay.h"

#include <cstdlib>

#include "csadapter.h"
#include "csalengine.h"
#include "csfldinst.h"
#include "csmacadapter.h"
#include "csmacres.h"
#include "cspref.h"
#include "csqualparse.h"
#include "csschema.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcentry.h"
#include "zfcprop.h"
#include "zfcpropid.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zfcvuilist.h"
#include "zqfree.h"

namespace {

const uint32_t kNoMatches = 1200, kModifyAllFailed = 1549;

// The number a view property holds (integer or unsigned); 0 without one.
long ViewNumber(CCSSchema& form, uint32_t nProp)
{
  CZQVui* pVui = form.GetCurrentVui();
  CZQPropStruct* pProp = pVui && pVui->m_pProps ? pVui->m_pProps->FindProp(nProp) : nullptr;
  if (!pProp)
    return 0;
  int32_t n = 0;
  if (pProp->GetLong(nProp, n) == 0)
    return n;
  uint32_t u = 0;
  if (pProp->GetUnsigned(nProp, u) == 0)
    return long(u);
  char szText[32] = {};
  pProp->GetText(nProp, szText, sizeof szText);
  return strtol(szText, nullptr, 10);
}

}  // namespace

const char* CCSMacroPlayer::GetOperationName(int nCode)
{
  switch (nCode) {
  case 0: return "UNKNOWN";
  case 1: return "CREATE";
  case 2: return "QUERY";
  case 3: return "GET";
  case 4: return "SET";
  case 5: return "SET ALL";
  case 8: return "DIALOG";
  default: return "";
  }
}

CZQServer* CCSMacroPlayer::GetWorkingServer() const
{
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetServer(m_serverName) : nullptr;
}

bool CCSMacroPlayer::OpenSchema(const char* pszForm, const char* pszServer, CZQStatusList& status)
{
  if (m_pForm && m_formName == pszForm && m_serverName == pszServer)
    return true;
  m_pForm = std::make_unique<CCSSchema>(m_pSession);
  m_formName = pszForm;
  m_serverName = pszServer;
  return m_pForm->Open(pszForm, nullptr, pszServer, status);
}

int CCSMacroPlayer::GetMatchCount() const
{
  return m_bOldCurrent ? m_oldList.GetCount() : int(m_list.numItems);
}

void CCSMacroPlayer::ClearMatches()
{
  m_oldList.Free();
  FreeZQEntryListFieldValueList(&m_list, false);
  m_list = ZQEntryListFieldValueList{0, nullptr};
}

bool CCSMacroPlayer::GetMatchEntryId(int nIndex, CZQEntryId& id) const
{
  if (nIndex < 0 || nIndex >= GetMatchCount())
    return false;
  if (m_bOldCurrent)
    id = m_oldList.GetItem(nIndex)->GetEntryId();
  else
    id.Assign(m_list.items[nIndex].entryId);
  return true;
}

bool CCSMacroPlayer::BuildResultFieldList(CZQEntryListFieldList& fields)
{
  bool bMade = false;
  if (CZQEntryListFieldList* pOwn = m_pForm->GetResultListFields())
    fields = *pOwn;
  if (fields.GetCount() == 0) {
    const ZQInternalId id = m_pForm->FindFieldInstance(8) ? 8 : 1;
    CZQEntryListFieldStruct column;
    column.SetFieldId(id);
    column.SetWidth(80);
    const char* pszName = m_pForm->FindFieldNameById(id);
    column.SetLabel(pszName ? pszName : "");
    fields.Add(column);
    bMade = true;
  }
  CZQVui* pVui = m_pForm->GetCurrentVui();
  CZQPropStruct* pExtra = pVui && pVui->m_pProps ? pVui->m_pProps->FindProp(ZQProp::kResultExtraField) : nullptr;
  if (pExtra) {
    char szText[256] = {};
    pExtra->GetText(ZQProp::kResultExtraField, szText, sizeof szText);
    ZQInternalId id = ZQInternalId(strtoul(szText, nullptr, 10));
    if (!id)
      id = m_pForm->FindFieldIdByName(szText);
    bool bListed = false;
    for (int i = 0; i < fields.GetCount(); ++i)
      bListed = bListed || fields.GetItem(i)->GetFieldId() == id;
    if (id && !bListed) {
      CZQEntryListFieldStruct column;
      column.SetFieldId(id);
      column.SetWidth(1);
      fields.Add(column);
      bMade = true;
    }
  }
  return bMade || fields.GetCount() > 0;
}

void CCSMacroPlayer::SetSortOptions(const char* pszForm, const char* pszServer, const CZQSortList& sort, int nMode)
{
  m_sortForm = pszForm;
  m_sortServer = pszServer;
  m_nSortMode = nMode;
  m_sort = sort;
  m_bSortPending = true;
}

void CCSMacroPlayer::SetNoMatchStatus(const CZQStatusStruct& item)
{
  m_noMatch.RemoveAll(true);
  m_noMatch.AddUnique(item);
  // The windows the macro searches in say it in place of 1200 too.
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (pWorkspace) {
    pWorkspace->SetSavedStatus(item);
    m_bSavedNoMatch = true;
  }
}

void CCSMacroPlayer::ReportNoMatches()
{
  if (!m_pSession)
    return;
  if (m_noMatch.GetCount() > 0) {
    if (m_noMatch.GetItem(0)->GetMessageNum() != 0)
      m_pSession->ShowStatusList(m_noMatch, m_pSession->GetCurrentWindow());
    return;
  }
  CZQStatusList warning;
  warning.AddMessage(kNoMatches, 1);
  m_pSession->ShowStatusList(warning, m_pSession->GetCurrentWindow());
}

bool CCSMacroPlayer::PrepareQuery(CZQQualifier& qualifier, CZQStatusList& status)
{
  CCSMacroSchemaAdapter adapter(m_pSession, m_formName, m_serverName);
  adapter.SetSchema(m_pForm.get());
  CCSFieldInstanceList& fields = m_pForm->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    if (fields.GetItem(i)->GetField())
      fields.GetItem(i)->ClearValue();
  }
  CFieldIdTextList none;
  CFieldIdTextList& values = m_pQueryValues ? *m_pQueryValues : none;
  adapter.ApplyFieldTexts(values);
  if (m_pQueryText && !m_pQueryText->IsEmpty())
    adapter.SetFieldText(1005, *m_pQueryText);
  if (CActiveLinkEngine* pEngine = m_pForm->GetActiveLinkEngine()) {
    if (!pEngine->OnQuery(adapter, fields))
      return false;
  }

  // The search takes what the fields hold after the workflow; a NULL
  // keyword stays for a field the workflow left empty.
  CFieldIdTextList after;
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& field = *fields.GetItem(i);
    const ZQInternalId id = field.GetFieldId();
    if (!field.GetField() || id == 1005)
      continue;
    CGNString text;
    field.GetValueText(text);
    if (!text.IsEmpty()) {
      after.AddItem(CZQInternalId(id), text);
      continue;
    }
    for (int j = 0; j < values.GetCount(); ++j) {
      CZQInternalId given;
      CGNString givenText;
      values.GetAt(j, given, givenText);
      if (given.GetId() == id && givenText == "$NULL$")
        after.AddItem(given, givenText);
    }
  }
  values = after;
  CGNString advanced(m_pQueryText ? static_cast<const char*>(*m_pQueryText) : "");
  return m_pForm->BuildQueryQualification(qualifier, values, advanced, status, false);
}

bool CCSMacroPlayer::NeedsQuery(CZQStatusList& status, bool bQuery) const
{
  const char* pszMissing = !m_pForm ? "Set-schema" : bQuery && !HasQuery() ? "Query" : nullptr;
  if (pszMissing)
    status.AddFormattedMessage(IDS_MACRO_STEP_MISSING, pszMissing, 2);
  return pszMissing != nullptr;
}

bool CCSMacroPlayer::NeedsQuery(bool bQuery) const
{
  CZQStatusList status;
  if (!NeedsQuery(status, bQuery))
    return false;
  if (m_pSession)
    m_pSession->ShowStatusList(status, m_pSession->GetCurrentWindow());
  return true;
}

bool CCSMacroPlayer::RunQuery(CZQStatusList& status)
{
  if (NeedsQuery(status, false))
    return false;
  ClearMatches();
  m_nMatches = 0;
  m_pForm->SetOperation(GetOperationName(2));

  CZQSortList sort;
  if (m_bSortPending && m_sortForm == m_formName && m_sortServer == m_serverName) {
    sort = m_sort;
    if (m_nSortMode == 2)
      m_bSortPending = false;
  } else {
    CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
    CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
    int nMode = 3;
    CZQSortList saved;
    if (pPrefs && pPrefs->GetSortCriteria(m_formName, m_serverName, saved, nMode) && nMode != 3)
      sort = saved;
  }
  m_querySort = sort;

  uint32_t nMaximum = 0;
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  if (pPrefs && pPrefs->LimitItemsReturn != "0")
    nMaximum = uint32_t(strtoul(pPrefs->MaxInQuery, nullptr, 10));

  CZQEntryListFieldList fields;
  const bool bFields = BuildResultFieldList(fields);

  CZQServer* pServer = GetWorkingServer();
  if (!pServer)
    return false;
  m_bOldCurrent = pServer->GetMajorVersion() < 4;

  m_qualifier = CZQQualifier();
  if (!PrepareQuery(m_qualifier, status))
    return false;

  bool bFound;
  if (m_bOldCurrent) {
    ZQSortList apiSort{0, nullptr};
    sort.Export(&apiSort);
    bFound = m_pForm->GetListEntry(*pServer, m_qualifier, m_oldList, status, &apiSort, nMaximum,
                                   bFields ? &fields : nullptr, &m_nMatches, 0, 0);
    FreeZQSortList(&apiSort, false);
  } else if (const long nChunk = ViewNumber(*m_pForm, ZQProp::kResultChunkSize)) {
    bFound = m_pForm->GetListEntryChunk(*pServer, m_qualifier, m_nMatches, m_list, sort, status, 0,
                                        bFields ? &fields : nullptr, uint32_t(nChunk));
  } else {
    bFound = m_pForm->GetListEntryWithFields(*pServer, m_qualifier, m_nMatches, m_list, sort, status,
                                             bFields ? &fields : nullptr, nMaximum, 0);
  }
  if (m_bTrace) {
    CGNString format, line;
    format.LoadStringResource(IDS_MACRO_MATCHES);
    line.sprintf(format, unsigned(GetMatchCount()));
    Trace(line, 16, true);
  }
  if (bFound && GetMatchCount() > 0)
    status.RemoveAll(true);
  return bFound;
}

bool CCSMacroPlayer::OpenEntryList(int nPollingInterval)
{
  if (NeedsQuery(true) || !m_pSession)
    return false;
  const bool bNone = GetMatchCount() == 0;
  if (bNone) {
    ReportNoMatches();
    if (m_bFailOnNoMatch)
      return false;
    if (!m_bShowEmptyList)
      return true;
  }
  RewriteQualificationFieldRefs(const_cast<CGNString&>(*m_pQueryText), *m_pForm, 1);
  COpenWindowInfo info;
  info.SetMode(COpenWindowInfo::kSearch);
  // The window searches again: in the macro's order, and without a second
  // no-match message after the one just shown.
  info.SetSortList(&m_querySort);
  info.SetNoMatchSaid(bNone);
  info.SetFieldTexts(*m_pQueryValues);
  info.SetSearchText(*m_pQueryText);
  info.SetMatchCount(int(m_nMatches));
  info.SetQualifier(&m_qualifier);
  if (m_pStart)
    info.SetParentWindowId(m_pStart->GetSchema() ? m_pStart->GetSchema()->GetWindowIdText() : CGNString());
  // The results window searches again with the qualification, and again
  // every interval.
  info.SetPollingInterval(nPollingInterval);
  const bool bOpened = m_pSession->OpenResultsWindow(m_formName, m_serverName, m_qualifier, info);
  m_pCurrent = bOpened ? m_pSession->GetCurrentWindow() : nullptr;
  return bOpened;
}

bool CCSMacroPlayer::SearchInCurrentWindow()
{
  // After a "Form-open: " step no window is current: the session opens a
  // search window of the working form for the matches.
  if (!m_pCurrent) {
    COpenWindowInfo info;
    info.SetOverrideFill(true);
    if (m_pStart && m_pStart->GetSchema())
      info.SetParentWindowId(m_pStart->GetSchema()->GetWindowIdText());
    m_pCurrent = m_pSession->OpenSearchWindow(m_formName, m_serverName, info) ? m_pSession->GetCurrentWindow()
                                                                              : nullptr;
    if (!m_pCurrent)
      return false;
  }
  // The window runs its own search (its "On Query" links, its results
  // pane) with the macro's values and search text.
  m_pCurrent->ApplyFieldTexts(*m_pQueryValues);
  m_pCurrent->SetSearchCriteria(*m_pQueryText, false, false);
  m_pCurrent->RunSearchOrShowResult();
  return true;
}

bool CCSMacroPlayer::OpenFormEntryList(int nPollingInterval)
{
  if (NeedsQuery(true) || !m_pSession)
    return false;
  if (GetMatchCount() == 0) {
    ReportNoMatches();
    if (!m_bShowEmptyList)
      return true;
  }
  RewriteQualificationFieldRefs(const_cast<CGNString&>(*m_pQueryText), *m_pForm, 1);
  // The form window refreshes its results on its own schedule.
  (void)nPollingInterval;
  return SearchInCurrentWindow();
}

bool CCSMacroPlayer::OpenFormModifyIndividual()
{
  if (NeedsQuery(true) || !m_pSession)
    return false;
  if (GetMatchCount() == 0)
    ReportNoMatches();
  if (!SearchInCurrentWindow())
    return false;
  m_pCurrent->SetWindowMode(3);
  return true;
}

bool CCSMacroPlayer::OpenDisplayModify(bool bModify)
{
  if (NeedsQuery(true) || !m_pSession)
    return false;
  if (GetMatchCount() == 0) {
    ReportNoMatches();
    return true;
  }
  CZQEntryIdList entries;
  for (int i = 0; i < GetMatchCount(); ++i) {
    CZQEntryId id;
    GetMatchEntryId(i, id);
    entries.Add(id.GetIds(), 0);
  }
  m_pForm->SetOperation(GetOperationName(bModify ? 4 : 3));
  COpenWindowInfo info;
  info.SetMode(bModify ? COpenWindowInfo::kModify : COpenWindowInfo::kDisplay);
  info.SetEntryIds(entries);
  info.SetFieldTexts(*m_pQueryValues);
  info.SetSearchText(*m_pQueryText);
  if (m_pStart && m_pStart->GetSchema())
    info.SetParentWindowId(m_pStart->GetSchema()->GetWindowIdText());
  const bool bOpened = bModify ? m_pSession->OpenModifyWindowWithEntries(m_formName, m_serverName, entries, info)
                               : m_pSession->OpenDisplayWindow(m_formName, m_serverName, info);
  m_pCurrent = bOpened ? m_pSession->GetCurrentWindow() : nullptr;
  return bOpened;
}

bool CCSMacroPlayer::ShowStatusHistory()
{
  return m_pCurrent && m_pCurrent->ShowStatusHistory();
}

bool CCSMacroPlayer::DeleteMatches(CZQStatusList& status)
{
  if (NeedsQuery(status, true))
    return false;
  if (GetMatchCount() == 0)
    ReportNoMatches();
  CZQServer* pServer = GetWorkingServer();
  if (!pServer)
    return false;
  for (int i = 0; i < GetMatchCount(); ++i) {
    CZQEntryId id;
    GetMatchEntryId(i, id);
    if (!m_pForm->DeleteEntry(*pServer, id, status))
      return false;
  }
  ClearMatches();
  return true;
}

void CCSMacroPlayer::ApplyStepValues(CFieldIdTextList& values)
{
  CCSFieldInstanceList& fields = m_pForm->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    fields.GetItem(i)->ClearValue();
    fields.GetItem(i)->SetModified(false);
  }
  for (int i = 0; i < values.GetCount(); ++i) {
    CZQInternalId id;
    CGNString text;
    values.GetAt(i, id, text);
    CCSFieldInstance* pField = m_pForm->FindFieldInstance(id.GetId());
    if (!pField)
      continue;
    // A selection may be given by its number, counted from 0.
    if (pField->IsSelection() && text.IsDigitAt(0)) {
      const long n = text.Number();
      CZQDataField* pData = pField->GetDataFieldOrColumnData();
      if (pData && n >= 0 && n < pData->GetEnumNames().GetCount())
        text = const_cast<CZQNameList&>(pData->GetEnumNames()).GetNameAt(int(n))->GetName();
    }
    pField->SetValueFromText(text, 1);
    pField->SetModified(true);
  }
}

bool CCSMacroPlayer::ModifyMatches(CFieldIdTextList& values, CZQStatusList& status)
{
  if (NeedsQuery(status, false))
    return false;
  m_pForm->SetOperation(GetOperationName(5));
  if (GetMatchCount() == 0)
    ReportNoMatches();
  CZQServer* pServer = GetWorkingServer();
  if (!pServer)
    return false;
  for (int i = 0; i < GetMatchCount(); ++i) {
    CZQEntryId id;
    GetMatchEntryId(i, id);
    ApplyStepValues(values);
    if (!m_pForm->ModifyEntry(*pServer, id, 0, status, false, nullptr)) {
      CGNString text;
      id.ToText(text);
      status.AddFormattedMessage(kModifyAllFailed, text, 2);
      return false;
    }
  }
  // A window that shows the matches shows them changed.
  if (m_pCurrent && m_pCurrent->GetFormName() == m_formName && m_pCurrent->GetServerName() == m_serverName)
    m_pCurrent->SearchOrRefresh();
  return true;
}

bool CCSMacroPlayer::SubmitEntry(const char* pszServer, const char* pszForm, CFieldIdTextList& values,
                                 CZQStatusList& status, CZQEntryId& newId)
{
  // The step names its form: a working form of another one would create
  // the request in the wrong form.
  if (!OpenSchema(pszForm, pszServer, status))
    return false;
  m_pForm->SetOperation(GetOperationName(1));
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(pszServer) : nullptr;
  if (!pServer)
    return false;
  ApplyStepValues(values);
  if (m_bTrace) {
    for (int i = 0; i < values.GetCount(); ++i) {
      CZQInternalId id;
      CGNString text;
      values.GetAt(i, id, text);
      const char* pszName = m_pForm->FindFieldNameById(id.GetId());
      CGNString line;
      line.sprintf("%s (%lu) = %s", pszName ? pszName : "", static_cast<unsigned long>(id.GetId()),
                   static_cast<const char*>(text));
      Trace(line, 16, true);
    }
  }
  CCSMacroSchemaAdapter adapter(m_pSession, pszForm, pszServer);
  adapter.SetSchema(m_pForm.get());
  CActiveLinkEngine* pEngine = m_pForm->GetActiveLinkEngine();
  if (pEngine && !pEngine->OnSubmit(adapter, m_pForm->GetFieldInstances()))
    return false;
  if (!m_pForm->CreateEntry(*pServer, newId, status))
    return false;
  if (pEngine)
    pEngine->OnAfterSubmit(adapter, m_pForm->GetFieldInstances());
  return true;
}

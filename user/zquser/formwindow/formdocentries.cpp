// The form document's requests: one request loaded into the form for the
// form view, stepping through the results and through the picked or
// selected requests, the ids an action applies to, and the results emptied
// when the window starts a new request or search.
#include "formdoc.h"

#include <algorithm>

#include "csadapter.h"
#include "csfldinst.h"
#include "cspref.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "formhost.h"
#include "formview.h"
#include "qdkadapter.h"
#include "resultsview.h"
#include "zfcserver.h"

namespace {

// A load's "entry loaded" note is never shown.
constexpr int kMsgEntryLoaded = 75;

}  // namespace

bool CMDIFormDoc::LoadEntry(const CZQEntryId& id, CZQStatusList& status, int report, bool bInteractive, int nServer)
{
  if (m_bHold || !m_pSchema)
    return false;
  CZQServer* pServer = GetServer(nServer);
  if (!pServer)
    return false;
  m_bLoading = true;
  const bool bLoaded = m_pSchema->LoadEntry(*pServer, id, status, nullptr, false, false);
  m_bLoading = false;
  if (!bLoaded) {
    if (report == 1)
      DisplayStatusList(status);
    return false;
  }
  status.RemoveMessage(kMsgEntryLoaded);
  if (report == 1 && bInteractive && status.GetCount() > 0)
    DisplayStatusList(status);
  m_loadTime = pServer->GetControl()->operationTime;
  CCSFieldInstance* pAlertServer = m_bMultiServer ? m_pSchema->FindFieldInstance(kAlertServerField) : nullptr;
  if (pAlertServer && nServer >= 0 && size_t(nServer) < m_alertForms.size()) {
    CGNString text;
    pAlertServer->GetValueText(text);
    if (text == kAlertThisServer) {
      // As loaded: the name is no change of the user's.
      CZQValueStruct name;
      name.SetChar(m_alertForms[size_t(nServer)].server);
      pAlertServer->SetValue(name);
      pAlertServer->SetLoadedValue(name);
    }
  }
  UpdateAllViews(nullptr, kHintLoaded);
  if (!GetView())
    return false;
  if (!bInteractive)
    return true;
  HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  // "On Display" failing does not fail the load.
  RunEvent(FormEvent::kDisplay);
  ::SetCursor(hOld);
  return true;
}

bool CMDIFormDoc::DisplayEntryAt(int nIndex, CZQStatusList& status, int report, bool bInteractive)
{
  if (m_bHold || nIndex < 0 || nIndex >= m_resultIds.GetCount())
    return false;
  m_nCurrent = nIndex;
  int nServer = 0;
  const CZQEntryId* pId = m_resultIds.GetItemAndData(nIndex, nServer);
  if (!pId || !GetServer(nServer))
    return false;
  // A copy: the load may refill the document's lists.
  const CZQEntryId id(*pId);
  return LoadEntry(id, status, report, bInteractive, nServer) && GetView();
}

int CMDIFormDoc::GetNextIndex() const { return m_nCurrent + 1 < m_resultIds.GetCount() ? m_nCurrent + 1 : 0; }

int CMDIFormDoc::GetPreviousIndex() const
{
  return m_nCurrent - 1 >= 0 ? m_nCurrent - 1 : std::max(m_resultIds.GetCount() - 1, 0);
}

int CMDIFormDoc::FindEntryIndex(const CZQEntryId& id) const
{
  for (int i = 0; i < m_resultIds.GetCount(); ++i)
    if (m_resultIds.GetItem(i)->IsEqual(id.GetIds()))
      return i;
  return -1;
}

bool CMDIFormDoc::GetEntryIdAt(int nIndex, CZQEntryId& id, int& nServer) const
{
  if (nIndex < 0 || nIndex >= m_resultIds.GetCount())
    return false;
  id = *m_resultIds.GetItemAndData(nIndex, nServer);
  return true;
}

namespace {

// The position of the id in the list, -1 when absent; a remembered
// position above 0 that holds it wins.
int FindPicked(const CZQEntryIdList& list, const CZQEntryId& id, int nRemembered)
{
  if (nRemembered > 0 && nRemembered < list.GetCount() && list.GetItem(nRemembered)->IsEqual(id.GetIds()))
    return nRemembered;
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetItem(i)->IsEqual(id.GetIds()))
      return i;
  return -1;
}

}  // namespace

int CMDIFormDoc::GetNextPicked(int nIndex)
{
  if (nIndex < 0 || nIndex >= m_resultIds.GetCount())
    return -1;
  const CZQEntryIdList& steps = m_pickedIds.GetCount() > 0 ? m_pickedIds : m_selectedIds;
  const int nPosition = FindPicked(steps, *m_resultIds.GetItem(nIndex), m_nLastPicked);
  const int nNext = nPosition + 1 < steps.GetCount() ? nPosition + 1 : 0;
  m_nLastPicked = nNext;
  if (nNext >= steps.GetCount())
    return nNext;
  return FindEntryIndex(*steps.GetItem(nNext));
}

int CMDIFormDoc::GetPreviousPicked(int nIndex)
{
  if (nIndex < 0 || nIndex >= m_resultIds.GetCount())
    return -1;
  const CZQEntryIdList& steps = m_pickedIds.GetCount() > 0 ? m_pickedIds : m_selectedIds;
  const int nPosition = FindPicked(steps, *m_resultIds.GetItem(nIndex), m_nLastPicked);
  // A request outside the step list has no neighbour there.
  if (nPosition < 0)
    return -1;
  const int nPrevious = nPosition == 0 ? steps.GetCount() - 1 : nPosition - 1;
  m_nLastPicked = nPrevious;
  return FindEntryIndex(*steps.GetItem(nPrevious));
}

CZQEntryIdList* CMDIFormDoc::GetActionRowIds()
{
  if (m_nShownIndex == -2)
    return &m_selectedIds;
  m_currentIds.Free();
  const CZQEntryId* pId = GetEntryIdOf(m_nShownIndex);
  if (!pId)
    return &m_currentIds;
  int nPosition = 0;
  const int nServer = m_bMultiServer ? MapAlertIndex(m_nShownIndex, nPosition) : 0;
  m_currentIds.Add(pId->GetIds(), nServer < 0 ? 0 : nServer);
  return &m_currentIds;
}

CZQEntryIdList* CMDIFormDoc::GetTargetIds()
{
  return m_nShownIndex == -1 || m_nShownIndex == -2 ? &m_selectedIds : GetActionRowIds();
}

void CMDIFormDoc::ClearResults()
{
  m_selectedIds.Free();
  m_nShownIndex = -1;
  if (CMDIFormView* pView = GetFormView())
    if (CResultsView* pResults = pView->GetResultsPaneView())
      pResults->ClearResults();
  m_entries.Free();
  DropWaitingRowTexts();
  m_received.Free();
  m_values.Free();
  m_resultIds.Free();
}

// The recorder's searches and its output pass (see csmacrec.h): the steps of
// each window together, in the order of the windows' numbers, a window
// whose steps need its form open opened and left around them, and repeated
// Set-schema and Report steps folded into the one before.
#include "csmacrec.h"

#include "csadapter.h"
#include "csfldinst.h"
#include "csmacsearch.h"
#include "csmacwindow.h"
#include "csqualparse.h"
#include "csschema.h"
#include "cswinadapter.h"
#include "genlist.h"

namespace {

// The window's fields that hold a value, as the recorder writes them.
CFieldIdTextList CollectWindowValues(CSchemaAdapter& window)
{
  CFieldIdTextList values;
  CCSSchema* pForm = window.GetSchema();
  if (!pForm)
    return values;
  CCSFieldInstanceList& fields = pForm->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.GetItem(i);
    CGNString text;
    pField->GetValueText(text);
    if (!text.IsEmpty())
      values.AddItem(CZQInternalId(pField->GetFieldId()), text);
  }
  return values;
}

}  // namespace

void CCSMacroRecorder::RecordSearch(CSchemaAdapter* pWindow, const CFieldIdTextList& values, const char* pszSearch,
                                    int nPollingInterval)
{
  if (!IsRecording() || !pWindow)
    return;
  SetCurrentWindow(pWindow);
  AddAction(std::make_unique<CCSMacroSetSchemaAction>(pWindow->GetFormName(), pWindow->GetServerName()));
  CGNString search(pszSearch);
  if (CCSSchema* pForm = pWindow->GetSchema())
    RewriteQualificationFieldRefs(search, *pForm, 0);
  AddAction(std::make_unique<CCSMacroQueryAction>(values, search, true));
  AddAction(std::make_unique<CCSMacroFormEntryListAction>(unsigned(nPollingInterval)));
}

void CCSMacroRecorder::RecordSearchModify(CSchemaAdapter* pWindow, const CFieldIdTextList& values,
                                          const char* pszSearch)
{
  if (!IsRecording() || !pWindow)
    return;
  RecordSearch(pWindow, values, pszSearch, 0);
  AddAction(std::make_unique<CCSMacroFormModifyIndividualAction>());
}

CGNString CCSMacroRecorder::GetMacroText()
{
  AddUntouchedWindows();
  BuildOutput();
  RemoveRepeats(160);
  RemoveRepeats(110);
  return m_output.GetText();
}

void CCSMacroRecorder::AddUntouchedWindows()
{
  // Without a source no window is known to be open still: each group
  // ends as a closed window's does.
  if (!m_pWindowSource) {
    for (RecordedWindow& recorded : m_windows)
      recorded.pWindow = nullptr;
    return;
  }
  if (!IsRecording())
    return;
  CGNList open;
  m_pWindowSource->GetFormWindows(open);
  CSchemaAdapter* pCurrent = m_pWindow;
  for (int i = 0; i < open.GetCount(); ++i) {
    auto* pWindow = reinterpret_cast<CSchemaAdapter*>(open.GetItem(i));
    if (!pWindow || pWindow->GetCreationTime() < m_started)
      continue;
    bool bRecorded = false;
    for (const RecordedWindow& recorded : m_windows)
      bRecorded = bRecorded || recorded.id == pWindow->GetNumber();
    if (bRecorded)
      continue;
    const CGNString form(pWindow->GetFormName()), server(pWindow->GetServerName());
    const int nMode = pWindow->GetWindowMode();
    const CFieldIdTextList values = CollectWindowValues(*pWindow);
    m_pWindow = pWindow;
    AddAction(std::make_unique<CCSMacroSetSchemaAction>(form, server));
    AddAction(std::make_unique<CCSMacroFormOpenAction>());
    AddAction(std::make_unique<CCSMacroQuerySubmitAction>(nMode == 0, form, server, values, true));
    AddAction(std::make_unique<CCSMacroFormFinalAction>(nMode, values));
  }
  m_pWindow = pCurrent;
  // A window that has closed keeps its number; its entry goes.
  for (RecordedWindow& recorded : m_windows) {
    bool bOpen = false;
    for (int i = 0; i < open.GetCount() && !bOpen; ++i)
      bOpen = reinterpret_cast<CSchemaAdapter*>(open.GetItem(i))->GetNumber() == recorded.id;
    if (!bOpen)
      recorded.pWindow = nullptr;
  }
}

void CCSMacroRecorder::BuildOutput()
{
  m_output.Free();
  for (int nNumber = 0; nNumber <= GetWindowCount(); ++nNumber)
    EmitWindowGroup(nNumber);
}

void CCSMacroRecorder::EmitWindowGroup(int nNumber)
{
  bool bOpened = false;
  for (const auto& step : m_steps) {
    if (step->GetWindowNumber() != nNumber)
      continue;
    if (!bOpened && step->NeedsOpenForm()) {
      CCSMacroFormOpenAction open;
      open.SetWindowNumber(nNumber);
      m_output.Add(open);
      bOpened = true;
    }
    m_output.Add(*step);
  }
  if (bOpened)
    m_output.Add(*MakeFormFinal(nNumber));
}

std::unique_ptr<CCSMacroAction> CCSMacroRecorder::MakeFormFinal(int nNumber)
{
  CSchemaAdapter* pWindow = GetNumberedWindow(nNumber);
  std::unique_ptr<CCSMacroAction> final;
  if (pWindow)
    final = std::make_unique<CCSMacroFormFinalAction>(pWindow->GetWindowMode(), CollectWindowValues(*pWindow));
  else
    final = std::make_unique<CCSMacroFormFinalAction>();
  final->SetWindowNumber(nNumber);
  return final;
}

void CCSMacroRecorder::RemoveRepeats(int nStepCode)
{
  CCSMacroAction* pKept = nullptr;
  for (int i = 0; i < m_output.GetCount();) {
    CCSMacroAction* pStep = m_output.GetAt(i);
    if (pStep->GetStepCode() != nStepCode) {
      ++i;
    } else if (pKept && pKept->Absorbs(*pStep)) {
      m_output.RemoveAt(i);
    } else {
      pKept = pStep;
      ++i;
    }
  }
}

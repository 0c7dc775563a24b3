// The form view base's answers to what its field symbols report: a text
// the user changed marks the request modified (a popup editor's text goes
// into the field at once), Return in a field runs the
// field's "On Return" links (and searches from the request id field of a
// search window when "QueryOnReturn" is "1"), a field without a menu says
// so in the status line, and a view field's page starts a guide.
#include <memory>

#include "appsessions.h"
#include "csadapter.h"
#include "csfldinst.h"
#include "csguide.h"
#include "csmsg.h"
#include "csschema.h"
#include "cswflog.h"
#include "editfield.h"
#include "formdoc.h"
#include "formhost.h"
#include "formtext.h"
#include "qdkadapter.h"
#include "schemaview.h"
#include "symbase.h"
#include "zfcaction.h"
#include "zfcschma.h"
#include "zquserres.h"

namespace {

constexpr int kReturnSearchKind = 2;
constexpr uint32_t kReturnSearchField = 1;
constexpr UINT kReturnSearchCommand = 7303;

}  // namespace

LRESULT CMDISchemaView::OnFieldTextChanged(WPARAM, LPARAM lp)
{
  auto* pSymbol = reinterpret_cast<SymbolBase*>(lp);
  CCSFieldInstance* pField = pSymbol ? FindFieldBySymbol(pSymbol) : nullptr;
  if (!pField || m_bClearingSymbols)
    return 1;
  CGNString typed, shown;
  pSymbol->GetValueText(typed);
  if (pField->GetField() && pField->GetField()->AsDataField())
    pField->GetValueText(shown);
  // A popup editor's OK hands its text to the field at once: the field
  // holds what its box shows, marked modified, as when it is left.
  auto* pEdit = dynamic_cast<EditField*>(pSymbol);
  if (pEdit && (pEdit->IsDiaryEditorOpen() || pEdit->IsTextEditorOpen()) && typed != shown)
    StoreSymbolValue(pField, 1);
  if (typed != shown && !m_bEdited)
    MarkModifiedBy(*pField);
  return 1;
}

void CMDISchemaView::SearchOnReturn(const CCSFieldInstance& field)
{
  CGNString searchOnReturn;
  if (CAppSessions* pApp = GetAppSessions())
    pApp->GetPreferenceSet()->GetPreferenceValue("QueryOnReturn", searchOnReturn, "0", "Query",
                                                 pApp->GetProfileName());
  if (GetWindowKind() == kReturnSearchKind && field.GetFieldId() == kReturnSearchField && searchOnReturn == "1")
    if (CFrameWnd* pFrame = GetParentFrame())
      pFrame->SendMessage(WM_COMMAND, kReturnSearchCommand);
}

LRESULT CMDISchemaView::OnFieldNoMenu(WPARAM, LPARAM lp)
{
  if (lp != 1)
    return 1;
  if (auto* pMain = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
    pMain->SetMessageText(FormatResourceText(IDS_FORM_NO_MENU));
  return 1;
}

LRESULT CMDISchemaView::StartGuideRequest(bool bEntryPoint, WPARAM wp, LPARAM lp)
{
  const char* pszServer = reinterpret_cast<const char*>(wp);
  const char* pszGuide = reinterpret_cast<const char*>(lp);
  CQDKSchemaAdapter* pAdapter = GetSchemaAdapter();
  CCSSchema* pForm = pAdapter ? pAdapter->GetSchema() : nullptr;
  if (!pForm || !pszServer || !pszGuide)
    return 0;
  CZQCallGuideStruct call;
  call.SetServerName(CZQServerNameType(pszServer));
  call.SetGuideName(pszGuide);
  if (!pForm->GetGuideStack())
    pForm->SetGuideStack(std::make_unique<CGuideContext>(pAdapter, pForm));
  CWorkflowLog& log = GetWorkflowLog();
  if (pForm->GetActiveLinkEngine() && log.IsActiveLinkLogOn()) {
    const CGNString function = FormatResourceText(bEntryPoint ? IDS_INVOKE_ENTRY_POINT : IDS_INVOKE_GUIDE);
    CGNString invocation;
    invocation.sprintf("%s(%s,%s)", static_cast<const char*>(function), pszServer, pszGuide);
    const CGNString line = FormatResourceText(bEntryPoint ? IDS_STARTING_ENTRY_POINT : IDS_STARTING_GUIDE,
                                              static_cast<const char*>(invocation));
    log.WriteActiveLinkTrace(line, 0, true);
  }
  CZQStatusList status;
  // The start trace is written above, which also lets an entry point run
  // its start link; only a guide may open its own form's window.
  pForm->GetGuideStack()->RunGuide(call, status, *pAdapter, !bEntryPoint, true);
  return status.GetCount() == 0 ? 1 : 0;
}

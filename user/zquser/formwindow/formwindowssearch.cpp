// The search of a form from outside a form window: the matches in a new
// window's results pane (see CFormWindows::SearchAndOpenResults).
#include <memory>

#include "childframe.h"
#include "csmacrec.h"
#include "csmacsearch.h"
#include "csschema.h"
#include "formdoc.h"
#include "formview.h"
#include "formwindows.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "zfcopenwnd.h"

CQDKSchemaAdapter* CFormWindows::SearchAndOpenResults(const char* pszServer, const char* pszForm,
                                                       COpenWindowInfo& info)
{
  CZQStatusList status;
  CMDIFormDoc* pDoc = OpenSearchWindow(pszForm, pszServer, info, &status);
  CMDIFormView* pView = pDoc ? pDoc->GetFormView() : nullptr;
  CQDKSchemaAdapter* pWindow = pView ? pView->GetSchemaAdapter() : nullptr;
  CZQServer* pServer = pWindow ? pWindow->GetServerConnection() : nullptr;
  if (!pServer)
    return pWindow;
  // The values go into the fields, where the "On Query" links see them.
  CFieldIdTextList& values = *info.GetFieldTexts();
  pWindow->ApplyFieldTexts(values);
  const CGNString& text = *info.GetSearchText();
  if (auto* pFrame = dynamic_cast<CUserChildFrame*>(pView->GetParentFrame())) {
    pFrame->SetResultsPaneVisible(true);
    if (!text.IsEmpty())
      pFrame->SetQueryBarText(text, false);
  }
  const CZQNameType form(pDoc->GetSchema()->GetSchemaName());
  if (info.GetNoMatchSaid())
    pDoc->SetReportNoMatch(false);
  pDoc->Search(*pServer, form, values, text, nullptr, info.GetActivate() ? 1 : 0, 0, nullptr, nullptr,
               info.GetQualifier(), info.GetSortList());
  pDoc->SetReportNoMatch(true);
  CAppAdapter* pSession = pDoc->GetSession();
  CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
  if (pRecorder && pRecorder->IsRecording()) {
    pRecorder->SetCurrentWindow(pWindow);
    pRecorder->AddAction(std::make_unique<CCSMacroSetSchemaAction>(pszForm, pszServer));
    pRecorder->AddAction(std::make_unique<CCSMacroQueryAction>(values, text, true));
  }
  return pWindow;
}

#include "usrsympage.h"

#include "appsessions.h"
#include "csfldinst.h"
#include "csschema.h"
#include "formdoc.h"
#include "formhost.h"
#include "osconfig.h"
#include "schemaview.h"
#include "usrtablerows.h"

CUsrSymPage::CUsrSymPage(CMDISchemaView* view, SymbolList* parent, const RECT* bounds, const char* label)
    : SymPage(parent, bounds, label), m_pView(view)
{
}

CUsrSymPage::~CUsrSymPage() = default;

void CUsrSymPage::OnPageShow(BOOL activate, BOOL byUser)
{
  SymbolMainList* pMain = m_pView->GetSymbolList();
  CMDIFormDoc* pDoc = m_pView->GetDocument();
  CActiveLinkEngine* pEngine = pDoc ? pDoc->GetActiveLinkEngine() : nullptr;
  auto* pField = static_cast<CCSFieldInstance*>(SymbolList::GetUserData());
  HWND form = m_pView->m_hWnd;
  if (pEngine && pField && byUser && pMain) {
    if (activate) {
      SymbolBase* active = pMain->GetActiveSymbol();
      if (active && active != this && active->GetKind() != 3) {
        if (!pMain->CanFocusLeave(active, this))
          return;
        active->KillFocus(form);
      }
      if (!SymbolList::Activate(form, FALSE))
        return;
    } else {
      m_pView->RefreshFieldSymbols(false);
      if (CFormEventRunner* pRunner = GetFormEventRunner())
        pRunner->RunEvent(*pDoc, *pEngine, FormEvent::kLoseFocus, pField);
    }
  }
  if (activate && pMain && pMain->m_mode == 0 && pMain->GetActiveSymbol() == this && m_hWnd)
    ::SetFocus(m_hWnd);
}

void CUsrSymPage::OnFirstShow()
{
  if (!m_pView->GetSymbolList()) {
    m_firstShowResult = 0;
    return;
  }
  const int mode = m_pView->GetWindowMode();
  if (mode != 4) {
    m_firstShowResult = mode;
    return;
  }
  m_firstShowResult = 1;
  CGNString refresh;
  if (CAppSessions* app = GetAppSessions())
    app->GetPreferenceSet()->GetPreferenceValue("RefreshTablesOnLoad", refresh, "", "Query", app->GetProfileName());
  if (refresh != "1")
    return;
  // The tables load now, not when the form opened; the page counts as
  // shown from now on.
  if (CMDIFormDoc* pDoc = m_pView->GetDocument())
    if (CCSSchema* pSchema = pDoc->GetSchema())
      LoadTablesOnFirstShow(*pSchema);
  SymPage::OnFirstShow();
}

// The prompt bar's field help: after mouse input over the form view, and
// when the bar is shown, the bar shows the help of the field under the
// point, once per field: moves within one field leave a workflow message
// that came meanwhile in place. A held bar keeps its text.
#include "childframe.h"
#include "csfldinst.h"
#include "formview.h"
#include "symmain.h"
#include "zfcschma.h"

void CUserChildFrame::ShowFieldPrompt(const CHintMouseMove& hint)
{
  if (!m_pFormView || !m_wndPromptBar.m_hWnd || m_wndPromptBar.GetLockedFlag())
    return;
  SymbolBase* pSymbol =
      hint.m_pList ? hint.m_pList->FindSymbolAt(hint.m_pPoint->x, hint.m_pPoint->y, nullptr, FALSE) : nullptr;
  CCSFieldInstance* pField = pSymbol ? m_pFormView->FindFieldBySymbol(pSymbol) : nullptr;
  if (!pField || !pField->GetField())
    pSymbol = nullptr;
  if (m_bFieldPromptShown && pSymbol == m_pPromptSymbol)
    return;
  m_bFieldPromptShown = true;
  m_pPromptSymbol = pSymbol;
  m_wndPromptBar.SetWorkflowFlag(FALSE);
  CGNString help;
  const int nKind = m_pFormView->GetWindowKind();
  if (!pSymbol || !((nKind >= 0 && nKind <= 4) || nKind == 13)) {
    m_wndPromptBar.ClearMessage();
    return;
  }
  m_pFormView->GetFieldHelpBody(*pField, help);
  CGNString label;
  if (!pField->ReadViewLabel(label))
    label.Empty();
  m_wndPromptBar.ShowFieldHelpText(help, m_pFormView->ShowsFieldIdentity(), label, pField->GetField()->GetName(),
                                   long(pField->GetFieldId()));
}

void CUserChildFrame::ShowPromptForFormOrigin()
{
  m_bFieldPromptShown = false;
  if (!m_pFormView)
    return;
  const POINT origin{0, 0};
  ShowFieldPrompt(CHintMouseMove(m_pFormView->GetSymbolList(), &origin));
}

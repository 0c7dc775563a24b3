// Recognising the steps of a macro text: the keyword table, the kinds that
// plug into it, and the saved-report pairing.
#include "csmacplay.h"

#include <cstring>

#include "csmaclines.h"
#include "csmacrepstep.h"
#include "csmacres.h"
#include "csmacstep.h"
#include "osfile.h"

namespace {

// Tested in this order; the first prefix that matches wins. Rows 1 and 2
// have a second keyword each ("Set-user-force: ", "Submit-display: "),
// row 3 too ("Modify-individual: ").
const char* const kKeywords[] = {
    nullptr,
    "Set-user: ", "Query-display: ", "Display: ", "window-position: ", "Query: ", "Entry-list: ",
    "Form-entry-list: ", "Form-modify-individual: ", "Form-open: ", "Form-final: ", "Execute-stored: ",
    "Set-schema: ", "Default-View:", "Delete: ", "Show-Hidden-Schemas:", "Query-Show-Palette:", "Report: ",
    "Statistics: ", "report-sort: ", "to-screen: ", "to-print: ", "to-file: ", "to-application: ",
    "Current-window-action:", "Modify-bulk: ", "Submit: ", "status-history: ", "No-match-error:",
    "No-empty-list:", "Error-to-active-link:", "Sort-options: ", "Query-Default-Edit:", "Submit-Default-Edit:",
    "Double-Click-Action:", "Query-list-max:", "Schema-menu-max:", "Prompt-Login-Info:", "Debug-Active-Link:",
    "Debug-Active-Link-File:", "Debug-Macro:", "Debug-Macro-File:", "Diary-Order:", "Submit-Default-Notify:",
    "end",
};
const int kRows = 44;
const char* const kSecondKeywords[] = {nullptr, "Set-user-force: ", "Submit-display: ", "Modify-individual: "};
const int kFormFinalRow = 10, kReportRow = 17, kToScreenRow = 20, kToApplicationRow = 23, kCurrentWindowRow = 24;

MacroStepReader g_readers[kRows + 1];
void (*g_pfnSetDestination)(CCSMacroAction&, const char*);

// The row whose keyword begins the line; 0 for none ("end" is not looked
// for here).
int FindKeywordRow(const char* pszLine)
{
  for (int row = 1; row < kRows; ++row) {
    if (MacroLineBegins(pszLine, kKeywords[row]))
      return row;
    if (row < 4 && MacroLineBegins(pszLine, kSecondKeywords[row]))
      return row;
  }
  return 0;
}

}  // namespace

void SetMacroStepReader(int nRow, MacroStepReader pfnReader)
{
  if (nRow >= 1 && nRow < kRows)
    g_readers[nRow] = pfnReader;
}

const char* GetMacroKeyword(int nRow)
{
  return nRow >= 1 && nRow <= kRows ? kKeywords[nRow] : nullptr;
}

void SetMacroReportDestinationSetter(void (*pfnSet)(CCSMacroAction&, const char*))
{
  g_pfnSetDestination = pfnSet;
}

bool CCSMacroPlayer::ParseMacroText(const char* pszText, void*)
{
  if (!pszText || !*pszText)
    return true;
  CGNString text(pszText);
  CGNString first;
  first.CopyUntil(pszText, '\n');
  if (m_bTrace) {
    CGNString line;
    line.LoadStringResource(IDS_MACRO_IMPORT);
    CGNString traced;
    traced.sprintf(line, static_cast<const char*>(first));
    Trace(traced, 6, true);
  }
  m_steps.Free();
  OSServerFormatString(text);
  m_name.CopyUntil(text, '\n');

  // The walk cuts the lines in place. It starts after the name line: a
  // name may begin as a step line does ("Display: ...").
  char* pszPos = const_cast<char*>(static_cast<const char*>(text));
  char* pszNameEnd = strchr(pszPos, '\n');
  pszPos = pszNameEnd ? pszNameEnd + 1 : pszPos + strlen(pszPos);
  CCSMacroAction* pWaiting = nullptr;  // a saved report before its output line
  while (char* pszLine = NextMacroLine(&pszPos)) {
    const int row = FindKeywordRow(pszLine);
    if (row == 0) {
      if (MacroLineBegins(pszLine, "end"))
        return true;
      continue;
    }
    if (pWaiting && row >= kToScreenRow && row <= kToApplicationRow) {
      if (row == kToApplicationRow) {
        RefuseMacroLine(pszLine);
        return false;
      }
      if (g_pfnSetDestination)
        g_pfnSetDestination(*pWaiting, kKeywords[row]);
      else if (auto* pSaved = dynamic_cast<CCSMacroSavedReportAction*>(pWaiting))
        pSaved->SetDestination(kKeywords[row]);
      pWaiting = nullptr;
      continue;
    }
    MacroStepReader pfnReader = g_readers[row] ? g_readers[row] : GetMacroStepKind(row);
    if (!pfnReader)
      continue;
    CCSMacroAction* pStep = pfnReader(pszLine);
    if (!pStep) {
      // Stored files hold refused Form-final lines, and current-window
      // codes of no step are unknown lines; any other refusal would play a
      // macro other than the one written.
      if (row == kFormFinalRow || row == kCurrentWindowRow)
        continue;
      RefuseMacroLine(pszLine);
      return false;
    }
    const bool bAdded = m_steps.Add(*pStep);
    const bool bSavedReport = row == kReportRow && pStep->GetStepCode() == 170;
    delete pStep;
    if (bAdded && bSavedReport)
      pWaiting = m_steps.GetAt(m_steps.GetCount() - 1);
  }
  return true;
}

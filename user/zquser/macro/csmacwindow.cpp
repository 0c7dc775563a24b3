// Opening, placing and leaving the macro's form windows, and stored macros
// run by name (see csmacwindow.h).
#include "csmacwindow.h"

#include <algorithm>
#include <cstdlib>

#include "csadapter.h"
#include "csfilelists.h"
#include "csmaclines.h"
#include "csmacres.h"
#include "csmacstep.h"
#include "csschema.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcactn.h"
#include "zfcmember.h"

namespace {

const char kWindowPosition[] = "window-position: ", kFormOpen[] = "Form-open: ", kFormFinal[] = "Form-final: ",
           kExecuteStored[] = "Execute-stored: ";
const int kMaxMacroDepth = 16;

// Form-final's mode words by mode (0 to 3).
const char* const kModeWords[] = {"find", "new", "display", "modify"};

const char* ModeName(int nMode)
{
  static const char* const kNames[] = {"Find", "New", "Display", "Modify", "Modify All"};
  return nMode >= 0 && nMode <= 4 ? kNames[nMode] : "**Unknown Mode**";
}

}  // namespace

CCSMacroQuerySubmitAction::CCSMacroQuerySubmitAction(bool bQuery, const char* pszForm, const char* pszServer,
                                                     const CFieldIdTextList& values, bool bFilter)
    : m_bQuery(bQuery), m_form(pszForm), m_server(pszServer), m_values(values)
{
  if (bFilter)
    StripReservedFieldIds(m_values);
}

bool CCSMacroQuerySubmitAction::Read(const char* pszLine)
{
  m_bQuery = MacroLineBegins(pszLine, "Query-display: ");
  const char* pszForm = AfterMacroKeyword(pszLine, Keyword());
  const char* pszServer = strchr(pszForm, '\x01');
  if (!pszServer)
    return false;
  ++pszServer;
  CGNString form, server;
  form.CopyUntil(pszForm, '\x01');
  m_form.SetName(form);
  const char* pszBar = FindMacroBytes(pszServer, "|");
  if (!pszBar) {
    m_server.SetName(pszServer);
    return true;
  }
  server.AppendNChars(pszServer, unsigned(pszBar - pszServer));
  m_server.SetName(server);
  m_bDefaults = FindMacroBytes(pszServer, "@") != nullptr;
  if (pszBar[1])
    m_values.Parse(pszBar + 1, false);
  return true;
}

bool CCSMacroQuerySubmitAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  status.RemoveAll(true);
  CAppAdapter* pSession = pPlayer ? pPlayer->GetSession() : nullptr;
  if (!pSession || m_form.IsEmpty() || m_server.IsEmpty())
    return false;
  TraceMacroStep(*pPlayer, 12, m_bQuery ? "Open a Query window -- %s (%s)" : "Open a Submit window -- %s (%s)",
                 m_form.GetName(), m_server.GetName());
  // The window starts cleared, or with the form's defaults, whatever the
  // user's reset preference.
  COpenWindowInfo info;
  info.SetOverrideFill(true);
  info.SetFillDefaults(m_bDefaults);
  CSchemaAdapter* pStart = pPlayer->GetStartWindow();
  if (pStart && pStart->GetSchema())
    info.SetParentWindowId(pStart->GetSchema()->GetWindowIdText());
  const CGNString form(m_form.GetName()), server(m_server.GetName());
  const bool bOpened =
      m_bQuery ? pSession->OpenSearchWindow(form, server, info) : pSession->OpenSubmitWindow(form, server, info);
  CSchemaAdapter* pWindow = bOpened ? pSession->GetCurrentWindow() : nullptr;
  if (!pWindow)
    return false;
  pPlayer->SetCurrentWindow(pWindow);
  pWindow->ApplyFieldTexts(m_values);
  return true;
}

void CCSMacroQuerySubmitAction::Describe(CGNString& text)
{
  text.sprintf("%s form '%s' on server '%s'", Keyword(), m_form.GetName(), m_server.GetName());
}

bool CCSMacroQuerySubmitAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  auto* pWhere = static_cast<CMacroWorkflowContext*>(pContext);
  const bool bOwn = !m_form.IsEmpty() && !m_server.IsEmpty();
  if (!bOwn && (!pWhere || pWhere->form.IsEmpty() || pWhere->server.IsEmpty()))
    return false;
  CZQOpenDlgStruct open;
  open.SetFormName(bOwn ? m_form.GetName() : pWhere->form.GetName());
  open.SetServerName(bOwn ? m_server.GetName() : pWhere->server.GetName());
  open.SetWindowMode(m_bQuery ? 1 : 2);
  CZQFieldAssignList& input = open.GetInputMapping();
  auto assign = [&input](ZQInternalId id, const char* pszText) {
    CZQFieldAssignStruct item;
    item.SetFieldId(id);
    item.GetAssign().SetCharacterValue(pszText);
    input.Add(&item);
  };
  if (m_bDefaults) {
    assign(97, "@");
  } else {
    for (int i = 0; i < m_values.GetCount(); ++i) {
      CZQInternalId id;
      CGNString text;
      m_values.GetAt(i, id, text);
      ParameterTextToExpression(text, false);
      assign(id.GetId(), text);
    }
  }
  return action.SetOpenDialog(open);
}

const char* CCSMacroQuerySubmitAction::Write()
{
  m_text.sprintf("%s%s\x01%s|", Keyword(), m_form.GetName(), m_server.GetName());
  m_text += m_bDefaults ? CGNString("@\x01") : m_values.Format();
  m_text += '\n';
  return m_text;
}

bool CCSMacroWindowPositionAction::Read(const char* pszLine)
{
  const char* pszNumbers = AfterMacroKeyword(pszLine, kWindowPosition);
  const char* pszBlanks[3];
  const char* p = pszNumbers;
  for (const char*& pszBlank : pszBlanks) {
    pszBlank = strchr(p, ' ');
    if (!pszBlank)
      return false;
    p = pszBlank + 1;
  }
  m_x = atoi(pszNumbers);
  m_y = atoi(pszBlanks[0] + 1);
  m_nWidth = atoi(pszBlanks[1] + 1);
  m_nHeight = atoi(pszBlanks[2] + 1);
  return true;
}

bool CCSMacroWindowPositionAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  CSchemaAdapter* pWindow = pPlayer ? pPlayer->GetCurrentWindow() : nullptr;
  // Form windows of the five modes (Find to Modify All); dialogs and the
  // windowless form of the player's own searches stay where they are.
  const int nMode = pWindow ? pWindow->GetWindowMode() : -1;
  if (nMode < 0 || nMode > 4 || pWindow->GetNumber() == 0)
    return true;
  TraceMacroStep(*pPlayer, 12, "Position the window that has just opened -- %d %d %d %d", m_x, m_y, m_nWidth,
                 m_nHeight);
  pWindow->SetWindowPosition(m_x, m_y, m_nWidth, m_nHeight);
  return true;
}

void CCSMacroWindowPositionAction::Describe(CGNString& text)
{
  text.sprintf("%s %ld, %ld, %ld, %ld", kWindowPosition, long(m_x), long(m_y), long(m_nWidth), long(m_nHeight));
}

const char* CCSMacroWindowPositionAction::Write()
{
  m_text.sprintf("%s%04d %04d %04d %04d\n", kWindowPosition, m_x, m_y, m_nWidth, m_nHeight);
  return m_text;
}

CCSMacroAction* CCSMacroFormOpenAction::Clone() const { return new CCSMacroFormOpenAction(*this); }

bool CCSMacroFormOpenAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer)
    return false;
  TraceMacroStep(*pPlayer, 12, "Form open action");
  pPlayer->SetCurrentWindow(nullptr);
  return true;
}

const char* CCSMacroFormOpenAction::Write()
{
  m_text.sprintf("%s\n", kFormOpen);
  return m_text;
}

bool CCSMacroFormFinalAction::Read(const char* pszLine)
{
  const char* pszWord = AfterMacroKeyword(pszLine, kFormFinal);
  const char* pszEnd = strchr(pszWord, '\x01');
  CGNString word;
  word.CopyUntil(pszWord, '\x01');
  for (int nMode = 0; nMode < 4; ++nMode) {
    if (word == kModeWords[nMode])
      m_nMode = nMode;
  }
  if (!pszEnd) {
    m_bModeOnly = true;
    return true;
  }
  if (m_nMode < 0)
    return false;
  if (pszEnd[1] == '@')
    m_bDefaults = true;
  else
    m_values.Parse(pszEnd + 1, false);
  return true;
}

CCSMacroAction* CCSMacroFormFinalAction::Clone() const
{
  // The mode and one of: the mode-only flag, the defaults flag, the values.
  auto* pClone = new CCSMacroFormFinalAction;
  pClone->SetWindowNumber(GetWindowNumber());
  pClone->m_nMode = m_nMode;
  if (m_bModeOnly)
    pClone->m_bModeOnly = true;
  else if (m_bDefaults)
    pClone->m_bDefaults = true;
  else
    pClone->m_values = m_values;
  return pClone;
}

bool CCSMacroFormFinalAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  CSchemaAdapter* pWindow = pPlayer ? pPlayer->GetCurrentWindow() : nullptr;
  if (!pWindow)
    return false;
  const int nWindowMode = pWindow->GetWindowMode();
  int nTarget = m_nMode;
  TraceMacroStep(*pPlayer, 12, "Form final for current -- %s switch to %s", ModeName(nWindowMode),
                 ModeName(nTarget));
  const bool bEntryMode = nTarget >= 2 && nTarget <= 4;
  if (pPlayer->GetMatchCount() == 0 && bEntryMode) {
    nTarget = 0;
  } else if (pPlayer->GetMatchCount() > 0 && !bEntryMode) {
    nTarget = 3;
    m_bModeOnly = true;
  }
  if (nTarget != -1) {
    if (nWindowMode < 0 || nWindowMode > 4)
      return false;
    if (std::min(nWindowMode, 3) != nTarget)
      pWindow->SetWindowMode(nTarget);
  }
  if (m_bModeOnly)
    return true;
  if (m_bDefaults && nWindowMode != 3 && nWindowMode != 2) {
    pWindow->SetFieldsToDefaults();
    return true;
  }
  pWindow->ApplyFieldTexts(m_values);
  return true;
}

bool CCSMacroFormFinalAction::ToWorkflowAction(CZQActionStruct& action, void*)
{
  CZQOpenDlgStruct* pOpen = action.GetType() == CZQActionStruct::kOpenDialog ? action.GetOpenDialog() : nullptr;
  if (pOpen && pOpen->GetWindowMode() != 9 && !(pOpen->GetWindowMode() == 5 && m_nMode == 0))
    pOpen->SetWindowMode(m_nMode == 0 ? 1 : m_nMode == 1 ? 2 : m_nMode == 3 ? 5 : 8);
  return true;
}

const char* CCSMacroFormFinalAction::Write()
{
  m_text = kFormFinal;
  if (!m_bModeOnly) {
    if (m_nMode >= 0 && m_nMode < 4)
      m_text += kModeWords[m_nMode];
    if (m_nMode != 0) {
      m_text += '\x01';
      if (m_bDefaults || m_nMode == 2 || m_nMode == 3)
        m_text += '@';
      else
        m_text += m_values.Format();
    }
  }
  m_text += '\n';
  return m_text;
}

bool CCSMacroExecuteStoredAction::Read(const char* pszLine)
{
  const char* pszFolder = AfterMacroKeyword(pszLine, kExecuteStored);
  const char* pszName = strchr(pszFolder, '\x01');
  if (!pszName || !pszName[1])
    return false;
  m_folder.CopyUntil(pszFolder, '\x01');
  m_name = pszName + 1;
  return true;
}

bool CCSMacroExecuteStoredAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  CAppAdapter* pSession = pPlayer ? pPlayer->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace)
    return false;
  if (pPlayer->GetDepth() >= kMaxMacroDepth) {
    status.AddFormattedMessage(IDS_MACRO_TOO_DEEP, m_name, 2);
    return false;
  }
  // A macro that workflow plays hands the closes of the ones it runs to
  // the workflow run too.
  CCSMacroPlayer nested(pSession, false, pPlayer->IsStartedByWorkflow());
  nested.SetDepth(pPlayer->GetDepth() + 1);
  CMacroFileList macros = pWorkspace->GetMacroFileList();
  for (int i = 0; i < macros.GetCount(); ++i) {
    if (m_name != macros.GetName(i))
      continue;
    CGNString path;
    path.MakeFilePath(CGNString(macros.GetFolder(i)), CGNString(macros.GetFileName(i)));
    if (!nested.ReadMacroFile(path, nullptr, nullptr, false))
      continue;
    const bool bPlayed = nested.PlayMacro(status, pPlayer->GetCurrentWindow(), pSession, false);
    CGNList& closes = nested.GetWindowsToClose();
    for (int j = 0; j < closes.GetCount(); ++j)
      pPlayer->GetWindowsToClose().AddItem(closes.GetItem(j));
    if (nested.IsCloseAll())
      pPlayer->SetCloseAll();
    if (nested.IsStartedByWorkflow() && nested.IsClosed())
      pPlayer->SetClosed(true);
    if (bPlayed)
      return true;
    // The nested run has shown its failure already.
    status.RemoveAll(true);
    return false;
  }
  return false;
}

void CCSMacroExecuteStoredAction::Describe(CGNString& text)
{
  text.sprintf("%s%s", kExecuteStored, static_cast<const char*>(m_name));
}

const char* CCSMacroExecuteStoredAction::Write()
{
  m_text.sprintf("%s%s\x01%s\n", kExecuteStored, static_cast<const char*>(m_folder), static_cast<const char*>(m_name));
  return m_text;
}

// Requests created, modified and deleted by a macro, and its log-ins (see
// csmacdata.h).
#include "csmacdata.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "cryptsecrets.h"
#include "csadapter.h"
#include "csalengine.h"
#include "csmaclines.h"
#include "csmacres.h"
#include "csmacstep.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcactn.h"
#include "zqcrypt.h"

namespace {

const char kSubmit[] = "Submit: ", kModifyAll[] = "Modify-bulk: ", kDelete[] = "Delete: ",
           kSetUser[] = "Set-user: ";
const uint32_t kCreated = 1100, kLoginNotSupported = 1660;
// The client capability that lets a macro log in.
const unsigned long kMacroLogin = 16;
// What the scrambler makes of a password.
const int kScrambled = 30;

// A Push Fields action of one item per pair: the field of the form on the
// server gets the pair's text (parameter references joined in as
// expressions), with the match options in their API codes and the
// qualification (none: empty).
bool PushValuesAction(CZQActionStruct& action, CFieldIdTextList& values, const CZQNameType& form,
                      const CZQServerNameType& server, const CZQQualifier* pQuery, uint32_t noMatch,
                      uint32_t multiMatch)
{
  CZQPushFieldsList list;
  for (int i = 0; i < values.GetCount(); ++i) {
    CZQInternalId id;
    CGNString text;
    values.GetAt(i, id, text);
    ParameterTextToExpression(text, false);
    ZQAssignFieldStruct target{};
    snprintf(target.server, sizeof target.server, "%s", server.GetName());
    snprintf(target.schema, sizeof target.schema, "%s", form.GetName());
    target.tag = ZQFIELD;
    target.u.fieldId = id.GetId();
    target.noMatchOption = noMatch;
    target.multiMatchOption = multiMatch;
    CZQPushFieldsStruct item;
    item.GetTarget().Assign(target);
    CZQQualifier* pTargetQuery = item.GetTarget().GetQualifier();
    if (pQuery && pTargetQuery)
      *pTargetQuery = *pQuery;
    item.GetSource().SetCharacterValue(text);
    if (!list.Add(&item))
      return false;
  }
  return action.SetPushFields(list);
}

}  // namespace

CCSMacroSubmitAction::CCSMacroSubmitAction(const char* pszServer, const char* pszForm, const CFieldIdTextList& values,
                                           bool bFilter)
    : m_values(values), m_server(pszServer), m_form(pszForm)
{
  if (bFilter)
    StripReservedFieldIds(m_values);
}

CCSMacroSubmitAction::CCSMacroSubmitAction(const CCSMacroSubmitAction& src)
    : CCSMacroAction(src), m_values(src.m_values), m_server(src.m_server), m_form(src.m_form)
{
}

bool CCSMacroSubmitAction::Read(const char* pszLine)
{
  const char* pszForm = AfterMacroKeyword(pszLine, kSubmit);
  const char* pszServer = strchr(pszForm, '\x01');
  const char* pszBar = pszServer ? FindMacroBytes(pszServer + 1, "|") : nullptr;
  if (!pszBar)
    return false;
  CGNString form, server;
  form.CopyUntil(pszForm, '\x01');
  server.AppendNChars(pszServer + 1, unsigned(pszBar - pszServer - 1));
  m_form.SetName(form);
  m_server.SetName(server);
  return m_values.Parse(pszBar + 1, false);
}

bool CCSMacroSubmitAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  if (!pPlayer)
    return false;
  TraceMacroStep(*pPlayer, 12, "Submit a new entry -- %s (%s)", m_form.GetName(), m_server.GetName());
  if (!pPlayer->SubmitEntry(m_server.GetName(), m_form.GetName(), m_values, status, m_entryId))
    return false;
  CGNString id;
  m_entryId.ToText(id);
  status.AddFormattedMessage(kCreated, id, 0);
  return true;
}

bool CCSMacroSubmitAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  auto* pWhere = static_cast<CMacroWorkflowContext*>(pContext);
  const bool bOwn = !m_form.IsEmpty() && !m_server.IsEmpty();
  if (!bOwn && (!pWhere || pWhere->form.IsEmpty() || pWhere->server.IsEmpty()))
    return false;
  // No match creates the request (4); several change nothing (6).
  return PushValuesAction(action, m_values, bOwn ? m_form : pWhere->form, bOwn ? m_server : pWhere->server,
                          nullptr, 4, 6);
}

const char* CCSMacroSubmitAction::Write()
{
  m_text.sprintf("%s%s\x01%s|", kSubmit, m_form.GetName(), m_server.GetName());
  m_text += m_values.Format();
  m_text += '\n';
  return m_text;
}

CCSMacroModifyAllAction::CCSMacroModifyAllAction(const CFieldIdTextList& values, bool bFilter) : m_values(values)
{
  if (bFilter)
    StripReservedFieldIds(m_values);
}

bool CCSMacroModifyAllAction::Read(const char* pszLine)
{
  const char* pszValues = AfterMacroKeyword(pszLine, kModifyAll);
  if (const char* pszFirst = strchr(pszValues, '\x01'))
    pszValues = pszFirst + 1;
  return m_values.Parse(pszValues, false);
}

bool CCSMacroModifyAllAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  if (!pPlayer)
    return false;
  TraceMacroStep(*pPlayer, 12, "Modify all matching entries");
  return pPlayer->ModifyMatches(m_values, status);
}

bool CCSMacroModifyAllAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  auto* pWhere = static_cast<CMacroWorkflowContext*>(pContext);
  const CZQNameType none;
  const CZQServerNameType noServer;
  // No match changes nothing (3); every match is changed (5).
  return PushValuesAction(action, m_values, pWhere ? pWhere->form : none, pWhere ? pWhere->server : noServer,
                          pWhere ? pWhere->pQuery : nullptr, 3, 5);
}

const char* CCSMacroModifyAllAction::Write()
{
  m_text = kModifyAll;
  m_text += m_values.Format();
  m_text += '\n';
  return m_text;
}

bool CCSMacroDeleteAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  if (!pPlayer)
    return false;
  TraceMacroStep(*pPlayer, 12, "Delete matching entries");
  return pPlayer->DeleteMatches(status);
}

bool CCSMacroDeleteAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  auto* pWhere = static_cast<CMacroWorkflowContext*>(pContext);
  if (!pWhere)
    return false;
  // Parameter references of the qualification become quoted texts.
  CGNString qualification;
  CGNStringList pieces;
  pWhere->qualification.Split(pieces, '$');
  for (int i = 0; i < pieces.GetCount(); ++i) {
    if (i > 0)
      qualification += i % 2 ? "\"$" : "$\"";
    qualification += *pieces.GetItem(i);
  }
  CGNString command;
  command.sprintf("@%s:%s %s %s", pWhere->bLeaveOutServer ? "" : pWhere->server.GetName(),
                  "Application-Query-Delete-Entry", pWhere->form.GetName(), static_cast<const char*>(qualification));
  return action.SetProcess(command);
}

const char* CCSMacroDeleteAction::Write()
{
  m_text.sprintf("%s\n", kDelete);
  return m_text;
}

CCSMacroSetUserAction::~CCSMacroSetUserAction()
{
  // The password leaves no copy in freed memory.
  if (!m_password.IsEmpty())
    memset(const_cast<char*>(static_cast<const char*>(m_password)), 0, m_password.GetLength());
}

bool CCSMacroSetUserAction::Read(const char* pszLine)
{
  const char* pszUser = AfterMacroKeyword(pszLine, MacroLineBegins(pszLine, kSetUser) ? kSetUser : "Set-user-force: ");
  const char* pszPassword = strchr(pszUser, '\x01');
  if (!pszPassword)
    return false;
  m_user.CopyUntil(pszUser, '\x01');
  ++pszPassword;
  size_t nLength = strcspn(pszPassword, "\x01\n");
  if (nLength < size_t(kScrambled)) {
    m_password.Empty();
    m_password.AppendNChars(pszPassword, unsigned(nLength));
    return true;
  }
  const uint32_t seed = nLength == size_t(kScrambled) ? GetCryptSeed(ZQSECRET_MACRO_SEED)
                                                      : uint32_t(atol(pszPassword + kScrambled));
  char buffer[kScrambled + 1] = {};
  memcpy(buffer, pszPassword, kScrambled);
  UnscrambleSecret(seed, buffer);
  m_password = buffer;
  memset(buffer, 0, sizeof buffer);
  return true;
}

bool CCSMacroSetUserAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  if (!pPlayer)
    return false;
  if (pPlayer->IsStartedByWorkflow())
    return true;
  TraceMacroStep(*pPlayer, 12, "Login as a new user - %s", static_cast<const char*>(m_user));
  CAppAdapter* pSession = pPlayer->GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace || !pWorkspace->GetCapabilities().Test(kMacroLogin)) {
    WriteMacroGlobalTrace(__LINE__, __FILE__, kLoginNotSupported);
    return true;
  }
  // The workflow the window is running ends before the user changes.
  if (CSchemaAdapter* pWindow = pPlayer->GetCurrentWindow()) {
    if (CActiveLinkEngine* pEngine = pWindow->GetActiveLinkEngine())
      pEngine->SetStop(true);
  }
  const bool bLoggedIn = pSession->Login(m_user, m_password, status);
  pPlayer->SetCurrentWindow(nullptr);
  return bLoggedIn;
}

void CCSMacroSetUserAction::Describe(CGNString& text)
{
  text.sprintf("%s as user '%s'", kSetUser, static_cast<const char*>(m_user));
}

const char* CCSMacroSetUserAction::Write()
{
  // The scrambler takes at most 30 characters; a longer password keeps its
  // first 30, as the reader only ever unscrambles 30.
  char buffer[kScrambled + 1] = {};
  memcpy(buffer, m_password, std::min(size_t(m_password.GetLength()), size_t(kScrambled)));
  ScrambleSecret(GetCryptSeed(ZQSECRET_MACRO_SEED), buffer);
  m_text = kSetUser;
  m_text += m_user;
  m_text += '\x01';
  m_text += buffer;
  m_text += '\n';
  memset(buffer, 0, sizeof buffer);
  return m_text;
}

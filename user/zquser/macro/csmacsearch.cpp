// The working form, the search and the windows on its matches (see
// csmacsearch.h).
#include "csmacsearch.h"

#include <cstdlib>

#include "csmaclines.h"
#include "csmacstep.h"
#include "cswfkeyword.h"

namespace {

const char kSetSchema[] = "Set-schema: ", kQuery[] = "Query: ", kEntryList[] = "Entry-list: ",
           kFormEntryList[] = "Form-entry-list: ", kFormModify[] = "Form-modify-individual: ",
           kStatusHistory[] = "status-history: ";

// A Query value may hold characters 1 (the pair end) and 3: in the line
// they are written as character 3 followed by "1" or "3", so that the
// pairs, the values' end and the line's end are found as written. A
// character 3 followed by anything else is kept as it stands, as lines
// written before held it.
constexpr char kValueEscape = '\x03';

CFieldIdTextList MapQueryValues(CFieldIdTextList& values, CGNString (*map)(const char*))
{
  CFieldIdTextList mapped;
  CZQInternalId id;
  CGNString text;
  for (int i = 0; i < values.GetCount(); ++i) {
    if (values.GetAt(i, id, text))
      mapped.AddItem(id, map(text));
  }
  return mapped;
}

CGNString EscapeQueryValue(const char* pszText)
{
  CGNString escaped;
  for (const char* p = pszText; *p; ++p) {
    if (*p == '\x01' || *p == kValueEscape) {
      escaped += kValueEscape;
      escaped += *p == '\x01' ? '1' : '3';
    } else {
      escaped += *p;
    }
  }
  return escaped;
}

CGNString UnescapeQueryValue(const char* pszText)
{
  CGNString text;
  for (const char* p = pszText; *p; ++p) {
    if (*p == kValueEscape && (p[1] == '1' || p[1] == '3'))
      text += *++p == '1' ? '\x01' : kValueEscape;
    else
      text += *p;
  }
  return text;
}

}  // namespace

bool CCSMacroSetSchemaAction::Read(const char* pszLine)
{
  const char* pszForm = AfterMacroKeyword(pszLine, kSetSchema);
  const char* pszEnd = strchr(pszForm, '\x01');
  if (!pszEnd)
    return false;
  CGNString form;
  form.CopyUntil(pszForm, '\x01');
  m_form.SetName(form);
  m_server.SetName(pszEnd + 1);
  return true;
}

CCSMacroAction* CCSMacroSetSchemaAction::Clone() const { return new CCSMacroSetSchemaAction(*this); }

bool CCSMacroSetSchemaAction::Absorbs(CCSMacroAction& later)
{
  const CZQNameType* pForm = later.GetFormName();
  const CZQServerNameType* pServer = later.GetServerName();
  return later.GetStepCode() == 160 && pForm && pServer && *pForm == m_form && *pServer == m_server;
}

bool CCSMacroSetSchemaAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  if (!pPlayer)
    return false;
  TraceMacroStep(*pPlayer, 12, "Change current working schema -- %s (%s)", m_form.GetName(), m_server.GetName());
  return pPlayer->OpenSchema(m_form.GetName(), m_server.GetName(), status);
}

void CCSMacroSetSchemaAction::Describe(CGNString& text)
{
  text.sprintf("%s form %s server %s", kSetSchema, m_form.GetName(), m_server.GetName());
}

bool CCSMacroSetSchemaAction::ToWorkflowAction(CZQActionStruct&, void* pContext)
{
  if (auto* pWhere = static_cast<CMacroWorkflowContext*>(pContext)) {
    pWhere->form = m_form;
    pWhere->server = m_server;
  }
  return true;
}

const char* CCSMacroSetSchemaAction::Write()
{
  m_text.sprintf("%s%s\x01%s\n", kSetSchema, m_form.GetName(), m_server.GetName());
  return m_text;
}

CCSMacroQueryAction::CCSMacroQueryAction(const CFieldIdTextList& values, const char* pszSearch, bool bFilter)
    : m_values(values), m_search(pszSearch)
{
  if (bFilter)
    StripReservedFieldIds(m_values);
}

bool CCSMacroQueryAction::Read(const char* pszLine)
{
  const char* pszValues = AfterMacroKeyword(pszLine, kQuery);
  m_values.Parse(pszValues, false);
  m_values = MapQueryValues(m_values, UnescapeQueryValue);
  // The values end in "\x01\x02": a value may hold a character 2, never a
  // character 1 (it is written escaped), and a pair starts with its id. A
  // line without that end (no values, or values cut short) takes its first
  // character 2.
  const char* pszValuesEnd = FindMacroBytes(pszValues, "\x01\x02");
  const char* pszSearch = pszValues[0] == '\x02' ? pszValues
                          : pszValuesEnd          ? pszValuesEnd + 1
                                                  : strchr(pszValues, '\x02');
  if (pszSearch)
    m_search.CopyUntil(pszSearch + 1, '\n');
  else
    m_search.Empty();
  return true;
}

CCSMacroAction* CCSMacroQueryAction::Clone() const { return new CCSMacroQueryAction(*this); }

bool CCSMacroQueryAction::Absorbs(CCSMacroAction& later)
{
  const CGNString* pSearch = later.GetSearchText();
  CFieldIdTextList* pValues = later.GetFieldValues();
  return later.GetStepCode() == 105 && pSearch && pValues && *pSearch == m_search && *pValues == m_values;
}

bool CCSMacroQueryAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  if (!pPlayer)
    return false;
  TraceMacroStep(*pPlayer, 12, "Query the database for matching entries");
  pPlayer->SetQueryValues(&m_values);
  pPlayer->SetQueryText(&m_search);
  return pPlayer->RunQuery(status);
}

void CCSMacroQueryAction::Describe(CGNString& text)
{
  CGNString pairs;
  m_values.FormatForDescription(pairs);
  text.sprintf("%s (%s) + (Query Line: %s)", kQuery, static_cast<const char*>(pairs),
               static_cast<const char*>(m_search));
}

const char* CCSMacroQueryAction::Write()
{
  ConvertKeywordReferences(m_search, true);
  m_text = kQuery;
  m_text += MapQueryValues(m_values, EscapeQueryValue).Format();
  m_text += '\x02';
  m_text += m_search;
  m_text += '\n';
  return m_text;
}

bool CCSMacroEntryListAction::Read(const char* pszLine)
{
  m_nInterval = atoi(AfterMacroKeyword(pszLine, kEntryList));
  return true;
}

CCSMacroAction* CCSMacroEntryListAction::Clone() const { return new CCSMacroEntryListAction(*this); }

bool CCSMacroEntryListAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer)
    return false;
  TraceMacroStep(*pPlayer, 12, "Open a query list window");
  TraceMacroStep(*pPlayer, 15, "with polling interval (in minutes) -- %d", m_nInterval);
  return pPlayer->OpenEntryList(m_nInterval);
}

void CCSMacroEntryListAction::Describe(CGNString& text) { text = kEntryList; }

bool CCSMacroEntryListAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  return MacroOpenWindowAction(action, pContext, 5, nullptr, m_nInterval);
}

const char* CCSMacroEntryListAction::Write()
{
  m_text.sprintf("%s\n", kEntryList);
  return m_text;
}

bool CCSMacroFormEntryListAction::Read(const char* pszLine)
{
  m_nInterval = unsigned(strtoul(AfterMacroKeyword(pszLine, kFormEntryList), nullptr, 10));
  return true;
}

CCSMacroAction* CCSMacroFormEntryListAction::Clone() const { return new CCSMacroFormEntryListAction(*this); }

bool CCSMacroFormEntryListAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer)
    return false;
  TraceMacroStep(*pPlayer, 12, "Open a form entry list window");
  TraceMacroStep(*pPlayer, 15, "with polling interval (in minutes) -- %d", int(m_nInterval));
  return pPlayer->OpenFormEntryList(int(m_nInterval));
}

void CCSMacroFormEntryListAction::Describe(CGNString& text) { text = kFormEntryList; }

bool CCSMacroFormEntryListAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  return MacroOpenWindowAction(action, pContext, 5, "Current", int(m_nInterval));
}

const char* CCSMacroFormEntryListAction::Write()
{
  m_text.sprintf("%s%u\n", kFormEntryList, m_nInterval);
  return m_text;
}

CCSMacroAction* CCSMacroFormModifyIndividualAction::Clone() const
{
  return new CCSMacroFormModifyIndividualAction(*this);
}

bool CCSMacroFormModifyIndividualAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer)
    return false;
  TraceMacroStep(*pPlayer, 12, "Open a Modify Individual form");
  return pPlayer->OpenFormModifyIndividual();
}

void CCSMacroFormModifyIndividualAction::Describe(CGNString& text) { text = kFormModify; }

bool CCSMacroFormModifyIndividualAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  return MacroOpenWindowAction(action, pContext, 4, "Current");
}

const char* CCSMacroFormModifyIndividualAction::Write()
{
  m_text.sprintf("%s\n", kFormModify);
  return m_text;
}

bool CCSMacroDisplayModifyAction::Read(const char* pszLine)
{
  m_nMode = MacroLineBegins(pszLine, "Modify-individual: ") ? 1 : 0;
  return true;
}

CCSMacroAction* CCSMacroDisplayModifyAction::Clone() const { return new CCSMacroDisplayModifyAction(*this); }

bool CCSMacroDisplayModifyAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer)
    return false;
  TraceMacroStep(*pPlayer, 12, m_nMode == 1 ? "Open a Modify Individual window" : "Open a Display window");
  return pPlayer->OpenDisplayModify(m_nMode == 1);
}

void CCSMacroDisplayModifyAction::Describe(CGNString& text) { text = Keyword(); }

bool CCSMacroDisplayModifyAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  return MacroOpenWindowAction(action, pContext, m_nMode == 1 ? 4 : 7);
}

const char* CCSMacroDisplayModifyAction::Write()
{
  m_text.sprintf("%s\n", Keyword());
  return m_text;
}

CCSMacroAction* CCSMacroStatusHistoryDlgAction::Clone() const { return new CCSMacroStatusHistoryDlgAction(*this); }

bool CCSMacroStatusHistoryDlgAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer || !pPlayer->GetCurrentWindow())
    return false;
  TraceMacroStep(*pPlayer, 12, "Open a status history window tied to the current window");
  return pPlayer->ShowStatusHistory();
}

const char* CCSMacroStatusHistoryDlgAction::Write()
{
  m_text.sprintf("%s\n", kStatusHistory);
  return m_text;
}

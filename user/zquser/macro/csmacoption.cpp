// The option steps (see csmacoption.h).
#include "csmacoption.h"

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "csadapter.h"
#include "csmaclines.h"
#include "csmacres.h"
#include "csmacstep.h"
#include "cspref.h"
#include "csworkspace.h"
#include "zfcactn.h"
#include "zfcpref.h"

namespace {

const char kNoMatchError[] = "No-match-error:", kNoEmptyList[] = "No-empty-list:",
           kErrorToActiveLink[] = "Error-to-active-link:", kSortOptions[] = "Sort-options: ",
           kDefaultView[] = "Default-View:", kShowHidden[] = "Show-Hidden-Schemas:",
           kShowPalette[] = "Query-Show-Palette:";
const char kSetPreference[] = "PERFORM-ACTION-SET-PREFERENCE";
const long kStandardNoMatch = 1200;
const long kTraceDefaultView = 25926, kTraceShowHidden = 25930, kTraceShowPalette = 25931,
           kTraceNoMatch = 25943, kTypeWords = 25944, kTraceEmptyList = 25948, kTraceRaise = 25949,
           kTraceSort = 25950, kTrue = 25154, kFalse = 25155, kTraceOptionsNotSupported = 25173;

// The preference a value step sets, and how.
struct PreferenceRow {
  const char* keyword;
  long traceId;
  CPreferenceItem CUserPreferences::*item;
  bool bSave;     // saved at once (else only the value in memory changes)
  bool bTrim;     // leading blanks of the value dropped
  bool bFile;     // a file name: written as it is, and only one of the home folder
  bool bInvert;   // "0" for a non-zero number, else "1"
  bool bLogging;  // the workflow log takes the new settings
  bool bNeedsLog; // only for a client that may log workflow
};

const PreferenceRow kPreferenceRows[] = {
    {"Query-Default-Edit:", 25951, &CUserPreferences::QueryOnOpen, true, true, false, false, false, false},
    {"Submit-Default-Edit:", 25952, &CUserPreferences::SubmitOnOpen, true, true, false, false, false, false},
    {"Double-Click-Action:", 25953, &CUserPreferences::DblClick, false, false, false, false, false, false},
    {"Query-list-max:", 25954, &CUserPreferences::MaxInQuery, true, false, false, false, false, false},
    {"Schema-menu-max:", 25955, &CUserPreferences::SchemasToRemember, true, false, false, false, false, false},
    {"Prompt-Login-Info:", 25956, &CUserPreferences::PromptForLogin, true, false, false, true, false, false},
    {"Debug-Active-Link:", 25959, &CUserPreferences::WorkflowLogEnabled, true, false, false, false, true, true},
    {"Debug-Active-Link-File:", 25960, &CUserPreferences::ActiveLinkFile, true, false, true, false, true, false},
    {"Debug-Macro:", 25961, &CUserPreferences::WorkflowLogEnabled, true, false, false, false, true, false},
    {"Debug-Macro-File:", 25962, &CUserPreferences::ActiveLinkFile, true, false, true, false, true, false},
    {"Diary-Order:", 25958, &CUserPreferences::DiaryOrder, true, false, false, false, false, false},
    {"Submit-Default-Notify:", 25957, &CUserPreferences::AfterEachSend, true, false, false, false, false, false},
};

// Macro keywords and the rows of the preference table they convert to.
const struct {
  const char* keyword;
  const char* preference;
} kPreferenceNames[] = {
    {"Default-View:", "DefSchemaView"},
    {"Show-Hidden-Schemas:", "Admin-ShowHiddenSchemas"},
    {"Query-Show-Palette:", "ShowQueryBar"},
    {"Query-Default-Edit:", "QueryOnOpen"},
    {"Submit-Default-Edit:", "SubmitOnOpen"},
    {"Double-Click-Action:", "ResultOpenOnDblClk"},
    {"Query-list-max:", "MaxInQuery"},
    {"Schema-menu-max:", "SchemasToRemember"},
    {"Prompt-Login-Info:", "PromptForLogin"},
    {"Submit-Default-Notify:", "AfterEachSend"},
    {"Diary-Order:", "DiaryOrder"},
    {"Debug-Active-Link:", "ActiveLinkLogEnabled"},
    {"Debug-Active-Link-File:", "ActiveLinkFile"},
    {"Debug-Macro:", "MacroLogEnabled"},
    {"Debug-Macro-File:", "ActiveLinkFile"},
    {"Sort-options: ", "SortCriteria"},
};

CUserPreferences* PreferencesOf(CCSMacroPlayer* pPlayer)
{
  CAppAdapter* pSession = pPlayer ? pPlayer->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetPreferences() : nullptr;
}

// A trace file may only be a file of the user's home folder: a bare file
// name (which names the file there) or a path whose folder is the home
// folder. False for anything else.
bool HomeFilePath(const CGNString& value, const CGNString& home, CGNString& path)
{
  CGNString folder, name;
  value.SplitFilePath(folder, name);
  if (name.IsEmpty() || name == "." || name == ".." || home.IsEmpty())
    return false;
  auto bare = [](const CGNString& text) {
    std::string s(static_cast<const char*>(text));
    while (s.size() > 1 && (s.back() == '\\' || s.back() == '/'))
      s.pop_back();
    return s;
  };
  if (!folder.IsEmpty() && _stricmp(bare(folder).c_str(), bare(home).c_str()) != 0)
    return false;
  return path.MakeFilePath(home, name);
}

}  // namespace

bool FindPreferenceNumber(const char* pszKeyword, CGNString& text)
{
  for (const auto& name : kPreferenceNames) {
    if (strcmp(name.keyword, pszKeyword) != 0)
      continue;
    for (int i = 0; i < kUserPreferenceDefCount; ++i) {
      if (strcmp(g_userPreferenceDefs[i].name, name.preference) == 0) {
        text.sprintf("%ld", long(g_userPreferenceDefs[i].fieldId));
        return true;
      }
    }
  }
  return false;
}

bool CCSMacroOptionAction::ToWorkflowAction(CZQActionStruct& action, void*)
{
  CGNString number, command;
  if (!FindPreferenceNumber(GetPreferenceKeyword(), number))
    return false;
  command.sprintf("%s %s %s", kSetPreference, static_cast<const char*>(number),
                  static_cast<const char*>(GetPreferenceValue()));
  return action.SetProcess(command);
}

bool CCSMacroDefaultViewAction::Read(const char* pszLine)
{
  CGNString view;
  view.CopyUntil(AfterMacroKeyword(pszLine, kDefaultView), '\x01');
  m_view.SetName(view);
  return true;
}

bool CCSMacroDefaultViewAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  CUserPreferences* pPrefs = PreferencesOf(pPlayer);
  if (!pPrefs)
    return false;
  TraceMacroMessage(*pPlayer, 12, kTraceDefaultView, m_view.GetName());
  const CGNString view(m_view.GetName());
  if (!pPlayer->GetSession()->SetDefaultView(view)) {
    pPrefs->DefSchemaView = view;
    pPrefs->DefSchemaView.Save();
  }
  return true;
}

void CCSMacroDefaultViewAction::Describe(CGNString& text) { text.sprintf("%s '%s'", kDefaultView, m_view.GetName()); }

const char* CCSMacroDefaultViewAction::Write()
{
  m_text.sprintf("%s%s\n", kDefaultView, m_view.GetName());
  return m_text;
}

bool CCSMacroFlagPreferenceAction::Read(const char* pszLine)
{
  m_flag = static_cast<unsigned char>(atoi(AfterMacroKeyword(pszLine, GetPreferenceKeyword())));
  return true;
}

bool CCSMacroFlagPreferenceAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  CUserPreferences* pPrefs = PreferencesOf(pPlayer);
  if (!pPrefs)
    return false;
  TraceMacroMessage(*pPlayer, 12, GetTraceId(), int(m_flag));
  CPreferenceItem& item = GetItem(*pPrefs);
  item = GetPreferenceValue();
  item.Save();
  return true;
}

const char* CCSMacroFlagPreferenceAction::Write()
{
  m_text.sprintf("%s%s\n", GetPreferenceKeyword(), m_flag ? "1" : "0");
  return m_text;
}

void CCSMacroShowHiddenSchemasAction::Describe(CGNString& text)
{
  CGNString format, flag;
  format.LoadStringResource(25162);
  flag.LoadStringResource(m_flag ? kTrue : kFalse);
  text.sprintf(format, kShowHidden, static_cast<const char*>(flag));
}

long CCSMacroShowHiddenSchemasAction::GetTraceId() { return kTraceShowHidden; }

CPreferenceItem& CCSMacroShowHiddenSchemasAction::GetItem(CUserPreferences& prefs)
{
  return prefs.Admin_ShowHiddenSchemas;
}

void CCSMacroQueryShowPaletteAction::Describe(CGNString& text)
{
  CGNString format, flag;
  format.LoadStringResource(25163);
  flag.LoadStringResource(m_flag ? kTrue : kFalse);
  text.sprintf(format, kShowPalette, static_cast<const char*>(flag));
}

long CCSMacroQueryShowPaletteAction::GetTraceId() { return kTraceShowPalette; }

CPreferenceItem& CCSMacroQueryShowPaletteAction::GetItem(CUserPreferences& prefs) { return prefs.ShowQueryBar; }

bool CCSMacroPreferenceAction::Read(const char* pszLine)
{
  for (int i = 0; i < int(std::size(kPreferenceRows)); ++i) {
    if (!MacroLineBegins(pszLine, kPreferenceRows[i].keyword))
      continue;
    m_nRow = i;
    m_value = AfterMacroKeyword(pszLine, kPreferenceRows[i].keyword);
    if (kPreferenceRows[i].bTrim) {
      CGNString trimmed;
      m_value.LeftTrim(trimmed);
      m_value = trimmed;
    }
    return true;
  }
  return false;
}

const char* CCSMacroPreferenceAction::GetPreferenceKeyword()
{
  // The macro trace file has no row of its own: it is the workflow log's.
  return kPreferenceRows[m_nRow].item == &CUserPreferences::ActiveLinkFile ? "Debug-Active-Link-File:"
                                                                  : kPreferenceRows[m_nRow].keyword;
}

CGNString CCSMacroPreferenceAction::GetPreferenceValue()
{
  if (kPreferenceRows[m_nRow].bInvert)
    return CGNString(m_value.Number() != 0 ? "0" : "1");
  return m_value;
}

bool CCSMacroPreferenceAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  CUserPreferences* pPrefs = PreferencesOf(pPlayer);
  if (!pPrefs)
    return false;
  const PreferenceRow& row = kPreferenceRows[m_nRow];
  CUserWorkspace* pWorkspace = pPlayer->GetSession()->GetWorkspace();
  if (row.bNeedsLog && !pWorkspace->GetCapabilities().CanLog()) {
    WriteMacroGlobalTrace(__LINE__, __FILE__, kTraceOptionsNotSupported);
    return true;
  }
  CGNString value = GetPreferenceValue();
  if (row.bFile && !HomeFilePath(m_value, pWorkspace->GetHomeDirectory(), value)) {
    WriteMacroGlobalTrace(__LINE__, __FILE__, IDS_MACRO_TRACE_FILE_OUTSIDE, m_value);
    return true;
  }
  TraceMacroMessage(*pPlayer, 12, row.traceId, static_cast<const char*>(value));
  CPreferenceItem& item = pPrefs->*row.item;
  item = value;
  if (row.bSave)
    item.Save();
  if (row.bLogging)
    pWorkspace->ApplyLoggingSettings();
  return true;
}

const char* CCSMacroPreferenceAction::Write()
{
  m_text = kPreferenceRows[m_nRow].keyword;
  if (kPreferenceRows[m_nRow].bFile) {
    m_text += m_value;
  } else {
    CGNString number;
    number.sprintf("%ld", m_value.Number());
    m_text += number;
  }
  m_text += '\n';
  return m_text;
}

bool CCSMacroNoMatchErrorAction::Read(const char* pszLine)
{
  const CGNString text(AfterMacroKeyword(pszLine, kNoMatchError));
  CGNStringList fields;
  if (!text.IsEmpty())
    text.Split(fields, ';');
  const long nRead = fields.GetCount() > 0 ? atol(*fields.GetItem(0)) : 0;
  m_nNumber = nRead;
  m_nType = m_nMode = 1;
  if (nRead != 0 && nRead != kStandardNoMatch && nRead <= 9999) {
    m_nNumber = kStandardNoMatch;
  } else if (nRead > 9999 && fields.GetCount() >= 2) {
    m_nMode = int(strtoul(*fields.GetItem(1), nullptr, 10));
    if (unsigned(m_nMode) > 2)
      m_nMode = 1;
    m_nType = m_nMode;
    if (fields.GetCount() >= 3) {
      m_message = *fields.GetItem(2);
      return true;
    }
  }
  m_message.LoadStringResource(nRead);
  return true;
}

bool CCSMacroNoMatchErrorAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer)
    return false;
  CGNString word;
  word.LoadStringResource(kTypeWords + (m_nMode >= 0 && m_nMode <= 2 ? m_nMode : 3));
  TraceMacroMessage(*pPlayer, 12, kTraceNoMatch, static_cast<const char*>(word), m_nNumber);
  CZQStatusStruct item;
  item.SetMessageNum(int(m_nNumber));
  item.SetMessageType(m_nType);
  item.SetMessageText(m_message);
  pPlayer->SetNoMatchStatus(item);
  if (m_nMode == 2)
    pPlayer->SetFailOnNoMatch(true);
  return true;
}

const char* CCSMacroNoMatchErrorAction::Write()
{
  m_text.sprintf("%s%ld;%d;%s\n", kNoMatchError, m_nNumber, m_nType, static_cast<const char*>(m_message));
  return m_text;
}

bool CCSMacroNoEmptyListAction::Read(const char* pszLine)
{
  m_bShow = atoi(AfterMacroKeyword(pszLine, kNoEmptyList)) == -1;
  return true;
}

bool CCSMacroNoEmptyListAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer)
    return false;
  TraceMacroMessage(*pPlayer, 12, kTraceEmptyList);
  pPlayer->SetShowEmptyList(m_bShow);
  return true;
}

const char* CCSMacroNoEmptyListAction::Write()
{
  m_text.sprintf("%s%d\n", kNoEmptyList, m_bShow ? -1 : 0);
  return m_text;
}

bool CCSMacroErrorToActiveLinkAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer)
    return false;
  TraceMacroMessage(*pPlayer, 12, kTraceRaise);
  pPlayer->SetRaiseErrors(true);
  return true;
}

const char* CCSMacroErrorToActiveLinkAction::Write()
{
  m_text.sprintf("%s\n", kErrorToActiveLink);
  return m_text;
}

bool CCSMacroSortOptionsAction::Read(const char* pszLine)
{
  m_sort = CZQSortList();
  const char* pszForm = AfterMacroKeyword(pszLine, kSortOptions);
  const char* pszServer = strchr(pszForm, '\x01');
  const char* pszBar = pszServer ? FindMacroBytes(pszServer + 1, "|") : nullptr;
  if (!pszBar)
    return false;
  CGNStringList fields;
  CGNString(pszBar + 1).Split(fields, '|');
  if (fields.GetCount() < 2)
    return false;
  int nMode = int(atol(*fields.GetItem(0)));
  if (nMode < 1 || nMode > 3)
    nMode = 1;
  // The count sizes the sort list: it must be one the line holds.
  const long nCount = atol(*fields.GetItem(1));
  if (nCount < 0 || nCount > long(fields.GetCount()) - 2)
    return false;
  std::vector<ZQSortStruct> items(size_t(nCount) + 1);
  for (int i = 0; i < nCount; ++i) {
    const char* pszItem = *fields.GetItem(i + 2);
    const char* pszSlash = strchr(pszItem, '\\');
    items[size_t(i)] = ZQSortStruct{ZQInternalId(strtoul(pszItem, nullptr, 10)),
                                    pszSlash ? uint32_t(atoi(pszSlash + 1)) : 1u};
  }
  CGNString form, server;
  form.CopyUntil(pszForm, '\x01');
  server.AppendNChars(pszServer + 1, unsigned(pszBar - pszServer - 1));
  m_form.SetName(form);
  m_server.SetName(server);
  m_nMode = nMode;
  m_sort.Assign(ZQSortList{uint32_t(nCount), items.data()});
  return true;
}

bool CCSMacroSortOptionsAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  if (!pPlayer)
    return false;
  TraceMacroMessage(*pPlayer, 12, kTraceSort, m_form.GetName());
  pPlayer->SetSortOptions(m_form.GetName(), m_server.GetName(), m_sort, m_nMode);
  if (m_nMode == 2)
    return true;
  if (CUserPreferences* pPrefs = PreferencesOf(pPlayer))
    pPrefs->SetSortCriteria(m_form.GetName(), m_server.GetName(), m_sort, m_nMode);
  return true;
}

CGNString CCSMacroSortOptionsAction::FormatSort()
{
  CGNString text;
  text.sprintf("%d|%d", m_nMode, m_sort.GetCount());
  for (int i = 0; i < m_sort.GetCount(); ++i) {
    CGNString item;
    item.sprintf("|%lu\\%u", static_cast<unsigned long>(m_sort.GetSortAt(i)->GetFieldId()),
                 unsigned(m_sort.GetSortAt(i)->GetSortOrder()));
    text += item;
  }
  return text;
}

bool CCSMacroSortOptionsAction::ToWorkflowAction(CZQActionStruct& action, void*)
{
  CGNString number, command;
  FindPreferenceNumber(kSortOptions, number);
  command.sprintf("%s %s-%s<%s> %s", kSetPreference, static_cast<const char*>(number), m_server.GetName(),
                  m_form.GetName(), static_cast<const char*>(FormatSort()));
  return action.SetProcess(command);
}

const char* CCSMacroSortOptionsAction::Write()
{
  m_text.sprintf("%s%s\x01%s|", kSortOptions, m_form.GetName(), m_server.GetName());
  m_text += FormatSort();
  m_text += '\n';
  return m_text;
}

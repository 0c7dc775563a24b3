// The attachment, preference and active-link commands of workflow and the
// value lists of server-side workflow calls (see cswfcommands.h).
#include "cswfcommands.h"

#include <cstdlib>
#include <cstring>

#include "csadapter.h"
#include "csalcommands.h"
#include "csalengine.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "cspref.h"
#include "csschema.h"
#include "csvalue.h"
#include "cswfconsent.h"
#include "cswfkeyword.h"
#include "cswflog.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "osconfig.h"
#include "zfclist.h"
#include "zfcmsgcat.h"
#include "zfcpref.h"
#include "zfcserver.h"
#include "zqcopy.h"
#include "zqfree.h"

namespace {

const char* const kAttachmentWords[] = {"PERFORM-ACTION-ADD-ATTACHMENT", "PERFORM-ACTION-DELETE-ATTACHMENT",
                                        "PERFORM-ACTION-OPEN-ATTACHMENT", "PERFORM-ACTION-SAVE-ATTACHMENT"};

// The table row of the number, or null.
const PreferenceDefEntry* FindPreferenceRow(long number)
{
  for (int i = 0; i < kUserPreferenceDefCount; ++i)
    if (long(g_userPreferenceDefs[i].fieldId) == number)
      return &g_userPreferenceDefs[i];
  return nullptr;
}

// Preferences whose value names a file or folder the program writes or
// reads, or a program it starts later: workflow may set them only with
// the user's consent.
struct ReachingPreference {
  long number;
  WorkflowReach reach;
};
const ReachingPreference kReachingPreferences[] = {
    {20116, WorkflowReach::kFile},     // ActiveLinkFile
    {23205, WorkflowReach::kFile},     // ZQPath
    {23251, WorkflowReach::kFile},     // ShortcutDir
    {23805, WorkflowReach::kFile},     // Log File
    {23814, WorkflowReach::kFile},     // Wav File
    {23612, WorkflowReach::kProgram},  // ExternalViewer
    {23816, WorkflowReach::kProgram},  // RunProcess File
};

// Key and section of a preference command: the row's, unless a key is
// given; the local set keeps a section that is its own key whole.
void PreferenceKey(IZQPreferenceSet& set, long number, const CGNString& given, CGNString& key, CGNString& section)
{
  key = given;
  section.Empty();
  if (const PreferenceDefEntry* pRow = FindPreferenceRow(number)) {
    if (key.IsEmpty())
      key = pRow->name;
    section = pRow->sectionName;
  }
  if (set.GetPreferenceType() == IZQPreferenceSet::LocalPreferences && key == section)
    key.Empty();
}

// The log settings a change may switch, before it.
struct LogState {
  CGNString file;
  bool bWorkflowLog = false;
};
LogState ReadLogState(CUserWorkspace& workspace)
{
  LogState state;
  if (CUserPreferences* pPrefs = workspace.GetPreferences()) {
    state.file = pPrefs->ActiveLinkFile;
    state.bWorkflowLog = pPrefs->WorkflowLogEnabled == "1";
  }
  return state;
}

// Every preference read again, then the program applies what changed.
void ApplyPreferences(CAppAdapter& app, CUserWorkspace& workspace, const LogState& before)
{
  CUserPreferences* pPrefs = workspace.GetPreferences();
  if (!pPrefs)
    return;
  for (int i = 0; i < CUserPreferences::kCount; ++i)
    pPrefs->GetItem(i).Load(&workspace.GetUserIniPath(), workspace.GetPreferenceSet());
  app.ApplyLoggingPreferences(pPrefs, before.bWorkflowLog, before.file, pPrefs->ActiveLinkFile);
}

struct MaskEvent {
  uint32_t mask;
  uint32_t event;
  bool bField;
};
const MaskEvent kMaskEvents[] = {
    {0x1, CZQActiveLink::kOnControl, true},       {0x2, CZQActiveLink::kOnReturn, true},
    {0x4, CZQActiveLink::kOnSubmit, false},       {0x8, CZQActiveLink::kOnModify, false},
    {0x10, CZQActiveLink::kOnDisplay, false},     {0x80, CZQActiveLink::kOnMenuChoice, true},
    {0x100, CZQActiveLink::kOnLoseFocus, true},   {0x200, CZQActiveLink::kOnSetDefault, false},
    {0x400, CZQActiveLink::kOnQuery, false},      {0x800, CZQActiveLink::kOnAfterModify, false},
    {0x1000, CZQActiveLink::kOnAfterSubmit, false}, {0x2000, CZQActiveLink::kOnGainFocus, true},
    {0x4000, CZQActiveLink::kOnWindowOpen, false}, {0x8000, CZQActiveLink::kOnWindowClose, false},
    {0x10000, CZQActiveLink::kOnUnDisplay, false}, {0x20000, CZQActiveLink::kOnCopyToNew, false},
    {0x40000, CZQActiveLink::kOnLoaded, false},   {0x100000, CZQActiveLink::kOnEvent, false},
};

}  // namespace

int PerformAttachmentCommand(const CGNString& commandWord, const CGNString& commandText, CSchemaAdapter& window)
{
  const char* pszBlank = strchr(commandText, ' ');
  const CGNString arguments = TrimCommandText(pszBlank ? pszBlank + 1 : "");
  CGNString file;
  const uint32_t fieldId = uint32_t(strtoul(arguments, nullptr, 10));
  if (const char* pszRest = strchr(arguments, ' ')) {
    file = TrimCommandText(pszRest + 1);
    const unsigned n = file.GetLength();
    if (n >= 2 && file.GetAt(0) == '"' && file.GetAt(int(n) - 1) == '"')
      file.SubStr(1, n - 2);
  }
  int nWord = 0;
  while (nWord < 4 && commandWord.Collate(CGNString(kAttachmentWords[nWord])) != 0)
    ++nWord;
  switch (nWord) {
  case 0:
    return window.AddAttachment(fieldId, file);
  case 1:
    return window.DeleteAttachment(fieldId);
  case 2:
    return window.OpenAttachment(fieldId);
  case 3:
    return window.SaveAttachment(fieldId, file);
  default:
    return 2;
  }
}

bool GetPreferenceCommand(CUserWorkspace* pWorkspace, long preferenceNumber, CGNString& value, const CGNString& key)
{
  IZQPreferenceSet* pSet = pWorkspace ? pWorkspace->GetPreferenceSet() : nullptr;
  if (!pSet)
    return false;
  CGNString name, section;
  PreferenceKey(*pSet, preferenceNumber, key, name, section);
  return pSet->GetPreferenceValue(name, value, "", section, pWorkspace->GetUserIniPath()) != 0;
}

bool SetPreferenceCommand(CActiveLinkEngine& engine, CSchemaAdapter& window, long preferenceNumber,
                          const CGNString& value, const CGNString& key, CZQStatusList& status)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  IZQPreferenceSet* pSet = pWorkspace ? pWorkspace->GetPreferenceSet() : nullptr;
  if (!pSet)
    return false;
  if (!FindPreferenceRow(preferenceNumber)) {
    CGNString format, text;
    GetMessageTextByNumber(GetMessageCatalog(), format, IDS_PREFERENCE_NOT_SETTABLE);
    text.sprintf(format, preferenceNumber);
    status.AddEntryWithText(IDS_PREFERENCE_NOT_SETTABLE, ZQRETURN_WARNING, text);
    text += "\n";
    engine.Trace(text, 12);
    return false;
  }
  for (const ReachingPreference& row : kReachingPreferences) {
    if (row.number != preferenceNumber)
      continue;
    WorkflowConsentRequest request;
    request.reach = row.reach;
    request.server = window.GetServerName();
    request.target = value;
    if (CheckWorkflowConsent(pApp, request) != ConsentResult::kAllowed)
      return false;
  }
  const LogState before = ReadLogState(*pWorkspace);
  CGNString name, section;
  PreferenceKey(*pSet, preferenceNumber, key, name, section);
  if (!pSet->SetPreferenceValue(name, value, section, pWorkspace->GetUserIniPath()))
    return false;
  ApplyPreferences(*pApp, *pWorkspace, before);
  return true;
}

bool RefreshPreferencesCommand(CActiveLinkEngine&, CSchemaAdapter& window, unsigned char flag)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  IZQPreferenceSet* pSet = pWorkspace ? pWorkspace->GetPreferenceSet() : nullptr;
  if (!pSet)
    return false;
  auto* pServerSet = dynamic_cast<CZQPreferenceSet*>(pSet);
  if (pSet->GetPreferenceType() == IZQPreferenceSet::LocalPreferences || !pServerSet)
    return true;
  const LogState before = ReadLogState(*pWorkspace);
  CZQServer* pServer = pWorkspace->GetServer(pServerSet->GetServerName());
  if (!pServer)
    return false;
  ZQStatusList status{};
  const bool ok = pSet->Reload(pServer->GetControl(), flag, status) != 0;
  FreeZQStatusList(&status, FALSE);
  if (ok)
    ApplyPreferences(*pApp, *pWorkspace, before);
  return ok;
}

bool RunActiveLinksForMask(CActiveLinkEngine& engine, CSchemaAdapter& window, CCSFieldInstanceList& fields,
                           uint32_t mask, ZQInternalId fieldId, bool bFlag)
{
  // These two texts end without a line break: the trace adds it.
  CGNString line;
  line.sprintf(GetMessageText(IDS_MASK_ACTIVE_LINKS), int(mask));
  line += "\n";
  engine.Trace(line, 12);
  for (const MaskEvent& row : kMaskEvents) {
    if (row.mask != mask)
      continue;
    if (row.bField && fieldId == 0)
      return true;
    const bool bSuppress = row.event == CZQActiveLink::kOnControl && bFlag;
    return engine.RunActiveLinks(row.event, window, fields, row.bField ? fieldId : 0, bSuppress);
  }
  line = GetMessageText(IDS_MASK_NOT_RECOGNIZED);
  line += "\n";
  engine.Trace(line, 12);
  return true;
}

void FillKeywordValues(ZQFieldValueList& keywords, CSchemaAdapter& window)
{
  for (uint32_t i = 0; i < keywords.numItems; ++i) {
    CGNString text;
    GetKeywordText(int(keywords.items[i].fieldId), text, window.GetSchema(), true, nullptr);
    CZQValueStruct value;
    value.SetChar(text, false);
    FreeZQValueStruct(&keywords.items[i].value, FALSE);
    if (!value.ExportCopy(&keywords.items[i].value))
      keywords.items[i].value = ZQValueStruct{};
  }
}

void FillFieldValues(ZQFieldValueList& fields, CSchemaAdapter& window)
{
  CCSSchema* pForm = window.GetSchema();
  if (!pForm)
    return;
  for (uint32_t i = 0; i < fields.numItems; ++i) {
    CCSFieldInstance* pField = pForm->FindFieldInstance(fields.items[i].fieldId);
    if (!pField || !pField->GetValue())
      continue;
    ZQValueStruct copy{};
    if (!pField->GetValue()->IsNull() && !pField->GetValue()->ExportCopy(&copy))
      continue;
    FreeZQValueStruct(&fields.items[i].value, FALSE);
    fields.items[i].value = copy;
  }
}

CFilledValueList::CFilledValueList(const ZQFieldValueList& source)
{
  if (CopyZQFieldValueList(&m_list, &source) != 0)
    m_list = ZQFieldValueList{0, nullptr};
}

CFilledValueList::~CFilledValueList() { FreeZQFieldValueList(&m_list, FALSE); }

// Stand-ins for what the macro reader's harness links but never reaches:
// the player's server operations (a parse holds no matches to free, count,
// search for, change or delete, and opens no form; the steps' plays ask for
// them), the workflow events a current-window step's play runs, and the
// keyword values of a form and of the machine (the reader
// only asks whether a text names a keyword).
#include "csalengine.h"
#include "csmacplay.h"
#include "csmacstep.h"
#include "csschema.h"
#include "osinfo.h"

void CCSMacroPlayer::ClearMatches() {}

int CCSMacroPlayer::GetMatchCount() const { return 0; }

bool CCSMacroPlayer::NeedsQuery(CZQStatusList&, bool) const { return false; }

void CCSMacroPlayer::ReportNoMatches() {}

void CCSSchema::GetKeywordValue(CGNString& text, int) { text.Empty(); }

bool CCSSchema::GetNumericKeywordValue(long&, int) const { return false; }

void OSInfo::GetHardware(CGNString& name) { name.Empty(); }

void OSInfo::GetOS(CGNString& name) { name.Empty(); }

bool CCSMacroPlayer::OpenSchema(const char*, const char*, CZQStatusList&) { return false; }

void CCSMacroPlayer::SetSortOptions(const char*, const char*, const CZQSortList&, int) {}

void CCSMacroPlayer::SetNoMatchStatus(const CZQStatusStruct&) {}

bool CCSMacroPlayer::RunQuery(CZQStatusList&) { return false; }

bool CCSMacroPlayer::OpenEntryList(int) { return false; }

bool CCSMacroPlayer::OpenFormEntryList(int) { return false; }

bool CCSMacroPlayer::OpenFormModifyIndividual() { return false; }

bool CCSMacroPlayer::OpenDisplayModify(bool) { return false; }

bool CCSMacroPlayer::ShowStatusHistory() { return false; }

bool CCSMacroPlayer::DeleteMatches(CZQStatusList&) { return false; }

bool CCSMacroPlayer::ModifyMatches(CFieldIdTextList&, CZQStatusList&) { return false; }

bool CCSMacroPlayer::SubmitEntry(const char*, const char*, CFieldIdTextList&, CZQStatusList&, CZQEntryId&)
{
  return false;
}

// Every workflow event of a window: none runs here.
#define ZQ_NO_EVENT(name) \
  bool CActiveLinkEngine::name(CSchemaAdapter&, CCSFieldInstanceList&) { return false; }
#define ZQ_NO_FIELD_EVENT(name) \
  bool CActiveLinkEngine::name(ZQInternalId, CSchemaAdapter&, CCSFieldInstanceList&) { return false; }
ZQ_NO_FIELD_EVENT(OnReturn)
ZQ_NO_FIELD_EVENT(OnMenuChoice)
ZQ_NO_FIELD_EVENT(OnLoseFocus)
ZQ_NO_FIELD_EVENT(OnGainFocus)
ZQ_NO_EVENT(OnSubmit)
ZQ_NO_EVENT(OnAfterSubmit)
ZQ_NO_EVENT(OnWindowOpen)
ZQ_NO_EVENT(OnWindowClose)
ZQ_NO_EVENT(OnSetDefault)
ZQ_NO_EVENT(OnModify)
ZQ_NO_EVENT(OnAfterModify)
ZQ_NO_EVENT(OnQuery)
ZQ_NO_EVENT(OnDisplay)
ZQ_NO_EVENT(OnLoaded)
ZQ_NO_EVENT(OnEvent)
bool CActiveLinkEngine::OnControl(ZQInternalId, CSchemaAdapter&, CCSFieldInstanceList&, bool) { return false; }

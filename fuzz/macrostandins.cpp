// Stand-ins for what the macro reader's harness links but never reaches:
// the step kinds (the harness reads every keyword with a stand-in step of
// its own), the player's server operations (a parse holds no matches to
// free, count or search for; the report steps' plays ask for them), and the
// keyword values of a form and of the machine (the reader
// only asks whether a text names a keyword).
#include "csmacplay.h"
#include "csmacstep.h"
#include "csschema.h"
#include "osinfo.h"

MacroStepReader GetMacroStepKind(int) { return nullptr; }

void CCSMacroPlayer::ClearMatches() {}

int CCSMacroPlayer::GetMatchCount() const { return 0; }

bool CCSMacroPlayer::NeedsQuery(CZQStatusList&, bool) const { return false; }

void CCSMacroPlayer::ReportNoMatches() {}

void CCSSchema::GetKeywordValue(CGNString& text, int) { text.Empty(); }

bool CCSSchema::GetNumericKeywordValue(long&, int) const { return false; }

void OSInfo::GetHardware(CGNString& name) { name.Empty(); }

void OSInfo::GetOS(CGNString& name) { name.Empty(); }

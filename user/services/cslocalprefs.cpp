// The workspace's local preference set (see csworkspace.h), apart from the
// workspace's other work so that programs without the ini-file set (the
// readers' fuzzing harness) link the workspace without it.
#include "csworkspace.h"

#include "osconfig.h"

void CUserWorkspace::UseLocalPreferences()
{
  IZQPreferenceSet* pHeld = GetPreferenceSet();
  if (!pHeld || pHeld->GetPreferenceType() != IZQPreferenceSet::LocalPreferences)
    SetLocalPreferences(new OSLocalPreferenceSet);
}

// What the report document's runs share: the temporary file of a screen or
// printer run and the messages of a run.
#pragma once

#include "genstr.h"

class CAppAdapter;

// A new empty file for a run's output in the temporary folder, named after
// the form and the server ("%s(%s)" when none can be made there), and
// remembered by the application, which deletes it at exit.
CGNString MakeReportTempFile(const CGNString& form, const CGNString& server);
// A key of preference section "Report" in the session's user ini file;
// the default without a preference set.
CGNString ReadReportPreference(CAppAdapter* pSession, const char* pszKey, const char* pszDefault);
// One message of the report window shown as an error (1200, 1979) or a
// warning (1980).
void ShowReportError(int nMessage);
void ShowReportWarning(int nMessage);
// Waits up to the time for window messages and handles those waiting, so
// that the user's windows stay alive while a run waits for another
// program or the report engine.
void PauseAndPumpMessages(unsigned long milliseconds);

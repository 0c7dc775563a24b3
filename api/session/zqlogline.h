// zqlogline.h: the server's log lines in a reply's status list, handled as
// the session's logging settings (ZQSetLogging) ask.
#pragma once

#include "zqsession.h"

// Takes the first log line out of a reply's status list (null: nothing to
// do) when the session's logging mask asks the server for log lines: writes
// it to the logging file when the options say so, and keeps it in the list
// only when they say so. A failed write adds warning 8915 to the list.
void MoveServerLogLines(const ApiSession &session, ZQStatusList *status);

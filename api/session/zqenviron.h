// zqenviron.h: the environment variables a session reads when it starts.
#pragma once

#include "zqsession.h"

// Reads the recording flags, the response size, the fixed program, the
// fixed port and the transport into the session, in that order; a refused
// program adds warning 68 to the status list.
void ReadApiEnvironment(ApiSession &session, ZQStatusList *status);

// zqlogout.h: the end of a session's logins: each server's connection cache
// is released with procedure 47, then the login records, the server entries
// and the profiles are freed.
#pragma once

#include "zqsession.h"

// The caller holds the session's call and login locks. Failures of single
// logouts are not reported; the result is 0.
int LogoutFromServers(ApiSession &session, ZQControlStruct *control);

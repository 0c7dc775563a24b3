// zqprepare.h: call preparation: the login record of the caller's user,
// password, authentication string and server in the call's class (made on
// first use, with the key exchange and, at first contact with a server,
// its profile), and the control part that heads every request.
#pragma once

#include "zqlogin.h"

struct ZQControlPart;

// Prepares a call: the login record, the control part with the scrambled
// password. The internal server calls of first contact and key exchange
// take the call lock unless callLockHeld. Returns the highest message type
// of the status list.
int PrepareCall(ApiSession &session, ZQControlStruct *control, int callClass, ZQControlPart *part,
                ZQStatusList *status, bool callLockHeld = false);

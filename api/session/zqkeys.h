// zqkeys.h: the session key exchange of a login: the server's encryption
// policy and public key (procedure 97), the two random values (95), the
// wrapped pre-key and the server's proof (96). A login whose server offers
// encryption never goes on in plain text after a failed exchange: the
// failure is the call's error. The exchange dispatches its own requests,
// with the call lock taken unless callLockHeld.
#pragma once

#include "zqlogin.h"

// 0 when the login goes plain or has new keys; else the highest message
// type of what went wrong (in the status list).
int RunKeyExchange(ApiSession &session, ZQControlStruct *control, ServerLogin *login,
                   bool callLockHeld, ZQStatusList *status);
int ExchangeSessionKeys(ApiSession &session, ZQControlStruct *control, ServerLogin *login,
                        bool callLockHeld, ZQStatusList *status);

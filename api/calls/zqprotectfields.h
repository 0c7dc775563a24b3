// zqprotectfields.h: the protected fields of an entry (the password field
// and the encrypted text field) in the form they travel in.
#pragma once

#include "zqtypes.h"

// Works in place on the call's own copy of the values: password texts
// become their digest for servers of protocol 10 and later and the
// scrambler's form for older ones; encrypted-text values are encrypted
// under the current field key (a text already encrypted under the current
// or the previous key is re-encrypted under the current one). Returns the
// highest message type; a failure is added as an error.
int EncodePasswordFieldValues(ZQFieldValueList *list, int protocolVersion, ZQStatusList *status);

// True when text has the exact form of a password digest: 28 characters
// of the Base64 alphabet, the coding of the 21 digest bytes.
bool IsPasswordDigestForm(const char *text);

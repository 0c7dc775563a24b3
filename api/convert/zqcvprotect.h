// zqcvprotect.h: protected values, the encrypted forms in which password
// values of the server information travel to servers of protocol 10 and
// later. Both work in place on the caller's own copy of a value, right
// before it is coded; a value that is not a character text is never touched.
#pragma once

#include "zqstatus.h"

// Replaces the text of a character value by its 120-character encrypted
// form. Returns 0, or adds the failure as an error and returns what
// AddStatus returned; the value is then the null value.
int EncryptFieldValue(ZQValueStruct *value, ZQStatusList *status);

// The same for the password parts of a value of ";"-separated entries,
// each a leading part, ":" and a password; with twoLeadingParts an entry
// has two leading parts ("a:b:password"). A password of exactly 120
// characters is taken as already protected.
int EncryptServerInfoPasswordList(ZQValueStruct *value, bool twoLeadingParts, ZQStatusList *status);

// Restores in place a text EncryptFieldValue protected (its 120-character
// form) under the same key block. 0, or the crypt helpers' message; the
// text is then not to be used.
int RecoverProtectedText(char *text);

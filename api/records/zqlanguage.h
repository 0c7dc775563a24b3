// zqlanguage.h: the client's language, the "sLanguage" key of win.ini's
// "intl" section, read through the suite's ini layer. The catalog picks its
// library by it; logins and the alert registration send it to the server.
#pragma once

#include <stddef.h>

#include <string>

// The setting, cut to at most maxChars characters; empty when missing.
std::string ClientLanguage(size_t maxChars);

// Whether a language is the server's default, which travels as none:
// "enu" and "ENU", and any text holding "English" or "en_US" (searched
// character by character, so a double-byte character's trail byte does
// not start a match).
bool IsServerDefaultLanguage(const char *language);

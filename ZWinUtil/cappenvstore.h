// The stores of the client environment: the users key, the per-user keys
// and the administration key under HKEY_CURRENT_USER\SOFTWARE, and the older
// win.ini section "ZQUser". Names are formatted with one entry number.
#pragma once

#include <functional>
#include <string>

#include "genstr.h"
#include "ztrace.h"

namespace appenv {

extern const char kRoot[];
extern const char kUsersKey[];
extern const char kAdminKey[];
extern const char kWinIniSection[];

CGNString Numbered(const char* format, unsigned n);

// Registry values of a key below the root; reads set the default first and
// return whether the value exists.
bool Read(const char* subKey, const char* name, CGNString& value);
bool ReadNumber(const char* subKey, const char* name, long defaultValue, long& value);
bool Write(const char* subKey, const char* name, const char* value);
bool WriteNumber(const char* subKey, const char* name, long value);
bool Remove(const char* subKey, const char* name);

// The per-user key; false for a name that would reach another key ("\").
bool UserKey(const CGNString& user, CGNString& subKey);

// win.ini's "ZQUser"; the empty text when missing.
CGNString ReadWinIni(const char* name);

// Passwords are stored under the Windows user's data protection, never in
// the clear. ProtectText gives the stored form of a text (empty for an
// empty text); false when the text cannot be protected.
bool ProtectText(const char* text, std::string& stored);
// The text of a stored password. A protected one is unprotected (false
// when it cannot be: another Windows user's or machine's). One stored in
// the clear, before protection or typed into a file by hand, is given as
// it stands and handed protected to `store`, so that it is kept so from
// then on.
bool RevealSecret(const CGNString& stored, std::string& text, const std::function<bool(const char*)>& store);

}  // namespace appenv

#define APPENV_TRACE(method) ZMethodTrace trace("ZAppEnvironment", "CAppEnv::" method, kZMethodTraceMask)

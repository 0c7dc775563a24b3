// The alert client's command line: name=value switches, the names in any
// case; user and password are the start-up login's (see InitInstance).
#include "notifyapp.h"

#include <cstring>

void ZQCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
  CCommandLineInfo::ParseParam(param, flag, last);
  if (!flag) return;
  const char* equals = strchr(param, '=');
  if (!equals || equals == param || !equals[1]) return;
  CString name(param, int(equals - param));
  const char* value = equals + 1;
  if (!_stricmp(name, "user")) m_user = value;
  else if (!_stricmp(name, "password")) m_password = value;
  else if (!_stricmp(name, "startvisible")) m_bStartVisible = strcmp(value, "1") == 0;
}

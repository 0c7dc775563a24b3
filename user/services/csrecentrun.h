// The recent search file is shared by every program of the profile: a
// program writes its searches over what the file holds when it writes, so
// it keeps which entries of its workspace's lists were run here (not read
// from the file) until they are written or the lists go.
#pragma once

class CRecentSearch;
class CUserPreferences;
class CUserWorkspace;

// The searches kept per form in the recent file: "SchemasToRemember", at
// most nine. A limit that reads as none (a preference server without the
// value) takes the default: a read that kept nothing would empty the file.
int RecentSearchLimit(CUserPreferences* pPreferences);

void MarkRecentSearchRun(const CUserWorkspace& workspace, const CRecentSearch* pEntry);
bool IsRecentSearchRun(const CUserWorkspace& workspace, const CRecentSearch* pEntry);
// After a write, or when the lists are freed or read anew.
void ForgetRecentSearchesRun(const CUserWorkspace& workspace);

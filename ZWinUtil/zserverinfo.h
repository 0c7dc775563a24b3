// ZServerInfo, one row of the accounts dialog's server list, and the one
// reader of the preference server's "ListOfServers" value, which the
// accounts dialog and the login command share.
#pragma once

#include <vector>

#include "afxstr.h"
#include "zwutlapi.h"

struct ZServerInfo {
  CString server;
  CString rpcNumber;  // as typed; empty = default
  CString tcpPort;    // as typed; empty = default
  int enabled = 1;    // 0: stored with a "#" marker
  int loggedIn = 0;
  int alertClientFlag = 0;
  CString furtherText;
};

// Appends the servers of a "ListOfServers" value to rows. One line per
// server: marker, ";", name, ";", TCP port, ";", RPC number, ";". Read
// tolerantly: a line of one field is a name ("#name" a disabled one, "#"
// alone nothing); of two, the second names a server, disabled when the
// first is not empty; of more, groups of four, a group without a name
// skipped.
ZWUTL_API void ZReadListOfServers(const char* value, std::vector<ZServerInfo>& rows);
// The "ListOfServers" value of rows, in their order: one line per server,
// "#" first for a disabled one; reading it back gives the same rows.
ZWUTL_API CString ZWriteListOfServers(const std::vector<ZServerInfo>& rows);

// A session resolves a server's host name in a process whose sockets
// nothing else has started: the check runs in a child process of its own
// (the test servers of the other tests start sockets in this one).
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "zqapi.h"
#include "zqserver.h"

namespace resolvestest {

// 0 when the session holds a start of the sockets and the name resolved
// (nothing listens on the port, so the client itself fails later, at its
// connection). Some run times resolve names without a start; a start the
// session holds shows as one more cleanup the process may call.
int ResolveInFreshSession() {
  if (WSACleanup() != SOCKET_ERROR) return 3;  // the process was not fresh
  ZQControlStruct control{};
  ZQStatusList status{};
  if (ZQInitialization(&control, &status) != ZQRETURN_OK) return 2;
  bool started = WSACleanup() == 0;
  WSADATA data;
  if (started) WSAStartup(MAKEWORD(2, 2), &data);
  CLIENT *client = CreateClientToFixedPort("localhost", 390620, 11, 1);
  int result = !started || (!client && rpc_createerr.cf_stat == RPC_UNKNOWNHOST) ? 1 : 0;
  if (client) clnt_destroy(client);
  ZQTermination(&control, &status);
  FreeZQStatusList(&status, FALSE);
  return result;
}

TEST(ResolveTest, FirstNameInAFreshProcessResolves) {
  EXPECT_EXIT(exit(ResolveInFreshSession()), ::testing::ExitedWithCode(0), "");
}

}  // namespace resolvestest

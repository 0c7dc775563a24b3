// The run time's version text, as shown in the about box.
#include "rpc_internal.h"

#include <stdio.h>

extern "C" void rpc_version_text(char *buffer) {
  if (!buffer) return;
  snprintf(buffer, ZQRPC_VERSION_TEXT_SIZE,
           "zqrpc63 1.0: ONC RPC version 2 client (RFC 5531), XDR (RFC 4506), "
           "port mapper version 2, TCP record marking and UDP over Winsock 2.2");
}

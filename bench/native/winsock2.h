// What the RPC run time's headers take from the Windows socket header, from
// the system's own socket headers: lets the benchmarks build the run time's
// XDR layer natively and compare it with the system's ONC RPC library on
// the same machine, without Wine.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/time.h>
#include <sys/types.h>

typedef int SOCKET;
#define INVALID_SOCKET (-1)

// zqstubadmin.h: the client stub of the user check (32), protocol 11. Its
// records are in ../wire/zqxdradmin.h.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdradmin.h"

#define ZQ_ADMIN_STUBS(X) \
  X(CallVerifyUserV11, kProcVerifyUser, 11, VerifyUserRequest, VerifyUserResult)

ZQ_ADMIN_STUBS(ZQ_DECLARE_STUB)

// Steps the connection's call wrappers share: handing an API status list
// on to a caller's list (replacing or appending), and freeing it.
#pragma once

#include "zfclist.h"
#include "zqapi.h"

namespace zfcserver {

// The caller's list receives copies of the entries; the API's list is freed.
void HandOver(ZQStatusList& api, CZQStatusList& status);
// The entries follow those already in the caller's list; the API's list is freed.
void AppendTo(ZQStatusList& api, CZQStatusList& status);

}  // namespace zfcserver

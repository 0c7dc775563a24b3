// Steps the connection's call wrappers share: handing an API status list
// on to a caller's list (replacing or appending), and freeing it; reading
// an item of a returned list that may be shorter than asked.
#pragma once

#include "zfclist.h"
#include "zqapi.h"

namespace zfcserver {

// The caller's list receives copies of the entries; the API's list is freed.
void HandOver(ZQStatusList& api, CZQStatusList& status);
// The entries follow those already in the caller's list; the API's list is freed.
void AppendTo(ZQStatusList& api, CZQStatusList& status);

// Item i of an API list, or null past its end.
template <class List>
auto ItemAt(const List& list, uint32_t i) -> decltype(list.items)
{
  return list.items && i < list.numItems ? &list.items[i] : nullptr;
}

}  // namespace zfcserver

// The first message of a status list, 0 when it is empty: what most
// reader tests check after a refusal.
#pragma once

#include "zfclist.h"

inline int FirstMessage(CZQStatusList& status)
{
  return status.GetCount() ? status.GetItem(0)->GetMessageNum() : 0;
}

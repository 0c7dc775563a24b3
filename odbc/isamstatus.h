// The status list of one client API call, freed with the call's scope.
#pragma once

#include "zqfree.h"
#include "zqtypes.h"

struct Status : ZQStatusList {
  Status() : ZQStatusList{} {}
  ~Status() { FreeZQStatusList(this, 0); }
  Status(const Status &) = delete;
  Status &operator=(const Status &) = delete;
};

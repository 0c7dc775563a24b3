// A status list that frees itself, with the look-ups the tests of the
// exported calls make on it.
#pragma once

#include <string>

#include "zqapi.h"

struct Status : ZQStatusList {
  Status() : ZQStatusList{} {}
  ~Status() { FreeZQStatusList(this, 0); }
  Status(const Status &) = delete;
  Status &operator=(const Status &) = delete;
  // Frees what the list holds and leaves it empty for the next call.
  void Clear() {
    FreeZQStatusList(this, 0);
    numItems = 0;
    items = nullptr;
  }
  int32_t First() const { return numItems ? items[0].messageNum : 0; }
  // The first entry as "<number> <appended text>"; empty without entries.
  std::string Text() const {
    return numItems ? std::to_string(items[0].messageNum) + " " + (items[0].appendedText ? items[0].appendedText : "") : "";
  }
  bool Has(int32_t number) const {
    for (uint32_t i = 0; i < numItems; i++)
      if (items[i].messageNum == number) return true;
    return false;
  }
};

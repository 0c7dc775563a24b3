// Counts the programming-error reports (CGNAssert) while it lives, with the
// native report switched off, so that tests can check that a report came
// without a dialog stopping the run.
#pragma once

#include "gnassert.h"

class AssertCount {
public:
  AssertCount()
  {
    s_count = 0;
    CGNAssert::Instance()->SetNativeAssert(0);
    CGNAssert::Instance()->Init([](void*) -> unsigned char { ++s_count; return 0; }, nullptr);
  }
  ~AssertCount()
  {
    CGNAssert::Instance()->Init(nullptr, nullptr);
    CGNAssert::Instance()->SetNativeAssert(1);
  }
  AssertCount(const AssertCount&) = delete;
  AssertCount& operator=(const AssertCount&) = delete;
  int Count() const { return s_count; }

private:
  static inline int s_count = 0;
};

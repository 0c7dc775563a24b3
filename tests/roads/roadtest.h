// The road library in a test program: the road's faults fail the running
// test, and its screenshots are named after the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "road.h"

namespace road {

inline void FailTest(const std::string& fault) { ADD_FAILURE() << fault; }

inline std::string TestName()
{
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return test ? std::string(test->test_suite_name()) + "." + test->name() : "road";
}

inline const bool kRoadInTest = (SetFaultSink(FailTest), SetRoadNamer(TestName), true);

}  // namespace road

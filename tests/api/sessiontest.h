// A test of exported calls that need a session but no server: an
// initialized session for each test, terminated after it.
#pragma once

#include <gtest/gtest.h>

#include "apistatus.h"
#include "zqapi.h"

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(ZQInitialization(&control_, &status_), 0); }
  void TearDown() override { ZQTermination(&control_, &status_); }

  ZQControlStruct control_{};
  Status status_;
};

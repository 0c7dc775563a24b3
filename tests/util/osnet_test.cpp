#include "osnet.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(OSNet, UniversalNameNeedsADrivePath) {
  static const char* const kNotDrivePaths[] = {"relative\\path", "", "1:\\x", "\\\\server\\share"};
  for (const char* path : kNotDrivePaths) {
    SCOPED_TRACE(path);
    CGNString name("unchanged");
    EXPECT_EQ(OSGetUniversalName(name, CGNString(path)), 0);
    EXPECT_STREQ(name, "unchanged");
  }
}

TEST(OSNet, HostNameFitsItsBuffer) {
  char buffer[64];
  memset(buffer, 'x', sizeof buffer);
  OSGetHostnameNoDomain(buffer);
  EXPECT_GT(strlen(buffer), 0u);
  EXPECT_LT(strlen(buffer), 64u);
}

// Start-up of the multibyte library in a fresh process: a code set set
// before start-up does not survive the first function that needs one.
#include <gtest/gtest.h>

#include <windows.h>

#include "mbutil.h"

TEST(MbStartUp, FirstUseReplacesAnEarlierInitMbutilExt) {
  ASSERT_TRUE(SetThreadLocale(MAKELCID(0x0412, SORT_DEFAULT)) || GetSystemDefaultLCID() == 0x0412);
  EXPECT_EQ(InitMbutilExt(5), 0);
  EXPECT_NE(mbstrchr("abc", 'b'), nullptr);
  EXPECT_EQ(mbGetLocaleCodeSet(), 11);
  // Once started, the set chosen with InitMbutilExt is kept.
  InitMbutilExt(5);
  EXPECT_EQ(mbGetLocaleCodeSet(), 5);
}

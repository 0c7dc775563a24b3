// The two-digit year cutoff (ordinal 840) is kept with the server's
// profile for the date functions when the server has one, and only then;
// a cutoff the profile already knows is not replaced.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stateapi.h"
#include "zqprofile.h"
#include "zqsession.h"

namespace yearcutoffstest {

class YearCutoffKeptTest : public StateApiTest {
 protected:
  const ServerProfile *Profile() {
    SessionPin pin(&control_, &status_);
    return pin ? pin.get()->currentProfile : nullptr;
  }
};

TEST_F(YearCutoffKeptTest, KeptOnlyWhenTheServerHasOne) {
  static const struct {
    const char *fixture;
    int32_t output, kept;
  } kCases[] = {
      {"info 182 integer 30\n", 30, 30},
      {"", 0, -1},
      {"info 182 char 30\n", 0, -1},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.fixture);
    TearDown();
    control_ = {};
    Start(FirstContactInfo(false) + c.fixture, nullptr, SessionScriptServingInfo());
    int32_t cutoff = -5;
    EXPECT_EQ(ZQGetTwoDigitYearCutoff(&control_, &cutoff, &status_), 0) << status_.First();
    EXPECT_EQ(cutoff, c.output);
    const ServerProfile *profile = Profile();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->yearCutoff, c.kept);
  }
}

TEST_F(YearCutoffKeptTest, KnownCutoffStays) {
  Start(FirstContactInfo(false) + "info 182 integer 30\n", nullptr, SessionScriptServingInfo());
  int32_t cutoff = 0;
  ASSERT_EQ(ZQGetTwoDigitYearCutoff(&control_, &cutoff, &status_), 0) << status_.First();
  const_cast<ServerProfile *>(Profile())->yearCutoff = 50;
  ASSERT_EQ(ZQGetTwoDigitYearCutoff(&control_, &cutoff, &status_), 0) << status_.First();
  EXPECT_EQ(cutoff, 30);
  EXPECT_EQ(Profile()->yearCutoff, 50);
}

}  // namespace yearcutoffstest

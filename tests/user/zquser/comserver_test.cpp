// The user client's automation registration switches as its command line
// gives them. The program registered and driven by scripts, unseen or as
// the user runs it, is a road (tests/roads/comserver_test.cpp).
#include <gtest/gtest.h>

#include "comserver.h"

namespace comservertest {

TEST(ComRegistrationSwitch, ReadsTheSwitchAndItsSilentFlag)
{
  static const struct {
    const char* line;
    ComRegistrationSwitch::Action action;
    bool bSilent;
  } kCases[] = {
      {"/RegServer s", ComRegistrationSwitch::kRegister, true},
      {"-regserver", ComRegistrationSwitch::kRegister, false},
      {"/UnRegServer /S", ComRegistrationSwitch::kUnregister, true},
      {"-app=HPD /UNREGSERVER x", ComRegistrationSwitch::kUnregister, false},
      {"/RegServers s", ComRegistrationSwitch::kNone, false},
      {"RegServer s", ComRegistrationSwitch::kNone, false},
      {"-Embedding", ComRegistrationSwitch::kNone, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    const ComRegistrationSwitch read = ParseComRegistrationSwitch(c.line);
    EXPECT_EQ(read.action, c.action);
    EXPECT_EQ(read.bSilent, c.bSilent);
  }
}

}  // namespace comservertest

// The user check and localized-value records: what follows the control
// part, byte for byte, and the user check's reply decoded.
#include <gtest/gtest.h>

#include <string.h>

#include "wirebytes.h"
#include "zqxdradmin.h"

namespace admintest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::Free;
using wiretest::Name;
using wiretest::WireState;

std::string Control() {
  ZQControlPart c{};
  return Encode([&](XDR *x) { return xdr_ZQControlStruct(x, &c); });
}

TEST(WireAdmin, LocalizedRequestsCarryNumbersOnlyBesideMessageType0) {
  WireState state;
  const struct {
    const char *what;
    const char *name;
    uint32_t type;
    int32_t n1, n2;
    std::string rest;
  } kCases[] = {
      {"message", "150", 0, 7, 8, " 00000000"},
      {"type 1, numbers 0", "150", 1, 0, 0, " 00000001 00000000 00000000"},
      {"type 2", "Menu", 2, -1, 5, " 00000002 ffffffff 00000005"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQGetLocalizedValueRequest r{};
    strcpy(r.request.name, c.name);
    r.request.messageType = c.type;
    r.request.number1 = c.n1;
    r.request.number2 = c.n2;
    r.wanted = 3;
    EXPECT_EQ(Encode([&](XDR *x) { return xdr_GetLocalizedValueRequest(x, &r); }),
              Control() + " " + Name(c.name, 255) + c.rest + " 00000003");
  }
  // The list form: count, then each request the same way.
  ZQLocalizedRequestStruct items[2] = {};
  strcpy(items[0].name, "1");
  strcpy(items[1].name, "2");
  items[1].messageType = 1;
  ZQGetMultipleLocalizedValuesRequest m{{}, {2, items}, 1};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_GetMultipleLocalizedValuesRequest(x, &m); }),
            Control() + " 00000002 " + Name("1", 255) + " 00000000 " + Name("2", 255) +
                " 00000001 00000000 00000000 00000001");
}

TEST(WireAdmin, UserCheckIsTheControlPartAloneAndAnswersThreeByteUnits) {
  WireState state;
  ZQVerifyUserRequest request{};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_VerifyUserRequest(x, &request); }), Control());
  ZQVerifyUserResult r{};
  ASSERT_TRUE(Decode(Control() + " 00000001 00000000 00000001 00000000",
                     [&](XDR *x) { return xdr_VerifyUserResult(x, &r); }));
  EXPECT_EQ(r.adminFlag, 1);
  EXPECT_EQ(r.subAdminFlag, 0);
  EXPECT_EQ(r.customizeFlag, 1);
  EXPECT_EQ(r.status.numItems, 0u);
  Free(xdr_VerifyUserResult, &r);
}

}  // namespace admintest

// The control parts and status records on the wire, byte for byte.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include "wirebytes.h"
#include "zqxdrctrl.h"

namespace controltest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::Name;
using wiretest::WireState;

// The client identity as the call preparation fills it: "%u:%s:%s" with the
// authentication string's length, the string and the client's address, its
// terminator counted.
std::string Identity(const char *auth, const char *address, ZQByteList *list) {
  static char text[400];
  int n = snprintf(text, sizeof text, "%u:%s:%s", unsigned(strlen(auth)), auth, address);
  list->type = ZQ_CLIENT_IDENTITY_TYPE;
  list->numItems = unsigned(n) + 1;
  list->bytes = reinterpret_cast<unsigned char *>(text);
  char head[32];
  snprintf(head, sizeof head, "00000007 %08x", unsigned(n) + 1);
  std::string hex = head;
  for (int i = 0; i <= n; i++) {
    char unit[16];
    snprintf(unit, sizeof unit, " %08x", static_cast<unsigned char>(text[i]));
    hex += unit;
  }
  return hex;
}

TEST(WireControl, ProtocolElevenControlPartGoldenBytes) {
  WireState state;
  ZQControlPart c{};
  c.cacheId = 5;
  c.operationTime = 0x5f000000;
  strcpy(c.user, "Demo");
  strcpy(c.password, "x");
  std::string identity = Identity("ad", "10.0.0.1", &c.clientIdentity);
  c.localization[0] = const_cast<char *>("en_US");
  c.variable8 = 1;
  c.clientType = 3;
  c.timeout = 120;
  c.options = 1;
  c.lastPart = 1;
  // "2:ad:10.0.0.1" and its terminator: 14 bytes, one unit each.
  EXPECT_EQ(identity.substr(0, 17), "00000007 0000000e");
  std::string want = "00000005 5f000000 " + Name("Demo", 31) + " " + Name("x", 31) + " " + identity + " " +
                     Name("", 31) +
                     " 00000005 656e5f55 53000000 00000000 00000000 00000000 00000000 00000000"
                     " 00000000 00000001 00000003 00000078"  // log mask, variable 8, client type, timeout
                     " 00000000 00000000 00000000 00000000"  // reserved list, time and words
                     " 00000001 00000000 00000000 00000001";  // options, part size, continuation, last part
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQControlStruct(x, &c); }), want);

  ZQControlPart back{};
  ASSERT_TRUE(Decode(want, [&](XDR *x) { return xdr_ZQControlStruct(x, &back); }));
  EXPECT_EQ(back.cacheId, 5);
  EXPECT_STREQ(back.user, "Demo");
  EXPECT_STREQ(back.localization[0], "en_US");
  EXPECT_STREQ(back.localization[1], "");  // sent empty, received as an empty text
  EXPECT_EQ(back.clientIdentity.numItems, 14u);
  EXPECT_EQ(back.timeout, 120u);
  EXPECT_EQ(back.lastPart, 1);
  wiretest::Free(xdr_ZQControlStruct, &back);
  EXPECT_EQ(back.localization[0], nullptr);
  EXPECT_EQ(back.clientIdentity.bytes, nullptr);
}

TEST(WireControl, OlderControlPartCarriesTheLocaleAsAName) {
  WireState state(0, 0, 9);
  ZQControlPartV7 c{};
  strcpy(c.locale, "de_DE");
  std::string identity = Identity("", "h", &c.clientIdentity);
  c.lastPart = 1;
  std::string want = "00000000 00000000 " + Name("", 31) + " " + Name("", 31) + " " + Name("de_DE", 16) + " " +
                     identity +
                     " 00000000 00000000 00000000 00000000"
                     " 00000000 00000000 00000000 00000000"
                     " 00000000 00000000 00000001";
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQControlStructV7(x, &c); }), want);
}

TEST(WireControl, StatusListsAndTheirBounds) {
  WireState state;
  ZQStatusStruct items[2] = {{2, 302, const_cast<char *>("Entry does not exist"), nullptr},
                             {0, 8914, nullptr, const_cast<char *>("log")}};
  ZQStatusList list{2, items};
  std::string want =
      "00000002"
      " 00000002 0000012e 00000014 456e7472 7920646f 6573206e 6f742065 78697374 00000000"
      " 00000000 000022d2 00000000 00000003 6c6f6700";
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQStatusList(x, &list); }), want);
  ZQStatusList back{};
  ASSERT_TRUE(Decode(want, [&](XDR *x) { return xdr_ZQStatusList(x, &back); }));
  ASSERT_EQ(back.numItems, 2u);
  EXPECT_EQ(back.items[1].messageNum, 8914);
  EXPECT_STREQ(back.items[0].messageText, "Entry does not exist");
  EXPECT_STREQ(back.items[1].appendedText, "log");
  wiretest::Free(xdr_ZQStatusList, &back);
  EXPECT_EQ(back.items, nullptr);

  // The appended text is string(256).
  std::string long_text(257, 'a');
  items[1].appendedText = long_text.data();
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQStatusList(x, &list); }), "FAIL");
}

}  // namespace controltest

// The cancel, signal and form-cache records in each protocol form: what
// follows the control part, byte for byte, and the replies decoded; the
// envelope of an encrypted call, which has no control part.
#include <gtest/gtest.h>

#include <string.h>

#include "wirebytes.h"
#include "zqxdrenvelope.h"
#include "zqxdrsession.h"

namespace sessiontest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::Free;
using wiretest::Name;
using wiretest::WireState;

ZQSignalStruct kSignals[] = {{3, const_cast<char *>("ab")}, {7, nullptr}};

std::string ControlV7() {
  ZQControlPartV7 c{};
  return Encode([&](XDR *x) { return xdr_ZQControlStructV7(x, &c); });
}

std::string Control() {
  ZQControlPart c{};
  return Encode([&](XDR *x) { return xdr_ZQControlStruct(x, &c); });
}

TEST(WireSession, RequestsAfterTheControlPartPerProtocol) {
  WireState state;
  ZQSignalList signals{2, kSignals};
  int32_t types[] = {3, 7};
  ZQSignalRequest signal11{{}, signals};
  ZQSignalRequestV9 signal9{{}, signals};
  ZQSignalRequestV7 signal7{{}, {2, types}};
  ZQValidateFormCacheRequest cache11{};
  ZQValidateFormCacheRequestV8 cache8{};
  ZQValidateFormCacheRequestV7 cache7{};
  cache11.schema = cache8.schema = cache7.schema = const_cast<char *>("Form");
  cache11.time1 = cache8.time1 = cache7.time1 = 1;
  cache11.time2 = cache8.time2 = cache7.time2 = 2;
  cache11.time3 = cache8.time3 = 2147483640;
  ZQCancelRequest cancel11{};
  ZQCancelRequestV7 cancel7{};
  const std::string kCache = "00000004 466f726d 00000001 00000002";
  const struct {
    const char *what;
    std::function<bool_t(XDR *)> code;
    bool v11;
    std::string rest;
  } kCases[] = {
      {"cancel 11", [&](XDR *x) { return xdr_CancelRequest(x, &cancel11); }, true, ""},
      {"cancel 7", [&](XDR *x) { return xdr_CancelRequestV7(x, &cancel7); }, false, ""},
      // Type and argument; a null argument goes as the empty string.
      {"signal 11", [&](XDR *x) { return xdr_SignalRequest(x, &signal11); }, true,
       " 00000002 00000003 00000002 61620000 00000007 00000000"},
      {"signal 9", [&](XDR *x) { return xdr_SignalRequestV9(x, &signal9); }, false,
       " 00000002 00000003 00000002 61620000 00000007 00000000"},
      {"signal 7", [&](XDR *x) { return xdr_SignalRequestV7(x, &signal7); }, false,
       " 00000002 00000003 00000007"},
      {"cache 11", [&](XDR *x) { return xdr_ValidateFormCacheRequest(x, &cache11); }, true,
       " " + kCache + " 7ffffff8"},
      {"cache 8", [&](XDR *x) { return xdr_ValidateFormCacheRequestV8(x, &cache8); }, false,
       " " + kCache + " 7ffffff8"},
      {"cache 7", [&](XDR *x) { return xdr_ValidateFormCacheRequestV7(x, &cache7); }, false,
       " " + kCache},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Encode(c.code), (c.v11 ? Control() : ControlV7()) + c.rest);
  }
}

TEST(WireSession, FormCacheRepliesPerProtocol) {
  WireState state;
  // Times 100 and 200 around the counts 5 and 2, one changed menu "M1"
  // (counted text, terminator included), the guides from protocol 8 on, an
  // empty status list.
  const std::string head = " 00000064 00000005 00000002";
  const std::string times = " 000000c8 0000012c";
  {
    ZQValidateFormCacheResult r{};
    ASSERT_TRUE(Decode(Control() + head + " 00000001 00000003 4d310000" + times +
                           " 00000001 00000002 47000000 00000000",
                       [&](XDR *x) { return xdr_ValidateFormCacheResult(x, &r); }));
    EXPECT_EQ(r.formLastChanged, 100);
    EXPECT_EQ(r.numActiveLinks, 5);
    EXPECT_EQ(r.numChangedActiveLinks, 2);
    ASSERT_EQ(r.changedMenus.numItems, 1u);
    EXPECT_EQ(r.changedMenus.items[0].length, 3u);
    EXPECT_STREQ(r.changedMenus.items[0].text, "M1");
    EXPECT_EQ(r.groupsLastChanged, 200);
    EXPECT_EQ(r.userLastChanged, 300);
    ASSERT_EQ(r.changedGuides.numItems, 1u);
    EXPECT_STREQ(r.changedGuides.items[0].text, "G");
    Free(xdr_ValidateFormCacheResult, &r);
  }
  {
    // Protocol 7: access names, no guides.
    ZQValidateFormCacheResultV7 r{};
    ASSERT_TRUE(Decode(ControlV7() + head + " 00000001 " + Name("M1", 31) + times + " 00000000",
                       [&](XDR *x) { return xdr_ValidateFormCacheResultV7(x, &r); }));
    ASSERT_EQ(r.changedMenus.numItems, 1u);
    EXPECT_STREQ(r.changedMenus.items[0], "M1");
    EXPECT_EQ(r.userLastChanged, 300);
    Free(xdr_ValidateFormCacheResultV7, &r);
  }
}

// The body's bytes pass as they are, counted and padded, then the word.
TEST(WireSession, EnvelopeBytes) {
  WireState state;
  char body[] = {'\x01', '\xfe', 'a', '\x00', 'z'};
  ZQEncryptedRequest request{body, 5, 7};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_EncryptedRequest(x, &request); }),
            "00000005 01fe6100 7a000000 00000007");
  ZQEncryptedReply reply{};
  ASSERT_TRUE(Decode("00000003 ff000100 00000009", [&](XDR *x) { return xdr_EncryptedReply(x, &reply); }));
  ASSERT_EQ(reply.length, 3u);
  EXPECT_EQ(std::string(reply.body, 3), std::string("\xff\x00\x01", 3));
  EXPECT_EQ(reply.ignored, 9u);
  Free(xdr_EncryptedReply, &reply);
}

}  // namespace sessiontest

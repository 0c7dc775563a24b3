// The records of server administration: server information as tag and
// value, full-text settings by info type, currency ratio sets and
// application states, byte for byte after the control part.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "wirerecord.h"
#include "zqxdrserver.h"

namespace servertest {

using wiretest::CutEverywhere;
using wiretest::Encode;
using wiretest::EncodeWith;
using wiretest::Name;
using wiretest::WireState;

std::string Control7() {
  ZQControlPartV7 c{};
  return Encode([&](XDR *x) { return xdr_ZQControlStructV7(x, &c); });
}

TEST(WireServer, FullTextInfoCodesByType) {
  WireState state;
  ZQValueStruct words[2] = {{ZQDATA_TYPE_INTEGER, {.intVal = 1}}, {ZQDATA_TYPE_INTEGER, {.intVal = 2}}};
  const struct {
    const char *what;
    uint32_t type;
    bool list;
    std::string expected;
  } kCases[] = {
      {"0: nothing", 0, false, "00000000"},
      {"1: a value", 1, false, "00000001 00000002 00000007"},
      {"2: a value list", 2, true, "00000002 00000002 00000002 00000001 00000002 00000002"},
      {"6: a value", 6, false, "00000006 00000002 00000007"},
      {"7: fails", 7, false, "FAIL"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQFullTextInfoStruct info{};
    info.infoType = c.type;
    if (c.list)
      info.u.valueList = {2, words};
    else
      info.u.value = {ZQDATA_TYPE_INTEGER, {.intVal = 7}};
    EXPECT_EQ(EncodeWith(xdr_ZQFullTextInfoStruct, info), c.expected);
  }
  // A reply naming an unknown type is refused too.
  ZQGetFullTextInfoResultV7 reply{};
  EXPECT_FALSE(wiretest::Decode(Control7() + " 00000001 00000009 00000000",
                                [&](XDR *x) { return xdr_GetFullTextInfoResultV7(x, &reply); }));
  ZQFullTextInfoStruct stop{};
  stop.infoType = ZQFULLTEXT_INFO_STOPWORD;
  stop.u.valueList = {2, words};
  reply = {};
  reply.info = {1, &stop};
  CutEverywhere("full-text reply", xdr_GetFullTextInfoResultV7, reply);
}

TEST(WireServer, RequestsAfterTheControlPart) {
  WireState state;
  char text[] = "abc";
  ZQServerInfoStruct item{ZQSERVER_INFO_VERSION, {ZQDATA_TYPE_CHAR, {.charVal = text}}};
  ZQSetServerInfoRequestV7 set{{}, {1, &item}};
  uint32_t wanted[] = {2, 5};
  ZQGetFullTextInfoRequestV7 get{{}, {2, wanted}};
  ZQTimestamp times[] = {0x10};
  ZQGetMultipleCurrencyRatioSetsRequestV9 ratios{{}, {1, times}};
  ZQSetApplicationStateRequestV10 state10{};
  strcpy(state10.application, "App");
  strcpy(state10.state, "Test");
  ZQGetListApplicationStateRequestV10 states{};
  const struct {
    const char *what;
    std::string all;
    std::string body;
  } kCases[] = {
      {"server information: tag, then the value",
       Encode([&](XDR *x) { return xdr_SetServerInfoRequestV7(x, &set); }),
       "00000001 00000004 00000004 00000003 61626300"},
      {"full-text types", Encode([&](XDR *x) { return xdr_GetFullTextInfoRequestV7(x, &get); }),
       "00000002 00000002 00000005"},
      {"ratio set times", Encode([&](XDR *x) { return xdr_GetMultipleCurrencyRatioSetsRequestV9(x, &ratios); }),
       "00000001 00000010"},
      {"application state", Encode([&](XDR *x) { return xdr_SetApplicationStateRequestV10(x, &state10); }),
       Name("App", 255) + " " + Name("Test", 255)},
      {"state list: the control part alone",
       Encode([&](XDR *x) { return xdr_GetListApplicationStateRequestV10(x, &states); }), ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.all, c.body.empty() ? Control7() : Control7() + " " + c.body);
  }
}

TEST(WireServer, RepliesSurviveNoCut) {
  WireState state;
  char set1[] = "EUR";
  ZQCountedText one{4, set1};
  ZQGetMultipleCurrencyRatioSetsResult ratios{};
  ratios.ratioSets = {1, &one};
  CutEverywhere("ratio sets", xdr_GetMultipleCurrencyRatioSetsResult, ratios);
  ZQNameType names[1] = {"Ready"};
  ZQGetListApplicationStateResultV10 states{};
  states.states = {1, names};
  CutEverywhere("state list", xdr_GetListApplicationStateResultV10, states);
  ZQGetApplicationStateResult current{};
  strcpy(current.state, "Ready");
  CutEverywhere("current state", xdr_GetApplicationStateResult, current);
}

}  // namespace servertest

// The SQL, process and XML entry records on the wire: each request byte for
// byte after its control part, the same body behind either control part,
// the outputs-wanted and wait words as given, empty field value lists as
// counts 0, and the replies decoded member by member.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>

#include "wirebytes.h"
#include "zqheap.h"
#include "zqxdrsql.h"

namespace sqltest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::WireState;

char sql[] = "select 1", cmd[] = "run", a[] = "a", b[] = "bc";
ZQFieldValueStruct g_value = {7, {ZQDATA_TYPE_INTEGER, {.intVal = 5}}};

template <typename R>
void FillActiveLink(R *r, uint32_t wanted, bool lists) {
  strcpy(r->activeLink, "AL1");
  r->actionSelector1 = 7;
  r->actionSelector2 = -1;
  if constexpr (requires { r->actionSelector3; }) r->actionSelector3 = 2;
  r->timestamp = 0x10;
  if (lists) r->keywordValues = r->parameterValues = {1, &g_value};
  if constexpr (requires { r->maxRetrieve; }) r->maxRetrieve = 50;
  r->outputsWanted = wanted;
}

// The bytes of a record after its control part, for both control forms:
// "MISMATCH" when the two bodies differ.
template <typename R11, typename R7>
std::string Body(bool_t (*code11)(XDR *, R11 *), bool_t (*code7)(XDR *, R7 *),
                 const std::function<void(R11 *)> &fill11, const std::function<void(R7 *)> &fill7) {
  R11 r11{};
  fill11(&r11);
  R7 r7{};
  fill7(&r7);
  std::string head11 = Encode([&](XDR *x) { return xdr_ZQControlStruct(x, &r11.control); });
  std::string head7 = Encode([&](XDR *x) { return xdr_ZQControlStructV7(x, &r7.control); });
  std::string all11 = Encode([&](XDR *x) { return code11(x, &r11); });
  std::string all7 = Encode([&](XDR *x) { return code7(x, &r7); });
  if (all11 == "FAIL" || all7 == "FAIL") return "FAIL";
  std::string body = all11.substr(head11.size() + 1);
  return all7.substr(head7.size() + 1) == body ? body : "MISMATCH";
}

template <typename R11, typename R7, typename F>
std::string BodyOf(bool_t (*code11)(XDR *, R11 *), bool_t (*code7)(XDR *, R7 *), F fill) {
  return Body<R11, R7>(code11, code7, [&](R11 *r) { fill(r); }, [&](R7 *r) { fill(r); });
}

const std::string kAL1 = wiretest::Name("AL1", sizeof(ZQNameType));
const char kOneValue[] = "00000001 00000007 00000002 00000005";  // field 7, integer 5

TEST(WireSql, RequestBodiesGoldenBytes) {
  WireState state;
  const struct {
    const char *what;
    std::string body;
    std::string expected;
  } kCases[] = {
      {"SQL with the count wanted",
       BodyOf(xdr_GetListSQLRequest, xdr_GetListSQLRequestV7,
              [](auto *r) { r->sqlCommand = sql; r->maxRetrieve = 20; r->numMatchesWanted = 1; }),
       "00000008 73656c65 63742031 00000014 00000001"},
      {"process without outputs: wait flag 0",
       BodyOf(xdr_ExecuteProcessRequest, xdr_ExecuteProcessRequestV7,
              [](auto *r) { r->command = cmd; r->waitFlag = 0; }),
       "00000003 72756e00 00000000"},
      {"process waiting", BodyOf(xdr_ExecuteProcessRequest, xdr_ExecuteProcessRequestV7,
                                 [](auto *r) { r->command = cmd; r->waitFlag = 1; }),
       "00000003 72756e00 00000001"},
      {"null command goes out empty",
       BodyOf(xdr_ExecuteProcessRequest, xdr_ExecuteProcessRequestV7, [](auto *r) { r->waitFlag = 1; }),
       "00000000 00000001"},
      {"active-link SQL, count only: outputs 1, no lists: two counts 0",
       BodyOf(xdr_GetListSQLForActiveLinkRequest, xdr_GetListSQLForActiveLinkRequestV8,
              [](auto *r) { FillActiveLink(r, kWantMatchesOrOutput, false); }),
       kAL1 + " 00000007 ffffffff 00000010 00000000 00000000 00000032 00000001"},
      {"active-link SQL, count and command: outputs 3",
       BodyOf(xdr_GetListSQLForActiveLinkRequest, xdr_GetListSQLForActiveLinkRequestV8,
              [](auto *r) { FillActiveLink(r, kWantMatchesOrOutput | kWantReturnedCommand, true); }),
       kAL1 + " 00000007 ffffffff 00000010 " + kOneValue + " " + kOneValue + " 00000032 00000003"},
      {"active-link process, command only: outputs 2",
       BodyOf(xdr_ExecuteProcessForActiveLinkRequest, xdr_ExecuteProcessForActiveLinkRequestV8,
              [](auto *r) { FillActiveLink(r, kWantReturnedCommand, false); }),
       kAL1 + " 00000007 ffffffff 00000002 00000010 00000000 00000000 00000002"},
      {"XML create: four texts, a null one empty",
       BodyOf(xdr_XMLCreateEntryRequest, xdr_XMLCreateEntryRequestV9,
              [](auto *r) { r->texts[0] = a; r->texts[1] = b; r->texts[3] = a; }),
       "00000001 61000000 00000002 62630000 00000000 00000001 61000000"},
      {"XML set: six texts",
       BodyOf(xdr_XMLSetEntryRequest, xdr_XMLSetEntryRequestV9,
              [](auto *r) { for (char *&t : r->texts) t = a; }),
       "00000001 61000000 00000001 61000000 00000001 61000000 00000001 61000000 00000001 61000000 "
       "00000001 61000000"},
      {"XML delete: five texts",
       BodyOf(xdr_XMLDeleteEntryRequest, xdr_XMLDeleteEntryRequestV9,
              [](auto *r) { r->texts[4] = b; }),
       "00000000 00000000 00000000 00000000 00000002 62630000"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.body, c.expected);
  }
}

// A reply's members decode in order behind the control part; a text without
// its terminator is terminated at its count; a reply cut short fails and
// leaves nothing allocated.
TEST(WireSql, RepliesDecodeMemberByMember) {
  WireState state;
  ZQControlPart control{};
  std::string head = Encode([&](XDR *x) { return xdr_ZQControlStruct(x, &control); });
  const std::string warning = "00000001 00000001 00000042 00000000 00000000";  // one warning 66

  ZQGetListSQLForActiveLinkResult sql{};
  std::string sqlHex = head + " 00000001 00000001 00000002 00000009" +  // one row: integer 9
                       " 00000003 00000004 73656c00 " + warning;       // 3 matches, "sel"
  ASSERT_TRUE(Decode(sqlHex, [&](XDR *x) { return xdr_GetListSQLForActiveLinkResult(x, &sql); }));
  ASSERT_EQ(sql.rows.numItems, 1u);
  EXPECT_EQ(sql.rows.items[0].items[0].u.intVal, 9);
  EXPECT_EQ(sql.numMatches, 3u);
  EXPECT_STREQ(sql.returnedCommand.text, "sel");
  ASSERT_EQ(sql.status.numItems, 1u);
  EXPECT_EQ(sql.status.items[0].messageNum, 66);
  wiretest::Free(xdr_GetListSQLForActiveLinkResult, &sql);

  ZQExecuteProcessForActiveLinkResult process{};
  ASSERT_TRUE(Decode(head + " fffffffe 00000004 6f757400 00000003 63640000 00000000",
                     [&](XDR *x) { return xdr_ExecuteProcessForActiveLinkResult(x, &process); }));
  EXPECT_EQ(process.returnStatus, -2);
  EXPECT_STREQ(process.output.text, "out");
  EXPECT_STREQ(process.returnedCommand.text, "cd");
  EXPECT_EQ(process.status.numItems, 0u);
  wiretest::Free(xdr_ExecuteProcessForActiveLinkResult, &process);
  // Texts sent without their terminator still end where their count does.
  ASSERT_TRUE(Decode(head + " 00000000 00000003 6f757478 00000002 63640000 00000000",
                     [&](XDR *x) { return xdr_ExecuteProcessForActiveLinkResult(x, &process); }));
  EXPECT_STREQ(process.output.text, "out");
  EXPECT_STREQ(process.returnedCommand.text, "cd");
  wiretest::Free(xdr_ExecuteProcessForActiveLinkResult, &process);

  ZQXMLEntryResultV9 xml{};
  ZQControlPartV7 control7{};
  std::string head7 = Encode([&](XDR *x) { return xdr_ZQControlStructV7(x, &control7); });
  ASSERT_TRUE(Decode(head7 + " 00000005 3c782f3e 00000000 00000000",
                     [&](XDR *x) { return xdr_XMLEntryResultV9(x, &xml); }));
  EXPECT_STREQ(xml.output.text, "<x/>");
  wiretest::Free(xdr_XMLEntryResultV9, &xml);

  long live = ZQHeapLiveBlocks();
  ZQGetListSQLForActiveLinkResult cut{};
  EXPECT_FALSE(Decode(sqlHex.substr(0, sqlHex.size() - warning.size() - 1),
                      [&](XDR *x) { return xdr_GetListSQLForActiveLinkResult(x, &cut); }));
  EXPECT_EQ(cut.rows.items, nullptr);
  EXPECT_EQ(ZQHeapLiveBlocks(), live);
}

}  // namespace sqltest

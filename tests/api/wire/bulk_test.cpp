// The bulk transaction on the wire: a request of two queued calls byte for
// byte, each arm with its own control part; decoding checks each arm with
// its call type's routine and keeps the same bytes, in both protocol forms;
// a call type above 7 fails the coding either way; the reply's status list
// comes before the results, each result the reply record of its call type.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "wirebytes.h"
#include "zqxdrbulk.h"

namespace bulktest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::WireState;

// A queued call: its type and the bytes its record coded to (kept alive by
// the test).
template <typename R>
ZQBulkEntryCallStruct Queued(uint32_t type, bool_t (*code)(XDR *, R *), R *r,
                             std::vector<unsigned char> *bytes) {
  *bytes = wiretest::Bytes(Encode([&](XDR *x) { return code(x, r); }));
  return {type, static_cast<uint32_t>(bytes->size()), reinterpret_cast<char *>(bytes->data())};
}

std::string Control11(int32_t cacheId) {
  ZQControlPart c{};
  c.cacheId = cacheId;
  return Encode([&](XDR *x) { return xdr_ZQControlStruct(x, &c); });
}

std::string Control7(int32_t cacheId) {
  ZQControlPartV7 c{};
  c.cacheId = cacheId;
  return Encode([&](XDR *x) { return xdr_ZQControlStructV7(x, &c); });
}

ZQFieldValueStruct g_value = {8, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("Open")}}};
char g_demo[] = "Demo", g_a[] = "a";

// Arm bodies after their control parts (texts carry their terminator).
const char kCreateBody[] = "00000004 44656d6f 00000001 00000008 00000004 00000004 4f70656e";
const char kXMLDeleteBody[] = "00000001 61000000 00000000 00000000 00000000 00000000";

TEST(WireBulk, RequestOfTwoCallsGoldenBytesAndBack) {
  WireState state;
  ZQCreateEntryRequest create{};
  create.control.cacheId = 1;
  create.schema = g_demo;
  create.fieldValues = {1, &g_value};
  ZQXMLDeleteEntryRequest xmlDelete{};
  xmlDelete.control.cacheId = 2;
  xmlDelete.texts[0] = g_a;
  std::vector<unsigned char> createBytes, deleteBytes;
  ZQBulkEntryCallStruct calls[] = {Queued(ZQBULK_CREATE, xdr_CreateEntryRequest, &create, &createBytes),
                                   Queued(ZQBULK_XML_DELETE, xdr_XMLDeleteEntryRequest, &xmlDelete, &deleteBytes)};
  ZQEndBulkEntryTransactionRequest r{};
  r.control.cacheId = 9;
  r.calls = {2, calls};
  std::string golden = Control11(9) + " 00000002 00000001 " + Control11(1) + " " + kCreateBody +
                       " 00000007 " + Control11(2) + " " + kXMLDeleteBody;
  std::string coded = Encode([&](XDR *x) { return xdr_EndBulkEntryTransactionRequest(x, &r); });
  EXPECT_EQ(coded, golden);

  ZQEndBulkEntryTransactionRequest back{};
  ASSERT_TRUE(Decode(coded, [&](XDR *x) { return xdr_EndBulkEntryTransactionRequest(x, &back); }));
  ASSERT_EQ(back.calls.numItems, 2u);
  EXPECT_EQ(back.calls.items[1].callType, ZQBULK_XML_DELETE);
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_EndBulkEntryTransactionRequest(x, &back); }), golden);
  wiretest::Free(xdr_EndBulkEntryTransactionRequest, &back);

  // Protocol 10: the arms are the records of protocols 8 to 10.
  ZQCreateEntryRequestV7 create8{};
  create8.control.cacheId = 1;
  create8.schema = g_demo;
  create8.fieldValues = {1, &g_value};
  ZQXMLDeleteEntryRequestV9 xmlDelete9{};
  xmlDelete9.control.cacheId = 2;
  xmlDelete9.texts[0] = g_a;
  ZQBulkEntryCallStruct calls10[] = {
      Queued(ZQBULK_CREATE, xdr_CreateEntryRequestV8, &create8, &createBytes),
      Queued(ZQBULK_XML_DELETE, xdr_XMLDeleteEntryRequestV9, &xmlDelete9, &deleteBytes)};
  ZQEndBulkEntryTransactionRequestV10 r10{};
  r10.calls = {2, calls10};
  std::string golden10 = Control7(0) + " 00000002 00000001 " + Control7(1) + " " + kCreateBody +
                         " 00000007 " + Control7(2) + " " + kXMLDeleteBody;
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_EndBulkEntryTransactionRequestV10(x, &r10); }), golden10);
  ZQEndBulkEntryTransactionRequestV10 back10{};
  ASSERT_TRUE(Decode(golden10, [&](XDR *x) { return xdr_EndBulkEntryTransactionRequestV10(x, &back10); }));
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_EndBulkEntryTransactionRequestV10(x, &back10); }), golden10);
  wiretest::Free(xdr_EndBulkEntryTransactionRequestV10, &back10);
  // A protocol-11 arm is no protocol-10 arm.
  EXPECT_FALSE(Decode(Control7(0) + " 00000001 00000001 " + Control11(1) + " " + kCreateBody,
                      [&](XDR *x) { return xdr_EndBulkEntryTransactionRequestV10(x, &back10); }));
}

TEST(WireBulk, CallTypeAboveSevenFailsTheCoding) {
  WireState state;
  std::vector<unsigned char> bytes;
  ZQStatusOnlyResult unused{};
  ZQBulkEntryCallStruct calls[] = {{0, 0, nullptr},
                                   Queued(8, xdr_StatusOnlyResult, &unused, &bytes)};
  ZQBulkEntryCallList list{1, calls};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQBulkEntryCallList(x, &list); }), "00000001 00000000");
  list.numItems = 2;
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQBulkEntryCallList(x, &list); }), "FAIL");
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQBulkEntryCallListV10(x, &list); }), "FAIL");

  ZQBulkEntryCallList in{};
  EXPECT_FALSE(Decode("00000001 00000008", [&](XDR *x) { return xdr_ZQBulkEntryCallList(x, &in); }));
  EXPECT_EQ(in.items, nullptr);
  ZQBulkEntryReturnRecordList out{};
  EXPECT_FALSE(Decode("00000002 00000000 00000008", [&](XDR *x) { return xdr_ZQBulkEntryReturnList(x, &out); }));
  EXPECT_EQ(out.items, nullptr);
}

TEST(WireBulk, ReplyStatusListBeforeResults) {
  WireState state;
  const std::string none = "00000000";
  const std::string warning = "00000001 00000001 00000042 00000000 00000000";
  std::string reply = Control11(9) + " " + warning + " 00000004" +
                      " 00000001 " + Control11(0) + " 30303030 30303030 30303030 30303700 " + none +
                      " 00000003 " + Control11(0) + " " + warning +
                      " 00000006 " + Control11(0) + " 00000005 3c782f3e 00000000 " + none +
                      " 00000000";
  ZQEndBulkEntryTransactionResult r{};
  ASSERT_TRUE(Decode(reply, [&](XDR *x) { return xdr_EndBulkEntryTransactionResult(x, &r); }));
  ASSERT_EQ(r.status.numItems, 1u);
  EXPECT_EQ(r.status.items[0].messageNum, 66);
  ASSERT_EQ(r.results.numItems, 4u);
  EXPECT_EQ(r.results.items[0].callType, ZQBULK_CREATE);
  EXPECT_STREQ(r.results.items[0].u.create.entryId, "000000000000007");
  EXPECT_EQ(r.results.items[1].callType, ZQBULK_DELETE);
  EXPECT_EQ(r.results.items[1].u.status.status.numItems, 1u);
  EXPECT_EQ(r.results.items[2].callType, ZQBULK_XML_SET);
  EXPECT_STREQ(r.results.items[2].u.xml.output.text, "<x/>");
  EXPECT_EQ(r.results.items[3].callType, 0u);
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_EndBulkEntryTransactionResult(x, &r); }), reply);
  wiretest::Free(xdr_EndBulkEntryTransactionResult, &r);

  std::string reply10 = Control7(0) + " " + none + " 00000001 00000007 " + Control7(0) + " " + none;
  ZQEndBulkEntryTransactionResultV10 r10{};
  ASSERT_TRUE(Decode(reply10, [&](XDR *x) { return xdr_EndBulkEntryTransactionResultV10(x, &r10); }));
  ASSERT_EQ(r10.results.numItems, 1u);
  EXPECT_EQ(r10.results.items[0].callType, ZQBULK_XML_DELETE);
  wiretest::Free(xdr_EndBulkEntryTransactionResultV10, &r10);
}

}  // namespace bulktest

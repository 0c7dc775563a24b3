// The single-entry records on the wire: the get-entry request byte for
// byte in its three forms, the form name's bound per form, and every record
// coding back what it decoded.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "zqxdrentry.h"

namespace entrytest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::WireState;

ZQEntryIdType g_id = "000000000000012";
ZQInternalId g_fields[] = {1, 536870913};
ZQFieldValueStruct g_values[] = {{8, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("Open")}}},
                                 {536870913, {ZQDATA_TYPE_INTEGER, {.intVal = -2}}}};

template <typename R>
void Fill(R *r) {
  r->schema = const_cast<char *>("Demo");
  if constexpr (requires { r->entryId.items; }) r->entryId = {1, &g_id};
  if constexpr (requires { r->fieldIds; }) {
    r->fieldIds = {2, g_fields};
    r->fieldValuesWanted = 1;
  }
  if constexpr (requires { r->fieldValues; }) r->fieldValues = {2, g_values};
  if constexpr (requires { r->timestamp; }) r->timestamp = 0x5f000001;
  if constexpr (requires { r->option; }) r->option = 3;
  if constexpr (requires { r->mergeType; }) r->mergeType = 4;
  if constexpr (requires { r->fieldId; }) r->fieldId = 536870920;
}

template <typename R>
std::string EncodeRecord(bool_t (*code)(XDR *, R *), R *r) {
  return Encode([&](XDR *x) { return code(x, r); });
}

// The members after the control part of the get-entry request above.
const char kGetEntryBody[] =
    "00000004 44656d6f"                              // form name
    " 00000001 30303030 30303030 30303030 30313200"  // one entry id, name(16)
    " 00000002 00000001 20000001"                    // two field ids
    " 00000001";                                     // values wanted

TEST(WireEntry, GetEntryRequestGoldenBytesPerForm) {
  WireState state;
  ZQGetEntryRequest r11{};
  Fill(&r11);
  r11.control.cacheId = 9;
  std::string head11 = Encode([&](XDR *x) { return xdr_ZQControlStruct(x, &r11.control); });
  EXPECT_EQ(head11.substr(0, 8), "00000009");
  EXPECT_EQ(EncodeRecord(xdr_GetEntryRequest, &r11), head11 + " " + kGetEntryBody);

  ZQGetEntryRequestV7 r7{};
  Fill(&r7);
  r7.control.cacheId = 9;
  std::string head7 = Encode([&](XDR *x) { return xdr_ZQControlStructV7(x, &r7.control); });
  EXPECT_NE(head7, head11);
  EXPECT_EQ(EncodeRecord(xdr_GetEntryRequestV7, &r7), head7 + " " + kGetEntryBody);
  EXPECT_EQ(EncodeRecord(xdr_GetEntryRequestV8, &r7), head7 + " " + kGetEntryBody);

  // Without an output the values are not wanted; no field ids is count 0.
  r11.fieldValuesWanted = 0;
  r11.fieldIds = {};
  std::string tail = EncodeRecord(xdr_GetEntryRequest, &r11);
  EXPECT_EQ(tail.substr(tail.size() - 17), "00000000 00000000");
}

// A form name of 32 bytes has no protocol-7 coding; later forms take up to
// 255 bytes.
TEST(WireEntry, FormNameBoundPerForm) {
  WireState state;
  std::string name32(32, 'f'), name255(255, 'f'), name256(256, 'f');
  static const struct {
    bool_t (*code)(XDR *, ZQCreateEntryRequestV7 *);
    const std::string *name;
    bool ok;
  } kCases[] = {
      {xdr_CreateEntryRequestV7, &name32, false}, {xdr_CreateEntryRequestV8, &name32, true},
      {xdr_CreateEntryRequestV8, &name255, true}, {xdr_CreateEntryRequestV8, &name256, false},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name->size());
    ZQCreateEntryRequestV7 r{};
    Fill(&r);
    r.schema = const_cast<char *>(c.name->c_str());
    EXPECT_EQ(EncodeRecord(c.code, &r) != "FAIL", c.ok);
  }
}

// Encodes, decodes and encodes again: the same bytes both times, and the
// decoded record releases everything it took.
template <typename R>
void RoundTrip(const char *what, bool_t (*code)(XDR *, R *), R r) {
  SCOPED_TRACE(what);
  std::string bytes = EncodeRecord(code, &r);
  ASSERT_NE(bytes, "FAIL");
  R back{};
  ASSERT_TRUE(Decode(bytes, [&](XDR *x) { return code(x, &back); }));
  EXPECT_EQ(EncodeRecord(code, &back), bytes);
  wiretest::Free(code, &back);
}

TEST(WireEntry, EveryRecordRoundTrips) {
  WireState state;
  ZQGetEntryRequest get{};
  Fill(&get);
  RoundTrip("get 11", xdr_GetEntryRequest, get);
  ZQGetEntryRequestV7 get7{};
  Fill(&get7);
  RoundTrip("get 8", xdr_GetEntryRequestV8, get7);
  RoundTrip("get 7", xdr_GetEntryRequestV7, get7);
  ZQSetEntryRequest set{};
  Fill(&set);
  RoundTrip("set 11", xdr_SetEntryRequest, set);
  ZQSetEntryRequestV7 set7{};
  Fill(&set7);
  RoundTrip("set 8", xdr_SetEntryRequestV8, set7);
  RoundTrip("set 7", xdr_SetEntryRequestV7, set7);
  ZQCreateEntryRequest create{};
  Fill(&create);
  RoundTrip("create 11", xdr_CreateEntryRequest, create);
  ZQCreateEntryRequestV7 create7{};
  Fill(&create7);
  RoundTrip("create 7", xdr_CreateEntryRequestV7, create7);
  ZQDeleteEntryRequest del{};
  Fill(&del);
  RoundTrip("delete 11", xdr_DeleteEntryRequest, del);
  ZQDeleteEntryRequestV7 del7{};
  Fill(&del7);
  RoundTrip("delete 8", xdr_DeleteEntryRequestV8, del7);
  ZQMergeEntryRequest merge{};
  Fill(&merge);
  RoundTrip("merge 11", xdr_MergeEntryRequest, merge);
  ZQMergeEntryRequestV7 merge7{};
  Fill(&merge7);
  RoundTrip("merge 7", xdr_MergeEntryRequestV7, merge7);
  ZQGetEntryBLOBRequest blob{};
  Fill(&blob);
  RoundTrip("blob 11", xdr_GetEntryBLOBRequest, blob);
  ZQGetEntryBLOBRequestV7 blob7{};
  Fill(&blob7);
  RoundTrip("blob 7", xdr_GetEntryBLOBRequestV7, blob7);

  ZQStatusStruct warning{ZQRETURN_WARNING, 66, nullptr, nullptr};
  ZQGetEntryResult got{};
  got.fieldValues = {2, g_values};
  got.status = {1, &warning};
  RoundTrip("get reply 11", xdr_GetEntryResult, got);
  ZQGetEntryResultV7 got7{};
  got7.fieldValues = {2, g_values};
  RoundTrip("get reply 7", xdr_GetEntryResultV7, got7);
  ZQCreateEntryResult created{};
  strcpy(created.entryId, "000000000000099");
  RoundTrip("create reply 11", xdr_CreateEntryResult, created);
  ZQCreateEntryResultV7 created7{};
  strcpy(created7.entryId, "000000000000099");
  RoundTrip("create reply 7", xdr_CreateEntryResultV7, created7);
  char chunk[] = "\0\0\0\0\0\0\0\3abc";
  ZQGetEntryBLOBResult part{};
  part.chunk = chunk;
  part.chunkLength = 11;
  part.control.lastPart = 1;
  state->noTextConversion = true;
  RoundTrip("blob reply 11", xdr_GetEntryBLOBResult, part);
  ZQGetEntryBLOBResultV7 part7{};
  part7.chunk = chunk;
  part7.chunkLength = 11;
  RoundTrip("blob reply 7", xdr_GetEntryBLOBResultV7, part7);
}

// The new id is one name(16) after the control part, never an id list.
TEST(WireEntry, CreateReplyCarriesOneFixedId) {
  WireState state;
  ZQCreateEntryResult r{};
  strcpy(r.entryId, "000000000000099");
  std::string head = Encode([&](XDR *x) { return xdr_ZQControlStruct(x, &r.control); });
  EXPECT_EQ(EncodeRecord(xdr_CreateEntryResult, &r),
            head + " 30303030 30303030 30303030 30393900 00000000");
}

}  // namespace entrytest

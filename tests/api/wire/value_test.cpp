// Values on the wire: the union's arms in golden bytes, attachments in the
// form of the server's protocol with the two locations that travel (a
// buffer, or empty), absent optional arms, and data types that have no arm.
#include <gtest/gtest.h>

#include <string.h>

#include "wirebytes.h"
#include "zqheap.h"
#include "zqxdrvalue.h"

namespace valuetest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::WireState;

std::string EncodeValue(ZQValueStruct v) {
  return Encode([&](XDR *x) { return xdr_ZQValueStruct(x, &v); });
}

ZQValueStruct Value(uint32_t type) {
  ZQValueStruct v{};
  v.dataType = type;
  return v;
}

TEST(WireValue, ArmsInGoldenBytes) {
  WireState state;
  ZQValueStruct integer = Value(ZQDATA_TYPE_INTEGER);
  integer.u.intVal = 5;
  ZQValueStruct real = Value(ZQDATA_TYPE_REAL);
  real.u.realVal = -2.0;
  ZQValueStruct chr = Value(ZQDATA_TYPE_CHAR);
  chr.u.charVal = const_cast<char *>("abc");
  ZQValueStruct keyword = Value(ZQDATA_TYPE_KEYWORD);
  keyword.u.keyNum = 7;
  unsigned char raw[2] = {0xca, 0xfe};
  ZQByteList bytes{3, 2, raw};
  ZQValueStruct blist = Value(ZQDATA_TYPE_BYTES);
  blist.u.byteListVal = &bytes;
  ZQCoordStruct pts[1] = {{-1, 2}};
  ZQCoordList coords{1, pts};
  ZQValueStruct coord = Value(ZQDATA_TYPE_COORDS);
  coord.u.coordListVal = &coords;
  ZQFuncCurrencyStruct func[1] = {{const_cast<char *>("2"), "EUR"}};
  ZQCurrencyStruct money{const_cast<char *>("1.5"), "USD", 9, {1, func}};
  ZQValueStruct currency = Value(ZQDATA_TYPE_CURRENCY);
  currency.u.currencyVal = &money;
  ZQValueStruct decimal = Value(ZQDATA_TYPE_DECIMAL);
  decimal.u.decimalVal = const_cast<char *>("1.25");
  static const struct {
    const char *what;
    ZQValueStruct value;
    const char *bytes;
  } kCases[] = {
      {"integer 5", integer, "00000002 00000005"},
      {"real", real, "00000003 c0000000 00000000"},
      {"character", chr, "00000004 00000003 61626300"},
      {"keyword", keyword, "00000001 00000007"},
      {"decimal", decimal, "0000000a 00000004 312e3235"},
      {"byte list", blist, "00000009 00000001 00000003 00000002 000000ca 000000fe"},
      {"coordinates", coord, "00000029 00000001 00000001 ffffffff 00000002"},
      {"currency", currency,
       "0000000c 00000001 00000003 312e3500 55534400 00000009 00000001 00000001 32000000 45555200"},
      {"null", Value(ZQDATA_TYPE_NULL), "00000000"},
      {"join", Value(ZQDATA_TYPE_JOIN), "0000001e"},
      {"trim", Value(ZQDATA_TYPE_TRIM), "0000001f"},
      {"control", Value(ZQDATA_TYPE_CONTROL), "00000020"},
      {"absent byte list", Value(ZQDATA_TYPE_BYTES), "00000009 00000000"},
      {"absent coordinates", Value(ZQDATA_TYPE_COORDS), "00000029 00000000"},
      {"absent currency", Value(ZQDATA_TYPE_CURRENCY), "0000000c 00000000"},
      {"absent attachment", Value(ZQDATA_TYPE_ATTACH), "00000031 00000000"},
      {"page", Value(ZQDATA_TYPE_PAGE), "FAIL"},
      {"page holder", Value(ZQDATA_TYPE_PAGE_HOLDER), "FAIL"},
      {"attachment pool", Value(ZQDATA_TYPE_ATTACH_POOL), "FAIL"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(EncodeValue(k.value), k.bytes);
    if (strcmp(k.bytes, "FAIL") == 0) continue;
    // What goes out comes back the same.
    ZQValueStruct back{};
    ASSERT_TRUE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQValueStruct(x, &back); }));
    EXPECT_EQ(EncodeValue(back), k.bytes);
    wiretest::Free(xdr_ZQValueStruct, &back);
  }
}

// An attachment goes to protocol 8 and up as type 49 with one opaque block,
// to protocol 7 as type 11 with a unit per byte; received, it is type 11.
TEST(WireValue, AttachmentsFollowTheServersProtocol) {
  unsigned char data[3] = {'x', 'y', 'z'};
  ZQAttachStruct att{const_cast<char *>("ab"), 3, 3, {ZQLOC_BUFFER, {}}};
  att.loc.u.buf = {3, data};
  ZQValueStruct v = Value(ZQDATA_TYPE_ATTACH);
  v.u.attachVal = &att;
  static const struct {
    int protocol;
    const char *bytes;
  } kCases[] = {
      {11, "00000031 00000001 00000002 61620000 00000003 00000003 00000002 00000003 78797a00"},
      {8, "00000031 00000001 00000002 61620000 00000003 00000003 00000002 00000003 78797a00"},
      {7, "0000000b 00000001 00000002 61620000 00000003 00000003 00000002 00000003 00000078 00000079 0000007a"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.protocol);
    WireState state(0, 0, k.protocol);
    EXPECT_EQ(EncodeValue(v), k.bytes);
    EXPECT_EQ(v.dataType, unsigned(ZQDATA_TYPE_ATTACH));
    ZQValueStruct back{};
    ASSERT_TRUE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQValueStruct(x, &back); }));
    EXPECT_EQ(back.dataType, unsigned(ZQDATA_TYPE_ATTACH));
    ASSERT_NE(back.u.attachVal, nullptr);
    EXPECT_STREQ(back.u.attachVal->name, "ab");
    ASSERT_EQ(back.u.attachVal->loc.u.buf.bufSize, 3u);
    EXPECT_EQ(memcmp(back.u.attachVal->loc.u.buf.buffer, "xyz", 3), 0);
    wiretest::Free(xdr_ZQValueStruct, &back);
    EXPECT_EQ(back.u.attachVal, nullptr);
  }
  // A file location must be read into a buffer before it is sent, and a
  // received one is refused.
  WireState state;
  att.loc.locType = ZQLOC_FILENAME;
  att.loc.u.filename = const_cast<char *>("c:\\a.txt");
  EXPECT_EQ(EncodeValue(v), "FAIL");
  ZQValueStruct back{};
  EXPECT_FALSE(Decode("00000031 00000001 00000000 00000000 00000000 00000001 00000000",
                      [&](XDR *x) { return xdr_ZQValueStruct(x, &back); }));
  wiretest::Free(xdr_ZQValueStruct, &back);
}

// A received location is a buffer (type 2) or empty (type 0 with a count
// of 0, taking nothing), in the form of either protocol; any other type, or
// bytes under type 0, would leave a buffer where no Free of the records
// finds it, so it is refused, and the decoding releases what it took.
TEST(WireValue, ReceivedLocationsAreBuffersOrEmpty) {
  static const struct {
    int protocol;
    const char *dataType;
  } kForms[] = {{11, "00000031"}, {7, "0000000b"}};
  static const struct {
    const char *what;
    const char *location[2];  // sizes and location, protocol 11 and protocol 7 form
    bool decodes;
    uint32_t locType, bufSize;
    long blocks;  // taken by a decoding that succeeds: record, name, buffer
  } kCases[] = {
      {"buffer",
       {"00000003 00000003 00000002 00000003 78797a00",
        "00000003 00000003 00000002 00000003 00000078 00000079 0000007a"},
       true, ZQLOC_BUFFER, 3, 3},
      {"empty", {"00000000 00000000 00000000 00000000", "00000000 00000000 00000000 00000000"}, true, 0, 0, 2},
      {"empty with bytes",
       {"00000003 00000003 00000000 00000003 78797a00",
        "00000003 00000003 00000000 00000003 00000078 00000079 0000007a"},
       false, 0, 0, 0},
      {"empty with a count only", {"00000000 00000000 00000000 00000001", "00000000 00000000 00000000 00000001"},
       false, 0, 0, 0},
      {"file name",
       {"00000003 00000003 00000001 00000003 78797a00",
        "00000003 00000003 00000001 00000003 00000078 00000079 0000007a"},
       false, 0, 0, 0},
      {"three",
       {"00000003 00000003 00000003 00000003 78797a00",
        "00000003 00000003 00000003 00000003 00000078 00000079 0000007a"},
       false, 0, 0, 0},
      {"all ones", {"00000000 00000000 ffffffff 00000000", "00000000 00000000 ffffffff 00000000"}, false, 0, 0, 0},
  };
  for (const auto &f : kForms) {
    WireState state(0, 0, f.protocol);
    for (const auto &k : kCases) {
      SCOPED_TRACE(std::to_string(f.protocol) + " " + k.what);
      const long live = ZQHeapLiveBlocks();
      ZQValueStruct back{};
      const std::string bytes = std::string(f.dataType) + " 00000001 00000002 61620000 " +
                                k.location[f.protocol == 7];
      ASSERT_EQ(Decode(bytes, [&](XDR *x) { return xdr_ZQValueStruct(x, &back); }), k.decodes);
      if (k.decodes) {
        EXPECT_EQ(ZQHeapLiveBlocks() - live, k.blocks);
        const ZQAttachStruct *a = back.u.attachVal;
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(back.dataType, unsigned(ZQDATA_TYPE_ATTACH));
        EXPECT_STREQ(a->name, "ab");
        EXPECT_EQ(a->loc.locType, k.locType);
        EXPECT_EQ(a->loc.u.buf.bufSize, k.bufSize);
        EXPECT_EQ(a->loc.u.buf.buffer == nullptr, k.bufSize == 0);
        // What was received goes out in the same bytes.
        EXPECT_EQ(EncodeValue(back), bytes);
      }
      wiretest::Free(xdr_ZQValueStruct, &back);
      EXPECT_EQ(ZQHeapLiveBlocks(), live);
    }
  }
}

// An empty attachment goes out as location type 0 with an empty buffer and
// sizes 0 in the form of every protocol, and reads back the same beside its
// neighbours in one list.
TEST(WireValue, EmptyAttachmentTravelsBesideItsNeighbours) {
  ZQAttachStruct empty{const_cast<char *>("ab"), 0, 0, {0, {}}};
  ZQFieldValueStruct fields[3] = {{1, Value(ZQDATA_TYPE_CHAR)}, {2, Value(ZQDATA_TYPE_ATTACH)},
                                  {3, Value(ZQDATA_TYPE_INTEGER)}};
  fields[0].value.u.charVal = const_cast<char *>("xyz");
  fields[1].value.u.attachVal = &empty;
  fields[2].value.u.intVal = 5;
  ZQFieldValueList list{3, fields};
  const std::string head = "00000003 00000001 00000004 00000003 78797a00 00000002 ";
  const std::string tail = " 00000001 00000002 61620000 00000000 00000000 00000000 00000000 00000003 00000002 00000005";
  static const struct {
    int protocol;
    const char *dataType;
  } kCases[] = {{7, "0000000b"}, {8, "00000031"}, {9, "00000031"}, {10, "00000031"}, {11, "00000031"}};
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.protocol);
    WireState state(0, 0, k.protocol);
    const std::string want = head + k.dataType + tail;
    EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQFieldValueList(x, &list); }), want);
    const long live = ZQHeapLiveBlocks();
    ZQFieldValueList back{};
    ASSERT_TRUE(Decode(want, [&](XDR *x) { return xdr_ZQFieldValueList(x, &back); }));
    ASSERT_EQ(back.numItems, 3u);
    EXPECT_STREQ(back.items[0].value.u.charVal, "xyz");
    EXPECT_EQ(back.items[2].value.u.intVal, 5);
    const ZQValueStruct &v = back.items[1].value;
    EXPECT_EQ(v.dataType, unsigned(ZQDATA_TYPE_ATTACH));
    ASSERT_NE(v.u.attachVal, nullptr);
    EXPECT_STREQ(v.u.attachVal->name, "ab");
    EXPECT_EQ(v.u.attachVal->origSize, 0);
    EXPECT_EQ(v.u.attachVal->compSize, 0);
    EXPECT_EQ(v.u.attachVal->loc.locType, 0u);
    EXPECT_EQ(v.u.attachVal->loc.u.buf.bufSize, 0u);
    EXPECT_EQ(v.u.attachVal->loc.u.buf.buffer, nullptr);
    EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQFieldValueList(x, &back); }), want);
    wiretest::Free(xdr_ZQFieldValueList, &back);
    EXPECT_EQ(ZQHeapLiveBlocks(), live);
  }
  // Bytes under type 0 are not sent, nor a location of a type that does not
  // travel.
  WireState state;
  unsigned char data[1] = {'x'};
  empty.loc.u.buf = {1, data};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQFieldValueList(x, &list); }), "FAIL");
  empty.loc.locType = 3;
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQFieldValueList(x, &list); }), "FAIL");
}

TEST(WireValue, FieldValueListsRoundTrip) {
  WireState state;
  ZQFieldValueStruct fields[2] = {{1, Value(ZQDATA_TYPE_CHAR)}, {7, Value(ZQDATA_TYPE_ENUM)}};
  fields[0].value.u.charVal = const_cast<char *>("Demo");
  fields[1].value.u.enumVal = 2;
  ZQFieldValueList list{2, fields};
  std::string want = "00000002 00000001 00000004 00000004 44656d6f 00000007 00000006 00000002";
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQFieldValueList(x, &list); }), want);
  ZQFieldValueList back{};
  ASSERT_TRUE(Decode(want, [&](XDR *x) { return xdr_ZQFieldValueList(x, &back); }));
  ASSERT_EQ(back.numItems, 2u);
  EXPECT_STREQ(back.items[0].value.u.charVal, "Demo");
  EXPECT_EQ(back.items[1].fieldId, 7u);
  wiretest::Free(xdr_ZQFieldValueList, &back);
  EXPECT_EQ(back.items, nullptr);
  // A list count the reply cannot hold is refused before it is allocated.
  EXPECT_FALSE(Decode("40000000 00000001", [&](XDR *x) { return xdr_ZQFieldValueList(x, &back); }));
  EXPECT_EQ(back.items, nullptr);
}

}  // namespace valuetest

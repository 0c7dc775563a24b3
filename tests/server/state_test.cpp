// The test server's stateful mode, driven by raw protocol-11 calls whose
// requests and replies are coded with the API's wire routines: what is
// created reads back value for value, queries select, sort and cut their
// results into parts that follow the continuation and cache id, and the
// entry-list text of a get-list with fields inflates exactly.
#include <rpc/rpc.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "utlcomp.h"
#include "zqxdrctrl.h"
#include "zqxdrentlist.h"
#include "zqxdrnames.h"
#include "zqxdrqual.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"
#include "zqwirestate.h"

namespace {

using Coder = std::function<bool_t(XDR *)>;

bool_t RunCoder(XDR *x, Coder *c) { return (*c)(x); }

const char kForm[] = "ZQ Test Entries";

bool_t Form(XDR *x, const char *name = kForm) {
  char *p = const_cast<char *>(name);
  return xdr_StringPointer(x, &p, 255);
}

std::string Hex(const std::function<bool_t(XDR *)> &code) {
  std::vector<unsigned char> buf(1 << 16);
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(buf.data()), static_cast<u_int>(buf.size()), XDR_ENCODE);
  if (!code(&x)) return "FAIL";
  std::string s;
  char b[3];
  for (u_int i = 0; i < xdr_getpos(&x); i++) {
    snprintf(b, sizeof b, "%02x", buf[i]);
    s += b;
  }
  return s;
}

// What a reply ends with, after its procedure's members.
struct Tail {
  ZQControlPart control{};
  ZQStatusList status{};
  ~Tail() { xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQStatusList), &status); }
  int Error() const { return status.numItems ? status.items[0].messageNum : 0; }
};

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wire_ = {0, 0, false, false, 11};
    SetCurrentWireState(&wire_);
    ASSERT_TRUE(server_.StartWithState(11, TestServer::Fixture("entries.txt"))) << server_.error();
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(server_.port());
    cl_ = clnttcp_create(&a, 390620, 11, nullptr, 0, 0);
    ASSERT_NE(cl_, nullptr);
  }
  void TearDown() override {
    if (cl_) clnt_destroy(cl_);
    SetCurrentWireState(nullptr);
  }

  // One call: the request's control part (part size, continuation and
  // cache id as given), then args; the reply's control part, then members,
  // then the status list into tail (procedure 134 has them the other way).
  bool Call(uint32_t proc, const Coder &args, const Coder &members, Tail *tail, uint32_t partSize = 0,
            int32_t continuation = 0, int32_t cacheId = 0) {
    ZQControlPart c{};
    c.cacheId = cacheId;
    c.partSize = partSize;
    c.continuation = continuation;
    c.lastPart = 1;
    Coder request = [&](XDR *x) { return xdr_ZQControlStruct(x, &c) && args(x); };
    Coder reply = [&](XDR *x) {
      return xdr_ZQControlStruct(x, &tail->control) && members(x) && xdr_ZQStatusList(x, &tail->status);
    };
    timeval tv{20, 0};
    return clnt_call(cl_, proc, reinterpret_cast<xdrproc_t>(RunCoder), reinterpret_cast<char *>(&request),
                     reinterpret_cast<xdrproc_t>(RunCoder), reinterpret_cast<char *>(&reply), tv) == RPC_SUCCESS;
  }

  // Creates an entry with values; its new id, or "" on an error.
  std::string Create(ZQFieldValueList values, int *error = nullptr) {
    ZQEntryIdType id{};
    Tail t;
    EXPECT_TRUE(Call(3, [&](XDR *x) { return Form(x) && xdr_ZQFieldValueList(x, &values); },
                     [&](XDR *x) { return xdr_ZQEntryIdType(x, id); }, &t));
    if (error) *error = t.Error();
    return id;
  }

  // Gets the entry's values of fields; the status's first message number.
  int Get(const std::string &id, std::vector<ZQInternalId> fields, ZQFieldValueList *out) {
    ZQEntryIdType name{};
    strcpy(name, id.c_str());
    ZQEntryIdList ids{1, &name};
    ZQInternalIdList f{static_cast<uint32_t>(fields.size()), fields.data()};
    uint32_t wanted = 1;
    Tail t;
    EXPECT_TRUE(Call(1,
                     [&](XDR *x) {
                       return Form(x) && xdr_ZQEntryIdList(x, &ids) && xdr_ZQInternalIdList(x, &f) &&
                              xdr_u_int(x, &wanted);
                     },
                     [&](XDR *x) { return xdr_ZQFieldValueList(x, out); }, &t));
    return t.Error();
  }

  ZQWireState wire_;
  TestServer server_;
  CLIENT *cl_ = nullptr;
};

// A query request's members after the control part: a field compared with
// a value, columns, sort keys, all entries from the first, matches wanted.
struct QueryArgs {
  ZQRelOpStruct rel{};
  ZQQualifierStruct qual{ZQCOND_REL_OP, {}};
  std::vector<ZQEntryListFieldStruct> columns;
  std::vector<ZQSortStruct> keys;
  uint32_t first = 0, max = 0, wanted = 1;
  unsigned char locale = 0;

  QueryArgs(uint32_t op, ZQInternalId field, ZQValueStruct value) {
    rel = {op, {ZQFIELD, {}}, {ZQVALUE, {}}};
    rel.operandLeft.u.fieldId = field;
    rel.operandRight.u.value = value;
    qual.u.relOp = &rel;
  }
  Coder Args() {
    return [this](XDR *x) {
      ZQEntryListFieldList cols{static_cast<uint32_t>(columns.size()), columns.data()};
      ZQSortList sort{static_cast<uint32_t>(keys.size()), keys.data()};
      return Form(x) && xdr_ZQQualifierStruct(x, &qual) && xdr_ZQEntryListFieldList(x, &cols) &&
             xdr_ZQSortList(x, &sort) && xdr_u_int(x, &first) && xdr_u_int(x, &max) && xdr_u_char(x, &locale) &&
             xdr_u_int(x, &wanted);
    };
  }
};

ZQFieldValueStruct Field(ZQInternalId id, uint32_t type) {
  ZQFieldValueStruct f{};
  f.fieldId = id;
  f.value.dataType = type;
  return f;
}

TEST_F(StateTest, CreatedEntryReadsBackValueForValueAndChangesWithSetAndDelete) {
  unsigned char bytes[] = {1, 2, 0xfe};
  ZQByteList byteList{9, 3, bytes};
  unsigned char packed[] = {0x1f, 0x8c, 2, 0, 5, 0, 0, 0, 9, 9};
  ZQAttachStruct attach{const_cast<char *>("a.txt"), 5, 10, {ZQLOC_BUFFER, {}}};
  attach.loc.u.buf = {sizeof packed, packed};
  ZQFuncCurrencyStruct func{const_cast<char *>("9.10"), "EUR"};
  ZQCurrencyStruct currency{const_cast<char *>("10.00"), "USD", 1700000000, {1, &func}};
  ZQCoordStruct points[] = {{1, -2}, {30, 40}};
  ZQCoordList coords{2, points};
  std::vector<ZQFieldValueStruct> v = {
      Field(2, ZQDATA_TYPE_CHAR),        Field(7, ZQDATA_TYPE_ENUM),       Field(1000, ZQDATA_TYPE_INTEGER),
      Field(1001, ZQDATA_TYPE_REAL),     Field(1002, ZQDATA_TYPE_CHAR),    Field(1003, ZQDATA_TYPE_DIARY),
      Field(1004, ZQDATA_TYPE_TIME),     Field(1005, ZQDATA_TYPE_BITMASK), Field(1006, ZQDATA_TYPE_BYTES),
      Field(1007, ZQDATA_TYPE_DECIMAL),  Field(1008, ZQDATA_TYPE_ATTACH),  Field(1009, ZQDATA_TYPE_CURRENCY),
      Field(1010, ZQDATA_TYPE_DATE),     Field(1011, ZQDATA_TYPE_TIME_OF_DAY), Field(1012, ZQDATA_TYPE_ULONG),
      Field(1013, ZQDATA_TYPE_COORDS),   Field(8, ZQDATA_TYPE_NULL),
  };
  v[0].value.u.charVal = const_cast<char *>("erin");
  v[1].value.u.enumVal = 2;
  v[2].value.u.intVal = -7;
  v[3].value.u.realVal = 0.125;
  v[4].value.u.charVal = const_cast<char *>("Text with \\ and\nnewline");
  v[5].value.u.diaryVal = const_cast<char *>("diary text");
  v[6].value.u.timeVal = 1234567890;
  v[7].value.u.maskVal = 0x81;
  v[8].value.u.byteListVal = &byteList;
  v[9].value.u.decimalVal = const_cast<char *>("-12.345");
  v[10].value.u.attachVal = &attach;
  v[11].value.u.currencyVal = &currency;
  v[12].value.u.dateVal = 2460000;
  v[13].value.u.timeOfDayVal = 86399;
  v[14].value.u.ulongVal = 4294967295u;
  v[15].value.u.coordListVal = &coords;
  std::string id = Create({static_cast<uint32_t>(v.size()), v.data()});
  EXPECT_EQ(id, "000000000000006");  // one above the fixture's five

  std::vector<ZQInternalId> ids{1};
  for (const auto &f : v) ids.push_back(f.fieldId);
  ZQFieldValueList got{};
  ASSERT_EQ(Get(id, ids, &got), 0);
  ASSERT_EQ(got.numItems, ids.size());
  EXPECT_STREQ(got.items[0].value.u.charVal, id.c_str());
  for (size_t i = 0; i < v.size(); i++) {
    SCOPED_TRACE(v[i].fieldId);
    EXPECT_EQ(Hex([&](XDR *x) { return xdr_ZQFieldValueStruct(x, &got.items[i + 1]); }),
              Hex([&](XDR *x) { return xdr_ZQFieldValueStruct(x, &v[i]); }));
  }
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQFieldValueList), &got);

  // Set changes one value and keeps the others; delete removes the entry.
  ZQEntryIdType name{};
  strcpy(name, id.c_str());
  ZQEntryIdList entry{1, &name};
  ZQFieldValueStruct change = Field(1000, ZQDATA_TYPE_INTEGER);
  change.value.u.intVal = 99;
  ZQFieldValueList changes{1, &change};
  int32_t stamp = 0;
  uint32_t option = 0;
  Tail set;
  ASSERT_TRUE(Call(2,
                   [&](XDR *x) {
                     return Form(x) && xdr_ZQEntryIdList(x, &entry) && xdr_ZQFieldValueList(x, &changes) &&
                            xdr_int(x, &stamp) && xdr_u_int(x, &option);
                   },
                   [](XDR *) { return TRUE; }, &set));
  EXPECT_EQ(set.Error(), 0);
  ASSERT_EQ(Get(id, {1000, 1002}, &got), 0);
  ASSERT_EQ(got.numItems, 2u);
  EXPECT_EQ(got.items[0].value.u.intVal, 99);
  EXPECT_STREQ(got.items[1].value.u.charVal, "Text with \\ and\nnewline");
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQFieldValueList), &got);

  Tail del;
  ASSERT_TRUE(Call(4, [&](XDR *x) { return Form(x) && xdr_ZQEntryIdList(x, &entry) && xdr_u_int(x, &option); },
                   [](XDR *) { return TRUE; }, &del));
  EXPECT_EQ(del.Error(), 0);
  EXPECT_EQ(Get(id, {}, &got), 8802);
  EXPECT_EQ(got.numItems, 0u);

  // Refusals: a value of another data type, a field the form lacks.
  static const struct {
    ZQInternalId field;
    uint32_t type;
    int error;
  } kRefused[] = {{1000, ZQDATA_TYPE_CHAR, 8804}, {4242, ZQDATA_TYPE_INTEGER, 8803}};
  for (const auto &c : kRefused) {
    SCOPED_TRACE(c.field);
    ZQFieldValueStruct bad = Field(c.field, c.type);
    bad.value.u.charVal = const_cast<char *>("x");
    int error = 0;
    EXPECT_EQ(Create({1, &bad}, &error), "");
    EXPECT_EQ(error, c.error);
  }
}

// Integer > 15 sorted by Integer descending: entries 4 (40), 1 (30), 3 (20).
TEST_F(StateTest, GetListSelectsSortsAndCutsIntoPartsThatFollowTheContinuation) {
  ZQValueStruct fifteen{ZQDATA_TYPE_INTEGER, {}};
  fifteen.u.intVal = 15;
  QueryArgs query(ZQREL_OP_GREATER, 1000, fifteen);
  query.columns = {{1002, 6, " | "}, {2, 0, ""}};
  query.keys = {{1000, 2}};
  Coder args = query.Args();

  // A part size that leaves room for one hit per reply.
  std::vector<std::string> hits;
  int32_t continuation = 0, cacheId = 0;
  uint32_t firstMatches = 0;
  for (int part = 0; part < 5; part++) {
    ZQEntryListList list{};
    uint32_t matches = 0;
    Tail t;
    ASSERT_TRUE(Call(5, args, [&](XDR *x) { return xdr_ZQEntryListList(x, &list) && xdr_u_int(x, &matches); }, &t,
                     260, continuation, cacheId));
    ASSERT_EQ(t.Error(), 0);
    EXPECT_EQ(list.numItems, 1u);
    for (uint32_t i = 0; i < list.numItems; i++)
      hits.push_back(std::string(list.items[i].entryId.items[0]) + " " + list.items[i].shortDesc);
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQEntryListList), &list);
    if (part == 0) firstMatches = matches, cacheId = t.control.cacheId;
    EXPECT_EQ(t.control.cacheId, cacheId);
    continuation = t.control.continuation;
    if (t.control.lastPart) {
      EXPECT_EQ(continuation, 0);
      break;
    }
    EXPECT_NE(continuation, 0);
  }
  EXPECT_EQ(firstMatches, 3u);
  EXPECT_EQ(hits, (std::vector<std::string>{"000000000000004 aprico | alice", "000000000000001 Apple  | alice",
                                            "000000000000003 Cherry | carol"}));
  EXPECT_EQ(server_.CallCount(5), 3);

  // A continuation without the transfer's cache id is refused; unlimited,
  // the same query fits one reply.
  Tail wrong;
  ZQEntryListList list{};
  uint32_t matches = 0;
  Coder members = [&](XDR *x) { return xdr_ZQEntryListList(x, &list) && xdr_u_int(x, &matches); };
  ASSERT_TRUE(Call(5, args, members, &wrong, 260, 0, 0));
  int32_t next = wrong.control.continuation;
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQEntryListList), &list);
  Tail refused;
  ASSERT_TRUE(Call(5, args, members, &refused, 260, next, wrong.control.cacheId + 1));
  EXPECT_EQ(refused.Error(), 8805);
  EXPECT_EQ(list.numItems, 0u);
  Tail whole;
  ASSERT_TRUE(Call(5, args, members, &whole));
  EXPECT_EQ(list.numItems, 3u);
  EXPECT_EQ(whole.control.lastPart, 1);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQEntryListList), &list);
}

// Status = 1 (entries 2 and 4) with the columns entry id, Integer, Character
// and Real: the compressed entry-list text, in parts of at most 300 bytes.
TEST_F(StateTest, GetListWithFieldsSendsTheCompressedEntryListTextInParts) {
  ZQValueStruct one{ZQDATA_TYPE_ENUM, {}};
  one.u.enumVal = 1;
  QueryArgs query(ZQREL_OP_EQUAL, 7, one);
  query.columns = {{1, 0, ""}, {1000, 0, ""}, {1002, 0, ""}, {1001, 0, ""}};
  Coder args = query.Args();
  std::string packed;
  int32_t continuation = 0, cacheId = 0;
  int parts = 0;
  for (bool last = false; !last && parts < 10; parts++) {
    char *piece = nullptr;
    uint32_t length = 0;
    Tail t;
    ASSERT_TRUE(Call(73, args, [&](XDR *x) { return xdr_CountedText(x, &piece, &length, ZQ_XDR_UNBOUNDED); }, &t,
                     260, continuation, cacheId));
    ASSERT_EQ(t.Error(), 0);
    packed.append(piece, length);
    free(piece);
    continuation = t.control.continuation;
    cacheId = t.control.cacheId;
    last = t.control.lastPart != 0;
  }
  EXPECT_GT(parts, 1);
  char *text = nullptr;
  unsigned int length = 0;
  ASSERT_EQ(UtlUncompressBuffer(packed.data(), static_cast<int>(packed.size()), &text, &length), 0);
  EXPECT_EQ(std::string(text, length),
            "2\n2\n4\n1\n1000\n1002\n1001\n"
            "000000000000002\n2\\2\\10\n4\\6\\Banana\n3\\12\\v/QAAAAAAAA=\n"
            "000000000000004\n2\\2\\40\n4\\7\\apricot\n0\\0\\\n");
  free(text);
}

}  // namespace

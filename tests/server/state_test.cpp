// The test server's stateful mode, driven by raw protocol-11 calls whose
// requests and replies are coded with the API's wire routines: what is
// created reads back value for value, queries select, sort and cut their
// results into parts that follow the continuation and cache id, and the
// entry-list text of a get-list with fields inflates exactly; at older
// versions, values of the data types a version lacks do not decode.
#include <rpc/rpc.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <deque>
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

namespace statetest {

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
    Start(TestServer::Fixture("entries.txt"));
  }
  void Start(const std::string &fixture) {
    if (cl_) clnt_destroy(cl_);
    cl_ = nullptr;
    ASSERT_TRUE(server_.StartWithState(11, fixture)) << server_.error();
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
            int32_t continuation = 0, int32_t cacheId = 0, bool statusFirst = false) {
    ZQControlPart c{};
    c.cacheId = cacheId;
    c.partSize = partSize;
    c.continuation = continuation;
    c.lastPart = 1;
    Coder request = [&](XDR *x) { return xdr_ZQControlStruct(x, &c) && args(x); };
    Coder reply = [&](XDR *x) {
      if (statusFirst) return xdr_ZQControlStruct(x, &tail->control) && xdr_ZQStatusList(x, &tail->status) && members(x);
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

  // Collects the data of a transfer in parts of procedure proc whose reply
  // members are one counted text; the number of calls into *calls.
  std::string Download(uint32_t proc, const Coder &args, uint32_t partSize, int *calls, int *error) {
    std::string data;
    int32_t continuation = 0, cacheId = 0;
    *calls = 0;
    for (bool last = false; !last && *calls < 100; ++*calls) {
      char *piece = nullptr;
      uint32_t length = 0;
      Tail t;
      EXPECT_TRUE(Call(proc, args, [&](XDR *x) { return xdr_CountedText(x, &piece, &length, ZQ_XDR_UNBOUNDED); },
                       &t, partSize, continuation, cacheId));
      *error = t.Error();
      if (piece) data.append(piece, length);
      free(piece);
      continuation = t.control.continuation;
      cacheId = t.control.cacheId;
      last = t.control.lastPart != 0 || *error;
    }
    return data;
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
  const ZQQualifierStruct *root = &qual;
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
  explicit QueryArgs(const ZQQualifierStruct *q) : root(q) {}
  Coder Args() {
    return [this](XDR *x) {
      ZQEntryListFieldList cols{static_cast<uint32_t>(columns.size()), columns.data()};
      ZQSortList sort{static_cast<uint32_t>(keys.size()), keys.data()};
      return Form(x) && xdr_ZQQualifierStruct(x, const_cast<ZQQualifierStruct *>(root)) &&
             xdr_ZQEntryListFieldList(x, &cols) &&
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

// Counts that the request's bytes cannot hold are refused as garbage before
// anything is allocated for them, and the server goes on serving.
TEST_F(StateTest, RequestsWithLyingCountsAreRefusedAndTheServerGoesOn) {
  static const struct {
    const char *what;
    std::vector<uint32_t> words;  // after the form name
  } kCases[] = {
      {"value list", {0x08000000}},
      {"text of a value", {1, 2, ZQDATA_TYPE_CHAR, 0x7ffffff0}},
      {"byte list of a value", {1, 2, ZQDATA_TYPE_BYTES, 1, 0, 0x7ffffff0}},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    Tail t;
    EXPECT_FALSE(Call(3,
                      [&](XDR *x) {
                        bool_t ok = Form(x);
                        for (uint32_t w : k.words) ok = ok && xdr_u_int(x, &w);
                        return ok;
                      },
                      [&](XDR *) { return TRUE; }, &t));
  }
  ZQFieldValueStruct f = Field(2, ZQDATA_TYPE_CHAR);
  f.value.u.charVal = const_cast<char *>("after");
  EXPECT_NE(Create({1, &f}), "");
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

// A set stamped before the entry's last change is refused with 309 (stamp
// 0 is never refused); the form's filters assign constants to what a
// create or set stores, or refuse the call.
TEST_F(StateTest, StaleSetsAndFiltersAreRefusedOrApplied) {
  Start(TestServer::Fixture("entries.txt") + "filterset create 1002 made by filter\nfilterfail set 8880 Locked\n");
  ZQFieldValueStruct value = Field(1000, ZQDATA_TYPE_INTEGER);
  value.value.u.intVal = 5;
  const std::string id = Create({1, &value});
  ASSERT_FALSE(id.empty());
  ZQFieldValueList got{};
  ASSERT_EQ(Get(id, {1002}, &got), 0);
  ASSERT_EQ(got.numItems, 1u);
  EXPECT_STREQ(got.items[0].value.u.charVal, "made by filter");
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQFieldValueList), &got);

  auto set = [&](const std::string &entryId, int32_t stamp) {
    ZQEntryIdType name{};
    strcpy(name, entryId.c_str());
    ZQEntryIdList entry{1, &name};
    ZQFieldValueList changes{1, &value};
    uint32_t option = 0;
    Tail t;
    EXPECT_TRUE(Call(2,
                     [&](XDR *x) {
                       return Form(x) && xdr_ZQEntryIdList(x, &entry) && xdr_ZQFieldValueList(x, &changes) &&
                              xdr_int(x, &stamp) && xdr_u_int(x, &option);
                     },
                     [](XDR *) { return TRUE; }, &t));
    return t.Error();
  };
  // The filter refuses every set, after the stamp's check.
  const int32_t now = int32_t(time(nullptr));
  EXPECT_EQ(set(id, now - 10), 309);
  EXPECT_EQ(set(id, now + 10), 8880);
  EXPECT_EQ(set(id, 0), 8880);
  // Entries of the fixture were never changed by a call.
  EXPECT_EQ(set("000000000000001", 1), 8880);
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

// Qualification trees: the nodes and operands of one test, kept alive
// together.
struct Trees {
  std::deque<ZQQualifierStruct> nodes;
  std::deque<ZQRelOpStruct> rels;
  std::deque<ZQArithOpStruct> ariths;
  std::deque<std::vector<ZQValueStruct>> sets;

  static ZQFieldValueOrArithStruct F(ZQInternalId id) {
    ZQFieldValueOrArithStruct o{ZQFIELD, {}};
    o.u.fieldId = id;
    return o;
  }
  static ZQFieldValueOrArithStruct V(uint32_t type, int32_t n = 0, const char *text = nullptr) {
    ZQFieldValueOrArithStruct o{ZQVALUE, {}};
    o.u.value.dataType = type;
    if (text) o.u.value.u.charVal = const_cast<char *>(text);
    else o.u.value.u.intVal = n;
    return o;
  }
  ZQFieldValueOrArithStruct Set(std::vector<ZQValueStruct> values) {
    sets.push_back(std::move(values));
    ZQFieldValueOrArithStruct o{ZQVALUE_SET, {}};
    o.u.valueSet = {static_cast<uint32_t>(sets.back().size()), sets.back().data()};
    return o;
  }
  ZQFieldValueOrArithStruct Arith(uint32_t op, ZQFieldValueOrArithStruct l, ZQFieldValueOrArithStruct r) {
    ariths.push_back({op, l, r});
    ZQFieldValueOrArithStruct o{ZQARITH, {}};
    o.u.arithOp = &ariths.back();
    return o;
  }
  ZQQualifierStruct *Rel(uint32_t op, ZQFieldValueOrArithStruct l, ZQFieldValueOrArithStruct r) {
    rels.push_back({op, l, r});
    nodes.push_back({ZQCOND_REL_OP, {}});
    nodes.back().u.relOp = &rels.back();
    return &nodes.back();
  }
  ZQQualifierStruct *Join(uint32_t op, ZQQualifierStruct *l, ZQQualifierStruct *r) {
    nodes.push_back({op, {}});
    nodes.back().u.andor = {l, r};
    return &nodes.back();
  }
  ZQQualifierStruct *Not(ZQQualifierStruct *q) {
    nodes.push_back({ZQCOND_NOT, {}});
    nodes.back().u.notQual = q;
    return &nodes.back();
  }
};

ZQValueStruct Enum(uint32_t n) {
  ZQValueStruct v{ZQDATA_TYPE_ENUM, {}};
  v.u.enumVal = n;
  return v;
}

// The fixture's entries 1 to 5: Submitter alice, bob, carol, alice, dave;
// Status 0, 1, 2, 1, 0; Integer 30, 10, 20, 40, none; Real 2.5, -1.25, 100,
// none, none; Character Apple, Banana, Cherry, apricot, Date.
TEST_F(StateTest, QualificationsSelectTheEntriesTheyDescribe) {
  Trees t;
  using T = Trees;
  const struct {
    const char *what;
    ZQQualifierStruct *q;
    const char *want;
  } kCases[] = {
      {"LIKE A%", t.Rel(ZQREL_OP_LIKE, T::F(1002), T::V(ZQDATA_TYPE_CHAR, 0, "A%")), "1"},
      {"LIKE %a__", t.Rel(ZQREL_OP_LIKE, T::F(1002), T::V(ZQDATA_TYPE_CHAR, 0, "%a__")), "2 5"},
      {"= null", t.Rel(ZQREL_OP_EQUAL, T::F(1000), T::V(ZQDATA_TYPE_NULL)), "5"},
      {"!= null", t.Rel(ZQREL_OP_NOT_EQUAL, T::F(1000), T::V(ZQDATA_TYPE_NULL)), "1 2 3 4"},
      {"< null", t.Rel(ZQREL_OP_LESS, T::F(1000), T::V(ZQDATA_TYPE_NULL)), ""},
      {"AND NOT", t.Join(ZQCOND_AND, t.Rel(ZQREL_OP_EQUAL, T::F(2), T::V(ZQDATA_TYPE_CHAR, 0, "alice")),
                         t.Not(t.Rel(ZQREL_OP_EQUAL, T::F(7), T::V(ZQDATA_TYPE_ENUM, 1)))),
       "1"},
      {"OR", t.Join(ZQCOND_OR, t.Rel(ZQREL_OP_LESS, T::F(1000), T::V(ZQDATA_TYPE_INTEGER, 15)),
                    t.Rel(ZQREL_OP_GREATER, T::F(1001), T::V(ZQDATA_TYPE_INTEGER, 50))),
       "2 3"},
      {"IN", t.Rel(ZQREL_OP_IN, T::F(7), t.Set({Enum(0), Enum(2)})), "1 3 5"},
      {"arithmetic", t.Rel(ZQREL_OP_GREATER, t.Arith(ZQARITH_OP_MULTIPLY, T::F(1000), T::V(ZQDATA_TYPE_INTEGER, 2)),
                           T::V(ZQDATA_TYPE_INTEGER, 50)),
       "1 4"},
      {"negate", t.Rel(ZQREL_OP_LESS, t.Arith(ZQARITH_OP_NEGATE, {}, T::F(1001)), T::V(ZQDATA_TYPE_INTEGER, 0)),
       "1 3"},
      {"entry id", t.Rel(ZQREL_OP_GREATER_EQUAL, T::F(1), T::V(ZQDATA_TYPE_CHAR, 0, "000000000000004")), "4 5"},
      {"number as text", t.Rel(ZQREL_OP_LESS_EQUAL, T::F(1000), T::V(ZQDATA_TYPE_CHAR, 0, "20")), "2 3"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    QueryArgs query(c.q);
    ZQEntryListList list{};
    uint32_t matches = 0;
    Tail tail;
    ASSERT_TRUE(Call(5, query.Args(), [&](XDR *x) { return xdr_ZQEntryListList(x, &list) && xdr_u_int(x, &matches); },
                     &tail));
    EXPECT_EQ(tail.Error(), 0);
    std::string got;
    for (uint32_t i = 0; i < list.numItems; i++)
      got += (i ? " " : "") + std::to_string(atoi(list.items[i].entryId.items[0]));
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(matches, list.numItems);
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQEntryListList), &list);
  }
}

// The compressed entry-list text, in parts of at most 260 bytes: Status = 1
// (entries 2 and 4) with four columns, and entry 1 with every field of the
// form (no columns), a value of each data type.
TEST_F(StateTest, GetListWithFieldsSendsTheCompressedEntryListTextInParts) {
  ZQValueStruct one{ZQDATA_TYPE_ENUM, {}};
  one.u.enumVal = 1;
  ZQValueStruct first{ZQDATA_TYPE_CHAR, {}};
  first.u.charVal = const_cast<char *>("000000000000001");
  static const std::string kEveryType =
      "1\n1\n20\n1\n2\n3\n6\n7\n8\n1000\n1001\n1002\n1003\n1004\n1005\n1006\n1007\n1008\n1009\n1010\n1011\n1012\n"
      "1013\n000000000000001\n4\\5\\alice\n7\\10\\1700000000\n7\\10\\1700000000\n6\\1\\0\n4\\11\\First entry\n"
      "2\\2\\30\n3\\12\\QAQAAAAAAAA=\n4\\5\\Apple\n5\\0\\\n7\\10\\1700003600\n8\\1\\5\n"
      "9\\8\\7\\4\\\xde\xad\xbe\xef\n10\\5\\10.25\n11\\15\\25;39;notes.txt\n"
      "12\\41\\5\\12.50\\3\\USD\\1700000000\\1\\5\\11.00\\3\\EUR\\\n13\\7\\2460300\n14\\4\\3600\n40\\0\\\n41\\0\\\n";
  struct Case {
    ZQInternalId field;
    ZQValueStruct value;
    std::vector<ZQEntryListFieldStruct> columns;
    std::string want;
  };
  const Case kCases[] = {
      {7, one, {{1, 0, ""}, {1000, 0, ""}, {1002, 0, ""}, {1001, 0, ""}},
       "2\n2\n4\n1\n1000\n1002\n1001\n"
       "000000000000002\n2\\2\\10\n4\\6\\Banana\n3\\12\\v/QAAAAAAAA=\n"
       "000000000000004\n2\\2\\40\n4\\7\\apricot\n0\\0\\\n"},
      {1, first, {}, kEveryType},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.field);
    QueryArgs query(ZQREL_OP_EQUAL, c.field, c.value);
    query.columns = c.columns;
    int parts = 0, error = 0;
    std::string packed = Download(73, query.Args(), 260, &parts, &error);
    ASSERT_EQ(error, 0);
    EXPECT_GT(parts, 1);
    char *text = nullptr;
    unsigned int length = 0;
    ASSERT_EQ(UtlUncompressBuffer(packed.data(), static_cast<int>(packed.size()), &text, &length), 0);
    EXPECT_EQ(std::string(text, length), c.want);
    free(text);
  }
}

std::string Text(const ZQValueStruct &v) {
  char b[64];
  switch (v.dataType) {
    case ZQDATA_TYPE_NULL: return "null";
    case ZQDATA_TYPE_INTEGER: return std::to_string(v.u.intVal);
    case ZQDATA_TYPE_ENUM: return std::to_string(v.u.enumVal);
    case ZQDATA_TYPE_REAL: snprintf(b, sizeof b, "%g", v.u.realVal); return b;
    case ZQDATA_TYPE_CHAR: return v.u.charVal;
    default: return "?";
  }
}

TEST_F(StateTest, StatisticsComputeOverGroupsInTheOrderOfTheirValues) {
  static const struct {
    uint32_t statistic;
    ZQInternalId target;  // 0: none
    std::vector<ZQInternalId> groupBy;
    const char *want;
  } kCases[] = {
      {1, 0, {}, "=5"},
      {2, 1000, {2}, "alice=70 bob=10 carol=20 dave=null"},
      {3, 1000, {}, "=25"},
      {5, 1002, {}, "=apricot"},
      {4, 1001, {7}, "0=2.5 1=-1.25 2=100"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.want);
    ZQQualifierStruct all{};
    ZQFieldValueOrArithStruct target{};
    target.tag = c.target ? ZQFIELD : 0;
    target.u.fieldId = c.target;
    uint32_t statistic = c.statistic;
    std::vector<ZQInternalId> group = c.groupBy;
    ZQInternalIdList groupBy{static_cast<uint32_t>(group.size()), group.data()};
    ZQStatisticsResultList results{};
    Tail t;
    ASSERT_TRUE(Call(6,
                     [&](XDR *x) {
                       return Form(x) && xdr_ZQQualifierStruct(x, &all) && xdr_ZQFieldValueOrArithStruct(x, &target) &&
                              xdr_u_int(x, &statistic) && xdr_ZQInternalIdList(x, &groupBy);
                     },
                     [&](XDR *x) { return xdr_ZQStatisticsResultList(x, &results); }, &t));
    EXPECT_EQ(t.Error(), 0);
    std::string got;
    for (uint32_t i = 0; i < results.numItems; i++) {
      const ZQStatisticsResultStruct &r = results.items[i];
      got += i ? " " : "";
      for (uint32_t g = 0; g < r.groupByValues.numItems; g++) got += Text(r.groupByValues.items[g]);
      got += "=" + Text(r.result);
    }
    EXPECT_EQ(got, c.want);
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQStatisticsResultList), &results);
  }
}

// The parts of a get-multiple of one field: per part its joining words and
// its values as "<field id>=<text>"; the flags of the first part.
struct MultiplePart {
  int32_t continues, position;
  std::vector<std::string> values;
};

// A 600-byte text does not fit a part: its head ends the first part, the
// rest comes under the same field id, and the values that follow (a null
// for the missing entry, then entry 2's) go on in the last part. Short
// values one to a part: a part that starts with a new value of the field
// the part before ended with names field 0.
TEST_F(StateTest, MultipleEntriesCutLongTextsUnderTheirFieldIdAndMarkNewValues) {
  auto fetch = [&](std::vector<std::string> names, uint32_t partSize, std::string *flags) {
    std::vector<ZQEntryIdType> ids(names.size());
    std::vector<ZQEntryIdList> lists;
    for (size_t i = 0; i < names.size(); i++) {
      snprintf(ids[i], sizeof ids[i], "%s", names[i].c_str());
      lists.push_back({1, &ids[i]});
    }
    ZQEntryIdListList idList{static_cast<uint32_t>(lists.size()), lists.data()};
    ZQInternalId field = 1002;
    ZQInternalIdList fields{1, &field};
    uint32_t wanted = 1;
    std::vector<MultiplePart> parts;
    int32_t continuation = 0, cacheId = 0;
    for (int i = 0; i < 10; i++) {
      ZQBooleanList exists{};
      ZQFieldValueListList values{};
      MultiplePart part{};
      Tail t;
      EXPECT_TRUE(Call(
          67,
          [&](XDR *x) {
            return Form(x) && xdr_ZQEntryIdListList(x, &idList) && xdr_ZQInternalIdList(x, &fields) &&
                   xdr_u_int(x, &wanted);
          },
          [&](XDR *x) {
            return xdr_ZQBooleanList(x, &exists) && xdr_ZQFieldValueListList(x, &values) &&
                   xdr_int(x, &part.continues) && xdr_int(x, &part.position);
          },
          &t, partSize, continuation, cacheId));
      EXPECT_EQ(t.Error(), 0);
      for (uint32_t e = 0; e < exists.numItems; e++) *flags += std::to_string(exists.items[e]);
      for (uint32_t l = 0; l < values.numItems; l++)
        for (uint32_t v = 0; v < values.items[l].numItems; v++)
          part.values.push_back(std::to_string(values.items[l].items[v].fieldId) + "=" +
                                Text(values.items[l].items[v].value));
      xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQBooleanList), &exists);
      xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQFieldValueListList), &values);
      parts.push_back(part);
      continuation = t.control.continuation;
      cacheId = t.control.cacheId;
      if (t.control.lastPart || t.Error()) break;
    }
    return parts;
  };

  std::string longText;
  for (int i = 0; i < 60; i++) longText += "0123456789";
  ZQFieldValueStruct text = Field(1002, ZQDATA_TYPE_CHAR);
  text.value.u.charVal = longText.data();
  std::string id = Create({1, &text});
  std::string flags;
  std::vector<MultiplePart> parts = fetch({id, "999", "000000000000002"}, 500, &flags);
  EXPECT_EQ(flags, "101");
  // Joined as the client joins: a part's first value that continues the
  // value before goes onto it.
  std::vector<std::string> run;
  for (const MultiplePart &p : parts)
    for (size_t i = 0; i < p.values.size(); i++) {
      if (i == 0 && p.continues) {
        ASSERT_EQ(p.values[0].substr(0, 5), "1002=");
        run.back() += p.values[0].substr(5);
      } else {
        run.push_back(p.values[i]);
      }
    }
  EXPECT_EQ(parts.size(), 3u);
  EXPECT_EQ(run, (std::vector<std::string>{"1002=" + longText, "1002=null", "1002=Banana"}));
  for (size_t i = 1; i < parts.size(); i++) EXPECT_EQ(parts[i].continues, 1);

  flags.clear();
  parts = fetch({"000000000000001", "000000000000002", "000000000000003"}, 240, &flags);
  EXPECT_EQ(flags, "111");
  std::vector<std::string> got;
  for (const MultiplePart &p : parts)
    got.push_back(std::to_string(p.continues) + ":" + std::to_string(p.position) + " " + p.values.at(0));
  EXPECT_EQ(got, (std::vector<std::string>{"0:0 1002=Apple", "0:1 0=Banana", "0:2 0=Cherry"}));
}

// The fixture caps the parts below what the requests allow.
TEST_F(StateTest, AttachmentDataComesInPartsBehindItsHeader) {
  Start("partsize 200\n" + TestServer::Fixture("entries.txt"));
  static const struct {
    const char *id;
    unsigned char compressed;
    const char *text;
  } kCases[] = {
      {"000000000000001", 1, "Notes of the first entry\n"},
      {"000000000000002", 0, "plain bytes"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.id);
    ZQEntryIdType name{};
    strcpy(name, c.id);
    ZQEntryIdList id{1, &name};
    uint32_t field = 1008;
    int calls = 0, error = 0;
    std::string data = Download(
        80, [&](XDR *x) { return Form(x) && xdr_ZQEntryIdList(x, &id) && xdr_u_int(x, &field); }, 500000, &calls,
        &error);
    ASSERT_EQ(error, 0);
    EXPECT_GT(calls, 1);
    ASSERT_GE(data.size(), 8u);
    EXPECT_EQ(data.substr(0, 4), std::string("\0\0\0", 3) + char(c.compressed));
    size_t length = size_t(uint8_t(data[4])) << 24 | size_t(uint8_t(data[5])) << 16 | size_t(uint8_t(data[6])) << 8 |
                    uint8_t(data[7]);
    ASSERT_EQ(length, data.size() - 8);
    std::string body = data.substr(8);
    if (c.compressed) {
      char *plain = nullptr;
      unsigned int n = 0;
      ASSERT_EQ(UtlUncompressBuffer(body.data(), static_cast<int>(body.size()), &plain, &n), 0);
      body.assign(plain, n);
      free(plain);
    }
    EXPECT_EQ(body, c.text);
  }
}

// From the second entry at most three, two to a block.
TEST_F(StateTest, EntryBlocksHoldCompressedEntryListsOfTheirShare) {
  ZQQualifierStruct all{};
  ZQEntryListFieldStruct column{1000, 0, ""};
  ZQEntryListFieldList cols{1, &column};
  ZQSortList sort{};
  uint32_t words[] = {1, 3, 2};
  unsigned char locale = 0;
  uint32_t wanted = 1;
  std::vector<std::string> blocks;
  uint32_t count = 0, matches = 0;
  Tail t;
  ASSERT_TRUE(Call(
      135,
      [&](XDR *x) {
        return Form(x) && xdr_ZQQualifierStruct(x, &all) && xdr_ZQEntryListFieldList(x, &cols) &&
               xdr_ZQSortList(x, &sort) && xdr_u_int(x, &words[0]) && xdr_u_int(x, &words[1]) &&
               xdr_u_int(x, &words[2]) && xdr_u_char(x, &locale) && xdr_u_int(x, &wanted);
      },
      [&](XDR *x) -> bool_t {
        uint32_t n = 0;
        if (!xdr_u_int(x, &n)) return FALSE;
        for (uint32_t i = 0; i < n; i++) {
          char *b = nullptr;
          u_int len = 0;
          if (!xdr_bytes(x, &b, &len, ~0u)) return FALSE;
          blocks.emplace_back(b, len);
          free(b);
        }
        return xdr_u_int(x, &count) && xdr_u_int(x, &matches);
      },
      &t));
  ASSERT_EQ(t.Error(), 0);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(matches, 5u);
  std::vector<std::string> got;
  for (const std::string &b : blocks) {
    char *plain = nullptr;
    unsigned int n = 0;
    ASSERT_EQ(UtlUncompressBuffer(b.data(), static_cast<int>(b.size()), &plain, &n), 0);
    ZQEntryListFieldValueList list{};
    XDR x;
    xdrmem_create(&x, plain, n, XDR_DECODE);
    ASSERT_TRUE(xdr_ZQEntryListFieldValueList(&x, &list));
    std::string block;
    for (uint32_t i = 0; i < list.numItems; i++) {
      const ZQEntryListFieldValueStruct &e = list.items[i];
      ASSERT_NE(e.entryValues, nullptr);
      ASSERT_EQ(e.entryValues->numItems, 1u);
      block += std::string(i ? " " : "") + e.entryId.items[0] + "=" + Text(e.entryValues->items[0].value);
    }
    got.push_back(block);
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQEntryListFieldValueList), &list);
    free(plain);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"000000000000002=10 000000000000003=20", "000000000000004=40"}));
}

// Create, set, delete, a merge refused for an existing id and an XML create,
// in one call: each result has its call's type and status, in call order;
// the XML create's holds the document of its texts.
TEST_F(StateTest, BulkTransactionAppliesItsCallsInOrder) {
  ZQFieldValueStruct created = Field(1002, ZQDATA_TYPE_CHAR);
  created.value.u.charVal = const_cast<char *>("Bulk");
  ZQFieldValueList create{1, &created};
  ZQFieldValueStruct changed = Field(1000, ZQDATA_TYPE_INTEGER);
  changed.value.u.intVal = 77;
  ZQFieldValueList set{1, &changed};
  ZQFieldValueStruct existing = Field(1, ZQDATA_TYPE_CHAR);
  existing.value.u.charVal = const_cast<char *>("000000000000001");
  ZQFieldValueList merge{1, &existing};
  ZQEntryIdType two = "000000000000002", three = "000000000000003";
  ZQEntryIdList idTwo{1, &two}, idThree{1, &three};
  ZQControlPart control{};
  control.lastPart = 1;
  uint32_t zero = 0, one = 1, count = 5;
  int32_t stamp = 0;
  char *xml = const_cast<char *>("<x/>");
  Coder args = [&](XDR *x) {
    auto type = [&](uint32_t t) -> bool_t { return xdr_u_int(x, &t) && xdr_ZQControlStruct(x, &control); };
    return xdr_u_int(x, &count) && type(1) && Form(x) && xdr_ZQFieldValueList(x, &create) && type(2) && Form(x) &&
           xdr_ZQEntryIdList(x, &idTwo) && xdr_ZQFieldValueList(x, &set) && xdr_int(x, &stamp) &&
           xdr_u_int(x, &zero) && type(3) && Form(x) && xdr_ZQEntryIdList(x, &idThree) && xdr_u_int(x, &zero) &&
           type(4) && Form(x) && xdr_ZQFieldValueList(x, &merge) && xdr_u_int(x, &one) && type(5) &&
           xdr_StringPointer(x, &xml, ~0u) && xdr_StringPointer(x, &xml, ~0u) && xdr_StringPointer(x, &xml, ~0u) &&
           xdr_StringPointer(x, &xml, ~0u);
  };
  std::vector<std::string> results;
  std::string document;
  Tail t;
  ASSERT_TRUE(Call(
      134, args,
      [&](XDR *x) -> bool_t {
        uint32_t n = 0;
        if (!xdr_u_int(x, &n)) return FALSE;
        for (uint32_t i = 0; i < n; i++) {
          uint32_t type = 0;
          ZQControlPart c{};
          ZQEntryIdType id{};
          char *text = nullptr;
          uint32_t length = 0;
          Tail item;
          if (!xdr_u_int(x, &type) || !xdr_ZQControlStruct(x, &c) ||
              ((type == 1 || type == 4) && !xdr_ZQEntryIdType(x, id)) ||
              ((type == 5 || type == 6) && !xdr_CountedText(x, &text, &length, ~0u)) ||
              !xdr_ZQStatusList(x, &item.status))
            return FALSE;
          if (text) document = text;
          free(text);
          results.push_back(std::to_string(type) + " " + id + " " + std::to_string(item.Error()));
        }
        return TRUE;
      },
      &t, 0, 0, 0, true));
  EXPECT_EQ(t.Error(), 0);
  EXPECT_EQ(results, (std::vector<std::string>{"1 000000000000006 0", "2  0", "3  0", "4  8807", "5  0"}));
  EXPECT_EQ(document,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<call procedure=\"119\"><text>&lt;x/&gt;</text>"
            "<text>&lt;x/&gt;</text><text>&lt;x/&gt;</text><text>&lt;x/&gt;</text></call>");
  EXPECT_EQ(server_.CallCount(134), 1);

  ZQFieldValueList got{};
  ASSERT_EQ(Get("000000000000006", {1002}, &got), 0);
  ASSERT_EQ(got.numItems, 1u);
  EXPECT_STREQ(got.items[0].value.u.charVal, "Bulk");
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQFieldValueList), &got);
  ASSERT_EQ(Get("000000000000002", {1000}, &got), 0);
  ASSERT_EQ(got.numItems, 1u);
  EXPECT_EQ(got.items[0].value.u.intVal, 77);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQFieldValueList), &got);
  EXPECT_EQ(Get("000000000000003", {}, &got), 8802);
}

}  // namespace statetest

namespace statetest {

// A create at a version whose field value is of a data type that version
// lacks is refused as garbage, as that version's decoding has no arm for it.
TEST(StateVersionTest, ValuesOfDataTypesAVersionLacksDoNotDecode) {
  static const struct {
    unsigned version;
    uint32_t type;
    enum clnt_stat expected;
  } kCases[] = {
      {8, ZQDATA_TYPE_DATE, RPC_CANTDECODEARGS},   {9, ZQDATA_TYPE_DATE, RPC_SUCCESS},
      {7, ZQDATA_TYPE_VIEW, RPC_CANTDECODEARGS},   {8, ZQDATA_TYPE_VIEW, RPC_SUCCESS},
      {8, ZQDATA_TYPE_INTEGER, RPC_SUCCESS},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.version) + " type " + std::to_string(c.type));
    ZQWireState wire{0, 0, false, false, static_cast<int>(c.version)};
    SetCurrentWireState(&wire);
    TestServer server;
    ASSERT_TRUE(server.StartWithState(c.version, TestServer::Fixture("entries.txt"))) << server.error();
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(server.port());
    CLIENT *cl = clnttcp_create(&a, 390620, c.version, nullptr, 0, 0);
    ASSERT_NE(cl, nullptr);
    ZQFieldValueStruct value = Field(c.type == ZQDATA_TYPE_VIEW ? 8 : 1000, c.type);
    if (c.type == ZQDATA_TYPE_VIEW) value.value.u.charVal = const_cast<char *>("view");
    ZQFieldValueList values{1, &value};
    ZQControlPartV7 control{};
    control.lastPart = 1;
    Coder request = [&](XDR *x) {
      return xdr_ZQControlStructV7(x, &control) && Form(x) && xdr_ZQFieldValueList(x, &values);
    };
    timeval tv{20, 0};
    EXPECT_EQ(clnt_call(cl, 3, reinterpret_cast<xdrproc_t>(RunCoder), reinterpret_cast<char *>(&request),
                        reinterpret_cast<xdrproc_t>(xdr_void), nullptr, tv),
              c.expected);
    clnt_destroy(cl);
    SetCurrentWireState(nullptr);
  }
}

}  // namespace statetest

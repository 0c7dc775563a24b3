// The steps between protocols 9 and 8, and the XML procedures on their way
// down: against the test server playing protocol 8, every entry call sends
// a protocol-9 server's body, values and new fields of the data types
// protocol 8 lacks are refused without a call while character and integer
// values go out as to a protocol-9 server, and signals go as their types
// alone; the XML and currency-ratio procedures reach protocol 9 with the
// identity cut and are refused at 8; the signal types' array on the
// counting heap.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "heapcheck.h"
#include "replyhex.h"
#include "zqapi.h"
#include "zqcopy.h"
#include "zqproctable.h"
#include "zqsession.h"
#include "zqstubadmin.h"
#include "zqstubsession.h"
#include "zqstubsql.h"
#include "../../api/convert/zqconvert.h"

namespace convert8stest {

using namespace convtest;

// A value of each kind the calls below send.
struct Values {
  ZQCurrencyStruct currency{const_cast<char *>("12.50"), "EUR", 0, {}};
  ZQFieldValueStruct items[2] = {{8, {ZQDATA_TYPE_CHAR, {}}}, {1000, {ZQDATA_TYPE_INTEGER, {}}}};
  ZQFieldValueList list{2, items};

  // Field 8's text and field 1000 as an integer, or field 1000 of the type.
  explicit Values(uint32_t type = ZQDATA_TYPE_INTEGER) {
    items[0].value.u.charVal = const_cast<char *>("text");
    items[1].value.dataType = type;
    if (type == ZQDATA_TYPE_CURRENCY) items[1].value.u.currencyVal = &currency;
    else items[1].value.u.intVal = 3600;
  }
};

int Set(ZQControlStruct *c, ZQStatusList *s, uint32_t type) {
  Values v(type);
  ZQEntryIdType id = "000000000000002";
  ZQEntryIdList ids{1, &id};
  return ZQSetEntry(c, kForm, &ids, &v.list, 0, 0, s);
}
int Create(ZQControlStruct *c, ZQStatusList *s, uint32_t type) {
  Values v(type);
  ZQEntryIdType id = "";
  return ZQCreateEntry(c, kForm, &v.list, id, s);
}
int Merge(ZQControlStruct *c, ZQStatusList *s, uint32_t type) {
  Values v(type);
  ZQEntryIdType id = "";
  return ZQMergeEntry(c, kForm, &v.list, 1, id, s);
}
int NewField(ZQControlStruct *c, ZQStatusList *s, uint32_t type) {
  ZQFieldMappingStruct regular{};
  regular.fieldType = ZQFIELD_MAPPING_REGULAR;
  ZQInternalId id = 800;
  return ZQCreateField(c, kForm, &id, 1, "New", &regular, type, 1, 1, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, s);
}

using TypedCall = int (*)(ZQControlStruct *, ZQStatusList *, uint32_t);

TEST(Protocol8Server, DataTypesProtocol8LacksAreRefusedWithoutACall) {
  static const struct {
    const char *what;
    unsigned proc;
    TypedCall call;
    uint32_t type;
  } kCases[] = {
      {"set with a currency", 2, Set, ZQDATA_TYPE_CURRENCY},
      {"create with a date", 3, Create, ZQDATA_TYPE_DATE},
      {"merge with a time of day", 37, Merge, ZQDATA_TYPE_TIME_OF_DAY},
      {"a new date field", 14, NewField, ZQDATA_TYPE_DATE},
  };
  Client v8;
  ASSERT_TRUE(v8.Start(8)) << v8.server.error();
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status s;
    EXPECT_EQ(c.call(&v8.control, &s, c.type), ZQRETURN_ERROR);
    // One error, first (the field calls may add notes of their own).
    ASSERT_GE(s.numItems, 1u);
    EXPECT_EQ(s.items[0].messageType, uint32_t(ZQRETURN_ERROR));
    EXPECT_EQ(s.items[0].messageNum, ZQERR_UNKNOWN_DATA_TYPE);
    EXPECT_EQ(s.items[0].appendedText, nullptr);
    for (uint32_t i = 1; i < s.numItems; i++) EXPECT_LT(s.items[i].messageType, uint32_t(ZQRETURN_ERROR));
    EXPECT_TRUE(v8.Calls(c.proc).empty());
  }
}

TEST(Protocol8Server, CharacterAndIntegerValuesGoOutAsToProtocol9) {
  static const struct {
    const char *what;
    unsigned proc;
    TypedCall call;
  } kCases[] = {{"set", 2, Set}, {"create", 3, Create}, {"merge", 37, Merge}};
  Client v8, v9;
  ASSERT_TRUE(v8.Start(8)) << v8.server.error();
  ASSERT_TRUE(v9.Start(9)) << v9.server.error();
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status s8, s9;
    EXPECT_LT(c.call(&v8.control, &s8, ZQDATA_TYPE_INTEGER), ZQRETURN_ERROR) << s8.First() << v8.server.ServerOutput();
    EXPECT_LT(c.call(&v9.control, &s9, ZQDATA_TYPE_INTEGER), ZQRETURN_ERROR) << s9.First();
    ExpectOneSameOlderBody(v8, v9, c.proc);
  }
}

TEST(Protocol8Server, EveryEntryCallSendsAProtocol9ServersBody) {
  Client v8, v9;
  ASSERT_TRUE(v8.Start(8)) << v8.server.error();
  ASSERT_TRUE(v9.Start(9)) << v9.server.error();
  for (const auto &c : kEntryCalls) {
    SCOPED_TRACE(c.name);
    Status s8, s9;
    EXPECT_LT(c.call(&v8.control, &s8), ZQRETURN_ERROR) << s8.First() << " " << v8.server.ServerOutput();
    EXPECT_LT(c.call(&v9.control, &s9), ZQRETURN_ERROR) << s9.First();
    ExpectOneSameOlderBody(v8, v9, c.proc);
  }
}

TEST(Protocol8Server, SignalsGoAsTheirTypesAlone) {
  ZQStatusOnlyResultV7 ok{};
  Client v8;
  ASSERT_TRUE(v8.Start(8, "100 reply " + Hex(xdr_StatusOnlyResultV7, &ok) + "\n"))
      << v8.server.error();
  ZQSignalStruct items[] = {{5, const_cast<char *>("reload")}, {6, nullptr}, {7, const_cast<char *>("x")}};
  ZQSignalList signals{3, items};
  Status s;
  EXPECT_EQ(ZQSignal(&v8.control, &signals, &s), 0) << s.First();
  std::vector<std::string> calls = v8.Calls(100);
  ASSERT_EQ(calls.size(), 1u);
  ZQControlPartV7 control{};
  EXPECT_EQ(AfterControl(calls[0], xdr_ZQControlStructV7, &control), "00000003000000050000000600000007");
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&control));
  EXPECT_STREQ(items[0].sigArgument, "reload") << "the caller's list changed";
}

// ---- the XML procedures on their way down ----

// A protocol-11 request of the stub's size with the identity "3:abc:h".
struct XmlRequest {
  explicit XmlRequest(ZQClientStub stub) : bytes(stub->requestSize) {
    auto *control = reinterpret_cast<ZQControlPart *>(bytes.data());
    control->clientIdentity = {ZQ_CLIENT_IDENTITY_TYPE, sizeof identity, identity};
  }
  unsigned char identity[8] = {'3', ':', 'a', 'b', 'c', ':', 'h', 0};
  std::vector<char> bytes;
};

TEST(ConvertXml, ReachesProtocol9CutAndIsRefusedAt8) {
  static const ZQClientStub kStubs[] = {CallXMLCreateEntryV11, CallXMLSetEntryV11, CallXMLGetEntryV11,
                                        CallXMLDeleteEntryV11, CallGetMultipleCurrencyRatioSetsV11};
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  for (ZQClientStub stub : kStubs) {
    SCOPED_TRACE(stub->procedure);
    XmlRequest request(stub);
    ZQClientStub slot = stub;
    auto *down = static_cast<ZQControlPartV7 *>(ConvertRequestToVersion(&slot, request.bytes.data(), 9));
    EXPECT_EQ(slot, FindStub(stub->procedure, 9));
    ASSERT_NE(down, nullptr);
    ASSERT_EQ(down->clientIdentity.numItems, 8u);
    EXPECT_EQ(memcmp(down->clientIdentity.bytes, "abc\0\0\0\0\0", 8), 0);

    slot = stub;
    void *local = ConvertRequestToVersion(&slot, request.bytes.data(), 8);
    EXPECT_EQ(LocalErrorMessage(slot, *session, local), ZQERR_NO_SUCH_OPERATION);
  }
  ZQTermination(&control, &status);
}

int RatioSets(ZQControlStruct *c, ZQStatusList *s) {
  ZQTimestamp since = 0;
  ZQTimestampList times{1, &since};
  ZQTextStringList sets{};
  int rc = ZQGetMultipleCurrencyRatioSets(c, &times, &sets, s);
  if (sets.numItems) rc = 9;
  FreeZQTextStringList(&sets, FALSE);
  return rc;
}
int XmlCreate(ZQControlStruct *c, ZQStatusList *s) {
  char *doc = nullptr;
  int rc = ZQXMLCreateEntry(c, "a", "b", "c", "d", &doc, s);
  ZQFree(doc);
  return rc;
}
int XmlSet(ZQControlStruct *c, ZQStatusList *s) {
  char *doc = nullptr;
  int rc = ZQXMLSetEntry(c, "a", "b", "c", "d", "e", "f", &doc, s);
  ZQFree(doc);
  return rc;
}
int XmlGet(ZQControlStruct *c, ZQStatusList *s) {
  char *doc = nullptr;
  int rc = ZQXMLGetEntry(c, "a", "b", "c", "d", &doc, s);
  ZQFree(doc);
  return rc;
}
int XmlDelete(ZQControlStruct *c, ZQStatusList *s) { return ZQXMLDeleteEntry(c, "a", "b", "c", "d", "e", s); }

// Through the exported calls: one error, no text appended, nothing sent.
TEST(Protocol8Server, TheXmlAndRatioSetCallsAreRefusedWithoutACall) {
  static const struct {
    const char *what;
    unsigned proc;
    Call call;
  } kCases[] = {
      {"XML create", 119, XmlCreate}, {"XML set", 120, XmlSet},         {"XML get", 121, XmlGet},
      {"XML delete", 122, XmlDelete}, {"ratio sets", 123, RatioSets},
  };
  Client v8;
  ASSERT_TRUE(v8.Start(8)) << v8.server.error();
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status s;
    EXPECT_EQ(c.call(&v8.control, &s), ZQRETURN_ERROR);
    ASSERT_EQ(s.numItems, 1u);
    EXPECT_EQ(s.items[0].messageType, uint32_t(ZQRETURN_ERROR));
    EXPECT_EQ(s.items[0].messageNum, ZQERR_NO_SUCH_OPERATION);
    EXPECT_EQ(s.items[0].appendedText, nullptr);
    EXPECT_TRUE(v8.Calls(c.proc).empty());
  }
}

// ---- the signal types' array (counting heap) ----

#ifdef ZQAPI_HEAP_CHECK
// Signals converted down to protocol 8 twice, the second time with the
// allocations failed after failAfter: *converted tells whether the second
// reached the protocol-8 stub, *message its local error's message (-2 for
// a wrong conversion, -3 when the second kept more or fewer blocks than
// the first: the first one's array is released, the second's kept).
bool SignalsDownTo8(long failAfter, bool *converted, int32_t *message) {
  ZQControlStruct control{};
  Status status;
  if (ZQInitialization(&control, &status) != 0) return false;
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  ZQSignalStruct items[] = {{5, const_cast<char *>("a")}, {6, nullptr}, {7, nullptr}};
  ZQSignalRequest request{};
  request.signals = {3, items};
  ZQClientStub slot = CallSignalV11;
  ConvertRequestToVersion(&slot, &request, 8);
  long afterFirst = ZQHeapLiveBlocks();
  slot = CallSignalV11;
  ZQHeapFailAfter(failAfter);
  void *out = ConvertRequestToVersion(&slot, &request, 8);
  ZQHeapFailAfter(-1);
  *converted = slot == CallSignalV8;
  *message = *converted ? 0 : LocalErrorMessage(slot, *session, out);
  if (*converted) {
    const ZQSignalTypeList &types = static_cast<ZQSignalRequestV7 *>(out)->signals;
    if (types.numItems != 3 || types.items[0] != 5 || types.items[2] != 7) *message = -2;
    if (ZQHeapLiveBlocks() != afterFirst) *message = -3;
  }
  ZQTermination(&control, &status);
  return true;
}

TEST(Convert8Heap, TheSecondSignalConversionReleasesTheFirstsArrayAndFailuresLeakNothing) {
  ExpectFailuresLeakNothing(SignalsDownTo8, {ZQERR_NO_MEMORY, ZQCOPY_NO_MEMORY});
}
#endif

}  // namespace convert8stest

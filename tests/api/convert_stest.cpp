// The version conversions: the value copy and name-list conversion, the
// control part re-laid between protocols 11 and 10 (golden bytes), and
// the exported calls against the test server playing protocol 10: every
// entry and session-level request's body as a protocol-11 server receives
// it, an encrypting login's envelope around the protocol-10 request, bulk
// transactions with their own control parts, procedure 135 refused, and
// allocation failures in the steps ending calls with 154 and leaking
// nothing.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "heapcheck.h"
#include "mbutil.h"
#include "replyhex.h"
#include "zqapi.h"
#include "zqproctable.h"
#include "zqrpccall.h"
#include "zqsession.h"
#include "zqstubentry.h"
#include "zqstubsession.h"
#include "../../api/convert/zqconvert.h"
#include "../../api/convert/zqcv11to10.h"
#include "../../api/convert/zqcvnames.h"
#include "../../api/convert/zqcvvalue.h"
#include "../../api/wire/zqwirestate.h"
#include "../../api/wire/zqxdrbulk.h"
#include "../../api/wire/zqxdrunsent.h"
#include "zqstubunsent.h"

namespace convertstest {

using namespace convtest;

// The 16 bytes of the locale the first localization text becomes.
const std::string kLocaleBytes("de_DE.ISO-8859-\0", 16);

// ---- values and names ----

TEST(ConvertValue, CopiesOwnWhatTheUnionPointsTo) {
  char name[] = "a.txt", text[] = "buffer";
  ZQAttachStruct empty{name, 0, 0, {ZQLOC_BUFFER, {}}};
  empty.loc.u.buf = {0, reinterpret_cast<unsigned char *>(text)};
  ZQAttachStruct odd{name, 0, 0, {3, {}}};
  odd.loc.u.buf = {6, reinterpret_cast<unsigned char *>(text)};
  static const struct {
    const char *what;
    ZQAttachStruct *attach;
    uint32_t locType, length;
  } kCases[] = {
      {"memory buffer of length 0", &empty, 0, 0},
      {"type 3 with a buffer", &odd, 0, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQValueStruct src{ZQDATA_TYPE_ATTACH, {}}, dst{};
    src.u.attachVal = c.attach;
    ZQAttachStruct before = *c.attach;
    ASSERT_EQ(CopyZQValueStruct(&dst, &src), 0);
    ASSERT_NE(dst.u.attachVal, nullptr);
    EXPECT_NE(dst.u.attachVal->name, name);
    EXPECT_STREQ(dst.u.attachVal->name, name);
    EXPECT_EQ(dst.u.attachVal->loc.locType, c.locType);
    EXPECT_EQ(dst.u.attachVal->loc.u.buf.bufSize, c.length);
    EXPECT_EQ(dst.u.attachVal->loc.u.buf.buffer, nullptr);
    EXPECT_EQ(memcmp(&before, c.attach, sizeof before), 0) << "the source changed";
    FreeZQValueStruct(&dst, FALSE);
  }
}

TEST(ConvertValue, FileLocationCopyOwnsItsName) {
  char name[] = "a.txt", file[] = "Z:\\tmp\\a.txt";
  ZQAttachStruct a{name, 0, 0, {ZQLOC_FILENAME, {}}};
  a.loc.u.filename = file;
  ZQValueStruct src{ZQDATA_TYPE_ATTACH, {}}, dst{};
  src.u.attachVal = &a;
  ASSERT_EQ(CopyZQValueStruct(&dst, &src), 0);
  EXPECT_NE(dst.u.attachVal->loc.u.filename, file);
  EXPECT_STREQ(dst.u.attachVal->loc.u.filename, file);
  FreeZQValueStruct(&dst, FALSE);
}

TEST(ConvertValue, CurrencyOwnsItsTextsAndFunctionalCurrencies) {
  char value[] = "12.50", f1[] = "11.00", f2[] = "1500";
  ZQFuncCurrencyStruct funcs[2] = {{f1, "USD"}, {f2, "JPY"}};
  ZQCurrencyStruct currency{value, "EUR", 1700000000, {2, funcs}};
  ZQValueStruct src{ZQDATA_TYPE_CURRENCY, {}}, dst{};
  src.u.currencyVal = &currency;
  ASSERT_EQ(CopyZQValueStruct(&dst, &src), 0);
  const ZQCurrencyStruct &c = *dst.u.currencyVal;
  EXPECT_NE(dst.u.currencyVal, &currency);
  EXPECT_NE(c.value, value);
  EXPECT_STREQ(c.value, "12.50");
  ASSERT_EQ(c.funcList.numItems, 2u);
  EXPECT_NE(c.funcList.items, funcs);
  EXPECT_NE(c.funcList.items[1].value, f2);
  EXPECT_STREQ(c.funcList.items[1].value, "1500");
  EXPECT_STREQ(c.funcList.items[1].currencyCode, "JPY");
  FreeZQValueStruct(&dst, FALSE);
}

TEST(ConvertValue, PlainValuesAndMissingArguments) {
  ZQValueStruct src{ZQDATA_TYPE_INTEGER, {}}, dst{};
  src.u.intVal = 42;
  EXPECT_EQ(CopyZQValueStruct(&dst, &src), 0);
  EXPECT_EQ(dst.u.intVal, 42);
  EXPECT_EQ(CopyZQValueStruct(nullptr, &src), ZQERR_MISSING_RECORD);
  EXPECT_EQ(CopyZQValueStruct(&dst, nullptr), ZQERR_MISSING_RECORD);
}

TEST(ConvertValue, NamesBecomeTextsWithTheirTerminators) {
  ZQNameType names[1] = {"abc"};
  ZQNameList list{1, names};
  ZQCountedTextList texts{};
  ASSERT_EQ(ConvertZQNameListToTexts(&list, &texts), 0);
  ASSERT_EQ(texts.numItems, 1u);
  EXPECT_EQ(texts.items[0].length, 4u);
  EXPECT_STREQ(texts.items[0].text, "abc");
  ZQFree(texts.items[0].text);
  ZQFree(texts.items);
  EXPECT_EQ(ConvertZQNameListToTexts(nullptr, &texts), ZQERR_MISSING_RECORD);
}

TEST(ConvertValue, DataTypesTheOlderProtocolsLack) {
  static const struct {
    uint32_t type;
    bool known7, known8;
  } kCases[] = {{ZQDATA_TYPE_CHAR, true, true}, {ZQDATA_TYPE_DATE, false, false},
                {ZQDATA_TYPE_CURRENCY, false, false}, {ZQDATA_TYPE_VIEW, false, true},
                {ZQDATA_TYPE_ATTACH_POOL, false, true}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.type);
    ZQFieldValueStruct item{1, {c.type, {}}};
    ZQFieldValueList list{1, &item};
    EXPECT_EQ(FieldValueListKnownToV7(&list), c.known7);
    EXPECT_EQ(FieldValueListKnownToV8(&list), c.known8);
  }
  EXPECT_TRUE(FieldValueListKnownToV8(nullptr));
}

// ---- the control part ----

TEST(ConvertControl, EveryStubPairHasOneBodyBehindItsControlParts) {
  for (uint32_t p = 1; p <= 135; p++) {
    ZQClientStub s11 = FindStub(p, 11), s10 = FindStub(p, 10);
    // 90 to 93 and the envelope (98) carry no control part.
    if (!s11 || !s10 || (p >= 90 && p <= 93) || p == 98) continue;
    SCOPED_TRACE(p);
    EXPECT_EQ(s11->requestSize - sizeof(ZQControlPart), s10->requestSize - sizeof(ZQControlPartV7));
    EXPECT_EQ(s11->replySize - sizeof(ZQControlPart), s10->replySize - sizeof(ZQControlPartV7));
  }
}

TEST(ConvertControl, DownToThirtySixWordsWithTheLocaleCut) {
  unsigned char identity[] = {'1', ':', 'h', 0};
  char sjis[] = "abcdefghijklmn\x82\xa0xyz";  // a double-byte character over bytes 15 and 16
  static const struct {
    const char *what;
    char *text;
    int codeSet;
    const char *locale;  // hex, 16 bytes
  } kCases[] = {
      {"locale", const_cast<char *>(kLocale), 0, "64655f44452e49534f2d383835392d00"},
      {"Shift-JIS cut", sjis, 5, "6162636465666768696a6b6c6d6e0000"},
      {"none", nullptr, 0, "00000000000000000000000000000000"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    InitMbutilExt(c.codeSet);
    ZQControlPart in{};
    in.cacheId = 7;
    in.operationTime = 0x11223344;
    strcpy(in.user, "Demo");
    in.clientIdentity = {ZQ_CLIENT_IDENTITY_TYPE, sizeof identity, identity};
    in.localization[0] = c.text;
    in.timeout = 120;
    in.partSize = 4096;
    in.lastPart = 1;
    ZQControlPartV7 out{};
    ASSERT_EQ(ConvertControlV11ToV10(&in, &out), 0);
    InitMbutilExt(0);
    EXPECT_NE(out.clientIdentity.bytes, identity);
    // 17 fields: cache id, time, user and password (fixed names), locale
    // (16 bytes), identity (type, count, a word per byte), 11 words.
    std::string name(2 * ((sizeof(ZQAccessNameType) + 3) / 4 * 4), '0');
    std::string user = "44656d6f" + name.substr(8);
    std::string expected = "00000007" "11223344" + user + name + std::string(c.locale) +
                           "00000007" "00000004" "00000031" "0000003a" "00000068" "00000000"
                           "00000000" "00000000" "00000000" "00000078" "00000000" "00000000"
                           "00000000" "00000000" "00001000" "00000000" "00000001";
    EXPECT_EQ(Hex(xdr_ZQControlStructV7, &out), expected);
    ZQFree(out.clientIdentity.bytes);
  }
}

TEST(ConvertControl, UpTheLocaleBecomesTheFirstText) {
  for (const char *locale : {"de_DE", ""}) {
    SCOPED_TRACE(locale);
    ZQControlPartV7 in{};
    strcpy(in.locale, locale);
    in.cacheId = 9;
    ZQControlPart out{};
    ASSERT_EQ(ConvertControlV10ToV11(&in, &out), 0);
    EXPECT_EQ(out.cacheId, 9);
    if (*locale) EXPECT_STREQ(out.localization[0], locale);
    else EXPECT_EQ(out.localization[0], nullptr);
    for (int i = 1; i < ZQ_LOCALIZATION_TEXTS; i++) EXPECT_EQ(out.localization[i], nullptr);
    EXPECT_EQ(out.reservedName[0], 0);
    EXPECT_EQ(out.reservedList.numItems, 0u);
    ZQFree(out.localization[0]);
  }
  EXPECT_EQ(ConvertControlV10ToV11(nullptr, nullptr), ZQERR_MISSING_RECORD);
}

// ---- the exported calls against a protocol-10 server ----

TEST(Protocol10Server, EveryEntryCallWorksAndItsBodyIsAProtocol11Servers) {
  Client v10, v11;
  ASSERT_TRUE(v10.Start(10)) << v10.server.error();
  ASSERT_TRUE(v11.Start(11)) << v11.server.error();
  for (const auto &c : kEntryCalls) {
    SCOPED_TRACE(c.name);
    Status s10, s11;
    EXPECT_LT(c.call(&v10.control, &s10), 2) << s10.First() << " " << v10.server.ServerOutput();
    EXPECT_LT(c.call(&v11.control, &s11), 2) << s11.First();
    std::vector<std::string> old = v10.Calls(c.proc), now = v11.Calls(c.proc);
    ASSERT_EQ(old.size(), 1u);
    ASSERT_EQ(now.size(), 1u);
    ZQControlPartV7 c10{};
    ZQControlPart c11{};
    EXPECT_EQ(AfterControl(old[0], xdr_ZQControlStructV7, &c10), AfterControl(now[0], xdr_ZQControlStruct, &c11));
    // The control part: the call's time-out, the identity unchanged, the
    // first localization text as the locale.
    EXPECT_EQ(c10.timeout, c11.timeout);
    EXPECT_GT(c10.timeout, 0u);
    ASSERT_EQ(c10.clientIdentity.numItems, c11.clientIdentity.numItems);
    EXPECT_EQ(memcmp(c10.clientIdentity.bytes, c11.clientIdentity.bytes, c10.clientIdentity.numItems), 0);
    EXPECT_EQ(std::string(c10.locale, 16), kLocaleBytes);
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&c10));
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStruct), reinterpret_cast<char *>(&c11));
  }
}

TEST(Protocol10Server, AStepDownSendsTheConvertedRecordAsLaterCallsDo) {
  Client v10;
  ASSERT_TRUE(v10.Start(10)) << v10.server.error();
  Status s;
  ASSERT_LT(GetEntry(&v10.control, &s), 2) << s.First();
  ASSERT_LT(GetEntry(&v10.control, &s), 2) << s.First();
  std::vector<std::string> calls = v10.Calls(1);
  ASSERT_EQ(calls.size(), 2u);
  ZQControlPartV7 first{}, later{};
  EXPECT_EQ(AfterControl(calls[0], xdr_ZQControlStructV7, &first), AfterControl(calls[1], xdr_ZQControlStructV7, &later));
  EXPECT_EQ(first.timeout, later.timeout);
  EXPECT_STREQ(first.locale, later.locale);
  EXPECT_STREQ(first.user, later.user);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&first));
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&later));
}

TEST(Protocol10Server, ThreeQueuedCreatesCarryTheirOwnControlParts) {
  Client v10;
  ASSERT_TRUE(v10.Start(10)) << v10.server.error();
  Status s;
  ASSERT_EQ(ZQBeginBulkEntryTransaction(&v10.control, &s), 0);
  ZQFieldValueStruct v{8, {ZQDATA_TYPE_CHAR, {}}};
  v.value.u.charVal = const_cast<char *>("queued");
  ZQFieldValueList values{1, &v};
  for (int i = 0; i < 3; i++) {
    ZQEntryIdType id = "";
    ASSERT_LT(ZQCreateEntry(&v10.control, kForm, &values, id, &s), 2) << s.First();
  }
  ZQBulkEntryReturnList results{};
  ASSERT_EQ(ZQEndBulkEntryTransaction(&v10.control, ZQBULK_END_SEND, &results, &s), 0) << s.First();
  std::vector<std::string> calls = v10.Calls(134);
  ASSERT_EQ(calls.size(), 1u);
  ZQControlPartV7 control{};
  std::vector<unsigned char> b = Bytes(AfterControl(calls[0], xdr_ZQControlStructV7, &control));
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&control));
  // Three items of type 1, each a protocol-10 create request.
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(b.data()), static_cast<u_int>(b.size()), XDR_DECODE);
  u_int count = 0;
  ASSERT_TRUE(xdr_u_int(&x, &count));
  EXPECT_EQ(count, 3u);
  for (u_int i = 0; i < count; i++) {
    SCOPED_TRACE(i);
    u_int type = 0;
    ASSERT_TRUE(xdr_u_int(&x, &type));
    EXPECT_EQ(type, 1u);
    ZQCreateEntryRequestV7 item{};
    ASSERT_TRUE(xdr_CreateEntryRequestV8(&x, &item));
    EXPECT_STREQ(item.schema, kForm);
    EXPECT_STREQ(item.control.locale, "de_DE.ISO-8859-");
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_CreateEntryRequestV8), reinterpret_cast<char *>(&item));
  }
  EXPECT_EQ(xdr_getpos(&x), b.size());
  xdr_destroy(&x);
  ASSERT_EQ(results.numItems, 3u);
  for (uint32_t i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results.items[i].callType, static_cast<uint32_t>(ZQBULK_CREATE));
    EXPECT_EQ(strlen(results.items[i].u.createReturn.entryId), 15u);
  }
  FreeZQBulkEntryReturnList(&results, FALSE);
}

TEST(Protocol10Server, EntryBlocksGoOutInProtocol11FormAndAreRefused) {
  Client v10;
  ASSERT_TRUE(v10.Start(10)) << v10.server.error();
  Status s;
  ZQEntryBlockList blocks{};
  uint32_t entries = 0, matches = 0;
  EXPECT_EQ(ZQGetListEntryBlocks(&v10.control, kForm, nullptr, nullptr, nullptr, 0, 10, 5, 0, &blocks,
                                 &entries, &matches, &s),
            ZQRETURN_ERROR);
  EXPECT_EQ(s.First(), ZQERR_RPC_FAILED);
  std::vector<std::string> calls = v10.Calls(135);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], calls[1]);
  ZQControlPart control{};
  EXPECT_NE(AfterControl(calls[0], xdr_ZQControlStruct, &control), "(no control part)");
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStruct), reinterpret_cast<char *>(&control));
}

TEST(Protocol10Server, AnEncryptingLoginEnvelopesTheProtocol10Request) {
  Client v10;
  ASSERT_TRUE(v10.Start(10, "", "", "--encryption required"))
      << v10.server.error();
  Status s;
  ASSERT_LT(GetEntry(&v10.control, &s), 2) << s.First() << " " << v10.server.ServerOutput();
  EXPECT_EQ(v10.Calls(32769).size(), 1u);
  EXPECT_TRUE(v10.Calls(1).empty()) << "sent in the clear";
}

// The script of the session-level calls' replies in one protocol's records.
template <typename StatusReply, typename CacheReply>
std::string SessionCallReplies(bool_t (*statusCoder)(XDR *, StatusReply *),
                               bool_t (*cacheCoder)(XDR *, CacheReply *)) {
  StatusReply ok{};
  ok.control.cacheId = 0x21;
  std::string status = Hex(statusCoder, &ok);
  CacheReply reply{};
  reply.formLastChanged = 1000;
  reply.numActiveLinks = 12;
  ZQCountedText menu{3, const_cast<char *>("M1")};
  reply.changedMenus = {1, &menu};
  return "81 reply " + status + "\n100 reply " + status + "\n94 reply " + Hex(cacheCoder, &reply) + "\n";
}

// The session-level calls: the bodies a protocol-11 server gets, the
// protocol-10 replies read.
TEST(Protocol10Server, SessionCallsSendTheBodiesAProtocol11ServerGets) {
  Client v10, v11;
  ASSERT_TRUE(v10.Start(10, SessionCallReplies(xdr_StatusOnlyResultV7, xdr_ValidateFormCacheResultV8)))
      << v10.server.error();
  ASSERT_TRUE(v11.Start(11, SessionCallReplies(xdr_StatusOnlyResult, xdr_ValidateFormCacheResult)))
      << v11.server.error();
  ZQSignalStruct items[] = {{5, const_cast<char *>("reload")}, {6, nullptr}};
  ZQSignalList signals{2, items};
  for (Client *c : {&v10, &v11}) {
    SCOPED_TRACE(c == &v10 ? "10" : "11");
    Status s;
    EXPECT_EQ(ZQCancel(&c->control, &s), 0) << s.First();
    EXPECT_EQ(ZQSignal(&c->control, &signals, &s), 0) << s.First();
    EXPECT_EQ(c->control.cacheId, 0x21);
    ZQTimestamp form = 0, groups = 0, user = 0;
    int32_t links = 0, changed = 0;
    ZQNameList menus{}, guides{};
    EXPECT_EQ(ZQValidateFormCache(&c->control, kForm, 1, 2, 3, &form, &links, &changed, &menus, &groups, &user,
                                  &guides, &s),
              0)
        << s.First();
    EXPECT_EQ(form, 1000);
    EXPECT_EQ(links, 12);
    ASSERT_EQ(menus.numItems, 1u);
    EXPECT_STREQ(menus.items[0], "M1");
    FreeZQNameList(&menus, FALSE);
    FreeZQNameList(&guides, FALSE);
  }
  for (unsigned proc : {81u, 100u, 94u}) {
    SCOPED_TRACE(proc);
    std::vector<std::string> old = v10.Calls(proc), now = v11.Calls(proc);
    ASSERT_EQ(old.size(), 1u);
    ASSERT_EQ(now.size(), 1u);
    ZQControlPartV7 c10{};
    ZQControlPart c11{};
    EXPECT_EQ(AfterControl(old[0], xdr_ZQControlStructV7, &c10), AfterControl(now[0], xdr_ZQControlStruct, &c11));
    EXPECT_EQ(std::string(c10.locale, 16), kLocaleBytes);
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&c10));
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStruct), reinterpret_cast<char *>(&c11));
  }
}

TEST(ConvertChain, AProtocol11ServerGetsTheCallersOwnRequest) {
  ZQDeleteEntryRequest request{};
  ZQClientStub slot = CallDeleteEntryV11;
  EXPECT_EQ(ConvertRequestToVersion(&slot, &request, 11), &request);
  EXPECT_EQ(slot, CallDeleteEntryV11);
}

// Procedure 58's name reaches a protocol-10 server as at most 31 bytes,
// cut before a double-byte character that would not fit whole; the other
// members go as they are, the caller's request keeps its own name, and the
// cut copy goes back with the buffer's next use or the session's end.
class ConvertUnsent58 : public HeapTest {};

TEST_F(ConvertUnsent58, TheNameReachesProtocol10AsThirtyOneBytes) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  GetSessionFromControl(&control, nullptr);
  char forty[] = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  char sjis[] = "abcdefghijklmnopqrstuvwxyz0123\x82\xa0xyz";  // a double-byte character over bytes 31 and 32
  static const struct {
    const char *what;
    char *name;
    int codeSet;
    const char *name10;  // hex
  } kCases[] = {
      {"forty bytes", forty, 0, "0000001f6162636465666768696a6b6c6d6e6f707172737475767778797a303132333400"},
      {"Shift-JIS cut", sjis, 5, "0000001e6162636465666768696a6b6c6d6e6f707172737475767778797a303132330000"},
      {"none", nullptr, 0, "00000000"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQUnsent58Request request{};
    request.first = 1;
    request.second = 2;
    request.name = c.name;
    request.id = 3;
    request.text = const_cast<char *>("t");
    ZQClientStub slot = CallUnsent58V11;
    InitMbutilExt(c.codeSet);
    auto *out = static_cast<ZQUnsent58RequestV7 *>(ConvertRequestToVersion(&slot, &request, 10));
    InitMbutilExt(0);
    ASSERT_EQ(slot, CallUnsent58V10);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(request.name, c.name);
    std::string control10 = Hex(xdr_ZQControlStructV7, &out->control);
    EXPECT_EQ(Hex(xdr_Unsent58RequestV7, out).substr(control10.size()),
              std::string("00000001" "00000002") + c.name10 + "00000003" "00000001" "74000000");
  }
  ZQTermination(&control, &status);
}

// ---- allocation failures (counting heap) ----

#ifdef ZQAPI_HEAP_CHECK
// The local error a failed step leaves, as the dispatcher merges it.
void ExpectLocalError(ZQClientStub slot, void *result, int32_t number) {
  ASSERT_EQ(slot, LocalErrorStub);
  ASSERT_NE(result, nullptr);
  Status s;
  MergeStatusLists(static_cast<ZQStatusList *>(result), &s, &s);
  ASSERT_EQ(s.numItems, 1u) << number;
  EXPECT_EQ(s.items[0].messageType, static_cast<uint32_t>(ZQRETURN_ERROR));
  EXPECT_EQ(s.items[0].messageNum, number);
  EXPECT_EQ(s.items[0].appendedText, nullptr);
}

TEST(ConvertHeap, ABufferThatCannotBeMadeIsALocalError154) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  ASSERT_NE(session, nullptr);

  ZQDeleteEntryRequest request{};
  ZQClientStub slot = CallDeleteEntryV11;
  ZQHeapFailAfter(0);
  void *local = ConvertRequestToVersion(&slot, &request, 10);
  ZQHeapFailAfter(-1);
  // The dispatcher calls the stub in the slot with the local request.
  ExpectLocalError(slot, slot->send(*slot, *session, local, nullptr), ZQERR_NO_MEMORY);

  // A reply step: the reply is released with its coding and not handed on,
  // whether or not the thread has a wire state.
  SetCurrentWireState(nullptr);
  auto *reply = static_cast<ZQCreateEntryResultV7 *>(calloc(1, sizeof(ZQCreateEntryResultV7)));
  reply->status.numItems = 1;
  reply->status.items = static_cast<ZQStatusStruct *>(calloc(1, sizeof(ZQStatusStruct)));
  reply->status.items[0].messageText = strdup("from the server");
  slot = CallCreateEntryV10;
  ZQHeapFailAfter(0);
  local = ConvertReplyFromVersion(&slot, reply, 10);
  ZQHeapFailAfter(-1);
  EXPECT_EQ(reply->status.items, nullptr);
  // The chain ran the local error stub in place of the reply.
  ExpectLocalError(slot, local, ZQERR_NO_MEMORY);
  free(reply);
  ZQTermination(&control, &status);
}

// Both steps with the client identity and locale copies, each allocation
// failed in turn: the call ends as a local error or converts, and the
// session's end gives back every block the steps took.
int ConvertBothWays(long failAfter, bool *converted) {
  ZQControlStruct control{};
  Status status;
  if (ZQInitialization(&control, &status) != 0) return -1;
  GetSessionFromControl(&control, nullptr);
  unsigned char identity[] = {'1', ':', 'h', 0};
  ZQCreateEntryRequest request{};
  request.control.clientIdentity = {ZQ_CLIENT_IDENTITY_TYPE, sizeof identity, identity};
  request.control.localization[0] = const_cast<char *>(kLocale);
  request.schema = const_cast<char *>(kForm);
  auto *reply = static_cast<ZQCreateEntryResultV7 *>(calloc(1, sizeof(ZQCreateEntryResultV7)));
  strcpy(reply->entryId, "000000000000001");
  ZQClientStub down = CallCreateEntryV11, up = CallCreateEntryV10;
  ZQHeapFailAfter(failAfter);
  ConvertRequestToVersion(&down, &request, 10);
  void *result = ConvertReplyFromVersion(&up, reply, 10);
  ZQHeapFailAfter(-1);
  *converted = down == CallCreateEntryV10 && up == CallCreateEntryV11;
  if (up == CallCreateEntryV11) ReleaseReply(up, result);
  free(reply);
  ZQTermination(&control, &status);
  return 0;
}

TEST(ConvertHeap, FailingEachAllocationOfBothStepsInTurnLeaksNothing) {
  bool converted = false;
  long before = ZQHeapLiveBlocks();
  ASSERT_EQ(ConvertBothWays(-1, &converted), 0);
  ASSERT_TRUE(converted);
  long baseline = ZQHeapLiveBlocks() - before;
  converted = false;
  for (long n = 0; n < 50 && !converted; n++) {
    SCOPED_TRACE(n);
    before = ZQHeapLiveBlocks();
    ASSERT_EQ(ConvertBothWays(n, &converted), 0);
    EXPECT_EQ(ZQHeapLiveBlocks() - before, baseline) << "blocks leaked";
  }
  EXPECT_TRUE(converted);
}
#endif

}  // namespace convertstest

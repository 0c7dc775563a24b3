// What the version conversion tests share: a session against a stateful
// test server of one protocol version, the call log of a procedure, a
// request's bytes after its control part, the entry calls, the local
// error's message, and the loop that fails a conversion's allocations in
// turn.
#pragma once

#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "statescript.h"
#include "apistatus.h"
#include "zqapi.h"
#include "zqsession.h"
#include "zqwirestate.h"
#include "zqxdrctrl.h"
#include "../../api/convert/zqconvert.h"

#ifdef ZQAPI_HEAP_CHECK
#include "zqheap.h"
#include "zqrpccall.h"
#endif

namespace convtest {

inline constexpr char kForm[] = "ZQ Test Entries";
inline constexpr char kLocale[] = "de_DE.ISO-8859-15";

inline std::vector<unsigned char> Bytes(const std::string &hex) {
  std::vector<unsigned char> b;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) b.push_back(static_cast<unsigned char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  return b;
}

// A session against a stateful server of one protocol version, on the
// entries fixture with any statements added before it. The server answers
// the session's own calls itself below protocol 11, where the client sends
// them in the version's form; at 11 the session script does.
struct Client {
  TestServer server;
  ZQControlStruct control{};
  Status status;

  bool Start(unsigned version, const std::string &script = "", const std::string &fixture = "",
             const std::string &serverArgs = "") {
    std::string lines = version >= 11 ? SessionScript() + script : script;
    if (!server.StartWithState(version, fixture + TestServer::Fixture("entries.txt"), lines, serverArgs))
      return false;
    if (ZQInitialization(&control, &status) != 0) return false;
    strcpy(control.server, "127.0.0.1");
    strcpy(control.user, "Demo");
    strcpy(control.locale, kLocale);
    return ZQSetServerPort(&control, control.server, server.port(), 0, &status) == 0;
  }
  ~Client() {
    if (control.sessionId) ZQTermination(&control, &status);
  }
  // The argument bytes of the calls of a procedure, in order.
  std::vector<std::string> Calls(unsigned proc) const {
    std::vector<std::string> out;
    std::string log = server.CallLog(), key = " " + std::to_string(proc) + " ";
    size_t line = 0;
    while (line < log.size()) {
      size_t end = log.find('\n', line);
      std::string l = log.substr(line, end - line);
      size_t first = l.find(' ');
      size_t at = first == std::string::npos ? first : l.find(key, first);
      if (at != std::string::npos && at == l.find(' ', first + 1)) out.push_back(l.substr(at + key.size()));
      line = end == std::string::npos ? log.size() : end + 1;
    }
    return out;
  }
};

// The bytes after a request's control part, and the control part itself.
template <typename Control>
std::string AfterControl(const std::string &hex, bool_t (*coder)(XDR *, Control *), Control *control) {
  std::vector<unsigned char> b = Bytes(hex);
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(b.data()), static_cast<u_int>(b.size()), XDR_DECODE);
  bool ok = coder(&x, control);
  size_t at = xdr_getpos(&x);
  xdr_destroy(&x);
  return ok ? hex.substr(2 * at) : "(no control part)";
}

// The bytes after the control part of a request of protocols 7 to 10.
inline std::string OlderBody(const std::string &hex) {
  ZQControlPartV7 control{};
  std::string body = AfterControl(hex, xdr_ZQControlStructV7, &control);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&control));
  return body;
}

using Call = int (*)(ZQControlStruct *, ZQStatusList *);

inline int GetEntry(ZQControlStruct *c, ZQStatusList *s) {
  ZQEntryIdType id = "000000000000001";
  ZQEntryIdList ids{1, &id};
  ZQInternalId f = 8;
  ZQInternalIdList fields{1, &f};
  ZQFieldValueList values{};
  int rc = ZQGetEntry(c, kForm, &ids, &fields, &values, s);
  if (rc < 2 && values.numItems != 1) rc = 9;
  FreeZQFieldValueList(&values, FALSE);
  return rc;
}

inline int SetEntry(ZQControlStruct *c, ZQStatusList *s) {
  ZQEntryIdType id = "000000000000002";
  ZQEntryIdList ids{1, &id};
  ZQFieldValueStruct v{8, {ZQDATA_TYPE_CHAR, {}}};
  v.value.u.charVal = const_cast<char *>("changed");
  ZQFieldValueList values{1, &v};
  return ZQSetEntry(c, kForm, &ids, &values, 0, 0, s);
}

inline int CreateEntry(ZQControlStruct *c, ZQStatusList *s) {
  ZQFieldValueStruct v{8, {ZQDATA_TYPE_CHAR, {}}};
  v.value.u.charVal = const_cast<char *>("made");
  ZQFieldValueList values{1, &v};
  ZQEntryIdType id = "";
  int rc = ZQCreateEntry(c, kForm, &values, id, s);
  return rc < 2 && !id[0] ? 9 : rc;
}

inline int MergeEntry(ZQControlStruct *c, ZQStatusList *s) {
  ZQFieldValueStruct v{8, {ZQDATA_TYPE_CHAR, {}}};
  v.value.u.charVal = const_cast<char *>("merged");
  ZQFieldValueList values{1, &v};
  ZQEntryIdType id = "";
  return ZQMergeEntry(c, kForm, &values, 1, id, s);
}

inline int DeleteEntry(ZQControlStruct *c, ZQStatusList *s) {
  ZQEntryIdType id = "000000000000003";
  ZQEntryIdList ids{1, &id};
  return ZQDeleteEntry(c, kForm, &ids, 0, s);
}

inline int GetList(ZQControlStruct *c, ZQStatusList *s) {
  ZQEntryListList list{};
  uint32_t matches = 0;
  int rc = ZQGetListEntry(c, kForm, nullptr, nullptr, nullptr, 1, 3, 0, &list, &matches, s);
  if (rc < 2 && list.numItems != 3) rc = 9;
  FreeZQEntryListList(&list, FALSE);
  return rc;
}

inline int GetListWithFields(ZQControlStruct *c, ZQStatusList *s) {
  ZQEntryListFieldValueList list{};
  uint32_t matches = 0;
  int rc = ZQGetListEntryWithFields(c, kForm, nullptr, nullptr, nullptr, 0, 2, 0, &list, &matches, s);
  if (rc < 2 && list.numItems != 2) rc = 9;
  FreeZQEntryListFieldValueList(&list, FALSE);
  return rc;
}

inline int Statistics(ZQControlStruct *c, ZQStatusList *s) {
  ZQStatisticsResultList results{};
  int rc = ZQGetEntryStatistics(c, kForm, nullptr, nullptr, ZQSTAT_OP_COUNT, nullptr, &results, s);
  FreeZQStatisticsResultList(&results, FALSE);
  return rc;
}

inline int GetMultiple(ZQControlStruct *c, ZQStatusList *s) {
  ZQEntryIdType one = "000000000000001", two = "000000000000002";
  ZQEntryIdList ids[2] = {{1, &one}, {1, &two}};
  ZQEntryIdListList list{2, ids};
  ZQBooleanList exists{};
  ZQFieldValueListList values{};
  int rc = ZQGetMultipleEntries(c, kForm, &list, nullptr, &exists, &values, s);
  if (rc < 2 && exists.numItems != 2) rc = 9;
  FreeZQBooleanList(&exists, FALSE);
  FreeZQFieldValueListList(&values, FALSE);
  return rc;
}

// The entry and query calls, each with the procedure it sends.
inline const struct {
  const char *name;
  unsigned proc;
  Call call;
} kEntryCalls[] = {
    {"get", 1, GetEntry},           {"set", 2, SetEntry},
    {"create", 3, CreateEntry},     {"merge", 37, MergeEntry},
    {"delete", 4, DeleteEntry},     {"get-list", 5, GetList},
    {"get-list with fields", 73, GetListWithFields}, {"statistics", 6, Statistics},
    {"multiple", 67, GetMultiple},
};

// Both servers got exactly one call of proc, with the same bytes after
// their control parts of protocols 7 to 10.
inline void ExpectOneSameOlderBody(const Client &a, const Client &b, unsigned proc) {
  std::vector<std::string> one = a.Calls(proc), other = b.Calls(proc);
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(other.size(), 1u);
  ZQControlPartV7 ca{}, cb{};
  EXPECT_EQ(AfterControl(one[0], xdr_ZQControlStructV7, &ca), AfterControl(other[0], xdr_ZQControlStructV7, &cb));
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&ca));
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&cb));
}

// The message the local error stub answers with in the slot; -1 when the
// slot holds another stub or the answer is not one error.
inline int32_t LocalErrorMessage(ZQClientStub slot, ApiSession &session, void *local) {
  if (slot != LocalErrorStub) return -1;
  auto *errors = static_cast<ZQStatusList *>(slot->send(*slot, session, local, nullptr));
  return errors && errors->numItems == 1 && errors->items[0].messageType == ZQRETURN_ERROR
             ? errors->items[0].messageNum
             : -1;
}

#ifdef ZQAPI_HEAP_CHECK
// A conversion run whole, then with each allocation failed in turn until
// one converts: every run leaves as many blocks live as the whole one, and
// one that does not convert ends with an accepted message.
// run(failAfter, &converted, &message) is false when it cannot start.
template <typename Run>
void ExpectFailuresLeakNothing(Run run, const std::vector<int32_t> &accepted) {
  bool converted = false;
  int32_t message = 0;
  long before = ZQHeapLiveBlocks();
  ASSERT_TRUE(run(-1, &converted, &message));
  ASSERT_TRUE(converted);
  EXPECT_EQ(message, 0);
  long baseline = ZQHeapLiveBlocks() - before;
  converted = false;
  for (long n = 0; n < 50 && !converted; n++) {
    SCOPED_TRACE(n);
    before = ZQHeapLiveBlocks();
    ASSERT_TRUE(run(n, &converted, &message));
    if (!converted) {
      EXPECT_NE(std::find(accepted.begin(), accepted.end(), message), accepted.end()) << message;
    }
    EXPECT_EQ(ZQHeapLiveBlocks() - before, baseline) << "blocks leaked";
  }
  EXPECT_TRUE(converted);
}
#endif

// A session of its own as the thread's current one.
struct Local {
  ZQControlStruct control{};
  Status status;
  ApiSession *session = nullptr;
  Local() {
    if (ZQInitialization(&control, &status) == 0) session = GetSessionFromControl(&control, nullptr);
  }
  ~Local() {
    if (session) ZQTermination(&control, &status);
  }
};

// One call refused locally: 2, exactly that error, and nothing sent.
inline void ExpectRefused(const Client &c, unsigned proc, int rc, const Status &s, int32_t number) {
  EXPECT_EQ(rc, ZQRETURN_ERROR);
  ASSERT_EQ(s.numItems, 1u);
  EXPECT_EQ(s.items[0].messageType, uint32_t(ZQRETURN_ERROR));
  EXPECT_EQ(s.items[0].messageNum, number);
  EXPECT_EQ(s.items[0].appendedText, nullptr);
  EXPECT_TRUE(c.Calls(proc).empty()) << "sent anyway";
}

// The logged request of a procedure decoded with the protocol-7 coding;
// false when it does not decode or leaves bytes over.
template <typename Record>
bool DecodeV7(const std::string &hex, bool_t (*coder)(XDR *, Record *), Record *record) {
  std::vector<unsigned char> b = Bytes(hex);
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(b.data()), static_cast<u_int>(b.size()), XDR_DECODE);
  ZQWireState state{};
  state.protocolVersion = 7;
  ZQWireState *saved = CurrentWireState();
  SetCurrentWireState(&state);
  bool ok = coder(&x, record) && xdr_getpos(&x) == b.size();
  SetCurrentWireState(saved);
  xdr_destroy(&x);
  return ok;
}

// The hex with the word after a marker replaced: the bytes of a reply the
// client's coding refuses to write, made from one it writes. The marker
// must occur once.
inline std::string Patched(const std::string &hex, const std::string &marker, const char *word) {
  size_t at = hex.find(marker);
  EXPECT_NE(at, std::string::npos) << "no marker";
  EXPECT_EQ(hex.find(marker, at + 1), std::string::npos) << "marker twice";
  if (at == std::string::npos) return hex;
  std::string out = hex;
  out.replace(at + marker.size(), 8, word);
  return out;
}

// A test-server script line answering a procedure with the hex.
inline std::string ReplyLine(unsigned proc, const std::string &hex) {
  return std::to_string(proc) + " reply " + hex + "\n";
}

#ifdef ZQAPI_HEAP_CHECK
// A decoded protocol-7 reply up the chain with the allocations failed
// after failAfter more; a reply that arrives is released as the call step
// releases it. *converted: it arrived at protocol 11.
template <typename V7>
bool ReplyUp(Local &local, const std::string &hex, bool_t (*coder)(XDR *, V7 *), ZQClientStub from,
             ZQClientStub to, long failAfter, bool *converted, int32_t *message) {
  V7 reply{};
  if (!DecodeV7(hex, coder, &reply)) return false;
  ZQClientStub slot = from;
  ZQHeapFailAfter(failAfter);
  void *up = ConvertReplyFromVersion(&slot, &reply, 7);
  ZQHeapFailAfter(-1);
  *converted = slot == to;
  auto *errors = static_cast<ZQStatusList *>(up);
  *message = *converted ? 0 : slot == LocalErrorStub && errors && errors->numItems ? errors->items[0].messageNum : -1;
  if (*converted) ReleaseReply(to->replyCoder, up);
  // What the step left in the protocol-7 record is the result buffer's,
  // which the stub's next call clears: it must own nothing.
  xdr_free(reinterpret_cast<xdrproc_t>(coder), reinterpret_cast<char *>(&reply));
  return local.session != nullptr;
}
#endif

}  // namespace convtest

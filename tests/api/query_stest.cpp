// The query calls against canned replies of the test server: parts joined
// with the continuation and cache id carried from reply to request, the
// number of matches from the first part, values cut by a part boundary
// joined, and replies whose counts and lengths lie refused without reading
// past what arrived. The parsers and joiners are also driven directly with
// broken input.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "replyhex.h"
#include "utlcomp.h"
#include "apistatus.h"
#include "zqapi.h"
#include "zqentrytext.h"
#include "zqstitch.h"
#include "zqsession.h"
#include "zqloginstubs.h"
#include "../../api/wire/zqxdrentlist.h"
#include "../../api/wire/zqxdrquery.h"

namespace querystest {

std::string Compress(const std::string &text) {
  char *packed = nullptr;
  unsigned int length = 0;
  EXPECT_EQ(UtlCompressBuffer(0, text.data(), static_cast<int>(text.size()), &packed, &length), 0);
  std::string out(packed, length);
  free(packed);
  return out;
}

ZQControlPart PartControl(int32_t cacheId, int32_t continuation, bool last) {
  ZQControlPart c{};
  c.cacheId = cacheId;
  c.continuation = continuation;
  c.lastPart = last ? 1 : 0;
  return c;
}

// The replies of get-list with field values carrying the bytes in parts.
std::string TextParts(const std::string &bytes, size_t parts) {
  std::string script;
  size_t size = (bytes.size() + parts - 1) / parts;
  for (size_t i = 0; i < parts; i++) {
    std::string piece = bytes.substr(i * size, size);
    ZQGetListEntryWithFieldsResult r{};
    r.control = PartControl(0x40 + static_cast<int32_t>(i), static_cast<int32_t>(i + 1) * 100, i + 1 == parts);
    r.part = piece.data();
    r.partLength = static_cast<uint32_t>(piece.size());
    script += "73 reply " + Hex(xdr_GetListEntryWithFieldsResult, &r) + "\n";
  }
  return script;
}

// No encryption, an empty profile.
std::string Preparation() {
  ZQValueStruct policy{};
  policy.dataType = ZQDATA_TYPE_INTEGER;
  policy.u.intVal = 2;
  ZQServerInfoStruct item{ZQSERVER_INFO_SECURITY_POLICY, policy};
  ZQServerInfoResult encryption{};
  encryption.info = {1, &item};
  ZQServerInfoResult info{};
  return "97 reply " + Hex(xdr_ServerInfoResult, &encryption) + "\n36 reply " + Hex(xdr_ServerInfoResult, &info) + "\n";
}

class QueryTest : public ::testing::Test {
 protected:
  void Start(const std::string &script) {
    ASSERT_TRUE(server_.Start(11, Preparation() + script)) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
  }
  ApiSession *Session() { return static_cast<ApiSession *>(control_.sessionId); }
  // The calls of a procedure in the log, as "cache id:continuation" of
  // their control parts.
  std::vector<std::string> Calls(uint32_t procedure) {
    std::vector<std::string> out;
    std::string log = server_.CallLog(), key = " 11 " + std::to_string(procedure) + " ";
    for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
      std::string hex = log.substr(at + key.size(), log.find('\n', at) - at - key.size());
      ZQControlPart part{};
      EXPECT_TRUE(DecodeHex(hex, xdr_ZQControlStruct, &part, true));
      char words[32];
      snprintf(words, sizeof words, "%x:%d", static_cast<unsigned>(part.cacheId), part.continuation);
      out.push_back(words);
      xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStruct), reinterpret_cast<char *>(&part));
    }
    return out;
  }

  // Fields 8 and 9 of two entries.
  int GetTwoEntries(ZQBooleanList *exists, ZQFieldValueListList *values) {
    ZQEntryIdType a = "000000000000001", b = "000000000000002";
    ZQEntryIdList idLists[2] = {{1, &a}, {1, &b}};
    ZQEntryIdListList ids{2, idLists};
    ZQInternalId fieldIds[2] = {8, 9};
    ZQInternalIdList fields{2, fieldIds};
    return ZQGetMultipleEntries(&control_, "Demo", &ids, &fields, exists, values, &status_);
  }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
};

const char kText[] =
    "2\n7\n3\n1\n8\n1000\n"
    "000000000000001\n4\\11\\First entry\n2\\2\\30\n"
    "000000000000002\n4\\12\\Second entry\n2\\3\\-40\n";

TEST_F(QueryTest, FieldValuesInThreePartsJoinedInflatedAndParsed) {
  Start(TextParts(Compress(kText), 3));
  ZQEntryListFieldValueList list{};
  uint32_t matches = 0;
  ASSERT_EQ(ZQGetListEntryWithFields(&control_, "Demo", nullptr, nullptr, nullptr, 0, 0, 0, &list, &matches,
                                     &status_),
            0)
      << status_.First();
  EXPECT_EQ(matches, 7u);
  ASSERT_EQ(list.numItems, 2u);
  EXPECT_STREQ(list.items[1].entryId.items[0], "000000000000002");
  ZQFieldValueList *values = list.items[1].entryValues;
  ASSERT_EQ(values->numItems, 3u);
  EXPECT_EQ(values->items[0].fieldId, 1u);
  EXPECT_STREQ(values->items[0].value.u.charVal, "000000000000002");
  EXPECT_STREQ(values->items[1].value.u.charVal, "Second entry");
  EXPECT_EQ(values->items[2].value.u.intVal, -40);
  FreeZQEntryListFieldValueList(&list, FALSE);
  // One call per part, each carrying the previous reply's cache id and
  // continuation; the control record keeps the last cache id.
  std::vector<std::string> calls = Calls(73);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].substr(calls[0].find(':')), ":0");
  EXPECT_EQ(calls[1], "40:100");
  EXPECT_EQ(calls[2], "41:200");
  EXPECT_EQ(control_.cacheId, 0x42);
  EXPECT_EQ(Session()->lastMatchCount, 7);
  EXPECT_FALSE(Session()->wire.noTextConversion);
}

// A small text naming the entry id for every one of many fields of many
// entries: each such value takes no bytes, so the values would grow with
// the square of the text.
std::string EntryIdForEveryField(int entries, int fields) {
  std::string text = std::to_string(entries) + "\n0\n" + std::to_string(fields) + "\n";
  for (int i = 0; i < fields; i++) text += "1\n";
  return text + std::string(entries, '\n');
}

// Every count and length of the text is checked against what is left.
TEST_F(QueryTest, BrokenEntryListTextGivesAnErrorAndNoEntries) {
  static const struct {
    const char *what;
    std::string text;
    bool compressed;
    int32_t message;
  } kCases[] = {
      {"more entries than lines", "9\n0\n0\n", true, ZQERR_DECODE_TEXT},
      {"more fields than lines", "1\n0\n999999\n1\n", true, ZQERR_DECODE_TEXT},
      {"value longer than the text", "1\n0\n1\n8\nx\n4\\500\\short\n", true, ZQERR_DECODE_TEXT},
      {"length that is no number", "1\n0\n1\n8\nx\n4\\-1\\short\n", true, ZQERR_DECODE_TEXT},
      {"real of the wrong size", "1\n0\n1\n9\nx\n3\\4\\AAAA\n", true, ZQERR_DECODE_TEXT},
      {"byte list longer than its value", "1\n0\n1\n9\nx\n9\\8\\1\\90\\abc\n", true, ZQERR_DECODE_TEXT},
      {"entry id for every field", EntryIdForEveryField(2000, 30000), true, ZQERR_DECODE_TEXT},
      {"cut container", "", false, ZQERR_UNCOMPRESS},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    std::string bytes = c.compressed ? Compress(c.text) : Compress(kText).substr(0, 20);
    Start(TextParts(bytes, 1));
    ZQEntryListFieldValueList list{};
    EXPECT_EQ(ZQGetListEntryWithFields(&control_, "Demo", nullptr, nullptr, nullptr, 0, 0, 0, &list, nullptr,
                                       &status_),
              ZQRETURN_ERROR);
    EXPECT_EQ(status_.First(), c.message);
    EXPECT_EQ(list.numItems, 0u);
    EXPECT_EQ(list.items, nullptr);
    TearDown();
    control_ = {};
    server_.Stop();
  }
}

TEST_F(QueryTest, ShortDescriptionsInPartsWithTheMatchesOfTheFirst) {
  ZQEntryIdType ids[3] = {"000000000000003", "000000000000001", "000000000000002"};
  std::string script;
  for (int i = 0; i < 3; i++) {
    ZQEntryListStruct hit{{1, &ids[i]}, const_cast<char *>("desc")};
    ZQGetListEntryResult r{};
    r.control = PartControl(0x50 + i, i + 1, i == 2);
    r.entries = {1, &hit};
    r.numMatches = i == 0 ? 12 : 99;
    script += "5 reply " + Hex(xdr_GetListEntryResult, &r) + "\n";
  }
  Start(script);
  ZQSortStruct key{1, ZQSORT_DESCENDING};
  ZQSortList sort{1, &key};
  ZQEntryListList list{};
  uint32_t matches = 0;
  ASSERT_EQ(ZQGetListEntry(&control_, "Demo", nullptr, nullptr, &sort, 0, 0, 0, &list, &matches, &status_), 0);
  EXPECT_EQ(matches, 12u);
  ASSERT_EQ(list.numItems, 3u);
  for (int i = 0; i < 3; i++) EXPECT_STREQ(list.items[i].entryId.items[0], ids[i]);
  FreeZQEntryListList(&list, FALSE);
  EXPECT_EQ(Calls(5).size(), 3u);
  EXPECT_EQ(Session()->lastMatchCount, 12);
}

ZQValueStruct Text(const char *s) {
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_CHAR;
  v.u.charVal = const_cast<char *>(s);
  return v;
}

std::string MultipleReply(std::vector<std::vector<ZQFieldValueStruct>> runs, int part, bool last, bool withFlags) {
  ZQBoolean flags[2] = {1, 1};
  std::vector<ZQFieldValueList> lists;
  for (auto &r : runs) lists.push_back({static_cast<uint32_t>(r.size()), r.data()});
  ZQGetMultipleEntriesResult m{};
  m.control = PartControl(7, part, last);
  if (withFlags) m.exists = {2, flags};
  m.values = {static_cast<uint32_t>(lists.size()), lists.data()};
  return "67 reply " + Hex(xdr_GetMultipleEntriesResult, &m) + "\n";
}

// Two entries of two fields; the second field of the first entry is cut
// between the parts and arrives joined.
TEST_F(QueryTest, MultipleEntriesJoinAValueCutBetweenParts) {
  Start(MultipleReply({{{8, Text("one")}, {9, Text("hel")}}}, 1, false, true) +
        MultipleReply({{{9, Text("lo")}}, {{8, Text("two")}, {0, Text("world")}}}, 2, true, false));
  ZQBooleanList exists{};
  ZQFieldValueListList values{};
  ASSERT_EQ(GetTwoEntries(&exists, &values), 0) << status_.First();
  ASSERT_EQ(exists.numItems, 2u);
  ASSERT_EQ(values.numItems, 2u);
  ASSERT_EQ(values.items[0].numItems, 2u);
  EXPECT_STREQ(values.items[0].items[1].value.u.charVal, "hello");
  ASSERT_EQ(values.items[1].numItems, 2u);
  EXPECT_STREQ(values.items[1].items[0].value.u.charVal, "two");
  EXPECT_EQ(values.items[1].items[1].fieldId, 9u);  // a value without its id takes the requested one
  EXPECT_STREQ(values.items[1].items[1].value.u.charVal, "world");
  FreeZQBooleanList(&exists, FALSE);
  FreeZQFieldValueListList(&values, FALSE);
  EXPECT_EQ(Calls(67).size(), 2u);
}

// A server that sends fewer values than it announced: the split never reads
// past them, the entries they do not reach get empty lists.
TEST_F(QueryTest, MultipleEntriesWithTooFewValuesSplitWithinWhatArrived) {
  Start(MultipleReply({{{8, Text("one")}, {9, Text("two")}, {8, Text("three")}}}, 1, true, true));
  ZQBooleanList exists{};
  ZQFieldValueListList values{};
  ASSERT_EQ(GetTwoEntries(&exists, &values), 0) << status_.First();
  ASSERT_EQ(values.numItems, 2u);
  EXPECT_EQ(values.items[0].numItems, 2u);
  ASSERT_EQ(values.items[1].numItems, 1u);
  EXPECT_STREQ(values.items[1].items[0].value.u.charVal, "three");
  FreeZQBooleanList(&exists, FALSE);
  FreeZQFieldValueListList(&values, FALSE);
}

TEST_F(QueryTest, StatisticsPerGroup) {
  ZQValueStruct keys[2] = {Text("open"), Text("closed")};
  ZQStatisticsResultStruct groups[2] = {{{1, &keys[0]}, {}}, {{1, &keys[1]}, {}}};
  groups[0].result.dataType = groups[1].result.dataType = ZQDATA_TYPE_INTEGER;
  groups[0].result.u.intVal = 3;
  groups[1].result.u.intVal = 5;
  ZQGetEntryStatisticsResult r{};
  r.control = PartControl(9, 0, true);
  r.results = {2, groups};
  Start("6 reply " + Hex(xdr_GetEntryStatisticsResult, &r) + "\n");
  ZQInternalId group = 7;
  ZQInternalIdList groupBy{1, &group};
  ZQStatisticsResultList results{};
  EXPECT_EQ(ZQGetEntryStatistics(&control_, "Demo", nullptr, nullptr, 9, &groupBy, &results, &status_), ZQRETURN_ERROR);
  EXPECT_EQ(status_.First(), ZQERR_BAD_STATISTIC);
  ASSERT_EQ(ZQGetEntryStatistics(&control_, "Demo", nullptr, nullptr, ZQSTAT_OP_COUNT, &groupBy, &results, &status_), 0);
  ASSERT_EQ(results.numItems, 2u);
  EXPECT_STREQ(results.items[1].groupByValues.items[0].u.charVal, "closed");
  EXPECT_EQ(results.items[1].result.u.intVal, 5);
  FreeZQStatisticsResultList(&results, FALSE);
  EXPECT_EQ(control_.cacheId, 9);
}

// Blocks are compressed XDR entry lists, decoded one at a time on request.
TEST_F(QueryTest, EntryBlocksDecodedByIndex) {
  ZQEntryIdType id = "000000000000005";
  ZQFieldValueStruct value{8, Text("in a block")};
  ZQFieldValueList values{1, &value};
  ZQEntryListFieldValueStruct entry{{1, &id}, &values};
  ZQEntryListFieldValueList entries{1, &entry};
  std::string plain = Hex(xdr_ZQEntryListFieldValueList, &entries);
  std::string bytes;
  for (size_t i = 0; i < plain.size(); i += 2) bytes += static_cast<char>(std::stoi(plain.substr(i, 2), nullptr, 16));
  std::string packed = Compress(bytes);
  std::string corrupt = packed.substr(0, packed.size() - 3);
  ZQEntryBlockStruct blocks[2] = {{static_cast<int32_t>(packed.size()), reinterpret_cast<unsigned char *>(packed.data())},
                                  {static_cast<int32_t>(corrupt.size()), reinterpret_cast<unsigned char *>(corrupt.data())}};
  ZQGetListEntryBlocksResult r{};
  r.control = PartControl(3, 0, true);
  r.blocks = {2, blocks};
  r.numEntries = 1;
  r.numMatches = 1;
  Start("135 reply " + Hex(xdr_GetListEntryBlocksResult, &r) + "\n");
  ZQEntryBlockList list{};
  uint32_t count = 0, matches = 0;
  ASSERT_EQ(ZQGetListEntryBlocks(&control_, "Demo", nullptr, nullptr, nullptr, 0, 0, 0, 0, &list, &count, &matches,
                                 &status_),
            0);
  EXPECT_EQ(count, 1u);
  ASSERT_EQ(list.numItems, 2u);
  ZQEntryListFieldValueList out{};
  ASSERT_EQ(ZQGetEntryBlock(&list, 0, &out, &status_), 0);
  ASSERT_EQ(out.numItems, 1u);
  EXPECT_STREQ(out.items[0].entryId.items[0], "000000000000005");
  EXPECT_STREQ(out.items[0].entryValues->items[0].value.u.charVal, "in a block");
  FreeZQEntryListFieldValueList(&out, FALSE);

  static const struct {
    uint32_t index;
    bool withList, withOutput;
    int32_t message;
  } kCases[] = {{1, true, true, 3006}, {2, true, true, ZQERR_BLOCK_INDEX},
                {0, false, true, ZQERR_NO_BLOCK_LIST}, {0, true, false, ZQERR_NO_OUTPUT}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.index);
    ZQEntryListFieldValueList none{};
    EXPECT_EQ(ZQGetEntryBlock(c.withList ? &list : nullptr, c.index, c.withOutput ? &none : nullptr, &status_),
              ZQRETURN_ERROR);
    EXPECT_EQ(status_.First(), c.message);
    EXPECT_EQ(none.items, nullptr);
  }
  FreeZQEntryBlockList(&list, FALSE);
}

// Structured parts on the heap, as a decoder leaves them.
ZQEntryListFieldValueStruct Entry(const char *id, std::vector<ZQFieldValueStruct> values, bool withValues = true) {
  ZQEntryListFieldValueStruct e{};
  e.entryId.numItems = 1;
  e.entryId.items = static_cast<ZQEntryIdType *>(calloc(1, sizeof(ZQEntryIdType)));
  strcpy(e.entryId.items[0], id);
  if (!withValues) return e;
  e.entryValues = static_cast<ZQFieldValueList *>(calloc(1, sizeof(ZQFieldValueList)));
  e.entryValues->numItems = static_cast<uint32_t>(values.size());
  e.entryValues->items = static_cast<ZQFieldValueStruct *>(calloc(values.size() + 1, sizeof(ZQFieldValueStruct)));
  for (size_t i = 0; i < values.size(); i++) {
    e.entryValues->items[i] = values[i];
    if (values[i].value.dataType == ZQDATA_TYPE_CHAR) e.entryValues->items[i].value.u.charVal = strdup(values[i].value.u.charVal);
  }
  return e;
}

ZQEntryListFieldValueList Part(std::vector<ZQEntryListFieldValueStruct> items) {
  ZQEntryListFieldValueList l{static_cast<uint32_t>(items.size()), nullptr};
  l.items = static_cast<ZQEntryListFieldValueStruct *>(calloc(items.size(), sizeof(ZQEntryListFieldValueStruct)));
  for (size_t i = 0; i < items.size(); i++) l.items[i] = items[i];
  return l;
}

// Structured parts (servers below protocol 10): an entry continued in the
// next part keeps its filled values, joins the cut one and takes the rest.
TEST(QueryStitch, EntryContinuedInTheNextPart) {
  ZQValueStruct none{};
  ZQEntryListFieldValueList collected{};
  ZQEntryListFieldValueList first = Part({Entry("1", {{8, Text("a")}}), Entry("2", {{8, Text("long te")}, {0, none}})});
  ASSERT_EQ(AppendEntryPart(&collected, &first), 0);
  ZQEntryListFieldValueList second = Part({Entry("2", {{0, none}, {8, Text("xt")}, {9, Text("b")}}), Entry("3", {{8, Text("c")}})});
  ASSERT_EQ(AppendEntryPart(&collected, &second), 0);
  EXPECT_EQ(second.items, nullptr);
  ASSERT_EQ(collected.numItems, 3u);
  ZQFieldValueList *v = collected.items[1].entryValues;
  ASSERT_EQ(v->numItems, 2u);
  EXPECT_STREQ(v->items[0].value.u.charVal, "long text");
  EXPECT_EQ(v->items[1].fieldId, 9u);
  EXPECT_STREQ(collected.items[2].entryId.items[0], "3");
  FreeZQEntryListFieldValueList(&collected, FALSE);
}

// A continuation that brings nothing to add leaves the entry as it was; a
// collected entry without values takes the continued ones.
TEST(QueryStitch, ContinuationsThatBringLittle) {
  ZQValueStruct none{};
  static const struct {
    const char *what;
    bool firstHasValues, nextHasValues;
    int zeros;
    uint32_t want;
  } kCases[] = {
      {"continuation without values", true, false, 0, 1},
      {"continuation of placeholders only", true, true, 2, 1},
      {"collected entry without values", false, true, 0, 1},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQEntryListFieldValueList collected{};
    ZQEntryListFieldValueList first = Part({Entry("7", {{8, Text("kept")}}, c.firstHasValues)});
    ASSERT_EQ(AppendEntryPart(&collected, &first), 0);
    std::vector<ZQFieldValueStruct> next(c.zeros, ZQFieldValueStruct{0, none});
    if (!c.zeros) next.push_back({8, Text("new")});
    ZQEntryListFieldValueList second = Part({Entry("7", next, c.nextHasValues)});
    ASSERT_EQ(AppendEntryPart(&collected, &second), 0);
    ASSERT_EQ(collected.numItems, 1u);
    ZQFieldValueList *v = collected.items[0].entryValues;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->numItems, c.want);
    FreeZQEntryListFieldValueList(&collected, FALSE);
  }
}

// The parser on its own: every data type's text, the entry id of a join,
// and a real given as Base64 of its XDR bytes.
TEST(QueryEntryText, ValuesOfEachKind) {
  const char text[] =
      "1\n3\n6\n1\n2\n3\n4\n5\n6\n"
      "000000000000001|000000000000002\n"
      "6\\3\\ 2x\n"                   // selection: leading blank, stops at x
      "3\\12\\QAQAAAAAAAA=\n"          // 2.5
      "9\\6\\7\\2\\AB\n"               // byte list of type 7
      "11\\14\\10;4;notes.txt\n"       // attachment without its data
      "5\\3\\abc\n";                   // diary: no value in the text
  ZQEntryListFieldValueList list{};
  uint32_t matches = 0;
  ASSERT_EQ(ParseEntryListText(text, strlen(text), 0, 0, &list, &matches), 0);
  EXPECT_EQ(matches, 3u);
  ASSERT_EQ(list.numItems, 1u);
  EXPECT_EQ(list.items[0].entryId.numItems, 2u);
  EXPECT_STREQ(list.items[0].entryId.items[1], "000000000000002");
  ZQFieldValueStruct *v = list.items[0].entryValues->items;
  EXPECT_STREQ(v[0].value.u.charVal, "000000000000001|000000000000002");
  EXPECT_EQ(v[1].value.u.enumVal, 2u);
  EXPECT_DOUBLE_EQ(v[2].value.u.realVal, 2.5);
  ASSERT_NE(v[3].value.u.byteListVal, nullptr);
  EXPECT_EQ(v[3].value.u.byteListVal->type, 7u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(v[3].value.u.byteListVal->bytes), 2), "AB");
  ASSERT_NE(v[4].value.u.attachVal, nullptr);
  EXPECT_EQ(v[4].value.u.attachVal->origSize, 10);
  EXPECT_EQ(v[4].value.u.attachVal->compSize, 4);
  EXPECT_STREQ(v[4].value.u.attachVal->name, "notes.txt");
  EXPECT_EQ(v[5].value.dataType, static_cast<uint32_t>(ZQDATA_TYPE_DIARY));
  EXPECT_EQ(v[5].value.u.diaryVal, nullptr);
  FreeZQEntryListFieldValueList(&list, FALSE);
}

// Values are bounded by the text before anything is allocated for them:
// every value but the entry id's takes bytes of its own, and the entry id's
// is named once, so what a text can ask for grows with its length.
TEST(QueryEntryText, ValuesBoundedByTheText) {
  static const struct {
    const char *what;
    std::string text;
    int rc;
    uint32_t entries;
  } kCases[] = {
      {"entry id named twice", "1\n0\n2\n1\n1\nx\n", ZQERR_DECODE_TEXT, 0},
      {"entry id for every field", EntryIdForEveryField(2000, 30000), ZQERR_DECODE_TEXT, 0},
      {"more entries than their values can fill", "3\n0\n2\n1\n8\na\n4\\1\\b\nc\n", ZQERR_DECODE_TEXT, 0},
      {"an entry per byte, the entry id its only value", EntryIdForEveryField(5000, 1), 0, 5000},
      {"entries just long enough", "2\n0\n2\n1\n8\n\n0\\0\\\n\n0\\0\\\n", 0, 2},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQEntryListFieldValueList list{};
    EXPECT_EQ(ParseEntryListText(c.text.data(), c.text.size(), 0, 0, &list, nullptr), c.rc);
    EXPECT_EQ(list.numItems, c.entries);
    EXPECT_EQ(list.items == nullptr, c.entries == 0);
    FreeZQEntryListFieldValueList(&list, FALSE);
  }
}

// Texts from a server of another code set arrive converted: the values, the
// entry id line and each member of the entry id, cut to the id's size.
TEST(QueryEntryText, TextsConvertedToTheClientsCodeSet) {
  // n Shift-JIS characters and their JIS form.
  auto sjis = [](int n) {
    std::string s;
    for (int i = 0; i < n; i++) s += "\x82\xA0";
    return s;
  };
  auto jis = [](int n) {
    std::string s = "\x1B$B";
    for (int i = 0; i < n; i++) s += "$\"";
    return s + "\x1B(J";
  };
  std::string text = "1\n0\n2\n1\n8\n" + sjis(1) + "|" + sjis(7) + "\n4\\3\\" + sjis(1) + "a\n";
  ZQEntryListFieldValueList list{};
  ASSERT_EQ(ParseEntryListText(text.data(), text.size(), 5, 3, &list, nullptr), 0);
  ASSERT_EQ(list.numItems, 1u);
  ZQEntryIdList &id = list.items[0].entryId;
  ASSERT_EQ(id.numItems, 2u);
  EXPECT_EQ(std::string(id.items[0]), jis(1));
  EXPECT_EQ(std::string(id.items[1]), jis(7).substr(0, ZQ_MAX_ENTRYID_SIZE));
  ZQFieldValueStruct *v = list.items[0].entryValues->items;
  EXPECT_EQ(std::string(v[0].value.u.charVal), jis(1) + "|" + jis(7));
  EXPECT_EQ(std::string(v[1].value.u.charVal), jis(1) + "a");
  FreeZQEntryListFieldValueList(&list, FALSE);
}

}  // namespace querystest

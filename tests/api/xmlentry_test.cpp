// The entry calls that take and give XML texts, end to end through the
// exported API against the stateful test server, which answers each with a
// document of the texts it got, declared as UTF-8: the document comes back
// declared in the client's code set, with the texts as sent; while a bulk
// transaction is open create, set and delete are queued and get still
// calls; the reply's cache id is kept for the main class. Each call
// records its command; the XML document calls write nothing to the logs.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "logfiles.h"
#include "statescript.h"
#include "apistatus.h"
#include "zqapi.h"

namespace xmlentrytest {

const char kFixture[] =
    "cacheid 7\n"
    "form XML Form\n"
    "field 1 char Request ID\n"
    "field 8 char Short Description\n"
    "entry 000000000000001\n8 first\n";

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n";

struct Document {
  char *text = nullptr;
  ~Document() { ZQFree(text); }
  std::string str() const { return text ? text : "(none)"; }
};

struct Results : ZQBulkEntryReturnList {
  Results() : ZQBulkEntryReturnList{} {}
  ~Results() { FreeZQBulkEntryReturnList(this, FALSE); }
};

// The document the server makes of a call's texts, as the client gets it.
std::string Expected(int procedure, const std::vector<std::string> &texts) {
  std::string doc = std::string(kDeclaration) + "<call procedure=\"" + std::to_string(procedure) + "\">";
  for (const std::string &t : texts) doc += t.empty() ? "<text/>" : "<text>" + t + "</text>";
  return doc + "</call>";
}

class XMLEntryTest : public ::testing::Test {
 protected:
  void Start(uint32_t program) {
    ASSERT_TRUE(server_.StartWithState(11, kFixture, SessionScript())) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "xmluser");
    strcpy(control_.password, "pw");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), program, &status_), 0);
  }
  void SetUp() override { Start(0); }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
  }

  // The log lines ("prog vers proc hex") of every call of a procedure.
  std::vector<std::string> Calls(int procedure) {
    std::string log = server_.CallLog(), key = " 11 " + std::to_string(procedure) + " ";
    std::vector<std::string> calls;
    size_t line = 0;
    while (line < log.size()) {
      size_t end = log.find('\n', line);
      if (end == std::string::npos) end = log.size();
      std::string l = log.substr(line, end - line);
      if (l.find(key) != std::string::npos) calls.push_back(l);
      line = end + 1;
    }
    return calls;
  }
  int SetEntry() {
    ZQEntryIdType ids[1] = {"000000000000001"};
    ZQEntryIdList entry{1, ids};
    ZQFieldValueStruct changed{8, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("changed")}}};
    ZQFieldValueList change{1, &changed};
    return ZQSetEntry(&control_, "XML Form", &entry, &change, 0, 0, &status_);
  }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
};

TEST_F(XMLEntryTest, EachCallReturnsTheServersDocumentInTheClientsCodeSet) {
  Document created, set, got;
  ASSERT_EQ(ZQXMLCreateEntry(&control_, "XML Form", "<a b=\"1\">&'</a>", nullptr, "", &created.text,
                             &status_),
            0)
      << status_.First();
  EXPECT_EQ(created.str(), Expected(119, {"XML Form", "&lt;a b=&quot;1&quot;&gt;&amp;&apos;&lt;/a&gt;", "", ""}));
  ASSERT_EQ(ZQXMLSetEntry(&control_, "1", "2", "3", "4", "5", "6", &set.text, &status_), 0);
  EXPECT_EQ(set.str(), Expected(120, {"1", "2", "3", "4", "5", "6"}));
  ASSERT_EQ(ZQXMLGetEntry(&control_, "g1", "g2", "g3", "g4", &got.text, &status_), 0);
  EXPECT_EQ(got.str(), Expected(121, {"g1", "g2", "g3", "g4"}));
  EXPECT_EQ(ZQXMLDeleteEntry(&control_, "d1", "d2", "d3", "d4", "d5", &status_), 0);
  // No output wanted: the call is made all the same.
  EXPECT_EQ(ZQXMLGetEntry(&control_, "g1", "g2", "g3", "g4", nullptr, &status_), 0);
  static const struct {
    int procedure;
    size_t calls;
  } kCases[] = {{119, 1}, {120, 1}, {121, 2}, {122, 1}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.procedure);
    std::vector<std::string> calls = Calls(c.procedure);
    ASSERT_EQ(calls.size(), c.calls);
    EXPECT_EQ(calls[0].substr(0, 7), "390620 ");  // the fast class
  }
}

TEST_F(XMLEntryTest, BadControlRecordAndMissingStatus) {
  Document doc;
  ZQControlStruct bad{};
  EXPECT_EQ(ZQXMLGetEntry(&bad, "a", "b", "c", "d", &doc.text, &status_), ZQRETURN_FATAL);
  EXPECT_EQ(doc.text, nullptr);
  EXPECT_EQ(ZQXMLDeleteEntry(&control_, "a", "b", "c", "d", "e", nullptr), ZQRETURN_BAD_STATUS);
  EXPECT_TRUE(Calls(121).empty());
  EXPECT_TRUE(Calls(122).empty());
}

TEST_F(XMLEntryTest, OpenTransactionQueuesCreateSetAndDeleteButNotGet) {
  for (int32_t action : {ZQBULK_END_DISCARD, ZQBULK_END_SEND}) {
    SCOPED_TRACE(action);
    ASSERT_EQ(ZQBeginBulkEntryTransaction(&control_, &status_), 0);
    Document created{reinterpret_cast<char *>(ZQMalloc(1))}, set, got;
    EXPECT_EQ(ZQXMLCreateEntry(&control_, "c1", "c2", "c3", "c4", &created.text, &status_), 0);
    EXPECT_EQ(created.text, nullptr);  // no document before the transaction ends
    EXPECT_EQ(ZQXMLSetEntry(&control_, "s1", "s2", "s3", "s4", "s5", "s6", &set.text, &status_), 0);
    EXPECT_EQ(ZQXMLDeleteEntry(&control_, "d1", "d2", "d3", "d4", "d5", &status_), 0);
    EXPECT_EQ(ZQXMLGetEntry(&control_, "g1", "g2", "g3", "g4", &got.text, &status_), 0);
    EXPECT_EQ(got.str(), Expected(121, {"g1", "g2", "g3", "g4"}));
    for (int procedure : {119, 120, 122, 134}) EXPECT_TRUE(Calls(procedure).empty()) << procedure;

    Results results;
    ASSERT_EQ(ZQEndBulkEntryTransaction(&control_, action, &results, &status_), 0) << status_.First();
    EXPECT_EQ(Calls(134).size(), action == ZQBULK_END_SEND ? 1u : 0u);
    if (action == ZQBULK_END_DISCARD) {
      EXPECT_EQ(results.numItems, 0u);
      continue;
    }
    ASSERT_EQ(results.numItems, 3u);
    EXPECT_EQ(results.items[0].callType, static_cast<uint32_t>(ZQBULK_XML_CREATE));
    EXPECT_EQ(results.items[1].callType, static_cast<uint32_t>(ZQBULK_XML_SET));
    EXPECT_EQ(results.items[2].callType, static_cast<uint32_t>(ZQBULK_XML_DELETE));
    // The documents of a bulk call come as the server wrote them.
    auto raw = [](int procedure, const std::vector<std::string> &texts) {
      std::string doc = Expected(procedure, texts);
      return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + doc.substr(doc.find('\n'));
    };
    EXPECT_STREQ(results.items[0].u.xmlReturn.document, raw(119, {"c1", "c2", "c3", "c4"}).c_str());
    EXPECT_STREQ(results.items[1].u.xmlReturn.document,
                 raw(120, {"s1", "s2", "s3", "s4", "s5", "s6"}).c_str());
    EXPECT_EQ(results.items[2].u.status.numItems, 0u);
  }
  for (int procedure : {119, 120, 122}) EXPECT_TRUE(Calls(procedure).empty()) << procedure;
  EXPECT_EQ(Calls(121).size(), 2u);
}

// The reply's cache id goes to the main class's login: a call of the fast
// class does not get it, a call of the main class does.
TEST_F(XMLEntryTest, CacheIdGoesToTheMainClass) {
  Document got;
  ASSERT_EQ(ZQXMLGetEntry(&control_, "g1", "g2", "g3", "g4", &got.text, &status_), 0);
  EXPECT_EQ(control_.cacheId, 7);
  ASSERT_EQ(SetEntry(), 0) << status_.First();
  std::vector<std::string> sets = Calls(2);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].substr(sets[0].rfind(' ') + 1, 8), "00000000");

  ZQTermination(&control_, &status_);
  server_.Stop();
  Start(390600);  // every call goes to the main program
  ASSERT_EQ(ZQXMLGetEntry(&control_, "g1", "g2", "g3", "g4", &got.text, &status_), 0);
  control_.cacheId = 0;
  ASSERT_EQ(SetEntry(), 0) << status_.First();
  sets = Calls(2);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].substr(0, 7), "390600 ");
  EXPECT_EQ(sets[0].substr(sets[0].rfind(' ') + 1, 8), "00000007");
}

// Each call records its command, queued or not; an XML document call
// records itself too, also when the library is missing (its block then
// holds 8953).
TEST_F(XMLEntryTest, CallsRecordThemselvesAndSoDoTheDocumentCalls) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  const std::string base = std::string(dir) + "zqxmlrec-" + std::to_string(GetCurrentProcessId()) + "-";
  const std::string cmd = base + "cmd.log", res = base + "res.log";
  ASSERT_EQ(ZQStartRecording(&control_, cmd.c_str(), res.c_str(), &status_), 0);
  Document created, set, got;
  ASSERT_EQ(ZQXMLCreateEntry(&control_, "c1", "c2", "c3", "c4", &created.text, &status_), 0);
  ASSERT_EQ(ZQXMLGetEntry(&control_, "g1", "g2", "g3", "g4", &got.text, &status_), 0);
  ASSERT_EQ(ZQBeginBulkEntryTransaction(&control_, &status_), 0);
  ASSERT_EQ(ZQXMLSetEntry(&control_, "s1", "s2", "s3", "s4", "s5", "s6", &set.text, &status_), 0);
  ASSERT_EQ(ZQXMLDeleteEntry(&control_, "d1", "d2", "d3", "d4", "d5", &status_), 0);
  Results results;
  ASSERT_EQ(ZQEndBulkEntryTransaction(&control_, ZQBULK_END_DISCARD, &results, &status_), 0);
  Status none;
  EXPECT_EQ(ZQParseXMLDocument(&control_, nullptr, nullptr, nullptr, nullptr, nullptr, &none), ZQRETURN_ERROR);
  ASSERT_EQ(ZQStopRecording(&control_, &status_), 0);
  std::string commands = ReadAll(cmd), log = ReadAll(res);
  DeleteFileA(cmd.c_str());
  DeleteFileA(res.c_str());
  for (const char *expected : {"# ZQXMLCreateEntry\n#\nxmlce\n", "# ZQXMLGetEntry\n#\nxmlge\n",
                               "# ZQXMLSetEntry\n#\nxmlse\n", "# ZQXMLDeleteEntry\n#\nxmlde\n"}) {
    SCOPED_TRACE(expected);
    EXPECT_NE(commands.find(Crlf(expected)), std::string::npos) << commands;
  }
  EXPECT_NE(commands.find(Crlf("#\n# ZQParseXMLDocument\n#\nxpd\nF\nF\nF\n")), std::string::npos) << commands;
  EXPECT_NE(log.find(Crlf("\n   ZQParseXMLDocument results\nReturn Code: ERROR\nStatus List: 1 items\n")),
            std::string::npos) << log;
  EXPECT_NE(log.find(Crlf("   Message number: 8953\n")), std::string::npos) << log;
  EXPECT_NE(log.find("ZQXMLDeleteEntry"), std::string::npos) << log;
}

}  // namespace xmlentrytest

// The single-entry calls end to end through the exported API against the
// stateful test server: an entry created with a value of every data type
// (attachments from a file, from memory and from an empty file) reads back
// field by field; set, merge and delete change what a get returns; an
// attachment comes back in chunks into a file and into memory, whether the
// server keeps it compressed or plain; password values travel as digests;
// the status list is required, reset by every call and its highest type is
// the result.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "statescript.h"
#include "apistatus.h"
#include "zqapi.h"

namespace entrytest {

const char kForm[] = "Entry Types";

// Content of the plain attachment the fixture holds: long enough for
// several chunks of 4096 bytes.
std::string PlainContent() {
  std::string s;
  for (int i = 0; s.size() < 10000; i++) s += "line " + std::to_string(i) + " of the plain attachment;";
  return s;
}

std::string Fixture() {
  return "cacheid 100\n"
         "form Entry Types\n"
         "field 1 char Request ID\n"
         "field 2 char Submitter\n"
         "field 7 selection Status\n"
         "field 102 char Password\n"
         "field 1000 integer\nfield 1001 real\nfield 1002 char\nfield 1003 diary\n"
         "field 1004 time\nfield 1005 bitmask\nfield 1006 bytes\nfield 1007 decimal\n"
         "field 1008 attach\nfield 1009 currency\nfield 1010 date\nfield 1011 timeofday\n"
         "field 1012 unsigned\nfield 1013 coords\nfield 1014 attach\nfield 1015 attach\n"
         "field 1016 keyword\nfield 1017 attach\n"
         "entry 000000000000001\n"
         "2 fixture\n"
         "1017 plain.txt=" + PlainContent() + "\n";
}

std::string Hex(const unsigned char *bytes, size_t n) {
  std::string s;
  char b[3];
  for (size_t i = 0; i < n; i++) {
    snprintf(b, sizeof b, "%02x", bytes[i]);
    s += b;
  }
  return s;
}

// A value as comparable text; attachments by name, sizes and content.
std::string Show(const ZQValueStruct &v) {
  char b[64];
  std::string s = std::to_string(v.dataType) + ":";
  switch (v.dataType) {
    case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_ULONG:
      return s + std::to_string(v.u.ulongVal);
    case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_DATE: case ZQDATA_TYPE_TIME_OF_DAY:
      return s + std::to_string(v.u.intVal);
    case ZQDATA_TYPE_REAL:
      snprintf(b, sizeof b, "%.17g", v.u.realVal);
      return s + b;
    case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY: case ZQDATA_TYPE_DECIMAL:
      return s + (v.u.charVal ? v.u.charVal : "(null)");
    case ZQDATA_TYPE_BYTES:
      return s + std::to_string(v.u.byteListVal->type) + "/" + Hex(v.u.byteListVal->bytes, v.u.byteListVal->numItems);
    case ZQDATA_TYPE_COORDS:
      for (uint32_t i = 0; i < v.u.coordListVal->numItems; i++)
        s += std::to_string(v.u.coordListVal->items[i].x) + "," + std::to_string(v.u.coordListVal->items[i].y) + " ";
      return s;
    case ZQDATA_TYPE_CURRENCY: {
      const ZQCurrencyStruct *c = v.u.currencyVal;
      s += std::string(c->value) + " " + c->currencyCode + " " + std::to_string(c->conversionDate);
      for (uint32_t i = 0; i < c->funcList.numItems; i++)
        s += std::string(" ") + c->funcList.items[i].value + " " + c->funcList.items[i].currencyCode;
      return s;
    }
    case ZQDATA_TYPE_ATTACH: {
      const ZQAttachStruct *a = v.u.attachVal;
      s += std::string(a->name ? a->name : "") + " " + std::to_string(a->origSize) + " ";
      if (a->loc.locType == ZQLOC_BUFFER && a->loc.u.buf.buffer)
        s += std::string(reinterpret_cast<char *>(a->loc.u.buf.buffer), a->loc.u.buf.bufSize);
      return s;
    }
    default:
      return s;
  }
}

std::string TempPath(const char *name) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  return std::string(dir) + "zqentry-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

void WriteFileText(const std::string &path, const std::string &text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

std::string ReadFileText(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEnvironmentVariableA("ZQRPC_RESPONSE_SIZE", "4096");
    ASSERT_TRUE(server_.StartWithState(11, Fixture(), SessionScript())) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    strcpy(control_.password, "pw");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
    SetEnvironmentVariableA("ZQRPC_RESPONSE_SIZE", nullptr);
  }
  // The value of one field of an entry, as Show renders it; "" when the
  // get fails.
  std::string Get(const char *id, ZQInternalId field) {
    ZQEntryIdType ids[1];
    strcpy(ids[0], id);
    ZQEntryIdList entry{1, ids};
    ZQInternalIdList fields{1, &field};
    ZQFieldValueList values{};
    Status status;
    if (ZQGetEntry(&control_, kForm, &entry, &fields, &values, &status) != 0 || values.numItems != 1) return "";
    std::string shown = Show(values.items[0].value);
    FreeZQFieldValueList(&values, FALSE);
    return shown;
  }
  // How many calls of a procedure reached the server.
  int Calls(int procedure) {
    std::string log = server_.CallLog(), key = " " + std::to_string(procedure) + " ";
    int n = 0;
    for (size_t at = log.find(" 11" + key); at != std::string::npos; at = log.find(" 11" + key, at + 1)) n++;
    return n;
  }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
};

ZQValueStruct Value(uint32_t type) {
  ZQValueStruct v{};
  v.dataType = type;
  return v;
}

TEST_F(EntryTest, CreatedEntryReadsBackFieldByField) {
  std::string fileContent = "Notes of the entry\nsecond line\n";
  std::string filePath = TempPath("attach.txt"), emptyPath = TempPath("empty.txt");
  WriteFileText(filePath, fileContent);
  WriteFileText(emptyPath, "");
  std::string memory(5000, 'm');

  ZQByteList bytes{7, 4, (unsigned char *)"\xde\xad\xbe\xef"};
  ZQCoordStruct points[] = {{1, 2}, {3, -4}};
  ZQCoordList coords{2, points};
  ZQFuncCurrencyStruct functional{(char *)"11.00", "EUR"};
  ZQCurrencyStruct currency{(char *)"12.50", "USD", 1700000000, {1, &functional}};
  ZQAttachStruct fromFile{(char *)"attach.txt", 0, 0, {ZQLOC_FILENAME, {}}};
  fromFile.loc.u.filename = filePath.data();
  ZQAttachStruct fromMemory{(char *)"memory.bin", 0, 0, {ZQLOC_BUFFER, {}}};
  fromMemory.loc.u.buf = {static_cast<uint32_t>(memory.size()), (unsigned char *)memory.data()};
  ZQAttachStruct fromEmpty{(char *)"empty.txt", 0, 0, {ZQLOC_FILENAME, {}}};
  fromEmpty.loc.u.filename = emptyPath.data();

  std::vector<ZQFieldValueStruct> values;
  auto add = [&](ZQInternalId id, ZQValueStruct v) { values.push_back({id, v}); };
  ZQValueStruct v = Value(ZQDATA_TYPE_CHAR);
  v.u.charVal = (char *)"alice";
  add(2, v);
  v = Value(ZQDATA_TYPE_ENUM), v.u.enumVal = 2, add(7, v);
  v = Value(ZQDATA_TYPE_INTEGER), v.u.intVal = -30, add(1000, v);
  v = Value(ZQDATA_TYPE_REAL), v.u.realVal = 2.5, add(1001, v);
  v = Value(ZQDATA_TYPE_CHAR), v.u.charVal = (char *)"Apple", add(1002, v);
  v = Value(ZQDATA_TYPE_DIARY), v.u.diaryVal = (char *)"Planted", add(1003, v);
  v = Value(ZQDATA_TYPE_TIME), v.u.timeVal = 1700003600, add(1004, v);
  v = Value(ZQDATA_TYPE_BITMASK), v.u.maskVal = 5, add(1005, v);
  v = Value(ZQDATA_TYPE_BYTES), v.u.byteListVal = &bytes, add(1006, v);
  v = Value(ZQDATA_TYPE_DECIMAL), v.u.decimalVal = (char *)"10.25", add(1007, v);
  v = Value(ZQDATA_TYPE_ATTACH), v.u.attachVal = &fromFile, add(1008, v);
  v = Value(ZQDATA_TYPE_CURRENCY), v.u.currencyVal = &currency, add(1009, v);
  v = Value(ZQDATA_TYPE_DATE), v.u.dateVal = 2460300, add(1010, v);
  v = Value(ZQDATA_TYPE_TIME_OF_DAY), v.u.timeOfDayVal = 3600, add(1011, v);
  v = Value(ZQDATA_TYPE_ULONG), v.u.ulongVal = 4000000000u, add(1012, v);
  v = Value(ZQDATA_TYPE_COORDS), v.u.coordListVal = &coords, add(1013, v);
  v = Value(ZQDATA_TYPE_ATTACH), v.u.attachVal = &fromMemory, add(1014, v);
  v = Value(ZQDATA_TYPE_ATTACH), v.u.attachVal = &fromEmpty, add(1015, v);
  v = Value(ZQDATA_TYPE_KEYWORD), v.u.keyNum = 3, add(1016, v);
  ZQFieldValueList list{static_cast<uint32_t>(values.size()), values.data()};

  ZQEntryIdType id = "sentinel";
  ASSERT_EQ(ZQCreateEntry(&control_, kForm, &list, id, &status_), 0) << status_.First();
  EXPECT_EQ(strlen(id), 15u);
  EXPECT_STRNE(id, "000000000000001");

  // Attachments come back as memory buffers of their original bytes.
  static const struct {
    ZQInternalId field;
    std::string want;
  } kCases[] = {
      {2, "4:alice"}, {7, "6:2"}, {1000, "2:-30"}, {1001, "3:2.5"}, {1002, "4:Apple"},
      {1003, "5:Planted"}, {1004, "7:1700003600"}, {1005, "8:5"}, {1006, "9:7/deadbeef"},
      {1007, "10:10.25"}, {1008, "11:attach.txt " + std::to_string(fileContent.size()) + " " + fileContent},
      {1009, "12:12.50 USD 1700000000 11.00 EUR"}, {1010, "13:2460300"}, {1011, "14:3600"},
      {1012, "40:4000000000"}, {1013, "41:1,2 3,-4 "}, {1014, "11:memory.bin 5000 " + memory},
      {1015, "11:empty.txt 0 "}, {1016, "1:3"}, {1, std::string("4:") + id},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(Get(id, c.field), c.want);
  }

  // The whole entry at once: every field of the form, each once.
  ZQEntryIdType ids[1];
  strcpy(ids[0], id);
  ZQEntryIdList entry{1, ids};
  ZQFieldValueList all{};
  ASSERT_EQ(ZQGetEntry(&control_, kForm, &entry, nullptr, &all, &status_), 0);
  EXPECT_EQ(all.numItems, 22u);
  FreeZQFieldValueList(&all, FALSE);
  DeleteFileA(filePath.c_str());
  DeleteFileA(emptyPath.c_str());
}

TEST_F(EntryTest, SetMergeAndDeleteChangeWhatGetReturns) {
  ZQFieldValueStruct text{1002, Value(ZQDATA_TYPE_CHAR)};
  text.value.u.charVal = (char *)"Before";
  ZQFieldValueList one{1, &text};
  ZQEntryIdType id = "";
  ASSERT_EQ(ZQCreateEntry(&control_, kForm, &one, id, &status_), 0) << status_.First();
  ZQEntryIdType ids[1];
  strcpy(ids[0], id);
  ZQEntryIdList entry{1, ids};
  // The session keeps the id of the entry it created last.
  ZQValueStruct last{};
  ASSERT_EQ(ZQGetSessionVariable(&control_, ZQSESSION_LAST_ENTRY_ID, &last, &status_), 0);
  EXPECT_EQ(last.dataType, ZQDATA_TYPE_CHAR);
  EXPECT_STREQ(last.u.charVal, id);
  ZQFree(last.u.charVal);

  text.value.u.charVal = (char *)"After";
  EXPECT_EQ(ZQSetEntry(&control_, kForm, &entry, &one, 0, 0, &status_), 0) << status_.First();
  EXPECT_EQ(Get(id, 1002), "4:After");

  // Merge type 4 sets the given fields of the entry that field 1 names.
  ZQFieldValueStruct merged[2] = {{1, Value(ZQDATA_TYPE_CHAR)}, {1000, Value(ZQDATA_TYPE_INTEGER)}};
  merged[0].value.u.charVal = ids[0];
  merged[1].value.u.intVal = 77;
  ZQFieldValueList mergeList{2, merged};
  ZQEntryIdType mergedId = "";
  EXPECT_EQ(ZQMergeEntry(&control_, kForm, &mergeList, 4, mergedId, &status_), 0) << status_.First();
  EXPECT_STREQ(mergedId, id);
  EXPECT_EQ(Get(id, 1000), "2:77");
  EXPECT_EQ(Get(id, 1002), "4:After");

  EXPECT_EQ(ZQDeleteEntry(&control_, kForm, &entry, 0, &status_), 0) << status_.First();
  EXPECT_EQ(Get(id, 1002), "");
  EXPECT_EQ(ZQDeleteEntry(&control_, kForm, &entry, 0, &status_), 2);
  EXPECT_EQ(status_.First(), 8802);
  // An empty value list sets nothing and calls no server.
  ZQFieldValueList none{};
  int before = Calls(2);
  EXPECT_EQ(ZQSetEntry(&control_, kForm, &entry, &none, 0, 0, &status_), 0);
  EXPECT_EQ(Calls(2), before);
}

TEST_F(EntryTest, AttachmentInChunksIntoFileAndMemory) {
  // A compressed attachment: created from memory, kept as the client sent it.
  std::string packed;
  for (int i = 0; packed.size() < 30000; i++) packed += std::to_string(i * 7919 % 1000003) + ",";
  ZQAttachStruct a{(char *)"numbers.csv", 0, 0, {ZQLOC_BUFFER, {}}};
  a.loc.u.buf = {static_cast<uint32_t>(packed.size()), (unsigned char *)packed.data()};
  ZQFieldValueStruct value{1008, Value(ZQDATA_TYPE_ATTACH)};
  value.value.u.attachVal = &a;
  ZQFieldValueList list{1, &value};
  ZQEntryIdType created = "";
  ASSERT_EQ(ZQCreateEntry(&control_, kForm, &list, created, &status_), 0) << status_.First();

  static const struct {
    const char *id;
    ZQInternalId field;
    bool compressed;
  } kCases[] = {{"000000000000001", 1017, false}, {nullptr, 1008, true}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.compressed ? "compressed" : "plain");
    const std::string &want = c.compressed ? packed : PlainContent();
    ZQEntryIdType ids[1];
    strcpy(ids[0], c.id ? c.id : created);
    ZQEntryIdList entry{1, ids};

    int before = Calls(80);
    std::string path = TempPath("blob.out");
    ZQLocStruct file{ZQLOC_FILENAME, {}};
    file.u.filename = path.data();
    ASSERT_EQ(ZQGetEntryBLOB(&control_, kForm, &entry, c.field, &file, &status_), 0) << status_.First();
    EXPECT_EQ(ReadFileText(path), want);
    DeleteFileA(path.c_str());
    if (!c.compressed) {
      EXPECT_GE(Calls(80) - before, 3);  // 10,000 bytes in parts of 4,096
    }

    ZQLocStruct memory{ZQLOC_BUFFER, {}};
    ASSERT_EQ(ZQGetEntryBLOB(&control_, kForm, &entry, c.field, &memory, &status_), 0) << status_.First();
    ASSERT_NE(memory.u.buf.buffer, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(memory.u.buf.buffer), memory.u.buf.bufSize), want);
    FreeZQLocStruct(&memory, FALSE);
  }

  // A location that is neither a file nor a buffer is refused before any call.
  ZQEntryIdType ids[1] = {"000000000000001"};
  ZQEntryIdList entry{1, ids};
  ZQLocStruct bad{7, {}};
  int before = Calls(80);
  EXPECT_EQ(ZQGetEntryBLOB(&control_, kForm, &entry, 1017, &bad, &status_), 2);
  EXPECT_EQ(status_.First(), ZQERR_BAD_LOCATION);
  EXPECT_EQ(Calls(80), before);
}

// A password is sent as its digest; only a text of the digest's exact form
// passes unchanged, so a clear password of 28 characters never reaches the
// server.
TEST_F(EntryTest, PasswordsTravelAsDigests) {
  auto create = [&](const char *password) {
    ZQFieldValueStruct value{102, Value(ZQDATA_TYPE_CHAR)};
    value.value.u.charVal = const_cast<char *>(password);
    ZQFieldValueList list{1, &value};
    ZQEntryIdType id = "";
    EXPECT_EQ(ZQCreateEntry(&control_, kForm, &list, id, &status_), 0) << status_.First();
    std::string stored = Get(id, 102);
    return stored.substr(stored.find(':') + 1);
  };
  std::string digest = create("short");
  EXPECT_EQ(digest.size(), 28u);
  EXPECT_EQ(digest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
            std::string::npos);

  static const struct {
    std::string sent;
    bool unchanged;
  } kCases[] = {
      {"correct horse battery staple", false},  // 28 characters, not a digest
      {"abc!efghijklmnopqrstuvwxyz01", false},
      {digest, true},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.sent);
    ASSERT_EQ(c.sent.size(), 28u);
    std::string stored = create(c.sent.c_str());
    EXPECT_EQ(stored == c.sent, c.unchanged);
    EXPECT_EQ(stored.size(), 28u);
  }
  EXPECT_EQ(server_.CallLog().find(Hex((const unsigned char *)"correct horse", 13)), std::string::npos);
}

// Without a status list nothing happens and the result is 4; with one, the
// list is emptied first and the result is its highest message type.
TEST_F(EntryTest, StatusListRequiredResetAndHighestTypeReturned) {
  ZQEntryIdType ids[1] = {"000000000000001"};
  ZQEntryIdList entry{1, ids};
  ZQFieldValueStruct value{1002, Value(ZQDATA_TYPE_CHAR)};
  value.value.u.charVal = (char *)"x";
  ZQFieldValueList list{1, &value};
  ZQFieldValueList out{};
  ZQLocStruct memory{ZQLOC_BUFFER, {}};
  ZQEntryIdType id = "";
  static const char *const kCalls[] = {"get", "set", "create", "delete", "merge", "blob"};
  for (const char *name : kCalls) {
    SCOPED_TRACE(name);
    int rc = -1;
    switch (name[0] == 'g' ? 0 : name[0] == 's' ? 1 : name[0] == 'c' ? 2 : name[0] == 'd' ? 3 : name[0] == 'm' ? 4 : 5) {
      case 0: rc = ZQGetEntry(&control_, kForm, &entry, nullptr, &out, nullptr); break;
      case 1: rc = ZQSetEntry(&control_, kForm, &entry, &list, 0, 0, nullptr); break;
      case 2: rc = ZQCreateEntry(&control_, kForm, &list, id, nullptr); break;
      case 3: rc = ZQDeleteEntry(&control_, kForm, &entry, 0, nullptr); break;
      case 4: rc = ZQMergeEntry(&control_, kForm, &list, 2, id, nullptr); break;
      default: rc = ZQGetEntryBLOB(&control_, kForm, &entry, 1017, &memory, nullptr); break;
    }
    EXPECT_EQ(rc, ZQRETURN_BAD_STATUS);
  }
  EXPECT_EQ(server_.CallLog(), "");

  ZQEntryIdType missing[1] = {"000000000000999"};
  ZQEntryIdList gone{1, missing};
  EXPECT_EQ(ZQGetEntry(&control_, kForm, &gone, nullptr, &out, &status_), 2);
  ASSERT_EQ(status_.numItems, 1u);
  EXPECT_EQ(status_.items[0].messageType, 2u);
  EXPECT_EQ(status_.First(), 8802);
  EXPECT_EQ(out.numItems, 0u);

  EXPECT_EQ(ZQGetEntry(&control_, kForm, &entry, nullptr, &out, &status_), 0);
  EXPECT_EQ(status_.numItems, 0u);
  EXPECT_GT(out.numItems, 0u);
  FreeZQFieldValueList(&out, FALSE);

  // A control record without a user fails the check before anything is sent.
  ZQControlStruct noUser = control_;
  noUser.user[0] = '\0';
  EXPECT_EQ(ZQGetEntry(&noUser, kForm, &entry, nullptr, &out, &status_), 2);
  EXPECT_EQ(status_.First(), 149);
  // A null entry id ends the call with nothing to say.
  EXPECT_EQ(ZQGetEntry(&control_, kForm, nullptr, nullptr, &out, &status_), 0);
  EXPECT_EQ(status_.numItems, 0u);
}

}  // namespace entrytest

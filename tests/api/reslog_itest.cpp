// Inside the recording: the command file's line forms, masked secrets and
// pauses; the result block with its timing lines and the flags that shape
// it; the structure printers' layout (wrapped lists, deep trees, byte
// lines, undefined codes, decoding failures); recorders run directly; and
// two threads of one session that never mix their commands or blocks.
// Files are read byte for byte: text mode stores every line end as CR LF.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "logfiles.h"
#include "zqapi.h"
#include "zqcmdlog.h"
#include "zqrecorders.h"
#include "zqreslog.h"
#include "zqresprint.h"
#include "zqsession.h"

namespace {

std::string TempName(const char *name) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  return std::string(dir) + "zqreslog-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

// A session recording into two fresh files.
class Recording : public ::testing::Test {
 protected:
  void Open(int32_t flags) {
    session_ = NewApiSession();
    ASSERT_NE(session_, nullptr);
    session_->recordingFlags = flags;
    commandPath_ = TempName("cmd.log");
    resultPath_ = TempName("res.log");
    DeleteFileA(commandPath_.c_str());
    DeleteFileA(resultPath_.c_str());
    ASSERT_EQ(StartRecording(*session_, commandPath_.c_str(), resultPath_.c_str()), 0);
  }
  void SetUp() override { Open(0x01); }
  void TearDown() override {
    if (!session_) return;
    StopRecording(*session_);
    DeleteApiSession(session_);
    DeleteFileA(commandPath_.c_str());
    DeleteFileA(resultPath_.c_str());
  }
  void Reopen(int32_t flags) {
    TearDown();
    Open(flags);
  }
  // Lines written by a recorder inside one recording call (no block).
  std::string Command(const std::function<void()> &lines) {
    size_t before = ReadAll(commandPath_).size();
    {
      CallRecording call;
      call.Begin(*session_, lines, nullptr);
    }
    return ReadAll(commandPath_).substr(before);
  }
  // Lines printed by printers into the result log.
  std::string Printed(const std::function<void()> &print) {
    size_t before = ReadAll(resultPath_).size();
    {
      LogScope scope(*session_);
      print();
    }
    return ReadAll(resultPath_).substr(before);
  }

  ApiSession *session_ = nullptr;
  std::string commandPath_, resultPath_;
};

ZQValueStruct Text(const char *text) {
  ZQValueStruct v{ZQDATA_TYPE_CHAR, {}};
  v.u.charVal = const_cast<char *>(text);
  return v;
}

ZQValueStruct Integer(int32_t n) {
  ZQValueStruct v{ZQDATA_TYPE_INTEGER, {}};
  v.u.intVal = n;
  return v;
}

TEST_F(Recording, LineFormsAndMaskedSecrets) {
  ZQFieldValueStruct passwords[] = {{102, Text("secret")}, {123, Integer(7)}, {1, Integer(5)}};
  ZQFieldValueList fields{3, passwords};
  std::string big(2000, 'x');
  ZQValueStruct bigText = Text(big.c_str());
  ZQValueStruct broken = Text("a\r\nb");
  unsigned char raw[] = {0xab, 0x01};
  ZQByteList bytes{3, 2, raw}, noBytes{3, 0, nullptr};
  ZQValueStruct byteValue{ZQDATA_TYPE_BYTES, {}}, noByteValue{ZQDATA_TYPE_BYTES, {}};
  byteValue.u.byteListVal = &bytes;
  noByteValue.u.byteListVal = &noBytes;
  ZQRelOpStruct equal{ZQREL_OP_EQUAL, {ZQFIELD, {}}, {ZQVALUE, {}}};
  equal.operandLeft.u.fieldId = 1;
  equal.operandRight.u.value = Integer(3);
  ZQQualifierStruct relation{ZQCOND_REL_OP, {}};
  relation.u.relOp = &equal;
  ZQQualifierStruct halfAnd{ZQCOND_AND, {}};
  halfAnd.u.andor.operandLeft = &relation;
  ZQServerInfoStruct info[] = {{10, Text("dbpw")}, {4, Text("7.1")}, {164, Text("flow")}};
  ZQServerInfoList infoList{3, info};
  std::string command = "+" + std::string(30, 'p') + " run";
  ZQAssignStruct process{ZQASSIGN_TYPE_PROCESS, {}};
  process.u.process = command.data();
  ZQAssignStruct shortProcess{ZQASSIGN_TYPE_PROCESS, {}};
  shortProcess.u.process = const_cast<char *>("+pw");

  const struct {
    const char *name;
    std::function<void()> lines;
    std::string expected;
  } kCases[] = {
      {"password fields", [&] { RecordZQFieldValueList(&fields); }, "3\n102\n4\n****\n123\n4\n****\n1\n2\n5\n"},
      {"long text", [&] { RecordZQValueStruct(&bigText); }, "4\n" + std::string(1023, 'x') + "\n"},
      {"line ends", [&] { RecordZQValueStruct(&broken); }, "4\na  b\n"},
      {"null list", [&] { RecordZQEntryIdList(nullptr); }, "0\n"},
      {"null tree", [&] { RecordZQQualifierStruct(nullptr); }, "0\n"},
      {"and without right", [&] { RecordZQQualifierStruct(&halfAnd); }, "1\n4\n1\n1\n1\n2\n2\n3\n0\n"},
      {"byte list", [&] { RecordZQValueStruct(&byteValue); }, "9\n3\n2\nab\n1\n\n"},
      {"empty byte list", [&] { RecordZQValueStruct(&noByteValue); }, "9\n3\n0\n"},
      {"password items", [&] { RecordZQServerInfoList(&infoList); }, "3\n10\n4\n****\n4\n4\n7.1\n164\n4\n****\n"},
      {"process password", [&] { RecordZQAssignStruct(&process); }, "3\n+" + std::string(30, '*') + " run\n"},
      {"short process password", [&] { RecordZQAssignStruct(&shortProcess); }, "3\n+**\n"},
      {"optional text", [&] { RecordOptionalText("x"); RecordOptionalText(nullptr); }, "T\nx\nF\n"},
      {"bit mask", [&] { RecordBitMask(0x80000005u, 31); }, "2\n0\n2\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Command(c.lines), Crlf(c.expected));
  }
}

TEST_F(Recording, PausesFromStamps) {
  static const struct {
    int32_t flags;
    LogStamp previous, start;
    const char *expected;
  } kCases[] = {
      {0x02, {100, 0}, {101, 400000}, "#\n# (Pause)\n#\nst\n1\n"},
      {0x02, {100, 0}, {101, 500000}, "#\n# (Pause)\n#\nst\n2\n"},
      {0x02, {100, 0}, {100, 400000}, ""},
      {0x02, {100, 900000}, {102, 300000}, "#\n# (Pause)\n#\nst\n1\n"},
      {0x04, {100, 0}, {101, 234600}, "#\n# (Pause)\n#\nmsst\n1235\n"},
      {0x04, {100, 0}, {100, 400}, ""},
      {0x06, {100, 0}, {101, 234600}, "#\n# (Pause)\n#\nst\n1\n"},
      {0x08, {100, 0}, {105, 0}, ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.flags << " " << c.start.seconds << "." << c.start.microseconds);
    EXPECT_EQ(Command([&] { RecordPause(c.flags, c.start, c.previous); }), Crlf(c.expected));
  }
}

TEST_F(Recording, TimingLinesRoundTheDateText) {
  auto date = [](time_t seconds) {
    struct tm local{};
    localtime_s(&local, &seconds);
    char text[30];
    strftime(text, sizeof text, "%a %b %d %Y %H:%M:%S", &local);
    return std::string(text);
  };
  const uint32_t s = 1700000000;
  std::string shown = Printed([&] { PrintTimingLines({s, 501000}, {s + 2, 0}); });
  EXPECT_EQ(shown, Crlf("Start Time:    1700000000.501000 (" + date(s + 1) + ")\n" +
                        "Finish Time:   1700000002.000000 (" + date(s + 2) + ")\n" + "Elapsed Time:  1.499000\n"));
  shown = Printed([&] { PrintTimingLines({s, 500000}, {s, 750000}); });
  EXPECT_EQ(shown.substr(0, shown.find('\r')), "Start Time:    1700000000.500000 (" + date(s) + ")");
}

// One recorded call from its command to its block, under each flag that
// shapes the block.
TEST_F(Recording, BlockByFlags) {
  ZQStatusStruct warning{1, 72, const_cast<char *>("text"), nullptr};
  ZQStatusList status{1, &warning};
  const std::string kCommand = "#\n# ZQGetListField\n#\nglsf\nform\n0\n1\n";
  const std::string kHead = "\n   ZQGetListField results\n";
  const std::string kStatus =
      "Status List: 1 items\nStatus Struct:\n   Message type: WARNING\n   Message number: 72\n"
      "   Message: text\n   Appended:\n";
  const struct {
    int32_t flags;
    int result;
    std::string command, results;
  } kCases[] = {
      {0x01, 1, kCommand, kHead + "Return Code: WARNING\nOutput: 1\n" + kStatus},
      {0x01, 2, kCommand, kHead + "Return Code: ERROR\n" + kStatus},
      {0x21, 0, kCommand, kHead + "Return Code: OK\n" + kStatus},
      {0x10, 0, "", kCommand + kHead + "Return Code: OK\nOutput: 1\n" + kStatus + "\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.flags);
    Reopen(c.flags);
    CallRecording call;
    call.Begin(*session_, [] { RecordGetListFieldCall("form", 1, 0); }, [] { PrintText("Output:", "1"); });
    EXPECT_EQ(call.End(c.result, &status), c.result);
    EXPECT_EQ(ReadAll(commandPath_), Crlf(c.command));
    EXPECT_EQ(ReadAll(resultPath_), Crlf(c.results));
  }
}

TEST_F(Recording, TimingFlagEndsTheBlockWithThreeLines) {
  Reopen(0x08);
  CallRecording call;
  call.Begin(*session_, [] { RecordGetSchemaCall("f"); }, nullptr);
  call.End(0, nullptr);
  std::string results = ReadAll(resultPath_);
  EXPECT_EQ(results.find(Crlf("\n   ZQGetSchema results\nReturn Code: OK\nStatus List: 0 items\nStart Time:    ")), 0u)
      << results;
  EXPECT_NE(results.find("\r\nFinish Time:   "), std::string::npos);
  EXPECT_NE(results.find("\r\nElapsed Time:  "), std::string::npos);
  EXPECT_GT(session_->previousCallEnd.seconds, 0u);
}

TEST_F(Recording, RecordersRunDirectly) {
  ZQEntryIdType ids[1] = {"000000000000001"};
  ZQEntryIdList entry{1, ids};
  ZQInternalId fieldIds[] = {1, 7};
  ZQInternalIdList fields{2, fieldIds};
  ZQValueStruct nullValue{};
  const struct {
    const char *name;
    std::function<void()> recorder;
    const char *expected;
  } kCases[] = {
      {"list fields", [] { RecordGetListFieldCall("form", 1, 0); }, "#\n# ZQGetListField\n#\nglsf\nform\n0\n1\n"},
      {"hidden forms", [] { RecordGetListSchemaCall(0, 1029, "text", nullptr); }, "#\n# ZQGetListSchema\n#\ngls\n0\n5\nT\ntext\n0\n"},
      {"regular forms", [] { RecordGetListSchemaCall(12, 1, "text", nullptr); }, "#\n# ZQGetListSchema\n#\ngls\n12\n1\nF\n0\n"},
      {"entry", [&] { RecordGetEntryCall("Entry Types", &entry, &fields); },
       "#\n# ZQGetEntry\n#\nge\nEntry Types\n1\n000000000000001\n2\n1\n7\n"},
      {"null data", [] { RecordGetSchemaCall(nullptr); }, "#\n# ZQGetSchema\n#\ngs\n\n"},
      {"empty decode", [] { RecordDecodeAssignCall(""); }, ""},
      {"number header", [] { RecordEndBulkEntryTransactionCall(2); }, "#\n# ZQEndBulkEntryTransaction\n#\nebet\n2\n"},
      {"field without default",
       [] {
         RecordSetFieldCall("f", 536870913, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr);
       },
       "#\n# ZQSetField\n#\nssf\nf\n536870913\n0\nF\nF\nF\nF\nF\nF\nF\nF\nF\nF\nF\n"},
      {"created field with a null default",
       [&] {
         RecordCreateFieldCall("f", &fieldIds[1], 1, "Name", nullptr, 4, 1, 2, &nullValue, nullptr, nullptr, nullptr,
                               "help", "owner", nullptr);
       },
       "#\n# ZQCreateField\n#\ncsf\nf\n7\nT\nName\n4\n1\n2\nF\n0\nF\n0\n0\nhelp\nowner\n\n\n"},
      {"renamed form", [] {
         RecordSetSchemaCall("f", "g", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "vui", nullptr,
                             nullptr, nullptr, nullptr);
       },
       "#\n# ZQSetSchema\n#\nss\nf\nT\ng\nF\nF\nF\nF\nF\nF\nF\nT\nT\nvui\nF\nF\nF\nF\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Command(c.recorder), Crlf(c.expected));
  }
}

TEST_F(Recording, PrinterLayouts) {
  std::vector<ZQInternalId> ids;
  for (ZQInternalId i = 1; i <= 30; i++) ids.push_back(i);
  ZQInternalIdList idList{30, ids.data()};
  unsigned char raw[36];
  for (int i = 0; i < 36; i++) raw[i] = static_cast<unsigned char>(i);
  ZQByteList bytes{0, 36, raw};
  ZQValueStruct byteValue{ZQDATA_TYPE_BYTES, {}};
  byteValue.u.byteListVal = &bytes;
  ZQQualifierStruct none{ZQCOND_NONE, {}};
  ZQQualifierStruct notNone{ZQCOND_NOT, {}};
  notNone.u.notQual = &none;
  ZQServerInfoStruct info[] = {{216, Integer(5)}, {153, Text("svc")}, {4, Text("7.1")}};
  ZQServerInfoList infoList{3, info};
  ZQFunctionAssignStruct function{30, 0, nullptr};
  ZQAssignStruct assign{ZQASSIGN_TYPE_FUNCTION, {}};
  assign.u.function = &function;
  ZQValueStruct unsignedValue{ZQDATA_TYPE_ULONG, {}};
  unsignedValue.u.ulongVal = 4294967295u;
  ZQStatusStruct fatal{3, 7, nullptr, const_cast<char *>("x")};
  ZQStatusList fatalList{1, &fatal};
  ZQFieldValueStruct password{102, Text("secret")};
  ZQFieldValueList passwordList{1, &password};
  const std::string prefix40(40, ' '), prefix37(37, ' ');

  const struct {
    const char *name;
    std::function<void()> print;
    std::string expected;
  } kCases[] = {
      {"wrapped ids", [&] { PrintZQInternalIdList("Field Id List:", "   ", &idList); },
       "Field Id List: (30)  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,\n"
       "   18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30\n"},
      {"empty wrapped list", [] { PrintZQInternalIdList("Field Id List:", "   ", nullptr); }, "Field Id List: (0)  \n"},
      {"byte lines", [&] { PrintZQValueStruct("", &byteValue); },
       "Value: (bytelist) type - 0 with 36 bytes\n         "
       "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F202122\n         23\n"},
      {"deep tree at the margin", [&] { PrintZQQualifierStruct(prefix40.c_str(), &notNone); },
       prefix40 + "Qualifier Struct:\n" + prefix40 + "   Operation: NOT\nQualifier Struct:\n   Operation: <none>\n"},
      {"tree below the limit", [&] { PrintZQQualifierStruct(prefix37.c_str(), &notNone); },
       prefix37 + "Qualifier Struct:\n" + prefix37 + "   Operation: NOT\n" + prefix40 + "Qualifier Struct:\n" +
           prefix40 + "   Operation: <none>\n"},
      {"server information", [&] { PrintZQServerInfoList(&infoList); },
       "Server Info List: 3 items\n   Server Info Struct: <undefined operation = 216>\n      Value: (integer) 5\n"
       "   Server Info Struct: APPLICATION SERVICE PASSWORD\n      Value: (char) ****\n"
       "   Server Info Struct: VERSION\n      Value: (char) 7.1\n"},
      {"undefined function", [&] { PrintZQAssignStruct("", &assign); },
       "   Assign Value: FUNCTION\n   Function:\n      Function code: <undefined function = 30>\n"
       "      Function arguments: 0 items\n"},
      {"unsigned", [&] { PrintZQValueStruct("   ", &unsignedValue); }, "   Value: (ulong) 4294967295\n"},
      {"fatal status", [&] { PrintZQStatusList(&fatalList); },
       "Status List: 1 items\nStatus Struct:\n   Message type: FATAL\n   Message number: 7\n   Message:\n"
       "   Appended: x\n"},
      {"password field", [&] { PrintZQFieldValueList("", &passwordList); },
       "Field Value List: 1 items\n   Field Value Struct:\n      Field Id: 102\n      Value: (char) ****\n"},
      {"return codes", [] { for (int r : {0, 3, 4, 9}) PrintReturnCode(r); },
       "Return Code: OK\nReturn Code: FATAL\nReturn Code: BAD STATUS\nReturn Code: <unknown return>\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Printed(c.print), Crlf(c.expected));
  }
}

// Workflow actions as command lines: a cross-reference notification with
// its field list, an SQL command whose password field is masked, the flag
// and text kinds of active links, and the connected forms.
TEST_F(Recording, WorkflowActions) {
  ZQInternalId ids[] = {1, 2};
  ZQFilterActionStruct filters[2] = {};
  filters[0].action = ZQFILTER_ACTION_NOTIFY;
  ZQFilterActionNotify &notify = filters[0].u.notify;
  notify.user = const_cast<char *>("u");
  notify.notifyText = const_cast<char *>("t");
  notify.notifyPriority = 1;
  notify.subjectText = const_cast<char *>("s");
  notify.notifyMechanism = ZQNOTIFY_VIA_XREF;
  notify.notifyMechanismXRef = 8;
  notify.fieldIdListType = ZQNOTIFY_FIELDS_LIST;
  notify.fieldIdList = {2, ids};
  std::string sql = "+" + std::string(30, 'p') + " x";
  filters[1].action = ZQFILTER_ACTION_SQL;
  strcpy(filters[1].u.sqlCommand.server, "srv");
  filters[1].u.sqlCommand.command = sql.data();
  ZQFilterActionList filterList{2, filters};
  ZQActiveLinkActionStruct links[2] = {};
  links[0].action = ZQACTIVE_LINK_ACTION_EXITGUIDE;
  links[0].u.exitGuide.closeAll = 1;
  links[1].action = ZQACTIVE_LINK_ACTION_WAIT;
  links[1].u.waitAction.continueButtonTitle = const_cast<char *>("w");
  ZQActiveLinkActionList linkList{2, links};
  ZQNameType formNames[1] = {"A"};
  ZQNameList forms{1, formNames};
  ZQWorkflowConnectStruct connect{ZQWORKFLOW_CONN_SCHEMA_LIST, {}};
  connect.u.schemaList = &forms;

  EXPECT_EQ(Command([&] { RecordZQFilterActionList(&filterList); }),
            Crlf("2\n1\nu\nt\n1\ns\n0\n0\n99\n8\n2\n2\n1\n2\n7\nsrv\n+" + std::string(30, '*') + " x\n"));
  EXPECT_EQ(Command([&] { RecordZQActiveLinkActionList(&linkList); }), Crlf("2\n14\nT\n16\nw\n"));
  EXPECT_EQ(Command([&] { RecordZQWorkflowConnectStruct(&connect); RecordZQWorkflowConnectStruct(nullptr); }),
            Crlf("1\n1\nA\n0\nF\n"));
  EXPECT_EQ(Command([] { RecordZQPushFieldsList(nullptr); }), "");
}

// Workflow actions as printed: items of a list stand three blanks right of
// its header, a missing SQL command prints NULL, a mechanism without a word
// prints its number.
TEST_F(Recording, WorkflowActionsPrinted) {
  ZQFilterActionStruct actions[2] = {};
  actions[0].action = ZQFILTER_ACTION_SQL;
  strcpy(actions[0].u.sqlCommand.server, "srv");
  actions[1].action = ZQFILTER_ACTION_NOTIFY;
  actions[1].u.notify.user = const_cast<char *>("u");
  actions[1].u.notify.notifyMechanism = 7;
  ZQFilterActionList list{2, actions};
  EXPECT_EQ(Printed([&] { PrintZQFilterActionList("   ", "Filter If", &list); }),
            Crlf("   Filter If Action List: 2 items\n      Filter Action Struct: DIRECT SQL\n"
                 "         SQL Struct:\n            Server: srv\n            SQL Command: NULL\n"
                 "      Filter Action Struct: NOTIFY\n         Notify Struct:\n            User: u\n"
                 "            Text:\n            Priority: 0\n            Subject:\n            Behavior: 0\n"
                 "            Permission: 0\n            Mechanism: 7\n            Field Id List: NONE\n"));
  ZQActiveLinkActionStruct link{};
  link.action = 18;
  ZQActiveLinkActionList links{1, &link};
  EXPECT_EQ(Printed([&] { PrintZQActiveLinkActionList("", "Else", &links); }),
            Crlf("Active Link Else Action List: 1 items\n   Active Link Action Struct: <undefined action = 18>\n"));
}

// A list menu with a sub-menu and a query menu, as command lines and as
// printed lines: sub-menus stand three blanks right of their item.
TEST_F(Recording, CharacterMenus) {
  ZQCharMenuStruct inner{ZQCHAR_MENU_LIST, {}};
  ZQCharMenuItemStruct innerItems[1] = {{"b", ZQMENU_TYPE_VALUE, {}}};
  innerItems[0].u.menuValue = const_cast<char *>("y");
  inner.u.menuList = {1, innerItems};
  ZQCharMenuItemStruct items[2] = {{"a", ZQMENU_TYPE_VALUE, {}}, {"sub", ZQMENU_TYPE_MENU, {}}};
  items[0].u.menuValue = const_cast<char *>("x");
  items[1].u.childMenu = &inner;
  ZQCharMenuStruct list{ZQCHAR_MENU_LIST, {}};
  list.u.menuList = {2, items};
  ZQCharMenuStruct query{ZQCHAR_MENU_QUERY, {}};
  strcpy(query.u.menuQuery.schema, "F");
  strcpy(query.u.menuQuery.server, "S");
  query.u.menuQuery.labelField[0] = 1;
  query.u.menuQuery.labelField[1] = 2;
  query.u.menuQuery.labelField[2] = 3;
  query.u.menuQuery.valueField = 9;
  query.u.menuQuery.sortOnLabel = 1;

  EXPECT_EQ(Command([&] { RecordZQCharMenuStruct(&list); }), Crlf("1\n2\na\n1\nx\nsub\n2\n1\n1\nb\n1\ny\n"));
  EXPECT_EQ(Command([&] { RecordZQCharMenuStruct(&query); }), Crlf("2\nF\nS\n0\n1 2 3\n9\nT\n\n\n"));
  EXPECT_EQ(Command([] { RecordZQCharMenuStruct(nullptr); }), Crlf("0\n"));
  EXPECT_EQ(Printed([&] { PrintZQCharMenuStruct("", &list); }),
            Crlf("Char Menu Struct:\n   Type of Menu: LIST\n   Character Menu List: 2 items\n"
                 "   Char Menu Item Struct:\n      Label: a\n      Type : 1\n      Value: x\n"
                 "   Char Menu Item Struct:\n      Label: sub\n      Type : 2\n"
                 "      Char Menu Struct:\n         Type of Menu: LIST\n         Character Menu List: 1 items\n"
                 "         Char Menu Item Struct:\n            Label: b\n            Type : 1\n"
                 "            Value: y\n"));
  EXPECT_EQ(Printed([&] { PrintZQCharMenuStruct("", &query); }),
            Crlf("Char Menu Struct:\n   Type of Menu: QUERY\n   Char Menu Query Struct:\n      Schema name: F\n"
                 "      Server name: S\n   Qualifier Struct:\n      Operation: <none>\n"
                 "      Label Field Id: 1, 2, 3\n      Value Field Id: 9\n      Sort on Label: TRUE\n"
                 "      Sample Schema name: \n      Sample Server name: \n"));
}

// The printer decodes through the exported decoder, whose own recording
// stays out of the block it serves.
TEST_F(Recording, HistoriesDecodeOrShowTheDecodersStatus) {
  ZQValueStruct bad{ZQDATA_TYPE_DIARY, {}};
  bad.u.diaryVal = const_cast<char *>("no diary here");
  std::string shown = Printed([&] { PrintZQValueStruct("", &bad); });
  EXPECT_EQ(shown.find(Crlf("Value: (diary)   DECODE DIARY FAILURE\nStatus List: 1 items\nStatus Struct:\n"
                            "   Message type: ERROR\n   Message number: 339\n")),
            0u)
      << shown;
  EXPECT_EQ(shown.find("results"), std::string::npos) << shown;

  ZQFieldValueStruct history{15, Text("1700000000\x04" "alice\x03\x03")};
  ZQFieldValueList list{1, &history};
  shown = Printed([&] { PrintZQFieldValueList("", &list); });
  EXPECT_EQ(shown, Crlf("Field Value List: 1 items\n   Field Value Struct:\n      Field Id: 15\n"
                        "      Value: 2 stat hist items\n          0 - 1700000000   alice\n          1 - \n"))
      << shown;
  EXPECT_EQ(ReadAll(commandPath_), "");
}

// The recorders of the definition and session calls beside forms and
// fields: optional parts as "T" or "F", the attachment written even when
// null, pointed-to numbers as 0 when missing, the list calls' optional form.
TEST_F(Recording, DefinitionAndSessionRecorders) {
  ZQNameType names[2] = {"A", "B"};
  ZQNameList nameList{2, names};
  ZQInternalId vuiId = 5, focus = 9;
  ZQEscalationTimeStruct interval{ZQESCALATION_TYPE_INTERVAL, {}};
  interval.u.interval = 300;
  ZQLocalizedRequestStruct request{"Name", 1, 42, 0};
  ZQBoolean flag = 0;
  const struct {
    const char *name;
    std::function<void()> recorder;
    const char *expected;
  } kCases[] = {
      {"menu unchanged but renamed",
       [] { RecordSetCharMenuCall("m", "n", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); },
       "#\n# ZQSetCharMenu\n#\nsc\nm\nT\nn\nF\nF\nF\nF\nF\nF\n"},
      {"menu list", [] { RecordGetListCharMenuCall(77); }, "#\n# ZQGetListCharMenu\n#\nglc\n77\n"},
      {"menus by name", [&] { RecordGetMultipleCharMenusCall(0, &nameList); },
       "#\n# ZQGetMultipleCharMenus\n#\ngmc\n0\n2\nA\nB\n"},
      {"menu expanded", [] { RecordExpandCharMenuCall(nullptr); }, "#\n# ZQExpandCharMenu\n#\nec\n0\n"},
      {"view created", [&] { RecordCreateVUICall("f", &vuiId, "v", "en", 2, nullptr, "h", "o", nullptr); },
       "#\n# ZQCreateVUI\n#\ncv\nf\n5\nv\nen\n2\n0\nh\no\n\n"},
      {"views by id", [] { RecordGetMultipleVUIsCall("f", nullptr, 3); }, "#\n# ZQGetMultipleVUIs\n#\ngmv\nf\nF\n3\n"},
      {"view deleted", [] { RecordDeleteVUICall("f", 7); }, "#\n# ZQDeleteVUI\n#\ndv\nf\n7\n"},
      {"filter without attachment",
       [] {
         RecordSetFilterCall("F", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr);
       },
       "#\n# ZQSetFilter\n#\nsf\nF\nF\nF\n0\nF\nF\nF\nF\nF\nF\nF\nF\nF\nF\n"},
      {"filters of every form", [] { RecordGetListFilterCall(nullptr, 12); }, "#\n# ZQGetListFilter\n#\nglf\nF\n12\n"},
      {"filters of a form", [] { RecordGetListFilterCall("f", 0); }, "#\n# ZQGetListFilter\n#\nglf\nT\nf\n0\n"},
      {"escalation deleted", [] { RecordDeleteEscalationCall("E", 1); }, "#\n# ZQDeleteEscalation\n#\ndes\nE\n1\n"},
      {"escalation by interval",
       [&] {
         RecordCreateEscalationCall("E", &interval, nullptr, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
       },
       "#\n# ZQCreateEscalation\n#\nces\nE\n1\n300\n0\nF\n1\n0\n0\n0\n\n\n\n0\n"},
      {"active link without fields",
       [&] {
         RecordCreateActiveLinkCall("L", 3, nullptr, nullptr, 1, nullptr, &focus, 1, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr);
       },
       "#\n# ZQCreateActiveLink\n#\ncal\nL\n3\n0\nF\n0\n1\n0\n9\n1\n0\n0\n0\n\n\n\n0\n"},
      {"active link focus only",
       [&] {
         RecordSetActiveLinkCall("L", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &focus, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
       },
       "#\n# ZQSetActiveLink\n#\nsal\nL\nF\nF\n0\nF\nF\nF\nF\nT\n9\nF\nF\nF\nF\nF\nF\nF\nF\n"},
      {"active links by name", [&] { RecordGetMultipleActiveLinksCall(4, &nameList); },
       "#\n# ZQGetMultipleActiveLinks\n#\ngmal\n4\n2\nA\nB\n"},
      {"user check", [] { RecordVerifyUserCall(); }, "#\n# ZQVerifyUser\n#\nver\n"},
      {"localized value", [&] { RecordGetLocalizedValueCall(&request, &flag, nullptr); },
       "#\n# ZQGetLocalizedValue\n#\nglv\n1\nName\n42\nT\nF\n"},
      {"null localized request", [] { RecordGetLocalizedValueCall(nullptr, nullptr, nullptr); },
       "#\n# ZQGetLocalizedValue\n#\nglv\n0\n\nF\nF\n"},
      {"XML entry", [] { RecordXMLEntryCall(RecordedCall::kXMLDeleteEntry); }, "#\n# ZQXMLDeleteEntry\n#\nxmlde\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Command(c.recorder), Crlf(c.expected));
  }
}

// The process call of active links: the commands the workflow engine runs
// for itself are never recorded (not even their name or pause); any other
// number or name records the whole command.
TEST_F(Recording, EngineCommandsOfActiveLinksAreNotRecorded) {
  ZQFieldValueStruct keyword{1, Integer(4)}, parameter{102, Text("pw")};
  ZQFieldValueList keywords{1, &keyword}, parameters{1, &parameter};
  int32_t out = 0;
  static const struct {
    const char *name;
    uint32_t action;
    bool recorded;
  } kCases[] = {
      {"xZorvicDeleteAlert", 9999, false},
      {"@ZorvicApplicationCommand", 9999, false},
      {"xZorvicDeleteUserCentralFile", 9999, false},
      {"xZorvicDeleteAlert", 9998, true},
      {"ZorvicDeleteAlert", 9999, true},
      {"xZorvicDeleteAlerts", 9999, true},
      {"", 9999, true},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.action);
    std::string expected = c.recorded ? "#\n# ZQExecuteProcessForActiveLink\n#\nepal\n" + std::string(c.name) + "\n" +
                                            std::to_string(c.action) + "\n-1\n2\n1700000000\n1\n102\n4\n****\n1\n1\n2\n4\nT\nF\n"
                                      : "";
    EXPECT_EQ(Command([&] {
                RecordExecuteProcessForActiveLinkCall(c.name, c.action, -1, 2, 1700000000, &keywords, &parameters,
                                                      &out, nullptr);
              }),
              Crlf(expected));
  }
  // Such a call writes no block either, whatever the flags.
  for (int32_t flags : {0x01, 0x18}) {
    SCOPED_TRACE(flags);
    Reopen(flags);
    CallRecording call;
    call.Begin(*session_, [&] {
      RecordExecuteProcessForActiveLinkCall("xZorvicDeleteAlert", 9999, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    }, [] { PrintText("Output:", "1"); });
    EXPECT_EQ(call.End(0, nullptr), 0);
    EXPECT_EQ(ReadAll(resultPath_), "");
    EXPECT_EQ(ReadAll(commandPath_), "");
  }
}

// The export writes the display tag once, for the first item that takes
// it, never the file's name, and the lock's key masked.
TEST_F(Recording, ExportItemsAndPlaceholders) {
  ZQStructItemStruct items[3] = {};
  items[0].type = 1;
  strcpy(items[0].name, "F");
  items[1].type = 3;
  strcpy(items[1].name, "G");
  items[2].type = 103;
  strcpy(items[2].name, "H");
  ZQNameType selected[1] = {"v"};
  items[1].selectedElements = {1, selected};
  ZQStructItemList list{3, items}, plain{1, items};
  ZQWorkflowLockStruct lock{1, "secret"}, unlocked{0, "ignored"};
  const struct {
    const char *name;
    std::function<void()> recorder;
    const char *expected;
  } kCases[] = {
      {"tag once, lock masked", [&] { RecordExportCall(&list, "tag", 2, &lock); },
       "#\n# ZQExport\n#\nexp\n1\n3\n1\nF\n3\nG\n1\nv\n103\nH\ntag\n2\n1\n****\n****** FILE NAME ******\n"},
      {"no tag, no lock", [&] { RecordExportCall(&plain, "tag", 2, &unlocked); },
       "#\n# ZQExport\n#\nexp\n1\n1\n1\nF\n0\n****** FILE NAME ******\n"},
      {"null items", [] { RecordExportCall(nullptr, nullptr, 0, nullptr); },
       "#\n# ZQExport\n#\nexp\n0\n0\n****** FILE NAME ******\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Command(c.recorder), Crlf(c.expected));
  }
}

// Secrets of the server and session calls never reach the command file:
// the password field of SQL and process commands (data line included),
// list passwords as a placeholder, password items of server settings;
// import files as a placeholder.
TEST_F(Recording, SecretsOfServerAndSessionCalls) {
  std::string sql = "+" + std::string(30, 'p') + " select 1";
  ZQServerInfoStruct info[1] = {{161, Text("plugin")}};
  ZQServerInfoList infoList{1, info};
  uint32_t matches = 0;
  const struct {
    const char *name;
    std::function<void()> recorder;
    std::string expected;
  } kCases[] = {
      {"SQL with a password field", [&] { RecordGetListSQLCall(sql.c_str(), 10, &matches); },
       "#\n# ZQGetListSQL\n#\nglsql\n+" + std::string(30, '*') + " select 1\n10\nT\n"},
      {"plain SQL", [] { RecordGetListSQLCall("select 1", 0, nullptr); },
       "#\n# ZQGetListSQL\n#\nglsql\nselect 1\n0\nF\n"},
      {"short process password", [] { RecordExecuteProcessCall("+pw", nullptr); },
       "#\n# ZQExecuteProcess\n#\nproc\n+**\nF\n"},
      {"null process command", [] { RecordExecuteProcessCall(nullptr, nullptr); },
       "#\n# ZQExecuteProcess\n#\nproc\n\nF\n"},
      {"groups with a password", [] { RecordGetListGroupCall("u", "pw"); },
       "#\n# ZQGetListGroup\n#\nglg\nT\nu\n<password here>\n"},
      {"groups with an empty password", [] { RecordGetListGroupCall("u", ""); },
       "#\n# ZQGetListGroup\n#\nglg\nT\nu\n\n"},
      {"groups of the caller", [] { RecordGetListGroupCall(nullptr, "pw"); }, "#\n# ZQGetListGroup\n#\nglg\nF\n"},
      {"roles", [] { RecordGetListRoleCall("App", "u"); }, "#\n# ZQGetListRole\n#\nglr\nApp\nT\nu\n<password here>\n"},
      {"server settings", [&] { RecordSetServerInfoCall(&infoList); },
       "#\n# ZQSetServerInfo\n#\nssi\n1\n161\n4\n****\n"},
      {"import", [] { RecordImportCall(RecordedCall::kUnImport, nullptr, 2); },
       "#\n# ZQUnImport\n#\nunimp\n0\n****** FILE NAME ******\n2\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Command(c.recorder), Crlf(c.expected));
  }
}

// Command lines of the administration structures.
TEST_F(Recording, AdministrationLines) {
  ZQStructItemStruct newer{0x40000003u, "N", {}};
  ZQStructItemList newerList{1, &newer};
  ZQLocalizedRequestStruct requests[3] = {{"a", 0, 1, 2}, {"b", 14, 7, 0}, {"c", 3, 9, 0}};
  ZQLocalizedRequestList requestList{3, requests};
  ZQValueStruct stopwords[2] = {Text("the"), Text("a")};
  ZQFullTextInfoStruct fullText[3] = {};
  fullText[0].infoType = ZQFULLTEXT_INFO_STOPWORD;
  fullText[0].u.valueList = {2, stopwords};
  fullText[1].infoType = ZQFULLTEXT_INFO_STATE;
  fullText[1].u.value = Integer(1);
  fullText[2].infoType = 9;
  ZQFullTextInfoList fullTextList{3, fullText};
  ZQContainerOwnerObj owners[2] = {{1, "ignored"}, {2, "App"}};
  ZQContainerOwnerObjList ownerList{2, owners};
  ZQInternalId groups[1] = {3};
  ZQReferenceStruct references[2] = {};
  references[0] = {const_cast<char *>("l"), nullptr, 32768, ZQREF_DATA_SERVER_OBJECT, {}};
  strcpy(references[0].u.name, "Form");
  references[1] = {const_cast<char *>("x"), const_cast<char *>("d\ne"), 2, ZQREF_DATA_EXTERNAL, {}};
  references[1].u.extRef.permittedGroups = {1, groups};
  references[1].u.extRef.value = Text("url");
  ZQReferenceList referenceList{2, references};
  ZQEscalationTimeStruct marks{ZQESCALATION_TYPE_TIMEMARK, {}};
  marks.u.date = {0x3, 0x40, 0x800000, 15};
  const struct {
    const char *name;
    std::function<void()> lines;
    const char *expected;
  } kCases[] = {
      {"newer export items", [&] { RecordZQStructItemList(&newerList); }, "2\n1\n1073741827\nN\n"},
      {"null export items", [] { RecordZQStructItemList(nullptr); }, "0\n"},
      {"localized requests", [&] { RecordZQLocalizedRequestList(&requestList); }, "3\n0\na\n14\nb\n7\n3\nc\n"},
      {"full text", [&] { RecordZQFullTextInfoList(&fullTextList); }, "3\n2\n2\n4\nthe\n4\na\n5\n2\n1\n9\n"},
      {"owners", [&] { RecordZQContainerOwnerObjList(&ownerList); }, "2\n1\n2\nApp\n"},
      {"references", [&] { RecordZQReferenceList(&referenceList); },
       "2\nl\n\n32768\n0\nForm\nx\nd e\n2\n1\n1\n3\nurl\n"},
      {"escalation marks", [&] { RecordEscalationTime(&marks); }, "2\n2\n0\n1\n1\n6\n1\n23\n15\n"},
      {"null escalation time", [] { RecordEscalationTime(nullptr); }, ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Command(c.lines), Crlf(c.expected));
  }
}

// Printers of access, containers, statistics and full-text settings.
TEST_F(Recording, AdministrationPrinters) {
  ZQAccessNameType groupNames[2] = {"Admins", "Root"};
  ZQGroupInfoStruct groups[2] = {{1, ZQGROUP_TYPE_CHANGE, {2, groupNames}, 0}, {7, 3, {}, 0}};
  ZQGroupInfoList groupList{2, groups};
  ZQRoleInfoStruct role{4, "Approver", 0};
  ZQRoleInfoList roleList{1, &role};
  ZQUserInfoStruct user{"Demo", 100, 200, 2, const_cast<char *>("d@x")};
  ZQUserInfoList userList{1, &user};
  ZQContainerOwnerObj owners[2] = {{0, ""}, {2, "App"}};
  ZQContainerInfo container{"Guide", 1, {2, owners}};
  ZQContainerInfoList containers{1, &container};
  ZQInternalId permitted[1] = {3};
  ZQReferenceStruct reference{const_cast<char *>("l"), const_cast<char *>("d"), 2, ZQREF_DATA_EXTERNAL, {}};
  reference.u.extRef.permittedGroups = {1, permitted};
  reference.u.extRef.value = Text("url");
  ZQReferenceList references{1, &reference};
  ZQServerInfoStruct statistics[2] = {{5, Integer(3)}, {74, Integer(1)}};
  ZQServerInfoList statisticsList{2, statistics};
  ZQValueStruct stopwords[1] = {Text("the")};
  ZQFullTextInfoStruct fullText[2] = {};
  fullText[0].infoType = ZQFULLTEXT_INFO_STOPWORD;
  fullText[0].u.valueList = {1, stopwords};
  fullText[1].infoType = 9;
  ZQFullTextInfoList fullTextList{2, fullText};
  const struct {
    const char *name;
    std::function<void()> print;
    const char *expected;
  } kCases[] = {
      {"groups", [&] { PrintZQGroupInfoList(&groupList); },
       "Group Info List: 2 items\n   Group Info Struct:\n      Group id: 1\n      Group type: CHANGE\n"
       "      Group name(s): (2)  Admins, Root\n   Group Info Struct:\n      Group id: 7\n"
       "      Group type: <undefined group type = 3>\n      Group name(s): (0)  \n"},
      {"roles", [&] { PrintZQRoleInfoList(&roleList); },
       "Role Info List: 1 items\n   Role Info Struct:\n      Role id: 4\n      Role name: Approver\n"},
      {"users", [&] { PrintZQUserInfoList(&userList); },
       "User Info List: 1 items\n   User Info Struct:\n      User name: Demo\n      Connect time: 100\n"
       "      Last access: 200\n      Email address: d@x\n      Default notify mechanism: 2\n"},
      {"containers", [&] { PrintZQContainerInfoList(&containers); },
       "Container Info List: 1 items\n   Container Info:\n      Name: Guide\n      Type: 1\n"
       "      Container Owner Object List: 2 items\n         Container Owner Object:\n            Type: 0\n"
       "         Container Owner Object:\n            Type: 2\n            Name: App\n"},
      {"external reference", [&] { PrintZQReferenceList("", &references); },
       "Container Reference List: 1 items\n   Container Reference Struct:\n      Label: l\n"
       "      Description: d\n      Type: 2\n      Data Type: 1\n      External Reference:\n"
       "         Group List: (1)  3\n         Value: (char) url\n"},
      {"statistics", [&] { PrintServerStatisticsList(&statisticsList); },
       "Server Info List: 2 items\n   Server Info Struct: NUMBER CURRENT USERS\n      Value: (integer) 3\n"
       "   Server Info Struct: <undefined operation = 74>\n      Value: (integer) 1\n"},
      {"full text", [&] { PrintZQFullTextInfoList(&fullTextList); },
       "FullText Info List: 2 items\n   FullText Info Struct: STOPWORD LIST\n      Value List: 1 items\n"
       "         Value: (char) the\n   FullText Info Struct: <undefined infoType = 9>\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Printed(c.print), Crlf(c.expected));
  }
}

// Output values of the gets beside forms and fields: only what the caller
// asked for, the attached forms as a wrapped list.
TEST_F(Recording, DefinitionOutputs) {
  ZQNameType formNames[2] = {"A", "B"};
  ZQNameList forms{2, formNames};
  ZQWorkflowConnectStruct connect{ZQWORKFLOW_CONN_SCHEMA_LIST, {}};
  connect.u.schemaList = &forms;
  uint32_t order = 5, enable = 1;
  ZQTimestamp when = 1700000000;
  ZQBoolean yes = 1, no = 0;
  ZQValueStruct value = Text("Hallo");
  ZQLocalizedRequestStruct request{"Greeting", 0, 0, 0};
  ZQLocalizedRequestList requests{1, &request};
  ZQValueList values{1, &value};
  ZQTimestamp times[1] = {7};
  ZQTimestampList timestamps{1, times};
  const struct {
    const char *name;
    std::function<void()> print;
    const char *expected;
  } kCases[] = {
      {"filter", [&] {
         PrintGetFilterOutputs(&order, &connect, nullptr, &enable, nullptr, nullptr, nullptr, nullptr, &when, "me",
                               nullptr, nullptr, nullptr);
       },
       "Filter order: 5\nSchema List: (2)  A, B\nEnable Flag: 1\nLast Update Time: 1700000000\nOwner: me\n"},
      {"view", [&] {
         PrintGetVUIOutputs("Default", "", &enable, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
       },
       "VUI Name: Default\nLocale: \nVUI Type: 1\n"},
      {"user check", [&] { PrintVerifyUserOutputs(&yes, nullptr, &no); }, "Admin Flag: TRUE\nCustomize Flag: FALSE\n"},
      {"localized value", [&] { PrintGetLocalizedValueOutputs(&value, &when); },
       "Localized Value: (char) Hallo\nTimestamp: 1700000000\n"},
      {"localized values by request", [&] { PrintGetMultipleLocalizedValuesOutputs(&requests, &values, &timestamps); },
       "Message Name: Greeting\nMessage Type: 0\n   Localized Value: (char) Hallo\n   Timestamp: 7\n"},
      {"localized values by index", [&] { PrintGetMultipleLocalizedValuesOutputs(nullptr, &values, nullptr); },
       "Index: 0\n   Localized Value: (char) Hallo\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Printed(c.print), Crlf(c.expected));
  }
}

// One group per object of the gets of several definitions: names or
// "???", the items of existing objects only, the escalation's fire time by
// its type, labels and structures three blanks in.
TEST_F(Recording, SeveralDefinitionsOutputs) {
  ZQBoolean flags[3] = {1, 0, 1};
  ZQBooleanList exists{3, flags};
  ZQEscalationTimeStruct times[3] = {};
  times[0].escalationTmType = ZQESCALATION_TYPE_TIMEMARK;
  times[0].u.date = {0x3, 0x41, 0x800001, 30};
  times[2].escalationTmType = 7;
  ZQEscalationTimeList timeList{3, times};
  ZQNameType names[3] = {"E1", "E2", "E3"};
  ZQNameList nameList{3, names};
  ZQTimestamp stamps[3] = {10, 20, 30};
  ZQTimestampList stampList{3, stamps};
  ZQInternalId ids[2] = {5, 6};
  ZQInternalIdList idList{2, ids};
  ZQBooleanList twoFlags{2, flags};
  uint32_t types[2] = {1, 2};
  ZQUnsignedIntList typeList{2, types};
  ZQInternalId groupIds[1] = {3};
  ZQInternalIdList groups[1] = {{1, groupIds}};
  ZQInternalIdListList groupLists{1, groups};
  ZQBooleanList oneFlag{1, flags};
  const struct {
    const char *name;
    std::function<void()> print;
    const char *expected;
  } kCases[] = {
      {"escalations", [&] {
         PrintGetMultipleEscalationsOutputs(&exists, &nameList, &timeList, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            {nullptr, &stampList, nullptr, nullptr, nullptr, nullptr});
       },
       "Escalation Name: E1\n   Exists?: TRUE\n   Fire Times: mdy 0x00000003 wkdy 0x00000041 hr 0x00800001 min 30\n"
       "   Last Update Time: 10\nEscalation Name: E2\n   Exists?: FALSE\nEscalation Name: E3\n   Exists?: TRUE\n"
       "   Unknown Type: 7\n   Last Update Time: 30\n"},
      {"filters without names", [&] {
         PrintGetMultipleFiltersOutputs(&oneFlag, nullptr, &typeList, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, {});
       },
       "Filter Name: ???\n   Exists?: TRUE\n   Execution Order: 1\n"},
      {"views", [&] {
         PrintGetMultipleVUIsOutputs(&twoFlags, &idList, nullptr, nullptr, &typeList, {});
       },
       "VUI Id: 5\n   Exists?: TRUE\nVUI Name: ???\nVUI Type: 1\nVUI Id: 6\n   Exists?: FALSE\n"},
      {"active links", [&] {
         PrintGetMultipleActiveLinksOutputs(&oneFlag, &nameList, &typeList, nullptr, &groupLists, nullptr, &idList,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, {});
       },
       "Active Link Name: E1\n   Exists?: TRUE\n   Execution order: 1\n   Group List: (1)  3\n   Control Field: 5\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Printed(c.print), Crlf(c.expected));
  }
}

// Two threads of one session: every command and block stays whole and
// carries its own call's name.
TEST_F(Recording, ThreadsOfOneSessionNeverMixTheirLines) {
  Reopen(0x08);
  auto run = [&](bool first) {
    for (int i = 0; i < 100; i++) {
      CallRecording call;
      if (first)
        call.Begin(*session_, [] { RecordGetListFieldCall("A", 1, 0); }, [] { PrintText("Form:", "A"); });
      else
        call.Begin(*session_, [] { RecordGetFieldCall("B", 7); }, [] { PrintText("Form:", "B"); });
      call.End(0, nullptr);
    }
  };
  std::thread a(run, true), b(run, false);
  a.join();
  b.join();
  const std::string kCommandA = Crlf("#\n# ZQGetListField\n#\nglsf\nA\n0\n1\n");
  const std::string kCommandB = Crlf("#\n# ZQGetField\n#\ngsf\nB\n7\n");
  std::string commands = ReadAll(commandPath_);
  size_t countA = 0, countB = 0;
  for (size_t at = 0; at < commands.size();) {
    if (commands.compare(at, kCommandA.size(), kCommandA) == 0) at += kCommandA.size(), countA++;
    else if (commands.compare(at, kCommandB.size(), kCommandB) == 0) at += kCommandB.size(), countB++;
    else FAIL() << "mixed command at " << at << ": " << commands.substr(at, 80);
  }
  EXPECT_EQ(countA, 100u);
  EXPECT_EQ(countB, 100u);
  std::string results = ReadAll(resultPath_);
  const std::string kHeadA = Crlf("\n   ZQGetListField results\nReturn Code: OK\nForm: A\nStatus List: 0 items\nStart");
  const std::string kHeadB = Crlf("\n   ZQGetField results\nReturn Code: OK\nForm: B\nStatus List: 0 items\nStart");
  size_t blocks = 0;
  for (size_t at = results.find("\r\n   Z"); at != std::string::npos; at = results.find("\r\n   Z", at + 1)) {
    bool whole = results.compare(at, kHeadA.size(), kHeadA) == 0 || results.compare(at, kHeadB.size(), kHeadB) == 0;
    ASSERT_TRUE(whole) << results.substr(at, 120);
    size_t end = results.find("Elapsed Time:", at);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(results.find("\r\n   Z", at + 1) > end, true);
    blocks++;
  }
  EXPECT_EQ(blocks, 200u);
}

}  // namespace

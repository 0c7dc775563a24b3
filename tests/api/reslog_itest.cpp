// Inside the recording: the command file's line forms, masked secrets
// (every password item and field, in both logs) and pauses; the result block with its timing lines and the flags that shape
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

#include "reslog_recording.h"
#include "zqapi.h"
#include "zqcmdlog.h"
#include "zqrecorders.h"
#include "zqreslog.h"
#include "zqresprint.h"
#include "zqsession.h"

namespace reslogitest {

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

// Every password item of server information and both password fields are
// masked in both logs; no other item or field is.
TEST_F(Recording, EverySecretMaskedInBothLogs) {
  static const uint32_t kPasswordItems[] = {10, 151, 152, 153, 154, 161, 163, 164, 165};
  static const ZQInternalId kPasswordFields[] = {102, 123};
  auto listed = [](auto number, const auto &list) {
    for (auto n : list)
      if (n == number) return true;
    return false;
  };
  for (uint32_t number = 1; number <= 216; number++) {
    SCOPED_TRACE(number);
    ZQServerInfoStruct item{number, Text("secret")};
    ZQServerInfoList items{1, &item};
    std::string shown = listed(number, kPasswordItems) ? "****" : "secret";
    EXPECT_EQ(Command([&] { RecordZQServerInfoList(&items); }),
              Crlf("1\n" + std::to_string(number) + "\n4\n" + shown + "\n"));
    std::string printed = Printed([&] { PrintZQServerInfoList(&items); });
    EXPECT_NE(printed.find(Crlf("      Value: (char) " + shown + "\n")), std::string::npos) << printed;

    if (number == 15) continue;  // prints as a status history
    ZQFieldValueStruct field{number, Text("secret")};
    ZQFieldValueList fields{1, &field};
    shown = listed(number, kPasswordFields) ? "****" : "secret";
    EXPECT_EQ(Command([&] { RecordZQFieldValueList(&fields); }),
              Crlf("1\n" + std::to_string(number) + "\n4\n" + shown + "\n"));
    EXPECT_EQ(Printed([&] { PrintZQFieldValueList("", &fields); }),
              Crlf("Field Value List: 1 items\n   Field Value Struct:\n      Field Id: " + std::to_string(number) +
                   "\n      Value: (char) " + shown + "\n"));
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

}  // namespace reslogitest

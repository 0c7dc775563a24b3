// Inside the recording of the calls beside forms and fields: their
// recorders run directly (optional parts, engine commands that record
// nothing, export and import placeholders, masked secrets), the command
// lines and printers of administration structures, and the output values
// of gets of one and of several definitions.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "reslog_recording.h"
#include "zqcmdlog.h"
#include "zqrecorders.h"
#include "zqresprint.h"

namespace reslogcallsitest {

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

// Containers, users and alerts: the references of a set call carry the
// remove flag only when given; type lists as numbers.
TEST_F(Recording, ContainerUserAndAlertRecorders) {
  int32_t referenceTypes[2] = {2, 32768};
  ZQReferenceTypeList referenceTypeList{2, referenceTypes};
  ZQContainerTypeList containerTypes{1, referenceTypes};
  ZQContainerOwnerObj owner{2, "App"};
  ZQContainerOwnerObjList owners{1, &owner};
  ZQReferenceList noReferences{};
  uint32_t type = 1;
  const struct {
    const char *name;
    std::function<void()> recorder;
    const char *expected;
  } kCases[] = {
      {"get", [&] { RecordGetContainerCall("C", &referenceTypeList); }, "#\n# ZQGetContainer\n#\ngco\nC\n2\n2\n32768\n"},
      {"set without references",
       [&] {
         RecordSetContainerCall("C", nullptr, nullptr, nullptr, &owners, "L", nullptr, &type, nullptr, 256, nullptr,
                                nullptr, nullptr, nullptr);
       },
       "#\n# ZQSetContainer\n#\nsco\nC\nF\nF\nF\nT\n1\n2\nApp\nT\nL\nF\nT\n1\nF\nF\nF\nF\nF\n"},
      {"set with references",
       [&] {
         RecordSetContainerCall("C", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &noReferences, 256,
                                nullptr, nullptr, nullptr, nullptr);
       },
       "#\n# ZQSetContainer\n#\nsco\nC\nF\nF\nF\nF\nF\nF\nF\nT\n0\nT\nF\nF\nF\nF\n"},
      {"list", [&] { RecordGetListContainerCall(9, &containerTypes, 1, nullptr); },
       "#\n# ZQGetListContainer\n#\nglco\n9\n1\n2\n1\n0\n"},
      {"several", [&] { RecordGetMultipleContainersCall(0, nullptr, nullptr, 0, &owners, nullptr); },
       "#\n# ZQGetMultipleContainers\n#\ngmco\n0\n0\n0\n0\n1\n2\nApp\n0\n"},
      {"users", [] { RecordGetListUserCall(2, 5); }, "#\n# ZQGetListUser\n#\nglu\n2\n5\n"},
      {"alert event", [] { RecordCreateAlertEventCall("u", "hi", 3, nullptr, "s", "f", "1"); },
       "#\n# ZQCreateAlertEvent\n#\ncae\nu\nhi\n3\n\ns\nf\n1\n"},
      {"registration", [] { RecordRegisterForAlertsCall(1234, 1); }, "#\n# ZQRegisterForAlerts\n#\nrfa\n1234\n1\n"},
      {"alert count", [] { RecordGetAlertCountCall(nullptr); }, "#\n# ZQGetAlertCount\n#\ngac\n0\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Command(c.recorder), Crlf(c.expected));
  }
  const char *label = "Guide";
  EXPECT_EQ(Printed([&] {
              PrintGetContainerOutputs(nullptr, nullptr, &owners, &label, nullptr, &type, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr);
            }),
            Crlf("Container Owner Object List: 1 items\n   Container Owner Object:\n      Type: 2\n      Name: App\n"
                 "Label: Guide\nType: 1\n"));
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

}  // namespace reslogcallsitest

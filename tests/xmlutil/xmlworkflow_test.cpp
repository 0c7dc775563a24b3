// The XML library's workflow objects and their kin through the API's XML
// calls: a filter and an escalation with every server action kind (else
// actions, a qualification with every operand kind, several forms), an
// active link with every client action kind, a container of each type, a
// data-source mapping and a pool are written, read back and written again
// to the same text, with spot checks of what the text alone would not
// show. Run privately by xmlutil_test.cpp's driver, beside a copy of the
// library.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "privaterun.h"
#include "xmlcases.h"
#include "xmlworkflowcases.h"
#include "zqapi.h"

namespace xmlworkflowtest {

// A document read back: parsed once, released at the end.
struct Parsed : ZQXMLParsedStream {
  Parsed(ZQControlStruct *control, const std::string &text) : ZQXMLParsedStream{} {
    Status status;
    ZQXMLInputDoc in = Input(text);
    EXPECT_EQ(ZQParseXMLDocument(control, &in, nullptr, nullptr, this, nullptr, &status), 0) << status.Text();
  }
  ~Parsed() { FreeZQXMLParsedStream(this, FALSE); }
};

struct Common {
  char *helpText = nullptr, *changeDiary = nullptr;
  ZQTimestamp timestamp = 0;
  ZQAccessNameType owner = "", lastChanged = "";
  ZQPropList props{};
  ~Common() {
    ZQFree(helpText);
    ZQFree(changeDiary);
    FreeZQPropList(&props, FALSE);
  }
};

PRIVATE_TEST(XMLLibraryChild, WorkflowObjectsAreReadBackEqual) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  WorkflowCases c;

  Output out;
  ASSERT_EQ(ZQSetDocHeaderToXML(&control, &out, &status), 0);
  ASSERT_EQ(ZQSetFilterToXML(&control, &out, 0, "App", kFilterName, 500, &c.forms, 5, 1,
                             &c.qualification.root, &c.filterActions, &c.filterElse, "help <&>", 1700000000, "Demo",
                             "Admin", "diary\r\nline", &c.props, &status), 0) << status.Text();
  ASSERT_EQ(ZQSetEscalationToXML(&control, &out, 0, nullptr, "Escalation", 300, &c.forms, 1, &c.qualification.root,
                                 &c.filterActions, nullptr, nullptr, 7, nullptr, nullptr, nullptr, nullptr, &status),
            0) << status.Text();
  ASSERT_EQ(ZQSetActiveLinkToXML(&control, &out, 0, nullptr, "Link 'one'", 10, &c.forms, &c.groups, 0x1234, 536870920,
                                 8, 1, &c.qualification.root, &c.linkActions, &c.linkElse, "link help", 9, "Demo",
                                 "Admin", nullptr, &c.props, 1, &status), 0) << status.Text();
  ASSERT_EQ(ZQSetDocFooterToXML(&control, &out, &status), 0);
  const std::string text = out.str();
  Parsed parsed(&control, text);

  {
    ZQNameType name = "";
    uint32_t order = 0, opSet = 0, enable = 0;
    ZQWorkflowConnectStruct forms{};
    ZQQualifierStruct query{};
    ZQFilterActionList actions{}, elseActions{};
    Common common;
    uint32_t version = 0;
    ASSERT_EQ(ZQGetFilterFromXML(&control, &parsed, kFilterName, name, &order, &forms, &opSet, &enable, &query,
                                 &actions, &elseActions, &common.helpText, &common.timestamp, common.owner,
                                 common.lastChanged, &common.changeDiary, &common.props, &version, &status), 0)
        << status.Text();
    EXPECT_STREQ(name, kFilterName);
    EXPECT_EQ(order, 500u);
    EXPECT_EQ(opSet, 5u);
    ASSERT_EQ(forms.type, 1u);
    ASSERT_EQ(forms.u.schemaList->numItems, 3u);
    EXPECT_STREQ(forms.u.schemaList->items[2], "Third \"form\"");
    ASSERT_EQ(actions.numItems, c.filterActions.numItems);
    EXPECT_STREQ(actions.items[0].u.notify.notifyAdvanced->contentTemplate, "<b>&amp;</b>");
    const ZQAssignStruct &arith = actions.items[3].u.setFields.fieldList.items[3].assignment;
    ASSERT_EQ(arith.assignType, static_cast<uint32_t>(ZQASSIGN_TYPE_ARITH));
    EXPECT_STREQ(arith.u.arithOp->operandLeft.u.function->parameterList[0].u.value.u.charVal, "x <y> & 'z'");
    EXPECT_STREQ(common.helpText, "help <&>");
    EXPECT_STREQ(common.changeDiary, "diary\r\nline");
    EXPECT_EQ(common.timestamp, 1700000000);
    EXPECT_EQ(version, 1u);
    Output first, again;
    ASSERT_EQ(ZQSetFilterToXML(&control, &first, 0, nullptr, kFilterName, 500, &c.forms, 5, 1, &c.qualification.root,
                               &c.filterActions, &c.filterElse, "help <&>", 1700000000, "Demo", "Admin",
                               "diary\r\nline", &c.props, &status), 0);
    ASSERT_EQ(ZQSetFilterToXML(&control, &again, 0, nullptr, name, order, &forms, opSet, enable, &query, &actions,
                               &elseActions, common.helpText, common.timestamp, common.owner, common.lastChanged,
                               common.changeDiary, &common.props, &status), 0) << status.Text();
    EXPECT_EQ(again.str(), first.str());
    FreeZQWorkflowConnectStruct(&forms, FALSE);
    FreeZQQualifierStruct(&query, FALSE);
    FreeZQFilterActionList(&actions, FALSE);
    FreeZQFilterActionList(&elseActions, FALSE);
  }
  {
    ZQNameType name = "";
    int32_t interval = 0;
    uint32_t enable = 9;
    ZQWorkflowConnectStruct forms{};
    ZQFilterActionList actions{}, elseActions{};
    ZQTimestamp stamp = 0;
    ASSERT_EQ(ZQGetEscalationFromXML(&control, &parsed, "Escalation", name, &interval, &forms, &enable, nullptr,
                                     &actions, &elseActions, nullptr, &stamp, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, &status), 0) << status.Text();
    EXPECT_EQ(interval, 300);
    EXPECT_EQ(enable, 1u);
    EXPECT_EQ(stamp, 7);
    EXPECT_EQ(actions.numItems, c.filterActions.numItems);
    EXPECT_EQ(elseActions.numItems, 0u);
    Output again, first;
    ASSERT_EQ(ZQSetEscalationToXML(&control, &first, 0, nullptr, "Escalation", 300, &c.forms, 1,
                                   &c.qualification.root, &c.filterActions, nullptr, nullptr, 7, nullptr, nullptr,
                                   nullptr, nullptr, &status), 0);
    ASSERT_EQ(ZQSetEscalationToXML(&control, &again, 0, nullptr, name, interval, &forms, enable,
                                   &c.qualification.root, &actions, nullptr, nullptr, stamp, nullptr, nullptr,
                                   nullptr, nullptr, &status), 0);
    EXPECT_EQ(again.str(), first.str());
    FreeZQWorkflowConnectStruct(&forms, FALSE);
    FreeZQFilterActionList(&actions, FALSE);
    FreeZQFilterActionList(&elseActions, FALSE);
  }
  {
    ZQNameType name = "", block = "x";
    uint32_t order = 0, mask = 0, enable = 0;
    ZQInternalId control1 = 0, focus = 0;
    ZQWorkflowConnectStruct forms{};
    ZQInternalIdList groups{};
    ZQQualifierStruct query{};
    ZQActiveLinkActionList actions{}, elseActions{};
    Common common;
    ASSERT_EQ(ZQGetActiveLinkFromXML(&control, &parsed, "Link 'one'", name, &order, &forms, &groups, &mask,
                                     &control1, &focus, &enable, &query, &actions, &elseActions, &common.helpText,
                                     &common.timestamp, common.owner, common.lastChanged, &common.changeDiary,
                                     &common.props, block, nullptr, &status), 0) << status.Text();
    EXPECT_EQ(mask, 0x1234u);
    EXPECT_EQ(control1, 536870920u);
    EXPECT_EQ(focus, 8u);
    ASSERT_EQ(groups.numItems, 2u);
    ASSERT_EQ(actions.numItems, c.linkActions.numItems);
    const ZQActiveLinkMacroStruct &macro = actions.items[0].u.macro;
    ASSERT_EQ(macro.macroParms.numItems, 2u);
    EXPECT_STREQ(macro.macroParms.items[1].name, "p<2>");
    EXPECT_STREQ(macro.macroParms.items[1].value, "v \"2\" caf\xE9");
    const ZQOpenDlgStruct &window = actions.items[9].u.openDlg;
    EXPECT_EQ(window.inputValueFieldPairs.numItems, c.assignments.list.numItems);
    EXPECT_EQ(window.sortOrderList.numItems, 2u);
    EXPECT_STREQ(window.msg.messageText, "no <match>");
    const ZQCOMMethodStruct &method = actions.items[8].u.automation.methodList.items[0];
    EXPECT_STREQ(method.parameterList.items[1].parmValue.u.value.u.charVal, "com & value");
    Output first, again;
    ASSERT_EQ(ZQSetActiveLinkToXML(&control, &first, 0, nullptr, "Link 'one'", 10, &c.forms, &c.groups, 0x1234,
                                   536870920, 8, 1, &c.qualification.root, &c.linkActions, &c.linkElse, "link help", 9,
                                   "Demo", "Admin", nullptr, &c.props, 1, &status), 0);
    ASSERT_EQ(ZQSetActiveLinkToXML(&control, &again, 0, nullptr, name, order, &forms, &groups, mask, control1, focus,
                                   enable, &query, &actions, &elseActions, common.helpText, common.timestamp,
                                   common.owner, common.lastChanged, common.changeDiary, &common.props, 1, &status),
              0) << status.Text();
    EXPECT_EQ(again.str(), first.str());
    FreeZQWorkflowConnectStruct(&forms, FALSE);
    FreeZQInternalIdList(&groups, FALSE);
    FreeZQQualifierStruct(&query, FALSE);
    FreeZQActiveLinkActionList(&actions, FALSE);
    FreeZQActiveLinkActionList(&elseActions, FALSE);
  }
  // The object list names each kind.
  ZQStructItemList objects{};
  ZQXMLInputDoc in = Input(text);
  ASSERT_EQ(ZQGetListXMLObjects(&control, &in, &objects, nullptr, nullptr, nullptr, &status), 0);
  ASSERT_EQ(objects.numItems, 3u);
  EXPECT_EQ(objects.items[0].type, static_cast<uint32_t>(ZQXML_OBJECT_FILTER));
  EXPECT_EQ(objects.items[1].type, static_cast<uint32_t>(ZQXML_OBJECT_ESCALATION));
  EXPECT_EQ(objects.items[2].type, static_cast<uint32_t>(ZQXML_OBJECT_ACTIVE_LINK));
  FreeZQStructItemList(&objects, FALSE);
  EXPECT_EQ(status.numItems, 0u);
  ZQTermination(&control, &status);
}

PRIVATE_TEST(XMLLibraryChild, ContainersMappingsAndPoolsAreReadBackEqual) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  WorkflowCases c;
  ZQPermissionStruct permItems[2] = {{3, 1}, {7, 2}};
  ZQPermissionList perms{2, permItems};
  ZQInternalId adminItems[] = {5, 6};
  ZQInternalIdList admins{2, adminItems};
  ZQContainerOwnerObj ownerItems[2] = {{0, ""}, {2, "Owner <Form>"}};
  ZQContainerOwnerObjList owners{2, ownerItems};
  ZQInternalId permitted[] = {3};
  ZQReferenceStruct refItems[2]{};
  refItems[0] = {const_cast<char *>("Label & co"), const_cast<char *>("desc \"d\""), 2, ZQREF_DATA_SERVER_OBJECT, {}};
  strcpy(refItems[0].u.name, "Referenced <Filter>");
  refItems[1] = {nullptr, nullptr, 32, ZQREF_DATA_EXTERNAL, {}};
  refItems[1].u.extRef = {{1, permitted}, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("http://x/?a=1&b=2")}}};
  ZQReferenceList refs{2, refItems};

  Output out;
  // Guides, applications and the other kinds the server knows.
  static const uint32_t kTypes[] = {1, 2, 3, 4, 5};
  for (uint32_t type : kTypes) {
    std::string name = "Container " + std::to_string(type);
    ASSERT_EQ(ZQSetContainerToXML(&control, &out, 0, nullptr, name.c_str(), &perms, &admins, &owners, "label <1>",
                                  "description 'd'", type, &refs, "help", 3, "Demo", "Admin", nullptr, &c.props,
                                  &status), 0) << status.Text();
  }
  ASSERT_EQ(ZQSetDSOMappingToXML(&control, &out, 0, nullptr, "Mapping", "From <Form>", "src", "To & Form", "dst", 1, 2,
                                 3, 4, 5, 6, 7, 8, 9, &c.props, &c.qualification.root, "mapping help", 11, "Demo",
                                 "Admin", "diary", nullptr, 1, 0, &status), 0) << status.Text();
  ASSERT_EQ(ZQSetDSOPoolToXML(&control, &out, 0, "Block", "Pool", 1, 0, 8, "DSN=x;PWD='<secret&>'", nullptr, 12,
                              "Demo", nullptr, nullptr, nullptr, &status), 0) << status.Text();
  const std::string text = "<zqdocument>" + out.str() + "</zqdocument>";
  Parsed parsed(&control, text);

  for (uint32_t type : kTypes) {
    SCOPED_TRACE(type);
    std::string name = "Container " + std::to_string(type);
    ZQNameType gotName = "";
    ZQPermissionList groups{};
    ZQInternalIdList subAdmins{};
    ZQContainerOwnerObjList gotOwners{};
    char *label = nullptr, *description = nullptr;
    uint32_t gotType = 0;
    ZQReferenceList gotRefs{};
    Common common;
    ASSERT_EQ(ZQGetContainerFromXML(&control, &parsed, name.c_str(), gotName, &groups, &subAdmins, &gotOwners, &label,
                                    &description, &gotType, &gotRefs, &common.helpText, &common.timestamp,
                                    common.owner, common.lastChanged, &common.changeDiary, &common.props, nullptr,
                                    &status), 0) << status.Text();
    EXPECT_EQ(gotType, type);
    ASSERT_EQ(gotRefs.numItems, 2u);
    EXPECT_STREQ(gotRefs.items[0].u.name, "Referenced <Filter>");
    EXPECT_STREQ(gotRefs.items[1].u.extRef.value.u.charVal, "http://x/?a=1&b=2");
    EXPECT_EQ(gotRefs.items[1].label, nullptr);
    ASSERT_EQ(gotOwners.numItems, 2u);
    EXPECT_STREQ(gotOwners.items[1].ownerName, "Owner <Form>");
    Output first, again;
    ASSERT_EQ(ZQSetContainerToXML(&control, &first, 0, nullptr, name.c_str(), &perms, &admins, &owners, "label <1>",
                                  "description 'd'", type, &refs, "help", 3, "Demo", "Admin", nullptr, &c.props,
                                  &status), 0);
    ASSERT_EQ(ZQSetContainerToXML(&control, &again, 0, nullptr, gotName, &groups, &subAdmins, &gotOwners, label,
                                  description, gotType, &gotRefs, common.helpText, common.timestamp, common.owner,
                                  common.lastChanged, common.changeDiary, &common.props, &status), 0);
    EXPECT_EQ(again.str(), first.str());
    FreeZQPermissionList(&groups, FALSE);
    FreeZQInternalIdList(&subAdmins, FALSE);
    FreeZQContainerOwnerObjList(&gotOwners, FALSE);
    ZQFree(label);
    ZQFree(description);
    FreeZQReferenceList(&gotRefs, FALSE);
  }
  {
    ZQNameType name = "", from = "", to = "";
    ZQServerNameType fromServer = "", toServer = "";
    uint32_t codes[9] = {};
    ZQPropList mapping{};
    ZQQualifierStruct match{};
    Common common;
    ASSERT_EQ(ZQGetDSOMappingFromXML(&control, &parsed, "Mapping", name, from, fromServer, to, toServer, &codes[0],
                                     &codes[1], &codes[2], &codes[3], &codes[4], &codes[5], &codes[6], &codes[7],
                                     &codes[8], &mapping, &match, &common.helpText, &common.timestamp, common.owner,
                                     common.lastChanged, &common.changeDiary, &common.props, nullptr, nullptr,
                                     nullptr, &status), 0) << status.Text();
    EXPECT_STREQ(from, "From <Form>");
    EXPECT_STREQ(toServer, "dst");
    for (uint32_t i = 0; i < 9; i++) EXPECT_EQ(codes[i], i + 1) << i;
    Output first, again;
    ASSERT_EQ(ZQSetDSOMappingToXML(&control, &first, 0, nullptr, "Mapping", "From <Form>", "src", "To & Form", "dst",
                                   1, 2, 3, 4, 5, 6, 7, 8, 9, &c.props, &c.qualification.root, "mapping help", 11,
                                   "Demo", "Admin", "diary", nullptr, 1, 0, &status), 0);
    ASSERT_EQ(ZQSetDSOMappingToXML(&control, &again, 0, nullptr, name, from, fromServer, to, toServer, codes[0],
                                   codes[1], codes[2], codes[3], codes[4], codes[5], codes[6], codes[7], codes[8],
                                   &mapping, &match, common.helpText, common.timestamp, common.owner,
                                   common.lastChanged, common.changeDiary, nullptr, 1, 0, &status), 0);
    EXPECT_EQ(again.str(), first.str());
    FreeZQPropList(&mapping, FALSE);
    FreeZQQualifierStruct(&match, FALSE);
  }
  {
    ZQNameType name = "", connection = "";
    uint32_t enabled = 9, defaultPool = 9, threads = 0;
    ZQTimestamp stamp = 0;
    ASSERT_EQ(ZQGetDSOPoolFromXML(&control, &parsed, "Pool", name, &enabled, &defaultPool, &threads, connection,
                                  nullptr, &stamp, nullptr, nullptr, nullptr, nullptr, nullptr, &status), 0)
        << status.Text();
    EXPECT_STREQ(name, "Pool");
    EXPECT_EQ(enabled, 1u);
    EXPECT_EQ(defaultPool, 0u);
    EXPECT_EQ(threads, 8u);
    EXPECT_STREQ(connection, "DSN=x;PWD='<secret&>'");
    EXPECT_EQ(stamp, 12);
  }
  EXPECT_EQ(status.numItems, 0u);
  ZQTermination(&control, &status);
}

// Under code page 932 (run by its own driver): double-byte characters,
// one of them with a trail byte that is a backslash, and half-width kana
// travel as UTF-8 and come back byte for byte.
PRIVATE_TEST(XMLLibraryChild, JapaneseTextKeepsEveryCharacter) {
  ASSERT_EQ(GetACP(), 932u);
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  const char kName[] = "\x93\xfa\x96\x7b\x8c\xea \x95\x5c <&> \xb1\xb2";  // nihongo, hyou, half-width a i
  const char kText[] = "\x83\x65\x83\x4c\x83\x58\x83\x67 '\x95\x5c' \"\x83\x5c\"";
  ZQActiveLinkActionStruct process{ZQACTIVE_LINK_ACTION_PROCESS, {.process = Mutable(kText)}};
  ZQActiveLinkActionList actions{1, &process};
  Output out;
  ASSERT_EQ(ZQSetActiveLinkToXML(&control, &out, ZQXML_WITH_HEADER, nullptr, kName, 1, nullptr, nullptr, 0, 0, 0, 1,
                                 nullptr, &actions, nullptr, kText, 0, nullptr, nullptr, nullptr, nullptr, 1, &status),
            0) << status.Text();
  const std::string text = out.str();
  EXPECT_NE(text.find("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xe8\xa1\xa8 &lt;&amp;&gt; \xef\xbd\xb1\xef\xbd\xb2"),
            std::string::npos) << text;
  Parsed parsed(&control, text);
  ZQNameType name = "";
  ZQActiveLinkActionList got{};
  char *help = nullptr;
  ASSERT_EQ(ZQGetActiveLinkFromXML(&control, &parsed, kName, name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, &got, nullptr, &help, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, &status), 0) << status.Text();
  EXPECT_STREQ(name, kName);
  EXPECT_STREQ(help, kText);
  ASSERT_EQ(got.numItems, 1u);
  EXPECT_STREQ(got.items[0].u.process, kText);
  FreeZQActiveLinkActionList(&got, FALSE);
  ZQFree(help);
  ZQTermination(&control, &status);
}

}  // namespace xmlworkflowtest

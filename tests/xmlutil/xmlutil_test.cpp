// The XML library through the API's XML calls: each entry call's push
// writes a document whose pull gives back what was pushed (texts with
// < & > " ' included, values of every kind, status lists), in a text or a
// file, inside a header and footer or an application block; parsing lists
// the document's objects; a malformed document, bytes that are not UTF-8
// and a document type declaration are refused, and nothing is fetched for
// one. The cases, these and those of xmlquery_test.cpp,
// xmlformparts_test.cpp, xmlworkflow_test.cpp and xmldoctype_test.cpp, run
// in a process of their own beside a copy of the library, from the driver at
// the end.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "privaterun.h"
#include "testpaths.h"
#include "xmlcases.h"
#include "zqapi.h"

namespace xmlutiltest {

PRIVATE_TEST(XMLLibraryChild, EachEntryCallPushedIsPulledBack) {
  Values values;
  CallStatus callStatus;
  ZQEntryIdType idText[2] = {"000000000000001", "000000000000002"};
  ZQEntryIdList entryId{1, idText}, joinId{2, idText};
  ZQInternalId fieldIdItems[] = {8, 2, 1};
  ZQInternalIdList fieldIds{3, fieldIdItems};
  Status status;

  // Get, in a document with header and footer inside an application block.
  {
    Output out;
    ASSERT_EQ(ZQPushGetEntryToXML(&g_none, &out, ZQXML_WITH_HEADER, "App & Co", kForm, &joinId, &fieldIds,
                                  &values, &callStatus, &status), 0) << status.First();
    EXPECT_EQ(out.str().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zqdocument version=\"1\">\n", 0), 0u)
        << out.str();
    std::string text = out.str();
    ZQXMLInputDoc in = Input(text);
    ZQNameType form = "";
    ZQEntryIdList id{};
    ZQInternalIdList ids{};
    ZQFieldValueList got{};
    ZQStatusList gotStatus{};
    ASSERT_EQ(ZQPullGetEntryFromXML(&g_none, &in, form, &id, &ids, &got, &gotStatus, &status), 0)
        << status.Text() << text;
    EXPECT_STREQ(form, kForm);
    ASSERT_EQ(id.numItems, 2u);
    EXPECT_STREQ(id.items[1], "000000000000002");
    ASSERT_EQ(ids.numItems, 3u);
    EXPECT_EQ(ids.items[2], 1u);
    ExpectSameValues(got, values);
    ExpectSameStatus(gotStatus, callStatus);
    FreeZQEntryIdList(&id, FALSE);
    FreeZQInternalIdList(&ids, FALSE);
    FreeZQFieldValueList(&got, FALSE);
    FreeZQStatusList(&gotStatus, FALSE);
  }
  // Create, set, delete and merge, written one after another between one
  // header and one footer; each pull finds its own call.
  Output out;
  ASSERT_EQ(ZQSetDocHeaderToXML(&g_none, &out, &status), 0);
  ASSERT_EQ(ZQPushCreateEntryToXML(&g_none, &out, 0, nullptr, kForm, &values, "000000000000009", &callStatus,
                                   &status), 0);
  ASSERT_EQ(ZQPushSetEntryToXML(&g_none, &out, 0, nullptr, kForm, &entryId, &values, 1700000000, 2, nullptr,
                                &status), 0);
  ASSERT_EQ(ZQPushDeleteEntryToXML(&g_none, &out, 0, nullptr, kForm, &entryId, 1, &callStatus, &status), 0);
  ASSERT_EQ(ZQPushMergeEntryToXML(&g_none, &out, 0, nullptr, kForm, &values, 4, "000000000000010", nullptr,
                                  &status), 0);
  ASSERT_EQ(ZQSetDocFooterToXML(&g_none, &out, &status), 0);
  std::string text = out.str();
  ZQXMLInputDoc in = Input(text);
  {
    ZQNameType form = "";
    ZQFieldValueList got{};
    ZQEntryIdType newId = "x";
    ZQStatusList gotStatus{};
    ASSERT_EQ(ZQPullCreateEntryFromXML(&g_none, &in, form, &got, newId, &gotStatus, &status), 0);
    EXPECT_STREQ(form, kForm);
    ExpectSameValues(got, values);
    EXPECT_STREQ(newId, "000000000000009");
    ExpectSameStatus(gotStatus, callStatus);
    FreeZQFieldValueList(&got, FALSE);
    FreeZQStatusList(&gotStatus, FALSE);
  }
  {
    ZQNameType form = "";
    ZQEntryIdList id{};
    ZQFieldValueList got{};
    ZQTimestamp stamp = 0;
    uint32_t option = 0;
    ZQStatusList gotStatus{};
    ASSERT_EQ(ZQPullSetEntryFromXML(&g_none, &in, form, &id, &got, &stamp, &option, &gotStatus, &status), 0);
    ASSERT_EQ(id.numItems, 1u);
    EXPECT_STREQ(id.items[0], "000000000000001");
    ExpectSameValues(got, values);
    EXPECT_EQ(stamp, 1700000000);
    EXPECT_EQ(option, 2u);
    EXPECT_EQ(gotStatus.numItems, 0u);  // none pushed
    FreeZQEntryIdList(&id, FALSE);
    FreeZQFieldValueList(&got, FALSE);
  }
  {
    ZQNameType form = "";
    ZQEntryIdList id{};
    uint32_t option = 0;
    ZQStatusList gotStatus{};
    ASSERT_EQ(ZQPullDeleteEntryFromXML(&g_none, &in, form, &id, &option, &gotStatus, &status), 0);
    EXPECT_STREQ(form, kForm);
    EXPECT_EQ(option, 1u);
    ExpectSameStatus(gotStatus, callStatus);
    FreeZQEntryIdList(&id, FALSE);
    FreeZQStatusList(&gotStatus, FALSE);
  }
  {
    ZQNameType form = "";
    ZQFieldValueList got{};
    uint32_t mergeType = 0;
    ZQEntryIdType newId = "";
    ASSERT_EQ(ZQPullMergeEntryFromXML(&g_none, &in, form, &got, &mergeType, newId, nullptr, &status), 0);
    ExpectSameValues(got, values);
    EXPECT_EQ(mergeType, 4u);
    EXPECT_STREQ(newId, "000000000000010");
    FreeZQFieldValueList(&got, FALSE);
  }
  // Multiple entries: the second entry does not exist.
  {
    ZQEntryIdList two[2] = {{1, &idText[0]}, {1, &idText[1]}};
    ZQEntryIdListList entryIds{2, two};
    ZQFieldValueList lists[2] = {values, values};
    ZQFieldValueListList entries{2, lists};
    ZQBoolean exist[2] = {1, 0};
    ZQBooleanList existList{2, exist};
    Output multiple;
    ASSERT_EQ(ZQPushGetMultipleEntriesToXML(&g_none, &multiple, ZQXML_WITH_HEADER, nullptr, kForm, &entryIds,
                                            &fieldIds, &existList, &entries, nullptr, &status), 0);
    std::string multipleText = multiple.str();
    ZQXMLInputDoc m = Input(multipleText);
    ZQNameType form = "";
    ZQEntryIdListList ids{};
    ZQInternalIdList fields{};
    ZQFieldValueListList got{};
    ASSERT_EQ(ZQPullGetMultipleEntriesFromXML(&g_none, &m, form, &ids, &fields, &got, nullptr, &status), 0);
    ASSERT_EQ(ids.numItems, 2u);
    EXPECT_STREQ(ids.items[1].items[0], "000000000000002");
    EXPECT_EQ(fields.numItems, 3u);
    ASSERT_EQ(got.numItems, 2u);
    ExpectSameValues(got.items[0], values);
    EXPECT_EQ(got.items[1].numItems, 0u);
    FreeZQEntryIdListList(&ids, FALSE);
    FreeZQInternalIdList(&fields, FALSE);
    FreeZQFieldValueListList(&got, FALSE);
  }
  EXPECT_EQ(status.numItems, 0u);
}

PRIVATE_TEST(XMLLibraryChild, FilesAndTheObjectList) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  std::string file = zqtest::ScratchDir() + "\\calls.xml";
  DeleteFileA(file.c_str());
  ZQXMLOutputDoc out{ZQXML_DOC_FILE_NAME, {const_cast<char *>(file.c_str())}};
  ZQEntryIdType idText = "000000000000001";
  ZQEntryIdList entryId{1, &idText};
  ASSERT_EQ(ZQSetDocHeaderToXML(&control, &out, &status), 0);
  ASSERT_EQ(ZQPushDeleteEntryToXML(&control, &out, 0, "Block", kForm, &entryId, 0, nullptr, &status), 0);
  ASSERT_EQ(ZQPushGetEntryToXML(&control, &out, 0, nullptr, kForm, &entryId, nullptr, nullptr, nullptr, &status), 0);
  ASSERT_EQ(ZQSetDocFooterToXML(&control, &out, &status), 0);

  ZQXMLInputDoc in{ZQXML_DOC_FILE_NAME, {const_cast<char *>(file.c_str())}};
  ZQStructItemList objects{};
  ZQNameList blocks{};
  ZQNameType docName = "";
  uint32_t version = 0;
  ASSERT_EQ(ZQGetListXMLObjects(&control, &in, &objects, &blocks, docName, &version, &status), 0) << status.First();
  ASSERT_EQ(objects.numItems, 2u);
  EXPECT_EQ(objects.items[0].type, static_cast<uint32_t>(ZQXML_OBJECT_ENTRY_CALL));
  EXPECT_STREQ(objects.items[0].name, "deleteEntry");
  EXPECT_STREQ(objects.items[1].name, "getEntry");
  ASSERT_EQ(blocks.numItems, 1u);
  EXPECT_STREQ(blocks.items[0], "Block");
  EXPECT_STREQ(docName, "zqdocument");
  EXPECT_EQ(version, 1u);
  FreeZQStructItemList(&objects, FALSE);
  FreeZQNameList(&blocks, FALSE);

  // Parsing only the block's objects; the parsed document is released.
  ZQXMLParsedStream stream{};
  ASSERT_EQ(ZQParseXMLDocument(&control, &in, nullptr, "Block", &stream, &objects, &status), 0);
  ASSERT_EQ(objects.numItems, 1u);
  EXPECT_STREQ(objects.items[0].name, "deleteEntry");
  EXPECT_NE(stream.document, nullptr);
  FreeZQXMLParsedStream(&stream, FALSE);
  EXPECT_EQ(stream.document, nullptr);
  FreeZQStructItemList(&objects, FALSE);
  ZQTermination(&control, &status);
  DeleteFileA(file.c_str());
}

// A listener that counts the connections made to it while it lives.
class Listener {
 public:
  Listener() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(socket_, reinterpret_cast<sockaddr *>(&a), sizeof a);
    listen(socket_, 4);
    int length = sizeof a;
    getsockname(socket_, reinterpret_cast<sockaddr *>(&a), &length);
    port_ = ntohs(a.sin_port);
  }
  ~Listener() {
    closesocket(socket_);
    WSACleanup();
  }
  int port() const { return port_; }
  bool Contacted() {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket_, &set);
    timeval none{0, 200000};
    return select(0, &set, nullptr, nullptr, &none) > 0;
  }

 private:
  SOCKET socket_;
  int port_ = 0;
};

std::string Repeated(const char *text, int times) {
  std::string out;
  for (int i = 0; i < times; i++) out += text;
  return out;
}

PRIVATE_TEST(XMLLibraryChild, BadDocumentsAreRefused) {
  Listener listener;
  std::string url = "http://127.0.0.1:" + std::to_string(listener.port()) + "/x.dtd";
  static const std::string kCall = "<entryCall call=\"deleteEntry\"><form>F</form></entryCall>";
  const struct {
    const char *what;
    std::string text;
    int32_t message;
  } kCases[] = {
      {"well formed", "<zqdocument>" + kCall + "</zqdocument>", 0},
      {"not closed", "<zqdocument>" + kCall, 9951},
      {"two roots", kCall + kCall, 9951},
      {"empty", "", 9951},
      {"not UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><zqdocument>" + kCall +
                        "<x>caf\xE9</x></zqdocument>", 9951},
      {"external DTD", "<?xml version=\"1.0\"?>\n<!DOCTYPE zqdocument SYSTEM \"" + url + "\">\n<zqdocument>" +
                           kCall + "</zqdocument>", 9952},
      {"external entity", "<!-- c --><!DOCTYPE d [<!ENTITY e SYSTEM \"" + url + "\">]><zqdocument>" + kCall +
                              "<x>&e;</x></zqdocument>", 9952},
      {"nested without end", "<zqdocument>" + kCall + Repeated("<x>", 100000) + Repeated("</x>", 100000) + "</zqdocument>",
       9951},
      {"entity expansion", "<!DOCTYPE d [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><zqdocument>" + kCall +
                               "<x>&b;</x></zqdocument>", 9952},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status status;
    ZQXMLInputDoc in = Input(c.text);
    ZQNameType form = "sentinel";
    ZQEntryIdList id{};
    EXPECT_EQ(ZQPullDeleteEntryFromXML(&g_none, &in, form, &id, nullptr, nullptr, &status), c.message ? 2 : 0);
    EXPECT_EQ(status.First(), c.message) << status.Text();
    EXPECT_STREQ(form, c.message ? "" : "F");
    EXPECT_EQ(id.numItems, 0u);
    if (c.message) {
      EXPECT_NE(std::string(status.items[0].messageText).find("XML document"), std::string::npos);
    }
  }
  EXPECT_FALSE(listener.Contacted());
  // A document without the call asked for.
  Status status;
  std::string empty = "<zqdocument/>";
  ZQXMLInputDoc in = Input(empty);
  EXPECT_EQ(ZQPullSetEntryFromXML(&g_none, &in, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status), 2);
  EXPECT_EQ(status.First(), 9953);
}

// A form with fields and a view, a view of its own, a nested menu and a
// field of its own, written into one document, parsed, and read back equal.
PRIVATE_TEST(XMLLibraryChild, DefinitionsWrittenAreReadBackEqual) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);

  ZQPropStruct propItems[2] = {{20, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("label <&>")}}},
                               {7, {ZQDATA_TYPE_INTEGER, {.intVal = 12}}}};
  ZQPropList props{2, propItems};
  ZQPermissionStruct permItems[2] = {{3, 1}, {7, 2}};
  ZQPermissionList perms{2, permItems};
  ZQDisplayInstanceStruct displayItems[1] = {{536870913, props}};
  ZQDisplayInstanceList displays{props, 1, displayItems};
  ZQFieldInfoStruct fieldItems[2]{};
  fieldItems[0].fieldId = 8;
  strcpy(fieldItems[0].fieldName, "Short \"Description\"");
  fieldItems[0].fieldMap.fieldType = ZQFIELD_MAPPING_REGULAR;
  fieldItems[0].dataType = ZQDATA_TYPE_CHAR;
  fieldItems[0].option = 1;
  fieldItems[0].createMode = 2;
  fieldItems[0].defaultVal = {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("it's <new>")}};
  fieldItems[0].permList = perms;
  fieldItems[0].dInstanceList = displays;
  fieldItems[0].helpText = const_cast<char *>("help & more");
  fieldItems[0].timestamp = 1700000000;
  strcpy(fieldItems[0].owner, "Demo");
  fieldItems[1].fieldId = 536870920;
  strcpy(fieldItems[1].fieldName, "Count");
  fieldItems[1].dataType = ZQDATA_TYPE_INTEGER;
  fieldItems[1].defaultVal = {ZQDATA_TYPE_INTEGER, {.intVal = -5}};
  ZQFieldInfoList fields{2, fieldItems};
  ZQVuiInfoStruct vuiItems[1]{};
  vuiItems[0].vuiId = 536870913;
  strcpy(vuiItems[0].vuiName, "Default Admin View");
  vuiItems[0].vuiType = 1;
  vuiItems[0].dProperties = props;
  strcpy(vuiItems[0].locale, "en_US");
  vuiItems[0].changeDiary = const_cast<char *>("made\r\nthen changed");
  ZQVuiInfoList vuis{1, vuiItems};
  ZQInternalId subAdminItems[] = {5};
  ZQInternalIdList subAdmins{1, subAdminItems};
  ZQEntryListFieldStruct listItems[] = {{1, 15, " "}, {8, 40, "|"}};
  ZQEntryListFieldList listFields{2, listItems};
  ZQSortStruct sortItems[] = {{8, 2}};
  ZQSortList sortList{1, sortItems};
  ZQCompoundSchema regular{ZQSCHEMA_REGULAR, {}};

  ZQCharMenuItemStruct innerItems[2] = {{"Inner <one>", ZQMENU_TYPE_VALUE, {.menuValue = const_cast<char *>("1 & 1")}},
                                        {"Inner 'two'", ZQMENU_TYPE_VALUE, {.menuValue = const_cast<char *>("\"2\"")}}};
  ZQCharMenuStruct inner{ZQCHAR_MENU_LIST, {.menuList = {2, innerItems}}};
  ZQCharMenuItemStruct outerItems[2] = {{"Top", ZQMENU_TYPE_VALUE, {.menuValue = const_cast<char *>("top")}},
                                        {"Sub", ZQMENU_TYPE_MENU, {.childMenu = &inner}}};
  ZQCharMenuStruct menu{ZQCHAR_MENU_LIST, {.menuList = {2, outerItems}}};

  Output out;
  ASSERT_EQ(ZQSetDocHeaderToXML(&control, &out, &status), 0);
  ASSERT_EQ(ZQSetSchemaToXML(&control, &out, 0, nullptr, kForm, &regular, nullptr, &perms, &subAdmins, &listFields,
                             &sortList, nullptr, nullptr, "Default Admin View", "form help", 1700000001, "Demo",
                             "Admin", "diary <1>", &props, &fields, &vuis, "App", 1, &status), 0)
      << status.Text();
  ASSERT_EQ(ZQSetVUIToXML(&control, &out, 0, nullptr, kForm, &vuiItems[0], 0, 1, &status), 0) << status.Text();
  ASSERT_EQ(ZQSetMenuToXML(&control, &out, 0, nullptr, "Menu <&>", 2, &menu, "menu help", 5, "Demo", "Admin",
                           nullptr, nullptr, &status), 0) << status.Text();
  ASSERT_EQ(ZQSetFieldToXML(&control, &out, 0, nullptr, kForm, 8, "Short \"Description\"",
                            &fieldItems[0].fieldMap, ZQDATA_TYPE_CHAR, 1, 2, &fieldItems[0].defaultVal, &perms,
                            nullptr, &displays, "help & more", "Demo", nullptr, 1, &status), 0) << status.Text();
  ASSERT_EQ(ZQSetDocFooterToXML(&control, &out, &status), 0);

  std::string text = out.str();
  ZQXMLInputDoc in = Input(text);
  ZQXMLParsedStream stream{};
  ZQStructItemList objects{};
  ASSERT_EQ(ZQParseXMLDocument(&control, &in, nullptr, nullptr, &stream, &objects, &status), 0) << status.Text();
  ASSERT_EQ(objects.numItems, 4u);
  static const uint32_t kKinds[] = {ZQXML_OBJECT_SCHEMA, ZQXML_OBJECT_VUI, ZQXML_OBJECT_CHAR_MENU, ZQXML_OBJECT_FIELD};
  for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(objects.items[i].type, kKinds[i]) << i;
  EXPECT_STREQ(objects.items[2].name, "Menu <&>");
  FreeZQStructItemList(&objects, FALSE);

  auto expectProps = [&](const ZQPropList &got) {
    ASSERT_EQ(got.numItems, 2u);
    EXPECT_EQ(got.items[0].prop, 20u);
    EXPECT_STREQ(got.items[0].value.u.charVal, "label <&>");
    EXPECT_EQ(got.items[1].value.u.intVal, 12);
  };
  auto expectField = [&](const ZQFieldInfoStruct &f) {
    EXPECT_EQ(f.fieldId, 8u);
    EXPECT_STREQ(f.fieldName, "Short \"Description\"");
    EXPECT_EQ(f.fieldMap.fieldType, static_cast<uint32_t>(ZQFIELD_MAPPING_REGULAR));
    EXPECT_EQ(f.createMode, 2u);
    EXPECT_STREQ(f.defaultVal.u.charVal, "it's <new>");
    ASSERT_EQ(f.permList.numItems, 2u);
    EXPECT_EQ(f.permList.items[1].groupId, 7u);
    EXPECT_EQ(f.permList.items[1].permissions, 2u);
    expectProps(f.dInstanceList.commonProps);
    ASSERT_EQ(f.dInstanceList.numItems, 1u);
    EXPECT_EQ(f.dInstanceList.items[0].vui, 536870913u);
    expectProps(f.dInstanceList.items[0].props);
    EXPECT_STREQ(f.helpText, "help & more");
    EXPECT_STREQ(f.owner, "Demo");
  };
  {
    ZQNameType name = "", defaultVui = "", appOwner = "";
    ZQCompoundSchema compound{};
    ZQPermissionList groups{};
    ZQInternalIdList admins{};
    ZQEntryListFieldList list{};
    ZQSortList sort{};
    char *help = nullptr, *diary = nullptr;
    ZQTimestamp stamp = 0;
    ZQAccessNameType owner = "", lastChanged = "";
    ZQPropList gotProps{};
    ZQFieldInfoList gotFields{};
    ZQVuiInfoList gotVuis{};
    ASSERT_EQ(ZQGetSchemaFromXML(&control, &stream, kForm, name, &compound, nullptr, &groups, &admins, &list, &sort,
                                 nullptr, nullptr, defaultVui, &help, &stamp, owner, lastChanged, &diary, &gotProps,
                                 &gotFields, &gotVuis, appOwner, nullptr, nullptr, &status), 0) << status.Text();
    EXPECT_STREQ(name, kForm);
    EXPECT_EQ(compound.schemaType, static_cast<uint32_t>(ZQSCHEMA_REGULAR));
    EXPECT_EQ(groups.numItems, 2u);
    ASSERT_EQ(admins.numItems, 1u);
    EXPECT_EQ(admins.items[0], 5u);
    ASSERT_EQ(list.numItems, 2u);
    EXPECT_EQ(list.items[1].columnWidth, 40u);
    EXPECT_STREQ(list.items[1].separator, "|");
    EXPECT_STREQ(list.items[0].separator, " ");
    ASSERT_EQ(sort.numItems, 1u);
    EXPECT_EQ(sort.items[0].sortOrder, 2u);
    EXPECT_STREQ(defaultVui, "Default Admin View");
    EXPECT_STREQ(help, "form help");
    EXPECT_EQ(stamp, 1700000001);
    EXPECT_STREQ(lastChanged, "Admin");
    EXPECT_STREQ(diary, "diary <1>");
    EXPECT_STREQ(appOwner, "App");
    expectProps(gotProps);
    ASSERT_EQ(gotFields.numItems, 2u);
    expectField(gotFields.items[0]);
    EXPECT_EQ(gotFields.items[1].defaultVal.u.intVal, -5);
    ASSERT_EQ(gotVuis.numItems, 1u);
    EXPECT_STREQ(gotVuis.items[0].changeDiary, "made\r\nthen changed");
    FreeZQPermissionList(&groups, FALSE);
    FreeZQInternalIdList(&admins, FALSE);
    FreeZQEntryListFieldList(&list, FALSE);
    FreeZQSortList(&sort, FALSE);
    ZQFree(help);
    ZQFree(diary);
    FreeZQPropList(&gotProps, FALSE);
    FreeZQFieldInfoList(&gotFields, FALSE);
    FreeZQVuiInfoList(&gotVuis, FALSE);
  }
  {
    ZQVuiInfoStruct vui{};
    ASSERT_EQ(ZQGetVUIFromXML(&control, &stream, "Default Admin View", kForm, &vui, nullptr, nullptr, nullptr,
                              &status), 0) << status.Text();
    EXPECT_EQ(vui.vuiId, 536870913u);
    EXPECT_EQ(vui.vuiType, 1u);
    EXPECT_STREQ(vui.locale, "en_US");
    expectProps(vui.dProperties);
    ZQVuiInfoList one{1, static_cast<ZQVuiInfoStruct *>(ZQMalloc(sizeof vui))};
    one.items[0] = vui;
    FreeZQVuiInfoList(&one, FALSE);
  }
  {
    ZQNameType name = "";
    uint32_t refresh = 0;
    ZQCharMenuStruct got{};
    char *help = nullptr;
    ASSERT_EQ(ZQGetMenuFromXML(&control, &stream, "Menu <&>", name, &refresh, &got, &help, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, &status), 0) << status.Text();
    EXPECT_STREQ(name, "Menu <&>");
    EXPECT_EQ(refresh, 2u);
    EXPECT_STREQ(help, "menu help");
    ASSERT_EQ(got.menuType, static_cast<uint32_t>(ZQCHAR_MENU_LIST));
    ASSERT_EQ(got.u.menuList.numItems, 2u);
    EXPECT_STREQ(got.u.menuList.items[0].u.menuValue, "top");
    ASSERT_EQ(got.u.menuList.items[1].menuType, static_cast<uint32_t>(ZQMENU_TYPE_MENU));
    const ZQCharMenuStruct *sub = got.u.menuList.items[1].u.childMenu;
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->u.menuList.numItems, 2u);
    EXPECT_STREQ(sub->u.menuList.items[0].menuLabel, "Inner <one>");
    EXPECT_STREQ(sub->u.menuList.items[0].u.menuValue, "1 & 1");
    EXPECT_STREQ(sub->u.menuList.items[1].menuLabel, "Inner 'two'");
    EXPECT_STREQ(sub->u.menuList.items[1].u.menuValue, "\"2\"");
    FreeZQCharMenuStruct(&got, FALSE);
    ZQFree(help);
  }
  {
    ZQFieldInfoStruct f{};
    ASSERT_EQ(ZQGetFieldFromXML(&control, &stream, "Short \"Description\"", kForm, &f.fieldId, f.fieldName,
                                &f.fieldMap, &f.dataType, &f.option, &f.createMode, &f.defaultVal, &f.permList,
                                nullptr, &f.dInstanceList, &f.helpText, &f.timestamp, f.owner, f.lastChanged,
                                &f.changeDiary, &status), 0) << status.Text();
    expectField(f);
    FreeZQFieldInfoStruct(&f, FALSE);
  }
  // An object the document does not hold.
  ZQVuiInfoStruct none{};
  EXPECT_EQ(ZQGetVUIFromXML(&control, &stream, "No View", kForm, &none, nullptr, nullptr, nullptr, &status), 2);
  EXPECT_EQ(status.First(), 9953);
  FreeZQXMLParsedStream(&stream, FALSE);
  ZQTermination(&control, &status);
}

TEST(XMLLibrary, ThroughTheAPI) {
  std::string library = BuildFolder() + "\\xmlutil\\zqxmlutil63.dll";
  for (const char *child : {"EachEntryCallPushedIsPulledBack", "FilesAndTheObjectList",
                            "BadDocumentsAreRefused", "DefinitionsWrittenAreReadBackEqual",
                            "QueriesAndAttachmentsPushedArePulledBack",
                            "BadQualificationsAreRefused", "MenusOfEveryKindAreReadBack",
                            "FormsAndFieldsOfEveryKindAreReadBack", "DisplayPartsReadBackWithTheirInstancesOnly",
                            "MenuItemsOfOtherTypesAreRefused", "WorkflowObjectsAreReadBackEqual",
                            "ContainersMappingsAndPoolsAreReadBackEqual", "EntryDataOfAnotherWriterIsRead",
                            "WorkflowOfAnotherWriterIsRead", "BrokenObjectsAreRefusedAndOutputsKept",
                            "CallsOfARecordedSessionWriteTheirRows", "DocumentTypesAreRefusedInEveryEncoding",
                            "DocumentsWithoutATypeParseInEveryEncoding", "BytesNotInTheirEncodingAreRefused"}) {
    SCOPED_TRACE(child);
    PrivateRun run{{library}, {}, std::string("XMLLibraryChild.") + child};
    EXPECT_PRIVATE_RUN_PASSES(run);
  }
}

// The same library under code page 932: its own test run (CMakeLists.txt)
// asks for it; elsewhere it skips.
TEST(XMLLibrary, UnderCodePage932) {
  if (GetACP() != 932) GTEST_SKIP() << "code page " << GetACP();
  PrivateRun run{{BuildFolder() + "\\xmlutil\\zqxmlutil63.dll"}, {}, "XMLLibraryChild.JapaneseTextKeepsEveryCharacter"};
  EXPECT_PRIVATE_RUN_PASSES(run);
}

}  // namespace xmlutiltest

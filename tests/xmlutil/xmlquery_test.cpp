// The XML library's queries and attachments: the get of an attachment (a
// file name or the bytes themselves) and both entry queries pushed and
// pulled back, with a qualification that holds every kind of operand;
// query, SQL, search-style and data dictionary menus read back; a
// qualification the format cannot hold, or a document whose qualification
// is broken or nested without end, is refused and leaves the outputs empty.
// Run privately by xmlutil_test.cpp's driver, beside a copy of the library.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "privaterun.h"
#include "xmlcases.h"
#include "zqapi.h"

namespace xmlquerytest {

// The API's own text of a qualification: equal texts, equal trees.
std::string Encoded(ZQControlStruct *control, ZQQualifierStruct *q) {
  char *text = nullptr;
  Status status;
  EXPECT_EQ(ZQEncodeZQQualifierStruct(control, q, &text, &status), 0) << status.Text();
  std::string out = text ? text : "(none)";
  ZQFree(text);
  return out;
}

struct Query {
  ZQNameType form = "sentinel";
  ZQQualifierStruct qualifier{};
  ZQEntryListFieldList fields{};
  ZQSortList sort{};
  uint32_t first = 99, max = 99, matches = 99;
  ZQStatusList callStatus{};
  ~Query() {
    FreeZQQualifierStruct(&qualifier, FALSE);
    FreeZQEntryListFieldList(&fields, FALSE);
    FreeZQSortList(&sort, FALSE);
    FreeZQStatusList(&callStatus, FALSE);
  }
};

PRIVATE_TEST(XMLLibraryChild, QueriesAndAttachmentsPushedArePulledBack) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  Qualification q;
  Values values;
  CallStatus callStatus;
  ZQEntryIdType ids[2] = {"000000000000001", "000000000000002"};
  ZQEntryListFieldStruct listItems[2] = {{8, 20, "|"}, {1, 15, "<&>"}};
  ZQEntryListFieldList listFields{2, listItems};
  ZQSortStruct sortItems[2] = {{8, ZQSORT_DESCENDING}, {1, ZQSORT_ASCENDING}};
  ZQSortList sortList{2, sortItems};

  // With fields: the first entry has values, the second none.
  {
    ZQEntryListFieldValueStruct found[2] = {{{1, &ids[0]}, &values}, {{1, &ids[1]}, nullptr}};
    ZQEntryListFieldValueList entries{2, found};
    Output out;
    ASSERT_EQ(ZQPushGetListEntryWithFieldsToXML(&g_none, &out, ZQXML_WITH_HEADER, nullptr, kForm, &q.root,
                                                &listFields, &sortList, 5, 10, &entries, 42, &callStatus, &status),
              0) << status.Text();
    std::string text = out.str();
    ZQXMLInputDoc in = Input(text);
    Query got;
    ZQEntryListFieldValueList gotEntries{};
    ASSERT_EQ(ZQPullGetListEntryWithFieldsFromXML(&g_none, &in, got.form, &got.qualifier, &got.fields, &got.sort,
                                                  &got.first, &got.max, &gotEntries, &got.matches, &got.callStatus,
                                                  &status), 0) << status.Text() << text;
    EXPECT_STREQ(got.form, kForm);
    EXPECT_EQ(Encoded(&control, &got.qualifier), Encoded(&control, &q.root));
    ASSERT_EQ(got.fields.numItems, 2u);
    EXPECT_EQ(got.fields.items[1].fieldId, 1u);
    EXPECT_EQ(got.fields.items[1].columnWidth, 15u);
    EXPECT_STREQ(got.fields.items[1].separator, "<&>");
    ASSERT_EQ(got.sort.numItems, 2u);
    EXPECT_EQ(got.sort.items[0].fieldId, 8u);
    EXPECT_EQ(got.sort.items[0].sortOrder, static_cast<uint32_t>(ZQSORT_DESCENDING));
    EXPECT_EQ(got.first, 5u);
    EXPECT_EQ(got.max, 10u);
    EXPECT_EQ(got.matches, 42u);
    ExpectSameStatus(got.callStatus, callStatus);
    ASSERT_EQ(gotEntries.numItems, 2u);
    EXPECT_STREQ(gotEntries.items[1].entryId.items[0], "000000000000002");
    ASSERT_NE(gotEntries.items[0].entryValues, nullptr);
    ExpectSameValues(*gotEntries.items[0].entryValues, values);
    EXPECT_EQ(gotEntries.items[1].entryValues, nullptr);
    FreeZQEntryListFieldValueList(&gotEntries, FALSE);
  }
  // Short descriptions, inside an application block; no qualification
  // pushed reads back as the empty one.
  {
    ZQEntryListStruct found[2] = {{{1, &ids[0]}, const_cast<char *>("caf\xE9 <&> 'x'")}, {{1, &ids[1]}, nullptr}};
    ZQEntryListList entries{2, found};
    Output out;
    ASSERT_EQ(ZQPushGetListEntryToXML(&g_none, &out, ZQXML_WITH_HEADER, "App", kForm, nullptr, nullptr, nullptr, 0,
                                      0, &entries, 2, nullptr, &status), 0) << status.Text();
    std::string text = out.str();
    ZQXMLInputDoc in = Input(text);
    Query got;
    got.qualifier.operation = ZQCOND_AND;  // overwritten
    ZQEntryListList gotEntries{};
    ASSERT_EQ(ZQPullGetListEntryFromXML(&g_none, &in, got.form, &got.qualifier, &got.fields, &got.sort, &got.first,
                                        &got.max, &gotEntries, &got.matches, &got.callStatus, &status), 0)
        << status.Text() << text;
    EXPECT_EQ(got.qualifier.operation, static_cast<uint32_t>(ZQCOND_NONE));
    EXPECT_EQ(got.fields.numItems, 0u);
    EXPECT_EQ(got.matches, 2u);
    ASSERT_EQ(gotEntries.numItems, 2u);
    EXPECT_STREQ(gotEntries.items[0].shortDesc, "caf\xE9 <&> 'x'");
    EXPECT_EQ(gotEntries.items[1].shortDesc, nullptr);
    EXPECT_STREQ(gotEntries.items[1].entryId.items[0], "000000000000002");
    FreeZQEntryListList(&gotEntries, FALSE);
  }
  // Attachments: a file name, bytes of every value, no bytes.
  unsigned char bytes[256];
  for (int i = 0; i < 256; i++) bytes[i] = static_cast<unsigned char>(i);
  ZQLocStruct file{ZQLOC_FILENAME, {.filename = const_cast<char *>("C:\\dir\\caf\xE9 <1>.txt")}};
  ZQLocStruct buffer{ZQLOC_BUFFER, {.buf = {256, bytes}}}, empty{ZQLOC_BUFFER, {.buf = {0, nullptr}}};
  for (const ZQLocStruct *loc : {&file, &buffer, &empty}) {
    SCOPED_TRACE(loc == &file ? "file" : loc == &buffer ? "buffer" : "empty");
    ZQEntryIdList entryId{1, ids};
    Output out;
    ASSERT_EQ(ZQPushGetEntryBlobToXML(&g_none, &out, ZQXML_WITH_HEADER, nullptr, kForm, &entryId, 536870920, loc,
                                      &callStatus, &status), 0) << status.Text();
    std::string text = out.str();
    ZQXMLInputDoc in = Input(text);
    ZQNameType form = "";
    ZQEntryIdList gotId{};
    ZQInternalId fieldId = 0;
    ZQLocStruct gotLoc{};
    ZQStatusList gotStatus{};
    ASSERT_EQ(ZQPullGetEntryBlobFromXML(&g_none, &in, form, &gotId, &fieldId, &gotLoc, &gotStatus, &status), 0)
        << status.Text() << text;
    EXPECT_STREQ(form, kForm);
    ASSERT_EQ(gotId.numItems, 1u);
    EXPECT_EQ(fieldId, 536870920u);
    ASSERT_EQ(gotLoc.locType, loc->locType);
    if (loc == &file) {
      EXPECT_STREQ(gotLoc.u.filename, loc->u.filename);
    } else {
      ASSERT_EQ(gotLoc.u.buf.bufSize, loc->u.buf.bufSize);
      if (loc->u.buf.bufSize) {
        EXPECT_EQ(memcmp(gotLoc.u.buf.buffer, bytes, 256), 0);
      }
    }
    ExpectSameStatus(gotStatus, callStatus);
    FreeZQEntryIdList(&gotId, FALSE);
    FreeZQLocStruct(&gotLoc, FALSE);
    FreeZQStatusList(&gotStatus, FALSE);
  }
  EXPECT_EQ(status.numItems, 0u);
  ZQTermination(&control, &status);
}

// Menus of every kind but lists and files (which the definitions case
// covers), written into one document, parsed and read back.
PRIVATE_TEST(XMLLibraryChild, MenusOfEveryKindAreReadBack) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  Qualification q;
  ZQCharMenuStruct query{ZQCHAR_MENU_QUERY, {}};
  ZQCharMenuQueryStruct &mq = query.u.menuQuery;
  strcpy(mq.schema, "Sites <&>");
  strcpy(mq.server, "srv");
  mq.qualifier = q.root;
  ZQInternalId labels[5] = {8, 0, 536870913, 0, 2};
  memcpy(mq.labelField, labels, sizeof labels);
  mq.valueField = 536870913;
  mq.sortOnLabel = 1;
  strcpy(mq.sampleSchema, "Sample");
  strcpy(mq.sampleServer, "sample-srv");
  ZQCharMenuStruct sql{ZQCHAR_MENU_SQL, {}};
  strcpy(sql.u.menuSQL.server, "db");
  sql.u.menuSQL.sqlCommand = const_cast<char *>("SELECT a, b FROM t WHERE c < 'x' AND d > \"y\"");
  int32_t indexes[5] = {1, 2, -1, 0, 0};
  memcpy(sql.u.menuSQL.labelIndex, indexes, sizeof indexes);
  sql.u.menuSQL.valueIndex = 2;
  Values values;
  ZQFieldValueStruct parameter{536870914, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("p & q")}}};
  ZQQualifierStruct externs[2] = {q.likeQ, q.fromField};
  ZQCharMenuStruct ss{ZQCHAR_MENU_SS, {}};
  strcpy(ss.u.menuSS.menuName, "Search <menu>");
  ss.u.menuSS.keywordList = values;
  ss.u.menuSS.parameterList = {1, &parameter};
  ss.u.menuSS.externList = {2, externs};
  ss.u.menuSS.server = const_cast<char *>("ss-srv");
  ss.u.menuSS.schema = const_cast<char *>("SS Form");
  ZQCharMenuStruct ddForm{ZQCHAR_MENU_DATA_DICTIONARY, {}}, ddField{ZQCHAR_MENU_DATA_DICTIONARY, {}};
  strcpy(ddForm.u.menuDD.server, "dd-srv");
  ddForm.u.menuDD.nameType = 2;
  ddForm.u.menuDD.valueFormat = 3;
  ddForm.u.menuDD.structType = ZQCHAR_MENU_DD_FORM;
  ddForm.u.menuDD.u.formDefn = {ZQSCHEMA_DIALOG, 1};
  ddField.u.menuDD = ddForm.u.menuDD;
  ddField.u.menuDD.structType = ZQCHAR_MENU_DD_FIELD;
  ddField.u.menuDD.u.fieldDefn.fieldType = 7;
  strcpy(ddField.u.menuDD.u.fieldDefn.schema, "Fields of <this>");

  const struct {
    const char *name;
    ZQCharMenuStruct *menu;
  } kMenus[] = {{"Query", &query}, {"SQL", &sql}, {"Search", &ss}, {"Forms", &ddForm}, {"Fields", &ddField}};
  Output out;
  ASSERT_EQ(ZQSetDocHeaderToXML(&control, &out, &status), 0);
  for (const auto &m : kMenus)
    ASSERT_EQ(ZQSetMenuToXML(&control, &out, 0, nullptr, m.name, 1, m.menu, nullptr, 0, nullptr, nullptr, nullptr,
                             nullptr, &status), 0) << m.name << " " << status.Text();
  ASSERT_EQ(ZQSetDocFooterToXML(&control, &out, &status), 0);
  std::string text = out.str();
  ZQXMLInputDoc in = Input(text);
  ZQXMLParsedStream stream{};
  ASSERT_EQ(ZQParseXMLDocument(&control, &in, nullptr, nullptr, &stream, nullptr, &status), 0) << status.Text();
  for (const auto &m : kMenus) {
    SCOPED_TRACE(m.name);
    ZQCharMenuStruct got{};
    ASSERT_EQ(ZQGetMenuFromXML(&control, &stream, m.name, nullptr, nullptr, &got, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, &status), 0) << status.Text() << text;
    ASSERT_EQ(got.menuType, m.menu->menuType);
    const ZQCharMenuStruct &want = *m.menu;
    switch (want.menuType) {
      case ZQCHAR_MENU_QUERY:
        EXPECT_STREQ(got.u.menuQuery.schema, mq.schema);
        EXPECT_STREQ(got.u.menuQuery.server, mq.server);
        EXPECT_EQ(Encoded(&control, &got.u.menuQuery.qualifier), Encoded(&control, &q.root));
        EXPECT_EQ(memcmp(got.u.menuQuery.labelField, labels, sizeof labels), 0);
        EXPECT_EQ(got.u.menuQuery.valueField, mq.valueField);
        EXPECT_EQ(got.u.menuQuery.sortOnLabel, 1);
        EXPECT_STREQ(got.u.menuQuery.sampleSchema, "Sample");
        EXPECT_STREQ(got.u.menuQuery.sampleServer, "sample-srv");
        break;
      case ZQCHAR_MENU_SQL:
        EXPECT_STREQ(got.u.menuSQL.server, "db");
        EXPECT_STREQ(got.u.menuSQL.sqlCommand, sql.u.menuSQL.sqlCommand);
        EXPECT_EQ(memcmp(got.u.menuSQL.labelIndex, indexes, sizeof indexes), 0);
        EXPECT_EQ(got.u.menuSQL.valueIndex, 2);
        break;
      case ZQCHAR_MENU_SS:
        EXPECT_STREQ(got.u.menuSS.menuName, "Search <menu>");
        ExpectSameValues(got.u.menuSS.keywordList, values);
        ExpectSameValues(got.u.menuSS.parameterList, ss.u.menuSS.parameterList);
        ASSERT_EQ(got.u.menuSS.externList.numItems, 2u);
        for (int i = 0; i < 2; i++)
          EXPECT_EQ(Encoded(&control, &got.u.menuSS.externList.items[i]), Encoded(&control, &externs[i])) << i;
        EXPECT_STREQ(got.u.menuSS.server, "ss-srv");
        EXPECT_STREQ(got.u.menuSS.schema, "SS Form");
        break;
      default:
        EXPECT_STREQ(got.u.menuDD.server, "dd-srv");
        EXPECT_EQ(got.u.menuDD.nameType, 2u);
        EXPECT_EQ(got.u.menuDD.valueFormat, 3u);
        ASSERT_EQ(got.u.menuDD.structType, want.u.menuDD.structType);
        if (want.u.menuDD.structType == ZQCHAR_MENU_DD_FORM) {
          EXPECT_EQ(got.u.menuDD.u.formDefn.schemaType, static_cast<uint32_t>(ZQSCHEMA_DIALOG));
          EXPECT_EQ(got.u.menuDD.u.formDefn.includeHidden, 1);
        } else {
          EXPECT_EQ(got.u.menuDD.u.fieldDefn.fieldType, 7u);
          EXPECT_STREQ(got.u.menuDD.u.fieldDefn.schema, "Fields of <this>");
        }
    }
    FreeZQCharMenuStruct(&got, FALSE);
  }
  // A menu of a kind the API does not have is refused, both ways.
  ZQCharMenuStruct odd{9, {}};
  Output none;
  Status refused;
  EXPECT_EQ(ZQSetMenuToXML(&control, &none, 0, nullptr, "Odd", 1, &odd, nullptr, 0, nullptr, nullptr, nullptr,
                           nullptr, &refused), 2);
  EXPECT_EQ(refused.First(), 9955);
  EXPECT_EQ(none.u.charBuffer, nullptr);
  FreeZQXMLParsedStream(&stream, FALSE);
  EXPECT_EQ(status.numItems, 0u);
  ZQTermination(&control, &status);
}

// A query document around a qualifier element.
std::string QueryDocument(const std::string &qualifier) {
  return "<zqdocument><entryCall call=\"getListEntry\"><form>F</form>" + qualifier +
         "<entries><entry><entryId><id>1</id></entryId></entry></entries><numMatches>1</numMatches>"
         "</entryCall></zqdocument>";
}

std::string Nested(int depth) {
  std::string q = "<qualifier op=\"5\">1</qualifier>";
  for (int i = 0; i < depth; i++) q = "<qualifier op=\"3\">" + q + "</qualifier>";
  return q;
}

PRIVATE_TEST(XMLLibraryChild, BadQualificationsAreRefused) {
  static const std::string kField = "<operand tag=\"1\">8</operand>";
  const struct {
    const char *what;
    std::string qualifier;
    int32_t message;  // 0: read
  } kCases[] = {
      {"sound", "<qualifier op=\"4\"><relOp op=\"1\">" + kField + kField + "</relOp></qualifier>", 0},
      {"nested deep enough", Nested(150), 0},
      {"unknown operation", "<qualifier op=\"9\"/>", 9955},
      {"and with one side", "<qualifier op=\"1\">" + Nested(0) + "</qualifier>", 9953},
      {"relation with one operand", "<qualifier op=\"4\"><relOp op=\"1\">" + kField + "</relOp></qualifier>", 9953},
      {"unknown operand", "<qualifier op=\"4\"><relOp op=\"1\">" + kField + "<operand tag=\"77\">1</operand></relOp></qualifier>", 9955},
      {"value without type", "<qualifier op=\"4\"><relOp op=\"1\">" + kField + "<operand tag=\"2\"><value>1</value></operand></relOp></qualifier>", 9953},
      {"broken deep inside", "<qualifier op=\"2\">" + Nested(3) + "<qualifier op=\"3\"><qualifier op=\"4\"><relOp op=\"1\">" +
                                  kField + "<operand tag=\"6\"><currencyField id=\"1\" part=\"4\">TOOLONG</currencyField></operand></relOp></qualifier></qualifier></qualifier>", 9955},
      {"nested without end", Nested(230), 9955},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    std::string text = QueryDocument(c.qualifier);
    ZQXMLInputDoc in = Input(text);
    Status status;
    Query got;
    ZQEntryListList entries{};
    EXPECT_EQ(ZQPullGetListEntryFromXML(&g_none, &in, got.form, &got.qualifier, nullptr, nullptr, nullptr, nullptr,
                                        &entries, &got.matches, nullptr, &status), c.message ? 2 : 0) << status.Text();
    if (!c.message) {
      EXPECT_NE(got.qualifier.operation, static_cast<uint32_t>(ZQCOND_NONE));
      EXPECT_EQ(entries.numItems, 1u);
    } else {
      EXPECT_EQ(status.First(), c.message) << status.Text();
      EXPECT_EQ(got.qualifier.operation, static_cast<uint32_t>(ZQCOND_NONE));
      EXPECT_STREQ(got.form, "");
      EXPECT_EQ(entries.numItems, 0u);
    }
    FreeZQEntryListList(&entries, FALSE);
  }
  // What the format cannot hold is not written.
  ZQRelOpStruct odd{ZQREL_OP_EQUAL, {77, {}}, {ZQFIELD, {.fieldId = 1}}};
  ZQQualifierStruct oddQ{ZQCOND_REL_OP, {.relOp = &odd}};
  Output out;
  Status status;
  EXPECT_EQ(ZQPushGetListEntryToXML(&g_none, &out, 0, nullptr, "F", &oddQ, nullptr, nullptr, 0, 0, nullptr, 0,
                                    nullptr, &status), 2);
  EXPECT_EQ(status.First(), 9955);
  EXPECT_EQ(out.u.charBuffer, nullptr);
}

// A list menu's items are values or submenus, the two kinds the API's
// Free releases: an item of any other type is refused, and the menu comes
// back empty.
PRIVATE_TEST(XMLLibraryChild, MenuItemsOfOtherTypesAreRefused) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  static const struct {
    const char *type;
    int rc;
  } kCases[] = {{"1", 0}, {"0", 2}, {"3", 2}, {"7", 2}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.type);
    std::string text = "<zqdocument><menu name=\"M\"><charMenu type=\"1\">"
                       "<item label=\"a\" type=\"1\">first</item><item label=\"b\" type=\"";
    text.append(c.type).append("\">second</item></charMenu></menu></zqdocument>");
    ZQXMLInputDoc in = Input(text);
    ZQXMLParsedStream stream{};
    ASSERT_EQ(ZQParseXMLDocument(&control, &in, nullptr, nullptr, &stream, nullptr, &status), 0) << status.Text();
    Status read;
    ZQCharMenuStruct got{};
    EXPECT_EQ(ZQGetMenuFromXML(&control, &stream, "M", nullptr, nullptr, &got, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, &read), c.rc) << read.Text();
    if (c.rc == 0) {
      ASSERT_EQ(got.u.menuList.numItems, 2u);
      EXPECT_STREQ(got.u.menuList.items[1].u.menuValue, "second");
    } else {
      EXPECT_EQ(read.First(), 9955);
      EXPECT_EQ(got.menuType, 0u);
    }
    FreeZQCharMenuStruct(&got, FALSE);
    FreeZQXMLParsedStream(&stream, FALSE);
  }
  ZQTermination(&control, &status);
}

}  // namespace xmlquerytest

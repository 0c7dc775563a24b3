// Form and field definitions on the wire: the arms each protocol form has,
// fixed-width members (index ids, table names) byte for byte, the members a
// procedure record drops for older protocols, and every new reply refused
// when cut short, keeping nothing.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "wirerecord.h"
#include "zqheap.h"
#include "zqxdrfield.h"
#include "zqxdrschema.h"

namespace deftest {

using wiretest::CutEverywhere;
using wiretest::Decode;
using wiretest::Encode;
using wiretest::EncodeWith;
using wiretest::Name;
using wiretest::WireState;

template <typename C>
std::string Control(bool_t (*code)(XDR *, C *)) {
  C c{};
  return EncodeWith(code, c);
}

std::string Words(int n, const char *word = "00000000") {
  std::string s;
  for (int i = 0; i < n; i++) s += (i ? " " : "") + std::string(word);
  return s;
}

typedef bool_t (*LimitCoder)(XDR *, ZQFieldLimitStruct *);
const LimitCoder kLimitForms[] = {xdr_ZQFieldLimitStructV7, xdr_ZQFieldLimitStructV8, xdr_ZQFieldLimitStruct};

// Data types without an arm fail in every form; date and time and 9 are a
// bare word; currency, date, view and display have no protocol-7 arm.
TEST(WireDef, FieldLimitArmsPerForm) {
  WireState state;
  static const struct {
    uint32_t dataType;
    const char *want[3];  // protocols 7, 8 and 10
  } kCases[] = {
      {ZQDATA_TYPE_TIME_OF_DAY, {"FAIL", "FAIL", "FAIL"}},
      {1, {"FAIL", "FAIL", "FAIL"}},
      {40, {"FAIL", "FAIL", "FAIL"}},
      {ZQDATA_TYPE_TIME, {"00000007", "00000007", "00000007"}},
      {ZQDATA_TYPE_BYTES, {"00000009", "00000009", "00000009"}},
      {ZQDATA_TYPE_NULL, {"00000000", "00000000", "00000000"}},
      {ZQDATA_TYPE_DATE, {"FAIL", "0000000d 00000000 00000000", "0000000d 00000000 00000000"}},
      {ZQDATA_TYPE_VIEW, {"FAIL", "0000002a 00000000", "0000002a 00000000"}},
      {ZQDATA_TYPE_DISPLAY, {"FAIL", "0000002b 00000000", "0000002b 00000000"}},
      {ZQDATA_TYPE_COLUMN, {"00000022 00000001 00000002 00000004", "00000022 00000001 00000002 00000003 00000004",
                            "00000022 00000001 00000002 00000003 00000004"}},
  };
  for (const auto &c : kCases) {
    for (int f = 0; f < 3; f++) {
      SCOPED_TRACE(testing::Message() << "type " << c.dataType << " form " << f);
      ZQFieldLimitStruct l{};
      l.dataType = c.dataType;
      if (c.dataType == ZQDATA_TYPE_COLUMN) l.u.columnLimits = {1, 2, 3, 4};
      EXPECT_EQ(EncodeWith(kLimitForms[f], l), c.want[f]);
    }
  }
}

// Protocol 7 lists selection values as names of 31 bytes; later protocols
// send the style and names of 255; a style without an arm fails.
TEST(WireDef, SelectionLimitPerForm) {
  WireState state;
  ZQNameType names[2] = {"Low", "High"};
  ZQFieldLimitStruct l{};
  l.dataType = ZQDATA_TYPE_ENUM;
  l.u.enumLimits.listStyle = ZQENUM_STYLE_REGULAR;
  l.u.enumLimits.u.regularList = {2, names};
  EXPECT_EQ(EncodeWith(xdr_ZQFieldLimitStructV7, l),
            "00000006 00000002 " + Name("Low", 31) + " " + Name("High", 31));
  std::string v8 = "00000006 00000001 00000002 " + Name("Low", 255) + " " + Name("High", 255);
  EXPECT_EQ(EncodeWith(xdr_ZQFieldLimitStructV8, l), v8);
  EXPECT_EQ(EncodeWith(xdr_ZQFieldLimitStruct, l), v8);
  l.u.enumLimits.listStyle = 0;
  EXPECT_EQ(EncodeWith(xdr_ZQFieldLimitStructV8, l), "FAIL");
  EXPECT_EQ(EncodeWith(xdr_ZQFieldLimitStructV7, l), "FAIL");

  ZQFieldLimitStruct back{};
  ASSERT_TRUE(Decode("00000008 00000001 " + Name("On", 31), [&](XDR *x) { return xdr_ZQFieldLimitStructV7(x, &back); }));
  EXPECT_EQ(back.u.maskLimits.listStyle, uint32_t(ZQENUM_STYLE_REGULAR));
  ASSERT_EQ(back.u.maskLimits.u.regularList.numItems, 1u);
  EXPECT_STREQ(back.u.maskLimits.u.regularList.items[0], "On");
  wiretest::Free(xdr_ZQFieldLimitStructV7, &back);
}

// All sixteen id words travel whatever the count; protocols 10 and 11 add
// the name and a word; seventeen fields have no coding either way.
TEST(WireDef, IndexSendsSixteenIdsAndRefusesSeventeen) {
  WireState state;
  ZQIndexStruct i{};
  i.numFields = 3;
  i.fieldIds[0] = 1;
  i.fieldIds[1] = 2;
  i.fieldIds[2] = 0x20000001;
  i.unique = 1;
  strcpy(i.indexName, "byName");
  std::string v7 = "00000003 00000001 00000002 20000001 " + Words(13) + " 00000001";
  EXPECT_EQ(EncodeWith(xdr_ZQIndexStructV7, i), v7);
  EXPECT_EQ(EncodeWith(xdr_ZQIndexStruct, i), v7 + " " + Name("byName", 255) + " 00000000");

  i.numFields = 17;
  EXPECT_EQ(EncodeWith(xdr_ZQIndexStructV7, i), "FAIL");
  EXPECT_EQ(EncodeWith(xdr_ZQIndexStruct, i), "FAIL");
  ZQIndexList back{};
  EXPECT_FALSE(Decode("00000001 00000011 " + Words(16) + " 00000000",
                      [&](XDR *x) { return xdr_ZQIndexListV7(x, &back); }));
  EXPECT_EQ(back.items, nullptr);
}

// Kinds that carry nothing send their word alone; a view's table name is
// 256 units of 4 bytes; kind 6 has no arm.
TEST(WireDef, FormKindsPerForm) {
  WireState state;
  ZQCompoundSchema c{};
  for (uint32_t kind : {ZQSCHEMA_REGULAR, ZQSCHEMA_DIALOG}) {
    c.schemaType = kind;
    std::string want = "0000000" + std::to_string(kind);
    EXPECT_EQ(EncodeWith(xdr_ZQCompoundSchemaV7, c), want);
    EXPECT_EQ(EncodeWith(xdr_ZQCompoundSchema, c), want);
  }
  c.schemaType = 6;
  EXPECT_EQ(EncodeWith(xdr_ZQCompoundSchemaV7, c), "FAIL");
  EXPECT_EQ(EncodeWith(xdr_ZQCompoundSchema, c), "FAIL");

  c.schemaType = ZQSCHEMA_VIEW;
  strcpy(c.u.view.tableName, "ab");
  strcpy(c.u.view.keyField, "Key");
  std::string table = "00000061 00000062 " + Words(254);
  EXPECT_EQ(EncodeWith(xdr_ZQCompoundSchema, c), "00000003 " + table + " " + Name("Key", 255));
  EXPECT_EQ(EncodeWith(xdr_ZQCompoundSchemaV7, c), "00000003 " + table + " " + Name("Key", 31) + " 00000000");

  ZQCompoundSchema back{};
  ASSERT_TRUE(Decode("00000003 " + table + " " + Name("Key", 31) + " 00000002 78790000",
                     [&](XDR *x) { return xdr_ZQCompoundSchemaV7(x, &back); }));
  EXPECT_STREQ(back.u.view.tableName, "ab");
  EXPECT_STREQ(back.u.view.keyField, "Key");
}

// The archive destination is a union on the type: 3 carries the form name,
// 4 and 8 a path, 5 has no arm.
TEST(WireDef, ArchiveDestinationPerType) {
  WireState state;
  ZQArchiveInfoWire a{};
  a.enable = 1;
  a.options = 3;
  a.archiveType = 3;
  strcpy(a.u.formName, "Old");
  strcpy(a.archiveFrom, "Src");
  const std::string tail = Words(4) + " 00000000 " + Name("Src", 255);
  EXPECT_EQ(EncodeWith(xdr_ZQArchiveInfoStruct, a), "00000001 00000003 00000003 " + Name("Old", 255) + " " + tail);
  a.archiveType = 2;
  EXPECT_EQ(EncodeWith(xdr_ZQArchiveInfoStruct, a), "00000001 00000003 00000002 " + tail);
  a.archiveType = 5;
  EXPECT_EQ(EncodeWith(xdr_ZQArchiveInfoStruct, a), "FAIL");
  a.archiveType = ZQARCHIVE_FILE_XML;
  a.u.dirPath = const_cast<char *>("/a");
  EXPECT_EQ(EncodeWith(xdr_ZQArchiveInfoStruct, a), "00000001 00000003 00000004 00000002 2f610000 " + tail);
}

// Vendor mappings start with protocol 8, kind 5 with protocol 10.
TEST(WireDef, FieldMappingKindsPerForm) {
  WireState state;
  typedef bool_t (*Coder)(XDR *, ZQFieldMappingStruct *);
  const Coder forms[] = {xdr_ZQFieldMappingStructV7, xdr_ZQFieldMappingStructV8, xdr_ZQFieldMappingStruct};
  static const struct {
    uint32_t kind;
    bool ok[3];
  } kCases[] = {
      {ZQFIELD_MAPPING_REGULAR, {true, true, true}}, {ZQFIELD_MAPPING_JOIN, {true, true, true}},
      {ZQFIELD_MAPPING_VIEW, {true, true, true}},    {ZQFIELD_MAPPING_VENDOR, {false, true, true}},
      {ZQFIELD_MAPPING_NAMED, {false, false, true}}, {6, {false, false, false}},
  };
  for (const auto &c : kCases) {
    for (int f = 0; f < 3; f++) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << " form " << f);
      ZQFieldMappingStruct m{};
      m.fieldType = c.kind;
      EXPECT_EQ(EncodeWith(forms[f], m) != "FAIL", c.ok[f]);
    }
  }
  ZQFieldMappingStruct view{};
  view.fieldType = ZQFIELD_MAPPING_VIEW;
  strcpy(view.u.view.fieldName, "col");
  EXPECT_EQ(EncodeWith(xdr_ZQFieldMappingStructV7, view), "00000003 " + Name("col", 31));
  EXPECT_EQ(EncodeWith(xdr_ZQFieldMappingStructV8, view), "00000003 " + Name("col", 255));
}

// Members older protocols lack: the set-field mapping (7), the get-several
// time word (7), the list's field ids (7) and properties (below 10). The
// delete option travels in every form.
TEST(WireDef, RequestMembersPerProtocol) {
  WireState state;
  const std::string c7 = Control(xdr_ZQControlStructV7), c11 = Control(xdr_ZQControlStruct);
  const std::string form = "00000004 44656d6f";

  ZQSetFieldRequestV7 set{};
  set.schema = const_cast<char *>("Demo");
  set.fieldId = 8;
  set.changeMask = 2;
  set.fieldMap.fieldType = ZQFIELD_MAPPING_REGULAR;
  set.option = 1;
  // option, create mode, null default, no permissions, no limit, no
  // display properties (two counts), three empty texts
  const std::string setTail = "00000001 " + Words(9);
  EXPECT_EQ(EncodeWith(xdr_SetFieldRequestV7, set), c7 + " " + form + " 00000008 00000000 00000002 " + setTail);
  EXPECT_EQ(EncodeWith(xdr_SetFieldRequestV8, set),
            c7 + " " + form + " 00000008 00000000 00000002 00000001 " + setTail);

  ZQInternalId ids[] = {1, 2};
  ZQGetMultipleFieldsRequestV7 multi{};
  multi.schema = const_cast<char *>("Demo");
  multi.fieldIds = {2, ids};
  multi.wanted = 1;
  const std::string multi7 = c7 + " " + form + " 00000002 00000001 00000002 00000001";
  EXPECT_EQ(EncodeWith(xdr_GetMultipleFieldsRequestV7, multi), multi7);
  EXPECT_EQ(EncodeWith(xdr_GetMultipleFieldsRequestV8, multi), multi7 + " 00000000");

  ZQPropStruct prop{5, {ZQDATA_TYPE_INTEGER, {.intVal = 1}}};
  ZQGetListSchemaRequestV7 list{};
  list.changedSince = 9;
  list.schemaType = 1;
  list.fieldIds = {2, ids};
  list.objProps = {1, &prop};
  const std::string list7 = c7 + " 00000009 00000000 00000001";
  EXPECT_EQ(EncodeWith(xdr_GetListSchemaRequestV7, list), list7);
  EXPECT_EQ(EncodeWith(xdr_GetListSchemaRequestV8, list), list7 + " 00000002 00000001 00000002");
  EXPECT_EQ(EncodeWith(xdr_GetListSchemaRequestV10, list),
            list7 + " 00000002 00000001 00000002 00000001 00000005 00000002 00000001");

  ZQDeleteSchemaRequestV7 del{};
  del.schema = const_cast<char *>("Demo");
  del.option = 2;
  EXPECT_EQ(EncodeWith(xdr_DeleteSchemaRequestV7, del), c7 + " " + form + " 00000002");
  EXPECT_EQ(EncodeWith(xdr_DeleteSchemaRequestV8, del), c7 + " " + form + " 00000002");
  ZQDeleteSchemaRequest del11{};
  del11.schema = const_cast<char *>("Demo");
  del11.option = 2;
  EXPECT_EQ(EncodeWith(xdr_DeleteSchemaRequest, del11), c11 + " " + form + " 00000002");
}

// ---- replies cut short ----

ZQPermissionStruct g_perms[] = {{3, 2}, {4, 1}};
ZQInternalId g_ids[] = {1, 536870913};
ZQPropStruct g_props[] = {{20, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("x")}}}};
ZQDisplayInstanceStruct g_instances[] = {{7, {1, g_props}}};
ZQEntryListFieldStruct g_listFields[] = {{8, 10, " "}};
ZQSortStruct g_sorts[] = {{8, 1}};
ZQIndexStruct g_indexes[] = {{2, {1, 8}, 1, "ix", 0}};
ZQRelatedObjectStruct g_objects[] = {{1, "a", "b", {2, g_ids}, {1, 2, 3}}};
ZQSchemaLinkStruct g_links[] = {{"Other", 1, 2, {1, g_objects}}};
ZQBoolean g_exists[] = {1, 0};
ZQNameType g_names[] = {"One", "Two"};
uint32_t g_words[] = {4, 2};
ZQValueStruct g_values[] = {{ZQDATA_TYPE_INTEGER, {.intVal = 3}}, {ZQDATA_TYPE_NULL, {}}};
ZQPermissionList g_permLists[] = {{2, g_perms}, {0, nullptr}};
ZQDisplayInstanceList g_dils[] = {{{1, g_props}, 1, g_instances}, {}};
ZQCountedText g_texts[] = {{3, const_cast<char *>("hi")}, {1, const_cast<char *>("")}};
ZQTimestamp g_times[] = {100, 200};
ZQAccessNameType g_users[] = {"Demo", "Joe"};
ZQNameType g_enumNames[] = {"Low"};
ZQFieldLimitStruct g_limits[2];

template <typename R>
void FillSchema(R *r) {
  r->schema.schemaType = ZQSCHEMA_JOIN;
  strcpy(r->schema.u.join.memberA, "A");
  strcpy(r->schema.u.join.memberB, "B");
  r->related = {1, g_links};
  r->permissions = {2, g_perms};
  r->subAdmins = {2, g_ids};
  r->listFields = {1, g_listFields};
  r->sortList = {1, g_sorts};
  r->indexes = {1, g_indexes};
  r->archive.archiveType = ZQARCHIVE_FORM;
  strcpy(r->archive.u.formName, "Old");
  strcpy(r->defaultVui, "Default");
  r->helpText = {5, const_cast<char *>("Help")};
  r->timestamp = 1000;
  strcpy(r->owner, "Demo");
  strcpy(r->lastChanged, "Joe");
  r->changeDiary = {4, const_cast<char *>("Log")};
  r->objProps = {1, g_props};
}

template <typename R>
void FillField(R *r) {
  r->fieldMap.fieldType = ZQFIELD_MAPPING_JOIN;
  r->fieldMap.u.join = {1, 7};
  r->dataType = ZQDATA_TYPE_CHAR;
  r->option = 1;
  r->createMode = 2;
  r->defaultVal = {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("New")}};
  r->permissions = {2, g_perms};
  r->limit.dataType = ZQDATA_TYPE_CHAR;
  r->limit.u.charLimits.maxLength = 30;
  strcpy(r->limit.u.charLimits.charMenu, "Menu");
  r->limit.u.charLimits.pattern = const_cast<char *>("[a-z]");
  r->dInstanceList = {{1, g_props}, 1, g_instances};
  if constexpr (requires { r->timestamp; }) {  // replies
    strcpy(r->fieldName, "Status");
    r->helpText = {5, const_cast<char *>("Help")};
    r->timestamp = 1000;
    strcpy(r->owner, "Demo");
    r->changeDiary = {4, const_cast<char *>("Log")};
  }
}

template <typename R>
void FillMultipleFields(R *r) {
  g_limits[0].dataType = ZQDATA_TYPE_ENUM;
  g_limits[0].u.enumLimits.listStyle = ZQENUM_STYLE_REGULAR;
  g_limits[0].u.enumLimits.u.regularList = {1, g_enumNames};
  g_limits[1].dataType = ZQDATA_TYPE_TABLE;
  g_limits[1].u.tableLimits.numColumns = 2;
  strcpy(g_limits[1].u.tableLimits.schema, "Rows");
  r->exists = {2, g_exists};
  r->fieldIds = {2, g_ids};
  r->fieldNames = {2, g_names};
  r->dataTypes = r->options = r->createModes = {2, g_words};
  r->defaultVals = {2, g_values};
  r->permissions = {2, g_permLists};
  r->limits = {2, g_limits};
  r->dInstanceLists = {2, g_dils};
  r->helpTexts = r->changeDiaries = {2, g_texts};
  r->timestamps = {2, g_times};
  r->owners = r->lastChanged = {2, g_users};
}

TEST(WireDef, RepliesCutAtAnyMemberAreRefused) {
  WireState state;
  ZQGetSchemaResultV7 s7{};
  FillSchema(&s7);
  CutEverywhere("schema 10", xdr_GetSchemaResultV10, s7);
  s7.indexes.items[0].indexName[0] = 0;
  CutEverywhere("schema 8", xdr_GetSchemaResultV8, s7);
  CutEverywhere("schema 7", xdr_GetSchemaResultV7, s7);
  ZQGetSchemaResult s11{};
  FillSchema(&s11);
  CutEverywhere("schema 11", xdr_GetSchemaResult, s11);

  ZQGetFieldResultV7 f7{};
  FillField(&f7);
  CutEverywhere("field 7", xdr_GetFieldResultV7, f7);
  CutEverywhere("field 8", xdr_GetFieldResultV8, f7);
  ZQGetFieldResult f11{};
  FillField(&f11);
  CutEverywhere("field 11", xdr_GetFieldResult, f11);

  ZQGetMultipleFieldsResultV7 m7{};
  FillMultipleFields(&m7);
  CutEverywhere("fields 7", xdr_GetMultipleFieldsResultV7, m7);
  CutEverywhere("fields 10", xdr_GetMultipleFieldsResultV10, m7);
  ZQGetMultipleFieldsResult m11{};
  FillMultipleFields(&m11);
  CutEverywhere("fields 11", xdr_GetMultipleFieldsResult, m11);

  ZQCompoundSchema kinds[] = {{ZQSCHEMA_REGULAR, {}}, {ZQSCHEMA_DIALOG, {}}};
  ZQArchiveInfoWire archives[1] = {};
  archives[0].archiveType = ZQARCHIVE_OTHER;
  ZQGetMultipleSchemasResultV8 ms{};
  ms.exists = {2, g_exists};
  ms.names = ms.defaultVuis = {2, g_names};
  ms.compounds = {2, kinds};
  ZQSchemaLinkList linkLists[] = {{1, g_links}};
  ms.related = {1, linkLists};
  ms.permissions = {2, g_permLists};
  ms.archives = {1, archives};
  ms.helpTexts = ms.changeDiaries = {2, g_texts};
  ms.timestamps = {2, g_times};
  ms.owners = ms.lastChanged = {2, g_users};
  CutEverywhere("schemas 10", xdr_GetMultipleSchemasResultV10, ms);
  CutEverywhere("schemas 8", xdr_GetMultipleSchemasResultV8, ms);

  ZQGetListSchemaResultV8 names{};
  names.names = {2, g_texts};
  CutEverywhere("schema list 8", xdr_GetListSchemaResultV8, names);
  ZQGetListSchemaResultV7 names7{};
  names7.names = {2, g_users};
  CutEverywhere("schema list 7", xdr_GetListSchemaResultV7, names7);
  ZQCreateFieldResultV7 created{};
  created.fieldId = 536870913;
  CutEverywhere("created field", xdr_CreateFieldResultV7, created);
  ZQGetListFieldResultV7 idList{};
  idList.ids = {2, g_ids};
  CutEverywhere("field ids", xdr_GetListFieldResultV7, idList);
  ZQGetNameListForNameResultV7 nameList{};
  nameList.names = {2, g_names};
  CutEverywhere("name list 7", xdr_GetNameListForNameResultV7, nameList);
  CutEverywhere("name list 8", xdr_GetNameListForNameResultV8, nameList);
}

// Every request form codes back what it decoded.
TEST(WireDef, RequestsRoundTrip) {
  WireState state;
  ZQSetSchemaRequestV7 set{};
  set.schema = const_cast<char *>("Demo");
  set.newName = const_cast<char *>("Demo2");
  set.changeMask = 1;
  set.compound.schemaType = ZQSCHEMA_REGULAR;
  set.permissions = {2, g_perms};
  set.indexes = {1, g_indexes};
  set.archive.archiveType = ZQARCHIVE_FORM;
  set.helpText = const_cast<char *>("Help");
  set.owner = const_cast<char *>("Demo");
  for (auto code : {xdr_SetSchemaRequestV7, xdr_SetSchemaRequestV8, xdr_SetSchemaRequestV10,
                    xdr_CreateSchemaRequestV7, xdr_CreateSchemaRequestV8, xdr_CreateSchemaRequestV10}) {
    std::string hex = EncodeWith(code, set);
    ASSERT_NE(hex, "FAIL");
    ZQSetSchemaRequestV7 back{};
    ASSERT_TRUE(Decode(hex, [&](XDR *x) { return code(x, &back); }));
    EXPECT_EQ(EncodeWith(code, back), hex);
    wiretest::Free(code, &back);
  }
  ZQCreateFieldRequestV7 create{};
  FillField(&create);
  create.schema = const_cast<char *>("Demo");
  create.fieldName = const_cast<char *>("Status");
  create.reservedFlag = 1;
  create.helpText = const_cast<char *>("Help");
  for (auto code : {xdr_CreateFieldRequestV7, xdr_CreateFieldRequestV8, xdr_CreateFieldRequestV10,
                    xdr_SetFieldRequestV7, xdr_SetFieldRequestV8, xdr_SetFieldRequestV10}) {
    std::string hex = EncodeWith(code, create);
    ASSERT_NE(hex, "FAIL");
    ZQCreateFieldRequestV7 back{};
    ASSERT_TRUE(Decode(hex, [&](XDR *x) { return code(x, &back); }));
    EXPECT_EQ(EncodeWith(code, back), hex);
    wiretest::Free(code, &back);
  }
}

}  // namespace deftest

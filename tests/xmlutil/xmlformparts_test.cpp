// The parts of forms and fields that depend on their kind, through the
// XML library: join, view and vendor forms with their compound parts,
// forms with links, indexes and archive settings (to a file, to a form), and
// fields with every kind of mapping and the limits of every data type,
// written into one document, parsed and read back. Each field read back
// writes the same element as the field first written, and the members
// that only some kinds have are checked one by one. Run privately by
// xmlutil_test.cpp's driver, beside a copy of the library.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "privaterun.h"
#include "xmlcases.h"
#include "zqapi.h"

namespace xmlformpartstest {

// One field alone as the library writes it.
std::string FieldText(const ZQFieldInfoStruct &f) {
  Output out;
  Status status;
  EXPECT_EQ(ZQSetFieldToXML(&g_none, &out, 0, nullptr, "Form", f.fieldId, f.fieldName, &f.fieldMap, f.dataType,
                            f.option, f.createMode, &f.defaultVal, &f.permList, &f.limit, &f.dInstanceList,
                            f.helpText, f.owner, f.changeDiary, 1, &status), 0) << status.Text();
  return out.str();
}

PRIVATE_TEST(XMLLibraryChild, FormsAndFieldsOfEveryKindAreReadBack) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);

  ZQRelOpStruct rel{ZQREL_OP_EQUAL, {ZQFIELD, {.fieldId = 1}}, {ZQFIELD_DB, {.fieldId = 536870913}}};
  ZQQualifierStruct joinOn{ZQCOND_REL_OP, {.relOp = &rel}};
  ZQNameType names[2] = {"Low <1>", "High & 2"};
  ZQEnumItemStruct items[2] = {{"New", 0}, {"Closed 'done'", 10}};
  ZQCurrencyDetailStruct functional[2] = {{"USD", 2}, {"JPY", 0}}, allowable[1] = {{"EUR", 2}};

  ZQFieldInfoStruct f[16]{};
  const struct {
    uint32_t dataType;
    void (*set)(ZQFieldLimitStruct &limit);
  } kLimits[] = {
      {ZQDATA_TYPE_INTEGER, [](ZQFieldLimitStruct &l) { l.u.intLimits = {-5, 100}; }},
      {ZQDATA_TYPE_REAL, [](ZQFieldLimitStruct &l) { l.u.realLimits = {-0.5, 1e300, 3}; }},
      {ZQDATA_TYPE_CHAR, [](ZQFieldLimitStruct &l) {
         l.u.charLimits = {255, 2, 3, "Menu <x>", const_cast<char *>("$digit$ & <>"), 1};
       }},
      {ZQDATA_TYPE_DIARY, [](ZQFieldLimitStruct &l) { l.u.diaryLimits.fullTextOptions = 1; }},
      {ZQDATA_TYPE_ENUM, nullptr},
      {ZQDATA_TYPE_ENUM, nullptr},
      {ZQDATA_TYPE_BITMASK, nullptr},
      {ZQDATA_TYPE_DECIMAL, [](ZQFieldLimitStruct &l) {
         l.u.decimalLimits = {const_cast<char *>("-1.5"), const_cast<char *>("99.99"), 2};
       }},
      {ZQDATA_TYPE_ATTACH, [](ZQFieldLimitStruct &l) { l.u.attachLimits = {1024, ZQATTACH_TYPE_LINK}; }},
      {ZQDATA_TYPE_CURRENCY, nullptr},
      {ZQDATA_TYPE_DATE, [](ZQFieldLimitStruct &l) { l.u.dateLimits = {2400000, 2500000}; }},
      {ZQDATA_TYPE_TABLE, nullptr},
      {ZQDATA_TYPE_COLUMN, [](ZQFieldLimitStruct &l) { l.u.columnLimits = {536870930, 8, 1, 20}; }},
      {ZQDATA_TYPE_VIEW, [](ZQFieldLimitStruct &l) { l.u.viewLimits.maxLength = 4000; }},
      {ZQDATA_TYPE_DISPLAY, [](ZQFieldLimitStruct &l) { l.u.displayLimits.maxLength = 80; }},
      {ZQDATA_TYPE_TIME, nullptr},
  };
  static_assert(sizeof kLimits / sizeof kLimits[0] == 16);
  for (int i = 0; i < 16; i++) {
    f[i].fieldId = 536870920 + i;
    snprintf(f[i].fieldName, sizeof f[i].fieldName, "Field %d", i);
    f[i].dataType = kLimits[i].dataType;
    f[i].limit.dataType = kLimits[i].dataType;
    if (kLimits[i].set) kLimits[i].set(f[i].limit);
  }
  f[4].limit.u.enumLimits.listStyle = ZQENUM_STYLE_REGULAR;
  f[4].limit.u.enumLimits.u.regularList = {2, names};
  f[5].limit.u.enumLimits.listStyle = ZQENUM_STYLE_CUSTOM;
  f[5].limit.u.enumLimits.u.customList = {2, items};
  ZQEnumQueryStruct &query = f[6].limit.u.enumLimits.u.queryList;
  f[6].limit.u.enumLimits.listStyle = ZQENUM_STYLE_QUERY;
  strcpy(query.schema, "Choices");
  strcpy(query.server, "srv");
  query.qualifier = &joinOn;
  query.nameField = 8;
  query.numberField = 536870913;
  f[9].limit.u.currencyLimits = {const_cast<char *>("0"), const_cast<char *>("1000"), 2, {2, functional},
                                 {1, allowable}};
  ZQTableLimitsStruct &table = f[11].limit.u.tableLimits;
  table.numColumns = 3;
  table.qualifier = joinOn;
  table.maxRetrieve = 50;
  strcpy(table.schema, "Rows");
  strcpy(table.server, "srv");
  strcpy(table.sampleSchema, "Sample Rows");
  // Mappings of every kind.
  f[0].fieldMap = {ZQFIELD_MAPPING_REGULAR, {}};
  f[1].fieldMap.fieldType = ZQFIELD_MAPPING_JOIN;
  f[1].fieldMap.u.join = {1, 536870999};
  f[2].fieldMap.fieldType = ZQFIELD_MAPPING_VIEW;
  strcpy(f[2].fieldMap.u.view.fieldName, "COLUMN_<2>");
  f[3].fieldMap.fieldType = ZQFIELD_MAPPING_VENDOR;
  strcpy(f[3].fieldMap.u.vendor.fieldName, "vendor col");
  f[4].fieldMap.fieldType = ZQFIELD_MAPPING_NAMED;
  f[4].fieldMap.u.named = {"Named & mapped", 7, 9};
  ZQFieldInfoList fields{16, f};

  ZQCompoundSchema join{ZQSCHEMA_JOIN, {}}, view{ZQSCHEMA_VIEW, {}}, vendor{ZQSCHEMA_VENDOR, {}};
  strcpy(join.u.join.memberA, "Member <A>");
  strcpy(join.u.join.memberB, "Member B");
  join.u.join.joinQual = joinOn;
  join.u.join.option = 1;
  strcpy(view.u.view.tableName, "dbo.\"Table\" & more");
  strcpy(view.u.view.keyField, "ID");
  strcpy(vendor.u.vendor.vendorName, "Vendor 'x'");
  strcpy(vendor.u.vendor.tableName, "vtable");
  // Links, indexes and archive settings.
  ZQIndexStruct indexItems[2] = {{2, {1, 8}, 1, "Index <1>", 0}, {1, {536870920}, 0, "", 3}};
  ZQIndexList indexes{2, indexItems};
  ZQInternalId linkIds[2] = {5, 6};
  ZQRelatedObjectStruct related{2, "First & one", "Second", {2, linkIds}, {7, 8, 9}};
  ZQSchemaLinkStruct linkItems[2] = {{"Linked <form>", 1, 4, {1, &related}}, {"Plain", 0, 0, {}}};
  ZQSchemaLinkList links{2, linkItems};
  ZQArchiveInfoStruct toFile{1, ZQARCHIVE_FILE_XML, {}, 1, -1, 0x800, 30, joinOn, "From here"};
  toFile.u.dirPath = const_cast<char *>("C:\\archive <dir>");
  ZQArchiveInfoStruct toForm{0, ZQARCHIVE_FORM, {}, 0, 2, 1, 0, {}, ""};
  strcpy(toForm.u.formName, "Archive 'form'");
  const struct {
    const char *name;
    const ZQCompoundSchema *compound;
    const ZQSchemaLinkList *links;
    const ZQIndexList *indexes;
    const ZQArchiveInfoStruct *archive;
  } kForms[] = {{"Joined", &join, &links, &indexes, &toFile},
                {"Viewed", &view, nullptr, nullptr, &toForm},
                {"Vendored", &vendor, nullptr, nullptr, nullptr}};

  Output out;
  ASSERT_EQ(ZQSetDocHeaderToXML(&control, &out, &status), 0);
  for (const auto &form : kForms)
    ASSERT_EQ(ZQSetSchemaToXML(&control, &out, 0, nullptr, form.name, form.compound, form.links, nullptr, nullptr,
                               nullptr, nullptr, form.indexes, form.archive, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                               nullptr, form.compound == &join ? &fields : nullptr, nullptr, nullptr, 1, &status),
              0) << form.name << " " << status.Text();
  ASSERT_EQ(ZQSetFieldToXML(&control, &out, 0, nullptr, "Joined", f[5].fieldId, f[5].fieldName, &f[5].fieldMap,
                            f[5].dataType, 0, 1, nullptr, nullptr, &f[5].limit, nullptr, nullptr, nullptr, nullptr,
                            1, &status), 0) << status.Text();
  ASSERT_EQ(ZQSetDocFooterToXML(&control, &out, &status), 0);
  std::string text = out.str();
  ZQXMLInputDoc in = Input(text);
  ZQXMLParsedStream stream{};
  ASSERT_EQ(ZQParseXMLDocument(&control, &in, nullptr, nullptr, &stream, nullptr, &status), 0) << status.Text();

  for (const auto &form : kForms) {
    SCOPED_TRACE(form.name);
    ZQCompoundSchema got{};
    ZQFieldInfoList gotFields{};
    ZQSchemaLinkList gotLinks{};
    ZQIndexList gotIndexes{};
    ZQArchiveInfoStruct gotArchive{};
    ASSERT_EQ(ZQGetSchemaFromXML(&control, &stream, form.name, nullptr, &got, &gotLinks, nullptr, nullptr, nullptr,
                                 nullptr, &gotIndexes, &gotArchive, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, &gotFields, nullptr, nullptr, nullptr, nullptr, &status), 0)
        << status.Text() << text;
    ASSERT_EQ(got.schemaType, form.compound->schemaType);
    EXPECT_EQ(gotLinks.numItems, form.links ? 2u : 0u);
    EXPECT_EQ(gotIndexes.numItems, form.indexes ? 2u : 0u);
    EXPECT_EQ(gotArchive.archiveType, form.archive ? form.archive->archiveType : 0u);
    if (form.compound == &join) {
      EXPECT_STREQ(got.u.join.memberA, "Member <A>");
      EXPECT_STREQ(got.u.join.memberB, "Member B");
      EXPECT_EQ(got.u.join.option, 1u);
      ASSERT_EQ(got.u.join.joinQual.operation, static_cast<uint32_t>(ZQCOND_REL_OP));
      EXPECT_EQ(got.u.join.joinQual.u.relOp->operandRight.tag, static_cast<uint32_t>(ZQFIELD_DB));
      EXPECT_EQ(got.u.join.joinQual.u.relOp->operandRight.u.fieldId, 536870913u);
      ASSERT_EQ(gotFields.numItems, 16u);
      for (int i = 0; i < 16; i++) {
        SCOPED_TRACE(f[i].fieldName);
        EXPECT_EQ(gotFields.items[i].limit.dataType, f[i].limit.dataType);
        EXPECT_EQ(FieldText(gotFields.items[i]), FieldText(f[i]));
      }
      const ZQFieldInfoStruct *g = gotFields.items;
      EXPECT_EQ(g[1].fieldMap.u.join.realId, 536870999u);
      EXPECT_STREQ(g[2].fieldMap.u.view.fieldName, "COLUMN_<2>");
      EXPECT_STREQ(g[3].fieldMap.u.vendor.fieldName, "vendor col");
      EXPECT_STREQ(g[4].fieldMap.u.named.name, "Named & mapped");
      EXPECT_EQ(g[4].fieldMap.u.named.number2, 9u);
      EXPECT_EQ(g[0].limit.u.intLimits.rangeLow, -5);
      EXPECT_EQ(g[1].limit.u.realLimits.rangeHigh, 1e300);
      EXPECT_STREQ(g[2].limit.u.charLimits.pattern, "$digit$ & <>");
      EXPECT_STREQ(g[2].limit.u.charLimits.charMenu, "Menu <x>");
      ASSERT_EQ(g[4].limit.u.enumLimits.u.regularList.numItems, 2u);
      EXPECT_STREQ(g[4].limit.u.enumLimits.u.regularList.items[1], "High & 2");
      ASSERT_EQ(g[5].limit.u.enumLimits.u.customList.numItems, 2u);
      EXPECT_EQ(g[5].limit.u.enumLimits.u.customList.items[1].itemNumber, 10u);
      EXPECT_STREQ(g[5].limit.u.enumLimits.u.customList.items[1].itemName, "Closed 'done'");
      ASSERT_NE(g[6].limit.u.enumLimits.u.queryList.qualifier, nullptr);
      EXPECT_EQ(g[6].limit.u.enumLimits.u.queryList.numberField, 536870913u);
      EXPECT_STREQ(g[7].limit.u.decimalLimits.rangeLow, "-1.5");
      ASSERT_EQ(g[9].limit.u.currencyLimits.functionalCurrencies.numItems, 2u);
      EXPECT_STREQ(g[9].limit.u.currencyLimits.functionalCurrencies.items[1].currencyCode, "JPY");
      EXPECT_STREQ(g[9].limit.u.currencyLimits.allowableCurrencies.items[0].currencyCode, "EUR");
      EXPECT_EQ(g[11].limit.u.tableLimits.maxRetrieve, 50u);
      EXPECT_STREQ(g[11].limit.u.tableLimits.sampleSchema, "Sample Rows");
      EXPECT_EQ(g[11].limit.u.tableLimits.qualifier.operation, static_cast<uint32_t>(ZQCOND_REL_OP));
      EXPECT_EQ(g[12].limit.u.columnLimits.colLength, 20u);
      ASSERT_EQ(gotIndexes.numItems, 2u);
      EXPECT_EQ(gotIndexes.items[0].numFields, 2u);
      EXPECT_EQ(gotIndexes.items[0].fieldIds[1], 8u);
      EXPECT_EQ(gotIndexes.items[0].unique, 1);
      EXPECT_STREQ(gotIndexes.items[0].indexName, "Index <1>");
      EXPECT_EQ(gotIndexes.items[1].further, 3u);
      ASSERT_EQ(gotLinks.numItems, 2u);
      EXPECT_STREQ(gotLinks.items[0].schema, "Linked <form>");
      EXPECT_EQ(gotLinks.items[0].number, 4u);
      ASSERT_EQ(gotLinks.items[0].objects.numItems, 1u);
      const ZQRelatedObjectStruct &o = gotLinks.items[0].objects.items[0];
      EXPECT_EQ(o.kind, 2u);
      EXPECT_STREQ(o.firstName, "First & one");
      ASSERT_EQ(o.ids.numItems, 2u);
      EXPECT_EQ(o.ids.items[1], 6u);
      EXPECT_EQ(o.further[2], 9u);
      EXPECT_EQ(gotLinks.items[1].objects.numItems, 0u);
      EXPECT_EQ(gotArchive.enable, 1u);
      EXPECT_STREQ(gotArchive.u.dirPath, "C:\\archive <dir>");
      EXPECT_EQ(gotArchive.weekDay, -1);
      EXPECT_EQ(gotArchive.hourMask, 0x800);
      EXPECT_EQ(gotArchive.minute, 30u);
      EXPECT_EQ(gotArchive.query.operation, static_cast<uint32_t>(ZQCOND_REL_OP));
      EXPECT_STREQ(gotArchive.archiveFrom, "From here");
    } else if (form.compound == &view) {
      EXPECT_STREQ(got.u.view.tableName, "dbo.\"Table\" & more");
      EXPECT_STREQ(got.u.view.keyField, "ID");
      EXPECT_STREQ(gotArchive.u.formName, "Archive 'form'");
      EXPECT_EQ(gotArchive.monthDay, 0);
      EXPECT_EQ(gotArchive.weekDay, 2);
    } else {
      EXPECT_STREQ(got.u.vendor.vendorName, "Vendor 'x'");
      EXPECT_STREQ(got.u.vendor.tableName, "vtable");
    }
    FreeZQCompoundSchema(&got, FALSE);
    FreeZQSchemaLinkList(&gotLinks, FALSE);
    FreeZQIndexList(&gotIndexes, FALSE);
    FreeZQArchiveInfoStruct(&gotArchive, FALSE);
    FreeZQFieldInfoList(&gotFields, FALSE);
  }
  // A field written and read on its own has its mapping and limits too.
  {
    ZQFieldMappingStruct map{};
    ZQFieldLimitStruct limit{};
    ASSERT_EQ(ZQGetFieldFromXML(&control, &stream, "Field 5", "Joined", nullptr, nullptr, &map, nullptr, nullptr,
                                nullptr, nullptr, nullptr, &limit, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, &status), 0) << status.Text();
    EXPECT_EQ(map.fieldType, 0u);
    EXPECT_EQ(limit.u.enumLimits.listStyle, static_cast<uint32_t>(ZQENUM_STYLE_CUSTOM));
    FreeZQFieldLimitStruct(&limit, FALSE);
  }
  // A form type or a list style the API does not have is refused.
  ZQCompoundSchema odd{7, {}};
  Status refused;
  Output none;
  EXPECT_EQ(ZQSetSchemaToXML(&control, &none, 0, nullptr, "Odd", &odd, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, 1, &refused), 2);
  EXPECT_EQ(refused.First(), 9955);
  ZQFieldLimitStruct badStyle{ZQDATA_TYPE_ENUM, {}};
  badStyle.u.enumLimits.listStyle = 9;
  EXPECT_EQ(ZQSetFieldToXML(&control, &none, 0, nullptr, "Form", 9, "Odd", nullptr, ZQDATA_TYPE_ENUM, 1, 1, nullptr,
                            nullptr, &badStyle, nullptr, nullptr, nullptr, nullptr, 1, &refused), 2);
  EXPECT_EQ(none.u.charBuffer, nullptr);
  FreeZQXMLParsedStream(&stream, FALSE);
  EXPECT_EQ(status.numItems, 0u);
  ZQTermination(&control, &status);
}

// A field's display parts read back with exactly their instances: the
// common properties beside them take no room in the instance array, which
// the list's Free would skip at a count of 0.
PRIVATE_TEST(XMLLibraryChild, DisplayPartsReadBackWithTheirInstancesOnly) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  ZQPropStruct common[1] = {{20, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("label")}}}};
  ZQDisplayInstanceStruct shown[2] = {{536870913, {1, common}}, {536870914, {0, nullptr}}};
  static const struct {
    const char *name;
    uint32_t commonProps, instances;
  } kCases[] = {
      {"Nothing", 0, 0},
      {"Common only", 1, 0},
      {"Common and two", 1, 2},
      {"Two only", 0, 2},
  };
  Output out;
  for (const auto &c : kCases) {
    ZQDisplayInstanceList displays{{c.commonProps, common}, c.instances, c.instances ? shown : nullptr};
    ASSERT_EQ(ZQSetFieldToXML(&control, &out, 0, nullptr, "Form", 8, c.name, nullptr, ZQDATA_TYPE_CHAR, 1, 1,
                              nullptr, nullptr, nullptr, &displays, nullptr, nullptr, nullptr, 1, &status), 0)
        << status.Text();
  }
  std::string text = "<zqdocument>" + out.str() + "</zqdocument>";
  ZQXMLInputDoc in = Input(text);
  ZQXMLParsedStream stream{};
  ASSERT_EQ(ZQParseXMLDocument(&control, &in, nullptr, nullptr, &stream, nullptr, &status), 0) << status.Text();
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    ZQDisplayInstanceList got{};
    ASSERT_EQ(ZQGetFieldFromXML(&control, &stream, c.name, "Form", nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, &got, nullptr, nullptr, nullptr, nullptr, nullptr,
                                &status), 0) << status.Text();
    EXPECT_EQ(got.commonProps.numItems, c.commonProps);
    ASSERT_EQ(got.numItems, c.instances);
    EXPECT_EQ(got.items == nullptr, c.instances == 0);
    if (c.instances) {
      EXPECT_EQ(got.items[1].vui, 536870914u);
    }
    FreeZQDisplayInstanceList(&got, FALSE);
  }
  FreeZQXMLParsedStream(&stream, FALSE);
  ZQTermination(&control, &status);
}

}  // namespace xmlformpartstest

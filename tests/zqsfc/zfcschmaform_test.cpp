// Form definitions in the client: the "begin schema" section read with its
// keys, views and default view, the form type and join members, and copies
// that own their compound-form data and start with an empty store.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "zfcform.h"
#include "zfclist.h"
#include "zfcschma.h"
#include "zfcvalue.h"

namespace zfcschmaformtest {

const char kViewA[] =
    "vui  {\n"
    "   id             : 536870912\n"
    "   display-prop   : 1\\20\\4\\5\\First\\\n"
    "}\n";
const char kViewB[] =
    "vui  {\n"
    "   id             : 536870913\n"
    "   display-prop   : 1\\20\\4\\6\\Second\\\n"
    "}\n";

TEST(SchemaText, ReadsKeysViewsAndTheDefaultView)
{
  static const struct {
    const char* name;
    std::string text;
    bool result;
    const char* rest;      // what the cursor is left on ("" at the end)
    int32_t defaultVui;    // -1: no views
    bool typeRead, permissionRead, permission;
    int formType;
  } kCases[] = {
      {"every key, default view by label",
       std::string("begin schema\n   name           : Orders\n   timestamp      : -7\n"
                   "   schema-type    : 2\n   admin-sub-perm : 1\n   default-vui    : Second\n") +
           kViewA + kViewB + "end\n",
       true, "end\n", 536870913, true, true, true, 2},
      {"a default label after the views has no effect",
       std::string("begin schema\n   name           : Orders\n") + kViewA + kViewB +
           "   default-vui    : Second\n",
       true, "   default-vui    : Second\n", 536870912, false, false, false, 0},
      {"an unknown default label keeps the first view",
       std::string("begin schema\n   default-vui    : None\n") + kViewA + kViewB, true, "", 536870912,
       false, false, false, 0},
      {"no views: fields skipped, read to the end",
       "begin schema\n   name           : Orders\nfield {\n   id             : 8\n}\n"
       "   admin-sub-perm : 2\nend\n",
       true, "", -1, false, true, false, 0},
      {"a bad result-list line stops the reader",
       "begin schema\n   get-list-flds  : 2\\8\n   name           : Late\n", false, nullptr, -1, false,
       false, false, 0},
      {"a bad object-property value stops the reader",
       "begin schema\n   obj-props      : 1\\60018\\4\\\n", false, nullptr, -1, false, false, false, 0},
      {"not a form section", "begin active link\n", false, nullptr, -1, false, false, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CZQSchema form;
    const char* p = c.text.c_str();
    EXPECT_EQ(form.ParseSchemaDefinition(&p, nullptr), c.result);
    if (c.rest) {
      EXPECT_STREQ(p ? p : "", c.rest);
    }
    EXPECT_EQ(form.GetVuiList().GetDefaultVuiId(), c.defaultVui);
    EXPECT_EQ(form.HasTypeAndSubAdminKeys(), c.typeRead && c.permissionRead);
    EXPECT_EQ(form.GetSubAdminPermission(), c.permission);
    EXPECT_EQ(form.GetFormType(), c.formType);
  }
}

TEST(SchemaText, ReadsResultColumnsAndContinuedObjectProperties)
{
  const char kText[] =
      "begin schema\n"
      "   name           : Orders\n"
      "   timestamp      : 1700000000\n"
      "   get-list-flds  : 2\\8\\40\\0\\1\\15\\1\\ \\\n"
      "   obj-props      : 2\\60018\\4\\4\\pa&\n"
      "   obj-props      : th\\60020\\4\\1\\x\\\n"
      "   name           : Renamed\n";
  CZQSchema form;
  const char* p = kText;
  ASSERT_TRUE(form.ParseSchemaDefinition(&p, nullptr));
  EXPECT_STREQ(form.m_name.GetName(), "Renamed");
  EXPECT_EQ(form.GetTimestamp(), 1700000000);
  ASSERT_EQ(form.m_listFields.GetCount(), 2);
  ASSERT_EQ(form.m_objProps.GetCount(), 2);
  char sz[16];
  EXPECT_EQ(form.m_objProps.GetPropText(60018, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "path");
  EXPECT_EQ(form.m_objProps.GetPropText(60020, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "x");
}

TEST(SchemaText, VuiLookupsByName)
{
  std::string text = std::string("begin schema\n") + kViewA + kViewB;
  CZQSchema form;
  const char* p = text.c_str();
  ASSERT_TRUE(form.ParseSchemaDefinition(&p, nullptr));
  static const struct {
    const char* label;
    int32_t id;
  } kCases[] = {{"", 536870912}, {nullptr, 536870912}, {"Second", 536870913}, {"Nobody", 536870912}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label ? c.label : "(null)");
    EXPECT_EQ(form.GetVuiIdByName(c.label), c.id);
  }
  std::string views = form.RefreshVuiText();
  EXPECT_EQ(views.substr(0, 6), "vui  {");
  EXPECT_EQ(views, form.GetVuiText());
  // The written text reads back into another form.
  std::string again = "begin schema\n" + views;
  CZQSchema other;
  p = again.c_str();
  ASSERT_TRUE(other.ParseSchemaDefinition(&p, nullptr));
  EXPECT_EQ(other.GetVuiList().GetCount(), 2);
}

TEST(SchemaCopy, OwnsItsCompoundDataAndStartsUnfrozen)
{
  ZQQualifierStruct field{};
  field.operation = ZQCOND_FROM_FIELD;
  field.u.fieldId = 7;
  ZQCompoundSchema join{};
  join.schemaType = ZQSCHEMA_JOIN;
  strcpy(join.u.join.memberA, "Left Form");
  strcpy(join.u.join.memberB, "Right Form");
  join.u.join.joinQual.operation = ZQCOND_NOT;
  join.u.join.joinQual.u.notQual = &field;
  join.u.join.option = 1;

  auto pForm = std::make_unique<CZQSchema>();
  ASSERT_TRUE(pForm->SetCompoundSchema(join));
  pForm->m_name.SetName("Joined");
  pForm->SetFrozen(1);
  pForm->SetDisplayChanged(true);
  const char* pProps = "1\\20\\4\\5\\Label\\";
  ASSERT_TRUE(pForm->GetPropStore()->ReadCommonProps(8, &pProps));
  EXPECT_GT(pForm->GetPropStore()->GetFieldCount(), 0);
  std::string text = std::string("begin schema\n") + kViewA + kViewB;
  const char* p = text.c_str();
  ASSERT_TRUE(pForm->ParseSchemaDefinition(&p, nullptr));
  pForm->GetVuiList().SetDefaultVui(536870913, false);

  CZQSchema copy(*pForm);
  const ZQQualifierStruct* pOriginalNot = pForm->GetCompoundSchema().u.join.joinQual.u.notQual;
  pForm.reset();  // the copy must not share what the original freed

  EXPECT_STREQ(copy.m_name.GetName(), "Joined");
  EXPECT_TRUE(copy.IsJoinForm());
  const ZQQualifierStruct& q = copy.GetCompoundSchema().u.join.joinQual;
  ASSERT_EQ(q.operation, uint32_t(ZQCOND_NOT));
  ASSERT_NE(q.u.notQual, nullptr);
  EXPECT_NE(q.u.notQual, pOriginalNot);
  EXPECT_NE(q.u.notQual, &field);
  EXPECT_EQ(q.u.notQual->operation, uint32_t(ZQCOND_FROM_FIELD));
  EXPECT_EQ(q.u.notQual->u.fieldId, 7u);
  CGNString a, b;
  EXPECT_TRUE(copy.GetJoinMembers(a, b));
  EXPECT_STREQ(a, "Left Form");
  EXPECT_STREQ(b, "Right Form");
  EXPECT_TRUE(copy.IsDisplayChanged());
  // A fresh store, not frozen; views by id and properties, no default.
  EXPECT_EQ(copy.IsFrozen(), 0);
  EXPECT_EQ(copy.GetPropStore()->GetFieldCount(), 0);
  EXPECT_EQ(copy.GetVuiList().GetCount(), 2);
  EXPECT_EQ(copy.GetVuiList().GetDefaultVuiId(), -1);
}

TEST(SchemaCopy, FormTypeAndJoinMembers)
{
  static const struct {
    const char* name;
    const char* text;      // null: none read
    uint32_t compoundType;
    bool join;
    int formType;
  } kCases[] = {
      {"type from text wins", "   schema-type    : 1\n", ZQSCHEMA_JOIN, false, 1},
      {"join from text", "   schema-type    : 2\n", ZQSCHEMA_REGULAR, true, 2},
      {"join from the compound data", nullptr, ZQSCHEMA_JOIN, true, 2},
      {"dialog from the compound data", nullptr, ZQSCHEMA_DIALOG, false, 4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CZQSchema form;
    ZQCompoundSchema compound{};
    compound.schemaType = c.compoundType;
    if (c.compoundType == ZQSCHEMA_JOIN)
      strcpy(compound.u.join.memberA, "A");
    ASSERT_TRUE(form.SetCompoundSchema(compound));
    if (c.text) {
      std::string text = std::string("begin schema\n") + c.text;
      const char* p = text.c_str();
      ASSERT_TRUE(form.ParseSchemaDefinition(&p, nullptr));
    }
    EXPECT_EQ(form.IsJoinForm(), c.join);
    EXPECT_EQ(form.GetFormType(), c.formType);
    CGNString a("stale"), b("stale");
    EXPECT_EQ(form.GetJoinMembers(a, b), c.join);
    EXPECT_STREQ(a, c.join && c.compoundType == ZQSCHEMA_JOIN ? "A" : "");
    EXPECT_TRUE(b.IsEmpty());
  }
}

TEST(FieldsFromApi, KindByDataTypeAndReservedIds)
{
  ZQValueStruct deflt{};
  deflt.dataType = ZQDATA_TYPE_INTEGER;
  deflt.u.intVal = 42;
  static const struct {
    uint32_t dataType;
    ZQInternalId id;
    int fieldType;  // 0: no field
  } kCases[] = {
      {ZQDATA_TYPE_CHAR, 2100, kFieldTypeReservedChar}, {ZQDATA_TYPE_INTEGER, 60500, kFieldTypeReservedChar},
      {ZQDATA_TYPE_INTEGER, 536870913, kFieldTypeInteger}, {ZQDATA_TYPE_BYTES, 536870914, 0},
      {ZQDATA_TYPE_TRIM, 536870915, kFieldTypeTrim},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    std::unique_ptr<CZQBaseField> p(CreateFieldFromApi(c.dataType, c.id, "Name", nullptr, &deflt));
    ASSERT_EQ(p != nullptr, c.fieldType != 0);
    if (!p)
      continue;
    EXPECT_EQ(p->GetFieldType(), c.fieldType);
    EXPECT_EQ(p->GetFieldId(), c.id);
    EXPECT_STREQ(p->GetName(), "Name");
    // Only data kinds keep a default.
    if (CZQDataField* pData = p->AsDataField()) {
      ASSERT_NE(pData->GetDefinitionDefault(), nullptr);
      EXPECT_EQ(pData->GetDefinitionDefault()->GetDataType(), uint32_t(ZQDATA_TYPE_INTEGER));
    } else {
      EXPECT_EQ(c.fieldType, kFieldTypeTrim);
    }
  }
}

}  // namespace zfcschmaformtest

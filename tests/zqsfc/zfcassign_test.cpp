// Assignment sources: kinds read from definition text, the field source's
// records and match codes, the errors of bad text, copies, and exports
// through the API's copy and Free functions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zfcassign.h"
#include "zqcopy.h"
#include "zfcstatustest.h"

namespace zfcassigntest {

TEST(AssignStruct, KindNumbers)
{
  static const struct {
    const char* text;
    bool ok;
    uint32_t kind;
    int message;
  } kCases[] = {
    {"100\\", true, 0, 0},
    {"99\\", false, 0, 191},
    {"108\\1\\2\\", false, 0, 191},  // the filter API's tag has no client kind
    {"-1\\", false, 0, 191},
    {"100", false, 0, 192},
    {"103\\3\\abc\\", true, 3, 0},
    {"103\\", false, 3, 193},
    {"104\\", false, 4, 193},  // an arithmetic source without its operands
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQAssignStruct assign;
    CZQStatusList status;
    const char* p = c.text;
    EXPECT_EQ(assign.ReadDefinition(&p, &status, 5), c.ok);
    if (c.ok) {
      EXPECT_EQ(assign.GetKind(), c.kind);
    }
    EXPECT_EQ(FirstMessage(status), c.message);
  }
}

TEST(AssignStruct, ProcessTextKeptUnderEveryVersion)
{
  for (uint32_t version : {5u, 6u}) {
    SCOPED_TRACE(version);
    CZQAssignStruct assign;
    CZQStatusList status;
    const char* p = "103\\4\\@x:y\\";
    ASSERT_TRUE(assign.ReadDefinition(&p, &status, version));
    EXPECT_STREQ(assign.GetProcess(), "@x:y");
    EXPECT_EQ(assign.GetExportVersion(), version);
    EXPECT_EQ(status.GetCount(), 0);
    // Not the reference form: from version 6 on it is tried and not taken.
    EXPECT_FALSE(assign.GetProcessReference().IsParsed());
    CZQAssignStruct copy(assign);
    EXPECT_STREQ(copy.GetProcess(), "@x:y");
    EXPECT_EQ(copy.GetExportVersion(), 0u);
  }
}

TEST(AssignFieldStruct, ReadsRecordsAndMatchCodes)
{
  const char* p = "3\\abc\\5\\Form1\\4\\2\\1\\0\\1\\4\\";
  CZQAssignFieldStruct field;
  CZQStatusList status;
  ASSERT_TRUE(field.ReadDefinition(&p, &status));
  EXPECT_STREQ(p, "");
  EXPECT_STREQ(field.GetServerName(), "abc");
  EXPECT_STREQ(field.GetFormName(), "Form1");
  EXPECT_EQ(field.GetKind(), CZQAssignFieldStruct::kStatHistory);
  EXPECT_EQ(field.GetFieldId(), 15u);
  ASSERT_NE(field.GetStatHistory(), nullptr);
  EXPECT_EQ(field.GetStatHistory()->GetEnum(), 2u);
  EXPECT_EQ(field.GetStatHistory()->GetUserOrTime(), 1u);
  EXPECT_EQ(field.GetNoMatchOption(), 0u);
  EXPECT_EQ(field.GetMultiMatchOption(), 3u);

  static const struct {
    const char* text;
    int message;
  } kBad[] = {
    {"65\\abc\\", 193},                           // server name too long
    {"3\\abc\\255\\F\\", 193},                    // form name too long
    {"3\\abc\\1\\F\\7\\", 194},                   // unknown tag
    {"3\\abc\\1\\F\\6\\10\\4\\EURO\\0\\1\\4\\", 193},  // currency code over 3
    {"3\\abc\\1\\F\\1\\8\\0\\1", 193},            // ends before the multi-match
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.text);
    CZQAssignFieldStruct bad;
    CZQStatusList errors;
    const char* q = c.text;
    EXPECT_FALSE(bad.ReadDefinition(&q, &errors));
    EXPECT_EQ(FirstMessage(errors), c.message);
  }
}

TEST(AssignFieldStruct, CurrencyOfTheCurrentScreen)
{
  // Read: tag 56 is client kind 4 and exports as 56.
  const char* p = "102\\3\\abc\\1\\F\\56\\10\\4\\EUR\\0\\1\\4\\";
  CZQAssignStruct assign;
  CZQStatusList status;
  ASSERT_TRUE(assign.ReadDefinition(&p, &status, 6));
  ASSERT_NE(assign.GetField(), nullptr);
  EXPECT_EQ(assign.GetField()->GetKind(), CZQAssignFieldStruct::kCurrencyCurrent);
  EXPECT_EQ(assign.GetField()->GetFieldId(), 10u);
  ZQAssignStruct out{};
  ASSERT_TRUE(assign.Export(&out));
  ASSERT_NE(out.u.field, nullptr);
  EXPECT_EQ(out.u.field->tag, 56u);
  ASSERT_NE(out.u.field->u.currencyField, nullptr);
  EXPECT_EQ(out.u.field->u.currencyField->fieldId, 10u);
  EXPECT_STREQ(out.u.field->u.currencyField->currencyCode, "EUR");
  EXPECT_EQ(out.u.field->noMatchOption, 1u);
  EXPECT_EQ(out.u.field->multiMatchOption, 4u);

  // Imported: the same kind. (The API's own copy knows the currency part
  // of tag 6 only, so this one is imported from the view.)
  CZQAssignStruct imported(out);
  ASSERT_NE(imported.GetField(), nullptr);
  EXPECT_EQ(imported.GetField()->GetKind(), CZQAssignFieldStruct::kCurrencyCurrent);
  EXPECT_STREQ(imported.GetField()->GetCurrencyPart()->GetCurrencyCode(), "EUR");

  // Tag 6 round-trips through the API's copy and Free.
  p = "102\\3\\abc\\1\\F\\6\\11\\4\\USD\\0\\2\\5\\";
  CZQAssignStruct other;
  ASSERT_TRUE(other.ReadDefinition(&p, &status, 6));
  ASSERT_TRUE(other.Export(&out));
  ZQAssignStruct copy{};
  ASSERT_EQ(CopyZQAssignStruct(&copy, &out), 0);
  CZQAssignStruct back(copy);
  FreeZQAssignStruct(&copy, 0);
  ASSERT_NE(back.GetField(), nullptr);
  EXPECT_EQ(back.GetField()->GetKind(), CZQAssignFieldStruct::kCurrency);
  EXPECT_EQ(back.GetField()->GetFieldId(), 11u);
  EXPECT_STREQ(back.GetField()->GetCurrencyPart()->GetCurrencyCode(), "USD");
  EXPECT_EQ(back.GetField()->GetNoMatchOption(), 1u);
  EXPECT_EQ(back.GetField()->GetMultiMatchOption(), 6u);
}

TEST(AssignStruct, Exports)
{
  CZQAssignStruct none;
  ZQAssignStruct out;
  memset(&out, 0x5a, sizeof out);
  EXPECT_FALSE(none.Export(&out));
  ZQAssignStruct zero{};
  EXPECT_EQ(memcmp(&out, &zero, sizeof out), 0);

  // A field assignment list of a value, a process and a DDE source.
  CZQFieldAssignList list;
  static const char* const kTexts[] = {"7\\103\\5\\a b c\\",
                                       "8\\106\\1\\s\\1\\t\\3\\1\\p\\1\\c\\1\\i\\"};
  for (const char* text : kTexts) {
    CZQFieldAssignStruct item;
    CZQStatusList status;
    const char* p = text;
    ASSERT_TRUE(item.ReadDefinition(&p, &status, 6)) << text;
    ASSERT_TRUE(list.Add(&item));
  }
  CZQFieldAssignStruct value;
  value.SetFieldId(9);
  value.GetAssign().SetCharacterValue("hello");
  ASSERT_TRUE(list.Add(&value));

  ZQFieldAssignList view{};
  ASSERT_TRUE(list.Export(&view));
  ASSERT_EQ(view.numItems, 3u);
  EXPECT_STREQ(view.items[0].assignment.u.process, "a b c");
  EXPECT_EQ(view.items[1].assignment.u.dde->action, 3u);
  EXPECT_STREQ(view.items[1].assignment.u.dde->item, "i");
  EXPECT_STREQ(view.items[2].assignment.u.value.u.charVal, "hello");
  ZQFieldAssignList copy{};
  ASSERT_EQ(CopyZQFieldAssignList(&copy, &view), 0);
  CZQFieldAssignList back(copy);
  FreeZQFieldAssignList(&copy, 0);
  ASSERT_EQ(back.GetCount(), 3);
  EXPECT_EQ(back.GetFieldAssignAt(1)->GetFieldId(), 8u);
  EXPECT_STREQ(back.GetFieldAssignAt(1)->GetAssign().GetDDE()->GetPathToProgram(), "p");
  EXPECT_STREQ(back.GetFieldAssignAt(0)->GetAssign().GetProcess(), "a b c");
}

}  // namespace zfcassigntest

// The field family: type codes, the factory, the "field {" reader over
// blocks of every kind, keyword defaults, selection names, ranges, currency
// lists, attachments, hostile blocks, and clones kept by the field list.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gnassert.h"
#include "zfcatt.h"
#include "zfcattpool.h"
#include "zfcbitmask.h"
#include "zfccurr.h"
#include "zfcfieldfixture.h"
#include "zfclocalepin.h"
#include "zfcmsg.h"
#include "zfcschma.h"
#include "zfctable.h"
#include "zfcumeasure.h"
#include "zfcview.h"

namespace zfcfieldtest {

std::unique_ptr<CZQBaseField> Read(const std::string& text, CZQStatusList* pStatus = nullptr)
{
  const char* p = text.c_str();
  return std::unique_ptr<CZQBaseField>(ReadFieldDefinition(&p, nullptr, pStatus));
}

std::string Block(int dataType, const std::string& lines, unsigned id = 536870999)
{
  return "field {\n   id             : " + std::to_string(id) + "\n   datatype       : " +
         std::to_string(dataType) + "\n" + lines + "}\n";
}

// The kind cast that names each type code returns the field itself.
bool HasKindOf(CZQBaseField& f, int type)
{
  switch (type) {
  case 1: case 2: case 3: case 4: case 5: case 8: case 12: case 15: case 21:
    return f.AsDataField() == &f && !f.AsCurrencyField() && !f.AsDateField() && !f.AsViewField();
  case 6: return f.AsTrimField() == &f && !f.AsDataField();
  case 7: return f.AsControlField() == &f && !f.AsDataField();
  case 9: return f.AsTableField() == &f && !f.AsDataField() && !f.AsColumnField();
  case 10: return f.AsColumnField() == &f && !f.AsDataField() && !f.AsTableField();
  case 11: return f.AsAttachField() == &f && !f.AsDataField();
  case 13: return f.AsPageField() == &f && !f.AsDataField();
  case 14: return f.AsPageHolderField() == &f && !f.AsDataField();
  case 16: return f.AsAttachPoolField() == &f && !f.AsDataField();
  case 17: return f.AsViewField() == &f && !f.AsDisplayField() && f.AsDataField();
  case 18: return f.AsDisplayField() == &f && f.AsViewField() == &f;
  case 19: return f.AsCurrencyField() == &f && f.AsDataField();
  case 20: return f.AsDateField() == &f && f.AsDataField();
  case 22: return f.AsUnitMeasureField() == &f && f.AsDataField();
  case 23: return f.AsBitmaskField() == &f && f.AsDataField();
  default: return false;
  }
}

TEST(FieldTypes, CodesAndDataTypes)
{
  static const struct {
    uint32_t dataType;
    int code;
  } kCases[] = {
      {0, 0},  {1, 0},   {2, 4},   {3, 5},   {4, 1},   {5, 2},   {6, 3},   {7, 8},
      {8, 0},  {9, 0},   {10, 15}, {11, 11}, {12, 19}, {13, 20}, {14, 21}, {30, 0},
      {31, 6}, {32, 7},  {33, 9},  {34, 10}, {35, 13}, {36, 14}, {37, 16}, {40, 0},
      {41, 0}, {42, 17}, {43, 18}, {44, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.dataType);
    EXPECT_EQ(FieldTypeFromDataType(c.dataType), c.code);
    if (c.code != 0) {
      EXPECT_EQ(DataTypeFromFieldType(c.code), c.dataType);
    }
  }
  EXPECT_EQ(DataTypeFromFieldType(12), 0u);
  EXPECT_EQ(DataTypeFromFieldType(24), 0u);
  EXPECT_EQ(DataTypeFromFieldType(-1), 0u);

  static const struct {
    ZQInternalId id;
    bool reserved;
  } kIds[] = {{103, false}, {104, true},   {112, true},   {1999, false}, {2000, true},
              {2199, true}, {2200, false}, {59999, false}, {60000, true}, {60999, true},
              {61000, false}};
  for (const auto& c : kIds) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(FieldTypeForFieldId(c.id, 4), c.reserved ? 12 : 4);
  }
}

TEST(FieldFactory, EveryCodeMakesItsKind)
{
  for (int code = -1; code <= 24; ++code) {
    SCOPED_TRACE(code);
    std::unique_ptr<CZQBaseField> f(CreateFieldByDataType(code));
    // No kind for 0 and codes outside the table.
    bool bKind = code >= 1 && code <= 23;
    ASSERT_EQ(f != nullptr, bKind);
    if (!f)
      continue;
    EXPECT_EQ(f->GetFieldType(), code);
    EXPECT_TRUE(HasKindOf(*f, code));
    EXPECT_EQ(f->HasValue(), f->AsDataField() != nullptr || code == 11);
  }
  // View and display fields are made with option 3 (API 4); data fields 1.
  std::unique_ptr<CZQBaseField> view(CreateFieldByDataType(17)), display(CreateFieldByDataType(18)),
      text(CreateFieldByDataType(1)), integer(CreateFieldByDataType(4));
  EXPECT_EQ(view->AsDataField()->GetOption(), 3);
  EXPECT_EQ(display->AsDataField()->GetOption(), 3);
  EXPECT_EQ(text->AsDataField()->GetOption(), 1);
  EXPECT_EQ(text->AsDataField()->GetMaxLength(), 0);
  EXPECT_EQ(integer->AsDataField()->GetMaxLength(), -1);
  EXPECT_EQ(text->AsDataField()->GetDefaultValue(), nullptr);
  // Real, decimal and currency fields start with their own limits.
  std::unique_ptr<CZQBaseField> real(CreateFieldByDataType(5)), dec(CreateFieldByDataType(15)),
      cur(CreateFieldByDataType(19));
  EXPECT_EQ(real->AsDataField()->GetFieldLimit().GetLimitStruct().u.realLimits.precision, -1);
  EXPECT_EQ(dec->AsDataField()->GetFieldLimit().GetLimitStruct().u.decimalLimits.precision, -1);
  EXPECT_EQ(cur->AsDataField()->GetFieldLimit().GetLimitStruct().u.currencyLimits.precision, 10);
  std::unique_ptr<CZQBaseField> attach(CreateFieldByDataType(11));
  EXPECT_EQ(attach->AsAttachField()->GetFieldLimit().GetLimitStruct().u.attachLimits.maxSize, 0u);
  EXPECT_EQ(attach->AsAttachField()->GetFieldLimit().GetLimitStruct().u.attachLimits.attachType, 1u);
  EXPECT_EQ(attach->AsAttachField()->GetOption(), 1);
}

TEST(FieldReader, FixtureOfEveryKind)
{
  setlocale(LC_ALL, "C");
  PinClientLocale();
  const char* p = kFieldFixture;
  std::vector<std::unique_ptr<CZQBaseField>> fields;
  while (p && *p) {
    if (strncmp(p, "field {", 7) != 0) {
      const char* lf = strchr(p, '\n');
      p = lf ? lf + 1 : nullptr;
      continue;
    }
    std::unique_ptr<CZQBaseField> f(ReadFieldDefinition(&p, nullptr, nullptr));
    ASSERT_TRUE(f) << fields.size();
    ASSERT_TRUE(p && strncmp(p, "}\n", 2) == 0);  // left on the block's "}"
    fields.push_back(std::move(f));
  }
  ASSERT_EQ(fields.size(), sizeof kFieldFixtureKinds / sizeof kFieldFixtureKinds[0]);
  for (size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(fields[i]->GetName());
    EXPECT_EQ(fields[i]->GetFieldType(), kFieldFixtureKinds[i]);
    EXPECT_TRUE(HasKindOf(*fields[i], kFieldFixtureKinds[i]));
    EXPECT_FALSE(fields[i]->ExistsOnServer());
    EXPECT_FALSE(fields[i]->IsModified());
  }

  // Character field: every key of its block.
  CZQDataField* c = fields[0]->AsDataField();
  EXPECT_EQ(c->GetFieldId(), 536870913u);
  EXPECT_STREQ(c->GetName(), "Short Description");
  EXPECT_EQ(c->GetTimestamp(), 1141567629);
  EXPECT_STREQ(c->GetHelpText(), "first help");
  EXPECT_TRUE(c->IsHelpTextLoaded());
  EXPECT_EQ(c->GetCreateModeFlag(), 1u);
  EXPECT_EQ(c->GetOption(), 0);
  EXPECT_EQ(c->GetMaxLength(), 128);
  const ZQCharLimitsStruct& cl = c->GetFieldLimit().GetLimitStruct().u.charLimits;
  EXPECT_STREQ(cl.charMenu, "Menu A");
  EXPECT_EQ(cl.menuStyle, 2u);
  EXPECT_EQ(cl.qbeMatchOperation, 2u);
  EXPECT_STREQ(cl.pattern, "$DIGIT$");
  EXPECT_TRUE(c->HasCharMenu());
  ASSERT_TRUE(c->GetDefaultValue());
  EXPECT_STREQ(c->GetDefaultValue()->GetCharValue(), "two\r\nlines");

  // A diary field keeps "$-7$" as text; an integer field takes it as keyword 7.
  EXPECT_STREQ(fields[1]->AsDataField()->GetDefinitionDefault()->GetCharValue(), "$-7$");
  const CZQValueStruct* kw = fields[3]->AsDataField()->GetDefinitionDefault();
  EXPECT_EQ(kw->GetDataType(), uint32_t(ZQDATA_TYPE_KEYWORD));
  EXPECT_EQ(kw->GetKeyword(), 7);

  // Selection names became limits at "}"; the default is an index.
  const ZQNameList& names = fields[2]->AsDataField()->GetFieldLimit().GetLimitStruct().u.enumLimits.u.regularList;
  ASSERT_EQ(names.numItems, 3u);
  EXPECT_STREQ(names.items[2], "Closed");
  EXPECT_EQ(fields[2]->AsDataField()->GetDefaultValue()->GetEnumIndex(), 1u);

  const ZQFieldLimitStruct& il = fields[3]->AsDataField()->GetFieldLimit().GetLimitStruct();
  EXPECT_EQ(il.u.intLimits.rangeLow, -5);
  EXPECT_EQ(il.u.intLimits.rangeHigh, 500);
  const ZQRealLimitsStruct& rl = fields[4]->AsDataField()->GetFieldLimit().GetLimitStruct().u.realLimits;
  EXPECT_EQ(rl.rangeLow, -1.5);
  EXPECT_EQ(rl.rangeHigh, 2.25);
  EXPECT_EQ(rl.precision, 3);
  EXPECT_EQ(fields[4]->AsDataField()->GetDefaultValue()->GetRealValue(), 0.5);
  EXPECT_EQ(fields[7]->AsDataField()->GetDefaultValue()->GetTimeValue(), 1141567629);

  // Attachment: option 4 is stored as 3.
  CZQAttachField* a = fields[8]->AsAttachField();
  EXPECT_EQ(a->GetOption(), 3);
  EXPECT_EQ(a->GetFieldLimit().GetLimitStruct().u.attachLimits.maxSize, 4096u);
  EXPECT_EQ(a->GetFieldLimit().GetLimitStruct().u.attachLimits.attachType, 2u);

  // Id 2100 with data type 4 is a reserved character field.
  EXPECT_EQ(fields[9]->GetFieldType(), 12);
  EXPECT_EQ(fields[9]->GetDataType(), uint32_t(ZQDATA_TYPE_CHAR));
  EXPECT_TRUE(fields[9]->AsDataField()->HasCharMenu());

  const ZQDecimalLimitsStruct& dl = fields[12]->AsDataField()->GetFieldLimit().GetLimitStruct().u.decimalLimits;
  EXPECT_STREQ(dl.rangeLow, "-10.50");
  EXPECT_STREQ(dl.rangeHigh, "99.99");
  EXPECT_EQ(dl.precision, 2);
  EXPECT_STREQ(fields[12]->AsDataField()->GetDefaultValue()->GetDecimalString(), "1.25");

  // Currency: the continued allowable list, the functional list without its
  // last "\", the ranges and the typed default.
  CZQCurrencyField* cur = fields[16]->AsCurrencyField();
  const ZQCurrencyLimitsStruct& ml = cur->GetFieldLimit().GetLimitStruct().u.currencyLimits;
  ASSERT_EQ(ml.allowableCurrencies.numItems, 2u);
  EXPECT_STREQ(ml.allowableCurrencies.items[0].currencyCode, "USD");
  EXPECT_STREQ(ml.allowableCurrencies.items[1].currencyCode, "EUR");
  EXPECT_EQ(ml.allowableCurrencies.items[1].precision, 2);
  ASSERT_EQ(ml.functionalCurrencies.numItems, 1u);
  EXPECT_STREQ(ml.functionalCurrencies.items[0].currencyCode, "JPY");
  EXPECT_STREQ(ml.rangeLow, "0.00");
  EXPECT_STREQ(ml.rangeHigh, "1000.00");
  CGNString code;
  cur->GetFirstAllowedCode(code);
  EXPECT_STREQ(code, "USD");
  cur->GetFirstFunctionalCode(code);
  EXPECT_STREQ(code, "JPY");
  ASSERT_EQ(cur->GetDefaultValue()->GetDataType(), uint32_t(ZQDATA_TYPE_CURRENCY));
  CGNString amount;
  int32_t date = -1;
  cur->GetDefaultValue()->GetCurrencyParts(amount, code, date);
  EXPECT_STREQ(amount, "1.50");
  EXPECT_STREQ(code, "USD");

  EXPECT_EQ(fields[17]->AsDataField()->GetDefaultValue()->GetDateValue(), 738000);
  EXPECT_EQ(fields[18]->AsDataField()->GetDefaultValue()->GetTimeOfDayValue(), 3600);
}

TEST(FieldReader, KeysThatDependOnTheKind)
{
  // No kind: data types 8 and 1, and a block without a data type.
  EXPECT_FALSE(Read(Block(8, "")));
  EXPECT_FALSE(Read(Block(1, "")));
  EXPECT_FALSE(Read("field {\n   id             : 5\n}\n"));

  // Options 1 to 4 are stored as 0 to 3; anything else as 1.
  static const struct {
    int api, stored;
  } kOptions[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 1}, {0, 1}, {-1, 1}};
  for (const auto& c : kOptions) {
    SCOPED_TRACE(c.api);
    auto f = Read(Block(2, "   option         : " + std::to_string(c.api) + "\n"));
    EXPECT_EQ(f->AsDataField()->GetOption(), c.stored);
    auto a = Read(Block(11, "   option         : " + std::to_string(c.api) + "\n"));
    EXPECT_EQ(a->AsAttachField()->GetOption(), c.api == 4 ? 3 : 1);
  }

  // Keyword defaults: numbers below 42 on every kind but character and diary.
  static const struct {
    int dataType;
    const char* text;
    bool keyword;
  } kDefaults[] = {
      {2, "$-7$", true},   {2, "$-42$", false}, {2, "$--1$", true}, {4, "$-7$", false},
      {5, "$-7$", false},  {13, "$-0$", true},  {6, "$-41$", true}, {2, "$7$", false},
      {2, "$-7", false},
  };
  for (const auto& c : kDefaults) {
    SCOPED_TRACE(std::to_string(c.dataType) + " " + c.text);
    auto f = Read(Block(c.dataType, std::string("   default        : ") + c.text + "\n"));
    const CZQValueStruct* v = f->AsDataField()->GetDefinitionDefault();
    bool isKeyword = v && v->GetDataType() == ZQDATA_TYPE_KEYWORD;
    EXPECT_EQ(isKeyword, c.keyword);
    if (c.dataType == 4) {
      EXPECT_STREQ(v->GetCharValue(), c.text);
    }
  }
  // An empty character default is none.
  EXPECT_EQ(Read(Block(4, "   default        : \n"))->AsDataField()->GetDefinitionDefault(), nullptr);

  // A page ignores data-field keys.
  auto page = Read(Block(35, "   maxlength      : 99\n   option         : 4\n"));
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->AsDataField());
  EXPECT_EQ(page->GetFieldId(), 536870999u);

  // A precision only counts for real and decimal fields.
  auto integer = Read(Block(2, "   precision      : 4\n   range-low      : 3x\n"));
  EXPECT_EQ(integer->AsDataField()->GetFieldLimit().GetLimitStruct().u.intLimits.rangeLow, 3);
}

TEST(FieldReader, SelectionNamesBecomeLimitsAtTheClosingLine)
{
  std::string text = Block(6, "   enum-value     : One\n   enum-value     : " + std::string(300, 'x') + "\n");
  const char* p = text.c_str();
  std::unique_ptr<CZQBaseField> f(CreateFieldByDataType(3));
  CZQDataField* d = f->AsDataField();
  while (strncmp(p, "}", 1) != 0)
    ASSERT_TRUE(d->ParseDefinition(&p, nullptr));
  EXPECT_EQ(d->GetEnumNames().GetCount(), 2);
  EXPECT_EQ(d->GetFieldLimit().GetDataType(), uint32_t(ZQDATA_TYPE_NULL));
  ASSERT_TRUE(d->ParseDefinition(&p, nullptr));
  EXPECT_STREQ(p, "}\n");  // the closing line keeps the cursor
  const ZQNameList& names = d->GetFieldLimit().GetLimitStruct().u.enumLimits.u.regularList;
  ASSERT_EQ(names.numItems, 2u);
  EXPECT_STREQ(names.items[0], "One");
  EXPECT_EQ(strlen(names.items[1]), 254u);
}

TEST(FieldReader, HostileBlocksGiveNoField)
{
  static const char* const kCases[] = {
      "field {\n   id             : 5\n   datatype       : 2\n",
      "field {\n   id             : 5\n   datatype       : 2",
      "field {\n   datatype       : 2\n   default        : 4\\99\\x\n",
      "field {\n",
      "field {",
      "field{\n   datatype       : 2\n}\n",
      "",
  };
  for (const char* text : kCases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Read(text));
  }
  const char** null = nullptr;
  EXPECT_EQ(ReadFieldDefinition(null, nullptr, nullptr), nullptr);
  const char* p = nullptr;
  EXPECT_EQ(ReadFieldDefinition(&p, nullptr, nullptr), nullptr);

  // A malformed typed default is kept as the value class leaves it; the
  // block still reads.
  EXPECT_TRUE(Read(Block(12, "   default        : 12\\0\\99\\1.5\\\n")));
}

TEST(CurrencyCodes, ListsFromText)
{
  static const struct {
    const char* text;
    bool ok;
    const char* codes;  // code:precision, blank-separated
  } kCases[] = {
      {"2\\USD\\2\\EUR\\3\\", true, "USD:2 EUR:3"},
      {"2\\USD\\2\\EUR\\3", true, "USD:2 EUR:3"},
      {"2\\USD\\2\\", false, "USD:2"},
      {"2\\USD\\2", false, "USD:2"},
      {"1\\DOLLARS\\2\\", true, "DOL:2"},
      {"0\\", true, ""},
      {"-3\\USD\\2\\", true, ""},
      {"", true, ""},
      {"2", false, ""},
      {"2000000000\\USD\\2\\", false, "USD:2"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQCurrencyDetailList list;
    EXPECT_EQ(CZQCurrencyField::ParseCurrencyCodes(c.text, list), c.ok);
    std::string got;
    for (int i = 0; i < list.GetCount(); ++i)
      got += std::string(i ? " " : "") + list.GetItem(i)->GetCurrencyCode() + ":" +
             std::to_string(list.GetItem(i)->GetPrecision());
    EXPECT_EQ(got, c.codes);
  }

  // In a block, a malformed list keeps what it read and warns; count 0
  // without a connection leaves the list empty.
  CZQStatusList status;
  auto f = Read(Block(12, "   allow-codes    : 2\\USD\\2\\\n   func-codes     : 0\\\n"), &status);
  ASSERT_TRUE(f);
  const ZQCurrencyLimitsStruct& ml = f->AsDataField()->GetFieldLimit().GetLimitStruct().u.currencyLimits;
  EXPECT_EQ(ml.allowableCurrencies.numItems, 1u);
  EXPECT_EQ(ml.functionalCurrencies.numItems, 0u);
  ASSERT_EQ(status.GetCount(), 1);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), kMsgMalformedText);
  EXPECT_EQ(status.GetItem(0)->GetMessageType(), uint32_t(CZQError::kWarning));
}

TEST(FieldList, ClonesKeepKindsAndValues)
{
  CZQBaseFieldList list;
  CZQValueStruct userDefault;
  userDefault.SetInteger(9);
  for (int code = 1; code <= 23; ++code) {
    std::unique_ptr<CZQBaseField> f(CreateFieldByDataType(code));
    if (!f)
      continue;
    f->SetFieldId(1000 + code);
    f->SetName(CGNString("F"));
    if (CZQDataField* d = f->AsDataField()) {
      d->SetOption(2);
      d->SetDefaultValue(&userDefault);
      d->GetFieldLimit().SetIntegerLimits(-1, 1);
    }
    if (CZQAttachField* a = f->AsAttachField()) {
      a->SetOption(3);
      a->GetFieldLimit().SetAttachLimits(77, 2);
    }
    ASSERT_TRUE(list.AddClone(*f)) << code;
  }
  ASSERT_EQ(list.GetCount(), 23);
  for (int i = 0; i < list.GetCount(); ++i) {
    CZQBaseField* f = list.GetItem(i);
    int code = int(f->GetFieldId()) - 1000;
    SCOPED_TRACE(code);
    EXPECT_EQ(f->GetFieldType(), code);
    EXPECT_TRUE(HasKindOf(*f, code));
    EXPECT_STREQ(f->GetName(), "F");
    if (CZQDataField* d = f->AsDataField()) {
      // Bitmask, unit-of-measure, view and display clones keep them too.
      EXPECT_EQ(d->GetOption(), 2);
      ASSERT_TRUE(d->GetUserDefault());
      EXPECT_EQ(d->GetUserDefault()->GetInteger(), 9);
      EXPECT_EQ(d->GetFieldLimit().GetLimitStruct().u.intLimits.rangeHigh, 1);
    }
    if (CZQAttachField* a = f->AsAttachField()) {
      EXPECT_EQ(a->GetOption(), 3);
      EXPECT_EQ(a->GetFieldLimit().GetLimitStruct().u.attachLimits.maxSize, 77u);
    }
  }
  EXPECT_EQ(list.FindById(1019)->GetFieldType(), 19);
  EXPECT_EQ(list.FindById(1009)->GetFieldType(), 9);
  EXPECT_EQ(list.FindById(1024), nullptr);

  CZQBaseFieldList copy(list);
  EXPECT_EQ(copy.GetCount(), list.GetCount());
  EXPECT_NE(copy.GetItem(0), list.GetItem(0));
  copy.RemoveAt(0);
  copy.RemoveAt(-1);
  copy.RemoveAt(copy.GetCount());
  EXPECT_EQ(copy.GetCount(), list.GetCount() - 1);
  ASSERT_TRUE(copy.InsertClone(0, *list.GetItem(3)));
  EXPECT_EQ(copy.GetItem(0)->GetFieldId(), list.GetItem(3)->GetFieldId());
  EXPECT_TRUE(copy.ResolveFieldLinks(nullptr));
  copy.Free();
  EXPECT_EQ(copy.GetCount(), 0);

  // A field whose kind has no object gives no clone, and the list stays.
  CZQTrimField none(kFieldTypeNone);
  EXPECT_FALSE(list.AddClone(none));
  EXPECT_EQ(list.GetCount(), 23);
}

TEST(FieldList, CurrencyCloneTakesTheEffectiveDefault)
{
  auto f = Read(Block(12, "   default        : 12\\0\\4\\2.00\\3\\EUR\\0\\0\\\n"));
  ASSERT_TRUE(f);
  ASSERT_EQ(f->AsDataField()->GetUserDefault(), nullptr);
  std::unique_ptr<CZQBaseField> clone(f->Clone());
  ASSERT_TRUE(clone && clone->AsCurrencyField());
  ASSERT_TRUE(clone->AsDataField()->GetUserDefault());
  CGNString amount, code;
  int32_t date = 0;
  clone->AsDataField()->GetUserDefault()->GetCurrencyParts(amount, code, date);
  EXPECT_STREQ(code, "EUR");
  EXPECT_TRUE(clone->AsDataField()->GetDefinitionDefault());
}

TEST(AttachPool, ListsFieldsWithoutOwningThem)
{
  CZQAttachField a1, a2;
  {
    CZQAttachPoolField pool;
    pool.SetPoolServerName("srv");
    pool.SetFormName("Form");
    EXPECT_TRUE(pool.AddAttachField(&a1));
    EXPECT_TRUE(pool.AddAttachField(&a2));
    EXPECT_EQ(pool.GetAttachFieldCount(), 2);
    EXPECT_EQ(pool.GetAttachField(1), &a2);
    std::unique_ptr<CZQBaseField> clone(pool.Clone());
    ASSERT_TRUE(clone && clone->AsAttachPoolField());
    EXPECT_STREQ(clone->AsAttachPoolField()->GetFormName(), "Form");
    EXPECT_STREQ(clone->AsAttachPoolField()->GetPoolServerName(), "srv");
    EXPECT_EQ(clone->AsAttachPoolField()->GetAttachFieldCount(), 0);
  }
  a1.SetOption(3);  // still alive
  EXPECT_EQ(a1.GetOption(), 3);

  CZQAttachStruct attach;
  attach.SetLocationType(ZQLOC_FILENAME);
  EXPECT_TRUE(attach.SetFileName("c:\\a.txt"));
  EXPECT_TRUE(attach.SetFileName("c:\\b.txt"));
  EXPECT_STREQ(attach.GetAttachStruct().loc.u.filename, "c:\\b.txt");
}

TEST(CurrencyValues, FunctionalAmountsAreOwned)
{
  char amount1[] = "10.00", amount2[] = "20.00";
  ZQFuncCurrencyStruct items[2] = {{amount1, "EUR"}, {amount2, "GBP"}};
  ZQCurrencyStruct api = {amount1, "USD", 100, {2, items}};
  CZQCurrencyStruct value(api);
  amount1[0] = amount2[0] = '9';  // the source's texts change or go away
  ASSERT_EQ(value.GetFunctionalCount(), 2u);
  EXPECT_STREQ(value.GetValue(), "10.00");
  EXPECT_STREQ(value.GetFunctionalArray()[0].value, "10.00");
  EXPECT_STREQ(value.GetFunctionalArray()[1].currencyCode, "GBP");
  EXPECT_EQ(value.GetConversionDate(), 100);

  EXPECT_TRUE(value.ReplaceFunctional(1, "30.00", "JPY"));
  EXPECT_STREQ(value.GetFunctionalArray()[1].value, "30.00");
  EXPECT_STREQ(value.GetFunctionalArray()[1].currencyCode, "JPY");
  EXPECT_FALSE(value.ReplaceFunctional(2, "1", "X"));
  EXPECT_FALSE(value.ReplaceFunctional(-1, "1", "X"));

  std::unique_ptr<CZQFuncCurrencyList> list(value.GetFunctionalList());
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_STREQ(list->FindValueByCode("JPY"), "30.00");
  EXPECT_STREQ(list->FindValueByCode("XXX"), "");

  CZQCurrencyList values;
  ASSERT_TRUE(values.Add(value));
  value.SetValue("");
  value.SetCurrencyCode("EURO");
  EXPECT_EQ(value.GetValue(), nullptr);
  EXPECT_STREQ(value.GetCurrencyCode(), "EUR");
  EXPECT_STREQ(values.GetItem(0)->GetValue(), "10.00");
  EXPECT_STREQ(values.GetItem(0)->GetFunctionalArray()[1].value, "30.00");
  value = *values.GetItem(0);
  value = value;
  EXPECT_STREQ(value.GetFunctionalArray()[0].currencyCode, "EUR");
}

TEST(FieldQueries, ByKindAndId)
{
  static const struct {
    int code;
    ZQInternalId id;
    bool sortable, ordered;
  } kCases[] = {
      {1, 536870913, true, false}, {2, 536870913, false, false}, {4, 536870913, true, true},
      {4, 15, false, true},        {5, 1, true, true},           {8, 3, true, true},
      {11, 7, false, false},       {6, 7, false, false},         {13, 7, false, false},
      {15, 7, true, true},         {19, 7, true, true},          {20, 7, true, true},
      {21, 7, true, true},         {3, 7, true, false},          {17, 7, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.id));
    std::unique_ptr<CZQBaseField> f(CreateFieldByDataType(c.code));
    f->SetFieldId(c.id);
    EXPECT_EQ(f->IsSortable(), c.sortable);
    EXPECT_EQ(f->IsOrderedType(), c.ordered);
  }

  // Character menus: reserved ids and currency fields always have one.
  std::unique_ptr<CZQBaseField> text(CreateFieldByDataType(1)), integer(CreateFieldByDataType(4)),
      currency(CreateFieldByDataType(19));
  CGNString name("sentinel");
  EXPECT_FALSE(text->AsDataField()->HasCharMenu());
  text->AsDataField()->GetFieldLimit().SetCharMenu("Menu");
  EXPECT_TRUE(text->AsDataField()->GetCharMenuName(name));
  EXPECT_STREQ(name, "Menu");
  EXPECT_TRUE(text->AsDataField()->HasCharMenu());
  EXPECT_FALSE(integer->AsDataField()->GetCharMenuName(name));
  EXPECT_TRUE(currency->AsDataField()->HasCharMenu());
  integer->SetFieldId(112);
  EXPECT_TRUE(integer->AsDataField()->HasCharMenu());

  // A user default from text is read as the field's data type; empty clears it.
  CZQDataField* d = integer->AsDataField();
  d->SetDefaultValueText("42");
  ASSERT_TRUE(d->GetDefaultValue());
  EXPECT_EQ(d->GetDefaultValue()->GetInteger(), 42);
  d->SetDefaultValueText("");
  EXPECT_EQ(d->GetDefaultValue(), nullptr);

  // API limits: data kinds keep them whole, attachments their two numbers.
  ZQFieldLimitStruct limits = {};
  limits.dataType = ZQDATA_TYPE_INTEGER;
  limits.u.intLimits = {-3, 3};
  integer->SetLimits(4, 112, limits);
  EXPECT_EQ(d->GetFieldLimit().GetLimitStruct().u.intLimits.rangeLow, -3);
  ZQFieldLimitStruct attachLimits = {};
  attachLimits.dataType = ZQDATA_TYPE_ATTACH;
  attachLimits.u.attachLimits = {1024, 2};
  CZQAttachField attach;
  attach.SetLimits(11, 7, attachLimits);
  EXPECT_EQ(attach.GetFieldLimit().GetLimitStruct().u.attachLimits.maxSize, 1024u);
  EXPECT_EQ(attach.GetFieldLimit().GetLimitStruct().u.attachLimits.attachType, 2u);

  // A copy of a data field takes limits, option and defaults, no names.
  auto sel = Read(Block(6, "   enum-value     : A\n   option         : 3\n   default        : 0\n"));
  CZQDataField copy(*sel->AsDataField());
  EXPECT_EQ(copy.GetOption(), 2);
  EXPECT_EQ(copy.GetEnumNames().GetCount(), 0);
  EXPECT_EQ(copy.GetFieldLimit().GetLimitStruct().u.enumLimits.u.regularList.numItems, 1u);
  EXPECT_TRUE(copy.GetDefinitionDefault());
  CZQBaseField& base = copy;
  base = base;  // unchanged
  EXPECT_EQ(copy.GetFieldId(), 536870999u);
}

// A clone of another kind than its class is reported and dropped; a field
// whose kind has no object gives no clone without a report.
TEST(FieldList, FailedKindCastsAreReported)
{
  static int reports = 0;
  reports = 0;
  CGNAssert* reporter = CGNAssert::Instance();
  reporter->SetNativeAssert(0);
  reporter->Init([](void*) -> unsigned char { ++reports; return 0; }, nullptr);
  CZQTrimField trimAsText(kFieldTypeChar);
  CZQAttachField attachAsPage(kFieldTypePage);
  CZQTrimField none(kFieldTypeNone);
  CZQBaseFieldList list;
  EXPECT_FALSE(list.AddClone(trimAsText));
  EXPECT_FALSE(list.AddClone(attachAsPage));
  EXPECT_EQ(reports, 2);
  EXPECT_FALSE(list.AddClone(none));
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(list.GetCount(), 0);
  reporter->Init(nullptr, nullptr);
  reporter->SetNativeAssert(1);
}

}  // namespace zfcfieldtest

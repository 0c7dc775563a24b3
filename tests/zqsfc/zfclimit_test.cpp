// Field limits: kinds made by setters, queries of every kind, ranges, deep
// copies that outlive their source, currency details and decimal checks.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "zfclimit.h"
#include "zfcvalue.h"

namespace zfclimittest {

ZQCurrencyDetailStruct Detail(const char* code, int32_t precision)
{
  ZQCurrencyDetailStruct d{};
  strcpy(d.currencyCode, code);
  d.precision = precision;
  return d;
}

CZQCurrencyDetailList Details(std::initializer_list<ZQCurrencyDetailStruct> items)
{
  CZQCurrencyDetailList list;
  for (const auto& d : items)
    list.Add(d);
  return list;
}

TEST(FieldLimit, SettersOnEmptyLimitsMakeTheKindWithDefaults)
{
  CZQFieldLimit limit;
  EXPECT_TRUE(limit.IsNoFieldLimit());
  limit.SetMaxLength(40);
  ZQCharLimitsStruct c;
  memset(&c, 0x55, sizeof c);
  ASSERT_TRUE(limit.GetCharLimits(c));
  EXPECT_EQ(c.maxLength, 40u);
  EXPECT_EQ(c.menuStyle, 1u);
  EXPECT_EQ(c.qbeMatchOperation, 1u);
  EXPECT_STREQ(c.charMenu, "");
  EXPECT_EQ(c.pattern, nullptr);
  EXPECT_EQ(c.fullTextOptions, 0u);

  CZQFieldLimit dec;
  dec.SetDecimalPrecision(-1);
  EXPECT_EQ(dec.GetDataType(), uint32_t(ZQDATA_TYPE_DECIMAL));
  EXPECT_EQ(dec.GetLimitStruct().u.decimalLimits.rangeLow, nullptr);
  EXPECT_EQ(dec.GetLimitStruct().u.decimalLimits.rangeHigh, nullptr);
  EXPECT_EQ(dec.GetLimitStruct().u.decimalLimits.precision, -1);

  CZQFieldLimit num;
  num.SetIntegerLimits(5, 9);
  num.SetRealLow(1.5);
  EXPECT_EQ(num.GetDataType(), uint32_t(ZQDATA_TYPE_REAL));
  EXPECT_EQ(num.GetLimitStruct().u.realLimits.rangeLow, 1.5);
  EXPECT_EQ(num.GetLimitStruct().u.realLimits.rangeHigh, 0.0);
  EXPECT_EQ(num.GetLimitStruct().u.realLimits.precision, 0);
  num.SetRealHigh(3.0);  // same kind: only that member changes
  EXPECT_EQ(num.GetLimitStruct().u.realLimits.rangeLow, 1.5);

  CZQFieldLimit cur;
  cur.SetCurrencyLow("1.00");
  EXPECT_EQ(cur.GetLimitStruct().u.currencyLimits.precision, 10);
  EXPECT_EQ(cur.GetLimitStruct().u.currencyLimits.rangeHigh, nullptr);
  cur.SetMaxLength(3);  // another kind frees the currency texts
  EXPECT_EQ(cur.GetMaxLength(), 3);
  EXPECT_EQ(cur.GetLimitStruct().u.charLimits.pattern, nullptr);
}

TEST(FieldLimit, CharacterMembersAndQueries)
{
  CZQFieldLimit limit;
  limit.SetCharMenu("Menu A");
  limit.SetPattern("[a-z]*");
  limit.SetPattern(nullptr);  // keeps the pattern
  EXPECT_STREQ(limit.GetLimitStruct().u.charLimits.pattern, "[a-z]*");
  CGNString menu("x");
  ASSERT_TRUE(limit.GetCharMenuName(menu));
  EXPECT_STREQ(menu, "Menu A");

  static const struct {
    uint32_t style;
    int expected;
  } kStyles[] = {{2, 2}, {1, 1}, {0, 1}, {7, 1}};
  for (const auto& s : kStyles) {
    SCOPED_TRACE(s.style);
    limit.SetMenuStyle(s.style);
    EXPECT_EQ(limit.GetMenuStyle(), s.expected);
  }
  static const struct {
    int index;
    uint32_t match;
    int back;
  } kMatches[] = {{0, 1, 0}, {1, 2, 1}, {2, 3, 2}, {9, 3, 2}, {-1, 3, 2}};
  for (const auto& m : kMatches) {
    SCOPED_TRACE(m.index);
    limit.SetQbeMatch(m.index);
    EXPECT_EQ(limit.GetLimitStruct().u.charLimits.qbeMatchOperation, m.match);
    EXPECT_EQ(limit.GetQbeMatchIndex(), m.back);
  }
  EXPECT_EQ(limit.GetLimitKindIndex(), 1);

  // Other kinds give the neutral answers.
  CZQFieldLimit other;
  other.SetIntegerLimits(0, 10);
  CGNString name("unchanged");
  EXPECT_FALSE(other.GetCharMenuName(name));
  EXPECT_STREQ(name, "unchanged");
  EXPECT_EQ(other.GetMaxLength(), -1);
  EXPECT_EQ(other.GetMenuStyle(), 1);
  EXPECT_EQ(other.GetQbeMatchIndex(), 2);
  ZQDecimalLimitsStruct d{};
  EXPECT_FALSE(other.CopyDecimalLimits(d));
}

TEST(FieldLimit, KindIndexAndRanges)
{
  static const struct {
    uint32_t type;
    int index;
  } kKinds[] = {{ZQDATA_TYPE_CHAR, 1},    {ZQDATA_TYPE_DIARY, 2},   {ZQDATA_TYPE_INTEGER, 3},
                {ZQDATA_TYPE_REAL, 4},    {ZQDATA_TYPE_ENUM, 5},    {ZQDATA_TYPE_DECIMAL, 6},
                {ZQDATA_TYPE_ATTACH, 7},  {ZQDATA_TYPE_CURRENCY, 8}, {ZQDATA_TYPE_NULL, 0},
                {ZQDATA_TYPE_BITMASK, 0}, {ZQDATA_TYPE_DATE, 0}};
  for (const auto& k : kKinds) {
    SCOPED_TRACE(k.type);
    ZQFieldLimitStruct raw{};
    raw.dataType = k.type;
    EXPECT_EQ(CZQFieldLimit(raw).GetLimitKindIndex(), k.index);
  }

  CZQFieldLimit real;
  real.SetRealLimits(2, 0.0, 0.0);
  EXPECT_FALSE(real.HasRange());
  real.SetRealHigh(1.0);
  EXPECT_TRUE(real.HasRange());
  CZQFieldLimit integer;
  integer.SetIntegerLimits(4, 4);
  EXPECT_FALSE(integer.HasRange());
  CZQFieldLimit dec;
  dec.SetDecimalLimits(2, "1.5", nullptr);
  EXPECT_FALSE(dec.HasRange());
  dec.SetDecimalHigh("1.50");
  EXPECT_TRUE(dec.HasRange());
  CZQFieldLimit attach;
  attach.SetAttachLimits(100, 1);
  EXPECT_FALSE(attach.HasRange());
  EXPECT_EQ(attach.GetLimitStruct().u.attachLimits.maxSize, 100u);

  dec.SetDecimalLimits(2, "-10", "20.5");
  static const struct {
    const char* text;
    bool inRange;
  } kDecimals[] = {{"", true},     {"0", true},    {"-10", true},  {"20.50", true},
                   {"20.51", false}, {"-10.01", false}, {"abc", false}, {"1.2.3", false}};
  for (const auto& c : kDecimals) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(dec.IsInDecimalRange(CGNString(c.text)), c.inRange);
  }

  CZQFieldLimit cur;
  cur.SetCurrencyLimits("1", "100");
  static const struct {
    const char* text;
    bool inRange;
  } kCurrencies[] = {{"", true},         {"50 USD", true}, {"100.00 EUR", true},
                     {"100.01 USD", false}, {"0.99 USD", false}, {"x USD", false}};
  for (const auto& c : kCurrencies) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(cur.IsInCurrencyRange(CGNString(c.text)), c.inRange);
  }
}

TEST(FieldLimit, CurrencyListsAndQueries)
{
  CZQFieldLimit cur;
  cur.SetCurrencyLimits(nullptr, nullptr);
  cur.SetFunctionalCurrencies(Details({Detail("USD", 2), Detail("EUR", 3)}));
  cur.SetAllowedCurrencies(Details({Detail("JPY", 0), Detail("USD", 2)}));

  CZQCurrencyDetailList out = Details({Detail("GBP", 4)});
  cur.GetFunctionalCurrencies(out);  // appends
  ASSERT_EQ(out.GetCount(), 3);
  EXPECT_STREQ(out.GetItem(2)->GetCurrencyCode(), "EUR");
  EXPECT_EQ(out.GetItem(2)->GetPrecision(), 3);

  CZQCurrencyDetail d;
  d.SetCurrencyCode("XXX");
  cur.GetAllowedCurrency(5, d);
  EXPECT_STREQ(d.GetCurrencyCode(), "XXX");
  cur.GetAllowedCurrency(0, d);
  EXPECT_STREQ(d.GetCurrencyCode(), "JPY");

  int precision = 99;
  cur.GetFunctionalCurrencyPrecision("EUR", precision);
  EXPECT_EQ(precision, 3);
  cur.GetFunctionalCurrencyPrecision("JPY", precision);
  EXPECT_EQ(precision, -1);
  cur.GetAllowedCurrencyPrecision("JPY", precision);
  EXPECT_EQ(precision, 0);

  static const struct {
    const char* code;
    bool allowed;
  } kAllowed[] = {{"usd", true}, {"JPY", true}, {"EUR", false}, {"", false}, {"us", false}};
  for (const auto& a : kAllowed) {
    SCOPED_TRACE(a.code);
    EXPECT_EQ(cur.IsAllowedCurrency(a.code), a.allowed);
  }

  cur.SetFunctionalCurrencies(CZQCurrencyDetailList());
  EXPECT_EQ(cur.GetLimitStruct().u.currencyLimits.functionalCurrencies.numItems, 0u);
  EXPECT_EQ(cur.GetLimitStruct().u.currencyLimits.functionalCurrencies.items, nullptr);

  CZQFieldLimit plain;
  plain.GetFunctionalCurrencyPrecision("USD", precision);
  EXPECT_EQ(precision, -1);
  EXPECT_FALSE(plain.IsAllowedCurrency("USD"));
}

TEST(FieldLimit, CopiesOfEveryKindOutliveTheirSource)
{
  CZQFieldLimit copy;
  {
    CZQFieldLimit src;
    src.SetPattern("p*");
    copy = src;
  }
  EXPECT_STREQ(copy.GetLimitStruct().u.charLimits.pattern, "p*");

  {
    CZQFieldLimit src;
    src.SetDecimalLimits(1, "1", "2");
    copy = src;
  }
  ZQDecimalLimitsStruct d{};
  ASSERT_TRUE(copy.CopyDecimalLimits(d));
  EXPECT_STREQ(d.rangeLow, "1");
  EXPECT_STREQ(d.rangeHigh, "2");
  EXPECT_NE(d.rangeLow, copy.GetLimitStruct().u.decimalLimits.rangeLow);
  ZQFree(d.rangeLow);
  ZQFree(d.rangeHigh);

  {
    CZQFieldLimit src;
    src.SetCurrencyLimits("1", "9");
    src.SetAllowedCurrencies(Details({Detail("USD", 2)}));
    copy = CZQFieldLimit(src);
  }
  EXPECT_TRUE(copy.IsAllowedCurrency("USD"));
  ZQFieldLimitStruct held{};
  held.dataType = ZQDATA_TYPE_CURRENCY;
  ASSERT_TRUE(copy.CopyCurrencyLimits(held.u.currencyLimits));
  EXPECT_STREQ(held.u.currencyLimits.rangeHigh, "9");
  EXPECT_EQ(held.u.currencyLimits.allowableCurrencies.numItems, 1u);
  FreeZQFieldLimitStruct(&held, 0);

  {
    CZQNameList names;
    CZQNameType open("Open"), closed("Closed");
    names.Add(&open);
    names.Add(&closed);
    CZQFieldLimit src;
    src.SetEnumNames(names);
    copy = src;
  }
  CZQNameList back;
  copy.GetEnumNames(back);
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_STREQ(back.GetItem(1)->GetName(), "Closed");

  // Limits carried through as they come: bitmask names, custom selection
  // items and table qualifications are owned by each copy too.
  {
    ZQNameType maskNames[2] = {"Bit A", "Bit B"};
    ZQFieldLimitStruct raw{};
    raw.dataType = ZQDATA_TYPE_BITMASK;
    raw.u.maskLimits.listStyle = 1;
    raw.u.maskLimits.u.regularList = ZQNameList{2, maskNames};
    copy.Assign(raw);
    strcpy(maskNames[1], "gone");
  }
  EXPECT_STREQ(copy.GetLimitStruct().u.maskLimits.u.regularList.items[1], "Bit B");

  std::unique_ptr<CZQFieldLimit> src(new CZQFieldLimit);
  ZQFieldLimitStruct table{};
  table.dataType = ZQDATA_TYPE_TABLE;
  table.u.tableLimits.numColumns = 3;
  ZQQualifierStruct inner{};
  inner.operation = ZQCOND_FROM_FIELD;
  inner.u.fieldId = 77;
  table.u.tableLimits.qualifier.operation = ZQCOND_NOT;
  table.u.tableLimits.qualifier.u.notQual = &inner;
  src->Assign(table);
  copy = *src;
  src.reset();
  inner.u.fieldId = 0;
  const ZQTableLimitsStruct& t = copy.GetLimitStruct().u.tableLimits;
  EXPECT_EQ(t.numColumns, 3u);
  ASSERT_NE(t.qualifier.u.notQual, nullptr);
  EXPECT_NE(t.qualifier.u.notQual, &inner);
  EXPECT_EQ(t.qualifier.u.notQual->u.fieldId, 77u);
}

TEST(CurrencyDetailList, AddFindRemoveAndAssign)
{
  CZQCurrencyDetailList list = Details({Detail("USD", 2), Detail("EUR", 2)});
  EXPECT_TRUE(list.InsertAt(0, Detail("JPY", 0)));
  EXPECT_FALSE(list.InsertAt(9, Detail("GBP", 2)));
  list.RemoveAt(7);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_STREQ(list.GetItem(0)->GetCurrencyCode(), "JPY");

  CZQCurrencyDetail found;
  found.SetCurrencyCode("ZZZ");
  EXPECT_FALSE(list.FindByCode("usd", found));  // exact comparison
  EXPECT_STREQ(found.GetCurrencyCode(), "ZZZ");
  EXPECT_TRUE(list.FindByCode("EUR", found));
  EXPECT_EQ(found.GetPrecision(), 2);

  // A code longer than three characters is cut.
  ZQCurrencyDetailStruct longCode{};
  memcpy(longCode.currencyCode, "ABCD", 4);  // no room left for a NUL
  CZQCurrencyDetail cut(longCode);
  EXPECT_STREQ(cut.GetCurrencyCode(), "ABC");

  ZQCurrencyDetailStruct raw[] = {Detail("CHF", 2)};
  CZQCurrencyDetailList fromApi(ZQCurrencyDetailList{1, raw});
  CZQCurrencyDetailList copy(list);
  list.Assign(ZQCurrencyDetailList{1, raw});
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(copy.GetCount(), 3);
  EXPECT_STREQ(fromApi.GetItem(0)->GetCurrencyCode(), "CHF");
}

TEST(DecimalValue, Validation)
{
  static const struct {
    uint32_t type;
    const char* text;
    int expected;
  } kCases[] = {{ZQDATA_TYPE_DECIMAL, "12.50", 0},  {ZQDATA_TYPE_DECIMAL, "-0.5", 0},
                {ZQDATA_TYPE_DECIMAL, "1,5", 1548}, {ZQDATA_TYPE_DECIMAL, "", 1548},
                {ZQDATA_TYPE_DECIMAL, nullptr, 1548}, {ZQDATA_TYPE_CHAR, "12", 8735},
                {ZQDATA_TYPE_INTEGER, nullptr, 8735}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    ZQValueStruct v{};
    v.dataType = c.type;
    v.u.charVal = const_cast<char*>(c.text);
    EXPECT_EQ(ValidateDecimalValue(v), c.expected);
  }
}

}  // namespace zfclimittest

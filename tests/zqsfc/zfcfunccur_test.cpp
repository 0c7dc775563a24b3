// Functional amounts: items, owned lists, lookup by code, and their round
// trip through the currency structure of a typed value.
#include <gtest/gtest.h>

#include <cstring>

#include "zfcfunccur.h"
#include "zfcvalue.h"

TEST(FuncCurrency, ItemsOwnTheirAmounts)
{
  CZQFuncCurrencyStruct item;
  item.SetValue("12.50");
  item.SetCurrencyCode("EURO");  // cut to three characters
  item.SetCurrencyCode(nullptr);  // changes nothing
  EXPECT_STREQ(item.GetCurrencyCode(), "EUR");

  CZQFuncCurrencyStruct copy(item);
  item.SetValue("");
  EXPECT_EQ(item.GetValue(), nullptr);
  EXPECT_STREQ(copy.GetValue(), "12.50");

  char amount[] = "7";
  ZQFuncCurrencyStruct raw[] = {{amount, "USD"}, {nullptr, "JPY"}, {amount, "USD"}};
  CZQFuncCurrencyList list;
  ASSERT_TRUE(list.Assign(ZQFuncCurrencyList{3, raw}));
  amount[0] = '9';
  static const struct {
    const char* code;
    const char* value;
  } kLookups[] = {{"USD", "7"}, {"JPY", ""}, {"usd", ""}, {"GBP", ""}, {nullptr, ""}};
  for (const auto& l : kLookups) {
    SCOPED_TRACE(l.code ? l.code : "(null)");
    EXPECT_STREQ(list.FindValueByCode(l.code), l.value);
  }

  CZQFuncCurrencyList other(list);
  list.RemoveAt(0);
  list.RemoveAt(5);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(other.GetCount(), 3);
  EXPECT_TRUE(other.InsertAt(3, copy));
  EXPECT_FALSE(other.InsertAt(9, copy));
  EXPECT_STREQ(other.GetItem(3)->GetCurrencyCode(), "EUR");
}

TEST(FuncCurrency, RoundTripThroughACurrencyValue)
{
  CZQValueStruct value;
  value.SetCurrencyFromText("10.00 USD");
  ASSERT_EQ(value.GetDataType(), uint32_t(ZQDATA_TYPE_CURRENCY));

  CZQFuncCurrencyList list;
  CZQFuncCurrencyStruct usd, eur, none;
  usd.SetValue("10.00");
  usd.SetCurrencyCode("USD");
  eur.SetValue("9.20");
  eur.SetCurrencyCode("EUR");
  none.SetCurrencyCode("JPY");
  list.Add(usd);
  list.Add(eur);
  list.Add(none);
  value.SetFunctionalCurrencies(list);
  value.SetFunctionalCurrencies(list);  // replaces, never appends

  CZQFuncCurrencyList back;
  back.Add(usd);
  value.GetFunctionalCurrencies(back);
  ASSERT_EQ(back.GetCount(), 3);
  EXPECT_STREQ(back.FindValueByCode("EUR"), "9.20");
  EXPECT_EQ(back.GetItem(2)->GetValue(), nullptr);
  EXPECT_STREQ(back.FindValueByCode("GBP"), "");
  CGNString amount;
  value.GetFunctionalCurrencyValue("EUR", amount);
  EXPECT_STREQ(amount, "9.20");

  // A copy of the value owns its own functional amounts.
  CZQValueStruct copy(value);
  value.SetFunctionalCurrencies(CZQFuncCurrencyList());
  copy.GetFunctionalCurrencies(back);
  EXPECT_EQ(back.GetCount(), 3);
  value.GetFunctionalCurrencies(back);
  EXPECT_EQ(back.GetCount(), 0);

  // Other values ignore the setter and give an empty list.
  CZQValueStruct text;
  text.SetChar("10.00 USD");
  text.SetFunctionalCurrencies(list);
  back.Add(usd);
  text.GetFunctionalCurrencies(back);
  EXPECT_EQ(back.GetCount(), 0);
  EXPECT_EQ(text.GetDataType(), uint32_t(ZQDATA_TYPE_CHAR));
}

// Currency fields read with a connection: an empty allowable or functional
// list takes the server's currency list, a non-empty one keeps its own, and
// clones keep the connection.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zfccurr.h"
#include "zfcserverfixture.h"

namespace zfccurrfieldtest {

const char kCurrencyForm[] =
    "form Currencies\nfield 1 char Id\nfield 8 char Name\nfield 1521 char Code\n"
    "field 1522 integer Precision\nfield 1525 selection State\n"
    "entry\n1521 USD\n1522 2\n8 US Dollar\n1525 0\n"
    "entry\n1521 JPY\n1522 0\n8 Yen\n1525 0\n";

std::string Codes(const ZQCurrencyDetailList& list)
{
  std::string s;
  for (uint32_t i = 0; i < list.numItems; ++i)
    s += std::string(i ? " " : "") + list.items[i].currencyCode + ":" + std::to_string(list.items[i].precision);
  return s;
}

class CurrencyFieldTest : public ConnectedServerTest {};

TEST_F(CurrencyFieldTest, EmptyListsTakeTheServersCurrencies)
{
  ASSERT_NO_FATAL_FAILURE(Start(kCurrencyForm));
  static const struct {
    const char* allow;
    const char* func;
    const char* allowed;
    const char* functional;
  } kCases[] = {
      {"0\\", "", "JPY:0 USD:2", "JPY:0 USD:2"},
      {"1\\EUR\\2\\", "0\\", "EUR:2", "JPY:0 USD:2"},
      {"1\\", "1\\GBP\\3", "JPY:0 USD:2", "GBP:3"},  // nothing read: the server's list
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.allow) + " / " + c.func);
    std::string text = std::string("field {\n   id             : 536870950\n   datatype       : 12\n") +
                       "   allow-codes    : " + c.allow + "\n   func-codes     : " + c.func + "\n}\n";
    const char* p = text.c_str();
    std::unique_ptr<CZQBaseField> f(ReadFieldDefinition(&p, pServer_, nullptr));
    ASSERT_TRUE(f && f->AsCurrencyField());
    EXPECT_EQ(f->GetServer(), pServer_);
    const ZQCurrencyLimitsStruct& ml = f->AsDataField()->GetFieldLimit().GetLimitStruct().u.currencyLimits;
    EXPECT_EQ(Codes(ml.allowableCurrencies), c.allowed);
    EXPECT_EQ(Codes(ml.functionalCurrencies), c.functional);

    std::unique_ptr<CZQBaseField> clone(f->Clone());
    ASSERT_TRUE(clone && clone->AsCurrencyField());
    EXPECT_EQ(clone->GetServer(), pServer_);
    EXPECT_EQ(Codes(clone->AsDataField()->GetFieldLimit().GetLimitStruct().u.currencyLimits.allowableCurrencies),
              c.allowed);
  }
}

}  // namespace zfccurrfieldtest

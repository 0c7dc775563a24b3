// Currencies of a connection against the stateful test server: the forms
// found by their field ids, the list's query, names localized with the
// language as fall-back, precisions, and what is asked again.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zfcserver.h"
#include "zfcserverfixture.h"
#include "zfcsession.h"
#include "zfcvalue.h"

namespace zfccurrencytest {

constexpr unsigned kProcGetListSchema = 11, kProcGetListEntryWithFields = 73;

// A decoy form with two of the three ids comes first; entries out of order,
// one inactive, one without a precision.
const char kCurrencyForms[] =
    "form A Decoy\nfield 1 char Id\nfield 1521 char Code\nfield 1522 integer Precision\n"
    "entry\n1521 XXX\n1522 9\n"
    "form Currencies\nfield 1 char Id\nfield 8 char Name\nfield 1521 char Code\n"
    "field 1522 integer Precision\nfield 1525 selection State\n"
    "entry\n1521 USD\n1522 2\n8 US Dollar\n1525 0\n"
    "entry\n1521 EUR\n1522 2\n8 Euro\n1525 0\n"
    "entry\n1521 DEM\n1522 2\n8 Mark\n1525 1\n"
    "entry\n1521 JPY\n1522\n8 Yen\n1525 0\n"
    "form Currency Names\nfield 1 char Id\nfield 8 char Name\nfield 1521 char Code\n"
    "field 1522 integer Precision\nfield 1523 char Locale\nfield 1524 char Local Name\n"
    "entry\n1521 USD\n1523 fr\n1524 Dollar americain\n"
    "entry\n1521 EUR\n1523 de_DE\n1524 Euro (DE)\n";

class CurrencyTest : public ConnectedServerTest {
protected:
  void Start(const std::string& fixture) { ConnectedServerTest::Start(fixture, "fr_FR"); }
};

TEST_F(CurrencyTest, ListOfActiveCurrenciesSortedByCode)
{
  ASSERT_NO_FATAL_FAILURE(Start(kCurrencyForms));
  EXPECT_EQ(pServer_->GetCurrencyPrecision(CGNString("USD")), -1);  // not loaded here
  CZQCurrencyDetailList& list = pServer_->GetCurrencyList();
  static const struct {
    const char* code;
    int precision;
  } kExpected[] = {{"EUR", 2}, {"JPY", 0}, {"USD", 2}};
  ASSERT_EQ(list.GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(list.GetItem(i)->GetCurrencyCode(), kExpected[i].code);
    EXPECT_EQ(list.GetItem(i)->GetPrecision(), kExpected[i].precision);
    EXPECT_EQ(pServer_->GetCurrencyPrecision(CGNString(kExpected[i].code)), kExpected[i].precision);
  }
  EXPECT_EQ(pServer_->GetCurrencyPrecision(CGNString("usd")), -1);
  EXPECT_EQ(pServer_->GetCurrencyPrecision(CGNString("DEM")), -1);

  int listings = server_.CallCount(kProcGetListEntryWithFields);
  pServer_->GetCurrencyList();
  EXPECT_EQ(server_.CallCount(kProcGetListEntryWithFields), listings);

  CGNString found;
  ZQInternalId ids[] = {1521, 1522, 8, 1523, 1524};
  ASSERT_TRUE(pServer_->FindFormByFieldIds(ZQInternalIdList{5, ids}, found));
  EXPECT_STREQ(found, "Currency Names");
  found = "stale";
  EXPECT_FALSE(pServer_->FindFormByFieldIds(ZQInternalIdList{0, nullptr}, found));
  EXPECT_TRUE(found.IsEmpty());
}

TEST_F(CurrencyTest, NamesForTheLocaleOrItsLanguage)
{
  ASSERT_NO_FATAL_FAILURE(Start(kCurrencyForms));
  pServer_->GetCurrencyList();
  static const struct {
    const char* code;
    const char* name;
  } kNames[] = {
      {"USD", "Dollar americain"},  // fr_FR has none: fr is asked next
      {"EUR", "Euro"},              // the default name
      {"JPY", "Yen"},
      {"GBP", "unchanged"},
      {"", "unchanged"},
      {"usd", "unchanged"},
  };
  for (const auto& n : kNames) {
    SCOPED_TRACE(n.code);
    CGNString name("unchanged");
    pServer_->GetCurrencyName(CGNString(n.code), name);
    EXPECT_STREQ(name, n.name);
  }
  // Localized once, until the locale changes.
  int listings = server_.CallCount(kProcGetListEntryWithFields);
  CGNString name;
  pServer_->GetCurrencyName(CGNString("USD"), name);
  EXPECT_EQ(server_.CallCount(kProcGetListEntryWithFields), listings);
  pServer_->SetLocale("de_DE");
  pServer_->MarkCurrencyNamesPending();
  pServer_->GetCurrencyName(CGNString("EUR"), name);
  EXPECT_STREQ(name, "Euro (DE)");
  EXPECT_EQ(server_.CallCount(kProcGetListEntryWithFields), listings + 1);
}

TEST_F(CurrencyTest, ACallersOwnListLeavesTheConnectionsUnloaded)
{
  ASSERT_NO_FATAL_FAILURE(Start(kCurrencyForms));
  CZQCurrencyDetailList mine;
  ASSERT_TRUE(pServer_->LoadCurrencyList(mine));
  EXPECT_EQ(mine.GetCount(), 3);
  EXPECT_EQ(pServer_->GetCurrencyPrecision(CGNString("EUR")), -1);
  EXPECT_EQ(pServer_->GetCurrencyList().GetCount(), 3);
  EXPECT_EQ(pServer_->GetCurrencyPrecision(CGNString("EUR")), 2);
}

TEST_F(CurrencyTest, WithoutACurrencyFormTheListStaysEmpty)
{
  ASSERT_NO_FATAL_FAILURE(Start("form Other\nfield 1 char Id\nfield 1521 char Code\n"));
  EXPECT_EQ(pServer_->GetCurrencyList().GetCount(), 0);
  int asked = server_.CallCount(kProcGetListSchema);
  EXPECT_EQ(pServer_->GetCurrencyList().GetCount(), 0);
  EXPECT_EQ(server_.CallCount(kProcGetListSchema), asked);
  CGNString name("unchanged");
  pServer_->GetCurrencyName(CGNString("USD"), name);
  EXPECT_STREQ(name, "unchanged");
}

TEST_F(CurrencyTest, AFailedLoadIsTriedAgain)
{
  static const struct {
    const char* name;
    const char* failure;
  } kCases[] = {
      {"the form search", "fail 11 9130 1\n"},
      {"the listing", "fail 73 9130 1\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    server_.Stop();
    CZQStatusList status;
    session_.Terminate(status);
    ASSERT_NO_FATAL_FAILURE(Start(std::string(kCurrencyForms) + c.failure));
    EXPECT_EQ(pServer_->GetCurrencyList().GetCount(), 0);
    EXPECT_EQ(pServer_->GetCurrencyList().GetCount(), 3);
  }
}

constexpr unsigned kProcGetRatioSets = 123;

// The n-th time one request asks for gets the n-th set.
const char kRatioSets[] = "ratioset EURUSD1.25/USDEUR0.8\nratioset EURUSD1.5/USDEUR0.6\n";

TEST_F(CurrencyTest, RatiosFromTheCachedSet)
{
  ASSERT_NO_FATAL_FAILURE(Start(kRatioSets));
  CZQValueStruct ratio;
  // An empty code: false without a call.
  EXPECT_FALSE(pServer_->GetCurrencyCache().GetRatio(CGNString(""), CGNString("USD"), ratio));
  EXPECT_FALSE(pServer_->GetCurrencyCache().GetRatio(CGNString("EUR"), CGNString(""), ratio));
  EXPECT_EQ(server_.CallCount(kProcGetRatioSets), 0);

  ASSERT_TRUE(pServer_->GetCachedCurrencyRatio(CGNString("EUR"), CGNString("USD"), ratio));
  EXPECT_EQ(ratio.GetDataType(), uint32_t(ZQDATA_TYPE_DECIMAL));
  EXPECT_STREQ(ratio.GetDecimalString(), "1.25");
  EXPECT_EQ(server_.OutputLines("123 times ").size(), 1u);
  EXPECT_EQ(server_.OutputLines("123 times ").back().substr(0, 2), "1 ");
  // A pair the set lacks gives a null value.
  ASSERT_TRUE(pServer_->GetCachedCurrencyRatio(CGNString("EUR"), CGNString("JPY"), ratio));
  EXPECT_EQ(ratio.GetDataType(), uint32_t(ZQDATA_TYPE_NULL));
  EXPECT_EQ(server_.CallCount(kProcGetRatioSets), 1);
}

TEST_F(CurrencyTest, TheSetIsLoadedAgainOnceTheIntervalPassed)
{
  // The login fixture's interval is 30 seconds.
  ASSERT_NO_FATAL_FAILURE(Start(kRatioSets));
  CZQCurrencyCache& cache = pServer_->GetCurrencyCache();
  const ZQTimestamp t0 = 1700000000;
  static const struct {
    ZQTimestamp at;
    int calls;  // requests so far
  } kSteps[] = {
      {t0, 1},  // never loaded
      {t0 + 1, 1},
      {t0 + 29, 1},
      {t0 + 30, 2},  // the interval has passed
      {t0 + 59, 2},
      {t0 + 60, 3},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.at - t0);
    EXPECT_TRUE(cache.RefreshAt(step.at));
    EXPECT_STREQ(cache.GetRatioSet(), "EURUSD1.25/USDEUR0.8");
    EXPECT_EQ(server_.CallCount(kProcGetRatioSets), step.calls);
  }
  // Each load asks for the set of its own time.
  EXPECT_EQ(server_.OutputLines("123 times "),
            (std::vector<std::string>{"1 " + std::to_string(t0), "1 " + std::to_string(t0 + 30),
                                      "1 " + std::to_string(t0 + 60)}));
  EXPECT_EQ(cache.GetLoadTime(), t0 + 60);
  cache.Clear();
  EXPECT_EQ(cache.GetLoadTime(), 0);
  EXPECT_TRUE(cache.GetRatioSet().IsEmpty());
}

TEST_F(CurrencyTest, IntervalZeroLoadsEveryTimeAndAFailedLoadLeavesTheCacheClear)
{
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kRatioSets) + "info 175 integer 0\nfail 123 552 3\n"));
  CZQCurrencyCache& cache = pServer_->GetCurrencyCache();
  EXPECT_TRUE(cache.RefreshAt(1000));
  EXPECT_TRUE(cache.RefreshAt(1000));
  EXPECT_STREQ(cache.GetRatioSet(), "EURUSD1.25/USDEUR0.8");
  EXPECT_FALSE(cache.RefreshAt(1000));
  EXPECT_TRUE(cache.GetRatioSet().IsEmpty());
  EXPECT_EQ(cache.GetLoadTime(), 0);
  EXPECT_EQ(server_.CallCount(kProcGetRatioSets), 3);

  // The set-list call hands its timestamps over and empties the out list.
  CGNStringList sets(10, 10);
  sets.AddItem("stale");
  ZQTimestampList times{2, static_cast<ZQTimestamp*>(ZQCalloc(2, sizeof(ZQTimestamp)))};
  times.items[0] = 5;
  times.items[1] = 6;
  CZQStatusList status;
  ASSERT_TRUE(pServer_->GetMultipleCurrencyRatioSets(times, sets, status));
  EXPECT_EQ(times.items, nullptr);
  EXPECT_EQ(server_.OutputLines("123 times ").back(), "2 5 6");
  ASSERT_EQ(sets.GetCount(), 2);
  EXPECT_STREQ(*sets.GetItem(1), "EURUSD1.5/USDEUR0.6");
}

}  // namespace zfccurrencytest

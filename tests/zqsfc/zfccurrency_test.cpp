// Currencies of a connection against the stateful test server: the forms
// found by their field ids, the list's query, names localized with the
// language as fall-back, precisions, and what is asked again.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>

#include "zfcserver.h"
#include "zfcserverfixture.h"
#include "zfcsession.h"

namespace {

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
      // Both requests the API makes for a refused form search fail.
      {"the form search", "fail 11 9130 1 2\n"},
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

}  // namespace

// Query by example on a form of the test server: each field's text becomes
// the term its type and match option ask for, the terms join to the left,
// bad texts are reported together, the server finds the entries each
// qualification means, and run-time parameters are asked once.
#include "csqualtest.h"

#include "zfcopenwnd.h"

namespace csqbetest {

constexpr ZQInternalId kQbeSummary = 8, kQbeLeading = 536870913, kQbeExact = 536870914, kQbeNotes = 536870915,
                       kQbeCount = 536870916, kQbeDay = 536870917;

class QueryByExampleTest : public FormHostTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenWith(SearchFixture(), "Search");
    form_->SetQueryMode(true);
  }

  // The tree of one field's text, or "failed".
  std::string Build(ZQInternalId id, const char* pszText, const char* pszAdvanced = "")
  {
    CFieldIdTextList pairs;
    pairs.AddItem(CZQInternalId(id), CGNString(pszText));
    return Build(pairs, pszAdvanced);
  }
  std::string Build(CFieldIdTextList& pairs, const char* pszAdvanced)
  {
    CZQQualifier q;
    if (!form_->BuildQueryQualification(q, pairs, CGNString(pszAdvanced), status_, true))
      return "failed";
    last_ = q;
    return Describe(q);
  }

  // The ids of the entries the last qualification finds on the server.
  std::vector<std::string> Found()
  {
    uint32_t matches = 0;
    ZQEntryListFieldValueList entries{};
    CZQSortList sort;
    CZQStatusList status;
    EXPECT_TRUE(form_->GetListEntryWithFields(Connection(), last_, matches, entries, sort, status, nullptr, 0, 0));
    std::vector<std::string> ids;
    for (uint32_t i = 0; i < entries.numItems; ++i)
      ids.push_back(entries.items[i].entryId.items[0]);
    FreeZQEntryListFieldValueList(&entries, FALSE);
    return ids;
  }

  CZQQualifier last_;
};

std::string Id(int n)
{
  char sz[16];
  snprintf(sz, sizeof sz, "%015d", n);
  return sz;
}

TEST_F(QueryByExampleTest, EachTextGivesTheTermOfItsFieldAndTheServerFindsItsEntries)
{
  static const struct {
    ZQInternalId id;
    const char* text;
    const char* tree;
    std::vector<int> found;  // entries of the fixture, by number
  } kCases[] = {
      {kQbeSummary, "abc", "LIKE(f8,\"%abc%\")", {1, 2, 3}},
      {kQbeLeading, "abc", "LIKE(f536870913,\"abc%\")", {1}},
      {kQbeExact, "abc", "=(f536870914,\"abc\")", {1}},
      {kQbeSummary, "=abc", "=(f8,\"abc\")", {}},
      {kQbeLeading, "%abc", "LIKE(f536870913,\"%abc\")", {2}},
      {kQbeExact, "%abc", "LIKE(f536870914,\"%abc\")", {1, 3}},
      {kQbeSummary, "%abc", "LIKE(f8,\"%%abc%\")", {1, 2, 3}},
      {kQbeSummary, "!abc", "=(f8,\"!abc\")", {2}},
      {kQbeCount, "<>5", "!=(f536870916,i5)", {2, 3}},
      {kQbeCount, "  >= 7", ">=(f536870916,i7)", {2, 3}},
      {kQbeNotes, "==x", "LIKE(f536870915,\"%x%\")", {1}},
      {kQbeNotes, "x", "LIKE(f536870915,\"%x%\")", {1}},
      {1, "123", "=(f1,i123)", {}},
      {1, "HD123", "LIKE(f1,\"%HD123%\")", {}},
      {1, "12345678901234", "LIKE(f1,\"%12345678901234%\")", {}},
      {1, "1234567890123", "LIKE(f1,\"%1234567890123%\")", {}},
      {1, ">", ">(f1,i0)", {1, 2, 3}},
      {kQbeSummary, "$NULL$", "=(f8,NULL)", {}},
      {kQbeSummary, "$USER$", "LIKE(f8,\"%Demo%\")", {}},
      {112, "3", "OR(LIKE(f112,\"3%\"),OR(LIKE(f112,\"% 3%\"),LIKE(f112,\"%;3%\")))", {1, 2}},
      {kQbeCount, ">", ">(f536870916,NULL)", {}},
      {7, "Open", "=(f7,e1)", {1}},
      {536870922, "abc", "", {1, 2, 3}},  // display only: no term
      {999, "abc", "", {1, 2, 3}},        // no such field
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
    EXPECT_EQ(Build(c.id, c.text), c.tree);
    std::vector<std::string> expected;
    for (int n : c.found)
      expected.push_back(Id(n));
    if (c.id != 1) {
      EXPECT_EQ(Found(), expected);
    }
  }
  EXPECT_TRUE(host_->shownLists.empty());
}

TEST_F(QueryByExampleTest, NullWithAPendingNotEqualSearchesForValues)
{
  Field(kQbeSummary).SetPendingOperator("!=");
  EXPECT_EQ(Build(kQbeSummary, "$NULL$"), "!=(f8,NULL)");
  EXPECT_EQ(Found(), (std::vector<std::string>{Id(1), Id(2), Id(3)}));
}

TEST_F(QueryByExampleTest, TermsJoinToTheLeftAndTheAdvancedTextLast)
{
  CFieldIdTextList pairs;
  pairs.AddItem(CZQInternalId(kQbeSummary), CGNString("a"));
  pairs.AddItem(CZQInternalId(kQbeLeading), CGNString("b"));
  pairs.AddItem(CZQInternalId(kQbeExact), CGNString("e"));
  EXPECT_EQ(Build(pairs, "'Count' = 5"),
            "AND(AND(AND(LIKE(f8,\"%a%\"),LIKE(f536870913,\"b%\")),=(f536870914,\"e\")),=(f536870916,i5))");
  EXPECT_EQ(Build(pairs, ""), "AND(AND(LIKE(f8,\"%a%\"),LIKE(f536870913,\"b%\")),=(f536870914,\"e\"))");
  CFieldIdTextList none;
  EXPECT_EQ(Build(none, "'Count' = 5 AND 'Summary' = $USER$"), "AND(=(f536870916,i5),=(f8,\"Demo\"))");
}

TEST_F(QueryByExampleTest, BadTextsAreShownTogetherAndNothingIsSearched)
{
  CFieldIdTextList pairs;
  pairs.AddItem(CZQInternalId(kQbeCount), CGNString("twelve"));
  pairs.AddItem(CZQInternalId(kQbeSummary), CGNString("fine"));
  pairs.AddItem(CZQInternalId(kQbeDay), CGNString("not a date"));
  CZQQualifier q;
  EXPECT_FALSE(form_->BuildQueryQualification(q, pairs, CGNString(""), status_, true));
  ASSERT_EQ(host_->shownLists.size(), 1u);
  ASSERT_EQ(host_->shownLists[0].size(), 2u);
  EXPECT_EQ(host_->shownLists[0][0], 1546);
  EXPECT_NE(host_->shownLists[0][1], 0);
  EXPECT_EQ(status_.GetCount(), 0);

  // Without the report flag the caller gets the list.
  EXPECT_FALSE(form_->BuildQueryQualification(q, pairs, CGNString(""), status_, false));
  EXPECT_EQ(status_.GetCount(), 2);
  EXPECT_EQ(host_->shownLists.size(), 1u);

  // An advanced text that cannot be read fails the same way.
  CFieldIdTextList none;
  EXPECT_FALSE(form_->BuildQueryQualification(q, none, CGNString("'Count' = "), status_, true));
  ASSERT_EQ(host_->shownLists.size(), 2u);
  EXPECT_EQ(host_->shownLists[1].size(), 1u);
}

TEST_F(QueryByExampleTest, ParametersAreAskedOnceAndReplacedEverywhere)
{
  CFieldIdTextList pairs;
  pairs.AddItem(CZQInternalId(kQbeSummary), CGNString("$Priority$"));
  pairs.AddItem(CZQInternalId(kQbeLeading), CGNString("$USER$"));
  CGNString advanced("'Exact' = \"$Priority$\" OR 'Exact' = \"$Other$$Priority$\"");
  host_->answers = {"High", "Low"};
  ASSERT_TRUE(form_->ResolveQueryParameters(pairs, advanced));
  ASSERT_EQ(host_->asked.size(), 1u);
  EXPECT_EQ(host_->asked[0], (std::vector<std::string>{"Priority", "Other"}));
  CZQInternalId id;
  CGNString text;
  ASSERT_TRUE(pairs.GetAt(0, id, text));
  EXPECT_STREQ(text, "High");
  ASSERT_TRUE(pairs.GetAt(1, id, text));
  EXPECT_STREQ(text, "$USER$");
  EXPECT_STREQ(advanced, "'Exact' = \"High\" OR 'Exact' = \"LowHigh\"");

  // Keywords alone ask nothing.
  CFieldIdTextList keywords;
  keywords.AddItem(CZQInternalId(kQbeSummary), CGNString("$USER$ and $DATE$"));
  CGNString plain("'Count' = 5");
  EXPECT_TRUE(form_->ResolveQueryParameters(keywords, plain));
  EXPECT_EQ(host_->asked.size(), 1u);
}

TEST_F(QueryByExampleTest, ASessionThatMayNotAskEndsTheSearchQuietly)
{
  CFieldIdTextList pairs;
  pairs.AddItem(CZQInternalId(kQbeSummary), CGNString("$Priority$"));
  CGNString advanced;
  host_->answerParameters = false;
  EXPECT_FALSE(form_->ResolveQueryParameters(pairs, advanced));
  EXPECT_TRUE(host_->shownLists.empty());
  EXPECT_TRUE(host_->calls.empty());
}

}  // namespace csqbetest

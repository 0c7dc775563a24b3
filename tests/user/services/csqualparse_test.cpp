// Search texts read against an open form with the API's grammar: fields by
// label, name and id, the client's nesting limit, expressions and the
// field types they meet, references rewritten between names and ids, and
// hostile texts that must end in the parser's error without reading past
// their end.
#include <windows.h>

#include "csqualparse.h"
#include "csqualtest.h"

namespace csqualparsetest {

class SearchTextTest : public FormHostTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenWith(SearchFixture(), "Search");
  }
  // The tree, or "error <n> at <position>".
  std::string Parse(const char* pszText)
  {
    CZQQualifier q;
    int nPosition = -1;
    status_.RemoveAll(true);
    const int r = ParseFormQualification(*form_, pszText, q, nPosition, status_);
    if (r)
      return "error " + std::to_string(r) + " at " + std::to_string(nPosition);
    return Describe(q);
  }
  std::string Rewrite(const char* pszText, int nMode)
  {
    CGNString text(pszText);
    const int r = RewriteQualificationFieldRefs(text, *form_, nMode);
    return r ? "error " + std::to_string(r) + " [" + static_cast<const char*>(text) + "]"
             : static_cast<const char*>(text);
  }
};

// The text copied to the end of committed memory, an inaccessible page
// right after its NUL: a read past the text faults.
class GuardedText {
public:
  explicit GuardedText(const std::string& text)
  {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    const size_t page = info.dwPageSize;
    const size_t used = (text.size() + 1 + page - 1) / page * page;
    base_ = static_cast<char*>(VirtualAlloc(nullptr, used + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD old = 0;
    VirtualProtect(base_ + used, page, PAGE_NOACCESS, &old);
    text_ = base_ + used - text.size() - 1;
    memcpy(text_, text.data(), text.size());
    text_[text.size()] = '\0';
  }
  ~GuardedText() { VirtualFree(base_, 0, MEM_RELEASE); }
  const char* get() const { return text_; }

private:
  char* base_ = nullptr;
  char* text_ = nullptr;
};

TEST_F(SearchTextTest, FieldsAreFoundByLabelNameOrId)
{
  static const struct {
    const char* text;
    const char* tree;
  } kCases[] = {
      {"'Bob''s Field' = \"x\"", "=(f536870920,\"x\")"},
      {"'Quoted' = \"x\"", "=(f536870920,\"x\")"},
      {"'536870920' = \"x\"", "=(f536870920,\"x\")"},
      {"'Count' >= 5 AND 'Summary' LIKE \"a%\"", "AND(>=(f536870916,i5),LIKE(f8,\"a%\"))"},
      {"'Status' = \"Done\"", "=(f7,e2)"},
      {"'Assignee Group' LIKE \"3%\"", "LIKE(f112,\"3%\")"},
      {"'Price.TYPE' = \"USD\"", "=(c536870918.2,\"USD\")"},
      {"'Status-History.Open.TIME' > 0", ">(h1.2,i0)"},
      {"'Summary' = $USER$", "=(f8,k1)"},
      {"'Summary' = \"x$USER$\"", "=(f8,\"xDemo\")"},
      {"'Nobody' = 1", "error 1587 at 8"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Parse(c.text), c.tree);
  }
}

TEST_F(SearchTextTest, SixtyThreeParenthesesPassSixtyFourFailWithThePosition)
{
  for (int n : {63, 64}) {
    SCOPED_TRACE(n);
    const std::string text = std::string(size_t(n), '(') + "'Count' = 5" + std::string(size_t(n), ')');
    if (n == 63) {
      EXPECT_EQ(Parse(text.c_str()), "=(f536870916,i5)");
      continue;
    }
    EXPECT_EQ(Parse(text.c_str()), "error 1585 at 64");
    ASSERT_EQ(status_.GetCount(), 1);
    EXPECT_EQ(status_.GetItem(0)->GetMessageNum(), 1585);
    EXPECT_EQ(std::string(status_.GetItem(0)->GetAppendedText()).rfind("position 64", 0), 0u)
        << status_.GetItem(0)->GetAppendedText();
  }
}

TEST_F(SearchTextTest, ExpressionsReadWithTheTypesTheyMeet)
{
  static const struct {
    const char* text;
    const char* operand;
    bool marks[kExprMarks];  // date-time, time of day, date, currency
  } kCases[] = {
      {"'Count' + 1", "(f536870916+i1)", {false, false, false, false}},
      {"'Stamp' - 3600", "(f536870919-i3600)", {true, false, false, false}},
      {"'At' + 60", "(f536870921+i60)", {false, true, false, false}},
      {"'Day' + 1", "(f536870917+i1)", {false, false, true, false}},
      {"'Price' * 2", "(c536870918.0*i2)", {false, false, false, true}},
      {"'Stamp' + 'Day' + 'Price.VALUE'", "((f536870919+f536870917)+c536870918.1)", {true, false, true, true}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQFieldValueOrArith operand;
    bool marks[kExprMarks] = {true, true, true, true};
    int nPosition = -1;
    ASSERT_EQ(ParseQualificationExpression(form_->GetFieldInstances(), c.text, 1, operand, marks, nPosition), 0);
    EXPECT_EQ(DescribeOperand(operand), c.operand);
    for (int i = 0; i < kExprMarks; ++i)
      EXPECT_EQ(marks[i], c.marks[i]) << i;
  }
  CZQFieldValueOrArith operand;
  bool marks[kExprMarks] = {};
  int nPosition = -1;
  EXPECT_EQ(ParseQualificationExpression(form_->GetFieldInstances(), "'Count' +", 1, operand, marks, nPosition), 1584);
  EXPECT_EQ(nPosition, 9);
}

TEST_F(SearchTextTest, ReferencesAreRewrittenToNamesOrIds)
{
  static const struct {
    const char* text;
    int mode;
    const char* rewritten;
  } kCases[] = {
      {"'Count' = 5", 0, " '536870916' = 5"},
      {"'536870916' = 5", 1, " 'Count' = 5"},
      {"'Bob''s Field' = \"x\"", 1, " 'Quoted' = \"x\""},
      {"'Status-History.Open.USER' = \"x\"", 0, " '15.1.1' = \"x\""},
      {"'15.2.2' > 0", 1, " 'Status-History.Done.TIME' > 0"},
      {"'Price.VALUE' > 5", 0, " '536870918.1' > 5"},
      {"'536870918.2' = \"USD\"", 1, " 'Price.TYPE' = \"USD\""},
      {"'Price.EUR' = 1", 0, " '536870918.4.EUR' = 1"},
      {"'999' = 5 AND 'Count' = 1", 1, "'999' = 5 AND  'Count' = 1"},
      {"'Count' + 'Day'", 0, " '536870916' +  '536870917'"},
      {"", 1, ""},
      {"'Count' = ", 1, "error 1584 []"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Rewrite(c.text, c.mode), c.rewritten);
  }
}

TEST_F(SearchTextTest, HostileTextsEndInTheParsersError)
{
  std::string chain;
  while (chain.size() < 1024 * 1024)
    chain += "'Count' = 5 AND ";
  chain += "'Count' = 5";
  std::string quoted = "'Summary' = \"" + std::string(1024 * 1024, 'a') + "\"";
  static const std::string kNul("'Count' = 5\0 AND 'Nobody' = 1", 29);
  const struct {
    const char* what;
    std::string text;
    int error;
  } kCases[] = {
      {"10,000 parentheses", std::string(10000, '('), 1585},
      {"1 MB of conditions", chain, 1585},
      {"1 MB of text", quoted, 0},
      {"open double quote", "'Summary' = \"abc", 1580},
      {"open single quote", "'Summ", 1580},
      {"quote at the end", "'Summary' = \"", 1580},
      {"a NUL ends the text", kNul, 0},
      {"only a NUL", std::string(1, '\0'), 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    GuardedText text(c.text);
    CZQQualifier q;
    int nPosition = -1;
    status_.RemoveAll(true);
    EXPECT_EQ(ParseFormQualification(*form_, text.get(), q, nPosition, status_), c.error);
    EXPECT_GE(nPosition, 0);
    EXPECT_LE(size_t(nPosition), strlen(text.get()));
    EXPECT_EQ(status_.GetCount(), c.error ? 1 : 0);
    CGNString rewritten(text.get());
    RewriteQualificationFieldRefs(rewritten, *form_, 0);
  }
}

}  // namespace csqualparsetest

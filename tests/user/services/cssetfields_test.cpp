// The Set Fields action against the stateful test server: one query per
// source, the match options, SQL rows, the matching copy and its trace.
#include "csalfixture.h"
#include "cssetfields.h"
#include "cssettest.h"

namespace cssetfieldstest {

// Form S: entry "one" alone, three entries "many".
std::string SourceFixture()
{
  return "form S\nfield 1 char Request ID\nfield 7 selection Status\nnames New|Assigned|Fixed|Closed\n"
         "field 8 char Short Description\nfield 102 char Password\nfield 536870913 integer Count\n"
         "field 1000001 char Global Note\n"
         "entry\n8 one\n7 1\n102 secret\n536870913 5\n1000001 g\n"
         "entry\n8 many\n7 2\n536870913 6\nentry\n8 many\n7 3\nentry\n8 many\n7 0\nentry\n8 blank\n";
}

// The window of F; set values are logged with their display texts.
class ValueWindow : public SetValueWindow {
public:
  using SetValueWindow::SetValueWindow;
  int GetWindowMode() override { return mode; }
};

class SetFieldsTest : public WorkflowTest {
protected:
  void SetUp() override {}
  void StartSetFields(const std::string& extra = "")
  {
    StartWorkflow(SourceFixture() + extra);
    window_ = std::make_unique<ValueWindow>(host_.get(), form_.get());
  }

  bool Run(std::initializer_list<CZQFieldAssignStruct> items)
  {
    CZQFieldAssignList list;
    for (const CZQFieldAssignStruct& item : items)
      list.Add(const_cast<CZQFieldAssignStruct*>(&item));
    action_.SetFieldAssignments(list);
    return RunAgain();
  }
  bool RunAgain()
  {
    status_.RemoveAll(true);
    window_->calls.clear();
    CZQActiveLink link("L");
    const CGNString label("Set Fields");
    engine().TraceStart(label, 0, *window_, fields());
    const bool ok = engine().PerformSetFieldsAction(link, 1, action_, *window_, fields(), status_, nullptr);
    engine().TraceStop(label);
    return ok;
  }
  std::vector<std::string> Sets() const
  {
    std::vector<std::string> out;
    for (const std::string& s : window_->calls)
      if (s.rfind("SetFieldValue ", 0) == 0)
        out.push_back(s.substr(14));
    return out;
  }
  std::string Codes() { return StatusCodes(status_); }
  std::vector<std::string> Queries() const { return server_.OutputLines("5 S "); }

  static constexpr const char* kOne = "4\\1\\1\\8\\2\\4\\3\\one\\";
  static constexpr const char* kMany = "4\\1\\1\\8\\2\\4\\4\\many\\";
  static constexpr const char* kNone = "4\\1\\1\\8\\2\\4\\4\\none\\";
  CZQActionStruct action_;
};

TEST_F(SetFieldsTest, OneQueryPerSource)
{
  StartSetFields();
  ASSERT_TRUE(Run({FromForm(7, "localhost", "S", 7, kOne), FromForm(8, "localhost", "S", 8, kOne),
                   FromForm(7, "localhost", "S", 7, kOne),
                   FromForm(536870913, "@", "S", 536870913, kOne)}))
      << Codes();
  EXPECT_EQ(Queries().size(), 1u);
  EXPECT_EQ(server_.CallCount(1), 1);
  EXPECT_EQ(Sets(), (std::vector<std::string>{"7=Assigned", "8=one", "7=Assigned", "536870913=5"}));

  ASSERT_TRUE(Run({FromForm(8, "localhost", "S", 8, kOne), FromForm(536870914, "localhost", "S", 8, kMany, 1, 3)}));
  EXPECT_EQ(Queries().size(), 3u);
}

TEST_F(SetFieldsTest, MatchOptions)
{
  static const struct {
    const char* qual;
    uint32_t noMatch, multiMatch;
    bool ok;
    const char* codes;
    std::vector<std::string> sets;
    const char* locale;
    const char* host;
  } kCases[] = {
      {kNone, 1, 3, false, "2/1602 ", {}, "0", nullptr},
      {kNone, 2, 3, true, "", {"8=NULL"}, "0", nullptr},
      {kMany, 1, 1, false, "2/1611 ", {}, "0", nullptr},
      {kMany, 1, 2, true, "", {"8=NULL"}, "0", nullptr},
      {kMany, 1, 3, true, "", {"8=many"}, "0", nullptr},
      {kMany, 1, 7, true, "", {"8=many"}, "1", nullptr},
      {kMany, 1, 4, true, "", {"8=many"}, "0", "ShowEntryPickList 3"},
  };
  StartSetFields();
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.qual) + " " + std::to_string(c.noMatch) + " " + std::to_string(c.multiMatch));
    const size_t before = host_->calls.size();
    EXPECT_EQ(Run({FromForm(8, "@", "S", 8, c.qual, c.noMatch, c.multiMatch)}), c.ok);
    EXPECT_EQ(Codes(), c.codes);
    EXPECT_EQ(Sets(), c.sets);
    const std::string last = Queries().back();
    EXPECT_EQ(last.substr(last.size() - 1), c.locale);
    if (c.host) {
      EXPECT_EQ(HostCalls(before), std::vector<std::string>{c.host});
    }
  }
  // A cancelled pick list fails without a message.
  host_->pickIndex = -1;
  EXPECT_FALSE(Run({FromForm(8, "@", "S", 8, kMany, 1, 4)}));
  EXPECT_EQ(Codes(), "");
}

TEST_F(SetFieldsTest, QueryLimitFollowsPreferences)
{
  StartSetFields();
  CUserPreferences& prefs = *host_->GetWorkspace()->GetPreferences();
  prefs.MaxInQuery = "5";
  prefs.LimitItemsReturn = "0";
  ASSERT_TRUE(Run({FromForm(8, "@", "S", 8, kOne)}));
  prefs.LimitItemsReturn = "1";
  ASSERT_TRUE(Run({FromForm(8, "@", "S", 8, kOne)}));
  EXPECT_EQ(Queries(), (std::vector<std::string>{"max 0 locale 0", "max 5 locale 0"}));
}

TEST_F(SetFieldsTest, SqlColumnsFromOneRow)
{
  StartSetFields("sqlfor select a, b, c from t\nsqlrow char A|char B|char C\nsqlrow char X|char Y|char Z\n"
                 "sqlfor select none\n");
  CGNGlobalTrace::Instance()->ResetMask(516);
  ASSERT_TRUE(Run({FromSQL(8, "select a, b, c from t", 1, 2, 3), FromSQL(536870914, "select a, b, c from t", 3, 2, 3)}))
      << Codes();
  EXPECT_EQ(server_.CallCount(59), 1);
  EXPECT_EQ(Sets(), (std::vector<std::string>{"8=A", "536870914=C"}));

  EXPECT_FALSE(Run({FromSQL(8, "select a, b, c from t", 1, 2, 1)}));
  EXPECT_EQ(Codes(), "2/1611 ");
  EXPECT_FALSE(Run({FromSQL(8, "select none", 1, 1, 1)}));
  EXPECT_EQ(Codes(), "2/1602 ");
  EXPECT_TRUE(Run({FromSQL(8, "select none", 1, 2, 1)}));
  EXPECT_EQ(Sets(), std::vector<std::string>{"8=NULL"});
  const std::string trace = Trace();
  EXPECT_NE(trace.find("[ACTLNK]"), std::string::npos);
  EXPECT_NE(trace.find("SQL returned requests:"), std::string::npos);
  EXPECT_NE(trace.find("2l"), std::string::npos);
}

TEST_F(SetFieldsTest, SqlValuesOutsideQuotesMustBeNumbers)
{
  StartSetFields("sqlrow char A\n");
  Field(8).SetValueFromText("it's", 1);
  Field(536870913).SetValueFromText("42", 1);
  ASSERT_TRUE(Run({FromSQL(536870914, "select a from t where b = '$8$' and c = $536870913$", 1)})) << Codes();
  EXPECT_NE(server_.CallLog().size(), 0u);
  const std::string sent = server_.OutputLines("59 ").back();
  EXPECT_NE(sent.find("select a from t where b = 'it''s' and c = 42"), std::string::npos) << sent;
  EXPECT_FALSE(Run({FromSQL(536870914, "select a from t where c = $8$", 1)}));
  EXPECT_EQ(Codes(), "2/26408 ");
  EXPECT_EQ(server_.OutputLines("59 ").size(), 1u);
}

TEST_F(SetFieldsTest, FlatFileRunsNoSql)
{
  StartSetFields("info 1 char Flat File\nsqlrow char A\n");
  EXPECT_FALSE(Run({FromSQL(8, "select a from t", 1)}));
  EXPECT_EQ(Codes(), "1/88 ");
  EXPECT_EQ(server_.CallCount(59), 0);
}

TEST_F(SetFieldsTest, MatchingCopiesSharedFields)
{
  StartSetFields();
  CZQFieldAssignStruct other = FromForm(536870914, "@", "S", 8, kOne);
  ASSERT_TRUE(Run({FromForm(98, "@", "S", 0, kOne), other})) << Codes();
  // S and F share 1, 7, 8, 102, 536870913 and the global 1000001; the
  // window searches (mode 0), so the core field 1 is copied.
  EXPECT_EQ(Sets(), (std::vector<std::string>{"1=000000000000001", "7=Assigned", "8=one", "102=secret",
                                               "536870913=5", "536870914=one"}));
  const std::vector<std::string> lines = Actl();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<ACTL>             Summary (8) = one"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<ACTL>             Password (102) = ***"), lines.end());

  const int listings = server_.CallCount(15);
  window_->mode = 2;
  ASSERT_TRUE(RunAgain()) << Codes();
  EXPECT_EQ(server_.CallCount(15), listings);
  EXPECT_EQ(Sets(), (std::vector<std::string>{"7=Assigned", "8=one", "102=secret", "536870913=5", "536870914=one"}));
}

TEST_F(SetFieldsTest, EmptyValueTracedAsQuotes)
{
  StartSetFields();
  ASSERT_TRUE(Run({FromForm(536870914, "@", "S", 536870913, "4\\1\\1\\8\\2\\4\\5\\blank\\")})) << Codes();
  const std::vector<std::string> lines = Actl();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<ACTL>             Hidden Note (536870914) = \"\""), lines.end());
}

}  // namespace cssetfieldstest

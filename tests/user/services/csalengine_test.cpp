// The workflow engine's run loop: which links run and in what order, the
// trace block byte for byte, nested blocks, failed qualifications, the
// "On Interval" countdowns, restarts by Goto and the built-in commands.
#include "csalfixture.h"

namespace csalenginetest {

class EngineTest : public WorkflowTest {};

TEST_F(EngineTest, LinksRunInOrderThenByteOrderOfNames)
{
  StartWorkflow();
  auto lower = NewLink("ab", 5, kSubmitBit);
  auto upper = NewLink("Ab", 5, kSubmitBit);
  auto first = NewLink("z", 1, kSubmitBit);
  auto off = NewLink("Off", 2, kSubmitBit);
  off->SetEnable(0);
  auto other = NewLink("OtherField", 3, kReturnBit);
  other->SetFocusField(8);
  Save({lower.get(), upper.get(), first.get(), off.get(), other.get()});

  EXPECT_TRUE(engine().OnSubmit(*window_, fields()));
  EXPECT_EQ(Checked(), (std::vector<std::string>{"z (1)", "Ab (5)", "ab (5)"}));
  EXPECT_TRUE(engine().HasActiveLinksForEvent(CZQActiveLink::kOnReturn));
  EXPECT_FALSE(engine().HasActiveLinksForEvent(CZQActiveLink::kOnQuery));

  // The link of field 8 on another field, and an event without links:
  // nothing runs, and no block is written.
  const size_t before = Actl().size();
  EXPECT_TRUE(engine().OnReturn(1, *window_, fields()));
  EXPECT_TRUE(engine().OnQuery(*window_, fields()));
  EXPECT_TRUE(engine().RunActiveLinks(19, *window_, fields(), 0, false));
  EXPECT_EQ(Actl().size(), before);
  EXPECT_TRUE(engine().OnReturn(8, *window_, fields()));
  EXPECT_EQ(Checked(before), (std::vector<std::string>{"OtherField (3)"}));
}

TEST_F(EngineTest, TraceBlockByteForByteAndNestedBlocks)
{
  StartWorkflow();
  auto outer = NewLink("N", 10, kSubmitBit);
  CZQActionStruct message = Message(0, 10000, "hello"), commit;
  commit.SetCommitChanges(nullptr);
  outer->GetIfActions().Add(&message);
  outer->GetIfActions().Add(&commit);
  auto inner = NewLink("Inner", 3, kAfterSubmitBit);
  Save({outer.get(), inner.get()});
  host_->onCommit = [&] { return engine().OnAfterSubmit(*window_, fields()); };

  EXPECT_TRUE(engine().OnSubmit(*window_, fields()));
  const std::vector<std::string> expected = {
      "<ACTL> /* Mon Jan 02 2006 15:04:05 */",
      "<ACTL> Start active link processing -- Operation - On Submit",
      "<ACTL>     For Schema - F",
      "<ACTL>     On screen type - CREATE",
      "<ACTL> Checking N (10)",
      "<ACTL>     -> Passed qualification -- perform if actions",
      "<ACTL>          0: Message",
      "<ACTL>             Message text: hello",
      "<ACTL>          1: Commit Changes",
      "<ACTL> /* Mon Jan 02 2006 15:04:05 */",
      "<ACTL> --1-- Start active link processing -- Operation - On After Submit",
      "<ACTL>     For Schema - F",
      "<ACTL>     On screen type - CREATE",
      "<ACTL> Checking Inner (3)",
      "<ACTL>     -> Passed qualification -- perform if actions",
      "<ACTL>          0: Message",
      "<ACTL> /* Mon Jan 02 2006 15:04:05 */",
      "<ACTL> --1-- Stop active link processing - On After Submit",
      "<ACTL> /* Mon Jan 02 2006 15:04:05 */",
      "<ACTL> Stop active link processing - On Submit",
  };
  EXPECT_EQ(Actl(), expected);
  EXPECT_EQ(engine().GetTraceDepth(), 0);
}

TEST_F(EngineTest, FieldEventsNameTheirField)
{
  StartWorkflow();
  auto link = NewLink("Ret", 1, kReturnBit);
  link->SetFocusField(8);
  Save({link.get()});
  EXPECT_TRUE(engine().OnReturn(8, *window_, fields()));
  const std::vector<std::string> lines = Actl();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "<ACTL> Start active link processing -- Operation - On Return");
  EXPECT_EQ(lines[3], "<ACTL>     Linked to field - Summary (8)");
}

TEST_F(EngineTest, AFailedQualificationEndsTheEventWithoutEitherList)
{
  StartWorkflow();
  auto bad = NewLink("Bad", 1, kSubmitBit);
  SetQualifier(*bad, "4\\1\\1\\7\\2\\4\\5\\Bogus\\");
  CZQActionStruct yes = Message(0, 10000, "yes"), no = Message(0, 10000, "no");
  bad->GetIfActions().Add(&yes);
  bad->GetElseActions().Add(&no);
  auto later = NewLink("Later", 2, kSubmitBit);
  Save({bad.get(), later.get()});
  ASSERT_TRUE(fields().FindField(7));
  fields().FindField(7)->SetValueFromText("Fixed", 0);

  const size_t calls = host_->calls.size();
  EXPECT_FALSE(engine().OnSubmit(*window_, fields()));
  const std::vector<std::string> shown = HostCalls(calls);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "HandleConnectedElsewhere 1");
  EXPECT_EQ(shown[1].rfind("ShowMessage 2 ", 0), 0u) << shown[1];
  const std::vector<std::string> lines = Actl();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<ACTL>     **** Error evaulating qualification"), lines.end());
  EXPECT_EQ(Checked(), (std::vector<std::string>{"Bad (1)"}));
  EXPECT_EQ(lines.back(), "<ACTL> Stop active link processing - On Submit");
}

TEST_F(EngineTest, ASelectionComparesWithTheIndexOfItsName)
{
  StartWorkflow();
  static const struct {
    const char* value;
    const char* shown;
  } kCases[] = {{"Fixed", "yes"}, {"New", "no"}};
  auto link = NewLink("Sel", 1, kSubmitBit);
  SetQualifier(*link, "4\\1\\1\\7\\2\\4\\5\\Fixed\\");
  CZQActionStruct yes = Message(0, 10000, "yes"), no = Message(0, 10000, "no");
  link->GetIfActions().Add(&yes);
  link->GetElseActions().Add(&no);
  Save({link.get()});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    fields().FindField(7)->SetValueFromText(c.value, 0);
    const size_t calls = host_->calls.size();
    EXPECT_TRUE(engine().OnSubmit(*window_, fields()));
    EXPECT_EQ(HostCalls(calls), (std::vector<std::string>{std::string("ShowStatusList 0/10000/") + c.shown}));
  }
}

TEST_F(EngineTest, IntervalsCountDownPerWindowAndRunTogether)
{
  StartWorkflow("activelink Two F order=1 execute=524288 interval=2\n"
                "activelink Three F order=2 execute=524288 interval=3\n");
  std::vector<std::vector<std::string>> ran;
  for (int tick = 1; tick <= 6; ++tick) {
    const size_t before = Actl().size();
    EXPECT_TRUE(engine().OnIntervalTick(*window_, fields()));
    ran.push_back(Checked(before));
  }
  const std::vector<std::vector<std::string>> expected = {
      {}, {"Two (1)"}, {"Three (2)"}, {"Two (1)"}, {}, {"Two (1)", "Three (2)"}};
  EXPECT_EQ(ran, expected);
  // Tick 6 ran both in one block.
  const std::vector<std::string> lines = Actl();
  EXPECT_EQ(std::count(lines.end() - 8, lines.end(), "<ACTL> Start active link processing -- Operation - On Interval"),
            1);
}

TEST_F(EngineTest, GotoRestartsAndEnds)
{
  StartWorkflow();
  auto a = NewLink("A", 10, kSubmitBit);
  auto b = NewLink("B", 20, kSubmitBit);
  auto c = NewLink("C", 30, kSubmitBit);
  Save({a.get(), b.get(), c.get()});
  static const struct {
    const char* name;
    uint32_t tag, value;
    std::vector<std::string> ran;
  } kCases[] = {
      {"order 30 skips B", 2, 30, {"A (10)", "C (30)"}},
      {"forward by 15 skips B", 3, 15, {"A (10)", "C (30)"}},
      {"back below 0 ends the event", 4, 20, {"A (10)"}},
      {"an order above all ends the event", 2, 999, {"A (10)"}},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    CZQActionStruct go = Goto(k.tag, k.value);
    engine().GetActiveLinkList().GetItem(0)->GetIfActions().Free();
    engine().GetActiveLinkList().GetItem(0)->GetIfActions().Add(&go);
    const size_t before = Actl().size();
    EXPECT_TRUE(engine().OnSubmit(*window_, fields()));
    EXPECT_EQ(Checked(before), k.ran);
  }
}

// A Goto back to an earlier order would run for ever: the run gives up
// after the set number of restarts with an error of its own. A NULL
// integer field restarts at order 0.
TEST_F(EngineTest, GotoBackwardsStopsAtTheRestartLimit)
{
  StartWorkflow();
  auto a = NewLink("A", 1, kSubmitBit);
  auto loop = NewLink("Loop", 10, kSubmitBit);
  CZQActionStruct go = Goto(1, kCount);
  loop->GetIfActions().Add(&go);
  Save({a.get(), loop.get()});
  engine().SetRestartLimit(2);
  const size_t calls = host_->calls.size();
  EXPECT_FALSE(engine().OnSubmit(*window_, fields()));
  EXPECT_EQ(Checked(), (std::vector<std::string>{"A (1)", "Loop (10)", "A (1)", "Loop (10)", "A (1)", "Loop (10)"}));
  const std::vector<std::string> lines = Actl();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<ACTL>            EO from field (Count: ) -- 0"), lines.end());
  EXPECT_EQ(HostCalls(calls),
            (std::vector<std::string>{"HandleConnectedElsewhere 1",
                                      "ShowMessage 2 \r\nActive link processing stopped: the Goto actions of active "
                                      "link Loop went back more than 2 times. (ZQERR 26406)"}));
  EXPECT_FALSE(engine().IsRestartRequested());

  // A field that is not an integer fails the action silently.
  CZQActionStruct wrong = Goto(1, 8);
  engine().GetActiveLinkList().GetItem(1)->GetIfActions().Free();
  engine().GetActiveLinkList().GetItem(1)->GetIfActions().Add(&wrong);
  EXPECT_FALSE(engine().OnSubmit(*window_, fields()));
}

TEST_F(EngineTest, ReservedControlFieldsHaveBuiltInCommands)
{
  StartWorkflow();
  static const struct {
    ZQInternalId id;
    bool suppress;
    const char* window;
    const char* host;
  } kCases[] = {
      {1011, false, "ShowStatusHistory", nullptr},
      {1011, true, nullptr, nullptr},
      {1009, false, "SetWindowMode 0", nullptr},
      {1010, false, "SetWindowMode 1", nullptr},
      {1008, false, nullptr, "ShowHelpTopics"},
      {1012, false, nullptr, "OpenHomePage"},
      {1005, false, nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    window_->calls.clear();
    const size_t calls = host_->calls.size();
    EXPECT_TRUE(engine().OnControl(c.id, *window_, fields(), c.suppress));
    EXPECT_EQ(window_->calls, c.window ? std::vector<std::string>{c.window} : std::vector<std::string>{});
    EXPECT_EQ(HostCalls(calls), c.host ? std::vector<std::string>{c.host} : std::vector<std::string>{});
  }
}

}  // namespace csalenginetest

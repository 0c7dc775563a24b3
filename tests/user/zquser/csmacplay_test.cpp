// Playing macros: the trace of a run, the stop at a failing step, which
// messages a step leaves are shown, the recorder paused, and the windows
// noted for closing.
#include "macrotest.h"

namespace csmacplaytest {

using Lines = std::vector<std::string>;

TEST_F(MacroTest, EmptyMacroTracesStartAndEnd) {
  StartTrace();
  CCSMacroPlayer player(&host_, true, false);
  ASSERT_TRUE(player.ParseMacroText("Nothing\nend\n", nullptr));
  CZQStatusList status;
  EXPECT_TRUE(player.PlayMacro(status, nullptr, &host_, false));
  const std::string log = TraceText();
  const size_t import = log.find("<MACR>       Import macro -- Nothing\r\n");
  const size_t start = log.find("<MACR>       Starting processing of macro\r\n");
  const size_t done = log.find("<MACR>       Completed processing of macro\r\n");
  EXPECT_NE(import, std::string::npos) << log;
  EXPECT_NE(start, std::string::npos) << log;
  EXPECT_NE(done, std::string::npos) << log;
  EXPECT_LT(start, done);
}

TEST_F(MacroTest, FailingThirdStepStopsTheRun) {
  StartTrace();
  CCSMacroPlayer player(&host_, true, false);
  ASSERT_TRUE(player.ParseMacroText("N\nDelete: 1\nDelete: 2\nDelete: 3 warn fail\nDelete: 4\n", nullptr));
  CZQStatusList status;
  EXPECT_FALSE(player.PlayMacro(status, nullptr, &host_, false));
  EXPECT_EQ(PlayedSteps(), (Lines{"Delete: 1", "Delete: 2", "Delete: 3 warn fail"}));
  EXPECT_EQ(host_.shown, (Lines{"9002/1 9000/2 "}));
  // The caller's list holds the failing step's messages.
  EXPECT_EQ(status.GetCount(), 2);
  const std::string log = TraceText();
  EXPECT_NE(log.find("<MACR>          Step: 2\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("<MACR>       Failed processing of macro\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Completed"), std::string::npos) << log;
}

TEST_F(MacroTest, WhichMessagesAreShown) {
  static const struct {
    const char* afterEachSend;
    const char* step;
    Lines shown;
  } kCases[] = {
      {"0", "Delete: note", {}},
      {"", "Delete: note", {}},
      {"1", "Delete: note", {"9001/0 "}},
      {"0", "Delete: warn", {"9002/1 "}},
      {"0", "Delete: note warn", {"9001/0 9002/1 "}},
      {"1", "Delete: 320", {}},
      {"0", "Delete: 320 warn", {"9002/1 "}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.step) + " AfterEachSend " + c.afterEachSend);
    prefs().AfterEachSend = c.afterEachSend;
    host_.shown.clear();
    CCSMacroPlayer player(&host_, false, false);
    ASSERT_TRUE(player.ParseMacroText((std::string("N\n") + c.step + "\n").c_str(), nullptr));
    CZQStatusList status;
    EXPECT_TRUE(player.PlayMacro(status, nullptr, &host_, false));
    EXPECT_EQ(host_.shown, c.shown);
  }
}

bool& RecorderOnDuringPlay()
{
  static bool bOn = false;
  return bOn;
}

// A step that notes the current window for closing and sets the closed
// flag, as a Close step does.
class CloseStep : public TestMacroStep {
public:
  CloseStep() : TestMacroStep("close", 100) {}
  CCSMacroAction* Clone() const override { return new CloseStep; }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList&) override
  {
    // What the steps do is not recorded as steps of their own.
    RecorderOnDuringPlay() = pPlayer->GetSession()->GetMacroRecorder()->IsRecording();
    pPlayer->GetWindowsToClose().AddItem(reinterpret_cast<intptr_t>(pPlayer->GetCurrentWindow()));
    pPlayer->SetClosed(true);
    return true;
  }
};

TEST_F(MacroTest, RecorderPausedAndWindowsClosedAlsoAfterAFailure) {
  static const struct {
    bool workflow;
    bool fail;
    bool result;
    bool shown;
  } kCases[] = {
      {false, false, true, false},
      {false, true, false, true},
      {true, true, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.workflow) + std::to_string(c.fail));
    host_.shown.clear();
    host_.closed.clear();
    host_.recorder.Start();
    RecorderOnDuringPlay() = true;
    CCSMacroPlayer player(&host_, false, c.workflow);
    player.GetSteps().Add(CloseStep());
    player.GetSteps().Add(TestMacroStep(c.fail ? "Delete: fail" : "Delete: ", 100));
    CZQStatusList status;
    EXPECT_EQ(player.PlayMacro(status, nullptr, &host_, false), c.result);
    EXPECT_EQ(host_.shown.size(), c.shown ? 1u : 0u);
    // A macro of workflow leaves its closes to the workflow run.
    EXPECT_EQ(host_.closed, c.workflow ? std::vector<CSchemaAdapter*>{} : std::vector<CSchemaAdapter*>{nullptr});
    EXPECT_EQ(player.GetWindowsToClose().GetCount(), c.workflow ? 1 : 0);
    EXPECT_TRUE(player.GetRaiseErrors());
    EXPECT_TRUE(host_.recorder.IsRecording());
    EXPECT_FALSE(RecorderOnDuringPlay());
    host_.recorder.Stop();
  }
}

}  // namespace csmacplaytest

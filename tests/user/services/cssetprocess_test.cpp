// The process source of Set Fields: a program's output (exit code 0) or
// message 1603 with the output as details, each field value one argument,
// the time limit, the server form answered per command by the test server,
// and the client commands that answer from the window.
#include "cssettest.h"
#include "csalprocess.h"
#include "genlist.h"
#include "osconfig.h"
#include "testpaths.h"

namespace cssetprocesstest {

std::string Helper() { return "\"" + zqtest::BesideTest("zcmnhelper.exe") + "\""; }

class ChangedHost : public WorkflowHost {
public:
  using WorkflowHost::WorkflowHost;
  // The one window whose change flag is set.
  CSchemaAdapter* changed = nullptr;
  bool IsWindowChanged(CSchemaAdapter* pWindow) override { return pWindow && pWindow == changed; }
};

class ProcessSourceTest : public SetFieldsRunTest {
protected:
  void Start(const std::string& extra = "")
  {
    StartWorkflow<ChangedHost>(extra);
    window_ = std::make_unique<SetValueWindow>(host_.get(), form_.get());
    ASSERT_TRUE(WriteConsentSetting(host_->GetWorkspace()->GetUserIniPath(), "localhost", WorkflowReach::kProgram,
                                    ConsentSetting::kAlways));
  }
  static CZQFieldAssignStruct FromProcess(ZQInternalId target, const std::string& command)
  {
    ZQAssignStruct a{};
    a.assignType = ZQASSIGN_TYPE_PROCESS;
    a.u.process = const_cast<char*>(command.c_str());
    return CZQFieldAssignStruct(ZQFieldAssignStruct{target, a});
  }
  void ExpectFailure(const std::string& details)
  {
    ASSERT_EQ(1, status_.GetCount()) << StatusOf(status_);
    CZQStatusStruct* p = status_.GetItem(0);
    EXPECT_EQ(ZQRETURN_ERROR, p->GetMessageType());
    EXPECT_EQ(1603, p->GetMessageNum());
    EXPECT_EQ("Set fields active link running a process failed\n" + details, std::string(p->GetMessageText()));
    EXPECT_EQ(details, std::string(p->GetAppendedText() ? p->GetAppendedText() : ""));
  }
};

TEST_F(ProcessSourceTest, ProgramOutputOrFailure)
{
  Start();
  EXPECT_TRUE(Run({FromProcess(8, Helper() + " exit 0 hello")})) << StatusOf(status_);
  EXPECT_EQ((std::vector<std::string>{"8=hello"}), Sets());

  // Exit code 2: the assignment fails, the action stops before the next.
  EXPECT_FALSE(Run({FromProcess(8, Helper() + " exit 2 \"bad thing\""), Constant(kFixed, "after")}));
  EXPECT_TRUE(Sets().empty());
  ExpectFailure("bad thing");
}

// Each expanded value stays one argument, whatever it holds.
TEST_F(ProcessSourceTest, FieldValuesStayOneArgument)
{
  Start();
  fields().FindField(kFixed)->SetValueFromText("a b \"c\" & echo injected", 1);
  EXPECT_TRUE(Run({FromProcess(8, Helper() + " args $536870916$ \"two words\" x")})) << StatusOf(status_);
  EXPECT_EQ((std::vector<std::string>{"8=[a b \"c\" & echo injected]\r\n[two words]\r\n[x]\r\n"}), Sets());
}

TEST_F(ProcessSourceTest, AProgramOverTheTimeLimitIsEnded)
{
  Start();
  // Long enough for the helper to start and write on a loaded machine.
  ASSERT_TRUE(OSSetConfig(CGNString("3"), CGNString("Workflow"), CGNString("ProcessTimeLimit"),
                          host_->GetWorkspace()->GetUserIniPath()));
  const DWORD started = GetTickCount();
  EXPECT_FALSE(Run({FromProcess(8, Helper() + " sleep 20000")}));
  EXPECT_LT(GetTickCount() - started, 12000u);
  ExpectFailure("started\r\nThe program did not end within 3 seconds and was ended.");
}

TEST_F(ProcessSourceTest, NotAllowedGivesNullAndGoesOn)
{
  Start();
  host_->GetWorkspace()->GetCapabilities().Switch(8, false);
  EXPECT_TRUE(Run({FromProcess(8, Helper() + " exit 0 hello"), Constant(kFixed, "after")}));
  EXPECT_EQ((std::vector<std::string>{"8=NULL", "536870916=after"}), Sets());
}

// The test server answers each command as its fixture says.
TEST_F(ProcessSourceTest, ServerFormAnswersPerCommand)
{
  Start("processfor list open\nprocess 0 served\nprocessfor broken\nprocess 3 server said no\n");
  fields().FindField(8)->SetValueFromText("open", 1);
  EXPECT_TRUE(Run({FromProcess(kFixed, "@@:list $8$")})) << StatusOf(status_);
  EXPECT_EQ((std::vector<std::string>{"536870916=served"}), Sets());
  EXPECT_FALSE(Run({FromProcess(kFixed, "@localhost: broken")}));
  ExpectFailure("server said no");
  // A server the session does not know fails as code 1, without output.
  EXPECT_FALSE(Run({FromProcess(kFixed, "@nowhere:list")}));
  ExpectFailure("");
}

// The server's business-time commands read dates and times as numbers;
// any other command gets their text forms.
TEST_F(ProcessSourceTest, BusinessTimeCommandsGetDateAndTimeFieldsAsNumbers)
{
  Start("field 536870940 time Stamp\nfield 536870941 date Day\nfield 536870942 timeofday Clock\n"
        "processfor Application-Bus-Time-Add 1000 2451000 3723 2\nprocess 0 added\n"
        "processfor Application-Bus-Time-Diff 1000 2451000 3723\nprocess 0 diff\n");
  CZQValueStruct stamp, day, clock;
  stamp.SetTime(1000);
  day.SetDate(2451000);
  clock.SetTimeOfDay(3723);
  fields().FindField(536870940)->SetValue(stamp);
  fields().FindField(536870941)->SetValue(day);
  fields().FindField(536870942)->SetValue(clock);
  const char kRefs[] = "$536870940$ $536870941$ $536870942$";
  EXPECT_STREQ(ExpandCommandText(kRefs, *window_, false, true), "1000 2451000 3723");
  EXPECT_STRNE(ExpandCommandText(kRefs, *window_, false, false), "1000 2451000 3723");
  EXPECT_TRUE(Run({FromProcess(kFixed, "@@:Application-Bus-Time-Add $536870940$ $536870941$ $536870942$ 2")}))
      << StatusOf(status_);
  EXPECT_EQ((std::vector<std::string>{"536870916=added"}), Sets());
  EXPECT_TRUE(Run({FromProcess(kFixed, "@localhost:Application-Bus-Time-Diff $536870940$ $536870941$ $536870942$")}))
      << StatusOf(status_);
  EXPECT_EQ((std::vector<std::string>{"536870916=diff"}), Sets());

  static const struct {
    const char* text;
    bool businessTime;
  } kCases[] = {
      {"@@:Application-Bus-Time-Subtract 1 2", true},
      {"@srv:Application-Bus-Time-Diff", true},
      {"Application-Bus-Time-Add 1 2", false},      // not the server form
      {"@srv:Application-Bus-Time-Added 1", false},  // another word
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsBusinessTimeCommand(c.text), c.businessTime);
  }
}

TEST_F(ProcessSourceTest, ClientCommands)
{
  Start();
  // The flag asked is the running window's, not the current window's.
  static_cast<ChangedHost&>(*host_).changed = window_.get();
  EXPECT_TRUE(Run({FromProcess(8, "GET-CHANGE-FLAG")}));
  EXPECT_EQ((std::vector<std::string>{"8=1"}), Sets());
  static_cast<ChangedHost&>(*host_).changed = nullptr;
  EXPECT_TRUE(Run({FromProcess(8, "get-change-flag")}));
  EXPECT_EQ((std::vector<std::string>{"8=0"}), Sets());

  // One field id: the copy fails, its own target gets 1, nothing else.
  EXPECT_TRUE(Run({FromProcess(kCount, "APPLICATION-COPY-FIELD-VALUE 8")}));
  EXPECT_EQ((std::vector<std::string>{"536870913=1"}), Sets());
  fields().FindField(kFixed)->SetValueFromText("copied", 1);
  EXPECT_TRUE(Run({FromProcess(kCount, "APPLICATION-COPY-FIELD-VALUE 8 536870916")})) << StatusOf(status_);
  EXPECT_EQ((std::vector<std::string>{"8=copied", "536870913=0"}), Sets());

  // The window has no form view: the attachment commands answer 2.
  EXPECT_TRUE(Run({FromProcess(8, "PERFORM-ACTION-DELETE-ATTACHMENT 536870920")}));
  EXPECT_EQ((std::vector<std::string>{"8=2"}), Sets());

  ASSERT_TRUE(OSSetConfig(CGNString("500"), CGNString("Query"), CGNString("MaxInQuery"),
                          host_->GetWorkspace()->GetUserIniPath()));
  EXPECT_TRUE(Run({FromProcess(8, "PERFORM-ACTION-GET-PREFERENCE 20104")}));
  EXPECT_EQ((std::vector<std::string>{"8=500"}), Sets());
  // Without an argument the assignment fails without a message.
  EXPECT_FALSE(Run({FromProcess(8, "PERFORM-ACTION-GET-PREFERENCE")}));
  EXPECT_TRUE(Sets().empty());
  EXPECT_EQ(0, status_.GetCount());
}

}  // namespace cssetprocesstest

// The consent gate: the capability bit first, then the user's setting per
// server and reach in the local profile, then the prompt; nobody to ask
// refuses; every refusal is traced.
#include "csalfixture.h"
#include "cswfconsent.h"

#include <fstream>

namespace cswfconsenttest {

// The program's prompt: answers as told and records what it was shown.
class PromptStandIn : public CWorkflowConsentPrompt {
public:
  ConsentAnswer answer = ConsentAnswer::kRefuse;
  std::vector<std::string> asked;
  ConsentAnswer AskWorkflowConsent(const WorkflowConsentRequest& r) override
  {
    asked.push_back(std::string(r.server) + " " + static_cast<const char*>(r.activeLink) + " " +
                    static_cast<const char*>(r.target) + " " + static_cast<const char*>(r.topic) + " " +
                    static_cast<const char*>(r.program));
    return answer;
  }
};

class ConsentTest : public WorkflowTest {
protected:
  void SetUp() override
  {
    StartWorkflow();
    host_->interactive = true;
    SetWorkflowConsentPrompt(&prompt_);
  }
  void TearDown() override
  {
    SetWorkflowConsentPrompt(nullptr);
    WorkflowTest::TearDown();
  }
  static WorkflowConsentRequest Request(WorkflowReach reach, const char* pszServer = "localhost",
                                        const char* pszTarget = "x")
  {
    WorkflowConsentRequest r;
    r.reach = reach;
    r.server = pszServer;
    r.target = pszTarget;
    return r;
  }
  CGNString Profile() { return host_->GetWorkspace()->GetUserIniPath(); }
  std::string ProfileText()
  {
    std::ifstream in(static_cast<const char*>(Profile()));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  PromptStandIn prompt_;
};

TEST_F(ConsentTest, CapabilityOffIsNotSupportedWithoutAsking)
{
  static const struct {
    WorkflowReach reach;
    unsigned long bit;
  } kCases[] = {{WorkflowReach::kProgram, 8}, {WorkflowReach::kDDE, 2}, {WorkflowReach::kAutomation, 4}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.bit);
    EXPECT_EQ(c.bit, WorkflowReachCapability(c.reach));
    CClientCapabilities& caps = host_->GetWorkspace()->GetCapabilities();
    caps.Switch(c.bit, false);
    // Even "always" does not switch a capability back on.
    ASSERT_TRUE(WriteConsentSetting(Profile(), "localhost", c.reach, ConsentSetting::kAlways));
    EXPECT_EQ(ConsentResult::kNotSupported, CheckWorkflowConsent(host_.get(), Request(c.reach)));
    caps.Switch(c.bit, true);
    EXPECT_EQ(ConsentResult::kAllowed, CheckWorkflowConsent(host_.get(), Request(c.reach)));
  }
  EXPECT_TRUE(prompt_.asked.empty());
  // URLs and files have no capability of their own.
  EXPECT_EQ(0u, WorkflowReachCapability(WorkflowReach::kURL));
  EXPECT_EQ(0u, WorkflowReachCapability(WorkflowReach::kFile));
}

TEST_F(ConsentTest, AskAllowOnceAlwaysAndRefuse)
{
  // The default asks, and names the running link and the exact target.
  WorkflowConsentRequest dde = Request(WorkflowReach::kDDE, "localhost", "ZQTESTDDE");
  dde.topic = "T x";
  dde.program = "C:\\tools\\server.exe";
  prompt_.answer = ConsentAnswer::kAllowOnce;
  {
    WorkflowLinkScope scope("Link A");
    EXPECT_EQ(ConsentResult::kAllowed, CheckWorkflowConsent(host_.get(), dde));
  }
  EXPECT_EQ(nullptr, GetRunningActiveLinkName());
  EXPECT_EQ((std::vector<std::string>{"localhost Link A ZQTESTDDE T x C:\\tools\\server.exe"}), prompt_.asked);
  EXPECT_EQ(ConsentSetting::kAsk, ReadConsentSetting(Profile(), "localhost", WorkflowReach::kDDE));

  // Always for this server: saved, and the next request is not asked;
  // another server or another reach still is.
  prompt_.answer = ConsentAnswer::kAlwaysForServer;
  EXPECT_EQ(ConsentResult::kAllowed, CheckWorkflowConsent(host_.get(), dde));
  EXPECT_NE(std::string::npos, ProfileText().find("[WorkflowConsent]")) << ProfileText();
  EXPECT_NE(std::string::npos, ProfileText().find("localhost|dde=always")) << ProfileText();
  prompt_.asked.clear();
  prompt_.answer = ConsentAnswer::kRefuse;
  EXPECT_EQ(ConsentResult::kAllowed, CheckWorkflowConsent(host_.get(), dde));
  EXPECT_TRUE(prompt_.asked.empty());
  EXPECT_EQ(ConsentResult::kRefused,
            CheckWorkflowConsent(host_.get(), Request(WorkflowReach::kDDE, "other", "ZQTESTDDE")));
  EXPECT_EQ(ConsentResult::kRefused, CheckWorkflowConsent(host_.get(), Request(WorkflowReach::kURL)));
  EXPECT_EQ(2u, prompt_.asked.size());
  // Refusing once saves nothing.
  EXPECT_EQ(ConsentSetting::kAsk, ReadConsentSetting(Profile(), "other", WorkflowReach::kDDE));
}

TEST_F(ConsentTest, SettingsReadFromTheProfile)
{
  static const struct {
    const char* text;
    ConsentSetting setting;
  } kCases[] = {{"never", ConsentSetting::kNever}, {" Always ", ConsentSetting::kAlways},
                {"ask", ConsentSetting::kAsk},     {"yes", ConsentSetting::kAsk},
                {"", ConsentSetting::kAsk}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(WritePrivateProfileStringA("WorkflowConsent", "localhost|file", c.text, Profile()));
    EXPECT_EQ(c.setting, ReadConsentSetting(Profile(), "localhost", WorkflowReach::kFile));
  }
  // A server name that cannot be one key of the file is never saved and
  // always asks.
  for (const char* pszServer : {"a=b", "[x", ";x", ""}) {
    SCOPED_TRACE(pszServer);
    EXPECT_FALSE(WriteConsentSetting(Profile(), pszServer, WorkflowReach::kFile, ConsentSetting::kAlways));
    EXPECT_EQ(ConsentSetting::kAsk, ReadConsentSetting(Profile(), pszServer, WorkflowReach::kFile));
  }
  // The workflow's preference set does not reach the section: the local
  // preferences live in the same file under their own sections.
  EXPECT_EQ(std::string::npos, ProfileText().find("a=b"));
}

TEST_F(ConsentTest, NeverAndNobodyToAskRefuseTraced)
{
  ASSERT_TRUE(WriteConsentSetting(Profile(), "localhost", WorkflowReach::kProgram, ConsentSetting::kNever));
  prompt_.answer = ConsentAnswer::kAllowOnce;
  const CGNString label("Gate");
  engine().TraceStart(label, 0, *window_, fields());
  EXPECT_EQ(ConsentResult::kRefused,
            CheckWorkflowConsent(host_.get(), Request(WorkflowReach::kProgram, "localhost", "notepad.exe")));
  // Not interactive, or no prompt registered: nobody can be asked.
  host_->interactive = false;
  EXPECT_EQ(ConsentResult::kRefused,
            CheckWorkflowConsent(host_.get(), Request(WorkflowReach::kURL, "localhost", "http://a/")));
  host_->interactive = true;
  SetWorkflowConsentPrompt(nullptr);
  EXPECT_EQ(ConsentResult::kRefused,
            CheckWorkflowConsent(host_.get(), Request(WorkflowReach::kFile, "localhost", "C:\\a.txt")));
  SetWorkflowConsentPrompt(&prompt_);
  prompt_.answer = ConsentAnswer::kRefuse;
  EXPECT_EQ(ConsentResult::kRefused,
            CheckWorkflowConsent(host_.get(), Request(WorkflowReach::kAutomation, "localhost", "{0002DF01}")));
  engine().TraceStop(label);
  EXPECT_EQ(1u, prompt_.asked.size());
  std::vector<std::string> refusals;
  for (const std::string& line : Actl())
    if (line.find("refused") != std::string::npos)
      refusals.push_back(line);
  EXPECT_EQ((std::vector<std::string>{
                "<ACTL>             Run a program refused for server localhost by the user's setting: notepad.exe",
                "<ACTL>             Open a URL refused for server localhost: nobody can be asked: http://a/",
                "<ACTL>             Use a file refused for server localhost: nobody can be asked: C:\\a.txt",
                "<ACTL>             Automation refused for server localhost by the user: {0002DF01}"}),
            refusals);
}

}  // namespace cswfconsenttest

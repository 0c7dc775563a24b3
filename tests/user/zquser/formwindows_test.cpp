// The application's form windows against the test server: opening submit
// and search windows, the save-all step, the global fields shared between
// windows, and what the view base does to all fields at once (defaults,
// Clear All, the query pairs of a search).
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csfldinst.h"
#include "ctltest.h"
#include "cswfconsent.h"
#include "formhost.h"
#include "formtest.h"
#include "userapp.h"
#include "zfcopenwnd.h"

namespace formwindowstest {

using formtest::FormWindowsTest;

TEST_F(FormWindowsTest, SubmitAndSearchWindowsOpenInTheirModes)
{
  COpenWindowInfo info;
  info.SetActivate(false);
  CMDIFormDoc* pSubmit = forms_->OpenSubmitWindow("Demo", "localhost", info, nullptr);
  ASSERT_NE(nullptr, pSubmit);
  EXPECT_EQ(1, info.GetMode());
  EXPECT_EQ(1, windows_.View(0).GetWindowMode());
  EXPECT_STREQ("Demo", pSubmit->GetTitle());
  CMDIFormDoc* pSearch = forms_->OpenSearchWindow("Demo", "localhost", info, nullptr);
  ASSERT_NE(nullptr, pSearch);
  EXPECT_EQ(2, info.GetMode());
  EXPECT_STREQ("Demo (Search)", pSearch->GetTitle());
  EXPECT_EQ((std::vector<CMDIFormDoc*>{pSubmit, pSearch}), forms_->GetWindows());
}

TEST_F(FormWindowsTest, AWindowThatFailsToOpenIsClosed)
{
  EXPECT_EQ(nullptr, Submit("Missing"));
  ASSERT_EQ(1u, windows_.docs.size());
  EXPECT_EQ((std::vector<CMDIFormDoc*>{&windows_.Doc(0)}), windows_.closed);
  EXPECT_TRUE(forms_->GetWindows().empty());
  EXPECT_GT(status_.GetCount(), 0);
}

TEST_F(FormWindowsTest, SaveAllClosesEachWindowOnce)
{
  for (int i = 0; i < 3; ++i)
    ASSERT_NE(nullptr, Submit()) << StatusText();
  windows_.Doc(1).refuse = true;
  EXPECT_FALSE(forms_->CloseAllWindows());
  EXPECT_TRUE(forms_->AreCloseErrorsIgnored());
  EXPECT_EQ((std::vector<CMDIFormDoc*>{&windows_.Doc(0), &windows_.Doc(2)}), windows_.closed);
  static const struct {
    size_t window;
    int asked;
    bool appExit;
  } kCases[] = {{0, 1, true}, {1, 1, false}, {2, 1, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.window);
    EXPECT_EQ(c.asked, windows_.Doc(c.window).asked);
    EXPECT_EQ(c.appExit, windows_.Doc(c.window).IsAppExit());
  }
  // The window that stayed is the only one asked the next time.
  windows_.Doc(1).refuse = false;
  EXPECT_TRUE(forms_->CloseAllWindows());
  EXPECT_FALSE(forms_->AreCloseErrorsIgnored());
  EXPECT_EQ(3u, windows_.closed.size());
  EXPECT_EQ(&windows_.Doc(1), windows_.closed.back());
  EXPECT_EQ(1, windows_.Doc(0).asked);
  EXPECT_TRUE(forms_->GetWindows().empty());
}

TEST_F(FormWindowsTest, SharedGlobalsReachTheOtherWindowsAndLaterOnes)
{
  CMDIFormDoc* pA = Submit();
  CMDIFormDoc* pB = Submit();
  ASSERT_TRUE(pA && pB) << StatusText();
  static const struct {
    uint32_t id;
    bool shared;
  } kCases[] = {{1000001, true}, {3000001, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    CCSFieldInstance& source = Field(pA, c.id);
    source.SetValueFromText("from A", 1);
    forms_->ShareGlobalFieldValue(source, pA->GetFormView(), true);
    EXPECT_EQ(c.shared ? "from A" : "", Text(Field(pB, c.id)));
  }
  // A window opened later takes the kept value of the shared field only.
  CMDIFormDoc* pC = Submit();
  ASSERT_TRUE(pC) << StatusText();
  EXPECT_EQ("from A", Text(Field(pC, 1000001)));
  EXPECT_TRUE(IsNull(Field(pC, 3000001)));
}

TEST_F(FormWindowsTest, DefaultsResetOnlyWhenClearingFirst)
{
  CMDIFormDoc* pDoc = Submit();
  ASSERT_TRUE(pDoc) << StatusText();
  CMDIFormView& view = *pDoc->GetFormView();
  Field(pDoc, 8).SetValueFromText("typed", 1);
  view.SetToDefaults(false);
  EXPECT_EQ("typed", Text(Field(pDoc, 8)));
  view.SetToDefaults(true);
  EXPECT_TRUE(IsNull(Field(pDoc, 8)));
}

TEST_F(FormWindowsTest, TheViewsCurrencyOnlyInASubmitWindow)
{
  for (int nMode : {1, 2}) {
    SCOPED_TRACE(nMode);
    COpenWindowInfo info;
    info.SetActivate(false);
    CMDIFormDoc* pDoc = nMode == 1 ? forms_->OpenSubmitWindow("Demo", "localhost", info, nullptr)
                                   : forms_->OpenSearchWindow("Demo", "localhost", info, nullptr);
    ASSERT_TRUE(pDoc);
    pDoc->GetFormView()->SetToDefaults(true);
    EXPECT_EQ(nMode == 1, !IsNull(Field(pDoc, 536870915))) << Text(Field(pDoc, 536870915));
  }
}

TEST_F(FormWindowsTest, ClearAllByWindowMode)
{
  CMDIFormDoc* pDoc = Submit();
  ASSERT_TRUE(pDoc) << StatusText();
  CMDIFormView& view = *pDoc->GetFormView();
  static const struct {
    int mode;
    bool clears;
  } kCases[] = {{3, false}, {4, false}, {1, true}, {2, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    for (uint32_t id : {8u, 1575u, 1000001u})
      Field(pDoc, id).SetValueFromText("kept?", 1);
    pDoc->SetModifiedFlag(FALSE);
    view.SetWindowMode(c.mode);
    view.ClearAll();
    EXPECT_EQ(c.clears, IsNull(Field(pDoc, 8)));
    EXPECT_EQ(c.clears, bool(pDoc->IsModified()));
    // The application lists and global fields are never cleared.
    EXPECT_EQ("kept?", Text(Field(pDoc, 1575)));
    EXPECT_EQ("kept?", Text(Field(pDoc, 1000001)));
  }
}

TEST_F(FormWindowsTest, QueryPairsVisibleFieldsFirst)
{
  COpenWindowInfo info;
  info.SetActivate(false);
  CMDIFormDoc* pDoc = forms_->OpenSearchWindow("Demo", "localhost", info, nullptr);
  ASSERT_TRUE(pDoc) << StatusText();
  CMDIFormView& view = *pDoc->GetFormView();
  Field(pDoc, 8).SetValueFromText("hidden one  ", 1);
  Field(pDoc, 536870913).SetValueFromText("by $USER$", 1);
  view.HideField(8);
  CFieldIdTextList pairs;
  view.CollectQueryFields(pairs, false);
  // Right-trimmed texts, keywords in their number form, the hidden
  // field last.
  EXPECT_STREQ("\001536870913=by $-1$\0018=hidden one\001", pairs.Format());
}

TEST_F(FormWindowsTest, TheApplicationReachesItsFormWindows)
{
  ctltest::TestUserApp app;
  COpenWindowInfo info;
  info.SetActivate(false);
  // Form windows register themselves: the fixture's go first. Nothing opens
  // and nothing refuses while none are registered.
  forms_.reset();
  EXPECT_EQ(nullptr, app.OpenSubmitWindow("Demo", "localhost", info, nullptr));
  EXPECT_TRUE(app.CloseAllFormWindows());
  {
    CFormWindows forms(windows_, qdk_.get());
    EXPECT_EQ(&forms, app.GetFormWindows());
    CMDIFormDoc* pSubmit = app.OpenSubmitWindow("Demo", "localhost", info, &status_);
    ASSERT_TRUE(pSubmit) << StatusText();
    EXPECT_EQ(1, info.GetMode());
    CMDIFormDoc* pSearch = app.OpenSearchWindow("Demo", "localhost", info, &status_);
    ASSERT_TRUE(pSearch) << StatusText();
    EXPECT_EQ(2, info.GetMode());
    EXPECT_EQ((std::vector<CMDIFormDoc*>{pSubmit, pSearch}), forms.GetWindows());
    Field(pSubmit, 1000001).SetValueFromText("shared", 1);
    app.ShareGlobalFieldValue(Field(pSubmit, 1000001), pSubmit->GetFormView(), true);
    EXPECT_EQ("shared", Text(Field(pSearch, 1000001)));
    app.SetCloseErrorsIgnored();
    EXPECT_TRUE(forms.AreCloseErrorsIgnored());
    EXPECT_TRUE(app.CloseAllFormWindows());
    EXPECT_TRUE(forms.GetWindows().empty());
  }
  EXPECT_EQ(nullptr, app.GetFormWindows());
}

// The program's consent prompt: answers as told, records what it was asked.
class PromptStandIn : public CWorkflowConsentPrompt {
public:
  ConsentAnswer answer = ConsentAnswer::kRefuse;
  std::vector<std::string> asked;
  ConsentAnswer AskWorkflowConsent(const WorkflowConsentRequest& r) override
  {
    asked.push_back(std::string(r.server) + " " + static_cast<const char*>(WorkflowReachName(r.reach)) + " " +
                    static_cast<const char*>(r.target));
    return answer;
  }
};

TEST_F(FormWindowsTest, AWorkflowFileIsAttachedOnlyOnceTheGateAllows)
{
  ctltest::TestUserApp app;
  CMDIFormDoc* pDoc = Submit();
  ASSERT_TRUE(pDoc) << StatusText();
  CMDIFormView& view = *pDoc->GetFormView();
  const std::string path = home_ / "report.txt";
  WriteAll(path, "contents");
  // Nobody to ask (no prompt, or a session without a desktop): refused.
  qdk_->interactive = true;
  view.SetFieldTextById(536870916, path.c_str());
  EXPECT_TRUE(IsNull(Field(pDoc, 536870916)));
  PromptStandIn prompt;
  SetWorkflowConsentPrompt(&prompt);
  qdk_->interactive = false;
  view.SetFieldTextById(536870916, path.c_str());
  EXPECT_TRUE(IsNull(Field(pDoc, 536870916)));
  EXPECT_TRUE(prompt.asked.empty());
  // Asked by server and path: refused, then allowed once.
  qdk_->interactive = true;
  view.SetFieldTextById(536870916, path.c_str());
  EXPECT_TRUE(IsNull(Field(pDoc, 536870916)));
  prompt.answer = ConsentAnswer::kAllowOnce;
  CZQValueStruct value;
  value.SetAttachmentFromFile(path.c_str());
  view.SetFieldValue(536870916, value);
  EXPECT_FALSE(IsNull(Field(pDoc, 536870916)));
  // A path naming no file asks nothing; the user's setting "never" refuses
  // without asking.
  Field(pDoc, 536870916).ClearValue();
  view.SetFieldTextById(536870916, (home_ / "missing.txt").c_str());
  Field(pDoc, 536870916).ClearValue();
  ASSERT_TRUE(WriteConsentSetting(qdk_->GetWorkspace()->GetUserIniPath(), "localhost", WorkflowReach::kFile,
                                  ConsentSetting::kNever));
  view.SetFieldTextById(536870916, path.c_str());
  EXPECT_TRUE(IsNull(Field(pDoc, 536870916)));
  SetWorkflowConsentPrompt(nullptr);
  EXPECT_EQ((std::vector<std::string>{"localhost Use a file " + path, "localhost Use a file " + path}), prompt.asked);
  EXPECT_TRUE(app.boxes.empty());
}

}  // namespace formwindowstest

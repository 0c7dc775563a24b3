// Guides on the test server: guides of form F read from the server's
// containers, their links in the form's engine, a recording window whose
// table field reports the rows a guide makes current into the workflow
// log, a recording prompt pane and a host that opens windows of form G.
#include <gtest/gtest.h>

#include <algorithm>

#include "csalfixture.h"
#include "csdlgrequest.h"
#include "csfactry.h"
#include "csfldinst.h"
#include "csguide.h"
#include "csschema.h"
#include "zfcaction.h"
#include "zfccontlist.h"
#include "zfcentlst.h"
#include "zfcmember.h"
#include "zfctable.h"

namespace csguidetest {

constexpr ZQInternalId kLoopTable = 536870920;

// The window of a form whose table field reports, in the workflow log,
// each row made current ("row <n>"); the row also goes to field Count, so
// that run-if checks can see it.
class GuideWindow : public WorkflowWindow {
public:
  using WorkflowWindow::WorkflowWindow;
  CGNString formName = "F";
  bool guideModeOk = true;
  int savedRow = 7;         // the table's current row key before a loop
  int rowOfSaved = 2;       // the row number the table gives for it
  std::vector<int> selected;  // selected rows, ascending

  CGNString GetFormName() override { return formName; }
  bool SetGuideMode(bool b) override { return Log(b ? "SetGuideMode 1" : "SetGuideMode 0"), guideModeOk; }
  void SetFieldValue(uint32_t id, const CZQValueStruct& value) override
  {
    Log("SetFieldValue " + Id(id) + " " +
        (value.GetDataType() == ZQDATA_TYPE_INTEGER ? std::to_string(value.GetInteger()) : std::string("value")));
    CCSFieldInstance* pField = form->FindFieldInstance(id);
    if (id == kLoopTable && value.GetInteger() < -CGuideContext::kRowBase) {
      const int row = -value.GetInteger() - CGuideContext::kRowBase;
      GetWorkflowLog().WriteActiveLinkTrace(CGNString(("row " + std::to_string(row) + "\n").c_str()), 0, false);
      CZQValueStruct count;
      count.SetInteger(row);
      form->FindFieldInstance(536870913)->SetValue(count);
    } else if (pField && id != kLoopTable) {
      pField->SetValue(value);
    }
  }
  bool GetTableInfo(CCSFieldInstance*, int& value) override { return value = savedRow, true; }
  bool SelectTableRow(CCSFieldInstance*, int n) override { return Log("SelectTableRow " + std::to_string(n)), true; }
  int GetTableEntryOfRow(CCSFieldInstance*, int) override { return rowOfSaved; }
  int FindNextSelectedRow(CCSFieldInstance*, int row, int& position) override
  {
    for (int r : selected)
      if (r > row)
        return ++position, r;
    return -1;
  }
};

// A host that opens form windows of G and records what guides ask of it.
class GuideHost : public WorkflowHost {
public:
  using WorkflowHost::WorkflowHost;
  bool openFlag = true;
  std::function<CSchemaAdapter*(const CGNString&)> open;
  CSchemaAdapter* opened = nullptr;

  void SetOpenWindowFlag(bool b) override
  {
    calls.push_back(b ? "SetOpenWindowFlag 1" : "SetOpenWindowFlag 0");
    openFlag = b;
  }
  bool GetOpenWindowFlag() override { return openFlag; }
  bool OpenSubmitWindow(const CGNString& form, const CGNString& server, COpenWindowInfo&) override
  {
    calls.push_back(std::string("OpenSubmitWindow ") + static_cast<const char*>(form) + " " +
                    static_cast<const char*>(server));
    opened = open ? open(form) : nullptr;
    return opened != nullptr;
  }
  CSchemaAdapter* GetCurrentWindow() override { return opened; }
  bool RunDialogWindow(CDialogWindowRequest& request) override
  {
    // The open context: the guide the dialog is to run, "-" for none.
    calls.push_back(std::string("RunDialogWindow ") + static_cast<const char*>(request.form) + " " +
                    static_cast<const char*>(request.server) + " " +
                    (request.pOpenContext ? request.pOpenContext->GetGuideName() : "-"));
    return true;
  }
  bool CloseWindow(CSchemaAdapter* p) override
  {
    calls.push_back(p == opened ? "CloseWindow opened" : "CloseWindow other");
    return true;
  }
  void AddRecentEntryPoint(const CGNString& name, const CGNString& server, const CGNString& label) override
  {
    calls.push_back(std::string("AddRecentEntryPoint ") + static_cast<const char*>(name) + " " +
                    static_cast<const char*>(server) + " " + static_cast<const char*>(label));
  }
};

std::string FormG()
{
  return "form G\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "field 1 char Request ID\nlabel 536870912 Request ID\n"
         "field 1000001 char Global Note\nlabel 536870912 Global Note\n"
         "field 536870913 integer Count\nlabel 536870912 Count\n";
}

class GuideTest : public WorkflowTest {
protected:
  // Form F with the loop table and the extra fields, its guides in the
  // containers.
  template <class Window = GuideWindow>
  void StartGuides(const std::string& containers, const std::string& fields = "")
  {
    StartWorkflow<GuideHost, Window>("field 536870920 table Rows\nlabel 536870912 Rows\n" + fields + FormG() +
                                     containers);
    window_->paneShown = true;
  }
  // Three rows of the loop table, seen through a column the test lends
  // the table; the user edited row 2 only.
  void SetRowsChangedInRowTwo()
  {
    CZQTableField* pTable = form_->FindFieldInstance(kLoopTable)->GetField()->AsTableField();
    ASSERT_TRUE(pTable);
    column_.SetFieldId(kCell);
    column_.SetParentFieldId(kLoopTable);
    lentTo_ = &pTable->GetColumnList();
    lentTo_->Add(&column_);
    auto pRows = std::make_unique<CZQTableData>();
    for (int i = 0; i < 3; ++i)
      pRows->AddItem(new CZQEntryListFieldValueItem());
    ASSERT_TRUE(pRows->AllocateCellFlags(3));
    pRows->SetCellChanged(pRows->GetItem(1), kCell, pTable, 1);
    form_->FindFieldInstance(kLoopTable)->SetTableRows(std::move(pRows));
  }
  void TearDown() override
  {
    if (lentTo_)
      lentTo_->DeleteItem(lentTo_->GetCount() - 1);
    lentTo_ = nullptr;
    formG_.reset();
    windowG_.reset();
    WorkflowTest::TearDown();
  }

  GuideHost& host() { return static_cast<GuideHost&>(*host_); }
  GuideWindow& window() { return static_cast<GuideWindow&>(*window_); }

  // A link that no event runs, for guides to name.
  void Add(const char* pszName, std::initializer_list<CZQActionStruct> actions, const char* pszRunIf = nullptr,
           CActiveLinkEngine* pEngine = nullptr)
  {
    auto p = NewLink(pszName, 1, 0);
    for (CZQActionStruct a : actions)
      p->GetIfActions().Add(&a);
    if (pszRunIf)
      SetQualifier(*p, pszRunIf);
    CActiveLinkEngine& e = pEngine ? *pEngine : engine();
    e.GetActiveLinkList().AddItem(p.release());
    e.GetActiveLinkList().Sort();
  }
  static CZQActionStruct Note() { return Message(6, 10000, "silent"); }
  // An entry point's start link "Start", with one action.
  static std::unique_ptr<CZQActiveLink> StartLink(const CZQActionStruct& action = Note())
  {
    auto p = NewLink("Start", 3, 0);
    CZQActionStruct copy = action;
    p->GetIfActions().Add(&copy);
    return p;
  }
  static CZQActionStruct WaitFor(const char* pszTitle = "")
  {
    CZQWaitStruct w;
    w.SetContinueButtonTitle(pszTitle);
    CZQActionStruct a;
    a.SetWait(w);
    return a;
  }
  static CZQActionStruct Call(const char* pszGuide, ZQInternalId table = 0, uint32_t flags = 0)
  {
    CZQCallGuideStruct c;
    c.SetGuideName(pszGuide);
    c.SetServerName(CZQServerNameType("@"));
    c.SetGuideTableId(table);
    c.SetGuideMode(flags);
    CZQActionStruct a;
    a.SetCallGuide(c);
    return a;
  }
  static CZQActionStruct Exit(bool bAll)
  {
    CZQExitGuideStruct e;
    e.SetCloseAll(bAll);
    CZQActionStruct a;
    a.SetExitGuide(e);
    return a;
  }
  static CZQActionStruct GotoLabel(const char* pszLabel)
  {
    CZQGotoGuideLabelStruct g;
    g.SetLabel(pszLabel);
    CZQActionStruct a;
    a.SetGotoGuideLabel(g);
    return a;
  }

  // A pair of the target and a constant, or a field of the window the
  // pair is read on.
  static void AddPair(CZQFieldAssignList& pairs, ZQInternalId target, const char* pszConstant,
                      ZQInternalId source = 0)
  {
    CZQFieldAssignStruct item;
    item.SetFieldId(target);
    if (source) {
      ZQAssignFieldStruct f{};
      snprintf(f.server, sizeof f.server, "@");
      snprintf(f.schema, sizeof f.schema, "F");
      f.tag = ZQFIELD;
      f.u.fieldId = source;
      ZQAssignStruct a{};
      a.assignType = ZQASSIGN_TYPE_FIELD;
      a.u.field = &f;
      item.GetAssign() = CZQAssignStruct(a);
    } else {
      item.GetAssign().SetCharacterValue(pszConstant);
    }
    pairs.Add(&item);
  }
  std::string Text(ZQInternalId id, CCSSchema* pForm = nullptr)
  {
    CGNString text;
    (pForm ? pForm : form_.get())->FindFieldInstance(id)->GetValueText(text);
    return static_cast<const char*>(text);
  }

  CGuideContext& guides()
  {
    if (!form_->GetGuideStack())
      form_->SetGuideStack(std::make_unique<CGuideContext>(window_.get(), form_.get()));
    return *form_->GetGuideStack();
  }
  // Starts the guide as the form window does (its own trace lines).
  bool Run(const char* pszGuide, ZQInternalId table = 0, bool bCallerTraced = false)
  {
    CZQCallGuideStruct call;
    call.SetGuideName(pszGuide);
    call.SetServerName(CZQServerNameType("localhost"));
    call.SetGuideTableId(table);
    CZQStatusList status;
    const bool ok = guides().RunGuide(call, status, *window_, true, bCallerTraced);
    EXPECT_EQ(StatusOf(status), "");
    return ok;
  }
  // A link of F whose action list the user's return in field 8 runs.
  bool RunEvent(std::initializer_list<CZQActionStruct> actions, const char* pszName = "Start")
  {
    auto p = NewLink(pszName, 0, kReturnBit);
    p->SetFocusField(8);
    for (CZQActionStruct a : actions)
      p->GetIfActions().Add(&a);
    engine().GetActiveLinkList().AddItem(p.release());
    engine().GetActiveLinkList().Sort();
    return engine().OnReturn(8, *window_, fields());
  }
  void SetRows(int n)
  {
    auto rows = std::make_unique<CZQEntryListFieldValueList>();
    for (int i = 0; i < n; ++i)
      rows->Add(CZQEntryListFieldValueItem());
    form_->FindFieldInstance(kLoopTable)->SetTableRows(std::move(rows));
  }
  // The "Checking" lines and "row" lines, in order, from the mark on; a
  // paused guide leaves its lines unflushed.
  std::vector<std::string> Steps(size_t mark = 0) const
  {
    GetWorkflowLog().WriteActiveLinkTrace("", 0, true);
    std::vector<std::string> out;
    std::vector<std::string> all = Actl();
    for (size_t i = mark; i < all.size(); ++i) {
      if (all[i].rfind("<ACTL> Checking ", 0) == 0)
        out.push_back(all[i].substr(16, all[i].find(' ', 16) - 16));
      else if (all[i].rfind("<ACTL> row ", 0) == 0)
        out.push_back(all[i].substr(7));
    }
    return out;
  }
  // The number of trace lines written so far.
  size_t Mark() const
  {
    GetWorkflowLog().WriteActiveLinkTrace("", 0, true);
    return Actl().size();
  }
  size_t Count(const std::string& line) const
  {
    GetWorkflowLog().WriteActiveLinkTrace("", 0, true);
    std::vector<std::string> all = Actl();
    return size_t(std::count(all.begin(), all.end(), line));
  }
  size_t Count(const std::vector<std::string>& calls, const std::string& call) const
  {
    return size_t(std::count(calls.begin(), calls.end(), call));
  }

  std::unique_ptr<CCSSchema> formG_;
  std::unique_ptr<GuideWindow> windowG_;
  static constexpr ZQInternalId kCell = 536870921;
  CZQColumnField column_;
  CZQColumnFieldPtrList* lentTo_ = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(GuideTest, WaitInTheThirdOfFiveLinksContinuesAfterTheWait)
{
  StartGuides("container G1 1 owner=2:F ref=5:L1 ref=5:L2 ref=5:L3 ref=5:L4 ref=5:L5\n");
  Add("L1", {Note()});
  Add("L2", {Note()});
  Add("L3", {Note(), WaitFor(), Note()});
  Add("L4", {Note()});
  Add("L5", {Note()});
  ASSERT_TRUE(Run("G1"));
  EXPECT_EQ(Steps(), (Lines{"L1", "L2", "L3"}));
  EXPECT_TRUE(guides().IsWaiting());
  EXPECT_EQ(window().pane.calls, (std::vector<std::string>{"AddExitPrompt Stop Guide",
                                                          "AddContinuePrompt Continue Guide"}));
  const size_t mark = Mark();
  window().pane.calls.clear();
  guides().ContinueGuide();
  EXPECT_EQ(Steps(mark), (Lines{"L4", "L5"}));
  // The rest of link 3: its third action (position 2), once.
  const std::vector<std::string> after = Actl();
  ASSERT_GT(after.size(), mark);
  EXPECT_EQ(after[mark], "<ACTL>          2: Message");
  EXPECT_EQ(window().pane.calls,
            (std::vector<std::string>{"RemovePrompt Continue Guide", "ClearPrompts", "SetPaneFlag 0"}));
  EXPECT_FALSE(guides().IsGuideRunning());
  EXPECT_EQ(Count("<ACTL> Starting Guide: G1"), 1u);
  EXPECT_EQ(Count("<ACTL> Exiting Guide : G1"), 1u);
}

TEST_F(GuideTest, AWindowWithoutSymbolsStartsTheGuideWhenItOpens)
{
  StartGuides("container G1 1 owner=2:F ref=5:L1\n");
  Add("L1", {Note()});
  window().guideModeOk = false;
  EXPECT_TRUE(Run("G1"));
  EXPECT_TRUE(Steps().empty());
  EXPECT_TRUE(guides().IsGuideRunning());
  window().guideModeOk = true;
  guides().StartPending();
  EXPECT_EQ(Steps(), (Lines{"L1"}));
  EXPECT_FALSE(guides().IsGuideRunning());
  EXPECT_EQ(Count("<ACTL> Exiting Guide : G1"), 1u);
}

TEST_F(GuideTest, ContinueButtonShowsTheWaitsTextExpanded)
{
  static const struct {
    const char* title;
    const char* caption;
  } kCases[] = {{"", "Continue Guide"}, {"Next $8$", "Next x"}, {"Go on", "Go on"}};
  StartGuides("container G1 1 owner=2:F ref=5:W\n");
  form_->FindFieldInstance(8)->SetValueFromText("x", 0);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    engine().GetActiveLinkList().Free();
    Add("W", {WaitFor(c.title)});
    window().pane.calls.clear();
    ASSERT_TRUE(Run("G1"));
    ASSERT_FALSE(window().pane.calls.empty());
    EXPECT_EQ(window().pane.calls.back(), std::string("AddContinuePrompt ") + c.caption);
    guides().ExitGuide();
  }
}

TEST_F(GuideTest, ThePromptBarAGuideShowedIsHiddenAtItsEnd)
{
  StartGuides("container G1 1 owner=2:F ref=5:W ref=5:X\n");
  window().paneShown = false;
  Add("W", {WaitFor()});
  Add("X", {WaitFor("Again")});
  ASSERT_TRUE(Run("G1"));
  guides().ContinueGuide();
  guides().ContinueGuide();
  EXPECT_EQ(Count(window().calls, "TogglePromptBar"), 2u);
  EXPECT_FALSE(window().paneShown);
  EXPECT_EQ(Count(window().pane.calls, "AddExitPrompt Stop Guide"), 1u);
}

TEST_F(GuideTest, TheDeferredTrailerIsWrittenOnce)
{
  StartGuides("container G1 1 owner=2:F ref=5:W ref=5:X\n");
  Add("W", {WaitFor()});
  Add("X", {Note()});
  EXPECT_TRUE(RunEvent({Call("G1")}));
  const std::string trailer = "<ACTL> Stop active link processing - On Return";
  EXPECT_EQ(Count(trailer), 0u);
  EXPECT_EQ(Count("<ACTL>            Guide: G1"), 1u);
  guides().ContinueGuide();
  guides().WritePendingTrailer();
  guides().WritePendingTrailer();
  guides().ExitGuide();
  EXPECT_EQ(Count(trailer), 1u);
}

TEST_F(GuideTest, GuideActionsOutsideAGuideOnlyTrace)
{
  StartGuides("");
  EXPECT_TRUE(RunEvent({WaitFor("Go"), Exit(true), Exit(false), GotoLabel("there"), Note()}));
  for (const char* line : {"<ACTL>            Continue: Go", "<ACTL>            Exit all",
                           "<ACTL>            Exit current", "<ACTL>            Guide label: there",
                           "<ACTL>          4: Message"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Count(line), 1u);
  }
}

TEST_F(GuideTest, AGuideOnTheStackIsNotCalledAgain)
{
  static const struct {
    const char* name;
    const char* fixture;
    Lines steps;
  } kCases[] = {
      {"itself", "container GA 1 owner=2:F ref=5:LA\n", {"LA"}},
      {"through another", "container GA 1 owner=2:F ref=5:LA\ncontainer GB 1 owner=2:F ref=5:LB\n", {"LA", "LB"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    StartGuides(c.fixture);
    Add("LA", {Call(std::string(c.name) == "itself" ? "GA" : "GB"), Note()});
    Add("LB", {Call("GA"), Note()});
    EXPECT_FALSE(Run("GA"));
    EXPECT_EQ(Steps(), c.steps);
    EXPECT_FALSE(guides().IsGuideRunning());
    TearDown();
  }
}

TEST_F(GuideTest, ExitGuideLeavesTheCurrentGuideOrAll)
{
  static const struct {
    bool all;
    Lines steps;
  } kCases[] = {{true, {"LA1", "LB1"}}, {false, {"LA1", "LB1", "LA2"}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.all);
    StartGuides("container GA 1 owner=2:F ref=5:LA1 ref=5:LA2\ncontainer GB 1 owner=2:F ref=5:LB1 ref=5:LB2\n");
    Add("LA1", {Call("GB")});
    Add("LA2", {Note()});
    Add("LB1", {Exit(c.all), Note()});
    Add("LB2", {Note()});
    EXPECT_TRUE(Run("GA"));
    EXPECT_EQ(Steps(), c.steps);
    EXPECT_FALSE(guides().IsGuideRunning());
    TearDown();
  }
}

TEST_F(GuideTest, AChildThatPausedResumesItsParentWhenItEnds)
{
  StartGuides("container GA 1 owner=2:F ref=5:LA1 ref=5:LA2\ncontainer GB 1 owner=2:F ref=5:LB1 ref=5:LB2\n");
  Add("LA1", {Call("GB")});
  Add("LA2", {Note()});
  Add("LB1", {WaitFor()});
  Add("LB2", {Note()});
  EXPECT_TRUE(Run("GA"));
  EXPECT_EQ(Steps(), (Lines{"LA1", "LB1"}));
  EXPECT_EQ(guides().GetCurrentGuideName(), "GB");
  guides().ContinueGuide();
  EXPECT_EQ(Steps(), (Lines{"LA1", "LB1", "LB2", "LA2"}));
  EXPECT_FALSE(guides().IsGuideRunning());
}

TEST_F(GuideTest, GotoGuideLabelEndsTheListOnlyWhenTheLabelIsThere)
{
  StartGuides("container G1 1 owner=2:F ref=5:L1 ref=5:L2 ref=5:L3 ref=5:L4@end\n");
  Add("L1", {GotoLabel("missing"), Note()});
  Add("L2", {GotoLabel("end"), Note()});
  Add("L3", {Note()});
  Add("L4", {Note()});
  EXPECT_TRUE(Run("G1"));
  EXPECT_EQ(Steps(), (Lines{"L1", "L2", "L4"}));
  // L1 went on to its second action; L2 did not.
  EXPECT_EQ(Count("<ACTL>          1: Message"), 1u);
}

TEST_F(GuideTest, ACallThatLeavesAMessageStopsTheCallingList)
{
  StartGuides("");
  EXPECT_FALSE(RunEvent({Call("Missing"), Note()}));
  EXPECT_EQ(Count("<ACTL>          1: Message"), 0u);
  EXPECT_EQ(Count("<ACTL> Continuing Start (0)"), 1u);
}

TEST_F(GuideTest, TableLoopStepsTheGuideOncePerRow)
{
  StartGuides("container G1 1 owner=2:F ref=5:T1 ref=5:T2\n");
  SetRows(3);
  Add("T1", {Note()});
  Add("T2", {Note()});
  EXPECT_TRUE(Run("G1", kLoopTable));
  EXPECT_EQ(Steps(), (Lines{"row 1", "T1", "T2", "row 2", "T1", "T2", "row 3", "T1", "T2"}));
  EXPECT_EQ(Count(window().calls, "SetFieldValue 536870920 -100000002"), 1u);
  // The row the table had comes back.
  const std::vector<std::string>& calls = window().calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SelectTableRow 7"), calls.end());
  EXPECT_EQ(calls.back(), "RefreshTableField 536870920");
  EXPECT_EQ(Count(calls, "SetFieldValue 536870920 -2"), 2u);
}

TEST_F(GuideTest, AWaitInRowTwoResumesThereThenRowThreeFromItsStart)
{
  StartGuides("container G1 1 owner=2:F ref=5:T1 ref=5:T2\n");
  SetRows(3);
  Add("T1", {WaitFor()}, "4\\1\\1\\536870913\\2\\2\\2\\");
  Add("T2", {Note()});
  EXPECT_TRUE(Run("G1", kLoopTable));
  EXPECT_EQ(Steps(), (Lines{"row 1", "T1", "T2", "row 2", "T1"}));
  EXPECT_TRUE(guides().IsWaiting());
  const size_t mark = Mark();
  guides().ContinueGuide();
  EXPECT_EQ(Steps(mark), (Lines{"row 2", "T2", "row 3", "T1", "T2"}));
  EXPECT_FALSE(guides().IsGuideRunning());
}

TEST_F(GuideTest, GuideKeywordsReadTheRunningGuideAndTheLoopsCurrentRow)
{
  StartGuides("container G1 1 owner=2:F help=Fill-each-row ref=5:T1\n");
  ASSERT_NO_FATAL_FAILURE(SetRowsChangedInRowTwo());
  Add("T1", {WaitFor()});
  auto keyword = [this](int n) {
    CGNString text("before");
    form_->GetKeywordValue(text, n);
    return std::string(static_cast<const char*>(text));
  };
  // GUIDE, GUIDETEXT and ROWCHANGED.
  const int kGuide = 19, kGuideText = 17, kRowChanged = 25;
  EXPECT_EQ(keyword(kGuide), "");
  ASSERT_TRUE(Run("G1", kLoopTable));
  static const char* const kRows[] = {"0", "1", "0"};
  for (const char* pszChanged : kRows) {
    SCOPED_TRACE(pszChanged);
    ASSERT_TRUE(guides().IsWaiting());
    EXPECT_EQ(keyword(kGuide), "G1");
    EXPECT_EQ(keyword(kGuideText), "Fill-each-row");
    EXPECT_EQ(keyword(kRowChanged), pszChanged);
    guides().ContinueGuide();
  }
  EXPECT_FALSE(guides().IsGuideRunning());
  for (int n : {kGuide, kGuideText, kRowChanged})
    EXPECT_EQ(keyword(n), "") << n;
}

// A guide window whose user stands in field 8 (label "Summary"); each
// text a Set Fields puts into a field is logged as "<id>=<text>".
class KeywordWindow : public GuideWindow {
public:
  using GuideWindow::GuideWindow;
  int GetCurrentMenuValue() override { return 8; }
  void GetFieldLabel(CCSFieldInstance*, CGNString& text) override { text = "Summary"; }
  void SetFieldValue(uint32_t id, const CZQValueStruct& value) override
  {
    if (id != kLoopTable) {
      CZQValueStruct copy(value);
      CGNString text;
      copy.GetDisplayText(text);
      Log(Id(id) + "=" + (value.GetDataType() == ZQDATA_TYPE_CHAR ? static_cast<const char*>(text) : "(not text)"));
    }
    GuideWindow::SetFieldValue(id, value);
  }
};

TEST_F(GuideTest, SetFieldsAssignsEachKeywordsValueForTheLoopsCurrentRow)
{
  static const struct {
    ZQInternalId target;
    int keyword;
    const char* row[3];  // the text assigned in rows 1 to 3; null: the form's answer
  } kCases[] = {
      {536870930, 19, {"G1", "G1", "G1"}},                                           // GUIDE
      {536870931, 17, {"Fill-each-row", "Fill-each-row", "Fill-each-row"}},          // GUIDETEXT
      {536870932, 25, {"0", "1", "0"}},                                              // ROWCHANGED
      {536870933, 36, {"8", "8", "8"}},                                              // FIELDID
      {536870934, 37, {"Short Description", "Short Description", "Short Description"}},  // FIELDNAME
      {536870935, 38, {"Summary", "Summary", "Summary"}},                            // FIELDLABEL
      {536870936, 18, {nullptr, nullptr, nullptr}},                                  // FIELDHELP
      {536870937, 1, {"Demo", "Demo", "Demo"}},                                      // USER
  };
  std::string fields;
  CZQFieldAssignList pairs;
  for (const auto& c : kCases) {
    fields += "field " + std::to_string(c.target) + " char K" + std::to_string(c.keyword) + "\n";
    CZQFieldAssignStruct item;
    item.SetFieldId(c.target);
    item.GetAssign().SetCharacterValue("");
    item.GetAssign().GetValue()->SetKeyword(c.keyword);
    pairs.Add(&item);
  }
  StartGuides<KeywordWindow>("container G1 1 owner=2:F help=Fill-each-row ref=5:T1\n", fields);
  // The field keywords read the session's current window.
  host().opened = window_.get();
  ASSERT_NO_FATAL_FAILURE(SetRowsChangedInRowTwo());
  CZQActionStruct set;
  set.SetFieldAssignments(pairs);
  Add("T1", {set});
  ASSERT_TRUE(Run("G1", kLoopTable));

  // The texts assigned, row by row (a row starts where the loop makes it
  // current).
  std::vector<std::vector<std::string>> rows;
  for (const std::string& call : window().calls) {
    if (call.rfind("SetFieldValue " + std::to_string(kLoopTable) + " -1", 0) == 0)
      rows.emplace_back();
    else if (call.find('=') != std::string::npos && !rows.empty())
      rows.back().push_back(call);
  }
  ASSERT_EQ(rows.size(), 3u);
  CGNString help;
  form_->GetKeywordValue(help, 18);
  for (size_t row = 0; row < rows.size(); ++row) {
    SCOPED_TRACE("row " + std::to_string(row + 1));
    std::vector<std::string> expected;
    for (const auto& c : kCases)
      expected.push_back(std::to_string(c.target) + "=" + (c.row[row] ? c.row[row] : static_cast<const char*>(help)));
    EXPECT_EQ(rows[row], expected);
  }
}

TEST_F(GuideTest, LoopsThatRunNothing)
{
  static const struct {
    const char* name;
    const char* linkName;
    ZQInternalId table;
    std::vector<int> selected;
    Lines steps;
  } kCases[] = {
      {"selected rows, none selected", "Sel`$", kLoopTable, {}, {"Sel`$"}},
      {"selected rows", "Sel`$", kLoopTable, {3}, {"Sel`$", "row 3", "T1"}},
      {"a one-character name loops over every row", "$", kLoopTable, {}, {"$", "row 1", "T1", "row 2", "T1"}},
      {"not a table", "Sel`$", 536870913, {1}, {"Sel`$"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    StartGuides("container G1 1 owner=2:F ref=5:T1\n");
    SetRows(c.table == kLoopTable && std::string(c.linkName) == "$" ? 2 : 3);
    window().selected = c.selected;
    Add("T1", {Note()});
    const size_t mark = Mark();
    EXPECT_TRUE(RunEvent({Call("G1", c.table)}, c.linkName));
    EXPECT_EQ(Steps(mark), c.steps);
    if (c.table == kLoopTable) {
      const std::vector<std::string>& calls = window().calls;
      EXPECT_NE(std::find(calls.begin(), calls.end(), "SelectTableRow 7"), calls.end());
    }
    TearDown();
  }
}

TEST_F(GuideTest, AnEntryPointRunsItsStartLinkOnceLoadedThenFromTheCache)
{
  // The second get of an active link fails: a second load would show 1899.
  StartGuides("container EP 1 owner=2:F val=32829:1 ref=32830:m ref=5:Start ref=5:After label=Begin\n"
              "fail 38 8000 2\n");
  auto start = StartLink();
  ASSERT_TRUE(start->SaveToServer(server(), true)) << StatusOf(server().GetStatusList());
  Add("After", {Note()});
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    host().calls.clear();
    EXPECT_TRUE(Run("EP", 0, true));
    EXPECT_EQ(host().calls, (std::vector<std::string>{"AddRecentEntryPoint EP localhost Begin"}));
  }
  // The start link alone, under its own label; the guide's other links
  // are not stepped.
  EXPECT_EQ(Steps(), (Lines{"Start", "Start"}));
  EXPECT_EQ(Count("<ACTL> Start active link processing -- Operation - On Entry Point"), 2u);
  EXPECT_EQ(Count("<ACTL> Stop active link processing - On Entry Point"), 2u);
}

TEST_F(GuideTest, EntryPointsThatRunNothing)
{
  static const struct {
    const char* name;
    const char* fixture;
    std::vector<std::string> host;
  } kCases[] = {
      {"a start link the server lacks",
       "container EP 1 owner=2:F val=32829:1 ref=32830:m ref=5:Gone\n",
       {"ShowMessage 2 \r\nCannot retrieve starting active link: Gone. (ZQERR 1899)"}},
      {"a first marker with a value", "container EP 1 owner=2:F val=32829:1 val=32830:1 ref=5:Gone\n", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    StartGuides(c.fixture);
    EXPECT_TRUE(Run("EP", 0, true));
    std::vector<std::string> shown;
    for (const std::string& call : host().calls)
      if (call.rfind("ShowMessage ", 0) == 0 || call.rfind("AddRecentEntryPoint ", 0) == 0)
        shown.push_back(call);
    EXPECT_EQ(shown, c.host);
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(guides().IsGuideRunning());
    TearDown();
  }
}

TEST_F(GuideTest, TheCachedStartLinkKeepsTheCurrentServer)
{
  StartGuides("container EP 1 owner=2:F val=32829:1 ref=32830:m ref=5:Start\n");
  CZQOpenDlgStruct open;
  open.SetServerName("@");
  open.SetFormName("F");
  CZQActionStruct a;
  a.SetOpenDialog(open);
  engine().AddEntryPointLink(*StartLink(a));
  EXPECT_TRUE(Run("EP", 0, true));
  // The dialog opens on the server of the guide call, with the call as its
  // open context: the dialog runs the entry point's guide.
  EXPECT_EQ(std::count(host().calls.begin(), host().calls.end(), "RunDialogWindow F localhost EP"), 1);
  CZQActiveLink* pCached = engine().FindEntryPointLink("Start");
  ASSERT_TRUE(pCached);
  EXPECT_STREQ(pCached->GetIfActions().GetActionAt(0)->GetOpenDialog()->GetServerName(), "@");
  // The same action in an ordinary link hands no guide on.
  host().calls.clear();
  EXPECT_TRUE(RunEvent({a}, "Ask"));
  EXPECT_EQ(std::count(host().calls.begin(), host().calls.end(), "RunDialogWindow F localhost -"), 1);
}

TEST_F(GuideTest, AGuideOfAnotherFormRunsInAWindowItClosesEvenWhenPaused)
{
  StartGuides("container GG 1 owner=2:G ref=5:LG1 ref=5:LG2\n");
  host().open = [this](const CGNString& form) -> CSchemaAdapter* {
    formG_ = Open(*host_, form);
    if (!formG_)
      return nullptr;
    windowG_ = std::make_unique<GuideWindow>(host_.get(), formG_.get());
    windowG_->formName = form;
    windowG_->paneShown = true;
    Add("LG1", {Note()}, nullptr, formG_->GetActiveLinkEngine());
    Add("LG2", {WaitFor()}, nullptr, formG_->GetActiveLinkEngine());
    return windowG_.get();
  };
  EXPECT_TRUE(RunEvent({Call("GG", 0, 1)}));
  EXPECT_EQ(HostCalls(), (std::vector<std::string>{"SetOpenWindowFlag 0", "OpenSubmitWindow G localhost",
                                                   "SetOpenWindowFlag 1", "CloseWindow opened"}));
  EXPECT_EQ(Steps(), (Lines{"Start", "LG1", "LG2"}));
  ASSERT_TRUE(formG_->GetGuideStack());
  EXPECT_TRUE(formG_->GetGuideStack()->IsWaiting());
  EXPECT_FALSE(guides().IsGuideRunning());
}

TEST_F(GuideTest, GuidesOfNewerServersLoadOnceForEveryWindowOfTheForm)
{
  StartGuides("info 4 char 7.1\ncontainer G1 1 owner=2:F ref=5:L1\n");
  Add("L1", {Note()});
  EXPECT_TRUE(Run("G1"));
  auto second = Open(*host_, "F");
  ASSERT_TRUE(second) << StatusText();
  GuideWindow other(host_.get(), second.get());
  CGuideContext context(&other, second.get());
  CZQCallGuideStruct call;
  call.SetGuideName("G1");
  call.SetServerName(CZQServerNameType("localhost"));
  CZQStatusList status;
  EXPECT_TRUE(context.RunGuide(call, status, other, true, false));
  EXPECT_EQ(server_.OutputLines("74 wanted G1").size(), 1u);
  EXPECT_EQ(Steps(), (Lines{"L1", "L1"}));
}

TEST_F(GuideTest, AnEntryPointOfTheServersListRunsFromTheFormsContainers)
{
  StartGuides("info 4 char 7.1\nentrypoint EP 1 App Begin\n"
              "container EP 1 val=32829:1 ref=32830:m ref=5:Start\n");
  engine().AddEntryPointLink(*StartLink());
  CZQNameList apps, names, ownerApps;
  CGNStringList labels, ownerLabels;
  ZQUnsignedIntList types{};
  CZQNameListList owners;
  CZQContainerList entryPoints;
  CZQStatusList status;
  ASSERT_TRUE(server().GetMultipleEntryPoints(apps, nullptr, CZQNameType(""), false, names, labels, types, owners,
                                              ownerApps, ownerLabels, entryPoints, status));
  FreeZQUnsignedIntList(&types, false);
  ASSERT_EQ(entryPoints.GetCount(), 1);
  CCSSchemaDefList& cached = host_->GetSchemaFactory()->GetList();
  for (int i = 0; i < cached.GetCount(); ++i)
    if (cached.GetItem(i)->IsUsedBy(form_.get()))
      cached.GetItem(i)->AddContainer(entryPoints.GetItem(0));
  EXPECT_TRUE(Run("EP", 0, true));
  EXPECT_TRUE(server_.OutputLines("74 wanted EP").empty());
  EXPECT_EQ(Steps(), (Lines{"Start"}));
  EXPECT_EQ(HostCalls(), (std::vector<std::string>{"AddRecentEntryPoint EP localhost Begin"}));
}

TEST_F(GuideTest, OutputPairsApplyOnlyWhenTheGuideNeverPaused)
{
  static const struct {
    const char* guide;
    const char* summary;
  } kCases[] = {{"Plain", "7"}, {"Paused", "before"}};
  StartGuides("container Plain 1 owner=2:F ref=5:N\ncontainer Paused 1 owner=2:F ref=5:W ref=5:N\n");
  Add("N", {Note()});
  Add("W", {WaitFor()});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.guide);
    form_->FindFieldInstance(8)->SetValueFromText("before", 0);
    form_->FindFieldInstance(536870913)->SetValueFromText("7", 0);
    CZQCallGuideStruct call;
    call.SetGuideName(c.guide);
    call.SetServerName(CZQServerNameType("@"));
    AddPair(call.GetOutputMapping(), 8, nullptr, 536870913);
    CZQStatusList status;
    EXPECT_TRUE(guides().RunGuide(call, status, *window_, true, false));
    if (guides().IsWaiting())
      guides().ContinueGuide();
    EXPECT_FALSE(guides().IsGuideRunning());
    EXPECT_EQ(Text(8), c.summary);
  }
}

TEST_F(GuideTest, AFailingInputPairShowsItsStatusesAndTheGuideStillRuns)
{
  StartGuides("container G1 1 owner=2:F ref=5:L1\n");
  Add("L1", {Note()});
  form_->FindFieldInstance(536870913)->SetValueFromText("3", 0);
  CZQCallGuideStruct call;
  call.SetGuideName("G1");
  call.SetServerName(CZQServerNameType("@"));
  AddPair(call.GetInputMapping(), 8, "in");
  AddPair(call.GetInputMapping(), 536870913, "not a number");
  AddPair(call.GetInputMapping(), 536870914, "skipped");
  CZQStatusList status;
  EXPECT_TRUE(guides().RunGuide(call, status, *window_, true, false));
  EXPECT_EQ(Text(8), "in");
  EXPECT_EQ(Text(536870913), "3");
  EXPECT_EQ(Text(536870914), "");
  ASSERT_EQ(HostCalls().size(), 1u);
  EXPECT_EQ(HostCalls()[0].rfind("ShowStatusList 2/", 0), 0u) << HostCalls()[0];
  EXPECT_EQ(Steps(), (Lines{"L1"}));
}

TEST_F(GuideTest, AnOutputPairIntoAGlobalFieldChangesBothWindows)
{
  StartGuides("container GG 1 owner=2:G ref=5:LG1\n");
  host().open = [this](const CGNString& form) -> CSchemaAdapter* {
    formG_ = Open(*host_, form);
    windowG_ = std::make_unique<GuideWindow>(host_.get(), formG_.get());
    windowG_->formName = form;
    Add("LG1", {Note()}, nullptr, formG_->GetActiveLinkEngine());
    return windowG_.get();
  };
  CZQCallGuideStruct call;
  call.SetGuideName("GG");
  call.SetServerName(CZQServerNameType("@"));
  AddPair(call.GetOutputMapping(), 1000001, "shared");
  AddPair(call.GetOutputMapping(), 8, "here");
  CZQStatusList status;
  EXPECT_TRUE(guides().RunGuide(call, status, *window_, true, false));
  ASSERT_TRUE(formG_);
  EXPECT_EQ(Text(1000001), "shared");
  EXPECT_EQ(Text(1000001, formG_.get()), "shared");
  EXPECT_EQ(Text(8), "here");
  // The guide's window stays open without call flag bit 0.
  EXPECT_EQ(Count(HostCalls(), "CloseWindow opened"), 0u);
}

}  // namespace csguidetest

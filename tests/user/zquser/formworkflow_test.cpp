// The form's workflow in real form windows, as the program runs it: the
// program's event runner installed, the active links of form Sample kept
// on the test server. One link per event shows that every event a window
// raises runs the form's links of that event (the workflow log names each
// link checked); links saved to the server with one action of each type,
// run from the form's buttons in a window of the program's own session,
// show what each action leaves in the window, the server and the log.
#include <sstream>

#include "csadaptertest.h"
#include "csalfixture.h"
#include "csalengine.h"
#include "formflowtest.h"
#include "zfcactlink.h"
#include "zfcactn.h"
#include "zfcassign.h"
#include "zfcmember.h"
#include "zfcserver.h"
#include "zwutlshot.h"
#include "testpaths.h"

namespace formworkflowtest {

using ctltest::DialogAnswerer;
using formflowtest::kStatus;
using formflowtest::kSummary;

constexpr uint32_t kGo = 536870920;  // a control field of Sample

// The events, their link names and execute-mask bits.
const struct {
  const char* name;
  uint32_t bit;
} kEvents[] = {
    {"Return", 2},          {"Control", 1},        {"MenuChoice", 128},   {"Submit", 4},
    {"AfterSubmit", 4096},  {"WindowOpen", 16384}, {"WindowClose", 32768}, {"SetDefault", 512},
    {"Modify", 8},          {"AfterModify", 2048}, {"LoseFocus", 256},    {"GainFocus", 8192},
    {"Query", 1024},        {"Display", 16},       {"UnDisplay", 65536},  {"CopyToNew", 131072},
    {"Loaded", 262144},     {"Interval", 524288},
};

class FormWorkflowTest : public formflowtest::WorkflowFlowTest {
protected:
  std::string ExtraForms() const override
  {
    std::string forms = FormFlowTest::ExtraForms();
    forms.insert(forms.find("vui "), "field 536870920 control Go\n");
    for (const auto& e : kEvents)
      forms += std::string("activelink On") + e.name + " Sample execute=" + std::to_string(e.bit) +
               " field=8 control=536870920" + (e.bit == 524288 ? " interval=1" : "") + "\n";
    return forms;
  }
  // The links checked since the last call, by name.
  std::vector<std::string> Ran()
  {
    std::vector<std::string> out;
    std::istringstream in(Trace());
    std::string line;
    size_t n = 0;
    while (std::getline(in, line)) {
      const size_t at = line.find("<ACTL> Checking ");
      if (at == std::string::npos || n++ < seen_)
        continue;
      std::string name = line.substr(at + 16);
      out.push_back(name.substr(0, name.find_first_of(" \r")));
    }
    seen_ = n;
    return out;
  }
  static bool Has(const std::vector<std::string>& ran, const std::string& name)
  {
    return std::find(ran.begin(), ran.end(), name) != ran.end();
  }
  // The link of the event ran.
  static bool Fired(const std::vector<std::string>& ran, const char* event) { return Has(ran, std::string("On") + event); }
  void ClickAt(SymbolBase* symbol)
  {
    const RECT r = symbol->GetBoundsRect();
    const LPARAM at = MAKELPARAM(r.right - 10, (r.top + r.bottom) / 2);
    view_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view_->SendMessage(WM_LBUTTONUP, 0, at);
    ctltest::Pump(30);
  }

  size_t seen_ = 0;
};

TEST_F(FormWorkflowTest, EveryEventOfTheWindowRunsTheFormsLinksOfThatEvent)
{
  Open(1);
  std::vector<std::string> ran = Ran();
  for (const char* e : {"WindowOpen", "Loaded"})
    EXPECT_TRUE(Fired(ran, e)) << e;
  EXPECT_FALSE(Fired(ran, "Submit"));

  // Focus into Summary and out of it; Return, a menu value and a button.
  ClickAt(symbols_[kSummary]);
  ClickAt(symbols_[kStatus]);
  view_->SendMessage(WM_USER + 1009, 0, LPARAM(symbols_[kSummary]));
  view_->SendMessage(WM_USER + 1013, 0, LPARAM(symbols_[kSummary]));
  view_->SendMessage(WM_USER + 1002, 0, LPARAM(ControlSymbol(kGo)));
  ran = Ran();
  for (const char* e : {"GainFocus", "LoseFocus", "Return", "MenuChoice", "Control"})
    EXPECT_TRUE(Fired(ran, e)) << e;

  // A second on the interval timer.
  ctltest::Pump(2200);
  EXPECT_TRUE(Fired(Ran(), "Interval"));

  Enter(kSummary, "Fan loud");
  ASSERT_EQ(1, view_->Save());
  ran = Ran();
  for (const char* e : {"Submit", "AfterSubmit", "SetDefault"})
    EXPECT_TRUE(Fired(ran, e)) << e;

  // Search, show, step, modify, copy and close.
  view_->NewRequestOrSearch(2, 1);
  view_->OnSearch();
  ctltest::Pump(50);
  ASSERT_EQ(4, view_->GetWindowMode());
  ran = Ran();
  for (const char* e : {"WindowClose", "Query", "Display"})
    EXPECT_TRUE(Fired(ran, e)) << e;
  view_->StepRequest(true);
  EXPECT_TRUE(Fired(Ran(), "UnDisplay"));
  Enter(kSummary, "Paper in");
  ASSERT_EQ(1, view_->Save());
  ran = Ran();
  for (const char* e : {"Modify", "AfterModify"})
    EXPECT_TRUE(Fired(ran, e)) << e;
  ASSERT_NE(nullptr, view_->CopyToNew());
  EXPECT_TRUE(Fired(Ran(), "CopyToNew"));
}

// Buttons of Sample beside its fields, each running its links: Go (Set
// Fields from a constant, the window, another form and SQL, Set
// Characteristics, a Message and a Goto over one link), Send (Commit) and
// Shut (Close Window).
class FormWorkflowActionsTest : public FormWorkflowTest {
protected:
  static constexpr uint32_t kNote = 536870921, kTeam = 536870922, kDesk = 536870923, kRemark = 536870924,
                            kSend = 536870925, kShut = 536870926;
  std::string ExtraForms() const override
  {
    std::string forms = PlacedForms();
    std::string fields = "field 536870921 char Note\nfield 536870922 char Team\nfield 536870923 char Desk\n"
                         "field 536870924 char Remark\n";
    int left = 900;
    for (const char* button : {"536870920 control Go", "536870925 control Send", "536870926 control Shut"}) {
      const std::string name = strrchr(button, ' ') + 1;
      fields += std::string("field ") + button + "\nlabel 536870912 " + name +
                "\ndisplayprop 536870912 2 mask:1\ndisplayprop 536870912 3 coords:" + std::to_string(left) +
                ",10000 4000,1300\n";
      left += 5000;
    }
    forms.insert(forms.find("vui "), fields);
    return forms +
           "form People\nfield 1 char Request ID\nfield 8 char Name\nfield 536870913 char Team\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           "entry\n8 ana\n536870913 Desk\nentry\n8 ben\n536870913 Network\n"
           "sqlrow 4 Floor 3\n";
  }
  void SetUp() override
  {
    FormWorkflowTest::SetUp();
    UseProgramSymbols();
    program_ = NewQdkSession(1);
    app_.SetDefaultSession(program_.get());
  }
  // Its windows are the program's session's own, whose Commit saves.
  CUserChildFrame* OpenSample(int nMode) override
  {
    COpenWindowInfo info;
    const bool bOpened = nMode == 1 ? program_->OpenSubmitWindow("Sample", "localhost", info)
                                    : program_->OpenSearchWindow("Sample", "localhost", info);
    return bOpened ? TopChild() : nullptr;
  }
  void TearDown() override
  {
    if (app_.m_pMainWnd)
      CloseChildren();
    app_.SetDefaultSession(qdk_.get());
    CZQStatusList status;
    program_->GetWorkspace()->GetSession().Terminate(status);
    program_.reset();
    FormWorkflowTest::TearDown();
  }
  // Saves the link with its one action on the server, run by a click on
  // the button.
  void SaveLink(const char* pszName, uint32_t order, uint32_t button, CZQActionStruct action)
  {
    auto link = NewFormLink(pszName, "Sample", order, 1);
    link->SetControlField(button);
    link->GetIfActions().Add(&action);
    ASSERT_TRUE(link->SaveToServer(*program_->GetWorkspace()->GetServer("localhost"), true)) << pszName;
  }
  static CZQActionStruct SetFields(std::initializer_list<CZQFieldAssignStruct> items)
  {
    CZQFieldAssignList list;
    for (const CZQFieldAssignStruct& item : items)
      list.Add(const_cast<CZQFieldAssignStruct*>(&item));
    CZQActionStruct a;
    a.SetFieldAssignments(list);
    return a;
  }
  // A click in the middle of a button of the view.
  void Press(uint32_t button)
  {
    SymbolBase* symbol = view_->GetFieldSymbol(doc_->GetSchema()->FindFieldInstance(button));
    ASSERT_NE(nullptr, symbol) << button;
    const RECT r = symbol->GetBoundsRect();
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    view_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view_->SendMessage(WM_LBUTTONUP, 0, at);
    ctltest::Pump(100);
  }
  std::string Shown(uint32_t id)
  {
    CGNString text;
    doc_->GetSchema()->FindFieldInstance(id)->GetValueText(text);
    return static_cast<const char*>(text);
  }

  std::unique_ptr<CQDKSession> program_;
};

TEST_F(FormWorkflowActionsTest, EachActionTypeLeavesItsMarkInTheWindowTheServerAndTheLog)
{
  SaveLink("SetConstant", 1, kGo, SetFieldsAction(kSummary, "Fan loud"));
  SaveLink("SetFromWindow", 2, kGo, SetFields({FromForm(kNote, "*", "*", kSummary, nullptr)}));
  SaveLink("SetFromForm", 3, kGo, SetFields({FromForm(kTeam, "@", "People", 536870913, "4\\1\\1\\8\\2\\4\\3\\ana\\")}));
  SaveLink("SetFromSql", 4, kGo, SetFields({FromSQL(kDesk, "select desk from people", 1)}));
  CZQPropList label;
  label.SetPropText(20, "Problem");
  CZQActionStruct characteristics;
  characteristics.SetCharacteristics(CZQInternalId(kSummary), CZQNameType(""), label, 0, 0, 0);
  SaveLink("Relabel", 5, kGo, characteristics);
  CZQMessageStruct note;
  note.SetMessageType(0);
  note.SetMessageNum(10000);
  note.SetMessageText("Filled by $-1$");
  CZQActionStruct message;
  message.SetMessage(note);
  SaveLink("Note", 6, kGo, message);
  CZQActionStruct jump;
  jump.SetGoto(2, 9);
  SaveLink("Jump", 7, kGo, jump);
  SaveLink("Skipped", 8, kGo, SetFieldsAction(kRemark, "skipped"));
  SaveLink("Landed", 9, kGo, SetFieldsAction(kRemark, "landed"));
  CZQActionStruct commit;
  commit.SetCommitChanges(nullptr);
  SaveLink("Commit", 1, kSend, commit);
  CZQActionStruct close;
  close.SetCloseWindow(CZQCloseWndStruct());
  SaveLink("Close", 1, kShut, close);

  DialogAnswerer errors;
  Open(1);
  // The test server's form export carries the actions its fixture gives,
  // not those of links saved since: the window's engine takes these whole
  // from the server's own gets.
  CZQStatusList status;
  ASSERT_TRUE(doc_->GetSchema()->GetActiveLinkEngine()->LoadActiveLinks(
      *program_->GetWorkspace()->GetServer("localhost"), "Sample", status));
  Ran();
  Press(kGo);
  EXPECT_EQ((std::vector<std::string>{"SetConstant", "SetFromWindow", "SetFromForm", "SetFromSql", "Relabel", "Note",
                                      "Jump", "Landed"}),
            Ran());
  EXPECT_EQ("Fan loud", Shown(kSummary));
  EXPECT_EQ("Fan loud", Shown(kNote));
  EXPECT_EQ("Desk", Shown(kTeam));
  EXPECT_EQ("Floor 3", Shown(kDesk));
  EXPECT_EQ("landed", Shown(kRemark));
  CCSFieldInstance* pSummary = doc_->GetSchema()->FindFieldInstance(kSummary);
  CGNString text;
  view_->GetFieldLabel(pSummary, text);
  EXPECT_STREQ("Problem", text);
  EXPECT_EQ(CCSFieldInstance::kReadOnly, pSummary->GetAccess());
  EXPECT_TRUE(formflowtest::HasText(errors.shown, "Filled by Demo"))
      << ::testing::PrintToString(errors.shown) << ::testing::PrintToString(app_.boxes);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(child_->m_hWnd, zqtest::ScratchPath("workflow_actions.bmp").c_str(), &colours));
  EXPECT_GT(colours, 1);

  // Commit: the request is created with what the window shows.
  const size_t nCreates = server_.OutputLines("3 fields").size();
  Press(kSend);
  EXPECT_EQ(nCreates + 1, server_.OutputLines("3 fields").size());
  for (const auto& [id, value] : std::vector<std::pair<uint32_t, const char*>>{
           {kSummary, "Fan loud"}, {kNote, "Fan loud"}, {kTeam, "Desk"}, {kDesk, "Floor 3"}, {kRemark, "landed"}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(value, ServerValue("000000000000007", id));
  }
  // The window shows what it sent and has nothing left to save: closing
  // it asks nothing and creates no second request.
  EXPECT_EQ("Fan loud", Shown(kSummary));
  EXPECT_FALSE(doc_->IsModified());
  HWND hFrame = child_->m_hWnd;
  app_.boxes.clear();
  app_.answer = IDYES;
  Press(kShut);
  ctltest::Pump(100);
  EXPECT_FALSE(IsWindow(hFrame));
  EXPECT_TRUE(app_.boxes.empty()) << ::testing::PrintToString(app_.boxes);
  EXPECT_EQ(nCreates + 1, server_.OutputLines("3 fields").size());
  EXPECT_EQ("<not loaded>", ServerValue("000000000000008", kSummary));
}

}  // namespace formworkflowtest

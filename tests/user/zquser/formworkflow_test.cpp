// The form's workflow in real form windows, as the program runs it: the
// program's event runner installed, the active links of form Sample kept
// on the test server. One link per event shows that every event a window
// raises runs the form's links of that event (the workflow log names each
// link checked); links saved to the server with one action of each type
// show what each action leaves in the window, the server and the log.
#include <sstream>

#include "csadaptertest.h"
#include "csalengine.h"
#include "cswflog.h"
#include "formflowtest.h"
#include "formworkflow.h"
#include "gntrace.h"
#include "zfcactlink.h"
#include "zfcactn.h"
#include "zfcassign.h"
#include "zfcmember.h"

namespace formworkflowtest {

using formflowtest::ErrorDialogs;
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

class FormWorkflowTest : public formflowtest::FormFlowTest {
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
  void SetUp() override
  {
    FormFlowTest::SetUp();
    SetFormEventRunner(&GetFormWorkflowRunner());
    CGNGlobalTrace::Instance()->ResetMask(514);
    MemoryPreferenceSet set;
    set.values["Logging/ActiveLinkLogEnabled"] = "1";
    CUserPreferences on(nullptr, &set);
    GetWorkflowLog().SetSwitches(on);
  }
  void TearDown() override
  {
    MemoryPreferenceSet none;
    CUserPreferences off(nullptr, &none);
    GetWorkflowLog().SetSwitches(off);
    SetFormEventRunner(nullptr);
    FormFlowTest::TearDown();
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
  // A symbol over the control field, as a button would be.
  SymbolBase* ControlSymbol()
  {
    auto* list = dynamic_cast<CUsrSymbolList*>(view_->GetSymbolList());
    auto* f = new CUsrEditField(view_, list, "go", RECT{300, 10, 400, 34}, RECT{0, 0, 40, 20}, RECT{}, RECT{}, RECT{}, 0,
                                FALSE);
    list->AddChild(f);
    CCSFieldInstance* pField = doc_->GetSchema()->FindFieldInstance(kGo);
    pField->SetWindowLink(f);
    f->SetUserData(pField);
    return f;
  }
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
  view_->SendMessage(WM_USER + 1002, 0, LPARAM(ControlSymbol()));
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

}  // namespace formworkflowtest

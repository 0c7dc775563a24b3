// What the form window's flow tests share: a real form window of form
// Sample (Status, Summary and six requests on the test server) with
// character symbols the test puts over Summary, Status and the request id
// unless the form's view places them itself, and the error dialogs of a
// flow answered and kept.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "csfldinst.h"
#include "csmacrec.h"
#include "cspref.h"
#include "csworkspace.h"
#include "cswflog.h"
#include "ctltest.h"
#include "dialoganswerer.h"
#include "symsession.h"
#include "formframetest.h"
#include "formworkflow.h"
#include "gntrace.h"
#include "usreditfield.h"
#include "usrsymlist.h"
#include "zfcentlst.h"
#include "zfcserver.h"

namespace formflowtest {

using formframetest::FormFrameTest;


constexpr uint32_t kRequestId = 1, kStatus = 7, kSummary = 8;

inline bool HasText(const std::vector<std::string>& texts, const std::string& part)
{
  for (const std::string& t : texts)
    if (t.find(part) != std::string::npos)
      return true;
  return false;
}

class FormFlowTest : public FormFrameTest {
protected:
  std::string ExtraForms() const override
  {
    std::string forms =
        "form Sample\nfield 1 char Request ID\noption 3\nfield 7 selection Status\noption 2\nnames New|Assigned|Closed\n"
        "field 8 char Summary\noption 2\nfield 6 time Modified Date\noption 3\n"
        "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
    for (const char* summary : {"Printer jam", "Paper out", "Print queue stuck", "Toner low", "Fax down", "Scanner"})
      forms += std::string("entry\n8 ") + summary + "\n7 0\n";
    return forms;
  }
  // Sample with Summary, Status and the request id placed in its view,
  // each with its label beside its data (form units: hundredths of a 9 by
  // 13 cell), so that what a person types there changes the request and
  // workflow may change their labels; the view builds their symbols.
  std::string PlacedForms() const
  {
    std::string forms = FormFlowTest::ExtraForms();
    static const struct {
      const char *field, *label;
      int top;
    } kPlaces[] = {{"field 8 char Summary\n", "Summary", 1300},
                   {"field 7 selection Status\n", "Status", 4200},
                   {"field 1 char Request ID\n", "Request ID", 7100}};
    for (const auto& p : kPlaces) {
      const std::string at = std::to_string(p.top);
      forms.insert(forms.find(p.field) + strlen(p.field),
                   std::string("label 536870912 ") + p.label + "\n"
                   "displayprop 536870912 3 coords:900," + at + " 24000,2100\n"
                   "displayprop 536870912 27 mask:16\n");
    }
    return forms;
  }
  void SetUp() override
  {
    FormFrameTest::SetUp();
    // The search worker's own session reaches the test server at its port.
    qdk_->GetWorkspace()->GetServer("localhost")->SetTcpPort(server_.port());
    prefs_ = qdk_->GetWorkspace()->GetPreferences();
    ASSERT_NE(nullptr, prefs_);
  }
  void TearDown() override
  {
    ctltest::CancelAppear();
    qdk_->recorder.Stop();
    FormFrameTest::TearDown();
    app_.SetSymbolSession(nullptr);
  }
  // The symbol session the program makes at its start, which its windows
  // draw with from then on.
  void UseProgramSymbols()
  {
    programSymbols_ = std::make_unique<CUsrSymbolSession>(GetModuleHandleA(nullptr), frame_->m_hWnd);
    app_.SetSymbolSession(programSymbols_.get());
  }
  // The window of Sample in the mode; its frame or null.
  virtual CUserChildFrame* OpenSample(int nMode) { return OpenWindow("Sample", nMode); }
  // A window of Sample in the mode with character symbols over its
  // fields; a search window has searched every request unless told not to.
  void Open(int nMode, bool bSearch = true)
  {
    child_ = OpenSample(nMode);
    ASSERT_NE(nullptr, child_) << StatusText();
    child_->MoveWindow(CRect(0, 0, 600, 420));
    child_->ShowWindow(SW_SHOW);
    view_ = child_->GetFormView();
    doc_ = view_->GetDocument();
    // Without the program's symbols the view draws with the test's own.
    if (!view_->GetSymbolList()) {
      view_->SetSymbolSession(&session_);
      view_->BuildForm(true, false);
    }
    auto* list = dynamic_cast<CUsrSymbolList*>(view_->GetSymbolList());
    ASSERT_NE(nullptr, list);
    int top = 10;
    for (uint32_t id : {kSummary, kStatus, kRequestId}) {
      CCSFieldInstance* pField = doc_->GetSchema()->FindFieldInstance(id);
      ASSERT_NE(nullptr, pField);
      // A field the form places in its view keeps the symbol the view
      // built for it.
      if (SymbolBase* pBuilt = view_->GetFieldSymbol(pField)) {
        symbols_[id] = pBuilt;
        continue;
      }
      auto* f = new CUsrEditField(view_, list, "f", RECT{10, top, 280, top + 24}, RECT{0, 0, 60, 20}, RECT{}, RECT{},
                                  RECT{}, 0, FALSE);
      list->AddChild(f);
      pField->SetWindowLink(f);
      f->SetUserData(pField);
      symbols_[id] = f;
      top += 30;
    }
    if (nMode == 2 && bSearch)
      view_->OnSearch();
    ctltest::Pump(20);
  }
  // A symbol over a control field of the window (the test's own when
  // none is given), as a button would be.
  SymbolBase* ControlSymbol(uint32_t id, CMDIFormView* view = nullptr)
  {
    view = view ? view : view_;
    auto* list = dynamic_cast<CUsrSymbolList*>(view->GetSymbolList());
    auto* f = new CUsrEditField(view, list, "go", RECT{300, 10, 400, 34}, RECT{0, 0, 40, 20}, RECT{}, RECT{}, RECT{}, 0,
                                FALSE);
    list->AddChild(f);
    CCSFieldInstance* pField = view->GetDocument()->GetSchema()->FindFieldInstance(id);
    pField->SetWindowLink(f);
    f->SetUserData(pField);
    return f;
  }
  // The text into the field and its symbol, the request changed as typing
  // changes it.
  void Enter(uint32_t id, const char* pszText)
  {
    view_->SetFieldTextById(id, pszText);
    doc_->SetModifiedFlag(TRUE);
  }
  std::string Value(uint32_t id)
  {
    CGNString text;
    doc_->GetSchema()->FindFieldInstance(id)->GetValueText(text);
    return static_cast<const char*>(text);
  }
  // The Summary of a request as the server holds it now.
  std::string ServerSummary(const char* pszId) { return ServerValue(pszId, kSummary); }
  // A field's text of a request as the server holds it now.
  std::string ServerValue(const char* pszId, uint32_t fieldId)
  {
    auto other = NewSession();
    auto form = Open(*other, "Sample");
    CZQEntryId id;
    id.SetFromText(CGNString(pszId));
    CZQStatusList status;
    if (!form || !form->LoadEntry(*other->GetWorkspace()->GetServer("localhost"), id, status, nullptr, false, false))
      return "<not loaded>";
    CGNString text;
    form->FindFieldInstance(fieldId)->GetValueText(text);
    return static_cast<const char*>(text);
  }
  using FormFrameTest::Open;

  // The windows run the form's workflow through the program's runner, and
  // the workflow log writes its active-link lines (and with bMacro its
  // macro lines) to the trace; StopWorkflow turns both off again.
  void StartWorkflow(bool bMacro)
  {
    SetFormEventRunner(&GetFormWorkflowRunner());
    CGNGlobalTrace::Instance()->ResetMask(514);
    MemoryPreferenceSet set;
    set.values["Logging/ActiveLinkLogEnabled"] = "1";
    if (bMacro)
      set.values["Logging/MacroLogEnabled"] = "1";
    CUserPreferences on(nullptr, &set);
    GetWorkflowLog().SetSwitches(on);
  }
  void StopWorkflow()
  {
    MemoryPreferenceSet none;
    CUserPreferences off(nullptr, &none);
    GetWorkflowLog().SetSwitches(off);
    SetFormEventRunner(nullptr);
  }

  SymbolSession session_{GetModuleHandleA(nullptr)};
  std::unique_ptr<CUsrSymbolSession> programSymbols_;
  std::map<uint32_t, SymbolBase*> symbols_;
  CUserPreferences* prefs_ = nullptr;
  CUserChildFrame* child_ = nullptr;
  CMDIFormView* view_ = nullptr;
  CMDIFormDoc* doc_ = nullptr;
};

// A flow test whose windows run their workflow as the program does, the
// workflow log writing the active links' lines.
class WorkflowFlowTest : public FormFlowTest {
protected:
  void SetUp() override
  {
    FormFlowTest::SetUp();
    StartWorkflow(false);
  }
  void TearDown() override
  {
    StopWorkflow();
    FormFlowTest::TearDown();
  }
};

}  // namespace formflowtest

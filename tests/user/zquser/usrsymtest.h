// What the form symbol tests share: a hosted submit window of form Demo
// whose root list the test fills with field symbols of fields A 8,
// B 536870913 and C 3000001, and "On Lose Focus" and "On Gain Focus"
// links by script in place of the form's active links.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "csalengine.h"
#include "csfldinst.h"
#include "ctltest.h"
#include "formhost.h"
#include "formtest.h"
#include "usreditfield.h"
#include "usrsymlist.h"

namespace usrsymtest {

constexpr uint32_t kFieldA = 8, kFieldB = 536870913, kFieldC = 3000001;

// Links by script: the events run, in order ("lose 8", "gain 3000001"), a
// set of failing ones and a field whose "On Lose Focus" sends the focus to
// another, as a Set Characteristics action does.
class ScriptedLinks : public CFormEventRunner {
public:
  std::vector<std::string> ran;
  std::set<std::string> failing;
  std::map<uint32_t, uint32_t> loseSendsTo;
  CMDISchemaView* view = nullptr;

  bool RunEvent(CMDIFormDoc&, CActiveLinkEngine& engine, FormEvent event, CCSFieldInstance* pField) override
  {
    const uint32_t id = pField ? pField->GetFieldId() : 0;
    const std::string name = (event == FormEvent::kLoseFocus ? "lose " : "gain ") + std::to_string(id);
    ran.push_back(name);
    if (event == FormEvent::kLoseFocus && loseSendsTo.count(id)) {
      view->SetFocusToField(loseSendsTo[id]);
      engine.SetWorkflowFocus(loseSendsTo[id]);
    }
    return !failing.count(name);
  }
};

// A click into the field's data box of the view (40 pixels in, halfway
// down) as the mouse makes it: the press to the view, the release to the
// window that took the capture.
inline void ClickField(HWND view, EditField* f)
{
  const RECT d = f->GetDataArea();
  POINT p{d.left + 40, (d.top + d.bottom) / 2};
  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  HWND target = GetCapture() ? GetCapture() : view;
  MapWindowPoints(view, target, &p, 1);
  SendMessageA(target, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  ctltest::Pump(20);
}

class FormSymbolsTest : public formtest::HostedFormTest {
protected:
  explicit FormSymbolsTest(const char* pszForm = "Demo") : HostedFormTest(1, pszForm) {}
  void SetUp() override
  {
    HostedFormTest::SetUp();
    list_ = dynamic_cast<CUsrSymbolList*>(view_->GetSymbolList());
    ASSERT_NE(nullptr, list_);
    // Shown, so that the window keeps what is invalidated.
    ::ShowWindow(::GetParent(view_->m_hWnd), SW_SHOWNA);
    ctltest::Pump(20);
    links_.view = view_;
    SetFormEventRunner(&links_);
  }
  void TearDown() override
  {
    SetFormEventRunner(nullptr);
    HostedFormTest::TearDown();
  }
  // A character field symbol of the field, with the field behind it.
  CUsrEditField* AddEdit(uint32_t id, int top, int index)
  {
    auto* f = new CUsrEditField(view_, list_, "f", RECT{10, top, 280, top + 24}, RECT{0, 0, 60, 20}, RECT{}, RECT{},
                                RECT{}, 0, FALSE);
    f->SetIndex(index);
    list_->AddChild(f);
    Bind(f, id);
    return f;
  }
  void Bind(SymbolBase* symbol, uint32_t id)
  {
    Field(pDoc_, id).SetWindowLink(symbol);
    symbol->SetUserData(&Field(pDoc_, id));
  }
  void Click(EditField* f) { ClickField(view_->m_hWnd, f); }
  uint32_t Focused() const
  {
    auto* f = static_cast<CCSFieldInstance*>(list_->GetActiveSymbol() ? list_->GetActiveSymbol()->GetUserData()
                                                                       : nullptr);
    return f ? f->GetFieldId() : 0;
  }

  CUsrSymbolList* list_ = nullptr;
  ScriptedLinks links_;
};

}  // namespace usrsymtest

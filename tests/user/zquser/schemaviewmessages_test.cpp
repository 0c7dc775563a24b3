// What a form view does with its field symbols' messages: a pressed button
// runs "On Control", a changed radio runs "On Return" and marks the form
// modified unless its field asks not to, and a selected page tab becomes
// the page holder's value.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "button.h"
#include "ctltest.h"
#include "formhost.h"
#include "radiobutton.h"
#include "schemaviewsymbolstest.h"
#include "sympage.h"

namespace schemaviewmessagestest {

using symfactorytest::SymbolFactoryTest;

// Records the events the view raises and their fields.
class RecordingRunner : public CFormEventRunner {
public:
  std::vector<std::pair<FormEvent, uint32_t>> ran;
  bool RunEvent(CMDIFormDoc&, CActiveLinkEngine&, FormEvent event, CCSFieldInstance* pField) override
  {
    ran.emplace_back(event, pField ? uint32_t(pField->GetFieldId()) : 0u);
    return true;
  }
};

class SymbolMessageTest : public SymbolFactoryTest {
protected:
  void SetUp() override
  {
    SymbolFactoryTest::SetUp();
    SetFormEventRunner(&runner_);
  }
  void TearDown() override
  {
    SetFormEventRunner(nullptr);
    SymbolFactoryTest::TearDown();
  }
  RecordingRunner runner_;
};

TEST_F(SymbolMessageTest, ButtonRunsOnControl)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  SymbolBase* button = Symbol(view, 536870920);
  ASSERT_TRUE(button);
  ASSERT_TRUE(docs_[0]->GetActiveLinkEngine());
  runner_.ran.clear();
  PostMessageA(view->m_hWnd, WM_SYMBOL_CONTROL, 0, LPARAM(button));
  ctltest::Pump(20);
  ASSERT_EQ(1u, runner_.ran.size());
  EXPECT_EQ(FormEvent::kControl, runner_.ran[0].first);
  EXPECT_EQ(536870920u, runner_.ran[0].second);
}

TEST_F(SymbolMessageTest, RadioChangeRunsOnReturnAndMarksModifiedUnless228)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  static const struct {
    uint32_t id;
    bool modified;
  } kCases[] = {{536870928, false}, {536870914, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    docs_[0]->SetModifiedFlag(FALSE);
    view->ResetEdited();
    runner_.ran.clear();
    auto* radio = dynamic_cast<RadioButton*>(Symbol(view, c.id));
    ASSERT_TRUE(radio);
    radio->SetSelection(1);
    view->SendMessage(WM_FIELD_RADIO_CHANGED, 1, LPARAM(static_cast<SymbolBase*>(radio)));
    EXPECT_EQ(c.modified, docs_[0]->IsModified() != FALSE);
    EXPECT_EQ(c.modified, view->IsEdited());
    ASSERT_EQ(1u, runner_.ran.size());
    EXPECT_EQ(FormEvent::kReturn, runner_.ran[0].first);
    EXPECT_EQ(c.id, runner_.ran[0].second);
    // The texts were stored first.
    EXPECT_FALSE(Text(Field(docs_[0], c.id)).empty());
  }
}

TEST_F(SymbolMessageTest, SelectedPageNamesTheHolderValue)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  auto* holder = dynamic_cast<SymPageHolder*>(Symbol(view, 536870940));
  ASSERT_TRUE(holder);
  auto* second = dynamic_cast<SymPage*>(Symbol(view, 536870942));
  ASSERT_TRUE(second);
  EXPECT_EQ(holder, second->GetHolder());
  EXPECT_STREQ("Second", second->GetPageName());
  holder->SelectPage(second, TRUE, FALSE);
  ctltest::Pump(20);
  // The page field's name, not its label.
  EXPECT_EQ("Second", Text(Field(docs_[0], 536870940)));
  EXPECT_EQ(0, view->SendMessage(WM_SYMBOL_PAGE_SHOWN, 0, 0));
}

}  // namespace schemaviewmessagestest

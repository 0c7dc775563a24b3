// The number field's live editor on a real form window: what it takes
// from the keyboard, the arrow keys that step the value, and the keys it
// hands to the form.
#include "numfieldedit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldhost.h"

namespace numfieldedittest {

// A number field stand-in: a symbol that records its steps.
class SteppedField : public SymbolBase, public NumEditField {
 public:
  explicit SteppedField(SymbolList* parent)
      : SymbolBase(parent, "Count", RECT{20, 20, 220, 44}, RECT{}, RECT{}, RECT{}, RECT{}) {}
  int GetKind() override { return 2; }
  SymbolBase* AsFieldSymbol() override { return this; }
  void Step(int delta) override { steps.push_back(delta); }
  std::vector<int> steps;
};

class NumEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    field = new SteppedField(host.root);
    host.root->AddChild(field);
    edit.SetField(field);
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, RECT{60, 22, 218, 42}, host.view, CNumEdit::kControlId));
  }
  void TearDown() override {
    fieldhost::SetShift(false);
    edit.DestroyWindow();
  }
  void Type(const char* keys) {
    for (const char* k = keys; *k; ++k) fieldhost::Char(edit.m_hWnd, *k);
  }
  fieldhost::FieldHost host;
  SteppedField* field = nullptr;
  CNumEdit edit;
};

TEST_F(NumEditTest, TakesTenDigitsElevenWithASignAndNoLetters) {
  static const struct {
    const char* typed;
    const char* text;
  } kCases[] = {
      {"123456789012", "1234567890"},
      {"-123456789012", "-1234567890"},
      {"+98765432101", "+9876543210"},
      {"12ab3.4 5", "12345"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    SetWindowTextA(edit.m_hWnd, "");
    edit.LimitText(30000);
    Type(c.typed);
    EXPECT_EQ(fieldhost::TextOf(edit.m_hWnd), c.text);
  }
  EXPECT_GT(host.view->Count(WM_FIELD_TEXT_CHANGED), 0);
}

TEST_F(NumEditTest, ArrowsStepTheValueAndTheFormGetsItsKeys) {
  fieldhost::Key(edit.m_hWnd, VK_UP);
  fieldhost::Key(edit.m_hWnd, VK_DOWN);
  EXPECT_EQ(field->steps, (std::vector<int>{1, -1}));
  EXPECT_EQ(host.view->Offsets(), (std::vector<int>{1004, 1009, 1004, 1009}));

  host.view->got.clear();
  field->SetReadOnly(TRUE);
  fieldhost::Key(edit.m_hWnd, VK_UP);
  EXPECT_EQ(field->steps.size(), 2u);
  EXPECT_TRUE(host.view->got.empty());

  fieldhost::Char(edit.m_hWnd, '\r');
  host.view->answers[WM_FIELD_TAB] = 0;
  fieldhost::Char(edit.m_hWnd, '\t');
  fieldhost::Key(edit.m_hWnd, VK_NEXT);
  EXPECT_EQ(host.view->Offsets(), (std::vector<int>{1009, 1019}));
  EXPECT_EQ(host.view->keys, (std::vector<UINT>{VK_NEXT}));
}

}  // namespace numfieldedittest

// The drop-down selection field on a real form window: its combo box with
// the "(clear)" entry, the keys in the combo box and on the form, the
// read-only field, and the value text's reads.
#include "selecteditor.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "fieldhost.h"

namespace selecteditortest {

class SelectEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    field = new SelectEditor(host.root, "Priority", RECT{20, 20, 320, 44}, RECT{0, 0, 60, 20}, RECT{});
    field->SetIndex(1);
    for (const char* item : {"A", "B", "C"}) ASSERT_TRUE(field->AddItem(item));
    host.root->AddChild(field);
    host.view->UpdateWindow();
  }
  void TearDown() override { host.root->ActivateSymbol(*host.view, nullptr); }

  HWND Focus() {
    host.root->ActivateSymbol(*host.view, field);
    fieldhost::Pump();
    return Combo();
  }
  static HWND Combo() { return SelectEditor::GetComboBox() ? SelectEditor::GetComboBox()->m_hWnd : nullptr; }
  static int ComboSelection() { return int(SendMessageA(Combo(), CB_GETCURSEL, 0, 0)); }
  // What the field posted, less the framework's prompt-hint clearing.
  std::vector<int> Sent() {
    fieldhost::Pump();
    std::vector<int> out;
    for (int o : host.view->Offsets())
      if (o != 1023) out.push_back(o);
    host.view->got.clear();
    return out;
  }
  int Selection() {
    int index = 99;
    return field->GetSelection(index) == -2 ? -2 : index;
  }

  fieldhost::FieldHost host;
  SelectEditor* field = nullptr;
};

TEST_F(SelectEditorTest, TheComboBoxHoldsTheItemsAndClear) {
  fieldhost::CreationStyles styles;
  HWND combo = Focus();
  ASSERT_TRUE(combo);
  EXPECT_EQ(SelectEditor::GetComboOwner(), field);
  EXPECT_EQ(GetDlgCtrlID(combo), 1234);
  EXPECT_EQ(styles.styles[combo] & 0xF, DWORD(CBS_DROPDOWNLIST));
  EXPECT_EQ(styles.styles[combo] & (WS_CHILD | WS_VISIBLE | WS_VSCROLL), DWORD(WS_CHILD | WS_VISIBLE | WS_VSCROLL));
  ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 4);
  char text[32] = "";
  SendMessageA(combo, CB_GETLBTEXT, 3, LPARAM(text));
  EXPECT_STREQ(text, "(clear)");
  EXPECT_EQ(GetFocus(), combo);

  // Choosing "(clear)" leaves no value.
  field->SetSelection(2);
  EXPECT_EQ(ComboSelection(), 2);
  host.view->got.clear();
  fieldhost::Key(combo, VK_DOWN);
  EXPECT_EQ(Sent(), (std::vector<int>{1008}));
  char buffer[8] = "xx";
  EXPECT_EQ(field->GetText(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(Selection(), -2);

  // The focus going takes the combo box away.
  host.root->ActivateSymbol(*host.view, nullptr);
  EXPECT_EQ(Combo(), nullptr);
  EXPECT_FALSE(IsWindow(combo));
}

TEST_F(SelectEditorTest, NoValueShowsClearOnlyWhenAsked) {
  HWND combo = Focus();
  EXPECT_EQ(ComboSelection(), -1);
  host.root->ActivateSymbol(*host.view, nullptr);
  field->SetShowsClear(TRUE);
  combo = Focus();
  EXPECT_EQ(ComboSelection(), 3);
  EXPECT_EQ(fieldhost::TextOf(combo), "(clear)");
}

TEST_F(SelectEditorTest, ArrowsInTheComboBoxWithNothingChosen) {
  static const struct {
    UINT key;
    int chosen;
  } kCases[] = {{VK_UP, 2}, {VK_DOWN, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    field->SetSelection(-1);
    HWND combo = Focus();
    host.view->got.clear();
    fieldhost::Key(combo, c.key);
    EXPECT_EQ(Selection(), c.chosen);
    EXPECT_EQ(ComboSelection(), c.chosen);
    EXPECT_EQ(Sent(), (std::vector<int>{1008}));
    host.root->ActivateSymbol(*host.view, nullptr);
  }
}

TEST_F(SelectEditorTest, KeysOnTheFormStepTheSelection) {
  static const struct {
    int before;
    UINT key;
    int after;
    bool posted;
  } kCases[] = {
      {2, VK_DOWN, -1, true}, {0, VK_UP, 0, false}, {1, VK_UP, 0, true},
      {-1, VK_DOWN, 0, true}, {-1, VK_UP, 0, true}, {0, VK_LEFT, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.before << " key " << c.key);
    field->SetSelection(c.before);
    host.view->got.clear();
    field->OnKeyDown(*host.view, c.key, 1, 1);
    EXPECT_EQ(Selection(), c.after == -1 ? -2 : c.after);
    EXPECT_EQ(Sent(), c.posted ? std::vector<int>{1008} : std::vector<int>{});
  }
  field->SetSelection(1);
  field->OnKeyDown(*host.view, VK_DOWN, 1, 0);  // a release changes nothing
  EXPECT_EQ(Selection(), 1);
}

TEST_F(SelectEditorTest, AReadOnlyFieldBeepsAndOpensNothing) {
  field->SetReadOnly(TRUE);
  RECT data = field->GetDataArea();
  host.Click(data.left + 10, data.top + 5);
  EXPECT_EQ(Combo(), nullptr);
  field->SetSelection(1);
  field->OnKeyDown(*host.view, VK_DOWN, 1, 1);
  EXPECT_EQ(Selection(), 1);
}

TEST_F(SelectEditorTest, ValueOperations) {
  EXPECT_EQ(field->SetText("B"), 1);
  EXPECT_EQ(Selection(), 1);
  EXPECT_EQ(field->SetText("b"), 0);  // case counts; the selection stays
  EXPECT_EQ(Selection(), 1);
  EXPECT_EQ(field->SetSelection(3), 0);
  EXPECT_EQ(field->SetSelection(-2), 0);
  EXPECT_EQ(Selection(), 1);
  EXPECT_EQ(field->SetText(""), 1);
  EXPECT_EQ(Selection(), -2);

  field->RemoveAllItems();
  field->AddItem("Medium");
  field->SetSelection(0);
  static const struct {
    int size;
    const char* copied;
  } kCases[] = {{0, "##"}, {1, ""}, {4, "Med"}, {6, "Mediu"}, {7, "Medium"}, {30, "Medium"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.size);
    char buffer[32] = "##";
    EXPECT_EQ(field->GetText(buffer, c.size), 6);
    EXPECT_STREQ(buffer, c.copied);
  }
  EXPECT_EQ(field->GetTextLength(), 6);
  field->ClearValue();
  EXPECT_EQ(field->GetTextLength(), 0);
}

}  // namespace selecteditortest

// The radio group and the check box on a real form window: the item
// layout in rows and columns, clicks and keys that change the selection,
// the items that do not fit, and the value text's reads.
#include "radiobutton.h"

#include <gtest/gtest.h>

#include <vector>

#include "fieldhost.h"

namespace radiobuttontest {

class RadioButtonTest : public ::testing::Test {
 protected:
  RadioButton* Add(BOOL checkBox, std::initializer_list<const char*> items, int rows, RECT bounds) {
    auto* f = new RadioButton(host.root, "Choice", bounds, RECT{0, 0, 60, 20}, RECT{}, checkBox);
    f->SetIndex(int(host.root->GetChildCount()) + 1);
    for (const char* item : items) f->AddItem(item);
    f->SetRows(rows);
    host.root->AddChild(f);
    return f;
  }
  std::vector<int> Sent() {
    fieldhost::Pump();
    std::vector<int> out;
    for (const auto& r : host.view->got)
      if (r.msg == WM_FIELD_RADIO_CHANGED) out.push_back(int(r.wp));
    host.view->got.clear();
    return out;
  }
  static int Selection(RadioButton* f) {
    int index = 99;
    return f->GetSelection(index) == -2 ? -2 : index;
  }
  void ClickItem(RadioButton* f, int k) {
    RECT r = f->GetItemRect(k);
    host.Click(r.left + 3, (r.top + r.bottom) / 2);
  }

  fieldhost::FieldHost host;
};

TEST_F(RadioButtonTest, FiveItemsInTwoRowsMakeThreeColumns) {
  RadioButton* f = Add(FALSE, {"One", "Two", "Three", "Four", "Five"}, 2, RECT{20, 20, 580, 80});
  std::vector<RECT> r;
  for (int k = 0; k < 5; ++k) r.push_back(f->GetItemRect(k));
  // Row 0: items 0, 1, 2 left to right; row 1: items 3 and 4 under 0 and 1.
  EXPECT_EQ(r[0].top, r[1].top);
  EXPECT_EQ(r[1].top, r[2].top);
  EXPECT_LT(r[0].right, r[1].left);
  EXPECT_LT(r[1].right, r[2].left);
  EXPECT_EQ(r[3].left, r[0].left);
  EXPECT_EQ(r[4].left, r[1].left);
  EXPECT_EQ(r[3].top, r[0].bottom + 1);
  EXPECT_EQ(r[1].left, r[0].right + 5);
  RECT data = f->GetDataArea();
  EXPECT_EQ(r[0].left, data.left);
  EXPECT_EQ(r[0].top, data.top);
}

TEST_F(RadioButtonTest, ClicksSelectAndASecondClickClears) {
  RadioButton* f = Add(FALSE, {"Low", "Medium", "High"}, 1, RECT{20, 20, 580, 44});
  host.view->UpdateWindow();
  ClickItem(f, 1);
  EXPECT_EQ(Selection(f), 1);
  EXPECT_EQ(Sent(), (std::vector<int>{1}));
  ClickItem(f, 2);
  EXPECT_EQ(Selection(f), 2);
  EXPECT_EQ(Sent(), (std::vector<int>{2}));
  ClickItem(f, 2);
  EXPECT_EQ(Selection(f), -2);
  EXPECT_EQ(Sent(), (std::vector<int>{-1}));
}

TEST_F(RadioButtonTest, KeysToggleAndWrapRound) {
  RadioButton* f = Add(FALSE, {"Low", "Medium", "High"}, 1, RECT{20, 20, 580, 44});
  host.root->ActivateSymbol(*host.view, f);
  static const struct {
    UINT key;
    int selected;
  } kSteps[] = {
      {VK_SPACE, 0}, {VK_SPACE, -2}, {VK_LEFT, 2}, {VK_RIGHT, 0}, {VK_RIGHT, 1}, {VK_RETURN, -2}, {VK_RETURN, 1},
  };
  for (const auto& s : kSteps) {
    SCOPED_TRACE(s.key);
    f->OnKeyDown(*host.view, s.key, 1, 1);
    EXPECT_EQ(Selection(f), s.selected);
    EXPECT_EQ(Sent(), (std::vector<int>{-1}));
  }
  f->SetReadOnly(TRUE);
  f->OnKeyDown(*host.view, VK_SPACE, 1, 1);
  EXPECT_EQ(Selection(f), 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RadioButtonTest, ACheckBoxReachesItsFirstValueOnly) {
  RadioButton* f = Add(TRUE, {"Yes", "No"}, 1, RECT{20, 20, 580, 44});
  host.view->UpdateWindow();
  ClickItem(f, 0);
  EXPECT_EQ(Selection(f), 0);
  ClickItem(f, 0);
  EXPECT_EQ(Selection(f), -2);
  // The second value is not shown: its place takes no click.
  ClickItem(f, 1);
  EXPECT_EQ(Selection(f), -2);
  host.root->ActivateSymbol(*host.view, f);
  for (UINT key : {VK_RIGHT, VK_LEFT, VK_RIGHT}) {
    f->OnKeyDown(*host.view, key, 1, 1);
    EXPECT_EQ(Selection(f), 0);
  }
  f->OnKeyDown(*host.view, VK_SPACE, 1, 1);
  EXPECT_EQ(Selection(f), -2);
}

TEST_F(RadioButtonTest, ItemsThatDoNotFitAreNotDrawnFromTheFirstMisfitOn) {
  // Narrow bounds: the third item's glyph reaches past them.
  RadioButton* wide = Add(FALSE, {"Alpha", "Beta", "Gamma"}, 1, RECT{20, 20, 580, 44});
  RECT third = wide->GetItemRect(2);
  RadioButton* f = Add(FALSE, {"Alpha", "Beta", "Gamma"}, 1, RECT{20, 60, third.left + 3, 84});
  f->SetSelection(2);
  host.view->Invalidate();
  host.view->UpdateWindow();
  // The checked glyph of the third item would be drawn dark; the area
  // where it would lie keeps the form's background.
  HDC dc = GetDC(*host.view);
  RECT r = f->GetItemRect(2);
  COLORREF background = GetPixel(dc, r.left + 40, r.top + 1);
  int drawn = 0;
  for (int x = r.left; x < r.left + 30; ++x)
    for (int y = r.top; y < r.bottom; ++y) drawn += GetPixel(dc, x, y) != background;
  ReleaseDC(*host.view, dc);
  EXPECT_EQ(drawn, 0);
}

TEST_F(RadioButtonTest, ValueOperations) {
  RadioButton* f = Add(FALSE, {"Low", "Medium"}, 1, RECT{20, 20, 580, 44});
  char buffer[16] = "keep";
  EXPECT_EQ(f->GetText(buffer, sizeof buffer), -2);
  EXPECT_STREQ(buffer, "keep");
  EXPECT_EQ(f->SetText("Medium"), 1);
  EXPECT_EQ(f->SetText(""), 0);
  EXPECT_EQ(Selection(f), -2);
  EXPECT_EQ(f->SetText("medium"), 0);
  f->SetSelection(1);
  static const struct {
    int size;
    const char* copied;
  } kCases[] = {{0, "keep"}, {1, ""}, {6, "Mediu"}, {7, "Medium"}, {16, "Medium"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.size);
    strcpy(buffer, "keep");
    EXPECT_EQ(f->GetText(buffer, c.size), 6);
    EXPECT_STREQ(buffer, c.copied);
  }
  EXPECT_EQ(f->SetSelection(2), 0);
  EXPECT_EQ(Selection(f), 1);
}

}  // namespace radiobuttontest

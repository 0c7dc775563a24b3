// The symbol tree a form view builds from its form: positions from the
// stored coordinates, screen-reader doubling, the fields that get no
// symbol, trims, buttons, attachments by server version, the IME of
// number and pattern fields, the data symbols by type, and fields laid
// out with rectangles placed alike in submit, search and modify windows.
#include <gtest/gtest.h>

#include <vector>

#include "editfield.h"
#include "radiobutton.h"
#include "schemaviewsymbolstest.h"
#include "selecteditor.h"
#include "staticsym.h"
#include "sympage.h"
#include "zfccoord.h"
#include "zfcschma.h"

namespace schemaviewsymbolstest {

using symfactorytest::SymbolFactoryTest;

TEST_F(SymbolFactoryTest, PlacesFieldsByTheReferenceCell)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  // Stored hundredths of a 9 by 13 cell. Fields without layout rectangles
  // (property 21) are placed and lay themselves out; a table takes its
  // stored size.
  static const struct {
    uint32_t id;
    int x, y;
  } kCases[] = {
      {1, 90, 130}, {536870913, 180, 520}, {536870920, 1200, 2500}, {536870915, 450, 1300}, {536870930, 2200, 900},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    SymbolBase* symbol = Symbol(view, c.id);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(Px(c.x, true), symbol->GetBoundsRect().left);
    EXPECT_EQ(Px(c.y, false), symbol->GetBoundsRect().top);
    EXPECT_GT(symbol->GetBoundsRect().right, symbol->GetBoundsRect().left);
  }
  const RECT& table = Symbol(view, 536870930)->GetBoundsRect();
  EXPECT_EQ(Px(1800, true), table.right - table.left);
  EXPECT_EQ(Px(700, false), table.bottom - table.top);
  // Without layout rectangles the form keeps its scale.
  EXPECT_EQ(1.0, view->GetScaleFactor());
  // Linked both ways; a field outside the view has none.
  EXPECT_EQ(&Field(docs_[0], 536870913), view->FindFieldBySymbol(Symbol(view, 536870913)));
  EXPECT_EQ(nullptr, Symbol(view, 536870927));
}

// A page holder placed without layout rectangles takes the size property
// 3 gives it: its window shows and holds the pages.
TEST_F(SymbolFactoryTest, PageHolderAndPagesTakeTheirStoredSize)
{
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    auto* view = Open(mode);
    ASSERT_TRUE(view);
    auto* holder = dynamic_cast<SymPageHolder*>(Symbol(view, 536870940, docs_.size() - 1));
    ASSERT_TRUE(holder);
    const RECT& b = holder->GetBoundsRect();
    EXPECT_EQ(Px(90, true), b.left);
    EXPECT_EQ(Px(4200, false), b.top);
    EXPECT_EQ(Px(2610, true), b.right - b.left);
    EXPECT_EQ(Px(1800, false), b.bottom - b.top);
    RECT window{};
    ASSERT_TRUE(IsWindow(holder->m_hWnd));
    GetClientRect(holder->m_hWnd, &window);
    EXPECT_EQ(b.right - b.left, window.right);
    EXPECT_EQ(b.bottom - b.top, window.bottom);
    // Its pages live in its display area.
    auto* page = dynamic_cast<SymPage*>(Symbol(view, 536870941, docs_.size() - 1));
    ASSERT_TRUE(page);
    EXPECT_EQ(holder, page->GetHolder());
    EXPECT_GT(page->GetBoundsRect().right - page->GetBoundsRect().left, 0);
  }
}

TEST_F(SymbolFactoryTest, ScreenReaderModeDoublesXAndWidth)
{
  auto* view = Open(1, "2");
  ASSERT_TRUE(view);
  EXPECT_EQ(Px(360, true), Symbol(view, 536870913)->GetBoundsRect().left);
  EXPECT_EQ(Px(520, false), Symbol(view, 536870913)->GetBoundsRect().top);
  const RECT& table = Symbol(view, 536870930)->GetBoundsRect();
  EXPECT_EQ(Px(4400, true), table.left);
  EXPECT_EQ(Px(3600, true), table.right - table.left);
  EXPECT_EQ(Px(700, false), table.bottom - table.top);
  // A radio group becomes a drop-down list for the screen reader.
  EXPECT_TRUE(dynamic_cast<SelectEditor*>(Symbol(view, 536870914)));
}

TEST_F(SymbolFactoryTest, FieldsThatGetNoSymbol)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  static const struct {
    uint32_t id;
    const char* why;
  } kNone[] = {
      {15, "the status history"},
      {536870919, "a control field without display flag 0x1"},
      {536870921, "a line whose ends differ in x and in y"},
  };
  for (const auto& c : kNone) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(nullptr, Symbol(view, c.id));
  }
  // The line with equal y is a horizontal line from its left end.
  auto* line = dynamic_cast<StaticLine*>(Symbol(view, 536870922));
  ASSERT_TRUE(line);
  EXPECT_EQ(StaticSymbol::kHorizontal, line->GetOrientation());
  EXPECT_EQ(Px(90, true), line->GetBoundsRect().left);
  // Without a stored width it is a thin rule, not the square of its
  // length filled.
  EXPECT_EQ(Px(990 - 90, true), line->GetBoundsRect().right - line->GetBoundsRect().left);
  EXPECT_EQ(3, line->GetBoundsRect().bottom - line->GetBoundsRect().top);
}

TEST_F(SymbolFactoryTest, PictureOfAnotherTypeIsABoxAndAButtonShowsItsId)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  SymbolBase* picture = Symbol(view, 536870923);
  ASSERT_TRUE(picture);
  EXPECT_FALSE(dynamic_cast<StaticImage*>(picture));
  EXPECT_TRUE(dynamic_cast<StaticBox*>(picture));
  EXPECT_STREQ("whatever", picture->GetNameBuffer());
  SymbolBase* button = Symbol(view, 536870920);
  ASSERT_TRUE(button);
  EXPECT_EQ(5, button->GetKind());
  EXPECT_STREQ("536870920", button->GetNameBuffer());
}

TEST_F(SymbolFactoryTest, ImeClosedForNumbersCurrencyAndDigitPatterns)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  static const struct {
    uint32_t id;
    int ime;  // 0 closed, 2 as the user left it
  } kCases[] = {
      {536870915, 0},  // integer
      {536870916, 0},  // currency
      {536870917, 0},  // DIGIT
      {536870918, 2},  // a free character field
      {536870913, 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(Symbol(view, c.id));
    EXPECT_EQ(c.ime, Symbol(view, c.id)->GetImeMode());
  }
}

TEST_F(SymbolFactoryTest, DataSymbolsByType)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  // Property 64 = 1: radio buttons.
  EXPECT_TRUE(dynamic_cast<RadioButton*>(Symbol(view, 536870914)));
  // Field 123 is masked and has no editor button, property 231 = 2 or not.
  auto* password = dynamic_cast<EditField*>(Symbol(view, 123));
  ASSERT_TRUE(password);
  EXPECT_TRUE(password->IsPassword());
  EXPECT_FALSE(password->HasEditorButton());
  // A character field of unlimited length gets the text editor button.
  auto* plain = dynamic_cast<EditField*>(Symbol(view, 536870913));
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->HasEditorButton());
  EXPECT_FALSE(plain->IsPassword());
  // It names no menu: no menu arrow.
  EXPECT_FALSE(plain->HasMenuButton());
  // Labelled by the view, else by name and id.
  EXPECT_STREQ("Plain", plain->GetNameBuffer());
  EXPECT_STREQ("Count(536870915)", Symbol(view, 536870915)->GetNameBuffer());
}

TEST(WantsEditorButton, ByPropertyTypeAndLength)
{
  static const struct {
    int type;
    int length;
    int32_t n231;
    bool wants;
  } kCases[] = {
      {1, 69, 0, false}, {1, 70, 0, true}, {1, 0, 0, true},  {1, 10, 2, true}, {1, 0, 1, false},
      {2, 0, 0, true},   {8, 0, 0, true},  {19, 0, 0, true}, {20, 0, 0, true}, {4, 0, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.length << "/" << c.n231);
    CZQDataField field(c.type);
    if (c.type == 1)
      field.GetFieldLimit().SetMaxLength(uint32_t(c.length));
    EXPECT_EQ(c.wants, CMDISchemaView::WantsEditorButton(c.n231, &field));
  }
  EXPECT_FALSE(CMDISchemaView::WantsEditorButton(2, nullptr));
}

TEST_F(SymbolFactoryTest, TablesButNotColumnsAndNoneInModifyAll)
{
  auto* submit = Open(1);
  ASSERT_TRUE(submit);
  ASSERT_TRUE(Symbol(submit, 536870930));
  EXPECT_EQ(7, Symbol(submit, 536870930)->GetKind());
  EXPECT_EQ(nullptr, Symbol(submit, 536870931));
  auto* all = Open(5);
  ASSERT_TRUE(all);
  EXPECT_EQ(nullptr, Symbol(all, 536870930, 1));
  EXPECT_TRUE(Symbol(all, 536870913, 1));
}

// The attachment field has a symbol of its own only below version 5.
TEST_F(SymbolFactoryTest, AttachmentSymbolBelowVersion5)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  SymbolBase* symbol = Symbol(view, 536870924);
  ASSERT_TRUE(symbol);
  EXPECT_EQ(1, symbol->GetKind());
  EXPECT_TRUE(view->GetAttachList());
}

class Version5Test : public SymbolFactoryTest {
protected:
  Version5Test() { version_ = "5.0"; }
};

TEST_F(Version5Test, AttachmentsLiveInPools)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  EXPECT_EQ(nullptr, Symbol(view, 536870924));
  EXPECT_TRUE(Symbol(view, 536870913));
}

// View and display fields, and the application list (field 1575), as the
// test server serves them.
class ViewFieldTest : public SymbolFactoryTest {
protected:
  std::string Fixture() const override
  {
    std::string forms = SymbolFactoryTest::Fixture();
    const std::string v = symfactorytest::kView;
    forms.insert(forms.find("vui "), "field 536870970 view Page\ndisplayprop " + v +
                                         " 3 coords:90,6500 2700,8000\n"
                                         "field 536870971 display Shown\ndisplayprop " + v +
                                         " 3 coords:2800,6500 5400,7300\n"
                                         "field 1575 view Applications\ndisplayprop " + v +
                                         " 3 coords:2800,7400 5400,9000\n");
    return forms;
  }
};

// Each takes the rectangle its position property gives, none overlapping
// another.
TEST_F(ViewFieldTest, ViewDisplayAndApplicationListAtTheirStoredRectangles)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  static const struct {
    uint32_t id;
    int left, top, right, bottom;
  } kCases[] = {
      {536870970, 90, 6500, 2700, 8000},
      {536870971, 2800, 6500, 5400, 7300},
      {1575, 2800, 7400, 5400, 9000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    SymbolBase* symbol = Symbol(view, c.id);
    ASSERT_TRUE(symbol);
    const RECT& b = symbol->GetBoundsRect();
    EXPECT_EQ(Px(c.left, true), b.left);
    EXPECT_EQ(Px(c.top, false), b.top);
    EXPECT_EQ(Px(c.right - c.left, true), b.right - b.left);
    EXPECT_EQ(Px(c.bottom - c.top, false), b.bottom - b.top);
  }
}

// Fields laid out with rectangles: label and data beside each other, the
// label rectangle alone, a data rectangle without the label one (not laid
// out: it places itself from its position), label above, and a data
// rectangle too narrow for the field's visible characters.
class LaidOutTest : public SymbolFactoryTest {
protected:
  std::string Fixture() const override
  {
    std::string forms = SymbolFactoryTest::Fixture();
    const std::string v = symfactorytest::kView;
    std::string laid;
    static const struct {
      const char *id, *rects;
      bool beside;
    } kFields[] = {
        {"536870950", "21 coords:0,0 10800,2100\ndisplayprop @ 151 coords:11700,0 24300,2100\n", true},
        {"536870951", "21 coords:0,0 10800,2100\n", true},
        {"536870952", "151 coords:11700,0 24300,2100\n", true},
        {"536870953", "21 coords:0,0 10800,2100\ndisplayprop @ 151 coords:11700,0 24300,2100\n", false},
        {"536870954", "21 coords:0,0 10800,2100\ndisplayprop @ 151 coords:11700,0 14700,2100\n", true},
    };
    int top = 7100;
    for (const auto& f : kFields) {
      std::string rects = f.rects;
      if (size_t at = rects.find('@'); at != std::string::npos)
        rects.replace(at, 1, v);
      laid += std::string("field ") + f.id + " char Laid\nmaxlength 60\nlabel " + v + " Laid\n" + "displayprop " +
              v + " 3 coords:900," + std::to_string(top) + " 36000," + std::to_string(top + 2100) + "\n" +
              (f.beside ? "displayprop " + v + " 27 mask:16\n" : "") + "displayprop " + v + " " + rects;
      top += 2900;
    }
    forms.insert(forms.find("vui "), laid);
    return forms;
  }
};

// A search window places a laid-out field as the submit and modify windows
// do: the same bounds, label and data rectangles, and the same scale; a
// field that had to grow in the first window grows alike, not again.
TEST_F(LaidOutTest, SameGeometryInSubmitSearchAndModify)
{
  static const uint32_t kIds[] = {536870950, 536870951, 536870952, 536870953, 536870954};
  std::vector<std::vector<RECT>> rects;
  std::vector<double> scales;
  std::vector<int> minData;
  for (int mode : {1, 2, 4}) {
    auto* view = Open(mode);
    ASSERT_TRUE(view);
    rects.emplace_back();
    for (uint32_t id : kIds) {
      SymbolBase* s = Symbol(view, id, docs_.size() - 1);
      ASSERT_TRUE(s) << mode << " " << id;
      for (const RECT& r : {s->GetBoundsRect(), s->GetLabelRect(), s->GetDataRect()})
        rects.back().push_back(r);
      if (id == kIds[4])
        minData.push_back(s->GetMinDataWidth());
    }
    scales.push_back(view->GetScaleFactor());
  }
  // Laid out: placed where property 3 puts it, as wide as it says.
  const RECT& laid = rects[0][0];
  EXPECT_EQ(Px(900, true), laid.left);
  EXPECT_EQ(Px(7100, false), laid.top);
  EXPECT_EQ(Px(35100, true), laid.right - laid.left);
  // A data box narrower than its visible characters widens to them and no
  // further; its label and bounds stay as placed.
  const RECT* narrow = &rects[0][12];
  EXPECT_EQ(laid.left, narrow[0].left);
  EXPECT_EQ(laid.right, narrow[0].right);
  EXPECT_TRUE(EqualRect(&rects[0][1], &narrow[1])) << narrow[1].right;
  EXPECT_EQ(rects[0][2].left, narrow[2].left);
  EXPECT_EQ(minData[0], narrow[2].right - narrow[2].left);
  EXPECT_GT(minData[0], Px(3000, true));
  // The form's definition, shared by the windows, keeps the stored place.
  CCSFieldInstance& field = Field(docs_.back(), kIds[4]);
  CZQCoordList coords;
  int32_t x = 0, y = 0, w = 0, h = 0;
  ASSERT_EQ(0, field.GetField()->GetDisplayPropCoords(field.GetVui(), 151, coords));
  coords.GetPositionAndSize(x, y, w, h);
  EXPECT_EQ(11700, x);
  EXPECT_EQ(3000, w);
  uint32_t chars = 0;
  EXPECT_NE(0, field.GetField()->GetDisplayPropInt(field.GetVui(), 61, chars));
  for (size_t m = 1; m < rects.size(); ++m)
    for (size_t i = 0; i < rects[0].size(); ++i) {
      SCOPED_TRACE(testing::Message() << "window " << m << " rect " << i);
      EXPECT_TRUE(EqualRect(&rects[0][i], &rects[m][i]))
          << rects[m][i].left << "," << rects[m][i].top << "," << rects[m][i].right << "," << rects[m][i].bottom;
    }
  EXPECT_EQ(scales[0], scales[1]);
  EXPECT_EQ(scales[0], scales[2]);
}

// A laid-out field keeps its data box where its rectangles put it, beside
// the label on the label's row, whether or not its label position is
// stored; a clicked point of the drawn box is a hit of the data.
TEST_F(LaidOutTest, DataBoxBesideItsLabelWithOrWithoutTheLabelPosition)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  for (uint32_t id : {536870950u, 536870953u}) {
    SCOPED_TRACE(id);
    SymbolBase* s = Symbol(view, id);
    ASSERT_TRUE(s);
    EXPECT_EQ(1, s->GetLabelPosition());
    const RECT& label = s->GetLabelRect();
    const RECT& data = s->GetDataRect();
    EXPECT_EQ(label.top, data.top);
    EXPECT_EQ(Px(11700, true), data.left);
    EXPECT_GT(data.left, label.right - 1);
    // One row: the box grows to its text's height at most, never a second
    // row under the label.
    const RECT& b = s->GetBoundsRect();
    EXPECT_EQ(data.bottom, b.bottom - b.top);
    EXPECT_LT(b.bottom - b.top, 2 * Px(2100, false));
    EXPECT_TRUE(s->HitTestData(b.left + data.left + 4, b.top + data.top + 4));
  }
}

}  // namespace schemaviewsymbolstest

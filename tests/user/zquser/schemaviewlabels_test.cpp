// Field appearance in a form view: entry limits by length, window and
// field, link labels of control fields, unknown label fonts, label texts,
// and the percent-encoded parameters of a display field.
#include <gtest/gtest.h>

#include <string>

#include "editfield.h"
#include "radiobutton.h"
#include "schemaviewsymbolstest.h"
#include "zfcschma.h"

namespace schemaviewlabelstest {

using symfactorytest::SymbolFactoryTest;

TEST(GetEntryLimit, ByLengthWindowAndField)
{
  static const struct {
    int length, kind;
    uint32_t id;
    int type, visible, limit;
  } kCases[] = {
      {0, 0, 8, 1, 0, 2000000},  // no length limit
      {10, 2, 8, 1, 0, 512},     // a search window
      {600, 2, 8, 1, 0, 600},
      {10, 0, 1, 1, 0, 15},      // the request id
      {10, 2, 1, 1, 0, 512},     // ... in a search window
      {-1, 0, 8, 4, 0, 512},     // an integer
      {-1, 0, 8, 4, 600, 600},   // ... that shows more characters
      {30, 0, 8, 1, 60, 30},     // character fields keep their length
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.length << " kind " << c.kind << " id " << c.id);
    EXPECT_EQ(c.limit, GetEntryLimit(c.length, c.kind, c.id, c.type, c.visible));
  }
}

TEST(WrapLinkLabel, PlainTextBecomesALink)
{
  CGNString text;
  WrapLinkLabel("Open the form", text);
  EXPECT_STREQ("<a href=\"\">Open the form</a>", text);
  WrapLinkLabel("<a href=\"x\">kept</a>", text);
  EXPECT_STREQ("<a href=\"x\">kept</a>", text);
}

TEST(FormatDisplayParameters, EveryParameterPercentEncoded)
{
  CGNString text;
  FormatDisplayParameters("report=a=b,c", "alpha", "Joe Q", "p&w%d+ =,", 120, 80, text);
  EXPECT_STREQ("report=a%3Db%2Cc,server=alpha,username=Joe%20Q,pwd=p%26w%25d%2B%20%3D%2C,width=120,height=80,"
               "native=1",
               text);
}

TEST_F(SymbolFactoryTest, EntryLimitsOfTheBuiltFields)
{
  auto* submit = Open(1);
  auto* search = Open(2);
  ASSERT_TRUE(submit && search);
  static const struct {
    uint32_t id;
    int submit, search;
  } kCases[] = {{1, 15, 512}, {536870913, 2000000, 2000000}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    auto* a = dynamic_cast<EditField*>(Symbol(submit, c.id, 0));
    auto* b = dynamic_cast<EditField*>(Symbol(search, c.id, 1));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(c.submit, a->GetMaxLength());
    EXPECT_EQ(c.search, b->GetMaxLength());
  }
}

TEST_F(SymbolFactoryTest, LabelsAndLabelFonts)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  CCSFieldInstance& plain = Field(docs_[0], 536870913);
  view->SetFieldLabel(&plain, "Renamed");
  EXPECT_STREQ("Renamed", Symbol(view, 536870913)->GetNameBuffer());
  CGNString text;
  view->GetFieldLabel(&plain, text);
  EXPECT_STREQ("Renamed", text);
  view->SetFieldLabelFont(&plain, "No Such Font");
  view->GetFieldLabelFont(&plain, text);
  EXPECT_STREQ("Default", text);
  view->SetFieldLabelFont(&plain, "Required");
  view->GetFieldLabelFont(&plain, text);
  EXPECT_STREQ("Required", text);
}

TEST_F(SymbolFactoryTest, RefillSelectionGivesTheNewNamesAndKeepsTheChoice)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  CCSFieldInstance& radio = Field(docs_[0], 536870914);
  auto* buttons = dynamic_cast<RadioButton*>(Symbol(view, 536870914));
  ASSERT_NE(nullptr, buttons);
  ASSERT_EQ(2, buttons->GetItemCount());
  buttons->SetSelection(1);
  CZQNameList names;
  for (const char* pszName : {"A", "B", "C"}) {
    CZQNameType name(pszName);
    names.Add(&name);
  }
  radio.GetField()->AsDataField()->GetFieldLimit().SetEnumNames(names);
  view->RefillSelection(&radio);
  EXPECT_EQ(3, buttons->GetItemCount());
  int choice = -1;
  buttons->GetSelection(choice);
  EXPECT_EQ(1, choice);
  // Other fields and a field without a symbol are left alone.
  view->RefillSelection(&Field(docs_[0], 536870913));
  view->RefillSelection(&Field(docs_[0], 536870927));
}

TEST_F(SymbolFactoryTest, StoreSymbolGeometryWritesThePlaceBackInFormUnits)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  CCSFieldInstance& plain = Field(docs_[0], 536870913);
  SymbolBase* symbol = Symbol(view, 536870913);
  ASSERT_NE(nullptr, symbol);
  CZQBaseField& def = *plain.GetField();
  const uint32_t vui = plain.GetVui();
  auto placed = [&]() {
    CZQCoordList coords;
    int32_t x = 0, y = 0, w = 0, h = 0;
    def.GetDisplayPropCoords(vui, 3, coords);
    coords.GetPositionAndSize(x, y, w, h);
    return std::vector<int32_t>{x, y, w, h};
  };
  // Form units of a pixel count (hundredths of the reference cell).
  auto units = [&](int v, bool x) {
    int ux = 0, uy = 0;
    session_.GetBaseUnits(ux, uy);
    return double(v) * (x ? 900 : 1300) / (x ? ux : uy);
  };
  // Moved and twice as wide, then stored.
  RECT r = symbol->GetBoundsRect();
  OffsetRect(&r, Px(100, true), Px(100, false));
  r.right = r.left + 2 * (r.right - r.left);
  symbol->SetBounds(r, TRUE);
  r = symbol->GetBoundsRect();
  ASSERT_TRUE(view->StoreSymbolGeometry(&plain));
  const std::vector<int32_t> at = placed();
  EXPECT_NEAR(units(r.left, true), at[0], 2);
  EXPECT_NEAR(units(r.top, false), at[1], 2);
  EXPECT_NEAR(units(r.right - r.left, true), at[2], 2);
  EXPECT_NEAR(units(r.bottom - r.top, false), at[3], 2);
  // No instance, or no symbol: nothing stored.
  EXPECT_FALSE(view->StoreSymbolGeometry(nullptr));
  EXPECT_FALSE(view->StoreSymbolGeometry(&Field(docs_[0], 536870927)));
}

}  // namespace schemaviewlabelstest

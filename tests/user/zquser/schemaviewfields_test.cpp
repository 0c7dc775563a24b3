// The view base's field services on a hosted view: choosing a table row
// with what it loads and fires, the focus leaving a field that is hidden,
// and field 1005, which stands for the search bar of a search window.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "csfldinst.h"
#include "formhost.h"
#include "formtest.h"
#include "zfcentlst.h"
#include "zfcschma.h"
#include "zfctable.h"

namespace schemaviewfieldstest {

// Counts the row-choice links that run, with the table they ran for.
class MenuChoiceRunner : public CFormEventRunner {
public:
  std::vector<uint32_t> fired;
  bool RunEvent(CMDIFormDoc&, CActiveLinkEngine&, FormEvent event, CCSFieldInstance* pField) override
  {
    if (event == FormEvent::kMenuChoice)
      fired.push_back(pField ? pField->GetFieldId() : 0);
    return true;
  }
};

// The table of form Lines with three rows, its column bound to field 8.
class TableRowTest : public formtest::FormWindowsTest {
protected:
  void SetUp() override
  {
    FormWindowsTest::SetUp();
    pDoc_ = Submit("Lines");
    ASSERT_TRUE(pDoc_) << StatusText();
    CZQColumnField* pColumn = Field(pDoc_, kColumn).GetField()->AsColumnField();
    ASSERT_TRUE(pColumn);
    pColumn->SetParentFieldId(kTable);
    pColumn->SetDataFieldId(8);
    ASSERT_TRUE(Field(pDoc_, kColumn).SetColumnDataField(Field(pDoc_, 8).GetField()->Clone()));
    auto rows = std::make_unique<CZQEntryListFieldValueList>();
    for (const char* text : {"first", "second", "third"}) {
      auto* pRow = new CZQEntryListFieldValueItem();
      CZQFieldValueStruct cell;
      cell.SetFieldId(8);
      cell.GetValue().SetChar(text);
      pRow->GetValues().Add(cell);
      rows->AddItem(pRow);
    }
    Field(pDoc_, kTable).SetTableRows(std::move(rows));
    SetFormEventRunner(&runner_);
  }
  void TearDown() override
  {
    SetFormEventRunner(nullptr);
    FormWindowsTest::TearDown();
  }
  static constexpr uint32_t kTable = 536870930, kColumn = 536870931;
  CMDIFormDoc* pDoc_ = nullptr;
  MenuChoiceRunner runner_;
};

TEST_F(TableRowTest, ChoosingARowByItsNumber)
{
  CMDIFormView& view = *pDoc_->GetFormView();
  static const struct {
    long value;
    const char* table;   // the table's value afterwards
    const char* column;  // the column field's text afterwards
    bool fires;
  } kCases[] = {
      {100000002, "2", "second", true},  // loaded into the column
      {100000002, "2", "second", false},  // the row already chosen
      {3, "3", "second", true},           // chosen without loading
      {-100000001, "1", "first", false},  // negative: loaded, fires nothing
      {4, "0", "", false},                // past the count: no row, column emptied
      {100000003, "3", "third", true},
      {0, "0", "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    runner_.fired.clear();
    view.SelectTableRow(&Field(pDoc_, kTable), c.value);
    EXPECT_EQ(c.table, Text(Field(pDoc_, kTable)));
    EXPECT_EQ(c.column, Text(Field(pDoc_, kColumn)));
    EXPECT_EQ(c.fires ? std::vector<uint32_t>{kTable} : std::vector<uint32_t>{}, runner_.fired);
  }
  // A table's text names its row the same way.
  view.SetFieldTextById(kTable, "100000001");
  EXPECT_EQ("first", Text(Field(pDoc_, kColumn)));
}

// The form window's view with stand-in symbols of fields 8 and 536870913.
class FieldVisibilityTest : public formtest::HostedFormTest {
protected:
  explicit FieldVisibilityTest(int nMode = 1) : HostedFormTest(nMode) {}
};

TEST_F(FieldVisibilityTest, HidingTheFocusedFieldMovesTheFocusOn)
{
  symviewtest::Field* summary = AddFor(8, RECT{10, 10, 200, 30});
  summary->SetIndex(1);
  symviewtest::Field* notes = AddFor(536870913, RECT{10, 40, 200, 60});
  notes->SetIndex(2);
  view_->SetFocusToField(8);
  ASSERT_TRUE(view_->IsFieldFocused(8));
  view_->HideField(8);
  EXPECT_FALSE(summary->IsVisible(FALSE));
  EXPECT_TRUE(view_->IsFieldFocused(536870913));
  // Hiding a field without the focus leaves the focus where it is.
  view_->ShowField(8);
  view_->HideField(8);
  EXPECT_TRUE(view_->IsFieldFocused(536870913));
}

// Records what field 1005 asks of the frame's search bar.
class QueryBarView : public formtest::LoggingFormView {
public:
  std::vector<bool> shown;
  void ShowQueryBar(bool bShow) override { shown.push_back(bShow); }
};

TEST_F(FieldVisibilityTest, TheSearchBarFieldCountsOnlyInASearchWindow)
{
  CCSFieldInstance& field = Field(pDoc_, CCSFieldInstance::kSearchBarField);
  QueryBarView view;
  pDoc_->AddView(&view);
  static const struct {
    int mode;
    std::vector<bool> shown;
  } kCases[] = {{1, {}}, {3, {}}, {2, {false, true}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    view.SetWindowMode(c.mode);
    view.shown.clear();
    view.HideField(CCSFieldInstance::kSearchBarField);
    view.ShowField(CCSFieldInstance::kSearchBarField);
    EXPECT_EQ(c.shown, view.shown);
    EXPECT_FALSE(field.GetState() & CCSFieldInstance::kVisibilityChanged);
  }
  pDoc_->RemoveView(&view);
}

}  // namespace schemaviewfieldstest

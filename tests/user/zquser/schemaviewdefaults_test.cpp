// The query pairs of a search window whose fields have their own field
// symbols: what the user typed is read from the symbols, an operator with a
// text that stands for no value is kept, a selection keeps its blanks and a
// DIGIT field's full-width digits are sent as ASCII.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "csfldinst.h"
#include "editfield.h"
#include "formtest.h"
#include "mbutil.h"
#include "selecteditor.h"
#include "zfcschma.h"

namespace schemaviewdefaultstest {

class QueryFieldsTest : public formtest::HostedFormTest {
protected:
  QueryFieldsTest() : HostedFormTest(2) {}
  void TearDown() override
  {
    InitMbutilExt(0);
    HostedFormTest::TearDown();
  }
  EditField* AddEdit(uint32_t id, int top)
  {
    auto* f = new EditField(view_->GetSymbolList(), "f", RECT{10, top, 250, top + 20}, RECT{0, 0, 40, 20}, RECT{},
                            RECT{}, RECT{}, 0, FALSE);
    view_->GetSymbolList()->AddChild(f);
    Field(pDoc_, id).SetWindowLink(f);
    return f;
  }
  // Pairs of the visible fields, as the server gets them.
  std::string Pairs()
  {
    CFieldIdTextList pairs;
    view_->CollectQueryFields(pairs, false);
    return static_cast<const char*>(pairs.Format());
  }
};

TEST_F(QueryFieldsTest, OperatorsSelectionsAndDigitsFromTheSymbols)
{
  EditField* summary = AddEdit(8, 10);
  EditField* notes = AddEdit(536870913, 40);
  auto* size = new SelectEditor(view_->GetSymbolList(), "Size", RECT{10, 70, 250, 90}, RECT{0, 0, 40, 20}, RECT{});
  view_->GetSymbolList()->AddChild(size);
  Field(pDoc_, 536870917).SetWindowLink(size);
  size->AddItem("Large  ");
  size->AddItem("Small");
  Field(pDoc_, 536870913).GetDataFieldOrColumnData()->GetFieldLimit().SetPattern("$-101$");
  // Shift-JIS: full-width digits are two bytes each.
  InitMbutilExt(5);
  static const struct {
    const char* name;
    const char* summary;
    const char* notes;
    int size;  // the selected item, -1 none
    const char* pairs;
  } kCases[] = {
      {"no value after the operator", "!= $NULL$", "", -1, "\0018=!= $NULL$\001"},
      {"the operator alone", "  <  ", "", -1, "\0018=<\001"},
      {"a selection's blanks", "", "", 0, "\001536870917=Large  \001"},
      {"full-width digits", "", "\x82\x50\x82\x52 ", -1, "\001536870913=13\001"},
      {"a value after the operator", "= text  ", "", 1, "\0018== text\001536870917=Small\001"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    summary->SetValueText(c.summary);
    notes->SetValueText(c.notes);
    size->SetSelection(c.size);
    EXPECT_EQ(c.pairs, Pairs());
  }
}

}  // namespace schemaviewdefaultstest

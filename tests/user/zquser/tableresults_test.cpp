// The workflow's table commands in a search window that has both a table
// field and a results list: the table's id names the table, the id 1020
// the window's results list, and neither moves the other.
#include <gtest/gtest.h>

#include <string>

#include "csalcommands.h"
#include "csalengine.h"
#include "csschema.h"
#include "formdoc.h"
#include "schemaview.h"
#include "sessionwndtest.h"
#include "symmain.h"
#include "symsession.h"
#include "tablefieldtest.h"

namespace tableresultstest {

using tabletest::kTable;

class TableResultsTest : public sessionwndtest::SessionWindowTest {
protected:
  // "Orders" with five requests, which its view lists two at a time; its
  // table shows "Lines" 25 at a time.
  std::string ExtraForms() const override
  {
    return tabletest::OrdersFixture("", "25") +
           "vuiprop 536870912 5005 int:2\nentry\n8 one\nentry\n8 two\nentry\n8 three\nentry\n8 four\nentry\n8 five\n";
  }
  // The command as a Run Process action gives it; false when it is none.
  bool Run(const std::string& command)
  {
    bool bResult = false;
    CZQStatusList status;
    const bool bKnown = PerformClientCommand(engine_, CGNString(command.c_str()), *window_,
                                             window_->GetSchema()->GetFieldInstances(), status, bResult);
    return bKnown && bResult;
  }
  long ResultsStart() { return window_->GetResultsChunkStart(); }
  int Results() { return window_->GetDocument()->GetEntries().GetCount(); }

  SymbolSession symbols_{GetModuleHandleA(nullptr)};
  CActiveLinkEngine engine_;
  CQDKSchemaAdapter* window_ = nullptr;
  UsrTableSymbol* table_ = nullptr;
};

TEST_F(TableResultsTest, TheTablesIdMovesTheTableAnd1020TheResults)
{
  window_ = OpenIn(*session_, "Orders", 2);
  ASSERT_NE(nullptr, window_) << StatusText();
  CZQStatusList status;
  ASSERT_TRUE(window_->RunSearch(status));
  ASSERT_EQ(2, Results());
  // The table placed by hand on the form the search left shown, its
  // symbols built.
  CMDISchemaView* view = window_->GetView();
  view->SetSymbolSession(&symbols_);
  view->BuildForm(true, false);
  table_ = new UsrTableSymbol(view, view->GetSymbolList(), RECT{10, 10, 590, 250}, 1);
  view->GetSymbolList()->AddChild(table_);
  window_->FindField(kTable)->SetWindowLink(static_cast<SymbolBase*>(table_));
  ASSERT_TRUE(table_->LoadRows(0, 0, 1));
  ASSERT_EQ(25u, table_->GetRowCount());

  const std::string table = " " + std::to_string(kTable);
  // Another request shown from the results empties the table; its chunk
  // start stays.
  static const struct {
    const char* command;
    bool forTable;
    long tableStart, resultsStart;
    int results;
  } kSteps[] = {
      {"PERFORM-ACTION-TABLE-NEXT-CHUNK", true, 25, 0, 2},
      {"PERFORM-ACTION-TABLE-PREV-CHUNK", true, 0, 0, 2},
      {"PERFORM-ACTION-TABLE-NEXT-CHUNK", true, 25, 0, 2},
      {"PERFORM-ACTION-TABLE-NEXT-CHUNK 1020", false, 25, 2, 2},
      {"PERFORM-ACTION-TABLE-NEXT-CHUNK 1020", false, 25, 4, 1},
      {"PERFORM-ACTION-TABLE-PREV-CHUNK 1020", false, 25, 2, 2},
      // From the third request, one of them.
      {"PERFORM-ACTION-TABLE-REFRESH 1020 3 1", false, 25, 2, 1},
      // No id: nothing.
      {"PERFORM-ACTION-TABLE-NEXT-CHUNK", false, 25, 2, 1},
  };
  for (const auto& step : kSteps) {
    const std::string command = std::string(step.command) + (step.forTable ? table : "");
    SCOPED_TRACE(command);
    EXPECT_TRUE(Run(command));
    EXPECT_EQ(step.tableStart, table_->GetChunkStart());
    EXPECT_EQ(step.resultsStart, ResultsStart());
    EXPECT_EQ(step.results, Results());
  }

  // The selection and clearing commands reach the table, not the results.
  ASSERT_TRUE(table_->LoadRows(0, 0, 0));
  EXPECT_TRUE(Run("PERFORM-ACTION-TABLE-SELECTALL" + table));
  EXPECT_EQ(25, table_->GetSelectionList().GetCount());
  EXPECT_TRUE(Run("PERFORM-ACTION-TABLE-DESELECTALL" + table));
  EXPECT_EQ(0, table_->GetSelectionList().GetCount());
  EXPECT_TRUE(Run("PERFORM-ACTION-TABLE-CLEAR" + table));
  EXPECT_TRUE(table_->IsUnloaded());
  EXPECT_EQ(1, Results());
}

}  // namespace tableresultstest

// A table field's Report in a form window of the session: a report window
// on the table's source form with the rows a person selected, else with
// every match of the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportdoc.h"
#include "schemaview.h"
#include "sessionwndtest.h"
#include "symmain.h"
#include "symsession.h"
#include "tablefieldtest.h"
#include "usrtable.h"
#include "zquserres.h"

namespace tablereporttest {

class TableReportTest : public sessionwndtest::SessionWindowTest {
protected:
  std::string ExtraForms() const override { return tabletest::OrdersFixture("", "", 4); }
  // The report windows the session has, oldest first.
  std::vector<CMDIQueryReportDoc*> Reports()
  {
    std::vector<CMDIQueryReportDoc*> out;
    CDocumentList& documents = session_->GetDocumentList();
    for (int i = 0; i < documents.GetCount(); ++i)
      if (auto* pReport = dynamic_cast<CMDIQueryReportDoc*>(documents.GetItem(i)))
        out.push_back(pReport);
    return out;
  }
  // The report's request ids, "1 3" for requests 1 and 3.
  static std::string Ids(const CMDIQueryReportDoc& report)
  {
    std::string out;
    const CZQEntryListList& entries = report.GetSelectedEntries();
    for (int i = 0; i < entries.GetCount(); ++i) {
      CGNString id;
      entries.GetItem(i)->GetEntryId().ToText(id);
      out += (out.empty() ? "" : " ") + std::to_string(atol(id));
    }
    return out;
  }

  SymbolSession symbols_{GetModuleHandleA(nullptr)};
};

TEST_F(TableReportTest, TheSelectedRowsElseEveryMatchInAReportWindow)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Orders", 1);
  ASSERT_NE(nullptr, pWindow);
  CMDISchemaView* pView = pWindow->GetView();
  pView->SetSymbolSession(&symbols_);
  pView->BuildForm(true, false);
  CCSFieldInstance* pField = pWindow->FindField(tabletest::kTable);
  ASSERT_NE(nullptr, pField);
  // The table placed by hand on the window's form.
  auto* pTable = new UsrTableSymbol(pView, pView->GetSymbolList(), RECT{10, 10, 590, 250}, 1);
  pView->GetSymbolList()->AddChild(pTable);
  pField->SetWindowLink(static_cast<SymbolBase*>(pTable));
  ASSERT_TRUE(pTable->LoadRows(0, 0, 1));
  ASSERT_EQ(4u, pTable->GetRowCount());

  // Rows 2 and 4 selected, then none.
  pTable->SelectTableRow(0, 1);
  pTable->SelectRange(CGXRange::Rows(2, 2), TRUE);
  pTable->SelectRange(CGXRange::Rows(4, 4), TRUE);
  pTable->RebuildSelection();
  pTable->SendMessage(WM_COMMAND, ID_TABLE_REPORT, 0);
  pTable->SendMessage(WM_COMMAND, ID_TABLE_DESELECT_ALL, 0);
  pTable->SendMessage(WM_COMMAND, ID_TABLE_REPORT, 0);

  const std::vector<CMDIQueryReportDoc*> reports = Reports();
  ASSERT_EQ(2u, reports.size());
  static const char* const kIds[] = {"2 4", "1 2 3 4"};
  for (size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ("Lines", std::string(reports[i]->GetFormName()));
    EXPECT_EQ("localhost", std::string(reports[i]->GetServerName()));
    EXPECT_EQ(kIds[i], Ids(*reports[i]));
    EXPECT_EQ(session_.get(), reports[i]->GetSession());
  }
}

}  // namespace tablereporttest

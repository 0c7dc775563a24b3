// What the table field tests share: the form "Orders" on the test server
// with a table of its "Lines" (60 entries, a column per kind of data),
// opened in a form window whose view has a window of its own, and a table
// symbol placed on it by hand that records its status texts and workflow.
// The session records the windows it is asked to open.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "afxwin.h"
#include "formtest.h"
#include "toolsectionlock.h"
#include "usrtable.h"
#include "zfcopenwnd.h"
#include "zfctable.h"

namespace tabletest {

constexpr uint32_t kTable = 536870930;
// Columns of the table, each showing the "Lines" field of its kind.
constexpr uint32_t kSummary = 536870931, kQty = 536870932, kPrice = 536870933, kColour = 536870934,
                   kDue = 536870935, kAmount = 536870936, kCost = 536870937, kDay = 536870938, kAt = 536870939,
                   kUnshown = 536870940, kNote = 536870941, kGroups = 536870942;
// The form's own field that the column kNote shows (data source 1).
constexpr uint32_t kOwnNote = 536870950;

// The displaying form's table and columns; property 221 orders the shown
// columns, kUnshown has 0. chunk is property 5005 ("" none); "Lines" has
// that many entries; the table lets its entries open (224) unless told;
// columnProps adds lines to a column's definition, linesEntries entries
// of "Lines" after the generated ones.
inline std::string OrdersFixture(const std::string& tableProps = "", const std::string& chunk = "",
                                 int entries = 60, bool openAllowed = true,
                                 const std::map<uint32_t, std::string>& columnProps = {},
                                 const std::string& linesEntries = "")
{
  std::string f =
      "form Lines\nfield 1 char Request ID\nfield 8 char Summary\nfield 536870913 integer Qty\n"
      "field 536870914 real Price\nprecision 2\nfield 536870915 selection Colour\nnames Red|Blue|Green\n"
      "field 536870916 time Due\nfield 536870917 decimal Amount\nprecision 2\n"
      "field 536870918 currency Cost\nprecision 2\nallowed EUR 2\nallowed USD 2\n"
      "field 536870919 date Day\nfield 536870920 timeofday At\nfield 104 char Group List\n"
      "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\ngenerate " +
      std::to_string(entries) + "\n" + linesEntries +
      "form Orders\nfield 1 char Request ID\nfield 8 char Summary\nfield 536870950 char Own Note\n"
      "field 536870930 table Lines\nlabel 536870912 Lines\ndisplayprop 536870912 224 uint:" +
      (openAllowed ? "1" : "0") + "\n" +
      tableProps + "tablelimit Lines@localhost - " + (chunk.empty() ? "0" : chunk) + "\n";
  struct Column {
    uint32_t id;
    const char* name;
    uint32_t data;
    int position;
    int source;
  };
  static const Column kColumns[] = {{kSummary, "Line Summary", 8, 1, 0},  {kQty, "Qty", 536870913, 2, 0},
                                    {kPrice, "Price", 536870914, 3, 0},   {kColour, "Colour", 536870915, 4, 0},
                                    {kDue, "Due", 536870916, 5, 0},       {kAmount, "Amount", 536870917, 6, 0},
                                    {kCost, "Cost", 536870918, 7, 0},     {kDay, "Day", 536870919, 8, 0},
                                    {kAt, "At", 536870920, 9, 0},         {kUnshown, "Unshown", 8, 0, 0},
                                    {kNote, "Note", kOwnNote, 10, 1},     {kGroups, "Groups", 104, 11, 0}};
  for (const Column& c : kColumns) {
    f += "field " + std::to_string(c.id) + " column " + c.name + "\ncolumnlimit " + std::to_string(c.data) + " " +
         std::to_string(c.source) + "\nlabel 536870912 " + c.name + "\ndisplayprop 536870912 221 uint:" +
         std::to_string(c.position) + "\n";
    const auto more = columnProps.find(c.id);
    if (more != columnProps.end())
      f += more->second;
  }
  return f + "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

// The table's chunk requests that reached the server: "<first>/<max>".
inline std::vector<std::string> ChunkRequests(const TestServer& server)
{
  std::vector<std::string> out;
  for (const std::string& line : server.OutputLines("73q Lines ")) {
    const size_t first = line.find("first "), max = line.find(" max ");
    out.push_back(line.substr(first + 6, max - first - 6) + "/" +
                  line.substr(max + 5, line.find(' ', max + 5) - max - 5));
  }
  return out;
}

// The session of the tests: it records the modify and report windows it
// is asked to open ("modify <form> <server> <ids>").
class TableSession : public ConnectedAdapter {
public:
  using ConnectedAdapter::ConnectedAdapter;
  std::vector<std::string> opened;
  bool OpenModifyWindowWithEntries(const CGNString& form, const CGNString& server, CZQEntryIdList& ids,
                                   COpenWindowInfo&) override
  {
    opened.push_back("modify " + Describe(form, server, ids));
    return true;
  }
  bool OpenReportWindow(CZQServer& server, const CGNString& form, COpenWindowInfo& info) override
  {
    opened.push_back("report " + Describe(form, CGNString(server.GetServerName()), *info.GetEntryIds()));
    return false;
  }
  static std::string Describe(const CGNString& form, const CGNString& server, CZQEntryIdList& ids)
  {
    std::string out = std::string(form) + " " + static_cast<const char*>(server) + " " + std::to_string(ids.GetCount());
    if (ids.GetCount()) {
      CGNString first;
      ids.GetItem(0)->ToText(first);
      out += " " + std::string(first);
    }
    return out;
  }
};

// The table symbol with its status texts and workflow recorded.
class TestTable : public UsrTableSymbol {
public:
  using UsrTableSymbol::UsrTableSymbol;
  std::vector<std::string> status;
  std::vector<std::string> links;
  bool returnResult = true;
  void ShowStatusText(const char* text) override { status.push_back(text); }
  std::string LastStatus() const { return status.empty() ? "" : status.back(); }
  // The text colour a cell is drawn with.
  COLORREF TextColour(long gridRow, int gridCol) const
  {
    CGXStyle style;
    ComposeStyleRowCol(ROWCOL(gridRow), ROWCOL(gridCol), &style);
    return style.GetTextColor();
  }

protected:
  bool RunReturnLinks(CCSFieldInstance&) override
  {
    links.push_back("On Return");
    return returnResult;
  }
  bool RunMenuChoiceLinks(CCSFieldInstance&) override
  {
    links.push_back("On Menu Choice");
    return true;
  }
};

class TableFieldTest : public CacheTest {
protected:
  // The test server's fixture; the profile's lines (zq.ini) before the
  // session starts.
  void Open(const std::string& fixture = OrdersFixture(), const std::string& profile = "")
  {
    GetMessageCatalog();
    StartCache(fixture);
    qdk_.reset();
    if (!profile.empty())
      WriteAll(home_.path() + "\\zq.ini", profile);
    session_ = new TableSession(home_.path(), server_.port());
    qdk_.reset(session_);
    forms_ = std::make_unique<CFormWindows>(windows_, qdk_.get());
    COpenWindowInfo info;
    info.SetActivate(false);
    doc_ = forms_->OpenSubmitWindow("Orders", "localhost", info, &status_);
    ASSERT_TRUE(doc_) << StatusText();
    ASSERT_TRUE(windows_.Host(0, 600, 300));
    // Shown, as a person sees it: the screenshots read the screen.
    windows_.frames.back()->ShowWindow(SW_SHOWNOACTIVATE);
    view_ = &windows_.View(0);
    view_->SetSymbolSession(&symbols_);
    view_->BuildForm(true, false);
    ASSERT_NE(nullptr, view_->GetSymbolList());
    PlaceTable();
  }
  // A new table symbol over the view, linked to the table field.
  void PlaceTable()
  {
    table_ = new TestTable(view_, view_->GetSymbolList(), RECT{10, 10, 590, 250}, 1);
    view_->GetSymbolList()->AddChild(table_);
    Field(kTable).SetWindowLink(static_cast<SymbolBase*>(table_));
  }
  void TearDown() override
  {
    windows_.Clear();
    forms_.reset();
    CacheTest::TearDown();
  }
  CCSFieldInstance& Field(uint32_t id)
  {
    CCSFieldInstance* p = doc_->GetSchema()->FindFieldInstance(id);
    EXPECT_NE(nullptr, p) << id;
    return *p;
  }
  std::string Text(uint32_t id)
  {
    CGNString text;
    Field(id).GetValueText(text);
    return static_cast<const char*>(text);
  }
  CZQTableData* Rows() { return dynamic_cast<CZQTableData*>(Field(kTable).GetTableRows()); }
  // A cell read through the grid's test hook; "<error n>" when refused.
  std::string Cell(long gridRow, int gridCol)
  {
    ToolSectionLock lock("QAZorvicTableGrid");
    HANDLE block = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, "QAZorvicTableGrid");
    char* view = static_cast<char*>(MapViewOfFile(block, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    view[0] = '\0';
    CTblGridWnd::EnableTestHook(TRUE);
    const LRESULT rc = table_->SendMessage(WM_USER + 1051, MAKEWPARAM(gridCol, gridRow), 0);
    CTblGridWnd::EnableTestHook(FALSE);
    std::string text = rc == 0 ? std::string(view) : "<error " + std::to_string(rc) + ">";
    UnmapViewOfFile(view);
    CloseHandle(block);
    return text;
  }
  // The column keys in grid order.
  std::vector<long> Keys()
  {
    std::vector<long> keys;
    for (int i = 0; i < table_->GetColumnCount(); ++i) keys.push_back(table_->GetColumnKey(i));
    return keys;
  }

  formtest::TestWindows windows_;
  std::unique_ptr<CFormWindows> forms_;
  TableSession* session_ = nullptr;
  SymbolSession symbols_{GetModuleHandleA(nullptr)};
  CMDIFormDoc* doc_ = nullptr;
  formtest::LoggingFormView* view_ = nullptr;
  TestTable* table_ = nullptr;
};

}  // namespace tabletest

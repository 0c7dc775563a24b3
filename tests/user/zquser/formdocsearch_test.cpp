// The form document's searches against the stateful test server: one list
// call per search with the columns, window and sort it asked (the server's
// log), the rows' texts, chunks, messages 1200 and 106, the stop, refresh
// and the alert list over two servers.
#include "formdoc.h"

#include <string>
#include <vector>

#include "cappenv.h"
#include "ctltest.h"
#include "dialoganswerer.h"
#include "searchdoctest.h"
#include "zquserres.h"

namespace formdocsearchtest {

constexpr unsigned kProcList = 73;

std::string Demo(const std::string& extra = "")
{
  return "form Demo\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "field 1 char Request ID\nfield 8 char Summary\n" +
         extra + "entry\n8 first\nentry\n8 second\nentry\n8 third\n";
}

struct Column {
  ZQInternalId id;
  uint32_t width;
  const char* separator;
};

CZQEntryListFieldList MakeColumns(const std::vector<Column>& columns)
{
  CZQEntryListFieldList list;
  for (const Column& c : columns) {
    CZQEntryListFieldStruct column;
    column.SetFieldId(c.id);
    column.SetWidth(c.width);
    column.SetSeparator(c.separator);
    list.Add(column);
  }
  return list;
}

// The results pane as the document sees it, recording the hints it gets.
class RecordingPane : public CView, public CSearchResultsPane {
public:
  std::vector<LPARAM> hints;
  int chunkSize = 0, chunkStart = 0, sortColumn = -1;
  bool descending = false, alert = false;
  uint32_t matches = 77;
  std::vector<std::string> calls;

  int IsAlertList() const override { return alert; }
  void SetAlertList(int b) override { alert = b != 0; }
  int GetChunkSize() const override { return chunkSize; }
  int IsChunked() const override { return chunkSize != 0; }
  int GetChunkStart() const override { return chunkStart; }
  void SetChunkStart(int n) override
  {
    calls.push_back("chunk " + std::to_string(n));
    chunkStart = n;
  }
  uint32_t* GetTotalMatches() override { return &matches; }
  int GetHeaderSortColumn() const override { return sortColumn; }
  bool IsHeaderSortDescending() const override { return descending; }
  void SaveSort() override { calls.push_back("save sort"); }
  void RestoreSort() override { calls.push_back("restore sort"); }
  void SaveSelection() override { calls.push_back("save selection"); }
  void RestoreSelection(bool) override { calls.push_back("restore selection"); }

protected:
  void OnDraw(CDC*) override {}
  void OnUpdate(CView*, LPARAM hint, CObject*) override { hints.push_back(hint); }
};

class FormDocSearchTest : public searchtest::SearchDocTest {
protected:
  void Open(const std::string& fixture, const std::string& script = "", int nMode = 2)
  {
    ASSERT_NO_FATAL_FAILURE(OpenDemo(fixture, nMode, script));
    doc_->AddView(&pane_);
    pServer_ = qdk_->GetWorkspace()->GetServer("localhost");
    ASSERT_TRUE(pServer_);
    CAppEnv::SetIsLimitedQuery(0);
    // The worker's own session reaches the test server at its port.
    pServer_->SetTcpPort(server_.port());
  }
  void TearDown() override
  {
    if (doc_)
      doc_->RemoveView(&pane_);
    SearchDocTest::TearDown();
  }
  bool Search(const char* pszText = "", int report = 1)
  {
    CFieldIdTextList qbe;
    return doc_->Search(*pServer_, CZQNameType("Demo"), qbe, CGNString(pszText), nullptr, report, 1, nullptr,
                        nullptr, nullptr);
  }
  void SetColumns(const std::vector<Column>& columns) { doc_->GetColumns() = MakeColumns(columns); }
  void ExpectActiveSearchWindow(const std::string& fixture, bool bShown);
  std::vector<std::string> Lists() const { return server_.OutputLines("list "); }
  std::vector<std::string> Rows()
  {
    std::vector<std::string> out;
    for (int i = 0; i < doc_->GetEntries().GetCount(); ++i)
      out.push_back(static_cast<const char*>(doc_->GetEntries().GetItem(i)->GetDescription()));
    return out;
  }

  ctltest::TestUserApp app_;
  RecordingPane pane_;
  // No message a search shows waits for a person.
  ctltest::DialogAnswerer answers_;
  CZQServer* pServer_ = nullptr;
};

TEST_F(FormDocSearchTest, OneListCallPerSearchWithTheDefaultColumn)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo()));
  ctltest::DialogAnswerer& answers = answers_;
  ASSERT_TRUE(Search());
  EXPECT_EQ(1, server_.CallCount(kProcList));
  EXPECT_EQ(std::vector<std::string>{"Demo first 0 max 2147483647 count 0 columns 8 sort -"}, Lists());
  // Field 8 of width 254: each row padded to it, then the separator (none).
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(3u, rows.size());
  EXPECT_EQ("first" + std::string(249, ' '), rows[0]);
  EXPECT_EQ(254, doc_->GetEntries().GetItem(0)->GetColumnWidth(0));
  EXPECT_EQ(3, doc_->GetResultIds().GetCount());
  EXPECT_EQ(std::vector<LPARAM>{CMDIFormDoc::kHintResults}, pane_.hints);
  EXPECT_TRUE(answers.shown.empty());
  EXPECT_FALSE(CMDIFormDoc::IsSearchActive());
}

TEST_F(FormDocSearchTest, TheClientsLimitAndTheStoredSortReachTheServer)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo()));
  SetProfile("SortCriteria", "localhost<Demo>", "1|1|8\\2");
  CAppEnv::SetIsLimitedQuery(1);
  CAppEnv::SetMaxInQuery(2);
  ASSERT_TRUE(Search());
  EXPECT_EQ(std::vector<std::string>{"Demo first 0 max 2 count 0 columns 8 sort 8/2"}, Lists());
  ASSERT_EQ(2u, Rows().size());
  EXPECT_EQ(0u, Rows()[0].find("third"));
}

TEST_F(FormDocSearchTest, AChunkedListAsksItsWindowAndKeepsTheCount)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo()));
  SetColumns({{8, 5, ""}});
  pane_.chunkSize = 2;
  pane_.chunkStart = 1;
  // The header's sort goes first in a chunked list.
  pane_.sortColumn = 0;
  pane_.descending = true;
  ASSERT_TRUE(Search());
  EXPECT_EQ(std::vector<std::string>{"Demo first 1 max 2 count 1 columns 8 sort 8/2"}, Lists());
  EXPECT_EQ(3u, pane_.matches);
  EXPECT_EQ(2u, Rows().size());
}

TEST_F(FormDocSearchTest, NoMatchShowsMessage1200OnceAndARefreshOutsideSearchNothing)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo("fail 73 106\n")));
  ctltest::DialogAnswerer& answers = answers_;
  ASSERT_TRUE(Search());
  ctltest::Pump(100);
  EXPECT_EQ(std::vector<std::string>{"Warning|No matching requests (or no permission to requests) for "
                                     "qualification criteria. (ZQWARN 1200)"},
            answers.shown);
  EXPECT_EQ(std::vector<LPARAM>{CMDIFormDoc::kHintResults}, pane_.hints);
  view_->SetWindowMode(3);
  answers.shown.clear();
  doc_->Refresh(false);
  ctltest::Pump(100);
  EXPECT_TRUE(answers.shown.empty());
  EXPECT_EQ((std::vector<std::string>{"save sort", "save selection", "restore sort", "restore selection"}),
            pane_.calls);
}

TEST_F(FormDocSearchTest, AServerErrorFailsWithHint263)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo("fail 73 302\n")));
  ctltest::DialogAnswerer& answers = answers_;
  EXPECT_FALSE(Search());
  ctltest::Pump(100);
  ASSERT_EQ(1u, answers.shown.size());
  EXPECT_NE(std::string::npos, answers.shown[0].find("[302]")) << answers.shown[0];
  EXPECT_EQ(std::vector<LPARAM>{CMDIFormDoc::kHintSearchFailed}, pane_.hints);
}

TEST_F(FormDocSearchTest, StopEndsTheSearchQuietlyAndGivesTheWindowBack)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo("info 121 integer 1\nhold 73 3000\n")));
  CWnd main;
  ASSERT_TRUE(ctltest::CreateTopWindow(main, "main"));
  app_.m_pMainWnd = &main;
  bool bDisabled = false, bStopShown = false;
  std::string state;
  ctltest::WhenWindowAppears("Active Search", [&](HWND h) {
    bDisabled = !IsWindowEnabled(main.m_hWnd);
    bStopShown = IsWindowVisible(GetDlgItem(h, IDOK));
    state = ctltest::TextOf(GetDlgItem(h, IDC_SEARCH_STATE));
    SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
  });
  ctltest::DialogAnswerer& answers = answers_;
  const DWORD start = GetTickCount();
  EXPECT_FALSE(Search());
  const DWORD elapsed = GetTickCount() - start;
  ctltest::CancelAppear();
  app_.m_pMainWnd = nullptr;
  EXPECT_TRUE(bDisabled);
  EXPECT_TRUE(bStopShown);
  EXPECT_EQ("Performing Search...", state);
  EXPECT_LT(elapsed, 2500u);
  EXPECT_TRUE(IsWindowEnabled(main.m_hWnd));
  EXPECT_EQ(nullptr, ctltest::ThreadWindow("Active Search"));
  EXPECT_TRUE(pane_.hints.empty());
  EXPECT_TRUE(answers.shown.empty());
  EXPECT_EQ(0, doc_->GetEntries().GetCount());
  EXPECT_FALSE(CMDIFormDoc::IsSearchActive());
  main.DestroyWindow();
}

// The "Active Search" window shows only once a search has run for a
// moment; either way the rows come and the main window is given back.
void FormDocSearchTest::ExpectActiveSearchWindow(const std::string& fixture, bool bShown)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo(fixture)));
  CWnd main;
  ASSERT_TRUE(ctltest::CreateTopWindow(main, "main"));
  app_.m_pMainWnd = &main;
  bool bAppeared = false, bDisabled = false;
  std::string state;
  ctltest::WhenWindowAppears("Active Search", [&](HWND h) {
    bAppeared = true;
    bDisabled = !IsWindowEnabled(main.m_hWnd);
    state = ctltest::TextOf(GetDlgItem(h, IDC_SEARCH_STATE));
  });
  EXPECT_TRUE(Search());
  ctltest::CancelAppear();
  app_.m_pMainWnd = nullptr;
  EXPECT_EQ(bShown, bAppeared);
  if (bShown) {
    EXPECT_TRUE(bDisabled);
    EXPECT_EQ("Performing Search...", state);
  }
  EXPECT_TRUE(IsWindowEnabled(main.m_hWnd));
  EXPECT_EQ(nullptr, ctltest::ThreadWindow("Active Search"));
  EXPECT_EQ(3u, Rows().size());
  EXPECT_FALSE(CMDIFormDoc::IsSearchActive());
  main.DestroyWindow();
}

TEST_F(FormDocSearchTest, AQuickSearchShowsNoActiveSearchWindow) { ExpectActiveSearchWindow("", false); }

TEST_F(FormDocSearchTest, ASlowSearchShowsTheActiveSearchWindowUntilItsRowsCome)
{
  ExpectActiveSearchWindow("hold 73 1500\n", true);
}

TEST_F(FormDocSearchTest, ColumnOrderIsStoredPerServerAndForm)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo()));
  EXPECT_EQ(CString("localhost<Demo>"), doc_->GetColumnKey());
  static const struct {
    const char* stored;
    bool ok;
    std::vector<uint32_t> ids;
  } kCases[] = {
      {"1|3|8|1|7|", true, {8, 1, 7}},
      {"1|3|8|1|", false, {}},
      {"2|1|8|", false, {}},
      {"", false, {}},
      {"1|0|", true, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    SetProfile("ColumnOrder", "localhost<Demo>", c.stored);
    std::vector<uint32_t> ids = {99};
    EXPECT_EQ(c.ok, doc_->LoadColumnOrder(ids));
    if (c.ok) {
      EXPECT_EQ(c.ids, ids);
    }
  }
  // Three hundred columns go round whole.
  std::vector<uint32_t> many;
  for (uint32_t i = 0; i < 300; ++i)
    many.push_back(536870913 + i);
  ASSERT_TRUE(doc_->SaveColumnOrder(many));
  std::vector<uint32_t> back;
  ASSERT_TRUE(doc_->LoadColumnOrder(back));
  EXPECT_EQ(many, back);
  EXPECT_TRUE(doc_->SaveColumnOrder({1, 3, 8, 1, 7}));
  EXPECT_EQ("1|5|1|3|8|1|7|", Profile("ColumnOrder", "localhost<Demo>"));
}

TEST_F(FormDocSearchTest, AHeaderDragStoresTheOrderAndTellsTheViews)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo()));
  SetColumns({{1, 6, "\\t"}, {8, 6, "\\t"}});
  ASSERT_TRUE(Search());
  EXPECT_EQ(std::vector<std::string>{"Demo first 0 max 2147483647 count 0 columns 1,8 sort -"}, Lists());
  ASSERT_EQ(3u, Rows().size());
  const std::string id = Rows()[0].substr(0, Rows()[0].find('\t'));
  EXPECT_EQ(15u, id.size());
  EXPECT_EQ(id + "\tfirst \t", Rows()[0]);
  pane_.hints.clear();
  doc_->MoveColumn(1, 0);
  EXPECT_EQ("1|2|8|1|", Profile("ColumnOrder", "localhost<Demo>"));
  EXPECT_EQ(std::vector<LPARAM>{CMDIFormDoc::kHintColumnMoved}, pane_.hints);
  EXPECT_EQ("first \t" + id + "\t", Rows()[0]);
  // A new window takes the stored order.
  pane_.hints.clear();
}

TEST_F(FormDocSearchTest, RowTextsOfMissingLongAndMultiLineValues)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo("field 536870913 char Notes\nfield 536870914 real Ratio\n")));
  const CZQEntryListFieldList columns =
      MakeColumns({{536870913, 5, "|"}, {8, 3, "\\t"}, {536870914, 10, ""}, {999, 4, "/"}});
  CZQFieldValueList values;
  CZQFieldValueStruct notes;
  notes.SetFieldId(536870913);
  notes.GetValue().SetChar("a\r\nb");
  values.Add(notes);
  CZQFieldValueStruct summary;
  summary.SetFieldId(8);
  summary.GetValue().SetChar("longer");
  values.Add(summary);
  CGNString text;
  std::vector<int> widths;
  doc_->FormatEntryRow(columns, values, text, widths);
  // Line ends blank, a long value stays whole, a missing one is cut to its
  // width, a real value missing from the row is "<INTERR>" too.
  EXPECT_STREQ("a  b |longer\t<INTERR>  <INT/", text);
  EXPECT_EQ((std::vector<int>{5, 6, 10, 4}), widths);
}

TEST_F(FormDocSearchTest, RealsWithoutPrecisionShowSixDecimals)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo("field 536870914 real Ratio\nprecision -1\n")));
  CCSFieldInstance* pInstance = doc_->GetSchema()->FindFieldInstance(536870914);
  ASSERT_TRUE(pInstance);
  CZQValueStruct value;
  value.SetReal(2.5);
  CGNString text;
  doc_->FormatValue(pInstance->GetField(), value, text);
  EXPECT_STREQ("2.500000", text);
}

}  // namespace formdocsearchtest

namespace formdocsearchtest {

std::string AlertForm(const std::string& extra = "")
{
  return "form Demo\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "field 1 char Request ID\nfield 3 time Created\nfield 4 char Assignee\nfield 7 selection Status\n"
         "names Unread|Read\nfield 8 char Summary\nfield 701 char Text\nfield 702 char Priority\n"
         "field 703 char Server\nfield 704 char Source\nfield 705 char Form\n" +
         extra + "entry\n7 0\n8 one\n703 @\nentry\n7 1\n8 two\n703 elsewhere\n";
}

TEST_F(FormDocSearchTest, AlertsSearchEveryReachableServerWithFixedColumns)
{
  ASSERT_NO_FATAL_FAILURE(Open(AlertForm()));
  CZQServer* pSecond = AddConnection("127.0.0.1");
  ASSERT_TRUE(pSecond);
  pSecond->SetTcpPort(server_.port());
  ASSERT_TRUE(doc_->QueryAlerts({{"Demo", "localhost"}, {"Demo", "down"}, {"Demo", "127.0.0.1"}}, CFieldIdTextList(),
                                CGNString(""), 1));
  EXPECT_TRUE(pane_.alert);
  EXPECT_TRUE(doc_->IsMultiServer());
  const std::string listing = "Demo first 0 max 2147483647 count 0 columns 7,705,4,3,704,702,701,703 sort -";
  EXPECT_EQ((std::vector<std::string>{listing, listing}), Lists());
  EXPECT_STREQ("localhost; down; 127.0.0.1", doc_->GetServerName().GetName());
  ASSERT_EQ(4, doc_->GetEntries().GetCount());
  ASSERT_EQ(4, doc_->GetValues().GetCount());
  // "@" names the server the row came from; other servers' names stay.
  std::vector<std::string> servers;
  for (int r = 0; r < doc_->GetValues().GetCount(); ++r) {
    CZQFieldValueList& values = doc_->GetValues().GetItem(r)->GetValues();
    for (int v = 0; v < values.GetCount(); ++v)
      if (values.GetItem(v)->GetFieldId() == 703)
        servers.push_back(values.GetItem(v)->GetValue().GetCharValue());
  }
  EXPECT_EQ((std::vector<std::string>{"localhost", "elsewhere", "127.0.0.1", "elsewhere"}), servers);
  // Merged positions map back to (server, position); the unreachable
  // server has no rows.
  static const struct {
    int index, server, position;
  } kCases[] = {{0, 0, 0}, {1, 0, 1}, {2, 2, 0}, {3, 2, 1}, {4, -1, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    int nPosition = -1;
    EXPECT_EQ(c.server, doc_->MapAlertIndex(c.index, nPosition));
    if (c.server >= 0) {
      EXPECT_EQ(c.position, nPosition);
    }
  }
  EXPECT_EQ(std::vector<LPARAM>{CMDIFormDoc::kHintResults}, pane_.hints);
  EXPECT_TRUE(answers_.shown.empty());
  EXPECT_EQ(CString("MultiServer<Demo>"), doc_->GetColumnKey());
  // The alert list's widths have their own default.
  std::vector<WORD> widths;
  ASSERT_TRUE(doc_->LoadColumnWidths(widths));
  EXPECT_EQ((std::vector<WORD>{20, 20, 30, 175, 525, 135, 135, 90}), widths);
}

TEST_F(FormDocSearchTest, AlertsOnNoReachableServerSay5511)
{
  ASSERT_NO_FATAL_FAILURE(Open(AlertForm()));
  EXPECT_FALSE(doc_->QueryAlerts({{"Demo", "down"}}, CFieldIdTextList(), CGNString(""), 1));
  EXPECT_EQ(std::vector<std::string>{"Could not query alerts for any server"}, app_.boxes);
  EXPECT_TRUE(Lists().empty());
}

TEST_F(FormDocSearchTest, AlertsTakeTheAdminOverrideSearch)
{
  CZQNamedSearchList searches;
  searches.AddCopy(CZQNamedSearch("ADMIN_OVERRIDE", "", CZQQualifier()));
  CGNString text;
  ASSERT_EQ(1, searches.ToText(text));
  ASSERT_NO_FATAL_FAILURE(Open(AlertForm("formprop 212 " + std::string(text) + "\n")));
  // The window's own criteria match nothing; the override takes them all.
  CFieldIdTextList qbe;
  qbe.AddItem(CZQInternalId(8), CGNString("nothing like it"));
  ASSERT_TRUE(doc_->QueryAlerts({{"Demo", "localhost"}}, qbe, CGNString(""), 1));
  EXPECT_EQ(2, doc_->GetEntries().GetCount());
  EXPECT_EQ(0, doc_->GetQbe().GetCount());
}

TEST_F(FormDocSearchTest, AnEmptyChunkAfterARefreshStepsBackOnce)
{
  ASSERT_NO_FATAL_FAILURE(Open(Demo()));
  SetColumns({{8, 5, ""}});
  pane_.chunkSize = 2;
  ASSERT_TRUE(Search());
  // The requests went away under the shown chunk.
  pane_.chunkStart = 4;
  EXPECT_TRUE(doc_->Refresh(false));
  EXPECT_EQ((std::vector<std::string>{"Demo first 0 max 2 count 1 columns 8 sort -",
                                      "Demo first 4 max 2 count 1 columns 8 sort -",
                                      "Demo first 2 max 2 count 1 columns 8 sort -"}),
            Lists());
  EXPECT_EQ(2, pane_.chunkStart);
  EXPECT_EQ(1, doc_->GetEntries().GetCount());
  EXPECT_EQ(1, doc_->GetResultIds().GetCount());
}

}  // namespace formdocsearchtest

// The application-list field over a form window of the session, logged in
// to two servers of version 6 and one of version 5: the XML document read
// back through the DOM, the page the built-in style sheet makes of it, the
// servers and applications field 1576 and the command line name, screen
// reader labels, the guides kept with the form's definition, the style
// sheet file, the keyword given twice, a refresh after a server logged
// out, a failing server, the status bar, and the page in the browser's
// text fallback with a link that opens its form. Screenshot: applist.png.
#include <gtest/gtest.h>

#include <commctrl.h>
#include <direct.h>

#include "afxbars.h"
#include "afxframe.h"
#include "afxhtmltext.h"
#include "applisttest.h"
#include "csfactry.h"
#include "fieldhost.h"
#include "qdksession.h"
#include "usrviewsym.h"
#include "viewdisp.h"
#include "viewres.h"
#include "zwutlshot.h"

namespace applisttests {

using applisttest::AppListTest;
using applisttest::ReadDocument;

std::string Narrow(const std::wstring& w) { return applisttest::Narrow(w.data(), UINT(w.size())); }

std::string Page(UsrAppListSymbol* list)
{
  CGNString page;
  EXPECT_TRUE(list->TransformToHtml(page));
  return static_cast<const char*>(page);
}

// The page's links as "<text> -> <call>(<args>)".
std::vector<std::string> Links(const std::string& html)
{
  std::string text;
  std::vector<CHtmlTextLink> links;
  AfxHtmlToText(html, text, links);
  std::vector<std::string> out;
  for (const CHtmlTextLink& l : links) {
    std::string line = l.text + " -> " + l.call + "(";
    for (size_t i = 0; i < l.args.size(); ++i)
      line += (i ? ", " : "") + l.args[i];
    out.push_back(line + ")");
  }
  return out;
}

TEST_F(AppListTest, TheDocumentOfTheServersApplications)
{
  StartServers();
  UsrAppListSymbol* list = AddList();
  EXPECT_TRUE(list->SetValueText(kAppListKeyword));
  EXPECT_TRUE(list->IsLoaded());
  const std::string home = home_.path();
  EXPECT_EQ(Narrow(list->GetXmlText()).rfind("<?xml version='1.0' encoding='windows-1252'?>", 0), 0u);
  const std::vector<std::string> lines = ReadDocument(list->GetXmlText());
  EXPECT_EQ(lines[0].rfind("?xml version=", 0), 0u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{
                "appFieldContent",
                "  applications",
                "    application label=Sales name=Sales server=127.0.0.1 serverEncoded=127.0.0.1",
                "      formCommand label=New Order name=NewOrder nameEncoded=NewOrder mode=new",
                "      formCommand label=Find Orders name=FindOrder nameEncoded=FindOrder mode=search",
                // One item for both runs of the application.
                "    application label=Support name=Support server=127.0.0.1 serverEncoded=127.0.0.1",
                "      entryPointCommand label=Triage Calls name=Triage nameEncoded=Triage",
                "      formCommand label= name=New's nameEncoded=New\\'s mode=new",
                "      entryPointCommand label=Escalate name=Escalate nameEncoded=Escalate",
                "    application label= name= server=127.0.0.1 serverEncoded=127.0.0.1",
                "      formCommand label=New Order name=LooseNew nameEncoded=LooseNew mode=new",
                "      entryPointCommand label= name=Intake nameEncoded=Intake",
                "    application label=Sales name=Sales server=127.1 serverEncoded=127.1",
                "      formCommand label=New Order name=NewOrder nameEncoded=NewOrder mode=new",
                "    application label=Billing name=Billing server=127.1 serverEncoded=127.1",
                "      formCommand label=Odd One name=Odd'\"\\\r\nOne nameEncoded=Odd\\'\\\"\\\\\\r\\nOne mode=search",
                "  stylesheet name=" + home + "\\appfield.css",
            }));
  // Every server of version 6 asked once for all applications, with the
  // reference type 1 and no view tag; the version 5 server never.
  EXPECT_EQ(Asked(1), std::vector<std::string>{"wanted 87 since 0 apps 0 types 1 tag - 1 0"});
  EXPECT_EQ(Asked(2).size(), 1u);
  EXPECT_TRUE(Asked(3).empty());
  // The field holds the page.
  EXPECT_NE(Text(Field(pDoc_, 1575)).find("HomeListAppTable"), std::string::npos);
}

TEST_F(AppListTest, ThePageSortsTheApplicationsAndCallsTheClient)
{
  StartServers();
  UsrAppListSymbol* list = AddList();
  const std::string html = Page(list);
  // The transform's charset is the locale's.
  EXPECT_EQ(html.find("UTF-16"), std::string::npos) << html;
  EXPECT_NE(html.find("charset=windows-1252"), std::string::npos) << html;
  EXPECT_NE(html.find("href=\"" + home_.path() + "\\appfield.css\""), std::string::npos) << html;
  // Sorted by label; the empty label of the entry points of no application
  // comes first, with the first application's class; equal labels name
  // their servers.
  std::string text;
  std::vector<CHtmlTextLink> links;
  AfxHtmlToText(html, text, links);
  EXPECT_NE(text.find("Billing\nOdd One\nSales [127.0.0.1]\nNew Order\nFind Orders\nSales [127.1]\nNew Order\nSupport\n"),
            std::string::npos)
      << text;
  EXPECT_NE(html.find("HomeListAppFirstStyle"), std::string::npos);
  EXPECT_LT(html.find("HomeListAppFirstStyle"), html.find("Billing"));
  EXPECT_EQ(Links(html), (std::vector<std::string>{
                             "New Order -> zqInvokeForm(127.0.0.1, LooseNew, new)",
                             "Intake -> zqInvokeEntryPoint(127.0.0.1, Intake)",
                             "Odd One -> zqInvokeForm(127.1, Odd'\"\\rnOne, search)",
                             "New Order -> zqInvokeForm(127.0.0.1, NewOrder, new)",
                             "Find Orders -> zqInvokeForm(127.0.0.1, FindOrder, search)",
                             "New Order -> zqInvokeForm(127.1, NewOrder, new)",
                             "Triage Calls -> zqInvokeEntryPoint(127.0.0.1, Triage)",
                             "New's -> zqInvokeForm(127.0.0.1, New's, new)",
                             "Escalate -> zqInvokeEntryPoint(127.0.0.1, Escalate)",
                         }));
  EXPECT_NE(html.find("onclick=\"zqInvokeForm('127.0.0.1', 'New\\'s', 'new')\""), std::string::npos) << html;
}

TEST_F(AppListTest, WithoutApplicationsTheEmptyMessage)
{
  UsrAppListSymbol* list = AddList();
  ASSERT_TRUE(list->SetValueText(kAppListKeyword));
  const std::vector<std::string> lines = ReadDocument(list->GetXmlText());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{"appFieldContent", "  applications",
                                      "  emptyContent message=No applications or entry points",
                                      "  stylesheet name=" + home_.path() + "\\appfield.css"}));
  std::string text;
  std::vector<CHtmlTextLink> links;
  AfxHtmlToText(Page(list), text, links);
  EXPECT_NE(text.find("No applications or entry points"), std::string::npos) << text;
  EXPECT_TRUE(links.empty());
}

TEST_F(AppListTest, AHomeFolderOutsideAsciiReachesTheLinkDecoded)
{
  const std::string home = home_.path() + "\\Caf\xe9 & co";
  ASSERT_EQ(_mkdir(home.c_str()), 0);
  qdk_->GetWorkspace()->SetHomeDirectory(CGNString(home.c_str()));
  UsrAppListSymbol* list = AddList();
  const std::string html = Page(list);
  EXPECT_NE(html.find("href=\"" + home_.path() + "\\Caf\xe9 &amp; co\\appfield.css\""), std::string::npos) << html;
}

TEST_F(AppListTest, TheFilterFieldNamesServersAndApplications)
{
  StartServers();
  static const struct {
    const char* filter;
    size_t asked1, asked2;
    std::vector<std::string> apps;
  } kCases[] = {
      {"srv1, srv2.Sales", 1, 1,
       {"127.0.0.1 Sales Sales: NewOrder 3, FindOrder 2", "127.0.0.1 Support : Triage 1, New's 3, Escalate 1",
        "127.0.0.1  : LooseNew 3, Intake 1", "127.1 Sales Sales: NewOrder 3"}},
      // A server of version 5 and an unknown one are dropped.
      {"srv3, nosuch, SRV2 . Billing ", 0, 1, {"127.1 Billing Billing: Odd'\"\\\r\nOne 2"}},
      {"nosuch", 0, 0, {}},
  };
  UsrAppListSymbol* list = AddList();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.filter);
    const size_t before1 = Asked(1).size(), before2 = Asked(2).size();
    Field(pDoc_, 1576).SetValueFromText(c.filter, 1);
    list->Refresh();
    EXPECT_EQ(Asked(1).size() - before1, c.asked1);
    EXPECT_EQ(Asked(2).size() - before2, c.asked2);
    EXPECT_EQ(Describe(list->GetApplicationList()), c.apps);
  }
  // Only the applications named are asked of srv2.
  ASSERT_FALSE(Asked(2).empty());
  EXPECT_EQ(Asked(2).back(), "wanted 87 since 0 apps 1 types 1 tag - 1 0");
}

TEST_F(AppListTest, EscapedSeparatorsHoldWhileParsing)
{
  UsrAppListSymbol* list = AddList();
  CGNStringList servers, pairs;
  EXPECT_FALSE(list->ReadServerFilter(servers, pairs));
  Field(pDoc_, 1576).SetValueFromText("srv\\.x, a\\,b.App\\.1, srv\\.x", 1);
  ASSERT_TRUE(list->ReadServerFilter(servers, pairs));
  ASSERT_EQ(servers.GetCount(), 2);
  EXPECT_STREQ(*servers.GetItem(0), "srv.x");
  EXPECT_STREQ(*servers.GetItem(1), "a\x02" "b");
  ASSERT_EQ(pairs.GetCount(), 1);
  EXPECT_STREQ(*pairs.GetItem(0), "a\x02" "b.App\x01" "1");

  // The server named srv.x is kept as srv: only the connection of that
  // name is asked.
  TestServer other;
  ASSERT_TRUE(other.StartWithState(11, LoginFixture() + "info 4 char 6.0.0\ninfo 48 char srv.x\ninfo 49 char srv\n" +
                                           applisttest::kSrv3))
      << other.error();
  Connect("127.0.0.1", other.port());
  Field(pDoc_, 1576).SetValueFromText("srv\\.x", 1);
  list->Refresh();
  EXPECT_EQ(other.OutputLines("125 ").size(), 1u);
  EXPECT_EQ(Describe(list->GetApplicationList()), std::vector<std::string>{"127.0.0.1 Legacy Legacy label: Old 3"});
  other.Stop();
}

TEST_F(AppListTest, TheCommandLineApplicationWhenItsPropertyIsSet)
{
  StartServers();
  app_.SetCommandLineApplication("Sales", "srv2");
  for (bool set : {true, false}) {
    SCOPED_TRACE(set);
    CZQApplication application;
    application.SetName("Sales");
    application.SetEnabled(!set);
    ZQAppCache::Get().Take(application, "srv2");
    UsrAppListSymbol* list = AddList();
    const size_t before1 = Asked(1).size();
    list->SetValueText(kAppListKeyword);
    EXPECT_EQ(Asked(1).size() - before1, set ? 0u : 1u);
    ASSERT_FALSE(Asked(2).empty());
    EXPECT_EQ(Asked(2).back(), set ? "wanted 87 since 0 apps 1 types 1 tag - 1 0"
                                   : "wanted 87 since 0 apps 0 types 1 tag - 1 0");
  }
}

TEST_F(AppListTest, ScreenReaderLabelsNameApplicationAndServer)
{
  StartServers();
  SetPreference("AccessibleMode", "2");
  UsrAppListSymbol* list = AddList();
  ASSERT_TRUE(list->SetValueText(kAppListKeyword));
  const std::vector<std::string> lines = ReadDocument(list->GetXmlText());
  EXPECT_EQ(lines[4], "      formCommand label=Sales on 127.0.0.1, New Order name=NewOrder nameEncoded=NewOrder mode=new");
  EXPECT_EQ(lines[8], "      formCommand label=Support on 127.0.0.1, New's name=New's nameEncoded=New\\'s mode=new");
  EXPECT_EQ(lines[11], "      formCommand label=on 127.0.0.1, New Order name=LooseNew nameEncoded=LooseNew mode=new");
}

TEST_F(AppListTest, GuideEntryPointsJoinTheFormsGuidesOnce)
{
  StartServers();
  UsrAppListSymbol* list = AddList();
  ASSERT_TRUE(list->SetValueText(kAppListKeyword));
  CCSSchemaDef* definition =
      qdk_->GetSchemaFactory()->GetList().FindSchema("Home", "localhost", "", false, false, false, nullptr);
  ASSERT_NE(definition, nullptr);
  CZQContainer* triage = definition->FindContainer(CGNString("Triage"));
  ASSERT_NE(triage, nullptr);
  EXPECT_NE(definition->FindContainer(CGNString("Intake")), nullptr);
  EXPECT_EQ(definition->FindContainer(CGNString("NewOrder")), nullptr);
  list->Refresh();
  EXPECT_EQ(definition->FindContainer(CGNString("Triage")), triage);
}

TEST_F(AppListTest, OtherTextsAndTheKeywordAgainChangeNothing)
{
  StartServers();
  UsrAppListSymbol* list = AddList();
  ASSERT_TRUE(list->SetValueText(kAppListKeyword));
  const std::wstring xml = list->GetXmlText();
  for (const char* text : {"<p>other</p>", "application_list_field", kAppListKeyword}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(list->SetValueText(text));
    EXPECT_EQ(Asked(1).size(), 1u);
    EXPECT_TRUE(list->GetXmlText() == xml);
    EXPECT_STRNE(list->GetValueText(), text);
  }
}

TEST_F(AppListTest, TheStyleSheetFileIsWrittenOnlyWhenMissing)
{
  const std::string path = home_ / "appfield.css";
  AddList();
  const std::string rules = ReadAll(path);
  EXPECT_EQ(rules, static_cast<const char*>(LoadTextResource(IDR_APPFIELD_CSS)));
  EXPECT_NE(rules.find(".HomeListAppStyle\n{\n  font-family: MS Sans Serif;\n  font-size: 8pt;\n  font-weight: bold;\n"
                       "  padding-top: 7;\n}"),
            std::string::npos);
  WriteAll(path, "BODY { color: red }");
  AddList(RECT{10, 200, 290, 260});
  EXPECT_EQ(ReadAll(path), "BODY { color: red }");
  DeleteFileA(path.c_str());
  AddList(RECT{10, 270, 290, 330});
  EXPECT_EQ(ReadAll(path), rules);
}

TEST_F(AppListTest, ARefreshAfterALogoutShowsTheNewList)
{
  StartServers();
  UsrAppListSymbol* list = AddList();
  ASSERT_TRUE(list->SetValueText(kAppListKeyword));
  EXPECT_EQ(list->GetApplicationList().GetCount(), 5);
  Disconnect("127.1");
  // The workflow's command reaches the field through the session.
  CQDKSession session(nullptr, 7, nullptr, 1, 1);
  session.RefreshHomeField(pDoc_->GetSchema()->GetFieldInstances());
  EXPECT_EQ(Describe(list->GetApplicationList()),
            (std::vector<std::string>{"127.0.0.1 Sales Sales: NewOrder 3, FindOrder 2",
                                      "127.0.0.1 Support : Triage 1, New's 3, Escalate 1", "127.0.0.1  : LooseNew 3, Intake 1"}));
  EXPECT_TRUE(list->IsLoaded());
  EXPECT_EQ(Narrow(list->GetXmlText()).find("127.1"), std::string::npos);
}

TEST_F(AppListTest, AFailingServerShowsTheErrorAndNoPage)
{
  StartServers("fail 125 8800\n");
  UsrAppListSymbol* list = AddList();
  qdk_->calls.clear();
  EXPECT_TRUE(list->SetValueText(kAppListKeyword));
  EXPECT_FALSE(list->IsLoaded());
  EXPECT_TRUE(list->GetXmlText().empty());
  EXPECT_EQ(list->GetContentKind(), ViewSymbol::kEmpty);
  EXPECT_TRUE(IsNull(Field(pDoc_, 1575)));
  // Shown as an error through the session, nothing else.
  EXPECT_EQ(qdk_->calls, (std::vector<std::string>{
                             "HandleConnectedElsewhere 1",
                             "ShowMessage 2 \r\nError generating application list field content. (ZQERR 1900)"}));
  // A build again starts afresh: srv1's applications once, not twice.
  EXPECT_FALSE(list->BuildApplicationList());
  EXPECT_EQ(list->GetApplicationList().GetCount(), 3);
}

TEST_F(AppListTest, TheStatusBarStaysEmpty)
{
  class StatusFrame : public CFrameWnd {
  public:
    void PostNcDestroy() override {}
    CStatusBar status;
  } frame;
  ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), "main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 100), nullptr,
                             0));
  static const UINT kPanes[] = {ID_SEPARATOR};
  ASSERT_TRUE(frame.status.Create(&frame) && frame.status.SetIndicators(kPanes, 1));
  frame.AddControlBar(&frame.status);
  app_.m_pMainWnd = &frame;
  auto* view = new UsrViewSymbol(view_, view_->GetSymbolList(), RECT{10, 10, 100, 100}, 0, 0);
  auto* display =
      new UsrDisplaySymbol(view_, view_->GetSymbolList(), RECT{110, 10, 200, 100}, "dash.example.com", 0, 0);
  view_->GetSymbolList()->AddChild(view);
  view_->GetSymbolList()->AddChild(display);
  UsrAppListSymbol* list = AddList(RECT{210, 10, 290, 100});
  ViewSymbol* fields[] = {view, display, list};
  for (ViewSymbol* field : fields) {
    SCOPED_TRACE(field->GetKind());
    frame.SetMessageText("Done");
    ASSERT_EQ(frame.status.GetPaneText(0).str(), "Done");
    field->OnStatusTextChange("http://example.com/page");
    EXPECT_EQ(frame.status.GetPaneText(0).str(), "");
  }
  EXPECT_TRUE(list->IsKindOf(RUNTIME_CLASS(ViewSymbol)));
  EXPECT_TRUE(display->IsKindOf(RUNTIME_CLASS(DisplaySymbol)));
  app_.m_pMainWnd = nullptr;
  frame.DestroyWindow();
}

// Records the page calls that reach the form window.
LRESULT CALLBACK RecordPageCalls(HWND window, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data)
{
  if (msg == WM_VIEW_INVOKE_FORM) {
    auto* r = reinterpret_cast<ViewInvokeFormRecord*>(wp);
    reinterpret_cast<std::vector<std::string>*>(data)->push_back(std::string(r->server) + " " +
                                                                 static_cast<const char*>(r->form) + " " +
                                                                 std::to_string(r->mode) + " " +
                                                                 std::to_string(r->fromApplications));
    return 1;
  }
  return DefSubclassProc(window, msg, wp, lp);
}

TEST_F(AppListTest, TheTextFallbackListsTheEntryPointsAndOpensAForm)
{
  StartServers();
  UsrAppListSymbol* list = AddList(RECT{10, 10, 290, 390});
  ::MoveWindow(::GetParent(view_->m_hWnd), 0, 0, 340, 460, TRUE);
  ::MoveWindow(view_->m_hWnd, 0, 0, 300, 400, TRUE);
  ASSERT_TRUE(list->SetValueText(kAppListKeyword));
  CHtmlTextPane* pane = nullptr;
  for (DWORD start = GetTickCount(); !pane && GetTickCount() - start < 8000; Sleep(20)) {
    fieldhost::Pump();
    if (CHtmlTextPane* p = list->GetTextPane(); p && p->IsWindowVisible())
      pane = p;
  }
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(list->GetNavigationCount(), 1);
  ASSERT_EQ(pane->GetLinks().size(), 9u);
  EXPECT_EQ(pane->GetLinks()[3].text, "New Order");
  ::RedrawWindow(list->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  fieldhost::Pump();
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(list->m_hWnd, "applist.bmp", &colours));
  EXPECT_GT(colours, 2);

  // A click on New Order of Sales on srv1 asks the form window for the
  // form, in new mode, from the list.
  std::vector<std::string> calls;
  ASSERT_TRUE(SetWindowSubclass(view_->m_hWnd, RecordPageCalls, 1, reinterpret_cast<DWORD_PTR>(&calls)));
  RECT r = pane->GetLinkRect(3);
  SendMessageA(pane->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  RemoveWindowSubclass(view_->m_hWnd, RecordPageCalls, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"127.0.0.1 NewOrder 3 1"});
  // Following a link and coming back: the list is the first page again.
  list->OnDocumentComplete("http://example.com/elsewhere");
  EXPECT_EQ(list->GetNavigationCount(), 1);
}

}  // namespace applisttests

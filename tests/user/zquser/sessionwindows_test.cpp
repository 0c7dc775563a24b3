// The session's window services on the program's windows against the test
// server: the current window with dialog forms running, the window lists
// and views of each session, hidden windows and dialogs, saving by mode,
// opening by type with entry ids, field texts and searches, the registry
// of windows by name, closing windows (another session's stay; every
// closed window's workflow stops), searches and requests into new or given
// windows, the error dialog with details, the home-page form's dialogs
// and the hidden forms of an administrator's form list. Runs leave
// sessionwindows_open.bmp in the scratch folder (sessionwindows_open.png
// beside this file is such, converted), sessionwindows_results.bmp (a
// results window opened from outside), sessionwindows_dialog.bmp (a dialog
// form the session runs) and sessionwindows_details.bmp (the error dialog
// with details; its .png is beside this file too).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "childframe.h"
#include "csalengine.h"
#include "csdlgrequest.h"
#include "ctltest.h"
#include "csguide.h"
#include "csmacrec.h"
#include "csmacsearch.h"
#include "cspref.h"
#include "csschema.h"
#include "dlgschema.h"
#include "formhost.h"
#include "formviews.h"
#include "formview.h"
#include "objectopener.h"
#include "objlistitem.h"
#include "qdkdialog.h"
#include "sessionwndtest.h"
#include "zfcentry.h"
#include "zfclist.h"
#include "zfcopenwnd.h"
#include "zfcqual.h"
#include "zquserres.h"

namespace sessionwindowstest {

using formframetest::During;
using sessionwndtest::FieldTextOf;
using sessionwndtest::SessionWindowTest;

class SessionWindowsTest : public SessionWindowTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Tickets\nfield 1 char Request ID\nfield 8 char Title\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           "entry\n8 first ticket\nentry\n8 second ticket\n"
           "form Pick\nkind 4\nfield 1 char Request ID\nfield 8 char Choice\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           // The server's home-page form (server information item 189).
           "form Home Form\nfield 1 char Request ID\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           // A guide of Tickets.
           "container Triage 1 owner=2:Tickets\n" +
           ExtraServer();
  }
  virtual std::string ExtraServer() const { return ""; }
  void TearDown() override
  {
    formframetest::ClearSteps();
    SessionWindowTest::TearDown();
  }
  static std::vector<std::string> Ids(CZQEntryIdList& ids)
  {
    std::vector<std::string> out;
    for (int i = 0; i < ids.GetCount(); ++i) {
      CGNString text;
      ids.GetItem(i)->ToText(text);
      out.push_back(static_cast<const char*>(text));
    }
    return out;
  }
  std::vector<std::string> Messages(CZQStatusList& status)
  {
    std::vector<std::string> out;
    for (int i = 0; i < status.GetCount(); ++i) {
      const char* pszText = status.GetItem(i)->GetMessageText();
      out.push_back(std::to_string(status.GetItem(i)->GetMessageNum()) + " " + (pszText ? pszText : ""));
    }
    return out;
  }
};

// The frame of the session's current window (a dialog's while one runs).
CWnd* CurrentFrame(CQDKSession& session)
{
  CQDKSchemaAdapter* pWindow = AsQdkAdapter(session.GetCurrentWindow());
  return pWindow && pWindow->GetView() ? pWindow->GetView()->GetParentFrame() : nullptr;
}

TEST_F(SessionWindowsTest, CurrentWindowIsTheNewestDialogThenTheFirstAgain)
{
  CQDKSchemaAdapter* pOpener = OpenIn(*session_, "Requests1", 2);
  ASSERT_TRUE(pOpener) << StatusText();
  EXPECT_EQ(pOpener, session_->GetCurrentWindow());
  CDialogWindowRequest first;
  first.pCaller = pOpener;
  first.server = "localhost";
  first.form = "Pick";
  first.bCloseBox = true;
  first.title = "from Requests1";
  std::vector<CSchemaAdapter*> seen;
  std::vector<int> modes;
  std::string caption;
  bool bMainEnabled = true, bSecondRan = false;
  During({[&] {
            seen.push_back(session_->GetCurrentWindow());
            modes.push_back(session_->GetCurrentWindowMode());
            if (CWnd* pFrame = CurrentFrame(*session_)) {
              char text[128] = "";
              ::GetWindowTextA(pFrame->m_hWnd, text, sizeof text);
              caption = text;
              EXPECT_TRUE(ctltest::Shot(pFrame->m_hWnd, "sessionwindows_dialog.bmp"));
            }
            bMainEnabled = ::IsWindowEnabled(frame_->m_hWnd) != FALSE;
            return 10;
          },
          [&] {
            // The second dialog, opened from the first, runs from the next
            // step's timer.
            formframetest::Steps() = {[&] {
                                        seen.push_back(session_->GetCurrentWindow());
                                        CurrentFrame(*session_)->PostMessage(WM_CLOSE);
                                        return 100;
                                      },
                                      [&] {
                                        seen.push_back(session_->GetCurrentWindow());
                                        CurrentFrame(*session_)->PostMessage(WM_CLOSE);
                                        return 0;
                                      }};
            SetTimer(nullptr, 0, 50, formframetest::RunStep);
            CDialogWindowRequest second = first;
            second.pCaller = seen[0];
            bSecondRan = session_->RunDialogWindow(second);
            return 0;
          }});
  EXPECT_TRUE(session_->RunDialogWindow(first));
  EXPECT_TRUE(bSecondRan);
  ASSERT_EQ(3u, seen.size());
  EXPECT_NE(nullptr, seen[0]);
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(pOpener, seen[0]);
  EXPECT_EQ(seen[0], seen[2]);
  EXPECT_EQ((std::vector<int>{5}), modes);
  EXPECT_EQ("Pick (localhost)", caption);
  EXPECT_FALSE(bMainEnabled);
  EXPECT_TRUE(::IsWindowEnabled(frame_->m_hWnd));
  EXPECT_EQ(0, session_->GetDialogList().GetCount());
  EXPECT_EQ(pOpener, session_->GetCurrentWindow());
  // A request without the window it comes from runs nothing.
  CDialogWindowRequest orphan = first;
  orphan.pCaller = nullptr;
  EXPECT_FALSE(session_->RunDialogWindow(orphan));
}

TEST_F(SessionWindowsTest, ListsAndViewsOfEachSession)
{
  other_ = NewQdkSession(0);
  CQDKSchemaAdapter* pSubmit = OpenIn(*session_, "Requests1", 1);
  CQDKSchemaAdapter* pSearch = OpenIn(*session_, "Requests2", 2);
  CQDKSchemaAdapter* pOther = OpenIn(*other_, "Requests2", 1);
  ASSERT_TRUE(pSubmit && pSearch && pOther) << StatusText();
  static const struct {
    const char* list;
    bool other;
    void (CQDKSession::*get)(CGNList&);
    std::vector<int> expected;  // 0 submit, 1 search, 2 the other session's
  } kCases[] = {{"all", false, &CQDKSession::GetFormWindows, {0, 1}},
                {"search", false, &CQDKSession::GetSearchWindows, {1}},
                {"submit", false, &CQDKSession::GetSubmitWindows, {0}},
                {"other's all", true, &CQDKSession::GetFormWindows, {2}},
                {"other's search", true, &CQDKSession::GetSearchWindows, {}}};
  CSchemaAdapter* windows[] = {pSubmit, pSearch, pOther};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.list);
    CGNList list;
    ((c.other ? *other_ : *session_).*c.get)(list);
    std::vector<CSchemaAdapter*> expected;
    for (int i : c.expected)
      expected.push_back(windows[i]);
    // The application lists its windows from the top of the stacking order.
    std::vector<CSchemaAdapter*> got = Windows(list);
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, got);
  }
  std::vector<CMDISchemaView*> views;
  GetFormViews()->GetOpenViews(views);
  EXPECT_EQ(2u, views.size());
  GetFormViews()->GetViewsOfSession(views, other_.get());
  EXPECT_EQ((std::vector<CMDISchemaView*>{pOther->GetView()}), views);
  // The active window is the one opened last.
  EXPECT_EQ(pOther, GetFormViews()->GetActiveSchemaAdapter());
  EXPECT_TRUE(session_->IsSessionWindow(pSubmit));
  EXPECT_FALSE(session_->IsSessionWindow(pOther));
}

TEST_F(SessionWindowsTest, AHiddenWindowShowsNoDialogsUntilShown)
{
  other_ = NewQdkSession(0);
  CQDKSchemaAdapter* pWindow = OpenIn(*other_, "Requests1", 1);
  ASSERT_TRUE(pWindow) << StatusText();
  CFrameWnd* pFrame = pWindow->GetView()->GetParentFrame();
  pFrame->ShowWindow(SW_HIDE);
  EXPECT_FALSE(other_->MayShowDialogs(nullptr));
  EXPECT_FALSE(other_->MayShowDialogs(pWindow));
  CZQStatusList status;
  status.AddMessage(IDS_MSG_WRONG_FORM_MODE, 2);
  EXPECT_EQ(0, other_->ShowStatusList(status, pWindow));
  CZQValueListList rows;
  EXPECT_EQ(0, other_->ShowSqlPickList(rows, pWindow));
  CZQEntryListList entries;
  EXPECT_EQ(0, other_->ShowEntryPickList(entries, pWindow));
  EXPECT_EQ(3, other_->ShowMessage("not shown", 2));
  // A dialog shown here would wait for a person: the step closes it and
  // tells.
  bool bDetailsShown = false;
  During({[&] {
    if (HWND hPopup = GetLastActivePopup(frame_->m_hWnd); hPopup != frame_->m_hWnd) {
      bDetailsShown = true;
      PostMessageA(hPopup, WM_COMMAND, IDOK, 0);
    }
    return 0;
  }});
  other_->ShowErrorWithDetails("Something Occurred", "The action failed.", "Press Details.", "line 1", 2);
  mainframetest::Pump(100);
  EXPECT_FALSE(bDetailsShown);
  // Shown, the window and the session may show dialogs; the status list
  // comes up as the error dialog.
  EXPECT_TRUE(other_->ShowHiddenWindow(pWindow));
  EXPECT_FALSE(other_->ShowHiddenWindow(pWindow));
  EXPECT_TRUE(pFrame->IsWindowVisible());
  EXPECT_TRUE(other_->IsInteractive());
  EXPECT_TRUE(other_->MayShowDialogs(pWindow));
  std::string shownText;
  During({[&] {
    HWND hDialog = GetLastActivePopup(frame_->m_hWnd);
    char text[512] = "";
    EnumChildWindows(
        hDialog,
        [](HWND h, LPARAM lp) -> BOOL {
          char buffer[512];
          GetWindowTextA(h, buffer, sizeof buffer);
          if (strstr(buffer, "current mode"))
            strcpy(reinterpret_cast<char*>(lp), buffer);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(text));
    shownText = text;
    PostMessageA(hDialog, WM_COMMAND, IDOK, 0);
    return 0;
  }});
  EXPECT_EQ(1, other_->ShowStatusList(status, pWindow));
  EXPECT_NE(std::string::npos, shownText.find("Cannot perform this operation in the current mode of the form."))
      << shownText;
  // The error with details comes up in the foreground, not top-most.
  HWND hDialog = nullptr, hForeground = nullptr;
  std::string problem, details;
  LONG_PTR exStyle = -1;
  During({[&] {
    hDialog = GetLastActivePopup(frame_->m_hWnd);
    hForeground = GetForegroundWindow();
    char text[256] = "";
    GetDlgItemTextA(hDialog, IDC_HANDLER_PROBLEM, text, sizeof text);
    problem = text;
    GetDlgItemTextA(hDialog, IDC_HANDLER_DETAILS, text, sizeof text);
    details = text;
    exStyle = GetWindowLongPtrA(hDialog, GWL_EXSTYLE);
    EXPECT_TRUE(ctltest::Shot(hDialog, "sessionwindows_details.bmp"));
    PostMessageA(hDialog, WM_COMMAND, IDOK, 0);
    return 0;
  }});
  other_->ShowErrorWithDetails("Something Occurred", "The action failed.", "Press Details.", "line 1", 2);
  EXPECT_NE(frame_->m_hWnd, hDialog);
  EXPECT_EQ(hDialog, hForeground);
  EXPECT_EQ("The action failed.", problem);
  EXPECT_EQ("line 1", details);
  EXPECT_EQ(0, exStyle & WS_EX_TOPMOST);
}

TEST_F(SessionWindowsTest, TheServersHomePageFormMayAlwaysShowDialogs)
{
  other_ = NewQdkSession(0);
  CQDKSchemaAdapter* pHome = OpenIn(*other_, "Home Form", 1);
  CQDKSchemaAdapter* pOther = OpenIn(*other_, "Requests1", 1);
  ASSERT_TRUE(pHome && pOther) << StatusText();
  for (CQDKSchemaAdapter* pWindow : {pHome, pOther})
    pWindow->GetView()->GetParentFrame()->ShowWindow(SW_HIDE);
  EXPECT_TRUE(other_->MayShowDialogs(pHome));
  EXPECT_FALSE(other_->MayShowDialogs(pOther));
}

// The user is an administrator of the server, which has a hidden form.
class HiddenFormsTest : public SessionWindowsTest {
protected:
  std::string ExtraServer() const override
  {
    return "verifyuser 1 0 0\nform Secret\nhidden\nfield 1 char Request ID\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  }
};

// The form names of the session's list, and the kind the server was asked.
std::pair<std::vector<std::string>, std::string> FormList(CQDKSession& session, TestServer& server)
{
  CZQNameList forms;
  CZQStatusList status;
  EXPECT_TRUE(session.GetFormListOfServer("localhost", forms, status));
  std::vector<std::string> names;
  for (int i = 0; i < forms.GetCount(); ++i)
    names.emplace_back(forms.GetItem(i)->GetName());
  std::sort(names.begin(), names.end());
  const std::vector<std::string> asked = server.OutputLines("11 type");
  return {names, asked.empty() ? "" : asked.back()};
}

TEST_F(HiddenFormsTest, AnAdministratorsFormListHasTheHiddenFormsWhileHisPreferenceSaysSo)
{
  CUserPreferences* pPrefs = session_->GetWorkspace()->GetPreferences();
  ASSERT_TRUE(pPrefs);
  static const struct {
    const char* preference;
    bool hidden;
    const char* asked;
  } kCases[] = {{"1", true, " 1030"}, {"0", false, " 6"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.preference);
    pPrefs->Admin_ShowHiddenSchemas = c.preference;
    const auto [names, asked] = FormList(*session_, server_);
    EXPECT_EQ(c.hidden, std::find(names.begin(), names.end(), "Secret") != names.end());
    EXPECT_EQ(c.asked, asked);
  }
  // No connection to the server: no list.
  CZQNameList forms;
  CZQStatusList status;
  EXPECT_FALSE(session_->GetFormListOfServer("elsewhere", forms, status));
}

TEST_F(SessionWindowsTest, OtherUsersAreNotShownTheHiddenForms)
{
  const auto [names, asked] = FormList(*session_, server_);
  EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "Tickets"));
  EXPECT_EQ(" 6", asked);
}

TEST_F(SessionWindowsTest, QueriesAndRequestsIntoWindows)
{
  // Without a window a search window opens and searches with the values.
  CQDKSchemaAdapter* pWindow = nullptr;
  COpenWindowInfo info;
  info.SetSourceWindow(&pWindow);
  CFieldIdTextList values;
  values.Parse("\0018=second ticket\001", false);
  ASSERT_TRUE(session_->OpenSearchWindowWithQuery("Tickets", "localhost", values, info)) << StatusText();
  ASSERT_TRUE(pWindow);
  // The match shows in modify mode.
  EXPECT_EQ(4, pWindow->GetFormView()->GetWindowMode());
  ASSERT_EQ(1, pWindow->GetDocument()->GetEntries().GetCount());
  // A window given searches again, here with the record's search text.
  pWindow->SetFieldText(8, "");
  CQDKSchemaAdapter* pSame = pWindow;
  COpenWindowInfo again;
  again.SetSourceWindow(&pSame);
  again.SetSearchText("'Title' LIKE \"%ticket\"");
  CFieldIdTextList none;
  ASSERT_TRUE(session_->OpenSearchWindowWithQuery("Tickets", "localhost", none, again));
  EXPECT_EQ(pWindow, pSame);
  EXPECT_EQ(2, pWindow->GetDocument()->GetEntries().GetCount());
  // Requests into a new modify window, and into the window given.
  static const struct {
    bool existing;
    const char* ids;
    const char* title;
  } kCases[] = {{false, "000000000000002", "second ticket"}, {true, "000000000000001", "first ticket"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.ids);
    CQDKSchemaAdapter* pTarget = c.existing ? pWindow : nullptr;
    COpenWindowInfo modify;
    modify.SetSourceWindow(&pTarget);
    CZQEntryIdList ids;
    CZQStatusList status;
    ASSERT_TRUE(CQDKSession::ParseEntryIdText(c.ids, ids, status));
    ASSERT_TRUE(session_->OpenModifyWindowWithEntries("Tickets", "localhost", ids, modify)) << StatusText();
    ASSERT_TRUE(pTarget);
    EXPECT_EQ(c.existing, pTarget == pWindow);
    EXPECT_EQ(4, pTarget->GetFormView()->GetWindowMode());
    EXPECT_EQ(c.title, FieldTextOf(*pTarget, 8));
  }
}

TEST_F(SessionWindowsTest, TheObjectListsItemsOpenFormsAndGuides)
{
  static const struct {
    const char* name;
    int kind;
    int mode;  // 0: nothing opens
    bool guide;
  } kCases[] = {{"Tickets", kObjNewForm, 1, false},    {"Tickets", kObjSearchForm, 2, false},
                {"Tickets", kObjEntryPoint3, 1, false}, {"Tickets", kObjEntryPoint2, 2, false},
                {"Triage", kObjGuide, 1, true},         {"Triage", kObjEntryPoint1, 1, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.kind);
    CObjectListItem item(c.name, "localhost", c.kind, "", "");
    CWnd* pOpened = GetObjectOpener()->OpenObject(item, nullptr, nullptr, nullptr);
    EXPECT_EQ(pOpened != nullptr, c.mode != 0);
    if (!pOpened)
      continue;
    auto* pWindow = dynamic_cast<CQDKSchemaAdapter*>(session_->GetCurrentWindow());
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pOpened, static_cast<CWnd*>(pWindow->GetChildFrame()));
    EXPECT_EQ(c.mode, pWindow->GetFormView()->GetWindowMode());
    // A guide runs in a window of its form.
    EXPECT_EQ("Tickets", std::string(pWindow->GetFormName()));
    EXPECT_EQ(c.guide, pWindow->GetSchema()->GetGuideStack() != nullptr);
  }
  // A guide the server does not know opens nothing and says why.
  bool bSaid = false;
  During({[&] {
    if (HWND hPopup = GetLastActivePopup(frame_->m_hWnd); hPopup != frame_->m_hWnd) {
      bSaid = true;
      PostMessageA(hPopup, WM_COMMAND, IDOK, 0);
    }
    return 0;
  }});
  CObjectListItem unknown("Nowhere", "localhost", kObjGuide, "", "");
  EXPECT_EQ(nullptr, GetObjectOpener()->OpenObject(unknown, nullptr, nullptr, nullptr));
  EXPECT_TRUE(bSaid);
}

TEST_F(SessionWindowsTest, SavingInAWindowOfAnotherModeFails)
{
  CQDKSchemaAdapter* pSearch = OpenIn(*session_, "Tickets", 2);
  CQDKSchemaAdapter* pSubmit = OpenIn(*session_, "Tickets", 1);
  ASSERT_TRUE(pSearch && pSubmit) << StatusText();
  static const struct {
    const char* op;
    int (CQDKSession::*save)(CSchemaAdapter*, CZQStatusList&);
    bool inSearch;
  } kCases[] = {{"submit", &CQDKSession::SubmitInWindow, true}, {"modify", &CQDKSession::ModifyInWindow, true},
                {"search", &CQDKSession::SearchInWindow, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.op);
    CZQStatusList status;
    EXPECT_EQ(0, ((*session_).*c.save)(c.inSearch ? pSearch : pSubmit, status));
    EXPECT_EQ((std::vector<std::string>{"1893 Cannot perform this operation in the current mode of the form."}),
              Messages(status));
  }
}

TEST_F(SessionWindowsTest, CommitChangesSubmitsInSubmitMode)
{
  CQDKSchemaAdapter* pSubmit = OpenIn(*session_, "Tickets", 1);
  ASSERT_TRUE(pSubmit) << StatusText();
  pSubmit->SetFieldText(8, "third ticket");
  const size_t nBefore = server_.OutputLines("3 fields").size();
  EXPECT_TRUE(session_->CommitChanges(pSubmit));
  EXPECT_EQ(nBefore + 1, server_.OutputLines("3 fields").size());
  // A modify window saves the request it shows.
  CSchemaAdapter* pModify =
      session_->OpenWindowByType("Tickets", "localhost", "000000000000002", "", "", true, 4, nullptr, status_);
  ASSERT_TRUE(pModify) << StatusText();
  pModify->SetFieldText(8, "second, changed");
  EXPECT_TRUE(session_->CommitChanges(pModify));
  EXPECT_EQ((std::vector<std::string>{" 8:4"}), server_.OutputLines("2 fields"));
}

TEST_F(SessionWindowsTest, OpenWindowByTypeOpensItsModes)
{
  static const struct {
    int type;
    const char* ids;
    int mode;       // 0: nothing opens
    const char* title;
  } kCases[] = {{1, "", 1, "from automation"},
                {2, "", 2, "from automation"},
                {3, "000000000000001", 3, "from automation"},
                {4, "000000000000002", 4, "from automation"},
                {5, "", 0, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    CZQStatusList status;
    CSchemaAdapter* pWindow = session_->OpenWindowByType("Tickets", "localhost", c.ids, "\0018=from automation\001",
                                                          "", true, c.type, nullptr, status);
    ASSERT_EQ(c.mode != 0, pWindow != nullptr) << StatusText();
    if (!pWindow)
      continue;
    auto* pQdk = AsQdkAdapter(pWindow);
    EXPECT_EQ(c.mode, pQdk->GetFormView()->GetWindowMode());
    EXPECT_EQ(c.title, FieldTextOf(*pQdk, 8));
    EXPECT_EQ(c.ids, std::string(static_cast<const char*>(CGNString([&] {
                CGNString text;
                pQdk->GetSchema()->GetCurrentEntry().ToText(text);
                return text;
              }()))));
  }
  ::RedrawWindow(frame_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  mainframetest::Pump(100);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "sessionwindows_open.bmp"));
}

TEST_F(SessionWindowsTest, EntryIdTexts)
{
  static const struct {
    const char* text;
    bool ok;
    std::vector<std::string> ids;
  } kCases[] = {{"a|b\001c\001", true, {"a|b", "c"}},
                {"", true, {}},
                {"\001\001x", true, {"x"}},
                {"123456789012345", true, {"123456789012345"}},
                {"ok\0011234567890123456\001", false, {"kept"}},
                {"ok|1234567890123456", false, {"kept"}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQEntryIdList ids;
    CZQEntryId kept;
    kept.SetFromText("kept");
    if (!c.ok)
      ids.Add(kept.GetIds(), 0);
    CZQStatusList status;
    EXPECT_EQ(c.ok, CQDKSession::ParseEntryIdText(c.text, ids, status));
    EXPECT_EQ(c.ids, Ids(ids));
    EXPECT_EQ(c.ok ? 0 : 1, status.GetCount());
  }
  // A cut id would name another request: the open fails with the message.
  CZQStatusList status;
  EXPECT_EQ(nullptr, session_->OpenWindowByType("Tickets", "localhost", "0000000000000001", "", "", true, 3,
                                                nullptr, status));
  EXPECT_EQ((std::vector<std::string>{"1895 The request ID 0000000000000001 is longer than 15 characters."}),
            Messages(status));
  EXPECT_EQ(nullptr, TopChild());
}

TEST_F(SessionWindowsTest, RegistryOfWindowsByName)
{
  CQDKSchemaAdapter* pMain = OpenIn(*session_, "Requests1", 1);
  CQDKSchemaAdapter* pChild = OpenIn(*session_, "Requests2", 1);
  ASSERT_TRUE(pMain && pChild) << StatusText();
  EXPECT_TRUE(GetFormViews()->RegisterWindow(*pMain, "main", ""));
  EXPECT_TRUE(GetFormViews()->RegisterWindow(*pChild, "child", "main"));
  EXPECT_FALSE(GetFormViews()->RegisterWindow(*pChild, "main", ""));
  EXPECT_EQ(pMain, session_->GetRegisteredWindow("main"));
  EXPECT_EQ(pChild, session_->GetRegisteredWindow("child"));
  EXPECT_EQ(nullptr, session_->GetRegisteredWindow("none"));
  EXPECT_EQ(pMain, session_->GetParentOfRegisteredWindow("child"));
  EXPECT_EQ(nullptr, session_->GetParentOfRegisteredWindow("main"));
  CGNList children, all;
  session_->GetWindowsOpenedFrom("main", children);
  EXPECT_EQ((std::vector<CSchemaAdapter*>{pChild}), Windows(children));
  // Each window entered itself under its id text when it opened.
  session_->GetRegisteredWindows(all);
  EXPECT_EQ((std::vector<CSchemaAdapter*>{pMain, pChild, pMain, pChild}), Windows(all));
  const CGNString childId = pChild->GetSchema()->GetWindowIdText();
  EXPECT_EQ(pChild, session_->GetRegisteredWindow(childId));
  session_->SetRegistryName("workspace");
  EXPECT_EQ("workspace", std::string(static_cast<const char*>(session_->GetRegistryName())));
  // A window that goes leaves the registry.
  pChild->GetView()->GetParentFrame()->DestroyWindow();
  EXPECT_EQ(nullptr, GetFormViews()->GetSchemaWndList().Find("child"));
  EXPECT_EQ(nullptr, session_->GetRegisteredWindow("child"));
  EXPECT_EQ(nullptr, session_->GetRegisteredWindow(childId));
}

TEST_F(SessionWindowsTest, ClosingWindows)
{
  other_ = NewQdkSession(0);
  CQDKSchemaAdapter* pMine = OpenIn(*session_, "Requests1", 1);
  CQDKSchemaAdapter* pOther = OpenIn(*other_, "Requests2", 1);
  ASSERT_TRUE(pMine && pOther) << StatusText();
  // Another session's window does not close.
  EXPECT_FALSE(session_->CloseWindow(pOther));
  EXPECT_TRUE(other_->CloseWindow(pOther));
  mainframetest::Pump(100);
  EXPECT_EQ((std::vector<std::string>{"Requests1"}), StackedForms());
  pOther = OpenIn(*other_, "Requests2", 1);
  ASSERT_TRUE(pOther);
  // The automation session closes all: the default session's windows go,
  // each with its workflow stopped; the automation session's stays.
  CActiveLinkEngine* pEngine = pMine->GetDocument()->GetActiveLinkEngine(true);
  ASSERT_TRUE(pEngine);
  pEngine->SetStop(false);
  EXPECT_TRUE(other_->CloseAllWindows());
  EXPECT_TRUE(pEngine->IsStopped());
  mainframetest::Pump(200);
  EXPECT_EQ((std::vector<std::string>{"Requests2"}), StackedForms());
  pEngine->SetStop(false);
}

// Records the events that reach the workflow.
class EventLog : public CFormEventRunner {
public:
  std::vector<FormEvent> events;
  bool RunEvent(CMDIFormDoc&, CActiveLinkEngine&, FormEvent event, CCSFieldInstance*) override
  {
    events.push_back(event);
    return true;
  }
};

TEST_F(SessionWindowsTest, ResultsWindowOfAQueryFromOutside)
{
  static const struct {
    const char* values;
    const char* recorded;
    int matches;
  } kCases[] = {{"", "\001", 2}, {"\0018=second ticket\001", "\0018=second ticket\001", 1}};
  // An automation session: the search shows no messages.
  other_ = NewQdkSession(0);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.values);
    EventLog log;
    SetFormEventRunner(&log);
    CCSMacroRecorder& recorder = *other_->GetMacroRecorder();
    recorder.Start();
    CQDKSchemaAdapter* pWindow = nullptr;
    COpenWindowInfo info;
    info.SetSourceWindow(&pWindow);
    CFieldIdTextList values;
    values.Parse(c.values, false);
    info.SetFieldTexts(values);
    CZQQualifier none;
    EXPECT_TRUE(other_->OpenResultsWindow("Tickets", "localhost", none, info));
    SetFormEventRunner(nullptr);
    recorder.Stop();
    ASSERT_TRUE(pWindow) << StatusText();
    EXPECT_EQ(1, std::count(log.events.begin(), log.events.end(), FormEvent::kQuery));
    EXPECT_EQ(4, pWindow->GetFormView()->GetWindowMode());  // the first match shows
    EXPECT_EQ(c.matches, pWindow->GetDocument()->GetEntries().GetCount());
    auto* pFrame = dynamic_cast<CUserChildFrame*>(pWindow->GetView()->GetParentFrame());
    ASSERT_TRUE(pFrame);
    EXPECT_TRUE(pFrame->IsPaneVisible(0));
    const auto& steps = recorder.GetActions();
    ASSERT_EQ(2u, steps.size());
    EXPECT_EQ("Set-schema: Tickets\x01localhost\n", std::string(steps[0]->Write()));
    EXPECT_EQ(0u, std::string(steps[1]->Write()).find("Query: "));
    EXPECT_EQ(recorder.GetWindowNumber(pWindow), steps[0]->GetWindowNumber());
    EXPECT_EQ(1, steps[0]->GetWindowNumber());
    auto* pSchema = dynamic_cast<CCSMacroSetSchemaAction*>(steps[0].get());
    auto* pQuery = dynamic_cast<CCSMacroQueryAction*>(steps[1].get());
    ASSERT_TRUE(pSchema && pQuery);
    EXPECT_EQ("Tickets localhost",
              std::string(pSchema->GetFormName()->GetName()) + " " + pSchema->GetServerName()->GetName());
    EXPECT_EQ(c.recorded, std::string(static_cast<const char*>(pQuery->GetFieldValues()->Format())));
  }
  ::RedrawWindow(frame_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  mainframetest::Pump(100);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "sessionwindows_results.bmp"));
}

}  // namespace sessionwindowstest

// The window adapters of the user client: every slot of an adapter without
// a view answers its fixed value (called through the services' interface,
// as the services call it), the adapters' numbers per session, the service
// modes, field texts set through an activated frame, the frame's position,
// the prompt pane's messages and buttons, the row limit of a reload, the
// results' chunks (also of a view that sets its own chunk size) and
// requests, the question about text left in popup
// editors, labels and fonts on the symbols, a link control's label, the
// screen-reader mark, the current field and the clearing flags.
// Runs leave qdkadapter_prompt.bmp in the scratch folder
// (qdkadapter_prompt.png beside this file is such, converted).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cappenv.h"
#include "cspref.h"
#include "childframe.h"
#include "ctltest.h"
#include "editfield.h"
#include "editor.h"
#include "formview.h"
#include "promptbar.h"
#include "statictext.h"
#include "sessionwndtest.h"
#include "usreditfield.h"
#include "symfonts.h"
#include "symsession.h"
#include "zfcopenwnd.h"

namespace qdkadaptertest {

using sessionwndtest::FieldTextOf;
using sessionwndtest::SessionWindowTest;

std::string Text(const CGNString& s) { return static_cast<const char*>(s); }
std::string Bool(bool b) { return b ? "true" : "false"; }
std::string Ptr(const void* p) { return p ? "object" : "null"; }

TEST(QdkSchemaAdapter, WithoutAViewEverySlotGivesItsFixedAnswer)
{
  CQDKSchemaAdapter adapter(nullptr, 4);
  CSchemaAdapter& a = adapter;
  CZQValueStruct value;
  CFieldIdTextList pairs;
  pairs.AddItem(CZQInternalId(8), "x");
  CGNString out("(unset)");
  int n = 7, x = 1, y = 2, w = 3, h = 4;
  const struct {
    int slot;
    const char* name;
    std::function<std::string()> call;
    const char* answer;
  } kCases[] = {
      {1, "GetFormName", [&] { return Text(a.GetFormName()); }, ""},
      {2, "GetServerName", [&] { return Text(a.GetServerName()); }, ""},
      {3, "GetSchema", [&] { return Ptr(a.GetSchema()); }, "null"},
      {4, "GetActiveLinkEngine", [&] { return Ptr(a.GetActiveLinkEngine()); }, "null"},
      {5, "ReopenForm", [&] { return Bool(a.ReopenForm()); }, "false"},
      {6, "SetFieldValue", [&] { a.SetFieldValue(8, value); return std::string(); }, ""},
      {7, "SetFieldText", [&] { a.SetFieldText(8, "x"); return std::string(); }, ""},
      {8, "CopyFieldValue", [&] { a.CopyFieldValue(8, 1); return std::string(); }, ""},
      {9, "ShowField", [&] { a.ShowField(8); return std::string(); }, ""},
      {10, "HideField", [&] { a.HideField(8); return std::string(); }, ""},
      {11, "SetFieldAccess1", [&] { a.SetFieldAccess1(8); return std::string(); }, ""},
      {12, "SetFieldAccess0", [&] { a.SetFieldAccess0(8); return std::string(); }, ""},
      {13, "SetFieldAccess2", [&] { a.SetFieldAccess2(8); return std::string(); }, ""},
      {14, "SetFocusToField", [&] { a.SetFocusToField(8); return std::string(); }, ""},
      {15, "RefreshTableField", [&] { a.RefreshTableField(8, 1); return std::string(); }, ""},
      {16, "SetFieldMenu", [&] { a.SetFieldMenu(1, "m", nullptr); return std::string(); }, ""},
      {17, "SetFieldAppearance", [&] { a.SetFieldAppearance(8, 255); return std::string(); }, ""},
      {18, "IsSymbolSessionFlagSet", [&] { return Bool(a.IsSymbolSessionFlagSet()); }, "false"},
      {19, "IsWindowTextMarked", [&] { return Bool(a.IsWindowTextMarked()); }, "false"},
      {20, "GetWindowPosition",
       [&] { return Bool(a.GetWindowPosition(x, y, w, h)) + " " + std::to_string(x + y + w + h); }, "false 10"},
      {21, "SetWindowPosition", [&] { a.SetWindowPosition(1, 2, 3, 4); return std::string(); }, ""},
      {22, "ApplyFieldTexts", [&] { return std::to_string(a.ApplyFieldTexts(pairs)); }, "1"},
      {23, "SetWindowMode", [&] { a.SetWindowMode(1); return std::string(); }, ""},
      {24, "GetWindowMode", [&] { return std::to_string(a.GetWindowMode()); }, "0"},
      {25, "RefreshFields", [&] { a.RefreshFields(1); return std::string(); }, ""},
      {26, "SetFieldsToDefaults", [&] { a.SetFieldsToDefaults(); return std::string(); }, ""},
      {27, "SaveFormView", [&] { a.SaveFormView(); return std::string(); }, ""},
      {28, "ApplyChanges", [&] { return Bool(a.ApplyChanges()); }, "false"},
      {29, "SetModifiedFlag", [&] { a.SetModifiedFlag(true); return std::string(); }, ""},
      {30, "PreviousResult", [&] { a.PreviousResult(); return std::string(); }, ""},
      {31, "NextResult", [&] { a.NextResult(); return std::string(); }, ""},
      {32, "NextResultsChunk", [&] { a.NextResultsChunk(); return std::string(); }, ""},
      {33, "PreviousResultsChunk", [&] { a.PreviousResultsChunk(); return std::string(); }, ""},
      {34, "GetResultsChunkSize", [&] { return std::to_string(a.GetResultsChunkSize()); }, "0"},
      {35, "GetResultsChunkStart", [&] { return std::to_string(a.GetResultsChunkStart()); }, "0"},
      {36, "LoadResultsFromRow", [&] { a.LoadResultsFromRow("1", "0"); return std::string(); }, ""},
      {37, "BeginUpdate", [&] { a.BeginUpdate(); return std::string(); }, ""},
      {38, "EndUpdate", [&] { a.EndUpdate(1); return std::string(); }, ""},
      {39, "CommitView", [&] { return Bool(a.CommitView()); }, "false"},
      {40, "SetSymbolListFlag", [&] { return Bool(a.SetSymbolListFlag(nullptr, 1)); }, "false"},
      {41, "GetPromptPaneAdapter", [&] { return Ptr(a.GetPromptPaneAdapter()); }, "null"},
      {42, "RefreshFieldStates", [&] { a.RefreshFieldStates(); return std::string(); }, ""},
      {43, "TogglePromptBar", [&] { return Ptr(a.TogglePromptBar()); }, "null"},
      {44, "GetExternalWindow", [&] { return Ptr(a.GetExternalWindow()); }, "null"},
      {45, "ShowFieldHelp", [&] { a.ShowFieldHelp(nullptr); return std::string(); }, ""},
      {46, "AddAttachment", [&] { return std::to_string(a.AddAttachment(8, "f")); }, "2"},
      {47, "DeleteAttachment", [&] { return std::to_string(a.DeleteAttachment(8)); }, "2"},
      {48, "OpenAttachment", [&] { return std::to_string(a.OpenAttachment(8)); }, "2"},
      {49, "SaveAttachment", [&] { return std::to_string(a.SaveAttachment(8, "f")); }, "2"},
      {50, "GetSearchCriteria", [&] { a.GetSearchCriteria(out); return Text(out); }, "(unset)"},
      {51, "SetSearchCriteria", [&] { a.SetSearchCriteria("x", true, true); return std::string(); }, ""},
      {52, "SetFieldLabel", [&] { a.SetFieldLabel(nullptr, "l"); return std::string(); }, ""},
      {53, "SetFieldFont", [&] { a.SetFieldFont(nullptr, "f"); return std::string(); }, ""},
      {54, "GetFieldLabel", [&] { a.GetFieldLabel(nullptr, out); return Text(out); }, "(unset)"},
      {55, "GetFieldFont", [&] { a.GetFieldFont(nullptr, out); return Text(out); }, "(unset)"},
      {56, "GetFieldColor", [&] { a.GetFieldColor(nullptr, out); return Text(out); }, "(unset)"},
      {57, "GetTableInfo", [&] { return Bool(a.GetTableInfo(nullptr, n)) + " " + std::to_string(n); }, "false 7"},
      {58, "SelectTableRow", [&] { return Bool(a.SelectTableRow(nullptr, 1)); }, "false"},
      {59, "ClearTableSelection", [&] { return Bool(a.ClearTableSelection(nullptr)); }, "false"},
      {60, "GetTableRowOfEntry", [&] { return std::to_string(a.GetTableRowOfEntry(nullptr, "1")); }, "0"},
      {61, "GetTableEntryOfRow", [&] { return std::to_string(a.GetTableEntryOfRow(nullptr, 1)); }, "0"},
      {62, "FindNextSelectedRow", [&] { return std::to_string(a.FindNextSelectedRow(nullptr, 1, n)); }, "0"},
      {63, "SetFieldsFlags", [&] { a.SetFieldsFlags(1, 1, 1); return std::string(); }, ""},
      {64, "GetTableText", [&] { a.GetTableText(nullptr, out); return Text(out); }, "(unset)"},
      {65, "ClearAllFields", [&] { a.ClearAllFields(); return std::string(); }, ""},
      {66, "SearchOrRefresh", [&] { a.SearchOrRefresh(); return std::string(); }, ""},
      {67, "RunSearchOrShowResult", [&] { a.RunSearchOrShowResult(); return std::string(); }, ""},
      {68, "RecalcView", [&] { a.RecalcView(1, true); return std::string(); }, ""},
      {69, "GetCurrentMenuValue", [&] { return std::to_string(a.GetCurrentMenuValue()); }, "0"},
      {70, "RedrawView", [&] { a.RedrawView(true); return std::string(); }, ""},
      {71, "IsAccessibleMode", [&] { return Bool(a.IsAccessibleMode()); }, "false"},
      {72, "ShowStatusHistory", [&] { return Bool(a.ShowStatusHistory()); }, "false"},
      {73, "PropagateGlobalField", [&] { a.PropagateGlobalField(8); return std::string(); }, ""},
      {74, "GetDisplayFieldText", [&] { return Bool(a.GetDisplayFieldText(8, out)) + " " + Text(out); }, "false (unset)"},
      {75, "SetGuideMode", [&] { return Bool(a.SetGuideMode(true)); }, "false"},
  };
  ASSERT_EQ(std::size(kCases), 75u);
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + c.name);
    EXPECT_EQ(c.answer, c.call());
  }
  EXPECT_EQ(4u, adapter.GetNumber());
  // The automation objects' operations without a view.
  EXPECT_EQ(nullptr, adapter.FindFieldByName("Title"));
  EXPECT_EQ(nullptr, adapter.FindField(8));
  EXPECT_FALSE(adapter.SetFieldTextOfInstance(nullptr, "x"));
  EXPECT_FALSE(adapter.IsFieldVisible(8));
  EXPECT_FALSE(adapter.PostWindowCommand(1));
}

TEST(QdkPromptPaneAdapter, WithoutAPaneNothingHappens)
{
  CQDKPromptPaneAdapter pane(nullptr);
  CPromptPaneAdapter& p = pane;
  p.AddExitPrompt("Stop");
  p.AddContinuePrompt("Go");
  p.RemovePrompt("Go");
  p.ClearPrompts();
  p.ShowMessageText("a\001b", 0, true);
  p.SetPaneFlag(true);
  EXPECT_EQ(0u, pane.GetNumber());
  EXPECT_EQ(nullptr, pane.GetPromptPane());
}

TEST(QdkSchemaAdapter, ServiceModesMapToWindowModes)
{
  static const struct {
    int service, window;
  } kToWindow[] = {{0, 2}, {1, 1}, {2, 3}, {3, 4}, {7, 0}, {-1, 0}};
  for (const auto& c : kToWindow) {
    SCOPED_TRACE(c.service);
    EXPECT_EQ(c.window, WindowModeOfServiceMode(c.service));
  }
  static const struct {
    int window, service;
  } kToService[] = {{1, 1}, {2, 0}, {3, 2}, {4, 3}, {5, 3}, {0, 0}, {6, 0}};
  for (const auto& c : kToService) {
    SCOPED_TRACE(c.window);
    EXPECT_EQ(c.service, ServiceModeOfWindowMode(c.window));
  }
}

TEST(QdkSchemaAdapter, RowLimitOfAReloadFromRow)
{
  static const struct {
    const char* count;
    bool limited;
    int expected;
  } kCases[] = {{"0", true, 500},   {"0", false, INT_MAX}, {"", true, 25},  {"abc", false, 25},
                {"12a", false, 25}, {"-3", false, 25},     {"40", true, 40}, {"007", false, 7}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.count + "\" " + (c.limited ? "limited" : "unlimited"));
    EXPECT_EQ(c.expected, ResultsRowLimit(c.count, 25, c.limited, 500));
  }
}

class QdkAdapterWindowTest : public SessionWindowTest {
protected:
  // A character field's symbol in the window, drawn with the test's symbol
  // session (form views make no field symbols of their own yet).
  EditField* AddEditSymbol(CQDKSchemaAdapter& window, uint32_t id)
  {
    CMDISchemaView* pView = window.GetView();
    pView->SetSymbolSession(&symbols_);
    pView->BuildForm(true, false);
    SymbolList* pList = pView->GetSymbolList();
    auto* pEdit = new CUsrEditField(pView, pList, "Field", RECT{10, 10, 280, 34}, RECT{0, 0, 60, 20}, RECT{},
                                    RECT{}, RECT{}, 0, FALSE);
    pList->AddChild(pEdit);
    CCSFieldInstance* pField = window.FindField(id);
    pField->SetWindowLink(pEdit);
    pEdit->SetUserData(pField);
    return pEdit;
  }
  SymbolSession symbols_{GetModuleHandleA(nullptr)};
};

TEST_F(QdkAdapterWindowTest, AdaptersAreNumberedPerSession)
{
  other_ = NewQdkSession(0);
  std::vector<uint32_t> numbers;
  for (int i = 0; i < 3; ++i) {
    CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Requests1", 1);
    ASSERT_TRUE(pWindow) << StatusText();
    numbers.push_back(pWindow->GetNumber());
    EXPECT_EQ(session_.get(), pWindow->GetAppAdapter());
    EXPECT_EQ(0u, pWindow->GetView()->GetPromptAdapter()->GetNumber());
  }
  EXPECT_EQ((std::vector<uint32_t>{1, 2, 3}), numbers);
  CQDKSchemaAdapter* pOther = OpenIn(*other_, "Requests2", 2);
  ASSERT_TRUE(pOther);
  EXPECT_EQ(1u, pOther->GetNumber());
  EXPECT_EQ(other_.get(), pOther->GetAppAdapter());
  EXPECT_EQ("Requests2", Text(pOther->GetFormName()));
  EXPECT_EQ("localhost", Text(pOther->GetServerName()));
  EXPECT_EQ(pOther->GetSchema(), pOther->GetDocument()->GetSchema());
}

TEST_F(QdkAdapterWindowTest, ModesThroughTheWindow)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Requests1", 2);
  ASSERT_TRUE(pWindow) << StatusText();
  CMDIFormView& view = *pWindow->GetFormView();
  static const struct {
    int service, window, reported;
  } kCases[] = {{0, 2, 0}, {1, 1, 1}, {2, 3, 2}, {3, 4, 3}, {7, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.service);
    pWindow->SetWindowMode(c.service);
    EXPECT_EQ(c.window, view.GetWindowMode());
    EXPECT_EQ(c.reported, pWindow->GetWindowMode());
  }
  view.SetWindowMode(5);
  EXPECT_EQ(3, pWindow->GetWindowMode());
}

// Messages to the MDI client, and the field's text each time one arrives.
struct MdiLog {
  HWND client = nullptr;
  CQDKSchemaAdapter* pWindow = nullptr;
  std::vector<std::string> lines;
};
MdiLog* g_pMdiLog = nullptr;

LRESULT CALLBACK LogMdiMessages(int code, WPARAM wp, LPARAM lp)
{
  const auto* p = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && g_pMdiLog && p->hwnd == g_pMdiLog->client && p->message == WM_MDIACTIVATE)
    g_pMdiLog->lines.push_back("WM_MDIACTIVATE with Title=\"" + FieldTextOf(*g_pMdiLog->pWindow, 8) +
                               "\"");
  return CallNextHookEx(nullptr, code, wp, lp);
}

TEST_F(QdkAdapterWindowTest, FieldTextsGoThroughTheActivatedFrame)
{
  CQDKSchemaAdapter* pFirst = OpenIn(*session_, "Requests2", 1);
  CQDKSchemaAdapter* pSecond = OpenIn(*session_, "Requests2", 1);
  ASSERT_TRUE(pFirst && pSecond) << StatusText();
  CFrameWnd* pFirstFrame = pFirst->GetView()->GetParentFrame();
  ASSERT_NE(pFirstFrame, frame_->MDIGetActive());
  MdiLog log;
  log.client = frame_->m_hWndMDIClient;
  log.pWindow = pFirst;
  g_pMdiLog = &log;
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, LogMdiMessages, nullptr, GetCurrentThreadId());
  pFirst->SetFieldText(8, "first");
  UnhookWindowsHookEx(hook);
  g_pMdiLog = nullptr;
  EXPECT_EQ((std::vector<std::string>{"WM_MDIACTIVATE with Title=\"\""}), log.lines);
  EXPECT_EQ(pFirstFrame, frame_->MDIGetActive());
  EXPECT_EQ("first", FieldTextOf(*pFirst, 8));
  // An empty list sets nothing and counts 0; a list counts its pairs.
  CFieldIdTextList none;
  EXPECT_EQ(0, pSecond->ApplyFieldTexts(none));
  EXPECT_EQ("", FieldTextOf(*pSecond, 8));
  CFieldIdTextList pairs;
  pairs.Parse("\0018=second\0011=ignored?\001", false);
  EXPECT_EQ(2, pSecond->ApplyFieldTexts(pairs));
  EXPECT_EQ("second", FieldTextOf(*pSecond, 8));
  EXPECT_EQ("first", FieldTextOf(*pFirst, 8));
}

TEST_F(QdkAdapterWindowTest, PositionIsRelativeToTheMdiClient)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Requests1", 1);
  ASSERT_TRUE(pWindow) << StatusText();
  CFrameWnd* pFrame = pWindow->GetView()->GetParentFrame();
  ::ShowWindow(pFrame->m_hWnd, SW_RESTORE);
  ::MoveWindow(pFrame->m_hWnd, 30, 40, 320, 210, TRUE);
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_TRUE(pWindow->GetWindowPosition(x, y, w, h));
  EXPECT_EQ((std::vector<int>{30, 40, 320, 210}), (std::vector<int>{x, y, w, h}));
}

TEST_F(QdkAdapterWindowTest, PromptPaneMessagesAndButtons)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Requests1", 1);
  ASSERT_TRUE(pWindow) << StatusText();
  auto* pFrame = dynamic_cast<CUserChildFrame*>(pWindow->GetView()->GetParentFrame());
  ASSERT_TRUE(pFrame);
  pFrame->ShowPromptBar(false);
  EXPECT_EQ(nullptr, pWindow->GetPromptPaneAdapter());
  CPromptPaneAdapter* pPane = pWindow->TogglePromptBar();
  ASSERT_EQ(pWindow->GetView()->GetPromptAdapter(), pPane);
  EXPECT_TRUE(pFrame->IsPromptBarVisible());
  EXPECT_EQ(pPane, pWindow->GetPromptPaneAdapter());
  CPromptBar& bar = pFrame->GetPromptBar();
  pPane->ShowMessageText("a\001b", 0, false);
  EXPECT_EQ("a\r\nb", std::string(bar.GetTextBox().GetWindowText()));
  // A held message stays until the next message replaces it.
  pPane->ShowMessageText("held", 1, true);
  bar.SetMessage("field help", 0);
  EXPECT_EQ("held", std::string(bar.GetTextBox().GetWindowText()));
  pPane->AddContinuePrompt("Continue");
  pPane->AddExitPrompt("Stop Guide");
  ASSERT_EQ(2, bar.GetButtonCount());
  ::RedrawWindow(frame_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  mainframetest::Pump(100);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "qdkadapter_prompt.bmp"));
  // Without a guide the buttons do nothing.
  bar.OnButton(bar.GetButton(0)->GetDlgCtrlID());
  pPane->RemovePrompt("Continue");
  EXPECT_EQ(1, bar.GetButtonCount());
  pPane->ClearPrompts();
  EXPECT_EQ(0, bar.GetButtonCount());
  EXPECT_EQ(pPane, pWindow->TogglePromptBar());
  EXPECT_FALSE(pFrame->IsPromptBarVisible());
}

TEST_F(QdkAdapterWindowTest, FieldsThroughTheAdapter)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Requests1", 1);
  ASSERT_TRUE(pWindow) << StatusText();
  CCSFieldInstance* pField = pWindow->FindFieldByName("Short Description");
  ASSERT_TRUE(pField);
  EXPECT_EQ(pField, pWindow->FindField(8));
  EXPECT_TRUE(pWindow->SetFieldTextOfInstance(pField, "typed"));
  EXPECT_EQ("typed", FieldTextOf(*pWindow, 8));
  pWindow->CopyFieldValue(536870913, 8);
  pWindow->HideField(8);
  EXPECT_TRUE(pWindow->IsFieldHidden(8));
  pWindow->ShowField(8);
  EXPECT_TRUE(pWindow->IsFieldVisible(8));
  pWindow->SetFieldLabel(pField, "Summary");
  CGNString text;
  pWindow->GetFieldLabel(pField, text);
  EXPECT_EQ("Summary", Text(text));
  pWindow->SetFieldFont(pField, "");
  pWindow->GetFieldFont(pField, text);
  EXPECT_EQ("Default", Text(text));
  pWindow->SetModifiedFlag(true);
  EXPECT_TRUE(pWindow->GetDocument()->IsModified());
  pWindow->SetModifiedFlag(false);
  EXPECT_FALSE(pWindow->GetDocument()->IsModified());
}

TEST_F(QdkAdapterWindowTest, ScreenReaderCurrentFieldAndClearingFlags)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Requests1", 1);
  ASSERT_TRUE(pWindow) << StatusText();
  AddEditSymbol(*pWindow, 8);
  // Marked while the user works with a screen reader, not in low-vision
  // mode.
  CUserPreferences* pPrefs = session_->GetWorkspace()->GetPreferences();
  ASSERT_TRUE(pPrefs);
  for (const char* mode : {"0", "1", "2"}) {
    SCOPED_TRACE(mode);
    pPrefs->AccessibleMode = mode;
    EXPECT_EQ(strcmp(mode, "2") == 0, pWindow->IsWindowTextMarked());
  }
  pPrefs->AccessibleMode = "0";
  // The current field is the one whose symbol has the focus.
  EXPECT_EQ(0, pWindow->GetCurrentMenuValue());
  pWindow->SetFocusToField(8);
  EXPECT_EQ(8, pWindow->GetCurrentMenuValue());
  // The three flags clear the fields: marking the request changed or not.
  static const struct {
    int markModified;
    bool modified;
  } kCases[] = {{1, true}, {0, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.markModified);
    pWindow->SetFieldText(8, "typed");
    ASSERT_EQ("typed", FieldTextOf(*pWindow, 8));
    pWindow->SetModifiedFlag(false);
    pWindow->SetFieldsFlags(c.markModified, 0, 0);
    EXPECT_EQ("", FieldTextOf(*pWindow, 8));
    EXPECT_EQ(c.modified, pWindow->GetDocument()->IsModified() != FALSE);
  }
}

}  // namespace qdkadaptertest

namespace qdkadaptertest {

// A form with five requests.
class QdkAdapterResultsTest : public SessionWindowTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Rows\nfield 1 char Request ID\nfield 8 char Title\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
           "entry\n8 one\nentry\n8 two\nentry\n8 three\nentry\n8 four\nentry\n8 five\n"
           // The same requests, which the view shows two at a time.
           "form Chunks\nfield 1 char Request ID\nfield 8 char Title\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\nvuiprop 536870912 5005 int:2\ndefaultvui Main\n"
           "entry\n8 one\nentry\n8 two\nentry\n8 three\nentry\n8 four\nentry\n8 five\n";
  }
  void TearDown() override
  {
    formframetest::ClearSteps();
    CAppEnv::SetIsLimitedQuery(0);
    SessionWindowTest::TearDown();
  }
  // The listings the server was asked for since the last call.
  std::vector<std::string> NewLists()
  {
    std::vector<std::string> lists = server_.OutputLines("list Rows ");
    std::vector<std::string> out(lists.begin() + std::min(seen_, lists.size()), lists.end());
    seen_ = lists.size();
    for (auto& line : out)
      line = line.substr(0, line.find(" count"));
    return out;
  }
  size_t seen_ = 0;
};

TEST_F(QdkAdapterResultsTest, ReloadsFromARowAndChunks)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Rows", 2);
  ASSERT_TRUE(pWindow) << StatusText();
  CSchemaAdapter& a = *pWindow;
  CAppEnv::SetIsLimitedQuery(0);
  CZQStatusList status;
  ASSERT_TRUE(pWindow->RunSearch(status));
  EXPECT_EQ((std::vector<std::string>{"first 0 max 2147483647"}), NewLists());
  // Results that do not come in chunks do not move by chunks.
  EXPECT_EQ(0, a.GetResultsChunkSize());
  a.NextResultsChunk();
  a.PreviousResultsChunk();
  EXPECT_EQ(0, a.GetResultsChunkStart());
  EXPECT_EQ((std::vector<std::string>{}), NewLists());
  // A reload from a row: the start text counts from 1; the count text "0"
  // is the client's maximum, an empty or other text the own chunk size; a
  // reload that finds nothing goes back to the old start.
  static const struct {
    const char* start;
    const char* count;
    bool limited;
    const char* list;
    int startAfter, rows;
  } kLoads[] = {{"2", "0", true, "first 1 max 3", 1, 3},
                {"0", "0", false, "first 0 max 2147483647", 0, 5},
                {"3", "", false, "first 2 max 0", 2, 3},
                {"1", "abc", false, "first 0 max 0", 0, 5},
                {"4", "1", false, "first 3 max 1", 3, 1},
                {"9", "1", false, "first 8 max 1", 3, 0}};
  CAppEnv::SetMaxInQuery(3);
  // The search showed its first match in modify mode, where a reload that
  // finds nothing shows no request without a box; the step would answer
  // any box.
  std::vector<std::string> told;
  std::vector<std::function<int()>> answer(40, [&] {
    HWND hBox = GetLastActivePopup(frame_->m_hWnd);
    char text[64] = "";
    GetWindowTextA(hBox, text, sizeof text);
    if (hBox != frame_->m_hWnd && strstr(text, "Warning")) {
      told.push_back(text);
      PostMessageA(hBox, WM_COMMAND, IDOK, 0);
    }
    return 100;
  });
  formframetest::During(answer);
  for (const auto& c : kLoads) {
    SCOPED_TRACE(std::string("\"") + c.start + "\" \"" + c.count + "\"");
    CAppEnv::SetIsLimitedQuery(c.limited ? 1 : 0);
    a.LoadResultsFromRow(c.start, c.count);
    EXPECT_EQ((std::vector<std::string>{c.list}), NewLists());
    EXPECT_EQ(c.startAfter, a.GetResultsChunkStart());
    EXPECT_EQ(c.rows, pWindow->GetDocument()->GetEntries().GetCount());
  }
  formframetest::ClearSteps();
  EXPECT_TRUE(told.empty());
  // Afterwards the search takes no limit of its own again.
  CAppEnv::SetIsLimitedQuery(0);
  pWindow->GetView()->GetDocument()->GetResultsPane()->SetChunkStart(0);
  a.SearchOrRefresh();
  EXPECT_EQ((std::vector<std::string>{"first 0 max 2147483647"}), NewLists());
}

TEST_F(QdkAdapterResultsTest, AWindowWhoseViewSetsAChunkSizeSearchesInChunks)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Chunks", 2);
  ASSERT_TRUE(pWindow) << StatusText();
  CSchemaAdapter& a = *pWindow;
  CZQStatusList status;
  ASSERT_TRUE(pWindow->RunSearch(status));
  const auto lists = [this] {
    std::vector<std::string> out;
    for (std::string line : server_.OutputLines("list Chunks "))
      out.push_back(line.substr(0, line.find(" count")));
    return out;
  };
  ASSERT_FALSE(lists().empty());
  EXPECT_EQ("first 0 max 2", lists().back());
  EXPECT_EQ(2, a.GetResultsChunkSize());
  EXPECT_EQ(2, pWindow->GetDocument()->GetEntries().GetCount());
  EXPECT_EQ(5u, *pWindow->GetDocument()->GetResultsPane()->GetTotalMatches());
  EXPECT_EQ("one", FieldTextOf(*pWindow, 8));
  static const struct {
    bool next;
    const char* list;
    int start;
  } kSteps[] = {{true, "first 2 max 2", 2}, {true, "first 4 max 2", 4}, {false, "first 2 max 2", 2}};
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.list);
    step.next ? a.NextResultsChunk() : a.PreviousResultsChunk();
    EXPECT_EQ(step.list, lists().back());
    EXPECT_EQ(step.start, a.GetResultsChunkStart());
    EXPECT_EQ(step.start == 4 ? 1 : 2, pWindow->GetDocument()->GetEntries().GetCount());
  }
}

TEST_F(QdkAdapterResultsTest, NextAndPreviousResultShowTheRequests)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Rows", 2);
  ASSERT_TRUE(pWindow) << StatusText();
  CSchemaAdapter& a = *pWindow;
  CZQStatusList status;
  ASSERT_TRUE(pWindow->RunSearch(status));
  std::vector<std::string> shown;
  for (bool bNext : {true, true, true, false}) {
    bNext ? a.NextResult() : a.PreviousResult();
    shown.push_back(FieldTextOf(*pWindow, 8));
  }
  // The search selected the first request.
  EXPECT_EQ((std::vector<std::string>{"two", "three", "four", "three"}), shown);
  // In another mode the request selected in the list is shown at once.
  a.SetFieldText(8, "");
  pWindow->GetFormView()->SetWindowMode(3);
  a.RunSearchOrShowResult();
  EXPECT_EQ("three", FieldTextOf(*pWindow, 8));
}

TEST_F(QdkAdapterWindowTest, ApplyingAsksAboutTextInPopupEditors)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Requests1", 1);
  ASSERT_TRUE(pWindow) << StatusText();
  CMDISchemaView& view = *pWindow->GetView();
  EditField* pEdit = AddEditSymbol(*pWindow, 8);
  EXPECT_FALSE(view.DetectPopupEditorChanges());
  pEdit->OpenTextEditor(view.m_hWnd);
  ASSERT_TRUE(pEdit->GetTextEditor());
  EXPECT_FALSE(view.DetectPopupEditorChanges());
  pEdit->GetTextEditor()->SetEditorText("from the popup");
  EXPECT_TRUE(view.DetectPopupEditorChanges());
  // Cancel saves nothing and answers false; No submits without the popup's
  // text; Yes takes it first.
  static const struct {
    int answer;
    bool result;
    const char* submitted;  // null: nothing reached the server
  } kCases[] = {{IDCANCEL, false, nullptr}, {IDNO, true, ""}, {IDYES, true, "from the popup"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    app_.boxes.clear();
    app_.answer = c.answer;
    const size_t nBefore = server_.OutputLines("3 fields").size();
    EXPECT_EQ(c.result, pWindow->ApplyChanges());
    EXPECT_EQ((std::vector<std::string>{"Do you want to save your changes in popup editors?"}), app_.boxes);
    EXPECT_EQ(nBefore + (c.submitted ? 1 : 0), server_.OutputLines("3 fields").size());
    if (c.submitted) {
      EXPECT_EQ(c.submitted, FieldTextOf(*pWindow, 8));
    }
  }
  EXPECT_FALSE(view.DetectPopupEditorChanges());
}

TEST_F(QdkAdapterWindowTest, LabelsAndFontsReachTheSymbols)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Requests1", 1);
  ASSERT_TRUE(pWindow) << StatusText();
  SymbolBase* pSymbol = AddEditSymbol(*pWindow, 8);
  CCSFieldInstance* pField = pWindow->FindField(8);
  pWindow->SetFieldLabel(pField, "Summary");
  char name[64] = "";
  pSymbol->GetName(name, sizeof name);
  EXPECT_STREQ("Summary", name);
  const HFONT hDefault = pSymbol->GetLabelFont();
  static const struct {
    const char* font;
    const char* kept;
  } kFonts[] = {{"Header1", "Header1"}, {"header2", "Header2"}, {"Wingdings", "Default"}, {"", "Default"},
                {"Default", "Default"}};
  for (const auto& c : kFonts) {
    SCOPED_TRACE(c.font);
    pWindow->SetFieldFont(pField, c.font);
    CGNString font;
    pWindow->GetFieldFont(pField, font);
    EXPECT_EQ(c.kept, Text(font));
    // The default class draws as the label's style says.
    const bool bDefault = strcmp(c.kept, "Default") == 0;
    EXPECT_EQ(bDefault ? hDefault : pSymbol->GetFontTable()->GetFontByName(c.kept), pSymbol->GetLabelFont());
  }
}

// A control field shown as a link: a label set through the adapter stays a
// link (a plain text is made one, a link is kept as it is), and the field
// keeps the label as given.
class QdkAdapterLinkTest : public QdkAdapterWindowTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Links\nfield 1 char Request ID\n"
           "field 536870920 control Open It\ndisplayprop 536870912 2 mask:16\n"
           "displayprop 536870912 3 coords:90,130 1800,400\n"
           "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  }
};

TEST_F(QdkAdapterLinkTest, ALinkLabelSetThroughTheAdapterStaysALink)
{
  CQDKSchemaAdapter* pWindow = OpenIn(*session_, "Links", 1);
  ASSERT_TRUE(pWindow) << StatusText();
  CMDISchemaView* pView = pWindow->GetView();
  pView->SetSymbolSession(&symbols_);
  pView->BuildForm(true, false);
  CCSFieldInstance* pField = pWindow->FindField(536870920);
  ASSERT_NE(pField, nullptr);
  auto* pText = dynamic_cast<StaticText*>(pView->GetFieldSymbol(pField));
  ASSERT_NE(pText, nullptr);
  static const struct {
    const char *label, *shown, *link;
  } kCases[] = {{"Open the form", "<a href=\"\">Open the form</a>", "Open the form"},
                {"<a href=\"http://x/\">Site</a>", "<a href=\"http://x/\">Site</a>", "Site"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    pWindow->SetFieldLabel(pField, c.label);
    char raw[128] = "";
    pText->GetText(raw, sizeof raw);
    EXPECT_STREQ(raw, c.shown);
    ASSERT_EQ(pText->GetLinks().size(), 1u);
    EXPECT_EQ(pText->GetLinks()[0].text, c.link);
    CGNString label;
    pWindow->GetFieldLabel(pField, label);
    EXPECT_EQ(Text(label), c.label);
  }
}

}  // namespace qdkadaptertest

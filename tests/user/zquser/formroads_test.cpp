// The search, modify and submit roads of a form window as a person
// travels them: the main window with a Sample window of the test server
// whose fields the view places and draws with the program's symbols, mouse
// clicks and keys sent through the system's input queue and read through
// the program's message pump, so that the form keys (Ctrl+Enter, F2) come
// from the window's accelerators. Screenshots of each stop are kept. A
// guide waiting in the window takes Tab, Shift+Tab and Esc.
#include <winsock2.h>
#include <windows.h>

#include "csalfixture.h"
#include "csguide.h"
#include "formflowtest.h"
#include "mainframeres.h"
#include "resultslist.h"
#include "resultsview.h"
#include "testpaths.h"
#include "zfcaction.h"
#include "zfcactlink.h"
#include "zquserres.h"
#include "zwutlshot.h"

namespace formroadtest {

using ctltest::DialogAnswerer;
using formflowtest::kStatus;
using formflowtest::kSummary;

class FormRoadTest : public formflowtest::FormFlowTest {
protected:
  std::string ExtraForms() const override { return PlacedForms(); }
  void SetUp() override
  {
    FormFlowTest::SetUp();
    UseProgramSymbols();
    ::SetForegroundWindow(frame_->m_hWnd);
  }
  // Dispatches as the program's message loop does, the application's
  // PreTranslateMessage first.
  void Run(int ms)
  {
    const DWORD end = GetTickCount() + DWORD(ms);
    do {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!app_.PreTranslateMessage(&msg)) {
          TranslateMessage(&msg);
          DispatchMessageA(&msg);
        }
      }
      Sleep(5);
    } while (int(end - GetTickCount()) > 0);
  }
  static INPUT Key(WORD vk, bool up)
  {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
  }
  // One key, with the modifier held when given.
  void Press(WORD vk, WORD modifier = 0)
  {
    std::vector<INPUT> keys;
    if (modifier)
      keys.push_back(Key(modifier, false));
    keys.push_back(Key(vk, false));
    keys.push_back(Key(vk, true));
    if (modifier)
      keys.push_back(Key(modifier, true));
    SendInput(UINT(keys.size()), keys.data(), sizeof(INPUT));
    Run(60);
  }
  void Type(const char* text)
  {
    for (const char* p = text; *p; ++p) {
      const SHORT scan = VkKeyScanA(*p);
      Press(LOBYTE(scan), (HIBYTE(scan) & 1) ? VK_SHIFT : 0);
    }
    Run(50);
  }
  // A left click at a point of the window's client area.
  void Click(HWND wnd, POINT at)
  {
    ClientToScreen(wnd, &at);
    SetCursorPos(at.x, at.y);
    INPUT clicks[2]{};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
    Run(150);
  }
  // A click into a field's data area (kept relative to its bounds), left
  // of its buttons.
  void ClickField(uint32_t id)
  {
    const RECT r = symbols_[id]->GetBoundsRect(), data = symbols_[id]->GetDataRect();
    Click(view_->m_hWnd, POINT{r.left + data.left + 20, r.top + (data.top + data.bottom) / 2});
  }
  // The text of the live editor: what was typed.
  std::string Typed()
  {
    char text[256] = "";
    GetWindowTextA(GetFocus(), text, sizeof text);
    return text;
  }
  CQueryResultsList* ResultsList()
  {
    auto* pResults = dynamic_cast<CResultsView*>(child_->GetResultsView());
    return pResults ? &pResults->GetList() : nullptr;
  }
  void Shot(const char* name)
  {
    Run(100);
    int colours = 0;
    EXPECT_TRUE(zwutltest::SaveScreenshot(frame_->m_hWnd, zqtest::ScratchPath(name).c_str(), &colours));
    EXPECT_GT(colours, 1);
  }
};

TEST_F(FormRoadTest, SearchModifyAndSubmitByMouseAndKeys)
{
  DialogAnswerer errors;
  Open(2, false);
  child_->MDIActivate();
  ::SetForegroundWindow(frame_->m_hWnd);
  Run(100);
  // The search: Summary clicked, "Print%" typed, Ctrl+Enter.
  ClickField(kSummary);
  Type("Print%");
  ASSERT_EQ("Print%", Typed());
  const size_t nLists = server_.OutputLines("list Sample").size();
  Press(VK_RETURN, VK_CONTROL);
  Run(300);
  EXPECT_EQ(nLists + 1, server_.OutputLines("list Sample").size());
  ASSERT_EQ(2, doc_->GetResultIds().GetCount());
  EXPECT_EQ(4, view_->GetWindowMode());
  EXPECT_EQ("Printer jam", Value(kSummary));
  // The typed search text changed no request.
  EXPECT_FALSE(doc_->IsModified());
  CQueryResultsList* list = ResultsList();
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(2, list->GetItemCount());
  Shot("road_search.bmp");

  // Row 2 clicked: its request shown.
  RECT row{};
  ASSERT_TRUE(list->GetItemRect(1, &row, LVIR_BOUNDS));
  Click(list->m_hWnd, POINT{row.left + 30, (row.top + row.bottom) / 2});
  EXPECT_EQ("Print queue stuck", Value(kSummary));
  Shot("road_display.bmp");

  // Summary changed where it shows, Ctrl+Enter: one set, sent with the
  // time the request was loaded; its row turns italic.
  ClickField(kSummary);
  Press(VK_END);
  Press(VK_HOME, VK_SHIFT);
  Type("Print queue cleared");
  const size_t nSets = server_.OutputLines("2 stamp ").size();
  Press(VK_RETURN, VK_CONTROL);
  Run(300);
  const std::vector<std::string> stamps = server_.OutputLines("2 stamp ");
  ASSERT_EQ(nSets + 1, stamps.size());
  EXPECT_NE("0", stamps.back());
  EXPECT_EQ("Print queue cleared", ServerSummary("000000000000003"));
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_TRUE(list->IsChanged(list->EntryOfRow(1)));
  EXPECT_TRUE(errors.shown.empty()) << ::testing::PrintToString(errors.shown);
  Shot("road_modify.bmp");

  // F2, a Summary typed, Ctrl+Enter: one create, and the window is ready
  // for the next request.
  Press(VK_F2);
  ASSERT_EQ(1, view_->GetWindowMode());
  ClickField(kSummary);
  Type("Fax jam");
  const size_t nCreates = server_.OutputLines("3 fields").size();
  Press(VK_RETURN, VK_CONTROL);
  Run(300);
  EXPECT_EQ(nCreates + 1, server_.OutputLines("3 fields").size());
  EXPECT_EQ("Fax jam", ServerSummary("000000000000007"));
  EXPECT_EQ(1, view_->GetWindowMode());
  EXPECT_EQ("", Value(kSummary));
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_TRUE(errors.shown.empty()) << ::testing::PrintToString(errors.shown);
  Shot("road_submit.bmp");
}

// Where the keyboard focus is once a search has listed its matches and
// shown the first: in the field it was in, as the user left it; a focus
// that was nowhere or outside the form goes to the form's field that had
// it last (Status, clicked in the case before).
TEST_F(FormRoadTest, TheFocusAfterASearch)
{
  DialogAnswerer errors;
  Open(2, false);
  child_->MDIActivate();
  ::SetForegroundWindow(frame_->m_hWnd);
  Run(100);
  enum Start { kTypedInSummary, kClickedStatus, kNoFocus, kResultsList };
  static const struct {
    const char* name;
    Start start;
    const char* focus;
  } kCases[] = {
      {"Summary typed in", kTypedInSummary, "where it was"},
      {"Status clicked", kClickedStatus, "where it was"},
      {"no focus", kNoFocus, "field 7"},
      {"results list", kResultsList, "field 7"},
  };
  // The focus named by its place.
  auto place = [&](HWND before) -> std::string {
    HWND focus = ::GetFocus();
    CQueryResultsList* list = ResultsList();
    if (!focus)
      return "none";
    if (focus == before)
      return "where it was";
    if (focus == view_->m_hWnd)
      return "form view";
    if (list && focus == list->m_hWnd)
      return "results list";
    if (::IsChild(view_->m_hWnd, focus))
      for (const auto& [id, pSymbol] : symbols_)
        if (view_->GetSymbolList()->GetActiveSymbol() == pSymbol)
          return "field " + std::to_string(id);
    char name[64] = "";
    ::GetClassNameA(focus, name, sizeof name);
    return name;
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (view_->GetWindowMode() != 2)
      Press(VK_F3);
    ASSERT_EQ(2, view_->GetWindowMode());
    const size_t nLists = server_.OutputLines("list Sample").size();
    HWND before = nullptr;
    if (c.start == kTypedInSummary || c.start == kClickedStatus) {
      ClickField(c.start == kTypedInSummary ? kSummary : kStatus);
      if (c.start == kTypedInSummary)
        Type("Print%");
      before = ::GetFocus();
      ASSERT_NE(nullptr, before);
      Press(VK_RETURN, VK_CONTROL);
    } else {
      CQueryResultsList* list = ResultsList();
      ::SetFocus(c.start == kResultsList && list ? list->m_hWnd : nullptr);
      before = ::GetFocus();
      frame_->SendMessage(WM_COMMAND, ID_FORM_SEARCH);
    }
    Run(300);
    ASSERT_EQ(nLists + 1, server_.OutputLines("list Sample").size());
    EXPECT_EQ(c.focus, place(before));
  }
  EXPECT_TRUE(errors.shown.empty()) << ::testing::PrintToString(errors.shown);
}

// With a row of the results list clicked, Ctrl+P and File > Print print
// what that pane shows: the list's print dialog, which offers "Selection"
// (the form's own print would not).
TEST_F(FormRoadTest, CtrlPAndFilePrintWithAResultsRowClickedPrintTheList)
{
  DialogAnswerer errors;
  Open(2);
  child_->MDIActivate();
  ::SetForegroundWindow(frame_->m_hWnd);
  Run(100);
  CQueryResultsList* list = ResultsList();
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(6, list->GetItemCount());
  RECT row{};
  ASSERT_TRUE(list->GetItemRect(1, &row, LVIR_BOUNDS));
  static const struct {
    const char* how;
    bool bKey;
  } kCases[] = {{"Ctrl+P", true}, {"File > Print", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    Click(list->m_hWnd, POINT{row.left + 30, (row.top + row.bottom) / 2});
    ASSERT_EQ(list->m_hWnd, GetFocus());
    bool bShown = false, bSelection = false;
    ctltest::WhenWindowAppears("Print", [&](HWND dialog) {
      bShown = true;
      bSelection = IsWindowEnabled(GetDlgItem(dialog, 0x421)) != FALSE;
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    if (c.bKey)
      Press('P', VK_CONTROL);
    else
      frame_->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    Run(300);
    ctltest::CancelAppear();
    EXPECT_TRUE(bShown);
    EXPECT_TRUE(bSelection);
  }
  EXPECT_TRUE(errors.shown.empty()) << ::testing::PrintToString(errors.shown);
}

TEST_F(FormRoadTest, AWindowOfTheProgramDrawsItsFieldsWithTheApplicationsSymbols)
{
  CUserChildFrame* child = OpenWindow("Sample", 1);
  ASSERT_NE(nullptr, child) << StatusText();
  CMDIFormView* view = child->GetFormView();
  for (uint32_t id : {formflowtest::kRequestId, kStatus, kSummary}) {
    SCOPED_TRACE(id);
    SymbolBase* symbol = view->GetFieldSymbol(view->GetDocument()->GetSchema()->FindFieldInstance(id));
    ASSERT_NE(nullptr, symbol);
    EXPECT_TRUE(symbol->IsVisible(FALSE));
  }
  child->MoveWindow(CRect(0, 0, 600, 420));
  Shot("road_fields.bmp");
}

// Guide Tour of Sample, kept on the server, waits twice (links Wait1 and
// Wait2); link Start of button Go calls it.
class FormGuideRoadTest : public FormRoadTest {
protected:
  static constexpr uint32_t kGo = 536870920;
  std::string ExtraForms() const override
  {
    std::string forms = PlacedForms();
    forms.insert(forms.find("vui "),
                 "field 536870920 control Go\nlabel 536870912 Go\ndisplayprop 536870912 2 mask:1\n"
                 "displayprop 536870912 3 coords:900,10000 4000,1300\n");
    return forms + "activelink Start Sample execute=1 control=536870920\naction guide @ Tour\n"
                   "container Tour 1 owner=2:Sample ref=5:Wait1 ref=5:Wait2\n";
  }
  void SetUp() override
  {
    FormRoadTest::SetUp();
    StartWorkflow(false);
  }
  void TearDown() override
  {
    StopWorkflow();
    FormRoadTest::TearDown();
  }
  // Links Wait1 and Wait2 of the window's engine, each a Wait.
  void AddWaitLinks()
  {
    CZQActiveLinkList& links = doc_->GetActiveLinkEngine()->GetActiveLinkList();
    for (const char* name : {"Wait1", "Wait2"}) {
      auto link = NewFormLink(name, "Sample", 10, 0);
      CZQActionStruct wait;
      wait.SetWait(CZQWaitStruct());
      link->GetIfActions().Add(&wait);
      links.AddItem(link.release());
    }
    links.Sort();
  }
  SymbolBase* Active() { return view_->GetSymbolList()->GetActiveSymbol(); }
  CGuideContext* Guide() { return doc_->GetSchema()->GetGuideStack(); }
  bool Waiting() { return Guide() && Guide()->IsWaiting(); }
  // A click on Go: the guide starts and waits at its first link.
  void StartTour()
  {
    SymbolBase* go = view_->GetFieldSymbol(doc_->GetSchema()->FindFieldInstance(kGo));
    ASSERT_NE(nullptr, go);
    const RECT r = go->GetBoundsRect();
    // A user clicks the button as drawn: the window has painted first.
    RedrawWindow(frame_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Run(100);
    Click(view_->m_hWnd, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(go, Active());
  }
};

TEST_F(FormGuideRoadTest, WhileTheGuideWaitsTabContinuesItShiftTabMovesBackEscEndsIt)
{
  DialogAnswerer errors;
  Open(1);
  AddWaitLinks();
  child_->MDIActivate();
  ::SetForegroundWindow(frame_->m_hWnd);
  Run(100);

  // Tab continues the guide to its second Wait (after one Wait it would
  // end); the focus stays on Go.
  StartTour();
  SymbolBase* go = Active();
  Press(VK_TAB);
  EXPECT_TRUE(Waiting());
  EXPECT_EQ(go, Active());
  Shot("road_guide.bmp");
  // Shift+Tab moves the focus back; the guide still waits.
  Press(VK_TAB, VK_SHIFT);
  SymbolBase* back = Active();
  EXPECT_NE(go, back);
  EXPECT_TRUE(Waiting());
  // Tab past the last Wait ends the guide; the focus stays.
  Press(VK_TAB);
  EXPECT_FALSE(Guide()->IsGuideRunning());
  EXPECT_EQ(back, Active());

  // Esc ends a waiting guide.
  StartTour();
  Press(VK_ESCAPE);
  EXPECT_FALSE(Guide()->IsGuideRunning());
  EXPECT_TRUE(errors.shown.empty()) << ::testing::PrintToString(errors.shown);
}

}  // namespace formroadtest

// The view base with a form open: what activation tells the main window,
// and the access and visibility its field services keep on the fields.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csworkspace.h"
#include "ctltest.h"
#include "formhost.h"
#include "formtest.h"
#include "symviewtest.h"

namespace schemaviewtest {

using formtest::FormWindowsTest;

// The main window: records the server pane and the toolbars.
class MainWindowStandIn : public CFormMainWindow {
public:
  std::vector<std::string> servers;
  std::vector<UINT> toolbars;
  void SetServerPaneText(const char* pszServer) override { servers.push_back(pszServer); }
  void LoadMainToolBar(UINT id) override { toolbars.push_back(id); }
};

TEST_F(FormWindowsTest, ActivationLoadsTheModesToolbar)
{
  CMDIFormDoc* pDoc = Submit();
  ASSERT_TRUE(pDoc) << StatusText();
  CMDIFormView& view = *pDoc->GetFormView();
  MainWindowStandIn main;
  SetFormMainWindow(&main);
  for (int nMode : {1, 2, 4, 6, 8})
    view.SetWindowMode(nMode), view.OnActivateView(TRUE);
  SetFormMainWindow(nullptr);
  // Dialog windows have no main toolbar of their own.
  EXPECT_EQ((std::vector<UINT>{5000, 5410, 5412, 5418}), main.toolbars);
  EXPECT_EQ((std::vector<std::string>(5, "localhost")), main.servers);
}

// A window opened on a request of its own (a task file names one) takes
// the request's mode as a whole: the main window gets that mode's toolbar,
// as when the window is activated in it, not the submit window's.
TEST_F(FormWindowsTest, AWindowOpenedOnARequestTakesTheRequestsMode)
{
  static const int kModes[] = {4, 5};
  for (int nMode : kModes) {
    SCOPED_TRACE(nMode);
    CMDIFormDoc* pDoc = Submit();
    ASSERT_TRUE(pDoc) << StatusText();
    CMDIFormView& view = *pDoc->GetFormView();
    MainWindowStandIn main;
    SetFormMainWindow(&main);
    view.EnterRequestMode(nMode);
    EXPECT_EQ(nMode, view.GetWindowMode());
    view.OnActivateView(TRUE);
    SetFormMainWindow(nullptr);
    ASSERT_EQ(2u, main.toolbars.size());
    EXPECT_EQ(main.toolbars[1], main.toolbars[0]);
    EXPECT_NE(5000u, main.toolbars[0]);
  }
}

TEST_F(FormWindowsTest, AccessModesAsTheFieldKeepsThem)
{
  CMDIFormDoc* pDoc = Submit();
  ASSERT_TRUE(pDoc) << StatusText();
  CMDIFormView& view = *pDoc->GetFormView();
  CCSFieldInstance& f = Field(pDoc, 8);
  // A request for the state the field has is ignored until one changed it.
  const int before = f.GetAccess();
  view.SetFieldAccess(8, before == CCSFieldInstance::kReadWrite ? 2 : before == CCSFieldInstance::kReadOnly ? 1 : 0);
  EXPECT_FALSE(f.GetState() & CCSFieldInstance::kAccessChanged);
  static const struct {
    int mode;  // as the symbols number them
    int kept;
  } kCases[] = {{1, CCSFieldInstance::kReadOnly}, {1, CCSFieldInstance::kReadOnly},
                {2, CCSFieldInstance::kReadWrite}, {0, CCSFieldInstance::kDisabled}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    view.SetFieldAccess(8, c.mode);
    EXPECT_EQ(c.kept, f.GetAccess());
    EXPECT_TRUE(f.GetState() & CCSFieldInstance::kAccessChanged);
  }
  EXPECT_TRUE(view.IsFieldDisabled(8));
}

TEST_F(FormWindowsTest, HidingAndShowingFields)
{
  CMDIFormDoc* pDoc = Submit();
  ASSERT_TRUE(pDoc) << StatusText();
  CMDIFormView& view = *pDoc->GetFormView();
  view.HideField(8);
  EXPECT_TRUE(Field(pDoc, 8).IsHidden());
  EXPECT_TRUE(Field(pDoc, 8).GetState() & CCSFieldInstance::kVisibilityChanged);
  view.ShowField(8);
  EXPECT_FALSE(Field(pDoc, 8).IsHidden());
  // Unknown fields change nothing and answer no.
  view.HideField(4242);
  EXPECT_FALSE(view.IsFieldReadOnly(4242));
}

}  // namespace schemaviewtest

namespace schemaviewtest {

// A view of its own window with a symbol list of stand-in fields.
using SchemaViewDrawTest = formtest::HostedFormTest;

TEST_F(SchemaViewDrawTest, TheScrollAreaReachesFromTheOriginToTheFarEdgePlusThree)
{
  static const struct {
    const char* name;
    RECT a, b;
    SIZE total;
  } kCases[] = {
      {"negative", {-50, -20, -30, -10}, {-40, -60, -10, -5}, {53, 63}},
      {"far positive", {400, 300, 450, 320}, {500, 310, 520, 600}, {523, 603}},
      {"across the origin", {-10, -10, 20, 20}, {30, 40, 60, 80}, {73, 93}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    BuildEmpty();
    Add(c.a);
    Add(c.b);
    view_->UpdateScrollSizes();
    EXPECT_EQ(c.total.cx, view_->GetTotalSize().cx);
    EXPECT_EQ(c.total.cy, view_->GetTotalSize().cy);
  }
}

TEST_F(SchemaViewDrawTest, PrintingScalesTheFormOntoThePage)
{
  HDC hMeta = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  CDC dc(hMeta);
  CPrintInfo info;
  info.m_rectDraw = CRect(0, 0, 800, 600);
  // The extent grows right and bottom by the smallest left and top.
  Add(RECT{10, 20, 110, 60});
  view_->drawExtents.clear();
  view_->Print(&dc, &info);
  // Without visible symbols the client area is printed.
  BuildEmpty();
  view_->Print(&dc, &info);
  DeleteEnhMetaFile(CloseEnhMetaFile(hMeta));
  ASSERT_EQ(2u, view_->drawExtents.size());
  EXPECT_EQ(120, view_->drawExtents[0].cx);
  EXPECT_EQ(-80, view_->drawExtents[0].cy);
  EXPECT_EQ(300, view_->drawExtents[1].cx);
  // The submit window's details banner takes its strip off the client area.
  EXPECT_EQ(-(200 - view_->GetBannerHeight()), view_->drawExtents[1].cy);
}

}  // namespace schemaviewtest

namespace schemaviewtest {

TEST_F(SchemaViewDrawTest, PageKeysAlsoStepOneLineLeft)
{
  Add(RECT{0, 0, 2000, 2000});
  view_->UpdateScrollSizes();
  RECT client{};
  GetClientRect(view_->m_hWnd, &client);
  const POINT line = view_->GetLineSize();
  view_->ScrollToPosition(POINT{3 * line.x, 2 * client.bottom});
  static const struct {
    UINT key;
    int lines;  // horizontal position in lines after the key
    int pages;  // vertical position in pages
  } kCases[] = {{VK_NEXT, 2, 3}, {VK_PRIOR, 1, 2}, {VK_PRIOR, 0, 1}, {VK_PRIOR, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pages);
    SendMessageA(view_->m_hWnd, WM_KEYDOWN, c.key, 1);
    EXPECT_EQ(c.lines * line.x, view_->GetScrollPosition().x);
    EXPECT_EQ(c.pages * client.bottom, view_->GetScrollPosition().y);
  }
}

// The scroll bars' arrows and pages, the wheel and the thumb move the form
// within its scroll area, and a field's window (the live editor) moves with
// the picture.
TEST_F(SchemaViewDrawTest, ScrollBarsAndTheWheelScrollTheFormAndItsEditor)
{
  Add(RECT{0, 0, 2000, 2000});
  view_->UpdateScrollSizes();
  RECT client{};
  GetClientRect(view_->m_hWnd, &client);
  const POINT line = view_->GetLineSize();
  const POINT farEdge{view_->GetTotalSize().cx - client.right, view_->GetTotalSize().cy - client.bottom};
  HWND editor = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 50, 60, 80, 20, view_->m_hWnd, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(nullptr, editor);
  UINT wheelLines = 3;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &wheelLines, 0);
  static const struct {
    const char* what;
    UINT msg;
    WPARAM wp;
    int x, yLines, yPages;  // the position after it in lines and pages; x or yLines -1 the far edge
  } kCases[] = {
      {"line down", WM_VSCROLL, SB_LINEDOWN, 0, 1, 0},
      {"page down", WM_VSCROLL, SB_PAGEDOWN, 0, 1, 1},
      {"line right", WM_HSCROLL, SB_LINERIGHT, 1, 1, 1},
      {"line up", WM_VSCROLL, SB_LINEUP, 1, 0, 1},
      {"bottom", WM_VSCROLL, SB_BOTTOM, 1, -1, 0},
      {"below the bottom", WM_VSCROLL, SB_LINEDOWN, 1, -1, 0},
      {"right edge", WM_HSCROLL, SB_RIGHT, -1, -1, 0},
      {"left", WM_HSCROLL, SB_LEFT, 0, -1, 0},
      {"top", WM_VSCROLL, SB_TOP, 0, 0, 0},
      {"above the top", WM_VSCROLL, SB_PAGEUP, 0, 0, 0},
      {"wheel towards the user", WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 0, int(wheelLines), 0},
      {"wheel away", WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    SendMessageA(view_->m_hWnd, c.msg, c.wp, 0);
    const POINT want{c.x < 0 ? farEdge.x : c.x * line.x,
                     c.yLines < 0 ? farEdge.y : c.yLines * line.y + c.yPages * client.bottom};
    EXPECT_EQ(want.x, view_->GetScrollPosition().x);
    EXPECT_EQ(want.y, view_->GetScrollPosition().y);
    EXPECT_EQ(want.x, GetScrollPos(view_->m_hWnd, SB_HORZ));
    EXPECT_EQ(want.y, GetScrollPos(view_->m_hWnd, SB_VERT));
    RECT at{};
    GetWindowRect(editor, &at);
    MapWindowPoints(nullptr, view_->m_hWnd, reinterpret_cast<POINT*>(&at), 2);
    EXPECT_EQ(50 - want.x, at.left);
    EXPECT_EQ(60 - want.y, at.top);
  }
  DestroyWindow(editor);
}

TEST_F(SchemaViewDrawTest, CtrlShiftEndFocusesTheLastFocusableSymbol)
{
  auto* first = Add(RECT{10, 10, 200, 30});
  first->SetIndex(1);
  auto* last = Add(RECT{10, 900, 200, 920});
  last->SetIndex(2);
  // A read-only field after it is passed over.
  Add(RECT{10, 950, 200, 970})->SetAccessModeHere(1);
  view_->UpdateScrollSizes();
  BYTE keys[256];
  GetKeyboardState(keys);
  const BYTE saved[2] = {keys[VK_CONTROL], keys[VK_SHIFT]};
  keys[VK_CONTROL] = keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  SendMessageA(view_->m_hWnd, WM_KEYDOWN, VK_END, 1);
  const SymbolBase* pAtEnd = view_->GetSymbolList()->GetActiveSymbol();
  SendMessageA(view_->m_hWnd, WM_KEYDOWN, VK_HOME, 1);
  const SymbolBase* pAtHome = view_->GetSymbolList()->GetActiveSymbol();
  keys[VK_CONTROL] = saved[0];
  keys[VK_SHIFT] = saved[1];
  SetKeyboardState(keys);
  EXPECT_EQ(last, pAtEnd);
  EXPECT_EQ(first, pAtHome);
  EXPECT_EQ(0, view_->GetScrollPosition().y);
}

}  // namespace schemaviewtest

namespace schemaviewtest {

TEST_F(SchemaViewDrawTest, FieldHelpNamesTheFieldThenDescribesIt)
{
  auto* symbol = Add(RECT{10, 10, 200, 30});
  Field(pDoc_, 8).SetWindowLink(symbol);
  IZQPreferenceSet* pPrefs = qdk_->GetWorkspace()->GetPreferenceSet();
  pPrefs->SetPreferenceValue("AppDevelopmentMode", "1", "Debug", qdk_->GetWorkspace()->GetUserIniPath());
  CGNString text;
  view_->BuildFieldHelpText(symbol, text);
  const std::string help = static_cast<const char*>(text);
  EXPECT_EQ(0u, help.find("Field name: Summary\nField Id: 8\n\nCharacter field")) << help;
  EXPECT_EQ('\n', help.back());
  Field(pDoc_, 8).SetWindowLink(nullptr);
  // The form without a help text of its own.
  view_->BuildFieldHelpText(nullptr, text);
  EXPECT_STREQ("No help available", text);
}

}  // namespace schemaviewtest

namespace schemaviewtest {

TEST_F(SchemaViewDrawTest, AReadOnlyEditorTakesTheViewsBackground)
{
  auto* field = Add(RECT{10, 10, 200, 30});  // an edit symbol
  view_->GetSymbolList()->ActivateSymbol(view_->m_hWnd, field);
  HDC hdc = GetDC(view_->m_hWnd);
  SendMessageA(view_->m_hWnd, WM_ERASEBKGND, WPARAM(hdc), 0);
  const COLORREF background = view_->GetSymbolList()->GetBackgroundColor();
  static const struct {
    int access;
    bool viewColours;
  } kCases[] = {{2, false}, {1, true}, {0, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.access);
    field->SetAccessModeHere(c.access);
    SendMessageA(view_->m_hWnd, WM_CTLCOLOREDIT, WPARAM(hdc), 0);
    EXPECT_EQ(c.viewColours, GetBkColor(hdc) == background);
  }
  ReleaseDC(view_->m_hWnd, hdc);
}

}  // namespace schemaviewtest

namespace schemaviewtest {

// The view as a person sees it: the symbols drawn over the view's
// background, moved by the scroll position. Runs leave formview.bmp in the
// scratch folder (formview.png beside this file is such, converted).
TEST_F(SchemaViewDrawTest, SymbolsAreDrawnAtTheirScrolledPlaces)
{
  Add(RECT{20, 20, 120, 50});
  Add(RECT{40, 400, 140, 430});
  view_->UpdateScrollSizes();
  HWND hFrame = GetParent(view_->m_hWnd);
  ShowWindow(hFrame, SW_SHOWNOACTIVATE);
  const COLORREF field = RGB(0, 0, 200);
  auto pixel = [&](int x, int y) {
    RedrawWindow(view_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC hdc = GetDC(view_->m_hWnd);
    const COLORREF c = GetPixel(hdc, x, y);
    ReleaseDC(view_->m_hWnd, hdc);
    return c;
  };
  EXPECT_EQ(field, pixel(70, 35));
  EXPECT_NE(field, pixel(200, 150));
  EXPECT_TRUE(ctltest::Shot(hFrame, "formview.bmp"));
  // Scrolled down to the second field.
  view_->ScrollToPosition(POINT{0, 380});
  EXPECT_EQ(field, pixel(90, 35));
  EXPECT_NE(field, pixel(10, 35));
  ShowWindow(hFrame, SW_HIDE);
}

}  // namespace schemaviewtest

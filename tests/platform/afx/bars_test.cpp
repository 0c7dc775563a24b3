// Control bars docked at the frame's sides: rows of bars side by side,
// bars left undocked stacked on their edge, delayed showing, tool tips and
// fly-by texts from the commands' strings (a child frame's in its parent's
// status bar), reloading a toolbar (with another resource: the same bar a
// fresh load makes), a separator that makes room for a control, status
// pane settings, and a picture's palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "afxgdi.h"
#include "afxtest.h"

namespace barstest {

RECT InFrame(const CWnd& bar, const CWnd& frame)
{
  RECT rc;
  bar.GetWindowRect(&rc);
  MapWindowPoints(nullptr, frame.m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// What a user meets of a toolbar: its buttons as the control holds them,
// their places, the commands of the control's tips, and its pixels.
struct ToolBarLook {
  struct Button {
    int id, state, style, separatorWidth;
    INT_PTR text;
    DWORD_PTR data;
    RECT place;
    bool operator==(const Button& o) const
    {
      return id == o.id && state == o.state && style == o.style && separatorWidth == o.separatorWidth &&
             text == o.text && data == o.data && EqualRect(&place, &o.place);
    }
  };
  std::vector<Button> buttons;
  std::vector<UINT_PTR> tips;
  SIZE size{};
  std::vector<DWORD> pixels;
};

std::string Dump(const ToolBarLook& look)
{
  std::string text = std::to_string(look.size.cx) + "x" + std::to_string(look.size.cy) + ":";
  for (const auto& b : look.buttons)
    text += " [" + std::to_string(b.id) + " state " + std::to_string(b.state) + " style " + std::to_string(b.style) +
            " at " + std::to_string(b.place.left) + "-" + std::to_string(b.place.right) + "]";
  text += " tips";
  for (UINT_PTR id : look.tips)
    text += " " + std::to_string(id);
  return text;
}

// The control makes its tip window, with a tool for each button, at the
// first mouse move: one over no button, so that none is hot.
void MakeTips(const CToolBar& bar)
{
  RECT rc;
  bar.GetClientRect(&rc);
  bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rc.right - 2, 2));
}

ToolBarLook LookOf(const CToolBar& bar)
{
  ToolBarLook look;
  for (int i = 0; i < bar.GetCount(); ++i) {
    TBBUTTON b{};
    bar.GetButton(i, &b);
    ToolBarLook::Button button{b.idCommand, b.fsState, b.fsStyle, (b.fsStyle & BTNS_SEP) ? b.iBitmap : 0,
                               b.iString, b.dwData, {}};
    bar.GetItemRect(i, &button.place);
    look.buttons.push_back(button);
  }
  if (auto tips = HWND(bar.SendMessage(TB_GETTOOLTIPS))) {
    const int count = int(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      TTTOOLINFOA tool{sizeof tool};
      if (SendMessageA(tips, TTM_ENUMTOOLSA, WPARAM(i), LPARAM(&tool)))
        look.tips.push_back(tool.uId);
    }
    std::sort(look.tips.begin(), look.tips.end());
  }
  RECT rc;
  bar.GetClientRect(&rc);
  look.size = {rc.right, rc.bottom};
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, rc.right, -rc.bottom, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!picture) {
    DeleteDC(dc);
    return look;
  }
  HGDIOBJ old = SelectObject(dc, picture);
  FillRect(dc, &rc, HBRUSH(GetStockObject(WHITE_BRUSH)));
  bar.SendMessage(WM_PRINTCLIENT, WPARAM(dc), PRF_CLIENT);
  GdiFlush();
  look.pixels.assign(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + size_t(rc.right) * rc.bottom);
  SelectObject(dc, old);
  DeleteObject(picture);
  DeleteDC(dc);
  return look;
}

class BarsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    frame_ = new CFrameWnd;
    ASSERT_TRUE(frame_->LoadFrame(1));
    frame_->SetWindowPos(nullptr, 0, 0, 640, 480, SWP_NOZORDER);
    ASSERT_TRUE(status_.Create(frame_));
    const UINT panes[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
    status_.SetIndicators(panes, 3);
    frame_->AddControlBar(&status_);
    frame_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->ShowWindow(SW_SHOW);
  }
  void TearDown() override { frame_->DestroyWindow(); }
  std::unique_ptr<CToolBar> NewBar(UINT id, DWORD style = CBRS_TOOLTIPS | CBRS_FLYBY)
  {
    auto bar = std::make_unique<CToolBar>();
    EXPECT_TRUE(bar->Create(frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP | style, id));
    EXPECT_TRUE(bar->LoadToolBar(IDR_BARS));
    bar->EnableDocking(CBRS_ALIGN_ANY);
    return bar;
  }

  TestApp app_;
  CFrameWnd* frame_ = nullptr;
  CStatusBar status_;
};

TEST_F(BarsTest, BarsDockAtEverySideAndSideBySideOnARow)
{
  auto top = NewBar(0xE810), beside = NewBar(0xE811), below = NewBar(0xE812), left = NewBar(0xE813),
       bottom = NewBar(0xE814);
  ASSERT_TRUE(frame_->DockControlBar(top.get(), AFX_IDW_DOCKBAR_TOP));
  RECT at;
  top->GetWindowRect(&at);
  OffsetRect(&at, 1, 0);
  ASSERT_TRUE(frame_->DockControlBar(beside.get(), AFX_IDW_DOCKBAR_TOP, &at));
  ASSERT_TRUE(frame_->DockControlBar(below.get(), AFX_IDW_DOCKBAR_TOP));
  ASSERT_TRUE(frame_->DockControlBar(left.get(), AFX_IDW_DOCKBAR_LEFT));
  ASSERT_TRUE(frame_->DockControlBar(bottom.get(), AFX_IDW_DOCKBAR_BOTTOM));

  RECT client;
  frame_->GetClientRect(&client);
  RECT t = InFrame(*top, *frame_), s = InFrame(*beside, *frame_), b = InFrame(*below, *frame_),
       l = InFrame(*left, *frame_), o = InFrame(*bottom, *frame_), st = InFrame(status_, *frame_);
  EXPECT_EQ(t.top, 0);
  EXPECT_EQ(t.left, 0);
  EXPECT_EQ(s.top, t.top);       // the same row
  EXPECT_GE(s.left, t.right);    // right of the first
  EXPECT_EQ(b.top, t.bottom);    // a row of its own below
  EXPECT_EQ(l.left, 0);          // the left side, under the top rows
  EXPECT_EQ(l.top, b.bottom);
  EXPECT_GT(l.bottom - l.top, l.right - l.left);  // upright
  EXPECT_EQ(o.bottom, st.top);   // the bottom side, above the status bar
  EXPECT_EQ(top->GetBarStyle() & CBRS_ALIGN_ANY, CBRS_ALIGN_TOP);
  EXPECT_EQ(left->GetBarStyle() & CBRS_ALIGN_ANY, CBRS_ALIGN_LEFT);

  // A side the bar does not allow is refused.
  auto fixed = NewBar(0xE815);
  fixed->EnableDocking(CBRS_ALIGN_TOP);
  EXPECT_FALSE(frame_->DockControlBar(fixed.get(), AFX_IDW_DOCKBAR_RIGHT));
  EXPECT_TRUE(frame_->DockControlBar(fixed.get()));
  EXPECT_EQ(fixed->m_nDockSide, UINT(AFX_IDW_DOCKBAR_TOP));
}

TEST_F(BarsTest, DelayedHideWaitsForTheIdleUpdate)
{
  auto bar = NewBar(0xE810);
  ASSERT_TRUE(frame_->DockControlBar(bar.get(), AFX_IDW_DOCKBAR_TOP));
  frame_->ShowControlBar(bar.get(), FALSE, TRUE);
  EXPECT_TRUE(bar->IsWindowVisible());
  frame_->OnIdleUpdateCmdUI();
  EXPECT_FALSE(bar->IsWindowVisible());
  frame_->ShowControlBar(bar.get(), TRUE);
  EXPECT_TRUE(bar->IsWindowVisible());
}

TEST_F(BarsTest, ToolTipsAndFlyByTextsComeFromTheCommandStrings)
{
  auto bar = NewBar(0xE810);
  ASSERT_TRUE(frame_->DockControlBar(bar.get(), AFX_IDW_DOCKBAR_TOP));
  EXPECT_TRUE(bar->GetStyle() & TBSTYLE_TOOLTIPS);
  static const struct {
    UINT id;
    const char* tip;
    const char* status;
  } kCases[] = {{ID_BAR_FIRST, "First", "Runs the first command"},
                {ID_BAR_SECOND, "Second", "Runs the second command"},
                {ID_BAR_THIRD, "", "Runs the third command"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    NMTTDISPINFOA a{};
    a.hdr.code = TTN_GETDISPINFOA;
    a.hdr.idFrom = c.id;
    frame_->SendMessage(WM_NOTIFY, 0, LPARAM(&a));
    EXPECT_STREQ(a.szText, c.tip);
    NMTTDISPINFOW w{};
    w.hdr.code = TTN_GETDISPINFOW;
    w.hdr.idFrom = c.id;
    frame_->SendMessage(WM_NOTIFY, 0, LPARAM(&w));
    char narrow[80] = "";
    WideCharToMultiByte(CP_ACP, 0, w.szText, -1, narrow, sizeof narrow, nullptr, nullptr);
    EXPECT_STREQ(narrow, c.tip);
    CString text;
    frame_->GetMessageString(c.id, text);
    EXPECT_EQ(std::string(text), c.status);

    NMTBHOTITEM hot{};
    hot.hdr.hwndFrom = bar->m_hWnd;
    hot.hdr.idFrom = 0xE810;
    hot.hdr.code = TBN_HOTITEMCHANGE;
    hot.idNew = int(c.id);
    hot.dwFlags = HICF_MOUSE;
    frame_->SendMessage(WM_NOTIFY, 0xE810, LPARAM(&hot));
    EXPECT_EQ(std::string(status_.GetPaneText(0)), c.status);
    EXPECT_EQ(frame_->m_nIDTracking, c.id);
  }
  // Leaving the bar puts the idle text back; a bar without fly-by leaves
  // the message pane alone.
  NMTBHOTITEM leave{};
  leave.hdr.hwndFrom = bar->m_hWnd;
  leave.hdr.code = TBN_HOTITEMCHANGE;
  leave.dwFlags = HICF_LEAVING;
  frame_->SendMessage(WM_NOTIFY, 0, LPARAM(&leave));
  EXPECT_EQ(frame_->m_nIDTracking, 0u);
  auto quiet = NewBar(0xE811, 0);
  NMTBHOTITEM hot{};
  hot.hdr.hwndFrom = quiet->m_hWnd;
  hot.hdr.code = TBN_HOTITEMCHANGE;
  hot.idNew = ID_BAR_FIRST;
  frame_->SetMessageText("unchanged");
  frame_->SendMessage(WM_NOTIFY, 0, LPARAM(&hot));
  EXPECT_EQ(std::string(status_.GetPaneText(0)), "unchanged");
}

TEST_F(BarsTest, BarsLeftUndockedStackOnTheirEdgeAndTakeTheMouseThere)
{
  // Each common bar aligns itself to the frame's top edge; the second one
  // must not lie under the first.
  auto first = NewBar(0xE810), second = NewBar(0xE811);
  frame_->AddControlBar(first.get());
  frame_->AddControlBar(second.get());
  frame_->RecalcLayout();
  const RECT f = InFrame(*first, *frame_);
  RECT s = InFrame(*second, *frame_);
  EXPECT_EQ(f.top, 0);
  EXPECT_EQ(s.top, f.bottom);
  EXPECT_GT(s.bottom, s.top);
  POINT mid{(s.left + s.right) / 2, (s.top + s.bottom) / 2};
  EXPECT_EQ(ChildWindowFromPointEx(frame_->m_hWnd, mid, CWP_SKIPINVISIBLE), second->m_hWnd);
  // Sizing itself again, as a reload does, keeps the bar where it was put.
  ASSERT_TRUE(second->LoadToolBar(IDR_BARS));
  s = InFrame(*second, *frame_);
  EXPECT_EQ(s.top, f.bottom);
  // A frame that grows keeps them stacked.
  frame_->SetWindowPos(nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_EQ(InFrame(*second, *frame_).top, InFrame(*first, *frame_).bottom);
  EXPECT_EQ(InFrame(*first, *frame_).top, 0);
}

TEST_F(BarsTest, AChildFramesBarsPromptInItsParentFramesStatusBar)
{
  // A child frame has no status bar of its own; it deletes itself with the frame.
  auto* child = new CFrameWnd;
  ASSERT_TRUE(child->LoadFrame(0xBE01, WS_CHILD | WS_VISIBLE, frame_));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(child, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, 0xE810));
  ASSERT_TRUE(bar.LoadToolBar(IDR_BARS));
  child->AddControlBar(&bar);
  NMTBHOTITEM hot{};
  hot.hdr.hwndFrom = bar.m_hWnd;
  hot.hdr.code = TBN_HOTITEMCHANGE;
  hot.idNew = ID_BAR_SECOND;
  hot.dwFlags = HICF_MOUSE;
  child->SendMessage(WM_NOTIFY, 0xE810, LPARAM(&hot));
  EXPECT_EQ(std::string(status_.GetPaneText(0)), "Runs the second command");
  child->SetMessageText("from the child");
  EXPECT_EQ(std::string(status_.GetPaneText(0)), "from the child");
  child->RemoveControlBar(&bar);
}

TEST_F(BarsTest, ReloadingReplacesTheButtonsAndASeparatorMakesRoomForAControl)
{
  auto bar = NewBar(0xE810);
  ASSERT_EQ(bar->GetCount(), 4);
  ASSERT_TRUE(bar->LoadToolBar(IDR_BARS));
  EXPECT_EQ(bar->GetCount(), 4);
  EXPECT_EQ(bar->GetItemID(3), UINT(ID_BAR_THIRD));
  int index = bar->CommandToIndex(ID_BAR_SECOND);
  bar->SetButtonInfo(index, ID_BAR_SECOND, BTNS_SEP, 120);
  RECT gap;
  bar->GetItemRect(index, &gap);
  EXPECT_EQ(gap.right - gap.left, 120);
  UINT id = 0, style = 0;
  int image = 0;
  bar->GetButtonInfo(index, id, style, image);
  EXPECT_EQ(id, UINT(ID_BAR_SECOND));
  EXPECT_TRUE(style & BTNS_SEP);
  EXPECT_EQ(image, 120);
}

TEST_F(BarsTest, ReloadingMakesTheBarAFreshLoadMakesButForTheStatesOfButtonsThatStay)
{
  static const struct {
    const char* what;
    std::vector<UINT> loaded;  // in turn, before the reload; 0 widens a separator
    UINT reload;
    UINT side;  // docked at, 0 for none
  } kCases[] = {
      {"the same toolbar", {IDR_BARS}, IDR_BARS, 0},
      {"new images, a new command in a button's place, one button more", {IDR_BARS}, IDR_BARS_LONGER, 0},
      {"commands and separators in other places, two buttons fewer", {IDR_BARS_LONGER}, IDR_BARS_SHORTER, 0},
      {"back to images loaded before", {IDR_BARS, IDR_BARS_LONGER, IDR_BARS_SHORTER}, IDR_BARS_LONGER, 0},
      {"the same toolbar after a separator was widened", {IDR_BARS, 0}, IDR_BARS, 0},
      {"on the left side: every button on a line of its own", {IDR_BARS}, IDR_BARS_LONGER, AFX_IDW_DOCKBAR_LEFT},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CToolBar bar;
    ASSERT_TRUE(bar.Create(frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, 0xE810));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    for (UINT id : c.loaded) {
      if (id)
        ASSERT_TRUE(bar.LoadToolBar(id));
      else
        bar.SetButtonInfo(1, 0, BTNS_SEP, 90);
    }
    if (c.side)
      ASSERT_TRUE(frame_->DockControlBar(&bar, c.side));
    MakeTips(bar);
    // States the program gives buttons between loads.
    bar.SendMessage(TB_ENABLEBUTTON, ID_BAR_SECOND, FALSE);
    bar.SendMessage(TB_CHECKBUTTON, ID_BAR_THIRD, TRUE);
    const ToolBarLook before = LookOf(bar);
    ASSERT_TRUE(bar.LoadToolBar(c.reload));

    CToolBar fresh;
    ASSERT_TRUE(fresh.Create(frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, 0xE811));
    fresh.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(fresh.LoadToolBar(c.reload));
    if (c.side)
      ASSERT_TRUE(frame_->DockControlBar(&fresh, c.side));
    MakeTips(fresh);
    ToolBarLook want = LookOf(fresh);
    const ToolBarLook got = LookOf(bar);
    ASSERT_FALSE(want.tips.empty());
    // A button whose command stays in its place keeps its state.
    for (size_t i = 0; i < want.buttons.size() && i < before.buttons.size(); ++i)
      if (want.buttons[i].id == before.buttons[i].id && want.buttons[i].style == before.buttons[i].style &&
          !(want.buttons[i].style & BTNS_SEP))
        want.buttons[i].state = before.buttons[i].state;
    EXPECT_TRUE(got.buttons == want.buttons && got.tips == want.tips && got.size.cx == want.size.cx &&
                got.size.cy == want.size.cy)
        << "reloaded " << Dump(got) << "\nwanted   " << Dump(want);
    if (c.side) {
      frame_->RemoveControlBar(&bar);
      frame_->RemoveControlBar(&fresh);
    }
  }
}

TEST_F(BarsTest, ReloadingKeepsThePixelsOfAFreshLoad)
{
  // Images from a strip loaded before and after the first.
  static const std::vector<UINT> kLoads[] = {{IDR_BARS, IDR_BARS_LONGER},
                                             {IDR_BARS_SHORTER, IDR_BARS, IDR_BARS_SHORTER},
                                             {IDR_BARS_LONGER, IDR_BARS_SHORTER, IDR_BARS_LONGER}};
  for (const auto& loads : kLoads) {
    SCOPED_TRACE(loads.size());
    CToolBar bar, fresh;
    ASSERT_TRUE(bar.Create(frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE810));
    for (UINT id : loads)
      ASSERT_TRUE(bar.LoadToolBar(id));
    ASSERT_TRUE(fresh.Create(frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE811));
    ASSERT_TRUE(fresh.LoadToolBar(loads.back()));
    const ToolBarLook got = LookOf(bar), want = LookOf(fresh);
    ASSERT_FALSE(want.pixels.empty());
    EXPECT_TRUE(got.pixels == want.pixels);
  }
}

TEST_F(BarsTest, ReloadingTheSameToolbarLeavesNothingToPaint)
{
  auto bar = NewBar(0xE810);
  bar->UpdateWindow();
  ASSERT_FALSE(GetUpdateRect(bar->m_hWnd, nullptr, FALSE));
  ASSERT_TRUE(bar->LoadToolBar(IDR_BARS));
  EXPECT_FALSE(GetUpdateRect(bar->m_hWnd, nullptr, FALSE));
}

TEST_F(BarsTest, StatusPaneInfoSetsWidthsAndKeepsTheFirstStretching)
{
  status_.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, 120);
  status_.SetPaneInfo(2, ID_SEPARATOR, SBPS_NORMAL, 90);
  UINT id = 1, style = 1;
  int width = 0;
  status_.GetPaneInfo(1, id, style, width);
  EXPECT_EQ(id, 0u);
  EXPECT_EQ(style, SBPS_NORMAL);
  EXPECT_EQ(width, 120);
  int edges[3] = {};
  ASSERT_EQ(status_.SendMessage(SB_GETPARTS, 3, LPARAM(edges)), 3);
  EXPECT_EQ(edges[1] - edges[0], 120);
  EXPECT_EQ(edges[2], -1);
  // Panes without a command keep the program's text through the idle
  // update.
  status_.SetPaneText(1, "kept");
  frame_->OnIdleUpdateCmdUI();
  EXPECT_EQ(std::string(status_.GetPaneText(1)), "kept");
}

TEST(Gdi, BitmapResourceGivesThePaletteOfItsColourTable)
{
  CPalette palette;
  CBitmap picture;
  ASSERT_TRUE(picture.LoadBitmap(IDB_PALETTE, &palette));
  BITMAP info{};
  ASSERT_TRUE(picture.GetBitmap(&info));
  EXPECT_EQ(info.bmWidth, 8);
  EXPECT_EQ(palette.GetEntryCount(), 16);
  PALETTEENTRY entry{};
  ASSERT_EQ(GetPaletteEntries(palette, 1, 1, &entry), 1u);
  EXPECT_EQ(entry.peRed, 16);
  EXPECT_EQ(entry.peGreen, 239);
  // A picture without a colour table gives none.
  CPalette none;
  CBitmap colours;
  ASSERT_TRUE(colours.LoadBitmap(IDR_BARS, &none));
  EXPECT_EQ(none.GetSafeHandle(), nullptr);
  EXPECT_FALSE(CBitmap().LoadBitmap(9999));
}

}  // namespace barstest

// Control bars docked at the frame's sides: rows of bars side by side,
// bars left undocked stacked on their edge, delayed showing, tool tips and
// fly-by texts from the commands' strings (a child frame's in its parent's
// status bar), reloading a toolbar, a separator that makes room for a
// control, status pane settings, and a picture's palette.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

// A frame's bar layout: described bar by bar, saved and loaded through the
// profile, and applied back to the frame's bars.
#include <gtest/gtest.h>

#include <memory>

#include "afxwin.h"

namespace docktest {

TEST(DockState, FrameBarsRoundTripThroughTheProfile) {
  CWinApp app("dock");
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  app.m_strProfileName = (std::string(temp) + "afxdock.ini").c_str();
  DeleteFileA(app.m_strProfileName);
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->LoadFrame(1));
  auto tool = std::make_unique<CToolBar>();
  auto status = std::make_unique<CStatusBar>();
  ASSERT_TRUE(tool->CreateEx(frame));
  ASSERT_TRUE(status->Create(frame));
  frame->AddControlBar(tool.get());
  frame->AddControlBar(status.get());
  frame->ShowWindow(SW_SHOW);

  {
    CDockState state;
    frame->GetDockState(state);
    ASSERT_EQ(2, state.m_arrBarInfo.GetSize());
    auto* first = static_cast<CControlBarInfo*>(state.m_arrBarInfo[0]);
    auto* second = static_cast<CControlBarInfo*>(state.m_arrBarInfo[1]);
    EXPECT_EQ(0xE800u, first->m_nBarID);
    EXPECT_EQ(tool.get(), first->m_pBar);
    EXPECT_TRUE(first->m_bVisible);
    EXPECT_EQ(0, first->m_pointPos.y);  // docked at the top of the client area
    EXPECT_EQ(0xE801u, second->m_nBarID);
    second->m_bVisible = FALSE;
    state.SaveState("Layout");
  }
  char buf[64] = "";
  GetPrivateProfileStringA("Layout-Bar1", "Visible", "", buf, sizeof buf, app.m_strProfileName);
  EXPECT_STREQ("0", buf);
  GetPrivateProfileStringA("Layout-Summary", "Bars", "", buf, sizeof buf, app.m_strProfileName);
  EXPECT_STREQ("2", buf);

  CDockState loaded;
  loaded.LoadState("Layout");
  ASSERT_EQ(2, loaded.m_arrBarInfo.GetSize());
  frame->SetDockState(loaded);
  EXPECT_TRUE(tool->IsWindowVisible());
  EXPECT_FALSE(status->IsWindowVisible());

  frame->DestroyWindow();
  DeleteFileA(app.m_strProfileName);
}

}  // namespace docktest

// What the window layout and dialog form tests share: the main frame shown
// as the application's main window, the program's form windows made as
// real MDI children (form view in a CUserChildFrame) over the forms of the
// test server, and the user's ini file in the test's home folder.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "afxdoc.h"
#include "childframe.h"
#include "formdoc.h"
#include "formview.h"
#include "formwindows.h"
#include "formwindowtemplate.h"
#include "mainframetest.h"
#include "qdksession.h"
#include "zfcserver.h"
#include "zfcmsgcat.h"
#include "zfcopenwnd.h"

namespace formframetest {

// Steps run one after another from a thread timer while a modal loop
// pumps; each step returns the delay before the next.
inline std::vector<std::function<int()>>& Steps()
{
  static std::vector<std::function<int()>> steps;
  return steps;
}

inline void CALLBACK RunStep(HWND, UINT, UINT_PTR id, DWORD)
{
  KillTimer(nullptr, id);
  if (Steps().empty())
    return;
  auto step = Steps().front();
  Steps().erase(Steps().begin());
  const int nNext = step();
  if (!Steps().empty())
    SetTimer(nullptr, 0, UINT(nNext), RunStep);
}

inline void During(std::vector<std::function<int()>> steps)
{
  Steps() = std::move(steps);
  SetTimer(nullptr, 0, 50, RunStep);
}

inline void ClearSteps() { Steps().clear(); }

// An application that records the customize windows it is asked for (they
// are not built yet).
class FrameApp : public mainframetest::RecordingApp {
public:
  std::vector<std::string> customize;
  bool OpenCustomizeView(const char* pszForm, const char* pszServer) override
  {
    customize.push_back(std::string("view ") + pszForm + " " + pszServer);
    return false;
  }
  bool OpenCustomizeDefaults(const char* pszForm, const char* pszServer) override
  {
    customize.push_back(std::string("defaults ") + pszForm + " " + pszServer);
    return false;
  }
};

// A main frame that records the edit commands routed to it.
class EditRecordingFrame : public CUserMainFrame {
public:
  std::vector<UINT> editCommands;
  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
  {
    if (code == CN_COMMAND && id >= ID_EDIT_CLEAR && id <= ID_EDIT_PASTE)
      editCommands.push_back(id);
    return CUserMainFrame::OnCmdMsg(id, code, extra, info);
  }
};

class FormFrameTest : public CacheTest {
protected:
  void SetUp() override
  {
    GetMessageCatalog();
    StartCache(ExtraForms(), Script());
    app_.SetDefaultSession(qdk_.get());
    frame_ = mainframetest::NewMainFrame<EditRecordingFrame>(app_);
    ASSERT_NE(frame_, nullptr);
    forms_ = std::make_unique<CFormWindows>(windows_, qdk_.get());
    ini_ = home_.path() + "\\zq.ini";
  }
  void TearDown() override
  {
    // A test may have closed the main window itself.
    if (app_.m_pMainWnd)
      CloseChildren();
    forms_.reset();
    mainframetest::CloseMainFrame(app_, frame_);
    app_.SetDefaultSession(nullptr);
    CacheTest::TearDown();
  }
  // Fixture lines of forms beyond the two standard ones.
  virtual std::string ExtraForms() const { return ""; }
  // The test server's script lines.
  virtual std::string Script() const { return ""; }
  // A search (2) or submit (1) window of the form; its frame or null.
  CUserChildFrame* OpenWindow(const char* pszForm, int nMode)
  {
    COpenWindowInfo info;
    info.SetSession(windowSession_);
    const bool bOpened = nMode == 1 ? app_.OpenSubmitWindow(pszForm, "localhost", info, &status_)
                                    : app_.OpenSearchWindow(pszForm, "localhost", info, &status_);
    return bOpened ? TopChild() : nullptr;
  }
  CUserChildFrame* TopChild() const
  {
    HWND h = GetWindow(frame_->m_hWndMDIClient, GW_CHILD);
    return dynamic_cast<CUserChildFrame*>(CWnd::FromHandlePermanent(h));
  }
  // The children's form names from the top of the stacking order.
  std::vector<std::string> StackedForms() const
  {
    std::vector<std::string> out;
    for (HWND h = GetWindow(frame_->m_hWndMDIClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
      if (auto* pChild = dynamic_cast<CUserChildFrame*>(CWnd::FromHandlePermanent(h)))
        out.push_back(pChild->GetFormView()->GetDocument()->GetSchema()->GetSchemaName().GetName());
    return out;
  }
  void CloseChildren()
  {
    while (HWND h = GetWindow(frame_->m_hWndMDIClient, GW_CHILD))
      DestroyWindow(h);
  }
  std::string IniValue(const char* pszSection, const char* pszKey) const
  {
    char buffer[512];
    GetPrivateProfileStringA(pszSection, pszKey, "<none>", buffer, sizeof buffer, ini_.c_str());
    return buffer;
  }
  void SetIniValue(const char* pszSection, const char* pszKey, const char* pszValue)
  {
    WritePrivateProfileStringA(pszSection, pszKey, pszValue, ini_.c_str());
  }
  // A user client session of the program connected to the test server.
  std::unique_ptr<CQDKSession> NewQdkSession(unsigned char bInteractive)
  {
    auto p = std::make_unique<CQDKSession>(nullptr, ++lastId_, nullptr, bInteractive, 1);
    ConnectWorkspace(*p->GetWorkspace(), home_.path(), server_.port(), "en_US");
    // The search worker's own session reaches the test server at its port.
    if (CZQServer* pServer = p->GetWorkspace()->GetServer("localhost"))
      pServer->SetTcpPort(server_.port());
    return p;
  }

  FrameApp app_;
  // The session new windows belong to; the host stand-in's when null.
  CQDKSession* windowSession_ = nullptr;
  EditRecordingFrame* frame_ = nullptr;
  CFormWindowTemplate windows_{IDR_USER_FORMMENU, IDR_USER_FORMACCEL};
  std::unique_ptr<CFormWindows> forms_;
  std::string ini_;
  long lastId_ = 10;
};

}  // namespace formframetest

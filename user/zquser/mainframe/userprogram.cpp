// The user client's own parts for the application's start-up (see
// userprogram.h).
#include "userprogram.h"

#include "formwindows.h"
#include "formwindowtemplate.h"
#include "homepage.h"
#include "mainframeres.h"
#include "qdkloginowner.h"
#include "splash.h"
#include "testhooks.h"
#include "usermainframe.h"
#include "windowlayout.h"

CUserProgram::CUserProgram() : m_pHomePage(std::make_unique<CHomePage>()) {}
CUserProgram::~CUserProgram() = default;

void CUserProgram::AllowTestHooks(const CString& commandLine)
{
  ::AllowTestHooks(HasTestHooksSwitch(commandLine));
}

void CUserProgram::ShowSplash(CPalette& palette, bool bShow)
{
  // The one palette of the program: the splash picture's colours.
  CBitmap picture;
  picture.LoadBitmap(IDB_SPLASH, &palette);
  if (!bShow)
    return;
  auto* pSplash = new CSplashThread(&palette);
  if (!pSplash->CreateThread())
    delete pSplash;
}

void CUserProgram::CloseSplash() { CSplashThread::Close(); }

std::unique_ptr<CLoginOwner> CUserProgram::MakeLoginOwner() { return std::make_unique<CQDKLoginOwner>(); }

CFrameWnd* CUserProgram::MakeMainFrame()
{
  // A frame whose window failed has ended itself already.
  auto* pFrame = new CUserMainFrame;
  if (!pFrame->LoadFrame(IDR_USER_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
    return nullptr;
  return pFrame;
}

void CUserProgram::MakeFormWindows()
{
  m_pFormTemplate = std::make_unique<CFormWindowTemplate>(IDR_USER_FORMMENU, IDR_USER_FORMACCEL);
  m_pFormTemplate->GetTemplate().LoadTemplate();
  m_pFormWindows = std::make_unique<CFormWindows>(*m_pFormTemplate, nullptr);
}

void CUserProgram::EndFormWindows()
{
  m_pFormWindows.reset();
  m_pFormTemplate.reset();
}

void CUserProgram::RestoreWindows() { RestoreWindowLayout(nullptr); }

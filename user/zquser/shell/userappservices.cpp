// The application's own services the windows ask for: the mail library,
// the about box, and the test tool's wait and break poll, which the main
// window answers (appmainwindow.h).
#include "appmainwindow.h"
#include "userapp.h"
#include "zabout.h"
#include "zquserres.h"

HMODULE CUserApp::GetMailLibrary()
{
  if (!m_bMailTried) {
    m_bMailTried = true;
    CString name;
    name.LoadString(IDS_USER_MAIL_LIBRARY);
    m_hMail = LoadLibraryA(name);
  }
  return m_hMail;
}

void CUserApp::ShowAboutBox()
{
  CString name;
  name.LoadString(IDR_USER_MAINFRAME);
  unsigned short major = 0, minor = 0;
  unsigned long language = 0;
  // No icon: the box would hide its product picture for it, leaving the
  // picture's place empty on its captionless face.
  CAboutDlg about(CGNString(name), major, minor, language, nullptr, nullptr, CGNString());
  about.DoModal();
}

int CUserApp::WaitForTester()
{
  auto* pFrame = dynamic_cast<CAppMainWindow*>(m_pMainWnd);
  return pFrame ? pFrame->WaitForTester() : 1;
}

bool CUserApp::PollTesterBreak()
{
  auto* pFrame = dynamic_cast<CAppMainWindow*>(m_pMainWnd);
  return pFrame && pFrame->PollTesterBreak();
}

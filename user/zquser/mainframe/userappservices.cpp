// The application's services that need the program's windows or texts:
// the mail library, the about box and the central-file folders after a
// login.
#include <cstdlib>
#include <cstring>

#include "cappenv.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "formwindows.h"
#include "mainframeres.h"
#include "userapp.h"
#include "zabout.h"
#include "zfccentral.h"
#include "zfcserver.h"
#include "zquserres.h"

namespace {

CUserWorkspace* WorkspaceOf(CUserApp& app)
{
  CAppAdapter* pSession = app.GetDefaultSession();
  return pSession ? pSession->GetWorkspace() : nullptr;
}

}  // namespace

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

void CUserApp::UpdateCentralFileFolders()
{
  CUserWorkspace* pWorkspace = WorkspaceOf(*this);
  if (!pWorkspace || !HasServerPreferences() || !HasCentralFiles())
    return;
  CGNString home;
  if (!CAppEnv::FindHomeDirectory(CGNString(pWorkspace->GetUserName()), home, nullptr))
    return;
  // Search files, user data files and customized field defaults live in
  // the home folder.
  for (int kind : {3, 4, 5}) {
    char* pFolder = m_centralFiles[kind].localFolder;
    size_t size = sizeof m_centralFiles[kind].localFolder;
    if (strlen(home) >= size)
      return;
    memcpy(pFolder, static_cast<const char*>(home), strlen(home) + 1);
  }
  UpdateCentralFileTypes(m_centralFiles, kCentralFileKinds);
}

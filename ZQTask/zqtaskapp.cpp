// The task launcher's start-up (see zqtaskapp.h).
#include "zqtaskapp.h"

#include <cstring>

#include "osversion.h"
#include "resource.h"
#include "taskwait.h"
#include "zabout.h"
#include "zqtaskdoc.h"

void CTaskCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last)
{
  if (flag && strcmp(param, "v") == 0)
    m_bAbout = true;
  else
    CCommandLineInfo::ParseParam(param, flag, last);
}

BOOL CZQTaskApp::InitInstance()
{
  if (!AfxOleInit()) {
    CString text;
    text.LoadString(IDS_TASK_OLE_FAILED);
    AfxMessageBox(text, MB_OK);
    return FALSE;
  }
  SetRegistryKey("Local AppWizard-Generated Applications");
  LoadStdProfileSettings(4);
  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CZQTaskDoc), RUNTIME_CLASS(CMainFrame),
                                        RUNTIME_CLASS(CZQTaskView)));
  CTaskCommandLineInfo command;
  ParseCommandLine(command);
  // The framework opens no document and makes no window.
  command.m_nShellCommand = CCommandLineInfo::FileNothing;
  ProcessShellCommand(command);
  if (command.m_bAbout) {
    ShowAboutBox();
  } else {
    const int seconds = int(GetProfileInt("Settings", "CallWait", kDefaultCallWait));
    RunTaskWithinBound(command.m_strFileName, seconds > 0 ? UINT(seconds) : kDefaultCallWait);
  }
  // Ends at once: there is no message loop to run.
  return FALSE;
}

void CZQTaskApp::GetModuleVersion(unsigned short& major, unsigned short& minor, unsigned long& language)
{
  COSBuildVersion version("ZQTask.exe");
  version.Init();
  major = static_cast<unsigned short>(version.GetVersionMajorNumber());
  minor = static_cast<unsigned short>(version.GetVersionMinorNumber());
  language = static_cast<unsigned long>(version.GetLCID());
}

void CZQTaskApp::ShowAboutBox()
{
  unsigned short major = 0, minor = 0;
  unsigned long language = 0;
  GetModuleVersion(major, minor, language);
  CAboutDlg about(CGNString(m_strAppName), major, minor, language, nullptr, nullptr, CGNString(""));
  about.buildLine = __DATE__ " " __TIME__;
  about.DoModal();
}

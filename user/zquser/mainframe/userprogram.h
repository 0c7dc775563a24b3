// CUserProgram: the user client's own parts as the application's start-up
// makes them (appprogram.h): the splash screen over the start, the login
// owner, the main frame with the form windows' template and the form
// windows, which live from the main frame's making to the program's end.
// It also keeps the home page for the program's life (it opens its windows
// in the main frame). The entry point hands one to the application.
#pragma once

#include <memory>

#include "appprogram.h"

class CFormWindowTemplate;
class CHomePage;
class CFormWindows;

class CUserProgram : public CAppProgram {
public:
  CUserProgram();
  ~CUserProgram() override;

  void AllowTestHooks(const CString& commandLine) override;
  void ShowSplash(CPalette& palette, bool bShow) override;
  void CloseSplash() override;
  std::unique_ptr<CLoginOwner> MakeLoginOwner() override;
  CFrameWnd* MakeMainFrame() override;
  void MakeFormWindows() override;
  void EndFormWindows() override;
  void RestoreWindows() override;

private:
  std::unique_ptr<CHomePage> m_pHomePage;
  std::unique_ptr<CFormWindowTemplate> m_pFormTemplate;
  std::unique_ptr<CFormWindows> m_pFormWindows;
};

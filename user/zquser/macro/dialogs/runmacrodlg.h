// CRunMacroDlg: "Run Macro", the macros of the macro folders ("All" or
// one folder) to choose one, read for playing. A folder off the valid paths
// (5188), a missing file (5573) or parameters that were not given keep the
// dialog open.
#pragma once

#include <memory>

#include "csmacplay.h"
#include "genstr.h"
#include "zquserwdlg.h"

class CAppAdapter;

class CRunMacroDlg : public CZQUserWDialog {
public:
  CRunMacroDlg(CWnd* pParent, CAppAdapter* pSession);

  BOOL OnInitDialog() override;
  // After OK: the player that read the chosen macro, to play it once the
  // dialog has closed.
  std::unique_ptr<CCSMacroPlayer> TakePlayer() { return std::move(m_pPlayer); }

protected:
  void OnOK() override;
  void OnFolderChange();
  void OnMacroChange();

private:
  // The macros of the chosen folder ("All": every one), by their place in
  // the workspace's list.
  void FillMacros();
  // The chosen macro's place in the workspace's list; -1 for none.
  int ChosenMacro() const;

  CAppAdapter* m_pSession;
  std::unique_ptr<CCSMacroPlayer> m_pPlayer;
  DECLARE_MESSAGE_MAP()
};

// Refreshes the macro from the preference server when central macros
// refresh on use; true when the workspace's list was rebuilt.
bool RefreshCentralMacro(CAppAdapter* pSession, int nMacro);


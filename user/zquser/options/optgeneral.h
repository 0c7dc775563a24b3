// CDlgOptionsGeneral: the first Options page: start-up, exit and
// window-opening behaviour, the remembered login, the search path of
// macros and reports and the size of the recently used lists. Leaving the
// page or OK checks the search path folder by folder; saving trims the
// recent lists to the new size.
#pragma once

#include "afxspin.h"
#include "afxstr.h"
#include "optstore.h"
#include "qdkpropsheet.h"

// The search path as stored: trailing "\" removed from a text longer than
// one character.
CString TrimSearchPath(const CString& text);

class CDlgOptionsGeneral : public CWPropertyPage {
 public:
  CDlgOptionsGeneral();

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  // False, saving nothing, while the page's values do not pass their checks.
  bool SaveSettings();
  // Empties "Form<n>" and "Ticket<n>" from the list size the file holds
  // after the save up to the first number holding neither; the recent
  // lists are then to be read again.
  void TrimRecentLists();

  CString m_searchPath;
  // The path as the page proposed it: the program's own default (the home
  // folder's "zqcmds", which need not exist yet) is not the user's error.
  CString m_loadedPath;
  CShownSettings m_shown;
  int m_bMaximizeZQ = 0, m_bPromptForLogin = 0, m_bFlatLook = 0, m_bSaveWorkspace = 0, m_bQueryBar = 0,
      m_bMaximizeWindow = 0;
  int m_nRecentCount = 5;
  // Set once the page trimmed the recent lists: the main window has the
  // forms' and requests' lists read again.
  bool m_bRecentListsTrimmed = false;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnBrowseSearchPath();
  // Before "PromptForLogin": a prompted login remembers the user without a
  // password (the next Login dialog names the user), otherwise the
  // workspace's user and password are remembered.
  void StoreLastUser();
  // Shows 5188 and selects the failing segment (or the whole text).
  void ReportBadSegment(const CString& segment);

  CSpinButtonCtrl m_recentSpin;
  DECLARE_MESSAGE_MAP()
};

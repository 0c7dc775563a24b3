// CDlgOptionsBehavior: the Options page of what new and search windows
// start with, the query limit, the field menus, the order of diary entries
// and the layout of the results pane (four radio buttons showing pictures).
#pragma once

#include "afxspin.h"
#include "afxstr.h"
#include "optstore.h"
#include "qdkpropsheet.h"

// "PaneLayout" as a radio index: 1 to 4 give 0 to 3, anything else the top
// layout (index 2).
int PaneLayoutIndex(long stored);

class CDlgOptionsBehavior : public CWPropertyPage {
 public:
  CDlgOptionsBehavior();
  ~CDlgOptionsBehavior() override;

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  void SaveSettings();

  CString m_onNew, m_onSearch;
  int m_nMenuStyle = 1, m_bExpandMenus = 0, m_bLimit = 1, m_nMaxInQuery = 1000, m_bRecentFirst = 0, m_bResultsOnly = 0,
      m_nPaneLayout = 2;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // The page's settings of the client environment: set where the user
  // changed them, else taken as the file holds them now (another program
  // on the same profile may have changed them meanwhile).
  void SaveEnvironment();
  CShownSettings m_shown;
  void OnLimitItems();
  void OnMenuDisplayChange();
  void ApplyEnableRules();

  CSpinButtonCtrl m_maxSpin;
  HBITMAP m_paneBitmaps[4] = {};
  DECLARE_MESSAGE_MAP()
};

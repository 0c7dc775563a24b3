// CDlgOptionsHomePage: the Home Page page of the Options dialog: the form
// opened as the home page, whether it opens at start, and how the object
// list is offered. What its save changed is kept for the steps after OK
// (the application forgets its home page; the object list window goes).
#pragma once

#include "afxstr.h"
#include "qdkpropsheet.h"

class CDlgOptionsHomePage : public CWPropertyPage {
 public:
  CDlgOptionsHomePage();

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  void SaveSettings();

  bool m_bHomePageChanged = false;
  bool m_bObjectListChanged = false;
};

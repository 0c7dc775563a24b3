// CFormWindowTemplate: the form windows of the program, each an MDI child
// of the main window made by one document template that joins the form
// document, its frame (CUserChildFrame, with the results pane and the form
// view) and the form view. CFormWindows opens and closes windows through
// it.
#pragma once

#include "afxdoc.h"
#include "formwindows.h"

class CFormWindowTemplate : public CFormWindowMaker {
public:
  // nMenuId: the resource id of the windows' menu and title; nAccelId:
  // the keys of every form window (0: none).
  explicit CFormWindowTemplate(UINT nMenuId, UINT nAccelId = 0);
  ~CFormWindowTemplate();
  CFormWindowTemplate(const CFormWindowTemplate&) = delete;
  CFormWindowTemplate& operator=(const CFormWindowTemplate&) = delete;

  // The document of a new window with its form view in the mode; null, and
  // nothing left over, when the frame cannot be made.
  CMDIFormDoc* NewFormWindow(int nMode) override;
  void CloseFormWindow(CMDIFormDoc& doc) override;
  CMultiDocTemplate& GetTemplate() { return m_template; }

private:
  CMultiDocTemplate m_template;
  HACCEL m_hAccel = nullptr;
};

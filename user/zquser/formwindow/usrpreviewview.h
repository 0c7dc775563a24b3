// CUsrPreviewView: the print preview of a form window. It holds back the
// form window's own commands (saving, searching, the clipboard and field
// commands, a new window) while the preview shows, and prints through the
// previewed form view, which prints the form its own way.
#pragma once

#include "afxpreview.h"

class CUsrPreviewView : public CPreviewView {
  DECLARE_DYNCREATE(CUsrPreviewView)

protected:
  void OnPrintForm();
  void OnUpdateHeldCommand(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()
};

#include "usrpreviewview.h"

#include "afxids.h"

IMPLEMENT_DYNCREATE(CUsrPreviewView, CPreviewView)

// Held back: 7302 to 7305 save and search, 7342 to 7345 the all-fields
// commands, 7354 the polling interval, 7356 and 7357 a new request or
// search in the window, 7359 to 7362 the defined searches and sorting,
// 7365 and 7366 modify and delete the selected requests; then erase, clear
// all, copy, cut, paste and a new window.
BEGIN_MESSAGE_MAP(CUsrPreviewView, CPreviewView)
  ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CUsrPreviewView::OnPrintForm)
  ON_UPDATE_COMMAND_UI_RANGE(7302, 7305, &CUsrPreviewView::OnUpdateHeldCommand)
  ON_UPDATE_COMMAND_UI_RANGE(7342, 7345, &CUsrPreviewView::OnUpdateHeldCommand)
  ON_UPDATE_COMMAND_UI(7354, &CUsrPreviewView::OnUpdateHeldCommand)
  ON_UPDATE_COMMAND_UI_RANGE(7356, 7357, &CUsrPreviewView::OnUpdateHeldCommand)
  ON_UPDATE_COMMAND_UI_RANGE(7359, 7362, &CUsrPreviewView::OnUpdateHeldCommand)
  ON_UPDATE_COMMAND_UI_RANGE(7365, 7366, &CUsrPreviewView::OnUpdateHeldCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_EDIT_CLEAR, ID_EDIT_CUT, &CUsrPreviewView::OnUpdateHeldCommand)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CUsrPreviewView::OnUpdateHeldCommand)
  ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &CUsrPreviewView::OnUpdateHeldCommand)
END_MESSAGE_MAP()

void CUsrPreviewView::OnPrintForm()
{
  if (CView* pView = GetPrintView())
    pView->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CUsrPreviewView::OnUpdateHeldCommand(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(FALSE);
}

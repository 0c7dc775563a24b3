#include "zqtaskdoc.h"

IMPLEMENT_DYNCREATE(CZQTaskDoc, CDocument)
IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
IMPLEMENT_DYNCREATE(CZQTaskView, CView)

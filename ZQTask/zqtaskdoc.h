// The document, frame and view of the launcher's document template: the
// framework's own, as the launcher opens no document and no window.
#pragma once

#include "afxdoc.h"
#include "afxframe.h"
#include "afxview.h"

class CZQTaskDoc : public CDocument {
  DECLARE_DYNCREATE(CZQTaskDoc)
};

class CMainFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CMainFrame)
};

class CZQTaskView : public CView {
  DECLARE_DYNCREATE(CZQTaskView)

protected:
  void OnDraw(CDC*) override {}
};

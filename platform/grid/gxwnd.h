// CGXGridWnd: the grid as a child window. Its message map hands the
// window's painting, mouse, key, scroll and size messages to its
// CGXGridCore; a derived window puts its own entries in front and calls
// these handlers to let the grid do its part.
#pragma once

#include "afxtypes.h"
#include "afxwnd.h"
#include "gxapi.h"
#include "gxcore.h"

class GRID_API CGXGridWnd : public CWnd, public CGXGridCore {
 public:
  CGXGridWnd();
  ~CGXGridWnd() override;

  // A child grid window; the style's scroll bars are the grid's.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // After the window exists: OnGridInitialUpdate, then a first paint.
  void Initialize();

  void OnPaint() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint pt);
  void OnLButtonUp(UINT flags, CPoint pt);
  LRESULT OnLButtonDblClk(WPARAM flags, LPARAM pt);
  void OnMouseMove(UINT flags, CPoint pt);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnVScroll(UINT code, UINT pos, HWND bar);
  LRESULT OnHScroll(WPARAM code, LPARAM bar);
  LRESULT OnEraseBkgnd(WPARAM dc, LPARAM);
  LRESULT OnGetDlgCode(WPARAM, LPARAM);
  void OnDestroy() override;

 protected:
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  DECLARE_MESSAGE_MAP()
};

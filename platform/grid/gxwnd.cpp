// The grid window's message routing.
#include "gxwnd.h"

CGXGridWnd::CGXGridWnd() = default;

CGXGridWnd::~CGXGridWnd() = default;

BEGIN_MESSAGE_MAP(CGXGridWnd, CWnd)
  ON_WM_PAINT()                                              // void ()
  ON_WM_SIZE()                                               // void (UINT, int, int)
  ON_WM_LBUTTONDOWN()                                        // void (UINT, CPoint)
  ON_WM_LBUTTONUP()                                          // void (UINT, CPoint)
  ON_MESSAGE(WM_LBUTTONDBLCLK, &ThisClass::OnLButtonDblClk)  // LRESULT (WPARAM, LPARAM)
  ON_WM_MOUSEMOVE()                                          // void (UINT, CPoint)
  ON_WM_KEYDOWN()                                            // void (UINT, UINT, UINT)
  ON_WM_VSCROLL()                                            // void (UINT, UINT, HWND)
  ON_MESSAGE(WM_HSCROLL, &ThisClass::OnHScroll)              // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_ERASEBKGND, &ThisClass::OnEraseBkgnd)        // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_GETDLGCODE, &ThisClass::OnGetDlgCode)        // LRESULT (WPARAM, LPARAM)
  ON_WM_DESTROY()                                            // void ()
END_MESSAGE_MAP()

BOOL CGXGridWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW));
  return TRUE;
}

BOOL CGXGridWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!CWnd::CreateEx(0, nullptr, "", style | WS_CHILD | WS_CLIPCHILDREN, rect, parent, id)) return FALSE;
  AttachGridWnd(m_hWnd);
  return TRUE;
}

void CGXGridWnd::Initialize() { InitialUpdate(); }

void CGXGridWnd::OnPaint() {
  CPaintDC dc(this);
  OnGridPaint(dc.m_hDC, dc.m_ps.rcPaint);
}

void CGXGridWnd::OnSize(UINT, int, int) { OnGridSize(); }

void CGXGridWnd::OnLButtonDown(UINT flags, CPoint pt) { OnGridLButtonDown(flags, pt); }

void CGXGridWnd::OnLButtonUp(UINT flags, CPoint pt) { OnGridLButtonUp(flags, pt); }

LRESULT CGXGridWnd::OnLButtonDblClk(WPARAM flags, LPARAM pt) {
  OnGridLButtonDblClk(UINT(flags), CPoint(pt));
  return 0;
}

void CGXGridWnd::OnMouseMove(UINT flags, CPoint pt) { OnGridMouseMove(flags, pt); }

void CGXGridWnd::OnKeyDown(UINT key, UINT, UINT flags) {
  if (!OnGridKeyDown(key, flags)) Default();
}

void CGXGridWnd::OnVScroll(UINT code, UINT, HWND) { OnGridScroll(SB_VERT, code); }

LRESULT CGXGridWnd::OnHScroll(WPARAM code, LPARAM) {
  OnGridScroll(SB_HORZ, LOWORD(code));
  return 0;
}

LRESULT CGXGridWnd::OnEraseBkgnd(WPARAM, LPARAM) { return 1; }

LRESULT CGXGridWnd::OnGetDlgCode(WPARAM, LPARAM) { return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB; }

void CGXGridWnd::OnDestroy() {
  AttachGridWnd(nullptr);
  CWnd::OnDestroy();
}

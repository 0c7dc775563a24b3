// The print preview: CView::DoPrintPreview swaps the preview view in for
// the previewed one; the preview view draws the sheet and puts the frame
// back when it closes.
#include "afxpreview.h"

#include "afxbars.h"
#include "afxframe.h"
#include "afxprint.h"

namespace {

// The preview's toolbar: its buttons' commands go to the frame, which
// hands them to the active view, the preview.
class CPreviewBar : public CDialogBar {
 protected:
  BOOL OnCommand(WPARAM wp, LPARAM lp) override
  {
    if (CWnd* parent = GetParent())
      parent->SendMessage(WM_COMMAND, wp, lp);
    return TRUE;
  }
};

}  // namespace

IMPLEMENT_DYNCREATE(CPreviewView, CView)

BEGIN_MESSAGE_MAP(CPreviewView, CView)
  ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint)
  ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose)
  ON_MESSAGE(WM_ERASEBKGND, &CPreviewView::OnEraseBkgnd)
END_MESSAGE_MAP()

CPreviewView::CPreviewView() = default;

CPreviewView::~CPreviewView()
{
  delete m_pState;
}

BOOL CPreviewView::SetPrintView(CView* pPrintView)
{
  m_pPrintView = pPrintView;
  m_pInfo = std::make_unique<CPrintInfo>();
  m_pInfo->m_bPreview = TRUE;
  if (!pPrintView->OnPreparePrinting(m_pInfo.get()) || !m_pInfo->m_pd.hDC)
    return FALSE;
  const HDC printer = m_pInfo->m_pd.hDC;
  m_paperSize = {::GetDeviceCaps(printer, HORZSIZE) * 10, ::GetDeviceCaps(printer, VERTSIZE) * 10};
  if (m_paperSize.cx <= 0 || m_paperSize.cy <= 0)
    m_paperSize = {2100, 2970};
  return TRUE;
}

RECT CPreviewView::GetPageRect() const
{
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  const int margin = 8;
  const int cx = client.right - 2 * margin, cy = client.bottom - 2 * margin;
  if (cx <= 0 || cy <= 0 || m_paperSize.cx <= 0 || m_paperSize.cy <= 0)
    return RECT{};
  // The largest sheet of the paper's shape that fits, centred.
  int width = cx, height = MulDiv(cx, m_paperSize.cy, m_paperSize.cx);
  if (height > cy)
    height = cy, width = MulDiv(cy, m_paperSize.cx, m_paperSize.cy);
  const int left = (client.right - width) / 2, top = (client.bottom - height) / 2;
  return RECT{left, top, left + width, top + height};
}

void CPreviewView::OnDraw(CDC* dc)
{
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  ::FillRect(dc->m_hDC, &client, ::GetSysColorBrush(COLOR_APPWORKSPACE));
  const RECT page = GetPageRect();
  if (::IsRectEmpty(&page) || !m_pPrintView)
    return;
  RECT shadow = page;
  ::OffsetRect(&shadow, 3, 3);
  ::FillRect(dc->m_hDC, &shadow, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::FillRect(dc->m_hDC, &page, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  // The page is drawn apart and then copied onto the sheet, so that what
  // the view paints stays on the sheet whatever it does to its DC.
  const int cx = page.right - page.left, cy = page.bottom - page.top;
  CDC sheet(::CreateCompatibleDC(dc->m_hDC));
  HBITMAP bitmap = ::CreateCompatibleBitmap(dc->m_hDC, cx, cy);
  HGDIOBJ old = ::SelectObject(sheet.m_hDC, bitmap);
  RECT all{0, 0, cx, cy};
  ::FillRect(sheet.m_hDC, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  m_pInfo->m_nCurPage = 1;
  m_pInfo->m_rectDraw = all;
  m_pPrintView->OnPrint(&sheet, m_pInfo.get());
  ::SetMapMode(sheet.m_hDC, MM_TEXT);
  ::BitBlt(dc->m_hDC, page.left, page.top, cx, cy, sheet.m_hDC, 0, 0, SRCCOPY);
  ::SelectObject(sheet.m_hDC, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(sheet.m_hDC);
}

void CPreviewView::OnPreviewPrint()
{
  CView* pPrintView = m_pPrintView;
  ClosePreview();
  pPrintView->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CPreviewView::ClosePreview()
{
  CFrameWnd* frame = m_pFrame;
  CView* pPrintView = m_pPrintView;
  CPrintPreviewState* pState = m_pState;
  m_pState = nullptr;
  if (m_pToolBar) {
    frame->RemoveControlBar(m_pToolBar.get());
    m_pToolBar->DestroyWindow();
    m_pToolBar.reset();
  }
  ::SetWindowLongPtrA(m_hWnd, GWLP_ID, 0);
  ::SetWindowLongPtrA(pPrintView->m_hWnd, GWLP_ID, AFX_IDW_PANE_FIRST);
  pPrintView->ShowWindow(SW_SHOW);
  frame->SetActiveView(pState ? pState->pViewActiveOld : pPrintView, FALSE);
  frame->RecalcLayout();
  if (pState && ::IsWindow(pState->hwndFocus))
    ::SetFocus(pState->hwndFocus);
  else
    ::SetFocus(pPrintView->m_hWnd);
  delete pState;
  DestroyWindow();  // deletes this view
}

BOOL CView::DoPrintPreview(UINT nIDResource, CView* pPrintView, const CRuntimeClass* pPreviewViewClass,
                           CPrintPreviewState* pState)
{
  CFrameWnd* frame = GetParentFrame();
  if (!frame || !pPrintView || !pPrintView->m_hWnd || !pState || !AfxHasPrinter())
    return FALSE;
  std::unique_ptr<CObject> object(pPreviewViewClass ? pPreviewViewClass->CreateObject() : nullptr);
  auto* preview = dynamic_cast<CPreviewView*>(object.get());
  if (!preview || !preview->SetPrintView(pPrintView))
    return FALSE;
  std::unique_ptr<CDialogBar> toolBar = std::make_unique<CPreviewBar>();
  if (!toolBar->Create(frame, nIDResource, CBRS_TOP, AFX_IDW_PREVIEW_BAR))
    return FALSE;
  RECT rect{};
  if (!preview->Create(nullptr, nullptr, WS_CHILD, rect, frame, AFX_IDW_PANE_SAVE)) {
    frame->RemoveControlBar(toolBar.get());
    toolBar->DestroyWindow();
    return FALSE;
  }
  object.release();  // the window deletes the view from now on
  pState->pViewActiveOld = frame->GetActiveView();
  pState->hwndFocus = ::GetFocus();
  preview->m_pFrame = frame;
  preview->m_pState = pState;
  preview->m_pToolBar = std::move(toolBar);
  // The preview becomes the frame's pane; the previewed view waits hidden.
  pPrintView->ShowWindow(SW_HIDE);
  ::SetWindowLongPtrA(pPrintView->m_hWnd, GWLP_ID, AFX_IDW_PANE_SAVE);
  ::SetWindowLongPtrA(preview->m_hWnd, GWLP_ID, AFX_IDW_PANE_FIRST);
  frame->RecalcLayout();
  preview->ShowWindow(SW_SHOW);
  frame->SetActiveView(preview);
  return TRUE;
}

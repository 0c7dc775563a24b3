// The results pane's printing through the class library's print sequence:
// the print dialog offers the selection, the pages are drawn in twips by a
// CResultsListPrinter that lives for one job.
#include "afxids.h"
#include "afxprint.h"
#include "formdoc.h"
#include "resultsprint.h"
#include "resultsview.h"

BOOL CResultsView::OnPreparePrinting(CPrintInfo* info)
{
  m_pPrinter = std::make_unique<CResultsListPrinter>(&m_wndList);
  info->m_pd.Flags &= ~DWORD(PD_NOSELECTION);
  if (DoPreparePrinting(info))
    return TRUE;
  m_pPrinter.reset();
  return FALSE;
}

void CResultsView::OnBeginPrinting(CDC*, CPrintInfo*)
{
  if (m_pPrinter)
    m_pPrinter->CreateFonts();
}

void CResultsView::GetPrintTitle(int n, CGNString& title) const
{
  CGNString second;
  GetBannerTexts(n, title, second);
  if (CMDIFormDoc* pDoc = GetDocument()) {
    title += " (";
    title += pDoc->GetServerName().GetName();
    title += ")";
  }
}

void CResultsView::OnPrint(CDC* dc, CPrintInfo* info)
{
  if (!m_pPrinter) {
    info->m_bContinuePrinting = FALSE;
    return;
  }
  // The page in twips: the drawing rectangle of the job in logical units.
  ::SetMapMode(dc->m_hDC, MM_TWIPS);
  RECT page = info->m_rectDraw;
  ::DPtoLP(dc->m_hDC, reinterpret_cast<POINT*>(&page), 2);
  m_pPrinter->SetPage(page);
  const bool bSelection = info->PrintSelection();
  const int n = bSelection ? m_wndList.GetSelectedCount() : m_wndList.GetItemCount();
  CGNString title;
  GetPrintTitle(n, title);
  m_pPrinter->PrintPage(dc, title, n, bSelection);
  info->m_bContinuePrinting = m_pPrinter->m_bMorePages;
}

void CResultsView::OnEndPrinting(CDC*, CPrintInfo*)
{
  m_pPrinter.reset();
}

// The results pane's print job: the page arithmetic and the drawing of one
// page in twips (y grows upwards, so lines go down by subtracting).
#include "resultsprint.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "mbos.h"
#include "osres.h"
#include "resultslist.h"
#include "resultsview.h"
#include "zquserres.h"

namespace {

// Margins and the page number's distance from the edges, in twips.
constexpr int kPrintMargin = 720;
// The heading's lines above the rows: the title, three lines, the headings
// between two rules, one line.
constexpr int kHeadingLines = 6;
constexpr int kTwipsPerInch = 1440;
constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT;

void CreatePrintFont(CFont& font, UINT nHeightId, int nWeight)
{
  CGNString face, height;
  OSLoadString(face, IDS_RESULTS_PRINT_FONT);
  OSLoadString(height, nHeightId);
  LOGFONTA lf{};
  lf.lfHeight = atoi(height);
  lf.lfWeight = nWeight;
  lf.lfCharSet = BYTE(LangIDToFontCharSet(GetUserDefaultLangID()));
  lf.lfPitchAndFamily = FF_ROMAN;
  lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  font.CreateFontIndirect(&lf);
}

void DrawRule(CDC* pDC, int x0, int x1, int y)
{
  pDC->MoveTo(x0, y);
  pDC->LineTo(x1, y);
}

}  // namespace

int ResultsRowsPerPage(int nPageBottom, int h)
{
  if (h <= 0)
    return 1;
  const int r = (abs(nPageBottom) - kHeadingLines * h - 2 * kPrintMargin) / h;
  // A tall font on a short page still prints a row a page.
  return r > 0 ? r : 1;
}

int ResultsPageCount(int n, int r)
{
  if (r <= 0)
    r = 1;
  const int p = n / r + (n % r != 0 ? 1 : 0);
  return p > 0 ? p : 1;
}

CResultsListPrinter::CResultsListPrinter(CQueryResultsList* pList) : m_pList(pList) {}

CResultsListPrinter::~CResultsListPrinter() = default;

void CResultsListPrinter::CreateFonts()
{
  CreatePrintFont(m_fontText, IDS_RESULTS_PRINT_TEXT_HEIGHT, FW_NORMAL);
  CreatePrintFont(m_fontTitle, IDS_RESULTS_PRINT_TITLE_HEIGHT, FW_BOLD);
}

void CResultsListPrinter::MeasureColumns(CDC* pDC, CUIntArray& columns)
{
  m_columnWidths.RemoveAll();
  columns.RemoveAll();
  HDC screen = ::GetDC(nullptr);
  const int nScreen = ::GetDeviceCaps(screen, LOGPIXELSX);
  ::ReleaseDC(nullptr, screen);
  const int nPrinter = ::GetDeviceCaps(pDC->m_hDC, LOGPIXELSX);
  // Printer dots per screen pixel, whole; a printer coarser than the
  // screen still gets a dot per pixel.
  int nScale = nScreen > 0 ? nPrinter / nScreen : 1;
  if (nScale < 1)
    nScale = 1;
  const int nColumns = Header_GetItemCount(m_pList->GetHeaderCtrl());
  std::vector<int> order(size_t(nColumns > 0 ? nColumns : 0));
  if (nColumns > 0 && !m_pList->GetColumnOrderArray(order.data(), nColumns))
    for (int i = 0; i < nColumns; ++i)
      order[size_t(i)] = i;
  for (int column : order) {
    const int nPixels = m_pList->GetColumnWidth(column);
    if (nPixels <= 0)
      continue;
    columns.Add(UINT(column));
    m_columnWidths.Add(UINT(MulDiv(nPixels * nScale, kTwipsPerInch, nPrinter > 0 ? nPrinter : kTwipsPerInch)));
  }
}

void CResultsListPrinter::PrintLine(CDC* pDC, const CUIntArray& columns, int nRow, int y, int h, int gap)
{
  CResultsView* pView = m_pList->GetView();
  int x = kPrintMargin;
  const int nRight = m_rcPage.right - kPrintMargin;
  for (INT_PTR i = 0; i < columns.GetSize() && x < nRight; ++i) {
    const int nColumn = int(columns[i]);
    CGNString text;
    if (nRow >= 0)
      text = static_cast<const char*>(m_pList->GetItemText(nRow, nColumn));
    else if (pView)
      pView->GetColumnTitle(nColumn, text);
    int nCellRight = x + int(m_columnWidths[i]);
    if (nCellRight > nRight)
      nCellRight = nRight;
    RECT cell{x, y, nCellRight, y - h};
    pDC->DrawText(text, &cell, kCellFormat);
    x += int(m_columnWidths[i]) + gap;
  }
}

void CResultsListPrinter::PrintPage(CDC* pDC, const char* pszTitle, int n, bool bSelection)
{
  HGDIOBJ oldFont = pDC->SelectObject(m_fontText);
  TEXTMETRICA tm{};
  ::GetTextMetricsA(pDC->m_hDC, &tm);
  const int h = tm.tmHeight + tm.tmExternalLeading > 0 ? tm.tmHeight + tm.tmExternalLeading : 1;
  const int gap = tm.tmMaxCharWidth;
  m_nRowsPerPage = ResultsRowsPerPage(m_rcPage.bottom, h);
  const int p = ResultsPageCount(n, m_nRowsPerPage);

  // Heading: the title, the page number and the column headings.
  CUIntArray columns;
  MeasureColumns(pDC, columns);
  pDC->SelectObject(m_fontTitle);
  ::TextOutA(pDC->m_hDC, kPrintMargin, -kPrintMargin, pszTitle, lstrlenA(pszTitle));
  pDC->SelectObject(m_fontText);
  CGNString format;
  OSLoadString(format, IDS_RESULTS_PAGE);
  std::string page(static_cast<const char*>(format));
  const struct {
    const char* mark;
    int value;
  } kNumbers[] = {{"$1", m_nPage + 1}, {"$2", p}};
  for (const auto& number : kNumbers)
    if (const size_t at = page.find(number.mark); at != std::string::npos)
      page.replace(at, 2, std::to_string(number.value));
  const UINT oldAlign = ::SetTextAlign(pDC->m_hDC, TA_RIGHT | TA_BOTTOM);
  ::TextOutA(pDC->m_hDC, m_rcPage.right - kPrintMargin, m_rcPage.bottom + kPrintMargin, page.c_str(),
             int(page.size()));
  ::SetTextAlign(pDC->m_hDC, oldAlign);
  int nHeadingsRight = kPrintMargin;
  for (INT_PTR i = 0; i < m_columnWidths.GetSize(); ++i)
    nHeadingsRight += int(m_columnWidths[i]) + (i > 0 ? gap : 0);
  const int yHeadings = -kPrintMargin - 4 * h;
  DrawRule(pDC, kPrintMargin, nHeadingsRight, yHeadings + h);
  PrintLine(pDC, columns, -1, yHeadings, h, gap);
  DrawRule(pDC, kPrintMargin, nHeadingsRight, yHeadings - h);

  // Rows: the selected ones from where the last page stopped, or the
  // page's share of all rows.
  const int nRows = m_pList->GetItemCount();
  int nRow = bSelection ? m_nNextRow : m_nPage * m_nRowsPerPage;
  int y = yHeadings - 2 * h;
  for (int nPrinted = 0; nPrinted < m_nRowsPerPage && nRow < nRows; ++nRow) {
    if (bSelection && !(m_pList->GetItemState(nRow, LVIS_SELECTED) & LVIS_SELECTED))
      continue;
    PrintLine(pDC, columns, nRow, y, h, gap);
    y -= h;
    ++nPrinted;
  }
  m_nNextRow = nRow;
  if (++m_nPage >= p)
    m_bMorePages = 0;
  pDC->SelectObject(oldFont);
}

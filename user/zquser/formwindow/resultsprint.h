// CResultsListPrinter: one print job of the results pane. It prints the
// list as a table of text in twips: the title and "Page n of m" over the
// column headings between two rules, then one line per row with the cells
// the user sees (columns in their shown order, hidden ones left out). When
// the user chose to print the selection, only the selected rows print and
// the page count is theirs.
#pragma once

#include "afxcoll.h"
#include "afxgdi.h"
#include "genstr.h"

class CDC;
class CQueryResultsList;

// Rows on a page whose bottom lies at nPageBottom twips (either sign) with
// a line height of h: what the heading and the margins leave, at least 1.
int ResultsRowsPerPage(int nPageBottom, int h);
// Pages of n rows, r to a page (at least one page).
int ResultsPageCount(int n, int r);

class CResultsListPrinter {
public:
  explicit CResultsListPrinter(CQueryResultsList* pList);
  ~CResultsListPrinter();
  CResultsListPrinter(const CResultsListPrinter&) = delete;
  CResultsListPrinter& operator=(const CResultsListPrinter&) = delete;

  // The text and title fonts for the device (string table face and
  // heights, the user's character set).
  void CreateFonts();
  // The page the printing sequence gives, in twips on a twips DC.
  void SetPage(const RECT& rcPage) { m_rcPage = rcPage; }
  // Prints the page m_nPage of n rows (the selected ones with bSelection)
  // under the title; clears m_bMorePages after the last page.
  void PrintPage(CDC* pDC, const char* pszTitle, int n, bool bSelection);
  int GetRowsPerPage() const { return m_nRowsPerPage; }

  RECT m_rcPage{};
  int m_nPage = 0;
  int m_bMorePages = 1;
  CQueryResultsList* m_pList;
  CUIntArray m_columnWidths;
  CFont m_fontText;
  CFont m_fontTitle;
  int m_nNextRow = 0;

private:
  // Widths in twips of the shown columns, in shown order.
  void MeasureColumns(CDC* pDC, CUIntArray& columns);
  // The cells of one line: row -1 the headings.
  void PrintLine(CDC* pDC, const CUIntArray& columns, int nRow, int y, int h, int gap);

  int m_nRowsPerPage = 0;
};

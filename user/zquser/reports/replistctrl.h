// CRepListCtrl: the report window's list of report styles. Its rows carry
// their entry of the style list as item data; a click on a column header
// sorts the rows by that column (a second click on the same column turns
// the order round), the temporary style staying first.
#pragma once

#include "afxlist.h"
#include "sortheader.h"

class CSavedReportList;

class CRepListCtrl : public CListCtrl {
public:
  // Orders two entries of the list for the sort code: the column (0 name,
  // 1 kind as a number, 2 comment, 3 folder), plus 100 for descending.
  // Entry 0, the temporary style, comes first either way.
  static int CompareStyles(const CSavedReportList& list, int nEntry1, int nEntry2, int nCode);

  CSortHeaderCtrl& GetSortHeader() { return m_header; }
  int GetSortColumn() const { return m_nSortColumn; }
  bool IsAscending() const { return m_bAscending; }
  // The selected row, or -1.
  int GetSelectedRow() const { return GetNextItem(-1, LVNI_SELECTED); }
  // Selects, focuses and shows the row.
  void SelectRow(int nRow);

protected:
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void OnColumnClick(NMHDR* pHdr, LRESULT* pResult);

private:
  CSortHeaderCtrl m_header;
  int m_nSortColumn = 0;
  bool m_bAscending = true;
  DECLARE_MESSAGE_MAP()
};

// CSortHeaderCtrl: the column header of the report style list. The sorted
// column is drawn by the header itself, with an arrow at its right end
// that shows the direction.
#pragma once

#include "afxlist.h"

class CSortHeaderCtrl : public CHeaderCtrl {
public:
  // The column becomes owner-drawn (-1: no column shows the mark).
  void SetSortColumn(int nColumn, bool bAscending);
  int GetSortColumn() const { return m_nSortColumn; }
  bool IsSortAscending() const { return m_bSortAscending; }
  // Its list hands it the owner-drawn items.
  void DrawItem(DRAWITEMSTRUCT* dis);

private:
  int m_nSortColumn = -1;
  bool m_bSortAscending = true;
};

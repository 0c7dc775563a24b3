// CSummaryList: the summary window's list of servers (control 2449), an
// owner-drawn report list. A row's item data is its mark: 0 nothing new at
// the last refresh, 1 new alerts then (bold), 2 an alert arrived since
// (bold, in the highlight colour). The area below the rows keeps the
// control's background, the window colour the summary window gives it.
#pragma once

#include "afxlist.h"
#include "ownerdrawn.h"

class CSummaryList : public COwnerDrawn<CListCtrl> {
 public:
  enum Mark { kMarkNone = 0, kMarkNew = 1, kMarkArrived = 2 };

  void DrawItem(DRAWITEMSTRUCT* dis) override;
};

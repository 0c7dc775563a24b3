// CResultsStandInView: what the results pane of a form window shows until
// the results list is there: an empty view of the window's document that
// takes part in the pane layouts. CUserChildFrame::ResultsViewClass() names
// the class the frame makes, so the results list replaces this one there.
#pragma once

#include "afxview.h"

class CResultsStandInView : public CView {
  DECLARE_DYNCREATE(CResultsStandInView)
public:
  void OnDraw(CDC*) override {}
};

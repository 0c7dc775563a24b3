// The view of a log window: the rich-edit view, printed with half-inch
// margins, and the colouring pass over the log window that Open Log File
// opened last.
#pragma once

#include "afxwin.h"

class CZQLogDisplayView : public CRichEditView {
  DECLARE_DYNCREATE(CZQLogDisplayView)
 public:
  ~CZQLogDisplayView() override;
  // Colours each tagged stretch of the remembered log window bold in its
  // kind's colour; kinds left at their default colour stay as they are.
  void ColorizeLog();
  void OnInitialUpdate() override;
  void OnDraw(CDC* dc) override;
  DECLARE_MESSAGE_MAP()
};

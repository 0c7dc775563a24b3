// CSysMetricsData: one record of system metrics, colours and brushes,
// built at the first use and kept until the program ends (never refreshed
// after a system colour change). The menu button draws with it.
#pragma once

#include <windows.h>

#include "afxgdi.h"

class CSysMetricsData {
 public:
  static CSysMetricsData& Get();

  int cxVScroll, cyHScroll, cxIcon, cyIcon;
  int cxPixelsPerInch, cyPixelsPerInch;
  int cyTextM;  // the height of "M" on the screen
  CBrush brushLtGray, brushDkGray, brushBtnHilite, brushBtnFace, brushBtnShadow;
  COLORREF clrBtnFace, clrBtnShadow, clrBtnHilite, clrBtnText, clrWindowFrame;
  BOOL bWin9x;

 private:
  CSysMetricsData();
};

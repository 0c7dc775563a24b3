// Printing state of one print job of a view (the view's print commands in
// afxview.h run the job).
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "afxapi.h"

struct AFX_API CPrintInfo {
  // hDC is the printer's after DoPreparePrinting. The dialog offers
  // neither page numbers nor the selection unless the view clears
  // PD_NOSELECTION or PD_NOPAGENUMS before it runs.
  PRINTDLGA m_pd{};
  BOOL m_bDirect = FALSE;    // the default printer, no dialog
  BOOL m_bPreview = FALSE;
  UINT m_nCurPage = 1;
  UINT m_nMaxPage = 0xFFFF;
  BOOL m_bContinuePrinting = TRUE;  // OnPrint clears it after the last page
  RECT m_rectDraw{};          // the page's printable area in device units

  CPrintInfo();
  // The user chose to print the selection.
  BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;
};

// True when the system has a default printer (asked without any dialog).
AFX_API BOOL AfxHasPrinter();

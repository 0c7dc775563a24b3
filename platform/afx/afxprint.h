// Printing state of one print job of a view (the view's print commands in
// afxview.h run the job), the system's print and print setup dialogs, and
// the printing progress dialog's template (AFX_IDD_PRINTDLG).
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "afxapi.h"
#include "afxcomdlg.h"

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

// The system's Print dialog (or, with `print_setup_only`, Print Setup), data
// in and out through m_pd. The Print dialog hands back the printer's
// context (PD_RETURNDC). The device mode and names the dialog returns
// belong to the caller, who frees them (the object never does).
class AFX_API CPrintDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CPrintDialog)
 public:
  explicit CPrintDialog(BOOL print_setup_only,
                        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                      PD_NOSELECTION,
                        CWnd* parent = nullptr);
  INT_PTR DoModal() override;
  // The default printer without any dialog; false without one.
  BOOL GetDefaults();
  // A context for the device mode and names in m_pd; null when they name
  // no printer.
  HDC CreatePrinterDC();
  HDC GetPrinterDC() const { return m_pd.hDC; }
  CString GetDeviceName() const;
  CString GetDriverName() const;
  CString GetPortName() const;
  int GetFromPage() const { return m_pd.nFromPage; }
  int GetToPage() const { return m_pd.nToPage; }

  PRINTDLGA m_pd{};
};

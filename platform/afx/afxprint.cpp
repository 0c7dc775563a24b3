// The print commands of views through the system print dialog and the
// printer's device context. Without a printer (PrintDlg reports no default
// printer or no devices) the commands say so and print nothing. Print
// preview (afxpreview.cpp) needs the same printer. The print dialog object
// and the application's printer defaults are here too.
#include "afxprint.h"

#include "afxapp.h"
#include "afxdoc.h"
#include "afxpreview.h"
#include "afxview.h"

CPrintInfo::CPrintInfo() {
  m_pd.lStructSize = sizeof m_pd;
  m_pd.nMinPage = 1;
  m_pd.nMaxPage = 0xFFFF;
  m_pd.nFromPage = 1;
  m_pd.nToPage = 0xFFFF;
  m_pd.Flags = PD_NOSELECTION | PD_NOPAGENUMS;
}

CPrintInfo::~CPrintInfo() {
  if (m_pd.hDC) DeleteDC(m_pd.hDC);
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

BOOL AfxHasPrinter() {
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.Flags = PD_RETURNDEFAULT;
  if (!PrintDlgA(&pd)) return FALSE;
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  return TRUE;
}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
  CWinApp* app = AfxGetApp();
  // Without any printer the system's print dialog shows its own box and
  // stays modal; say it once, our way, and print nothing.
  if (!AfxHasPrinter()) {
    AfxMessageBox(AFX_IDP_NO_PRINTER);
    return FALSE;
  }
  PRINTDLGA& pd = info->m_pd;
  pd.hwndOwner = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
  pd.Flags |= PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE;
  if (info->m_bDirect || info->m_bPreview) {
    pd.Flags |= PD_RETURNDEFAULT;
  } else if (app) {
    pd.hDevMode = app->m_hDevMode;
    pd.hDevNames = app->m_hDevNames;
  }
  if (PrintDlgA(&pd) && pd.hDC) {
    if (app && !info->m_bDirect && !info->m_bPreview) {
      app->m_hDevMode = pd.hDevMode;
      app->m_hDevNames = pd.hDevNames;
    }
    return TRUE;
  }
  DWORD err = CommDlgExtendedError();
  if (err == PDERR_NODEFAULTPRN || err == PDERR_NODEVICES || (err == 0 && pd.Flags & PD_RETURNDEFAULT))
    AfxMessageBox(AFX_IDP_NO_PRINTER);
  else if (err) AfxMessageBox(AFX_IDP_FAILED_TO_PRINT);
  return FALSE;  // cancelled (err 0) or failed
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }

BOOL CView::PrintPages(CPrintInfo* info, BOOL) {
  CDC dc(info->m_pd.hDC);
  CString title = m_pDocument ? m_pDocument->GetTitle() : CString();
  DOCINFOA di{};
  di.cbSize = sizeof di;
  di.lpszDocName = title;
  if (StartDocA(dc.m_hDC, &di) <= 0) return FALSE;
  OnBeginPrinting(&dc, info);
  BOOL ok = TRUE;
  for (info->m_nCurPage = 1; ok && info->m_bContinuePrinting && info->m_nCurPage <= info->m_nMaxPage;
       ++info->m_nCurPage) {
    info->m_rectDraw = {0, 0, GetDeviceCaps(dc.m_hDC, HORZRES), GetDeviceCaps(dc.m_hDC, VERTRES)};
    ok = StartPage(dc.m_hDC) > 0;
    if (ok) OnPrint(&dc, info);
    ok = ok && EndPage(dc.m_hDC) > 0;
  }
  OnEndPrinting(&dc, info);
  if (ok) EndDoc(dc.m_hDC);
  else AbortDoc(dc.m_hDC);
  return ok;
}

void CView::OnFilePrint() {
  CPrintInfo info;
  if (OnPreparePrinting(&info) && !PrintPages(&info, FALSE)) AfxMessageBox(AFX_IDP_FAILED_TO_PRINT);
}

void CView::OnFilePrintDirect() {
  CPrintInfo info;
  info.m_bDirect = TRUE;
  if (OnPreparePrinting(&info) && !PrintPages(&info, FALSE)) AfxMessageBox(AFX_IDP_FAILED_TO_PRINT);
}

void CView::OnFilePrintPreview() {
  if (!AfxHasPrinter()) {
    AfxMessageBox(AFX_IDP_NO_PRINTER);
    return;
  }
  auto* state = new CPrintPreviewState;
  if (!DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CPreviewView), state)) {
    AfxMessageBox(AFX_IDP_NO_PREVIEW);
    delete state;
  }
}

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

CPrintDialog::CPrintDialog(BOOL print_setup_only, DWORD flags, CWnd* parent) : CCommonDialog(parent) {
  m_pd.lStructSize = sizeof m_pd;
  m_pd.Flags = flags | (print_setup_only ? PD_PRINTSETUP : PD_RETURNDC);
  m_pd.nMinPage = 1;
  m_pd.nMaxPage = 0xFFFF;
  m_pd.nFromPage = 1;
  m_pd.nToPage = 0xFFFF;
  m_pd.nCopies = 1;
}

INT_PTR CPrintDialog::DoModal() {
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  m_pd.hwndOwner = parent ? parent->m_hWnd : nullptr;
  m_bModal = TRUE;
  const BOOL ok = PrintDlgA(&m_pd);
  m_bModal = FALSE;
  return ok ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults() {
  const DWORD flags = m_pd.Flags;
  m_pd.Flags |= PD_RETURNDEFAULT;
  // The system asks for both handles to be empty with this flag.
  m_pd.hDevMode = nullptr;
  m_pd.hDevNames = nullptr;
  const BOOL ok = PrintDlgA(&m_pd);
  m_pd.Flags = flags;
  return ok;
}

namespace {

// One of the three names of a DEVNAMES block; empty without one.
CString DevName(HGLOBAL names, WORD DEVNAMES::*offset) {
  CString text;
  if (const auto* dn = names ? static_cast<const DEVNAMES*>(GlobalLock(names)) : nullptr) {
    text = reinterpret_cast<const char*>(dn) + dn->*offset;
    GlobalUnlock(names);
  }
  return text;
}

}  // namespace

CString CPrintDialog::GetDeviceName() const { return DevName(m_pd.hDevNames, &DEVNAMES::wDeviceOffset); }
CString CPrintDialog::GetDriverName() const { return DevName(m_pd.hDevNames, &DEVNAMES::wDriverOffset); }
CString CPrintDialog::GetPortName() const { return DevName(m_pd.hDevNames, &DEVNAMES::wOutputOffset); }

HDC CPrintDialog::CreatePrinterDC() {
  const CString device = GetDeviceName();
  if (device.IsEmpty()) return nullptr;
  const auto* mode = m_pd.hDevMode ? static_cast<const DEVMODEA*>(GlobalLock(m_pd.hDevMode)) : nullptr;
  m_pd.hDC = ::CreateDCA(GetDriverName(), device, nullptr, mode);
  if (mode) GlobalUnlock(m_pd.hDevMode);
  return m_pd.hDC;
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGA* pd) {
  bool ask = !m_hDevNames;
  if (!ask) {
    const auto* dn = static_cast<const DEVNAMES*>(GlobalLock(m_hDevNames));
    ask = !dn || (dn->wDefault & DN_DEFAULTPRN);
    if (dn) GlobalUnlock(m_hDevNames);
  }
  if (ask) {
    // The default printer may have changed or gone since it was asked.
    PRINTDLGA def{};
    def.lStructSize = sizeof def;
    def.Flags = PD_RETURNDEFAULT;
    const BOOL found = PrintDlgA(&def);
    if (m_hDevMode) GlobalFree(m_hDevMode);
    if (m_hDevNames) GlobalFree(m_hDevNames);
    m_hDevMode = found ? def.hDevMode : nullptr;
    m_hDevNames = found ? def.hDevNames : nullptr;
  }
  pd->hDevMode = m_hDevMode;
  pd->hDevNames = m_hDevNames;
  return m_hDevNames != nullptr;
}

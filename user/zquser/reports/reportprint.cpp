// Report printing: the job's printer and font, the pages of lines under the
// printing progress window, and the line index of a mapped report file.
#include "reportprint.h"

#include "afxids.h"
#include "afxprint.h"
#include "afxwin.h"
#include "printingdlg.h"
#include "reportworkers.h"
#include "zquserres.h"

namespace {

LANGID SystemUserLanguage()
{
  return GetUserDefaultLangID();
}

UserLanguageSource s_languageSource = SystemUserLanguage;

// The page's lines drawn from the top-left corner down, each without its
// line end and with its tabs at the device's default stops. The first line
// starts at the top edge, so that a page of as many lines as its height
// holds keeps its last line on the paper.
void PrintPage(CDC& dc, const char* const* index, int nFirst, int nCount, int nLineHeight)
{
  for (int k = 0; k < nCount; ++k) {
    const char* pStart = index[nFirst + k];
    const char* pEnd = index[nFirst + k + 1];
    while (pEnd > pStart && (pEnd[-1] == '\n' || pEnd[-1] == '\r'))
      --pEnd;
    dc.TabbedTextOut(0, k * nLineHeight, pStart, int(pEnd - pStart), 0, nullptr, 0);
  }
}

// The printable width in the context's logical units.
long PrintableWidth(HDC printer)
{
  POINT page{GetDeviceCaps(printer, HORZRES), 0};
  DPtoLP(printer, &page, 1);
  return page.x;
}

// The font of lf (hFont, made from it) made smaller until a line of
// nCharsPerLine characters fits the printable width: its height, and its
// width where lf gives one (0 keeps the face's own proportions); the font
// it replaces is deleted.
HFONT FitFontToLine(HDC printer, LOGFONTA lf, HFONT hFont, int nCharsPerLine)
{
  const long nWidth = PrintableWidth(printer);
  for (int nTry = 0; hFont && nTry < 4; ++nTry) {
    TEXTMETRICA tm{};
    HGDIOBJ hOld = SelectObject(printer, hFont);
    const bool bMeasured = GetTextMetricsA(printer, &tm) != FALSE;
    SelectObject(printer, hOld);
    const long nLine = long(tm.tmAveCharWidth) * nCharsPerLine;
    if (!bMeasured || tm.tmAveCharWidth <= 0 || nLine <= nWidth)
      break;
    const int nHeight = MulDiv(lf.lfHeight != 0 ? lf.lfHeight : tm.tmHeight, int(nWidth), int(nLine));
    lf.lfHeight = nHeight != 0 ? nHeight : (lf.lfHeight < 0 ? -1 : 1);
    if (lf.lfWidth != 0)
      lf.lfWidth = nWidth / nCharsPerLine > 0 ? int(nWidth / nCharsPerLine) : 1;
    HFONT hSmaller = CreateFontIndirectA(&lf);
    if (!hSmaller)
      break;
    DeleteObject(hFont);
    hFont = hSmaller;
  }
  return hFont;
}

}  // namespace

void SetUserLanguageSource(UserLanguageSource source)
{
  s_languageSource = source ? source : SystemUserLanguage;
}

LANGID GetReportUserLanguage()
{
  return s_languageSource();
}

bool IsFixedModernFont(const TEXTMETRICA& tm)
{
  // TMPF_FIXED_PITCH set means a variable pitch.
  return !(tm.tmPitchAndFamily & TMPF_FIXED_PITCH) && (tm.tmPitchAndFamily & 0xF0) == FF_MODERN;
}

bool KeepPrinterFont(const TEXTMETRICA& tm, LANGID language)
{
  const WORD primary = PRIMARYLANGID(language);
  return IsFixedModernFont(tm) && primary != LANG_CHINESE && primary != LANG_JAPANESE && primary != LANG_KOREAN;
}

HFONT CreateScaledFixedFont(HDC printer, int nCharsPerLine)
{
  LOGFONTA lf{};
  if (!GetObjectA(GetStockObject(SYSTEM_FIXED_FONT), sizeof lf, &lf))
    return nullptr;
  HDC screen = GetDC(nullptr);
  const int nScreenY = GetDeviceCaps(screen, LOGPIXELSY);
  const int nScreenX = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  if (nScreenX <= 0 || nScreenY <= 0)
    return nullptr;
  lf.lfHeight = MulDiv(lf.lfHeight, GetDeviceCaps(printer, LOGPIXELSY), nScreenY);
  lf.lfWidth = MulDiv(lf.lfWidth, GetDeviceCaps(printer, LOGPIXELSX), nScreenX);
  lf.lfWeight = FW_NORMAL;
  HFONT hFont = CreateFontIndirectA(&lf);
  // A report line must fit the printable width: where the scaled font's
  // characters are too wide for it (a large stock font), it is made smaller.
  return nCharsPerLine > 0 ? FitFontToLine(printer, lf, hFont, nCharsPerLine) : hFont;
}

HFONT FitPrinterFontToLine(HDC printer, const TEXTMETRICA& tm, int nCharsPerLine)
{
  if (nCharsPerLine <= 0 || long(tm.tmAveCharWidth) * nCharsPerLine <= PrintableWidth(printer))
    return nullptr;
  // The printer's font as it measures: its face, cell height and pitch,
  // with the face's own width (a width of its own would make the printer
  // send a font of its own instead of using its built-in face).
  LOGFONTA lf{};
  lf.lfHeight = tm.tmHeight;
  lf.lfWeight = tm.tmWeight;
  lf.lfCharSet = tm.tmCharSet;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  GetTextFaceA(printer, LF_FACESIZE, lf.lfFaceName);
  return FitFontToLine(printer, lf, CreateFontIndirectA(&lf), nCharsPerLine);
}

bool MeasurePrinterPage(HDC printer, int& nLines, int& nChars)
{
  TEXTMETRICA tm{};
  if (!GetTextMetricsA(printer, &tm))
    return false;
  // The page in logical units.
  POINT page{GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
  DPtoLP(printer, &page, 1);
  const int nLineHeight = tm.tmHeight + tm.tmExternalLeading;
  if (nLineHeight <= 0 || tm.tmAveCharWidth <= 0)
    return false;
  nLines = page.y / nLineHeight;
  nChars = page.x / tm.tmAveCharWidth;
  return true;
}

void CReportPrintJob::Release()
{
  if (m_dc.m_hDC && m_hOldFont)
    m_dc.SelectObject(m_hOldFont);
  m_hOldFont = nullptr;
  if (m_hFont)
    DeleteObject(m_hFont);
  m_hFont = nullptr;
  m_dc.DeleteDC();
  if (m_pPrintDialog) {
    PRINTDLGA& pd = m_pPrintDialog->m_pd;
    // The print dialog's context is the job's, deleted above.
    pd.hDC = nullptr;
    if (pd.hDevMode)
      GlobalFree(pd.hDevMode);
    if (pd.hDevNames)
      GlobalFree(pd.hDevNames);
    pd.hDevMode = pd.hDevNames = nullptr;
  }
  m_bPrinting = false;
}

bool SetUpPrinter(CReportPrintJob& job)
{
  CPrintDialog& dialog = *job.m_pPrintDialog;
  CPrintDialog setup(TRUE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
  setup.GetDefaults();
  dialog.m_pd.hDevMode = setup.m_pd.hDevMode;
  dialog.m_pd.hDevNames = setup.m_pd.hDevNames;
  dialog.m_pd.nMinPage = 0;
  dialog.m_pd.nMaxPage = 0xFFFF;
  dialog.m_pd.nFromPage = 1;
  dialog.m_pd.nToPage = 0xFFFF;
  if (!dialog.m_pd.hDevMode) {
    if (dialog.m_pd.hDevNames)
      GlobalFree(dialog.m_pd.hDevNames);
    dialog.m_pd.hDevNames = nullptr;
    ShowReportError(IDS_MSG_PRINTER_SETUP);
    return false;
  }
  if (auto* mode = static_cast<DEVMODEA*>(GlobalLock(dialog.m_pd.hDevMode))) {
    mode->dmOrientation = short(job.m_nOrientation == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    mode->dmFields |= DM_ORIENTATION;
    GlobalUnlock(dialog.m_pd.hDevMode);
  }
  HDC hdc = nullptr;
  if (!job.m_bAskForPrinter)
    hdc = dialog.CreatePrinterDC();
  else if (dialog.DoModal() == IDOK)
    hdc = dialog.GetPrinterDC();
  if (!hdc) {
    job.Release();
    return false;
  }
  job.m_dc.Attach(hdc);
  TEXTMETRICA tm{};
  if (!job.m_dc.GetTextMetrics(&tm) || !KeepPrinterFont(tm, GetReportUserLanguage())) {
    job.m_hFont = CreateScaledFixedFont(hdc, job.m_nCharsPerLine);
    job.m_hOldFont = job.m_dc.SelectObject(job.m_hFont ? HGDIOBJ(job.m_hFont) : GetStockObject(SYSTEM_FIXED_FONT));
  } else if ((job.m_hFont = FitPrinterFontToLine(hdc, tm, job.m_nCharsPerLine)) != nullptr) {
    // The printer's own font, too wide for the report's line: the same
    // font smaller, so that every column reaches the page.
    job.m_hOldFont = job.m_dc.SelectObject(job.m_hFont);
  }
  return true;
}

bool PrintLines(const char* const* index, int nLineCount, CReportPrintJob& job, int nLinesPerPage)
{
  CDC& dc = job.m_dc;
  CPrintDialog& dialog = *job.m_pPrintDialog;
  const CString printer = dialog.GetDeviceName();
  TEXTMETRICA tm{};
  if (!dc.GetTextMetrics(&tm)) {
    job.Release();
    return false;
  }
  CWaitCursor busy;
  const int nLineHeight = tm.tmHeight + tm.tmExternalLeading;
  if (nLinesPerPage == -1 && nLineHeight > 0) {
    POINT page{0, dc.GetDeviceCaps(VERTRES)};
    DPtoLP(dc.m_hDC, &page, 1);
    nLinesPerPage = page.y / nLineHeight;
  }
  if (nLinesPerPage <= 0)
    nLinesPerPage = 1;
  const int nPages = (nLineCount + nLinesPerPage - 1) / nLinesPerPage;
  int nFrom = dialog.m_pd.nFromPage;
  int nTo = dialog.m_pd.nToPage;
  if (nFrom == 0 || nFrom > nPages)
    nFrom = 1;
  if (nTo == 0 || nTo > nPages)
    nTo = nPages;

  CWnd* pMain = AfxGetMainWnd();
  job.m_bPrinting = true;
  dc.SetAbortProc(CPrintingDialog::AbortProc);
  if (pMain)
    pMain->EnableWindow(FALSE);
  CPrintingDialog progress(pMain);
  progress.SetDlgItemText(AFX_IDC_PRINT_DOCNAME, job.m_documentName);
  progress.SetDlgItemText(AFX_IDC_PRINT_PRINTERNAME, printer);

  if (dc.StartDoc(job.m_documentName) <= 0) {
    if (pMain)
      pMain->EnableWindow(TRUE);
    progress.DestroyWindow();
    job.Release();
    // A Cancel the printer heard before the first page ends it quietly.
    if (!CPrintingDialog::IsUserAborted())
      AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
    return false;
  }
  bool bAborted = false;
  for (int nPage = nFrom; nPage <= nTo; ++nPage) {
    if (dc.StartPage() <= 0) {
      bAborted = true;
      break;
    }
    const int nFirst = (nPage - 1) * nLinesPerPage;
    const int nCount = nFirst + nLinesPerPage > nLineCount ? nLineCount - nFirst : nLinesPerPage;
    PrintPage(dc, index, nFirst, nCount, nLineHeight);
    if (dc.EndPage() <= 0 || nFirst + nCount >= nLineCount)
      break;
    // Not every printer asks between pages: a Cancel is heard here too.
    if (!CPrintingDialog::AbortProc(dc.m_hDC, 0))
      break;
  }
  if (bAborted)
    dc.AbortDoc();
  else
    dc.EndDoc();
  if (pMain)
    pMain->EnableWindow(TRUE);
  progress.DestroyWindow();
  job.Release();
  return true;
}

int SplitLines(const char* pText, size_t nSize, std::vector<const char*>& index, int nCount)
{
  index.clear();
  index.push_back(pText);
  const char* pEnd = pText + nSize;
  const char* p = pText;
  int nLines = 0;
  while (nLines < nCount && p < pEnd) {
    // A line feed is never the second byte of a double-byte character;
    // the lead bytes are stepped over all the same.
    while (p < pEnd && *p != '\n')
      p += IsDBCSLeadByte(BYTE(*p)) && p + 1 < pEnd ? 2 : 1;
    if (p < pEnd)
      ++p;
    index.push_back(p);
    ++nLines;
  }
  return nLines;
}

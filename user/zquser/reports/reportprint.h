// Printing report lines: one print job (the printer chosen or the default,
// its context and its fixed font) set up by SetUpPrinter and printed page by
// page by PrintLines under the printing progress window. The lines come
// from a report file mapped into memory and indexed by SplitLines. The
// report document's printer run and the screen report's printing share it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "afxwnd.h"

class CPrintDialog;

// One print job. Whatever the job still holds when it goes (context, font,
// the print dialog's printer handles) is given back.
struct CReportPrintJob {
  CReportPrintJob() = default;
  CReportPrintJob(const CReportPrintJob&) = delete;
  CReportPrintJob& operator=(const CReportPrintJob&) = delete;
  ~CReportPrintJob() { Release(); }
  // The font deselected and deleted, the context deleted and the print
  // dialog's device mode and names freed; safe to repeat.
  void Release();

  bool m_bAskForPrinter = false;
  CPrintDialog* m_pPrintDialog = nullptr;  // not owned
  CDC m_dc;
  bool m_bPrinting = false;
  HFONT m_hFont = nullptr;  // the scaled fixed font made for the job
  HGDIOBJ m_hOldFont = nullptr;
  int m_nOrientation = 0;  // 1 landscape
  int m_nCharsPerLine = 0;  // the report's line width the font must fit; 0 none
  CString m_documentName;
};

// The print dialog's printer (the default printer's, with the dialog shown
// when the job asks for one) with the job's orientation, its context and
// font. No printer: error 1979 and false; anything but OK in the dialog:
// false.
bool SetUpPrinter(CReportPrintJob& job);
// Prints lines [0, nLineCount) of the index (nLineCount + 1 entries, line i
// running from index[i] to index[i + 1]) in pages of nLinesPerPage (-1: as
// many as the page holds), over the print dialog's page range. False when
// nothing could be printed; Cancel in the progress window ends the job
// after its current page. The job is released afterwards.
bool PrintLines(const char* const* index, int nLineCount, CReportPrintJob& job, int nLinesPerPage);
// Indexes the text's lines: index[0] is the start and index[i] the
// character after the i-th line feed, for at most nCount lines and never
// beyond nSize bytes. A text with fewer line feeds ends its last line at
// its end. Answers the number of lines indexed (the index holds one more).
int SplitLines(const char* pText, size_t nSize, std::vector<const char*>& index, int nCount);

// A font of fixed pitch and of the modern family.
bool IsFixedModernFont(const TEXTMETRICA& tm);
// The printer's own font serves a report when it is a fixed modern font,
// unless the user's language is Chinese, Japanese or Korean.
bool KeepPrinterFont(const TEXTMETRICA& tm, LANGID language);
// The stock system fixed font scaled from the screen to the printer
// (normal weight), made smaller where a line of nCharsPerLine characters
// (0: no such bound) would not fit the printable width; null when it
// cannot be made.
HFONT CreateScaledFixedFont(HDC printer, int nCharsPerLine = 0);
// The printer's own font (its metrics tm) made smaller where a line of
// nCharsPerLine characters would not fit the printable width; null when
// it fits (or there is no bound) or no font can be made.
HFONT FitPrinterFontToLine(HDC printer, const TEXTMETRICA& tm, int nCharsPerLine);
// The page in lines and characters of the context's selected font.
bool MeasurePrinterPage(HDC printer, int& nLines, int& nChars);

// The user's language as printing sees it; tests put another in its place.
typedef LANGID (*UserLanguageSource)();
void SetUserLanguageSource(UserLanguageSource source);
LANGID GetReportUserLanguage();

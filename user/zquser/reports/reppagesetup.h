// CRepPageSetup: the Page Setup page of the report property sheet: title,
// header and footer, column titles and page breaks per request, page or
// sort field, margins, page size, orientation, separators, long fields and
// the report format. Sizes beyond the limits are corrected with their
// messages as the page is left.
#pragma once

#include "afxstr.h"
#include "repprop.h"

class CRepPageSetup : public CRepPage {
public:
  CRepPageSetup();

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  // Reads the page back into the working definition, correcting the page
  // size and margins first (messages 1527, 1526, 1525 in that order).
  void ApplyPageSetup();

protected:
  void DoDataExchange(CDataExchange* dx) override;

private:
  // Both drop lists: None, Request, Page and the sort fields' labels.
  void FillBreakLists();

  CString m_title, m_header, m_footer, m_columnSeparator, m_requestSeparator, m_titleSeparator;
  CString m_left, m_right, m_top, m_bottom, m_lines, m_chars;
  int m_nTitlesPer = 0, m_nBreakPer = 0, m_nOrientation = 0, m_nTruncate = 0, m_nFormat = 0;
  int m_nLeft = 0, m_nRight = 0, m_nTop = 0, m_nBottom = 0, m_nLines = 0, m_nChars = 0;
};

// CDlgOptionsReports: the Options page of the defaults new reports start
// with (section "Report" of the application's preference set): page size
// and orientation, margins, page breaks and column titles, separators and
// reports to other programs. Margins that leave too little room are
// corrected with a message and stored corrected.
#pragma once

#include <functional>

#include "afxstr.h"
#include "optstore.h"
#include "qdkpropsheet.h"

// The margins of a page size corrected as a save corrects them: at least
// 40 characters and 5 lines between them, the margins split evenly. The
// message numbers shown (1526, 1525) are added to `messages` in that order.
struct ReportMargins {
  int chars, lines, left, right, top, bottom;
};
void CorrectReportMargins(ReportMargins& m, int messages[2], int& count);

class CDlgOptionsReports : public CWPropertyPage {
 public:
  CDlgOptionsReports();

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  // False, writing nothing, when a value does not pass its check.
  bool SaveSettings();

  int m_nOrientation = 0, m_nLines = 0, m_nChars = 0, m_bPrinterPage = 1, m_nLeft = 0, m_nRight = 0, m_nTop = 0,
      m_nBottom = 0, m_nBreakIndex = -1, m_nTitlesIndex = -1, m_bReportToApps = 0;
  CString m_column, m_record, m_title;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnUsePrinterPage();
  // Each key the page writes with the text its members give it, in the
  // order of writing; a list without a choice gives no text.
  void ForEachSetting(const std::function<void(const char* key, const char* text)>& use) const;
  CShownSettings m_shown;
  DECLARE_MESSAGE_MAP()
};

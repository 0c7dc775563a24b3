// The Reports page (see optreports.h).
#include "optreports.h"

#include <cstdlib>
#include <string>

#include "afxmod.h"
#include "csrepdef.h"
#include "optionsres.h"
#include "optstore.h"

namespace {

int ReadNumber(const char* key, const char* def) { return atoi(ReadAppSetting("Report", key, def)); }

// A missing key shows one blank, told apart from a key stored empty.
CString ReadSeparator(const char* key) {
  return HasAppSetting("Report", key) ? CString(static_cast<const char*>(ReadAppSetting("Report", key, ""))) : CString(" ");
}

// A list index shown for a stored "per" value: 6 to 8 give 0 to 2.
int PerIndex(int stored) { return stored >= 6 && stored <= 8 ? stored - 6 : -1; }

}  // namespace

void CorrectReportMargins(ReportMargins& m, int messages[2], int& count) {
  count = 0;
  if (FitReportMargins(m.chars, m.left, m.right, kReportMinLineRoom)) messages[count++] = IDS_MARGIN_CHARS;
  if (FitReportMargins(m.lines, m.top, m.bottom, kReportMinPageRoom)) messages[count++] = IDS_MARGIN_LINES;
}

BEGIN_MESSAGE_MAP(CDlgOptionsReports, CWPropertyPage)
  ON_BN_CLICKED(IDC_REP_PRINTER_PAGE, &CDlgOptionsReports::OnUsePrinterPage)  // void ()
END_MESSAGE_MAP()

CDlgOptionsReports::CDlgOptionsReports() : CWPropertyPage(IDD_OPTIONS_REPORTS) {}

void CDlgOptionsReports::DoDataExchange(CDataExchange* dx) {
  DDX_Radio(dx, IDC_REP_PORTRAIT, m_nOrientation);
  DDX_Check(dx, IDC_REP_PRINTER_PAGE, m_bPrinterPage);
  DDX_Check(dx, IDC_REP_DDE, m_bReportToApps);
  DDX_Text(dx, IDC_REP_CHARS, m_nChars);
  DDV_MinMaxInt(dx, m_nChars, 40, 4096);
  DDX_Text(dx, IDC_REP_LINES, m_nLines);
  DDV_MinMaxInt(dx, m_nLines, 5, 4096);
  const struct {
    int id;
    int* value;
  } margins[] = {{IDC_REP_LEFT, &m_nLeft}, {IDC_REP_RIGHT, &m_nRight}, {IDC_REP_TOP, &m_nTop}, {IDC_REP_BOTTOM, &m_nBottom}};
  for (const auto& m : margins) {
    DDX_Text(dx, m.id, *m.value);
    DDV_MinMaxInt(dx, *m.value, 0, 100);
  }
  DDX_CBIndex(dx, IDC_REP_BREAK_PER, m_nBreakIndex);
  DDX_CBIndex(dx, IDC_REP_TITLES_PER, m_nTitlesIndex);
  const struct {
    int id;
    CString* value;
  } separators[] = {{IDC_REP_COLUMN_SEP, &m_column}, {IDC_REP_RECORD_SEP, &m_record}, {IDC_REP_TITLE_SEP, &m_title}};
  for (const auto& s : separators) {
    DDX_Text(dx, s.id, *s.value);
    DDV_MaxChars(dx, *s.value, 1024);
  }
}

BOOL CDlgOptionsReports::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  for (int id : {IDC_REP_BREAK_PER, IDC_REP_TITLES_PER})
    for (UINT text : {IDS_PER_REQUEST, IDS_PER_PAGE, IDS_PER_NONE})
      SendDlgItemMessageA(m_hWnd, id, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(text))));
  m_column = ReadSeparator("ColumnSeparator");
  m_record = ReadSeparator("RecordSeparator");
  m_title = static_cast<const char*>(ReadAppSetting("Report", "TitleSeparatorChar", "-"));
  m_bReportToApps = ReadNumber("DDEAppEnable", "0");
  m_nChars = ReadNumber("DefCharsPerLine", "80");
  m_nLines = ReadNumber("DefLinesPerPage", "66");
  m_nBottom = ReadNumber("DefBottomMargin", "1");
  m_nLeft = ReadNumber("DefLeftMargin", "0");
  m_nRight = ReadNumber("DefRightMargin", "0");
  m_nTop = ReadNumber("DefTopMargin", "1");
  m_nOrientation = ReadNumber("DefOrientation", "0");
  m_bPrinterPage = ReadNumber("DefUsePrinterPage", "1");
  m_nTitlesIndex = PerIndex(ReadNumber("DefTitlesPer", "6"));
  m_nBreakIndex = PerIndex(ReadNumber("DefPageBreakPer", "6"));
  UpdateData(FALSE);
  ForEachSetting([&](const char* key, const char* text) { m_shown.Show("Report", key, text); });
  OnUsePrinterPage();
  return TRUE;
}

void CDlgOptionsReports::OnUsePrinterPage() {
  bool own = !IsChecked(m_hWnd, IDC_REP_PRINTER_PAGE);
  EnableControl(m_hWnd, IDC_REP_LINES, own);
  EnableControl(m_hWnd, IDC_REP_CHARS, own);
}

void CDlgOptionsReports::ForEachSetting(const std::function<void(const char* key, const char* text)>& use) const {
  use("ColumnSeparator", m_column);
  use("RecordSeparator", m_record);
  use("TitleSeparatorChar", m_title);
  const struct {
    const char* key;
    int value;
    // A list's index; the others are written as they are.
    bool perList;
  } numbers[] = {{"DDEAppEnable", m_bReportToApps, false},      {"DefCharsPerLine", m_nChars, false},
                 {"DefLinesPerPage", m_nLines, false},          {"DefOrientation", m_nOrientation, false},
                 {"DefUsePrinterPage", m_bPrinterPage, false},  {"DefPageBreakPer", m_nBreakIndex, true},
                 {"DefTitlesPer", m_nTitlesIndex, true},        {"DefBottomMargin", m_nBottom, false},
                 {"DefLeftMargin", m_nLeft, false},             {"DefRightMargin", m_nRight, false},
                 {"DefTopMargin", m_nTop, false}};
  for (const auto& n : numbers) {
    if (!n.perList)
      use(n.key, std::to_string(n.value).c_str());
    else if (n.value >= 0)
      use(n.key, std::to_string(n.value + 6).c_str());
  }
}

bool CDlgOptionsReports::SaveSettings() {
  if (!UpdateData(TRUE)) return false;
  if (!m_bPrinterPage) {
    ReportMargins m{m_nChars, m_nLines, m_nLeft, m_nRight, m_nTop, m_nBottom};
    int messages[2], count = 0;
    CorrectReportMargins(m, messages, count);
    for (int i = 0; i < count; ++i) AfxMessageBox(LoadText(UINT(messages[i])), MB_ICONSTOP);
    m_nChars = m.chars;
    m_nLines = m.lines;
    m_nLeft = m.left;
    m_nRight = m.right;
    m_nTop = m.top;
    m_nBottom = m.bottom;
  }
  ForEachSetting([&](const char* key, const char* text) { m_shown.Store("Report", key, text); });
  return true;
}

BOOL CDlgOptionsReports::OnApply() { return SaveSettings() ? TRUE : FALSE; }

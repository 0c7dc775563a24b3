// The Reports page (see optreports.h).
#include "optreports.h"

#include <cstdlib>
#include <string>

#include "afxmod.h"
#include "csrepdef.h"
#include "optionsres.h"
#include "optstore.h"

namespace {

// What a separator key that is missing reads as (no user types it), told
// apart from a key stored empty.
const char kMissingMarker[] = "<<zq-missing>>";

int ReadNumber(const char* key, const char* def) { return atoi(ReadAppSetting("Report", key, def)); }

CString ReadSeparator(const char* key, const char* def) {
  CGNString value = ReadAppSetting("Report", key, def);
  return value == kMissingMarker ? CString(" ") : CString(static_cast<const char*>(value));
}

void WriteNumber(const char* key, int value) { WriteAppSetting("Report", key, std::to_string(value).c_str()); }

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
  m_column = ReadSeparator("ColumnSeparator", kMissingMarker);
  m_record = ReadSeparator("RecordSeparator", kMissingMarker);
  m_title = ReadSeparator("TitleSeparatorChar", "-");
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
  OnUsePrinterPage();
  return TRUE;
}

void CDlgOptionsReports::OnUsePrinterPage() {
  bool own = !IsChecked(m_hWnd, IDC_REP_PRINTER_PAGE);
  EnableControl(m_hWnd, IDC_REP_LINES, own);
  EnableControl(m_hWnd, IDC_REP_CHARS, own);
}

bool CDlgOptionsReports::SaveSettings() {
  if (!UpdateData(TRUE)) return false;
  WriteAppSetting("Report", "ColumnSeparator", m_column);
  WriteAppSetting("Report", "RecordSeparator", m_record);
  WriteAppSetting("Report", "TitleSeparatorChar", m_title);
  WriteNumber("DDEAppEnable", m_bReportToApps);
  WriteNumber("DefCharsPerLine", m_nChars);
  WriteNumber("DefLinesPerPage", m_nLines);
  WriteNumber("DefOrientation", m_nOrientation);
  WriteNumber("DefUsePrinterPage", m_bPrinterPage);
  if (m_nBreakIndex >= 0) WriteNumber("DefPageBreakPer", m_nBreakIndex + 6);
  if (m_nTitlesIndex >= 0) WriteNumber("DefTitlesPer", m_nTitlesIndex + 6);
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
  WriteNumber("DefBottomMargin", m_nBottom);
  WriteNumber("DefLeftMargin", m_nLeft);
  WriteNumber("DefRightMargin", m_nRight);
  WriteNumber("DefTopMargin", m_nTop);
  return true;
}

BOOL CDlgOptionsReports::OnApply() { return SaveSettings() ? TRUE : FALSE; }

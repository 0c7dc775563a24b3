// The Page Setup page (see reppagesetup.h).
#include "reppagesetup.h"

#include <algorithm>
#include <string>

#include "afxmod.h"
#include "csfldinst.h"
#include "csschema.h"
#include "optionsres.h"
#include "optreports.h"
#include "optstore.h"
#include "reppropres.h"
#include "reportworkers.h"

namespace {

constexpr int kMaxPageSize = 4096;
// None, Request and Page come before the sort fields.
constexpr int kFixedBreaks = 3;

CString NumberText(int n) { return CString(std::to_string(n)); }

}  // namespace

CRepPageSetup::CRepPageSetup() : CRepPage(IDD_REP_PAGE_SETUP) {}

void CRepPageSetup::DoDataExchange(CDataExchange* dx)
{
  const struct {
    int id;
    CString* value;
    int max;
  } texts[] = {{IDC_PS_TITLE, &m_title, 1024},           {IDC_PS_HEADER, &m_header, 1024},
               {IDC_PS_FOOTER, &m_footer, 1024},         {IDC_PS_COLUMN_SEP, &m_columnSeparator, 1024},
               {IDC_PS_REQUEST_SEP, &m_requestSeparator, 1024}, {IDC_PS_TITLE_SEP, &m_titleSeparator, 1024},
               {IDC_PS_LEFT, &m_left, 4},                {IDC_PS_RIGHT, &m_right, 4},
               {IDC_PS_TOP, &m_top, 4},                  {IDC_PS_BOTTOM, &m_bottom, 4},
               {IDC_PS_LINES, &m_lines, 4},              {IDC_PS_CHARS, &m_chars, 4}};
  for (const auto& t : texts) {
    DDX_Text(dx, t.id, *t.value);
    DDV_MaxChars(dx, *t.value, t.max);
  }
  DDX_CBIndex(dx, IDC_PS_TITLES_PER, m_nTitlesPer);
  DDX_CBIndex(dx, IDC_PS_BREAK_PER, m_nBreakPer);
  DDX_Radio(dx, IDC_PS_PORTRAIT, m_nOrientation);
  DDX_Radio(dx, IDC_PS_WRAP, m_nTruncate);
  DDX_Radio(dx, IDC_PS_RECORD, m_nFormat);
}

void CRepPageSetup::FillBreakLists()
{
  CReportSort& sort = Definition().m_sort;
  CCSSchema* pForm = Form();
  for (int id : {IDC_PS_TITLES_PER, IDC_PS_BREAK_PER}) {
    HWND list = GetDlgItem(id);
    const int nSelected = int(::SendMessageA(list, CB_GETCURSEL, 0, 0));
    if (::SendMessageA(list, CB_GETCOUNT, 0, 0) == 0)
      for (UINT text : {IDS_PER_NONE, IDS_PER_REQUEST, IDS_PER_PAGE})
        ::SendMessageA(list, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(text))));
    while (::SendMessageA(list, CB_GETCOUNT, 0, 0) > kFixedBreaks)
      ::SendMessageA(list, CB_DELETESTRING, kFixedBreaks, 0);
    for (int i = 0; pForm && i < sort.GetCount(); ++i)
      if (CCSFieldInstance* pField = pForm->GetFieldInstances().FindField(sort.GetItem(i)->m_fieldId)) {
        CGNString label;
        pField->GetLabel(label);
        ::SendMessageA(list, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(label)));
      }
    const int nCount = int(::SendMessageA(list, CB_GETCOUNT, 0, 0));
    ::SendMessageA(list, CB_SETCURSEL, WPARAM(nSelected >= 0 && nSelected < nCount ? nSelected : 0), 0);
  }
}

BOOL CRepPageSetup::OnInitDialog()
{
  CRepPage::OnInitDialog();
  FillBreakLists();
  const CReportDefinition& d = Definition();
  const int nEntries = int(::SendDlgItemMessageA(m_hWnd, IDC_PS_TITLES_PER, CB_GETCOUNT, 0, 0));
  m_nTitlesPer = d.m_nTitlesPer >= 0 && d.m_nTitlesPer < nEntries ? d.m_nTitlesPer : 0;
  m_nBreakPer = d.m_nPageBreakPer >= 0 && d.m_nPageBreakPer < nEntries ? d.m_nPageBreakPer : 0;
  m_title = static_cast<const char*>(d.m_title);
  m_header = static_cast<const char*>(d.m_header);
  m_footer = static_cast<const char*>(d.m_footer);
  m_left = NumberText(d.m_nLeftMargin);
  m_right = NumberText(d.m_nRightMargin);
  m_top = NumberText(d.m_nTopMargin);
  m_bottom = NumberText(d.m_nBottomMargin);
  m_lines = NumberText(d.m_nLinesPerPage);
  m_chars = NumberText(d.m_nCharsPerLine);
  m_columnSeparator = static_cast<const char*>(d.m_columnSeparator);
  m_requestSeparator = static_cast<const char*>(d.m_requestSeparator);
  m_titleSeparator = static_cast<const char*>(d.m_titleSeparator);
  m_nTruncate = d.m_bTruncate ? 1 : 0;
  m_nFormat = d.m_nFormat >= CReportDefinition::kRecord && d.m_nFormat <= CReportDefinition::kCompressed
                  ? d.m_nFormat - 1
                  : 0;
  m_nOrientation = d.m_nOrientation == 1 ? 1 : 0;
  UpdateData(FALSE);
  return TRUE;
}

BOOL CRepPageSetup::OnSetActive()
{
  // The Sort page may have changed the sort fields.
  FillBreakLists();
  return CRepPage::OnSetActive();
}

void CRepPageSetup::ApplyPageSetup()
{
  UpdateData(TRUE);
  int* numbers[] = {&m_nLeft, &m_nRight, &m_nTop, &m_nBottom, &m_nLines, &m_nChars};
  CString* texts[] = {&m_left, &m_right, &m_top, &m_bottom, &m_lines, &m_chars};
  for (int i = 0; i < 6; ++i)
    *numbers[i] = atoi(*texts[i]);
  if (m_nChars > kMaxPageSize || m_nLines > kMaxPageSize) {
    ShowReportError(IDS_MARGIN_MAXIMUM);
    m_nChars = std::min(m_nChars, kMaxPageSize);
    m_nLines = std::min(m_nLines, kMaxPageSize);
  }
  ReportMargins margins{m_nChars, m_nLines, m_nLeft, m_nRight, m_nTop, m_nBottom};
  int messages[2] = {}, nMessages = 0;
  CorrectReportMargins(margins, messages, nMessages);
  for (int i = 0; i < nMessages; ++i)
    ShowReportError(messages[i]);
  m_nChars = margins.chars, m_nLines = margins.lines, m_nLeft = margins.left, m_nRight = margins.right;
  m_nTop = margins.top, m_nBottom = margins.bottom;

  CReportDefinition& d = Definition();
  const int nBreaks = d.m_sort.GetCount() + kFixedBreaks;
  d.m_title = static_cast<const char*>(m_title);
  d.m_header = static_cast<const char*>(m_header);
  d.m_footer = static_cast<const char*>(m_footer);
  d.m_nTitlesPer = m_nTitlesPer >= 0 && m_nTitlesPer < nBreaks ? m_nTitlesPer : 0;
  d.m_nPageBreakPer = m_nBreakPer >= 0 && m_nBreakPer < nBreaks ? m_nBreakPer : 0;
  d.m_nLeftMargin = m_nLeft;
  d.m_nRightMargin = m_nRight;
  d.m_nTopMargin = m_nTop;
  d.m_nBottomMargin = m_nBottom;
  d.m_nLinesPerPage = m_nLines;
  d.m_nCharsPerLine = m_nChars;
  d.m_columnSeparator = static_cast<const char*>(m_columnSeparator);
  d.m_requestSeparator = static_cast<const char*>(m_requestSeparator);
  d.m_titleSeparator = static_cast<const char*>(m_titleSeparator);
  d.m_bTruncate = m_nTruncate == 1;
  d.m_nFormat = m_nFormat >= 0 ? m_nFormat + 1 : CReportDefinition::kRecord;
  d.m_nOrientation = m_nOrientation == 1 ? 1 : 0;
  for (int i = 0; i < 6; ++i)
    *texts[i] = NumberText(*numbers[i]);
  UpdateData(FALSE);
}

BOOL CRepPageSetup::OnKillActive()
{
  ApplyPageSetup();
  if (m_pSheet->CheckColumnFit())
    return TRUE;
  ShowReportWarning(IDS_REP_FORMAT_RESET);
  ::CheckRadioButton(m_hWnd, IDC_PS_RECORD, IDC_PS_COMPRESSED, IDC_PS_RECORD);
  return FALSE;
}

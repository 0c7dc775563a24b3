// The Statistics page (see repstats.h).
#include "repstats.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "csfldinst.h"
#include "csmsg.h"
#include "csqualparse.h"
#include "csschema.h"
#include "cswfkeyword.h"
#include "optstore.h"
#include "reppropres.h"
#include "reprowtext.h"
#include "zfcmsgcat.h"
#include "zfcqual.h"
#include "zfcschma.h"
#include "zfcvalue.h"

namespace {

constexpr int kReportCode = 6;
constexpr int kMaxDeleted = 100;
const UINT kOperations[] = {IDS_STAT_MINIMUM, IDS_STAT_MAXIMUM, IDS_STAT_COUNT, IDS_STAT_AVERAGE, IDS_STAT_SUM};
const UINT kLayouts[] = {IDS_STAT_SINGLE_LINE, IDS_STAT_MULTIPLE_LINES, IDS_STAT_COLUMN};
const char kKeywordEntry[] = "KEYWORD.";

// What a choice in the Expression list leaves for the timer: the edit's
// text and selection before the choice and the token to put in.
struct ExpressionChoice {
  CGNString text;
  DWORD selection = 0;
  CGNString token;
  bool bSnapshot = false;  // text and selection taken as the list dropped
};
ExpressionChoice g_choice;

CGNString Concat(std::initializer_list<const char*> parts)
{
  CGNString out;
  for (const char* p : parts)
    out += p;
  return out;
}

CGNString DoubledQuotes(const CGNString& text)
{
  CGNString out(text);
  out.Replace("'", "''");
  return out;
}

bool HasType(int nKind)
{
  switch (nKind) {
  case kFieldTypeInteger: case kFieldTypeReal: case kFieldTypeTime: case kFieldTypeTimeOfDay:
  case kFieldTypeDate: case kFieldTypeDecimal:
    return true;
  default:
    return false;
  }
}

void FreeRow(LPARAM data) { delete reinterpret_cast<CRepStatRow*>(data); }

CGNString WindowText(HWND wnd)
{
  const int n = GetWindowTextLengthA(wnd);
  std::vector<char> text(size_t(n) + 1, '\0');
  GetWindowTextA(wnd, text.data(), n + 1);
  return CGNString(text.data());
}

}  // namespace

BEGIN_MESSAGE_MAP(CRepStats, CRepPage)
  ON_CONTROL(LBN_SELCHANGE, IDC_STAT_LIST, &CRepStats::OnSelChange)             // void ()
  ON_CONTROL(CBN_EDITCHANGE, IDC_STAT_EXPRESSION, &CRepStats::OnEdited)         // void ()
  ON_CONTROL(CBN_DROPDOWN, IDC_STAT_EXPRESSION, &CRepStats::OnExpressionDropDown)  // void ()
  ON_CONTROL(CBN_SELCHANGE, IDC_STAT_EXPRESSION, &CRepStats::OnExpressionChoice)   // void ()
  ON_CONTROL(CBN_SELCHANGE, IDC_STAT_OPERATION, &CRepStats::OnEdited)           // void ()
  ON_CONTROL(EN_CHANGE, IDC_STAT_LABEL, &CRepStats::OnEdited)                   // void ()
  ON_BN_CLICKED(IDC_STAT_ADD_BEFORE, &CRepStats::OnAddBefore)                   // void ()
  ON_BN_CLICKED(IDC_STAT_ADD_AFTER, &CRepStats::OnAddAfter)                     // void ()
  ON_BN_CLICKED(IDC_STAT_MODIFY, &CRepStats::OnModify)                          // void ()
  ON_BN_CLICKED(IDC_STAT_DELETE, &CRepStats::OnDelete)                          // void ()
  ON_BN_CLICKED(IDC_STAT_UP, &CRepStats::OnUp)                                  // void ()
  ON_BN_CLICKED(IDC_STAT_DOWN, &CRepStats::OnDown)                              // void ()
  ON_WM_TIMER()                                                                 // void (UINT_PTR)
  ON_WM_DESTROY()                                                               // void ()
END_MESSAGE_MAP()

CRepStats::CRepStats() : CRepPage(IDD_REP_STATS) {}

void CRepStats::DoDataExchange(CDataExchange* dx)
{
  DDX_Text(dx, IDC_STAT_LABEL, m_label);
  DDV_MaxChars(dx, m_label, 128);
}

int CRepStats::CheckExpression(CCSSchema& form, int nOperation, const char* pszExpression)
{
  CReportStatistic statistic;
  statistic.SetOperation(nOperation);
  statistic.m_expression = pszExpression;
  if (!statistic.ParseExpression(form))
    return IDS_STAT_BAD_EXPRESSION;
  const CZQFieldValueOrArith& operand = statistic.m_operand;
  const CZQValueStruct* pValue = operand.GetValue();
  if (pValue && pValue->GetDataType() == ZQDATA_TYPE_KEYWORD)
    return IDS_STAT_BAD_TYPE;
  const bool bDates = statistic.m_marks[kExprDateTime] || statistic.m_marks[kExprDate] ||
                      statistic.m_marks[kExprTimeOfDay] ||
                      (operand.GetKind() == CZQFieldValueOrArith::kCurrencyField && operand.GetCurrencyPartTag() == 3);
  if (nOperation == CStatAccumulator::kAverage && operand.GetKind() != CZQFieldValueOrArith::kArith && bDates)
    return IDS_STAT_BAD_TYPE;
  return 0;
}

BOOL CRepStats::OnInitDialog()
{
  CRepPage::OnInitDialog();
  m_pStatistics = &Definition().m_statistics;
  m_pSort = &Definition().m_sort;
  HWND list = GetDlgItem(IDC_STAT_LIST);
  RECT rc{};
  ::GetWindowRect(list, &rc);
  m_nTruncateWidth = (rc.right - rc.left) / 8;
  const int b = PixelsToDialogUnits(m_nTruncateWidth, ListAverageCharWidth(list));
  const int stops[] = {b, 4 * b, 6 * b, 7 * b};
  ::SendMessageA(list, LB_SETTABSTOPS, 4, LPARAM(stops));
  for (UINT text : kOperations)
    ::SendDlgItemMessageA(m_hWnd, IDC_STAT_OPERATION, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(text))));
  for (UINT text : kLayouts)
    ::SendDlgItemMessageA(m_hWnd, IDC_STAT_LAYOUT, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(text))));
  FillExpressionList();
  FillComputeOn();
  CCSSchema* pForm = Form();
  for (int i = 0; i < m_pStatistics->GetCount(); ++i) {
    const CReportStatistic& statistic = *m_pStatistics->GetItem(i);
    auto* pRow = new CRepStatRow;
    pRow->m_nOperation = statistic.GetOperation();
    pRow->m_expression = statistic.m_expression;
    if (pForm)
      RewriteQualificationFieldRefs(pRow->m_expression, *pForm, 1);
    pRow->m_label = statistic.m_displayLabel;
    pRow->m_nComputeOn = statistic.m_nComputeOn;
    pRow->m_nLayout = statistic.m_nLayout;
    InsertRow(i, pRow);
  }
  m_up.Attach(IDC_STAT_UP, this);
  m_down.Attach(IDC_STAT_DOWN, this);
  FillFromSelection();
  UpdateButtons();
  return TRUE;
}

void CRepStats::FillExpressionList()
{
  HWND combo = GetDlgItem(IDC_STAT_EXPRESSION);
  auto add = [combo](const CGNString& text) {
    ::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(text)));
  };
  add(CGNString(LoadText(IDS_LIST_CLEAR)));
  CCSSchema* pForm = Form();
  if (!pForm)
    return;
  CCSFieldInstanceList& fields = pForm->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& field = *fields.GetItem(i);
    CGNString label;
    field.GetLabel(label);
    if (field.GetDataKind() == kFieldTypeCurrency) {
      const CGNString quoted = DoubledQuotes(label);
      add(Concat({quoted, ".", GetMessageText(IDS_CURRENCY_PART_VALUE)}));
      add(Concat({quoted, ".", GetMessageText(IDS_CURRENCY_PART_DATE)}));
      for (const CGNString& code : FunctionalCurrencyCodes(field))
        add(Concat({quoted, ".", code}));
    } else if (HasType(field.GetDataKind())) {
      add(label);
    }
  }
  for (int keyword : {kKeywordTimestamp, kKeywordTime, kKeywordDate})
    add(Concat({kKeywordEntry, GetKeywordName(keyword)}));
  CCSFieldInstance* pStatus = fields.FindField(7);
  if (!pStatus || !fields.FindField(ReportText::kStatusHistoryId))
    return;
  CGNString history;
  fields.GetStatusHistoryLabel(history);
  CZQNameList names;
  pStatus->GetFieldLimit().GetEnumNames(names);
  for (int i = 0; i < names.GetCount(); ++i)
    add(DoubledQuotes(Concat({history, ".", names.GetItem(i)->GetName(), ".", GetMessageText(IDS_QUERY_TIME)})));
}

void CRepStats::FillComputeOn()
{
  HWND combo = GetDlgItem(IDC_STAT_COMPUTE_ON);
  const int nSelected = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  ::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(IDS_STAT_REPORT))));
  CCSSchema* pForm = Form();
  for (int i = 0; pForm && i < m_pSort->GetCount(); ++i) {
    CGNString label;
    if (CCSFieldInstance* pField = pForm->GetFieldInstances().FindField(m_pSort->GetItem(i)->m_fieldId))
      pField->GetLabel(label);
    else
      label = "WEIGHT";
    ::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(label)));
  }
  const int nCount = int(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
  ::SendMessageA(combo, CB_SETCURSEL, WPARAM(nSelected >= 0 && nSelected < nCount ? nSelected : 0), 0);
}

CGNString CRepStats::RowText(const CRepStatRow& row) const
{
  HWND list = GetDlgItem(IDC_STAT_LIST);
  HWND computeOn = GetDlgItem(IDC_STAT_COMPUTE_ON);
  const CGNString operation(LoadText(kOperations[std::clamp(row.m_nOperation, 0, 4)]));
  const int nComputeCount = int(::SendMessageA(computeOn, CB_GETCOUNT, 0, 0));
  const int nComputeEntry = row.m_nComputeOn >= 1 && row.m_nComputeOn <= 5 && row.m_nComputeOn < nComputeCount
                                ? row.m_nComputeOn
                                : 0;
  char entry[256] = "";
  if (::SendMessageA(computeOn, CB_GETLBTEXTLEN, WPARAM(nComputeEntry), 0) < LRESULT(sizeof entry))
    ::SendMessageA(computeOn, CB_GETLBTEXT, WPARAM(nComputeEntry), LPARAM(entry));
  const CGNString layout(LoadText(kLayouts[std::clamp(row.m_nLayout, 0, 2)]));
  const int w = m_nTruncateWidth;
  CGNString text;
  text.sprintf("%-.*s\t%-.*s\t%-.*s\t%-.*s\t%-s", FittingLength(list, operation, w), static_cast<const char*>(operation),
               FittingLength(list, row.m_expression, 2 * w), static_cast<const char*>(row.m_expression),
               FittingLength(list, row.m_label, 2 * w), static_cast<const char*>(row.m_label),
               FittingLength(list, entry, w), entry, static_cast<const char*>(layout));
  return text;
}

CRepStatRow* CRepStats::RowAt(int nRow) const
{
  LRESULT data = ::SendDlgItemMessageA(m_hWnd, IDC_STAT_LIST, LB_GETITEMDATA, WPARAM(nRow), 0);
  return data == LB_ERR ? nullptr : reinterpret_cast<CRepStatRow*>(data);
}

void CRepStats::InsertRow(int nAt, CRepStatRow* pRow)
{
  HWND list = GetDlgItem(IDC_STAT_LIST);
  const int nRow = int(::SendMessageA(list, LB_INSERTSTRING, WPARAM(nAt), LPARAM(static_cast<const char*>(RowText(*pRow)))));
  if (nRow < 0) {
    delete pRow;
    return;
  }
  ::SendMessageA(list, LB_SETITEMDATA, WPARAM(nRow), LPARAM(pRow));
}

int CRepStats::Anchor() const
{
  std::vector<int> rows = SelectedRows(GetDlgItem(IDC_STAT_LIST));
  return rows.empty() ? -1 : rows.front();
}

bool CRepStats::RowFromControls(CRepStatRow& row)
{
  UpdateData(TRUE);
  row.m_nOperation = std::max(int(::SendDlgItemMessageA(m_hWnd, IDC_STAT_OPERATION, CB_GETCURSEL, 0, 0)), 0);
  row.m_expression = WindowText(GetDlgItem(IDC_STAT_EXPRESSION));
  row.m_label = static_cast<const char*>(m_label);
  const int nCompute = int(::SendDlgItemMessageA(m_hWnd, IDC_STAT_COMPUTE_ON, CB_GETCURSEL, 0, 0));
  row.m_nComputeOn = nCompute > 0 ? nCompute : kReportCode;
  row.m_nLayout = std::max(int(::SendDlgItemMessageA(m_hWnd, IDC_STAT_LAYOUT, CB_GETCURSEL, 0, 0)), 0);
  CCSSchema* pForm = Form();
  if (!pForm)
    return true;
  if (const int nMessage = CheckExpression(*pForm, row.m_nOperation, row.m_expression)) {
    ::MessageBoxA(m_hWnd, GetMessageText(nMessage), LoadText(IDS_CAPTION_ERROR), MB_OK | MB_ICONSTOP);
    return false;
  }
  RewriteQualificationFieldRefs(row.m_expression, *pForm, 1);
  return true;
}

void CRepStats::FillFromSelection()
{
  std::vector<int> rows = SelectedRows(GetDlgItem(IDC_STAT_LIST));
  if (rows.size() > 1)
    return;
  CRepStatRow blank;
  blank.m_label = GetMessageText(IDS_STAT_RESULT_LABEL);
  const CRepStatRow* pRow = rows.empty() ? &blank : RowAt(rows.front());
  if (!pRow)
    return;
  const int nComputeCount = int(::SendDlgItemMessageA(m_hWnd, IDC_STAT_COMPUTE_ON, CB_GETCOUNT, 0, 0));
  ::SendDlgItemMessageA(m_hWnd, IDC_STAT_OPERATION, CB_SETCURSEL, WPARAM(pRow->m_nOperation), 0);
  SetDlgItemText(IDC_STAT_EXPRESSION, pRow->m_expression);
  m_label = static_cast<const char*>(pRow->m_label);
  UpdateData(FALSE);
  ::SendDlgItemMessageA(m_hWnd, IDC_STAT_COMPUTE_ON, CB_SETCURSEL,
                      WPARAM(pRow->m_nComputeOn >= 1 && pRow->m_nComputeOn <= 5 && pRow->m_nComputeOn < nComputeCount
                                 ? pRow->m_nComputeOn
                                 : 0),
                      0);
  ::SendDlgItemMessageA(m_hWnd, IDC_STAT_LAYOUT, CB_SETCURSEL, WPARAM(pRow->m_nLayout), 0);
}

void CRepStats::UpdateButtons()
{
  const int n = int(::SendDlgItemMessageA(m_hWnd, IDC_STAT_LIST, LB_GETSELCOUNT, 0, 0));
  const bool bCount =
      ::SendDlgItemMessageA(m_hWnd, IDC_STAT_OPERATION, CB_GETCURSEL, 0, 0) == CStatAccumulator::kCount;
  const bool bExpression = bCount || GetWindowTextLengthA(GetDlgItem(IDC_STAT_EXPRESSION)) > 0;
  const struct {
    int id;
    bool on;
  } states[] = {{IDC_STAT_ADD_BEFORE, n <= 1 && bExpression}, {IDC_STAT_ADD_AFTER, n <= 1 && bExpression},
                {IDC_STAT_DELETE, n >= 1},                    {IDC_STAT_MODIFY, n == 1 && bExpression},
                {IDC_STAT_UP, n == 1},                        {IDC_STAT_DOWN, n == 1}};
  for (const auto& s : states)
    ::EnableWindow(GetDlgItem(s.id), s.on);
}

void CRepStats::OnSelChange()
{
  FillFromSelection();
  UpdateButtons();
}

void CRepStats::AddRow(bool bAfter)
{
  auto* pRow = new CRepStatRow;
  if (!RowFromControls(*pRow)) {
    delete pRow;
    return;
  }
  HWND list = GetDlgItem(IDC_STAT_LIST);
  const int nAnchor = Anchor();
  const int nCount = int(::SendMessageA(list, LB_GETCOUNT, 0, 0));
  const int nAt = bAfter ? (nAnchor < 0 ? nCount : nAnchor + 1) : std::max(nAnchor, 0);
  InsertRow(nAt, pRow);
  if (!bAfter && nAnchor >= 0) {
    ::SendMessageA(list, LB_SETSEL, FALSE, LPARAM(nAt));
    ::SendMessageA(list, LB_SETSEL, TRUE, LPARAM(nAt + 1));
  }
  UpdateButtons();
}

void CRepStats::OnModify()
{
  const int nAnchor = Anchor();
  CRepStatRow* pRow = RowAt(nAnchor);
  CRepStatRow changed;
  if (!pRow || !RowFromControls(changed))
    return;
  *pRow = changed;
  SetListRowText(GetDlgItem(IDC_STAT_LIST), nAnchor, RowText(*pRow));
  UpdateButtons();
}

void CRepStats::OnDelete()
{
  if (RemoveSelectedRows(GetDlgItem(IDC_STAT_LIST), kMaxDeleted, FreeRow))
    OnSelChange();
}

void CRepStats::MoveRow(int nStep)
{
  const int nFrom = Anchor();
  if (!RowAt(nFrom))
    return;
  MoveListRow(GetDlgItem(IDC_STAT_LIST), nFrom, nFrom + nStep);
  UpdateButtons();
}

void CRepStats::OnExpressionDropDown()
{
  HWND combo = GetDlgItem(IDC_STAT_EXPRESSION);
  g_choice.text = WindowText(combo);
  g_choice.selection = DWORD(::SendMessageA(combo, CB_GETEDITSEL, 0, 0));
  g_choice.bSnapshot = true;
}

void CRepStats::OnExpressionChoice()
{
  HWND combo = GetDlgItem(IDC_STAT_EXPRESSION);
  const int nEntry = int(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  if (nEntry < 0)
    return;
  // The list's text replaces the edit's as the choice ends: the edit is
  // put back, with the entry inserted at the caret, once the list is done.
  if (!g_choice.bSnapshot) {
    g_choice.text = WindowText(combo);
    g_choice.selection = DWORD(::SendMessageA(combo, CB_GETEDITSEL, 0, 0));
  }
  g_choice.bSnapshot = false;
  char entry[512] = "";
  if (::SendMessageA(combo, CB_GETLBTEXTLEN, WPARAM(nEntry), 0) < LRESULT(sizeof entry))
    ::SendMessageA(combo, CB_GETLBTEXT, WPARAM(nEntry), LPARAM(entry));
  if (nEntry == 0) {
    g_choice.text.Empty();
    g_choice.selection = 0;
    g_choice.token.Empty();
  } else if (strncmp(entry, kKeywordEntry, sizeof kKeywordEntry - 1) == 0) {
    g_choice.token = Concat({"$", entry + sizeof kKeywordEntry - 1, "$"});
  } else {
    g_choice.token = Concat({"'", entry, "'"});
  }
  SetTimer(kInsertTimer, 5);
}

void CRepStats::OnTimer(UINT_PTR id)
{
  if (id != kInsertTimer) {
    CRepPage::OnTimer(id);
    return;
  }
  ::KillTimer(m_hWnd, kInsertTimer);
  HWND combo = GetDlgItem(IDC_STAT_EXPRESSION);
  ::SendMessageA(combo, CB_SETCURSEL, WPARAM(-1), 0);
  ::SetWindowTextA(combo, g_choice.text);
  ::SendMessageA(combo, CB_SETEDITSEL, 0, LPARAM(g_choice.selection));
  if (HWND edit = ::GetWindow(combo, GW_CHILD))
    ::SendMessageA(edit, EM_REPLACESEL, TRUE, LPARAM(static_cast<const char*>(g_choice.token)));
  UpdateButtons();
}

BOOL CRepStats::OnSetActive()
{
  // The Sort page may have changed the groups a statistic is computed on.
  FillComputeOn();
  return CRepPage::OnSetActive();
}

BOOL CRepStats::OnKillActive()
{
  m_pStatistics->Free();
  m_pStatistics->SetForm(Form());
  const int nCount = int(::SendDlgItemMessageA(m_hWnd, IDC_STAT_LIST, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < nCount; ++i) {
    const CRepStatRow& row = *RowAt(i);
    CReportStatistic statistic;
    statistic.SetOperation(row.m_nOperation);
    statistic.m_expression = row.m_expression;
    statistic.m_displayLabel = row.m_label;
    statistic.m_storedLabel = row.m_label;
    statistic.m_nComputeOn = row.m_nComputeOn;
    statistic.m_nLayout = row.m_nLayout;
    m_pStatistics->Add(statistic);
  }
  return TRUE;
}

void CRepStats::FreeRows() { FreeListRows(GetDlgItem(IDC_STAT_LIST), FreeRow); }

void CRepStats::OnDestroy()
{
  ::KillTimer(m_hWnd, kInsertTimer);
  FreeRows();
  CRepPage::OnDestroy();
}

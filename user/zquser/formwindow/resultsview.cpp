// The results pane: its window from template 5053, the columns and rows it
// builds from the form document, the update hints it acts on, the empty
// list's text and the row height.
#include "resultsview.h"

#include <algorithm>

#include "appsessions.h"
#include "csschema.h"
#include "csfldinst.h"
#include "formdoc.h"
#include "osres.h"
#include "refreshqueue.h"
#include "resultsbanner.h"
#include "resultsprint.h"
#include "symsession.h"
#include "zfcpropid.h"
#include "zfcvuilist.h"
#include "zfcvuitext.h"
#include "zquserres.h"

IMPLEMENT_DYNCREATE(CResultsView, CFormView)

namespace {

// The full-text search weight is a column of its own, not a form field.
constexpr ZQInternalId kWeightFieldId = 99;
constexpr int kTitleBytes = 254;

int SeparatorLength(const char* pszSeparator)
{
  return pszSeparator[0] == '\\' && pszSeparator[1] == 't' ? 1 : int(strlen(pszSeparator));
}

}  // namespace

CResultsView::CResultsView()
    : CFormView(IDD_RESULTS_VIEW), m_wndList(this), m_wndHeader(&m_wndList),
      m_pBanner(std::make_unique<CResultsBanner>(this)), m_pTotalMatches(new uint32_t(0))
{
  m_timeLoaded = CRefreshQueue::Get().Now();
}

CResultsView::~CResultsView() = default;

CMDIFormDoc* CResultsView::GetDocument() const { return static_cast<CMDIFormDoc*>(m_pDocument); }

void CResultsView::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_RESULTS_LIST, m_wndList); }

void CResultsView::OnInitialUpdate()
{
  SetScrollSizes(MM_TEXT, SIZE{0, 0});
  CFormView::OnInitialUpdate();
  RECT rc;
  GetClientRect(&rc);
  m_wndList.MoveWindow(rc);
  if (!m_wndHeader.m_hWnd)
    m_wndHeader.SubclassWindow(m_wndList.GetHeaderCtrl());
}

int CResultsView::ComputeColumnWidth(HDC dc, int nChars)
{
  if (!dc)
    return nChars * 6;
  SIZE six{};
  ::GetTextExtentPoint32A(dc, "6", 1, &six);
  return (six.cx + 1) * std::max(1, nChars) + 10;
}

bool CResultsView::ColumnsOf(bool bComputedWidths, std::vector<CGNString>& titles, std::vector<WORD>& finalWidths)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !pDoc->IsOpened() || pDoc->GetColumns().GetCount() == 0 || !m_wndList.m_hWnd)
    return false;
  const CZQEntryListFieldList& columns = pDoc->GetColumns();
  std::vector<WORD> widths;
  if (!bComputedWidths && m_wndHeader.GetWidths(widths) == 0 && pDoc->LoadColumnWidths(widths))
    m_wndHeader.SetWidths(widths);
  if (bComputedWidths)
    widths.clear();
  HDC dc = ::GetDC(m_wndList.m_hWnd);
  HFONT font = m_wndList.GetListFont();
  HGDIOBJ old = dc && font ? ::SelectObject(dc, font) : nullptr;
  titles.clear();
  finalWidths.clear();
  for (int i = 0; i < columns.GetCount(); i++) {
    const CZQEntryListFieldStruct& column = *columns.GetItem(i);
    titles.emplace_back();
    GetColumnTitle(i, titles.back());
    const int nChars = int(column.GetWidth()) + SeparatorLength(column.GetSeparator());
    finalWidths.push_back(WORD(i < int(widths.size()) ? widths[size_t(i)] : ComputeColumnWidth(dc, nChars)));
  }
  if (old)
    ::SelectObject(dc, old);
  if (dc)
    ::ReleaseDC(m_wndList.m_hWnd, dc);
  return true;
}

void CResultsView::BuildColumns(bool bComputedWidths)
{
  std::vector<CGNString> titles;
  std::vector<WORD> widths;
  if (!ColumnsOf(bComputedWidths, titles, widths))
    return;
  // Every column change makes the control lay out and repaint its header
  // again, a round trip to the display each: columns that would come back
  // as they are stay.
  if (!HasColumns(titles, widths)) {
    while (m_wndList.DeleteColumn(0)) {
    }
    for (size_t i = 0; i < titles.size(); i++)
      m_wndList.InsertColumn(int(i), titles[i], LVCFMT_LEFT, widths[i]);
  }
  m_wndHeader.SetColumnCount(int(titles.size()));
  m_wndHeader.SetWidths(widths);
}

bool CResultsView::HasColumns(const std::vector<CGNString>& titles, const std::vector<WORD>& widths)
{
  HWND header = m_wndList.GetHeaderCtrl();
  const int n = int(titles.size());
  if (!header || ::SendMessage(header, HDM_GETITEMCOUNT, 0, 0) != n)
    return false;
  std::vector<int> order(titles.size());
  if (!m_wndList.GetColumnOrderArray(order.data(), n))
    return false;
  char text[kTitleBytes + 2];
  for (int i = 0; i < n; i++) {
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = int(sizeof text);
    text[0] = '\0';
    if (order[size_t(i)] != i || !m_wndList.SendMessage(LVM_GETCOLUMNA, WPARAM(i), LPARAM(&column)) ||
        (column.fmt & LVCFMT_JUSTIFYMASK) != LVCFMT_LEFT || column.cx != widths[size_t(i)] ||
        strcmp(text, titles[size_t(i)]) != 0)
      return false;
  }
  return true;
}

void CResultsView::GetColumnTitle(int nColumn, CGNString& title) const
{
  title.Empty();
  CMDIFormDoc* pDoc = GetDocument();
  const CZQEntryListFieldStruct* pColumn = pDoc ? pDoc->GetColumns().GetItem(nColumn) : nullptr;
  if (!pColumn)
    return;
  CCSSchema* pSchema = pDoc->GetSchema();
  CCSFieldInstance* pField = pSchema ? pSchema->FindFieldInstance(pColumn->GetFieldId()) : nullptr;
  if (pColumn->GetFieldId() == kWeightFieldId) {
    CGNString weight;
    OSLoadString(weight, IDS_RESULTS_WEIGHT);
    weight.LeftStringInBytes(title, kTitleBytes);
  } else if (!pField || !pField->ReadViewLabel(title) || title.IsEmpty()) {
    title = pColumn->GetLabel();
  }
}

void CResultsView::RebuildColumns() { BuildColumns(false); }

void CResultsView::ResetColumnWidths() { BuildColumns(true); }

void CResultsView::InsertRows()
{
  CMDIFormDoc* pDoc = GetDocument();
  m_wndList.SetRows(pDoc ? pDoc->GetEntryCount() : 0);
}

void CResultsView::FillFromDocument(bool bAutoSelect)
{
  if (!m_wndList.m_hWnd)
    return;
  CAppSessions* pApp = GetAppSessions();
  if (CUsrSymbolSession* pSymbols = pApp ? pApp->GetSymbolSession() : nullptr)
    m_wndList.SetAccessible(pSymbols->GetAccessibleMode());
  CMDIFormDoc* pDoc = GetDocument();
  UpdateBannerTexts(pDoc ? pDoc->GetEntryCount() : 0);
  InsertRows();
  m_wndList.ClearChanged();
  m_wndList.SetFocusEntry(-1, false);
  PublishSelection();
  LoadRowColors();
  if (m_bAlertList)
    ApplyStoredAlertSort();
  else
    m_wndList.SetSortColumn(-1);
  m_timeLoaded = CRefreshQueue::Get().Now();
  RestartTimer();
  if (!m_bRestorePending) {
    if (bAutoSelect)
      AutoSelect();
    else
      SelectOnlyRow(-1);
  }
}

void CResultsView::RefillRows()
{
  InsertRows();
  CMDIFormDoc* pDoc = GetDocument();
  UpdateBannerTexts(pDoc ? pDoc->GetEntryCount() : 0);
  m_wndList.ClearChanged();
  m_wndList.SetFocusEntry(-1, false);
  m_wndList.SetSortColumn(-1);
  m_timeLoaded = CRefreshQueue::Get().Now();
  RestartTimer();
  if (pDoc)
    m_savedSelection = pDoc->GetSelectedIds();
  RestoreSelection(false);
}

bool CResultsView::RebuildAll()
{
  RebuildColumns();
  RefillRows();
  ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
  return true;
}

void CResultsView::ClearResults()
{
  if (CMDIFormDoc* pDoc = GetDocument()) {
    pDoc->SetSelectedIds(CZQEntryIdList());
    pDoc->SetShownIndex(-1);
  }
  DropWaitingDetails();
  m_bRestorePending = 0;
  m_nClickedItem = -1;
  m_savedSelection.Free();
  if (m_wndList.m_hWnd)
    m_wndList.SetRows(0);
  Invalidate();
}

// The view's value map (property 216) gives each row the colour of its
// value of one selection field, read from the rows' field values.
void CResultsView::LoadRowColors()
{
  m_wndList.ClearRowColors();
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CZQVui* pVui = pSchema ? pSchema->GetCurrentVui() : nullptr;
  char* pszMap = nullptr;
  if (!pVui || !pVui->m_pProps || pVui->m_pProps->GetPropTextPtr(ZQProp::kValueMap, &pszMap) != 0 || !pszMap)
    return;
  CZQValueMapSpec map;
  map.Parse(pszMap);
  CZQEntryListFieldValueList& rows = pDoc->GetValues();
  CZQEntryListFieldValueItem* pFirst = rows.GetItem(0);
  int nPosition = -1;
  for (int i = 0; pFirst && nPosition < 0 && i < pFirst->GetValues().GetCount(); ++i)
    if (pFirst->GetValues().GetItem(i)->GetFieldId() == map.GetFieldId())
      nPosition = i;
  if (nPosition < 0)
    return;
  for (int nEntry = 0; nEntry < rows.GetCount(); ++nEntry) {
    CZQFieldValueStruct* pPair = rows.GetItem(nEntry)->GetValues().GetItem(nPosition);
    if (!pPair)
      continue;
    CZQValueStruct& value = pPair->GetValue();
    int32_t colour = 0;
    bool bMapped = false;
    if (value.IsNull()) {
      bMapped = map.GetNullValue(colour);
    } else if (value.GetDataType() == ZQDATA_TYPE_ENUM) {
      bMapped = map.Lookup(int32_t(value.GetEnumIndex()), colour);
    } else {
      CGNString text;
      value.GetDisplayText(text);
      bMapped = map.Lookup(int32_t(atol(text)), colour);
    }
    if (bMapped)
      m_wndList.SetRowColor(nEntry, COLORREF(colour));
  }
}

int CResultsView::RowHeight()
{
  HFONT font = m_wndList.m_hWnd ? m_wndList.GetListFont() : nullptr;
  if (!font && m_wndList.m_hWnd)
    font = reinterpret_cast<HFONT>(m_wndList.SendMessage(WM_GETFONT));
  if (!font)
    return 12;
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, font);
  SIZE size{};
  ::GetTextExtentPoint32A(dc, "Boy", 3, &size);
  ::SelectObject(dc, old);
  ::ReleaseDC(m_hWnd, dc);
  return 1 + size.cy;
}

void CResultsView::OnUpdate(CView*, LPARAM hint, CObject*)
{
  switch (hint) {
  case CMDIFormDoc::kHintResults:
    m_bFreshResults = 1;
    [[fallthrough]];
  case kHintColumnMoved:
    ShowNewResults(true);
    break;
  case kHintModifyAll:
    ShowNewResults(false);
    break;
  case kHintSearchFailed:
    ClearResults();
    break;
  case CMDIFormDoc::kHintOpened:
    OnFormOpened();
    break;
  case CMDIFormDoc::kHintRepaint:
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
    break;
  default:
    break;
  }
}

void CResultsView::ShowNewResults(bool bAutoSelect)
{
  if (m_wndList.m_hWnd) {
    std::vector<CGNString> titles;
    std::vector<WORD> widths;
    if (ColumnsOf(false, titles, widths) && HasColumns(titles, widths)) {
      // The same columns: the rows change in one step (SetRows) and only
      // what shows repaints.
      FillFromDocument(bAutoSelect);
    } else {
      // The control lays itself out and repaints once, when it draws
      // again, not at every change of its rows, columns and selection; the
      // old rows go first: changing columns under rows visits each row.
      // A shown list draws its scroll bars at each layout (the pane's
      // resize for the new rows is another), a hidden one only when
      // OnDraw shows it; the focus stays where the user left it.
      HWND focus = ::GetFocus();
      if (m_wndList.IsWindowVisible() && focus != m_wndList.m_hWnd && !::IsChild(m_wndList.m_hWnd, focus))
        m_wndList.ShowWindow(SW_HIDE);
      m_wndList.SendMessage(WM_SETREDRAW, FALSE);
      m_wndList.SetRows(0);
      RebuildColumns();
      FillFromDocument(bAutoSelect);
      m_wndList.SendMessage(WM_SETREDRAW, TRUE);
    }
  }
  Invalidate();
}

void CResultsView::OnDraw(CDC* dc)
{
  RECT rc;
  GetClientRect(&rc);
  ::FillRect(dc->m_hDC, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
  if (!m_wndList.m_hWnd)
    return;
  if (m_wndList.GetItemCount() > 0) {
    m_wndList.ShowWindow(SW_SHOW);
    return;
  }
  m_wndList.ShowWindow(SW_HIDE);
  CGNString text;
  OSLoadString(text, IDS_RESULTS_EMPTY);
  HGDIOBJ old = ::SelectObject(dc->m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
  const int mode = ::SetBkMode(dc->m_hDC, TRANSPARENT);
  ::TextOutA(dc->m_hDC, 5, 0, text, text.GetLength());
  ::SetBkMode(dc->m_hDC, mode);
  ::SelectObject(dc->m_hDC, old);
}

BOOL CResultsView::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result)
{
  auto* hdr = reinterpret_cast<NMHDR*>(lp);
  if (hdr->idFrom == IDC_RESULTS_LIST && hdr->code == LVN_ITEMCHANGED) {
    OnItemChanged(reinterpret_cast<NMLISTVIEW*>(lp));
    *result = 0;
    return TRUE;
  }
  // A range of rows changed at once (shift-click): repainted like a row.
  if (hdr->idFrom == IDC_RESULTS_LIST && hdr->code == LVN_ODSTATECHANGED) {
    m_bItemChanged = 1;
    m_wndList.Invalidate(FALSE);
    *result = 0;
    return TRUE;
  }
  if (hdr->idFrom == IDC_RESULTS_LIST && hdr->code == NM_DBLCLK) {
    OnDoubleClick();
    *result = 0;
    return TRUE;
  }
  return CFormView::OnNotify(wp, lp, result);
}

BOOL CResultsView::OnCommand(WPARAM wp, LPARAM lp)
{
  if (m_bAlertList && OnAlertCommand(LOWORD(wp)))
    return TRUE;
  switch (LOWORD(wp)) {
  case ID_RESULTS_RESET:
    if (!m_bAlertList)
      OnResetColumns();
    return TRUE;
  case ID_RESULTS_DELETE:
    DeleteSelected();
    return TRUE;
  case ID_RESULTS_PRINT:
  case ID_FILE_PRINT:
    OnFilePrint();
    return TRUE;
  case ID_FILE_PRINT_DIRECT:
    OnFilePrintDirect();
    return TRUE;
  case ID_RESULTS_OPEN:
    OnOpen();
    return TRUE;
  case ID_RESULTS_DISPLAY:
    OnDisplay();
    return TRUE;
  case ID_RESULTS_MODIFY:
  case ID_RESULTS_DETAILS:
    OnModifyIndividual();
    return TRUE;
  case ID_RESULTS_OPEN_RESULTS:
    OnOpenResults();
    return TRUE;
  case ID_RESULTS_MODIFY_ALL_MATCHING:
    OnModifyAllMatching();
    return TRUE;
  default:
    return CFormView::OnCommand(wp, lp);
  }
}

LRESULT CResultsView::PaneWindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  switch (msg) {
  case WM_CREATE: {
    const LRESULT r = CFormView::WindowProc(msg, wp, lp);
    if (r != -1 && m_pBanner) {
      UpdateBannerTexts(2);
      m_pBanner->ShowIndicator(false);
      SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
      UpdateRefreshIcon(false);
      m_timeLoaded = CRefreshQueue::Get().Now();
      UpdateTimerText();
    }
    return r;
  }
  case WM_SIZE:
    if (m_wndList.m_hWnd)
      m_wndList.SetWindowPos(nullptr, 0, 0, LOWORD(lp), HIWORD(lp), SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateBannerTexts(2);
    break;
  case WM_TIMER:
    if (wp == kDetailsTimer) {
      KillTimer(kDetailsTimer);
      if (m_bDetailsWaiting)
        LoadDetails();
      return 0;
    }
    break;
  case WM_MEASUREITEM:
    if (wp == IDC_RESULTS_LIST) {
      reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = UINT(RowHeight());
      return TRUE;
    }
    break;
  default:
    break;
  }
  return CFormView::WindowProc(msg, wp, lp);
}

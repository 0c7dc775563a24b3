// The Fields page (see repfields.h).
#include "repfields.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "afxmod.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "reportdoc.h"
#include "reppropres.h"
#include "reprowtext.h"
#include "zfclimit.h"
#include "zfcmsgcat.h"
#include "zfcschma.h"

namespace {

constexpr int kNewFieldWidth = 20;
constexpr int kMaxLabel = 254;
const char kPartIndent[] = "  ";

CGNString Indented(const CGNString& text)
{
  CGNString out(kPartIndent);
  out += text;
  return out;
}

CGNString PartName(const CGNString& label, const char* pszPart)
{
  CGNString out(label);
  out += ".";
  out += pszPart;
  return out;
}

CGNString LabelOf(CCSFieldInstance& field)
{
  CGNString label;
  field.GetLabel(label);
  return label;
}

bool IsCurrency(CCSFieldInstance& field) { return field.GetDataKind() == kFieldTypeCurrency; }

// "USER" for part 0, "TIME" for part 1.
CGNString StatusPartWord(int nPart) { return GetMessageText(nPart == 0 ? IDS_QUERY_USER : IDS_QUERY_TIME); }

void FreeItem(LPARAM data) { delete reinterpret_cast<CRepFieldItem*>(data); }

}  // namespace

BEGIN_MESSAGE_MAP(CRepFields, CRepPage)
  ON_CONTROL(LBN_SELCHANGE, IDC_FLD_LIST, &CRepFields::OnFieldListChange)  // void ()
  ON_CONTROL(LBN_DBLCLK, IDC_FLD_LIST, &CRepFields::OnAddAfter)            // void ()
  ON_CONTROL(LBN_SELCHANGE, IDC_FLD_SELECTED, &CRepFields::OnSelectedChange)  // void ()
  ON_BN_CLICKED(IDC_FLD_ADD_AFTER, &CRepFields::OnAddAfter)                // void ()
  ON_BN_CLICKED(IDC_FLD_ADD_BEFORE, &CRepFields::OnAddBefore)              // void ()
  ON_BN_CLICKED(IDC_FLD_ADD_ALL, &CRepFields::AddAllFields)                // void ()
  ON_BN_CLICKED(IDC_FLD_REMOVE, &CRepFields::OnRemove)                     // void ()
  ON_BN_CLICKED(IDC_FLD_UP, &CRepFields::OnUp)                             // void ()
  ON_BN_CLICKED(IDC_FLD_DOWN, &CRepFields::OnDown)                         // void ()
  ON_CONTROL(EN_KILLFOCUS, IDC_FLD_LABEL, &CRepFields::OnLabelDone)        // void ()
  ON_CONTROL(EN_KILLFOCUS, IDC_FLD_WIDTH, &CRepFields::OnWidthDone)        // void ()
  ON_WM_DESTROY()                                                          // void ()
END_MESSAGE_MAP()

CRepFields::CRepFields() : CRepPage(IDD_REP_FIELDS) {}

CRepFields::~CRepFields() = default;

CGNString CRepFields::FormatRow(const char* pszName, const char* pszLabel, int nWidth) const
{
  HWND list = GetDlgItem(IDC_FLD_LIST);
  const int nName = FittingLength(list, pszName, m_nNameWidth);
  const int nLabel = FittingLength(list, pszLabel, m_nNameWidth);
  CGNString row;
  row.sprintf("%-.*s\t%-.*s\t%d", nName, pszName, nLabel, pszLabel, nWidth);
  return row;
}

std::vector<CGNString> CRepFields::CurrencyParts(CCSFieldInstance& field)
{
  std::vector<CGNString> parts;
  for (int id : {IDS_CURRENCY_PART_VALUE, IDS_CURRENCY_PART_TYPE, IDS_CURRENCY_PART_DATE})
    parts.push_back(GetMessageText(id));
  for (const CGNString& code : FunctionalCurrencyCodes(field))
    parts.push_back(code);
  return parts;
}

CCSFieldInstance* CRepFields::FieldAt(int nRow) const
{
  LRESULT data = ::SendDlgItemMessageA(m_hWnd, IDC_FLD_LIST, LB_GETITEMDATA, WPARAM(nRow), 0);
  return data == LB_ERR ? nullptr : reinterpret_cast<CCSFieldInstance*>(data);
}

CRepFieldItem* CRepFields::ItemAt(int nRow) const
{
  LRESULT data = ::SendDlgItemMessageA(m_hWnd, IDC_FLD_SELECTED, LB_GETITEMDATA, WPARAM(nRow), 0);
  return data == LB_ERR ? nullptr : reinterpret_cast<CRepFieldItem*>(data);
}

int CRepFields::Anchor() const
{
  std::vector<int> rows = SelectedRows(GetDlgItem(IDC_FLD_SELECTED));
  return rows.empty() ? -1 : rows.front();
}

BOOL CRepFields::OnInitDialog()
{
  CRepPage::OnInitDialog();
  HWND fieldList = GetDlgItem(IDC_FLD_LIST), selected = GetDlgItem(IDC_FLD_SELECTED);
  RECT rc{};
  ::GetWindowRect(fieldList, &rc);
  m_nNameWidth = (rc.right - rc.left) * 3 / 7;
  const int nAverage = ListAverageCharWidth(fieldList);
  const int stops[] = {PixelsToDialogUnits(m_nNameWidth, nAverage), PixelsToDialogUnits(2 * m_nNameWidth, nAverage)};
  for (HWND list : {fieldList, selected})
    ::SendMessageA(list, LB_SETTABSTOPS, 2, LPARAM(stops));
  // The column headings over the Selected Fields rows.
  RECT list{};
  ::GetWindowRect(selected, &list);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&list), 2);
  for (int i : {1, 2}) {
    HWND caption = GetDlgItem(i == 1 ? IDC_FLD_LABEL_CAPTION : IDC_FLD_WIDTH_CAPTION);
    RECT at{};
    ::GetWindowRect(caption, &at);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&at), 2);
    ::SetWindowPos(caption, nullptr, list.left + i * m_nNameWidth, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  ::SendDlgItemMessageA(m_hWnd, IDC_FLD_LABEL, EM_LIMITTEXT, kMaxLabel, 0);
  ::SendDlgItemMessageA(m_hWnd, IDC_FLD_WIDTH, EM_LIMITTEXT, 3, 0);
  FillFieldList();
  FillSelectedFields();
  m_up.Attach(IDC_FLD_UP, this);
  m_down.Attach(IDC_FLD_DOWN, this);
  UpdateButtons();
  return TRUE;
}

void CRepFields::FillFieldList()
{
  CCSSchema* pForm = Form();
  if (!pForm)
    return;
  HWND list = GetDlgItem(IDC_FLD_LIST);
  CCSFieldInstanceList& fields = pForm->GetFieldInstances();
  CGNString historyLabel;
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.GetItem(i);
    CZQBaseField* pBase = pField->GetField();
    if (!pBase || (!pBase->AsDataField() && pBase->GetFieldType() != kFieldTypeAttach))
      continue;
    const CGNString label = LabelOf(*pField);
    const int nRow = int(::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(static_cast<const char*>(FormatRow(label, label, kNewFieldWidth)))));
    ::SendMessageA(list, LB_SETITEMDATA, WPARAM(nRow), LPARAM(pField));
    if (pField->GetFieldId() == ReportText::kStatusHistoryId)
      historyLabel = label;
  }
  // The parts follow their field's row, which the sorted list placed.
  for (int nRow = 0; nRow < int(::SendMessageA(list, LB_GETCOUNT, 0, 0)); ++nRow) {
    CCSFieldInstance* pField = FieldAt(nRow);
    std::vector<CGNString> parts;
    const CGNString label = LabelOf(*pField);
    if (IsCurrency(*pField)) {
      for (const CGNString& part : CurrencyParts(*pField))
        parts.push_back(PartName(label, part));
    } else if (pField->GetFieldId() == ReportText::kStatusHistoryId) {
      m_statusNames.RemoveAll(true);
      if (CCSFieldInstance* pStatus = fields.FindField(7))
        pStatus->GetFieldLimit().GetEnumNames(m_statusNames);
      for (int i = 0; i < m_statusNames.GetCount(); ++i)
        for (int nPart : {0, 1})
          parts.push_back(PartName(CGNString(m_statusNames.GetItem(i)->GetName()), StatusPartWord(nPart)));
    }
    for (const CGNString& part : parts) {
      ++nRow;
      ::SendMessageA(list, LB_INSERTSTRING, WPARAM(nRow), LPARAM(static_cast<const char*>(FormatRow(Indented(part), part, kNewFieldWidth))));
      ::SendMessageA(list, LB_SETITEMDATA, WPARAM(nRow), LPARAM(pField));
    }
  }
  m_nStatusHistoryRow =
      historyLabel.IsEmpty() ? -1 : int(::SendMessageA(list, LB_FINDSTRING, WPARAM(-1), LPARAM(static_cast<const char*>(historyLabel))));
}

void CRepFields::FillSelectedFields()
{
  CCSSchema* pForm = Form();
  const CReportColumnList& columns = Definition().m_columns;
  for (int i = 0; i < columns.GetCount(); ++i) {
    const CReportColumn& column = *columns.GetItem(i);
    auto pItem = std::make_unique<CRepFieldItem>();
    pItem->m_fieldId = column.m_fieldId;
    pItem->m_label = column.m_title;
    pItem->m_nWidth = column.m_nWidth;
    pItem->m_nStatusIndex = column.m_nStatusIndex;
    pItem->m_nStatusPart = column.m_nStatusPart;
    pItem->m_nCurrencyPart = column.m_nCurrencyPart;
    pItem->m_currencyCode = column.m_currencyCode;
    CCSFieldInstance* pField = pForm ? pForm->GetFieldInstances().FindField(column.m_fieldId) : nullptr;
    const bool bCurrency = pField && IsCurrency(*pField);
    pItem->m_bPartGiven = bCurrency;
    pItem->m_name = column.m_fieldName;
    if (column.m_fieldId == ReportText::kStatusHistoryId && column.m_nStatusIndex >= 0 &&
        column.m_nStatusIndex < m_statusNames.GetCount() && (column.m_nStatusPart == 0 || column.m_nStatusPart == 1)) {
      pItem->m_name = Indented(PartName(CGNString(m_statusNames.GetItem(column.m_nStatusIndex)->GetName()),
                                        StatusPartWord(column.m_nStatusPart)));
    } else if (bCurrency && column.m_nCurrencyPart != 0) {
      const std::vector<CGNString> parts = CurrencyParts(*pField);
      const CGNString part = column.m_nCurrencyPart == 4 ? column.m_currencyCode
                             : column.m_nCurrencyPart >= 1 && column.m_nCurrencyPart <= 3
                                 ? parts[size_t(column.m_nCurrencyPart - 1)]
                                 : CGNString();
      pItem->m_name = Indented(PartName(column.m_fieldName, part));
    }
    InsertItem(i, std::move(pItem));
  }
}

std::unique_ptr<CRepFieldItem> CRepFields::ItemForRow(int nRow)
{
  auto pItem = std::make_unique<CRepFieldItem>();
  CCSFieldInstance* pField = FieldAt(nRow);
  if (!pField)
    return pItem;
  pItem->m_fieldId = pField->GetFieldId();
  const CGNString label = LabelOf(*pField);
  const int k = nRow - m_nStatusHistoryRow - 1;
  if (pField->GetFieldId() == ReportText::kStatusHistoryId && m_nStatusHistoryRow >= 0 && k >= 0 &&
      k / 2 < m_statusNames.GetCount()) {
    pItem->m_nStatusIndex = k / 2;
    pItem->m_nStatusPart = k % 2;
    pItem->m_label = PartName(CGNString(m_statusNames.GetItem(k / 2)->GetName()),
                              StatusPartWord(k % 2));
    pItem->m_name = Indented(pItem->m_label);
  } else if (IsCurrency(*pField)) {
    // The part comes from the row's place under its field's own row, so
    // that a label holding a point still finds its part.
    int nOwn = nRow;
    while (nOwn > 0 && FieldAt(nOwn - 1) == pField)
      --nOwn;
    const int j = nRow - nOwn - 1;
    const std::vector<CGNString> parts = CurrencyParts(*pField);
    CGNString partName = label;
    if (j >= 0 && j < int(parts.size())) {
      pItem->m_nCurrencyPart = j < 3 ? j + 1 : 4;
      if (j >= 3)
        pItem->m_currencyCode = parts[size_t(j)];
      partName = PartName(label, parts[size_t(j)]);
    }
    pItem->m_label = partName;
    pItem->m_name = Indented(partName);
    pItem->m_bPartGiven = true;
  } else {
    pItem->m_name = label;
    pItem->m_label = label;
  }
  CutReportName(pItem->m_label);
  return pItem;
}

void CRepFields::InsertItem(int nAt, std::unique_ptr<CRepFieldItem> pItem)
{
  HWND list = GetDlgItem(IDC_FLD_SELECTED);
  const CGNString row = FormatRow(pItem->m_name, pItem->m_label, pItem->m_nWidth);
  const int nRow = int(::SendMessageA(list, LB_INSERTSTRING, WPARAM(nAt), LPARAM(static_cast<const char*>(row))));
  if (nRow >= 0)
    ::SendMessageA(list, LB_SETITEMDATA, WPARAM(nRow), LPARAM(pItem.release()));
}

void CRepFields::RedrawItem(int nRow)
{
  if (CRepFieldItem* pItem = ItemAt(nRow))
    SetListRowText(GetDlgItem(IDC_FLD_SELECTED), nRow, FormatRow(pItem->m_name, pItem->m_label, pItem->m_nWidth));
}

void CRepFields::UpdateButtons()
{
  const int a = int(::SendDlgItemMessageA(m_hWnd, IDC_FLD_LIST, LB_GETSELCOUNT, 0, 0));
  const int b = int(::SendDlgItemMessageA(m_hWnd, IDC_FLD_SELECTED, LB_GETSELCOUNT, 0, 0));
  const struct {
    int id;
    bool on;
  } states[] = {{IDC_FLD_UP, b == 1},          {IDC_FLD_DOWN, b == 1},        {IDC_FLD_ADD_AFTER, a > 0 && b < 2},
                {IDC_FLD_ADD_BEFORE, a > 0 && b < 2}, {IDC_FLD_REMOVE, b > 0}, {IDC_FLD_LABEL, b == 1},
                {IDC_FLD_WIDTH, b == 1}};
  for (const auto& s : states)
    ::EnableWindow(GetDlgItem(s.id), s.on);
  if (b != 1) {
    SetDlgItemText(IDC_FLD_LABEL, "");
    SetDlgItemText(IDC_FLD_WIDTH, "");
  }
}

void CRepFields::OnFieldListChange() { UpdateButtons(); }

void CRepFields::OnSelectedChange()
{
  UpdateButtons();
  std::vector<int> rows = SelectedRows(GetDlgItem(IDC_FLD_SELECTED));
  if (rows.size() != 1)
    return;
  m_nEditedRow = rows.front();
  if (CRepFieldItem* pItem = ItemAt(m_nEditedRow)) {
    SetDlgItemText(IDC_FLD_LABEL, pItem->m_label);
    SetDlgItemText(IDC_FLD_WIDTH, std::to_string(pItem->m_nWidth).c_str());
  }
}

void CRepFields::OnLabelDone()
{
  CRepFieldItem* pItem = ItemAt(m_nEditedRow);
  if (!pItem || !::IsWindowEnabled(GetDlgItem(IDC_FLD_LABEL)))
    return;
  char text[kMaxLabel + 1] = "";
  ::GetDlgItemTextA(m_hWnd, IDC_FLD_LABEL, text, sizeof text);
  pItem->m_label = text;
  RedrawItem(m_nEditedRow);
}

void CRepFields::OnWidthDone()
{
  CRepFieldItem* pItem = ItemAt(m_nEditedRow);
  if (!pItem || !::IsWindowEnabled(GetDlgItem(IDC_FLD_WIDTH)))
    return;
  char text[8] = "";
  ::GetDlgItemTextA(m_hWnd, IDC_FLD_WIDTH, text, sizeof text);
  pItem->m_nWidth = atoi(text);
  RedrawItem(m_nEditedRow);
}

void CRepFields::AddFields(bool bAfter)
{
  const int nAnchor = Anchor();
  const int nCount = int(::SendDlgItemMessageA(m_hWnd, IDC_FLD_SELECTED, LB_GETCOUNT, 0, 0));
  int nAt = bAfter ? (nAnchor < 0 ? nCount : nAnchor + 1) : std::max(nAnchor, 0);
  for (int nRow : SelectedRows(GetDlgItem(IDC_FLD_LIST)))
    InsertItem(nAt++, ItemForRow(nRow));
  UpdateButtons();
}

void CRepFields::AddAllFields()
{
  HWND selected = GetDlgItem(IDC_FLD_SELECTED);
  int nAt = int(::SendMessageA(selected, LB_GETCOUNT, 0, 0));
  if (nAt > 0 && AfxMessageBox(GetMessageText(IDS_REP_CLEAR_SELECTED), MB_YESNO | MB_ICONQUESTION) == IDYES) {
    FreeItems();
    nAt = 0;
  }
  const int nRows = int(::SendDlgItemMessageA(m_hWnd, IDC_FLD_LIST, LB_GETCOUNT, 0, 0));
  for (int nRow = 0; nRow < nRows; ++nRow)
    InsertItem(nAt++, ItemForRow(nRow));
  UpdateButtons();
}

void CRepFields::MoveField(int nFrom, int nTo)
{
  if (!ItemAt(nFrom))
    return;
  MoveListRow(GetDlgItem(IDC_FLD_SELECTED), nFrom, nTo);
  OnSelectedChange();
}

void CRepFields::OnUp()
{
  const int nAnchor = Anchor();
  if (nAnchor >= 0)
    MoveField(nAnchor, nAnchor - 1);
}

void CRepFields::OnDown()
{
  const int nAnchor = Anchor();
  if (nAnchor >= 0)
    MoveField(nAnchor, nAnchor + 1);
}

void CRepFields::OnRemove()
{
  if (RemoveSelectedRows(GetDlgItem(IDC_FLD_SELECTED), INT_MAX, FreeItem))
    OnSelectedChange();
}

void CRepFields::ApplyColumns()
{
  CReportColumnList& columns = Definition().m_columns;
  columns.Free();
  const int nCount = int(::SendDlgItemMessageA(m_hWnd, IDC_FLD_SELECTED, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < nCount; ++i) {
    const CRepFieldItem& item = *ItemAt(i);
    CReportColumn column;
    column.m_fieldName = item.m_name;
    column.m_fieldId = item.m_fieldId;
    column.m_title = item.m_label;
    column.m_nWidth = item.m_nWidth;
    column.m_nStatusIndex = item.m_nStatusIndex;
    column.m_nStatusPart = item.m_nStatusPart;
    column.m_nCurrencyPart = item.m_nCurrencyPart;
    column.m_currencyCode = item.m_currencyCode;
    column.m_bPartGiven = item.m_bPartGiven;
    columns.Add(column);
  }
}

void CRepFields::ApplyPendingWidth()
{
  if (m_nPendingWidth <= 0)
    return;
  const int nCount = int(::SendDlgItemMessageA(m_hWnd, IDC_FLD_SELECTED, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < nCount; ++i) {
    ItemAt(i)->m_nWidth = m_nPendingWidth;
    RedrawItem(i);
  }
  m_nPendingWidth = 0;
}

BOOL CRepFields::OnSetActive()
{
  ApplyPendingWidth();
  return CRepPage::OnSetActive();
}

BOOL CRepFields::OnKillActive()
{
  ApplyColumns();
  return m_pSheet->CheckColumnFit();
}

BOOL CRepFields::OnApply()
{
  m_pSheet->ApplyToDocument();
  return TRUE;
}

void CRepFields::FreeItems()
{
  FreeListRows(GetDlgItem(IDC_FLD_SELECTED), FreeItem);
  m_nEditedRow = -1;
}

void CRepFields::OnDestroy()
{
  FreeItems();
  CRepPage::OnDestroy();
}

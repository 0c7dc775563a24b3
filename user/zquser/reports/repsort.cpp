// The Sort page (see repsort.h).
#include "repsort.h"

#include "csfldinst.h"
#include "csschema.h"
#include "optstore.h"
#include "reppropres.h"
#include "zfcschma.h"

namespace {

// Row k's controls (k from 0): each row's ids follow the first row's by 4.
constexpr int kRowStep = 4;
int RowId(int nFirstRowId, int nRow) { return nFirstRowId + nRow * kRowStep; }

const char kWeight[] = "WEIGHT";

}  // namespace

BEGIN_MESSAGE_MAP(CComboBoxFlds, CComboBox)
  ON_WM_KEYDOWN()  // void (UINT, UINT, UINT)
END_MESSAGE_MAP()

void CComboBoxFlds::OnKeyDown(UINT key, UINT, UINT)
{
  if (key == VK_DOWN && GetCurSel() < 0 && GetCount() > 1) {
    SetCurSel(1);
    if (auto* pPage = dynamic_cast<CRepSort*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd))))
      pPage->RefreshControls();
    return;
  }
  Default();
}

CRepSort::CRepSort() : CRepPage(IDD_REP_SORT) {}

void CRepSort::DoDataExchange(CDataExchange* dx)
{
  for (int i = 0; i < kRows; ++i) {
    DDX_Control(dx, RowId(IDC_SORT_FIELD, i), m_fields[i]);
    DDX_Check(dx, RowId(IDC_SORT_GROUP, i), m_nGroup[i]);
    DDX_Radio(dx, RowId(IDC_SORT_ASCENDING, i), m_nDirection[i]);
  }
}

BOOL CRepSort::OnInitDialog()
{
  CRepPage::OnInitDialog();
  m_pSort = &Definition().m_sort;
  UpdateData(FALSE);
  CCSSchema* pForm = Form();
  CCSFieldInstanceList* pFields = pForm ? &pForm->GetFieldInstances() : nullptr;
  const CString clear = LoadText(IDS_LIST_CLEAR);
  for (CComboBoxFlds& combo : m_fields) {
    for (int i = 0; pFields && i < pFields->GetCount(); ++i) {
      CCSFieldInstance* pField = pFields->GetItem(i);
      const int nKind = pField->GetDataKind();
      if (!pField->GetField() || !pField->GetField()->AsDataField() || nKind == kFieldTypeAttach ||
          nKind == kFieldTypeDiary || pField->GetFieldId() == ReportText::kStatusHistoryId)
        continue;
      CGNString label;
      pField->GetLabel(label);
      combo.SetItemDataPtr(combo.AddString(label), pField);
    }
    if (pFields && pFields->GetCount() > 0)
      combo.InsertString(0, clear);
    combo.SetItemDataPtr(combo.AddString(kWeight), nullptr);
  }
  for (int i = 0; i < kRows && i < m_pSort->GetCount(); ++i) {
    const CReportSortItem& item = *m_pSort->GetItem(i);
    CComboBoxFlds& combo = m_fields[i];
    int nEntry = -1;
    for (int j = 0; j < combo.GetCount() && nEntry < 0; ++j) {
      auto* pField = static_cast<CCSFieldInstance*>(combo.GetItemDataPtr(j));
      if (item.m_fieldId == kWeightFieldId ? !pField && combo.GetLBText(j) == kWeight
                                           : pField && pField->GetFieldId() == item.m_fieldId)
        nEntry = j;
    }
    if (nEntry < 0)
      continue;
    combo.SetCurSel(nEntry);
    m_nDirection[i] = item.m_bDescending ? 1 : 0;
  }
  const int nGroups = m_pSort->GetGroupCount();
  for (int i = 0; i < kRows; ++i)
    m_nGroup[i] = i < kRows - 1 ? nGroups >= i + 1 : nGroups == kRows;
  UpdateData(FALSE);
  RefreshControls();
  return TRUE;
}

void CRepSort::RefreshControls()
{
  for (int i = 0; i < kRows; ++i) {
    const bool bField = m_fields[i].GetCurSel() >= 0;
    const int ids[] = {RowId(IDC_SORT_ASCENDING, i), RowId(IDC_SORT_DESCENDING, i), RowId(IDC_SORT_GROUP, i)};
    for (int id : ids) {
      ::EnableWindow(GetDlgItem(id), bField);
      if (!bField)
        ::CheckDlgButton(m_hWnd, id, BST_UNCHECKED);
    }
    if (bField && !::IsDlgButtonChecked(m_hWnd, ids[0]) && !::IsDlgButtonChecked(m_hWnd, ids[1]))
      ::CheckDlgButton(m_hWnd, ids[0], BST_CHECKED);
  }
  // An empty row stays out of the grouping; its later rows close up on it.
  for (int i = kRows - 2; i >= 0; --i)
    if (m_fields[i].GetCurSel() >= 0 && ::IsDlgButtonChecked(m_hWnd, RowId(IDC_SORT_GROUP, i + 1)))
      ::CheckDlgButton(m_hWnd, RowId(IDC_SORT_GROUP, i), BST_CHECKED);
}

BOOL CRepSort::OnCommand(WPARAM wp, LPARAM lp)
{
  const int id = LOWORD(wp), code = HIWORD(wp);
  for (int i = 0; i < kRows; ++i) {
    if (id == RowId(IDC_SORT_FIELD, i) && code == CBN_SELCHANGE)
      OnFieldChange(i);
    else if (id == RowId(IDC_SORT_GROUP, i) && code == BN_CLICKED)
      OnGroupClick(i);
  }
  return CRepPage::OnCommand(wp, lp);
}

void CRepSort::OnFieldChange(int nRow)
{
  CComboBoxFlds& combo = m_fields[nRow];
  // Entry 0 is "(clear)" whenever the form gave fields.
  if (combo.GetCurSel() == 0 && combo.GetItemDataPtr(0) == nullptr && combo.GetLBText(0) != kWeight)
    combo.SetCurSel(-1);
  RefreshControls();
}

void CRepSort::OnGroupClick(int nRow)
{
  if (::IsDlgButtonChecked(m_hWnd, RowId(IDC_SORT_GROUP, nRow))) {
    for (int i = 0; i < nRow; ++i) {
      const int id = RowId(IDC_SORT_GROUP, i);
      ::CheckDlgButton(m_hWnd, id, ::IsWindowEnabled(GetDlgItem(id)) ? BST_CHECKED : BST_UNCHECKED);
    }
  } else {
    for (int i = nRow + 1; i < kRows; ++i)
      ::CheckDlgButton(m_hWnd, RowId(IDC_SORT_GROUP, i), BST_UNCHECKED);
  }
}

BOOL CRepSort::OnKillActive()
{
  if (!UpdateData(TRUE))
    return FALSE;
  m_pSort->Free();
  int nGroups = 0;
  for (int i = 0; i < kRows; ++i) {
    const int nEntry = m_fields[i].GetCurSel();
    if (nEntry < 0)
      continue;
    auto* pField = static_cast<CCSFieldInstance*>(m_fields[i].GetItemDataPtr(nEntry));
    CReportSortItem item;
    item.m_fieldId = pField ? pField->GetFieldId() : kWeightFieldId;
    item.m_bDescending = m_nDirection[i] == 1;
    m_pSort->Add(item);
    nGroups += m_nGroup[i] ? 1 : 0;
  }
  m_pSort->SetGroupCount(m_pSort->GetCount() > 0 ? nGroups : 0);
  return TRUE;
}

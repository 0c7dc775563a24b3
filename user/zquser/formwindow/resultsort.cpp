// The Sort Options dialog (see resultsort.h).
#include "resultsort.h"

#include <cstdio>
#include <memory>

#include "afxmod.h"
#include "csadapter.h"
#include "csfldinst.h"
#include "csmacoption.h"
#include "csmacrec.h"
#include "cspref.h"
#include "csschema.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "zfcschma.h"
#include "zquserres.h"

namespace {

const int kFieldIds[CResultSort::kRows] = {IDC_SORT_FIELD_1, IDC_SORT_FIELD_2, IDC_SORT_FIELD_3, IDC_SORT_FIELD_4,
                                           IDC_SORT_FIELD_5};
constexpr char kWeight[] = "WEIGHT";
constexpr char kMultiServer[] = "MultiServer";

// Data fields a list can be sorted by: no attachment, diary or status
// history, and characters only with a length a server sorts (1 to 255).
bool IsSortOption(CZQBaseField& field)
{
  CZQDataField* pData = field.AsDataField();
  if (!pData || !field.IsSortable())
    return false;
  if (field.GetFieldType() != kFieldTypeChar)
    return true;
  const int nMax = pData->GetMaxLength();
  return nMax >= 1 && nMax <= 255;
}

}  // namespace

BEGIN_MESSAGE_MAP(CResultSort, CZQUserWDialog)
  ON_CBN_SELCHANGE(IDC_SORT_FIELD_1, &CResultSort::OnField1)  // void ()
  ON_CBN_SELCHANGE(IDC_SORT_FIELD_2, &CResultSort::OnField2)  // void ()
  ON_CBN_SELCHANGE(IDC_SORT_FIELD_3, &CResultSort::OnField3)  // void ()
  ON_CBN_SELCHANGE(IDC_SORT_FIELD_4, &CResultSort::OnField4)  // void ()
  ON_CBN_SELCHANGE(IDC_SORT_FIELD_5, &CResultSort::OnField5)  // void ()
END_MESSAGE_MAP()

CResultSort::CResultSort(CWnd* pParent) : CZQUserWDialog(IDD_RESULT_SORT, pParent) {}

void CResultSort::DoDataExchange(CDataExchange* pDX)
{
  for (int i = 0; i < kRows; ++i) {
    DDX_Control(pDX, kFieldIds[i], m_fields[i]);
    // Each row's Ascending button follows its combo box.
    DDX_Radio(pDX, kFieldIds[i] + 1, m_order[i]);
  }
  DDX_Radio(pDX, IDC_SORT_PERMANENT, m_nStatus);
}

const char* CResultSort::SortServerName() const
{
  return m_pDoc->IsMultiServer() ? kMultiServer : m_pDoc->GetServerName().GetName();
}

BOOL CResultSort::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  if (!m_pDoc)
    return TRUE;
  // Subclasses the combo boxes before they are filled.
  UpdateData(FALSE);
  FillFields();
  ShowSort();
  UpdateData(FALSE);
  return TRUE;
}

void CResultSort::FillFields()
{
  CCSSchema* pSchema = m_pDoc->GetSchema();
  CCSFieldInstanceList* pInstances = pSchema ? &pSchema->GetFieldInstances() : nullptr;
  const int nInstances = pInstances ? pInstances->GetCount() : 0;
  for (int i = 0; i < nInstances; ++i) {
    CCSFieldInstance* pInstance = pInstances->GetItem(i);
    CZQBaseField* pField = pInstance ? pInstance->GetField() : nullptr;
    if (!pField || !IsSortOption(*pField))
      continue;
    CGNString label;
    pInstance->GetLabel(label);
    CString text = static_cast<const char*>(label);
    // A repeated or missing label is told apart by the field's id.
    if (text.IsEmpty() || m_fields[0].FindStringExact(-1, text) != CB_ERR) {
      char id[24];
      snprintf(id, sizeof id, "(%ld)", long(pField->GetFieldId()));
      text += id;
    }
    for (CComboBoxFields& combo : m_fields)
      combo.SetItemDataPtr(combo.AddString(text), pField);
  }
  CString clear;
  clear.LoadString(IDS_LIST_CLEAR);
  for (CComboBoxFields& combo : m_fields) {
    if (nInstances > 0)
      combo.SetItemDataPtr(combo.InsertString(0, clear), nullptr);
    combo.SetItemDataPtr(combo.AddString(kWeight), nullptr);
  }
}

void CResultSort::ShowSort()
{
  CZQSortList sort;
  int nKind = 1;
  m_pDoc->LoadSortList(m_pDoc->GetFormName(), SortServerName(), sort, nKind);
  m_nStatus = nKind - 1;
  for (int row = 0; row < kRows && row < sort.GetCount(); ++row) {
    const CZQSortStruct* pItem = sort.GetSortAt(row);
    CComboBoxFields& combo = m_fields[row];
    for (int i = 0; i < combo.GetCount(); ++i) {
      CZQBaseField* pField = combo.GetField(i);
      const bool bWeight = !pField && combo.GetLBText(i) == kWeight;
      if ((pField && pField->GetFieldId() == pItem->GetFieldId()) ||
          (bWeight && pItem->GetFieldId() == kWeightFieldId)) {
        combo.SetCurSel(i);
        break;
      }
    }
    m_order[row] = pItem->GetSortOrder() == ZQSORT_ASCENDING ? 0 : 1;
  }
}

void CResultSort::OnFieldChange(int nRow)
{
  CComboBoxFields& combo = m_fields[nRow];
  // The first item clears the row ("(clear)", or "WEIGHT" of a form
  // without fields).
  if (combo.GetCurSel() == 0)
    combo.SetCurSel(-1);
}

bool CResultSort::BuildSortList(const unsigned (&fieldIds)[kRows], const int (&order)[kRows], CZQSortList& sort)
{
  sort.RemoveAll(true);
  for (int row = 0; row < kRows; ++row) {
    if (!fieldIds[row])
      continue;
    for (int i = 0; i < sort.GetCount(); ++i)
      if (sort.GetSortAt(i)->GetFieldId() == fieldIds[row])
        return false;
    CZQSortStruct item{ZQInternalId(fieldIds[row]), order[row] == 1 ? uint32_t(ZQSORT_DESCENDING) : ZQSORT_ASCENDING};
    sort.Add(&item);
  }
  return true;
}

void CResultSort::OnOK()
{
  if (!UpdateData(TRUE))
    return;
  unsigned ids[kRows] = {};
  for (int row = 0; row < kRows; ++row) {
    CComboBoxFields& combo = m_fields[row];
    const int nSel = combo.GetCurSel();
    if (nSel < 0)
      continue;
    CZQBaseField* pField = combo.GetField(nSel);
    if (combo.GetLBText(nSel) == kWeight && !pField)
      ids[row] = kWeightFieldId;
    else if (pField)
      ids[row] = unsigned(pField->GetFieldId());
  }
  if (!BuildSortList(ids, m_order, m_sort)) {
    AfxMessageBox(IDS_SORT_DUPLICATE, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (m_pDoc) {
    if (m_nStatus == 1) {
      m_pDoc->SetSortList(m_sort, 2);
    } else {
      CAppAdapter* pSession = m_pDoc->GetSession();
      CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
      if (CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr)
        pPrefs->SetSortCriteria(m_pDoc->GetFormName(), SortServerName(), m_sort, m_nStatus == 2 ? 3 : 1);
    }
    CAppAdapter* pSession = m_pDoc->GetSession();
    CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
    if (pRecorder && pRecorder->IsRecording())
      pRecorder->AddAction(std::make_unique<CCSMacroSortOptionsAction>(
          m_pDoc->GetFormName(), m_pDoc->GetServerName().GetName(), m_sort, m_nStatus + 1));
  }
  CZQUserWDialog::OnOK();
}

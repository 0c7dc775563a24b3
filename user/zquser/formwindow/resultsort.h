// CResultSort: the Sort Options dialog of a form window ("Sort Options...").
// Five rows of a field and its order, and how long the criteria hold:
// Permanent (stored in the user's preferences), Next Operation (kept by the
// document for its next search only) or Disable (stored, the server's own
// order). The dialog changes no rows on screen; the next search sorts.
// While a macro records, OK records the choice as a Sort-options step.
#pragma once

#include "comboext.h"
#include "zfcsort.h"
#include "zquserwdlg.h"

class CMDIFormDoc;
class CZQBaseField;

// The fields a form sorts on: each item carries its field definition, or
// none for "(clear)" (first) and "WEIGHT" (last). The Down key on an empty
// row picks the first field.
class CComboBoxFields : public CComboBoxExt {
public:
  CZQBaseField* GetField(int i) const { return static_cast<CZQBaseField*>(GetItemDataPtr(i)); }
};

class CResultSort : public CZQUserWDialog {
public:
  static constexpr int kRows = 5;
  // The sort item of the relevance weight.
  static constexpr unsigned kWeightFieldId = 99;

  explicit CResultSort(CWnd* pParent = nullptr);

  // Set before the dialog runs; without one the dialog shows empty rows.
  CMDIFormDoc* m_pDoc = nullptr;
  // Per row: 0 ascending, 1 descending.
  int m_order[kRows] = {};
  // 0 permanent, 1 next operation, 2 disable.
  int m_nStatus = 0;
  // The criteria OK accepted, in row order.
  CZQSortList m_sort;

  BOOL OnInitDialog() override;

  // Rows are (field id, 0 ascending / 1 descending); 0 is an empty row. The
  // sort list, or false when two rows name the same field.
  static bool BuildSortList(const unsigned (&fieldIds)[kRows], const int (&order)[kRows], CZQSortList& sort);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

private:
  void FillFields();
  void ShowSort();
  void OnFieldChange(int nRow);
  void OnField1() { OnFieldChange(0); }
  void OnField2() { OnFieldChange(1); }
  void OnField3() { OnFieldChange(2); }
  void OnField4() { OnFieldChange(3); }
  void OnField5() { OnFieldChange(4); }
  // The server name the criteria are stored under.
  const char* SortServerName() const;

  CComboBoxFields m_fields[kRows];
  DECLARE_MESSAGE_MAP()
};

// CRepSort: the Sort page of the report property sheet: up to five sort
// fields, each ascending or descending, and grouping on a leading run of
// them. Rows left empty close up as the page is left; "WEIGHT" sorts by
// the search's weight (field id 99).
#pragma once

#include "afxctrl.h"
#include "repprop.h"

// A sort row's field list. Down with nothing chosen takes the first field,
// passing over "(clear)".
class CComboBoxFlds : public CComboBox {
public:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()
};

class CRepSort : public CRepPage {
public:
  static constexpr int kRows = 5;
  // The id of the field "WEIGHT" stands for.
  static constexpr ZQInternalId kWeightFieldId = 99;

  CRepSort();

  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
  // The rows' radio buttons and group boxes from their fields.
  void RefreshControls();

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;

private:
  void OnFieldChange(int nRow);
  void OnGroupClick(int nRow);

  CComboBoxFlds m_fields[kRows];
  int m_nGroup[kRows] = {};
  int m_nDirection[kRows] = {-1, -1, -1, -1, -1};
  CReportSort* m_pSort = nullptr;
};

// CRepStats: the Statistics page of the report property sheet: a list of
// statistics (operation, expression, label, the group it is computed on
// and its layout), edited through the controls above it. Expressions are
// checked against the form before a row is added or changed; choosing an
// entry of the Expression list inserts it at the caret. Each row owns its
// record, freed with the row or with the page.
#pragma once

#include "afxstr.h"
#include "reparrowbtn.h"
#include "repprop.h"

// One row of the statistics list.
struct CRepStatRow {
  int m_nOperation = 2;  // the Operation list's index
  CGNString m_expression;
  CGNString m_label;
  int m_nComputeOn = 6;  // 6 the report, k the k-th sort field's group
  int m_nLayout = 1;     // the Layout list's index
};

class CRepStats : public CRepPage {
public:
  // The timer that puts a chosen expression entry in at the caret.
  static constexpr UINT_PTR kInsertTimer = 7434;

  CRepStats();

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  // 0, or the message (5248, 5202) that refuses the operation on the
  // expression of the form.
  static int CheckExpression(CCSSchema& form, int nOperation, const char* pszExpression);

protected:
  void DoDataExchange(CDataExchange* dx) override;

private:
  void FillExpressionList();
  void FillComputeOn();
  CGNString RowText(const CRepStatRow& row) const;
  CRepStatRow* RowAt(int nRow) const;
  void InsertRow(int nAt, CRepStatRow* pRow);
  // The row the controls describe; false (with the message shown) when
  // its expression is refused.
  bool RowFromControls(CRepStatRow& row);
  void FillFromSelection();
  void UpdateButtons();
  void AddRow(bool bAfter);
  void MoveRow(int nStep);
  void FreeRows();
  int Anchor() const;

  void OnSelChange();
  void OnEdited() { UpdateButtons(); }
  void OnExpressionDropDown();
  void OnExpressionChoice();
  void OnAddBefore() { AddRow(false); }
  void OnAddAfter() { AddRow(true); }
  void OnModify();
  void OnDelete();
  void OnUp() { MoveRow(-1); }
  void OnDown() { MoveRow(1); }
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

  CString m_label;
  CReportStatisticList* m_pStatistics = nullptr;
  CReportSort* m_pSort = nullptr;
  int m_nTruncateWidth = 0;
  CRepArrowButton m_up{true}, m_down{false};
  DECLARE_MESSAGE_MAP()
};

// CRepFields: the Fields page of the report property sheet. The Field List
// holds the form's data and attachment fields by label, each currency field
// followed by its parts (VALUE, TYPE, DATE and its functional currencies)
// and the status history by the user and time of each status; the Selected
// Fields list holds the report's columns in order, each row owning its
// CRepFieldItem. Leaving the page writes the columns back and runs the
// sheet's column-width check.
#pragma once

#include <memory>
#include <vector>

#include "reparrowbtn.h"
#include "repprop.h"
#include "zfclist.h"

class CCSFieldInstance;

// One row of the Selected Fields list.
struct CRepFieldItem {
  CGNString m_name;  // the Name column; part rows carry two leading blanks
  ZQInternalId m_fieldId = 0;
  CGNString m_label;  // the column's title, at most 254 characters
  int m_nWidth = 20;
  int m_nStatusIndex = -1;  // a status-history part: index of the status
  int m_nStatusPart = -1;   // 0 user, 1 time
  int m_nCurrencyPart = 0;  // 1 VALUE, 2 TYPE, 3 DATE, 4 a functional currency
  CGNString m_currencyCode;
  bool m_bPartGiven = false;  // every row of a currency field
};

class CRepFields : public CRepPage {
public:
  CRepFields();
  ~CRepFields() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL OnApply() override;

  // The width every column takes when the page shows next (0: none).
  void SetPendingWidth(int nWidth) { m_nPendingWidth = nWidth; }
  // "%-.*s\t%-.*s\t%d" of the name and label cut to the name column.
  CGNString FormatRow(const char* pszName, const char* pszLabel, int nWidth) const;
  // The working definition's columns from the Selected Fields rows.
  void ApplyColumns();
  void ApplyPendingWidth();
  void UpdateButtons();
  void AddFields(bool bAfter);
  void AddAllFields();
  void MoveField(int nFrom, int nTo);

private:
  void FillFieldList();
  void FillSelectedFields();
  // The part names of a currency field (VALUE, TYPE, DATE, then its
  // functional currencies' codes), in the Field List's order.
  static std::vector<CGNString> CurrencyParts(CCSFieldInstance& field);
  // A new item for the Field List's row.
  std::unique_ptr<CRepFieldItem> ItemForRow(int nRow);
  void InsertItem(int nAt, std::unique_ptr<CRepFieldItem> pItem);
  void RedrawItem(int nRow);
  CRepFieldItem* ItemAt(int nRow) const;
  CCSFieldInstance* FieldAt(int nRow) const;
  // The first selected Selected Fields row; -1 without one.
  int Anchor() const;
  void RemoveSelected();
  void FreeItems();
  void OnFieldListChange();
  void OnSelectedChange();
  void OnLabelDone();
  void OnWidthDone();
  void OnAddAfter() { AddFields(true); }
  void OnAddBefore() { AddFields(false); }
  void OnRemove();
  void OnUp();
  void OnDown();
  void OnDestroy() override;

  int m_nNameWidth = 0;
  int m_nStatusHistoryRow = -1;
  int m_nEditedRow = -1;
  int m_nPendingWidth = 0;
  CZQNameList m_statusNames;
  CRepArrowButton m_up{true}, m_down{false};
  DECLARE_MESSAGE_MAP()
};

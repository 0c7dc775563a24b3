// Pick lists: the modal "Selection List" through which the user chooses
// one of several candidate rows, one line per row in a fixed-pitch font.
// CPickListDlg asks its subclass for the lines; CEntryPickListDlg lists
// the entries of an entry list, CSQLPickListDlg the rows of a SQL result
// in padded columns. The result is the chosen line's index, or -1.
#pragma once

#include "afxctrl.h"
#include "genstr.h"
#include "zquserwdlg.h"

class CZQEntryListList;
class CZQValueListList;

class CPickListDlg : public CZQUserWDialog {
 public:
  explicit CPickListDlg(CWnd* parent = nullptr);
  ~CPickListDlg() override;

  // The chosen line's index, -1 until OK with a line chosen.
  int GetSelectedIndex() const { return m_nSelected; }
  virtual int GetItemCount() = 0;
  virtual void GetItemText(int index, CGNString& text) = 0;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnSize(UINT type, int cx, int cy) override;

  CListBox m_list;
  // -1 until OK with a line chosen.
  int m_nSelected = -1;

 private:
  void OnSelChange();
  void OnDblClk() { OnOK(); }
  LRESULT OnSizing(WPARAM, LPARAM lp);

  int m_nLeftMargin = 0, m_nTop = 0, m_nBottomMargin = 0;
  int m_nButtonWidth = 0, m_nButtonHeight = 0;
  RECT m_lastWindow{};
  int m_bShrinking = 0;
  HCURSOR m_hOldCursor;
  DECLARE_MESSAGE_MAP()
};

class CEntryPickListDlg : public CPickListDlg {
 public:
  // The list is the caller's.
  explicit CEntryPickListDlg(CZQEntryListList* entries) : m_pEntries(entries) {}
  int GetItemCount() override;
  // The entry's description; empty outside the list.
  void GetItemText(int index, CGNString& text) override;

 private:
  CZQEntryListList* m_pEntries;
};

class CSQLPickListDlg : public CPickListDlg {
 public:
  // The rows are the caller's.
  explicit CSQLPickListDlg(CZQValueListList* rows) : m_pRows(rows) {}
  ~CSQLPickListDlg() override { delete[] m_pWidths; }
  BOOL OnInitDialog() override;
  int GetItemCount() override;
  // Each value padded with blanks to its column's width and one more;
  // empty outside the list.
  void GetItemText(int index, CGNString& text) override;

 private:
  CZQValueListList* m_pRows;
  int* m_pWidths = nullptr;
  int m_nColumns = 0;
};

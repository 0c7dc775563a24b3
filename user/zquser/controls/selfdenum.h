// CSelectFdEnumDialog: "Edit Selection Field Labels", where the customize
// view gives the values of a selection field other labels on the current
// view. One line per value ("value<TAB>label"); Modify and Revert change
// the selected line; OK hands the labels back in value order.
#pragma once

#include "afxctrl.h"
#include "zfclist.h"
#include "zquserwdlg.h"

class CSelectFdEnumDialog : public CZQUserWDialog {
 public:
  explicit CSelectFdEnumDialog(CWnd* parent = nullptr);

  // Copies of the caller's lists, one label per value.
  void SetValues(const CZQNameList& values) { m_values = values; }
  void SetLabels(const CZQNameList& labels) { m_labels = labels; }
  // After IDOK: the edited labels; after Cancel: as they were set.
  CZQNameList& GetLabels() { return m_labels; }

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnModify();
  void OnRevert();
  void OnSelChange();
  // Replaces line i by the value and `label`, selected again.
  void SetLine(int i, const char* label);
  const char* ValueAt(int i) { return m_values.GetItem(i) ? m_values.GetItem(i)->GetName() : ""; }

  CButton m_revert;
  CButton m_modify;
  CListBox m_list;
  CEdit m_edit;
  CString m_strText;
  CZQNameList m_values;
  CZQNameList m_labels;
  DECLARE_MESSAGE_MAP()
};

// The label part of a line: everything after its first tab.
CString LabelOfLine(const char* line);

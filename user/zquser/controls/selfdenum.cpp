// The selection label editor (see selfdenum.h).
#include "selfdenum.h"

#include <cstring>

#include "zfcstrct.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CSelectFdEnumDialog, CZQUserWDialog)
  ON_BN_CLICKED(IDC_LABEL_MODIFY, &CSelectFdEnumDialog::OnModify)                      // void ()
  ON_BN_CLICKED(IDC_LABEL_REVERT, &CSelectFdEnumDialog::OnRevert)                      // void ()
  ON_CONTROL(LBN_SELCHANGE, IDC_SELECTION_VALUES, &CSelectFdEnumDialog::OnSelChange)  // void ()
END_MESSAGE_MAP()

namespace {

// The label column's tab stop, in dialog template units.
constexpr int kLabelTabStop = 88;

CString Line(const char* value, const char* label) {
  CString line;
  line.Format("%s\t%s", value, label);
  return line;
}

}  // namespace

CString LabelOfLine(const char* line) {
  const char* tab = strchr(line, '\t');
  return CString(tab ? tab + 1 : "");
}

CSelectFdEnumDialog::CSelectFdEnumDialog(CWnd* parent) : CZQUserWDialog(IDD_SELECTION_LABELS, parent) {}

void CSelectFdEnumDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_LABEL_REVERT, m_revert);
  DDX_Control(dx, IDC_LABEL_MODIFY, m_modify);
  DDX_Control(dx, IDC_SELECTION_VALUES, m_list);
  DDX_Control(dx, IDC_SELECTION_LABEL, m_edit);
  DDX_Text(dx, IDC_SELECTION_LABEL, m_strText);
}

BOOL CSelectFdEnumDialog::OnInitDialog() {
  CZQUserWDialog::OnInitDialog();
  m_list.SetTabStops(1, &kLabelTabStop);
  for (int i = 0; i < m_values.GetCount(); ++i) {
    CZQNameType* label = m_labels.GetItem(i);
    m_list.AddString(Line(ValueAt(i), label ? label->GetName() : ""));
  }
  m_list.SetCurSel(0);
  OnSelChange();
  return TRUE;
}

void CSelectFdEnumDialog::OnSelChange() {
  int i = m_list.GetCurSel();
  if (i >= 0) m_edit.SetWindowText(LabelOfLine(m_list.GetText(i)));
}

void CSelectFdEnumDialog::SetLine(int i, const char* label) {
  m_list.DeleteString(i);
  m_list.InsertString(i, Line(ValueAt(i), label));
  m_list.SetCurSel(i);
}

void CSelectFdEnumDialog::OnModify() {
  int i = m_list.GetCurSel();
  if (i >= 0) SetLine(i, m_edit.GetWindowText());
}

void CSelectFdEnumDialog::OnRevert() {
  int i = m_list.GetCurSel();
  if (i < 0) return;
  CString value(ValueAt(i));
  m_edit.SetWindowText(value);
  SetLine(i, value);
}

void CSelectFdEnumDialog::OnOK() {
  CZQNameList labels;
  for (int i = 0; i < m_list.GetCount(); ++i) {
    CZQNameType name;
    name.SetName(LabelOfLine(m_list.GetText(i)));
    labels.Add(&name);
  }
  m_labels = labels;
  CZQUserWDialog::OnOK();
}

// CMacroParmsDlg: "Macro Parameters", a value asked for each parameter of
// a macro. The template has two rows; a row is added for each further
// parameter, the dialog growing by the rows' height. AskMacroParameters
// runs it for the session.
#pragma once

#include <vector>

#include "afxctrl.h"
#include "genlist.h"
#include "genstr.h"
#include "zquserwdlg.h"

class CMacroParmsDlg : public CZQUserWDialog {
public:
  CMacroParmsDlg(const CGNStringList& names, CGNStringList& values);
  ~CMacroParmsDlg() override;

  BOOL OnInitDialog() override;

protected:
  void OnOK() override;

private:
  // A label and an edit for each name after the second, below the second
  // row at its pitch; the dialog and its buttons move down with them.
  void AddExtraRows();

  const CGNStringList& m_names;
  CGNStringList& m_values;
  std::vector<HWND> m_labels, m_edits;
};

// The values of the parameters, asked by the dialog (no parent); false when
// it was cancelled.
bool AskMacroParameters(const CGNStringList& names, CGNStringList& values);

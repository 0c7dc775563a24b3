// CSchemaViewNames: the "Choose View" dialog of the customize view. It
// lists the form's views by label, with the locale in parentheses unless
// it is "NOLOCALE", the current view selected; OK answers the chosen id.
#pragma once

#include <cstdint>
#include <vector>

#include "afxdlg.h"
#include "genstr.h"

class CZQVuiList;

// One line of the list: the view's id and the text shown.
struct SchemaViewName {
  uint32_t id;
  CGNString text;
};
std::vector<SchemaViewName> ListSchemaViews(const CZQVuiList& vuis);

class CSchemaViewNames : public CDialog {
public:
  CSchemaViewNames(const CZQVuiList& vuis, uint32_t currentId, CWnd* pParent);
  // After IDOK: the chosen view.
  uint32_t m_chosenId;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

private:
  std::vector<SchemaViewName> m_names;
};

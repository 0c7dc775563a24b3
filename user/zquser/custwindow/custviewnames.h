// CSchemaViewNames: the "Choose View" dialog of the customize view. It
// lists the form's views of type 1 by label, with the locale in
// parentheses unless it is "NOLOCALE", the selected view (-1: the form's
// default view) selected; OK or a double click answers the chosen id.
#pragma once

#include <cstdint>
#include <vector>

#include "genstr.h"
#include "zquserwdlg.h"

class CZQVuiList;

// One line of the list: the view's id and the text shown.
struct SchemaViewName {
  uint32_t id;
  CGNString text;
};
std::vector<SchemaViewName> ListSchemaViews(const CZQVuiList& vuis);

class CSchemaViewNames : public CZQUserWDialog {
public:
  CSchemaViewNames(const CZQVuiList& vuis, int32_t selectedId, CWnd* pParent);
  // After IDOK: the chosen view.
  int32_t m_chosenId;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnListDoubleClick() { OnOK(); }

private:
  std::vector<SchemaViewName> m_names;

  DECLARE_MESSAGE_MAP()
};

// The customize view's choice of another view of the form.
#include "custviewnames.h"

#include "custwindowres.h"
#include "zfcvuilist.h"

std::vector<SchemaViewName> ListSchemaViews(const CZQVuiList& vuis)
{
  std::vector<SchemaViewName> names;
  for (int i = 0; i < vuis.GetCount(); ++i) {
    SchemaViewName name{vuis.GetVuiIdAt(i), CGNString()};
    CGNString locale;
    vuis.GetVuiLabel(name.id, name.text);
    if (vuis.GetVuiLocale(name.id, locale) && !locale.IsEmpty() && strcmp(locale, "NOLOCALE") != 0) {
      name.text += " (";
      name.text += locale;
      name.text += ")";
    }
    names.push_back(name);
  }
  return names;
}

CSchemaViewNames::CSchemaViewNames(const CZQVuiList& vuis, uint32_t currentId, CWnd* pParent)
    : CDialog(IDD_CHOOSE_VIEW, pParent), m_chosenId(currentId), m_names(ListSchemaViews(vuis))
{
}

BOOL CSchemaViewNames::OnInitDialog()
{
  CDialog::OnInitDialog();
  HWND hList = GetDlgItem(IDC_CHOOSE_VIEW_LIST);
  for (size_t i = 0; i < m_names.size(); ++i) {
    ::SendMessageA(hList, LB_ADDSTRING, 0, LPARAM(static_cast<const char*>(m_names[i].text)));
    if (m_names[i].id == m_chosenId)
      ::SendMessageA(hList, LB_SETCURSEL, i, 0);
  }
  return TRUE;
}

void CSchemaViewNames::OnOK()
{
  const LRESULT i = ::SendDlgItemMessageA(m_hWnd, IDC_CHOOSE_VIEW_LIST, LB_GETCURSEL, 0, 0);
  if (i >= 0 && size_t(i) < m_names.size())
    m_chosenId = m_names[size_t(i)].id;
  CDialog::OnOK();
}

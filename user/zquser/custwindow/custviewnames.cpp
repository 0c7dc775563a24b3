// The customize view's choice of another view of the form.
#include "custviewnames.h"

#include "custwindowres.h"
#include "zfcvuilist.h"

namespace {

// Views of other types (web views and the like) are not offered.
constexpr uint32_t kWindowsViewType = 1;

}  // namespace

std::vector<SchemaViewName> ListSchemaViews(const CZQVuiList& vuis)
{
  std::vector<SchemaViewName> names;
  for (int i = 0; i < vuis.GetCount(); ++i) {
    SchemaViewName name{vuis.GetVuiIdAt(i), CGNString()};
    uint32_t type = 0;
    if (!vuis.GetVuiType(name.id, type) || type != kWindowsViewType)
      continue;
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

BEGIN_MESSAGE_MAP(CSchemaViewNames, CZQUserWDialog)
  ON_CONTROL(LBN_DBLCLK, IDC_CHOOSE_VIEW_LIST, &ThisClass::OnListDoubleClick)  // void ()
END_MESSAGE_MAP()

CSchemaViewNames::CSchemaViewNames(const CZQVuiList& vuis, int32_t selectedId, CWnd* pParent)
    : CZQUserWDialog(IDD_CHOOSE_VIEW, pParent), m_chosenId(selectedId < 0 ? vuis.GetDefaultVuiId() : selectedId),
      m_names(ListSchemaViews(vuis))
{
}

BOOL CSchemaViewNames::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  CenterWindow();
  HWND hList = GetDlgItem(IDC_CHOOSE_VIEW_LIST);
  ::SendMessageA(hList, LB_RESETCONTENT, 0, 0);
  for (const SchemaViewName& name : m_names) {
    const LRESULT i = ::SendMessageA(hList, LB_ADDSTRING, 0, LPARAM(static_cast<const char*>(name.text)));
    ::SendMessageA(hList, LB_SETITEMDATA, WPARAM(i), LPARAM(name.id));
    if (int32_t(name.id) == m_chosenId)
      ::SendMessageA(hList, LB_SETCURSEL, WPARAM(i), 0);
  }
  return TRUE;
}

void CSchemaViewNames::OnOK()
{
  HWND hList = GetDlgItem(IDC_CHOOSE_VIEW_LIST);
  const LRESULT i = ::SendMessageA(hList, LB_GETCURSEL, 0, 0);
  if (i >= 0)
    m_chosenId = int32_t(::SendMessageA(hList, LB_GETITEMDATA, WPARAM(i), 0));
  CZQUserWDialog::OnOK();
}

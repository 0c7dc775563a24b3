// The currency dialog (see currencydlg.h).
#include "currencydlg.h"

#include "afxmod.h"
#include "currencyres.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CCurrencyDlg, CDialog)
  ON_BN_CLICKED(IDC_CURRENCY_CLOSE, &ThisClass::OnClose)  // void ()
END_MESSAGE_MAP()

CCurrencyDlg::CCurrencyDlg(const CGNStringList& types, const CGNStringList& values, const CGNString& base,
                           const CGNString& title, CWnd* parent)
    : CDialog(IDD_CURRENCY, parent), m_types(types), m_values(values), m_base(base), m_title(title)
{
}

void CCurrencyDlg::DoDataExchange(CDataExchange* dx)
{
  CDialog::DoDataExchange(dx);
  if (!m_list.m_hWnd)
    m_list.SubclassDlgItem(IDC_CURRENCY_LIST, this);
}

BOOL CCurrencyDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  const LPCSTR icon = MAKEINTRESOURCEA(IDI_CURRENCY_DIALOG);
  if (HICON hIcon = ::LoadIconA(AfxFindResourceHandle(icon, RT_GROUP_ICON), icon)) {
    SendMessage(WM_SETICON, ICON_BIG, LPARAM(hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, LPARAM(hIcon));
  }
  RECT client{};
  m_list.GetClientRect(&client);
  const int third = (client.right - client.left) / 3;
  CGNString heading;
  heading.LoadStringResource(IDS_CURRENCY_TYPE);
  m_list.InsertColumn(0, heading, LVCFMT_LEFT, third);
  heading.LoadStringResource(IDS_CURRENCY_VALUE);
  m_list.InsertColumn(1, heading, LVCFMT_LEFT, 2 * third);
  for (int i = 0; i < m_types.GetCount(); ++i) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = i;
    item.pszText = const_cast<char*>(static_cast<const char*>(*m_types.GetItem(i)));
    const int row = m_list.InsertItem(&item);
    if (const CGNString* value = m_values.GetItem(i))
      m_list.SetItemText(row, 1, *value);
  }
  if (!m_base.IsEmpty()) {
    CGNString text;
    text.LoadStringResource(IDS_VALUES_BASED_ON);
    text.Replace("%s", m_base);
    SetDlgItemText(IDC_CURRENCY_BASE, text);
  }
  SetWindowText(m_title);
  return TRUE;
}

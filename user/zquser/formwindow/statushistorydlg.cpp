// The status history dialog (see statushistorydlg.h).
#include "statushistorydlg.h"

#include <cstdlib>

#include "csfldinst.h"
#include "csschema.h"
#include "csvalue.h"
#include "formdoc.h"
#include "schemaview.h"
#include "zfcschma.h"
#include "zquserres.h"

namespace {

const char kEntryEnd = '\x01', kPartEnd = '\x02';

// The Status field's selection names (none for another kind of field).
void GetStatusNames(CCSFieldInstance* pStatus, CZQNameList& names)
{
  CZQDataField* pData = pStatus && pStatus->GetField() ? pStatus->GetField()->AsDataField() : nullptr;
  if (pData)
    pData->GetFieldLimit().GetEnumNames(names);
}

CString LoadText(UINT nId)
{
  CString text;
  text.LoadString(nId);
  return text;
}

}  // namespace

CShowStatHistDlg::CShowStatHistDlg(CCSFieldInstance* pStatus, CCSFieldInstance* pHistory, CMDISchemaView* pOwner)
    : CZQUserWDialog(IDD_STATUS_HISTORY, pOwner), m_pHistory(pHistory), m_pStatus(pStatus), m_pOwner(pOwner)
{
}

BOOL CShowStatHistDlg::Create() { return CZQUserWDialog::Create(IDD_STATUS_HISTORY, m_pOwner); }

BOOL CShowStatHistDlg::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  m_list.SubclassDlgItem(IDC_STATUS_HISTORY_LIST, this);
  SetTitle();
  Fill();
  return TRUE;
}

void CShowStatHistDlg::Refresh(CCSFieldInstance* pStatus, CCSFieldInstance* pHistory)
{
  m_pStatus = pStatus;
  m_pHistory = pHistory;
  SetTitle();
  Fill();
}

void CShowStatHistDlg::SetTitle()
{
  SetWindowText("");
  CMDIFormDoc* pDoc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
  if (!pDoc)
    return;
  CGNString request, form, title;
  m_pOwner->GetCurrentEntryIdText(request);
  pDoc->GetViewLabel(206, form);
  if (form.IsEmpty())
    pDoc->GetViewLabel(208, form);
  if (form.IsEmpty())
    form = pDoc->GetFormName();
  title.sprintf("%s -- %s (%s) #%s", static_cast<const char*>(LoadText(IDS_STATUS_HISTORY)),
                static_cast<const char*>(form), pDoc->GetServerName().GetName(), static_cast<const char*>(request));
  SetWindowText(title);
}

void CShowStatHistDlg::Fill()
{
  CGNString history;
  if (m_pHistory && m_pHistory->GetValue())
    m_pHistory->GetValue()->ToText(history);
  if (m_list.GetItemCount() > 0)
    m_list.DeleteAllItems();
  if (!m_bColumnsCreated) {
    RECT client;
    m_list.GetClientRect(&client);
    const int third = (client.right - client.left) / 3;
    m_list.InsertColumn(0, LoadText(IDS_STATUS_HISTORY_STATUS), LVCFMT_LEFT, third);
    m_list.InsertColumn(1, LoadText(IDS_STATUS_HISTORY_TIME), LVCFMT_LEFT, third);
    m_list.InsertColumn(2, LoadText(IDS_STATUS_HISTORY_BY), LVCFMT_LEFT, third);
  }
  CZQNameList names;
  GetStatusNames(m_pStatus, names);
  if (!history.IsEmpty()) {
    CGNStringList entries;
    history.Split(entries, kEntryEnd);
    int i = 0;
    for (; i < entries.GetCount(); ++i) {
      CGNStringList parts;
      entries.GetItem(i)->Split(parts, kPartEnd);
      const int nStatus = parts.GetCount() > 0 ? atoi(*parts.GetItem(0)) : 0;
      CGNString name;
      if (nStatus < 0 || nStatus >= names.GetCount())
        name.sprintf("%d", nStatus);
      else
        name = names.GetItem(nStatus)->GetName();
      m_list.InsertItem(i, name, 0, 0);
      if (parts.GetCount() > 1)
        m_list.SetItemText(i, 1, *parts.GetItem(1));
      if (parts.GetCount() > 2)
        m_list.SetItemText(i, 2, *parts.GetItem(2));
    }
    for (; i < names.GetCount(); ++i)
      m_list.InsertItem(i, names.GetItem(i)->GetName(), 0, 0);
  }
  m_bColumnsCreated = 1;
}

void CShowStatHistDlg::OnCancel()
{
  if (m_pOwner)
    m_pOwner->CloseStatusHistory();
}

void CShowStatHistDlg::OnClose() { OnCancel(); }

// The central-file dialog (see centralfiledlg.h).
#include "centralfiledlg.h"

#include "appsessions.h"
#include "mainframeres.h"
#include "zfccentral.h"
#include "zfcpref.h"
#include "zlogin.h"

namespace {

// The preference server's connection, null when the preferences are local.
CZQServer* PreferenceServer()
{
  CAppSessions* pApp = GetAppSessions();
  auto* pSet = pApp ? dynamic_cast<CZQPreferenceSet*>(pApp->GetPreferenceSet()) : nullptr;
  CLoginOwner* pOwner = pApp ? pApp->GetLoginOwner() : nullptr;
  return pSet && pOwner ? pOwner->GetServer(pSet->GetServerName()) : nullptr;
}

// Rows carry the list index in the high word and the file index in the low.
LPARAM RowData(int list, int file) { return LPARAM(MAKELONG(file, list)); }

}  // namespace

CCentralFileDlg::CCentralFileDlg(int nKind, CWnd* parent) : CDialog(IDD_CENTRAL_FILES, parent), m_nKind(nKind) {}

BOOL CCentralFileDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  static const UINT kTitles[] = {IDS_USER_CENTRAL_DOWNLOAD, IDS_USER_CENTRAL_UPLOAD, IDS_USER_CENTRAL_DELETE};
  CString title;
  if (m_nKind >= kDownload && m_nKind <= kDelete && title.LoadString(kTitles[m_nKind]))
    SetWindowText(title);
  HWND list = ::GetDlgItem(m_hWnd, IDC_CENTRAL_FILE_LIST);
  CZQPreferenceFileListList* pLists = GetCentralFileList();
  for (int i = 0; pLists && i < pLists->GetCount(); ++i) {
    CZQPreferenceFileList* pFiles = pLists->GetItem(i);
    for (int j = 0; j < pFiles->GetCount(); ++j) {
      CGNString name = pFiles->GetItem(j)->GetObjectName();
      LRESULT row = ::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(static_cast<const char*>(name)));
      ::SendMessageA(list, LB_SETITEMDATA, WPARAM(row), RowData(i, j));
    }
  }
  return TRUE;
}

void CCentralFileDlg::OnOK()
{
  CZQPreferenceFileListList* pLists = GetCentralFileList();
  HWND list = ::GetDlgItem(m_hWnd, IDC_CENTRAL_FILE_LIST);
  const int rows = int(::SendMessageA(list, LB_GETCOUNT, 0, 0));
  CZQServer* pServer = PreferenceServer();
  static const int kOperations[] = {CZQPreferenceFileList::kRefresh, CZQPreferenceFileList::kStore,
                                    CZQPreferenceFileList::kDelete};
  for (int i = 0; pLists && pServer && i < pLists->GetCount(); ++i) {
    CGNStringList names(10, 10);
    for (int row = 0; row < rows; ++row) {
      LPARAM data = ::SendMessageA(list, LB_GETITEMDATA, WPARAM(row), 0);
      if (HIWORD(data) != i || ::SendMessageA(list, LB_GETSEL, WPARAM(row), 0) <= 0)
        continue;
      names.AddItem(pLists->GetItem(i)->GetItem(LOWORD(data))->GetObjectName());
    }
    if (names.GetCount() == 0)
      continue;
    CZQPreferenceFileList& files = *pLists->GetItem(i);
    CGNString folder(files.GetLocalFolder());
    CZQPreferenceFileList::RunArgs args{kOperations[m_nKind], pServer, nullptr, true, &folder, nullptr};
    files.RunByNames(args, names, nullptr);
  }
  CDialog::OnOK();
}

// The login error dialog: its lines, its texts and the details toggle.
#include "zloginerr.h"

#include <cctype>
#include <string>

#include "zlogin.h"
#include "zresource.h"
#include "zutils.h"
#include "zwutlres.h"

namespace {

constexpr int kConnectionConflict = 9093;
constexpr int kCreateClientFailed = 90;  // no connection to the server could be made

}  // namespace

BEGIN_MESSAGE_MAP(CLoginErrorDlg, CWDialog)
  ON_BN_CLICKED(IDC_ZWUTL_DETAILSBUTTON, &CLoginErrorDlg::OnDetails)  // void ()
END_MESSAGE_MAP()

CLoginErrorDlg::CLoginErrorDlg(CLoginOwner* owner, CWnd* parent)
    : CWDialog(IDD_ZWUTL_LOGINERROR, parent), m_pOwner(owner) {}

void CLoginErrorDlg::Clear() {
  m_entries.RemoveAll();
  m_bConnectionConflict = 0;
}

void CLoginErrorDlg::AddStatusList(CZQStatusList list, CString user, CString server) {
  bool any = false;
  int last = 0;
  for (int i = 0; i < list.GetCount(); ++i) {
    CZQStatusStruct* entry = list.GetItem(i);
    if (!entry || (any && entry->GetMessageNum() == last)) continue;
    any = true;
    last = entry->GetMessageNum();
    if (last == kConnectionConflict) m_bConnectionConflict = 1;
    CGNString text;
    entry->FormatText(text);
    if (user.IsEmpty()) m_entries.AddTail(CString(static_cast<const char*>(text)));
    else m_entries.AddTail(ZResource(nullptr, FALSE).Format(IDS_ZWUTL_USERSERVERLINE, static_cast<const char*>(text),
                                                            static_cast<const char*>(user),
                                                            static_cast<const char*>(server)));
  }
}

CString CLoginErrorDlg::UnreachableText(CZQStatusList& list, const char* server, const char* port) {
  for (int i = 0; i < list.GetCount(); ++i) {
    CZQStatusStruct* entry = list.GetItem(i);
    if (!entry || entry->GetMessageNum() != kCreateClientFailed) continue;
    std::string why = entry->GetAppendedText() ? entry->GetAppendedText() : "";
    for (char& c : why) c = char(tolower(static_cast<unsigned char>(c)));
    const UINT cause = why.find("refused") != std::string::npos     ? IDS_ZWUTL_CAUSEREFUSED
                       : why.find("timed out") != std::string::npos ? IDS_ZWUTL_CAUSETIMEDOUT
                                                                    : IDS_ZWUTL_CAUSENOANSWER;
    CString at = server;
    if (port && *port) at += CString(":") + port;
    ZResource resources(nullptr, FALSE);
    return resources.Format(IDS_ZWUTL_NOANSWERAT, server, static_cast<const char*>(at),
                            static_cast<const char*>(resources.LoadString(cause)));
  }
  return CString();
}

void CLoginErrorDlg::AddMessage(CString text, CString user, CString server) {
  if (user.IsEmpty() && server.IsEmpty()) {
    m_entries.AddTail(text);
    return;
  }
  m_entries.AddTail(ZResource(nullptr, FALSE).Format(IDS_ZWUTL_USERSERVERLINE, static_cast<const char*>(text),
                                                     static_cast<const char*>(user), static_cast<const char*>(server)));
}

CString CLoginErrorDlg::DetailsText() const {
  CString text;
  for (POSITION pos = m_entries.GetHeadPosition(); pos;) text += m_entries.GetNext(pos) + "\r\n";
  return text;
}

void CLoginErrorDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_ZWUTL_DETAILS, m_detailsText);
  DDX_Text(dx, IDC_ZWUTL_HINTTEXT, m_hintText);
  DDX_Text(dx, IDC_ZWUTL_PROBLEMTEXT, m_problemText);
}

BOOL CLoginErrorDlg::OnInitDialog() {
  CWDialog::OnInitDialog();
  m_bDetailsShown = 1;
  RECT rc;
  GetWindowRect(&rc);
  m_nFullHeight = rc.bottom - rc.top;
  m_nFullWidth = rc.right - rc.left;
  ToggleDetails();
  m_detailsText = DetailsText();
  SetWindowText(m_title);
  UpdateData(FALSE);
  ZSetForegroundWindow(m_hWnd);
  return m_pOwner ? m_pOwner->OnInitDialog(this) : TRUE;
}

void CLoginErrorDlg::OnDetails() { ToggleDetails(); }

// The details start shown at full size; the button (hidden unless a host
// shows it) folds them away by its own height and back.
void CLoginErrorDlg::ToggleDetails() {
  m_bDetailsShown = !m_bDetailsShown;
  int height = m_nFullHeight;
  UINT label = IDS_ZWUTL_HIDEDETAILS;
  if (m_bDetailsShown) {
    RECT button;
    ::GetWindowRect(GetDlgItem(IDC_ZWUTL_DETAILSBUTTON), &button);
    height -= button.bottom - button.top;
    label = IDS_ZWUTL_SHOWDETAILS;
  }
  SetWindowPos(nullptr, 0, 0, m_nFullWidth, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetDlgItemText(IDC_ZWUTL_DETAILSBUTTON, zwutl::LoginText(label));
}

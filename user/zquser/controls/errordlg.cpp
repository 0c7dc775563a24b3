// The status list message box (see errordlg.h).
#include "errordlg.h"

#include <cstring>

#include "appsessions.h"
#include "csadapter.h"
#include "osres.h"
#include "zfclist.h"
#include "zquserres.h"

namespace {

struct SeverityLook {
  int severity;
  long caption;
  LPCSTR icon;
};

// Fatal shows as an error with its icon; an unknown severity shows as an
// error without one.
const SeverityLook kLooks[] = {
    {0, IDS_CAPTION_NOTE, IDI_ASTERISK}, {1, IDS_CAPTION_WARNING, IDI_EXCLAMATION},
    {2, IDS_CAPTION_ERROR, IDI_HAND},    {3, IDS_CAPTION_ERROR, IDI_HAND},
    {5, IDS_CAPTION_PROMPT, IDI_ASTERISK},
};

// A longer text or more wrapped lines than this scrolls.
constexpr int kMaxUnscrolledLines = 3;
constexpr size_t kMaxUnscrolledBytes = 256;

// The rank of a message type among the severities a list is shown with.
int Rank(int type) {
  switch (type) {
    case 0: return 0;
    case 5: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    default: return 3;
  }
}

}  // namespace

CErrorDlg::CErrorDlg(CWnd* parent) : CZQUserWDialog(IDD_ERROR_DIALOG, parent) {}

int CErrorDlg::Show(int severity, const char* text) {
  if (!text || !*text) return 1;
  m_severity = severity;
  m_text = text;
  return int(CDialog::DoModal());
}

BOOL CErrorDlg::OnInitDialog() {
  CZQUserWDialog::OnInitDialog();
  m_icon.Attach(GetDlgItem(IDC_ERROR_ICON));
  m_edit.Attach(GetDlgItem(IDC_ERROR_TEXT));
  long caption = IDS_CAPTION_ERROR;
  LPCSTR icon = nullptr;
  for (const SeverityLook& look : kLooks)
    if (look.severity == m_severity) {
      caption = look.caption;
      icon = look.icon;
    }
  CGNString title;
  OSLoadString(title, caption);
  SetWindowText(title);
  m_icon.SetIcon(icon ? LoadIcon(nullptr, icon) : nullptr);
  m_edit.SetWindowText(m_text);
  int lines = int(m_edit.SendMessage(EM_GETLINECOUNT));
  bool scroll = lines > kMaxUnscrolledLines || strlen(m_text) > kMaxUnscrolledBytes;
  ShowScrollBar(m_edit, SB_VERT, scroll);
  return TRUE;
}

int StatusListSeverity(CZQStatusList& list) {
  int best = -1;
  int severity = 0;
  for (int i = 0; i < list.GetCount(); ++i) {
    int type = list.GetItem(i)->GetMessageType();
    if (Rank(type) > best) {
      best = Rank(type);
      severity = type;
    }
  }
  return severity;
}

void DisplayStatusList(CZQStatusList& list) {
  CAppSessions* app = GetAppSessions();
  if (app && app->GetDefaultSession()) app->GetDefaultSession()->HandleConnectedElsewhere(list, false);
  CGNString text;
  list.ToText(text);
  if (text.IsEmpty()) return;
  text.ClientFormat();
  CErrorDlg dlg;
  dlg.Show(StatusListSeverity(list), text);
}

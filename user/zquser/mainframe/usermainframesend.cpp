// The main frame's Send commands: a form, a request or a search of the
// active form window saved as a task-file shortcut, or mailed as one.
#include <cstdlib>

#include "csschema.h"
#include "csadapter.h"
#include "csstaterr.h"
#include "formdoc.h"
#include "mainframeres.h"
#include "objlistitem.h"
#include "objlistres.h"
#include "osconfig.h"
#include "schemaview.h"
#include "sendtask.h"
#include "taskfilewriter.h"
#include "tsisettings.h"
#include "tsishortcut.h"
#include "userapp.h"
#include "usermainframe.h"
#include "zfcform.h"
#include "zfcopenwnd.h"

namespace {

constexpr int kDisplayMode = 3;
constexpr int kModifyMode = 4;
constexpr int kModifyAllMode = 5;
constexpr uint32_t kRequestIdField = 1;
constexpr int kFormLabelProperty = 206;

// What a Send command sends of the active form window.
struct SendTarget {
  CObjectListItem item;
  CString entryId, qbe, search;
};

CString RequestIdOf(CMDISchemaView& view)
{
  CGNString text;
  CCSFieldInstance* pField = view.FindField(kRequestIdField);
  if (pField)
    view.GetFieldText(pField, text);
  return CString(static_cast<const char*>(text));
}

// False when the window shows no form.
bool BuildShortcutItem(CMDISchemaView* pView, int nKind, SendTarget& target)
{
  CMDIFormDoc* pDoc = pView ? pView->GetDocument() : nullptr;
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return false;
  CObjectListItem& item = target.item;
  item.m_name = pSchema->GetSchemaName().GetName();
  item.m_server = pDoc->GetServerName().GetName();
  CGNString label;
  pDoc->GetViewLabel(kFormLabelProperty, label);
  item.m_label = label.IsEmpty() ? item.m_name : CString(static_cast<const char*>(label));
  item.m_join = pSchema->GetSchema() && pSchema->GetSchema()->IsJoinForm() ? 1 : 0;
  item.m_kind = kObjNewForm;
  if (nKind == CUserMainFrame::kSendRequest) {
    target.entryId = RequestIdOf(*pView);
  } else if (nKind == CUserMainFrame::kSendSearch) {
    item.m_kind = kObjSearchForm;
    CFieldIdTextList pairs;
    int mode = pView->GetWindowMode();
    if (mode == kModifyMode || mode == kModifyAllMode) {
      target.search = static_cast<const char*>(pDoc->GetSearchText());
      pairs = pDoc->GetQbe();
    } else {
      pView->CollectQueryFields(pairs, false);
    }
    target.qbe = static_cast<const char*>(pairs.Format());
  }
  return true;
}

bool IsMailOffered()
{
  CGNString value;
  OSGetSystemConfig(value, "0", "Mail", "MAPI");
  return atoi(value) != 0;
}

}  // namespace

bool CUserMainFrame::IsShortcutAvailable(SendKind kind) const
{
  CMDISchemaView* pView = GetActiveFormView();
  if (!pView)
    return false;
  if (kind != kSendRequest)
    return true;
  return pView->GetWindowMode() == kDisplayMode && !RequestIdOf(*pView).IsEmpty();
}

bool CUserMainFrame::IsMailAvailable(SendKind kind) const { return IsMailOffered() && IsShortcutAvailable(kind); }

void CUserMainFrame::SaveShortcut(SendKind kind)
{
  SendTarget target;
  if (!BuildShortcutItem(GetActiveFormView(), kind, target))
    return;
  static const UINT kTitles[] = {IDS_USER_SAVE_FORM_SHORTCUT, IDS_USER_SAVE_REQUEST_SHORTCUT,
                                 IDS_USER_SAVE_SEARCH_SHORTCUT};
  CString name = ShortcutName(kind, target.item, target.entryId, ObjListText(IDS_USER_SEARCH_WORD));
  SaveTaskShortcut(this, name, ObjListText(kTitles[kind]), kind, target.item, target.entryId, target.qbe,
                   target.search);
}

void CUserMainFrame::SendByMail(SendKind kind)
{
  CUserApp* pApp = GetUserApp();
  HMODULE hMail = pApp ? pApp->GetMailLibrary() : nullptr;
  // Shown as errors in the session's message box.
  auto report = [&](UINT message) {
    CAppAdapter* pSession = pApp ? pApp->GetDefaultSession() : nullptr;
    if (pSession)
      pSession->ShowMessage(CGNString(ObjListText(message)), CZQError::kError);
    else
      AfxMessageBox(ObjListText(message), MB_OK | MB_ICONERROR);
  };
  if (!hMail || !GetProcAddress(hMail, "MAPISendMail")) {
    report(IDS_USER_MAIL_INIT_FAILED);
    return;
  }
  SendTarget target;
  if (!BuildShortcutItem(GetActiveFormView(), kind, target))
    return;
  // The attachment gets a folder of its own: never the current folder,
  // and no other program's file of the same name is taken or removed.
  CString folder = MakeMailFolder();
  if (folder.IsEmpty()) {
    report(IDS_USER_MAIL_NOT_SENT);
    return;
  }
  CString name = ShortcutName(kind, target.item, target.entryId, ObjListText(IDS_USER_SEARCH_WORD));
  CString path = folder + "\\" + name + ObjListText(IDS_TSI_TASK_EXTENSION);
  if (WriteItemTaskFile(path, kind, target.item, target.entryId, target.qbe, target.search)) {
    if (MailTaskFile(hMail, path, name) != 0)
      report(IDS_USER_MAIL_NOT_SENT);
    DeleteFileA(path);
  }
  RemoveDirectoryA(folder);
}

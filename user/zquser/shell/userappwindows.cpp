// The application's opening of the customize windows: a new MDI child of
// the main frame through each window's document template, the form opened
// in the view the user's cache holds. The customize view also keeps a
// backup copy of the form's view cache file ("zqv.tmp" in the session's
// home folder), held open for reading while the window lives, so that
// Revert has the saved view to go back to and a second program cannot
// customize at the same time.
#include "userapp.h"

#include <functional>

#include "afxdoc.h"
#include "csadapter.h"
#include "csfactry.h"
#include "csworkspace.h"
#include "custdefaults.h"
#include "custview.h"
#include "custviewframes.h"
#include "custwindowres.h"
#include "formdoc.h"
#include "objlistres.h"
#include "symsession.h"
#include "tsisettings.h"

namespace {

// A new window of the template with the form open; its document, or null
// (the window closed) when the form could not be opened.
CMDIFormDoc* OpenCustomizeWindow(CDocTemplate& tmpl, CUserApp& app, const char* pszForm, const char* pszServer,
                                 int nPropMode, const std::function<bool(CMDISchemaView&)>& prepare)
{
  auto* pDoc = static_cast<CMDIFormDoc*>(tmpl.CreateNewDocument());
  CFrameWnd* pFrame = pDoc ? tmpl.CreateNewFrame(pDoc, nullptr) : nullptr;
  CMDISchemaView* pView = pDoc ? pDoc->GetView() : nullptr;
  if (!pFrame || !pView) {
    if (pFrame)
      pFrame->DestroyWindow();
    else
      delete pDoc;
    return nullptr;
  }
  pDoc->AttachSession(app.GetDefaultSession(), 1, pView);
  pView->SetSymbolSession(app.GetSymbolSession());
  CZQStatusList status;
  // Every view of the form, for the choice of another one.
  if (!pDoc->OpenForm(pszForm, pszServer, status, 1, nullptr, true, true, false, false, false, nPropMode, false, true, false,
                      true, nullptr, true, "") ||
      !prepare(*pView)) {
    pFrame->DestroyWindow();
    return nullptr;
  }
  tmpl.InitialUpdateFrame(pFrame, pDoc, TRUE);
  // The bars count once the frame is shown.
  pFrame->RecalcLayout();
  return pDoc;
}

CDocTemplate& CustomizeViewTemplate()
{
  static CMultiDocTemplate tmpl(IDR_CUSTOMIZE_VIEW, RUNTIME_CLASS(CMDIFormDoc), RUNTIME_CLASS(CMDICustViewWnd),
                                RUNTIME_CLASS(CMDICustomizeView));
  // Its menu bar, with the Layout popup, is the main window's while it is
  // active.
  static const bool s_bLoaded = (tmpl.LoadTemplate(), true);
  (void)s_bLoaded;
  return tmpl;
}

CDocTemplate& CustomizeDefaultsTemplate()
{
  static CMultiDocTemplate tmpl(IDR_CUSTOMIZE_DEFAULTS, RUNTIME_CLASS(CMDIFormDoc),
                                RUNTIME_CLASS(CMDICustDefaultsWnd), RUNTIME_CLASS(CMDICustDefaultsView));
  static const bool s_bLoaded = (tmpl.LoadTemplate(), true);
  (void)s_bLoaded;
  return tmpl;
}

bool MakeEmptyFile(const CGNString& path)
{
  HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    return false;
  CloseHandle(h);
  return true;
}

// The backup of the view cache file, made and held open for reading; a
// refused copy is the user's missing right to the form's cache.
bool MakeViewBackup(CMDICustomizeView& view, CAppAdapter& session, const char* pszForm, const char* pszServer)
{
  CCSSchemaFactory* pFactory = session.GetSchemaFactory(nullptr, nullptr);
  CGNString cachePath;
  if (!pFactory || !pFactory->GetFormFilePath(pszForm, pszServer, cachePath)) {
    AfxMessageBox(ObjListText(IDS_CUSTOMIZE_NO_PERMISSION), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  cachePath += ".zqv";
  CGNString backupPath = session.GetWorkspace()->GetHomeDirectory();
  if (!backupPath.IsEmpty() && backupPath[backupPath.GetLength() - 1] != '\\')
    backupPath += "\\";
  backupPath += static_cast<const char*>(ObjListText(IDS_USER_VIEW_BACKUP));
  // A form never customized has no view file yet: its backup is empty,
  // and Revert then removes the view file again.
  HANDLE hBackup = INVALID_HANDLE_VALUE;
  const bool bCopied = CopyFileA(cachePath, backupPath, FALSE) ||
                       (GetLastError() == ERROR_FILE_NOT_FOUND && MakeEmptyFile(backupPath));
  if (bCopied)
    hBackup = CreateFileA(backupPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                          nullptr);
  if (hBackup == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_ACCESS_DENIED)
      AfxMessageBox(ObjListText(IDS_CUSTOMIZE_NO_PERMISSION), MB_OK | MB_ICONEXCLAMATION);
    else
      ShowLastErrorText();
    return false;
  }
  view.SetCacheFiles(cachePath, backupPath, hBackup);
  return true;
}

}  // namespace

bool CUserApp::OpenCustomizeView(const char* pszForm, const char* pszServer)
{
  CAppAdapter* pSession = GetDefaultSession();
  if (!pSession)
    return false;
  return OpenCustomizeWindow(CustomizeViewTemplate(), *this, pszForm, pszServer, CMDICustomizeView::kPropMode, [&](CMDISchemaView& view) {
           return MakeViewBackup(static_cast<CMDICustomizeView&>(view), *pSession, pszForm, pszServer);
         }) != nullptr;
}

bool CUserApp::OpenCustomizeDefaults(const char* pszForm, const char* pszServer)
{
  if (!GetDefaultSession())
    return false;
  return OpenCustomizeWindow(CustomizeDefaultsTemplate(), *this, pszForm, pszServer, 1,
                             [](CMDISchemaView&) { return true; }) != nullptr;
}

// The form window's host services, installed by the program.
#include "formhost.h"

#include "afxwin.h"
#include "genstr.h"
#include "osres.h"
#include "zfcmsg.h"
#include "zquserres.h"

namespace {
CFormEventRunner* g_pRunner = nullptr;
CFormMainWindow* g_pMainWindow = nullptr;
CAttachmentConsent* g_pConsent = nullptr;
}  // namespace

void SetFormEventRunner(CFormEventRunner* pRunner) { g_pRunner = pRunner; }
CFormEventRunner* GetFormEventRunner() { return g_pRunner; }
void SetFormMainWindow(CFormMainWindow* pWindow) { g_pMainWindow = pWindow; }
CFormMainWindow* GetFormMainWindow() { return g_pMainWindow; }
void SetAttachmentConsent(CAttachmentConsent* pConsent) { g_pConsent = pConsent; }

bool ConfirmLocalAttachment(const char* pszPath)
{
  if (g_pConsent)
    return g_pConsent->ConfirmLocalAttachment(pszPath);
  CGNString format, text;
  OSLoadString(format, IDS_FORM_CONFIRM_ATTACH);
  FillMessageText(text, format, &pszPath, 1);
  return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

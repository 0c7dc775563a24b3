// UsrAppListSymbol: creation with the style sheet file, the keyword, the
// refresh and the browser's notifications (usrapplist.h).
#include "usrapplist.h"

#include <sys/stat.h>

#include "afxmod.h"
#include "appsessions.h"
#include "csadapter.h"
#include "csfldinst.h"
#include "csstaterr.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "osfile.h"
#include "schemaview.h"
#include "usrviewsym.h"
#include "viewres.h"
#include "zquserres.h"

IMPLEMENT_DYNAMIC(UsrAppListSymbol, ViewSymbol)

CGNString AppFieldStyleSheetPath(CAppAdapter* session)
{
  CUserWorkspace* workspace = session ? session->GetWorkspace() : nullptr;
  if (!workspace)
    return CGNString();
  CGNString path = workspace->GetHomeDirectory();
  path += "\\appfield.css";
  return path;
}

CGNString LoadTextResource(UINT id)
{
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(id), "TEXT");
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), "TEXT");
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  CGNString text;
  // The text ends at its zero or at the resource's end, whichever is first.
  if (bytes)
    text.CopyNBytes(bytes, unsigned(strnlen(bytes, SizeofResource(module, found))));
  return text;
}

UsrAppListSymbol::UsrAppListSymbol(CMDISchemaView* view, SymbolList* list, const RECT& bounds, int border,
                                   int scroll)
    : ViewSymbol(list, "", bounds, border, scroll), m_pView(view)
{
  // The user's own style sheet is never replaced; a missing one is
  // written from the built-in copy.
  const CGNString path = AppFieldStyleSheetPath(GetViewSession());
  struct _stat status;
  if (!path.IsEmpty() && OSFileStat(path, status) != 0) {
    const CGNString rules = LoadTextResource(IDR_APPFIELD_CSS);
    OSWriteBinaryFileContents(static_cast<const char*>(rules), rules.GetLength(), path, osFileFailIfExists);
  }
}

UsrAppListSymbol::~UsrAppListSymbol() { m_pView = nullptr; }

CAppAdapter* UsrAppListSymbol::GetViewSession() const
{
  CMDIFormDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
  return doc ? doc->GetSession() : nullptr;
}

void UsrAppListSymbol::OnStatusTextChange(const char*) { ClearMainStatusText(); }

void UsrAppListSymbol::OnDocumentComplete(const char* url)
{
  ViewSymbol::OnDocumentComplete(url);
  m_navCount = 1;
}

BOOL UsrAppListSymbol::SetValueText(const char* text)
{
  if (!text || strcmp(text, kAppListKeyword) != 0 || m_bLoaded)
    return 1;
  CGNString page;
  if (!TransformToHtml(page)) {
    CAppSessions* app = GetAppSessions();
    if (CAppAdapter* session = app ? app->GetDefaultSession() : nullptr) {
      CZQStatusList status;
      status.AddMessage(IDS_MSG_APPLIST_FAILED, 2);
      CCSStatusError(session, 0, status).Report();
    }
    return 1;
  }
  CGNString locale;
  if (CAppAdapter* session = GetViewSession())
    if (CUserWorkspace* workspace = session->GetWorkspace())
      if (CUserPreferences* prefs = workspace->GetPreferences())
        locale = prefs->DisplayLocale;
  page.ReplaceEncodingStringInHTML(locale);
  m_bLoaded = WriteViewPage(page) != 0;
  if (CCSFieldInstance* field = m_pView ? m_pView->FindFieldBySymbol(this) : nullptr)
    field->SetValueFromText(page, 1);
  return m_bLoaded;
}

void UsrAppListSymbol::Refresh()
{
  m_bLoaded = false;
  m_applications.Free();
  SetValueText(kAppListKeyword);
}

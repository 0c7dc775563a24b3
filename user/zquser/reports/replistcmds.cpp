// The report style list's commands: new, save, Save As, delete, the
// properties and the report runs, and the question about a changed style
// (see replist.h).
#include "afxwin.h"
#include "cspref.h"
#include "csrepdef.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "options/optionsres.h"
#include "qdksession.h"
#include "replist.h"
#include "repprop.h"
#include "repsave.h"
#include "repstylefile.h"
#include "reportdoc.h"
#include "zquserres.h"

namespace {

int AskStyleQuestion(HWND owner, UINT textId, UINT captionId, UINT flags, const char* pszArgument = nullptr)
{
  CString text, caption;
  text.LoadString(textId);
  if (pszArgument) {
    CString format = text;
    text.Format(format, pszArgument);
  }
  caption.LoadString(captionId);
  return ::MessageBoxA(owner, text, caption, flags);
}

}  // namespace

bool CRepList::CheckPaths()
{
  if (m_bPathsValid)
    return true;
  AfxMessageBox(AfxFormatString1(IDS_BAD_SEARCH_PATH, m_invalidPath), MB_OK | MB_ICONSTOP);
  return false;
}

bool CRepList::AskSaveModified(int nRow)
{
  if (!IsModified())
    return true;
  switch (AskStyleQuestion(m_hWnd, IDS_ASK_SAVE_STYLE, IDS_CAPTION_WARNING, MB_YESNOCANCEL | MB_ICONQUESTION)) {
  case IDYES:
    SaveRow(nRow);
    return true;
  case IDNO:
    GetDocument()->SetModifiedFlag(FALSE);
    FillList();
    return true;
  default:
    return false;
  }
}

bool CRepList::CanClose()
{
  if (!IsModified())
    return true;
  switch (AskStyleQuestion(m_hWnd, IDS_ASK_SAVE_STYLE, IDS_CAPTION_WARNING, MB_YESNOCANCEL | MB_ICONQUESTION)) {
  case IDCANCEL:
    return false;
  case IDYES:
    OnSave();
    return true;
  default:
    GetDocument()->SetModifiedFlag(FALSE);
    return true;
  }
}

void CRepList::OnNew()
{
  if (m_nCurrentRow < 0 || (m_nCurrentRow == 0 && !IsModified())) {
    m_nCurrentRow = 0;
    LoadCurrentRow(0);
  }
  if (IsModified()) {
    // Cancel keeps the changed style where it is.
    if (!AskSaveModified(0))
      return;
    m_nCurrentRow = 0;
    LoadCurrentRow(0);
  }
  m_list.SelectRow(0);
  m_nKind = 0;
  OnProperties();
}

void CRepList::OnSave()
{
  SaveRow(m_nCurrentRow);
}

void CRepList::SaveRow(int nRow)
{
  if (m_nKind != 0)
    return;
  CSavedReportList* pList = GetStyleList();
  const int nEntry = GetEntry(nRow);
  if (!pList || nEntry <= 0) {
    OnSaveAs();
    return;
  }
  CGNString path;
  path.MakeFilePath(CGNString(pList->GetFolder(nEntry)), CGNString(pList->GetFileName(nEntry)));
  const CGNString oldName(pList->GetName(nEntry));
  if (!WriteReportStyleFile(path, GetDocument()->GetDefinition())) {
    CZQStatusList status;
    status.AddMessage(IDS_MSG_CANNOT_WRITE_FILE, 2);
    DisplayStatusList(status);
    OnSaveAs();
    return;
  }
  ReloadStyles();
  GetDocument()->SetModifiedFlag(FALSE);
  StoreSavedStyle(path, oldName);
}

void CRepList::OnSaveAs()
{
  if (m_nKind != 0)
    return;
  CMDIQueryReportDoc* pDoc = GetDocument();
  CRepSave dialog(pDoc->GetSession(), this);
  dialog.SetCurrentRow(m_nCurrentRow);
  dialog.SetDefinition(&pDoc->GetDefinition());
  if (dialog.DoModal() != IDOK)
    return;
  pDoc->SetModifiedFlag(FALSE);
  FillList();
  CSavedReportList* pList = GetStyleList();
  const int nEntry = pList ? pList->FindByName(m_savedName) : -1;
  LoadCurrentRow(nEntry < 0 ? 0 : nEntry);
  m_list.SelectRow(m_nCurrentRow);
}

void CRepList::OnDelete()
{
  CSavedReportList* pList = GetStyleList();
  if (m_nCurrentRow < 0 || !pList || pList->GetCount() == 0)
    return;
  if (!CheckPaths())
    return;
  CMDIQueryReportDoc* pDoc = GetDocument();
  CQDKSession* pSession = pDoc->GetSession();
  CUserPreferences* pPreferences = pSession ? pSession->GetWorkspace()->GetPreferences() : nullptr;
  if (!pPreferences || CGNString(pPreferences->DeleteReport) == "1") {
    const CString name = m_list.GetItemText(m_nCurrentRow, 0);
    if (AskStyleQuestion(m_hWnd, IDS_ASK_DELETE_STYLE, IDS_CONFIRM_DELETE, MB_YESNO | MB_ICONEXCLAMATION, name) !=
        IDYES) {
      m_list.SelectRow(m_nCurrentRow);
      return;
    }
  }
  const int nEntry = GetEntry(m_nCurrentRow);
  CGNString path;
  path.MakeFilePath(CGNString(pList->GetFolder(nEntry)), CGNString(pList->GetFileName(nEntry)));
  if (!::DeleteFileA(path)) {
    AfxMessageBox(IDS_DELETE_FAIL, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  DeleteFromServer(path, pList->GetKind(nEntry));
  FillList();
}

void CRepList::OnPreview()
{
  if (!CheckPaths())
    return;
  GetDocument()->ReportToScreen();
}

void CRepList::OnPrint()
{
  if (!CheckPaths())
    return;
  GetDocument()->ReportToPrinter(false);
}

void CRepList::OnPrintAsk()
{
  if (!CheckPaths())
    return;
  GetDocument()->ReportToPrinter(true);
}

void CRepList::OnToFile()
{
  if (!CheckPaths())
    return;
  if (m_nKind == 0)
    GetDocument()->ReportToFile();
  else
    GetDocument()->CrystalReportToFile();
}

void CRepList::OnToApplication()
{
  if (!CheckPaths())
    return;
  GetDocument()->ReportToApplication();
}

void CRepList::OnProperties()
{
  if (m_nCurrentRow < 0 || m_nKind != 0)
    return;
  CMDIQueryReportDoc* pDoc = GetDocument();
  if (pDoc->GetLinesPerPage() != -1 && pDoc->GetForm())
    pDoc->GetDefinition().ConvertTexts(*pDoc->GetForm(), false);
  CRepProp sheet;
  sheet.SetDocument(pDoc);
  sheet.LoadDefaults(pDoc->GetDefinition());
  sheet.m_psh.dwFlags &= ~PSH_HASHELP;
  sheet.DoModal();
  m_list.SelectRow(m_nCurrentRow);
}

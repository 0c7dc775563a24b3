// The report style list pane: its columns and rows, the row chosen and the
// states of its commands (see replist.h). The commands are in
// replistcmds.cpp, the preference server's side in replistcentral.cpp.
#include "replist.h"

#include <vector>

#include "afxdoc.h"
#include "appsessions.h"
#include "bannerhost.h"
#include "csrepdef.h"
#include "csworkspace.h"
#include "osconfig.h"
#include "panebanner.h"
#include "qdksession.h"
#include "reportdoc.h"
#include "zfcpref.h"
#include "zquserres.h"
#include "zutils.h"

IMPLEMENT_DYNCREATE(CRepList, CFormView)

int CRepList::s_nLastLoadedRow = -1;

BEGIN_MESSAGE_MAP(CRepList, CFormView)
  ON_WM_SIZE()                                                                    // void (UINT, int, int)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_REPORT_LIST, &CRepList::OnItemChanged)           // void (NMHDR*, LRESULT*)
  ON_NOTIFY(NM_DBLCLK, IDC_REPORT_LIST, &CRepList::OnDoubleClick)                 // void (NMHDR*, LRESULT*)
  ON_COMMAND(ID_REPORT_NEW, &CRepList::OnNew)                                     // void ()
  ON_COMMAND(ID_REPORT_SAVE, &CRepList::OnSave)                                   // void ()
  ON_COMMAND(ID_REPORT_SAVE_AS, &CRepList::OnSaveAs)                              // void ()
  ON_COMMAND(ID_REPORT_DELETE, &CRepList::OnDelete)                               // void ()
  ON_COMMAND(ID_REPORT_PREVIEW, &CRepList::OnPreview)                             // void ()
  ON_COMMAND(ID_REPORT_PRINT, &CRepList::OnPrint)                                 // void ()
  ON_COMMAND(ID_FILE_PRINT, &CRepList::OnPrintAsk)                                // void ()
  ON_COMMAND(ID_REPORT_TO_FILE, &CRepList::OnToFile)                              // void ()
  ON_COMMAND(ID_REPORT_TO_APPLICATION, &CRepList::OnToApplication)                // void ()
  ON_COMMAND(ID_REPORT_PROPERTIES, &CRepList::OnProperties)                       // void ()
  ON_UPDATE_COMMAND_UI(ID_REPORT_NEW, &CRepList::OnUpdateNew)                     // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_REPORT_SAVE, &CRepList::OnUpdateSave)                   // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_REPORT_SAVE_AS, &CRepList::OnUpdateSaveAs)              // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_REPORT_DELETE, &CRepList::OnUpdateDelete)               // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_REPORT_PREVIEW, &CRepList::OnUpdateReport)              // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_REPORT_PRINT, &CRepList::OnUpdateReport)                // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, &CRepList::OnUpdateReport)                  // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_REPORT_TO_FILE, &CRepList::OnUpdateReport)              // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_REPORT_TO_APPLICATION, &CRepList::OnUpdateToApplication) // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_REPORT_PROPERTIES, &CRepList::OnUpdateProperties)       // void (CCmdUI*)
END_MESSAGE_MAP()

CRepList::CRepList() : CFormView(IDD_REPORT_LIST) {}

CRepList::~CRepList() = default;

CMDIQueryReportDoc* CRepList::GetDocument() const
{
  return dynamic_cast<CMDIQueryReportDoc*>(m_pDocument);
}

CSavedReportList* CRepList::GetStyleList() const
{
  CMDIQueryReportDoc* pDoc = GetDocument();
  CQDKSession* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  return pWorkspace ? &pWorkspace->GetReportFileList() : nullptr;
}

void CRepList::ReloadStyles()
{
  CMDIQueryReportDoc* pDoc = GetDocument();
  CQDKSession* pSession = pDoc ? pDoc->GetSession() : nullptr;
  if (CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr)
    pWorkspace->RefreshReportLists();
}

int CRepList::GetEntry(int nRow) const
{
  return nRow >= 0 && nRow < m_list.GetItemCount() ? int(m_list.GetItemData(nRow)) : -1;
}

int CRepList::OnCreate(LPCREATESTRUCTA cs)
{
  if (CFormView::OnCreate(cs) == -1)
    return -1;
  m_pBanner = std::make_unique<CPaneButtonBanner>(this);
  m_pBanner->SetTitleRes(IDS_REPORT_STYLES);
  return 0;
}

LRESULT CRepList::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  if (msg == WM_CONTEXTMENU) {
    if (m_nCurrentRow < 0)
      return 0;
    CMenu menu;
    if (!menu.LoadMenu(IDR_REPORT_LIST_MENU))
      return 0;
    CMenu popup;
    popup.Attach(menu.GetSubMenu(0));
    UpdateContextMenu(popup);
    POINT pt{short(LOWORD(lp)), short(HIWORD(lp))};
    if (lp == LPARAM(-1))
      GetCursorPos(&pt);
    // The items keep the states given here (the list updates no popup of
    // its own): the choice is sent on once the menu has closed, to the
    // window's commands.
    const UINT id = UINT(
        ::TrackPopupMenu(popup.m_hMenu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, pt.x, pt.y, 0, m_hWnd, nullptr));
    popup.Detach();
    if (id)
      OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
    return 0;
  }
  if (!m_pBanner)
    return CFormView::WindowProc(msg, wp, lp);
  return RouteBannerMessage(*m_pBanner, *this, msg, wp, lp,
                            [this](UINT m, WPARAM w, LPARAM l) { return CFormView::WindowProc(m, w, l); });
}

void CRepList::OnSize(UINT type, int cx, int cy)
{
  CFormView::OnSize(type, cx, cy);
  if (m_list.m_hWnd)
    m_list.MoveWindow(RECT{0, 0, cx, cy});
}

void CRepList::MakeColumns()
{
  if (::SendMessageA(m_list.GetHeaderCtrl(), HDM_GETITEMCOUNT, 0, 0) > 0)
    return;
  RECT rc;
  m_list.GetWindowRect(&rc);
  const int nWidth = rc.right - rc.left;
  static const struct {
    UINT title;
    int nPercent;
  } kColumns[] = {{IDS_REPORT_COLUMN_NAME, 15},
                  {IDS_REPORT_COLUMN_TYPE, 10},
                  {IDS_REPORT_COLUMN_COMMENT, 50},
                  {IDS_REPORT_COLUMN_PATH, 22}};
  for (int i = 0; i < 4; ++i) {
    CString title;
    title.LoadString(kColumns[i].title);
    m_list.InsertColumn(i, title, LVCFMT_LEFT, nWidth * kColumns[i].nPercent / 100);
  }
}

void CRepList::OnInitialUpdate()
{
  CFormView::OnInitialUpdate();
  if (!m_list.m_hWnd)
    m_list.SubclassDlgItem(IDC_REPORT_LIST, this);
  // The banner's strip above the client area.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RECT client;
  GetClientRect(&client);
  m_list.MoveWindow(client);
  MakeColumns();
  m_list.SetBkColor(::GetSysColor(COLOR_WINDOW));
  ::SendMessageA(m_list.m_hWnd, LVM_SETTEXTBKCOLOR, 0, LPARAM(::GetSysColor(COLOR_WINDOW)));
  ::SendMessageA(m_list.m_hWnd, LVM_SETTEXTCOLOR, 0, LPARAM(::GetSysColor(COLOR_WINDOWTEXT)));
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  CheckReportFolders();
}

void CRepList::CheckReportFolders()
{
  // "ZQPath" as the report folders are read from it.
  CAppSessions* pApp = GetAppSessions();
  CGNString paths;
  if (pApp)
    pApp->GetPreferenceSet()->GetPreferenceValue("ZQPath", paths, "", "User", pApp->GetProfileName());
  CString invalid;
  m_bPathsValid = ZValidatePaths(CString(static_cast<const char*>(paths)), invalid, ';') != FALSE;
  m_invalidPath = m_bPathsValid ? CGNString() : CGNString(static_cast<const char*>(invalid));
}

void CRepList::FillList()
{
  if (!m_list.m_hWnd) {
    m_list.SubclassDlgItem(IDC_REPORT_LIST, this);
    MakeColumns();
  }
  CheckReportFolders();
  ReloadStyles();
  CSavedReportList* pList = GetStyleList();
  m_list.DeleteAllItems();
  m_nCurrentRow = -1;
  if (!pList)
    return;
  CString crystal, unknown, zq, temporary;
  zq.LoadString(IDS_REPORT_KIND_ZQ);
  crystal.LoadString(IDS_REPORT_KIND_CRYSTAL);
  unknown.LoadString(IDS_REPORT_KIND_UNKNOWN);
  temporary.LoadString(IDS_TEMPORARY_STYLE);
  for (int i = 0; i < pList->GetCount(); ++i) {
    const char* pszName = pList->GetName(i);
    const int nRow = m_list.InsertItem(i, pszName ? pszName : "", 0, LPARAM(i));
    if (i == 0) {
      m_list.SetItemText(nRow, 2, temporary);
      continue;
    }
    const int nKind = pList->GetKind(i);
    m_list.SetItemText(nRow, 1, nKind == 0 ? zq : nKind == 1 ? crystal : unknown);
    m_list.SetItemText(nRow, 2, pList->GetComment(i));
    m_list.SetItemText(nRow, 3, pList->GetFolder(i));
  }
  m_list.GetSortHeader().SetSortColumn(-1, true);
  if (m_list.GetItemCount() == 0)
    return;
  m_nCurrentRow = 0;
  m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  LoadCurrentRow(0);
}

void CRepList::LoadCurrentRow(int nRow)
{
  CMDIQueryReportDoc* pDoc = GetDocument();
  CSavedReportList* pList = GetStyleList();
  if (!pDoc || !pList)
    return;
  m_nKind = pList->GetKind(GetEntry(m_nCurrentRow));
  if (nRow > 0)
    RefreshFromServer(GetEntry(nRow));
  // The refresh may have reloaded the list.
  pList = GetStyleList();
  CReportDefinition* pDefinition = pList->GetDefinition(GetEntry(m_nCurrentRow));
  if (!pDefinition)
    return;
  pDoc->SetDefinition(*pDefinition, false);
  const CReportDefinition* pShown = m_nKind == 0 ? pDefinition : pList->GetDefinition(0);
  if (pShown)
    pDoc->ShowPreview(*pShown);
}

void CRepList::UpdateSelectedRow(const CReportDefinition& definition)
{
  if (m_nCurrentRow < 0)
    return;
  m_list.SetItemText(m_nCurrentRow, 0, definition.m_name);
  m_list.SetItemText(m_nCurrentRow, 2, definition.m_comment);
}

void CRepList::OnItemChanged(NMHDR* pHdr, LRESULT* pResult)
{
  *pResult = 0;
  const auto* pChange = reinterpret_cast<NMLISTVIEW*>(pHdr);
  if (!(pChange->uChanged & LVIF_STATE) || !(pChange->uNewState & LVIS_SELECTED) ||
      (pChange->uOldState & LVIS_SELECTED))
    return;
  const int nRow = m_list.GetSelectedRow();
  if (nRow == -1 || nRow == s_nLastLoadedRow)
    return;
  // Cancel goes back to the changed style's row, which keeps its style.
  if (s_nLastLoadedRow != -1 && !AskSaveModified(s_nLastLoadedRow)) {
    s_nLastLoadedRow = m_nCurrentRow;
    m_list.SelectRow(m_nCurrentRow);
    return;
  }
  m_nCurrentRow = s_nLastLoadedRow = nRow;
  LoadCurrentRow(nRow);
}

void CRepList::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
  *pResult = 0;
  m_nCurrentRow = m_list.GetSelectedRow();
  OnProperties();
}

bool CRepList::IsModified() const
{
  CMDIQueryReportDoc* pDoc = GetDocument();
  return pDoc && pDoc->IsModified();
}

bool CRepList::CanSaveAs() const
{
  return m_nKind == 0 && (m_nCurrentRow >= 1 || (m_nCurrentRow == 0 && IsModified()));
}

bool CRepList::CanReport() const
{
  return m_nCurrentRow >= 1 || (m_nCurrentRow == 0 && IsModified());
}

bool CRepList::IsApplicationEnabled() const
{
  CMDIQueryReportDoc* pDoc = GetDocument();
  CQDKSession* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  IZQPreferenceSet* pSet = pWorkspace ? pWorkspace->GetPreferenceSet() : nullptr;
  CGNString value("0");
  if (pSet)
    pSet->GetPreferenceValue("DDEAppEnable", value, "0", "Report", pWorkspace->GetUserIniPath());
  return value != "0";
}

void CRepList::OnUpdateNew(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(m_nKind == 0);
}

void CRepList::OnUpdateSave(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(m_nCurrentRow >= 0 && m_nKind == 0 && IsModified());
}

void CRepList::OnUpdateSaveAs(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(CanSaveAs());
}

void CRepList::OnUpdateDelete(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(m_nCurrentRow >= 1);
}

void CRepList::OnUpdateReport(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(CanReport());
}

void CRepList::OnUpdateToApplication(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(IsApplicationEnabled() && CanSaveAs());
}

void CRepList::OnUpdateProperties(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(m_nCurrentRow >= 0 && m_nKind == 0);
}

void CRepList::UpdateContextMenu(CMenu& popup)
{
  std::vector<UINT> greyed;
  const bool bModified = IsModified();
  if (m_nKind != 0)
    greyed = {ID_REPORT_SAVE, ID_REPORT_SAVE_AS, ID_REPORT_PROPERTIES, ID_REPORT_TO_APPLICATION};
  if (m_nCurrentRow == 0) {
    greyed.push_back(ID_REPORT_DELETE);
    if (!bModified)
      greyed.insert(greyed.end(), {ID_REPORT_SAVE, ID_REPORT_SAVE_AS, ID_REPORT_PREVIEW, ID_REPORT_PRINT,
                                   ID_REPORT_TO_FILE, ID_REPORT_TO_APPLICATION});
  } else if (!bModified) {
    greyed.push_back(ID_REPORT_SAVE);
  }
  if (!IsApplicationEnabled())
    greyed.push_back(ID_REPORT_TO_APPLICATION);
  for (UINT id : greyed)
    popup.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

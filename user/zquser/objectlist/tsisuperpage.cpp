// The shared part of the object list pages, and the All and Favorites pages.
#include <cstdlib>
#include <cstring>

#include "afxres.h"
#include "appsessions.h"
#include "centralfiles.h"
#include "objlistfiles.h"
#include "objlistres.h"
#include "popuphelp.h"
#include "recentlists.h"
#include "tsidlg.h"
#include "tsipages.h"
#include "tsisettings.h"
#include "tsishortcut.h"

IMPLEMENT_DYNCREATE(CTSISuperPage, CTSISizingPropPage)
IMPLEMENT_DYNCREATE(CTSIPageOne, CTSISuperPage)
IMPLEMENT_DYNCREATE(CTSIPageThree, CTSISuperPage)

namespace {

// The posted steps of a load: show the busy state, then load.
constexpr LPARAM kStepBusy = 2;
constexpr LPARAM kStepLoaded = 1;

}  // namespace

CTSISuperPage::CTSISuperPage() : CTSISuperPage(nullptr, 0, IDD_TSI_PAGE_ALL, 0) {}

CTSISuperPage::CTSISuperPage(CObjectListItem* items, int count, UINT templateId, int firstSortColumn)
    : CTSISizingPropPage(templateId, 0), m_nSortColumn(firstSortColumn), m_pItems(items), m_nItems(count) {}

CTSIPageOne::CTSIPageOne(CObjectListItem* items, int count) : CTSISuperPage(items, count, IDD_TSI_PAGE_ALL, 0) {}
CTSIPageThree::CTSIPageThree(CObjectListItem* items, int count)
    : CTSISuperPage(items, count, IDD_TSI_PAGE_FAVORITES, 0) {}

int CTSISuperPage::Options() const { return m_pTSISheet ? m_pTSISheet->GetOptions() : 0; }

void CTSISuperPage::DoDataExchange(CDataExchange* dx) {
  CTSISizingPropPage::DoDataExchange(dx);
  if (!m_list.m_hWnd) DDX_Control(dx, IDC_TSI_LIST, m_list);
  if (!m_description.m_hWnd) DDX_Control(dx, IDC_TSI_DESCRIPTION, m_description);
}

bool CTSISuperPage::IsKindShown(int kind) const {
  int types = m_pTSISheet ? m_pTSISheet->GetTypes() : -1;
  switch (kind) {
    case kObjNewForm:
      return (types & kTSITypeNew) != 0;
    case kObjSearchForm:
    case kObjJoinForm:
      return (types & kTSITypeSearch) != 0;
    case kObjApplication:
      return (types & kTSITypeApplication) != 0;
    case kObjGuide:
      return (types & kTSITypeGuide) != 0;
    case kObjForm:
      return (types & (kTSITypeNew | kTSITypeSearch)) != 0;
    case kObjRecentEntryPoint:
    case kObjEntryPoint3:
    case kObjEntryPoint2:
    case kObjEntryPoint1:
      return (types & kTSITypeEntryPoint) != 0;
    default:
      return false;
  }
}

CString CTSISuperPage::GetTypeText(int kind) {
  switch (kind) {
    case kObjApplication:
      return ObjListText(IDS_TYPE_APPLICATION);
    case kObjGuide:
      return ObjListText(IDS_TYPE_GUIDE);
    case kObjForm:
      return ObjListText(IDS_TYPE_FORM);
    case kObjJoinForm:
      return ObjListText(IDS_TYPE_JOIN_FORM);
    case kObjRecentEntryPoint:
    case kObjEntryPoint3:
    case kObjEntryPoint2:
    case kObjEntryPoint1:
      return ObjListText(IDS_TYPE_ENTRY_POINT);
    default:
      return CString();
  }
}

BOOL CTSISuperPage::OnInitDialog() {
  m_bRefill = 1;
  BOOL result = CTSISizingPropPage::OnInitDialog();
  m_header.AddControl(&m_list, 1, 1);
  m_header.AddControl(&m_description, 1, 2);
  HINSTANCE module = GetModuleHandleA(nullptr);
  if (!m_smallImages.m_hImageList) m_smallImages.Create(module, IDB_TSI_ITEMS, 16, 1, RGB(255, 0, 255));
  if (!m_headerImages.m_hImageList) m_headerImages.Create(module, IDB_TSI_HEADER, 16, 1, RGB(255, 0, 255));
  m_list.SetImageList(m_smallImages, LVSIL_SMALL);
  m_list.GetTSIHeader().SetImageList(&m_headerImages);
  CString widths = TSIReadSetting(SettingsKey(), "150;75;75", "TSI");
  if (widths.IsEmpty()) widths = "150;75;75";
  std::vector<CString> parts = SplitFields(widths);
  int w[3] = {150, 75, 75};
  for (size_t i = 0; i < 3; ++i) w[i] = i < parts.size() ? atoi(parts[i]) : w[i];
  int options = Options();
  if (options & kTSICustomize) {
    m_list.InsertColumn(0, "Name", LVCFMT_LEFT, w[0]);
    m_list.AddHeaderToolTip(0, "Click to sort by name");
    m_list.InsertColumn(1, "Server", LVCFMT_LEFT, w[2]);
    m_list.AddHeaderToolTip(1, "Click to sort by Server");
  } else {
    m_list.InsertColumn(0, "Name", LVCFMT_LEFT, w[0]);
    m_list.AddHeaderToolTip(0, "Click to sort by name");
    m_list.InsertColumn(1, "Type", LVCFMT_LEFT, (options & kTSIEntryPointMode) ? 0 : w[1]);
    m_list.AddHeaderToolTip(1, "Click to sort by type");
    m_list.InsertColumn(2, "Server", LVCFMT_LEFT, w[2]);
    m_list.AddHeaderToolTip(2, "Click to sort by Server");
    m_list.InsertColumn(3, " ", LVCFMT_CENTER, 30);
    m_list.AddHeaderToolTip(3, "Click to sort by Favorites");
    m_list.GetTSIHeader().SetItemImage(3, 0);
  }
  m_list.SetFullRowSel(true);
  FetchItems();
  if (m_list.GetItemCount() == 0) m_nCurrentSel = -1;
  CRecentLists* lists = GetRecentLists();
  if (lists && lists->TakeAliasesChanged() && m_pTSISheet) {
    ApplyObjectAliases(m_pTSISheet->GetItems(), m_pTSISheet->GetItemCount());
    m_pTSISheet->SetPagesRefill(-1);
  }
  return result;
}

void CTSISuperPage::FetchItems() {
  if (m_pTSISheet && m_pTSISheet->IsLoadDue()) {
    MSG msg;
    while (PeekMessageA(&msg, m_pTSISheet->m_hWnd, 0, 0, PM_REMOVE)) {
      if (IsDialogMessageA(m_pTSISheet->m_hWnd, &msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    PostMessage(WM_COMMAND, 0, kStepBusy);
    PostMessage(WM_COMMAND, 0, kStepLoaded);
  } else if (m_pTSISheet) {
    m_pItems = m_pTSISheet->GetItems();
    m_nItems = m_pTSISheet->GetItemCount();
  }
}

BOOL CTSISuperPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (wp == 0 && lp == kStepBusy) {
    ShowDescription(ObjListText(IDS_TSI_LOADING));
    m_description.UpdateWindow();
    RECT rc;
    m_list.GetClientRect(&rc);
    m_busy.CreateEx(0, ANIMATE_CLASSA, "", WS_CHILD | WS_VISIBLE | ACS_CENTER | ACS_TRANSPARENT | ACS_AUTOPLAY, rc,
                    &m_list, IDR_TSI_BUSY);
    m_busy.Open(GetModuleHandleA(nullptr), IDR_TSI_BUSY);
    m_busy.Play(0, UINT(-1), UINT(-1));
    return TRUE;
  }
  if (wp == 0 && lp == kStepLoaded) {
    if (m_pTSISheet) m_nItems = m_pTSISheet->GetObjectList(m_pItems);
    if (m_busy.m_hWnd) {
      m_busy.Close();
      m_busy.DestroyWindow();
    }
    m_bRefill = 1;
    ShowDescription(" ");
    OnSetActive();
    return TRUE;
  }
  switch (LOWORD(wp)) {
    case IDC_OBJECT_LIST_SEARCH:
      OnOpen(kObjSearchForm);
      return TRUE;
    case IDC_OBJECT_LIST_NEW:
      OnOpen(kObjNewForm);
      return TRUE;
    case ID_TSI_RUN:
      OnOpen(-1);
      return TRUE;
    case ID_TSI_FAVORITE:
      OnFavorite();
      return TRUE;
    case ID_TSI_SHORTCUT:
      OnCreateShortcut();
      return TRUE;
    case ID_TSI_SHORTCUT_NEW:
      OnShortcutForm(kObjNewForm);
      return TRUE;
    case ID_TSI_SHORTCUT_SEARCH:
      OnShortcutForm(kObjSearchForm);
      return TRUE;
    default:
      break;
  }
  return CTSISizingPropPage::OnCommand(wp, lp);
}

void CTSISuperPage::OnOpen(int kind) {
  if (CObjectListItem* item = SelectedItem(); item && kind >= 0) item->m_kind = kind;
  // The sheet ends through its own OK, which runs OnOK of the page.
  if (m_pTSISheet) m_pTSISheet->PostMessage(WM_COMMAND, IDOK, 0);
}

CObjectListItem* CTSISuperPage::SelectedItem() const {
  if (m_nCurrentSel < 0) return nullptr;
  return reinterpret_cast<CObjectListItem*>(m_list.GetItemData(m_nCurrentSel));
}

void CTSISuperPage::ShowDescription(const char* text) { m_description.SetWindowText(text); }

void CTSISuperPage::SetDefaultButton(int id) {
  if (m_pTSISheet) m_pTSISheet->PostMessage(DM_SETDEFID, WPARAM(id), kDefIdMark);
}

bool CTSISuperPage::IsActivePage() const {
  return m_pTSISheet && m_pTSISheet->GetActivePage() == static_cast<const CPropertyPage*>(this);
}

void CTSISuperPage::UpdateFavoriteCell(CObjectListItem& item, int row) {
  if (row < 0) row = m_nCurrentSel;
  if (row < 0) return;
  if (item.m_favorite) {
    m_list.SetItemText(row, 3, ObjListText(IDS_TSI_FAVORITE_MARK));
  } else {
    m_list.SetItemText(row, 3, " ");
  }
}

void CTSISuperPage::AddItem(CObjectListItem& item) {
  if (!IsKindShown(item.m_kind)) return;
  LVITEMA row{};
  row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
  row.iItem = 0;
  row.pszText = const_cast<char*>(static_cast<const char*>(item.ShownLabel()));
  row.iImage = item.m_kind;
  row.lParam = reinterpret_cast<LPARAM>(&item);
  int index = m_list.InsertItem(&row);
  if (Options() & kTSICustomize) {
    m_list.SetItemText(index, 1, item.m_server);
  } else {
    m_list.SetItemText(index, 1, GetTypeText(item.m_kind));
    m_list.SetItemText(index, 2, item.m_server);
    UpdateFavoriteCell(item, index);
  }
}

BOOL CTSIPageOne::OnSetActive() {
  if (m_bRefill && m_list.m_hWnd) {
    m_list.DeleteAllItems();
    for (int i = 0; i < m_nItems; ++i) AddItem(m_pItems[i]);
    SortList(0);
  }
  return CTSISuperPage::OnSetActive();
}

BOOL CTSIPageThree::OnSetActive() {
  if (m_bRefill && m_list.m_hWnd) {
    m_list.DeleteAllItems();
    for (int i = 0; i < m_nItems; ++i)
      if (m_pItems[i].m_favorite) AddItem(m_pItems[i]);
    SortList(0);
  }
  return CTSISuperPage::OnSetActive();
}

BOOL CTSISuperPage::OnSetActive() {
  if (m_pTSISheet) m_pTSISheet->PostMessage(kMsgRaiseButtons);
  if (m_nRememberedSel >= 0) m_list.SetItemState(m_nRememberedSel, 0, LVIS_SELECTED | LVIS_FOCUSED);
  int options = Options();
  if (!(options & kTSICustomize))
    for (int row = 0; row < m_list.GetItemCount(); ++row)
      if (auto* item = reinterpret_cast<CObjectListItem*>(m_list.GetItemData(row))) UpdateFavoriteCell(*item, row);
  int chosen = -1;
  if (m_list.GetItemCount() > 0 && !(options & kTSICustomize)) {
    chosen = m_nRememberedSel >= 0 ? m_nRememberedSel : m_list.GetTopIndex();
    m_list.SetItemState(chosen, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    OnItemChanged();
  } else {
    if (m_pTSISheet) m_pTSISheet->UpdateButtons(-1, nullptr);
    ShowDescription("");
    m_nRememberedSel = -1;
  }
  if (m_bRefill) {
    if (m_nSortColumn != 3) m_list.GetTSIHeader().SetItemImage(m_nSortColumn, m_nSortAscending ? 1 : 2);
    SortList(m_nSortColumn + (m_nSortAscending ? 0 : 10));
    m_list.EnsureVisible(chosen >= 0 ? chosen : 0, FALSE);
    m_bRefill = 0;
  }
  return CTSISizingPropPage::OnSetActive();
}

BOOL CTSISuperPage::OnKillActive() {
  m_nRememberedSel = m_nCurrentSel;
  return CTSISizingPropPage::OnKillActive();
}

void CTSISuperPage::OnItemChanged() {
  int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (selected < 0) {
    m_nCurrentSel = -1;
    if (m_pTSISheet) m_pTSISheet->UpdateButtons(-1, nullptr);
    return;
  }
  m_nCurrentSel = selected;
  auto* item = reinterpret_cast<CObjectListItem*>(m_list.GetItemData(selected));
  if (!item) return;
  ShowDescription(item->m_description);
  if (m_pTSISheet) m_pTSISheet->UpdateButtons(item->m_kind, item);
}

int CALLBACK CTSISuperPage::CompareItems(LPARAM a, LPARAM b, LPARAM code) {
  const auto* x = reinterpret_cast<const CObjectListItem*>(a);
  const auto* y = reinterpret_cast<const CObjectListItem*>(b);
  bool descending = code >= 10;
  int column = int(descending ? code - 10 : code);
  int labels = strcoll(x->ShownLabel(), y->ShownLabel());
  int result = 0;
  switch (column) {
    case 1:
      result = strcoll(GetTypeText(x->m_kind), GetTypeText(y->m_kind));
      break;
    case 2:
      result = strcoll(x->m_server, y->m_server);
      break;
    case 3:
      // Favorites first; among equals the labels ascend in both directions.
      if (x->m_favorite != y->m_favorite) {
        result = x->m_favorite ? -1 : 1;
        return descending ? -result : result;
      }
      return labels;
    case 4:
      result = x->m_score > y->m_score ? -1 : x->m_score < y->m_score ? 1 : 0;
      break;
    default:
      return descending ? -labels : labels;
  }
  if (result == 0) result = labels;
  return descending ? -result : result;
}

void CTSISuperPage::SortList(int code) { m_list.SortItems(&CTSISuperPage::CompareItems, DWORD_PTR(code)); }

void CTSISuperPage::OnColumnClick(int column) {
  if (column == m_nSortColumn) {
    m_nSortAscending = !m_nSortAscending;
  } else {
    if (m_nSortColumn != 3) m_list.GetTSIHeader().SetItemImage(m_nSortColumn, -1);
    m_nSortColumn = column;
    m_nSortAscending = 1;
  }
  int code = (Options() & kTSICustomize) && column == 1 ? 2 : column;
  if (m_nSortColumn != 3) m_list.GetTSIHeader().SetItemImage(m_nSortColumn, m_nSortAscending ? 1 : 2);
  SortList(code + (m_nSortAscending ? 0 : 10));
  OnItemChanged();
}

void CTSISuperPage::OnOK() {
  m_nRememberedSel = m_nCurrentSel;
  CObjectListItem* item = SelectedItem();
  bool active = IsActivePage();
  SaveColumnWidths();
  if (item && active && m_pTSISheet) m_pTSISheet->OpenItem(*item);
  CTSISizingPropPage::OnOK();
}

void CTSISuperPage::OnCancel() {
  m_nRememberedSel = m_nCurrentSel;
  SaveColumnWidths();
  CTSISizingPropPage::OnCancel();
}

void CTSISuperPage::SaveColumnWidths() {
  m_pItems = nullptr;
  m_nItems = 0;
  int options = Options();
  if ((options & kTSICustomize) || !m_list.m_hWnd) return;
  CString value;
  if (options & kTSIEntryPointMode)
    value.Format("%i;%i;%i", m_list.CListCtrl::GetColumnWidth(0), 75, m_list.CListCtrl::GetColumnWidth(2));
  else
    value.Format("%i;%i;%i", m_list.CListCtrl::GetColumnWidth(0), m_list.CListCtrl::GetColumnWidth(1),
                 m_list.CListCtrl::GetColumnWidth(2));
  TSIWriteSetting(SettingsKey(), value, "TSI");
  if (IsActivePage()) {
    CString page;
    page.Format("%i", m_pTSISheet->GetActiveIndex());
    TSIWriteSetting("ActivePage", page, "TSI");
  }
}

void CTSISuperPage::OnRClick(bool bAtSelection) {
  OnItemChanged();
  CObjectListItem* item = SelectedItem();
  if (!item) return;
  CMenu menu;
  if (!menu.LoadMenu(IDR_TSI_POPUP)) return;
  bool form = item->m_kind == kObjForm || item->m_kind == kObjJoinForm;
  HMENU popup = GetSubMenu(menu.m_hMenu, form ? 1 : 0);
  EnablePopup(popup, *item, Options());
  POINT pt;
  RECT row{};
  const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (bAtSelection && selected >= 0 && m_list.GetItemRect(selected, &row, LVIR_LABEL)) {
    pt = POINT{row.left, row.bottom};
    ::ClientToScreen(m_list.m_hWnd, &pt);
  } else {
    GetCursorPos(&pt);
  }
  ::SetForegroundWindow(m_pTSISheet->m_hWnd);
  TrackPopupMenu(popup, TPM_RIGHTBUTTON, pt.x, pt.y, 0, m_pTSISheet->m_hWnd, nullptr);
  m_pTSISheet->PostMessage(WM_USER);
  m_list.Invalidate();
}

void CTSISuperPage::EnablePopup(HMENU popup, const CObjectListItem& item, int options) {
  auto set = [popup](UINT id, bool on) { EnableMenuItem(popup, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
  bool form = item.m_kind == kObjForm || item.m_kind == kObjJoinForm;
  set(IDC_OBJECT_LIST_SEARCH, form);
  set(IDC_OBJECT_LIST_NEW, item.m_kind == kObjForm);
  set(IDOK, !form);
  set(ID_TSI_SHORTCUT_NEW, item.m_kind == kObjForm);
  bool customize = (options & kTSICustomize) != 0;
  set(ID_TSI_SHORTCUT, !customize && !(options & kTSIEntryPointMode));
  set(ID_TSI_FAVORITE, !customize && (options & kTSIPageFavorites));
  CheckMenuItem(popup, ID_TSI_FAVORITE, MF_BYCOMMAND | (item.m_favorite ? MF_CHECKED : MF_UNCHECKED));
}

void CTSISuperPage::OnCreateShortcut() {
  CObjectListItem* item = SelectedItem();
  if (!item) return;
  CString name = item->ShownLabel();
  MakeFileNameSafe(name);
  SaveTaskShortcut(this, name, ObjListText(IDS_TSI_SAVE_SHORTCUT), 0, *item);
}

void CTSISuperPage::OnShortcutForm(int kind) {
  CObjectListItem* item = SelectedItem();
  if (!item) return;
  int kept = item->m_kind;
  item->m_kind = kind;
  OnCreateShortcut();
  item->m_kind = kept;
}

void CTSISuperPage::OnFavorite() {
  CObjectListItem* item = SelectedItem();
  if (!item) return;
  item->m_favorite = !item->m_favorite;
  UpdateFavoriteCell(*item, -1);
  if (!(Options() & kTSIApplicationMode) && m_pTSISheet) {
    // The Favorites page rebuilds itself, wherever it sits in the sheet.
    for (int i = 0; i < m_pTSISheet->GetPageCount(); ++i)
      if (m_pTSISheet->GetTSIPage(i)->IsKindOf(RUNTIME_CLASS(CTSIPageThree))) m_pTSISheet->SetPagesRefill(i);
    m_pTSISheet->SetFavoritesChanged();
    if (IsKindOf(RUNTIME_CLASS(CTSIPageOne))) m_nRememberedSel = m_nCurrentSel;
    OnSetActive();
  }
  CAppSessions* app = GetAppSessions();
  CCentralFiles* pCentral = GetCentralFiles();
  if (app && pCentral && app->HasServerPreferences()) {
    CString path;
    BuildUserFilePath(path, "fav");
    // Under the kind the central-file list reads back, as the save marks it.
    pCentral->MarkLocalModified("User Data Files", CGNString(path));
  }
}

void CTSIPageThree::OnFavorite() {
  CTSISuperPage::OnFavorite();
  if (m_pTSISheet) ::EnableWindow(m_pTSISheet->GetDlgItem(IDOK), m_list.GetItemCount() > 0);
}

BOOL CTSIPageThree::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lp);
  if (hdr->idFrom == IDC_TSI_LIST && hdr->code == LVN_KEYDOWN && reinterpret_cast<NMLVKEYDOWN*>(lp)->wVKey == VK_DELETE) {
    OnFavorite();
    return TRUE;
  }
  return CTSISuperPage::OnNotify(wp, lp, result);
}

BOOL CTSISuperPage::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lp);
  if (hdr->idFrom == IDC_TSI_LIST) {
    switch (hdr->code) {
      case LVN_ITEMCHANGED:
        OnItemChanged();
        return TRUE;
      case NM_DBLCLK:
        if (CObjectListItem* item = SelectedItem())
          if (item->m_kind == kObjForm || item->m_kind == kObjJoinForm) item->m_kind = kObjSearchForm;
        if (SelectedItem()) OnOpen(-1);
        return TRUE;
      case NM_RCLICK:
        OnRClick();
        return TRUE;
      case LVN_COLUMNCLICK:
        OnColumnClick(reinterpret_cast<NMLISTVIEW*>(lp)->iSubItem);
        return TRUE;
      default:
        break;
    }
  }
  return CTSISizingPropPage::OnNotify(wp, lp, result);
}

LRESULT CTSISuperPage::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  // Shift+F10 and the context-menu key in the list (no point given) open
  // the menu a right click opens; a click's menu showed at NM_RCLICK.
  if (msg == WM_CONTEXTMENU) {
    if (HWND(wp) == m_list.m_hWnd && lp == -1) OnRClick(true);
    return 0;
  }
  if (msg == WM_HELP) {
    const auto* info = reinterpret_cast<const HELPINFO*>(lp);
    return info->iContextType == HELPINFO_WINDOW ? PopupHelpInfo(info) : 1;
  }
  return CTSISizingPropPage::WindowProc(msg, wp, lp);
}

BOOL CTSISuperPage::DestroyWindow() { return CTSISizingPropPage::DestroyWindow(); }

// The object list sheet: pages, buttons, placement, keys and opening.
#include "tsidlg.h"

#include <cstdio>
#include <cstdlib>

#include "afxres.h"
#include "appsessions.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "objectopener.h"
#include "objlistfiles.h"
#include "objlistres.h"
#include "popuphelp.h"
#include "tsipages.h"
#include "tsisettings.h"
#include "appcache.h"
#include "taskfile.h"
#include "zfcserver.h"


CTSIDlg::CTSIDlg(UINT captionId, CWnd* parent, UINT firstPage, int types, int options)
    : CTSISizingPropSheet(captionId, parent, firstPage, 3, FALSE), m_nTypes(types), m_nOptions(options) {
  AddPages();
}

CTSIDlg::CTSIDlg(const char* caption, CWnd* parent, UINT firstPage, int types, int options)
    : CTSISizingPropSheet(caption, parent, firstPage, 3, FALSE), m_nTypes(types), m_nOptions(options) {
  AddPages();
}

CTSIDlg::~CTSIDlg() {
  delete m_pPageOne;
  delete m_pPageTwo;
  delete m_pPageThree;
  delete m_pPageFour;
}

void CTSIDlg::AddPages() {
  CAppSessions* app = GetAppSessions();
  m_pStatusSink = std::make_unique<CCSError>(app ? app->GetDefaultSession() : nullptr, 0);
  if (m_nOptions & kTSIPageAll) m_pPageOne = new CTSIPageOne(nullptr, 0);
  if (m_nOptions & kTSIPageFind) m_pPageTwo = new CTSIPageTwo(nullptr, 0);
  if (m_nOptions & kTSIPageFavorites) m_pPageThree = new CTSIPageThree(nullptr, 0);
  if (m_nOptions & kTSIPageRecent) m_pPageFour = new CTSIPageFour(nullptr, 0);
  for (CTSISuperPage* page : {static_cast<CTSISuperPage*>(m_pPageOne), static_cast<CTSISuperPage*>(m_pPageTwo),
                              static_cast<CTSISuperPage*>(m_pPageThree), static_cast<CTSISuperPage*>(m_pPageFour)})
    if (page) {
      page->SetTSISheet(this);
      AddPage(page);
    }
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
}

CTSISuperPage* CTSIDlg::GetTSIPage(int index) const { return static_cast<CTSISuperPage*>(GetPage(index)); }

void CTSIDlg::SetTypes(int types) {
  if (types == m_nTypes) return;
  m_nTypes = types;
  SetPagesRefill(-1);
}

void CTSIDlg::SetPagesRefill(int page) {
  for (int i = 0; i < GetPageCount(); ++i)
    if (page < 0 || page == i) GetTSIPage(i)->SetRefill();
}

BOOL CTSIDlg::OnInitDialog() {
  BOOL result = CTSISizingPropSheet::OnInitDialog();
  if (!(m_nOptions & (kTSICustomize | kTSIEntryPointMode))) CreateExtraButtons();
  ::SetDlgItemTextA(m_hWnd, IDOK, ObjListText(IDS_TSI_OPEN));
  ::SetDlgItemTextA(m_hWnd, IDCANCEL, ObjListText(IDS_SHEET_CANCEL));
  RestorePlacement();
  if (GetActiveIndex() == 0 && !(m_nOptions & kTSICustomize)) {
    CString page = TSIReadSetting("ActivePage", "", nullptr);
    SetActivePage(atoi(page));
  }
  UINT icon = (m_nOptions & kTSICustomizeDefaults) ? IDI_TSI_CUSTOMIZE_DEFAULTS
              : (m_nOptions & kTSICustomizeView)   ? IDI_TSI_CUSTOMIZE_VIEW
                                                   : IDI_TSI_OBJECT_LIST;
  HICON big = nullptr, small = nullptr;
  if (m_nOptions & kTSIApplicationMode) big = small = ZQAppCache::Get().GetIcon();
  if (!big) {
    big = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(icon), IMAGE_ICON, 32, 32, 0));
    small = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(icon), IMAGE_ICON, 16, 16, 0));
  }
  if (big) SendMessage(WM_SETICON, ICON_BIG, LPARAM(big));
  if (small) SendMessage(WM_SETICON, ICON_SMALL, LPARAM(small));
  ::SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, WS_EX_CONTEXTHELP);
  return result;
}

void CTSIDlg::CreateExtraButtons() {
  if (m_header.ResizeToClient()) Invalidate();
  RECT ok, cancel;
  HWND okWnd = GetDlgItem(IDOK), cancelWnd = GetDlgItem(IDCANCEL);
  ::GetWindowRect(okWnd, &ok);
  ::GetWindowRect(cancelWnd, &cancel);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&ok), 2);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&cancel), 2);
  int width = ok.right - ok.left, step = cancel.left - ok.left;
  HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  RECT search{ok.left - step, ok.top, ok.left - step + width, ok.bottom};
  RECT newer{search.left - step, ok.top, search.left - step + width, ok.bottom};
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
  m_newButton.CreateEx(0, "BUTTON", ObjListText(IDS_TSI_NEW), style, newer, this, IDC_OBJECT_LIST_NEW);
  m_searchButton.CreateEx(0, "BUTTON", ObjListText(IDS_TSI_SEARCH), style, search, this, IDC_OBJECT_LIST_SEARCH);
  m_newButton.SendMessage(WM_SETFONT, WPARAM(font), TRUE);
  m_searchButton.SendMessage(WM_SETFONT, WPARAM(font), TRUE);
  RaiseButtons();
  // The layout keeps them in the bottom row's slots left of Open.
  if (auto* info = m_header.AddControl(&m_newButton, 2, 2)) info->SetSlot(CTSISizingDialog::ControlInfo::kSlotNew);
  if (auto* info = m_header.AddControl(&m_searchButton, 2, 2))
    info->SetSlot(CTSISizingDialog::ControlInfo::kSlotSearch);
  m_bButtonsReady = true;
}

void CTSIDlg::RaiseButtons() {
  // Made after the tab control, they would lie under it and under the
  // shown page where these meet: on top they are seen whole and take their
  // clicks.
  for (HWND button : {m_searchButton.m_hWnd, m_newButton.m_hWnd})
    if (button) ::SetWindowPos(button, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CTSIDlg::RestorePlacement() {
  std::vector<CString> parts = SplitFields(TSIReadSetting("Placement", "475;500", nullptr));
  std::vector<int> numbers;
  for (const CString& part : parts) numbers.push_back(atoi(part));
  if (numbers.size() == 4)
    SetWindowPos(nullptr, numbers[0], numbers[1], numbers[2], numbers[3], SWP_NOZORDER | SWP_NOACTIVATE);
  else if (numbers.size() == 2)
    SetWindowPos(nullptr, 0, 0, numbers[0], numbers[1], SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

UINT CTSIDlg::RealKey(HWND wnd) {
  using GetVirtualKey = UINT(WINAPI*)(HWND);
  static GetVirtualKey getKey = [] {
    HMODULE imm = LoadLibraryA("imm32.dll");
    return imm ? reinterpret_cast<GetVirtualKey>(GetProcAddress(imm, "ImmGetVirtualKey")) : nullptr;
  }();
  return getKey ? getKey(wnd) : 0;
}

BOOL CTSIDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_SYSKEYDOWN && msg->wParam > 32) {
    UINT key = UINT(msg->wParam);
    if (key == VK_PROCESSKEY && !(key = RealKey(msg->hwnd))) return CTSISizingPropSheet::PreTranslateMessage(msg);
    if (key == 'F') {
      if (CPropertyPage* page = GetActivePage()) page->PostMessage(WM_COMMAND, ID_TSI_FAVORITE, 0);
      return TRUE;
    }
    // A key without a character (Alt+F4 closes the sheet) names no tab.
    char wanted[3] = {'&', char(toupper(int(MapVirtualKeyA(key, MAPVK_VK_TO_CHAR) & 0xFF))), 0};
    if (!wanted[1]) return CTSISizingPropSheet::PreTranslateMessage(msg);
    HWND tabs = GetTabControl();
    int count = int(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char title[80] = "";
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = title;
      item.cchTextMax = sizeof title - 1;
      ::SendMessageA(tabs, TCM_GETITEMA, WPARAM(i), LPARAM(&item));
      CharUpperA(title);
      if (strstr(title, wanted)) {
        SetActivePage(i);
        return TRUE;
      }
    }
  }
  return CTSISizingPropSheet::PreTranslateMessage(msg);
}

void CTSIDlg::UpdateButtons(int kind, CObjectListItem* item) {
  if (!m_bButtonsReady && !(m_nOptions & (kTSICustomize | kTSIEntryPointMode))) return;
  HWND ok = GetDlgItem(IDOK);
  auto enable = [](HWND wnd, bool on) {
    if (wnd) ::EnableWindow(wnd, on);
  };
  HWND newer = m_newButton.m_hWnd, search = m_searchButton.m_hWnd;
  int defId = IDCANCEL;
  switch (kind) {
    case kObjApplication:
    case kObjGuide:
      enable(ok, true), enable(newer, false), enable(search, false);
      defId = IDOK;
      break;
    case kObjForm:
      enable(ok, false), enable(newer, true), enable(search, true);
      defId = IDC_OBJECT_LIST_SEARCH;
      break;
    case kObjJoinForm: {
      CAppSessions* app = GetAppSessions();
      CAppAdapter* session = app ? app->GetDefaultSession() : nullptr;
      CZQServer* server = session && item ? session->GetWorkspace()->GetServer(item->m_server) : nullptr;
      enable(ok, false), enable(newer, server && server->GetMajorVersion() >= 5), enable(search, true);
      defId = IDC_OBJECT_LIST_SEARCH;
      break;
    }
    case kObjRecentEntryPoint:
    case kObjEntryPoint3:
    case kObjEntryPoint2:
    case kObjEntryPoint1:
      enable(ok, true);
      defId = IDOK;
      break;
    default:
      enable(ok, false), enable(newer, false), enable(search, false);
      break;
  }
  PostMessage(DM_SETDEFID, WPARAM(defId), kDefIdMark);
}

void CTSIDlg::BeginOpening() {
  CWnd* main = AfxGetMainWnd();
  // The list is modal: hidden while its owner is still disabled, it would
  // hand the activation elsewhere (to the desktop under Wine), and the
  // window it opens would take no keys. The owner is enabled first, as the
  // end of a dialog does.
  if (main) main->EnableWindow(TRUE);
  ShowWindow(SW_HIDE);
  if (main) {
    ::SetForegroundWindow(main->m_hWnd);
    ::SetActiveWindow(main->m_hWnd);
    ::RedrawWindow(main->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

void CTSIDlg::OpenItem(CObjectListItem& item) {
  BeginOpening();
  CObjectOpener* opener = GetObjectOpener();
  if (item.m_kind == kObjApplication)
    LaunchUserClient(item.m_name, item.m_server);
  else if (opener)
    opener->OpenObject(item, nullptr, nullptr, "");
  if (item.m_kind != kObjNewForm && item.m_kind != kObjSearchForm) AddRecent(item);
  if (item.m_kind == kObjNewForm || item.m_kind == kObjSearchForm) item.m_kind = item.m_join ? kObjJoinForm : kObjForm;
}

void CTSIDlg::OnDestroySheet() {
  if (m_bFavoritesChanged) SaveFavorites();
  RECT rc;
  GetWindowRect(&rc);
  CString placement;
  placement.Format("%i;%i;%i;%i", int(rc.left), int(rc.top), int(rc.right - rc.left), int(rc.bottom - rc.top));
  TSIWriteSetting("Placement", placement, nullptr);
  m_bButtonsReady = false;
}

LRESULT CTSIDlg::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_DESTROY: {
      LRESULT r = CTSISizingPropSheet::WindowProc(msg, wp, lp);
      OnDestroySheet();
      return r;
    }
    case WM_COMMAND:
      // The page commands of the buttons and the context menu go to the shown page.
      switch (LOWORD(wp)) {
        case IDC_OBJECT_LIST_NEW:
        case IDC_OBJECT_LIST_SEARCH:
        case ID_TSI_RUN:
        case ID_TSI_FAVORITE:
        case ID_TSI_SHORTCUT:
        case ID_TSI_SHORTCUT_NEW:
        case ID_TSI_SHORTCUT_SEARCH:
          if (CPropertyPage* page = GetActivePage()) page->SendMessage(WM_COMMAND, WPARAM(LOWORD(wp)), 0);
          return 0;
        default:
          break;
      }
      break;
    case kMsgRaiseButtons:
      RaiseButtons();
      return 0;
    case DM_SETDEFID:
      if (lp == kDefIdMark) {
        DefWindowProc(msg, wp, 0);
        DefWindowProc(msg, wp, 0);
        return 0;
      }
      break;
    case WM_CONTEXTMENU:
    case WM_HELP:
      if (msg == WM_HELP) return PopupHelpInfo(reinterpret_cast<const HELPINFO*>(lp));
      PopupHelpContextMenu(reinterpret_cast<HWND>(wp), POINT{short(LOWORD(lp)), short(HIWORD(lp))});
      return 0;
    default:
      break;
  }
  return CTSISizingPropSheet::WindowProc(msg, wp, lp);
}

// The about box: its two faces, painting, colours and closing.
#include "zabout.h"

#include "afxapp.h"
#include "afxmod.h"
#include "osinfo.h"
#include "osversion.h"
#include "zresource.h"
#include "zwutlmain.h"
#include "zwutlres.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
const UINT kTextControls[] = {IDC_ZWUTL_ABOUTPRODUCT, IDC_ZWUTL_ABOUTNOTICE2, IDC_ZWUTL_ABOUTBUILD,
                              IDC_ZWUTL_ABOUTVERSION, IDC_ZWUTL_ABOUTNAME,    IDC_ZWUTL_ABOUTNOTICE,
                              IDC_ZWUTL_ABOUTINFO};

bool FadingSystem() { return OSInfo::OSisWin2000() || OSInfo::OSisWinXP(); }

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CWDialog)
  ON_WM_PAINT()                                                  // void ()
  ON_WM_CTLCOLOR()                                               // HBRUSH (CDC*, CWnd*, UINT)
  ON_MESSAGE(WM_LBUTTONUP, &CAboutDlg::OnLButtonUp)              // LRESULT (WPARAM, LPARAM)
  ON_WM_CLOSE()                                                  // void ()
  ON_COMMAND(ID_ZWUTL_HELPMORE, &CAboutDlg::OnHelpMoreMenu)      // void ()
  ON_COMMAND(IDOK, &CAboutDlg::CloseBox)                         // void ()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CGNString appName_, unsigned short& resMajor_, unsigned short& resMinor_,
                     unsigned long& resLanguage_, HBITMAP bitmap_, HICON icon_, CGNString extraText_)
    : CWDialog(IDD_ZWUTL_ABOUT, nullptr),
      icon(icon_),
      appName(appName_),
      extraText(extraText_),
      resMajor(resMajor_),
      resMinor(resMinor_),
      resLanguage(resLanguage_),
      bitmap(bitmap_) {}

CAboutDlg::~CAboutDlg() {
  if (windowLibrary) FreeLibrary(windowLibrary);
}

INT_PTR CAboutDlg::DoModal() { return DoModalWithLibraryResources(savedResource); }

void CAboutDlg::DoDataExchange(CDataExchange* dx) {
  CWDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_ZWUTL_ABOUTBUILD, buildLine);
  DDX_Text(dx, IDC_ZWUTL_ABOUTINFO, informationText);
}

int CAboutDlg::SetTransparent(HWND wnd, unsigned long key, unsigned char alpha, unsigned long flags) {
  if (!windowLibrary) return 1;
  using Layered = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
  auto call = reinterpret_cast<Layered>(GetProcAddress(windowLibrary, "SetLayeredWindowAttributes"));
  return call ? call(wnd, key, alpha, flags) : 0;
}

BOOL CAboutDlg::OnInitDialog() {
  CWDialog::OnInitAboutDialog();
  if (!windowLibrary) windowLibrary = LoadLibraryA("USER32.dll");
  if (windowLibrary && FadingSystem()) {
    ::SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, ::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetTransparent(m_hWnd, 0, 255, LWA_ALPHA);
  }
  background.CreateSolidBrush(kWhite);
  LOGFONTA lf{};
  lf.lfHeight = -10;
  lf.lfWidth = 5;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = ANTIALIASED_QUALITY;
  font.CreateFontIndirect(&lf);
  for (UINT id : kTextControls) ::SendMessageA(GetDlgItem(int(id)), WM_SETFONT, WPARAM(HFONT(font)), FALSE);
  SetWindowText(ZResource(nullptr, FALSE).LoadString(IDS_ZWUTL_ABOUTTITLE) + static_cast<const char*>(appName));
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  COSBuildVersion version(path);
  version.Init();
  SetDlgItemText(IDC_ZWUTL_ABOUTVERSION, version.GetVersionString());
  SetDlgItemText(IDC_ZWUTL_ABOUTNAME, appName);
  int tab = 64;
  ::SendMessageA(GetDlgItem(IDC_ZWUTL_ABOUTINFO), EM_SETTABSTOPS, 1, LPARAM(&tab));
  if (icon) {
    SendMessage(WM_SETICON, ICON_SMALL, LPARAM(icon));
    SendMessage(WM_SETICON, ICON_BIG, LPARAM(icon));
  }
  RECT window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  if (bitmap) {
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetStyle() | WS_CAPTION | WS_SYSMENU);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    GetWindowRect(&window);
    GetClientRect(&client);
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    int width = bm.bmWidth + (window.right - window.left) - client.right;
    int height = bm.bmHeight + (window.bottom - window.top) - client.bottom + 15;
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
      ::ShowWindow(child, SW_HIDE);
  } else {
    SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top - 15, SWP_NOMOVE | SWP_NOZORDER);
    ::SetMenu(m_hWnd, nullptr);
    BuildInformationText();
  }
  // Centred on the window it was asked from, at its final size (the
  // template's own centring is on the screen, at the template's size).
  CenterWindow();
  if (icon) ::ShowWindow(GetDlgItem(IDC_ZWUTL_ABOUTPICTURE), SW_HIDE);
  UpdateData(FALSE);
  if (savedResource) AfxSetResourceHandle(savedResource);
  if (bitmap) return TRUE;
  // The focus starts on OK: the information text is for reading, and the
  // dialog manager would select all of it on the way in.
  ::SetFocus(GetDlgItem(IDOK));
  return FALSE;
}

void CAboutDlg::OnPaint() {
  CPaintDC dc(this);
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(client, kWhite);
  if (!bitmap && icon) {
    RECT picture;
    ::GetWindowRect(GetDlgItem(IDC_ZWUTL_ABOUTPICTURE), &picture);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&picture), 2);
    ZResource host(savedResource, TRUE);
    dc.DrawIcon(picture.left, picture.top, icon);
  } else if (bitmap) {
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    HDC mem = CreateCompatibleDC(dc.m_hDC);
    HGDIOBJ old = SelectObject(mem, bitmap);
    BitBlt(dc.m_hDC, 0, 0, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
  }
}

HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd*, UINT kind) {
  if (kind == CTLCOLOR_EDIT) {
    HBRUSH base = reinterpret_cast<HBRUSH>(Default());
    dc->SetTextColor(0);
    dc->SetBkColor(kWhite);
    return base;
  }
  if (kind == CTLCOLOR_STATIC) {
    dc->SetTextColor(0);
    dc->SetBkColor(kWhite);
  }
  return background;
}

BOOL CAboutDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN) {
    CloseBox();
    return TRUE;
  }
  return CWDialog::PreTranslateMessage(msg);
}

LRESULT CAboutDlg::OnLButtonUp(WPARAM, LPARAM) {
  CloseBox();
  return 0;
}

void CAboutDlg::OnClose() { CloseBox(); }

void CAboutDlg::CloseBox() {
  if (windowLibrary && FadingSystem())
    for (int n = 100; n >= 0; n -= 5) SetTransparent(m_hWnd, 0, static_cast<unsigned char>(n * 255 / 100), LWA_ALPHA);
  if (windowLibrary) FreeLibrary(windowLibrary);
  windowLibrary = nullptr;
  EndDialog(IDOK);
}

void CAboutDlg::OnHelpMoreMenu() {
  unsigned short major = resMajor, minor = resMinor;
  unsigned long language = resLanguage;
  CAboutDlg more(CGNString(appName), major, minor, language, nullptr, nullptr, CGNString(extraText));
  more.buildLine = buildLine;
  more.DoModal();
}

// Context help of the library's dialogs. HTML Help is loaded when first
// needed, so a machine without it only loses the help.
#include "cwdialog.h"

#include <commctrl.h>

#include "afxmod.h"

#include "zwutlmain.h"

IMPLEMENT_DYNAMIC(CWDialog, CDialog)

BEGIN_MESSAGE_MAP(CWDialog, CDialog)
  ON_MESSAGE(WM_CONTEXTMENU, &CWDialog::OnContextMenuMsg)  // void OnContextMenu(CWnd*, CPoint)
  ON_MESSAGE(WM_HELP, &CWDialog::OnHelpMsg)                // BOOL OnHelpInfo(HELPINFO*)
  ON_MESSAGE(WM_COMMANDHELP, &CWDialog::OnCommandHelp)     // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

namespace {

// Control id and help topic pairs, ending in a pair of zeros.
const DWORD kHelpIds[] = {
    3400, 65640,  3401, 65642,  3441, 66693,  3471, 66694,  3455, 66695,  3454, 66696,  3402, 68749,
    3450, 66697,  3451, 66698,  9844, 66699,  9845, 66700,  9847, 134082, 9846, 134083, 3453, 134085,
    3467, 68556,  3458, 68557,  3459, 68558,  3460, 68559,  3461, 68560,  3462, 68561,  3463, 68562,
    3465, 68616,  3435, 68748,  3437, 68747,  3438, 68745,  3436, 68744,  3434, 68743,  1157, 68617,
    1158, 134177, 1160, 68642,  1159, 134209, 3425, 68674,  3426, 68736,  3427, 68737,  3428, 68738,
    3432, 68739,  3429, 68740,  3433, 68741,  3106, 68742,  0,    0};

constexpr UINT kHelpContextMenu = 16;  // HH_TP_HELP_CONTEXTMENU
constexpr UINT kHelpWmHelp = 17;       // HH_TP_HELP_WM_HELP

}  // namespace

HWND ZHtmlHelp(HWND caller, const char* file, UINT command, DWORD_PTR data) {
  using HtmlHelpFn = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);
  static HtmlHelpFn fn = [] {
    HMODULE lib = LoadLibraryA("hhctrl.ocx");
    return lib ? reinterpret_cast<HtmlHelpFn>(GetProcAddress(lib, "HtmlHelpA")) : nullptr;
  }();
  return fn ? fn(caller, file, command, data) : nullptr;
}

CWDialog::CWDialog(const char* templateName, CWnd* parent)
    : CDialog(IS_INTRESOURCE(templateName) ? UINT(UINT_PTR(templateName)) : 0, parent) {}

CWDialog::CWDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CWDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
  return TRUE;
}

INT_PTR CWDialog::DoModalWithLibraryResources(HINSTANCE& saved) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES | ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  saved = AfxGetResourceHandle();
  AfxSetResourceHandle(zwutl::ResourceModule());
  INT_PTR result = CWDialog::DoModal();
  AfxSetResourceHandle(saved);
  return result;
}

const char* CWDialog::WhatsThisPath() const { return zwutl::ControlHelpPath(); }
const DWORD* CWDialog::WhatsThisIds() const { return kHelpIds; }

BOOL CWDialog::OnInitAboutDialog() {
  CDialog::OnInitDialog();
  return TRUE;
}

void CWDialog::OnContextMenu(CWnd* wnd, CPoint point) {
  HWND target = wnd ? wnd->m_hWnd : m_hWnd;
  ::ScreenToClient(target, &point);
  HWND child = ChildWindowFromPointEx(target, point, ContextHelpSkip());
  ZHtmlHelp(child ? child : target, WhatsThisPath(), kHelpContextMenu, DWORD_PTR(WhatsThisIds()));
}

BOOL CWDialog::OnHelpInfo(HELPINFO* info) {
  if (info->iContextType == HELPINFO_WINDOW)
    return ZHtmlHelp(static_cast<HWND>(info->hItemHandle), WhatsThisPath(), kHelpWmHelp,
                     DWORD_PTR(WhatsThisIds())) != nullptr;
  return BOOL(Default());
}

LRESULT CWDialog::OnCommandHelp(WPARAM, LPARAM) { return 1; }

LRESULT CWDialog::OnContextMenuMsg(WPARAM wp, LPARAM lp) {
  // The window is the one clicked: this dialog or one of its children.
  CWnd view;
  view.Attach(reinterpret_cast<HWND>(wp));
  OnContextMenu(&view, CPoint(lp));
  view.Detach();
  return 0;
}

LRESULT CWDialog::OnHelpMsg(WPARAM, LPARAM lp) { return OnHelpInfo(reinterpret_cast<HELPINFO*>(lp)); }

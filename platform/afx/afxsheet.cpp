// Property sheets and pages over comctl32. The sheet's window is caught at
// creation like a dialog's; each page is bound to its object when the
// system sends the page its WM_INITDIALOG, and answers the sheet's PSN_*
// notifications through its virtuals.
#include "afxsheet.h"

#include <optional>

#include "afxmod.h"
#include "afxmodalkeys.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
  ON_MESSAGE(WM_INITDIALOG, &CPropertySheet::OnInitDialogMsg)  // BOOL OnInitDialog()
END_MESSAGE_MAP()

// The dialog procedure of every page: only WM_INITDIALOG, whose lParam is
// the page's structure with the object in lParam.
INT_PTR CALLBACK AfxPageProc(HWND hwnd, UINT msg, WPARAM, LPARAM lp) {
  if (msg != WM_INITDIALOG) return FALSE;
  auto* page = reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lp)->lParam);
  if (!page || !page->SubclassWindow(hwnd)) return TRUE;
  return page->OnInitDialog();
}

CPropertyPage::CPropertyPage(UINT template_id, UINT caption_id) : CDialog(template_id) {
  m_psp.dwSize = sizeof m_psp;
  m_psp.dwFlags = PSP_DEFAULT;
  m_psp.pszTemplate = MAKEINTRESOURCEA(template_id);
  if (caption_id && m_strCaption.LoadString(caption_id)) {
    m_psp.pszTitle = m_strCaption;
    m_psp.dwFlags |= PSP_USETITLE;
  }
}

void CPropertyPage::SetModified(BOOL changed) {
  ::SendMessageA(::GetParent(m_hWnd), changed ? PSM_CHANGED : PSM_UNCHANGED, WPARAM(m_hWnd), 0);
}

BOOL CPropertyPage::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lp);
  switch (hdr->code) {
    case PSN_SETACTIVE:
      *result = OnSetActive() ? 0 : -1;
      break;
    case PSN_KILLACTIVE:
      *result = !OnKillActive();
      break;
    case PSN_APPLY:
      *result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
      break;
    case PSN_RESET:
      OnReset();
      *result = 0;
      break;
    case PSN_QUERYCANCEL:
      *result = !OnQueryCancel();
      break;
    default:
      return CDialog::OnNotify(wp, lp, result);
  }
  // The system reads the answer from the call or from the dialog's slot.
  SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, *result);
  return TRUE;
}

CPropertySheet::CPropertySheet(UINT caption_id, CWnd* parent, UINT select_page) : m_pParentWnd(parent) {
  m_strCaption.LoadString(caption_id);
  m_psh.nStartPage = select_page;
}

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT select_page)
    : m_strCaption(caption), m_pParentWnd(parent) {
  m_psh.nStartPage = select_page;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  auto h = reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
  return dynamic_cast<CPropertyPage*>(FromHandlePermanent(h));
}

int CPropertySheet::GetActiveIndex() const {
  auto h = reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
  for (size_t i = 0; h && i < m_pages.size(); ++i)
    if (m_pages[i]->m_hWnd == h) return int(i);
  return -1;
}

void CPropertySheet::BuildPropPageArray() {
  m_pageArray.clear();
  for (CPropertyPage* page : m_pages) {
    PROPSHEETPAGEA psp = page->m_psp;
    psp.dwSize = sizeof psp;
    psp.hInstance = AfxFindResourceHandle(psp.pszTemplate, RT_DIALOG);
    psp.pfnDlgProc = AfxPageProc;
    psp.lParam = reinterpret_cast<LPARAM>(page);
    m_pageArray.push_back(psp);
  }
}

INT_PTR CPropertySheet::Run(BOOL modeless) {
  BuildPropPageArray();
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  m_psh.dwSize = sizeof m_psh;
  m_psh.dwFlags = (m_psh.dwFlags & ~PSH_MODELESS) | PSH_PROPSHEETPAGE | (modeless ? PSH_MODELESS : 0);
  m_psh.hwndParent = parent ? parent->m_hWnd : nullptr;
  m_psh.hInstance = AfxGetResourceHandle();
  m_psh.pszCaption = m_strCaption;
  m_psh.nPages = UINT(m_pageArray.size());
  m_psh.ppsp = m_pageArray.data();
  m_bModeless = modeless;
  m_bOK = FALSE;
  // A modal sheet runs the system's loop: its keys reach PreTranslateMessage
  // (accelerators, Alt+letter) only through the modal key filter.
  std::optional<afx_internal::ModalKeyScope> keys;
  if (!modeless) keys.emplace(this);
  afx_internal::HookWindowCreate(this);
  INT_PTR result = PropertySheetA(&m_psh);
  afx_internal::UnhookWindowCreate();
  return result;
}

INT_PTR CPropertySheet::DoModal() {
  if (m_pages.empty() || Run(FALSE) < 0) return -1;
  return m_bOK ? IDOK : IDCANCEL;
}

BOOL CPropertySheet::Create(CWnd* parent) {
  if (parent) m_pParentWnd = parent;
  return !m_pages.empty() && Run(TRUE) && m_hWnd;
}

namespace {

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp: the sheet's keys that
// change the page.
bool IsPageKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0) return false;
  return msg.wParam == VK_TAB || msg.wParam == VK_NEXT || msg.wParam == VK_PRIOR;
}

}  // namespace

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
  if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
  // The system's modal loop hands keys to the dialog manager alone, which
  // takes Ctrl+Tab as Tab: the page keys get the sheet's own answer here.
  if (!m_bModeless && !IsPageKey(*msg)) return FALSE;
  return BOOL(SendMessage(PSM_ISDIALOGMESSAGE, 0, LPARAM(msg)));
}

BOOL CPropertySheet::OnCommand(WPARAM wp, LPARAM lp) {
  if (CWnd::OnCommand(wp, lp)) return TRUE;
  if (LOWORD(wp) != IDOK || HIWORD(wp) != BN_CLICKED) return FALSE;
  // The system applies every page; the sheet has ended when no page is
  // current any more.
  Default();
  m_bOK = !SendMessage(PSM_GETCURRENTPAGEHWND);
  return TRUE;
}

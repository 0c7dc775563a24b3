// The folder chooser (see browsedlg.h).
#include "browsedlg.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "afxapp.h"
#include "compactpath.h"
#include "ctlgeom.h"

BEGIN_MESSAGE_MAP(CBrowseDialog, CCommonDialog)
  ON_WM_TIMER()  // void (UINT_PTR)
END_MESSAGE_MAP()

namespace {

CBrowseDialog* g_current = nullptr;

}  // namespace

int CALLBACK BrowseCallbackProc(HWND hwnd, UINT msg, LPARAM lp, LPARAM data) {
  CBrowseDialog* dlg = g_current;
  if (!dlg) return 0;
  if (msg == BFFM_INITIALIZED) {
    // The shell's dialog runs through the object from here on.
    if (!dlg->m_hWnd) dlg->SubclassWindow(hwnd);
    return dlg->OnInitialized(data);
  }
  if (msg == BFFM_SELCHANGED) return dlg->OnSelChanged(reinterpret_cast<LPCITEMIDLIST>(lp));
  return 0;
}

CBrowseDialog::CBrowseDialog(CWnd* parent, const char* startFolder, const char* text, const char* caption,
                             UINT flags)
    : CCommonDialog(parent), m_strStartFolder(startFolder), m_strText(text), m_strCaption(caption) {
  m_bi.hwndOwner = parent ? parent->m_hWnd : nullptr;
  m_bi.pszDisplayName = m_szDisplayName;
  m_bi.ulFlags = flags;
  m_bi.lpfn = BrowseCallbackProc;
  if (m_strStartFolder.IsEmpty()) SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &m_pRoot);
  m_bi.pidlRoot = m_pRoot;
  g_current = this;
}

CBrowseDialog::~CBrowseDialog() {
  if (g_current == this) g_current = nullptr;
  if (m_pRoot) CoTaskMemFree(m_pRoot);
}

INT_PTR CBrowseDialog::DoModal() {
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  if (!m_bi.hwndOwner && parent) m_bi.hwndOwner = parent->m_hWnd;
  m_strSelectedPath.Empty();
  IMalloc* malloc = nullptr;
  SHGetMalloc(&malloc);
  g_current = this;
  LPITEMIDLIST chosen = SHBrowseForFolderA(&m_bi);
  if (chosen) {
    if (SHGetPathFromIDListA(chosen, m_szDisplayName)) m_strSelectedPath = m_szDisplayName;
    if (malloc) malloc->Free(chosen);
  }
  if (m_pRoot && malloc) {
    malloc->Free(m_pRoot);
    m_pRoot = nullptr;
    m_bi.pidlRoot = nullptr;
  }
  if (malloc) malloc->Release();
  return m_strSelectedPath.IsEmpty() ? IDCANCEL : IDOK;
}

int CBrowseDialog::OnInitialized(LPARAM) {
  if (!m_strStartFolder.IsEmpty()) {
    SetSelection(m_strStartFolder);
    // Some shells take a selection only after their own start-up: the
    // request is repeated a few times until the folder shows as selected.
    if (!m_bStartSelected) {
      m_nSelectTries = kSelectTries;
      SetTimer(kSelectTimer, kSelectDelay);
    }
  }
  if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
  if (!m_strText.IsEmpty()) SetDlgItemText(kText, m_strText);
  if (GetDlgItem(kTree) && (m_nRows != -1 || m_nWidth != -1)) ApplyTreeSize();
  else WidenStatics();
  return 0;
}

void CBrowseDialog::OnTimer(UINT_PTR id) {
  if (id != kSelectTimer) return CCommonDialog::OnTimer(id);
  if (m_bStartSelected || --m_nSelectTries < 0) {
    KillTimer(kSelectTimer);
    return;
  }
  SetSelection(m_strStartFolder);
}

int CBrowseDialog::OnSelChanged(LPCITEMIDLIST item) {
  char path[MAX_PATH] = "";
  if (!item || !SHGetPathFromIDListA(item, path)) return 0;
  if (!lstrcmpiA(path, m_strStartFolder)) m_bStartSelected = TRUE;
  CString shown = CompactPath(GetDlgItem(kStatus), path);
  if (shown.GetLength() < int(sizeof path)) lstrcpynA(path, shown, sizeof path);
  SetStatusText(path);
  return 0;
}

void CBrowseDialog::SetTreeSize(int rows, int width) {
  m_nRows = rows;
  m_nWidth = width;
  if (m_hWnd) ApplyTreeSize();
}

void CBrowseDialog::WidenStatics() {
  RECT client;
  GetClientRect(&client);
  for (int id : {kText, kStatus}) {
    HWND ctrl = GetDlgItem(id);
    if (!ctrl) continue;
    RECT rc = WindowRectIn(ctrl, m_hWnd);
    ::SetWindowPos(ctrl, nullptr, 0, 0, client.right - 2 * rc.left, rc.bottom - rc.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CBrowseDialog::ApplyTreeSize() {
  HWND tree = GetDlgItem(kTree);
  if (!m_hWnd || !tree || (m_nRows == -1 && m_nWidth == -1)) return;
  if (!m_nItemHeight) {
    RECT item{};
    auto root = reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    // The item goes in where the rectangle comes back.
    memcpy(&item, &root, sizeof root);
    if (root && ::SendMessageA(tree, TVM_GETITEMRECT, FALSE, LPARAM(&item))) {
      m_nItemHeight = item.bottom - item.top;
      m_nTreeWidth = item.right - item.left;
    }
    if (m_nItemHeight <= 0) return;
    RECT client;
    ::GetClientRect(tree, &client);
    m_nVisibleRows = client.bottom / m_nItemHeight;
  }
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  int width = m_nWidth == -1 ? m_nTreeWidth : m_nWidth;
  if (width >= (work.right - work.left) / 3) width = (work.right - work.left) / 3;
  width = std::max(width, m_nTreeWidth);
  int rows = m_nRows == -1 ? m_nVisibleRows : m_nRows;
  rows = std::min(rows, MulDiv(work.bottom - work.top, 2, 3 * m_nItemHeight));
  rows = std::max(rows, m_nVisibleRows);
  ::SetWindowPos(tree, nullptr, 0, 0, width, m_nItemHeight * rows, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  RECT window, treeRect, ok;
  GetWindowRect(&window);
  ::GetWindowRect(tree, &treeRect);
  ::GetWindowRect(GetDlgItem(IDOK), &ok);
  const int m = treeRect.left - window.left;
  SetWindowPos(nullptr, 0, 0, treeRect.right + m - window.left, treeRect.bottom + (ok.bottom - ok.top) + 2 * m - window.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A shell dialog that lays itself out on resizing has stretched the tree
  // with it: the tree gets its size back.
  ::SetWindowPos(tree, nullptr, 0, 0, width, m_nItemHeight * rows, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  WidenStatics();
  // Cancel, then OK to its left, under the tree and right-aligned with it.
  RECT treeClient = WindowRectIn(tree, m_hWnd);
  int right = treeClient.right;
  for (int id : {IDCANCEL, IDOK}) {
    HWND button = GetDlgItem(id);
    if (!button) continue;
    RECT b = WindowRectIn(button, m_hWnd);
    const int w = b.right - b.left;
    ::SetWindowPos(button, nullptr, right - w, treeClient.bottom + m, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    right -= w + m;
  }
}

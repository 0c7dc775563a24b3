// The pick list dialogs (see picklist.h). The list box uses the font
// table's fixed-pitch font, or the stock one while the application has no
// symbol session (before its main window exists).
#include "picklist.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "appsessions.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "osconfig.h"
#include "ctlgeom.h"
#include "symfonts.h"
#include "symsession.h"
#include "zfcentlst.h"
#include "zfcvalue.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CPickListDlg, CZQUserWDialog)
  ON_CONTROL(LBN_SELCHANGE, IDC_PICK_LIST, &CPickListDlg::OnSelChange)  // void ()
  ON_CONTROL(LBN_DBLCLK, IDC_PICK_LIST, &CPickListDlg::OnDblClk)        // void ()
  ON_WM_SIZE()                                                          // void (UINT, int, int)
  ON_MESSAGE(WM_SIZING, &CPickListDlg::OnSizing)                        // LRESULT (WPARAM, RECT*)
END_MESSAGE_MAP()

namespace {

constexpr char kSizeKey[] = "PickListSize";
constexpr char kSection[] = "Desktop";
// Space between OK and Cancel, and the smallest list height.
constexpr int kButtonGap = 10;
constexpr int kMinListHeight = 20;

// The user's ini file: the default session's, else the application's profile.
CGNString UserIniPath(CAppSessions* app) {
  CAppAdapter* session = app->GetDefaultSession();
  if (session && session->GetWorkspace()) return session->GetWorkspace()->GetUserIniPath();
  return CGNString(static_cast<const char*>(app->GetProfileName()));
}

}  // namespace

CPickListDlg::CPickListDlg(CWnd* parent) : CZQUserWDialog(IDD_PICK_LIST, parent), m_hOldCursor(GetCursor()) {}

CPickListDlg::~CPickListDlg() { SetCursor(m_hOldCursor); }

BOOL CPickListDlg::OnInitDialog() {
  CZQUserWDialog::OnInitDialog();
  HWND list = GetDlgItem(IDC_PICK_LIST);
  RECT client, rc, ok;
  GetClientRect(&client);
  rc = WindowRectIn(list, m_hWnd);
  m_nLeftMargin = rc.left;
  m_nTop = rc.top;
  m_nBottomMargin = client.bottom - rc.bottom;
  ::GetWindowRect(GetDlgItem(IDOK), &ok);
  m_nButtonWidth = ok.right - ok.left;
  m_nButtonHeight = ok.bottom - ok.top;

  if (CAppSessions* app = GetAppSessions()) {
    CGNString size;
    app->GetPreferenceSet()->GetPreferenceValue(kSizeKey, size, "0", kSection, UserIniPath(app));
    int x, y, w, h;
    char extra;
    if (sscanf(size, "%d;%d;%d;%d%c", &x, &y, &w, &h, &extra) == 4)
      SetWindowPos(nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  m_list.SubclassWindow(list);
  HFONT font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
  CAppSessions* app = GetAppSessions();
  if (CUsrSymbolSession* session = app ? app->GetSymbolSession() : nullptr)
    if (session->GetFontTable() && session->GetFontTable()->GetFixedFont())
      font = session->GetFontTable()->GetFixedFont();
  m_list.SetFont(font);

  CClientDC dc(list);
  HGDIOBJ old = dc.SelectObject(font);
  int extent = 0;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    CGNString text;
    GetItemText(i, text);
    m_list.AddString(text);
    // A line break counts as one character of the line.
    std::string measured(static_cast<const char*>(text));
    for (size_t at; (at = measured.find("\r\n")) != std::string::npos;) measured.replace(at, 2, "@");
    for (char& c : measured)
      if (c == '\n') c = '@';
    RECT r{0, 0, 1, 1};
    dc.DrawText(measured.c_str(), &r, DT_CALCRECT);
    extent = std::max(extent, int(r.right - r.left));
  }
  dc.SelectObject(old);
  m_list.SetHorizontalExtent(extent);
  if (count == 0) ::EnableWindow(GetDlgItem(IDOK), FALSE);
  else m_list.SetCurSel(0);
  return TRUE;
}

void CPickListDlg::OnSelChange() { ::EnableWindow(GetDlgItem(IDOK), m_list.GetCurSel() >= 0); }

void CPickListDlg::OnOK() {
  m_nSelected = m_list.GetCurSel() >= 0 ? m_list.GetCurSel() : -1;
  EndDialog(IDOK);
}

void CPickListDlg::OnCancel() {
  m_nSelected = -1;
  EndDialog(IDCANCEL);
}

void CPickListDlg::OnSize(UINT type, int cx, int cy) {
  CZQUserWDialog::OnSize(type, cx, cy);
  if (!m_list.m_hWnd) return;
  GetWindowRect(&m_lastWindow);
  m_list.SetWindowPos(nullptr, m_nLeftMargin, m_nTop, cx - 2 * m_nLeftMargin, cy - m_nTop - m_nBottomMargin,
                      SWP_NOZORDER | SWP_NOACTIVATE);
  const int y = cy - m_nBottomMargin + (m_nBottomMargin - m_nButtonHeight) / 2;
  const int cancelX = cx - m_nLeftMargin - m_nButtonWidth;
  const int okX = cx - m_nLeftMargin - 2 * m_nButtonWidth - kButtonGap;
  // Moving the button on the side the window shrinks from first keeps the
  // two from overlapping while they move.
  const struct {
    int id, x;
  } order[2] = {{m_bShrinking ? IDOK : IDCANCEL, m_bShrinking ? okX : cancelX},
                {m_bShrinking ? IDCANCEL : IDOK, m_bShrinking ? cancelX : okX}};
  for (const auto& b : order)
    ::SetWindowPos(GetDlgItem(b.id), nullptr, b.x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (CAppSessions* app = GetAppSessions()) {
    char size[64];
    snprintf(size, sizeof size, "%i;%i;%i;%i", int(m_lastWindow.left), int(m_lastWindow.top),
             int(m_lastWindow.right - m_lastWindow.left), int(m_lastWindow.bottom - m_lastWindow.top));
    app->GetPreferenceSet()->SetPreferenceValue(kSizeKey, CGNString(size), kSection, UserIniPath(app));
  }
}

LRESULT CPickListDlg::OnSizing(WPARAM, LPARAM lp) {
  auto* proposed = reinterpret_cast<RECT*>(lp);
  RECT client;
  GetClientRect(&client);
  const int width = proposed->right - proposed->left;
  m_bShrinking = width < client.right;
  if (width < 2 * m_nButtonWidth + 2 * m_nLeftMargin + kButtonGap ||
      proposed->bottom - proposed->top < m_nTop + m_nBottomMargin + kMinListHeight) {
    *proposed = m_lastWindow;
    return TRUE;
  }
  return Default();
}

int CEntryPickListDlg::GetItemCount() { return m_pEntries ? m_pEntries->GetCount() : 0; }

void CEntryPickListDlg::GetItemText(int index, CGNString& text) {
  text.Empty();
  if (index >= 0 && index < GetItemCount()) text = m_pEntries->GetItem(index)->GetDescription();
}

BOOL CSQLPickListDlg::OnInitDialog() {
  if (m_pRows && m_pRows->GetCount() > 0) {
    m_nColumns = m_pRows->GetItem(0)->GetCount();
    m_pWidths = new int[size_t(m_nColumns)]();
    for (int c = 0; c < m_nColumns; ++c)
      for (int r = 0; r < m_pRows->GetCount(); ++r) {
        CZQValueList* row = m_pRows->GetItem(r);
        if (c >= row->GetCount()) continue;
        CGNString text;
        row->GetItem(c)->GetDisplayText(text);
        m_pWidths[c] = std::max(m_pWidths[c], int(text.GetLength()));
      }
  }
  return CPickListDlg::OnInitDialog();
}

int CSQLPickListDlg::GetItemCount() { return m_pRows ? m_pRows->GetCount() : 0; }

void CSQLPickListDlg::GetItemText(int index, CGNString& text) {
  text.Empty();
  if (index < 0 || index >= GetItemCount()) return;
  std::string line;
  CZQValueList* row = m_pRows->GetItem(index);
  for (int c = 0; c < row->GetCount(); ++c) {
    CGNString value;
    row->GetItem(c)->GetDisplayText(value);
    line += static_cast<const char*>(value);
    // A longer row than the first pads its extra values with one blank.
    const int length = int(value.GetLength());
    const int width = c < m_nColumns ? m_pWidths[c] : length;
    line.append(size_t(std::max(0, width - length) + 1), ' ');
  }
  text = line.c_str();
}

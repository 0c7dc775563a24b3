// The character menu list dialog (see listmenudlg.h).
#include "listmenudlg.h"

#include <vector>

#include "editfield.h"
#include "symlist.h"
#include "symprefs.h"

namespace {

const char kSection[] = "Menus";

// Every item of the tree, parents before their children.
void CollectItems(CTreeCtrl& tree, HTREEITEM first, std::vector<HTREEITEM>& out) {
  for (HTREEITEM i = first; i; i = tree.GetNextSiblingItem(i)) {
    out.push_back(i);
    CollectItems(tree, tree.GetChildItem(i), out);
  }
}

BOOL IsExpanded(CTreeCtrl& tree, HTREEITEM item) {
  return (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CListMenuDlgEx, CDialog)
  ON_WM_SIZE()  // void (UINT, int, int)
  ON_MESSAGE(WM_GETMINMAXINFO, &CListMenuDlgEx::OnGetMinMaxInfo)  // LRESULT (WPARAM, LPARAM)
  ON_BN_CLICKED(CListMenuDlgEx::kOpenAll, &CListMenuDlgEx::OnOpenAll)  // void ()
  ON_BN_CLICKED(CListMenuDlgEx::kCloseAll, &CListMenuDlgEx::OnCloseAll)  // void ()
  ON_NOTIFY(TVN_ITEMEXPANDEDA, CListMenuDlgEx::kTree, &CListMenuDlgEx::OnItemExpanded)  // void (NMHDR*, LRESULT*)
  ON_NOTIFY(NM_DBLCLK, CListMenuDlgEx::kTree, &CListMenuDlgEx::OnTreeDblClk)  // void (NMHDR*, LRESULT*)
END_MESSAGE_MAP()

CListMenuDlgEx::CListMenuDlgEx(EditField* field, void* root, int option, CWnd* parent)
    : CDialog(IDD, parent), m_pField(field), m_root(root), m_option(option) {}

CListMenuDlgEx::~CListMenuDlgEx() {
  m_tree.Detach();
  delete m_pTable;
}

int CListMenuDlgEx::CountItems(void* first) {
  int n = 0;
  for (void* item = first; item; item = m_pField->GetMenuItemNext(item))
    n += 1 + CountItems(m_pField->GetMenuItemChild(item));
  return n;
}

int CListMenuDlgEx::Fill(void* first, int index, int depth, BOOL open) {
  for (void* item = first; item; item = m_pField->GetMenuItemNext(item)) {
    void* child = m_pField->GetMenuItemChild(item);
    int state = child ? MenuEntryTable::kParent | (open ? MenuEntryTable::kExpanded : MenuEntryTable::kCollapsed)
                      : MenuEntryTable::kLeaf;
    m_pTable->Set(index++, MenuEntryTable::Entry{item, state, depth});
    if (child) index = Fill(child, index, depth + 1, open);
  }
  return index;
}

BOOL CListMenuDlgEx::OnInitDialog() {
  CDialog::OnInitDialog();
  delete m_pTable;
  m_pTable = new MenuEntryTable(CountItems(m_root));
  BOOL open = GetNumberPreference(kSection, "OpenListAtStart", 0) != 0;
  Fill(m_root, 0, 0, open);

  m_tree.Attach(GetDlgItem(kTree));
  std::vector<HTREEITEM> last;  // the item inserted last at each depth
  for (int i = 0; i < m_pTable->GetCount(); ++i) {
    MenuEntryTable::Entry e = m_pTable->Get(i);
    CGNString label;
    m_pField->GetMenuItemLabel(e.item, label);
    HTREEITEM parent = e.depth > 0 && size_t(e.depth) <= last.size() ? last[size_t(e.depth) - 1] : TVI_ROOT;
    HTREEITEM inserted = m_tree.InsertItem(label, 0, 0, parent, TVI_LAST, LPARAM(i));
    last.resize(size_t(e.depth) + 1);
    last[size_t(e.depth)] = inserted;
  }
  std::vector<HTREEITEM> items;
  CollectItems(m_tree, m_tree.GetRootItem(), items);
  for (HTREEITEM item : items)
    if (m_tree.ItemHasChildren(item)) m_tree.SetItemBold(item, TRUE);
  if (open) ExpandAll(TVE_EXPAND);
  if (HTREEITEM first = m_tree.GetRootItem()) m_tree.Select(first, TVGN_FIRSTVISIBLE);

  RECT window;
  GetWindowRect(&window);
  SIZE size{window.right - window.left + 50, window.bottom - window.top};
  m_minTrack = size;
  long width = GetNumberPreference(kSection, "ListMenuWidth", -1);
  long height = GetNumberPreference(kSection, "ListMenuHeight", -1);
  if (width != -1) size.cx = width;
  if (height != -1) size.cy = height;
  SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);

  SetWindowText(m_pField->GetNameBuffer());
  HMENU system = GetSystemMenu(m_hWnd, FALSE);
  EnableMenuItem(system, SC_MINIMIZE, MF_BYCOMMAND | MF_GRAYED);
  EnableMenuItem(system, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
  Place();

  Layout(TRUE);
  // The tree control selects its first item when it gets the focus; the
  // list starts with nothing chosen. The focus is set here, so the dialog
  // manager is told to leave it.
  m_tree.SetFocus();
  m_tree.SelectItem(nullptr);
  UpdateButtons();
  return FALSE;
}

void CListMenuDlgEx::Place() {
  long position = GetNumberPreference(kSection, "ListPosition", kCentreOwner);
  if (position == kCentreOwner || position == kCentreScreen) {
    HWND over =
        position == kCentreOwner && ::GetWindow(m_hWnd, GW_OWNER) ? ::GetWindow(m_hWnd, GW_OWNER) : GetDesktopWindow();
    RECT o, d;
    ::GetWindowRect(over, &o);
    GetWindowRect(&d);
    int x = (o.left + o.right - (d.right - d.left)) / 2, y = (o.top + o.bottom - (d.bottom - d.top)) / 2;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return;
  }
  RECT button = m_pField->GetThirdArea();
  POINT scroll = m_pField->GetParent() ? m_pField->GetParent()->GetScrollPosition() : POINT{};
  OffsetRect(&button, -scroll.x, -scroll.y);
  RECT d;
  GetWindowRect(&d);
  POINT p{position == kBelowRight  ? button.right - (d.right - d.left)
          : position == kBelowLeft ? button.left
                                   : 0,
          button.bottom + 2};
  ClientToScreen(m_pField->GetNotifyWindow(), &p);
  SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CListMenuDlgEx::Layout(BOOL first) {
  HWND ok = GetDlgItem(IDOK);
  if (!ok || !m_tree.m_hWnd) return;
  RECT client, button;
  GetClientRect(&client);
  ::GetWindowRect(ok, &button);
  int w = client.right, h = client.bottom;
  int b = button.right - button.left + (first ? 11 : 0), bh = button.bottom - button.top;
  m_tree.MoveWindow(RECT{5, 5, w - 5, h - bh - 10});
  int gap = (w - 4 * b) / 5;
  const int ids[] = {kOpenAll, kCloseAll, IDOK, IDCANCEL};
  for (int i = 0; i < 4; ++i) ::MoveWindow(GetDlgItem(ids[i]), (i + 1) * gap + i * b, h - bh - 5, b, bh, FALSE);
  Invalidate();
}

void CListMenuDlgEx::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  Layout(FALSE);
}

LRESULT CListMenuDlgEx::OnGetMinMaxInfo(WPARAM, LPARAM lp) {
  auto* info = reinterpret_cast<MINMAXINFO*>(lp);
  info->ptMinTrackSize = POINT{m_minTrack.cx, m_minTrack.cy};
  return 0;
}

void CListMenuDlgEx::ExpandAll(UINT code) {
  std::vector<HTREEITEM> items;
  CollectItems(m_tree, m_tree.GetRootItem(), items);
  for (HTREEITEM item : items)
    if (m_tree.ItemHasChildren(item)) m_tree.Expand(item, code);
}

void CListMenuDlgEx::UpdateButtons() {
  std::vector<HTREEITEM> items;
  CollectItems(m_tree, m_tree.GetRootItem(), items);
  BOOL collapsed = FALSE, expanded = FALSE;
  for (HTREEITEM item : items) {
    if (!m_tree.ItemHasChildren(item)) continue;
    (IsExpanded(m_tree, item) ? expanded : collapsed) = TRUE;
  }
  ::EnableWindow(GetDlgItem(IDOK), m_tree.GetSelectedItem() != nullptr);
  ::EnableWindow(GetDlgItem(kOpenAll), collapsed);
  ::EnableWindow(GetDlgItem(kCloseAll), expanded);
  ::EnableWindow(GetDlgItem(IDCANCEL), TRUE);
}

void CListMenuDlgEx::OnOpenAll() {
  ExpandAll(TVE_EXPAND);
  UpdateButtons();
}

void CListMenuDlgEx::OnCloseAll() {
  ExpandAll(TVE_COLLAPSE);
  UpdateButtons();
}

void CListMenuDlgEx::OnItemExpanded(NMHDR*, LRESULT* result) {
  *result = 0;
  UpdateButtons();
}

void CListMenuDlgEx::OnTreeDblClk(NMHDR*, LRESULT* result) {
  *result = 0;
  HTREEITEM selected = m_tree.GetSelectedItem();
  if (selected && !m_tree.ItemHasChildren(selected)) PostMessage(WM_COMMAND, IDOK);
  UpdateButtons();
}

void CListMenuDlgEx::OnOK() {
  HTREEITEM selected = m_tree.GetSelectedItem();
  if (!selected) return;
  if (m_tree.ItemHasChildren(selected)) {
    m_tree.Expand(selected, TVE_TOGGLE);
    UpdateButtons();
    return;
  }
  SaveSize();
  m_pField->OnMenuPick(m_pTable->Get(int(m_tree.GetItemData(selected))).item);
  EndDialog(IDOK);
}

void CListMenuDlgEx::OnCancel() {
  SaveSize();
  EndDialog(IDCANCEL);
}

void CListMenuDlgEx::SaveSize() {
  RECT r;
  GetWindowRect(&r);
  SetNumberPreference(kSection, "ListMenuWidth", r.right - r.left);
  SetNumberPreference(kSection, "ListMenuHeight", r.bottom - r.top);
}

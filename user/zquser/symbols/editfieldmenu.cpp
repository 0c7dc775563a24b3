// EditField character menu: the popup menu built from the field's menu
// items (in columns that fit the screen, kept clear of the field), or the
// list dialog when the user asks for it, the menu is large or the popup
// would not fit; and the value a chosen item puts into the text.
#include <algorithm>

#include "afxmenu.h"
#include "afxwnd.h"
#include "editfield.h"
#include "listmenudlg.h"
#include "symfonts.h"
#include "symlist.h"
#include "zfcmsgcat.h"
#include "zfcstrct.h"

namespace {

// The message shown when a popup menu cannot be built.
const int kMenuLoadError = 1950;

int RectWidth(const RECT& r) { return r.right - r.left; }
int RectHeight(const RECT& r) { return r.bottom - r.top; }
LONG Area(const RECT& r) { return RectWidth(r) * RectHeight(r); }

}  // namespace

int EditField::CountLeaves(void* first) {
  int n = 0;
  for (void* item = first; item; item = GetMenuItemNext(item)) {
    void* child = GetMenuItemChild(item);
    n += child ? CountLeaves(child) : 1;
  }
  return n;
}

int EditField::CountLevels(void* first) {
  int deepest = 0;
  for (void* item = first; item; item = GetMenuItemNext(item))
    if (void* child = GetMenuItemChild(item)) deepest = std::max(deepest, CountLevels(child));
  return first ? deepest + 1 : 0;
}

void EditField::RepaintMenuButton(HWND window) {
  RECT r = GetThirdArea();
  if (!window || IsRectEmpty(&r)) return;
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  OffsetRect(&r, -scroll.x, -scroll.y);
  ::InvalidateRect(window, &r, FALSE);
  ::UpdateWindow(window);
}

void EditField::OnMenuButton(HWND window, int x, int y) {
  if (m_readOnly || m_textEditorOpen) {
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  if (!m_dropDown) {
    s_menuPushed = TRUE;
    RepaintMenuButton(window);
  }
  s_pMenuField = this;
  void* root = GetMenuRoot();
  if (!root) {
    if (HWND notify = GetNotifyWindow()) SendMessageA(notify, WM_FIELD_NO_MENU, 0, 1);
    s_menuPushed = FALSE;
    RepaintMenuButton(window);
    return;
  }
  const SymbolOptions& options = GetOptions();
  BOOL popup =
      options.charMenuMethod == 1 || (options.charMenuMethod == 3 && CountLeaves(root) <= options.charMenuSecond &&
                                      CountLevels(root) <= options.charMenuFirst);
  if (popup)
    ShowPopupMenu(window, root, x, y);
  else
    OpenListMenu(root);
}

RECT EditField::GetWorkArea() {
  RECT w{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &w, 0))
    w = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return w;
}

int EditField::EstimateMenuWidth(HWND window, void* first, int rows) {
  rows = std::max(rows, 1);
  HDC dc = ::GetDC(window);
  HGDIOBJ old = SelectObject(dc, GetFontTable()->GetFont(1));
  int gap = GetSystemMetrics(SM_CXMENUCHECK) + 5, column = 0, sum = 0, i = 0;
  for (void* item = first; item; item = GetMenuItemNext(item), ++i) {
    CGNString label;
    if (!GetMenuItemLabel(item, label)) label = "?";
    SIZE size{};
    GetTextExtentPoint32A(dc, label, int(label.GetLength()), &size);
    column = std::max(column, int(size.cx));
    if (i > 0 && i % rows == 0) {
      sum += column + 2 * gap;
      column = 0;
    }
  }
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return sum;
}

int EditField::PlacePopupMenu(HWND window, void* first, int x, int y, int& rows) {
  int h = std::max(1, GetSystemMetrics(SM_CYMENU));
  RECT w = GetWorkArea(), a = w;
  int flags = 0;
  if (RectHeight(w) - y < y)
    flags = TPM_BOTTOMALIGN, a.bottom = y;
  else
    a.top = y;
  if (RectWidth(w) - x < x)
    a.right = x;
  else
    flags |= TPM_RIGHTALIGN, a.left = x;
  rows = RectHeight(a) / h;
  int estimate = EstimateMenuWidth(window, first, rows);
  if (RectWidth(a) / 2 < estimate) {
    if (LONG(RectWidth(w)) * RectHeight(a) > LONG(RectWidth(a)) * RectHeight(w)) {
      flags = (flags & ~TPM_RIGHTALIGN) | TPM_CENTERALIGN;
      a.left = w.left, a.right = w.right;
    } else {
      flags = (flags & ~TPM_BOTTOMALIGN) | TPM_VCENTERALIGN;
      a.top = w.top, a.bottom = w.bottom;
      rows = RectHeight(w) / h;
      estimate = EstimateMenuWidth(window, first, rows);
    }
    if (3 * RectWidth(a) / 4 < estimate) return rows = -1;
  }
  for (void* item = first; item; item = GetMenuItemNext(item)) {
    void* child = GetMenuItemChild(item);
    int childRows = 0;
    if (child && PlacePopupMenu(window, child, x, y, childRows) == -1) return rows = -1;
  }
  return flags;
}

BOOL EditField::GetMenuExcludeRect(int flags, POINT p, RECT& rect) {
  RECT w = GetWorkArea();
  RECT left = w, right = w, top = w, bottom = w;
  left.left = p.x;
  right.right = p.x;
  top.top = p.y;
  bottom.bottom = p.y;
  auto smaller = [](const RECT& a, const RECT& b) { return Area(a) < Area(b) ? a : b; };
  switch (flags) {
    case 0:
      rect = smaller(left, bottom);
      break;
    case TPM_CENTERALIGN:
      rect = bottom;
      break;
    case TPM_RIGHTALIGN:
      rect = smaller(right, bottom);
      break;
    case TPM_VCENTERALIGN:
      rect = left;
      break;
    case TPM_VCENTERALIGN | TPM_RIGHTALIGN:
      rect = right;
      break;
    case TPM_BOTTOMALIGN:
      rect = smaller(left, top);
      break;
    case TPM_BOTTOMALIGN | TPM_CENTERALIGN:
      rect = top;
      break;
    case TPM_BOTTOMALIGN | TPM_RIGHTALIGN:
      rect = smaller(right, top);
      break;
    default:
      rect = RECT{};
      return FALSE;
  }
  return TRUE;
}

BOOL EditField::BuildPopupMenu(HMENU menu, void* first) {
  if (!first || !m_pCommandMap) return FALSE;
  int i = 0;
  for (void* item = first; item; item = GetMenuItemNext(item), ++i) {
    CGNString label;
    if (!GetMenuItemLabel(item, label)) label = "?";
    UINT flags = MF_STRING | (i > 0 && i % std::max(1, s_itemsPerColumn) == 0 ? MF_MENUBARBREAK : 0);
    if (void* child = GetMenuItemChild(item)) {
      HMENU sub = CreatePopupMenu();
      if (!sub) return FALSE;
      if (!BuildPopupMenu(sub, child) || !AppendMenuA(menu, flags | MF_POPUP, UINT_PTR(sub), label)) {
        DestroyMenu(sub);
        return FALSE;
      }
    } else {
      int id = m_pCommandMap->AddEntry(item, 0);
      if (id == 0 || !AppendMenuA(menu, flags, UINT_PTR(id), label)) return FALSE;
    }
  }
  return TRUE;
}

void EditField::ShowPopupMenu(HWND window, void* root, int x, int y) {
  int leaves = CountLeaves(root);
  if (leaves == 0) {
    s_menuPushed = FALSE;
    RepaintField(window);
    return;
  }
  POINT scroll = m_pParent ? m_pParent->GetScrollPosition() : POINT{};
  POINT p{x - scroll.x, y - scroll.y};
  ClientToScreen(window, &p);
  int saved = s_itemsPerColumn, rows = 0;
  HWND parent = ::GetParent(window) ? ::GetParent(window) : window;
  int flags = PlacePopupMenu(parent, root, p.x, p.y, rows);
  if (flags == -1) {
    OpenListMenu(root);
    return;
  }
  RECT exclude{};
  GetMenuExcludeRect(flags, p, exclude);
  s_itemsPerColumn = std::max(rows, 1);
  CMenu menu;
  menu.CreatePopupMenu();
  delete m_pCommandMap;
  // Ids start at 1: 0 is what a menu closed without a choice answers.
  m_pCommandMap = new MenuCommandMap(1, leaves);
  BOOL built = BuildPopupMenu(menu, root);
  s_itemsPerColumn = saved;
  if (!built) {
    CZQStatusStruct status;
    status.SetMessageType(ZQRETURN_ERROR);
    status.SetMessageNum(kMenuLoadError);
    CGNString text;
    GetMessageTextByNumber(GetMessageCatalog(), text, kMenuLoadError);
    status.SetMessageText(text);
    text.Empty();
    status.FormatText(text);
    MessageBoxA(nullptr, text, nullptr, MB_ICONHAND);
    s_menuPushed = FALSE;
    menu.DestroyMenu();
    RepaintField(window);
    return;
  }
  s_openMenu = menu;
  if (!s_pEditor) CreateFieldEditor();
  HWND editor = GetEditorHandle();
  if (editor) ::SetFocus(editor);
  menu.TrackPopupMenuEx(UINT(flags), p.x, p.y, editor ? editor : window, &exclude);
  s_openMenu = nullptr;
  menu.DestroyMenu();
  s_menuPushed = FALSE;
  RECT button = GetThirdArea();
  OffsetRect(&button, -scroll.x, -scroll.y);
  ::InvalidateRect(window, &button, FALSE);
}

void EditField::CloseMenus() {
  if (s_openMenu) EndMenu();
}

void EditField::OpenListMenu(void* root) {
  CListMenuDlgEx dialog(this, root, GetOptions().expandMenus, CWnd::FromHandlePermanent(GetActiveWindow()));
  if (dialog.DoModal() == IDCANCEL && s_menuPushed) {
    s_menuPushed = FALSE;
    RepaintMenuButton(GetHostWindow());
  }
}

void EditField::OpenMenuFromKeyboard(HWND window) {
  if (m_replaceMode && GetEditorHandle()) SendMessageA(GetEditorHandle(), EM_SETSEL, 0, -1);
  RECT r = m_dropDown ? GetDataArea() : GetThirdArea();
  OnMenuButton(window, r.right, r.bottom);
  if (s_menuPushed) {
    s_menuPushed = FALSE;
    RepaintMenuButton(window);
  }
}

void EditField::InsertPickBlank(HWND editor) {
  DWORD start = 0, end = 0;
  SendMessageA(editor, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  if (m_replaceMode || start != end || GetWindowTextLengthA(editor) == 0) return;
  if (m_rows > 1) {
    int line = int(SendMessageA(editor, EM_LINEFROMCHAR, WPARAM(start), 0));
    char buffer[256] = {};
    *reinterpret_cast<WORD*>(buffer) = WORD(sizeof buffer - 1);
    int n = int(SendMessageA(editor, EM_GETLINE, WPARAM(line), LPARAM(buffer)));
    // A rich editor hands out the line's break too: only text counts.
    while (n > 0 && (buffer[n - 1] == '\r' || buffer[n - 1] == '\n')) --n;
    if (n <= 0) return;
  }
  SendMessageA(editor, EM_REPLACESEL, FALSE, LPARAM(" "));
}

void EditField::OnMenuPick(void* item) {
  if (!item) return;
  s_menuPushed = FALSE;
  RepaintField(GetHostWindow());
  if (HWND editor = GetEditorHandle()) {
    InsertPickBlank(editor);
    CGNString value;
    if (GetMenuItemValue(item, value))
      SendMessageA(editor, EM_REPLACESEL, FALSE, LPARAM(static_cast<const char*>(value)));
  }
  if (HWND notify = GetNotifyWindow()) SendMessageA(notify, WM_FIELD_MENU_VALUE, 0, LPARAM(this));
}

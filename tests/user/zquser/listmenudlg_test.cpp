// The character menu list dialog run modally over a form window: its
// entries and tree, the Open All and Close All buttons, OK on a submenu and
// on a leaf, the placement and size preferences of section "Menus" and
// the button layout.
#include "listmenudlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxapp.h"
#include "fieldhost.h"
#include "osconfig.h"

namespace listmenudlgtest {

using fieldhost::MenuField;

const char kTreeMenu[] = "item A=a\nsubmenu B\nitem B1=b1\nsubmenu B2\nitem B21=b21\nend\nend\nitem C=c\n";

class ListMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.m_strProfileName = fieldhost::TempPath("zqlistmenu.ini").c_str();
    DeleteFileA(app.m_strProfileName);
    field = host.Add("Colour", RECT{40, 40, 340, 64}, 1);
    field->SetMenuButton(TRUE, FALSE);
    field->SetMenu(menu.Get());
  }
  void TearDown() override { DeleteFileA(app.m_strProfileName); }
  void SetPreference(const char* key, const char* value) {
    OSSetConfig(CGNString(value), CGNString("Menus"), CGNString(key), CGNString(app.m_strProfileName));
  }
  long Preference(const char* key) {
    long value = 0;
    OSGetConfig(value, -99, CGNString("Menus"), CGNString(key), CGNString(app.m_strProfileName));
    return value;
  }
  // Runs the dialog; `step` acts on it (true: done) once it is up.
  INT_PTR Run(const std::function<bool(CListMenuDlgEx&)>& step) {
    CListMenuDlgEx dialog(field, field->GetMenuRoot(), 0, host.view);
    fieldhost::ModalStep modal([&] { return dialog.m_hWnd && IsWindowVisible(dialog.m_hWnd) && step(dialog); });
    return dialog.DoModal();
  }
  static BOOL Enabled(CListMenuDlgEx& d, int id) { return IsWindowEnabled(d.GetDlgItem(id)); }
  static HTREEITEM Find(CTreeCtrl& tree, HTREEITEM first, const char* text) {
    for (HTREEITEM i = first; i; i = tree.GetNextSiblingItem(i)) {
      if (std::string(tree.GetItemText(i)) == text) return i;
      if (HTREEITEM found = Find(tree, tree.GetChildItem(i), text)) return found;
    }
    return nullptr;
  }

  CWinApp app;
  fieldhost::FieldHost host;
  fieldhost::MenuBuilder menu{kTreeMenu};
  MenuField* field = nullptr;
};

TEST_F(ListMenuTest, EntriesInPreOrderBoldParentsAndTheAllButtons) {
  for (bool open : {false, true}) {
    SCOPED_TRACE(open);
    SetPreference("OpenListAtStart", open ? "1" : "0");
    std::vector<std::pair<int, int>> entries;
    std::vector<std::string> roots;
    bool boldB = false, boldA = true, openAll = false, closeAll = false, ok = true;
    bool afterOpenAll[2] = {}, afterCloseAll[2] = {};
    std::string caption;
    Run([&](CListMenuDlgEx& d) {
      const MenuEntryTable* table = d.GetEntryTable();
      for (int i = 0; i < table->GetCount(); ++i) entries.push_back({table->Get(i).state, table->Get(i).depth});
      CTreeCtrl& tree = d.GetTree();
      for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
        roots.push_back(std::string(tree.GetItemText(i)));
      boldA = tree.IsItemBold(Find(tree, tree.GetRootItem(), "A"));
      boldB = tree.IsItemBold(Find(tree, tree.GetRootItem(), "B"));
      openAll = Enabled(d, CListMenuDlgEx::kOpenAll);
      closeAll = Enabled(d, CListMenuDlgEx::kCloseAll);
      ok = Enabled(d, IDOK);
      caption = std::string(d.GetWindowText());
      d.SendMessage(WM_COMMAND, CListMenuDlgEx::kOpenAll);
      afterOpenAll[0] = Enabled(d, CListMenuDlgEx::kOpenAll), afterOpenAll[1] = Enabled(d, CListMenuDlgEx::kCloseAll);
      d.SendMessage(WM_COMMAND, CListMenuDlgEx::kCloseAll);
      afterCloseAll[0] = Enabled(d, CListMenuDlgEx::kOpenAll), afterCloseAll[1] = Enabled(d, CListMenuDlgEx::kCloseAll);
      d.PostMessage(WM_COMMAND, IDCANCEL);
      return true;
    });
    int parent = open ? 17 : 33;
    EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{{2, 0}, {parent, 0}, {2, 1}, {parent, 1}, {2, 2}, {2, 0}}));
    EXPECT_EQ(roots, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(boldB);
    EXPECT_FALSE(boldA);
    EXPECT_EQ(caption, "Colour");
    EXPECT_EQ(openAll, !open);
    EXPECT_EQ(closeAll, open);
    EXPECT_FALSE(ok);  // nothing selected
    EXPECT_FALSE(afterOpenAll[0]);
    EXPECT_TRUE(afterOpenAll[1]);
    EXPECT_TRUE(afterCloseAll[0]);
    EXPECT_FALSE(afterCloseAll[1]);
  }
}

TEST_F(ListMenuTest, OkTogglesASubmenuAndPicksALeaf) {
  field->SetText("abc");
  host.root->ActivateSymbol(*host.view, field);
  host.view->got.clear();
  bool expanded = false, stillOpen = false;
  INT_PTR result = Run([&](CListMenuDlgEx& d) {
    CTreeCtrl& tree = d.GetTree();
    HTREEITEM b = Find(tree, tree.GetRootItem(), "B");
    tree.SelectItem(b);
    d.SendMessage(WM_COMMAND, IDOK);
    expanded = (tree.GetItemState(b, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    stillOpen = IsWindowVisible(d.m_hWnd);
    tree.SelectItem(Find(tree, tree.GetRootItem(), "B1"));
    d.PostMessage(WM_COMMAND, IDOK);
    return true;
  });
  EXPECT_TRUE(expanded);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(fieldhost::TextOf(host.Editor()), "abc b1");
  EXPECT_EQ(host.view->Count(WM_FIELD_MENU_VALUE), 1);
}

TEST_F(ListMenuTest, ListPositionPlacesTheDialog) {
  RECT button = field->GetThirdArea();
  POINT bottomLeft{button.left, button.bottom + 2}, bottomRight{button.right, button.bottom + 2},
      formLeft{0, button.bottom + 2};
  ClientToScreen(*host.view, &bottomLeft);
  ClientToScreen(*host.view, &bottomRight);
  ClientToScreen(*host.view, &formLeft);
  RECT owner, desktop;
  GetWindowRect(*host.view, &owner);
  GetWindowRect(GetDesktopWindow(), &desktop);
  static const char* const kPositions[] = {"1", "2", "3", "4", "7"};
  for (const char* position : kPositions) {
    SCOPED_TRACE(position);
    SetPreference("ListPosition", position);
    RECT r{};
    Run([&](CListMenuDlgEx& d) {
      d.GetWindowRect(&r);
      d.PostMessage(WM_COMMAND, IDCANCEL);
      return true;
    });
    int w = r.right - r.left, h = r.bottom - r.top;
    switch (position[0]) {
      case '1':
        EXPECT_EQ(r.left, bottomRight.x - w);
        EXPECT_EQ(r.top, bottomRight.y);
        break;
      case '3':
        EXPECT_EQ(r.left, bottomLeft.x);
        EXPECT_EQ(r.top, bottomLeft.y);
        break;
      case '2':
        EXPECT_EQ(r.left, (owner.left + owner.right - w) / 2);
        EXPECT_EQ(r.top, (owner.top + owner.bottom - h) / 2);
        break;
      case '4':
        EXPECT_EQ(r.left, (desktop.left + desktop.right - w) / 2);
        EXPECT_EQ(r.top, (desktop.top + desktop.bottom - h) / 2);
        break;
      default:
        EXPECT_EQ(r.left, formLeft.x);
        EXPECT_EQ(r.top, formLeft.y);
        break;
    }
  }
}

TEST_F(ListMenuTest, TheSizeIsSavedAndReusedAndButtonsShareTheWidth) {
  SIZE initial{}, minimum{};
  Run([&](CListMenuDlgEx& d) {
    RECT r;
    d.GetWindowRect(&r);
    initial = SIZE{r.right - r.left, r.bottom - r.top};
    MINMAXINFO info{};
    d.SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&info));
    minimum = SIZE{info.ptMinTrackSize.x, info.ptMinTrackSize.y};
    d.SetWindowPos(nullptr, 0, 0, initial.cx + 120, initial.cy + 80, SWP_NOMOVE | SWP_NOZORDER);
    d.PostMessage(WM_COMMAND, IDCANCEL);
    return true;
  });
  EXPECT_EQ(minimum.cx, initial.cx);
  EXPECT_EQ(minimum.cy, initial.cy);
  EXPECT_EQ(Preference("ListMenuWidth"), initial.cx + 120);
  EXPECT_EQ(Preference("ListMenuHeight"), initial.cy + 80);

  SIZE again{};
  std::vector<RECT> buttons;
  RECT client{};
  Run([&](CListMenuDlgEx& d) {
    RECT r;
    d.GetWindowRect(&r);
    again = SIZE{r.right - r.left, r.bottom - r.top};
    d.GetClientRect(&client);
    for (int id : {int(CListMenuDlgEx::kOpenAll), int(CListMenuDlgEx::kCloseAll), IDOK, IDCANCEL}) {
      RECT b;
      GetWindowRect(d.GetDlgItem(id), &b);
      MapWindowPoints(nullptr, d.m_hWnd, reinterpret_cast<POINT*>(&b), 2);
      buttons.push_back(b);
    }
    d.PostMessage(WM_COMMAND, IDCANCEL);
    return true;
  });
  EXPECT_EQ(again.cx, initial.cx + 120);
  EXPECT_EQ(again.cy, initial.cy + 80);
  ASSERT_EQ(buttons.size(), 4u);
  int b = buttons[2].right - buttons[2].left, bh = buttons[2].bottom - buttons[2].top;
  int gap = (client.right - 4 * b) / 5;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(buttons[size_t(i)].left, (i + 1) * gap + i * b);
    EXPECT_EQ(buttons[size_t(i)].top, client.bottom - bh - 5);
    EXPECT_EQ(buttons[size_t(i)].right - buttons[size_t(i)].left, b);
  }
}

TEST_F(ListMenuTest, ADoubleClickOnALeafPicksItAndAnEmptyMenuOnlyCancels) {
  fieldhost::MenuBuilder flat("item Red=r\nitem Green=g\nitem Blue=b\n");
  field->SetMenu(flat.Get());
  host.root->ActivateSymbol(*host.view, field);
  bool hasChildren = true;
  INT_PTR result = Run([&](CListMenuDlgEx& d) {
    CTreeCtrl& tree = d.GetTree();
    for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i)) hasChildren &= tree.ItemHasChildren(i);
    tree.SelectItem(Find(tree, tree.GetRootItem(), "Green"));
    NMHDR hdr{tree.m_hWnd, UINT_PTR(CListMenuDlgEx::kTree), UINT(NM_DBLCLK)};
    d.SendMessage(WM_NOTIFY, CListMenuDlgEx::kTree, LPARAM(&hdr));
    return true;
  });
  EXPECT_FALSE(hasChildren);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(fieldhost::TextOf(host.Editor()), "g");

  fieldhost::MenuBuilder empty("");
  field->SetMenu(empty.Get());
  bool okEnabled = true, stillOpen = false;
  result = Run([&](CListMenuDlgEx& d) {
    okEnabled = Enabled(d, IDOK);
    d.SendMessage(WM_COMMAND, IDOK);
    stillOpen = IsWindowVisible(d.m_hWnd);
    d.PostMessage(WM_COMMAND, IDCANCEL);
    return true;
  });
  EXPECT_FALSE(okEnabled);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace listmenudlgtest

// The multi-selection tree control driven by the messages a user's mouse and
// keys send: button messages with MK_CONTROL and MK_SHIFT at the items'
// rectangles, key presses with the Shift state set, clicks on a group's
// expand button. The parent window records the notifications it receives.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include "ztreectrl.h"
#include "zwutltest.h"

namespace ztreectrltest {

// Records the notifications that reach it after reflection.
class Parent : public CWnd {
 public:
  struct Note {
    UINT code;
    HTREEITEM item;
    POINT drag;
    WORD key;
  };
  std::vector<Note> notes;

 protected:
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override {
    BOOL reflected = CWnd::OnNotify(wp, lp, result);
    auto* hdr = reinterpret_cast<NMHDR*>(lp);
    Note n{hdr->code, nullptr, {}, 0};
    if (hdr->code == TVN_SELCHANGEDA || hdr->code == TVN_BEGINDRAGA) {
      auto* tv = reinterpret_cast<NMTREEVIEWA*>(lp);
      n.item = tv->itemNew.hItem;
      n.drag = tv->ptDrag;
    }
    if (hdr->code == TVN_KEYDOWN) n.key = reinterpret_cast<NMTVKEYDOWN*>(lp)->wVKey;
    notes.push_back(n);
    return reflected;
  }
};

// Two expanded groups: F (a, b, c) and L (d, e); visible order F a b c L d e.
class TreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "tree host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CRect(0, 0, 300, 300), nullptr, 0));
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                TVS_SHOWSELALWAYS,
                            0, CRect(0, 0, 280, 260), &parent, 77));
    for (const char* group : {"F", "L"}) {
      HTREEITEM g = tree.InsertItem(group, 0, 0, TVI_ROOT, TVI_LAST, LPARAM(group[0]));
      items[group] = g;
      for (const char* child : group[0] == 'F' ? std::vector<const char*>{"a", "b", "c"}
                                               : std::vector<const char*>{"d", "e"})
        items[child] = tree.InsertItem(child, 0, 0, g, TVI_LAST, LPARAM(child[0]));
      tree.Expand(g, TVE_EXPAND);
    }
  }
  void TearDown() override {
    SetShift(false);
    parent.DestroyWindow();
  }

  POINT Centre(const char* name) {
    RECT rc;
    EXPECT_TRUE(tree.GetItemRect(items[name], &rc, TRUE)) << name;
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  void Press(const char* name, UINT flags) {
    POINT p = Centre(name);
    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | flags, MAKELPARAM(p.x, p.y));
  }
  void Release(const char* name, UINT flags) {
    POINT p = Centre(name);
    tree.SendMessage(WM_LBUTTONUP, flags, MAKELPARAM(p.x, p.y));
  }
  // A click on the group's expand button (the control's own handling).
  void ToggleGroup(const char* name) {
    RECT rc;
    tree.GetItemRect(items[name], &rc, FALSE);
    int y = (rc.top + rc.bottom) / 2;
    for (int x = rc.left; x < rc.right; ++x) {
      UINT hit = 0;
      tree.HitTest(CPoint(x, y), &hit);
      if (hit & TVHT_ONITEMBUTTON) {
        tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        return;
      }
    }
    ADD_FAILURE() << "no expand button on " << name;
  }
  static void SetShift(bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
  }
  void Key(UINT vk, bool shift) {
    SetShift(shift);
    tree.SendMessage(WM_KEYDOWN, vk, 1);
    SetShift(false);
  }

  // One step of the small script below:
  //   "a" click, "^a" Ctrl+click, "+a" Shift+click (press and release),
  //   "*F" click F's expand button, "v" / "^" Down / Up, "+v" / "+^" with Shift.
  void Run(const std::string& step) {
    if (step == "v" || step == "^") return Key(step == "v" ? VK_DOWN : VK_UP, false);
    if (step == "+v" || step == "+^") return Key(step == "+v" ? VK_DOWN : VK_UP, true);
    if (step[0] == '*') return ToggleGroup(step.c_str() + 1);
    UINT flags = step[0] == '^' ? MK_CONTROL : step[0] == '+' ? MK_SHIFT : 0;
    std::string name = flags ? step.substr(1) : step;
    Press(name.c_str(), flags);
    Release(name.c_str(), flags);
  }

  std::string Name(HTREEITEM h) {
    for (auto& [name, item] : items)
      if (item == h) return name;
    return h ? "?" : "-";
  }
  // Every selected item of the whole tree, in tree order.
  std::string Selected() {
    std::string out;
    for (HTREEITEM h = tree.GetRootItem(); h; h = tree.GetNextItem(h))
      if (tree.GetItemState(h, TVIS_SELECTED) & TVIS_SELECTED) out += Name(h);
    return out;
  }
  std::string Caret() { return Name(tree.GetSelectedItem()); }

  zwutltest::TestApp app;
  Parent parent;
  ZTreeCtrl tree;
  std::map<std::string, HTREEITEM> items;
};

TEST_F(TreeTest, ClicksAndKeysMakeTheSelection) {
  static const struct {
    std::vector<std::string> steps;
    const char* selected;
    const char* caret;
  } kCases[] = {
      {{"a"}, "a", "a"},
      {{"a", "^c"}, "ac", "c"},
      {{"a", "^c", "^a"}, "c", "a"},
      // Releasing on an item of a multiple selection keeps only that item.
      {{"a", "^c", "c"}, "c", "c"},
      // A group comes with its children.
      {{"L"}, "Lde", "L"},
      // Ctrl on a child takes its group out of the selection.
      {{"L", "^d"}, "e", "d"},
      // Shift extends from the topmost selected item, not the last clicked.
      {{"a", "^d", "+e"}, "abcde", "e"},
      // A range over an expanded group leaves the group node out.
      {{"c", "+d"}, "cd", "d"},
      {{"e", "+b"}, "bcde", "b"},
      // Collapsing a group drops its children from the selection.
      {{"a", "^b", "^d", "*F"}, "d", "d"},
      {{"a", "+v", "+v"}, "abc", "c"},
      {{"a", "+v", "+v", "+^"}, "ab", "b"},
      // Shift+Down at the last visible item changes nothing.
      {{"e", "+v"}, "e", "e"},
      // A plain arrow clears the selection and moves the caret.
      {{"a", "^c", "v"}, "L", "L"},
      {{"e", "v"}, "e", "e"},
  };
  for (const auto& c : kCases) {
    std::string script;
    for (const auto& s : c.steps) script += s + " ";
    SCOPED_TRACE(script);
    tree.ClearSelection();
    tree.Expand(items["F"], TVE_EXPAND);
    tree.Expand(items["L"], TVE_EXPAND);
    for (const auto& s : c.steps) Run(s);
    EXPECT_EQ(c.selected, Selected());
    EXPECT_EQ(c.caret, Caret());
  }
}

TEST_F(TreeTest, GetSelectedCountCountsOnlyVisibleItems) {
  for (const char* s : {"a", "^b", "^d"}) Run(s);
  EXPECT_EQ(3u, tree.GetSelectedCount());
  // Collapsed by a program (no notification): the bits of a and b stay,
  // but hidden items are neither counted nor first.
  tree.Expand(items["F"], TVE_COLLAPSE);
  EXPECT_EQ("abd", Selected());
  EXPECT_EQ(1u, tree.GetSelectedCount());
  EXPECT_EQ(items["d"], tree.GetFirstSelectedItem());
  // The walk after an item goes into collapsed branches.
  EXPECT_EQ(items["a"], tree.GetNextSelectedItem(items["F"]));
  EXPECT_EQ(0, tree.SelectItems(items["a"], items["b"]));
}

TEST_F(TreeTest, TheParentHearsSelectionsAndShiftKeys) {
  // Taking the focus the control makes its first item the caret on its own.
  tree.SetFocus();
  parent.notes.clear();
  for (const char* s : {"a", "^c", "e", "+v"}) Run(s);
  // The control's own caret changes are heard too; what counts is that each
  // click ends with the clicked item and Shift+Down with the key.
  std::vector<std::string> got;
  for (const auto& n : parent.notes) {
    std::string what = n.code == TVN_KEYDOWN ? "key " + std::to_string(n.key)
                       : n.code == TVN_SELCHANGEDA && n.item ? Name(n.item)
                                                               : "";
    if (!what.empty() && (got.empty() || got.back() != what)) got.push_back(what);
  }
  EXPECT_EQ((std::vector<std::string>{"a", "c", "e", "key " + std::to_string(VK_DOWN)}), got);
}

TEST_F(TreeTest, ADragStartsPastTheSystemDragDistance) {
  const int cx = GetSystemMetrics(SM_CXDRAG), cy = GetSystemMetrics(SM_CYDRAG);
  // Offsets from the press: at the limit nothing starts, one pixel past it does.
  const struct {
    int x, y;
    bool drag;
  } kMoves[] = {{cx, cy, false}, {-cx, 0, false}, {cx + 1, 0, true}, {0, cy + 1, true}, {-cx - 1, cy, true}};
  for (const auto& m : kMoves) {
    const int x = m.x, y = m.y;
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    tree.ClearSelection();
    Run("a");
    Run("^c");
    parent.notes.clear();
    Press("c", 0);
    POINT p = Centre("c");
    tree.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x + x, p.y + y));
    bool dragged = false;
    for (const auto& n : parent.notes)
      if (n.code == TVN_BEGINDRAGA) {
        dragged = true;
        EXPECT_EQ(items["c"], n.item);
        EXPECT_EQ(p.x + x, n.drag.x);
        EXPECT_EQ(p.y + y, n.drag.y);
      }
    EXPECT_EQ(m.drag, dragged);
    tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x + x, p.y + y));
    // After a drag the pending click is dropped: the selection stays whole.
    EXPECT_EQ(m.drag ? "ac" : "c", Selected());
  }
}

TEST_F(TreeTest, SelectionCallsWithoutTheMouse) {
  EXPECT_EQ(items["d"], tree.ItemFromData('d', nullptr));
  EXPECT_EQ(nullptr, tree.ItemFromData('a', items["L"]));
  // Depth first, collapsed branches included.
  tree.Expand(items["F"], TVE_COLLAPSE);
  std::string order;
  for (HTREEITEM h = tree.GetRootItem(); h; h = tree.GetNextItem(h)) order += Name(h);
  EXPECT_EQ("FabcLde", order);
  tree.Expand(items["F"], TVE_EXPAND);

  EXPECT_EQ(1, tree.SelectItemEx(items["a"], TRUE));
  EXPECT_EQ(1, tree.SelectItemEx(items["c"], TRUE));
  EXPECT_EQ("ac", Selected());
  EXPECT_EQ(items["a"], tree.GetPrevSelectedItem(items["c"]));
  // On the caret with the keep flag nothing changes.
  EXPECT_EQ(0, tree.SelectItemEx(items["c"], TRUE));
  EXPECT_EQ("ac", Selected());
  EXPECT_EQ("c", Caret());
  EXPECT_EQ(1, tree.SelectItemEx(items["c"], FALSE));
  EXPECT_EQ("-", Caret());

  tree.ClearSelection(TRUE);
  EXPECT_EQ("", Selected());
}

TEST_F(TreeTest, AClickOnTheCaretsLabelEditsItWhenLabelsAreEditable) {
  Run("b");
  EXPECT_EQ(nullptr, tree.GetEditControl()) << "labels not editable yet";
  Run("b");
  EXPECT_EQ(nullptr, tree.GetEditControl());
  SetWindowLongPtrA(tree.m_hWnd, GWL_STYLE, GetWindowLongPtrA(tree.m_hWnd, GWL_STYLE) | TVS_EDITLABELS);
  Run("^d");
  // Not the caret's label, or with Ctrl: a selection click.
  Run("b");
  EXPECT_EQ(nullptr, tree.GetEditControl());
  EXPECT_EQ("b", Selected());
  Press("b", 0);
  EXPECT_NE(nullptr, tree.GetEditControl());
  EXPECT_EQ("b", Caret());
  tree.SendMessage(TVM_ENDEDITLABELNOW, TRUE);
}

}  // namespace ztreectrltest

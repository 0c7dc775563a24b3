// The object picker in a host window, driven by the messages a user's mouse
// and keys send: clicks on tree items, the buttons' commands, drags between
// the trees, the context menu (read while it is open) and label edits. The
// host records what the picker posts to it. Without data the host fills the
// left tree by data exchange; with data the objects come from a stateful
// test server. The data run leaves a screenshot, objectpicker.bmp, in its
// scratch folder (objectpicker.png beside this file is one, converted).
#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "../zqsfc/zfcserverfixture.h"
#include "genlist.h"
#include "testpaths.h"
#include "threadwindows.h"
#include "zfclist.h"
#include "zobjecttree.h"
#include "zobjfixture.h"
#include "zobjecttreeres.h"
#include "zwutlshot.h"
#include "zwutltest.h"

namespace zobjecttreetest {

std::vector<std::string> g_errors;
void RecordError(CString& text) { g_errors.push_back(static_cast<const char*>(text)); }

// The host window: it records the picker's posted messages.
class Host : public CWnd {
 public:
  std::vector<std::pair<UINT, WPARAM>> posted;

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_OBJECTTREE_SELECTION || msg == WM_OBJECTTREE_MENUCLOSED) posted.push_back({msg, wp});
    return CWnd::WindowProc(msg, wp, lp);
  }
};

// What a context menu showed: "text" per item, "(text)" when grayed, "-"
// for a separator.
std::vector<std::string> g_menu;
POINT g_menuAt;

void CALLBACK ReadMenu(HWND, UINT, UINT_PTR id, DWORD) {
  HWND popup = zqtest::ThreadWindow({.className = "#32768", .visible = true});
  if (!popup) return;
  KillTimer(nullptr, id);
  auto menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
  RECT rc;
  GetWindowRect(popup, &rc);
  g_menuAt = {rc.left, rc.top};
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[128] = "";
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_FTYPE | MIIM_STRING | MIIM_ID;
    info.dwTypeData = text;
    info.cch = sizeof text;
    GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
    if (info.fType & MFT_SEPARATOR) g_menu.push_back("-");
    else g_menu.push_back(info.fState & MFS_GRAYED ? "(" + std::string(text) + ")" : text);
  }
  EndMenu();
}

class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_errors.clear();
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0, nullptr, HBRUSH(COLOR_BTNFACE + 1)), "Object Picker Host",
                              WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 460), nullptr, 0));
    SetForegroundWindow(host.m_hWnd);
  }
  void TearDown() override {
    SetKeys({});
    Destroy();
    host.DestroyWindow();
  }

  void Create() {
    picker = new CObjectTree(&host, nullptr);
    CRect rc(0, 0, 880, 420);
    ASSERT_TRUE(picker->CreateModeless(&host, rc));
    available.Attach(picker->GetDlgItem(IDC_ZWUTL_AVAILABLETREE));
    selected.Attach(picker->GetDlgItem(IDC_ZWUTL_SELECTEDTREE));
  }
  void Destroy() {
    delete picker;
    picker = nullptr;
    available.Detach();
    selected.Detach();
  }
  // No data: forms, filters and menus, the left tree filled by the host.
  void CreateNoData(const char* availableCaption = "&Available", const char* selectedCaption = "C&hosen",
                    int allButtons = TRUE) {
    Create();
    ASSERT_EQ(1, picker->InitNoData(0x1 | 0x8 | 0x200, hostMenu.m_hMenu ? &hostMenu : nullptr, availableCaption,
                                    selectedCaption, TRUE, RecordError, allButtons));
    Fill(available, {{0, {"Zeta", "alpha", "Beta"}}, {3, {"F1", "F2"}}, {9, {"M1"}}});
  }
  void Fill(CTreeCtrl& tree, std::map<int, std::vector<const char*>> names, CObjectTree::DATA_DIRECTION how =
                                                                                CObjectTree::DATA_REPLACE) {
    std::vector<CZQNameList> lists(size_t(picker->GetParentNodeCount()));
    for (auto& [i, group] : names)
      for (const char* n : group) {
        CZQNameType name(n);
        lists[size_t(i)].Add(&name);
      }
    if (&tree == &available) picker->DoAvailableDataExchange(lists.data(), how);
    else picker->DoSelectedDataExchange(lists.data(), how);
  }

  // "Group(child,child) Group()" for every group, in tree order.
  static std::string Contents(CTreeCtrl& tree) {
    std::string out;
    for (HTREEITEM g = tree.GetRootItem(); g; g = tree.GetNextSiblingItem(g)) {
      out += (out.empty() ? "" : " ") + std::string(tree.GetItemText(g)) + "(";
      for (HTREEITEM c = tree.GetChildItem(g); c; c = tree.GetNextSiblingItem(c))
        out += std::string(tree.GetItemText(c)) + (tree.GetNextSiblingItem(c) ? "," : "");
      out += ")";
    }
    return out;
  }
  static HTREEITEM Find(CTreeCtrl& tree, const char* text) {
    for (HTREEITEM g = tree.GetRootItem(); g; g = tree.GetNextSiblingItem(g)) {
      if (tree.GetItemText(g) == CString(text)) return g;
      for (HTREEITEM c = tree.GetChildItem(g); c; c = tree.GetNextSiblingItem(c))
        if (tree.GetItemText(c) == CString(text)) return c;
    }
    return nullptr;
  }
  POINT Centre(CTreeCtrl& tree, const char* text) {
    HTREEITEM item = Find(tree, text);
    EXPECT_TRUE(item) << text;
    tree.EnsureVisible(item);
    RECT rc{};
    tree.GetItemRect(item, &rc, TRUE);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  // "x" clicks item x, "^x" with Ctrl.
  void Click(CTreeCtrl& tree, const std::string& step) {
    UINT flags = step[0] == '^' ? MK_CONTROL : 0;
    POINT p = Centre(tree, step.c_str() + (flags ? 1 : 0));
    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | flags, MAKELPARAM(p.x, p.y));
    tree.SendMessage(WM_LBUTTONUP, flags, MAKELPARAM(p.x, p.y));
  }
  void Select(CTreeCtrl& tree, const std::vector<std::string>& steps) {
    for (const auto& s : steps) Click(tree, s);
  }
  void Command(int id) {
    picker->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(picker->GetDlgItem(id)));
  }
  bool Enabled(int id) { return IsWindowEnabled(picker->GetDlgItem(id)) != FALSE; }
  // Runs the posted messages as the host's message loop does.
  void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) app.PumpMessage();
  }
  static void SetKeys(std::vector<int> down) {
    BYTE keys[256] = {};
    for (int k : down) keys[k] = 0x80;
    SetKeyboardState(keys);
  }
  // Picks an item, presses on it, moves past the drag distance and then over
  // the middle of `onto`; returns that point in the picker's coordinates.
  POINT DragOver(CTreeCtrl& from, const char* text, CTreeCtrl& onto) {
    Select(from, {text});
    POINT p = Centre(from, text);
    from.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    from.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x + 20, p.y + 20));
    RECT rc;
    onto.GetWindowRect(&rc);
    POINT at{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ScreenToClient(picker->m_hWnd, &at);
    picker->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    return at;
  }
  std::vector<std::string> ShowMenu(CTreeCtrl& tree) {
    g_menu.clear();
    SetTimer(nullptr, 0, 50, ReadMenu);
    picker->SendMessage(WM_CONTEXTMENU, WPARAM(tree.m_hWnd), MAKELPARAM(-1, -1));
    return g_menu;
  }

  zwutltest::TestApp app;
  Host host;
  CObjectTree* picker = nullptr;
  CTreeCtrl available, selected;
  CMenu hostMenu;
};

TEST_F(PickerTest, MovesTakeObjectsAndWholeGroupsAndTellTheHost) {
  static const struct {
    const char* name;
    std::vector<std::string> pickLeft;
    int command;
    std::vector<std::string> pickRight;  // then picked on the right and removed
    const char* left;
    const char* right;
    WPARAM lastPosted;
  } kCases[] = {
      {"one object", {"alpha"}, IDC_ZWUTL_OBJADD, {}, "Forms(Beta,Zeta) Filters(F1,F2) Menus(M1)",
       "Forms(alpha) Filters() Menus()", 1},
      {"a group leaves its empty node", {"Filters"}, IDC_ZWUTL_OBJADD, {}, "Forms(alpha,Beta,Zeta) Filters() Menus(M1)",
       "Forms() Filters(F1,F2) Menus()", 1},
      {"a multiple selection", {"alpha", "^F2", "^M1"}, IDC_ZWUTL_OBJADD, {},
       "Forms(Beta,Zeta) Filters(F1) Menus()", "Forms(alpha) Filters(F2) Menus(M1)", 1},
      {"add all", {}, IDC_ZWUTL_OBJADDALL, {}, "Forms() Filters() Menus()",
       "Forms(alpha,Beta,Zeta) Filters(F1,F2) Menus(M1)", 1},
      {"add all, remove all", {}, IDC_ZWUTL_OBJADDALL, {"*"}, "Forms(alpha,Beta,Zeta) Filters(F1,F2) Menus(M1)",
       "Forms() Filters() Menus()", 0},
      {"add, remove one of two", {"alpha", "^F1"}, IDC_ZWUTL_OBJADD, {"F1"},
       "Forms(Beta,Zeta) Filters(F1,F2) Menus(M1)", "Forms(alpha) Filters() Menus()", 1},
      {"add, remove the last", {"M1"}, IDC_ZWUTL_OBJADD, {"M1"}, "Forms(alpha,Beta,Zeta) Filters(F1,F2) Menus(M1)",
       "Forms() Filters() Menus()", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Create();
    ASSERT_EQ(1, picker->InitNoData(0x1 | 0x8 | 0x200, nullptr, "", "", TRUE, RecordError, TRUE));
    Fill(available, {{0, {"Zeta", "alpha", "Beta"}}, {3, {"F1", "F2"}}, {9, {"M1"}}});
    Select(available, c.pickLeft);
    EXPECT_EQ(c.command == IDC_ZWUTL_OBJADDALL || !c.pickLeft.empty(), Enabled(c.command));
    Command(c.command);
    if (c.pickRight == std::vector<std::string>{"*"}) {
      EXPECT_TRUE(Enabled(IDC_ZWUTL_OBJREMOVEALL));
      Command(IDC_ZWUTL_OBJREMOVEALL);
    } else if (!c.pickRight.empty()) {
      EXPECT_FALSE(Enabled(IDC_ZWUTL_OBJREMOVE)) << "nothing picked on the right yet";
      Select(selected, c.pickRight);
      EXPECT_TRUE(Enabled(IDC_ZWUTL_OBJREMOVE));
      Command(IDC_ZWUTL_OBJREMOVE);
    }
    EXPECT_EQ(c.left, Contents(available));
    EXPECT_EQ(c.right, Contents(selected));
    host.posted.clear();
    Pump();
    ASSERT_FALSE(host.posted.empty());
    EXPECT_EQ(WM_OBJECTTREE_SELECTION, host.posted.back().first);
    EXPECT_EQ(c.lastPosted, host.posted.back().second);
    Destroy();
  }
}

TEST_F(PickerTest, ButtonsFollowTheSelection) {
  CreateNoData();
  // Without data the related commands are hidden; Add All takes the place
  // of Add Directly Related with the size of Add.
  for (int id : {IDC_ZWUTL_OBJADDALLRELATED, IDC_ZWUTL_OBJADDDIRECT, IDC_ZWUTL_OBJADDCONTENTS})
    EXPECT_FALSE(IsWindowVisible(picker->GetDlgItem(id))) << id;
  RECT add, all, direct;
  GetWindowRect(picker->GetDlgItem(IDC_ZWUTL_OBJADD), &add);
  GetWindowRect(picker->GetDlgItem(IDC_ZWUTL_OBJADDALL), &all);
  GetWindowRect(picker->GetDlgItem(IDC_ZWUTL_OBJADDDIRECT), &direct);
  EXPECT_EQ(direct.left, all.left);
  EXPECT_EQ(direct.top, all.top);
  EXPECT_EQ(add.right - add.left, all.right - all.left);
  EXPECT_EQ(add.bottom - add.top, all.bottom - all.top);

  EXPECT_TRUE(Enabled(IDC_ZWUTL_OBJADDALL));
  EXPECT_FALSE(Enabled(IDC_ZWUTL_OBJREMOVEALL));
  EXPECT_FALSE(Enabled(IDC_ZWUTL_OBJREMOVE));
  Select(available, {"Filters"});
  EXPECT_TRUE(Enabled(IDC_ZWUTL_OBJADD));
  Command(IDC_ZWUTL_OBJADD);
  // The empty group node stays selected, and there is nothing to move.
  Select(available, {"Filters"});
  EXPECT_FALSE(Enabled(IDC_ZWUTL_OBJADD));
  Select(available, {"Beta"});
  EXPECT_TRUE(Enabled(IDC_ZWUTL_OBJADD));
  EXPECT_TRUE(Enabled(IDC_ZWUTL_OBJREMOVEALL));
  EXPECT_FALSE(Enabled(IDC_ZWUTL_OBJREMOVE));
}

// Every button shows its whole caption in the dialog font. A push button
// keeps its text 4 pixels inside its edges (frame and padding). A multi-line
// one centres the text block as it wraps across that width, but draws lines
// wrapped as narrowly as 15 pixels a side: the drawn block, from where the
// centring puts it, must end inside the button, or its last line is cut.
TEST_F(PickerTest, EveryButtonShowsItsWholeCaption) {
  static const int kButtons[] = {IDC_ZWUTL_OBJADD,    IDC_ZWUTL_OBJADDDIRECT, IDC_ZWUTL_OBJADDCONTENTS,
                                 IDC_ZWUTL_OBJADDALLRELATED, IDC_ZWUTL_OBJADDALL, IDC_ZWUTL_OBJREMOVE,
                                 IDC_ZWUTL_OBJREMOVEALL};
  Create();
  HDC dc = GetDC(picker->m_hWnd);
  for (int id : kButtons) {
    HWND button = picker->GetDlgItem(id);
    char text[128] = "";
    GetWindowTextA(button, text, sizeof text);
    SCOPED_TRACE(text);
    RECT client;
    GetClientRect(button, &client);
    bool multi = (GetWindowLongA(button, GWL_STYLE) & BS_MULTILINE) != 0;
    int width = client.right - 8, height = client.bottom - 8;
    HGDIOBJ old = SelectObject(dc, HFONT(SendMessageA(button, WM_GETFONT, 0, 0)));
    auto wrapped = [&](int w) {
      RECT need = {0, 0, w, 0};
      DrawTextA(dc, text, -1, &need, DT_CALCRECT | (multi ? DT_WORDBREAK : DT_SINGLELINE));
      EXPECT_LE(need.right, w);
      return int(need.bottom);
    };
    int centred = wrapped(width), drawn = centred;
    for (int w = multi ? client.right - 30 : width; w < width; ++w) drawn = std::max(drawn, wrapped(w));
    SelectObject(dc, old);
    int top = (height - centred) / 2;
    EXPECT_GE(top, 0);
    EXPECT_LE(top + drawn, height);
  }
  ReleaseDC(picker->m_hWnd, dc);
}

TEST_F(PickerTest, WithoutAllButtonsAddAllAndRemoveAllAreHidden) {
  CreateNoData("", "", FALSE);
  EXPECT_FALSE(IsWindowVisible(picker->GetDlgItem(IDC_ZWUTL_OBJADDALL)));
  EXPECT_FALSE(IsWindowVisible(picker->GetDlgItem(IDC_ZWUTL_OBJREMOVEALL)));
  EXPECT_EQ(14, picker->GetParentNodeCount());
  EXPECT_EQ("Available Objects:", std::string(picker->GetDlgItemText(IDC_ZWUTL_AVAILABLECAPTION)));
}

TEST_F(PickerTest, DataExchangeMovesReadsAndReplacesByExactName) {
  CreateNoData();
  // "ZETA" differs from "Zeta" only in case: another object, not moved.
  Fill(selected, {{0, {"alpha", "ZETA", "gone"}}, {3, {"F2"}}}, CObjectTree::DATA_MOVE_IN);
  EXPECT_EQ("Forms(Beta,Zeta) Filters(F1) Menus(M1)", Contents(available));
  EXPECT_EQ("Forms(alpha) Filters(F2) Menus()", Contents(selected));

  std::vector<CZQNameList> lists(14);
  CZQNameType stale("stale");
  lists[9].Add(&stale);
  EXPECT_EQ(1, picker->DoSelectedDataExchange(lists.data(), CObjectTree::DATA_READ));
  std::string read;
  for (size_t i = 0; i < lists.size(); ++i)
    for (int k = 0; k < lists[i].GetCount(); ++k) read += std::to_string(i) + ":" + lists[i].GetNameAt(k)->GetName() + " ";
  EXPECT_EQ("0:alpha 3:F2 ", read);
  EXPECT_EQ(0, picker->DoSelectedDataExchange(lists.data(), CObjectTree::DATA_DIRECTION(3)));

  Fill(available, {{3, {"X2", "X1"}}});
  EXPECT_EQ("Forms() Filters(X1,X2) Menus()", Contents(available));
}

TEST_F(PickerTest, ALabelEditedTwiceKeepsItsFirstName) {
  CreateNoData();
  EXPECT_EQ(1, picker->AllowEditing(CObjectTree::EDIT_SELECTED));
  Select(available, {"Zeta", "^Beta"});
  Command(IDC_ZWUTL_OBJADD);
  // A group's caption is not edited.
  selected.SetFocus();
  EXPECT_EQ(nullptr, selected.EditLabel(Find(selected, "Forms")));
  HTREEITEM beta = Find(selected, "Beta");
  for (const char* name : {"Alpha2", "beta3"}) {
    HWND edit = selected.EditLabel(beta);
    ASSERT_TRUE(edit) << name;
    EXPECT_EQ(80, int(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0)));
    SetWindowTextA(edit, name);
    selected.SendMessage(TVM_ENDEDITLABELNOW, FALSE);
    Pump();
  }
  // The group is sorted again after each edit.
  EXPECT_EQ("Forms(beta3,Zeta) Filters() Menus()", Contents(selected));
  std::vector<CZQNameList> names(14);
  picker->DoOriginalNameDataExchange(names.data());
  std::vector<CGNStringList> texts(14);
  picker->DoOriginalNameDataExchange(texts.data());
  ASSERT_EQ(2, names[0].GetCount());
  ASSERT_EQ(2, texts[0].GetCount());
  EXPECT_EQ("Beta", std::string(names[0].GetNameAt(0)->GetName()));
  EXPECT_EQ("Zeta", std::string(names[0].GetNameAt(1)->GetName()));
  EXPECT_EQ("Beta", std::string(*texts[0].GetItem(0)));
}

TEST_F(PickerTest, AltAndACaptionsMnemonicFocusesItsTree) {
  static const struct {
    const char* available;
    const char* selected;
    int key;
    int focus;  // 0: the key is not the picker's
  } kCases[] = {
      {"&Available", "C&hosen", 'A', IDC_ZWUTL_AVAILABLETREE},
      {"&Available", "C&hosen", 'H', IDC_ZWUTL_SELECTEDTREE},
      {"&available", "x", 'A', IDC_ZWUTL_AVAILABLETREE},
      {"Available", "Chosen&", 'C', 0},
      {"Available", "Chosen&", 'A', 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.available) + " / " + c.selected + " / " + char(c.key));
    CreateNoData(c.available, c.selected);
    SetFocus(picker->GetDlgItem(IDC_ZWUTL_OBJADDALL));
    SetKeys({VK_MENU});
    MSG msg = {};
    msg.hwnd = GetFocus();
    msg.message = WM_SYSKEYDOWN;
    msg.wParam = WPARAM(c.key);
    msg.lParam = LPARAM(1 | (1 << 29));
    picker->PreTranslateMessage(&msg);
    SetKeys({});
    EXPECT_EQ(c.focus ? picker->GetDlgItem(c.focus) : picker->GetDlgItem(IDC_ZWUTL_OBJADDALL), GetFocus());
    Destroy();
  }
}

TEST_F(PickerTest, TheContextMenuWithoutDataDropsTheRelatedCommands) {
  hostMenu.CreatePopupMenu();
  hostMenu.AppendMenu(MF_STRING, 5001, "Host &One");
  hostMenu.AppendMenu(MF_STRING, 5002, "Host Two");
  CreateNoData();
  SetCursorPos(2000, 2000);
  static const struct {
    bool left;
    std::vector<std::string> pick;
    std::vector<std::string> menu;
  } kCases[] = {
      {true, {"alpha"}, {"&Add", "(Remo&ve)", "-", "Host &One", "Host Two"}},
      {true, {"Forms"}, {"&Add", "(Remo&ve)", "-", "Host &One", "Host Two"}},
      // The filters went right: an empty group has nothing to add.
      {true, {"Filters"}, {"(&Add)", "(Remo&ve)", "-", "Host &One", "Host Two"}},
      {false, {}, {"(&Add)", "(Remo&ve)", "-", "Host &One", "Host Two"}},
      {false, {"F1"}, {"(&Add)", "Remo&ve", "-", "Host &One", "Host Two"}},
  };
  Select(available, {"Filters"});
  Command(IDC_ZWUTL_OBJADD);
  for (const auto& c : kCases) {
    std::string script;
    for (const auto& s : c.pick) script += s + " ";
    SCOPED_TRACE(std::string(c.left ? "left: " : "right: ") + script);
    CTreeCtrl& tree = c.left ? available : selected;
    static_cast<ZTreeCtrl*>(CWnd::FromHandlePermanent(tree.m_hWnd))->ClearSelection();
    Select(tree, c.pick);
    host.posted.clear();
    EXPECT_EQ(c.menu, ShowMenu(tree));
    // From the keyboard, with the cursor elsewhere: at the tree's centre.
    RECT rc;
    tree.GetWindowRect(&rc);
    EXPECT_EQ((rc.left + rc.right) / 2, g_menuAt.x);
    EXPECT_EQ((rc.top + rc.bottom) / 2, g_menuAt.y);
    Pump();
    ASSERT_FALSE(host.posted.empty());
    EXPECT_EQ(WM_OBJECTTREE_MENUCLOSED, host.posted.back().first);
  }
}

TEST_F(PickerTest, DoubleClickMovesObjectsAndLeavesGroupsToTheTree) {
  CreateNoData();
  auto doubleClick = [&](CTreeCtrl& tree, const char* text) {
    Select(tree, {text});
    NMHDR hdr{tree.m_hWnd, UINT_PTR(GetDlgCtrlID(tree.m_hWnd)), UINT(NM_DBLCLK)};
    return picker->SendMessage(WM_NOTIFY, hdr.idFrom, LPARAM(&hdr));
  };
  EXPECT_EQ(1, doubleClick(available, "F1"));
  EXPECT_EQ(0, doubleClick(available, "Forms"));
  EXPECT_EQ("Forms() Filters(F1) Menus()", Contents(selected));
  EXPECT_EQ(1, doubleClick(selected, "F1"));
  EXPECT_EQ(0, doubleClick(selected, "Forms"));
  EXPECT_EQ("Forms() Filters() Menus()", Contents(selected));
}

TEST_F(PickerTest, ADragDropsOnTheOtherTreeOnly) {
  CreateNoData();
  auto drag = [&](CTreeCtrl& from, const char* text, CTreeCtrl& onto) {
    POINT at = DragOver(from, text, onto);
    picker->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(nullptr, GetCapture());
  };
  drag(available, "Beta", selected);
  EXPECT_EQ("Forms(Beta) Filters() Menus()", Contents(selected));
  drag(selected, "Beta", selected);
  EXPECT_EQ("Forms(Beta) Filters() Menus()", Contents(selected)) << "dropped on its own tree";
  drag(selected, "Beta", available);
  EXPECT_EQ("Forms() Filters() Menus()", Contents(selected));
}

// ---- with data from a server ----

// Forms, active links, filters, active link guides and menus.
constexpr unsigned kTypes = 0x1 | 0x4 | 0x8 | 0x20 | 0x200;

class DataPickerTest : public PickerTest {
 protected:
  void Connect(const std::string& extra = "") {
    ASSERT_TRUE(server_.StartWithState(11, LoginFixture() + zobjtest::ServerObjects() + extra)) << server_.error();
    CZQStatusList status;
    ASSERT_EQ(0, session_.Initialize(status, 3, 1));
    ASSERT_TRUE(session_.SetServerPort("localhost", server_.port(), 0));
    server = session_.AddServer(session_.NewServer("localhost", "Demo", "pw"));
    server->VerifyUser();
  }
  void TearDown() override {
    PickerTest::TearDown();
    CZQStatusList status;
    session_.Terminate(status);
  }
  TestServer server_;
  CZQSession session_;
  CZQServer* server = nullptr;
};

TEST_F(DataPickerTest, AFailedListLeavesTheTreesEmptyAndSaysWhy) {
  Connect("fail 25 9999\n");
  Create();
  EXPECT_EQ(0, picker->Init(server, kTypes, nullptr, "", "", TRUE, RecordError, FALSE));
  ASSERT_EQ(1u, g_errors.size());
  EXPECT_EQ("Refused by the fixture (ZQERR 9999)Error getting filter list on server zqhost.", g_errors[0]);
  EXPECT_EQ("", Contents(available));
  EXPECT_EQ(0, picker->GetParentNodeCount());
}

TEST_F(DataPickerTest, AMaskOfNoTypesBuildsNoGroups) {
  Connect();
  Create();
  EXPECT_EQ(1, picker->Init(server, 0, nullptr, "", "", TRUE, RecordError, TRUE));
  EXPECT_EQ("", Contents(available));
  EXPECT_EQ("", Contents(selected));
  for (int id : {IDC_ZWUTL_OBJADD, IDC_ZWUTL_OBJADDDIRECT, IDC_ZWUTL_OBJADDCONTENTS, IDC_ZWUTL_OBJADDALLRELATED,
                 IDC_ZWUTL_OBJADDALL, IDC_ZWUTL_OBJREMOVE, IDC_ZWUTL_OBJREMOVEALL})
    EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(DataPickerTest, CtrlAtTheDropAddsEverythingRelated) {
  static const struct {
    bool ctrl;
    const char* right;
  } kCases[] = {
      {false, "Forms(Other) Active Links() Filters() Active Link Guides() Menus()"},
      {true, "Forms(Other) Active Links(ALOther) Filters() Active Link Guides(GuideOther) Menus(OtherSearch)"},
  };
  Connect();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.ctrl ? "with Ctrl" : "without");
    Create();
    ASSERT_EQ(1, picker->Init(server, kTypes, nullptr, "", "", TRUE, RecordError, FALSE));
    POINT at = DragOver(available, "Other", selected);
    EXPECT_EQ(Find(selected, "Forms"), selected.GetDropHilightItem());
    // The drop comes through the message loop, which lets the picker see Ctrl.
    SetKeys(c.ctrl ? std::vector<int>{VK_CONTROL} : std::vector<int>{});
    picker->PostMessage(WM_LBUTTONUP, c.ctrl ? MK_CONTROL : 0, MAKELPARAM(at.x, at.y));
    Pump();
    SetKeys({});
    EXPECT_EQ(c.right, Contents(selected));
    EXPECT_TRUE(g_errors.empty()) << g_errors[0];
    if (c.ctrl) {
      for (CTreeCtrl* tree : {&available, &selected})
        for (HTREEITEM g = tree->GetRootItem(); g; g = tree->GetNextSiblingItem(g)) tree->Expand(g, TVE_EXPAND);
      available.EnsureVisible(available.GetRootItem());
      int colours = 0;
      UpdateWindow(host.m_hWnd);
      EXPECT_TRUE(zwutltest::SaveScreenshot(host.m_hWnd, zqtest::ScratchPath("objectpicker.bmp").c_str(), &colours));
      EXPECT_GT(colours, 4);
    }
    Destroy();
  }
}

TEST_F(DataPickerTest, AddContentsNeedsAContainerFirst) {
  Connect();
  Create();
  ASSERT_EQ(1, picker->Init(server, kTypes, nullptr, "", "", TRUE, RecordError, FALSE));
  Fill(available, {{0, {"Alpha"}}, {5, {"Guide1"}}});
  EXPECT_EQ("Forms(Alpha) Active Links() Filters() Active Link Guides(Guide1) Menus()", Contents(available));
  static const struct {
    std::vector<std::string> pick;
    bool contents;
    std::vector<std::string> menu;
  } kCases[] = {
      {{"Guide1"}, true, {"&Add", "Add Directly &Related", "Add &Contents", "Add A&ll Related", "(Remo&ve)"}},
      {{"Active Link Guides"}, true, {"&Add", "Add Directly &Related", "Add &Contents", "Add A&ll Related", "(Remo&ve)"}},
      {{"Alpha"}, false, {"&Add", "Add Directly &Related", "(Add &Contents)", "Add A&ll Related", "(Remo&ve)"}},
      // The first selected item decides, not a later one.
      {{"Alpha", "^Guide1"}, false, {"&Add", "Add Directly &Related", "(Add &Contents)", "Add A&ll Related", "(Remo&ve)"}},
      {{"Filters"}, false,
       {"(&Add)", "(Add Directly &Related)", "(Add &Contents)", "(Add A&ll Related)", "(Remo&ve)"}},
  };
  SetCursorPos(2000, 2000);
  for (const auto& c : kCases) {
    std::string script;
    for (const auto& s : c.pick) script += s + " ";
    SCOPED_TRACE(script);
    static_cast<ZTreeCtrl*>(CWnd::FromHandlePermanent(available.m_hWnd))->ClearSelection();
    Select(available, c.pick);
    EXPECT_EQ(c.contents, Enabled(IDC_ZWUTL_OBJADDCONTENTS));
    EXPECT_EQ(c.menu.front() == "&Add", Enabled(IDC_ZWUTL_OBJADDALLRELATED));
    EXPECT_EQ(c.menu, ShowMenu(available));
  }
  Select(available, {"Alpha"});
  Command(IDC_ZWUTL_OBJADD);
  Select(selected, {"Alpha"});
  EXPECT_EQ((std::vector<std::string>{"(&Add)", "(Add Directly &Related)", "(Add &Contents)", "(Add A&ll Related)",
                                      "Remo&ve"}),
            ShowMenu(selected));
}

}  // namespace zobjecttreetest

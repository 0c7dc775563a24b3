// The object list sheet against the stateful test server: what it loads
// (kinds, aliases, descriptions, a failing server, the container label
// cache), the Find page's ranking, sorting, the buttons, the placement and
// page it opens with, opening a form for search, its pages filled, the
// context menu's commands and the shortcuts saved of an item.
#include "tsidlg.h"

#include <algorithm>
#include <cstdio>

#include "objlistfiles.h"
#include "objlistres.h"
#include "objlisttest.h"
#include "tsipages.h"
#include "tsisettings.h"

namespace tsidlgtest {

using objlisttest::ObjectListTest;
using objlisttest::ReadFile;

const char kForms[] =
    "form Alpha\nalias Alpha Entry\n"
    "form Beta\nalias -\n"
    "form Gamma\n"
    "form Joined\njoinforms Alpha Beta\n"
    "form Secret\nhidden\n"
    "entrypoint Start 1 App\n"
    "entrypoint Other 2 App Other Label\n"
    "container Guide1 1 owner=1 time=100 label=Guide1Label\n"
    "container App1 2 owner=1 time=90\n"
    "info 140 integer 1\n";

class TSIDlgTest : public ObjectListTest {
 protected:
  std::vector<std::string> Describe(CTSIDlg& sheet) {
    std::vector<std::string> rows;
    for (int i = 0; i < sheet.GetItemCount(); ++i) {
      const CObjectListItem& item = sheet.GetItems()[i];
      std::string row = std::to_string(item.m_kind) + " " + item.m_label.str() + " | " + item.m_description.str() + " |";
      for (const CString& s : item.m_searchStrings) row += " [" + s.str() + "]";
      rows.push_back(row);
    }
    return rows;
  }
  CObjectListItem* Find(CTSIDlg& sheet, const char* name) {
    for (int i = 0; i < sheet.GetItemCount(); ++i)
      if (sheet.GetItems()[i].m_name == name) return &sheet.GetItems()[i];
    return nullptr;
  }
  // The sheet shown modeless with its first load done.
  void Show(CTSIDlg& sheet) {
    ASSERT_TRUE(sheet.Create());
    sheet.ShowWindow(SW_SHOW);
    ctltest::Pump(300);
  }
  CTSISuperPage* Page(CTSIDlg& sheet, int i) { return sheet.GetTSIPage(i); }
  std::vector<std::string> Rows(CTSISuperPage* page, int column = 0) {
    std::vector<std::string> rows;
    for (int r = 0; r < page->GetList().GetItemCount(); ++r) rows.push_back(page->GetList().GetItemText(r, column).str());
    return rows;
  }
};

TEST_F(TSIDlgTest, LoadsFormsEntryPointsGuidesAndApplications) {
  StartServer(kForms);
  CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
  CObjectListItem* items = nullptr;
  ASSERT_EQ(sheet.GetObjectList(items), 8);
  EXPECT_EQ(Describe(sheet), (std::vector<std::string>{
                                 "5 Alpha Entry | Open Alpha Entry. | [Alpha Entry] [Alpha] [localhost] [Form]",
                                 "5 Beta | Open Beta. | [Beta] [localhost] [Form]",
                                 "5 Gamma alias | Open Gamma alias. | [Gamma alias] [Gamma] [localhost] [Form]",
                                 "6 Joined alias | Open Joined alias. | [Joined alias] [Joined] [localhost] [Join Form]",
                                 "12 Start | Open Start. | [Start] [localhost] [Entry Point]",
                                 "11 Other Label | Open Other Label. | [Other Label] [Other] [localhost] [Entry Point]",
                                 "3 Guide1Label | Open Guide1Label. | [Guide1Label] [localhost] [Guide]",
                                 "2 App1 | Open App1. | [App1] [localhost] [Application]"}));
  EXPECT_EQ(Find(sheet, "Joined")->m_join, 1);
  // The form lists of types 1, 6, 2, 3 and 8, with aliases.
  EXPECT_EQ(server_.OutputLines("101 "),
            (std::vector<std::string>{"1 -", "6 -", "2 -", "3 -", "8 -"}));
  // Kept: a second request asks no server.
  size_t calls = server_.OutputLines("101 ").size();
  ASSERT_EQ(sheet.GetObjectList(items), 8);
  EXPECT_EQ(server_.OutputLines("101 ").size(), calls);
  // After a login the sheet loads again.
  sheet.SetLoadDue(true);
  ASSERT_EQ(sheet.GetObjectList(items), 8);
  EXPECT_EQ(server_.OutputLines("101 ").size(), calls + 5);
}

TEST_F(TSIDlgTest, AServerWhoseFormListFailsAddsNothingElse) {
  StartServer(std::string(kForms) + "fail 101 8801 1 1\n", "second");
  CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
  CObjectListItem* items = nullptr;
  int count = sheet.GetObjectList(items);
  // The server whose first list failed adds no entry points or containers:
  // the items are the other server's whole set.
  ASSERT_EQ(count, 8);
  for (int i = 0; i < count; ++i) EXPECT_EQ(items[i].m_server.str(), items[0].m_server.str()) << items[i].m_name.str();
}

TEST_F(TSIDlgTest, ContainerCacheKeysAndALocalizedLabelRemoved) {
  StartServer(std::string(kForms) + "localized 9 Guide1 @200 Localized Guide\n");
  {
    CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
    CObjectListItem* items = nullptr;
    sheet.GetObjectList(items);
    EXPECT_EQ(Find(sheet, "Guide1")->m_label.str(), "Localized Guide");
  }
  std::string cache = Home("Demo_tsi.dat");
  char value[256];
  GetPrivateProfileStringA("localhost", "Guide1L", "?", value, sizeof value, cache.c_str());
  EXPECT_STREQ(value, "Localized Guide");
  GetPrivateProfileStringA("localhost", "Guide1LT", "?", value, sizeof value, cache.c_str());
  EXPECT_STRNE(value, "0");
  for (const char* key : {"Guide1D", "Guide1DT", "App1L", "App1LT", "Timestamp3", "Timestamp2"}) {
    SCOPED_TRACE(key);
    GetPrivateProfileStringA("localhost", key, "?", value, sizeof value, cache.c_str());
    EXPECT_STRNE(value, "?");
  }
  GetPrivateProfileStringA("LOCALE", "locale", "?", value, sizeof value, cache.c_str());
  EXPECT_STRNE(value, "?");
  // The server drops the localized label: the guide's own label again, time "0".
  server_.Stop();
  session_->GetWorkspace()->GetSession().GetServerList().Free();
  StartServer(kForms);
  CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
  CObjectListItem* items = nullptr;
  sheet.GetObjectList(items);
  EXPECT_EQ(Find(sheet, "Guide1")->m_label.str(), "Guide1Label");
  GetPrivateProfileStringA("localhost", "Guide1LT", "?", value, sizeof value, cache.c_str());
  EXPECT_STREQ(value, "0");
}

// Labels and descriptions are the servers' texts: line feeds, lines that
// read as sections or keys, "=", quotes and outer blanks all read back
// whole from the cache, on the load that wrote them and on the next.
TEST_F(TSIDlgTest, HostileContainerTextsReadBackWholeFromTheCache) {
  static const struct {
    const char* name;
    const char* fixture;  // label= and description=, escaped as char values
    const char* label;
    const char* description;
  } kCases[] = {
      {"G1", "label=\\x20Outer\\x20 description=one\\ntwo\\n[x]\\nG2L=forged", " Outer ", "one\ntwo\n[x]\nG2L=forged"},
      {"G2", "label=[x] description=a=b", "[x]", "a=b"},
      {"G3", "label=\"Quoted\" description='single'", "\"Quoted\"", "'single'"},
      {"G4", "label=x\\n[Other]\\nk=v description=\\x0d\\n", "x\n[Other]\nk=v", "\r\n"},
      {"G=5", "label=L=5 description=\\x20", "L=5", " "},
      {";G6", "label=%0A%25 description=100%", "%0A%25", "100%"},
  };
  std::string fixture = kForms;
  for (const auto& c : kCases) fixture += std::string("container ") + c.name + " 1 owner=1 time=100 " + c.fixture + "\n";
  StartServer(fixture);
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
    CObjectListItem* items = nullptr;
    sheet.GetObjectList(items);
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.name);
      CObjectListItem* item = Find(sheet, c.name);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->m_label.str(), c.label);
      EXPECT_EQ(item->m_description.str(), c.description);
    }
  }
  std::string cache = ReadFile(Home("Demo_tsi.dat"));
  for (const char* forged : {"\n[x]", "\n[Other]", "\nk=v", "\nG2L=forged"}) EXPECT_EQ(cache.find(forged), std::string::npos) << cache;
}

TEST(TSIFindScore, KeywordsAndScores) {
  EXPECT_EQ(CTSIPageTwo::Keywords("help  desk"), (std::vector<CString>{"HELP  DESK", "HELP", "DESK"}));
  EXPECT_EQ(CTSIPageTwo::Keywords("desk"), (std::vector<CString>{"DESK"}));
  CObjectListItem item;
  item.m_searchStrings = {"Help Desk", "Service Request", "Form"};
  static const struct {
    const char* typed;
    float score;
  } kCases[] = {
      {"help desk", 4 * 3 + 4 * 2.5f + 4 * 1.5f},  // the phrase equals; "HELP" at 0 before a blank; "DESK" inside
      {"ice", 1.5f},                               // three characters inside a word of the second string
      {"form", 3},                                 // equal to the third string
      {"helper", 4 * 1.0f * 4 / 6},                // its prefix "HELP" found, before a blank
      {"xyz", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    EXPECT_FLOAT_EQ(CTSIPageTwo::Score(item, CTSIPageTwo::Keywords(c.typed)), c.score);
  }
  CObjectListItem exact;
  exact.m_searchStrings = {"Alpha Entry", "Alpha"};
  EXPECT_FLOAT_EQ(CTSIPageTwo::Score(exact, CTSIPageTwo::Keywords("alpha entry")), 12 + 4 * 2.5f + 4 * 1.5f);
  exact.m_searchStrings = {"Alpha"};
  EXPECT_FLOAT_EQ(CTSIPageTwo::Score(exact, CTSIPageTwo::Keywords("alpha")), 12);
}

TEST(TSISort, ColumnsAndDirections) {
  CObjectListItem a, b;
  a.m_label = "Alpha";
  a.m_kind = kObjGuide;
  a.m_server = "z";
  b.m_label = "Beta";
  b.m_kind = kObjForm;
  b.m_server = "a";
  b.m_favorite = 1;
  a.m_score = 2;
  b.m_score = 1;
  auto cmp = [&](const CObjectListItem& x, const CObjectListItem& y, int code) {
    int r = CTSISuperPage::CompareItems(LPARAM(&x), LPARAM(&y), code);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
  };
  static const struct {
    int code, expected;
  } kCases[] = {{0, -1}, {10, 1}, {1, 1}, {11, -1}, {2, 1}, {12, -1}, {3, 1}, {13, -1}, {4, -1}, {14, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(cmp(a, b, c.code), c.expected);
  }
  // Equal favorite flags: the labels ascend in both directions.
  b.m_favorite = 0;
  EXPECT_EQ(cmp(a, b, 3), -1);
  EXPECT_EQ(cmp(a, b, 13), -1);
}

TEST_F(TSIDlgTest, PagesButtonsAndOpeningForSearch) {
  StartServer(std::string(kForms) + "info 4 char 7.1.0\n");
  CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
  Show(sheet);
  CTSISuperPage* all = Page(sheet, 0);
  ASSERT_EQ(all->GetList().GetItemCount(), 8);
  // Labels ascending, the widths of a first showing.
  EXPECT_EQ(Rows(all).front(), "Alpha Entry");
  EXPECT_EQ(Rows(all).back(), "Start");
  EXPECT_EQ(all->GetList().CListCtrl::GetColumnWidth(0), 150);
  EXPECT_EQ(all->GetList().CListCtrl::GetColumnWidth(1), 75);
  EXPECT_EQ(all->GetList().CListCtrl::GetColumnWidth(2), 75);
  EXPECT_EQ(all->GetList().CListCtrl::GetColumnWidth(3), 30);
  EXPECT_TRUE(ctltest::Shot(sheet.m_hWnd, "tsidlg_all.bmp"));

  // Nothing selected: Cancel is the default; Open, New and Search disabled.
  sheet.UpdateButtons(-1, nullptr);
  ctltest::Pump(30);
  EXPECT_EQ(LOWORD(sheet.SendMessage(DM_GETDEFID)), IDCANCEL);
  for (int id : {IDOK, IDC_OBJECT_LIST_NEW, IDC_OBJECT_LIST_SEARCH}) EXPECT_FALSE(IsWindowEnabled(sheet.GetDlgItem(id)));
  // A join form on a server of major version 7: New allowed, Search default.
  sheet.UpdateButtons(kObjJoinForm, Find(sheet, "Joined"));
  ctltest::Pump(30);
  EXPECT_EQ(LOWORD(sheet.SendMessage(DM_GETDEFID)), IDC_OBJECT_LIST_SEARCH);
  EXPECT_TRUE(IsWindowEnabled(sheet.GetDlgItem(IDC_OBJECT_LIST_NEW)));

  // The context menu of a form, captured while it is tracked.
  RECT listRect;
  all->GetList().GetWindowRect(&listRect);
  POINT cursor;
  GetCursorPos(&cursor);
  SetCursorPos(listRect.left + 60, listRect.top + 40);
  static HWND shotOf;
  static bool menuShot;
  shotOf = sheet.m_hWnd;
  menuShot = false;
  UINT_PTR timer = SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR, DWORD) {
    int colours = 0;
    menuShot = zwutltest::SaveScreenArea(shotOf, 0, zqtest::ScratchPath("tsidlg_menu.bmp").c_str(), &colours);
    EndMenu();
  });
  NMHDR click{all->GetList().m_hWnd, IDC_TSI_LIST, UINT(NM_RCLICK)};
  all->SendMessage(WM_NOTIFY, IDC_TSI_LIST, LPARAM(&click));
  KillTimer(nullptr, timer);
  // Other window tests find the cursor where it was.
  SetCursorPos(cursor.x, cursor.y);
  EXPECT_TRUE(menuShot);

  // A favorite toggled on the All page shows on the Favorites page.
  sheet.SendMessage(WM_COMMAND, ID_TSI_FAVORITE, 0);
  EXPECT_EQ(Find(sheet, "Alpha")->m_favorite, 1);
  EXPECT_TRUE(sheet.AreFavoritesChanged());
  sheet.SetActivePage(2);
  ctltest::Pump(100);
  EXPECT_EQ(Rows(Page(sheet, 2)), (std::vector<std::string>{"Alpha Entry"}));
  sheet.SendMessage(WM_COMMAND, ID_TSI_FAVORITE, 0);
  ctltest::Pump(50);
  EXPECT_TRUE(Rows(Page(sheet, 2)).empty());
  EXPECT_FALSE(IsWindowEnabled(sheet.GetDlgItem(IDOK)));
  sheet.SetActivePage(0);
  ctltest::Pump(100);

  // Column 3 sorts the favorites first.
  Find(sheet, "Gamma")->m_favorite = 1;
  sheet.SetPagesRefill(2);
  all->OnColumnClick(3);
  EXPECT_EQ(Rows(all).front(), "Gamma alias");
  all->OnColumnClick(1);
  EXPECT_EQ(Rows(all, 1).front(), "Application");
  all->OnColumnClick(1);
  EXPECT_EQ(Rows(all, 1).front(), "Join Form");

  // Find: a keyword equal to a first search string scores 12, 100%.
  sheet.SetActivePage(1);
  ctltest::Pump(100);
  CTSISuperPage* find = Page(sheet, 1);
  ::SetDlgItemTextA(find->m_hWnd, IDC_TSI_KEYWORDS, "beta");
  find->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TSI_FIND, BN_CLICKED), LPARAM(find->GetDlgItem(IDC_TSI_FIND)));
  ctltest::Pump(50);
  ASSERT_GT(find->GetList().GetItemCount(), 0);
  EXPECT_EQ(Rows(find).front(), "Beta");
  EXPECT_EQ(Rows(find, 4).front(), "100%");
  char text[200];
  ::GetDlgItemTextA(find->m_hWnd, IDC_TSI_DESCRIPTION, text, sizeof text);
  char expected[200];
  snprintf(expected, sizeof expected, "Your search found %i match(es).", find->GetList().GetItemCount());
  EXPECT_STREQ(text, expected);
  EXPECT_TRUE(ctltest::Shot(sheet.m_hWnd, "tsidlg_find.bmp"));

  sheet.SetActivePage(2);
  ctltest::Pump(100);
  EXPECT_EQ(Rows(Page(sheet, 2)), (std::vector<std::string>{"Gamma alias"}));
  EXPECT_TRUE(ctltest::Shot(sheet.m_hWnd, "tsidlg_favorites.bmp"));
  sheet.SetActivePage(3);
  ctltest::Pump(100);
  EXPECT_TRUE(ctltest::Shot(sheet.m_hWnd, "tsidlg_recent.bmp"));

  // Search on a form: opened as kind 1, listed again as kind 5.
  sheet.SetActivePage(1);
  ctltest::Pump(100);
  find->GetList().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ctltest::Pump(30);
  sheet.SendMessage(WM_COMMAND, IDC_OBJECT_LIST_SEARCH, 0);
  ctltest::Pump(200);
  EXPECT_EQ(app_.opened, (std::vector<std::string>{"1 Beta localhost"}));
  EXPECT_EQ(Find(sheet, "Beta")->m_kind, kObjForm);
  // The placement is kept on closing.
  sheet.DestroyWindow();
  EXPECT_FALSE(Setting("TSI", "Placement").empty());
}

TEST_F(TSIDlgTest, PlacementAndActivePage) {
  StartServer(kForms);
  static const struct {
    const char* placement;
    bool sized, moved;
  } kCases[] = {{"475;500", true, false}, {"10;20;475;500", true, true}, {"1;2;3", false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.placement);
    SetSetting("TSI", "Placement", c.placement);
    SetSetting("TSI", "ActivePage", "1");
    CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
    ASSERT_TRUE(sheet.Create());
    RECT rc;
    sheet.GetWindowRect(&rc);
    EXPECT_EQ(rc.right - rc.left == 475 && rc.bottom - rc.top == 500, c.sized)
        << rc.left << " " << rc.top << " " << rc.right - rc.left << " " << rc.bottom - rc.top;
    EXPECT_EQ(rc.left == 10 && rc.top == 20, c.moved);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    sheet.DestroyWindow();
  }
}

TEST(TSIPopup, CommandsByKindAndOptions) {
  // 1 enabled, 0 greyed, -1 not in the item's popup.
  static const struct {
    int kind, options, favorite;
    int search, open_new, open, shortcut, shortcut_new, shortcut_search, fav;
  } kCases[] = {
      {kObjForm, kTSIPageFavorites, 1, 1, 1, 0, -1, 1, 1, 1},
      {kObjJoinForm, kTSIPageFavorites, 0, 1, 0, 0, -1, 0, 1, 1},
      {kObjEntryPoint1, kTSIPageFavorites, 0, 0, 0, 1, 1, -1, -1, 1},
      {kObjGuide, kTSIPageFavorites | kTSIEntryPointMode, 0, 0, 0, 1, 0, -1, -1, 1},
      {kObjApplication, kTSIPageFavorites | kTSICustomize, 0, 0, 0, 1, 0, -1, -1, 0},
      {kObjRecentEntryPoint, 0, 0, 0, 0, 1, 1, -1, -1, 0},
  };
  auto state = [](HMENU popup, UINT id) {
    UINT s = GetMenuState(popup, id, MF_BYCOMMAND);
    return s == UINT(-1) ? -1 : (s & MF_GRAYED) ? 0 : 1;
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.options));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TSI_POPUP));
    bool form = c.kind == kObjForm || c.kind == kObjJoinForm;
    HMENU popup = GetSubMenu(menu.m_hMenu, form ? 1 : 0);
    CObjectListItem item("X", "srv", c.kind, "", "");
    item.m_favorite = c.favorite;
    CTSISuperPage::EnablePopup(popup, item, c.options);
    EXPECT_EQ(state(popup, IDC_OBJECT_LIST_SEARCH), c.search);
    EXPECT_EQ(state(popup, IDC_OBJECT_LIST_NEW), c.open_new);
    EXPECT_EQ(state(popup, IDOK), c.open);
    EXPECT_EQ(state(popup, ID_TSI_SHORTCUT), c.shortcut);
    EXPECT_EQ(state(popup, ID_TSI_SHORTCUT_NEW), c.shortcut_new);
    EXPECT_EQ(state(popup, ID_TSI_SHORTCUT_SEARCH), c.shortcut_search);
    EXPECT_EQ(state(popup, ID_TSI_FAVORITE), c.fav);
    EXPECT_EQ((GetMenuState(popup, ID_TSI_FAVORITE, MF_BYCOMMAND) & MF_CHECKED) != 0, c.favorite != 0);
  }
}

TEST_F(TSIDlgTest, ShortcutsOfTheSelectedItem) {
  StartServer(kForms);
  CTSIDlg sheet(IDS_TSI_CAPTION, nullptr, 0, -1, 15);
  Show(sheet);
  CTSISuperPage* all = Page(sheet, 0);
  auto select = [&](const char* label) {
    std::vector<std::string> rows = Rows(all);
    int row = int(std::find(rows.begin(), rows.end(), label) - rows.begin());
    all->GetList().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ctltest::Pump(30);
    ASSERT_EQ(all->GetCurrentSel(), row) << label;
  };
  const std::string folder = Home("shortcuts");
  CreateDirectoryA(folder.c_str(), nullptr);
  CString desktop;
  ASSERT_TRUE(GetDesktopFolder(desktop));
  static const struct {
    const char* label;
    UINT command;
    const char* typed;  // the name typed into the dialog's folder
    const char* file;
    const char* name;  // what the file records
    const char* type;
    const char* join;
  } kCases[] = {
      // The first save proposes the desktop; the typed name gets the extension.
      {"Alpha Entry", ID_TSI_SHORTCUT_SEARCH, "alpha", "alpha.ZQTask", "Alpha", "1", "0"},
      // Later saves propose the folder saved to; a typed extension stays.
      {"Alpha Entry", ID_TSI_SHORTCUT_NEW, "new.task", "new.task", "Alpha", "0", "0"},
      {"Other Label", ID_TSI_SHORTCUT, "other", "other.ZQTask", "Other", "11", "0"},
      {"Joined alias", ID_TSI_SHORTCUT_SEARCH, "joined", "joined.ZQTask", "Joined", "1", "1"},
  };
  bool first = true;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    select(c.label);
    CObjectListItem* item = reinterpret_cast<CObjectListItem*>(all->GetList().GetItemData(all->GetCurrentSel()));
    const int kind = item->m_kind;
    std::string proposed, shown;
    ctltest::WhenWindowAppears("Save a shortcut", [&](HWND dialog) {
      ctltest::SaveAsProposal(dialog, proposed, shown);
      if (first) {
        EXPECT_TRUE(ctltest::Shot(dialog, "tsidlg_shortcut.bmp"));
      }
      SetDlgItemTextA(dialog, 0x47C, (folder + "\\" + c.typed).c_str());
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    sheet.SendMessage(WM_COMMAND, c.command, 0);
    ctltest::CancelAppear();
    EXPECT_EQ(proposed, c.label);
    EXPECT_EQ(_stricmp(shown.c_str(), first ? static_cast<const char*>(desktop) : folder.c_str()), 0) << shown;
    EXPECT_EQ(ReadFile(folder + "\\" + c.file), std::string("[Shortcut]\nName = ") + c.name + "\nType = " + c.type +
                                                   "\nServer = localhost\nLabel = " + c.label + "\nJoin = " + c.join +
                                                   "\nTicket = \nQBE Data = \nSearch String = \n");
    EXPECT_EQ(Setting("TSI", "ShortcutDir"), folder);
    // A form's shortcut as new or search leaves the item's kind alone.
    EXPECT_EQ(item->m_kind, kind);
    first = false;
  }
  // A cancelled dialog keeps the remembered folder.
  SetSetting("TSI", "ShortcutDir", Home("kept").c_str());
  ctltest::WhenWindowAppears("Save a shortcut", [&](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
  sheet.SendMessage(WM_COMMAND, ID_TSI_SHORTCUT, 0);
  ctltest::CancelAppear();
  EXPECT_EQ(Setting("TSI", "ShortcutDir"), Home("kept"));
  sheet.DestroyWindow();
}

}  // namespace tsidlgtest

// The table grid as a user drives it: clicks, keys and the context menu
// under the table's selection rules, and the calls its owner receives.
#include <gtest/gtest.h>

#include "tblgridtest.h"
#include "zquserres.h"

namespace tbltest {
namespace tblgridinputtest {

// What a context menu showed: "text" per item, "(text)" when grayed, "-"
// for a separator, "text>" for a submenu.
std::vector<std::string> g_menu;

void CALLBACK ReadMenu(HWND, UINT, UINT_PTR id, DWORD) {
  HWND popup = FindWindowA("#32768", nullptr);
  if (!popup) return;
  KillTimer(nullptr, id);
  auto menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[128] = "";
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = text;
    info.cch = sizeof text;
    GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
    std::string item = text;
    if (info.hSubMenu) item += ">";
    if (info.fType & MFT_SEPARATOR) g_menu.push_back("-");
    else g_menu.push_back(info.fState & MFS_GRAYED ? "(" + item + ")" : item);
  }
  EndMenu();
}

class InputTest : public GridTest {
 protected:
  std::string Menu(UINT how = WM_RBUTTONUP) {
    g_menu.clear();
    SetTimer(nullptr, 0, 50, ReadMenu);
    if (how == WM_RBUTTONUP) {
      POINT p = {150, 100};
      grid.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    } else {
      Key(VK_APPS);
    }
    std::string out;
    for (const auto& s : g_menu) out += s + "|";
    return out;
  }
};

TEST_F(InputTest, SelectionRules) {
  static const struct {
    const char* what;
    int rule;  // 0 multiple, 1 none, 2 single
    std::vector<std::pair<int, UINT>> clicks;  // grid row, keys; row -1 double click on row 2
    const char* selected;
    unsigned long current;
    const char* calls;
  } kCases[] = {
      {"a click", 0, {{2, 0}}, "102", 102, "RowChoice 0 102 0 0;"},
      {"Ctrl adds", 0, {{1, 0}, {3, MK_CONTROL}}, "101,103", 101, "RowChoice 0 101 0 0;"},
      {"Shift extends", 0, {{1, 0}, {3, MK_SHIFT}}, "101,102,103", 101, "RowChoice 0 101 0 0;"},
      {"Ctrl on the only row", 0, {{2, 0}, {2, MK_CONTROL}}, "", 0, "RowChoice 0 102 0 0;"},
      {"single: Shift-click does nothing", 2, {{1, 0}, {3, MK_SHIFT}}, "101", 101, "RowChoice 0 101 0 0;"},
      {"single: a click moves", 2, {{1, 0}, {3, 0}}, "103", 103, "RowChoice 0 101 0 0;RowChoice 101 103 0 0;"},
      {"none: a click selects nothing", 1, {{2, 0}}, "", 0, ""},
      {"none: a double click opens", 1, {{-1, 0}}, "102", 0, "Open 11 102 0;"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Reset();
    Fill({"a|1|", "b|2|", "c|3|"});
    grid.SetSelectionNone(c.rule == 1);
    grid.SetSingleSelection(c.rule == 2);
    grid.calls.clear();
    for (auto [row, keys] : c.clicks) {
      if (row < 0) DoubleClick(2, 1);
      else Click(row, 1, keys);
    }
    EXPECT_EQ(c.selected, Selected());
    EXPECT_EQ(c.current, grid.GetCurrentRow());
    EXPECT_EQ(c.calls, grid.Calls());
  }
}

TEST_F(InputTest, ArrowReleaseReportsTheRowChoiceOnce) {
  Fill({"a|1|", "b|2|", "c|3|"});
  Click(1, 1);
  grid.calls.clear();
  Key(VK_DOWN);
  EXPECT_EQ("RowChoice 101 102 0 0;", grid.Calls());
  EXPECT_EQ("102", Selected());
  // Arrows are consumed on an empty grid.
  grid.RemoveAllRows();
  Key(VK_DOWN);
  EXPECT_EQ("", grid.Calls());
}

TEST_F(InputTest, Keys) {
  static const struct {
    const char* what;
    UINT key;
    UINT mods;
    int interactive;
    int unloaded;
    const char* calls;
  } kCases[] = {
      {"Tab asks the owner", VK_TAB, 0, 1, 0, "Tab 0;"},
      {"Shift+Tab backwards", VK_TAB, MK_SHIFT, 1, 0, "Tab 1;"},
      {"F5 refreshes", VK_F5, 0, 1, 0, "Refresh 0 0 0;"},
      {"Enter opens", VK_RETURN, 0, 1, 0, "Open 0 101 0;"},
      {"Enter on an unloaded grid refreshes", VK_RETURN, 0, 1, 1, "Refresh 0 0 0;"},
      {"Delete is consumed", VK_DELETE, 0, 1, 0, ""},
      {"F5 not interactive", VK_F5, 0, 0, 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Reset();
    Fill({"a|1|", "b|2|"});
    Click(1, 1);
    grid.SetInteractive(c.interactive);
    if (c.unloaded) grid.SetUnloaded(1);
    grid.calls.clear();
    Key(c.key, c.mods);
    EXPECT_EQ(c.calls, grid.Calls());
  }
}

TEST_F(InputTest, TheMenuGraysByState) {
  // No columns: no menu.
  EXPECT_EQ("", Menu());
  Fill({"a|1|", "b|2|"});
  EXPECT_EQ("(&Open Selected...)|-|&Refresh Table|Refresh &All in Table|&Clear Table|Repor&t|&Select All|"
            "&Deselect All|-|(&Print Table)|Sort>|",
            Menu());
  Click(1, 1);
  grid.SetSingleSelection(1);
  grid.SetPrintAllowed(1);
  grid.SetOpenAllowed(0);
  grid.SetLabel(CTblGridWnd::kReportLabel, "", 0);
  EXPECT_EQ("&Refresh Table|Refresh &All in Table|&Clear Table|(&Select All)|&Deselect All|-|&Print Table|Sort>|",
            Menu(WM_KEYDOWN));
  grid.SetRefreshDisabled(1);
  grid.SetLabel(CTblGridWnd::kNextChunkLabel, "Next 10", 0);
  grid.SetLabel(CTblGridWnd::kPrevChunkLabel, "Previous 10", 0);
  grid.SetChunking(1);
  grid.chunkStart = 10;
  grid.chunkSize = 10;
  grid.total = 25;
  grid.SetUnloaded(1);
  EXPECT_EQ("(&Refresh Table)|(Refresh &All in Table)|(&Clear Table)|(&Select All)|(&Deselect All)|-|"
            "(&Print Table)|-|Next 10|Previous 10|",
            Menu());
}

TEST_F(InputTest, CommandsReachTheOwner) {
  Fill({"a|1|", "b|2|"});
  Click(2, 1);
  grid.calls.clear();
  static const struct {
    UINT id;
    const char* calls;
  } kCases[] = {
      {ID_TABLE_OPEN_SELECTED, "Open 0 102 0;"}, {ID_TABLE_PRINT, "Print;"},
      {ID_TABLE_REPORT, "Report;"},              {ID_TABLE_NEXT_CHUNK, "NextChunk;"},
      {ID_TABLE_REFRESH, "Refresh 0 0 0;"},      {ID_TABLE_REFRESH_ALL, "Refresh 0 1 0;"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    grid.SendMessage(WM_COMMAND, c.id, 0);
    EXPECT_EQ(c.calls, grid.Calls());
  }
  grid.SendMessage(WM_COMMAND, ID_TABLE_SELECT_ALL, 0);
  EXPECT_EQ("101,102", Selected());
  grid.SendMessage(WM_COMMAND, ID_TABLE_DESELECT_ALL, 0);
  EXPECT_EQ("", Selected());
  EXPECT_EQ(0ul, grid.GetCurrentRow());
  // Descending by the second column (its commands are 61442 and 61443).
  grid.SendMessage(WM_COMMAND, ID_TABLE_SORT_FIRST + 3, 0);
  EXPECT_EQ("b,a", Column(11));
  grid.SendMessage(WM_COMMAND, ID_TABLE_CLEAR, 0);
  EXPECT_EQ("Refresh 1 0 0;", grid.Calls());
  EXPECT_TRUE(grid.IsUnloaded());
  // A failed refresh clears.
  grid.refreshResult = 0;
  grid.SendMessage(WM_COMMAND, ID_TABLE_REFRESH, 0);
  EXPECT_EQ("Refresh 0 0 1;", grid.Calls());
}

}  // namespace tblgridinputtest
}  // namespace tbltest

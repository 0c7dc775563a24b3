// A form window's saved and recent searches as a person uses them: the
// Save Search dialog from the main menu (its sorted names, an empty name
// refused, the limit of 18, the modes that save nothing), the search that
// found a request saved in modify mode, saved and recent searches run and
// loaded from the main menu's search popups, the recent list after each
// search, the manager of the saved searches, and both search files stored
// on a preference server.
#include <algorithm>
#include <string>
#include <vector>

#include "centralfiletest.h"
#include "formflowtest.h"
#include "genlist.h"
#include "menulisttest.h"
#include "querybar.h"
#include "zquserres.h"

namespace savedsearchtest {

using formflowtest::FormFlowTest;

std::string Loaded(UINT id)
{
  char text[512] = "";
  LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
  return text;
}

using menulisttest::ComboItems;
using menulisttest::Items;
using menulisttest::ListItems;

class SavedSearchTest : public FormFlowTest {
protected:
  // The window with the form windows' menu in the main window's bar, as
  // the program shows it for an active form window.
  void Open(int nMode, bool bSearch = true)
  {
    FormFlowTest::Open(nMode, bSearch);
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_USER_FORMMENU));
    ASSERT_NE(menu, nullptr);
    SetMenu(frame_->m_hWnd, menu);
    child_->MDIActivate();
  }
  CUserWorkspace& Workspace() { return *qdk_->GetWorkspace(); }
  void AddSaved(const char* pszName, const char* pszSummary = "x%", const char* pszText = "")
  {
    CFieldIdTextList pairs;
    pairs.AddItem(CZQInternalId(formflowtest::kSummary), CGNString(pszSummary));
    ASSERT_TRUE(Workspace().AddSavedSearch(doc_->GetSavedSearchesIndex(), pszName, pairs, pszText));
  }
  // The main menu's popup titled `title` inside "&Actions".
  HMENU ActionsPopup(const char* title = nullptr)
  {
    HMENU actions = menulisttest::Popup(GetMenu(frame_->m_hWnd), "&Actions");
    return title ? menulisttest::Popup(actions, title) : actions;
  }
  // Whether the Actions menu, as the main window prepares it, enables the
  // item.
  bool MenuEnabled(UINT id)
  {
    HMENU actions = ActionsPopup();
    frame_->SendMessage(WM_INITMENUPOPUP, WPARAM(actions), 0);
    return !(GetMenuState(actions, id, MF_BYCOMMAND) & MF_GRAYED);
  }
  // Chooses the main menu's item of the id, as a click on it does.
  void Choose(UINT id) { frame_->SendMessage(WM_COMMAND, id, 0); }
  std::string Saved(int i, std::string* pText = nullptr)
  {
    CGNString text, shown;
    CFieldIdTextList pairs;
    if (!doc_->GetSavedSearch(i, text, pairs))
      return "<none>";
    if (pText)
      *pText = static_cast<const char*>(text);
    doc_->FormatSearchPairs(pairs, shown);
    return static_cast<const char*>(shown);
  }
  std::vector<std::string> RecentNames()
  {
    CGNStringList names;
    doc_->GetRecentSearchNames(names);
    std::vector<std::string> out;
    for (int i = 0; i < names.GetCount(); ++i)
      out.push_back(static_cast<const char*>(*names.GetItem(i)));
    return out;
  }
  std::string BarText()
  {
    CGNString text;
    view_->GetQueryBarText(text);
    return static_cast<const char*>(text);
  }
  // Runs Save Search from the main menu; the dialog, when it comes, gets
  // the name (nullptr: Cancel).
  bool SaveSearchAs(const char* pszName)
  {
    bool bShown = false;
    ctltest::WhenWindowAppears("Save Search", [&](HWND dlg) {
      bShown = true;
      if (!pszName) {
        SendMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
        return;
      }
      SetDlgItemTextA(dlg, IDC_SAVE_SEARCH_NAME, pszName);
      SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    });
    Choose(ID_FORM_SAVE_SEARCH);
    ctltest::CancelAppear();
    return bShown;
  }
};

TEST_F(SavedSearchTest, SaveSearchListsTheNamesSortedAndRefusesAnEmptyName)
{
  Open(2, false);
  for (const char* name : {"Zeta", "alpha", "Mid"})
    AddSaved(name);
  // Nothing typed: the command waits for a value or a text in the bar.
  EXPECT_FALSE(MenuEnabled(ID_FORM_SAVE_SEARCH));
  Enter(formflowtest::kSummary, "Print%");
  child_->ShowQueryBar(true);
  view_->GetQueryBar()->SetText("'Status' = \"New\"", false);
  EXPECT_TRUE(MenuEnabled(ID_FORM_SAVE_SEARCH));

  std::vector<std::string> listed;
  bool bStayed = false;
  size_t boxesBefore = 0;
  ctltest::WhenWindowAppears("Save Search", [&](HWND dlg) {
    HWND combo = GetDlgItem(dlg, IDC_SAVE_SEARCH_NAME);
    listed = ComboItems(combo);
    EXPECT_EQ(GetFocus(), GetWindow(combo, GW_CHILD) ? GetWindow(combo, GW_CHILD) : combo);
    EXPECT_TRUE(ctltest::Shot(dlg, "savesearch.png"));
    boxesBefore = app_.boxes.size();
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    bStayed = IsWindow(dlg) && IsWindowVisible(dlg);
    // Typed as it is, "&" and spaces kept.
    SetWindowTextA(combo, "R&D printers ");
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  Choose(ID_FORM_SAVE_SEARCH);
  ctltest::CancelAppear();

  EXPECT_EQ(listed, (std::vector<std::string>{"alpha", "Mid", "Zeta"}));
  EXPECT_TRUE(bStayed);
  ASSERT_GT(app_.boxes.size(), boxesBefore);
  EXPECT_EQ(app_.boxes[boxesBefore], Loaded(IDS_NO_SEARCH_NAME));
  EXPECT_EQ(app_.boxes[boxesBefore], "No search name given.  Press the Cancel button to abort this operation.");
  ASSERT_EQ(doc_->GetSavedSearchCount(), 4);
  std::string text;
  EXPECT_EQ(Saved(3, &text), "Summary=Print%");
  EXPECT_EQ(text, "'Status' = \"New\"");
  // The main menu's My Searches in the workspace's order, "&" doubled.
  EXPECT_EQ(Items(ActionsPopup("M&y Searches")),
            (std::vector<std::string>{"&1 Zeta 27904", "&2 alpha 27905", "&3 Mid 27906", "&4 R&&D printers  27907"}));

  // The same name again replaces that search; Cancel saves nothing.
  Enter(formflowtest::kSummary, "Fax%");
  EXPECT_TRUE(SaveSearchAs("R&D printers "));
  EXPECT_EQ(doc_->GetSavedSearchCount(), 4);
  EXPECT_EQ(Saved(3), "Summary=Fax%");
  EXPECT_TRUE(SaveSearchAs(nullptr));
  EXPECT_EQ(doc_->GetSavedSearchCount(), 4);
}

TEST_F(SavedSearchTest, EighteenSavedRefuseTheNextAndOtherModesSaveNothing)
{
  Open(2, false);
  for (int i = 0; i < 18; ++i)
    AddSaved(("S" + std::to_string(i)).c_str());
  Enter(formflowtest::kSummary, "Print%");
  EXPECT_FALSE(SaveSearchAs("S0"));
  ASSERT_EQ(app_.boxes.size(), 1u);
  EXPECT_EQ(app_.boxes[0], "You have reached the maximum number of saved searches.");
  EXPECT_EQ(doc_->GetSavedSearchCount(), 18);

  // In submit and display mode the menu item is off, and the command
  // itself saves nothing: 5302.
  Workspace().DeleteSavedSearch(doc_->GetSavedSearchesIndex(), 0);
  for (int nMode : {1, 3}) {
    SCOPED_TRACE(nMode);
    app_.boxes.clear();
    view_->SetWindowMode(nMode);
    EXPECT_FALSE(MenuEnabled(ID_FORM_SAVE_SEARCH));
    ctltest::WhenWindowAppears("Save Search", [](HWND dlg) {
      SetDlgItemTextA(dlg, IDC_SAVE_SEARCH_NAME, "Mode");
      SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    });
    view_->OnSaveSearch();
    ctltest::CancelAppear();
    EXPECT_EQ(app_.boxes, std::vector<std::string>{"Internal errors.  Cannot save the search."});
    EXPECT_EQ(doc_->GetSavedSearchCount(), 17);
  }
}

TEST_F(SavedSearchTest, ModifyModeSavesTheSearchThatFoundTheRequest)
{
  Open(2, false);
  Enter(formflowtest::kSummary, "Print%");
  view_->OnSearch();
  ctltest::Pump(50);
  ASSERT_EQ(view_->GetWindowMode(), 4);
  ASSERT_EQ(doc_->GetResultIds().GetCount(), 2);
  // The shown request's values are not the search.
  Enter(formflowtest::kSummary, "Printer jam, cleared");
  EXPECT_TRUE(MenuEnabled(ID_FORM_SAVE_SEARCH));
  EXPECT_TRUE(SaveSearchAs("Printers"));
  EXPECT_EQ(Saved(0), "Summary=Print%");
}

TEST_F(SavedSearchTest, SavedSearchesRunWithTheBarHiddenAndLoadIntoTheFields)
{
  Open(2, false);
  AddSaved("Faxes", "Fax%", "'Status' = \"New\"");
  AddSaved("Printers", "Print%", "");
  view_->RebuildSearchMenus(true);
  ASSERT_EQ(Items(ActionsPopup("M&y Searches")), (std::vector<std::string>{"&1 Faxes 27904", "&2 Printers 27905"}));
  child_->ShowQueryBar(true);

  // Run from My Searches: the bar hidden, holding the search's text.
  Choose(27904);
  ctltest::Pump(50);
  EXPECT_FALSE(child_->IsQueryBarVisible());
  EXPECT_EQ(BarText(), "'Status' = \"New\"");
  EXPECT_EQ(doc_->GetResultIds().GetCount(), 1);
  EXPECT_EQ(doc_->GetSearchSource(), 2);
  EXPECT_EQ(std::string(doc_->GetSearchName()), "Faxes");

  // Loaded from View My Searches: the fields take the pairs, the bar its
  // (empty) text, nothing is searched, the window is modified.
  view_->NewRequestOrSearch(2, 1);
  doc_->SetModifiedFlag(FALSE);
  const int nResults = doc_->GetResultIds().GetCount();
  Choose(32001);
  ctltest::Pump(50);
  EXPECT_EQ(view_->GetWindowMode(), 2);
  CGNString shown;
  symbols_[formflowtest::kSummary]->GetValueText(shown);
  EXPECT_EQ(std::string(shown), "Print%");
  EXPECT_FALSE(child_->IsQueryBarVisible());
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(doc_->GetResultIds().GetCount(), nResults);
  EXPECT_TRUE(ctltest::Shot(child_->m_hWnd, "savedsearch_loaded.png"));

  // Loading the one with a text shows the bar.
  Choose(32000);
  EXPECT_TRUE(child_->IsQueryBarVisible());
  EXPECT_EQ(BarText(), "'Status' = \"New\"");
}

TEST_F(SavedSearchTest, RecentSearchesOncePerSearchAndNineAtMost)
{
  Open(2, false);
  Enter(formflowtest::kSummary, "Print%");
  view_->OnSearch();
  ctltest::Pump(20);
  // Found requests are left unchanged.
  doc_->SetModifiedFlag(FALSE);
  view_->NewRequestOrSearch(2, 1);
  Enter(formflowtest::kSummary, "Print%");
  view_->OnSearch();
  doc_->SetModifiedFlag(FALSE);
  view_->NewRequestOrSearch(2, 1);
  view_->OnSearch();
  EXPECT_EQ(RecentNames(), (std::vector<std::string>{"<No Search Criteria>", "Summary=Print%"}));
  EXPECT_EQ(doc_->GetSearchSource(), 3);
  EXPECT_EQ(Items(ActionsPopup("&Recent Searches")),
            (std::vector<std::string>{"&1 <No Search Criteria> 27984", "&2 Summary=Print% 27985"}));

  // Run again from the menu: the same search, found where it was.
  Choose(27985);
  ctltest::Pump(20);
  EXPECT_EQ(doc_->GetResultIds().GetCount(), 2);
  EXPECT_EQ(RecentNames(), (std::vector<std::string>{"<No Search Criteria>", "Summary=Print%"}));

  // Twenty remembered: the menus still show nine.
  *static_cast<CGNString*>(&prefs_->SchemasToRemember) = "20";
  for (int i = 0; i < 12; ++i) {
    CFieldIdTextList pairs;
    pairs.AddItem(CZQInternalId(formflowtest::kSummary), CGNString(("Q" + std::to_string(i)).c_str()));
    ASSERT_TRUE(doc_->AddRecentSearch(pairs, CGNString()));
  }
  view_->RebuildSearchMenus(true);
  EXPECT_EQ(Items(ActionsPopup("&Recent Searches")).size(), 9u);
  EXPECT_EQ(Items(ActionsPopup("View Recen&t Searches")).size(), 9u);
  EXPECT_EQ(Items(ActionsPopup("&Recent Searches"))[0], "&1 Summary=Q11 27984");
}

// A new recent search changes the main window's search popups in place:
// the menu bar shows nothing new, and the main window is not laid out again
// (a frame change after every search cost more than the menus).
TEST_F(SavedSearchTest, ARecentSearchChangesThePopupsWithoutTheMainWindowsLayout)
{
  Open(2, false);
  Enter(formflowtest::kSummary, "Print%");
  static HWND s_frame;
  static int s_nLayouts;
  s_frame = frame_->m_hWnd;
  s_nLayouts = 0;
  HHOOK hook = SetWindowsHookExA(
      WH_CALLWNDPROC,
      [](int code, WPARAM wp, LPARAM lp) -> LRESULT {
        const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lp);
        if (code == HC_ACTION && msg->hwnd == s_frame && msg->message == WM_NCCALCSIZE)
          ++s_nLayouts;
        return CallNextHookEx(nullptr, code, wp, lp);
      },
      nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  view_->OnSearch();
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(RecentNames(), (std::vector<std::string>{"Summary=Print%"}));
  EXPECT_EQ(Items(ActionsPopup("&Recent Searches")), (std::vector<std::string>{"&1 Summary=Print% 27984"}));
  EXPECT_EQ(Items(ActionsPopup("View Recen&t Searches")).size(), 1u);
  EXPECT_EQ(s_nLayouts, 0);
}

TEST_F(SavedSearchTest, MySearchesDeletesAfterAskingAndEmptiesTheMenus)
{
  Open(2, false);
  HMENU manage = ActionsPopup("Ma&nage");
  ASSERT_NE(manage, nullptr);
  frame_->SendMessage(WM_INITMENUPOPUP, WPARAM(manage), 0);
  EXPECT_TRUE(GetMenuState(manage, ID_FORM_MANAGE_SEARCHES, MF_BYCOMMAND) & MF_GRAYED);
  for (const char* name : {"One", "Two", "Three"})
    AddSaved(name);
  view_->RebuildSearchMenus(true);
  frame_->SendMessage(WM_INITMENUPOPUP, WPARAM(manage), 0);
  EXPECT_FALSE(GetMenuState(manage, ID_FORM_MANAGE_SEARCHES, MF_BYCOMMAND) & MF_GRAYED);

  std::vector<std::string> listed, afterYes, afterNo;
  int selected = -1;
  bool deleteEnabled = true;
  ctltest::WhenWindowAppears("Manage My Searches", [&](HWND dlg) {
    HWND list = GetDlgItem(dlg, IDC_SEARCH_LIST);
    listed = ListItems(list);
    EXPECT_TRUE(ctltest::Shot(dlg, "managesearches.png"));
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_DELETE_SEARCH, BN_CLICKED), LPARAM(GetDlgItem(dlg, IDC_DELETE_SEARCH)));
    afterYes = ListItems(list);
    selected = int(SendMessageA(list, LB_GETCURSEL, 0, 0));
    app_.answer = IDNO;
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_DELETE_SEARCH, BN_CLICKED), LPARAM(GetDlgItem(dlg, IDC_DELETE_SEARCH)));
    afterNo = ListItems(list);
    // A double click deletes too.
    app_.answer = IDYES;
    for (int i = 0; i < 2; ++i) {
      SendMessageA(list, LB_SETCURSEL, 0, 0);
      SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_SEARCH_LIST, LBN_DBLCLK), LPARAM(list));
    }
    deleteEnabled = IsWindowEnabled(GetDlgItem(dlg, IDC_DELETE_SEARCH));
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  Choose(ID_FORM_MANAGE_SEARCHES);
  ctltest::CancelAppear();

  EXPECT_EQ(listed, (std::vector<std::string>{"One", "Two", "Three"}));
  EXPECT_EQ(afterYes, (std::vector<std::string>{"One", "Three"}));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(afterNo, afterYes);
  EXPECT_FALSE(deleteEnabled);
  EXPECT_EQ(std::count(app_.boxes.begin(), app_.boxes.end(), "Delete this saved search?"), 4);
  EXPECT_EQ(doc_->GetSavedSearchCount(), 0);
  EXPECT_EQ(Items(ActionsPopup("M&y Searches")), std::vector<std::string>{"~List of locally saved searches 7360"});
  EXPECT_EQ(Items(ActionsPopup("View My Sear&ches")), std::vector<std::string>{"~List of locally saved searches 7360"});
}

// With central user files on a preference server, Save Search writes both
// search files and stores them there at once as "<user>_saved" and
// "<user>_recent" of kind 3; when the kind waits for the program's end,
// nothing goes up.
class SavedSearchCentralTest : public SavedSearchTest {
protected:
  std::string ExtraForms() const override { return SavedSearchTest::ExtraForms() + CentralFileForm(); }
  void TearDown() override
  {
    centralfiletest::PreferenceServer::Leave(app_);
    SavedSearchTest::TearDown();
  }
  centralfiletest::PreferenceServer central_;
};

TEST_F(SavedSearchCentralTest, SaveSearchStoresBothSearchFilesCentrally)
{
  Open(2, false);
  static const struct {
    int storeAtExit;
    int uploads;
  } kCases[] = {{1, 0}, {0, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.storeAtExit);
    centralfiletest::PreferenceServer::Leave(app_);
    ASSERT_NO_FATAL_FAILURE(central_.Use(app_, *Workspace().GetServer("localhost"), home_.path() + "\\ZQFile.ini",
                                         kCentralSearchFiles, 0, c.storeAtExit));
    const int before = centralfiletest::PreferenceServer::Uploads(server_);
    Enter(formflowtest::kSummary, "Print%");
    EXPECT_TRUE(SaveSearchAs("Printers"));
    EXPECT_EQ(centralfiletest::PreferenceServer::Uploads(server_) - before, c.uploads);
  }
  // Each file under its central name, as the file content's name says.
  const std::vector<std::string> created =
      CallArguments(server_, centralfiletest::PreferenceServer::kProcCreateEntry);
  std::string all;
  for (const std::string& args : created)
    all += args;
  for (const char* name : {"Demo_saved", "Demo_recent"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(all.find(Hex(name)), std::string::npos);
  }
  for (const char* file : {"Demo_saved.srh", "Demo_recent.srh"})
    EXPECT_NE(GetFileAttributesA((home_.path() + "\\" + file).c_str()), INVALID_FILE_ATTRIBUTES) << file;
}

}  // namespace savedsearchtest

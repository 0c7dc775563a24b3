// The form's own menu merged into the main window's menu bar, built from a
// form opened from the stateful test server, with a test adapter in place
// of the form window: the cache keys per window and mode, the command ids
// from 56320 (and none beyond 57344), the status text of an item, its
// enabling, and a menu command running its field's On Control links.
// Also the form view's search submenus in the main window's menu: the
// defined, saved and recent searches of the form as numbered items, an
// empty list's popup greyed, and menus without them left alone; the same
// lists in the view's context menu and the search banner's menu.
#include <algorithm>
#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "../services/cswinadaptertest.h"
#include "csalengine.h"
#include "zfcaction.h"
#include "zfcactlink.h"
#include "zfcactn.h"
#include "formmenu.h"
#include "formtest.h"
#include "csworkspace.h"
#include "genlist.h"
#include "mainframetest.h"
#include "menulisttest.h"

namespace formmenutest {

using mainframetest::NewMainFrame;
using mainframetest::RecordingApp;

constexpr uint32_t kTools = 536870913;
constexpr uint32_t kFirstItem = 536870914;

// "Menus": "&Requests" holding Item 0 (with a status text), a separator,
// Item 1, which has an On Control link, and the disabled Item 2. "Big": "&Requests" holding 1100 items.
std::string MenuFormsFixture()
{
  const std::string v = "displayprop 536870912 ";
  const std::string view = "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  std::string fixture = "form Menus\n"
                        "field 536870913 control Tools\n" + v + "120 &Requests\n" + v + "121 uint:1\n" +
                        "field 536870914 control One\n" + v + "120 Item 0\n" + v + "123 uint:536870913\n" + v +
                        "121 uint:2\n" + v + "124 Runs the first item\n" +
                        "field 536870915 control Line\n" + v + "120 -\n" + v + "123 uint:536870913\n" + v +
                        "121 uint:3\n" +
                        "field 536870916 control Two\n" + v + "120 Item 1\n" + v + "123 uint:536870913\n" + v +
                        "121 uint:4\n" +
                        "field 536870917 control Three\n" + v + "120 Item 2\n" + v + "123 uint:536870913\n" + v +
                        "121 uint:5\n" + v + "5 enum:1\n" + view +
                        "activelink Pick Menus execute=1 control=536870916\n"
                        "form Big\nfield 536870913 control Tools\n" + v + "120 &Requests\n";
  for (uint32_t i = 1; i <= 1100; ++i) {
    const std::string id = std::to_string(kTools + i);
    fixture += "field " + id + " control Item" + id + "\n" + v + "120 Item " + id + "\n" + v +
               "123 uint:536870913\n";
  }
  return fixture + view;
}

// A form window as the merged menu sees it: its schema adapter (recording
// the calls) over the opened form and the menu source.
class TestFormWindow : public RecordingSchemaAdapter, public CFormMenuSource {
public:
  TestFormWindow(CAppAdapter* pApp, CCSSchema* form, const char* name, HWND view)
      : RecordingSchemaAdapter(pApp), form_(form), name_(name), view_(view)
  {
  }

  CGNString GetFormName() override { return CGNString(name_.c_str()); }
  CCSSchema* GetSchema() override { return form_; }
  CActiveLinkEngine* GetActiveLinkEngine() override { return withEngine ? form_->GetActiveLinkEngine() : nullptr; }
  void RefreshFieldStates() override { Log("RefreshFieldStates"); }
  CPromptPaneAdapter* GetPromptPaneAdapter() override { return &pane; }

  HWND GetViewWindow() override { return view_; }
  UINT GetMenuResource() override { return IDR_USER_FORMMENU; }
  bool HasOwnMenu() override { return ownMenu; }
  bool IsLoadBlocked() override { return blocked; }

  bool ownMenu = true;
  bool withEngine = true;
  bool blocked = false;
  RecordingPromptPaneAdapter pane{nullptr};

private:
  CCSSchema* form_;
  std::string name_;
  HWND view_;
};

class FormMenuTest : public CacheTest {
protected:
  void SetUp() override
  {
    StartCache(MenuFormsFixture());
    menus_ = Open(*qdk_, "Menus");
    ASSERT_TRUE(menus_) << StatusText();
    frame_ = NewMainFrame(app_);
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override
  {
    mainframetest::CloseMainFrame(app_, frame_);
    menus_.reset();
    CacheTest::TearDown();
  }
  std::unique_ptr<TestFormWindow> Window(HWND view, CCSSchema* form = nullptr, const char* name = "Menus")
  {
    return std::make_unique<TestFormWindow>(qdk_.get(), form ? form : menus_.get(), name, view);
  }
  // The popup of the merged menu titled `title`, or null.
  HMENU MergedPopup(const char* title)
  {
    CMenu* merged = frame_->GetMergedMenu();
    return menulisttest::Popup(merged ? merged->m_hMenu : nullptr, title);
  }
  UINT Enabled(UINT id)
  {
    CCmdUI ui;
    ui.m_nID = id;
    ui.m_pMenu = MergedPopup("&Requests");
    ui.m_nIndex = 0;
    for (int i = 0; i < GetMenuItemCount(ui.m_pMenu); ++i)
      if (GetMenuItemID(ui.m_pMenu, i) == id)
        ui.m_nIndex = UINT(i);
    ui.DoUpdate(frame_, TRUE);
    return GetMenuState(ui.m_pMenu, id, MF_BYCOMMAND) & MF_GRAYED ? 0 : 1;
  }

  RecordingApp app_;
  CUserMainFrame* frame_ = nullptr;
  std::unique_ptr<CCSSchema> menus_;
};

TEST(FormMenuKeyTest, FormNameFollowedByTheViewHandleInLowerCaseHex)
{
  EXPECT_EQ(std::string(FormMenuKey("Requests", reinterpret_cast<HWND>(0x1A2B))), "Requests1a2b");
  EXPECT_EQ(std::string(FormMenuKey("", reinterpret_cast<HWND>(0xFF))), "ff");
}

TEST_F(FormMenuTest, MergesTheFormMenuNumberingItsItemsFrom56320)
{
  auto window = Window(frame_->m_hWnd);
  frame_->RebuildFormMenu(window.get(), window.get(), false);
  HMENU tools = MergedPopup("&Requests");
  ASSERT_NE(tools, nullptr);
  // Before "Window": the form menu sits among the window kind's menus.
  CMenu* merged = frame_->GetMergedMenu();
  EXPECT_EQ(std::string(merged->GetMenuString(UINT(merged->GetMenuItemCount() - 3), MF_BYPOSITION)), "&Requests");
  std::vector<UINT> ids;
  for (int i = 0; i < GetMenuItemCount(tools); ++i)
    ids.push_back(GetMenuItemID(tools, i));
  EXPECT_EQ(ids, (std::vector<UINT>{56320, 0, 56321, 56322}));
  EXPECT_TRUE(GetMenuState(tools, 56322, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_EQ(GetMenu(frame_->m_hWnd), merged->m_hMenu);
  EXPECT_TRUE(frame_->FormHasOwnMenu());
  uint32_t field = 0;
  EXPECT_TRUE(frame_->GetFormMenuCommands().FindField(56320, field));
  EXPECT_EQ(field, kFirstItem);
  // The item's status text is its field's status text in the view; an
  // item without one empties the message pane.
  frame_->SendMessage(WM_MENUSELECT, MAKEWPARAM(56320, MF_STRING), LPARAM(tools));
  EXPECT_EQ(std::string(frame_->GetPaneText(0)), "Runs the first item");
  frame_->SendMessage(WM_MENUSELECT, MAKEWPARAM(56321, MF_STRING), LPARAM(tools));
  EXPECT_EQ(std::string(frame_->GetPaneText(0)), "");
}

TEST_F(FormMenuTest, CachesTreesPerWindowAndModeAndRebuildsOnlyWhenForced)
{
  auto first = Window(reinterpret_cast<HWND>(0x100));
  auto second = Window(reinterpret_cast<HWND>(0x200));
  frame_->RebuildFormMenu(first.get(), first.get(), false);
  const CMenuTree* built = frame_->GetFormMenuCache().Find("Menus100", 0);
  ASSERT_NE(built, nullptr);
  frame_->RebuildFormMenu(first.get(), first.get(), false);
  EXPECT_EQ(frame_->GetFormMenuCache().Find("Menus100", 0), built);
  frame_->RebuildFormMenu(second.get(), second.get(), false);
  EXPECT_TRUE(frame_->GetFormMenuCache().Contains("Menus200", 0));
  first->mode = 2;
  EXPECT_FALSE(frame_->HasCachedFormMenu(*first, *first));
  frame_->RebuildFormMenu(first.get(), first.get(), false);
  EXPECT_TRUE(frame_->HasCachedFormMenu(*first, *first));
  EXPECT_EQ(frame_->GetFormMenuCache().GetCount(), 3u);
  // A forced rebuild stores a new tree under the same key and mode.
  first->mode = 0;
  frame_->RebuildFormMenu(first.get(), first.get(), true);
  EXPECT_NE(frame_->GetFormMenuCache().Find("Menus100", 0), built);
  EXPECT_EQ(frame_->GetFormMenuCache().GetCount(), 3u);
  // A form without its own menu shows the window kind's menu and leaves
  // the command table as it was.
  UINT next = frame_->GetFormMenuCommands().GetNextId();
  auto plain = Window(reinterpret_cast<HWND>(0x300));
  plain->ownMenu = false;
  frame_->RebuildFormMenu(plain.get(), plain.get(), false);
  EXPECT_FALSE(frame_->FormHasOwnMenu());
  EXPECT_EQ(MergedPopup("&Requests"), nullptr);
  EXPECT_FALSE(frame_->GetFormMenuCache().Contains("Menus300", 0));
  EXPECT_EQ(frame_->GetFormMenuCommands().GetNextId(), next);
}

TEST_F(FormMenuTest, ItemsStopAt57344SoThatNoneIsShownWithoutACommand)
{
  auto big = Open(*qdk_, "Big");
  ASSERT_TRUE(big) << StatusText();
  auto window = Window(frame_->m_hWnd, big.get(), "Big");
  frame_->RebuildFormMenu(window.get(), window.get(), false);
  HMENU tools = MergedPopup("&Requests");
  ASSERT_NE(tools, nullptr);
  int commands = 0;
  UINT highest = 0;
  for (int i = 0; i < GetMenuItemCount(tools); ++i)
    if (UINT id = GetMenuItemID(tools, i)) {
      ++commands;
      highest = std::max(highest, id);
    }
  EXPECT_EQ(commands, 1025);
  EXPECT_EQ(highest, 57344u);
  EXPECT_EQ(frame_->GetFormMenuCommands().GetCount(), 1025);
  uint32_t field = 0;
  EXPECT_TRUE(frame_->GetFormMenuCommands().FindField(57344, field));
  EXPECT_EQ(field, kFirstItem + 1024u);
}

TEST_F(FormMenuTest, CommandRunsItsFieldsOnControlLinksAfterRefreshingTheFields)
{
  auto window = Window(frame_->m_hWnd);
  frame_->RebuildFormMenu(window.get(), window.get(), false);
  // The server's link of Item 1 says that it ran.
  CActiveLinkEngine* engine = menus_->GetActiveLinkEngine();
  ASSERT_NE(engine, nullptr);
  ASSERT_EQ(engine->GetActiveLinkList().GetCount(), 1);
  CZQMessageStruct message;
  message.SetMessageType(0);
  message.SetMessageNum(10000);
  message.SetMessageText("Item 1 ran");
  message.SetPromptingPane(true);
  CZQActionStruct action;
  action.SetMessage(message);
  engine->GetActiveLinkList().GetItem(0)->GetIfActions().Add(&action);
  auto shown = [&] {
    return std::count_if(window->pane.calls.begin(), window->pane.calls.end(),
                         [](const std::string& call) { return call.find("Item 1 ran") != std::string::npos; });
  };

  frame_->SendMessage(WM_COMMAND, 56321);
  EXPECT_EQ(window->calls, std::vector<std::string>{"RefreshFieldStates"});
  EXPECT_EQ(shown(), 1);
  // An item whose field has no link, a window without an engine and an id
  // without an item run no link.
  window->calls.clear();
  frame_->SendMessage(WM_COMMAND, 56320);
  window->withEngine = false;
  frame_->SendMessage(WM_COMMAND, 56321);
  frame_->SendMessage(WM_COMMAND, 56330);
  EXPECT_EQ(window->calls, (std::vector<std::string>{"RefreshFieldStates", "RefreshFieldStates"}));
  EXPECT_EQ(shown(), 1);
}

TEST_F(FormMenuTest, ItemIsEnabledForAnAccessibleFieldUnlessTheDocumentIsBlocked)
{
  auto window = Window(frame_->m_hWnd);
  frame_->RebuildFormMenu(window.get(), window.get(), false);
  EXPECT_EQ(Enabled(56320), 1u);
  EXPECT_EQ(Enabled(56322), 0u);  // its field's access is not 1
  window->blocked = true;
  EXPECT_EQ(Enabled(56320), 0u);
}

using menulisttest::Items;

// The form window's main window: a plain window with the menu a test gives.
class SearchMenusTest : public formtest::FormWindowsTest {
protected:
  void SetUp() override
  {
    FormWindowsTest::SetUp();
    ASSERT_TRUE(main_.CreateEx(0, AfxRegisterWndClass(0), "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(0, 0, 600, 300), nullptr, 0));
    app_.m_pMainWnd = &main_;
    pDoc_ = Submit();
    ASSERT_TRUE(pDoc_) << StatusText();
    ASSERT_TRUE(windows_.Host(0, 300, 200));
    view_ = &windows_.View(0);
    workspace_ = qdk_->GetWorkspace();
  }
  void TearDown() override
  {
    app_.m_pMainWnd = nullptr;
    main_.DestroyWindow();
    FormWindowsTest::TearDown();
  }
  // "&Actions" holding a command, then the six search popups with their
  // placeholders, after "&File".
  HMENU SearchMenuBar()
  {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 100, "&Close");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    HMENU actions = CreatePopupMenu();
    AppendMenuA(actions, MF_STRING, 101, "&New");
    static const struct {
      const char* caption;
      UINT placeholder;
    } kPopups[] = {{"Def&ined Searches", 7359},      {"&My Searches", 7360},      {"&Recent Searches", 7361},
                   {"View Def&ined Searches", 7359}, {"View &My Searches", 7360}, {"View &Recent Searches", 7361}};
    for (const auto& p : kPopups) {
      HMENU popup = CreatePopupMenu();
      AppendMenuA(popup, MF_STRING, p.placeholder, "List");
      AppendMenuA(actions, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), p.caption);
    }
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(actions), "&Actions");
    return bar;
  }
  void AddSaved(const char* pszName)
  {
    workspace_->AddSavedSearch(pDoc_->GetSavedSearchesIndex(), pszName, CFieldIdTextList(), "'Summary' = \"x\"");
  }

  mainframetest::RecordingApp app_;
  CWnd main_;
  CMDIFormDoc* pDoc_ = nullptr;
  formtest::LoggingFormView* view_ = nullptr;
  CUserWorkspace* workspace_ = nullptr;
};

TEST_F(SearchMenusTest, ListsFillTheirPopupsAndAnEmptyListGreysIt)
{
  SetMenu(main_.m_hWnd, SearchMenuBar());
  ASSERT_TRUE(workspace_->AddDefinedSearch(pDoc_->GetDefinedSearchesIndex(), "Open", "'Status' = 0"));
  AddSaved("R&D");
  AddSaved("Mine");
  view_->RebuildSearchMenus(true);
  HMENU actions = GetSubMenu(GetMenu(main_.m_hWnd), 1);
  EXPECT_EQ(Items(actions), (std::vector<std::string>{"&New 101", "Def&ined Searches 0", "&My Searches 0",
                                                      "~&Recent Searches 0", "View Def&ined Searches 0",
                                                      "View &My Searches 0", "~View &Recent Searches 0"}));
  static const struct {
    int position;
    std::vector<std::string> items;
  } kCases[] = {{1, {"&1 Open 27392"}},
                {2, {"&1 R&&D 27904", "&2 Mine 27905"}},
                {3, {"~List of most recent searches 7361"}},
                {4, {"&1 Open 31488"}},
                {5, {"&1 R&&D 32000", "&2 Mine 32001"}},
                {6, {"~List of most recent searches 7361"}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(c.items, Items(GetSubMenu(actions, c.position)));
  }
  // Rebuilt again: the lists as they are now.
  workspace_->ClearDefinedSearches(pDoc_->GetDefinedSearchesIndex());
  CFieldIdTextList qbe;
  ASSERT_TRUE(workspace_->AddRecentSearch(pDoc_->GetRecentSearchesIndex(), qbe, "'Summary' = \"y\"", ""));
  view_->RebuildSearchMenus(true);
  actions = GetSubMenu(GetMenu(main_.m_hWnd), 1);
  EXPECT_EQ((std::vector<std::string>{"~List of admin. defined searches 7359"}), Items(GetSubMenu(actions, 1)));
  ASSERT_EQ(1u, Items(GetSubMenu(actions, 3)).size());
  EXPECT_EQ(0u, Items(GetSubMenu(actions, 3))[0].rfind("&1 ", 0));
  EXPECT_EQ(GetMenuItemID(GetSubMenu(actions, 3), 0), 27984u);
  EXPECT_EQ(GetMenuItemID(GetSubMenu(actions, 6), 0), 32080u);
}

TEST_F(SearchMenusTest, MenusStayAsTheyAreWithoutSearchesOrTheirPopups)
{
  // No search popup (first items neither 7359 nor 27392).
  HMENU bar = SearchMenuBar();
  HMENU actions = GetSubMenu(bar, 1);
  for (int i = 1; i <= 6; ++i)
    ModifyMenuA(GetSubMenu(actions, i), 0, MF_BYPOSITION | MF_STRING, 7400 + i, "Other");
  SetMenu(main_.m_hWnd, bar);
  AddSaved("R&D");
  const std::vector<std::string> before = Items(actions);
  view_->RebuildSearchMenus(true);
  EXPECT_EQ(before, Items(actions));
  EXPECT_EQ((std::vector<std::string>{"Other 7401"}), Items(GetSubMenu(actions, 1)));

  // Searches' popups, but all three lists empty; then a hidden view.
  workspace_->DeleteSavedSearch(pDoc_->GetSavedSearchesIndex(), 0);
  SetMenu(main_.m_hWnd, SearchMenuBar());
  actions = GetSubMenu(GetMenu(main_.m_hWnd), 1);
  view_->RebuildSearchMenus(true);
  EXPECT_EQ((std::vector<std::string>{"List 7360"}), Items(GetSubMenu(actions, 2)));
  AddSaved("Mine");
  view_->ShowWindow(SW_HIDE);
  view_->RebuildSearchMenus(false);
  EXPECT_EQ((std::vector<std::string>{"List 7360"}), Items(GetSubMenu(actions, 2)));
  view_->RebuildSearchMenus(true);
  EXPECT_EQ((std::vector<std::string>{"&1 Mine 27904"}), Items(GetSubMenu(actions, 2)));
}

TEST_F(SearchMenusTest, ContextMenusAndTheSearchBannersMenu)
{
  CMenu field;
  ASSERT_TRUE(view_->LoadContextMenu(true, field));
  EXPECT_EQ("Field Menu", std::string(field.GetMenuString(0, MF_BYPOSITION)));
  EXPECT_EQ((std::vector<std::string>{"Copy &All 7342", "-", "&What's This? 57669"}), Items(field.GetSubMenu(0)));

  // Hidden, the view fills nothing; shown, the lists go in.
  AddSaved("R&D");
  CMenu banner;
  EXPECT_FALSE(view_->LoadSearchPopupMenu(banner));
  CMenu hidden;
  ASSERT_TRUE(view_->LoadContextMenu(false, hidden));
  EXPECT_EQ((std::vector<std::string>{"List of locally saved searches 7360"}), Items(GetSubMenu(hidden.GetSubMenu(0), 7)));
  windows_.frames[0]->ShowWindow(SW_SHOWNA);
  CMenu form;
  ASSERT_TRUE(view_->LoadContextMenu(false, form));
  EXPECT_EQ((std::vector<std::string>{"Ne&w Request 7356", "New S&earch\tF3 7357", "-", "&Open in New Window 57648",
                                      "&Print 57607", "-", "~View Def&ined Searches 0", "View &My Searches 0",
                                      "~View &Recent Searches 0", "-", "Sa&ve Search... 7358", "-", "Sen&d 0", "-",
                                      "&Hide Detail Pane 7351", "-", "What's &This? 57669"}),
            Items(form.GetSubMenu(0)));
  EXPECT_EQ((std::vector<std::string>{"&1 R&&D 32000"}), Items(GetSubMenu(form.GetSubMenu(0), 7)));
  ASSERT_TRUE(view_->LoadSearchPopupMenu(banner));
  HMENU searches = banner.GetSubMenu(0);
  EXPECT_EQ((std::vector<std::string>{"~Def&ined Searches 0", "&My Searches 0", "~&Recent Searches 0"}), Items(searches));
  EXPECT_EQ((std::vector<std::string>{"&1 R&&D 27904"}), Items(GetSubMenu(searches, 1)));
  // Without any search the banner shows no menu.
  workspace_->DeleteSavedSearch(pDoc_->GetSavedSearchesIndex(), 0);
  CMenu none;
  EXPECT_FALSE(view_->LoadSearchPopupMenu(none));
}

}  // namespace formmenutest

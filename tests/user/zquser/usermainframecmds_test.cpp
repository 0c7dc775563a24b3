// The main window's own commands as the user meets them: the bars' items
// write their settings to zq.ini, the object list follows
// "ClassicTaskList", Customize View refuses a second view and a locked
// backup file, the web items reach the browser (not with "DisableWeb"),
// Help in application mode offers the application's entries, and Send
// By Mail without a mail library says so. The Send commands over a form
// window are in usermainframesend_test.cpp.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcache.h"
#include "apphelppicker.h"
#include "csmacrec.h"
#include "csworkspace.h"
#include "ctltest.h"
#include "fieldhost.h"
#include "formdoc.h"
#include "formview.h"
#include "homepage.h"
#include "mainframetest.h"
#include "menulisttest.h"
#include "objlistres.h"
#include "qdksession.h"
#include "tsidlg.h"
#include "zfcserver.h"

namespace usermainframecmdstest {

using mainframetest::Pump;
using mainframetest::RecordingCmdUI;

// Cancels the modal window of the caption as soon as it shows, after
// `look` saw it.
void CancelWhenShown(const char* caption, std::function<void(HWND)> look = nullptr)
{
  ctltest::WhenWindowAppears(caption, [look](HWND window) {
    if (look)
      look(window);
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  });
}

// A form view that says it is a customize view.
class CustomizeView : public CMDIFormView {
public:
  bool IsCustomizeView() override { return true; }
};

class CommandsTest : public mainframetest::MainFrameTest {
protected:
  void SetUp() override
  {
    MainFrameTest::SetUp();
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // A folder per test: the previous one is removed in the background.
    static int n = 0;
    home_ = std::string(temp) + "zqcmds-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++n);
    CreateDirectoryA(home_.c_str(), nullptr);
    ini_ = home_ + "\\zq.ini";
    DeleteFileA(ini_.c_str());
    session_ = std::make_unique<CQDKSession>(nullptr, 7, nullptr, 1, 1);
    app_.SetDefaultSession(session_.get());
    CUserWorkspace& ws = *session_->GetWorkspace();
    ws.SetUser("Demo");
    ws.SetLocalPreferences(new OSLocalPreferenceSet);
    ws.SetHomeDirectory(CGNString(home_.c_str()));
    CZQSession& api = ws.GetSession();
    api.AddServer(api.NewServer("alpha", "Demo", ""));
  }
  void TearDown() override
  {
    ZQAppCache::Get().Clear();
    app_.SetCommandLineApplication("", "");
    app_.SetDefaultSession(nullptr);
    session_.reset();
    MainFrameTest::TearDown();
    std::string cmd = "cmd /c rmdir /s /q \"" + home_ + "\" >nul 2>nul";
    WinExec(cmd.c_str(), SW_HIDE);
  }
  std::string Ini(const char* section, const char* key)
  {
    char value[256] = "?";
    GetPrivateProfileStringA(section, key, "(none)", value, sizeof value, ini_.c_str());
    return value;
  }
  RecordingCmdUI Update(UINT id)
  {
    RecordingCmdUI ui;
    ui.m_nID = id;
    frame_->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui;
  }
  void Command(UINT id) { frame_->SendMessage(WM_COMMAND, id, 0); }

  std::string home_, ini_;
  std::unique_ptr<CQDKSession> session_;
};

TEST_F(CommandsTest, BarItemsFlipTheirSettings)
{
  const struct {
    UINT command;
    const char* key;
    CControlBar* bar;
  } kCases[] = {{ID_VIEW_TOOLBAR, "ShowToolBar", &frame_->GetToolBar()},
                {ID_VIEW_STATUS_BAR, "ShowStatusBar", &frame_->GetStatusBar()}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    CControlBar* bar = c.bar;
    ASSERT_TRUE(bar->IsVisible());
    Command(c.command);
    EXPECT_EQ(Ini("Desktop", c.key), "0");
    Pump(50);
    EXPECT_FALSE(bar->IsVisible());
    Command(c.command);
    EXPECT_EQ(Ini("Desktop", c.key), "1");
    Pump(50);
    EXPECT_TRUE(bar->IsVisible());
  }
  // The macro bar: hidden at first, its item checked once shown.
  EXPECT_EQ(Update(ID_USER_MACRO_BAR).checked, 0);
  Command(ID_USER_MACRO_BAR);
  // Shown with the next layout.
  frame_->RecalcLayout();
  EXPECT_EQ(Ini("Desktop", "ShowMacroBar"), "1");
  EXPECT_EQ(Update(ID_USER_MACRO_BAR).checked, 1);
}

TEST_F(CommandsTest, RecordMacroStartsAndAsksBeforeCancelling)
{
  CCSMacroRecorder& recorder = *session_->GetMacroRecorder();
  CMacroToolBar& bar = frame_->GetMacroBar();
  auto image = [&] {
    UINT id = 0, style = 0;
    int n = -1;
    bar.GetButtonInfo(bar.CommandToIndex(ID_USER_RECORD_MACRO), id, style, n);
    return n;
  };
  EXPECT_EQ(Update(ID_USER_RECORD_MACRO).text, "&Record Macro\tCtrl+R");
  Command(ID_USER_RECORD_MACRO);
  EXPECT_TRUE(recorder.IsRecording());
  EXPECT_EQ(Update(ID_USER_RECORD_MACRO).text, "Cancel &Recording");
  EXPECT_EQ(image(), 3);
  // Asked first; No keeps the recording, Yes cancels it.
  app_.answer = IDNO;
  Command(ID_USER_RECORD_MACRO);
  EXPECT_TRUE(recorder.IsRecording());
  app_.answer = IDYES;
  Command(ID_USER_RECORD_MACRO);
  EXPECT_FALSE(recorder.IsRecording());
  ASSERT_EQ(app_.boxes.size(), 2u);
  EXPECT_EQ(app_.boxes[0].rfind("There is a recording operation in progress.", 0), 0u);
  EXPECT_EQ(Update(ID_USER_RECORD_MACRO).text, "&Record Macro\tCtrl+R");
  EXPECT_EQ(image(), 0);
}

TEST_F(CommandsTest, ObjectListFollowsClassicTaskList)
{
  CUserPreferences& prefs = *session_->GetWorkspace()->GetPreferences();
  static const struct {
    const char* value;
    int enabled;
  } kCases[] = {{"0", 1}, {"1", 1}, {"2", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    prefs.ClassicTaskList = c.value;
    EXPECT_EQ(Update(ID_USER_OBJECT_LIST).enabled, c.enabled);
    EXPECT_EQ(Update(ID_USER_OBJECT_LIST_FIND).enabled, c.enabled);
  }
  // Without servers nothing opens the list.
  prefs.ClassicTaskList = "0";
  session_->GetWorkspace()->GetSession().GetServerList().Free();
  EXPECT_EQ(Update(ID_USER_OBJECT_LIST).enabled, 0);
  EXPECT_EQ(Update(ID_USER_CUSTOMIZE_VIEW).enabled, 0);
  EXPECT_EQ(Update(ID_USER_OPTIONS).enabled, 0);
}

TEST_F(CommandsTest, ClassicTaskListOneAddsEntryPointsToTheSheet)
{
  session_->GetWorkspace()->GetPreferences()->ClassicTaskList = "1";
  // The sheet is modal: it is closed as soon as it shows; Ctrl+F has
  // asked it for its Find page (1) before.
  std::string page;
  CancelWhenShown("Object List", [&](HWND) { page = Ini("TSI", "ActivePage"); });
  Command(ID_USER_OBJECT_LIST_FIND);
  ASSERT_NE(frame_->GetObjectListDialog(), nullptr);
  EXPECT_EQ(frame_->GetObjectListDialog()->GetOptions(), 15 | 256);
  EXPECT_EQ(page, "1");
  // Kept for the next use.
  CTSIDlg* first = frame_->GetObjectListDialog();
  CancelWhenShown("Object List");
  Command(ID_USER_OBJECT_LIST);
  EXPECT_EQ(frame_->GetObjectListDialog(), first);
}

// A changed display locale loads the menu again and builds the object list
// anew on its next use; an unchanged one leaves both.
TEST_F(CommandsTest, AChangedDisplayLocaleReloadsTheMenuAndDropsTheObjectList)
{
  CancelWhenShown("Object List");
  Command(ID_USER_OBJECT_LIST);
  ASSERT_NE(frame_->GetObjectListDialog(), nullptr);
  HMENU before = ::GetMenu(frame_->m_hWnd);
  const int items = ::GetMenuItemCount(before);
  app_.ApplyLocale(false);
  EXPECT_NE(frame_->GetObjectListDialog(), nullptr);
  EXPECT_EQ(::GetMenu(frame_->m_hWnd), before);
  app_.ApplyLocale(true);
  EXPECT_EQ(frame_->GetObjectListDialog(), nullptr);
  HMENU after = ::GetMenu(frame_->m_hWnd);
  EXPECT_NE(after, before);
  EXPECT_FALSE(::IsMenu(before));
  EXPECT_EQ(::GetMenuItemCount(after), items);
  CancelWhenShown("Object List");
  Command(ID_USER_OBJECT_LIST);
  EXPECT_NE(frame_->GetObjectListDialog(), nullptr);
}

TEST_F(CommandsTest, CustomizeViewRefusesASecondViewAndALockedBackup)
{
  // A customize view of the session is open already.
  CMDIFormDoc doc;
  doc.m_bAutoDelete = FALSE;
  auto* view = new CustomizeView;
  doc.AddView(view);
  session_->AddDocument(&doc);
  Command(ID_USER_CUSTOMIZE_VIEW);
  ASSERT_EQ(app_.boxes.size(), 1u);
  EXPECT_EQ(app_.boxes[0], "You must close the current custom view window before opening a new one.");
  session_->RemoveDocument(&doc);
  doc.RemoveView(view);
  delete view;
  // Another program holds the backup file.
  std::string backup = home_ + "\\zqv.tmp";
  HANDLE held = CreateFileA(backup.c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Command(ID_USER_CUSTOMIZE_VIEW);
  CloseHandle(held);
  ASSERT_EQ(app_.boxes.size(), 2u);
  EXPECT_EQ(app_.boxes[1], "Failed to open a temporary file needed for customize view.\nAnother process may be in "
                           "customize view mode and locked the file.");
}

TEST_F(CommandsTest, WebItemsReachTheBrowserUnlessDisabled)
{
  fieldhost::BrowserStub browser;
  Command(ID_USER_WEB_NEWS);
  ASSERT_EQ(browser.Opened(1).size(), 1u);
  Command(ID_USER_WEB_SUPPORT);
  std::vector<std::string> opened = browser.Opened(2);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "https://www.zorvic.example/news");
  EXPECT_EQ(opened[1], "https://www.zorvic.example/support");
  EXPECT_EQ(Update(ID_USER_WEB_HOME).enabled, 1);
  WritePrivateProfileStringA("Desktop", "DisableWeb", "1", ini_.c_str());
  EXPECT_EQ(Update(ID_USER_WEB_HOME).enabled, 0);
  Command(ID_USER_WEB_HOME);
  EXPECT_EQ(browser.Opened(3, 1500).size(), 2u);
}

TEST_F(CommandsTest, HelpInApplicationModeWithTwoEntriesOpensThePicker)
{
  app_.SetCommandLineApplication("Helpdesk", "alpha");
  ZQAppCache& cache = ZQAppCache::Get();
  cache.AddHelpEntry({"Getting Started", ""});
  cache.AddHelpEntry({"", "reference.chm"});
  std::vector<std::string> rows;
  CancelWhenShown("Application Help", [&](HWND dialog) {
    rows = menulisttest::ListItems(GetDlgItem(dialog, IDC_APP_HELP_LIST));
  });
  Command(ID_HELP_FINDER);
  EXPECT_EQ(rows, (std::vector<std::string>{"Getting Started", "reference.chm"}));
  // The Help menu's item becomes a popup of the entries.
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, ID_HELP_FINDER, "&Contents and Index\tF1");
  RecordingCmdUI ui;
  ui.m_nID = ID_HELP_FINDER;
  ui.m_pMenu = menu;
  ui.m_nIndex = 0;
  frame_->OnCmdMsg(ID_HELP_FINDER, CN_UPDATE_COMMAND_UI, &ui, nullptr);
  HMENU popup = GetSubMenu(menu, 0);
  ASSERT_NE(popup, nullptr);
  char title[128] = "";
  GetMenuStringA(menu, 0, title, sizeof title, MF_BYPOSITION);
  EXPECT_STREQ(title, "Help &on Helpdesk\tF1");
  ASSERT_EQ(GetMenuItemCount(popup), 2);
  EXPECT_EQ(GetMenuItemID(popup, 0), 4400u);
  EXPECT_EQ(GetMenuItemID(popup, 1), 4401u);
  DestroyMenu(menu);
}

TEST_F(CommandsTest, HelpPickerAnswersTheEntryOfTheChosenRow)
{
  // An entry without title or file gets no row but keeps its index.
  ZQAppCache& cache = ZQAppCache::Get();
  cache.AddHelpEntry({"Guide", ""});
  cache.AddHelpEntry({"", ""});
  cache.AddHelpEntry({"", "c.chm"});
  CAppExtHelpPicker picker(cache, frame_);
  int rows = 0;
  ctltest::WhenWindowAppears("Application Help", [&](HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_APP_HELP_LIST);
    rows = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  ASSERT_EQ(picker.DoModal(), IDOK);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(picker.GetChosen(), 2);
}

TEST_F(CommandsTest, HomeNeedsAConfiguredFormOnALoggedInServer)
{
  static const struct {
    const char* server;
    const char* form;
    int enabled;
  } kCases[] = {{"alpha", "Start Page", 1}, {"ALPHA", "Start Page", 1}, {"gamma", "Start Page", 0}, {"alpha", "", 0},
                {"", "", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.server) + "/" + c.form);
    WritePrivateProfileStringA("HomePage", "HomePageServer", c.server, ini_.c_str());
    WritePrivateProfileStringA("HomePage", "HomePageForm", c.form, ini_.c_str());
    EXPECT_EQ(GetHomePage()->IsHomePageAvailable(), c.enabled == 1);
    EXPECT_EQ(Update(ID_USER_HOME).enabled, c.enabled);
  }
}

TEST_F(CommandsTest, MailWithoutTheMailLibrarySays1966)
{
  // Nothing on the search path gives the mail library (the test prefers
  // native libraries and has not added the stand-in's folder).
  Command(ID_USER_SEND_FORM_MAIL);
  ASSERT_EQ(app_.boxes.size(), 1u);
  EXPECT_EQ(app_.boxes[0], "Failed to initialize MAPI mail.");
  // Loaded once: the second try asks no more.
  EXPECT_EQ(app_.GetMailLibrary(), nullptr);
}

}  // namespace usermainframecmdstest

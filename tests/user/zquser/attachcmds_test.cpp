// The form view's attachment commands on real windows of a form with an
// attachment pool: the context menu by window mode (built, and shown by a
// right click), the view commands, opening an attachment through the shell
// (the URL-logging stub stands in for the program the file type opens
// with) from the user's disk and from the server, saving the server's
// attachment to a path, the menu of an older server's shared list, and a
// workflow delete on a form without pools.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "attachpool.h"
#include "attlistctrl.h"
#include "ctltest.h"
#include "fieldhost.h"
#include "qdkadapter.h"
#include "schemaviewsymbolstest.h"
#include "testpaths.h"
#include "zfcserver.h"
#include "zquserres.h"

namespace attachcmdstest {

const char kV[] = "536870912";
constexpr int kPool = 536870920, kFirst = 536870921, kSecond = 536870922, kLoose = 536870925;

std::string AttachForms(const std::string& version)
{
  const std::string v = kV;
  return "info 4 char " + version + "\n"
         "form Files\nvui " + v + " Main\nvuilabel " + v + " Main\ndefaultvui Main\n"
         "field 1 char Request ID\ndisplayprop " + v + " 3 coords:90,130 990,260\n"
         "field 536870920 attachpool Files\nlabel " + v + " Files\ndisplayprop " + v +
         " 3 coords:90,400 3600,1600\n"
         "field 536870921 attach First\nlabel " + v + " First\ndisplayprop " + v + " 3 coords:90,2000 1800,2600\n"
         "attachlimit 0 536870920\n"
         "field 536870922 attach Second\nlabel " + v + " Second\nattachlimit 0 536870920\n"
         "entry\n536870921 notes.zqdoc=Hello from the server\n536870922 empty.zqdoc=\n"
         "form Loose\nvui " + v + " Main\nvuilabel " + v + " Main\ndefaultvui Main\n"
         "field 1 char Request ID\ndisplayprop " + v + " 3 coords:90,130 990,260\n"
         "field 536870925 attach Alone\nlabel " + v + " Alone\nattachlimit 0\n";
}

std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TempFile(const char* leaf)
{
  char temp[MAX_PATH] = "";
  GetTempPathA(MAX_PATH, temp);
  return std::string(temp) + leaf;
}

// The items of a popup: "id text", " [grayed]" and " [x]" when they are,
// a submenu as "> text" followed by its items indented.
void MenuItems(HMENU menu, std::vector<std::string>& out, const std::string& indent = "")
{
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[128] = "";
    GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
    if (HMENU sub = GetSubMenu(menu, i)) {
      out.push_back(indent + "> " + text);
      MenuItems(sub, out, indent + "  ");
      continue;
    }
    if (state & MF_SEPARATOR) {
      out.push_back(indent + "-");
      continue;
    }
    std::string item = indent + std::to_string(GetMenuItemID(menu, i)) + " " + text;
    if (state & MF_GRAYED)
      item += " [grayed]";
    if (state & MF_CHECKED)
      item += " [x]";
    out.push_back(item);
  }
}

class AttachCommandsTest : public symfactorytest::SymbolFactoryTest {
protected:
  std::string Fixture() const override { return AttachForms(version_); }
  void SetUp() override
  {
    version_ = "5.0";
    DeleteCopies();
    SymbolFactoryTest::SetUp();
  }
  void TearDown() override
  {
    SymbolFactoryTest::TearDown();
    DeleteCopies();
  }
  static void DeleteCopies()
  {
    for (const char* leaf : {"notes.zqdoc", "notes1.zqdoc", "notes2.zqdoc", "local.zqdoc", "local1.zqdoc"})
      DeleteFileA(TempFile(leaf).c_str());
  }
  // A window of Files in the mode, built, its pool's first slot holding
  // the request's attachment as a shown value and selected.
  formtest::LoggingFormView* OpenFiles(int nMode)
  {
    COpenWindowInfo info;
    info.SetActivate(false);
    CMDIFormDoc* pDoc = forms_->OpenSubmitWindow("Files", "localhost", info, &status_);
    EXPECT_TRUE(pDoc) << StatusText();
    if (!pDoc)
      return nullptr;
    const size_t i = windows_.views.size() - 1;
    EXPECT_TRUE(windows_.Host(i, 600, 500));
    formtest::LoggingFormView* view = &windows_.View(i);
    view->SetWindowMode(nMode);
    view->SetSymbolSession(&session_);
    view->BuildForm(true, false);
    docs_.push_back(pDoc);
    return view;
  }
  AttachPoolSymbol* Pool(formtest::LoggingFormView* view)
  {
    return dynamic_cast<AttachPoolSymbol*>(view->GetFieldSymbol(&Field(view->GetDocument(), kPool)));
  }
  static void ShowServerValue(AttachPoolSymbol* pool)
  {
    pool->SetSlotValue(kFirst, "notes.zqdoc", 21, 21, 1, "notes.zqdoc", TRUE);
    pool->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  }
  // The menu the view builds for the pool, as MenuItems lists it; empty
  // when it shows none.
  std::vector<std::string> BuiltMenu(formtest::LoggingFormView* view, HWND sender)
  {
    CMenu menu;
    std::vector<std::string> items;
    if (view->BuildAttachmentMenu(sender, menu)) {
      // The older servers' menu resource holds the popup.
      HMENU sub = menu.GetSubMenu(0);
      MenuItems(sub ? sub : menu.m_hMenu, items);
    }
    return items;
  }
  // Searches every request and shows the first, as a display window does.
  void ShowFirstRequest(formtest::LoggingFormView* view)
  {
    CZQServer* pServer = qdk_->GetWorkspace()->GetServer("localhost");
    ASSERT_NE(nullptr, pServer);
    pServer->SetTcpPort(server_.port());
    CMDIFormDoc* pDoc = view->GetDocument();
    ASSERT_TRUE(pDoc->Search(*pServer, CZQNameType("Files"), CFieldIdTextList(), CGNString(""), nullptr, 0, 2,
                             nullptr, nullptr, nullptr))
        << StatusText();
    ASSERT_TRUE(pDoc->DisplayEntryAt(0, status_, 0, false)) << StatusText();
  }
  // The open command of the pool's menu, the view's posted request
  // handled.
  void OpenSelected(formtest::LoggingFormView* view, AttachPoolSymbol* pool)
  {
    ASSERT_FALSE(BuiltMenu(view, pool->m_hWnd).empty());
    view->GetSymbolList()->ActivateSymbol(view->m_hWnd, pool);
    ASSERT_EQ(pool, view->GetSymbolList()->GetActiveSymbol());
    view->SendMessage(WM_COMMAND, ID_ATTACH_OPEN, 0);
    fieldhost::Pump();
  }
};

// Which commands the menu offers, by window mode, for a selected row that
// holds an attachment.
TEST_F(AttachCommandsTest, MenuByWindowMode)
{
  static const struct {
    int mode;
    std::vector<std::string> items;
  } kCases[] = {
      {1,
       {"7441 &Add Attachment", "7444 &Delete Attachment", "7443 &Open Attachment",
        "7442 &Save Attachment [grayed]", "> &View", "  7445 &Large Icon", "  7446 &Small Icon", "  7447 &List",
        "  7448 &Details [x]"}},
      {2, {}},
      {3,
       {"7441 &Add Attachment [grayed]", "7444 &Delete Attachment [grayed]", "7443 &Open Attachment",
        "7442 &Save Attachment [grayed]", "> &View", "  7445 &Large Icon", "  7446 &Small Icon", "  7447 &List",
        "  7448 &Details [x]"}},
      {4,
       {"7441 &Add Attachment", "7444 &Delete Attachment", "7443 &Open Attachment", "7442 &Save Attachment",
        "> &View", "  7445 &Large Icon", "  7446 &Small Icon", "  7447 &List", "  7448 &Details [x]"}},
      {7, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    formtest::LoggingFormView* view = OpenFiles(c.mode);
    ASSERT_TRUE(view);
    AttachPoolSymbol* pool = Pool(view);
    ASSERT_TRUE(pool);
    ShowServerValue(pool);
    EXPECT_EQ(c.items, BuiltMenu(view, pool->m_hWnd));
    if (!c.items.empty()) {
      EXPECT_EQ(pool, view->GetAttachPool());
    }
  }
}

// Without a selection Delete and Open gray; with no attachment at all the
// view items gray and none is checked.
TEST_F(AttachCommandsTest, EmptyPoolGraysTheRowAndViewItems)
{
  formtest::LoggingFormView* view = OpenFiles(4);
  ASSERT_TRUE(view);
  AttachPoolSymbol* pool = Pool(view);
  ASSERT_TRUE(pool);
  EXPECT_EQ((std::vector<std::string>{"7441 &Add Attachment", "7444 &Delete Attachment [grayed]",
                                      "7443 &Open Attachment [grayed]", "7442 &Save Attachment [grayed]", "> &View",
                                      "  7445 &Large Icon [grayed]", "  7446 &Small Icon [grayed]",
                                      "  7447 &List [grayed]", "  7448 &Details [grayed]"}),
            BuiltMenu(view, pool->m_hWnd));
}

// A right click on the pool shows the menu at the click; in a search
// window nothing shows.
TEST_F(AttachCommandsTest, RightClickShowsTheMenu)
{
  for (int mode : {4, 2}) {
    SCOPED_TRACE(mode);
    formtest::LoggingFormView* view = OpenFiles(mode);
    ASSERT_TRUE(view);
    AttachPoolSymbol* pool = Pool(view);
    ASSERT_TRUE(pool);
    ShowServerValue(pool);
    std::vector<std::string> shown;
    POINT at{40, 40};
    ClientToScreen(pool->m_hWnd, &at);
    {
      fieldhost::ModalStep step([&] {
        HWND popup = ctltest::ThreadWindow({.className = "#32768", .visible = true});
        if (!popup)
          return false;
        MenuItems(reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0)), shown);
        EndMenu();
        return true;
      });
      SendMessageA(pool->m_hWnd, WM_CONTEXTMENU, WPARAM(pool->m_hWnd), MAKELPARAM(at.x, at.y));
      ctltest::Pump(300);
    }
    if (mode == 2) {
      EXPECT_TRUE(shown.empty());
    } else {
      ASSERT_EQ(9u, shown.size());
      EXPECT_EQ("7441 &Add Attachment", shown[0]);
      EXPECT_EQ("> &View", shown[4]);
    }
  }
}

// The view commands switch the pool's list and are remembered.
TEST_F(AttachCommandsTest, ViewCommandsSwitchThePool)
{
  formtest::LoggingFormView* view = OpenFiles(4);
  ASSERT_TRUE(view);
  AttachPoolSymbol* pool = Pool(view);
  ASSERT_TRUE(pool);
  ShowServerValue(pool);
  ASSERT_FALSE(BuiltMenu(view, pool->m_hWnd).empty());
  static const struct {
    UINT command;
    DWORD style;
  } kCases[] = {{ID_ATTACH_LARGE_ICON, LVS_ICON},
                {ID_ATTACH_SMALL_ICON, LVS_SMALLICON},
                {ID_ATTACH_LIST, LVS_LIST},
                {ID_ATTACH_DETAILS, LVS_REPORT}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    view->SendMessage(WM_COMMAND, c.command, 0);
    EXPECT_EQ(c.style, DWORD(GetWindowLongA(pool->m_hWnd, GWL_STYLE)) & LVS_TYPEMASK);
    EXPECT_EQ(c.command, pool->GetViewCommand());
    EXPECT_EQ(c.command, view->GetAttachViewMode());
  }
  std::vector<std::string> items = BuiltMenu(view, pool->m_hWnd);
  ASSERT_EQ(9u, items.size());
  EXPECT_EQ("  7448 &Details [x]", items[8]);
  view->SendMessage(WM_COMMAND, ID_ATTACH_LIST, 0);
  items = BuiltMenu(view, pool->m_hWnd);
  EXPECT_EQ("  7447 &List [x]", items[7]);
  EXPECT_EQ("  7448 &Details", items[8]);
}

// A stored request's attachment comes from the server into the temporary
// folder (the name taken there gets a 1), opens with the shell's program
// for its type, and a second open uses the same copy.
TEST_F(AttachCommandsTest, OpenFetchesFromTheServerOnce)
{
  fieldhost::BrowserStub shell({".zqdoc"});
  { std::ofstream(TempFile("notes.zqdoc")) << "someone else's"; }
  formtest::LoggingFormView* view = OpenFiles(3);
  ASSERT_TRUE(view);
  ShowFirstRequest(view);
  AttachPoolSymbol* pool = Pool(view);
  ASSERT_TRUE(pool);
  ShowServerValue(pool);

  // Without a focused symbol nothing opens.
  ASSERT_FALSE(BuiltMenu(view, pool->m_hWnd).empty());
  view->GetSymbolList()->SetActiveNode(nullptr);
  view->SendMessage(WM_COMMAND, ID_ATTACH_OPEN, 0);
  fieldhost::Pump();
  const std::string copy = TempFile("notes1.zqdoc");
  EXPECT_EQ("", ReadFile(copy));

  OpenSelected(view, pool);
  EXPECT_EQ((std::vector<std::string>{copy}), shell.Opened(1));
  EXPECT_EQ("Hello from the server", ReadFile(copy));
  EXPECT_EQ("someone else's", ReadFile(TempFile("notes.zqdoc")));
  EXPECT_STREQ(copy.c_str(), pool->GetSlot(0).tempCopyPath);

  // The copy is kept: what the program changed in it stays.
  { std::ofstream(copy) << "edited"; }
  OpenSelected(view, pool);
  EXPECT_EQ((std::vector<std::string>{copy, copy}), shell.Opened(2));
  EXPECT_EQ("edited", ReadFile(copy));
}

// A file added to a new request is copied from the user's disk into the
// temporary folder once; the source changing later leaves the copy alone.
TEST_F(AttachCommandsTest, NewRequestOpensTheAddedFileFromDisk)
{
  fieldhost::BrowserStub shell({".zqdoc"});
  formtest::LoggingFormView* view = OpenFiles(1);
  ASSERT_TRUE(view);
  AttachPoolSymbol* pool = Pool(view);
  ASSERT_TRUE(pool);
  const std::string source = zqtest::ScratchPath("local.zqdoc");
  { std::ofstream(source) << "typed at home"; }
  ASSERT_EQ(0, pool->AddFileToSlot(source.c_str(), 0, FALSE));
  pool->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);

  OpenSelected(view, pool);
  const std::string copy = TempFile("local.zqdoc");
  EXPECT_EQ((std::vector<std::string>{copy}), shell.Opened(1));
  EXPECT_EQ("typed at home", ReadFile(copy));
  { std::ofstream(source) << "changed"; }
  OpenSelected(view, pool);
  EXPECT_EQ((std::vector<std::string>{copy, copy}), shell.Opened(2));
  EXPECT_EQ("typed at home", ReadFile(copy));
  DeleteFileA(source.c_str());
}

// Save writes the server's attachment to the path workflow names; an
// empty file from the server counts only for an empty attachment.
TEST_F(AttachCommandsTest, SaveWritesTheServersAttachment)
{
  formtest::LoggingFormView* view = OpenFiles(4);
  ASSERT_TRUE(view);
  ShowFirstRequest(view);
  AttachPoolSymbol* pool = Pool(view);
  ASSERT_TRUE(pool);
  ShowServerValue(pool);
  CQDKSchemaAdapter* window = view->GetSchemaAdapter();
  ASSERT_TRUE(window);
  const std::string target = zqtest::ScratchPath("saved.zqdoc");
  DeleteFileA(target.c_str());
  EXPECT_EQ(0, window->SaveAttachment(kFirst, CGNString(target.c_str())));
  EXPECT_EQ("Hello from the server", ReadFile(target));

  // The second field's attachment is empty on the server: an empty file
  // is the attachment only when the row says it has no bytes.
  const std::string empty = zqtest::ScratchPath("empty.zqdoc");
  for (int size : {7, 0}) {
    SCOPED_TRACE(size);
    pool->SetSlotValue(kSecond, "empty.zqdoc", size, size, 1, "empty.zqdoc", TRUE);
    AttachItems row = pool->GetSlot(1);
    CGNString path(empty.c_str());
    EXPECT_EQ(size == 0, view->GetAttachmentFile(row, path, true));
  }
  DeleteFileA(target.c_str());
  DeleteFileA(empty.c_str());
}

// A workflow delete on an attachment field that lives in no pool finds
// nothing to delete.
TEST_F(AttachCommandsTest, WorkflowDeleteWithoutPoolsGivesTwo)
{
  COpenWindowInfo info;
  info.SetActivate(false);
  CMDIFormDoc* pDoc = forms_->OpenSubmitWindow("Loose", "localhost", info, &status_);
  ASSERT_TRUE(pDoc) << StatusText();
  ASSERT_TRUE(windows_.Host(0, 600, 500));
  formtest::LoggingFormView& view = windows_.View(0);
  view.SetSymbolSession(&session_);
  view.BuildForm(true, false);
  ASSERT_TRUE(view.GetSchemaAdapter());
  EXPECT_EQ(2, view.GetSchemaAdapter()->DeleteAttachment(kLoose));
  EXPECT_EQ(2, view.GetSchemaAdapter()->OpenAttachment(kLoose));
}

// An older server's form shows the shared list's menu (resource 5420) in
// small icons until a view command picks another.
class OldServerAttachTest : public AttachCommandsTest {
protected:
  void SetUp() override
  {
    DeleteCopies();
    version_ = "4.5";
    SymbolFactoryTest::SetUp();
  }
};

TEST_F(OldServerAttachTest, SharedListMenu)
{
  formtest::LoggingFormView* view = OpenFiles(4);
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->GetAttachList());
  EXPECT_EQ((std::vector<std::string>{"7441 &Add Attachment", "7442 &Save Attachment [grayed]",
                                      "7443 &Open Attachment [grayed]", "7444 &Delete Attachment [grayed]", "-",
                                      "7445 &Large Icon [grayed]", "7446 &Small Icon [grayed]",
                                      "7447 &List [grayed]", "7448 &Details [grayed]"}),
            BuiltMenu(view, nullptr));
  EXPECT_EQ(UINT(ID_ATTACH_SMALL_ICON), view->GetAttachViewMode());
  view->SendMessage(WM_COMMAND, ID_ATTACH_LARGE_ICON, 0);
  EXPECT_EQ(DWORD(LVS_ICON), DWORD(GetWindowLongA(view->GetAttachList()->m_hWnd, GWL_STYLE)) & LVS_TYPEMASK);
  EXPECT_EQ(UINT(ID_ATTACH_LARGE_ICON), view->GetAttachViewMode());
}

}  // namespace attachcmdstest

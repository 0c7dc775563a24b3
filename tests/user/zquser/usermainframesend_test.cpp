// The main window's Send commands over a form window of the test server:
// which items are offered, the shortcut a user saves through the Save As
// dialog (its name, its extension, the folder remembered), and a mail the
// user cancels in the mail library's dialog (a stand-in that records what
// it was given), whose attachment lived in a folder of its own.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ctltest.h"
#include "formtest.h"
#include "mainframetest.h"
#include "objlistitem.h"
#include "sendtask.h"
#include "taskfilewriter.h"
#include "testpaths.h"
#include "zwutlshot.h"

namespace usermainframesendtest {

std::string ReadAll(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class SendTest : public formtest::FormWindowsTest {
protected:
  void SetUp() override
  {
    FormWindowsTest::SetUp();
    frame_ = mainframetest::NewMainFrame(app_);
    ASSERT_NE(frame_, nullptr);
    app_.SetDefaultSession(qdk_.get());
    ASSERT_NE(Submit(), nullptr) << StatusText();
    // The form view in a form child frame of the main window.
    child_ = new CMDIChildWnd;
    ASSERT_TRUE(child_->LoadFrame(IDR_USER_FORMMENU, WS_CHILD | WS_OVERLAPPEDWINDOW, frame_));
    ASSERT_TRUE(windows_.View(0).Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), child_,
                                        AFX_IDW_PANE_FIRST));
    child_->SetActiveView(&windows_.View(0), FALSE);
    child_->ShowWindow(SW_SHOW);
    child_->MDIActivate();
    mainframetest::Pump(50);
    ini_ = static_cast<const char*>(qdk_->GetWorkspace()->GetUserIniPath());
  }
  void TearDown() override
  {
    // The view goes with the test's windows, before its frame.
    if (child_)
      child_->SetActiveView(nullptr, FALSE);
    FormWindowsTest::TearDown();
    app_.SetDefaultSession(nullptr);
    mainframetest::CloseMainFrame(app_, frame_);
  }
  void Command(UINT id) { frame_->SendMessage(WM_COMMAND, id, 0); }
  int Enabled(UINT id)
  {
    mainframetest::RecordingCmdUI ui;
    ui.m_nID = id;
    frame_->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui.enabled;
  }
  std::string Ini(const char* section, const char* key)
  {
    char value[MAX_PATH] = "";
    GetPrivateProfileStringA(section, key, "", value, sizeof value, ini_.c_str());
    return value;
  }
  std::vector<std::string> Messages() const
  {
    std::vector<std::string> shown;
    for (const std::string& call : qdk_->calls)
      if (call.rfind("ShowMessage", 0) == 0)
        shown.push_back(call);
    return shown;
  }

  mainframetest::RecordingApp app_;
  CUserMainFrame* frame_ = nullptr;
  CMDIChildWnd* child_ = nullptr;
  std::string ini_;
};

TEST_F(SendTest, ARequestNeedsDisplayModeAndARequestId)
{
  WriteProfileStringA("Mail", "MAPI", "1");
  formtest::LoggingFormView& view = windows_.View(0);
  static const struct {
    int mode;
    const char* id;
    int request;
  } kCases[] = {{1, "000000000000007", 0}, {3, "", 0}, {3, "000000000000007", 1}, {2, "000000000000007", 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.id);
    view.SetWindowMode(c.mode);
    view.SetFieldTextById(1, c.id);
    EXPECT_EQ(Enabled(ID_USER_SEND_REQUEST_SHORTCUT), c.request);
    EXPECT_EQ(Enabled(ID_USER_SEND_REQUEST_MAIL), c.request);
    EXPECT_EQ(Enabled(ID_USER_SEND_FORM_SHORTCUT), 1);
    EXPECT_EQ(Enabled(ID_USER_SEND_FORM_MAIL), 1);
  }
  // Mail is offered only when win.ini's "Mail" "MAPI" is a nonzero number.
  WriteProfileStringA("Mail", "MAPI", "0");
  EXPECT_EQ(Enabled(ID_USER_SEND_FORM_MAIL), 0);
  EXPECT_EQ(Enabled(ID_USER_SEND_FORM_SHORTCUT), 1);
  WriteProfileStringA("Mail", "MAPI", nullptr);
  // Without a form window nothing is offered.
  child_->SetActiveView(nullptr, FALSE);
  EXPECT_EQ(Enabled(ID_USER_SEND_FORM_SHORTCUT), 0);
  child_->SetActiveView(&view, FALSE);
}

TEST_F(SendTest, ShortcutGetsTheTaskExtensionAndTheFolderIsRemembered)
{
  std::string folder = zqtest::ScratchPath("zqshortcuts");
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string file = folder + "\\My Shortcut.ZQTask";
  DeleteFileA(file.c_str());
  // The first save proposes the desktop; the user types a name without
  // an extension in another folder.
  std::string proposed;
  ctltest::WhenWindowAppears("Save a Form Shortcut", [&](HWND dialog) {
    char text[MAX_PATH] = "";
    GetDlgItemTextA(dialog, 0x47C, text, sizeof text);
    proposed = text;
    int colours = 0;
    zwutltest::SaveScreenshot(dialog, zqtest::ScratchPath("zquser_shortcut.bmp").c_str(), &colours);
    EXPECT_GT(colours, 4);
    std::string typed = folder + "\\My Shortcut";
    SetDlgItemTextA(dialog, 0x47C, typed.c_str());
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  Command(ID_USER_SEND_FORM_SHORTCUT);
  EXPECT_EQ(proposed, "Demo");
  ASSERT_TRUE(Exists(file)) << file;
  EXPECT_EQ(ReadAll(file), "[Shortcut]\nName = Demo\nType = 0\nServer = localhost\nLabel = Demo\nJoin = 0\n"
                           "Ticket = \nQBE Data = \nSearch String = \n");
  EXPECT_EQ(Ini("TSI", "ShortcutDir"), folder);
  // The next save proposes that folder; a name with an extension keeps it.
  std::string shown;
  ctltest::WhenWindowAppears("Save a Form Shortcut", [&](HWND dialog) {
    ctltest::SaveAsProposal(dialog, proposed, shown);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  Command(ID_USER_SEND_FORM_SHORTCUT);
  EXPECT_EQ(proposed, "Demo");
  EXPECT_EQ(_stricmp(shown.c_str(), folder.c_str()), 0) << shown;
}

TEST(SendTask, NamesAndExtensions)
{
  CObjectListItem item("Form", "srv", 0, "", "");
  item.m_label = "Sales: *Open* Items";
  static const struct {
    int kind;
    const char* name;
  } kNames[] = {{0, "Sales- -Open- Items"}, {1, "Sales- -Open- Items #00042"}, {2, "Search Sales- -Open- Items"}};
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(ShortcutName(c.kind, item, "00042", "Search").str(), c.name);
  }
  static const struct {
    const char* path;
    const char* result;
  } kPaths[] = {{"c:\\a\\b", "c:\\a\\b.ZQTask"}, {"c:\\a\\b.txt", "c:\\a\\b.txt"}, {"c:\\a.d\\b", "c:\\a.d\\b.ZQTask"}};
  for (const auto& c : kPaths) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WithTaskExtension(c.path, ".ZQTask").str(), c.result);
  }
  EXPECT_EQ(FolderOf("c:\\a\\b.ZQTask").str(), "c:\\a");
  EXPECT_EQ(FolderOf("b.ZQTask").str(), "");
}

TEST_F(SendTest, ACancelledMailSays1967AndItsFileIsGone)
{
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string stub(exe);
  stub = stub.substr(0, stub.find_last_of('\\')) + "\\mapistub";
  SetDllDirectoryA(stub.c_str());
  ASSERT_NE(app_.GetMailLibrary(), nullptr);
  SetDllDirectoryA(nullptr);
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string log = std::string(temp) + "zqmapi.log";
  DeleteFileA(log.c_str());
  Command(ID_USER_SEND_FORM_MAIL);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"ShowMessage 2 Send Mail failed. The message was not sent."}));
  std::istringstream lines(ReadAll(log));
  std::string line;
  std::vector<std::string> got;
  while (std::getline(lines, line))
    got.push_back(line);
  ASSERT_EQ(got.size(), 7u) << ReadAll(log);
  EXPECT_EQ(got[0], "flags 9");  // logon dialog and mail dialog
  EXPECT_EQ(got[1], "subject Demo");
  EXPECT_EQ(got[2], "recipients 0");
  std::string attachment = got[3].substr(5);
  EXPECT_EQ(got[4], "position -1");
  EXPECT_EQ(got[5], "exists 1");
  EXPECT_EQ(got[6], "first [Shortcut]");
  // In a folder of its own below the temporary folder, never the current
  // one; the file and its folder are gone after the mail.
  std::string folder = attachment.substr(0, attachment.find_last_of('\\'));
  EXPECT_EQ(attachment.substr(folder.size()), "\\Demo.ZQTask");
  EXPECT_EQ(folder.rfind(temp, 0), 0u) << folder;
  EXPECT_NE(folder + "\\", std::string(temp));
  char cwd[MAX_PATH];
  GetCurrentDirectoryA(sizeof cwd, cwd);
  EXPECT_NE(folder, std::string(cwd));
  EXPECT_FALSE(Exists(attachment));
  EXPECT_FALSE(Exists(folder));
}

}  // namespace usermainframesendtest

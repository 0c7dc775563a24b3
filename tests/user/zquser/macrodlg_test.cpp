// The macro dialogs as a person uses them: Save Macro (an empty recording,
// the file it writes, a name taken, a folder to make and to add to the
// search path), Run Macro (folders, the choice, a missing file, parameters
// not given), Macro Parameters (rows for three names, one name), and Manage
// Macros (a rename that keeps the steps byte for byte). Screenshots.
#include "macrotest.h"

#include <fstream>
#include <sstream>

#include "csfilelists.h"
#include "csmacrec.h"
#include "csmacsearch.h"
#include "ctltest.h"
#include "deletemacrodlg.h"
#include "macrodlgres.h"
#include "macroparmsdlg.h"
#include "runmacrodlg.h"
#include "stoprecdlg.h"

namespace macrodlgtest {

// A session whose macro folders the test names; the macros are the files
// found there.
class DialogHost : public MacroHost {
public:
  std::vector<std::string> folders;
  void GetMacroPathList(const CGNString&, CGNStringList& paths) override
  {
    paths.Free();
    for (const std::string& f : folders)
      paths.AddItem(f.c_str());
  }
  bool GetMacroFiles(const CGNStringList& list, CMacroFileList& macros) override
  {
    return BuildMacroList(list, macros, CCentralFileLookup());
  }
};

std::string ReadBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void Click(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id))); }

void SetText(HWND dialog, int id, const char* text)
{
  HWND item = GetDlgItem(dialog, id);
  SetWindowTextA(item, text);
  // A combo's edit tells its dialog as typing does.
  char cls[32] = "";
  GetClassNameA(item, cls, sizeof cls);
  const int code = strcmp(cls, "ComboBox") == 0 ? CBN_EDITCHANGE : EN_CHANGE;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), LPARAM(item));
}

// Answers the next boxes captioned "VU Zevavo Vida - Warning" with the
// buttons in turn, keeping their texts.
void AnswerWarnings(std::vector<std::string>& asked, std::vector<int> buttons)
{
  if (buttons.empty())
    return;
  ctltest::WhenWindowAppears("VU Zevavo Vida - Warning", [&asked, buttons](HWND box) {
    HWND text = FindWindowExA(box, nullptr, "Static", nullptr);
    while (text && GetWindowTextLengthA(text) == 0)
      text = FindWindowExA(box, text, "Static", nullptr);
    asked.push_back(ctltest::TextOf(text));
    PostMessageA(box, WM_COMMAND, buttons[0], 0);
    AnswerWarnings(asked, std::vector<int>(buttons.begin() + 1, buttons.end()));
  });
}

class MacroDialogTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    for (int row = 1; row < 44; ++row)
      SetMacroStepReader(row, nullptr);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    static int n = 0;
    root_ = std::string(temp) + "zqmacrodlg-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++n);
    first_ = root_ + "\\first";
    second_ = root_ + "\\second";
    CreateDirectoryA(root_.c_str(), nullptr);
    CreateDirectoryA(first_.c_str(), nullptr);
    CreateDirectoryA(second_.c_str(), nullptr);
    host_.folders = {first_, second_};
    host_.GetWorkspace()->SetLocalPreferences(new MemoryPreferenceSet);
    host_.GetWorkspace()->SetHomeDirectory(CGNString(root_.c_str()));
    host_.GetWorkspace()->RefreshMacroLists();
  }
  void TearDown() override
  {
    ctltest::CancelAppear();
    std::string command = "cmd /c rmdir /s /q \"" + root_ + "\"";
    WinExec(command.c_str(), SW_HIDE);
  }
  void Write(const std::string& path, const std::string& bytes)
  {
    std::ofstream(path, std::ios::binary) << bytes;
    host_.GetWorkspace()->RefreshMacroLists();
  }
  // The recorder with a search of form F on server S.
  void Record()
  {
    CCSMacroRecorder& recorder = *host_.GetMacroRecorder();
    recorder.Start(&host_);
    recorder.AddAction(std::make_unique<CCSMacroSetSchemaAction>("F", "S"));
  }

  ctltest::TestUserApp app_;
  DialogHost host_;
  std::string root_, first_, second_;
};

TEST_F(MacroDialogTest, AnEmptyRecordingSays1569AndCancelThenClosesWithoutAsking) {
  host_.GetMacroRecorder()->Start(&host_);
  CStopRecordingDlg dialog(nullptr, &host_);
  std::vector<std::string> asked;
  ctltest::WhenWindowAppears("Save Macro", [&](HWND dlg) {
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, IDOK)));
    SetText(dlg, IDC_SAVE_MACRO_NAME, "Nothing");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, IDOK)));
    EXPECT_EQ(first_, ctltest::TextOf(GetDlgItem(dlg, IDC_SAVE_MACRO_PATH)));
    ctltest::Pump(100);
    EXPECT_TRUE(ctltest::Shot(dlg, "savemacro.bmp"));
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(IsWindow(dlg));
    Click(dlg, IDC_SAVE_MACRO_CANCEL);
  });
  EXPECT_EQ(IDC_SAVE_MACRO_CANCEL, dialog.DoModal());
  // The error goes through the session's message box.
  std::string shown;
  for (const std::string& call : host_.calls)
    shown += call.rfind("ShowMessage 2 ", 0) == 0 ? call : "";
  EXPECT_NE(std::string::npos, shown.find("Empty macro definition.")) << shown;
  EXPECT_FALSE(host_.GetMacroRecorder()->IsOn());
  EXPECT_TRUE(app_.boxes.empty());
}

TEST_F(MacroDialogTest, CancelAsksAboutTheRecordingInTheApplicationsBoxAsTheMainWindowDoes) {
  // The warning box is kept for the save target's questions.
  static const struct {
    int answer;
    bool closed;
  } kCases[] = {{IDNO, false}, {IDYES, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    app_.boxes.clear();
    app_.answer = c.answer;
    Record();
    CStopRecordingDlg dialog(nullptr, &host_);
    std::vector<std::string> warned;
    bool open = false;
    ctltest::WhenWindowAppears("Save Macro", [&](HWND dlg) {
      AnswerWarnings(warned, {IDYES});
      SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_SAVE_MACRO_CANCEL, BN_CLICKED), LPARAM(GetDlgItem(dlg, IDC_SAVE_MACRO_CANCEL)));
      ctltest::CancelAppear();
      open = IsWindow(dlg) && IsWindowVisible(dlg);
      if (open)
        PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_EQ(!c.closed, open);
    ASSERT_EQ(1u, app_.boxes.size());
    EXPECT_EQ(0u, app_.boxes[0].rfind("There is a recording operation in progress.\n", 0)) << app_.boxes[0];
    EXPECT_TRUE(warned.empty());
    EXPECT_EQ(!c.closed, host_.GetMacroRecorder()->IsOn());
    host_.GetMacroRecorder()->Stop();
  }
}

TEST_F(MacroDialogTest, SaveWritesNameStepsEndAndHelpWithNewlinesAlone) {
  Record();
  CStopRecordingDlg dialog(nullptr, &host_);
  ctltest::WhenWindowAppears("Save Macro", [&](HWND dlg) {
    SetText(dlg, IDC_SAVE_MACRO_NAME, "Weekly");
    SetText(dlg, IDC_SAVE_MACRO_HELP, "first line\r\nsecond");
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(IDOK, dialog.DoModal());
  EXPECT_EQ("Weekly\nSet-schema: F\x01S\nend\nfirst line\nsecond\n", ReadBytes(first_ + "\\Weekly.zqq"));
  EXPECT_FALSE(host_.GetMacroRecorder()->IsOn());
  // The workspace's list has it now.
  CMacroFileList& macros = host_.GetWorkspace()->GetMacroFileList();
  ASSERT_EQ(1, macros.GetCount());
  EXPECT_STREQ("Weekly", macros.GetName(0));
}

TEST_F(MacroDialogTest, ATakenNameAsks1223AndNoKeepsTheOldFile) {
  Write(second_ + "\\weekly.zqq", "Weekly\nDelete: \nend\nold\n");
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    Record();
    std::vector<std::string> asked;
    CStopRecordingDlg dialog(nullptr, &host_);
    ctltest::WhenWindowAppears("Save Macro", [&](HWND dlg) {
      SetText(dlg, IDC_SAVE_MACRO_NAME, "Weekly");
      AnswerWarnings(asked, {answer});
      SendMessageA(dlg, WM_COMMAND, IDOK, 0);
      if (IsWindow(dlg))
        Click(dlg, IDCANCEL);
    });
    dialog.DoModal();
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ("Duplicate name for macro. Do you want to overwrite the existing macro?", asked[0]);
    // No keeps the old macro and the recording; Yes writes the new one in
    // the chosen folder and the old one goes.
    EXPECT_EQ(answer == IDNO, Exists(second_ + "\\weekly.zqq"));
    EXPECT_EQ(answer == IDYES, Exists(first_ + "\\Weekly.zqq"));
    EXPECT_EQ(answer == IDNO, host_.GetMacroRecorder()->IsOn());
  }
}

TEST_F(MacroDialogTest, AMissingFolderIsMadeAndAddedToTheSearchPath) {
  Record();
  const std::string made = root_ + "\\made";
  std::vector<std::string> asked;
  CStopRecordingDlg dialog(nullptr, &host_);
  ctltest::WhenWindowAppears("Save Macro", [&](HWND dlg) {
    SetText(dlg, IDC_SAVE_MACRO_NAME, "Made");
    SetText(dlg, IDC_SAVE_MACRO_PATH, made.c_str());
    AnswerWarnings(asked, {IDYES, IDYES});
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(IDOK, dialog.DoModal());
  EXPECT_EQ((std::vector<std::string>{"The given directory does not exist. Create the new directory?",
                                      "The given directory does not exist in the search path. Add the new directory?"}),
            asked);
  EXPECT_TRUE(Exists(made + "\\Made.zqq"));
  CGNString path;
  app_.GetPreferenceValue("ZQPath", path, "", "User", app_.m_strProfileName);
  EXPECT_EQ(first_ + ";" + second_ + ";" + made, std::string(path));
}

TEST_F(MacroDialogTest, WithoutMacroFoldersTheHomeFolderIsProposedAndAddedAlone) {
  host_.folders.clear();
  host_.GetWorkspace()->RefreshMacroLists();
  Record();
  std::vector<std::string> asked;
  std::string proposed;
  CStopRecordingDlg dialog(nullptr, &host_);
  ctltest::WhenWindowAppears("Save Macro", [&](HWND dlg) {
    proposed = ctltest::TextOf(GetDlgItem(dlg, IDC_SAVE_MACRO_PATH));
    SetText(dlg, IDC_SAVE_MACRO_NAME, "Home");
    AnswerWarnings(asked, {IDYES});
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(IDOK, dialog.DoModal());
  EXPECT_EQ(root_, proposed);
  EXPECT_TRUE(Exists(root_ + "\\Home.zqq"));
  CGNString path;
  app_.GetPreferenceValue("ZQPath", path, "", "User", app_.m_strProfileName);
  EXPECT_EQ(root_, std::string(path));
}

TEST_F(MacroDialogTest, RunMacroListsAllAndEachFolderAndOffersOKOnlyForAChoice) {
  Write(first_ + "\\one.zqq", "One\nNo-empty-list:1\nend\nhelp of one\n");
  Write(second_ + "\\two.zqq", "Two\nNo-empty-list:1\nend\n\n");
  Write(second_ + "\\gone.zqq", "Gone\nNo-empty-list:1\nend\n\n");
  CRunMacroDlg dialog(nullptr, &host_);
  ctltest::WhenWindowAppears("Run Macro", [&](HWND dlg) {
    HWND folders = GetDlgItem(dlg, IDC_RUN_MACRO_FOLDERS), list = GetDlgItem(dlg, IDC_RUN_MACRO_LIST);
    EXPECT_EQ(3, int(SendMessageA(folders, CB_GETCOUNT, 0, 0)));
    EXPECT_EQ(0, int(SendMessageA(folders, CB_GETCURSEL, 0, 0)));
    EXPECT_EQ(3, int(SendMessageA(list, LB_GETCOUNT, 0, 0)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, IDOK)));
    // The second folder exactly.
    SendMessageA(folders, CB_SETCURSEL, 2, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_RUN_MACRO_FOLDERS, CBN_SELCHANGE), LPARAM(folders));
    EXPECT_EQ(2, int(SendMessageA(list, LB_GETCOUNT, 0, 0)));
    // "Gone" sorts first; its file is taken away before OK.
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_RUN_MACRO_LIST, LBN_SELCHANGE), LPARAM(list));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, IDOK)));
    EXPECT_EQ(second_, ctltest::TextOf(GetDlgItem(dlg, IDC_RUN_MACRO_PATH)));
    ctltest::Pump(100);
    EXPECT_TRUE(ctltest::Shot(dlg, "runmacro.bmp"));
    DeleteFileA((second_ + "\\gone.zqq").c_str());
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(IsWindow(dlg));
    // "Two" reads: the dialog closes with its player.
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_RUN_MACRO_LIST, LBN_SELCHANGE), LPARAM(list));
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(IDOK, dialog.DoModal());
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("File doesn't exist!", app_.boxes[0]);
  auto player = dialog.TakePlayer();
  ASSERT_TRUE(player);
  EXPECT_EQ("Two", std::string(player->GetMacroName()));
}

TEST_F(MacroDialogTest, CancelledParametersKeepRunMacroOpen) {
  Write(first_ + "\\ask.zqq", "Ask\nQuery: \x01" "8=$Who$\x01\x02\nend\n\n");
  host_.answerAsk = false;
  CRunMacroDlg dialog(nullptr, &host_);
  ctltest::WhenWindowAppears("Run Macro", [&](HWND dlg) {
    HWND list = GetDlgItem(dlg, IDC_RUN_MACRO_LIST);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_RUN_MACRO_LIST, LBN_SELCHANGE), LPARAM(list));
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(IsWindow(dlg));
    PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
  EXPECT_EQ(std::vector<std::string>{"Who"}, host_.asked);
  EXPECT_FALSE(dialog.TakePlayer());
}

TEST_F(MacroDialogTest, ARefusedFileSaysWhyNamingTheFileInFrontAndStaysOpen) {
  // Said over the dialog also when the session would not show a message
  // itself (it answers an automation client). The list shows a file only
  // when its "end" line comes before anything that makes it no macro file,
  // so the size and the NUL byte are past that line.
  host_.interactive = false;
  app_.showBoxes = true;
  static const struct {
    const char* what;
    std::string bytes;
    const char* before;  // the message before the file's path
    const char* after;   // and after it
  } kCases[] = {
      {"a bad line", "Bad\nSort-options: Requests\x01localhost|1|2147483647|8\\1\nend\n\n", "The macro file ",
       " cannot be read: this line is not valid: Sort-options: Requests"},
      {"over 1 MB", "Big\nDelete: \nend\n" + std::string(1024 * 1024, 'x') + "\n", "The file ",
       " is no macro file (larger than 1 MB, a NUL byte or no name line)."},
      {"a NUL byte", std::string("Nul\nDelete: \nend\nhelp\0more\n", 27), "The file ",
       " is no macro file (larger than 1 MB, a NUL byte or no name line)."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    app_.boxes.clear();
    host_.calls.clear();
    const std::string path = first_ + "\\refused.zqq";
    Write(path, c.bytes);
    CRunMacroDlg dialog(nullptr, &host_);
    HWND owner = nullptr, foreground = nullptr, box = nullptr;
    ctltest::WhenWindowAppears("Run Macro", [&](HWND dlg) {
      HWND list = GetDlgItem(dlg, IDC_RUN_MACRO_LIST);
      EXPECT_EQ(1, SendMessageA(list, LB_GETCOUNT, 0, 0));
      SendMessageA(list, LB_SETCURSEL, 0, 0);
      SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_RUN_MACRO_LIST, LBN_SELCHANGE), LPARAM(list));
      ctltest::WhenWindowAppears(app_.m_strAppName, [&](HWND shown) {
        box = shown;
        owner = GetWindow(shown, GW_OWNER);
        foreground = GetForegroundWindow();
        PostMessageA(shown, WM_COMMAND, IDOK, 0);
      });
      SendMessageA(dlg, WM_COMMAND, IDOK, 0);
      EXPECT_TRUE(IsWindow(dlg));
      EXPECT_EQ(dlg, owner);
      PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(std::vector<std::string>{c.before + path + c.after}, app_.boxes);
    EXPECT_TRUE(box && foreground == box);
    for (const std::string& call : host_.calls)
      EXPECT_NE(0u, call.rfind("ShowMessage", 0)) << call;
    EXPECT_FALSE(dialog.TakePlayer());
  }
}

TEST_F(MacroDialogTest, ThreeParametersAddOneRowAndTheButtonsMoveDownByItsPitch) {
  const struct {
    std::vector<const char*> names;
  } kCases[] = {{{"Who", "When", "Where"}}, {{"Who"}}};
  for (const auto& c : kCases) {
    CGNStringList names, values;
    for (const char* n : c.names)
      names.AddItem(n);
    CMacroParmsDlg dialog(names, values);
    ctltest::WhenWindowAppears("Macro Parameters", [&](HWND dlg) {
      const RECT first = ctltest::ClientRectIn(GetDlgItem(dlg, IDC_MACRO_PARAM1_LABEL), dlg),
                 second = ctltest::ClientRectIn(GetDlgItem(dlg, IDC_MACRO_PARAM2_LABEL), dlg),
                 ok = ctltest::ClientRectIn(GetDlgItem(dlg, IDOK), dlg);
      EXPECT_EQ("Who", ctltest::TextOf(GetDlgItem(dlg, IDC_MACRO_PARAM1_LABEL)));
      if (c.names.size() == 1) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, IDC_MACRO_PARAM2_LABEL)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, IDC_MACRO_PARAM2)));
        SetWindowTextA(GetDlgItem(dlg, IDC_MACRO_PARAM1), "me");
      } else {
        const int pitch = (second.bottom - second.top) + (second.top - first.bottom);
        HWND third = FindWindowExA(dlg, nullptr, "Static", "Where");
        ASSERT_TRUE(third);
        const RECT row = ctltest::ClientRectIn(third, dlg);
        EXPECT_EQ(second.top + pitch, row.top);
        // The template's OK stood below the second row: it moved by a pitch.
        EXPECT_GT(ok.top, row.bottom);
        SetWindowTextA(GetDlgItem(dlg, IDC_MACRO_PARAM1), "me");
        SetWindowTextA(GetDlgItem(dlg, IDC_MACRO_PARAM2), "now");
        HWND edit = GetNextWindow(third, GW_HWNDNEXT);
        SetWindowTextA(edit, "here");
        ctltest::Pump(100);
        EXPECT_TRUE(ctltest::Shot(dlg, "macroparams.bmp"));
      }
      SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    std::vector<std::string> got;
    for (int i = 0; i < values.GetCount(); ++i)
      got.push_back(static_cast<const char*>(*values.GetItem(i)));
    const std::vector<std::string> expected =
        c.names.size() == 1 ? std::vector<std::string>{"me"} : std::vector<std::string>{"me", "now", "here"};
    EXPECT_EQ(expected, got);
  }
}

TEST_F(MacroDialogTest, ARenameWritesANewFileKeepingTheStepBytesAndRemovesTheOld) {
  // Steps with a carriage return and a value holding a line that begins
  // with "end": kept as they are.
  const std::string steps = "Submit: F\x01S|\x01" "8=a\nend of it\x01\nDelete: \r\n";
  Write(first_ + "\\old.zqq", "Old\n" + steps + "end\nold help\n");
  DeleteMacroDlg dialog(nullptr, &host_);
  ctltest::WhenWindowAppears("Manage Macros", [&](HWND dlg) {
    HWND list = GetDlgItem(dlg, IDC_MANAGE_MACRO_LIST);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_MANAGE_MACRO_LIST, LBN_SELCHANGE), LPARAM(list));
    EXPECT_EQ("Old", ctltest::TextOf(GetDlgItem(dlg, IDC_MANAGE_MACRO_NAME)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, IDC_MANAGE_MACRO_MODIFY)));
    SetText(dlg, IDC_MANAGE_MACRO_NAME, "New Name");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, IDC_MANAGE_MACRO_MODIFY)));
    ctltest::Pump(100);
    EXPECT_TRUE(ctltest::Shot(dlg, "managemacros.bmp"));
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_MANAGE_MACRO_MODIFY, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, IDC_MANAGE_MACRO_MODIFY)));
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(IDOK, dialog.DoModal());
  EXPECT_FALSE(Exists(first_ + "\\old.zqq"));
  EXPECT_EQ("New Name\n" + steps + "end\nold help\n", ReadBytes(first_ + "\\NewxName.zqq"));
}

TEST_F(MacroDialogTest, AMacroWhoseFolderWentAwaySays5188WithTheFolderAndStaysOpen) {
  Write(second_ + "\\two.zqq", "Two\nNo-empty-list:1\nend\n\n");
  CRunMacroDlg dialog(nullptr, &host_);
  ctltest::WhenWindowAppears("Run Macro", [&](HWND dlg) {
    HWND list = GetDlgItem(dlg, IDC_RUN_MACRO_LIST);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_RUN_MACRO_LIST, LBN_SELCHANGE), LPARAM(list));
    DeleteFileA((second_ + "\\two.zqq").c_str());
    RemoveDirectoryA(second_.c_str());
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(IsWindow(dlg));
    PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("Search path contains an invalid path.\nPlease correct the path segment:\n\n" + second_, app_.boxes[0]);
  EXPECT_FALSE(dialog.TakePlayer());
}

// Manage Macros with the macros Alpha and Beta of the first folder.
class ManageMacrosTest : public MacroDialogTest {
protected:
  void SetUp() override
  {
    MacroDialogTest::SetUp();
    Write(first_ + "\\alpha.zqq", kAlpha);
    Write(first_ + "\\beta.zqq", kBeta);
  }
  static void Choose(HWND dlg, int nItem)
  {
    HWND list = GetDlgItem(dlg, IDC_MANAGE_MACRO_LIST);
    SendMessageA(list, LB_SETCURSEL, WPARAM(nItem), 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_MANAGE_MACRO_LIST, LBN_SELCHANGE), LPARAM(list));
  }
  static int Count(HWND dlg) { return int(SendDlgItemMessageA(dlg, IDC_MANAGE_MACRO_LIST, LB_GETCOUNT, 0, 0)); }
  static constexpr const char* kAlpha = "Alpha\nDelete: \nend\nalpha help\n";
  static constexpr const char* kBeta = "Beta\nDelete: \nend\nbeta help\n";
};

TEST_F(ManageMacrosTest, ChangesLeftBehindAsk5505AndYesSavesThemToTheMacroLeft) {
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    app_.boxes.clear();
    DeleteMacroDlg dialog(nullptr, &host_);
    ctltest::WhenWindowAppears("Manage Macros", [&](HWND dlg) {
      Choose(dlg, 0);
      SetText(dlg, IDC_MANAGE_MACRO_HELP, "new help");
      app_.answer = answer;
      Choose(dlg, 1);
      // Beta is shown either way, with nothing to apply: its help text is
      // all after "end", shown with the line breaks of an edit.
      EXPECT_EQ("Beta", ctltest::TextOf(GetDlgItem(dlg, IDC_MANAGE_MACRO_NAME)));
      EXPECT_EQ("beta help\r\n", ctltest::TextOf(GetDlgItem(dlg, IDC_MANAGE_MACRO_HELP)));
      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, IDC_MANAGE_MACRO_MODIFY)));
      SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    ASSERT_EQ(1u, app_.boxes.size());
    EXPECT_EQ("Do you want to save your changes?", app_.boxes[0]);
    EXPECT_EQ(answer == IDYES ? "Alpha\nDelete: \nend\nnew help\n" : kAlpha, ReadBytes(first_ + "\\alpha.zqq"));
    EXPECT_EQ(kBeta, ReadBytes(first_ + "\\beta.zqq"));
  }
}

TEST_F(ManageMacrosTest, ClosingWithChangesAsks5430AndNoKeepsTheDialogOpen) {
  DeleteMacroDlg dialog(nullptr, &host_);
  ctltest::WhenWindowAppears("Manage Macros", [&](HWND dlg) {
    Choose(dlg, 1);
    SetText(dlg, IDC_MANAGE_MACRO_NAME, "Gamma");
    app_.answer = IDNO;
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(IsWindow(dlg));
    app_.answer = IDYES;
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(IDOK, dialog.DoModal());
  EXPECT_EQ((std::vector<std::string>{
                "You have not saved your changes. Do you want to exit and lose your changes?",
                "You have not saved your changes. Do you want to exit and lose your changes?"}),
            app_.boxes);
  // Lost: the file is as it was.
  EXPECT_EQ(kBeta, ReadBytes(first_ + "\\beta.zqq"));
}

TEST_F(ManageMacrosTest, DeleteAsks5257AndYesRemovesTheFileAndTheEntry) {
  DeleteMacroDlg dialog(nullptr, &host_);
  ctltest::WhenWindowAppears("Manage Macros", [&](HWND dlg) {
    EXPECT_EQ(2, Count(dlg));
    Choose(dlg, 0);
    app_.answer = IDNO;
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_MANAGE_MACRO_DELETE, BN_CLICKED), 0);
    EXPECT_EQ(2, Count(dlg));
    app_.answer = IDYES;
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_MANAGE_MACRO_DELETE, BN_CLICKED), 0);
    EXPECT_EQ(1, Count(dlg));
    EXPECT_EQ("", ctltest::TextOf(GetDlgItem(dlg, IDC_MANAGE_MACRO_NAME)));
    Choose(dlg, 0);
    EXPECT_EQ("Beta", ctltest::TextOf(GetDlgItem(dlg, IDC_MANAGE_MACRO_NAME)));
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_MANAGE_MACRO_DELETE, BN_CLICKED), 0);
    // Nothing left to delete.
    EXPECT_EQ(0, Count(dlg));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, IDC_MANAGE_MACRO_DELETE)));
    EXPECT_EQ(GetDlgItem(dlg, IDC_MANAGE_MACRO_LIST), GetFocus());
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(IDOK, dialog.DoModal());
  EXPECT_EQ(std::vector<std::string>(3, "Delete this macro?"), app_.boxes);
  EXPECT_FALSE(Exists(first_ + "\\alpha.zqq"));
  EXPECT_FALSE(Exists(first_ + "\\beta.zqq"));
  EXPECT_EQ(0, host_.GetWorkspace()->GetMacroFileList().GetCount());
}

}  // namespace macrodlgtest

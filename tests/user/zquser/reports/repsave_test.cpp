// The Save Report Style As dialog of the report window: what it proposes
// (the name, the existing folders, the style names), a folder gone since
// (1972), an existing name in other letter case (5236), names the file
// system would take elsewhere, and the written "<name>.zqr" the list then
// shows.
#include "replisttest.h"

#include "dialoganswerer.h"

namespace repsavetest {

using replisttest::BoxText;
using replisttest::Exists;
using replisttest::ReportListTest;
using replisttest::Style;

constexpr char kCaption[] = "Save Report Style As";

class ReportSaveAsTest : public ReportListTest {
protected:
  // The items of a combo box's list.
  static std::vector<std::string> Items(HWND combo)
  {
    std::vector<std::string> items;
    const int n = int(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[MAX_PATH] = "";
      SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
      items.push_back(text);
    }
    return items;
  }
  // Runs Save As from the window with `fn` working the dialog; the
  // dialog's result.
  INT_PTR RunSaveAs(std::function<void(HWND)> fn)
  {
    bool bSeen = false;
    ctltest::WhenWindowAppears(kCaption, [&](HWND dialog) {
      bSeen = true;
      fn(dialog);
    });
    list_->OnSaveAs();
    EXPECT_TRUE(bSeen);
    return bSeen;
  }
  static void Type(HWND dialog, int id, const char* pszText) { SetDlgItemTextA(dialog, id, pszText); }
};

TEST_F(ReportSaveAsTest, TheDialogProposesTheStylesNameItsFolderAndTheExistingOnes)
{
  const std::string other = home_.path() + "\\other styles";
  const std::string missing = home_.path() + "\\missing";
  CreateDirectoryA(other.c_str(), nullptr);
  SetReportFolders(styles_ + ";" + missing + ";" + other);
  WriteStyle(Style("Sales", "Monthly sales"));
  WriteStyle(Style("Backlog", "Open requests"), other);
  ASSERT_NO_FATAL_FAILURE(Open());

  // The temporary style: no name, the first folder; the missing folder is
  // not offered; the names are the saved styles'.
  ChangeStyle("new comment");
  RunSaveAs([&](HWND dialog) {
    EXPECT_EQ("", ctltest::TextOf(GetDlgItem(dialog, IDC_REPSAVE_NAME)));
    EXPECT_EQ(std::vector<std::string>({styles_, other}), Items(GetDlgItem(dialog, IDC_REPSAVE_PATH)));
    EXPECT_EQ(styles_, ctltest::TextOf(GetDlgItem(dialog, IDC_REPSAVE_PATH)));
    EXPECT_EQ(2u, Items(GetDlgItem(dialog, IDC_REPSAVE_NAME)).size());
    EXPECT_EQ("new comment", ctltest::TextOf(GetDlgItem(dialog, IDC_REPSAVE_COMMENT)));
    EXPECT_TRUE(ctltest::Shot(dialog, "reportsaveas.png"));
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  // Cancel changed nothing.
  EXPECT_TRUE(window_->IsModified());
  EXPECT_EQ(std::string("<< New Style >>"), std::string(window_->GetReportName()));

  // A saved style in the other folder: its name and its folder.
  window_->SetModifiedFlag(FALSE);
  Select(RowOf("Backlog"));
  RunSaveAs([&](HWND dialog) {
    EXPECT_EQ("Backlog", ctltest::TextOf(GetDlgItem(dialog, IDC_REPSAVE_NAME)));
    EXPECT_EQ(other, ctltest::TextOf(GetDlgItem(dialog, IDC_REPSAVE_PATH)));
    EXPECT_EQ("Open requests", ctltest::TextOf(GetDlgItem(dialog, IDC_REPSAVE_COMMENT)));
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
}

TEST_F(ReportSaveAsTest, SaveAsWritesTheStyleFileAndTheListShowsIt)
{
  WriteStyle(Style("Sales", "Monthly sales"));
  ASSERT_NO_FATAL_FAILURE(Open());
  ChangeStyle("weekly");
  EXPECT_EQ(1, CommandState(ID_REPORT_SAVE_AS));
  RunSaveAs([&](HWND dialog) {
    Type(dialog, IDC_REPSAVE_NAME, "Weekly Load");
    Type(dialog, IDC_REPSAVE_COMMENT, "Requests per week");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  const std::string path = StylePath("Weekly Load");
  ASSERT_TRUE(Exists(path));
  const std::string text = reporttestfiles::ReadWholeFile(path);
  EXPECT_NE(std::string::npos, text.find("Requests per week"));
  EXPECT_NE(std::string::npos, text.find("\r\n"));
  EXPECT_FALSE(window_->IsModified());
  EXPECT_EQ(std::string("Weekly Load"), std::string(list_->GetSavedStyleName()));
  const int nRow = RowOf("Weekly Load");
  ASSERT_GT(nRow, 0);
  EXPECT_EQ("Weekly Load=ZQ System=Requests per week=" + styles_, Rows()[size_t(nRow)]);
  // The window is back on the temporary style.
  EXPECT_EQ(0, list_->GetCurrentRow());
  EXPECT_TRUE(ctltest::Shot(list_->GetParentFrame()->m_hWnd, "reportstyles_saved.png"));
}

TEST_F(ReportSaveAsTest, AnExistingNameInOtherCaseAsksBeforeReplacingIt)
{
  WriteStyle(Style("Sales", "old"));
  ASSERT_NO_FATAL_FAILURE(Open());
  ChangeStyle("replacing");
  std::string asked;
  RunSaveAs([&](HWND dialog) {
    Type(dialog, IDC_REPSAVE_NAME, "SALES");
    // No: the dialog stays, nothing written.
    ctltest::WhenWindowAppears("VU Zevavo Vida - Warning", [&](HWND box) {
      asked = BoxText(box);
      PostMessageA(box, WM_COMMAND, IDNO, 0);
    });
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_NE(std::string::npos, reporttestfiles::ReadWholeFile(StylePath("Sales")).find("old"));
    // Yes: replaced.
    ctltest::WhenWindowAppears("VU Zevavo Vida - Warning", [](HWND box) { PostMessageA(box, WM_COMMAND, IDYES, 0); });
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ("A report style with this name already exists.\n\rDo you want to overwrite it?", asked);
  EXPECT_NE(std::string::npos, reporttestfiles::ReadWholeFile(StylePath("SALES")).find("replacing"));
  EXPECT_EQ(std::string::npos, reporttestfiles::ReadWholeFile(StylePath("Sales")).find("old"));
}

TEST_F(ReportSaveAsTest, AFolderGoneIsDroppedAndNamesThatLeaveTheFolderAreRefused)
{
  const std::string other = home_.path() + "\\going";
  CreateDirectoryA(other.c_str(), nullptr);
  SetReportFolders(other + ";" + styles_);
  ASSERT_NO_FATAL_FAILURE(Open());
  ChangeStyle("comment");
  ctltest::DialogAnswerer answers;
  RunSaveAs([&](HWND dialog) {
    HWND paths = GetDlgItem(dialog, IDC_REPSAVE_PATH);
    Type(dialog, IDC_REPSAVE_NAME, "Kept");
    RemoveDirectoryA(other.c_str());
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_EQ(1u, answers.shown.size());
    EXPECT_EQ(0u, answers.shown[0].find("Error|The specified directory is not valid.")) << answers.shown[0];
    EXPECT_EQ(std::vector<std::string>({styles_}), Items(paths));
    EXPECT_EQ(0, int(SendMessageA(paths, CB_GETCURSEL, 0, 0)));

    // Every character that would name another file or folder is refused.
    for (const char* name : {"..\\up", "a/b", "c:d", "e*", "f?", "g\"", "h<", "i>", "j|"}) {
      SCOPED_TRACE(name);
      Type(dialog, IDC_REPSAVE_NAME, name);
      SendMessageA(dialog, WM_COMMAND, IDOK, 0);
      EXPECT_TRUE(IsWindowVisible(dialog));
    }
    EXPECT_EQ(10u, answers.shown.size());
    EXPECT_NE(std::string::npos, answers.shown.back().find("cannot contain"));
    EXPECT_EQ(std::string("<< New Style >>"), std::string(window_->GetReportName()));

    // The last folder gone: no selection, and OK does nothing.
    RemoveDirectoryA(styles_.c_str());
    Type(dialog, IDC_REPSAVE_NAME, "Kept");
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(0, int(SendMessageA(paths, CB_GETCOUNT, 0, 0)));
    EXPECT_EQ(CB_ERR, int(SendMessageA(paths, CB_GETCURSEL, 0, 0)));
    const size_t nShown = answers.shown.size();
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(nShown, answers.shown.size());
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_FALSE(Exists(home_.path() + "\\up.zqr"));
  EXPECT_TRUE(window_->IsModified());
}

}  // namespace repsavetest

// Real Time Logging: the window follows the log as another writer appends
// to it, starts at the end, survives a shortened log, saves the shown text
// as plain text under a ".rtf" name and never asks to save.
#include "RealTimeDoc.h"
#include "RealTimeView.h"
#include "ZQLogDisplayDoc.h"
#include "logtest.h"

namespace realtimetest {

class RealTimeTest : public LogDisplayTest {
 protected:
  void SetUp() override {
    LogDisplayTest::SetUp();
    SetDefaultHome();
    log_ = PathOf("arlog.log");
    WriteFile(log_, "<ACTL> written before the window opened\r\n");
    SetUsersValue("LogPath", log_.c_str());
    ASSERT_TRUE(Start());
    Command(32772);
    ASSERT_TRUE(app_->boxes.empty());
    view_ = dynamic_cast<CRealTimeView*>(ActiveView());
    ASSERT_NE(view_, nullptr);
  }
  // Appends as the user client does: its own handle, shared with readers.
  void Append(const std::string& bytes) {
    HANDLE f = CreateFileA(log_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD put = 0;
    ::WriteFile(f, bytes.data(), DWORD(bytes.size()), &put, nullptr);
    CloseHandle(f);
  }
  std::string Shown() { return TextOf(view_->GetRichEditCtrl()); }

  std::string log_;
  CRealTimeView* view_ = nullptr;
};

TEST_F(RealTimeTest, ShowsOnlyWhatIsAppendedAfterOpeningWithinASecond) {
  Pump(1200);
  EXPECT_EQ(Shown(), "");  // text written before the window opened never shows
  Append("<MACR> one\r\n");
  Append("<MACR> two\r\n");
  Pump(1300);
  EXPECT_EQ(Shown(), "<MACR> one\r<MACR> two\r");  // two lines between ticks arrive together
  // More than one 255-byte chunk in one tick.
  std::string big(600, 'x');
  Append(big + "\r\n");
  Pump(1300);
  EXPECT_EQ(Shown(), "<MACR> one\r<MACR> two\r" + big + "\r");
  EXPECT_EQ(view_->GetAccumulatedText(), "<MACR> one\r\n<MACR> two\r\n" + big + "\r\n");
}

TEST_F(RealTimeTest, AShortenedLogShowsNothingUntilItGrowsPastTheOldPosition) {
  Append("0123456789\r\n");
  Pump(1300);
  ASSERT_EQ(Shown(), "0123456789\r");
  WriteFile(log_, "short\r\n");  // the writer starts the log anew
  Pump(1300);
  EXPECT_EQ(Shown(), "0123456789\r");
  // The read position was the old end: only what lies past it shows.
  std::string old_end_filler(41 + 12 - 7, '.');
  Append(old_end_filler + "after\r\n");
  Pump(1300);
  EXPECT_EQ(Shown(), "0123456789\rafter\r");
}

TEST_F(RealTimeTest, SaveOffersAnRtfNameAndWritesTheShownTextAsPlainText) {
  Append("<API> call\r\n");
  Pump(1300);
  std::string chosen;
  app_->prompt = [&](CString& name, UINT) {
    chosen = static_cast<const char*>(name);
    return true;
  };
  Command(ID_FILE_SAVE);
  ASSERT_EQ(app_->proposed.size(), 1u);
  EXPECT_EQ(app_->proposed[0], PathOf("arlog.rtf"));
  EXPECT_EQ(ReadFile(PathOf("arlog.rtf")), "<API> call\r\n");
  EXPECT_TRUE(app_->boxes.empty());
  EXPECT_EQ(std::string(view_->GetDocument()->GetTitle()), "arlog.rtf");

  // A name already ending in ".rtf" saves without asking.
  Append("<API> more\r\n");
  Pump(1300);
  Command(ID_FILE_SAVE);
  EXPECT_EQ(app_->proposed.size(), 1u);
  EXPECT_EQ(ReadFile(PathOf("arlog.rtf")), "<API> call\r\n<API> more\r\n");
}

TEST_F(RealTimeTest, ClosingNeverAsksAndPrintingStaysDisabled) {
  Append("<SQL> select\r\n");
  Pump(1300);
  app_->OnIdle(0);  // the idle step updates the buttons
  EXPECT_FALSE(Main()->m_wndToolBar.IsButtonEnabled(ID_FILE_PRINT));
  EXPECT_FALSE(Main()->m_wndToolBar.IsButtonEnabled(ID_FILE_PRINT_PREVIEW));
  Command(ID_FILE_CLOSE);
  EXPECT_TRUE(app_->boxes.empty());
  EXPECT_EQ(ChildCount(), 0);
  // The template is back to log windows.
  Command(32771);
  EXPECT_NE(dynamic_cast<CZQLogDisplayDoc*>(static_cast<CView*>(ActiveView())->GetDocument()), nullptr);
}

}  // namespace realtimetest

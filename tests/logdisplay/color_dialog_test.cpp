// The colour options dialog (command 32774): what it shows, what OK writes
// to "LogObjectColor" and what the colour cache takes from it.
#include "ColorObjectsDlg.h"
#include "logtest.h"
#include "threadwindows.h"

namespace colordialogtest {

TEST(ColorValues, DialogReadingAndWrittenValue) {
  static const struct {
    const char* stored;
    int r, g, b;
  } kRead[] = {{"255 0 0", 255, 0, 0}, {"255", 255, 0, 0}, {"1 2", 1, 2, 0}, {"10 20 30,note", 10, 20, 30}, {"", 0, 0, 0}};
  for (const auto& c : kRead) {
    SCOPED_TRACE(c.stored);
    int r = -1, g = -1, b = -1;
    ReadDialogColor(c.stored, r, g, b);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
  }
  EXPECT_EQ(std::string(ObjectColorValue(1, 2, 3, "9 9 9,keep, this")), "1 2 3,keep, this");
  EXPECT_EQ(std::string(ObjectColorValue(1, 2, 3, ",leading comma")), "1 2 3");
  EXPECT_EQ(std::string(ObjectColorValue(1, 2, 3, "")), "1 2 3");
}

TEST(ColorValues, ColouringReading) {
  static const struct {
    const char* stored;
    COLORREF color;
  } kCases[] = {{"255 0 0", RGB(255, 0, 0)}, {"255", 0}, {"", 0}, {"0 128 255,note", RGB(0, 128, 255)},
                {"256 257 -1", RGB(0, 1, 255)}, {"99999999999999999999 0 0", RGB(255, 0, 0)}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(ParseObjectColor(c.stored), c.color);
  }
}

class ColorDialogTest : public LogDisplayTest {
 protected:
  void SetUp() override {
    LogDisplayTest::SetUp();
    SetDefaultHome();
    ini_ = PathOf("zq.ini");
  }
  // Runs command 32774 and lets `act` work the dialog before `button`.
  void RunDialog(std::function<void(HWND)> act, int button) {
    zqtest::WhenWindowAppears("Color objects", [=](HWND dlg) {
      if (act) act(dlg);
      SendMessageA(dlg, WM_COMMAND, WPARAM(button), LPARAM(GetDlgItem(dlg, button)));
    });
    Command(32774);
  }
  static void Select(HWND dlg, int index) {
    HWND list = GetDlgItem(dlg, 1000);
    SendMessageA(list, CB_SETCURSEL, WPARAM(index), 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1000, CBN_SELCHANGE), LPARAM(list));
    UpdateWindow(GetDlgItem(dlg, 1002));
  }
  static COLORREF PreviewPixel(HWND dlg) {
    HWND preview = GetDlgItem(dlg, 1002);
    RECT rc;
    GetClientRect(preview, &rc);
    HDC dc = GetDC(preview);
    COLORREF c = GetPixel(dc, rc.right / 2, rc.bottom / 2);
    ReleaseDC(preview, dc);
    return c;
  }
  std::string ini_;
};

TEST_F(ColorDialogTest, ListsTheKindsAndPreviewsTheSelectedColour) {
  WriteIni(ini_, "LogObjectColor", "Macro", "0 0 255");
  WriteIni(ini_, "LogObjectColor", "Active Link", "255");
  ASSERT_TRUE(Start());
  std::vector<std::string> items;
  COLORREF first = 1, macro = 1;
  RunDialog(
      [&](HWND dlg) {
        HWND list = GetDlgItem(dlg, 1000);
        for (int i = 0, n = int(SendMessageA(list, CB_GETCOUNT, 0, 0)); i < n; ++i) {
          char text[64] = "";
          SendMessageA(list, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
          items.emplace_back(text);
        }
        UpdateWindow(dlg);
        first = PreviewPixel(dlg);  // "255" alone reads as red here
        Select(dlg, 1);
        macro = PreviewPixel(dlg);
      },
      IDCANCEL);
  EXPECT_EQ(items, (std::vector<std::string>{"ACTIVE LINK", "MACRO", "FILTER", "API", "DATABASE"}));
  EXPECT_EQ(first, RGB(255, 0, 0));
  EXPECT_EQ(macro, RGB(0, 0, 255));
  // Cancel writes nothing.
  EXPECT_EQ(ReadIni(ini_, "LogObjectColor", "Filter"), "<missing>");
}

TEST_F(ColorDialogTest, OkWritesMissingKindsKeepsEqualOnesAndFillsTheCache) {
  WriteIni(ini_, "LogObjectColor", "Active Link", "255");
  WriteIni(ini_, "LogObjectColor", "Api", "0 0 0 trailing");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(app_->IsDefaultColor(0));  // the colouring reads "255" as black
  RunDialog(nullptr, IDOK);
  EXPECT_EQ(ReadIni(ini_, "LogObjectColor", "Active Link"), "255");  // equal to what the dialog read
  EXPECT_EQ(ReadIni(ini_, "LogObjectColor", "Api"), "0 0 0 trailing");
  EXPECT_EQ(ReadIni(ini_, "LogObjectColor", "Macro"), "0 0 0");
  EXPECT_EQ(ReadIni(ini_, "LogObjectColor", "Filter"), "0 0 0");
  EXPECT_EQ(ReadIni(ini_, "LogObjectColor", "Database"), "0 0 0");
  EXPECT_EQ(app_->GetObjectColor(0), RGB(255, 0, 0));  // the dialog's reading wins
}

TEST_F(ColorDialogTest, ChooseColorChangesTheEntryAndOkKeepsTheCommaPart) {
  WriteIni(ini_, "LogObjectColor", "Filter", "10 20 30,keep this");
  ASSERT_TRUE(Start());
  COLORREF preview = 1;
  RunDialog(
      [&](HWND dlg) {
        Select(dlg, 2);
        // The system colour dialog: type the components and press OK.
        zqtest::WhenWindowAppears("Color", [](HWND cc) {
          const struct {
            int id;
            const char* text;
          } kEdits[] = {{706, "200"}, {707, "100"}, {708, "50"}};
          for (const auto& e : kEdits) {
            SetDlgItemTextA(cc, e.id, e.text);
            SendMessageA(cc, WM_COMMAND, MAKEWPARAM(e.id, EN_UPDATE), LPARAM(GetDlgItem(cc, e.id)));
          }
          SendMessageA(cc, WM_COMMAND, IDOK, LPARAM(GetDlgItem(cc, IDOK)));
        });
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), LPARAM(GetDlgItem(dlg, 1001)));
        UpdateWindow(GetDlgItem(dlg, 1002));
        preview = PreviewPixel(dlg);
      },
      IDOK);
  EXPECT_EQ(preview, RGB(200, 100, 50));
  EXPECT_EQ(ReadIni(ini_, "LogObjectColor", "Filter"), "200 100 50,keep this");
  EXPECT_EQ(app_->GetObjectColor("Filter"), RGB(200, 100, 50));
}

}  // namespace colordialogtest

// The Color page of the Options dialog: "r g b" then seven ",r g b"; the
// first OK writes all eight kinds, later ones only the kind whose colour
// the user changed, keeping its further colours and another program's
// colours; the radio pair, the colour button
// (its dialog and its WM_USER+101) and the preview's pixels; Cancel writes
// nothing.
#include <gtest/gtest.h>

#include "afxcolorbtn.h"
#include "optcolor.h"
#include "optionsres.h"
#include "optionstest.h"

namespace optcolortest {

using namespace optionstest;

class ColorPageTest : public OptionsTest {
 protected:
  std::string Color(const char* key) { return Pref("BackgroundColor", key); }
};

const char* const kKeys[] = {"Submit Window",         "Query Window",          "Display Window",
                             "Modify Individual Window", "Modify All Window",  "Customize View Window",
                             "Customize Default Window", "Query List Window"};

COLORREF PixelAt(HWND wnd, int x, int y) {
  UpdateWindow(wnd);
  HDC dc = GetDC(wnd);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(wnd, dc);
  return c;
}

// The colour shown when the page opened tells the user's change from
// another program's: a colour left as shown is not written over what the
// file holds now.
TEST(ColorValue, WrittenWholeFirstThenOnlyAColourTheUserChanged) {
  const COLORREF kShown = RGB(7, 7, 7);
  static const struct {
    const char* stored;
    COLORREF color;
    const char* written;
  } kCases[] = {
      {"", RGB(1, 2, 3), "1 2 3,0 0 0,9 9 9"},
      {"", kShown, "7 7 7,0 0 0,9 9 9"},
      {"1 2 3,5 5 5", RGB(1, 2, 3), ""},
      {"1 2 3,5 5 5,6 6 6", RGB(10, 20, 30), "10 20 30,5 5 5,6 6 6"},
      {"1 2 3", RGB(4, 5, 6), "4 5 6"},
      {"1 2", RGB(1, 2, 0), ""},
      {"red", RGB(0, 0, 0), ""},
      {"40 50 60,5 5 5", kShown, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    EXPECT_STREQ(c.written, ColorValueToWrite(c.color, kShown, c.stored, ",0 0 0,9 9 9"));
  }
}

TEST_F(ColorPageTest, TheFirstOKWritesAllEightKindsWithTheirDefaults) {
  Run([&](HWND sheet) {
    ShowPage(sheet, "Color");
    CloseWithOK(sheet);
  });
  EXPECT_EQ("192 220 192,0 0 0,255 251 240,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,0 128 128",
            Color("Submit Window"));
  EXPECT_EQ("0 128 128,128 128 128,255 255 232,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,0 128 128",
            Color("Modify All Window"));
  EXPECT_EQ("192 220 192,0 0 0,255 255 255,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,128 0 8",
            Color("Customize View Window"));
  EXPECT_EQ("255 255 255,255 255 255,255 255 255,255 255 255,255 255 255,255 255 255,255 255 255,0 0 0,255 255 255",
            Color("Query List Window"));
  for (const char* key : kKeys) EXPECT_NE("", Color(key)) << key;
}

TEST_F(ColorPageTest, APickedColourRewritesOnlyItsKindAndKeepsItsFurtherColours) {
  for (const char* key : kKeys) SetSetting("BackgroundColor", key, "164 200 240,1 1 1,2 2 2");
  SetSetting("BackgroundColor", "Display Window", "10 20 30,9 9 9,8 8 8");
  bool customShown = false, buttonEnabled = false;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Color");
    ChooseText(page, IDC_CLR_WINDOW_TYPE, "Display");
    customShown = Checked(page, IDC_CLR_CUSTOM);
    buttonEnabled = Enabled(page, IDC_CLR_BUTTON);
    SendMessageA(page, SECColorBtn::kColorPicked, IDC_CLR_BUTTON, LPARAM(RGB(1, 2, 3)));
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(customShown);
  EXPECT_TRUE(buttonEnabled);
  EXPECT_EQ("1 2 3,9 9 9,8 8 8", Color("Display Window"));
  EXPECT_EQ("164 200 240,1 1 1,2 2 2", Color("Submit Window"));
  EXPECT_EQ("164 200 240,1 1 1,2 2 2", Color("Query List Window"));
}

// Another program on the same profile changes colours while the sheet
// shows: OK writes the user's pick and keeps the other program's colours,
// also one it stored first for a kind that had none.
TEST_F(ColorPageTest, OKKeepsColoursAnotherProgramChangedMeanwhile) {
  for (const char* key : kKeys) SetSetting("BackgroundColor", key, "164 200 240,1 1 1,2 2 2");
  SetSetting("BackgroundColor", "Modify All Window", "");
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Color");
    SetSetting("BackgroundColor", "Submit Window", "10 20 30,1 1 1,2 2 2");
    SetSetting("BackgroundColor", "Modify All Window", "40 50 60,3 3 3");
    ChooseText(page, IDC_CLR_WINDOW_TYPE, "Display");
    SendMessageA(page, SECColorBtn::kColorPicked, IDC_CLR_BUTTON, LPARAM(RGB(1, 2, 3)));
    CloseWithOK(sheet);
  });
  EXPECT_EQ("1 2 3,1 1 1,2 2 2", Color("Display Window"));
  EXPECT_EQ("10 20 30,1 1 1,2 2 2", Color("Submit Window"));
  EXPECT_EQ("40 50 60,3 3 3", Color("Modify All Window"));
  EXPECT_EQ("164 200 240,1 1 1,2 2 2", Color("Query Window"));
}

TEST_F(ColorPageTest, AStoredDefaultShowsDefaultAndChoosingColourStoresNothingNew) {
  SetSetting("BackgroundColor", "Submit Window", "192 220 192,7 7 7");
  bool defaultShown = false, enabledAfter = false;
  COLORREF buttonFace = 0;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Color");
    defaultShown = Checked(page, IDC_CLR_DEFAULT);
    EXPECT_FALSE(Enabled(page, IDC_CLR_BUTTON));
    Click(page, IDC_CLR_CUSTOM);
    enabledAfter = Enabled(page, IDC_CLR_BUTTON);
    RECT rc;
    HWND button = GetDlgItem(page, IDC_CLR_BUTTON);
    GetClientRect(button, &rc);
    buttonFace = PixelAt(button, rc.right / 2, rc.bottom / 2);
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(defaultShown);
  EXPECT_TRUE(enabledAfter);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), buttonFace);
  EXPECT_EQ("192 220 192,7 7 7", Color("Submit Window"));
}

TEST_F(ColorPageTest, ThePreviewShowsASampleFieldByKind) {
  COLORREF newCentre = 0, newCorner = 0, displayCentre = 0, resultsCentre = 0;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Color");
    HWND preview = GetDlgItem(page, IDC_CLR_PREVIEW);
    RECT rc;
    GetClientRect(preview, &rc);
    newCentre = PixelAt(preview, rc.right / 2, rc.bottom / 2);
    newCorner = PixelAt(preview, 2, 2);
    ChooseText(page, IDC_CLR_WINDOW_TYPE, "Display");
    displayCentre = PixelAt(preview, rc.right / 2, rc.bottom / 2);
    ChooseText(page, IDC_CLR_WINDOW_TYPE, "Results List");
    Click(page, IDC_CLR_CUSTOM);
    SendMessageA(page, SECColorBtn::kColorPicked, IDC_CLR_BUTTON, LPARAM(RGB(0, 0, 128)));
    resultsCentre = PixelAt(preview, rc.right / 2, rc.bottom / 2);
    PressCancel(sheet);
  });
  EXPECT_EQ(RGB(255, 255, 255), newCentre);
  EXPECT_EQ(RGB(192, 220, 192), newCorner);
  EXPECT_EQ(RGB(192, 192, 192), displayCentre);
  EXPECT_EQ(RGB(0, 0, 128), resultsCentre);
  // Cancel wrote nothing.
  for (const char* key : kKeys) EXPECT_EQ("", Color(key)) << key;
}

// The colour button opens the colour dialog with its colour; OK there
// tells the page, which keeps the colour for its kind.
TEST_F(ColorPageTest, TheColourButtonPicksThroughTheColourDialog) {
  SetSetting("BackgroundColor", "Query Window", "10 20 30");
  bool dialogSeen = false;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Color");
    ChooseText(page, IDC_CLR_WINDOW_TYPE, "Search");
    ctltest::WhenWindowAppears("Color", [&](HWND dlg) {
      dialogSeen = true;
      // The dialog's colour edits: red, green, blue.
      SetDlgItemInt(dlg, 706, 40, FALSE);
      SetDlgItemInt(dlg, 707, 50, FALSE);
      SetDlgItemInt(dlg, 708, 60, FALSE);
      SendMessageA(GetDlgItem(dlg, IDOK), BM_CLICK, 0, 0);
    });
    Click(page, IDC_CLR_BUTTON);
    CloseWithOK(sheet);
  });
  EXPECT_TRUE(dialogSeen);
  std::string stored = Color("Query Window");
  EXPECT_NE("10 20 30", stored);
  EXPECT_EQ(stored.find(','), std::string::npos) << stored;
}

}  // namespace optcolortest

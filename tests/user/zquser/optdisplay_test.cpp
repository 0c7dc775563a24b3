// The Display page of the Options dialog: the font description read and
// written, the field type remembered in the registry (also on Cancel, the
// only write of a cancelled dialog), the first use without a field type,
// "Set All to Default" writing only the classes that differed, and the
// style list following the stored weight and italic flag.
#include <gtest/gtest.h>

#include "fontattr.h"
#include "menulisttest.h"
#include "optdisplay.h"
#include "optionsres.h"
#include "optionstest.h"

namespace optdisplaytest {

using namespace optionstest;

std::string LastFieldType() {
  char text[128] = "";
  DWORD size = sizeof text;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kDisplayAttributesKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return "<none>";
  LONG rc = RegQueryValueExA(key, kLastFieldTypeValue, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS ? text : "<none>";
}

void SetLastFieldType(const char* label) {
  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, kDisplayAttributesKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
  RegSetValueExA(key, kLastFieldTypeValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(label), DWORD(strlen(label) + 1));
  RegCloseKey(key);
}

class DisplayPageTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    RegDeleteKeyA(HKEY_CURRENT_USER, kDisplayAttributesKey);
  }
  void TearDown() override {
    RegDeleteKeyA(HKEY_CURRENT_USER, kDisplayAttributesKey);
    OptionsTest::TearDown();
  }
  std::string Font(const char* key) { return Pref("Fonts", key); }
};

TEST(FontAttributes, DescriptionsParseWithTheirDefaults) {
  static const struct {
    const char* text;
    const char* face;
    int size, weight;
    bool italic;
  } kCases[] = {
      {"MS Sans Serif, 8,400,0", "MS Sans Serif", 8, 400, false},
      {"Arial", "Arial", 8, 400, false},
      {"Arial,12", "Arial", 12, 400, false},
      {"Courier New,10,700,1", "Courier New", 10, 700, true},
      {"Courier New,10,700, 1", "Courier New", 10, 700, false},
      {",9,400,0", "MS Sans Serif", 9, 400, false},
      {"Tahoma,x,y,1", "Tahoma", 0, 0, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CFontAttributes font;
    font.ParseDescription(c.text);
    EXPECT_STREQ(c.face, font.m_face);
    EXPECT_EQ(c.size, font.m_nSize);
    EXPECT_EQ(c.weight, font.m_nWeight);
    EXPECT_EQ(c.italic, font.m_bItalic);
    EXPECT_TRUE(font.IsModified());
  }
  CFontAttributes font;
  font.ParseDescription("Tahoma,11,700,1");
  EXPECT_STREQ("Tahoma,11,700,1", font.GetDescription());
  // A description longer than 127 bytes is read cut.
  std::string longFace(200, 'F');
  font.ParseDescription((longFace + ",9,400,0").c_str());
  EXPECT_EQ(std::string(127, 'F'), static_cast<const char*>(font.m_face));
}

TEST_F(DisplayPageTest, FirstUseSelectsNoFieldTypeAndOKWritesNoFont) {
  int selected = 0;
  std::string face = "x";
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Display");
    selected = Selected(page, IDC_DSP_FIELD_TYPE);
    face = Text(page, IDC_DSP_FACE);
    CloseWithOK(sheet);
  });
  EXPECT_EQ(-1, selected);
  EXPECT_EQ("", face);
  for (const FontClassEntry& e : kFontClasses) EXPECT_EQ("", Font(e.key)) << e.key;
  EXPECT_EQ("<none>", LastFieldType());
}

TEST_F(DisplayPageTest, AChangedSizeIsWrittenWithTheFormatAndTheTypeRemembered) {
  SetLastFieldType("required field");
  std::string style, size, face;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Display");
    EXPECT_EQ("Required Field", SelectedText(page, IDC_DSP_FIELD_TYPE));
    style = Text(page, IDC_DSP_STYLE);
    size = Text(page, IDC_DSP_SIZE);
    face = Text(page, IDC_DSP_FACE);
    Type(page, IDC_DSP_SIZE, "14");
    CloseWithOK(sheet);
  });
  EXPECT_EQ("Bold", style);
  EXPECT_EQ("8", size);
  EXPECT_EQ("Required Field", LastFieldType());
  EXPECT_EQ("MS Sans Serif,14,700,0", Font("Required Font"));
  EXPECT_EQ("", Font("Edit Field Font"));
}

TEST_F(DisplayPageTest, ABoldItalicFontShowsBoldItalic) {
  SetSetting("Fonts", "Note Text Font", "Arial,10,700,1");
  SetLastFieldType("Note Text");
  std::string style, selectedStyle;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Display");
    style = Text(page, IDC_DSP_STYLE);
    HWND list = GetDlgItem(page, IDC_DSP_STYLE_LIST);
    char text[64] = "";
    SendMessageA(list, LB_GETTEXT, SendMessageA(list, LB_GETCURSEL, 0, 0), LPARAM(text));
    selectedStyle = text;
    CloseWithOK(sheet);
  });
  EXPECT_EQ("Bold Italic", style);
  EXPECT_EQ("Bold Italic", selectedStyle);
  // Nothing changed: nothing written back.
  EXPECT_EQ("Arial,10,700,1", Font("Note Text Font"));
}

TEST_F(DisplayPageTest, SetAllToDefaultWritesOnlyTheClassesThatDiffered) {
  SetSetting("Fonts", "Edit Field Font", "Arial,12,400,0");
  SetSetting("Fonts", "Detail Text Font", "Arial, 7,400,0");
  SetSetting("Fonts", "Header1 Text Font", "MS Sans Serif,12,700,1");
  SetLastFieldType("Push Button");
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Display");
    Click(page, IDC_DSP_SET_ALL_DEFAULT);
    CloseWithOK(sheet);
  });
  EXPECT_EQ("MS Sans Serif,8,400,0", Font("Edit Field Font"));
  EXPECT_EQ("MS Sans Serif,12,700,0", Font("Header1 Text Font"));
  EXPECT_EQ("Arial, 7,400,0", Font("Detail Text Font"));
  EXPECT_EQ("", Font("Push Button Font"));
  EXPECT_EQ("", Font("Required Font"));
}

// Another program on the same profile changes fonts while the sheet shows:
// OK writes the class the user changed and keeps the other program's
// fonts, also of a class the user changed and changed back.
TEST_F(DisplayPageTest, OKKeepsFontsAnotherProgramChangedMeanwhile) {
  SetLastFieldType("Edit Field");
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Display");
    SetSetting("Fonts", "Edit Field Font", "Arial,10,400,0");
    SetSetting("Fonts", "Push Button Font", "Arial,11,700,0");
    Type(page, IDC_DSP_SIZE, "14");
    Type(page, IDC_DSP_SIZE, "8");
    ChooseText(page, IDC_DSP_FIELD_TYPE, "Required Field");
    Type(page, IDC_DSP_SIZE, "12");
    CloseWithOK(sheet);
  });
  EXPECT_EQ("Arial,10,400,0", Font("Edit Field Font"));
  EXPECT_EQ("Arial,11,700,0", Font("Push Button Font"));
  EXPECT_EQ("MS Sans Serif,12,700,0", Font("Required Font"));
}

TEST_F(DisplayPageTest, CancelRemembersOnlyTheFieldType) {
  SetLastFieldType("Edit Field");
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Display");
    ChooseText(page, IDC_DSP_FIELD_TYPE, "Menu List Leaf");
    Type(page, IDC_DSP_SIZE, "20");
    page = ShowPage(sheet, "General");
    Click(page, IDC_GEN_MAXIMIZE_ZQ);
    PressCancel(sheet);
  });
  EXPECT_EQ("Menu List Leaf", LastFieldType());
  EXPECT_EQ("", Font("Menu List Leaf Font"));
  EXPECT_EQ("", Pref("Desktop", "Maximize_ZQ"));
}

TEST_F(DisplayPageTest, ArrowsInTheSizeBoxMoveThroughTheSizeList) {
  SetLastFieldType("Edit Field");
  std::string second, after, face;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Display");
    // The first face offering at least two sizes: some installed faces
    // (printer fonts among them) list a single size.
    HWND faces = GetDlgItem(page, IDC_DSP_FACE_LIST), sizes = GetDlgItem(page, IDC_DSP_SIZE_LIST);
    int count = int(SendMessageA(faces, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      Choose(page, IDC_DSP_FACE_LIST, i);
      if (SendMessageA(sizes, LB_GETCOUNT, 0, 0) > 1) break;
    }
    face = Text(page, IDC_DSP_FACE);
    Choose(page, IDC_DSP_SIZE_LIST, 0);
    char text[16] = "";
    SendMessageA(sizes, LB_GETTEXT, 1, LPARAM(text));
    second = text;
    SendMessageA(GetDlgItem(page, IDC_DSP_SIZE), WM_KEYDOWN, VK_DOWN, 0);
    after = Text(page, IDC_DSP_SIZE);
    CloseWithOK(sheet);
  });
  EXPECT_FALSE(second.empty());
  EXPECT_EQ(second, after);
  EXPECT_EQ(face + "," + second + ",400,0", Font("Edit Field Font"));
}

// A Type 1 face (the URW fonts that the test printer's renderer brings) is
// scalable: it offers the standard sizes, as a TrueType face does.
TEST_F(DisplayPageTest, AScalableType1FaceOffersTheStandardSizes) {
  SetLastFieldType("Edit Field");
  std::vector<std::string> sizes;
  Run([&](HWND sheet) {
    HWND page = ShowPage(sheet, "Display");
    HWND faces = GetDlgItem(page, IDC_DSP_FACE_LIST);
    if (SendMessageA(faces, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("C059")) >= 0) {
      ChooseText(page, IDC_DSP_FACE_LIST, "C059");
      sizes = menulisttest::ListItems(GetDlgItem(page, IDC_DSP_SIZE_LIST));
    }
    CloseWithOK(sheet);
  });
  if (sizes.empty())
    GTEST_SKIP() << "no C059 face on this machine (fonts-urw-base35)";
  EXPECT_EQ((std::vector<std::string>{"7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "24", "30", "36", "48",
                                      "72"}),
            sizes);
}

}  // namespace optdisplaytest

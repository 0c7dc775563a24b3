// The symbol session, the font table and the index lists, without windows.
#include <stdio.h>

#include <string>

#include "symfonts.h"
#include "symndx.h"
#include "symtest.h"

namespace symsessiontest {

using symtest::Text;
using symtest::TestRoot;

std::string TempIni(const char* name, const char* text) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  std::string path = std::string(dir) + name;
  FILE* f = fopen(path.c_str(), "wb");
  fputs(text, f);
  fclose(f);
  return path;
}

LOGFONTA FontOf(HFONT font) {
  LOGFONTA lf{};
  GetObjectA(font, sizeof lf, &lf);
  return lf;
}

TEST(SymbolSession, DefaultsAndSchemes) {
  SymbolSession s(GetModuleHandleA(nullptr));
  const int kOptions[14] = {5, 0, 25, 25, 0, 0, 0, 1, 0, 0, 2, 25, 3, 0};
  EXPECT_EQ(0, memcmp(kOptions, &s.GetOptions(), sizeof kOptions));
  EXPECT_STREQ("Customize View Window", s.GetScheme(1).displayName);
  EXPECT_EQ(0x08008000u, s.GetScheme(1).current[4]);
  EXPECT_EQ(0xFFFFFFFFu, s.GetScheme(5).current[1]);
  EXPECT_STREQ("   ", s.GetScheme(10).name);
  EXPECT_EQ(9999, s.GetFormWidthLimit());
  EXPECT_STREQ("Demo", s.GetDrawScheme(3)->name);
  EXPECT_EQ(0xC0C0C0u, s.GetDrawScheme(3)->current[0]);
  s.SetAccessibleMode(TRUE);
  EXPECT_EQ(&s.GetSystemScheme(), s.GetDrawScheme(3));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), s.GetDrawScheme(3)->current[4]);
  EXPECT_EQ(RGB(1, 2, 3), SymbolSession::ParseRgb("257 2 3"));
}

TEST(SymbolSession, ScalingWithUnitsEqualToReferences) {
  SymbolSession s(GetModuleHandleA(nullptr));
  std::string ini = TempIni("zqsym_units.ini", "[Fonts]\n");
  s.LoadFonts(CGNString(ini.c_str()));
  int ux, uy;
  s.GetBaseUnits(ux, uy);
  ASSERT_GT(ux, 0);
  static const struct { int in, out; } kCases[] = {{0, 0}, {150, 2}, {149, 1}, {-150, -1}, {3000000, 30000}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    POINT p = s.ScalePoint(c.in, c.in, ux, uy);
    EXPECT_EQ(c.out, p.x);
    EXPECT_EQ(c.out, p.y);
  }
  int l = -900, t = 1300, r = 90000, b = 130000;
  s.ScaleRect(l, t, r, b, ux, uy);
  EXPECT_EQ(-8, l);  // (-900 + 50) / 100 truncates toward zero
  EXPECT_EQ(900, r);
  int x, y;
  s.UnscalePoint(900, 1300, x, y, ux, uy);
  EXPECT_EQ(90000, x);
  EXPECT_EQ(130000, y);
}

// The units are measured from the "System" class's font, 8-point MS Sans
// Serif by default, whose average width is the display's dialog unit: a
// form keeps about its designed size (stored hundredths of a 9 by 13 cell)
// whatever the display. Without Wine's own fonts the face falls back to a
// Linux font whose widest glyph doubles every form's width. A profile that
// names no file gives the table no fonts; the units are still the default's.
TEST(SymbolSession, BaseUnitsAreTheSystemClassDefaultAtDialogWidth) {
  const LONG dialog = GetDialogBaseUnits();
  static const struct {
    const char* label;
    bool withFile;
  } kCases[] = {{"profile without fonts", true}, {"no profile", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    SymbolSession s(GetModuleHandleA(nullptr));
    s.LoadFonts(CGNString(c.withFile ? TempIni("zqsym_dialog.ini", "[Other]\n").c_str() : ""));
    EXPECT_EQ(c.withFile, s.GetFontTable()->GetFont(6) != nullptr);
    int ux = 0, uy = 0;
    s.GetBaseUnits(ux, uy);
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = SymbolFontTable::CreateDefaultFont(6, 1, nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, sizeof face, face);
    SelectObject(dc, old);
    DeleteObject(font);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    DeleteDC(dc);
    EXPECT_STREQ("MS Sans Serif", face) << "Wine's own fonts are missing from the prefix";
    EXPECT_EQ(LOWORD(dialog), ux);
    EXPECT_GE(uy, MulDiv(8, dpi, 72));
    EXPECT_LT(uy, HIWORD(dialog));
    // A form designed 1024 pixels wide at the reference cell fits a
    // 1280-pixel screen.
    EXPECT_LE(s.ScalePoint(102400, 0, 9, 13).x, 1024 * LOWORD(dialog) / 9 + 1);
    EXPECT_LT(s.ScalePoint(102400, 0, 9, 13).x, 1280);
  }
}

TEST(SymbolSession, BaseUnitsFollowLoadFonts) {
  SymbolSession s(GetModuleHandleA(nullptr));
  s.LoadFonts(CGNString(TempIni("zqsym_small.ini", "[Fonts]\nSystem Font=Arial,8,400,0\n").c_str()));
  int w1, h1, w2, h2;
  s.GetBaseUnits(w1, h1);
  s.LoadFonts(CGNString(TempIni("zqsym_big.ini", "[Fonts]\nSystem Font=Arial,24,400,0\n").c_str()));
  s.GetBaseUnits(w2, h2);
  EXPECT_GT(h2, h1);
}

TEST(SymbolFontTable, LoadsDefaultsAndEntries) {
  std::string ini = TempIni("zqsym_fonts.ini", "[Fonts]\nOption Font=Arial\nEdit Field Font=ZQ Sans Serif,12,700,1\n");
  SymbolFontTable t("Fonts", ini.c_str());
  EXPECT_EQ(nullptr, t.GetFont(0));
  EXPECT_TRUE(FontOf(t.GetFont(6)).lfItalic);
  LOGFONTA face = FontOf(t.GetFont(4));
  EXPECT_STREQ("Arial", face.lfFaceName);
  EXPECT_EQ(400, face.lfWeight);
  EXPECT_FALSE(face.lfItalic);
  EXPECT_EQ(-MulDiv(10, GetDeviceCaps(GetDC(nullptr), LOGPIXELSY), 72), face.lfHeight);
  LOGFONTA zq = FontOf(t.GetFont(1));
  EXPECT_EQ(-16, zq.lfHeight);  // 12 points at 96 dpi
  EXPECT_EQ(8, zq.lfWidth);
  EXPECT_EQ(GetStockObject(SYSTEM_FONT), t.GetFont(16));
  EXPECT_EQ(GetStockObject(SYSTEM_FONT), t.GetFont(-1));
  EXPECT_EQ(5, SymbolFontTable::FindFontClass("rEqUiReD"));
  EXPECT_EQ(0, SymbolFontTable::FindFontClass("Nothing"));
  EXPECT_EQ(8, SymbolFontTable::GetDefaultSize(1));
  EXPECT_STREQ("MS Sans Serif", SymbolFontTable::GetDefaultFace(1));
  EXPECT_EQ(nullptr, SymbolFontTable::GetFontClassName(16));
  t.SaveFont(5, t.GetFont(4), 11);
  char value[64];
  GetPrivateProfileStringA("Fonts", "Required Font", "", value, sizeof value, ini.c_str());
  EXPECT_STREQ("Arial,11,400,0", value);
}

TEST(SymbolFontTable, SmallZqSansKeepsMinimumWidth) {
  int size = 0;
  HFONT f = CreateFontFromSpec("ZQ Sans Serif, 6", &size);
  EXPECT_EQ(6, size);
  EXPECT_EQ(6, FontOf(f).lfWidth);  // -(-8) / 2 = 4, raised to 6
  DeleteObject(f);
}

TEST(SymbolFontTable, TextIndentByFaceAndDpi) {
  static const struct { const char* face; int dpi, indent; } kCases[] = {
      {"Arial", 96, 2}, {"Arial", 97, 4}, {"MS Outlook", 96, 3}, {"MS Outlook", 97, 4},
      {"Courier New", 120, 0}, {"Fixedsys", 96, 0}, {"Tahoma", 96, 2}, {"Tahoma", 97, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.face);
    EXPECT_EQ(c.indent, SymbolFontTable::TextIndentFor(c.face, c.dpi));
  }
}

using NdxFixture = symtest::RootFixture;

TEST_F(NdxFixture, NodeListCursorAndMembership) {
  SymbolNodeList list;
  Text* a = new Text(&root, "a", RECT{0, 0, 10, 10});
  EXPECT_EQ(nullptr, list.Next(FALSE));
  ASSERT_TRUE(list.AddTail(a));
  EXPECT_FALSE(list.AddTail(a));  // held once
  EXPECT_EQ(1, list.m_count);
  list.ResetCursor();
  EXPECT_EQ(nullptr, list.Next(FALSE));
  EXPECT_EQ(a, list.Next(TRUE)->symbol);
  list.RemoveCurrent();
  EXPECT_EQ(nullptr, list.GetHeadNode());
  EXPECT_EQ(nullptr, list.GetTailNode());
  EXPECT_EQ(nullptr, list.GetCursor());
  EXPECT_EQ(0, list.m_count);
  EXPECT_FALSE(list.Contains(a));
  delete a;
}

TEST_F(NdxFixture, ZOrderPutsWindowedLastAndIsStable) {
  SymbolNodeList list;
  symtest::DataBox* windowed = new symtest::DataBox(&root, "w", RECT{0, 0, 50, 20});
  windowed->window = HWND(1);
  windowed->SetZOrder(-5);
  Text* t1 = new Text(&root, "1", RECT{0, 0, 5, 5});
  Text* t2 = new Text(&root, "2", RECT{0, 0, 5, 5});
  Text* t3 = new Text(&root, "3", RECT{0, 0, 5, 5});
  t3->SetZOrder(1);
  for (SymbolBase* s : {static_cast<SymbolBase*>(windowed), static_cast<SymbolBase*>(t1),
                        static_cast<SymbolBase*>(t2), static_cast<SymbolBase*>(t3)})
    list.AddTail(s);
  ZOrderNdxList z;
  z.Rebuild(list.GetHeadNode(), TRUE);
  ASSERT_EQ(4, z.GetCount());
  EXPECT_EQ(t3, z.GetAt(0));
  EXPECT_EQ(t1, z.GetAt(1));  // equal numbers keep list order
  EXPECT_EQ(t2, z.GetAt(2));
  EXPECT_EQ(windowed, z.GetAt(3));
  EXPECT_EQ(3, z.m_windowless);
  windowed->window = nullptr;
}

TEST_F(NdxFixture, TabOrderAndLazyRebuild) {
  SymbolNodeList list;
  Text* unsetLow = new Text(&root, "a", RECT{10, 50, 20, 60});
  Text* unsetHigh = new Text(&root, "b", RECT{30, 5, 40, 15});
  Text* unsetLeft = new Text(&root, "c", RECT{-20, 5, -10, 15});
  Text* zero = new Text(&root, "d", RECT{90, 90, 99, 99});
  zero->SetIndex(0);
  for (Text* t : {unsetLow, unsetHigh, unsetLeft, zero}) list.AddTail(t);
  TabOrderNdxList tab;
  tab.Rebuild(list.GetHeadNode(), TRUE);
  const SymbolBase* kOrder[] = {zero, unsetLeft, unsetHigh, unsetLow};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(kOrder[i], tab.GetAt(i)) << i;
  list.Remove(zero);
  tab.Rebuild(list.GetHeadNode(), FALSE);
  EXPECT_EQ(4, tab.GetCount());
  EXPECT_EQ(zero, tab.GetAt(0));
  delete zero;
}

}  // namespace symsessiontest

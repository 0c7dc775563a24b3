#include "clclocale.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clclocinfo.h"
#include "mblocale.h"
#include "osconfig.h"
#include "testpaths.h"

namespace clclocaletest {

// Locale handles change the process's C locale and TZ: every test that
// opens one puts both back.
class LocaleTest : public ::testing::Test {
 protected:
  void SetUp() override { _putenv("TZ="); }
  void TearDown() override {
    mbCloseLocaleAll();
    setlocale(LC_ALL, "C");
    _putenv("TZ=");
    _tzset();
    CLCGlobalLocale::Free();
    CLCTimeZoneInfo::Free();
  }
};

TEST_F(LocaleTest, OpenLocaleHandles) {
  MBLocaleHdl* ja = mbOpenLocale("ja_JP.shift_jis#Asia/Tokyo", 2, nullptr);
  ASSERT_NE(ja, nullptr);
  EXPECT_STREQ(ja->name, "ja_JP");
  EXPECT_STREQ(ja->charset, "shift_jis");
  EXPECT_EQ(ja->codeSet, 5);
  EXPECT_EQ(ja->cjk, 1);
  EXPECT_STREQ(ja->zone, "Asia/Tokyo");
  EXPECT_STREQ(ja->setlocale, "jpn_JPN.932");
  EXPECT_STREQ(ja->tz, "TZ=JST-9");
  EXPECT_EQ(mbOpenLocale("ja_JP.shift_jis#Asia/Tokyo", 2, nullptr), ja);
  char name[64];
  EXPECT_EQ(mbGetLocaleName(name, sizeof name, ja), 26);
  EXPECT_STREQ(name, "ja_JP.shift_jis#Asia/Tokyo");

  MBLocaleHdl* ko = mbOpenLocale("ko_KR.cp949", 2, nullptr);
  ASSERT_NE(ko, nullptr);
  EXPECT_EQ(ko->codeSet, 11);
  EXPECT_STREQ(ko->setlocale, "kor_KOR.949");
  EXPECT_STREQ(ko->zone, "Asia/Tokyo");  // taken from the current handle
  EXPECT_EQ(ko->right, ja);
  EXPECT_EQ(ja->left, ko);

  MBLocaleHdl* bare = mbOpenLocale("ja", 2, nullptr);
  ASSERT_NE(bare, nullptr);
  EXPECT_STREQ(bare->name, "ja_");
  EXPECT_EQ(bare->codeSet, 0);
  EXPECT_STREQ(bare->setlocale, "jpn.1252");

  // Closing the middle handle links its neighbours.
  EXPECT_EQ(mbSetLocaleHdl(ja), ja);
  MBLocaleHdl* third = mbOpenLocale("de_DE", 2, nullptr);
  EXPECT_EQ(third->right, ja);
  mbCloseLocaleHdl(third);
  EXPECT_EQ(ja->left, ko);
  EXPECT_EQ(ko->right, ja);

  EXPECT_EQ(mbOpenLocale(std::string(70, 'x').c_str(), 2, nullptr), nullptr);
}

TEST_F(LocaleTest, TimeZones) {
  EXPECT_EQ(mbGetTZoneOffset("Asia/Calcutta"), 19800);
  char text[64];
  EXPECT_EQ(cpDisplayTZone(text, 29, "Asia/Tokyo"), 0);
  ASSERT_GT(cpDisplayTZone(text, sizeof text, "Asia/Tokyo"), 0);
  EXPECT_STREQ(text, "GMT+9:00   (JST)  Asia/Tokyo");
  cpDisplayTZone(text, sizeof text, "America/St_Johns");
  EXPECT_STREQ(text, "GMT-3:30   (CNT)  America/St_Johns");
  cpDisplayTZone(text, sizeof text, "Africa/Casablanca");
  EXPECT_STREQ(text, "GMT        (GMT)  Africa/Casablanca");

  // The walk lists each zone once, 74 in all.
  EXPECT_EQ(CLCTimeZoneInfo::GetInfoCount(), 74);
  ASSERT_NE(CLCTimeZoneInfo::GetInfoItemFromTimeZone("Asia/Tokyo"), nullptr);
  EXPECT_EQ(CLCTimeZoneInfo::GetInfoItemFromTimeZone("asia/tokyo"), nullptr);
}

TEST_F(LocaleTest, LocaleIdentifiersAndDefaults) {
  EXPECT_EQ(mbGetLCID("ja_JP"), 0x0411u);
  EXPECT_EQ(mbGetLCID("de_XX"), 0x0007u);  // language only
  EXPECT_EQ(mbGetLCID("qq_QQ"), 0u);
  EXPECT_STREQ(mbDefaultCodePageForLocale("tr_TR"), "windows-1254");
  EXPECT_STREQ(mbDefaultCodePageForLocale("zh_TW"), "big5");
  EXPECT_STREQ(mbDefaultCodePageForLocale("fr_FR"), "windows-1252");
  EXPECT_EQ(mbDefaultCodePageForLocale("f"), nullptr);
  char name[16];
  int index = -1, count = -1;
  ASSERT_GT(mbGetNextLocaleEx(name, sizeof name, &index, &count, 1), 0);
  EXPECT_STREQ(name, "ar");
  ASSERT_GT(mbGetNextLocaleEx(name, sizeof name, &index, &count, 1), 0);
  EXPECT_STREQ(name, "be");
}

TEST_F(LocaleTest, InitClassifiesLanguages) {
  static const struct {
    const char* locale;
    long langClass, langName;
    unsigned char multiByte;
  } kCases[] = {
      {"en_US", 4, 13, 0}, {"de_DE", 4, 16, 0}, {"ja_JP", 10, 30, 1},
      {"zh_CN", 11, 31, 1}, {"zh_TW", 13, 33, 1}, {"ko_KR", 12, 32, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locale);
    CLCLocale locale;
    locale.SetLocale(c.locale);
    EXPECT_EQ(locale.GetLang(), c.langClass);
    EXPECT_EQ(locale.GetLangName(), c.langName);
    EXPECT_EQ(locale.IsMultiByte(), c.multiByte);
    EXPECT_EQ(locale.GetCalendarType(), 1);
    EXPECT_EQ(locale.LongOrShort(), 0);
    mbCloseLocaleAll();
  }
}

TEST_F(LocaleTest, DefaultsErasAndTables) {
  CLCLocale fresh;
  CGNString text;
  fresh.DateSep(text);
  EXPECT_STREQ(text, "/");
  fresh.TimeFormatString(text);
  EXPECT_STREQ(text, "hh:mm:ss tt");
  fresh.DateFormatString(text);
  EXPECT_STREQ(text, "M/d/yy");
  fresh.SetLongOrShort(2);
  fresh.DateFormatString(text);
  EXPECT_STREQ(text, "dddd, MMMM dd, yyyy");
  fresh.AMPMMarker(7, text);
  EXPECT_STREQ(text, "PM");
  fresh.YearChar(text);
  EXPECT_STREQ(text, "");

  CEmperor showa(CGNString("S"), 1926, 63);
  EXPECT_EQ(showa.EmperorYrFromGregorianYr(1926), 1);
  EXPECT_EQ(showa.EmperorYrFromGregorianYr(1988), 63);
  EXPECT_EQ(showa.EmperorYrFromGregorianYr(1989), 0);
  EXPECT_EQ(showa.EmperorYrFromGregorianYr(1925), 0);

  CLCLocale japan;
  japan.SetLocale("ja_JP");
  EXPECT_EQ(japan.EmperorFromGregorianYr(1989, text), 1);
  EXPECT_STREQ(text, "\x95\xBD\x90\xAC");
  EXPECT_EQ(japan.EmperorYrFromGregorianYr(1988), 63);
  EXPECT_EQ(japan.EmperorFromGregorianYr(1925, text), 0);
  EXPECT_EQ(japan.EmperorYrFromGregorianYr(1900), 1900);
  EXPECT_EQ(japan.GregorianYrFromEmperorYr(CEmperor(CGNString("\x95\xBD\x90\xAC"), 1989, 0), 1), 1989);
  japan.YearChar(text);
  EXPECT_STREQ(text, "\x94\x4E");

  EXPECT_STREQ(CLCLocale::TimeFormats()[3], "HH:mm:ss");
  int shortCount = 0, longCount = 0;
  while (CLCLocale::ShortDateFormats()[shortCount][0]) ++shortCount;
  while (CLCLocale::LongDateFormats()[longCount][0]) ++longCount;
  EXPECT_EQ(shortCount, 24);
  EXPECT_EQ(longCount, 48);
}

TEST_F(LocaleTest, CustomizeAndItsPrecedence) {
  CLCLocale locale;
  locale.Customize("HH.mm.ss", "", "", 0, "", 0, 0, "", "", "", "");
  CGNString text;
  locale.TimeSep(text);
  EXPECT_STREQ(text, ".");
  EXPECT_EQ(locale.Is24Hour(), 1);
  locale.Customize("h 'h' mm", "", "", 0, "", 0, 0, "", "", "", "");
  locale.TimeSep(text);
  EXPECT_STREQ(text, ".");  // the first other character is a quote
  locale.Customize("", "d.M.yy", "", 0, "3;0", 0, 0, ",", "", "", "");
  locale.DateFormatString(text);
  EXPECT_STREQ(text, "d.M.yy");
  locale.GetDecDecimalSymbol(text);
  EXPECT_STREQ(text, ",");
  locale.Customize("", "", "", 0, "", 0, 0, "", "", "", "");
  locale.GetDecNumDigitsInGroup(text);
  EXPECT_STREQ(text, "");  // the grouping is always stored
  locale.GetDecDecimalSymbol(text);
  EXPECT_STREQ(text, ",");  // an empty symbol is not

  locale.InitControlPanelDateSettings();
  locale.InitControlPanelTimeSettings();
  locale.DateFormatString(text);
  EXPECT_STREQ(text, "d.M.yy");

  CGNString number("1.5");
  EXPECT_EQ(locale.RegionalizeDecimalSeparator(number), 1);
  EXPECT_STREQ(number, "1,5");
  CGNString name("en_US.1252");
  CLCLocale::GetShortLocaleString(name);
  EXPECT_STREQ(name, "en_US");
}

// A new locale adopts a customized process-wide locale's settings and the
// process-wide locale keeps its customization.
TEST_F(LocaleTest, CustomizedGlobalLocaleSurvivesInitOfOthers) {
  CLCGlobalLocale* global = CLCGlobalLocale::Instance();
  EXPECT_EQ(CLCGlobalLocale::Instance(), global);
  global->Customize("HH:mm", "yyyy-MM-dd", "", 0, "3;0", 0, 0, "", "", "", "");
  CLCLocale other;
  other.Init();
  EXPECT_EQ(other.Customized(), 1);
  CGNString text;
  global->DateFormatString(text);
  EXPECT_STREQ(text, "yyyy-MM-dd");
  global->TimeFormatString(text);
  EXPECT_STREQ(text, "HH:mm");
  CLCGlobalLocale::Free();
  EXPECT_EQ(CLCGlobalLocale::m_pInstance, nullptr);
  EXPECT_NE(CLCGlobalLocale::Instance(), nullptr);
}

// The system's date and time settings are read once and again only after
// a change under the user's regional settings: a value set on the locale
// stays until then. The change here is a value of its own, written and
// removed, so that tests beside this one keep their settings.
TEST_F(LocaleTest, SystemSettingsAreReadAgainAfterAChange) {
  char shortDate[80] = {}, timeFormat[80] = {};
  ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, shortDate, sizeof shortDate), 0);
  ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, timeFormat, sizeof timeFormat), 0);
  CLCLocale locale;
  locale.Init();
  locale.SetDateFormatString(1, "held");
  locale.SetAMPMMarker(0, "held");
  CGNString date, am;
  // Over several clock ticks without a change nothing is read.
  for (const DWORD start = GetTickCount(); GetTickCount() - start < 50;) {
    locale.InitControlPanelDateSettings();
    locale.InitControlPanelTimeSettings();
    Sleep(1);
  }
  locale.DateFormatString(1, date);
  locale.AMPMMarker(0, am);
  EXPECT_STREQ(date, "held");
  EXPECT_STREQ(am, "held");

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\International", 0, KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, "zqLocaleTest", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2), ERROR_SUCCESS);
  RegDeleteValueA(key, "zqLocaleTest");
  RegCloseKey(key);
  // The change is looked for once per clock tick.
  const DWORD start = GetTickCount();
  do {
    Sleep(1);
    locale.InitControlPanelDateSettings();
    locale.InitControlPanelTimeSettings();
    locale.DateFormatString(1, date);
    locale.AMPMMarker(0, am);
  } while ((date == "held" || am == "held") && GetTickCount() - start < 5000);
  EXPECT_STREQ(date, shortDate);
  EXPECT_STRNE(am, "held");
  CGNString time;
  locale.TimeFormatString(time);
  EXPECT_STREQ(time, timeFormat);
}

TEST_F(LocaleTest, IniSettingsConvertOldKeysOnce) {
  const std::string file = zqtest::ScratchPath("zq.ini");
  DeleteFileA(file.c_str());
  CGNString path(file.c_str());
  OSSetConfig(CGNString("dd/MM/yyyy"), "Dates", "ShortDateFormat", path);
  OSSetConfig(CGNString("."), "Dates", "DateSeparator", path);
  OSSetConfig(CGNString("ddd' d MMMM yyyy"), "Dates", "LongDateFormat", path);
  CLCLocale locale;
  locale.LoadIniDateTimeSettings("Dates", path);
  CGNString text;
  locale.DateFormatString(1, text);
  EXPECT_STREQ(text, "d.M.yy");
  locale.DateFormatString(2, text);
  EXPECT_STREQ(text, "dddd, d MMMM, yyyy");
  OSGetConfig(text, "", "Dates", "ShortDateFormat", path);
  EXPECT_STREQ(text, "0");
  OSGetConfig(text, "", "Dates", "NewShortDateFormat", path);
  EXPECT_STREQ(text, "d.M.yy");

  // A later load keeps the converted keys: "0" is not converted again.
  OSSetConfig(CGNString("dd.MM.yyyy"), "Dates", "newShortDateFormat", path);
  CLCLocale again;
  again.LoadIniDateTimeSettings("Dates", path);
  again.DateFormatString(1, text);
  EXPECT_STREQ(text, "dd.MM.yyyy");

  CLCLocale customized;
  customized.Customize("", "M-d-yy", "", 0, "", 0, 0, "", "", "", "");
  customized.LoadIniDateTimeSettings("Dates", path);
  customized.DateFormatString(1, text);
  EXPECT_STREQ(text, "M-d-yy");
}

TEST_F(LocaleTest, LocaleList) {
  const long n = LocaleInfo::GetLocaleInfoCount(2);
  EXPECT_GT(n, 40);
  EXPECT_EQ(LocaleInfo::GetLocaleInfoCount(1), n);  // not rebuilt while it holds items
  CGNString description("unchanged");
  CGNString empty;
  EXPECT_EQ(LocaleInfo::GetLocaleDescriptionFromLocale(empty, description, 2), 1);
  EXPECT_STREQ(description, "");
  description = "unchanged";
  CGNString unknown("qq_QQ");
  EXPECT_EQ(LocaleInfo::GetLocaleDescriptionFromLocale(unknown, description, 2), 0);
  EXPECT_STREQ(description, "unchanged");
  CGNString ja("ja_jp");
  ASSERT_EQ(LocaleInfo::GetLocaleDescriptionFromLocale(ja, description, 2), 1);
  CGNString name;
  EXPECT_EQ(LocaleInfo::GetLocaleFromLocaleDescription(description, name, 2), 1);
  EXPECT_STREQ(name, "ja_JP");
  CGNString none("no such description");
  EXPECT_EQ(LocaleInfo::GetLocaleFromLocaleDescription(none, name, 2), 0);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(LocaleInfo::GetLocale(0x0411, name), 1);
  EXPECT_STREQ(name, "ja_JP");
  EXPECT_EQ(LocaleInfo::GetLocale(0x7777, name), 0);
  LocaleInfo::Free();
  EXPECT_EQ(LocaleInfo::GetLocaleInfoCount(1) < n, true);  // rebuilt with languages only
  LocaleInfo::Free();
}

}  // namespace clclocaletest

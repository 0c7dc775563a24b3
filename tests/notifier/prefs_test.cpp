// The alert settings as the login loads them from the local preference set
// (the user's settings file): every key with its default, the log opened by
// "Log" and "Log File", and "Listen Port" -1 read through NTTCPCLIENTPORT.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "../util/mbfiles.h"
#include "notifyapp.h"
#include "osconfig.h"
#include "testpaths.h"
#include "zwutltest.h"

namespace prefstest {

class AlertPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zwutltest::ClearEnvironment();
    ini_ = zqtest::ScratchPath(("alertprefs" + std::to_string(GetTickCount()) + ".ini").c_str());
    app_.m_strProfileName = ini_.c_str();
    app_.m_pPrefSet = std::make_unique<OSLocalPreferenceSet>();
  }
  void TearDown() override {
    app_.EnableLogging(false);
    DeleteFileA(ini_.c_str());
    DeleteFileA((ini_ + ".log").c_str());
    _putenv("NTTCPCLIENTPORT=");
    zwutltest::ClearEnvironment();
  }
  void Set(const char* key, const char* value, const char* section = "Alert") {
    WritePrivateProfileStringA(section, key, value, ini_.c_str());
  }

  CNotifierApp app_;
  std::string ini_;
};

TEST_F(AlertPrefsTest, AnEmptySettingsFileGivesTheDefaults) {
  app_.m_bPopupWindows = 0;
  app_.m_nOpenList = 5;
  app_.LoadAlertPreferences();
  EXPECT_EQ(0, app_.m_nOpenList);
  EXPECT_EQ(1, app_.m_bPopupWindows);
  EXPECT_EQ(0, app_.m_bFlash + app_.m_bBeep + app_.m_bWav + app_.m_bRunProcess + app_.m_bLogging);
  EXPECT_EQ(0, app_.m_bLoadOnStartup + app_.m_bDisplaySummary + app_.m_bPromptForLogin);
  EXPECT_EQ(0, app_.m_nListenPortSetting) << "-1 without NTTCPCLIENTPORT";
}

TEST_F(AlertPrefsTest, EveryKeyReachesTheApplication) {
  std::string log = ini_ + ".log";
  static const struct {
    const char *key, *value, *section;
  } kSettings[] = {{"Open List", "2", "Alert"},        {"Flash", "1", "Alert"},
                   {"Beep", "1", "Alert"},             {"Wav", "1", "Alert"},
                   {"Wav File", "ding.wav", "Alert"},  {"Web Server", "web1", "Alert"},
                   {"RunProcess", "1", "Alert"},       {"RunProcess File", "c:\\x.exe $MESSAGE$", "Alert"},
                   {"Popup Windows", "0", "Alert"},    {"Log", "1", "Alert"},
                   {"Load On Startup", "1", "Alert"},  {"PromptForLogin", "1", "Desktop"},
                   {"Display Summary", "1", "Alert"},  {"Listen Port", "-1", "Alert"}};
  for (const auto& s : kSettings) Set(s.key, s.value, s.section);
  Set("Log File", log.c_str());
  _putenv("NTTCPCLIENTPORT=4711");
  app_.LoadAlertPreferences();
  EXPECT_EQ(2, app_.m_nOpenList);
  EXPECT_EQ(1, app_.m_bFlash);
  EXPECT_EQ(1, app_.m_bBeep);
  EXPECT_EQ(1, app_.m_bWav);
  EXPECT_STREQ("ding.wav", app_.m_wavFile);
  EXPECT_STREQ("web1", app_.m_webServer);
  EXPECT_EQ(1, app_.m_bRunProcess);
  EXPECT_STREQ("c:\\x.exe $MESSAGE$", app_.m_runProcessFile);
  EXPECT_EQ(0, app_.m_bPopupWindows);
  EXPECT_EQ(1, app_.m_bLoadOnStartup);
  EXPECT_EQ(1, app_.m_bPromptForLogin);
  EXPECT_EQ(1, app_.m_bDisplaySummary);
  EXPECT_EQ(4711, app_.m_nListenPortSetting);
  // The log is open: an entry reaches the file at once.
  EXPECT_EQ(1, app_.m_bLogging);
  app_.Trace("entry %s\n", "one");
  EXPECT_EQ("entry one\r\n", Read(log));
  // A set port is taken as it is.
  Set("Listen Port", "0");
  app_.LoadAlertPreferences();
  EXPECT_EQ(0, app_.m_nListenPortSetting);
}

}  // namespace prefstest

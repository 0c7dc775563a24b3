// The client's language setting as the API reads it: cut to the length its
// user takes, empty when missing, and the languages that are the server's
// default and travel as none.
#include <gtest/gtest.h>

#include <string>

#include "languagesetting.h"
#include "zqlanguage.h"

namespace languageitest {

TEST(ClientLanguage, SettingCutToTheLengthAsked) {
  LanguageSetting setting;
  const std::string long70(70, 'z');
  const struct {
    const char *setting;
    size_t maxChars;
    std::string read;
  } kCases[] = {
      {"deu", 14, "deu"}, {"English_United States", 14, "English_United"},
      {"English_United States", 64, "English_United States"}, {long70.c_str(), 64, long70.substr(0, 64)},
      {"", 64, ""}, {nullptr, 64, ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "(no setting)") + " / " + std::to_string(c.maxChars));
    setting.Set(c.setting);
    EXPECT_EQ(ClientLanguage(c.maxChars), c.read);
  }
}

TEST(ClientLanguage, EnglishIsTheServersDefault) {
  static const struct {
    const char *language;
    bool serverDefault;
  } kCases[] = {
      {"enu", true},      {"ENU", true},          {"English_United States", true}, {"English (United States)", true},
      {"en_US", true},    {"en_US.UTF-8", true},  {"Enu", false},                  {"en", false},
      {"english", false}, {"en_GB", false},       {"C", false},                    {"ja_JP", false},
      {"jpn", false},     {"deu", false},         {"", false},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(IsServerDefaultLanguage(c.language), c.serverDefault);
  }
}

}  // namespace languageitest

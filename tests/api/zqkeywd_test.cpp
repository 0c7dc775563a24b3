// Keyword substitution of the client API: every keyword name to its number
// and back, the look-up rules, the three forms inside longer texts and the
// values that need no session.
#include <string.h>
#include <time.h>

#include <string>

#include <gtest/gtest.h>

#include "zqapi.h"

namespace zqkeywdtest {

const char *const kNames[] = {
    "DEFAULT",    "USER",          "TIMESTAMP",       "TIME",         "DATE",
    "SCHEMA",     "SERVER",        "WEEKDAY",         "GROUPS",       "OPERATION",
    "HARDWARE",   "OS",            "DATABASE",        "LASTID",       "LASTCOUNT",
    "VERSION",    "VUI",           "GUIDETEXT",       "FIELDHELP",    "GUIDE",
    "APPLICATION", "LOCALE",       "CLIENT-TYPE",     "SCHEMA-ALIAS", "ROWSELECTED",
    "ROWCHANGED", "BROWSER",       "VUI-TYPE",        "TCPPORT",      "HOMEURL",
    "ROLES",      "EVENTTYPE",     "EVENTSRCWINID",   "CURRENTWINID", "LASTOPENEDWINID",
    "INBULKTRANSACTION", "FIELDID", "FIELDNAME",      "FIELDLABEL",   "SERVERTIMESTAMP",
    "GROUPIDS",   "NO"};

struct Result {
  std::string text;
  bool unchanged = false, scratch = false;
  uint32_t dataType = 99;
};

Result Substitute(const char *input, int mode) {
  std::string text = input;
  char scratch[300] = "sentinel";
  ZQValueStruct value = {};
  value.dataType = 99;
  char *made = nullptr;
  int error = 0;
  char *out = SubstituteKeywords(nullptr, scratch, &text[0], &value, nullptr, "dflt", mode,
                                 &made, &error);
  EXPECT_EQ(error, 0);
  Result r;
  r.text = out;
  r.unchanged = out == text.c_str();
  r.scratch = out == scratch;
  r.dataType = value.dataType;
  if (made) {
    EXPECT_EQ(out, made);
    ZQFree(made);
  }
  return r;
}

TEST(Keywords, EveryNameToNumberAndBack) {
  for (int i = 0; i < 42; ++i) {
    SCOPED_TRACE(kNames[i]);
    std::string name = std::string("$") + kNames[i] + "$";
    Result byName = Substitute(name.c_str(), ZQ_KEYWORDS_AS_VALUES);
    EXPECT_TRUE(byName.scratch);
    EXPECT_EQ(byName.dataType, ZQDATA_TYPE_KEYWORD);
    EXPECT_EQ(byName.text, std::to_string(i));
    Result back = Substitute(("$-" + std::to_string(i) + "$").c_str(), ZQ_KEYWORDS_NAMED_COPY);
    EXPECT_EQ(back.text, name);
    EXPECT_EQ(Substitute(("x" + name).c_str(), ZQ_KEYWORDS_AS_NUMBERS).text,
              "x$-" + std::to_string(i) + "$");
  }
  Result null = Substitute("$NULL$", ZQ_KEYWORDS_AS_VALUES);
  EXPECT_TRUE(null.scratch);
  EXPECT_EQ(null.dataType, ZQDATA_TYPE_NULL);
  EXPECT_EQ(null.text, "");
  EXPECT_EQ(Substitute("$--1$", ZQ_KEYWORDS_NAMED_COPY).text, "");
  EXPECT_EQ(Substitute("a $NULL$", ZQ_KEYWORDS_AS_NAMES).text, "a $NULL$");
  EXPECT_EQ(Substitute("a $--1$", ZQ_KEYWORDS_AS_NUMBERS).text, "a $--1$");
}

TEST(Keywords, WhatIsNoKeyword) {
  static const char *const kTexts[] = {
      "$-42$", "$user$", "$$", "$USER", "no dollars", "$-$", "$USER\x01$", "$ USER$",
      "$-1x$",
  };
  for (const char *t : kTexts) {
    SCOPED_TRACE(t);
    Result r = Substitute(t, ZQ_KEYWORDS_AS_NUMBERS);
    EXPECT_TRUE(r.unchanged);
    EXPECT_EQ(r.dataType, 99u);
  }
  EXPECT_EQ(Substitute("$-05$", ZQ_KEYWORDS_AS_VALUES).text, "5");
  EXPECT_EQ(Substitute("$-41$", ZQ_KEYWORDS_NAMED_COPY).text, "$NO$");
  std::string longName = "$" + std::string(255, 'A') + "$ $USER$";
  EXPECT_EQ(Substitute(longName.c_str(), ZQ_KEYWORDS_AS_NUMBERS).text,
            "$" + std::string(255, 'A') + "$ $-1$");
}

TEST(Keywords, FormsInsideLongerTexts) {
  static const struct {
    const char *text;
    int mode;
    const char *result;
  } kCases[] = {
      {"Hello $USER$!", ZQ_KEYWORDS_AS_NUMBERS, "Hello $-1$!"},
      {"Hello $-1$!", ZQ_KEYWORDS_AS_NAMES, "Hello $USER$!"},
      {"Hello $-1$!", ZQ_KEYWORDS_NAMED_COPY, "Hello $USER$!"},
      {"Hello $USER$!", 7, "Hello !"},
      {"$5 and $USER$", ZQ_KEYWORDS_AS_NUMBERS, "$5 and $-1$"},
      {"$-1$ and $-9$ at $-5$", ZQ_KEYWORDS_AS_NAMES, "$USER$ and $OPERATION$ at $SCHEMA$"},
      {"$USER$$-9$", ZQ_KEYWORDS_AS_NUMBERS, "$-1$$-9$"},
      {"op $OPERATION$ ver $VERSION$", ZQ_KEYWORDS_AS_VALUES, "op QUERY ver 6.03.00 patch 020"},
      {"[$ROLES$][$FIELDID$][$GUIDE$][$NULL$]", ZQ_KEYWORDS_AS_VALUES, "[][][][]"},
      {"bulk $INBULKTRANSACTION$", ZQ_KEYWORDS_AS_VALUES, "bulk 0"},
      {"[$USER$][$GROUPS$][$GROUPIDS$][$LASTID$]", ZQ_KEYWORDS_AS_VALUES, "[][][][]"},
      {"[$SCHEMA$][$SERVER$][$VUI$][$HARDWARE$]", ZQ_KEYWORDS_AS_VALUES, "[][][][]"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    Result r = Substitute(c.text, c.mode);
    EXPECT_FALSE(r.unchanged);
    EXPECT_EQ(r.text, c.result);
    EXPECT_EQ(r.dataType, 99u);
  }
}

TEST(Keywords, ManyKeywordsInOneText) {
  std::string text, expected;
  for (int i = 0; i < 100000; ++i) {
    text += "$-9$,";
    expected += "$OPERATION$,";
  }
  EXPECT_EQ(Substitute(text.c_str(), ZQ_KEYWORDS_AS_NAMES).text, expected);
}

TEST(Keywords, ValuesOfTheClockAndSystem) {
  Result os = Substitute("$OS$.", ZQ_KEYWORDS_AS_VALUES);
  EXPECT_EQ(os.text.rfind("Windows NT ", 0), 0u) << os.text;
  EXPECT_EQ(os.text.back(), '.');

  time_t now = time(nullptr);
  char weekday[64];
  strftime(weekday, sizeof weekday, "%A", localtime(&now));
  EXPECT_EQ(Substitute("($WEEKDAY$)", ZQ_KEYWORDS_AS_VALUES).text, std::string("(") + weekday + ")");

  // The clock keywords are written as the formatting functions write now.
  auto formatted = [](int (*format)(char *, int, const struct tm *)) {
    time_t t = time(nullptr);
    char buf[256] = "";
    format(buf, sizeof buf, localtime(&t));
    return std::string(buf);
  };
  std::string before = formatted(FormatDateOnly);
  std::string date = Substitute("d=$DATE$", ZQ_KEYWORDS_AS_VALUES).text;
  EXPECT_TRUE(date == "d=" + before || date == "d=" + formatted(FormatDateOnly)) << date;
  before = formatted(FormatDateTime);
  std::string stamp = Substitute("t=$TIMESTAMP$", ZQ_KEYWORDS_AS_VALUES).text;
  EXPECT_TRUE(stamp == "t=" + before || stamp == "t=" + formatted(FormatDateTime)) << stamp;
  EXPECT_NE(Substitute("t=$TIME$", ZQ_KEYWORDS_AS_VALUES).text, "t=");
}

}  // namespace zqkeywdtest

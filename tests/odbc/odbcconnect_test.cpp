// Connection strings: the grammar's cases, values that do not fit their
// slots, the option flags, the completed string, and the name rewritings.
#include <gtest/gtest.h>

#include <string>

#include "odbcconnect.h"
#include "odbcnames.h"

TEST(OdbcConnect, ParseCases) {
  static const struct {
    const char *text;
    bool ok;
    const char *dsn, *driver, *server, *uid;
  } kCases[] = {
      {"DSN=a;DRIVER={x}", true, "a", "", "", ""},
      {"DRIVER={x};DSN=a", true, "", "{x}", "", ""},
      {"DBQ=s1;ZQServer=s2", true, "", "", "s2", ""},
      {"ZQServer=s2;DBQ=s1", true, "", "", "s2", ""},
      {"DBQ=s1;DBQ=s3", true, "", "", "s3", ""},
      {"dsn=a;uid=bob", true, "a", "", "", "bob"},
      {"DSN =a", true, "", "", "", ""},
      {"UID= bob ", true, "", "", "", " bob "},
      {"DSN=a;UID", false, "", "", "", ""},
      {"=x", false, "", "", "", ""},
      {"", true, "", "", "", ""},
      {"DSN=a;;UID=bob", true, "a", "", "", ""},
      {"DSN=a;", true, "a", "", "", ""},
      {"UID=a=b;UID=c", true, "", "", "", "c"},
      {"UID={a;b}", false, "", "", "", ""},
      {"UID={a;b}=c", true, "", "", "", "{a"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    ConnectParams p;
    ASSERT_EQ(ParseConnectString(c.text, &p), c.ok);
    if (!c.ok) continue;
    EXPECT_STREQ(p.dsn.text, c.dsn);
    EXPECT_EQ(p.dsn.given != 0, c.dsn[0] != '\0');
    EXPECT_STREQ(p.driver.text, c.driver);
    EXPECT_STREQ(p.server.text, c.server);
    EXPECT_STREQ(p.uid.text, c.uid);
  }
}

TEST(OdbcConnect, ValueLongerThanItsSlotIsRefused) {
  ConnectParams p;
  std::string dsn32 = "DSN=" + std::string(32, 'd');
  EXPECT_TRUE(ParseConnectString(dsn32.c_str(), &p));
  EXPECT_EQ(strlen(p.dsn.text), 32u);
  std::string dsn33 = "DSN=" + std::string(33, 'd');
  EXPECT_FALSE(ParseConnectString(dsn33.c_str(), &p));
  std::string flag = "ZQNameReplace=" + std::string(1025, '1');
  EXPECT_FALSE(ParseConnectString(flag.c_str(), &p));
  // An unknown key's value is skipped whatever its length.
  std::string unknown = "Other=" + std::string(5000, 'x') + ";UID=u";
  EXPECT_TRUE(ParseConnectString(unknown.c_str(), &p));
  EXPECT_STREQ(p.uid.text, "u");
}

TEST(OdbcConnect, FlagReading) {
  static const struct {
    const char *text;
    bool option, guest;
  } kCases[] = {
      {"", false, true}, {"0", false, false}, {"1", true, true}, {"00", true, true},
      {" 0", true, true}, {"no", true, true}, {"false", true, true},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadOptionFlag(c.text), c.option);
    EXPECT_EQ(ReadGuestFlag(c.text), c.guest);
  }
}

TEST(OdbcConnect, CompletedString) {
  static const struct {
    const char *in, *out;
  } kCases[] = {
      {"DSN=a;ZQServer=srv", "DSN=a;ZQServer=srv;SERVER=DsgDyfYnhthl"},
      {"DRIVER={x};DBQ=srv;ZQServerPort=2020;ZQPrivateRpcSocket=390621;UID=bob;PWD=pw",
       "DRIVER={x};ZQServer=srv;ZQServerPort=2020;ZQPrivateRpcSocket=390621;UID=bob;PWD=pw;"
       "ZQAuthentication=;SERVER=DsgDyfYnhthl"},
      {"DSN=a;ZQNameReplace=yes;ZQDiaryDescend=0;ZQUseUnderscores=;ZQAllowGuestUsers=0;ZQVuiType=2",
       "DSN=a;ZQServer=;ZQDiaryDescend=0;ZQUseUnderscores=;ZQNameReplace=yes;SERVER=DsgDyfYnhthl"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.in);
    ConnectParams p;
    ASSERT_TRUE(ParseConnectString(c.in, &p));
    EXPECT_EQ(BuildConnectString(p), c.out);
  }
  // An option from a data source is echoed only when it is on.
  ConnectParams p;
  ASSERT_TRUE(ParseConnectString("DSN=a", &p));
  strcpy(p.diaryDescend.text, "0");
  strcpy(p.useUnderscores.text, "1");
  EXPECT_EQ(BuildConnectString(p), "DSN=a;ZQServer=;ZQUseUnderscores=1;SERVER=DsgDyfYnhthl");
  // Three full option values: the string keeps its whole length.
  std::string big = "DSN=a;ZQDiaryDescend=" + std::string(1024, '1') + ";ZQNameReplace=" +
                    std::string(1024, '2') + ";ZQUseUnderscores=" + std::string(1024, '3');
  ASSERT_TRUE(ParseConnectString(big.c_str(), &p));
  EXPECT_EQ(BuildConnectString(p).size(), 3156u);
}

TEST(OdbcConnect, NameRewritings) {
  static const struct {
    const char *in;
    bool replace;
    const char *separators;
    bool separatorsChanged;
    const char *underscored;
    bool underscoreChanged;
  } kCases[] = {
      {"a.b c", false, "a.b c", false, "a_b_c", true},
      {"a.b c", true, "a-b-c", true, "a_b_c", true},
      {"Sales Order", true, "Sales-Order", true, "Sales_Order", true},
      {"1st (new)", false, "1st (new)", false, "Ast__new_", true},
      {"_x", false, "_x", false, "Ax", false},
      {"1st Form", false, "1st Form", false, "Ast_Form", true},
      {"plain", true, "plain", false, "plain", false},
      {"a\"%&'()*+,-./:;<=>?|!z", false, "a\"%&'()*+,-./:;<=>?|!z", false, "a____________________z", true},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.in);
    std::string a(c.in), b(c.in);
    EXPECT_EQ(UtilReplaceNameSeparators(a.data(), c.replace), c.separatorsChanged);
    EXPECT_EQ(a, c.separators);
    EXPECT_EQ(UtilMakeUnderscoreName(b.data()), c.underscoreChanged);
    EXPECT_EQ(b, c.underscored);
  }
}

// Data-source completion through the ODBC installer's profile functions,
// the stored password forms, and the driver's string ring.
#include <gtest/gtest.h>

#include <windows.h>
#include <odbcinst.h>

#include <string>

#include "cryptsecrets.h"
#include "odbcconnect.h"
#include "odbcdsn.h"
#include "odbcmsg.h"
#include "odbcstrings.h"
#include "odbcutil.h"
#include "zqcrypt.h"

namespace odbcdsnwtest {

const char kDsn[] = "ZQ Core Test";

std::string ReadKey(const char *key) {
  char text[256] = {};
  SQLGetPrivateProfileString(kDsn, key, "", text, sizeof text, "ODBC.INI");
  return text;
}

void WriteKey(const char *key, const char *value) {
  ASSERT_TRUE(SQLWritePrivateProfileString(kDsn, key, value, "ODBC.INI")) << key;
}

std::string Encrypted(const char *clear) {
  unsigned char bytes[ZQCRYPT_PASSWORD_KEY_LENGTH];
  ZQCryptBuffer key{uint32_t(GetCryptSecret(ZQSECRET_ODBC_DSN_KEY, bytes, sizeof bytes)), bytes};
  char out[121] = {};
  EXPECT_EQ(EncryptText(clear, &key, out), 0);
  return out;
}

class OdbcDsn : public ::testing::Test {
 protected:
  void SetUp() override {
    SQLWriteDSNToIni(kDsn, "ZQ ODBC Driver");
    WriteKey("ZQServer", "dsnserver");
    WriteKey("ZQServerPort", "2020");
    WriteKey("UID", "dsnuser");
    WriteKey("ZQNameReplace", "1");
    WriteKey("ZQDiaryDescend", "0");
  }
  void TearDown() override { SQLRemoveDSNFromIni(kDsn); }
};

TEST_F(OdbcDsn, CompletesWhatTheStringLeftOut) {
  WriteKey("PWD", Encrypted("s3cret").c_str());
  ConnectParams p;
  ASSERT_TRUE(ParseConnectString("DSN=ZQ Core Test;ZQServerPort=", &p));
  ASSERT_TRUE(GetDefaultableConnectParams(&p));
  EXPECT_STREQ(p.server.text, "dsnserver");
  EXPECT_STREQ(p.serverPort.text, "");  // given empty: never read
  EXPECT_STREQ(p.uid.text, "dsnuser");
  EXPECT_STREQ(p.pwd.text, "s3cret");
  EXPECT_STREQ(p.allowGuestUsers.text, "1");  // the key's default
  EXPECT_STREQ(p.useUnderscores.text, "0");
  EXPECT_EQ(BuildConnectString(p),
            "DSN=ZQ Core Test;ZQServer=dsnserver;UID=dsnuser;PWD=s3cret;ZQAuthentication=;"
            "ZQNameReplace=1;SERVER=DsgDyfYnhthl");
  // The completed string through the ODBC return rule into a short buffer.
  char out[16];
  SWORD length = 0;
  std::string full = BuildConnectString(p);
  EXPECT_EQ(ReturnString(out, sizeof out, &length, full.c_str()), kOdbcTruncated);
  EXPECT_EQ(length, SWORD(full.size()));
}

TEST_F(OdbcDsn, NoDsnReadsNothing) {
  ConnectParams p;
  ASSERT_TRUE(ParseConnectString("DRIVER={x};DSN=ZQ Core Test", &p));
  EXPECT_FALSE(GetDefaultableConnectParams(&p));
  EXPECT_STREQ(p.server.text, "");
}

TEST_F(OdbcDsn, LegacyPasswordIsRewrittenEncrypted) {
  char legacy[31] = "oldpass";
  ScrambleSecret(GetCryptSeed(ZQSECRET_ODBC_LEGACY_SEED), legacy);
  ASSERT_EQ(strlen(legacy), 30u);
  WriteKey("PWD", legacy);
  ConnectParams p;
  ASSERT_TRUE(ParseConnectString("DSN=ZQ Core Test", &p));
  ASSERT_TRUE(GetDefaultableConnectParams(&p));
  EXPECT_STREQ(p.pwd.text, "oldpass");
  std::string stored = ReadKey("PWD");
  EXPECT_EQ(stored.size(), 120u);
  char again[121];
  strcpy(again, stored.c_str());
  EXPECT_TRUE(DecodeDsnPassword(kDsn, again, sizeof again));
  EXPECT_STREQ(again, "oldpass");
}

TEST_F(OdbcDsn, UndecryptablePasswordStaysAsItIs) {
  char text[121] = "typed-in-clear";
  EXPECT_FALSE(DecodeDsnPassword(kDsn, text, sizeof text));
  EXPECT_STREQ(text, "typed-in-clear");
  char empty[121] = "";
  EXPECT_TRUE(DecodeDsnPassword(kDsn, empty, sizeof empty));
}

TEST(OdbcStrings, RingKeepsFourTexts) {
  const char *first = LocalLoadString(kOdbcStrSetupCaption);
  EXPECT_STREQ(first, "Setup");
  const char *second = LocalLoadString(kOdbcUnableToConnect);
  EXPECT_STREQ(second, "08001 [Halberon Zorvic, Inc.][ZQ System ODBC Driver]Unable to connect");
  LocalLoadString(kOdbcStrNoServer);
  LocalLoadString(kIsamTruncated);
  EXPECT_STREQ(first, "Setup");
  const char *fifth = LocalLoadString(kOdbcTruncated);
  EXPECT_EQ(fifth, first);
  EXPECT_STREQ(first, "01004 [Halberon Zorvic, Inc.][ZQ System ODBC Driver]Data truncated");
  EXPECT_STREQ(LocalLoadString(kOdbcStrNoServer), "No ZQ server name specified.\n\nPlease type in a ZQ server name.");
}

TEST(OdbcStrings, RequiredFieldsEnableOk) {
  HWND dialog = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  if (!dialog) GTEST_SKIP() << "no display";
  HWND ok = CreateWindowA("BUTTON", "OK", WS_CHILD, 0, 0, 10, 10, dialog, HMENU(IDOK), nullptr, nullptr);
  CreateWindowA("EDIT", "", WS_CHILD, 0, 0, 10, 10, dialog, HMENU(101), nullptr, nullptr);
  CreateWindowA("EDIT", "", WS_CHILD, 0, 0, 10, 10, dialog, HMENU(102), nullptr, nullptr);
  static const int kRequired[] = {101, 102, 0};
  static const struct {
    const char *first, *second;
    bool enabled;
  } kCases[] = {
      {"srv", "bob", true}, {"srv", " \t ", false}, {"", "bob", false}, {"  x ", "y", true},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.first) + "|" + c.second);
    SetDlgItemTextA(dialog, 101, c.first);
    SetDlgItemTextA(dialog, 102, c.second);
    CheckForRequiredFields(dialog, kRequired);
    EXPECT_EQ(IsWindowEnabled(ok) != FALSE, c.enabled);
  }
  DestroyWindow(dialog);
}

}  // namespace odbcdsnwtest

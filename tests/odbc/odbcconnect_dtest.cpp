// Connecting through the driver: by data-source name and by connection
// string with completion, the login dialog, the errors SQLError reports,
// and the stored password's older form rewritten encrypted.
#include "odbcdriver.h"

#include <string.h>

#include "odbcdsn.h"
#include "odbclogin.h"
#include "zqcrypt.h"
#include "cryptsecrets.h"

namespace odbcconnectdtest {

const char kDsn[] = "ZQ Driver Test";

std::string Encrypted(const char *clear) {
  char text[121];
  strcpy(text, clear);
  EXPECT_TRUE(EncodeDsnPassword(text, sizeof text));
  return text;
}

class OdbcConnectTest : public OdbcTest {
 protected:
  void SetUp() override {
    OdbcTest::SetUp();
    StartServer("form Items\nfield 1 char Entry ID\n");
    AllocConnection();
  }

 public:
  SQLRETURN DriverConnect(const std::string &in, SQLUSMALLINT completion, std::string *out = nullptr,
                          SQLSMALLINT size = 512, SQLSMALLINT *length = nullptr) {
    std::vector<SQLCHAR> buffer(size_t(size > 0 ? size : 1), '#');
    SQLSMALLINT n = -1;
    SQLRETURN rc = ZQ_CALL(SQLDriverConnect)(dbc_, nullptr, (SQLCHAR *)in.c_str(), SQL_NTS, buffer.data(), size, &n,
                                             completion);
    if (out) *out = reinterpret_cast<char *>(buffer.data());
    if (length) *length = n;
    return rc;
  }
  SQLRETURN Connect(const char *dsn, const char *uid = "", const char *pwd = "") {
    return ZQ_CALL(SQLConnect)(dbc_, (SQLCHAR *)dsn, SQL_NTS, (SQLCHAR *)uid, SQL_NTS, (SQLCHAR *)pwd, SQL_NTS);
  }
};

// A data source that supplies everything connects without a dialog under
// SQL_DRIVER_COMPLETE; the completed string starts with its DSN and ends
// with the fixed SERVER key, and the connection reports its name.
TEST_F(OdbcConnectTest, DsnOnlyStringCompletesWithoutDialog) {
  WriteDsn(kDsn, {{"ZQServer", "127.0.0.1"},
                  {"ZQServerPort", port_},
                  {"UID", "Demo"},
                  {"PWD", Encrypted("pw")},
                  {"ZQAuthentication", ""}});
  std::string out;
  ASSERT_EQ(DriverConnect(std::string("DSN=") + kDsn, SQL_DRIVER_COMPLETE, &out), SQL_SUCCESS)
      << GetDiagRec(SQL_HANDLE_DBC, dbc_).text;
  EXPECT_EQ(out, std::string("DSN=") + kDsn + ";ZQServer=127.0.0.1;ZQServerPort=" + port_ +
                     ";UID=Demo;PWD=pw;ZQAuthentication=;SERVER=DsgDyfYnhthl");
  char name[64] = {};
  SQLSMALLINT length = 0;
  EXPECT_EQ(ZQ_CALL(SQLGetInfo)(dbc_, SQL_DATA_SOURCE_NAME, name, sizeof name, &length), SQL_SUCCESS);
  EXPECT_STREQ(name, kDsn);

  // Connected: every further connect is refused, and SQLDisconnect frees
  // the connection for another.
  EXPECT_EQ(Connect(kDsn), SQL_ERROR);
  Diagnostic d = GetDiagRec(SQL_HANDLE_DBC, dbc_);
  EXPECT_EQ(d.native, 9006);
  EXPECT_EQ(d.state, "08002");
  EXPECT_EQ(d.text, kDriverPrefix + "Connection in use");
  EXPECT_EQ(DriverConnect("DRIVER={x}", SQL_DRIVER_NOPROMPT), SQL_ERROR);
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_DBC, dbc_).native, 9006);
  ASSERT_EQ(ZQ_CALL(SQLDisconnect)(dbc_), SQL_SUCCESS);
  EXPECT_EQ(Connect(kDsn), SQL_SUCCESS) << GetDiagRec(SQL_HANDLE_DBC, dbc_).text;
}

// A string with DRIVER and no DSN reads no section; the connection has no
// data-source name, and a short output buffer cuts the completed string.
TEST_F(OdbcConnectTest, DriverStringWithoutDsn) {
  std::string in = "DRIVER={ZQ};" + ServerKeys() + ";UID=Demo;PWD=;ZQNameReplace=1;ZQAuthentication=";
  std::string out;
  SQLSMALLINT length = 0;
  ASSERT_EQ(DriverConnect(in, SQL_DRIVER_COMPLETE, &out, 20, &length), SQL_SUCCESS_WITH_INFO)
      << GetDiagRec(SQL_HANDLE_DBC, dbc_).text;
  const std::string full = "DRIVER={ZQ};" + ServerKeys() + ";UID=Demo;PWD=;ZQAuthentication=;ZQNameReplace=1;"
                           "SERVER=DsgDyfYnhthl";
  EXPECT_EQ(out, full.substr(0, 19));
  EXPECT_EQ(length, SQLSMALLINT(full.size()));
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_DBC, dbc_).native, 9002);
  char name[64] = "#";
  EXPECT_EQ(ZQ_CALL(SQLGetInfo)(dbc_, SQL_DATA_SOURCE_NAME, name, sizeof name, nullptr), SQL_SUCCESS);
  EXPECT_STREQ(name, "");
}

// The failures of a connect, each read once through SQLError, each leaving
// the connection ready for another attempt.
TEST_F(OdbcConnectTest, FailedConnectsReportOnceAndLeaveTheConnectionFree) {
  server_.Stop();
  StartServer("form Items\nfield 1 char Entry ID\n", "verifyuser 0 0 0\nwarn 32 59\n");
  WriteDsn("ZQ No Server", {{"UID", "Demo"}});
  WriteDsn("ZQ No Guests", {{"ZQServer", "127.0.0.1"}, {"ZQServerPort", port_}, {"ZQAllowGuestUsers", "0"}});
  static const struct {
    const char *what;
    std::function<SQLRETURN(OdbcConnectTest &)> connect;
    SQLINTEGER native;
    const char *state;
    std::string text;
  } kCases[] = {
      {"NOPROMPT without server",
       [](OdbcConnectTest &t) { return t.DriverConnect("DRIVER={x};UID=Demo;PWD=pw", SQL_DRIVER_NOPROMPT); }, 9039,
       "08001", kDriverPrefix + "Unable to connect"},
      {"DSN without server", [](OdbcConnectTest &t) { return t.Connect("ZQ No Server"); }, 9039, "08001",
       kDriverPrefix + "Unable to connect"},
      {"string that does not parse",
       [](OdbcConnectTest &t) { return t.DriverConnect("DRIVER={x};=1", SQL_DRIVER_NOPROMPT); }, 9038, "S0000",
       kDriverPrefix + "Invalid connection string"},
      {"guest refused", [](OdbcConnectTest &t) { return t.Connect("ZQ No Guests", "Guest", "pw"); }, 9054, "S0001",
       kDriverPrefix + "Warning of the fixture"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.connect(*this), SQL_ERROR);
    Diagnostic d = GetDiagRec(SQL_HANDLE_DBC, dbc_);
    EXPECT_EQ(d.rc, SQL_SUCCESS);
    EXPECT_EQ(d.native, c.native);
    EXPECT_EQ(d.state, c.state);
    EXPECT_EQ(d.text, c.text);
    Diagnostic again = GetDiagRec(SQL_HANDLE_DBC, dbc_);
    EXPECT_EQ(again.rc, SQL_NO_DATA_FOUND);
    EXPECT_EQ(again.state, "00000");
  }
  // Nothing stayed connected: a good connect goes through.
  ConnectDirect();
}

// The application's connection string is read within its length, and never
// written: the driver trims and parses its own copy.
TEST_F(OdbcConnectTest, ConnectionStringReadWithinItsLengthOnly) {
  std::string good = "  DRIVER={ZQ};" + ServerKeys() + ";UID=Demo;PWD=pw;ZQAuthentication=  ";
  std::string text = good + ";=junk that does not parse";
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  char *page = static_cast<char *>(VirtualAlloc(nullptr, info.dwPageSize, MEM_COMMIT, PAGE_READWRITE));
  ASSERT_TRUE(page);
  memcpy(page, text.c_str(), text.size() + 1);
  DWORD old;
  ASSERT_TRUE(VirtualProtect(page, info.dwPageSize, PAGE_READONLY, &old));
  SQLCHAR out[256];
  SQLSMALLINT length = 0;
  EXPECT_EQ(ZQ_CALL(SQLDriverConnect)(dbc_, nullptr, (SQLCHAR *)page, SQLSMALLINT(good.size()), out, sizeof out,
                                      &length, SQL_DRIVER_NOPROMPT),
            SQL_SUCCESS)
      << GetDiagRec(SQL_HANDLE_DBC, dbc_).text;
  EXPECT_EQ(std::string(page), text);
  VirtualFree(page, 0, MEM_RELEASE);
}

// A stored password of exactly 30 characters is the older scrambled form:
// the connect decodes it, and the data source then holds it encrypted.
TEST_F(OdbcConnectTest, LegacyPasswordIsRewrittenEncrypted) {
  char legacy[64] = "pw";
  ScrambleSecret(GetCryptSeed(ZQSECRET_ODBC_LEGACY_SEED), legacy);
  ASSERT_EQ(strlen(legacy), 30u);
  WriteDsn(kDsn, {{"ZQServer", "127.0.0.1"}, {"ZQServerPort", port_}, {"UID", "Demo"}, {"PWD", legacy}});
  ASSERT_EQ(Connect(kDsn), SQL_SUCCESS) << GetDiagRec(SQL_HANDLE_DBC, dbc_).text;
  std::string stored = ReadDsnKey(kDsn, "PWD");
  EXPECT_NE(stored, legacy);
  EXPECT_NE(stored.size(), 30u);
  char clear[121];
  strcpy(clear, stored.c_str());
  ASSERT_TRUE(DecodeDsnPassword(kDsn, clear, sizeof clear));
  EXPECT_STREQ(clear, "pw");
}

// SQL_DRIVER_PROMPT always shows the login dialog: OK stays disabled until
// both a server and a user name are typed, and Cancel ends the connect with
// SQL_NO_DATA_FOUND, nothing recorded, the connection still free.
TEST_F(OdbcConnectTest, PromptShowsTheLoginDialog) {
  std::string in = "DRIVER={ZQ};UID=;PWD=pw";
  bool checked = false;
  DialogSteps steps("ZQ System ODBC Login",
                    {[&](HWND d) {
                       EXPECT_FALSE(DialogSteps::Enabled(d, IDOK));
                       EXPECT_EQ(GetFocus(), GetDlgItem(d, kIdServer));
                       DialogSteps::Type(d, kIdServer, "somewhere");
                       EXPECT_FALSE(DialogSteps::Enabled(d, IDOK));
                       DialogSteps::Type(d, kIdUser, "   ");
                       EXPECT_FALSE(DialogSteps::Enabled(d, IDOK));
                       DialogSteps::Type(d, kIdUser, "Demo");
                       EXPECT_TRUE(DialogSteps::Enabled(d, IDOK));
                       EXPECT_EQ(DialogSteps::Text(d, kIdPassword), "pw");
                       checked = true;
                       DialogSteps::Click(d, IDCANCEL);
                       return true;
                     }});
  EXPECT_EQ(DriverConnect(in, SQL_DRIVER_PROMPT), SQL_NO_DATA_FOUND);
  EXPECT_TRUE(steps.seen());
  EXPECT_TRUE(checked);
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_DBC, dbc_).rc, SQL_NO_DATA_FOUND);
  ConnectDirect();
}

// Under SQL_DRIVER_COMPLETE a missing user name brings the dialog; what
// the user types there connects, and comes back in the completed string.
TEST_F(OdbcConnectTest, CompleteAsksForWhatIsMissing) {
  std::string in = "DRIVER={ZQ};" + ServerKeys() + ";PWD=pw;ZQAuthentication=";
  DialogSteps steps("ZQ System ODBC Login", {[&](HWND d) {
                      EXPECT_EQ(GetFocus(), GetDlgItem(d, kIdUser));
                      DialogSteps::Type(d, kIdUser, "  Demo ");
                      CheckDlgButton(d, kIdDiaryDescend, BST_CHECKED);
                      DialogSteps::Click(d, IDOK);
                      return true;
                    }});
  std::string out;
  ASSERT_EQ(DriverConnect(in, SQL_DRIVER_COMPLETE, &out), SQL_SUCCESS) << GetDiagRec(SQL_HANDLE_DBC, dbc_).text;
  EXPECT_TRUE(steps.done());
  EXPECT_EQ(out, "DRIVER={ZQ};" + ServerKeys() + ";UID=Demo;PWD=pw;ZQAuthentication=;ZQDiaryDescend=1;"
                 "SERVER=DsgDyfYnhthl");
}

}  // namespace odbcconnectdtest

// Data-source setup: ConfigDSN over a test installer that keeps the ODBC
// settings in memory and can fail any write (adding, replacing, renaming
// and removing data sources, the password stored encrypted), the setup
// dialog's name check, and ConfigDSN reached through the installer's own
// SQLConfigDataSource.
#include "odbcdriver.h"

#include <string.h>

#include <algorithm>

#include "odbcdsn.h"
#include "odbclogin.h"
#include "odbcmsg.h"
#include "odbcsetup.h"

namespace odbcsetupdtest {

// The settings by section and key (keys without regard to case), every
// write in order, and the write that fails (0: none).
struct MemoryInstaller {
  static inline std::map<std::string, std::map<std::string, std::string>> ini;
  static inline std::vector<std::string> log;
  static inline int failAt = 0, writes = 0;
  static inline std::vector<std::string> errors;

  static std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(tolower(c)); });
    return s;
  }
  static bool Write() { return ++writes != failAt; }
  static BOOL INSTAPI WriteDsn(LPCSTR dsn, LPCSTR driver) {
    log.push_back(std::string("dsn ") + dsn);
    if (!Write()) return FALSE;
    ini[Lower(dsn)]["driver"] = driver;
    return TRUE;
  }
  static BOOL INSTAPI RemoveDsn(LPCSTR dsn) {
    log.push_back(std::string("remove ") + dsn);
    if (!Write()) return FALSE;
    return ini.erase(Lower(dsn)) ? TRUE : FALSE;
  }
  static int INSTAPI Read(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR out, int size, LPCSTR) {
    std::string value = fallback;
    auto s = ini.find(Lower(section));
    if (s != ini.end()) {
      auto k = s->second.find(Lower(key));
      if (k != s->second.end()) value = k->second;
    }
    snprintf(out, size_t(size), "%s", value.c_str());
    return int(strlen(out));
  }
  static BOOL INSTAPI Put(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR) {
    log.push_back(std::string(section) + "." + key);
    if (!Write()) return FALSE;
    if (value) ini[Lower(section)][Lower(key)] = value;
    else ini[Lower(section)].erase(Lower(key));
    return TRUE;
  }
  static RETCODE INSTAPI Post(DWORD, LPCSTR message) {
    errors.push_back(message);
    return SQL_SUCCESS;
  }
  static const OdbcInstaller &Installer() {
    static const OdbcInstaller installer{WriteDsn, RemoveDsn, Read, Put, Post};
    return installer;
  }
  static void Reset() {
    ini.clear();
    log.clear();
    errors.clear();
    failAt = writes = 0;
  }
  static std::string Key(const std::string &section, const std::string &key) {
    auto s = ini.find(Lower(section));
    if (s == ini.end()) return "<no section>";
    auto k = s->second.find(Lower(key));
    return k == s->second.end() ? "<none>" : k->second;
  }
};

// An attribute list: texts ended by NUL, the list by an empty text.
std::string Attributes(std::initializer_list<const char *> pairs) {
  std::string list;
  for (const char *p : pairs) list += std::string(p) + '\0';
  return list + '\0';
}

const char kDriver[] = "ZQ System ODBC Driver";

class OdbcSetupTest : public OdbcTest {
 protected:
  void SetUp() override {
    OdbcTest::SetUp();
    MemoryInstaller::Reset();
  }
  BOOL Configure(HWND parent, WORD request, const std::string &attributes) {
    return ConfigureDsn(MemoryInstaller::Installer(), parent, request, kDriver, attributes.c_str());
  }
  static std::string Clear(const std::string &stored) {
    char text[121];
    snprintf(text, sizeof text, "%s", stored.c_str());
    return DecodeDsnPassword("unused", text, sizeof text) ? text : "<does not decode>";
  }
  // An old data source with every key and the guest flag.
  void SeedOld() {
    char stored[121] = "oldpw";
    ASSERT_TRUE(EncodeDsnPassword(stored, sizeof stored));
    MemoryInstaller::ini["old"] = {{"driver", kDriver},          {"uid", "olduser"},     {"pwd", stored},
                                   {"zqserver", "oldserver"},    {"zqserverport", "99"}, {"zqdiarydescend", "1"},
                                   {"zqallowguestusers", "0"}};
  }
};

TEST_F(OdbcSetupTest, AddWritesEveryKeyWithThePasswordEncrypted) {
  ASSERT_TRUE(Configure(nullptr, ODBC_ADD_DSN,
                        Attributes({"DSN=Sales", "ZQServer=srv", "UID=bob", "PWD=secret", "ZQDiaryDescend=1",
                                    "ZQNameReplace=", "nonsense", "Unknown=1"})));
  static const struct {
    const char *key, *value;
  } kKeys[] = {
      {"DRIVER", kDriver},      {"UID", "bob"},           {"ZQServer", "srv"},       {"ZQServerPort", ""},
      {"ZQPrivateRpcSocket", ""}, {"ZQAuthentication", ""}, {"ZQReportLocale", ""},   {"ZQVuiType", ""},
      {"ZQDiaryDescend", "1"},  {"ZQNameReplace", "0"},   {"ZQUseUnderscores", "0"}, {"ZQAllowGuestUsers", "<none>"},
      {"Unknown", "<none>"},
  };
  for (const auto &k : kKeys) EXPECT_EQ(MemoryInstaller::Key("Sales", k.key), k.value) << k.key;
  std::string stored = MemoryInstaller::Key("Sales", "PWD");
  EXPECT_EQ(stored.find("secret"), std::string::npos);
  EXPECT_NE(stored.size(), 30u);
  EXPECT_EQ(Clear(stored), "secret");
  EXPECT_TRUE(MemoryInstaller::errors.empty());
}

// The cases where nothing is stored: a text starting with "=", a password
// longer than the encryption takes, a failing write (the error posted),
// removing without a name.
TEST_F(OdbcSetupTest, RefusalsStoreNothing) {
  static const struct {
    const char *what;
    WORD request;
    std::string attributes;
    int failAt;
    bool posted;
  } kCases[] = {
      {"attribute without key", ODBC_ADD_DSN, Attributes({"DSN=Sales", "=x"}), 0, false},
      {"31-character password", ODBC_ADD_DSN, Attributes({"DSN=Sales", "PWD=1234567890123456789012345678901"}), 0,
       true},
      {"first write fails", ODBC_ADD_DSN, Attributes({"DSN=Sales", "PWD=pw"}), 1, true},
      {"no name", ODBC_ADD_DSN, Attributes({"ZQServer=srv"}), 0, true},
      {"remove without name", ODBC_REMOVE_DSN, Attributes({"DSN="}), 0, false},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    MemoryInstaller::Reset();
    MemoryInstaller::failAt = c.failAt;
    EXPECT_FALSE(Configure(nullptr, c.request, c.attributes));
    for (const auto &section : MemoryInstaller::ini) EXPECT_TRUE(section.second.empty()) << section.first;
    EXPECT_EQ(!MemoryInstaller::errors.empty(), c.posted);
  }
  // A 30-character password is stored, in a form of another length.
  MemoryInstaller::Reset();
  ASSERT_TRUE(Configure(nullptr, ODBC_ADD_DSN, Attributes({"DSN=Sales", "PWD=123456789012345678901234567890"})));
  EXPECT_NE(MemoryInstaller::Key("Sales", "PWD").size(), 30u);
  EXPECT_EQ(Clear(MemoryInstaller::Key("Sales", "PWD")), "123456789012345678901234567890");
}

// Adding over an existing name without a window replaces it whole; a
// configure without a window keeps what the attributes do not change.
TEST_F(OdbcSetupTest, ReplaceAndConfigureKeepTheSourceWhole) {
  SeedOld();
  ASSERT_TRUE(Configure(nullptr, ODBC_ADD_DSN, Attributes({"DSN=Old", "ZQServer=new"})));
  EXPECT_EQ(MemoryInstaller::Key("Old", "ZQServer"), "new");
  EXPECT_EQ(MemoryInstaller::Key("Old", "UID"), "");
  EXPECT_EQ(MemoryInstaller::Key("Old", "ZQDiaryDescend"), "0");
  EXPECT_EQ(MemoryInstaller::Key("Old", "ZQAllowGuestUsers"), "<none>");

  MemoryInstaller::Reset();
  SeedOld();
  ASSERT_TRUE(Configure(nullptr, ODBC_CONFIG_DSN, Attributes({"DSN=Old", "ZQServerPort=100"})));
  EXPECT_EQ(MemoryInstaller::Key("Old", "ZQServer"), "oldserver");
  EXPECT_EQ(MemoryInstaller::Key("Old", "ZQServerPort"), "100");
  EXPECT_EQ(MemoryInstaller::Key("Old", "UID"), "olduser");
  EXPECT_EQ(MemoryInstaller::Key("Old", "ZQDiaryDescend"), "1");
  EXPECT_EQ(Clear(MemoryInstaller::Key("Old", "PWD")), "oldpw");

  MemoryInstaller::Reset();
  SeedOld();
  ASSERT_TRUE(Configure(nullptr, ODBC_REMOVE_DSN, Attributes({"DSN=old"})));
  EXPECT_EQ(MemoryInstaller::Key("Old", "UID"), "<no section>");
}

TEST_F(OdbcSetupTest, NameCheck) {
  static const struct {
    const char *name;
    unsigned short problem;
    size_t badAt;
  } kCases[] = {
      {"Sales", 0, 0},        {"", kOdbcStrNoDsnName, 0},  {"   ", kOdbcStrNoDsnName, 0},
      {"a;b", kOdbcStrBadDsnName, 1}, {"(x", kOdbcStrBadDsnName, 0}, {"x]", kOdbcStrBadDsnName, 1},
      {"a=b[c", kOdbcStrBadDsnName, 1},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    size_t at = 99;
    EXPECT_EQ(CheckDsnName(c.name, &at), c.problem);
    if (c.problem == kOdbcStrBadDsnName) {
      EXPECT_EQ(at, c.badAt);
    }
  }
}

// Renaming in the dialog: a name with ";" is refused with the character
// selected and the dialog stays; the new name is written whole before the
// old one goes, and a failing write leaves the old one alone.
TEST_F(OdbcSetupTest, RenameInTheDialog) {
  HWND parent = CreateWindowA("STATIC", "parent", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(parent);
  for (int failAt : {0, 5}) {
    SCOPED_TRACE(failAt);
    MemoryInstaller::Reset();
    SeedOld();
    MemoryInstaller::failAt = failAt;
    std::string box;
    DialogSteps steps("ZQ System ODBC Setup",
                      {[&](HWND d) {
                         EXPECT_EQ(DialogSteps::Text(d, kIdDsnName), "Old");
                         EXPECT_EQ(DialogSteps::Text(d, kIdServer), "oldserver");
                         EXPECT_EQ(DialogSteps::Text(d, kIdPassword), "oldpw");
                         EXPECT_EQ(IsDlgButtonChecked(d, kIdDiaryDescend), UINT(BST_CHECKED));
                         DialogSteps::Type(d, kIdDsnName, "");
                         EXPECT_FALSE(DialogSteps::Enabled(d, IDOK));
                         DialogSteps::Type(d, kIdDsnName, "Bad;Name");
                         EXPECT_TRUE(DialogSteps::Enabled(d, IDOK));
                         DialogSteps::Click(d, IDOK);
                         return true;
                       },
                       [&](HWND d) {
                         HWND message = FindWindowA(nullptr, "Setup");
                         if (!message) return false;
                         EnumChildWindows(
                             message,
                             [](HWND child, LPARAM all) {
                               char text[512] = {};
                               GetWindowTextA(child, text, sizeof text);
                               *reinterpret_cast<std::string *>(all) += text;
                               return TRUE;
                             },
                             LPARAM(&box));
                         PostMessageA(message, WM_COMMAND, IDOK, 0);
                         return true;
                       },
                       [&](HWND d) {
                         if (FindWindowA(nullptr, "Setup")) return false;
                         // Back in the dialog, the character at fault is selected.
                         DWORD from = 0, to = 0;
                         SendDlgItemMessageA(d, kIdDsnName, EM_GETSEL, WPARAM(&from), LPARAM(&to));
                         EXPECT_EQ(from, 3u);
                         EXPECT_EQ(to, 4u);
                         DialogSteps::Type(d, kIdDsnName, "New");
                         DialogSteps::Click(d, IDOK);
                         return true;
                       }});
    BOOL ok = Configure(parent, ODBC_CONFIG_DSN, Attributes({"DSN=Old"}));
    EXPECT_TRUE(steps.done());
    EXPECT_NE(box.find("Illegal character in data source name"), std::string::npos) << box;
    if (failAt) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(MemoryInstaller::Key("Old", "ZQServer"), "oldserver");
      EXPECT_EQ(MemoryInstaller::errors.size(), 1u);
      continue;
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(MemoryInstaller::Key("Old", "UID"), "<no section>");
    EXPECT_EQ(MemoryInstaller::Key("New", "ZQServer"), "oldserver");
    EXPECT_EQ(MemoryInstaller::Key("New", "ZQServerPort"), "99");
    EXPECT_EQ(Clear(MemoryInstaller::Key("New", "PWD")), "oldpw");
    EXPECT_EQ(MemoryInstaller::log.front(), "dsn New");
    EXPECT_EQ(MemoryInstaller::log.back(), "remove Old");
  }
  DestroyWindow(parent);
}

// The installer's own SQLConfigDataSource loads the DLL that the driver's
// registration names and calls its ConfigDSN, which writes every key.
TEST_F(OdbcSetupTest, ThroughTheInstaller) {
  char path[MAX_PATH];
  ASSERT_TRUE(GetModuleFileNameA(driver_.module(), path, sizeof path));
  HKEY key;
  const std::string driverKey = std::string("Software\\ODBC\\ODBCINST.INI\\") + kDriver;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, driverKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  for (const char *value : {"Driver", "Setup"})
    RegSetValueExA(key, value, 0, REG_SZ, reinterpret_cast<const BYTE *>(path), DWORD(strlen(path) + 1));
  RegCloseKey(key);
  dsns_.push_back("ZQ Installed");
  std::string attributes = Attributes({"DSN=ZQ Installed", "ZQServer=srv", "UID=bob", "PWD=secret",
                                       "ZQUseUnderscores=1"});
  ASSERT_TRUE(SQLConfigDataSource(nullptr, ODBC_ADD_DSN, kDriver, attributes.c_str()));
  EXPECT_EQ(ReadDsnKey("ZQ Installed", "ZQServer"), "srv");
  EXPECT_EQ(ReadDsnKey("ZQ Installed", "UID"), "bob");
  EXPECT_EQ(ReadDsnKey("ZQ Installed", "ZQUseUnderscores"), "1");
  EXPECT_EQ(ReadDsnKey("ZQ Installed", "ZQNameReplace"), "0");
  std::string stored = ReadDsnKey("ZQ Installed", "PWD");
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find("secret"), std::string::npos);
  EXPECT_EQ(Clear(stored), "secret");
  RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\ODBC\\ODBC.INI\\ZQ Installed");
}

}  // namespace odbcsetupdtest

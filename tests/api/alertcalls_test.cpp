// The alert calls end to end against the stateful test server: an alert
// event becomes an entry of the server's alert events form with its seven
// fields, registrations are kept and taken back, the users registered and
// the count of matching alert events come from the server, and the
// client's language travels in the second localization text as the
// Windows settings give it. The server's output names what reached it.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "languagesetting.h"
#include "logfiles.h"
#include "stateapi.h"

namespace alertcallstest {

const char kAlertForm[] =
    "form Alerts\n"
    "field 2 char User\nfield 704 char Text\nfield 705 integer Priority\nfield 4 char Source\n"
    "field 703 char Server\nfield 701 char Form\nfield 702 char Object\n"
    "entry\n2 Zed\n704 Disk full\n705 1\n"
    "entry\n2 Zed\n704 Disk fuller\n705 5\n"
    "alertuser Zed 10.0.0.9 4000\n";

// The local host's address as a registration sends it.
std::string LocalAddress() {
  char host[256] = "";
  gethostname(host, sizeof host);
  hostent *found = gethostbyname(host);
  if (!found || found->h_addrtype != AF_INET) return host;
  auto *a = reinterpret_cast<const unsigned char *>(found->h_addr_list[0]);
  return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." + std::to_string(a[3]);
}

class AlertCallsTest : public StateApiTest {
 protected:
  void StartAlerts() {
    Start(FirstContactInfo(false) + kAlertForm, nullptr, SessionScriptServingInfo());
    // A set locale keeps the language setting out of the session's code set.
    strcpy(control_.locale, "en_US");
  }
  std::vector<std::string> Output(const std::string &prefix) { return server_.OutputLines(prefix); }
  std::vector<std::string> Users() {
    ZQAccessNameList users{};
    EXPECT_EQ(ZQGetListAlertUser(&control_, &users, &status_), 0) << status_.First();
    std::vector<std::string> names;
    for (uint32_t i = 0; i < users.numItems; i++) names.push_back(users.items[i]);
    FreeZQAccessNameList(&users, FALSE);
    return names;
  }
  std::string Field(const ZQFieldValueList &values, uint32_t id) {
    for (uint32_t i = 0; i < values.numItems; i++)
      if (values.items[i].fieldId == id) {
        const ZQValueStruct &v = values.items[i].value;
        if (v.dataType == ZQDATA_TYPE_NULL) return "(null)";
        if (v.dataType == ZQDATA_TYPE_INTEGER) return std::to_string(v.u.intVal);
        return v.u.charVal;
      }
    return "(missing)";
  }
};

TEST_F(AlertCallsTest, AlertEventIsAnEntryOfTheAlertForm) {
  StartAlerts();
  static const struct {
    const char *sourceTag, *server, *form, *objectId;
  } kCases[] = {
      {"AR", "srv2", "HelpDesk", "000000000000042"},
      {nullptr, nullptr, nullptr, nullptr},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.sourceTag ? c.sourceTag : "(no optional texts)");
    ZQEntryIdType id = "sentinel";
    ASSERT_EQ(ZQCreateAlertEvent(&control_, "Demo", "Call me back", -3, c.sourceTag, c.server, c.form, c.objectId,
                                 id, &status_),
              0)
        << status_.First();
    ASSERT_EQ(strlen(id), 15u);
    ZQEntryIdList entry{1, &id};
    ZQFieldValueList values{};
    ASSERT_EQ(ZQGetEntry(&control_, "Alerts", &entry, nullptr, &values, &status_), 0) << status_.First();
    EXPECT_EQ(Field(values, 2), "Demo");
    EXPECT_EQ(Field(values, 704), "Call me back");
    EXPECT_EQ(Field(values, 705), "-3");
    EXPECT_EQ(Field(values, 4), c.sourceTag ? c.sourceTag : "(null)");
    EXPECT_EQ(Field(values, 703), c.server ? c.server : "(null)");
    EXPECT_EQ(Field(values, 701), c.form ? c.form : "(null)");
    EXPECT_EQ(Field(values, 702), c.objectId ? c.objectId : "(null)");
    FreeZQFieldValueList(&values, FALSE);
  }
  // Without an output for the id the event is still created.
  EXPECT_EQ(ZQCreateAlertEvent(&control_, "Demo", "x", 0, nullptr, nullptr, nullptr, nullptr, nullptr, &status_), 0);
  EXPECT_EQ(server_.CallCount(3), 3);
}

TEST_F(AlertCallsTest, AlertEventArgumentsAreCheckedBeforeAnythingIsSent) {
  StartAlerts();
  const std::string longUser(31, 'u');
  static const struct {
    const char *user, *text;
    int32_t message;
  } kCases[] = {
      {"", "text", 102},
      {nullptr, "text", 102},
      {longUser.c_str(), "text", 103},
      {"Demo", nullptr, 162},
      {"Demo", "", 162},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.user ? c.user : "(null)") + " / " + (c.text ? c.text : "(null)"));
    ZQEntryIdType id = "sentinel";
    EXPECT_EQ(ZQCreateAlertEvent(&control_, c.user, c.text, 1, nullptr, nullptr, nullptr, nullptr, id, &status_), 2);
    EXPECT_EQ(status_.First(), c.message);
    EXPECT_STREQ(id, "");
  }
  EXPECT_EQ(server_.CallCount(3), 0);
}

TEST_F(AlertCallsTest, RegistrationsAreKeptAndTakenBack) {
  StartAlerts();
  strcpy(control_.localeText2, "L2");
  EXPECT_EQ(Users(), (std::vector<std::string>{"Zed"}));
  ASSERT_EQ(ZQRegisterForAlerts(&control_, 5000, 3, &status_), 0) << status_.First();
  const std::string client = LocalAddress();
  std::vector<std::string> sent = Output("102 ");
  ASSERT_EQ(sent.size(), 1u);
  std::string expected = "user Demo client " + client + " port 5000 flags 3 server 127.0.0.1 language ";
  EXPECT_EQ(sent[0].substr(0, expected.size()), expected);
  EXPECT_EQ(Users(), (std::vector<std::string>{"Demo", "Zed"}));

  // Deregistration sends flags 0, no server address and the control
  // record's own second localization text.
  ASSERT_EQ(ZQDeregisterForAlerts(&control_, 5000, &status_), 0) << status_.First();
  EXPECT_EQ(Output("103 "),
            std::vector<std::string>{"user Demo client " + client + " port 5000 flags 0 server - language L2"});
  EXPECT_EQ(Users(), (std::vector<std::string>{"Zed"}));
  EXPECT_EQ(ZQDeregisterForAlerts(&control_, 5000, &status_), 2);
  EXPECT_EQ(status_.First(), 8810);

  // The user list is required.
  EXPECT_EQ(ZQGetListAlertUser(&control_, nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), ZQERR_NO_OUTPUT);
  EXPECT_EQ(server_.CallCount(104), 3);
}

TEST_F(AlertCallsTest, LanguageTravelsInTheSecondLocalizationText) {
  StartAlerts();
  strcpy(control_.localeText2, "L2");
  LanguageSetting setting;
  const std::string long65 = std::string(60, 'x') + "deuts", longJapanese = "jpn" + std::string(70, 'y');
  const struct {
    const char *setting;
    std::string sent;
  } kCases[] = {
      {"ENU", "-"}, {"enu", "-"}, {"English (United States)", "-"}, {"English_United States", "-"},
      {"en_US", "-"}, {"en_US.UTF-8", "-"}, {"", "-"}, {nullptr, "-"},
      {"jpn", "jpn;SJIS"}, {"JPN", "JPN;SJIS"}, {"ja_JP", "ja_JP;SJIS"}, {"Japanese", "Japanese;SJIS"},
      {"Ninja", "Ninja;SJIS"}, {"deu", "deu"}, {"Enu", "Enu"}, {"en", "en"}, {"english", "english"},
      // C is not English here: it travels as it stands.
      {"C", "C"}, {"c", "c"},
      // At most 64 characters of the setting, then the code set.
      {long65.c_str(), long65.substr(0, 64)},
      {longJapanese.c_str(), longJapanese.substr(0, 64) + ";SJIS"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.setting ? c.setting : "(no setting)");
    setting.Set(c.setting);
    ASSERT_EQ(ZQRegisterForAlerts(&control_, 5001, 0, &status_), 0) << status_.First();
    std::string line = Output("102 ").back();
    std::string tail = " language " + c.sent;
    ASSERT_GE(line.size(), tail.size());
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
  }
}

TEST_F(AlertCallsTest, CountOfMatchingAlertEvents) {
  StartAlerts();
  ZQRelOpStruct above{ZQREL_OP_GREATER, {ZQFIELD, {}}, {ZQVALUE, {}}};
  above.operandLeft.u.fieldId = 705;
  above.operandRight.u.value.dataType = ZQDATA_TYPE_INTEGER;
  above.operandRight.u.value.u.intVal = 2;
  ZQQualifierStruct priorityAbove2{ZQCOND_REL_OP, {}};
  priorityAbove2.u.relOp = &above;
  ZQQualifierStruct everything{};
  static const struct {
    const char *what;
    ZQQualifierStruct *qualifier;
    uint32_t count;
  } kCases[] = {
      {"no qualification", nullptr, 2},
      {"empty qualification", &everything, 2},
      {"priority above 2", &priorityAbove2, 1},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    uint32_t count = 99;
    ASSERT_EQ(ZQGetAlertCount(&control_, c.qualifier, &count, &status_), 0) << status_.First();
    EXPECT_EQ(count, c.count);
  }
  // A new event counts; without an output the call still goes.
  ASSERT_EQ(ZQCreateAlertEvent(&control_, "Demo", "More", 7, nullptr, nullptr, nullptr, nullptr, nullptr, &status_), 0);
  uint32_t count = 0;
  ASSERT_EQ(ZQGetAlertCount(&control_, &priorityAbove2, &count, &status_), 0);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(ZQGetAlertCount(&control_, nullptr, nullptr, &status_), 0);
  EXPECT_EQ(Output("115 ").back(), "form Alerts count 3");
  // A broken qualification is refused before anything is sent.
  ZQQualifierStruct broken{ZQCOND_AND, {}};
  EXPECT_EQ(ZQGetAlertCount(&control_, &broken, &count, &status_), 2);
  EXPECT_EQ(status_.First(), 141);
  EXPECT_EQ(server_.CallCount(115), 5);
}

// Each call writes its command and, after its status, its outputs.
TEST_F(AlertCallsTest, CallsRecordThemselves) {
  StartAlerts();
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  const std::string base = std::string(dir) + "zqalertrec-" + std::to_string(GetCurrentProcessId()) + "-";
  const std::string cmd = base + "cmd.log", res = base + "res.log";
  ASSERT_EQ(ZQStartRecording(&control_, cmd.c_str(), res.c_str(), &status_), 0);
  ZQEntryIdType id = "";
  ASSERT_EQ(ZQCreateAlertEvent(&control_, "Demo", "Hi", 4, "T", nullptr, "F", nullptr, id, &status_), 0);
  ASSERT_EQ(ZQRegisterForAlerts(&control_, 6000, 2, &status_), 0);
  ASSERT_EQ(ZQDeregisterForAlerts(&control_, 6000, &status_), 0);
  ZQAccessNameList users{};
  ASSERT_EQ(ZQGetListAlertUser(&control_, &users, &status_), 0);
  FreeZQAccessNameList(&users, FALSE);
  uint32_t count = 0;
  ASSERT_EQ(ZQGetAlertCount(&control_, nullptr, &count, &status_), 0);
  ASSERT_EQ(ZQStopRecording(&control_, &status_), 0);
  std::string commands = ReadAll(cmd), results = ReadAll(res);
  DeleteFileA(cmd.c_str());
  DeleteFileA(res.c_str());
  for (const char *expected : {"# ZQCreateAlertEvent\n#\ncae\nDemo\nHi\n4\nT\n", "# ZQRegisterForAlerts\n#\nrfa\n6000\n2\n",
                                      "# ZQDeregisterForAlerts\n#\ndfa\n6000\n", "# ZQGetListAlertUser\n#\nglau\n",
                                      "# ZQGetAlertCount\n#\ngac\n"}) {
    SCOPED_TRACE(expected);
    EXPECT_NE(commands.find(Crlf(expected)), std::string::npos) << commands;
  }
  for (const std::string &expected : {"Entry Id: " + std::string(id), std::string("User List: (1)  Zed"),
                                      std::string("Alert Count: 3")}) {
    SCOPED_TRACE(expected);
    EXPECT_NE(results.find(expected), std::string::npos) << results;
  }
}

}  // namespace alertcallstest

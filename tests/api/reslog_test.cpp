// The recording through the exported calls: ZQAPILOGGING switches both
// logs on per session and numbers the files of later logging sessions;
// session variables 10 and 11 name the open files; against the stateful
// test server a get writes its command (with the nested first-contact
// server-information call inside it, without a pause) and its block; the
// flags put commands into the result log, drop output values or add timing
// lines; a failing call prints no outputs; calls beside the entries record
// and print the same way. Files are read byte for byte.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "../server/test_server.h"
#include "alertmessages.h"
#include "statescript.h"
#include "logfiles.h"
#include "apistatus.h"
#include "zqapi.h"

namespace reslogtest {

const char kForm[] = "Entry Types";

std::string Fixture() {
  return "cacheid 100\n"
         "form Entry Types\n"
         "field 1 char Request ID\n"
         "field 2 char Submitter\n"
         "entry 000000000000001\n"
         "2 fixture\n"
         "vui 5 Main\n"
         "menu Short\n"
         "item A=a\n"
         "verifyuser 1 0 1\n"
         "group 3 2 9 Admin Ops\n"
         "user Joe 1 joe@example.com\n"
         "sqlrow char a|integer 1\n"
         "process 3 hello\n";
}

bool Exists(const std::string &path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Runs every test in a fresh folder of its own, so that default file names
// land there.
class LogFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[MAX_PATH], old[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    GetCurrentDirectoryA(sizeof old, old);
    old_ = old;
    folder_ = std::string(dir) + "zqreslog-" + std::to_string(GetCurrentProcessId()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    CreateDirectoryA(folder_.c_str(), nullptr);
    SetCurrentDirectoryA(folder_.c_str());
  }
  void TearDown() override {
    SetEnvironmentVariableA("ZQAPILOGGING", nullptr);
    SetCurrentDirectoryA(old_.c_str());
    for (const char *name : {"zqapicmd.log", "zqapires.log", "zqapicmd_1.log", "zqapires_1.log", "zqapicmd_2.log",
                             "zqapires_2.log", "cmd.log", "res.log"})
      DeleteFileA((folder_ + "\\" + name).c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  std::string Path(const char *name) const { return folder_ + "\\" + name; }

  std::string folder_, old_;
};

std::string Variable(ZQControlStruct *control, int number) {
  ZQValueStruct value{};
  Status status;
  if (ZQGetSessionVariable(control, number, &value, &status) != 0 || value.dataType != ZQDATA_TYPE_CHAR) return "?";
  std::string text = value.u.charVal;
  FreeZQValueStruct(&value, FALSE);
  return text;
}

// Must run first in this program: it sees the process's first logging
// sessions.
TEST_F(LogFolder, SwitchAndNumbering) {
  for (const char *off : {static_cast<const char *>(nullptr), "", "0"}) {
    SCOPED_TRACE(off ? off : "(unset)");
    SetEnvironmentVariableA("ZQAPILOGGING", off);
    ZQControlStruct control{};
    Status status;
    ASSERT_EQ(ZQInitialization(&control, &status), 0);
    EXPECT_EQ(Variable(&control, 10), "");
    EXPECT_EQ(ZQTermination(&control, &status), 0);
    EXPECT_FALSE(Exists(Path("zqapicmd.log")));
    EXPECT_FALSE(Exists(Path("zqapires.log")));
  }
  SetEnvironmentVariableA("ZQAPILOGGING", "1");
  static const struct {
    const char *command, *result;
  } kSessions[] = {{"zqapicmd.log", "zqapires.log"}, {"zqapicmd_1.log", "zqapires_1.log"},
                   {"zqapicmd_2.log", "zqapires_2.log"}};
  ZQControlStruct controls[3] = {};
  Status status;
  for (ZQControlStruct &control : controls) ASSERT_EQ(ZQInitialization(&control, &status), 0);
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(kSessions[i].command);
    EXPECT_EQ(Variable(&controls[i], 10), kSessions[i].command);
    EXPECT_EQ(Variable(&controls[i], 11), kSessions[i].result);
    EXPECT_EQ(ZQTermination(&controls[i], &status), 0);
    EXPECT_EQ(ReadAll(Path(kSessions[i].command)),
              Crlf("#\n# ZQInitialization\n#\ninit\n#\n# ZQTermination\n#\nterm\n"));
    EXPECT_EQ(ReadAll(Path(kSessions[i].result)),
              Crlf("\n   ZQInitialization results\nReturn Code: OK\nStatus List: 0 items\n"
                   "\n   ZQTermination results\nReturn Code: OK\nStatus List: 0 items\n"));
  }
}

class ServerLogs : public LogFolder {
 protected:
  void Start(const char *flags) {
    ASSERT_TRUE(server_.StartWithState(11, Fixture(), SessionScript())) << server_.error();
    SetEnvironmentVariableA("ZQAPILOGGING", flags);
    ASSERT_EQ(ZQInitializationWithLogs(&control_, "cmd.log", "res.log", 0, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    strcpy(control_.password, "pw");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
    LogFolder::TearDown();
  }
  int Get(const char *id) {
    ZQEntryIdType ids[1];
    strcpy(ids[0], id);
    ZQEntryIdList entry{1, ids};
    ZQInternalId field = 2;
    ZQInternalIdList fields{1, &field};
    ZQFieldValueList values{};
    Status status;
    int result = ZQGetEntry(&control_, kForm, &entry, &fields, &values, &status);
    FreeZQFieldValueList(&values, FALSE);
    return result;
  }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
};

const char kGetCommand[] = "#\n# ZQGetEntry\n#\nge\nEntry Types\n1\n000000000000001\n1\n2\n";
const char kServerInfoCommand[] = "#\n# ZQGetServerInfo\n#\ngsi\n6\n23\n41\n55\n140\n139\n4\n";
const char kServerInfoBlock[] =
    "\n   ZQGetServerInfo results\nReturn Code: OK\nServer Info List: 0 items\nStatus List: 0 items\n";
const char kGetBlock[] =
    "\n   ZQGetEntry results\nReturn Code: OK\nField Value List: 1 items\n   Field Value Struct:\n"
    "      Field Id: 2\n      Value: (char) fixture\nStatus List: 0 items\n";

TEST_F(ServerLogs, GetEntryWithNestedFirstContact) {
  Start("2");
  EXPECT_EQ(Variable(&control_, 10), "cmd.log");
  // The pause before the get is due; the nested call inside it has none.
  Sleep(1700);
  ASSERT_EQ(Get("000000000000001"), 0);
  std::string commands = ReadAll(Path("cmd.log"));
  const std::string kPause = Crlf("#\n# (Pause)\n#\nst\n");
  ASSERT_EQ(commands.compare(0, kPause.size(), kPause), 0) << commands;
  size_t afterPause = commands.find("\r\n", kPause.size()) + 2;
  EXPECT_EQ(commands.substr(afterPause), Crlf(std::string(kGetCommand) + kServerInfoCommand));
  EXPECT_EQ(ReadAll(Path("res.log")), Crlf(std::string(kServerInfoBlock) + kGetBlock));
}

// Calls beside the entries record and print through the same path: the
// user check, a view list, a menu, and a delete shared by the workflow
// kinds (refused by this server, so its block has no outputs).
TEST_F(ServerLogs, DefinitionAndSessionCalls) {
  Start("1");
  ZQBoolean admin = 0, subAdmin = 0, customize = 0;
  Status status;
  ASSERT_EQ(ZQVerifyUser(&control_, &admin, &subAdmin, &customize, &status), 0);
  ZQInternalIdList vuis{};
  ASSERT_EQ(ZQGetListVUI(&control_, kForm, 0, &vuis, &status), 0);
  FreeZQInternalIdList(&vuis, FALSE);
  ZQCharMenuStruct menu{};
  ASSERT_EQ(ZQGetCharMenu(&control_, "Short", nullptr, &menu, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          &status), 0);
  FreeZQCharMenuStruct(&menu, FALSE);
  EXPECT_GE(ZQDeleteFilter(&control_, "F", 0, &status), ZQRETURN_ERROR);
  EXPECT_EQ(ReadAll(Path("cmd.log")),
            Crlf(std::string("#\n# ZQVerifyUser\n#\nver\n") + kServerInfoCommand +
                 "#\n# ZQGetListVUI\n#\nglsv\nEntry Types\n0\n#\n# ZQGetCharMenu\n#\ngc\nShort\n"
                 "#\n# ZQDeleteFilter\n#\ndf\nF\n0\n"));
  std::string results = ReadAll(Path("res.log"));
  for (const char *block : {
           "\n   ZQVerifyUser results\nReturn Code: OK\nAdmin Flag: TRUE\nSubAdmin Flag: FALSE\n"
           "Customize Flag: TRUE\nStatus List: 0 items\n",
           "\n   ZQGetListVUI results\nReturn Code: OK\nVUI Id List: (1)  5\nStatus List: 0 items\n",
           "\n   ZQGetCharMenu results\nReturn Code: OK\nChar Menu Struct:\n   Type of Menu: LIST\n"
           "   Character Menu List: 1 items\n   Char Menu Item Struct:\n      Label: A\n      Type : 1\n"
           "      Value: a\nStatus List: 0 items\n",
           "\n   ZQDeleteFilter results\nReturn Code: ERROR\nStatus List: 1 items\n"}) {
    SCOPED_TRACE(block);
    EXPECT_NE(results.find(Crlf(block)), std::string::npos) << results;
  }
}

// The calls beside entries and definitions, each after first contact: the
// command it appends and its block, byte for byte; the qualification text
// parser's own calls for the form's fields follow its command and precede
// its block. Passwords reach neither file: the group list writes its
// placeholder, SQL and process commands their password field masked,
// server settings their password items (this server refuses them and the
// statistics).
TEST_F(ServerLogs, CallsBesideDefinitionsRecordAndPrint) {
  Start("1");
  ZQBoolean admin = 0;
  Status status;
  ASSERT_EQ(ZQVerifyUser(&control_, &admin, nullptr, nullptr, &status), 0);
  const std::string password(30, 'p'), masked(30, '*');
  const std::string sql = "+" + password + " select a";
  const std::string process = "+" + password + " run";
  ZQServerInfoStruct setting{10, {ZQDATA_TYPE_CHAR, {}}};
  setting.value.u.charVal = const_cast<char *>(password.c_str());
  ZQServerInfoList settings{1, &setting};
  ZQContainerInfoList containers{};
  ZQGroupInfoList groups{};
  ZQValueListList rows{};
  ZQNameList forms{}, aliases{};
  ZQValueStruct ratio{};
  ZQQualifierStruct qualifier{};
  ZQUserInfoList users{};
  ZQCharMenuSSStruct serverMenu{"Short", {}, {}, {}, nullptr, nullptr};
  ZQCharMenuStruct expanded{};
  uint32_t statisticItem = 1;
  ZQServerInfoRequestList statisticItems{1, &statisticItem};
  ZQServerInfoList statistics{};
  ZQBooleanList exists{};
  ZQNameList containerNames{};
  ZQTextStringList labels{};
  const std::string alert = TextForm(1, "1700000000\\1\\2\\" + Texts({"disk full", "AL", "srv1", "HPD", "7"}));
  ZQTimestamp alertTime = 0;
  char *alertText = nullptr;
  char *label = nullptr, *output = nullptr;
  uint32_t type = 0, matches = 0, processStatus = 0;
  const struct {
    const char *name;
    std::function<int()> call;
    std::string command, block;
  } kCases[] = {
      {"container created",
       [&] {
         return ZQCreateContainer(&control_, "Box", nullptr, nullptr, nullptr, "Guide", nullptr, 1, nullptr, 0, nullptr,
                                  nullptr, nullptr, nullptr, &status);
       },
       "#\n# ZQCreateContainer\n#\ncco\nBox\n0\n0\n0\nGuide\n\n1\n0\nF\n\n\n\n0\n",
       "\n   ZQCreateContainer results\nReturn Code: OK\nStatus List: 0 items\n"},
      {"container read",
       [&] {
         return ZQGetContainer(&control_, "Box", nullptr, nullptr, nullptr, nullptr, &label, nullptr, &type, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
       },
       "#\n# ZQGetContainer\n#\ngco\nBox\n0\n",
       "\n   ZQGetContainer results\nReturn Code: OK\nLabel: Guide\nType: 1\nStatus List: 0 items\n"},
      {"containers listed",
       [&] { return ZQGetListContainer(&control_, 0, nullptr, 0, nullptr, nullptr, &containers, &status); },
       "#\n# ZQGetListContainer\n#\nglco\n0\n0\n0\n0\n",
       "\n   ZQGetListContainer results\nReturn Code: OK\nContainer Info List: 1 items\n   Container Info:\n"
       "      Name: Box\n      Type: 1\n      Container Owner Object List: 0 items\nStatus List: 0 items\n"},
      {"groups with a password",
       [&] { return ZQGetListGroup(&control_, "Demo", password.c_str(), &groups, &status); },
       "#\n# ZQGetListGroup\n#\nglg\nT\nDemo\n<password here>\n",
       "\n   ZQGetListGroup results\nReturn Code: OK\nGroup Info List: 1 items\n   Group Info Struct:\n"
       "      Group id: 3\n      Group type: CHANGE\n      Group name(s): (2)  Admin, Ops\nStatus List: 0 items\n"},
      {"SQL with a password field",
       [&] { return ZQGetListSQL(&control_, sql.c_str(), 10, &rows, &matches, &status); },
       "#\n# ZQGetListSQL\n#\nglsql\n+" + masked + " select a\n10\nT\n",
       "\n   ZQGetListSQL results\nReturn Code: OK\nValue List List: 1 items\n   Value List: 2 items\n"
       "      Value: (char) a\n      Value: (integer) 1\nNumber of matches: 1\nStatus List: 0 items\n"},
      {"process with a password field",
       [&] { return ZQExecuteProcess(&control_, process.c_str(), &processStatus, &output, &status); },
       "#\n# ZQExecuteProcess\n#\nproc\n+" + masked + " run\nT\n",
       "\n   ZQExecuteProcess results\nReturn Code: OK\nReturn Status: 3\nProcess Output: hello\n"
       "Status List: 0 items\n"},
      {"forms with aliases",
       [&] {
         return ZQGetListSchemaWithAlias(&control_, 0, 0, nullptr, nullptr, nullptr, nullptr, &forms, &aliases,
                                         &status);
       },
       "#\n# ZQGetListSchemaWithAlias\n#\nglsa\n0\n0\nF\n\n0\n",
       "\n   ZQGetListSchemaWithAlias results\nReturn Code: OK\nSchema List: (1)  Entry Types\n"
       "Alias List: (1)  Entry Types alias\nStatus List: 0 items\n"},
      {"currency ratio",
       [&] { return ZQGetCurrencyRatio(&control_, "USDEUR0.9/", "USD", "EUR", &ratio, &status); },
       "#\n# ZQGetCurrencyRatio\n#\ngcr\nUSDEUR0.9/\nUSD\nEUR\n",
       "\n   ZQGetCurrencyRatio results\nReturn Code: OK\nValue: (decimal) 0.9\nStatus List: 0 items\n"},
      {"server settings", [&] { return ZQSetServerInfo(&control_, &settings, &status); },
       "#\n# ZQSetServerInfo\n#\nssi\n1\n10\n4\n****\n",
       "\n   ZQSetServerInfo results\nReturn Code: OK\nStatus List: 0 items\n"},
      {"container changed",
       [&] {
         return ZQSetContainer(&control_, "Box", nullptr, nullptr, nullptr, nullptr, "Guides", nullptr, nullptr,
                               nullptr, 0, nullptr, nullptr, nullptr, nullptr, &status);
       },
       "#\n# ZQSetContainer\n#\nsco\nBox\nF\nF\nF\nF\nT\nGuides\nF\nF\nF\nF\nF\nF\nF\n",
       "\n   ZQSetContainer results\nReturn Code: OK\nStatus List: 0 items\n"},
      {"several containers",
       [&] {
         return ZQGetMultipleContainers(&control_, 0, nullptr, nullptr, 0, nullptr, nullptr, &exists, &containerNames,
                                        nullptr, nullptr, nullptr, &labels, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, &status);
       },
       "#\n# ZQGetMultipleContainers\n#\ngmco\n0\n0\n0\n0\n0\n0\n",
       "\n   ZQGetMultipleContainers results\nReturn Code: OK\nContainer Name: Box\n   Exists?: TRUE\n"
       "Label: Guides\nStatus List: 0 items\n"},
      {"users", [&] { return ZQGetListUser(&control_, 0, 0, &users, &status); },
       "#\n# ZQGetListUser\n#\nglu\n0\n0\n",
       "\n   ZQGetListUser results\nReturn Code: OK\nUser Info List: 1 items\n   User Info Struct:\n"
       "      User name: Joe\n      Connect time: 0\n      Last access: 0\n      Email address: joe@example.com\n"
       "      Default notify mechanism: 1\nStatus List: 0 items\n"},
      {"server-side menu", [&] { return ZQExpandSSMenu(&control_, &serverMenu, &expanded, &status); },
       "#\n# ZQExpandSSMenu\n#\nessm\nShort\n0\n0\n0\n\n\n",
       "\n   ZQExpandSSMenu results\nReturn Code: OK\nStatus List: 0 items\n"},
      {"statistics", [&] { return ZQGetServerStatistics(&control_, &statisticItems, &statistics, &status); },
       "#\n# ZQGetServerStatistics\n#\ngss\n1\n1\n",
       "\n   ZQGetServerStatistics results\nReturn Code: OK\nServer Info List: 0 items\nStatus List: 0 items\n"},
      {"alert message",
       [&] {
         return ZQDecodeAlertMessage(&control_, reinterpret_cast<const unsigned char *>(alert.data()),
                                     unsigned(alert.size()), &alertTime, nullptr, nullptr, &alertText, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, &status);
       },
       "#\n# ZQDecodeAlertMessage\n#\ndcam\n" + alert + "\n",
       "\n   ZQDecodeAlertMessage results\nReturn Code: OK\nTimestamp: 1700000000\nAlert Text: disk full\n"
       "Status List: 0 items\n"},
      {"qualification text",
       [&] { return ZQLoadZQQualifierStruct(&control_, kForm, nullptr, "'Submitter' = \"x\"", &qualifier, &status); },
       "#\n# ZQLoadQualifierStruct\n#\nlqs\nEntry Types\n\n'Submitter' = \"x\"\n"
       "#\n# ZQGetListField\n#\nglsf\nEntry Types\n0\n1\n#\n# ZQGetListVUI\n#\nglsv\nEntry Types\n0\n"
       "#\n# ZQGetMultipleFields\n#\ngmsf\nEntry Types\n2\n1\n2\n",
       "Status List: 0 items\n\n   ZQLoadQualifierStruct results\nReturn Code: OK\nQualifier Struct:\n"
       "   Operation: RELATIONAL OPERATION\n   Relational Operation:\n      Operation: EQUAL\n"
       "      Field, Value, or Arithmetic Struct:\n         Tag: FIELD\n         Field Id: 2\n"
       "      Field, Value, or Arithmetic Struct:\n         Tag: VALUE\n         Value: (char) x\n"
       "Status List: 0 items\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    size_t commandsBefore = ReadAll(Path("cmd.log")).size(), resultsBefore = ReadAll(Path("res.log")).size();
    c.call();
    EXPECT_EQ(ReadAll(Path("cmd.log")).substr(commandsBefore), Crlf(c.command));
    // A call that makes others writes its block after theirs.
    std::string blocks = ReadAll(Path("res.log")).substr(resultsBefore);
    EXPECT_NE(blocks.find(Crlf(c.block)), std::string::npos) << blocks;
  }
  EXPECT_EQ(ReadAll(Path("cmd.log")).find(password), std::string::npos);
  EXPECT_EQ(ReadAll(Path("res.log")).find(password), std::string::npos);
  ZQFree(label);
  ZQFree(output);
  FreeZQContainerInfoList(&containers, FALSE);
  FreeZQGroupInfoList(&groups, FALSE);
  FreeZQValueListList(&rows, FALSE);
  FreeZQNameList(&forms, FALSE);
  FreeZQNameList(&aliases, FALSE);
  FreeZQValueStruct(&ratio, FALSE);
  FreeZQQualifierStruct(&qualifier, FALSE);
  FreeZQUserInfoList(&users, FALSE);
  FreeZQCharMenuStruct(&expanded, FALSE);
  FreeZQServerInfoList(&statistics, FALSE);
  FreeZQBooleanList(&exists, FALSE);
  FreeZQNameList(&containerNames, FALSE);
  FreeZQTextStringList(&labels, FALSE);
  ZQFree(alertText);
}

TEST_F(ServerLogs, BothQueryVariantsShareTheirCode) {
  Start("1");
  ZQEntryListFieldValueList entries{};
  ZQEntryBlockList blocks{};
  uint32_t matches = 0, count = 0;
  Status status;
  ZQGetListEntryWithFields(&control_, kForm, nullptr, nullptr, nullptr, 0, 10, 0, &entries, &matches, &status);
  FreeZQEntryListFieldValueList(&entries, FALSE);
  ZQGetListEntryBlocks(&control_, kForm, nullptr, nullptr, nullptr, 0, 5, 10, 1, &blocks, &count, &matches, &status);
  FreeZQEntryBlockList(&blocks, FALSE);
  std::string commands = ReadAll(Path("cmd.log"));
  const std::string withFields = Crlf("#\n# ZQGetListEntryWithFields\n#\nglewf\nEntry Types\n0\n0\n0\n0\n10\nT\nF\n");
  const std::string inBlocks = Crlf("#\n# ZQGetListEntryBlocks\n#\nglewf\nEntry Types\n0\n0\n0\n0\n10\nT\nT\nT\n");
  EXPECT_EQ(commands.find(withFields), 0u) << commands;
  EXPECT_NE(commands.find(inBlocks), std::string::npos) << commands;
  std::string results = ReadAll(Path("res.log"));
  EXPECT_NE(results.find(Crlf("\n   ZQGetListEntryWithFields results\nReturn Code: ")), std::string::npos);
  EXPECT_NE(results.find(Crlf("\n   ZQGetListEntryBlocks results\nReturn Code: ")), std::string::npos);
}

TEST_F(ServerLogs, OneFileHoldsCommandsBetweenBlocks) {
  Start("16");
  ASSERT_EQ(Get("000000000000001"), 0);
  EXPECT_FALSE(Exists(Path("cmd.log")));
  EXPECT_EQ(ReadAll(Path("res.log")), Crlf(std::string(kGetCommand) + kServerInfoCommand + kServerInfoBlock + "\n" +
                                           kGetBlock + "\n"));
}

TEST_F(ServerLogs, NoOutputsFlagAndFailedCalls) {
  static const struct {
    const char *flags, *id;
    const char *block;
  } kCases[] = {
      {"32", "000000000000001", "\n   ZQGetEntry results\nReturn Code: OK\nStatus List: 0 items\n"},
      {"1", "000000000000009", "\n   ZQGetEntry results\nReturn Code: ERROR\nStatus List: 1 items\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.flags);
    Start(c.flags);
    Get(c.id);
    std::string results = ReadAll(Path("res.log"));
    size_t block = results.find(Crlf("\n   ZQGetEntry results"));
    ASSERT_NE(block, std::string::npos) << results;
    EXPECT_EQ(results.compare(block, Crlf(c.block).size(), Crlf(c.block)), 0) << results;
    EXPECT_EQ(results.find("Field Value List"), std::string::npos) << results;
    ZQTermination(&control_, &status_);
    server_.Stop();
    DeleteFileA(Path("cmd.log").c_str());
    DeleteFileA(Path("res.log").c_str());
  }
}

TEST_F(ServerLogs, TimingFlagAddsThreeLines) {
  Start("8");
  ASSERT_EQ(Get("000000000000001"), 0);
  std::string results = ReadAll(Path("res.log"));
  size_t block = results.find(Crlf(kGetBlock));
  ASSERT_NE(block, std::string::npos) << results;
  size_t after = block + Crlf(kGetBlock).size();
  EXPECT_EQ(results.compare(after, 15, "Start Time:    "), 0) << results;
  EXPECT_NE(results.find("\r\nFinish Time:   ", after), std::string::npos);
  EXPECT_NE(results.find("\r\nElapsed Time:  ", after), std::string::npos);
}

}  // namespace reslogtest

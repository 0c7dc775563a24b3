// The API session object: its start (a warning still starts it, and
// variables 7 and 8 are set whatever the start gave), its variables through
// the API, its end, and the restart after a password change, which moves
// every connection to the new API session.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>

#include "privaterun.h"
#include "zfcserverfixture.h"
#include "zfcsession.h"

namespace zfcsessiontest {

int Configuration(CZQSession& session, int nVariable)
{
  ZQControlStruct control;
  session.FillControl(control);
  ZQValueStruct value{};
  ZQStatusList status{};
  int rc = ZQGetSessionConfiguration(&control, nVariable, &value, &status);
  FreeZQStatusList(&status, FALSE);
  return rc == 0 ? value.u.intVal : -1;
}

// The API session behind the handle still answers.
bool IsLive(void* handle)
{
  ZQControlStruct control{};
  control.sessionId = handle;
  ZQValueStruct value{};
  ZQStatusList status{};
  int rc = ZQGetSessionConfiguration(&control, 7, &value, &status);
  FreeZQStatusList(&status, FALSE);
  return rc == 0;
}

TEST(SessionTest, StartSetsVariablesSevenAndEight)
{
  static const struct {
    const char* name;
    const char* program;  // ZQRPC, null for none
    int result;
    int firstMessage;
  } kCases[] = {
      {"plain start", nullptr, 0, 0},
      // A program number from the environment is a warning; the session runs.
      {"ZQRPC warning", "390670", 1, 68},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SetEnvironmentVariableA("ZQRPC", c.program);
    CZQSession session;
    CZQStatusList status;
    EXPECT_EQ(session.Initialize(status, 3, 1), c.result);
    SetEnvironmentVariableA("ZQRPC", nullptr);
    EXPECT_TRUE(session.IsInitialized());
    if (c.firstMessage) {
      ASSERT_GT(status.GetCount(), 0);
      EXPECT_EQ(status.GetItem(0)->GetMessageNum(), c.firstMessage);
    }
    EXPECT_EQ(Configuration(session, 7), 3);
    EXPECT_EQ(Configuration(session, 8), 1);
    // A second start does nothing.
    void* handle = session.GetSessionHandle();
    EXPECT_EQ(session.Initialize(status, 0, 0), 0);
    EXPECT_EQ(session.GetSessionHandle(), handle);
    EXPECT_EQ(Configuration(session, 7), 3);
    EXPECT_TRUE(session.GetCommandRecordingFile().IsEmpty());
    // The end ends the API session of a start with a warning too.
    EXPECT_EQ(session.Terminate(status), 0);
    EXPECT_FALSE(session.IsInitialized());
    EXPECT_FALSE(IsLive(handle));
  }
}

// A start that fails (an incomplete encryption library beside the program
// fails every API session start) still sets variables 7 and 8: their
// statuses follow the start's own, and the session stays unstarted.
PRIVATE_TEST(SessionChild, FailedStart)
{
  CZQSession session;
  CZQStatusList status;
  EXPECT_EQ(session.Initialize(status, 3, 1), 2);
  EXPECT_FALSE(session.IsInitialized());
  ASSERT_EQ(status.GetCount(), 3);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 9011);
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(status.GetItem(i)->GetMessageNum(), 9011);
    EXPECT_GE(status.GetItem(i)->GetMessageType(), 2);
  }
  EXPECT_EQ(session.GetServer("localhost", "Demo", "pw"), nullptr);
  EXPECT_EQ(session.Terminate(status), 0);
}

TEST(SessionTest, FailedStartStillSetsItsVariables)
{
  PrivateRun failed{{BuildFolder() + "\\encfixture\\partial\\zqencrypt63.dll"}, {}, "SessionChild.FailedStart"};
  EXPECT_PRIVATE_RUN_PASSES(failed);
}

// The API's recording: switched by the session, its file names read at
// every start; a start can end the recording that the API's logging
// variable began. Runs in a folder of its own, where the default names
// land.
TEST(SessionTest, RecordingFiles)
{
  char temp[MAX_PATH], old[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  GetCurrentDirectoryA(sizeof old, old);
  std::string folder = std::string(temp) + "zfcsession-" + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
  CZQStatusList status;

  SetEnvironmentVariableA("ZQAPILOGGING", "1");
  CZQSession logging, stopped;
  ASSERT_EQ(logging.Initialize(status, 3, 1), 0);
  ASSERT_EQ(stopped.Initialize(status, 0, 0, true), 0);
  SetEnvironmentVariableA("ZQAPILOGGING", nullptr);
  EXPECT_FALSE(logging.GetCommandRecordingFile().IsEmpty());
  EXPECT_FALSE(logging.GetResultRecordingFile().IsEmpty());
  EXPECT_TRUE(stopped.GetCommandRecordingFile().IsEmpty());
  EXPECT_TRUE(stopped.GetResultRecordingFile().IsEmpty());

  // Switched on and off by the session, under names of the caller's.
  std::string command = folder + "\\cmd.log", result = folder + "\\res.log";
  ASSERT_TRUE(stopped.StartRecording(command.c_str(), result.c_str()));
  stopped.LoadRecordingFileNames();
  EXPECT_EQ(std::string(stopped.GetCommandRecordingFile()), command);
  EXPECT_EQ(std::string(stopped.GetResultRecordingFile()), result);
  EXPECT_NE(GetFileAttributesA(result.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(stopped.StopRecording());
  stopped.LoadRecordingFileNames();
  EXPECT_TRUE(stopped.GetCommandRecordingFile().IsEmpty());
  // A file that cannot be opened is a failure.
  std::string nowhere = folder + "\\missing\\res.log";
  EXPECT_FALSE(stopped.StartRecording(nullptr, nowhere.c_str()));
  EXPECT_TRUE(stopped.StopRecording());

  EXPECT_EQ(logging.Terminate(status), 0);
  EXPECT_EQ(stopped.Terminate(status), 0);
  SetCurrentDirectoryA(old);
  // Both starts opened logs of their own.
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((folder + "\\*.log").c_str(), &found);
  int nLogs = 0;
  for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = FindNextFileA(find, &found), ++nLogs)
    DeleteFileA((folder + "\\" + found.cFileName).c_str());
  if (find != INVALID_HANDLE_VALUE)
    FindClose(find);
  EXPECT_EQ(nLogs, 6);
  EXPECT_TRUE(RemoveDirectoryA(folder.c_str()));
}

// Connections parked for a re-login come back in order, or go for good;
// every connection the session adopts carries its authentication text, cut
// to 254 bytes.
TEST(SessionTest, ParkedConnectionsAndAuthentication)
{
  CZQSession session;
  CZQStatusList status;
  ASSERT_EQ(session.Initialize(status, 3, 1), 0);
  session.SetAuthentication(std::string(300, 'a').c_str());
  EXPECT_EQ(std::string(session.GetAuthentication()), std::string(254, 'a'));
  CZQServer* pFirst = session.AddServer(session.NewServer("one", "Demo", "pw"));
  CZQServer* pSecond = session.AddServer(session.NewServer("two", "Demo", "pw"));
  EXPECT_STREQ(pFirst->GetControl()->authString, session.GetAuthentication());

  session.SaveServerList();
  EXPECT_EQ(session.GetServerList().GetCount(), 0);
  // The restore deletes what was added meanwhile.
  session.AddServer(session.NewServer("three", "Demo", "pw"));
  session.RestoreServerList();
  ASSERT_EQ(session.GetServerList().GetCount(), 2);
  EXPECT_EQ(session.GetServerList().GetItem(0), pFirst);
  EXPECT_EQ(session.GetServerList().GetItem(1), pSecond);

  session.SaveServerList();
  session.FreeSavedServerList();
  session.RestoreServerList();
  EXPECT_EQ(session.GetServerList().GetCount(), 0);
  EXPECT_EQ(session.Terminate(status), 0);
}

// The decodes through the session: true only for a text the API decodes
// without a message; never on a session not started.
TEST(SessionTest, Decodes)
{
  CZQSession session;
  ZQStatusHistoryList history{};
  ZQQualifierStruct qualifier{};
  EXPECT_FALSE(session.DecodeStatusHistory("1000\x04" "ann\x03", history));
  EXPECT_FALSE(session.DecodeQualifier("4\\1\\1\\8\\2\\4\\3\\abc\\", qualifier));
  CZQStatusList status;
  ASSERT_EQ(session.Initialize(status, 3, 1), 0);
  static const struct {
    const char* history;
    bool ok;
  } kHistories[] = {{"1000\x04" "ann\x03" "2000\x04" "bob\x03", true}, {"1000ann\x03", false}};
  for (const auto& c : kHistories) {
    SCOPED_TRACE(c.history);
    EXPECT_EQ(session.DecodeStatusHistory(c.history, history), c.ok);
    EXPECT_EQ(history.numItems, c.ok ? 2u : 0u);
    FreeZQStatusHistoryList(&history, FALSE);
  }
  static const struct {
    const char* qualifier;
    bool ok;
  } kQualifiers[] = {{"4\\1\\1\\8\\2\\4\\3\\abc\\", true}, {"4\\8\\1\\8\\5\\0\\", false}};
  for (const auto& c : kQualifiers) {
    SCOPED_TRACE(c.qualifier);
    qualifier = {};
    EXPECT_EQ(session.DecodeQualifier(c.qualifier, qualifier), c.ok);
    if (c.ok) {
      EXPECT_EQ(qualifier.operation, uint32_t(ZQCOND_REL_OP));
    }
    FreeZQQualifierStruct(&qualifier, FALSE);
  }
  session.Terminate(status);
}

TEST(SessionTest, UnstartedSessionCallsNothing)
{
  CZQSession session;
  CGNString id("unchanged");
  int nCount = 17;
  EXPECT_FALSE(session.GetLastEntryId(id));
  EXPECT_STREQ(id, "unchanged");
  EXPECT_FALSE(session.GetLastCount(nCount));
  EXPECT_EQ(nCount, 17);
  EXPECT_FALSE(session.SetLastCount(5));
  EXPECT_EQ(session.GetServer("localhost", "Demo", "pw"), nullptr);
  EXPECT_EQ(session.FindServer("localhost", "Demo", "pw"), nullptr);
  // The end deletes the connections and calls nothing.
  session.AddServer(session.NewServer("localhost", "Demo", "pw"));
  CZQStatusList status;
  status.AddMessage(1, 0);
  EXPECT_EQ(session.Terminate(status), 0);
  EXPECT_EQ(session.GetServerList().GetCount(), 0);
  EXPECT_EQ(status.GetCount(), 1);
}

TEST(SessionTest, Variables)
{
  TestServer server;
  ASSERT_TRUE(server.StartWithState(11, LoginFixture() + "form Notes\nfield 1 char Request ID\nfield 8 char Text\n"))
      << server.error();
  CZQSession session;
  CZQStatusList status;
  ASSERT_EQ(session.Initialize(status, 3, 1), 0);
  ASSERT_TRUE(session.SetServerPort("localhost", server.port(), 0));

  // Variable 5: the RPC program, back to the default.
  ZQControlStruct control;
  session.FillControl(control);
  ZQValueStruct program{};
  program.dataType = ZQDATA_TYPE_ULONG;
  program.u.ulongVal = 390621;
  ZQStatusList api{};
  ASSERT_EQ(ZQSetSessionVariable(&control, 5, &program, &api), 0);
  session.ResetRpcProgram();
  program = {};
  ASSERT_EQ(ZQGetSessionVariable(&control, 5, &program, &api), 0);
  EXPECT_EQ(program.u.ulongVal, 390600u);

  // 1956: the last count.
  int nCount = -1;
  EXPECT_TRUE(session.SetLastCount(42));
  EXPECT_TRUE(session.GetLastCount(nCount));
  EXPECT_EQ(nCount, 42);

  // 1957: the id of the entry created last in the session.
  CZQServer* pServer = session.GetServer("localhost", "Demo", "pw");
  ASSERT_NE(pServer, nullptr);
  ZQFieldValueStruct text{8, {}};
  text.value.dataType = ZQDATA_TYPE_CHAR;
  text.value.u.charVal = const_cast<char*>("note");
  ZQFieldValueList values{1, &text};
  ZQEntryIdType id = "";
  ASSERT_EQ(ZQCreateEntry(pServer->GetControl(), "Notes", &values, id, &api), 0);
  CGNString last;
  EXPECT_TRUE(session.GetLastEntryId(last));
  EXPECT_STREQ(last, id);
  EXPECT_STRNE(id, "");
  FreeZQStatusList(&api, FALSE);
  session.Terminate(status);
}

TEST(SessionTest, RestartMovesEveryConnection)
{
  TestServer server;
  ASSERT_TRUE(server.StartWithState(11, LoginFixture())) << server.error();
  CZQSession session;
  CZQStatusList status;
  ASSERT_EQ(session.Initialize(status, 3, 1), 0);
  ASSERT_TRUE(session.SetServerPort("localhost", server.port(), 0));
  CZQServer* pFirst = session.AddServer(session.NewServer("localhost", "Demo", "old"));
  CZQServer* pSecond = session.AddServer(session.NewServer("localhost", "Other", "pw"));
  // A setting of the old API session that a new one does not have.
  EXPECT_EQ(session.SetRequestOptionFlag(), 0);
  EXPECT_EQ(Configuration(session, 9), 1);

  EXPECT_EQ(session.Reinitialize(status, *pFirst, "new", server.port(), 0, 21, 0), 0);
  void* newHandle = session.GetSessionHandle();
  EXPECT_TRUE(IsLive(newHandle));
  EXPECT_EQ(Configuration(session, 9), 0);
  EXPECT_EQ(Configuration(session, 7), 21);
  EXPECT_STREQ(pFirst->GetPassword(), "new");
  EXPECT_STREQ(pSecond->GetPassword(), "pw");
  for (CZQServer* p : {pFirst, pSecond}) {
    EXPECT_EQ(p->GetSessionHandle(), newHandle);
    EXPECT_EQ(p->GetCacheId(), session.GetCacheId());
  }
  // The port was set again: the moved connection logs in.
  EXPECT_TRUE(pSecond->VerifyUser());
  session.Terminate(status);
}

}  // namespace zfcsessiontest

// Definition exports of a connection into local files against the stateful
// test server: the first line of a new file of form definitions, appending,
// what each export asks the server for, and a file that cannot be opened.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "zfcserver.h"
#include "zfcserverfixture.h"

namespace zfcexporttest {

class ExportTest : public ConnectedServerTest {
protected:
  void SetUp() override
  {
    char dir[MAX_PATH] = {};
    GetTempPathA(sizeof dir, dir);
    path_ = std::string(dir) + "zfcexport_" + std::to_string(GetCurrentProcessId()) + ".def";
    remove(path_.c_str());
  }
  void TearDown() override
  {
    remove(path_.c_str());
    ConnectedServerTest::TearDown();
  }
  std::string FileText() const
  {
    // Text mode, as the file is written.
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string path_;
};

const char kDefinitions[] =
    "export 2 Tickets begin form Tickets\\nend\\n\n"
    "export 3 Tickets begin view Tickets\\nend\\n\n"
    "export 103 Tickets begin views Tickets\\nend\\n\n";

TEST_F(ExportTest, EachKindWritesItsDefinitionIntoTheFile)
{
  ASSERT_NO_FATAL_FAILURE(Start(kDefinitions));
  const std::string header = "#&zqhost.example.com Demo\n";
  CZQStatusList status;
  CZQNameType form("Tickets");
  CGNString path(path_.c_str());
  static const struct {
    int kind;  // 0 form, 1 view, 2 view definitions
    bool bAppend;
    const char* logged;
    const char* fileAfter;  // after the header line when there is one
  } kCases[] = {
      {0, false, "items 2:Tickets tag  vui 1 lock 0 ", "begin form Tickets\nend\n"},
      {1, true, "items 3:Tickets tag Wide vui 1 lock 0 ",
       "begin form Tickets\nend\nbegin view Tickets\nend\n"},
      {2, true, "items 103:Tickets tag  vui 1 lock 0 ",
       "begin form Tickets\nend\nbegin view Tickets\nend\nbegin views Tickets\nend\n"},
      // Without append the file starts over; only the form export heads it.
      {2, false, "items 103:Tickets tag  vui 1 lock 0 ", "begin views Tickets\nend\n"},
      {0, true, "items 2:Tickets tag  vui 1 lock 0 ",
       "begin views Tickets\nend\nbegin form Tickets\nend\n"},
  };
  bool bHeaded = false;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.logged);
    bool bOk = c.kind == 0   ? pServer_->ExportDefinitionsToFile(form, path, status, c.bAppend)
               : c.kind == 1 ? pServer_->ExportViewToFile(form, CZQNameType("Wide"), path, status,
                                                          c.bAppend)
                             : pServer_->ExportViewDefinitionsToFile(form, path, status, c.bAppend);
    ASSERT_TRUE(bOk);
    EXPECT_EQ(server_.OutputLines("34 ").back(), c.logged);
    if (!c.bAppend)
      bHeaded = c.kind == 0;
    EXPECT_EQ(FileText(), (bHeaded ? header : "") + c.fileAfter);
  }
}

TEST_F(ExportTest, AFileThatCannotBeOpenedIsNamed)
{
  ASSERT_NO_FATAL_FAILURE(Start(std::string(kDefinitions) + "fail 34 8801 1\n"));
  CZQStatusList status;
  CZQNameType form("Tickets");
  // Refused by the server: its status.
  EXPECT_FALSE(pServer_->ExportDefinitionsToFile(form, CGNString(path_.c_str()), status, false));
  ASSERT_EQ(status.GetCount(), 1);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 8801);

  const std::string missing = path_ + ".d\\no\\such.def";
  int calls = server_.CallCount(34);
  EXPECT_FALSE(pServer_->ExportViewToFile(form, CZQNameType("Wide"), CGNString(missing.c_str()),
                                          status, true));
  ASSERT_EQ(status.GetCount(), 1);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), ZQERR_OPEN_FILE);
  EXPECT_EQ(status.GetItem(0)->GetMessageType(), ZQRETURN_ERROR);
  EXPECT_STREQ(status.GetItem(0)->GetAppendedText(), missing.c_str());
  EXPECT_EQ(server_.CallCount(34), calls);
}

}  // namespace zfcexporttest

// The read of a file kept on the server, behind file menus, against the
// stateful test server with parts of 100 bytes: the parts join into one
// text, an empty file gives no text, a missing one an error, and a part
// that promises more but carries nothing fails the read, keeping nothing.
// Support files pass unconverted only inside their own chunks' calls: the
// session converts again as soon as a transfer returns, failed or not.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "stateapi.h"
#include "zqapi.h"
#include "zqmenucall.h"
#include "zqsession.h"

namespace serverfilestest {

std::string Long() {
  std::string s;
  for (int i = 0; s.size() < 250; i++) s += "line " + std::to_string(i) + "\\n";
  return s;
}

class ServerFileTest : public StateApiTest {
 protected:
  void StartWith(const std::string &extra) {
    Start("partsize 100\nserverfile Big " + Long() + "\nserverfile Empty\n" + extra);
  }
  int Read(const char *name, char **text, Status *status) {
    ApiSession *session = GetSessionFromControl(&control_, status);
    return session ? GetServerFile(*session, &control_, name, text, status) : -1;
  }
};

TEST_F(ServerFileTest, PartsJoinIntoOneText) {
  StartWith("");
  std::string want = Long();
  for (size_t at; (at = want.find("\\n")) != std::string::npos;) want.replace(at, 2, "\n");
  static const struct {
    const char *name;
    int result;
    const char *text;  // null: no text
    int32_t message;
  } kCases[] = {
      {"Big", ZQRETURN_OK, "", 0},
      {"Empty", ZQRETURN_OK, nullptr, 0},
      {"Missing", ZQRETURN_ERROR, nullptr, 8808},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    Status status;
    char *text = reinterpret_cast<char *>(1);
    int before = server_.CallCount(45);
    EXPECT_EQ(Read(c.name, &text, &status), c.result);
    EXPECT_EQ(status.First(), c.message);
    if (c.text) {
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(std::string(text), want);
      EXPECT_EQ(server_.CallCount(45) - before, 3);
      ZQFree(text);
    } else {
      EXPECT_EQ(text, nullptr);
    }
  }
}

TEST_F(ServerFileTest, EmptyPartThatIsNotTheLastFailsTheRead) {
  StartWith("emptyfirstpart\n");
  Status status;
  char *text = nullptr;
  EXPECT_EQ(Read("Big", &text, &status), ZQRETURN_ERROR);
  EXPECT_EQ(status.First(), ZQERR_RPC_FAILED);
  EXPECT_EQ(text, nullptr);
}

TEST_F(ServerFileTest, RawTransfersLeaveConversionOn) {
  StartWith("supportfile 1 Link 0 3 abc\nfailchunk 1\n");
  ApiSession *session = GetSessionFromControl(&control_, nullptr);
  ASSERT_NE(session, nullptr);
  Status status;
  FILE *f = tmpfile();
  ASSERT_EQ(ZQGetSupportFile(&control_, 1, "Link", 0, 3, f, nullptr, &status), ZQRETURN_OK);
  EXPECT_FALSE(session->wire.noTextConversion);
  EXPECT_EQ(ZQSetSupportFile(&control_, 1, "Link", 0, 4, f, &status), ZQRETURN_ERROR);
  EXPECT_TRUE(status.Has(8808));
  EXPECT_FALSE(session->wire.noTextConversion);
  fclose(f);
}

}  // namespace serverfilestest

// Message texts by number: from a localized server in its ranges, from the
// program's string table otherwise (this test's own, in
// zfcmsgcat_test.rc), and the catalog as the status lists' text source.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zfcmsgcat.h"
#include "zfcserverfixture.h"
#include "zfcsession.h"

namespace zfcmsgcattest {

const char kServerTexts[] =
    "localized 0 150 Server text 150\n"
    "localized 0 2000 Server text 2000\n"
    "localized 0 92 Server text 92\n";

class MessageCatalogTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    CZQStatusList status;
    ASSERT_EQ(session_.Initialize(status, 3, 1), 0);
  }
  void TearDown() override
  {
    GetMessageCatalog().SetServer(nullptr);
    GetMessageCatalog().SetServerList(nullptr);
    CZQStatusList status;
    session_.Terminate(status);
  }
  // A logged-in connection to a server named alias on the port.
  CZQServer* Connect(const char* alias, TestServer& server)
  {
    EXPECT_TRUE(session_.SetServerPort(alias, server.port(), 0));
    CZQServer* pServer = session_.GetServer(alias, "Demo", "pw");
    EXPECT_TRUE(pServer && pServer->IsInformationLoaded());
    return pServer;
  }
  std::string Text(int nMessageNum)
  {
    CGNString text("sentinel");
    GetMessageTextByNumber(GetMessageCatalog(), text, nMessageNum);
    return static_cast<const char*>(text);
  }

  CZQSession session_;
};

TEST_F(MessageCatalogTest, WithoutServer)
{
  static const struct {
    int number;
    const char* text;
  } kCases[] = {{150, "Client text 150"}, {2000, "Client text 2000"}, {151, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(Text(c.number), c.text);
  }
  CZQServerList empty;
  GetMessageCatalog().SetServerList(&empty);
  EXPECT_EQ(Text(150), "Client text 150");
}

TEST_F(MessageCatalogTest, LocalizedPreferredServer)
{
  TestServer server;
  ASSERT_TRUE(server.StartWithState(11, LoginFixture() + kServerTexts)) << server.error();
  CZQServer* pServer = Connect("localhost", server);
  ASSERT_NE(pServer, nullptr);
  GetMessageCatalog().SetServer(pServer);
  static const struct {
    int number;
    const char* text;
    const char* request;  // what reached the server, or null
  } kCases[] = {
      {150, "Server text 150", "0 150"},
      // Outside the server's ranges: never asked.
      {2000, "Client text 2000", nullptr},
      // Connection failures are the API's to answer, without a call.
      {90, "Client text 90", nullptr},
      {91, "Client text 91", nullptr},
      {92, "Client text 92", nullptr},
      {93, "Client text 93", nullptr},
      {94, "Client text 94", nullptr},
      // A request the server has no text for.
      {151, "", "0 151"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.number);
    size_t before = server.OutputLines("99 ").size();
    EXPECT_EQ(Text(c.number), c.text);
    std::vector<std::string> asked = server.OutputLines("99 ");
    ASSERT_EQ(asked.size(), before + (c.request ? 1 : 0));
    if (c.request) {
      EXPECT_EQ(asked.back(), c.request);
    }
  }
  // The status lists take their texts from here.
  CZQStatusList status;
  status.AddMessage(150, 2);
  EXPECT_STREQ(status.GetItem(0)->GetMessageText(), "Server text 150");
}

TEST_F(MessageCatalogTest, ServerListAndUnlocalizedServers)
{
  TestServer plain, localized;
  ASSERT_TRUE(plain.StartWithState(11, LoginFixture() + "info 140 integer 0\n" + kServerTexts))
      << plain.error();
  ASSERT_TRUE(localized.StartWithState(11, LoginFixture() + kServerTexts)) << localized.error();
  CZQServer* pPlain = Connect("localhost", plain);
  CZQServer* pLocalized = Connect("127.0.0.1", localized);
  ASSERT_TRUE(pPlain && pLocalized);
  ASSERT_FALSE(pPlain->IsLocalizedServer());

  // The list's first localized connection is asked.
  GetMessageCatalog().SetServerList(&session_.GetServerList());
  EXPECT_EQ(Text(150), "Server text 150");
  EXPECT_EQ(localized.OutputLines("99 "), std::vector<std::string>{"0 150"});
  EXPECT_TRUE(plain.OutputLines("99 ").empty());

  // A preferred server that is not localized is not asked at all.
  GetMessageCatalog().SetServer(pPlain);
  EXPECT_EQ(Text(150), "Client text 150");
  EXPECT_TRUE(plain.OutputLines("99 ").empty());
}

}  // namespace zfcmsgcattest

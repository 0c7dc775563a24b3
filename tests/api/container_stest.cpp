// The container calls in the internal program, where the library heap
// counts its blocks: a get without a place for the owner objects gives back
// the owners the server sent all the same; and servers of protocols 10, 9
// and 8 keep containers alike, the older two getting the delete request
// without its option and the list request without its property list.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "convertclient.h"
#include "heapcheck.h"
#include "zqapi.h"

namespace containerstest {

using namespace convtest;

std::string HexWord(uint32_t w) {
  char b[9];
  snprintf(b, sizeof b, "%08x", w);
  return b;
}

std::string HexName(const std::string &name) {
  std::string s = HexWord(static_cast<uint32_t>(name.size()));
  char b[3];
  for (unsigned char c : name) {
    snprintf(b, sizeof b, "%02x", c);
    s += b;
  }
  while (s.size() % 8) s += "00";
  return s;
}

ZQContainerOwnerObj kOwners[3] = {{2, "Forms App"}, {3, "Guide"}, {0, ""}};

int CreateBox(Client &c, ZQStatusList *status) {
  ZQContainerOwnerObjList owners{3, kOwners};
  return ZQCreateContainer(&c.control, "Box", nullptr, nullptr, &owners, "Label", nullptr, 2, nullptr, 0, nullptr,
                           nullptr, nullptr, nullptr, status);
}

class ContainerHeapTest : public HeapTest {};

TEST_F(ContainerHeapTest, GetWithoutOwnerPlaceReleasesTheOwnersReceived) {
  for (unsigned version : {11u, 9u, 8u}) {
    SCOPED_TRACE(version);
    Client c;
    ASSERT_TRUE(c.Start(version)) << c.server.error();
    Status status;
    ASSERT_EQ(CreateBox(c, &status), ZQRETURN_OK) << status.First() << " " << c.server.ServerOutput();
    // The first get sets up what the session keeps for every later one.
    ZQContainerOwnerObjList owners{};
    ASSERT_EQ(ZQGetContainer(&c.control, "Box", nullptr, nullptr, nullptr, &owners, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_OK);
    EXPECT_EQ(owners.numItems, 3u);
    FreeZQContainerOwnerObjList(&owners, FALSE);
    long before = Live();
    uint32_t type = 0;
    ASSERT_EQ(ZQGetContainer(&c.control, "Box", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &type, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_OK);
    EXPECT_EQ(type, 2u);
    EXPECT_EQ(Live(), before) << "the owners sent unasked stayed";
  }
}

TEST(ContainerOlderServers, DeleteWithoutOptionAndListWithoutPropertiesBelow10) {
  for (unsigned version : {10u, 9u, 8u}) {
    SCOPED_TRACE(version);
    Client c;
    ASSERT_TRUE(c.Start(version)) << c.server.error();
    Status status;
    ASSERT_EQ(CreateBox(c, &status), ZQRETURN_OK) << status.First() << " " << c.server.ServerOutput();
    ZQPropStruct prop{};
    prop.prop = 90;
    prop.value.dataType = ZQDATA_TYPE_INTEGER;
    prop.value.u.intVal = 7;
    ZQPropList props{1, &prop};
    ZQContainerInfoList infos{};
    ASSERT_EQ(ZQGetListContainer(&c.control, 0, nullptr, 6, nullptr, &props, &infos, &status), ZQRETURN_OK)
        << status.First();
    ASSERT_EQ(infos.numItems, 1u);
    EXPECT_STREQ(infos.items[0].name, "Box");
    ASSERT_EQ(infos.items[0].ownerList.numItems, 3u);
    EXPECT_STREQ(infos.items[0].ownerList.items[1].ownerName, "Guide");
    FreeZQContainerInfoList(&infos, FALSE);

    ZQTextStringList labels{};
    ZQBooleanList exists{};
    ASSERT_EQ(ZQGetMultipleContainers(&c.control, 0, nullptr, nullptr, 0, nullptr, nullptr, &exists, nullptr, nullptr,
                                      nullptr, nullptr, &labels, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, &status),
              ZQRETURN_OK)
        << status.First();
    ASSERT_EQ(labels.numItems, 1u);
    EXPECT_STREQ(labels.items[0], "Label");
    FreeZQTextStringList(&labels, FALSE);
    FreeZQBooleanList(&exists, FALSE);

    ASSERT_EQ(ZQDeleteContainer(&c.control, "Box", 1, &status), ZQRETURN_OK) << status.First();
    // Time, no types, the selector, no owners, then the properties from 10.
    std::string list = HexWord(0) + HexWord(0) + HexWord(6) + HexWord(0);
    std::string deletion = HexName("Box");
    if (version >= 10) list += HexWord(1) + HexWord(90) + HexWord(ZQDATA_TYPE_INTEGER) + HexWord(7);
    if (version >= 10) deletion += HexWord(1);
    std::vector<std::string> calls = c.Calls(78);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(OlderBody(calls[0]), list);
    calls = c.Calls(77);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(OlderBody(calls[0]), deletion);
  }
}

}  // namespace containerstest

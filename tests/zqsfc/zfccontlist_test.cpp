// Lists of containers: the owning container list and the owned-pointer
// array delete what they hold exactly once (applications through their
// container base), and the container summaries against the stateful test
// server: sorted, loaded once unless forced, their request remembered.
#include <string>
#include <vector>

#include "zfcapp.h"
#include "zfccontainerfixture.h"
#include "zfccontlist.h"
#include "zfcownedarray.h"

namespace zfccontlisttest {

constexpr unsigned kProcListContainer = 78;

// Records its destruction by name.
std::vector<std::string> g_deleted;

class Counted : public CZQApplication {
public:
  explicit Counted(const char* pszName) { SetName(pszName); }
  ~Counted() override { g_deleted.push_back(GetName()); }
};

TEST(ContainerList, OwnsWhatItHolds)
{
  g_deleted.clear();
  {
    CZQContainerList list;
    EXPECT_FALSE(list.AddItem(nullptr));
    ASSERT_TRUE(list.AddItem(new Counted("a")));
    ASSERT_TRUE(list.AddItem(new Counted("c")));
    ASSERT_TRUE(list.InsertItem(1, new Counted("b")));
    // Refused insertions leave the object with the caller.
    Counted outside("out");
    EXPECT_FALSE(list.InsertItem(4, &outside));
    EXPECT_FALSE(list.InsertItem(-1, &outside));
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_STREQ(list.GetItem(1)->GetName(), "b");
    list.RemoveAt(3);
    list.RemoveAt(-1);
    EXPECT_TRUE(g_deleted.empty());
    list.RemoveAt(0);
    EXPECT_EQ(g_deleted, std::vector<std::string>{"a"});
    EXPECT_STREQ(list.GetItem(0)->GetName(), "b");
    list.Free();
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_TRUE(list.AddItem(new Counted("d")));
  }
  EXPECT_EQ(g_deleted, (std::vector<std::string>{"a", "b", "c", "out", "d"}));
}

TEST(OwnedPtrArray, RefusesWhenFullAndDeletesLastFirst)
{
  g_deleted.clear();
  {
    CZQOwnedPtrArray<CZQContainer> none(0);
    Counted refused("refused");
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(none.Add(&refused));
    EXPECT_EQ(none.GetAt(0), nullptr);
  }
  EXPECT_EQ(g_deleted, std::vector<std::string>{"refused"});
  g_deleted.clear();
  {
    CZQOwnedPtrArray<CZQContainer> two(2);
    EXPECT_FALSE(two.Add(nullptr));
    ASSERT_TRUE(two.Add(new Counted("first")));
    EXPECT_FALSE(two.IsEmpty());
    ASSERT_TRUE(two.Add(new Counted("second")));
    Counted third("third");
    EXPECT_FALSE(two.Add(&third));
    EXPECT_STREQ(two.GetAt(1)->GetName(), "second");
    EXPECT_EQ(two.GetAt(2), nullptr);
    EXPECT_EQ(two.GetAt(-1), nullptr);
  }
  EXPECT_EQ(g_deleted, (std::vector<std::string>{"third", "second", "first"}));
}

class ContainerInfoListTest : public ContainerServerTest {
protected:
  void Save(const char* pszName, uint32_t type, bool bOwned)
  {
    CZQContainer c;
    Fill(c, pszName);
    c.SetContainerType(type);
    if (!bOwned)
      c.SetOwnerKind(0);
    CZQStatusList status;
    ASSERT_TRUE(c.SaveToServer(*pServer_, status, true));
  }
};

TEST_F(ContainerInfoListTest, LoadsSummariesOnceUnlessForced)
{
  Start("fail 78 8999 3\n");
  Save("Zeta", 3, true);
  Save("Alpha", 3, false);
  Save("Other", 5, true);

  CZQContainerInfoList list(pServer_, 3, 0, nullptr);
  ASSERT_TRUE(list.Load(0, false));
  EXPECT_TRUE(list.IsLoaded());
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_STREQ(list.GetItem(0)->GetName(), "Alpha");
  EXPECT_STREQ(list.GetItem(0)->GetOwnerName(), "");
  EXPECT_STREQ(list.GetItem(1)->GetName(), "Zeta");
  EXPECT_STREQ(list.GetItem(1)->GetOwnerName(), "Form1");
  EXPECT_EQ(list.GetItem(1)->GetType(), 3u);
  EXPECT_EQ(list.GetItem(1)->GetSecondType(), 3u);
  EXPECT_EQ(list.Find("Zeta", true), 1);
  EXPECT_EQ(list.Find("zeta", true), -1);
  EXPECT_EQ(list.Find("Nothing", false), -1);

  // Loaded: no second request unless forced.
  ASSERT_TRUE(list.Load(0, false));
  EXPECT_EQ(server_.CallCount(kProcListContainer), 1);
  ASSERT_TRUE(list.Load(0, true));
  EXPECT_EQ(server_.CallCount(kProcListContainer), 2);

  // The third request is refused: the server connection's list holds why.
  EXPECT_FALSE(list.Load(0, true));
  EXPECT_TRUE(HasMessage(pServer_->GetStatusList(), 8999));

  // Copies keep the request and the items.
  CZQContainerInfoList copy(list);
  EXPECT_EQ(copy.GetCount(), 2);
  EXPECT_TRUE(copy.IsQuery(pServer_->GetServerName(), 3, 0, nullptr));

  // Without a server nothing is asked.
  list.Reset(nullptr, 3, 0, nullptr);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_FALSE(list.IsLoaded());
  EXPECT_FALSE(list.Load(0, true));
  EXPECT_EQ(server_.CallCount(kProcListContainer), 3);
}

TEST_F(ContainerInfoListTest, RemembersTheRequest)
{
  Start("");
  ZQContainerOwnerObjList owners{};
  int32_t two[] = {2, 3};
  ZQContainerTypeList types{2, two};
  CZQContainerInfoList several(pServer_, types, 0, nullptr);
  CZQContainerInfoList one(pServer_, 2, 1, &owners);
  const char* pszServer = pServer_->GetServerName();
  static const struct {
    const char* server;
    uint32_t type, attributes;
    bool owners, expected;
  } kCases[] = {
      {nullptr, 2, 1, true, true}, {nullptr, 3, 1, true, false},    {nullptr, 2, 0, true, false},
      {nullptr, 2, 1, false, false}, {"elsewhere", 2, 1, true, false},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::to_string(k.type) + " " + std::to_string(k.attributes));
    EXPECT_EQ(one.IsQuery(k.server ? k.server : pszServer, k.type, k.attributes, k.owners ? &owners : nullptr),
              k.expected);
  }
  // A list of several types answers no single-type request.
  EXPECT_FALSE(several.IsQuery(pszServer, 2, 0, nullptr));
  CZQContainerInfoList none;
  EXPECT_FALSE(none.IsQuery(pszServer, 0, 0, nullptr));
}

}  // namespace zfccontlisttest

// The entry cache reads windows of 100 entries from the stateful test
// server: the calls a walk makes, what each position gives, the status it
// hands on, and the memory check before each window. And the workflow
// lock's key limit.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "osinfo.h"
#include "zfcentcache.h"
#include "zfcserverfixture.h"
#include "zfcsession.h"

namespace zfcentcachetest {

constexpr int kEntries = 250;

std::string Id(int n)
{
  char id[16];
  snprintf(id, sizeof id, "%015d", n);
  return id;
}

uint32_t g_freePageFile = 0;

void LowMemory(OSMemoryStatus& status)
{
  status.availPageFile = g_freePageFile;
}

class EntryCacheTest : public ::testing::Test {
protected:
  void Start(const std::string& extra = "")
  {
    std::string fixture = LoginFixture() + extra +
                          "form Tickets\nfield 1 char Request ID\nfield 8 char Name\n"
                          "field 1000 integer Rank\ngenerate " + std::to_string(kEntries) + "\n";
    ASSERT_TRUE(server_.StartWithState(11, fixture)) << server_.error();
    CZQStatusList status;
    ASSERT_EQ(session_.Initialize(status, 3, 1), 0);
    ASSERT_TRUE(session_.SetServerPort("localhost", server_.port(), 0));
    pServer_ = session_.GetServer("localhost", "Demo", "pw");
    ASSERT_NE(pServer_, nullptr);
    for (int n = 1; n <= kEntries; ++n) {
      std::string id = Id(n);
      ZQEntryIdType one;
      snprintf(one, sizeof one, "%s", id.c_str());
      ZQEntryIdList list{1, &one};
      ids_.Add(list, n);
    }
  }
  void TearDown() override
  {
    CZQEntryCache::SetMemoryProbe(nullptr);
    CZQStatusList status;
    session_.Terminate(status);
  }
  // The name of the entry at the position, or "" when the read fails.
  std::string NameAt(CZQEntryCache& cache, int nPosition)
  {
    CZQFieldValueList values;
    CZQStatusList status;
    if (!cache.GetEntry(nPosition, values, status))
      return "";
    for (int i = 0; i < values.GetCount(); ++i)
      if (values.GetItem(i)->GetFieldId() == 8)
        return values.GetItem(i)->GetValue().GetCharValue();
    return "?";
  }

  TestServer server_;
  CZQSession session_;
  CZQServer* pServer_ = nullptr;
  CZQEntryIdList ids_;
  CZQInternalIdList allFields_;
};

TEST_F(EntryCacheTest, WindowsOfAHundred)
{
  Start();
  static const struct {
    const char* name;
    std::vector<int> positions;
    std::vector<std::string> calls;  // the ids each call asks for
  } kWalks[] = {
      {"in order", {}, {"100", "100", "50"}},  // every position, 0 to 249
      {"150 then 99", {150, 99}, {"100", "100"}},
      {"within one window", {0, 99, 50}, {"100"}},
      {"back and forth", {0, 100, 0, 249}, {"100", "100", "100", "50"}},
  };
  for (const auto& w : kWalks) {
    SCOPED_TRACE(w.name);
    CZQEntryCache cache(pServer_, CZQNameType("Tickets"), &ids_, &allFields_);
    size_t before = server_.OutputLines("67 ids ").size();
    std::vector<int> positions = w.positions;
    if (positions.empty())
      for (int i = 0; i < kEntries; ++i)
        positions.push_back(i);
    for (int p : positions)
      EXPECT_EQ(NameAt(cache, p), "Name " + std::to_string(p + 1)) << p;
    std::vector<std::string> calls = server_.OutputLines("67 ids ");
    EXPECT_EQ(std::vector<std::string>(calls.begin() + long(before), calls.end()), w.calls);
  }
}

TEST_F(EntryCacheTest, PositionsOutOfRangeCallNothing)
{
  Start();
  CZQEntryCache cache(pServer_, CZQNameType("Tickets"), &ids_, &allFields_);
  for (int p : {kEntries, kEntries + 1, -1}) {
    SCOPED_TRACE(p);
    CZQFieldValueList values;
    CZQStatusList status;
    status.AddMessage(1, 0);
    EXPECT_FALSE(cache.GetEntry(p, values, status));
    EXPECT_EQ(status.GetCount(), 1);
  }
  EXPECT_EQ(server_.CallCount(67), 0);
  CZQEntryCache empty;
  CZQFieldValueList values;
  CZQStatusList status;
  EXPECT_FALSE(empty.GetEntry(0, values, status));
}

TEST_F(EntryCacheTest, StatusOfTheWindow)
{
  Start("warn 67 60\n");
  CZQInternalIdList nameOnly;
  CZQInternalId name(8);
  nameOnly.Add(&name);
  static const struct {
    const char* name;
    bool allFields;
    bool kept60;
  } kCases[] = {{"every field", true, false}, {"named fields", false, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CZQEntryCache cache(pServer_, CZQNameType("Tickets"), &ids_, c.allFields ? &allFields_ : &nameOnly);
    CZQFieldValueList values;
    CZQStatusList status;
    EXPECT_TRUE(cache.GetEntry(3, values, status));
    EXPECT_EQ(status.GetCount(), c.kept60 ? 1 : 0);
    EXPECT_EQ(values.GetCount(), c.allFields ? 3 : 1);
  }
}

TEST_F(EntryCacheTest, MissingEntryAndServerError)
{
  Start("fail 67 8999 2\n");
  ZQEntryIdType gone = "000000000000999";
  ZQEntryIdList list{1, &gone};
  ids_.InsertAt(1, list, 0);
  CZQEntryCache cache(pServer_, CZQNameType("Tickets"), &ids_, &allFields_);
  EXPECT_EQ(NameAt(cache, 0), "Name 1");
  EXPECT_EQ(NameAt(cache, 1), "");  // no such entry
  EXPECT_EQ(NameAt(cache, 2), "Name 2");
  // The second window's call fails: its error reaches the caller.
  CZQFieldValueList values;
  CZQStatusList status;
  EXPECT_FALSE(cache.GetEntry(150, values, status));
  ASSERT_GT(status.GetCount(), 0);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 8999);
  EXPECT_EQ(values.GetCount(), 0);
}

TEST_F(EntryCacheTest, MemoryCheckBeforeEachWindow)
{
  Start();
  static const struct {
    const char* name;
    uint32_t freePageFile;
    bool read;
  } kCases[] = {
      {"below 4,000,000 bytes", 3999999, false},
      {"4,000,000 bytes", 4000000, true},
      // 2 GB and more is plenty, though it reads negative as a signed word.
      {"2 GB", 0x80000000u, true},
      {"4 GB less one", 0xFFFFFFFFu, true},
  };
  CZQEntryCache::SetMemoryProbe(LowMemory);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    g_freePageFile = c.freePageFile;
    CZQEntryCache cache(pServer_, CZQNameType("Tickets"), &ids_, &allFields_);
    int before = server_.CallCount(67);
    CZQFieldValueList values;
    CZQStatusList status;
    EXPECT_EQ(cache.GetEntry(0, values, status), c.read);
    EXPECT_EQ(server_.CallCount(67) - before, c.read ? 1 : 0);
    if (!c.read) {
      ASSERT_EQ(status.GetCount(), 1);
      EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 1894);
      EXPECT_EQ(status.GetItem(0)->GetMessageType(), 2);
    }
  }
}

TEST(WorkFlowLockTest, KeyOfAtMostThirtyBytes)
{
  static const struct {
    const char* key;
    const char* kept;
  } kCases[] = {
      {nullptr, ""},
      {"short", "short"},
      {"0123456789012345678901234567890123456789", "012345678901234567890123456789"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kept);
    CZQWorkFlowLock lock;
    lock.SetLockType(2);
    lock.SetLockKey(c.key);
    EXPECT_STREQ(lock.GetLockKey(), c.kept);
    CZQWorkFlowLock copy(*lock.GetZQWorkflowLockStruct());
    EXPECT_EQ(copy.GetLockType(), 2);
    EXPECT_STREQ(copy.GetLockKey(), c.kept);
    lock.Clear();
    EXPECT_EQ(lock.GetLockType(), 0);
    EXPECT_STREQ(lock.GetLockKey(), "");
  }
}

}  // namespace zfcentcachetest

// Qualification trees and sort lists of the foundation classes drive a
// search through the exported API against the stateful test server: a
// tree of AND, LIKE and a comparison with a descending sort, a request-id
// condition over five entries, and an IN over a value set each return the
// fixture's entries in order.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "../api/statescript.h"
#include "../server/test_server.h"
#include "zfcentlst.h"
#include "zfclocalepin.h"
#include "zfcqual.h"
#include "zfcsort.h"
#include "zqapi.h"

namespace zfcqualservertest {

std::string Id(int n)
{
  char id[16];
  snprintf(id, sizeof id, "%015d", n);
  return id;
}

// Entry n has the name "a<n>" for even n, else "b<n>", and the rank n * 7 % 20.
int Rank(int n) { return n * 7 % 20; }

std::string Fixture()
{
  std::string f = "form Sorted\nfield 1 char Request ID\nfield 8 char Name\nfield 1000 integer Rank\n";
  for (int n = 1; n <= 20; ++n)
    f += "entry\n8 " + std::string(n % 2 ? "b" : "a") + std::to_string(n) + "\n1000 " +
         std::to_string(Rank(n)) + "\n";
  return f;
}

struct Status : ZQStatusList {
  Status() : ZQStatusList{} {}
  ~Status() { FreeZQStatusList(this, 0); }
  int32_t First() const { return numItems ? items[0].messageNum : 0; }
};

CZQFieldValueOrArith Field(ZQInternalId id)
{
  CZQFieldValueOrArith f;
  f.SetField(id);
  return f;
}

class QualServerTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    setlocale(LC_ALL, "C");
    PinClientLocale();
    ASSERT_TRUE(server_.StartWithState(11, Fixture(), SessionScript())) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
  }
  void TearDown() override
  {
    if (control_.sessionId)
      ZQTermination(&control_, &status_);
  }

  // The ids the search returns, in order.
  std::vector<std::string> Search(CZQQualifier& q, CZQSortList& sort)
  {
    ZQSortList apiSort{};
    EXPECT_TRUE(sort.Export(&apiSort));
    ZQEntryListList list{};
    uint32_t matches = 0;
    std::vector<std::string> ids;
    int rc = ZQGetListEntry(&control_, "Sorted", q.GetZQQualifierStruct(), nullptr, &apiSort, 0, 0, 0,
                            &list, &matches, &status_);
    EXPECT_EQ(rc, 0) << status_.First();
    CZQEntryListList entries;
    entries.Assign(list);
    for (int i = 0; i < entries.GetCount(); ++i) {
      CGNString text;
      entries.GetItem(i)->GetEntryId().ToText(text);
      ids.push_back(static_cast<const char*>(text));
    }
    EXPECT_EQ(matches, ids.size());
    FreeZQEntryListList(&list, 0);
    return ids;
  }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
};

TEST_F(QualServerTest, TreeAndSortList)
{
  // Name LIKE "a%" AND rank > 5, highest rank first.
  CZQFieldValueOrArith pattern, five;
  pattern.SetEmptyValue()->SetChar("a%");
  five.SetEmptyValue()->SetInteger(5);
  CZQRelOp like, greater;
  like.SetLike(Field(8), pattern);
  greater.SetGreater(Field(1000), five);
  CZQQualifier a, b, q;
  a.SetRelOp(like);
  b.SetRelOp(greater);
  q.SetAnd(a, b);
  CZQSortList sort;
  CZQSortStruct byRank(1000, ZQSORT_DESCENDING);
  sort.Add(&byRank);

  std::vector<int> want;
  for (int n = 2; n <= 20; n += 2)
    if (Rank(n) > 5)
      want.push_back(n);
  std::sort(want.begin(), want.end(), [](int x, int y) { return Rank(x) > Rank(y); });
  std::vector<std::string> wantIds;
  for (int n : want)
    wantIds.push_back(Id(n));
  EXPECT_EQ(Search(q, sort), wantIds);

  // The same tree read back from its encoded text searches the same.
  CGNString text;
  ASSERT_TRUE(q.ToText(text));
  const char* p = text;
  CZQQualifier read;
  ASSERT_TRUE(read.ParseText(&p, nullptr));
  EXPECT_EQ(Search(read, sort), wantIds);
}

TEST_F(QualServerTest, RequestIdsAndValueSet)
{
  CZQEntryListList entries;
  for (int n : {17, 3, 12, 5, 9}) {
    ZQEntryIdType id = {};
    snprintf(id, sizeof id, "%s", Id(n).c_str());
    ZQEntryIdList ids{1, &id};
    CZQEntryListItem item;
    item.SetEntryId(ids);
    entries.Add(item);
  }
  CZQQualifier q;
  ASSERT_EQ(q.SetRequestIdEqualsAny(entries), 5);
  CZQSortList sort;
  CZQSortStruct byId(1, ZQSORT_ASCENDING);
  sort.Add(&byId);
  std::vector<std::string> want = {Id(3), Id(5), Id(9), Id(12), Id(17)};
  EXPECT_EQ(Search(q, sort), want);

  // Rank IN (0, 1, 14), by rank descending then id.
  CZQValueList set;
  for (int r : {0, 1, 14}) {
    CZQValueStruct v;
    v.SetInteger(r);
    set.Add(v);
  }
  CZQFieldValueOrArith in;
  in.SetValueSet(set);
  CZQRelOp op;
  op.SetIn(Field(1000), in);
  CZQQualifier inQ;
  inQ.SetRelOp(op);
  CZQSortList byRank;
  CZQSortStruct rankDown(1000, ZQSORT_DESCENDING);
  byRank.Add(&rankDown);
  byRank.Add(&byId);
  std::vector<std::string> wantIn;
  for (int r : {14, 1, 0})
    for (int n = 1; n <= 20; ++n)
      if (Rank(n) == r)
        wantIn.push_back(Id(n));
  EXPECT_EQ(Search(inQ, byRank), wantIn);
}

}  // namespace zfcqualservertest

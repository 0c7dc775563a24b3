// Summary lists: ordered insertion (an equal name goes before), the search
// that passes over flagged records, the stable sort, the removal at bad
// indexes, the object lists' summary copies, and the ownership of a pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zfcsumlist.h"

namespace {

CZQEscalSummaryStruct Summary(const char* pszName, uint32_t tag = 0, bool bSkip = false)
{
  CZQEscalSummaryStruct s;
  s.SetName(pszName);
  s.SetNumbers(tag, 0, 0);
  s.SetSearchSkipped(bSkip);
  return s;
}

// The names with each record's tag: "beta/2".
std::vector<std::string> Names(CZQSummaryRecordList& list)
{
  std::vector<std::string> v;
  for (int i = 0; i < list.GetCount(); ++i) {
    ZQSummaryRecord r;
    list.GetSummary(i)->Export(&r);
    v.push_back(std::string(r.name) + "/" + std::to_string(r.firstNumber));
  }
  return v;
}

TEST(SummaryRecordList, AddSortedPutsAnEqualNameFirst)
{
  CZQEscalationSummaryList list;
  for (auto s : {Summary("beta", 1), Summary("alpha", 1), Summary("gamma", 1), Summary("beta", 2)})
    ASSERT_TRUE(list.AddSorted(s, false));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"alpha/1", "beta/2", "beta/1", "gamma/1"}));
}

TEST(SummaryRecordList, FindFromPassesFlaggedRecords)
{
  CZQFilterSummaryList list;
  for (auto s : {Summary("a"), Summary("b", 0, true), Summary("c"), Summary("b")})
    list.Add(&s);
  static const struct {
    const char* name;
    int start;
    bool exact;
    bool found;
    int index;
  } kCases[] = {
      {"b", 0, true, true, 3},   // the flagged b at 1 is passed over
      {"b", 3, false, true, 3},
      {"a", 1, true, false, -1},
      {"c", 4, true, false, -1},  // start past the end
      {"c", -5, true, true, 2},
      {nullptr, 0, true, false, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name ? c.name : "(null)") + " from " + std::to_string(c.start));
    int index = -1;
    EXPECT_EQ(list.FindFrom(c.name, index, c.start, c.exact), c.found);
    EXPECT_EQ(index, c.index);
  }
  // Containment consults no flag.
  EXPECT_TRUE(list.ContainsName("b"));
  EXPECT_FALSE(list.ContainsName("B"));
  EXPECT_FALSE(list.ContainsName(nullptr));
}

TEST(SummaryRecordList, SortByNameIsStable)
{
  CZQSchemaSummaryList list;
  for (auto s : {Summary("gamma", 1), Summary("beta", 1), Summary("alpha", 1), Summary("beta", 2),
                 Summary("alpha", 2)})
    list.Add(&s);
  list.SortByName();
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"alpha/1", "alpha/2", "beta/1", "beta/2", "gamma/1"}));
}

TEST(SummaryRecordList, NamesAreComparedAsStoredNames)
{
  // A name over 254 bytes is stored cut; a search with the long text finds it.
  std::string longName(300, 'x');
  CZQMenuSummaryList list;
  auto s = Summary(longName.c_str());
  list.Add(&s);
  int index = -1;
  EXPECT_TRUE(list.FindFrom(longName.c_str(), index, 0, true));
}

TEST(EscalSummaryStruct, TimesAreKeptByKind)
{
  ZQEscalationTimeStruct interval{};
  interval.escalationTmType = 1;
  interval.u.interval = 600;
  ZQEscalationTimeStruct other{};
  other.escalationTmType = 7;
  other.u.date.monthday = 3;
  other.u.date.hourmask = 5;

  CZQEscalSummaryStruct s;
  ASSERT_TRUE(s.SetEscalationTime(&interval));
  EXPECT_EQ(s.GetEscalationTime()->escalationTmType, 1u);
  EXPECT_EQ(s.GetEscalationTime()->u.interval, 600);
  ASSERT_TRUE(s.SetEscalationTime(&other));
  EXPECT_EQ(s.GetEscalationTime()->escalationTmType, 2u);
  EXPECT_EQ(s.GetEscalationTime()->u.date.hourmask, 5);

  // Copies own their own time record.
  CZQEscalSummaryStruct copy(s);
  ASSERT_NE(copy.GetEscalationTime(), s.GetEscalationTime());
  EXPECT_TRUE(copy == s);
  s.SetEscalationTime(nullptr);
  EXPECT_EQ(copy.GetEscalationTime()->u.date.monthday, 3);
  EXPECT_FALSE(copy == s);
}

TEST(ObjectSummaryList, OrderSearchAndRemoval)
{
  CZQGuideSummaryList list;
  for (const char* n : {"beta", "alpha", "gamma", "beta"}) {
    CZQContainer c;
    c.SetName(n);
    c.SetLabel(n == std::string("beta") && list.GetCount() ? "second" : "first");
    ASSERT_TRUE(list.AddSorted(c, false));
  }
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_STREQ(list.GetItem(0)->GetName(), "alpha");
  EXPECT_STREQ(list.GetItem(1)->GetLabel(), "second");
  int index = -1;
  EXPECT_TRUE(list.FindFrom("gamma", index, 0, true));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(list.FindFrom("gamma", index, 4, true));
  // A container whose second flag is set is passed over.
  list.GetItem(3)->SetSecondFlag(true);
  EXPECT_FALSE(list.FindFrom("gamma", index, 0, true));
  for (int bad : {-1, 4}) {
    list.RemoveAt(bad);
    EXPECT_EQ(list.GetCount(), 4);
  }
  list.RemoveAt(0);
  EXPECT_STREQ(list.GetItem(0)->GetName(), "beta");
  list.DeleteAll();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(ObjectSummaryList, FreeLeavesTheObjects)
{
  CZQGuideSummaryList owner, view;
  CZQContainer c;
  c.SetName("guide");
  ASSERT_TRUE(owner.AddCopy(c));
  ASSERT_TRUE(view.AddItem(owner.GetItem(0)));
  view.Free();
  EXPECT_EQ(view.GetCount(), 0);
  EXPECT_STREQ(owner.GetItem(0)->GetName(), "guide");
  owner.DeleteAll();
}

TEST(ObjectSummaryList, PackingListsAndWebServicesAreSummaryCopies)
{
  CZQPackingList pack;
  pack.SetName("pack");
  pack.SetLabel("Label");
  pack.SetDescription("Text");
  CZQNameList lists[CZQPackingList::kContentLists];
  CZQNameType form("Form A");
  lists[CZQPackingList::kForms].Add(&form);
  ASSERT_TRUE(pack.SetContents(lists));
  CZQPackSummaryList packs;
  ASSERT_TRUE(packs.AddSorted(pack, true));
  CZQPackingList* pCopy = packs.GetItem(0);
  EXPECT_STREQ(pCopy->GetName(), "pack");
  EXPECT_STREQ(pCopy->GetLabel(), "Label");
  EXPECT_STREQ(pCopy->GetDescription(), "Text");
  EXPECT_EQ(pCopy->GetReferenceList().GetCount(), 0);
  packs.DeleteAll();

  // A web service copy takes the source's first owner only, and none when
  // the source has none.
  CZQWebService owned, unowned;
  owned.SetName("ws");
  CZQNameList owners;
  CZQNameType a("Form A"), b("Form B");
  owners.Add(&a);
  owners.Add(&b);
  owned.SetOwnerNames(owners);
  unowned.SetName("bare");
  CZQWebServiceSummaryList services;
  ASSERT_TRUE(services.AddCopy(owned));
  ASSERT_TRUE(services.AddCopy(unowned));
  ASSERT_EQ(services.GetItem(0)->GetOwnerCount(), 1);
  EXPECT_STREQ(services.GetItem(0)->GetOwnerName(0), "Form A");
  EXPECT_EQ(services.GetItem(1)->GetOwnerCount(), 0);
  services.DeleteAll();
}

TEST(ServerSummaries, PairsShareTheirItems)
{
  // The view list of each pair holds the owner's items; ending the set
  // deletes each item once (the heap check would see a second delete).
  auto* p = new CZQServerSummaries();
  auto s = Summary("form");
  ASSERT_TRUE(p->forms.Add(&s));
  p->formsView.AddNoCopy(p->forms.GetItemAt(0));
  CZQContainer guide;
  guide.SetName("guide");
  ASSERT_TRUE(p->filterGuides.AddCopy(guide));
  p->filterGuidesView.AddItem(p->filterGuides.GetItem(0));
  delete p;
}

}  // namespace

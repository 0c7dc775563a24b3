// Summary lists: ordered insertion (an equal name goes before), the search
// that passes over flagged records of either layout, the stable sort, the
// removal at bad indexes, the object lists' summary copies, and the
// ownership of a pair.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zfcsumlist.h"

namespace zfcsumlisttest {

// A record of either layout, tagged through its first number, and the flag
// byte of its layout that is not the search flag.
template <class Item>
struct Layout;

template <>
struct Layout<CZQEscalSummaryStruct> {
  static void SetTag(CZQEscalSummaryStruct& s, uint32_t tag) { s.SetNumbers(tag, 0, 0); }
  static uint32_t Tag(const CZQEscalSummaryStruct& s)
  {
    ZQSummaryRecord r;
    s.Export(&r);
    return r.firstNumber;
  }
  static void SetOtherFlag(CZQEscalSummaryStruct& s) { s.SetSecondFlag(true); }
};

template <>
struct Layout<CZQDefinitionSummaryStruct> {
  static void SetTag(CZQDefinitionSummaryStruct& s, uint32_t tag) { s.SetNumbers(tag, 0, 0, 0); }
  static uint32_t Tag(const CZQDefinitionSummaryStruct& s)
  {
    ZQDefinitionSummaryRecord r;
    s.Export(&r);
    return r.firstNumber;
  }
  static void SetOtherFlag(CZQDefinitionSummaryStruct& s) { s.SetFirstFlag(true); }
};

// The record lists' operations, run over every record list: the escalation
// list holds the escalation layout, the others the second layout.
template <class List>
class SummaryRecordList : public ::testing::Test {
protected:
  using Item = typename List::ItemType;

  static Item Summary(const char* pszName, uint32_t tag = 0, bool bSkip = false, bool bOtherFlag = false)
  {
    Item s;
    s.SetName(pszName);
    Layout<Item>::SetTag(s, tag);
    s.SetSearchSkipped(bSkip);
    if (bOtherFlag)
      Layout<Item>::SetOtherFlag(s);
    return s;
  }

  // The names with each record's tag: "beta/2".
  static std::vector<std::string> Names(List& list)
  {
    std::vector<std::string> v;
    for (int i = 0; i < list.GetCount(); ++i)
      v.push_back(std::string(list.GetSummary(i)->GetName()) + "/" +
                  std::to_string(Layout<Item>::Tag(*list.GetSummary(i))));
    return v;
  }
};

using RecordLists = ::testing::Types<CZQSchemaSummaryList, CZQFilterSummaryList, CZQActLinkSummaryList,
                                     CZQEscalationSummaryList, CZQMenuSummaryList>;
TYPED_TEST_SUITE(SummaryRecordList, RecordLists);

TYPED_TEST(SummaryRecordList, AddSortedPutsAnEqualNameFirst)
{
  TypeParam list;
  for (auto s : {this->Summary("beta", 1), this->Summary("alpha", 1), this->Summary("gamma", 1),
                 this->Summary("beta", 2)})
    ASSERT_TRUE(list.AddSorted(s, false));
  EXPECT_EQ(this->Names(list), (std::vector<std::string>{"alpha/1", "beta/2", "beta/1", "gamma/1"}));
}

TYPED_TEST(SummaryRecordList, FindFromPassesFlaggedRecords)
{
  TypeParam list;
  // c carries the layout's other flag byte, which hides nothing.
  for (auto s : {this->Summary("a"), this->Summary("b", 0, true), this->Summary("c", 0, false, true),
                 this->Summary("b")})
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

TYPED_TEST(SummaryRecordList, SortByNameIsStable)
{
  TypeParam list;
  for (auto s : {this->Summary("gamma", 1), this->Summary("beta", 1), this->Summary("alpha", 1),
                 this->Summary("beta", 2), this->Summary("alpha", 2)})
    list.Add(&s);
  list.SortByName();
  EXPECT_EQ(this->Names(list),
            (std::vector<std::string>{"alpha/1", "alpha/2", "beta/1", "beta/2", "gamma/1"}));
}

TYPED_TEST(SummaryRecordList, NamesAreComparedAsStoredNames)
{
  // A name over 254 bytes is stored cut; a search with the long text finds it.
  std::string longName(300, 'x');
  TypeParam list;
  auto s = this->Summary(longName.c_str());
  list.Add(&s);
  int index = -1;
  EXPECT_TRUE(list.FindFrom(longName.c_str(), index, 0, true));
}

TEST(DefinitionSummaryStruct, ExportsItsRecordAndCopiesBothFlags)
{
  CZQDefinitionSummaryStruct s;
  s.SetName("Form A");
  s.SetNumbers(1, 2, 3, 4);
  s.SetSecondName("second");
  s.SetFirstFlag(true);
  s.SetSearchSkipped(true);
  ZQDefinitionSummaryRecord r;
  memset(&r, 0x5a, sizeof r);
  ASSERT_TRUE(s.Export(&r));
  EXPECT_STREQ(r.name, "Form A");
  EXPECT_EQ(r.firstNumber, 1u);
  EXPECT_EQ(r.secondNumber, 2u);
  EXPECT_EQ(r.thirdNumber, 3u);
  EXPECT_STREQ(r.secondName, "second");
  EXPECT_EQ(r.fourthNumber, 4u);
  EXPECT_FALSE(s.Export(nullptr));

  std::unique_ptr<CZQListItemStruct> pClone(s.Clone(&s));
  auto& copy = static_cast<CZQDefinitionSummaryStruct&>(*pClone);
  EXPECT_TRUE(copy == s);
  EXPECT_TRUE(copy.GetFirstFlag());
  EXPECT_TRUE(copy.IsSearchSkipped());
  copy.SetNumbers(1, 2, 3, 5);
  EXPECT_FALSE(copy == s);
  // A default item for no source, and no equality across layouts.
  std::unique_ptr<CZQListItemStruct> pEmpty(s.Clone(nullptr));
  EXPECT_STREQ(static_cast<CZQDefinitionSummaryStruct&>(*pEmpty).GetName(), "");
  EXPECT_FALSE(s == CZQEscalSummaryStruct());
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
  CZQDefinitionSummaryStruct s;
  s.SetName("form");
  ASSERT_TRUE(p->forms.Add(&s));
  p->formsView.AddNoCopy(p->forms.GetItemAt(0));
  CZQContainer guide;
  guide.SetName("guide");
  ASSERT_TRUE(p->filterGuides.AddCopy(guide));
  p->filterGuidesView.AddItem(p->filterGuides.GetItem(0));
  delete p;
}

}  // namespace zfcsumlisttest

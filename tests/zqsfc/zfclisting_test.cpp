// Definition listings of a connection against the stateful test server,
// counting calls in its log: the all-forms caches of workflow names (a form
// name never uses them), the active links of several forms merged, the
// macro query's exact text and its rows, form selections by server version,
// the reload when the include-hidden flag changes, field ids, and the full
// definitions of several active links and containers in one call.
#include "zfcserverfixture.h"

#include <string>
#include <vector>

#include "zfcactlink.h"
#include "zfccontainerfixture.h"
#include "zfccontlist.h"

namespace zfclistingtest {

constexpr unsigned kProcListSchema = 11, kProcListField = 15, kProcListSQL = 59;
constexpr unsigned kProcListFilter = 25, kProcListActiveLink = 42, kProcListEscalation = 52;
constexpr unsigned kProcMultipleActiveLinks = 82, kProcMultipleContainers = 85;

std::vector<std::string> Names(CZQNameList& list)
{
  std::vector<std::string> v;
  for (int i = 0; i < list.GetCount(); ++i)
    v.push_back(list.GetItem(i)->GetName());
  return v;
}

class ListingTest : public ConnectedServerTest {};

TEST_F(ListingTest, WorkflowNamesCacheOnlyTheAllFormsListing)
{
  static const struct {
    const char* word;
    unsigned proc;
    bool (CZQServer::*list)(CZQNameList&, const char*, ZQTimestamp, bool);
  } kCases[] = {
      {"activelink", kProcListActiveLink, &CZQServer::GetListActiveLink},
      {"filter", kProcListFilter, &CZQServer::GetListFilter},
      {"escalation", kProcListEscalation, &CZQServer::GetListEscalation},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    std::string w = c.word;
    Start(w + " beta FormA\n" + w + " alpha FormB\n" + w + " gamma FormA\n");
    CZQNameList names;
    ASSERT_TRUE((pServer_->*c.list)(names, nullptr, 0, false));
    EXPECT_EQ(Names(names), (std::vector<std::string>{"alpha", "beta", "gamma"}));
    EXPECT_EQ(server_.CallCount(c.proc), 1);

    // The cache answers; a form name always asks and fills nothing.
    CZQNameList again;
    ASSERT_TRUE((pServer_->*c.list)(again, "", 0, false));
    EXPECT_EQ(Names(again), Names(names));
    EXPECT_EQ(server_.CallCount(c.proc), 1);
    ASSERT_TRUE((pServer_->*c.list)(names, "FormA", 0, false));
    EXPECT_EQ(Names(names), (std::vector<std::string>{"beta", "gamma"}));
    ASSERT_TRUE((pServer_->*c.list)(names, "FormA", 0, false));
    EXPECT_EQ(server_.CallCount(c.proc), 3);
    ASSERT_TRUE((pServer_->*c.list)(names, nullptr, 0, false));
    EXPECT_EQ(names.GetCount(), 3);
    EXPECT_EQ(server_.CallCount(c.proc), 3);
    ASSERT_TRUE((pServer_->*c.list)(names, nullptr, 0, true));
    EXPECT_EQ(server_.CallCount(c.proc), 4);
    TearDown();
    server_.Stop();
  }
}

TEST_F(ListingTest, FailedListingKeepsTheCache)
{
  Start("activelink one FormA\nfail 42 8800 2\n");
  CZQNameList names;
  ASSERT_TRUE(pServer_->GetListActiveLink(names, nullptr, 0, false));
  EXPECT_FALSE(pServer_->GetListActiveLink(names, nullptr, 0, true));
  ASSERT_GT(pServer_->GetStatusList().GetCount(), 0);
  EXPECT_EQ(pServer_->GetStatusList().GetItem(0)->GetMessageNum(), 8800);
  ASSERT_TRUE(pServer_->GetListActiveLink(names, nullptr, 0, false));
  EXPECT_EQ(Names(names), std::vector<std::string>{"one"});
  EXPECT_EQ(server_.CallCount(kProcListActiveLink), 2);
}

TEST_F(ListingTest, ActiveLinksOfSeveralFormsEachOnce)
{
  Start("activelink X FormA FormB\nactivelink Y FormB\nactivelink W FormA\n");
  CZQNameList forms, names;
  CZQNameType a("FormA"), b("FormB");
  forms.Add(&a);
  forms.Add(&b);
  ASSERT_TRUE(pServer_->GetListActiveLinkForForms(names, forms, 0, false));
  EXPECT_EQ(Names(names), (std::vector<std::string>{"W", "X", "Y"}));
  EXPECT_EQ(server_.CallCount(kProcListActiveLink), 2);
  CZQNameList none;
  ASSERT_TRUE(pServer_->GetListActiveLinkForForms(names, none, 0, false));
  EXPECT_EQ(names.GetCount(), 0);
  // The all-forms cache was neither read nor filled.
  ASSERT_TRUE(pServer_->GetListActiveLink(names, nullptr, 0, false));
  EXPECT_EQ(server_.CallCount(kProcListActiveLink), 3);
}

TEST_F(ListingTest, MacroActiveLinksFromTheExactQuery)
{
  // The third row is hostile: an integer where a name belongs.
  Start("sqlrow 4 zeta\nsqlrow 4 alpha\nsqlrow 2 7\n");
  ZQNameList names{};
  ASSERT_TRUE(pServer_->GetListMacroActiveLinks(names));
  ASSERT_EQ(names.numItems, 3u);
  EXPECT_STREQ(names.items[0], "zeta");  // the query's order
  EXPECT_STREQ(names.items[1], "alpha");
  EXPECT_STREQ(names.items[2], "");
  FreeZQNameList(&names, false);
  EXPECT_EQ(server_.OutputLines("59 max 0 count 1 "),
            std::vector<std::string>{"select DISTINCT al.name from actlink al, actlink_macro ame "
                                     "where al.actlinkId = ame.actlinkId ORDER BY al.name"});
}

TEST_F(ListingTest, MacroNamesFollowTheRowsNotTheCount)
{
  // Hostile: a match count below and above the rows that came.
  for (const char* count : {"1", "9", "0"}) {
    SCOPED_TRACE(count);
    Start(std::string("sqlrow 4 a\nsqlrow 4 b\nsqlrow 4 c\nsqlcount ") + count + "\n");
    ZQNameList names{};
    ASSERT_TRUE(pServer_->GetListMacroActiveLinks(names));
    ASSERT_EQ(names.numItems, 3u);
    EXPECT_STREQ(names.items[2], "c");
    FreeZQNameList(&names, false);
    TearDown();
    server_.Stop();
  }
}

TEST_F(ListingTest, MacroActiveLinksRefusedOnWarningsAndFlatFiles)
{
  static const struct {
    const char* fixture;
    int calls;
  } kCases[] = {
      {"sqlrow 4 a\nwarn 59 66\n", 1},
      {"sqlrow 4 a\ninfo 1 char Flat File\n", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fixture);
    Start(c.fixture);
    ZQNameList names{5, nullptr};
    EXPECT_FALSE(pServer_->GetListMacroActiveLinks(names));
    EXPECT_EQ(names.numItems, 0u);
    EXPECT_EQ(server_.CallCount(kProcListSQL), c.calls);
    TearDown();
    server_.Stop();
  }
}

TEST_F(ListingTest, HelpTextsOnePerName)
{
  static const struct {
    const char* localized;
    std::vector<std::string> texts;
    int serverCalls;
  } kCases[] = {
      {"localized 3 AL1 Local one\n", {"Local one", "Server two", ""}, 1},
      // An empty localized text takes the server's when that was fetched,
      // and is empty when every name was localized.
      {"localized 3 AL1\nlocalized 3 AL2 Local two\n", {"Server one", "Local two", ""}, 1},
      {"localized 3 AL1\nlocalized 3 AL2 Local two\nlocalized 3 AL3 Three\n",
       {"", "Local two", "Three"}, 0},
      {"localized 3 AL1 a\nlocalized 3 AL2 b\nlocalized 3 AL3 c\n", {"a", "b", "c"}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.localized);
    Start(std::string("activelink AL1 FormA help=Server one\nactivelink AL2 FormA help=Server two\n") +
          c.localized);
    CGNStringList names, texts;
    for (const char* n : {"AL1", "AL2", "AL3"})
      names.AddItem(n);
    texts.AddItem("stale");
    CZQStatusList status;
    ASSERT_TRUE(pServer_->GetActiveLinkHelpTexts(names, texts, status));
    std::vector<std::string> got;
    for (int i = 0; i < texts.GetCount(); ++i)
      got.push_back(static_cast<const char*>(*texts.GetItem(i)));
    EXPECT_EQ(got, c.texts);
    EXPECT_EQ(server_.CallCount(82), c.serverCalls);
    TearDown();
    server_.Stop();
  }
}

const char kKinds[] =
    "form Regular\nkind 1\nform Joined\nkind 2\nform Display\nkind 6\nform Vendor\nkind 8\n"
    "form Viewed\nkind 3\nform Another\n";

TEST_F(ListingTest, UnreadableFormsLeaveTheSelection)
{
  // A warning on the form's definition counts as unreadable, only when both
  // flags ask for the check.
  Start(std::string(kKinds) + "form Hidden Away\nformwarn 53\n");
  CZQError error;
  CZQNameList names;
  ASSERT_TRUE(pServer_->GetListSchema(names, 0, error, false, true, false, 0, true));
  EXPECT_EQ(Names(names), (std::vector<std::string>{"Another", "Hidden Away", "Regular"}));
  ASSERT_TRUE(pServer_->GetListSchema(names, 0, error, false, true, true, 0, true));
  EXPECT_EQ(Names(names), (std::vector<std::string>{"Another", "Regular"}));
}

TEST_F(ListingTest, SelectionsByServerVersion)
{
  static const struct {
    const char* version;
    int selection;
    std::vector<std::string> names;
    std::vector<std::string> types;
  } kCases[] = {
      {"5.1", 0, {"Another", "Regular"}, {"1"}},
      {"5.1", 6, {"Another", "Display", "Joined", "Regular", "Vendor", "Viewed"}, {"1", "2", "8", "3", "6"}},
      {"4.6.1", 6, {"Another", "Display", "Joined", "Regular"}, {"1", "2", "6"}},
      {"4.6.1", 2, {}, {}},
      {"4.6.1", 3, {}, {}},
      {"3.2", 5, {}, {}},
      {"5.1", 7, {}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.version) + " selection " + std::to_string(c.selection));
    std::string kinds = kKinds;
    Start(kinds.append("info 4 char ").append(c.version).append("\n"));
    CZQNameList names;
    CZQNameType stale("stale");
    names.Add(&stale);
    CZQError error;
    ASSERT_TRUE(pServer_->GetListSchema(names, c.selection, error, false, false, false, 0, false));
    EXPECT_EQ(Names(names), c.names);
    EXPECT_EQ(server_.OutputLines("11 type "), c.types);
    TearDown();
    server_.Stop();
  }
}

TEST_F(ListingTest, ChangedIncludeHiddenFlagReloads)
{
  Start(std::string(kKinds) + "info 4 char 5.1\n");
  CZQError error;
  CZQNameList names, aliases;
  ASSERT_TRUE(pServer_->GetListSchemaWithAlias(names, 0, "", aliases, error, false, false, false,
                                               0, false));
  ASSERT_EQ(names.GetCount(), aliases.GetCount());
  int loads = server_.CallCount(101);
  EXPECT_EQ(loads, 5);
  // The caches answer while the flag is the same.
  ASSERT_TRUE(pServer_->GetListSchema(names, 0, error, false, false, false, 0, false));
  EXPECT_EQ(server_.CallCount(kProcListSchema), 0);
  ASSERT_TRUE(pServer_->GetListSchema(names, 4, error, true, false, false, 0, false));
  EXPECT_EQ(server_.OutputLines("11 type "),
            (std::vector<std::string>{"1025", "1026", "1032", "1027"}));
  ASSERT_TRUE(pServer_->GetListSchemaWithAlias(names, 0, "", aliases, error, true, false, false,
                                               0, false));
  EXPECT_EQ(server_.CallCount(101), loads + 5);
}

TEST_F(ListingTest, FailureReachesTheErrorObject)
{
  struct CountingError : CZQError {
    int Report() override { return ++nReports; }
    int nReports = 0;
  };
  Start(std::string(kKinds) + "fail 11 8801\n");
  CountingError error;
  CZQNameList names;
  EXPECT_FALSE(pServer_->GetListSchema(names, 0, error, false, false, false, 0, false));
  EXPECT_EQ(error.nReports, 1);
  ASSERT_NE(error.GetStatusList(), nullptr);
  ASSERT_GT(error.GetStatusList()->GetCount(), 0);
  EXPECT_EQ(error.GetStatusList()->GetItem(0)->GetMessageNum(), 8801);
  EXPECT_FALSE(pServer_->GetListAllSchemas(names, error, false));
  EXPECT_EQ(error.nReports, 2);
}

TEST_F(ListingTest, AllFormsSortedAndFieldIds)
{
  Start(std::string(kKinds) + "form Fields\nfield 1 char\nfield 8 char\nfield 536870913 integer\n");
  CZQError error;
  CZQNameList names;
  ASSERT_TRUE(pServer_->GetListAllSchemas(names, error, true));
  EXPECT_EQ(names.GetCount(), 7);
  EXPECT_STREQ(names.GetItem(0)->GetName(), "Another");
  EXPECT_EQ(server_.OutputLines("11 type "), std::vector<std::string>{"1024"});

  CZQInternalIdList ids;
  EXPECT_FALSE(pServer_->GetListField(CZQNameType(""), ids, 1, 0));
  EXPECT_EQ(server_.CallCount(kProcListField), 0);
  ASSERT_TRUE(pServer_->GetListField(CZQNameType("Fields"), ids, 1, 0));
  EXPECT_EQ(ids.GetCount(), 3);
  EXPECT_FALSE(pServer_->GetListField(CZQNameType("Nowhere"), ids, 1, 0));
  EXPECT_EQ(ids.GetCount(), 0);
}

TEST_F(ListingTest, ContainerSummariesCachedOnlyForOwnerType1)
{
  static const struct {
    uint32_t ownerType;
    int calls;  // of three requests, the last with refresh
  } kCases[] = {{1, 2}, {2, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.ownerType);
    Start("");
    ZQContainerOwnerObj owner{};
    owner.type = c.ownerType;
    if (c.ownerType == 2)  // an owner of type 2 is a named form
      snprintf(owner.ownerName, sizeof owner.ownerName, "FormA");
    ZQContainerOwnerObjList owners{1, &owner};
    CZQContainerInfoList list;
    ASSERT_TRUE(pServer_->GetListContainerCached(list, 1, 0, &owners, 0, false));
    ASSERT_TRUE(pServer_->GetListContainerCached(list, 1, 0, &owners, 0, false));
    EXPECT_TRUE(list.IsQuery(pServer_->GetServerName(), 1, 0, &owners));
    // Another type is another request.
    CZQContainerInfoList other;
    ASSERT_TRUE(pServer_->GetListContainerCached(other, 2, 0, &owners, 0, false));
    ASSERT_TRUE(pServer_->GetListContainerCached(list, 1, 0, &owners, 0, true));
    EXPECT_EQ(server_.CallCount(78), c.calls + 1);
    TearDown();
    server_.Stop();
  }
}

TEST_F(ListingTest, ActiveLinkDefinitionsLeaveOutUnknownNames)
{
  Start("activelink beta FormA FormB order=7 help=Beta help\nactivelink alpha FormC order=3\n");
  CZQNameList asked;
  for (const char* psz : {"beta", "missing", "alpha"}) {
    CZQNameType name(psz);
    asked.Add(&name);
  }
  CZQActiveLinkList links;
  links.AddItem(new CZQActiveLink("stale"));
  bool bAllocFailed = true;
  ASSERT_TRUE(pServer_->GetMultipleActiveLinks(asked, links, bAllocFailed, 0));
  EXPECT_FALSE(bAllocFailed);
  EXPECT_EQ(server_.CallCount(kProcMultipleActiveLinks), 1);
  ASSERT_EQ(links.GetCount(), 2);
  CZQActiveLink& beta = *links.GetItem(0);
  EXPECT_STREQ(beta.GetName(), "beta");
  EXPECT_STREQ(beta.GetStoredName(), "beta");
  EXPECT_EQ(beta.GetOrder(), 7u);
  EXPECT_EQ(beta.GetEnable(), 1u);
  EXPECT_STREQ(static_cast<const char*>(beta.GetHelpText()), "Beta help");
  CZQActiveLink& alpha = *links.GetItem(1);
  EXPECT_STREQ(alpha.GetName(), "alpha");
  EXPECT_EQ(alpha.GetOrder(), 3u);
  EXPECT_STREQ(static_cast<const char*>(alpha.GetHelpText()), "");
}

TEST_F(ListingTest, ActiveLinkDefinitionsFailOnErrorsAndWarnings)
{
  static const struct {
    const char* fixture;
    int type;     // of the first status entry
    int message;
  } kCases[] = {
      {"fail 82 8800\n", ZQRETURN_ERROR, 8800},
      {"warn 82 8801\n", ZQRETURN_WARNING, 8801},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fixture);
    Start(std::string("activelink one FormA\n") + c.fixture);
    CZQNameList asked;
    CZQNameType name("one");
    asked.Add(&name);
    CZQActiveLinkList links;
    links.AddItem(new CZQActiveLink("kept"));
    bool bAllocFailed = true;
    EXPECT_FALSE(pServer_->GetMultipleActiveLinks(asked, links, bAllocFailed, 0));
    EXPECT_FALSE(bAllocFailed);
    // A failed call leaves the caller's list as it was.
    ASSERT_EQ(links.GetCount(), 1);
    EXPECT_STREQ(links.GetItem(0)->GetName(), "kept");
    ASSERT_GT(pServer_->GetStatusList().GetCount(), 0);
    EXPECT_EQ(pServer_->GetStatusList().GetItem(0)->GetMessageType(), c.type);
    EXPECT_EQ(pServer_->GetStatusList().GetItem(0)->GetMessageNum(), c.message);
    TearDown();
    server_.Stop();
  }
}

class ContainerListingTest : public ContainerServerTest {
protected:
  // Two saved containers of type 1.
  void StartWithBoxes()
  {
    Start("");
    for (const char* psz : {"Box1", "Box2"}) {
      CZQContainer c;
      Fill(c, psz);
      CZQStatusList status;
      ASSERT_TRUE(c.SaveToServer(*pServer_, status, true)) << psz;
    }
  }
};

TEST_F(ContainerListingTest, FullDefinitionsInServerOrder)
{
  StartWithBoxes();
  CZQNameList asked;
  for (const char* psz : {"Box2", "Box1"}) {
    CZQNameType name(psz);
    asked.Add(&name);
  }
  int32_t type = 1;
  ZQContainerTypeList types{1, &type};
  ZQReferenceTypeList allRefs{};
  CZQContainerList containers;
  ZQTimestampList stamps{};
  CZQStatusList status;
  ASSERT_TRUE(pServer_->GetMultipleContainers(asked, &types, 0, &allRefs, containers, stamps, status));
  EXPECT_EQ(server_.CallCount(kProcMultipleContainers), 1);
  EXPECT_EQ(stamps.numItems, 2u);
  ASSERT_EQ(containers.GetCount(), 2);
  EXPECT_STREQ(containers.GetItem(0)->GetName(), "Box2");
  CZQContainer& box = *containers.GetItem(1);
  EXPECT_STREQ(box.GetName(), "Box1");
  EXPECT_STREQ(box.GetStoredName(), "Box1");
  EXPECT_TRUE(box.IsLoaded());
  EXPECT_STREQ(box.GetLabel(), "Label");
  EXPECT_STREQ(box.GetDescription(), "Description");
  EXPECT_EQ(box.GetContainerType(), 1u);
  ASSERT_EQ(box.GetOwnerCount(), 2);
  EXPECT_STREQ(box.GetOwnerName(1), "Form2");
  EXPECT_EQ(box.GetPermissionList().GetCount(), 2);
  ASSERT_EQ(box.GetReferenceList().GetCount(), 2);
  EXPECT_STREQ(box.GetReferenceList().GetItem(0)->GetObjectName(), "Form1");
  FreeZQTimestampList(&stamps, FALSE);

  // A refused call gives false and its status in the caller's list.
  TearDown();
  server_.Stop();
  Start("fail 85 8800\n");
  CZQContainerList none;
  ZQTimestampList noStamps{};
  EXPECT_FALSE(pServer_->GetMultipleContainers(asked, &types, 0, &allRefs, none, noStamps, status));
  EXPECT_EQ(none.GetCount(), 0);
  ASSERT_GT(status.GetCount(), 0);
  EXPECT_EQ(status.GetItem(0)->GetMessageType(), ZQRETURN_ERROR);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 8800);
  FreeZQTimestampList(&noStamps, FALSE);
}

TEST_F(ContainerListingTest, LabelsOfASummaryList)
{
  StartWithBoxes();
  CZQContainerInfoList summaries;
  ASSERT_TRUE(pServer_->GetListContainerCached(summaries, 1, 0, nullptr, 0, false));
  ASSERT_EQ(summaries.GetCount(), 2);
  ZQTextStringList labels{}, descriptions{};
  ZQTimestampList stamps{};
  CZQStatusList status;
  ASSERT_TRUE(pServer_->GetContainerLabels(summaries, labels, descriptions, stamps, status));
  EXPECT_EQ(server_.CallCount(kProcMultipleContainers), 1);
  ASSERT_EQ(labels.numItems, 2u);
  ASSERT_EQ(descriptions.numItems, 2u);
  EXPECT_EQ(stamps.numItems, 2u);
  EXPECT_STREQ(labels.items[1], "Label");
  EXPECT_STREQ(descriptions.items[0], "Description");
  FreeZQTextStringList(&labels, FALSE);
  FreeZQTextStringList(&descriptions, FALSE);
  FreeZQTimestampList(&stamps, FALSE);
}

}  // namespace zfclistingtest

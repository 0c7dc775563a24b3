// The player's operations against the stateful test server: what a search
// sends (sort options, maximum, result fields, the chunk call), the
// no-match rules, and requests deleted, modified and created without a
// window.
#include "macroopstest.h"

#include "../services/csalfixture.h"
#include "csfldinst.h"
#include "csmacadapter.h"
#include "csschema.h"
#include "zfcactlink.h"
#include "zfcsort.h"

namespace csmacopstest {

CZQSortList SortOn(ZQInternalId id, uint32_t order)
{
  ZQSortStruct item{id, order};
  ZQSortList list{1, &item};
  CZQSortList sort;
  sort.Assign(list);
  return sort;
}

TEST_F(MacroOpsTest, SortOptionsOfMode2ServeTheNextSearchOnly) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  player_->SetSortOptions("Ops", "localhost", SortOn(8, 2), 2);
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  player_->SetSortOptions("Ops", "localhost", SortOn(7, 1), 1);
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  // Another form's options leave the searches of this one alone.
  player_->SetSortOptions("Other", "localhost", SortOn(7, 2), 1);
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  EXPECT_EQ(Searches(), (std::vector<std::string>{
                            "first 0 max 0 sort 8:2 fields 8:80",
                            "first 0 max 0 sort fields 8:80",
                            "first 0 max 0 sort 7:1 fields 8:80",
                            "first 0 max 0 sort 7:1 fields 8:80",
                            "first 0 max 0 sort fields 8:80",
                        }));
  EXPECT_EQ(player_->GetMatchCount(), 3);
}

TEST_F(MacroOpsTest, MaximumFromThePreferences) {
  static const struct {
    const char* limit;
    const char* max;
    const char* expected;
  } kCases[] = {
      {"1", "50", "first 0 max 50 sort fields 8:80"},
      {"0", "50", "first 0 max 0 sort fields 8:80"},
  };
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  std::vector<std::string> expected;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.limit);
    Prefs().LimitItemsReturn = c.limit;
    Prefs().MaxInQuery = c.max;
    ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
    expected.push_back(c.expected);
  }
  EXPECT_EQ(Searches(), expected);
}

TEST_F(MacroOpsTest, ResultFieldsAndTheChunkCall) {
  static const struct {
    const char* form;
    const char* view;
    bool field8;
    const char* expected;
  } kCases[] = {
      {"Ops", "", true, "first 0 max 0 sort fields 8:80"},
      {"NoEight", "", false, "first 0 max 0 sort fields 1:80"},
      {"Extra", "vuiprop 536870912 216 536870913\n", true, "first 0 max 0 sort fields 8:80 536870913:1"},
      {"Listed", "vuiprop 536870912 216 8\n", true, "first 0 max 0 sort fields 8:80"},
      {"Chunks", "vuiprop 536870912 5005 int:2\n", true, "first 0 max 2 sort fields 8:80"},
  };
  std::string fixture;
  for (const auto& c : kCases)
    fixture += OpsFixture(c.view, c.field8, c.form);
  ASSERT_NO_FATAL_FAILURE(StartOps(fixture));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    ASSERT_TRUE(player_->OpenSchema(c.form, "localhost", status_)) << StatusText();
    ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
    EXPECT_EQ(Searches(c.form), std::vector<std::string>{c.expected});
  }
}

TEST_F(MacroOpsTest, NoMatches) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  values_.AddItem(CZQInternalId(536870913), CGNString("none such"));
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  ASSERT_EQ(player_->GetMatchCount(), 0);

  // The standard warning, and an empty results window.
  EXPECT_TRUE(player_->OpenEntryList(0));
  EXPECT_EQ(host_->shown, std::vector<std::string>{"1200/1 "});
  EXPECT_EQ(host_->opened, std::vector<std::string>{"results Ops 0"});

  // The macro's own message; with show-empty-list off nothing opens; with
  // fail-on-no-match the step fails.
  CZQStatusList own;
  own.AddMessage(9999, 2);
  player_->SetNoMatchStatus(*own.GetItem(0));
  player_->SetShowEmptyList(false);
  host_->shown.clear();
  host_->opened.clear();
  EXPECT_TRUE(player_->OpenEntryList(0));
  EXPECT_TRUE(player_->OpenDisplayModify(false));
  EXPECT_EQ(host_->shown, (std::vector<std::string>{"9999/2 ", "9999/2 "}));
  EXPECT_TRUE(host_->opened.empty());
  player_->SetFailOnNoMatch(true);
  EXPECT_FALSE(player_->OpenEntryList(0));

  // A saved message numbered 0 shows nothing.
  CZQStatusList silent;
  silent.AddMessage(0, 2);
  player_->SetNoMatchStatus(*silent.GetItem(0));
  host_->shown.clear();
  EXPECT_TRUE(player_->OpenDisplayModify(true));
  EXPECT_TRUE(host_->shown.empty());
}

TEST_F(MacroOpsTest, OnQuerySeesTheValuesAndChangesTheSearch) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  // On Query, when the note asked for is "a": Set Fields puts "c" in it.
  auto link = NewFormLink("Retarget", "Ops", 1, 1024);
  CZQQualifier when;
  const char* pszWhen = "4\\1\\1\\536870913\\2\\4\\1\\a\\";
  ASSERT_TRUE(when.ParseText(&pszWhen, &status_)) << StatusText();
  link->SetQualifier(when);
  CZQActionStruct set = SetFieldsAction(536870913, "c");
  link->GetIfActions().Add(&set);
  CZQServer& server = *host_->GetWorkspace()->GetServer("localhost");
  ASSERT_TRUE(link->SaveToServer(server, true)) << StatusText();
  ASSERT_TRUE(player_->GetWorkingSchema()->GetActiveLinkEngine()->LoadActiveLinks(server, "Ops", status_))
      << StatusText();

  // The request found is the one the fields hold after the workflow; the
  // query values become those.
  static const struct {
    const char* asked;
    const char* searched;
    int entry;
  } kCases[] = {
      {"a", "c", 3},
      {"b", "b", 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.asked);
    values_ = CFieldIdTextList();
    values_.AddItem(CZQInternalId(536870913), CGNString(c.asked));
    ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
    ASSERT_EQ(player_->GetMatchCount(), 1);
    CZQEntryId found;
    ASSERT_TRUE(player_->GetMatchEntryId(0, found));
    CGNString id;
    found.ToText(id);
    EXPECT_EQ(std::string(id), "00000000000000" + std::to_string(c.entry));
    EXPECT_EQ(std::string(values_.Format()), std::string("\x01" "536870913=") + c.searched + "\x01");
  }
}

TEST_F(MacroOpsTest, WindowsOnTheMatches) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  // Without a form or a query nothing opens, and the message names the
  // missing step.
  CCSMacroPlayer bare(host_.get(), false, false);
  EXPECT_FALSE(bare.OpenEntryList(0));
  EXPECT_FALSE(bare.DeleteMatches(status_));
  EXPECT_FALSE(bare.ShowStatusHistory());
  ASSERT_EQ(status_.GetCount(), 1);
  EXPECT_STREQ(status_.GetItem(0)->GetMessageText(), "This step needs a Set-schema step before it.");
  status_.RemoveAll(true);
  ASSERT_TRUE(bare.OpenSchema("Ops", "localhost", status_)) << StatusText();
  EXPECT_FALSE(bare.OpenDisplayModify(false));
  EXPECT_FALSE(bare.DeleteMatches(status_));
  ASSERT_EQ(status_.GetCount(), 1);
  EXPECT_STREQ(status_.GetItem(0)->GetMessageText(), "This step needs a Query step before it.");
  EXPECT_EQ(host_->shown, (std::vector<std::string>{"25913/2 ", "25913/2 "}));
  EXPECT_TRUE(host_->opened.empty());
  status_.RemoveAll(true);
  host_->shown.clear();

  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  EXPECT_TRUE(player_->OpenEntryList(5));
  EXPECT_TRUE(player_->OpenDisplayModify(false));
  EXPECT_TRUE(player_->OpenDisplayModify(true));
  EXPECT_EQ(host_->opened, (std::vector<std::string>{"results Ops 3", "display Ops 3", "modify Ops 3"}));
  EXPECT_STREQ(player_->GetWorkingSchema()->GetOperation(), "SET");
}

TEST_F(MacroOpsTest, DeleteStopsAtTheFirstFailure) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture() + "fail 4 8807 2\n"));
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  EXPECT_FALSE(player_->DeleteMatches(status_));
  EXPECT_EQ(player_->GetMatchCount(), 3);
  ASSERT_EQ(status_.GetCount(), 1);
  EXPECT_EQ(status_.GetItem(0)->GetMessageNum(), 8807);
  // The third was not tried.
  EXPECT_EQ(server_.CallCount(4), 2);

  // All deleted: the list is emptied.
  status_.RemoveAll(true);
  CCSMacroPlayer again(host_.get(), false, false);
  ASSERT_TRUE(again.OpenSchema("Ops", "localhost", status_)) << StatusText();
  CFieldIdTextList none;
  CGNString noText;
  again.SetQueryValues(&none);
  again.SetQueryText(&noText);
  ASSERT_TRUE(again.RunQuery(status_)) << StatusText();
  ASSERT_GT(again.GetMatchCount(), 0);
  EXPECT_TRUE(again.DeleteMatches(status_)) << StatusText();
  EXPECT_EQ(again.GetMatchCount(), 0);
}

TEST_F(MacroOpsTest, ModifyAllStopsAtTheThirdFailure) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture() + "entry\n7 0\n536870913 zeta\nfail 2 8807 3\n"));
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  ASSERT_EQ(player_->GetMatchCount(), 4);
  CZQEntryId third;
  ASSERT_TRUE(player_->GetMatchEntryId(2, third));
  CGNString thirdText;
  third.ToText(thirdText);
  CFieldIdTextList changes;
  changes.AddItem(CZQInternalId(536870913), CGNString("changed"));
  EXPECT_FALSE(player_->ModifyMatches(changes, status_));
  EXPECT_STREQ(player_->GetWorkingSchema()->GetOperation(), "SET ALL");
  ASSERT_EQ(status_.GetCount(), 2);
  EXPECT_EQ(status_.GetItem(0)->GetMessageNum(), 8807);
  EXPECT_EQ(status_.GetItem(1)->GetMessageNum(), 1549);
  EXPECT_EQ(std::string(status_.GetItem(1)->GetMessageText()),
            "Modify All operation failed during operation on request with ID " + std::string(thirdText) + ".");
  // The first two were sent and stay; the fourth was never tried.
  EXPECT_EQ(server_.CallCount(2), 3);
  EXPECT_EQ(server_.OutputLines("2 fields ").size(), 3u);
  status_.RemoveAll(true);
  values_.AddItem(CZQInternalId(536870913), CGNString("zeta"));
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  EXPECT_EQ(player_->GetMatchCount(), 1);
}

TEST_F(MacroOpsTest, SubmitMapsSelectionNumbers) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  static const struct {
    const char* given;
    const char* set;
  } kCases[] = {
      {"2", "Fixed"},
      {"0", "New"},
      {"9", "9"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.given);
    CFieldIdTextList values;
    values.AddItem(CZQInternalId(7), CGNString(c.given));
    values.AddItem(CZQInternalId(536870913), CGNString("new"));
    values.AddItem(CZQInternalId(424242), CGNString("no such field"));
    CZQEntryId id;
    status_.RemoveAll(true);
    const bool bCreated = player_->SubmitEntry("localhost", "Ops", values, status_, id);
    CGNString text;
    player_->GetWorkingSchema()->FindFieldInstance(7)->GetValueText(text);
    EXPECT_STREQ(text, c.set);
    if (std::string(c.set) != "9") {
      EXPECT_TRUE(bCreated) << StatusText();
      EXPECT_STREQ(player_->GetWorkingSchema()->GetOperation(), "CREATE");
    }
  }
}

TEST_F(MacroOpsTest, SubmitOpensTheFormItNames) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture() + OpsFixture("", true, "Other")));
  CFieldIdTextList values;
  values.AddItem(CZQInternalId(536870913), CGNString("elsewhere"));
  CZQEntryId id;
  ASSERT_TRUE(player_->SubmitEntry("localhost", "Other", values, status_, id)) << StatusText();
  EXPECT_STREQ(player_->GetWorkingSchema()->GetSchemaName().GetName(), "Other");
  // The new request is in Other, not in Ops.
  CFieldIdTextList query;
  query.AddItem(CZQInternalId(536870913), CGNString("elsewhere"));
  player_->SetQueryValues(&query);
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  EXPECT_EQ(player_->GetMatchCount(), 1);
  ASSERT_TRUE(player_->OpenSchema("Ops", "localhost", status_)) << StatusText();
  query = CFieldIdTextList();
  query.AddItem(CZQInternalId(536870913), CGNString("elsewhere"));
  ASSERT_TRUE(player_->RunQuery(status_)) << StatusText();
  EXPECT_EQ(player_->GetMatchCount(), 0);
}

TEST_F(MacroOpsTest, WindowlessAdapter) {
  ASSERT_NO_FATAL_FAILURE(StartOps(OpsFixture()));
  CCSMacroSchemaAdapter adapter(host_.get(), "Given", "elsewhere");
  adapter.SetSchema(player_->GetWorkingSchema());
  // The form object's names, not those given.
  EXPECT_STREQ(adapter.GetFormName(), "Ops");
  EXPECT_STREQ(adapter.GetServerName(), "localhost");
  EXPECT_EQ(adapter.GetSchema(), player_->GetWorkingSchema());
  EXPECT_EQ(adapter.GetActiveLinkEngine(), player_->GetWorkingSchema()->GetActiveLinkEngine());
  EXPECT_EQ(adapter.GetWindowMode(), 0);
  EXPECT_TRUE(adapter.ShowStatusHistory());
  // Window operations do nothing.
  int x = -1, y = -1, w = -1, h = -1;
  adapter.SetWindowPosition(1, 2, 3, 4);
  EXPECT_FALSE(adapter.GetWindowPosition(x, y, w, h));
  EXPECT_EQ(x, -1);
  adapter.NextResult();
  adapter.SetModifiedFlag(true);
  EXPECT_EQ(adapter.AddAttachment(536870913, CGNString("x")), 2);
  // Field operations act on the form's instances.
  adapter.SetFieldText(536870913, CGNString("typed"));
  CFieldIdTextList texts;
  texts.AddItem(CZQInternalId(8), CGNString("eight"));
  texts.AddItem(CZQInternalId(424242), CGNString("none"));
  EXPECT_EQ(adapter.ApplyFieldTexts(texts), 1);
  CGNString text;
  player_->GetWorkingSchema()->FindFieldInstance(536870913)->GetValueText(text);
  EXPECT_STREQ(text, "typed");
  player_->GetWorkingSchema()->FindFieldInstance(8)->GetValueText(text);
  EXPECT_STREQ(text, "eight");
  EXPECT_TRUE(host_->closed.empty());
}

}  // namespace csmacopstest

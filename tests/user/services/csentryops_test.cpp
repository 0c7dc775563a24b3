// The form's entry operations against the test server: which fields a
// create and a modify send and as what (the server logs "<proc> fields
// <id>:<data type>..."), what a load leaves in the instances, table
// refreshes, one's own password, and field ids in messages shown as labels.
#include "csentryops.h"
#include "csqualtest.h"
#include "csvalue.h"

namespace csentryopstest {

constexpr ZQInternalId kEntrySummary = 8, kEntryNote = 536870913, kEntryPlain = 536870914, kEntryShown = 536870915,
                       kEntrySys = 536870916, kEntryStamp = 536870917, kEntryPick = 536870921;

// Noon of a day, so that an hour later shows the same date.
const int32_t kEntryNoon = 1700000000 - 1700000000 % 86400 + 43200;

std::string EntriesFixture()
{
  return "form Entries\n"
         "field 1 char Request ID\n"
         "field 8 char Summary\n"
         "field 536870913 char Note\ndefault Def\n"
         "field 536870914 char Plain\n"
         "field 536870915 char Shown\noption 4\n"
         "field 536870916 char Sys\noption 3\n"
         "field 536870917 time Stamp\ndisplayprop 536870912 144 enum:2\n"
         "field 536870918 trim Line\n"
         "field 536870919 control Button\n"
         "field 536870921 char Pick\ndefault Fallback\n"
         "field 536870922 table Rows\ndisplayprop 536870912 226 enum:1\n"
         "field 536870923 table Others\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "entry\n8 loaded\n536870914 abc\n536870915 shown\n536870916 sys\n536870917 " +
         std::to_string(kEntryNoon) +
         "\n"
         "form Users\n"
         "field 1 char Request ID\nfield 101 char Login Name\nfield 102 char Password\nfield 104 char Group List\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "entry\n101 Demo\n102 old\n"
         "entry\n101 Other\n102 old\n";
}

class EntryOperationsTest : public FormHostTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenWith(EntriesFixture(), "Entries");
  }
  bool Load(CCSSchema& form, const char* pszId)
  {
    CZQEntryId id;
    id.SetFromText(CGNString(pszId));
    return form.LoadEntry(Connection(), id, status_, nullptr, false, false);
  }
  std::vector<std::string> Sent(const char* pszProc) const
  {
    return server_.OutputLines(std::string(pszProc) + " fields");
  }
};

TEST_F(EntryOperationsTest, CreateSendsWhatDiffersFromTheServersDefaults)
{
  Field(kEntryNote).SetValueFromText("Def", 1);       // the server's default: not sent
  Field(kEntryPick).SetValueFromText("$NULL$", 1);    // over a default: sent as null
  Field(kEntryPlain).SetValueFromText("  x  ", 1);    // trimmed
  Field(kEntrySummary).SetValueFromText("hello", 1);
  Field(kEntrySys).SetValueFromText("s", 1);          // a system field: never
  CZQEntryId id;
  ASSERT_TRUE(form_->CreateEntry(Connection(), id, status_)) << StatusText();
  EXPECT_EQ(Sent("3"), (std::vector<std::string>{" 8:4 536870914:4 536870921:0"}));
  CGNString text;
  Field(kEntryPlain).GetValueText(text);
  EXPECT_STREQ(text, "x");
}

TEST_F(EntryOperationsTest, ModifySendsChangedAndDisplayOnlyFields)
{
  ASSERT_TRUE(Load(*form_, "000000000000001")) << StatusText();
  CZQValueStruct later;
  later.SetTime(kEntryNoon + 3600);
  Field(kEntryStamp).SetValue(later);  // the same text an hour later
  EXPECT_TRUE(Field(kEntryStamp).IsModified());
  Field(kEntryPlain).SetValueFromText("", 1);  // emptied
  Field(kEntrySys).SetValueFromText("zzz", 1);
  CZQEntryId id;
  id.SetFromText(CGNString("000000000000001"));
  ASSERT_TRUE(form_->ModifyEntry(Connection(), id, 0, status_, false, nullptr)) << StatusText();
  EXPECT_EQ(Sent("2"), (std::vector<std::string>{" 536870914:0 536870915:4"}));
  EXPECT_FALSE(Field(kEntryStamp).IsModified());
  CGNString current;
  form_->GetCurrentEntry().ToText(current);
  EXPECT_STREQ(current, "000000000000001");
}

TEST_F(EntryOperationsTest, LoadFillsTheInstancesAndTheirBaselines)
{
  ASSERT_TRUE(Load(*form_, "000000000000001")) << StatusText();
  CGNString text;
  Field(kEntrySummary).GetValueText(text);
  EXPECT_STREQ(text, "loaded");
  EXPECT_TRUE(Field(kEntrySummary).GetState() & CCSFieldInstance::kChanged);
  EXPECT_FALSE(Field(kEntryNote).GetState() & CCSFieldInstance::kChanged);
  EXPECT_TRUE(Field(kEntrySummary).IsUnchanged(false));
  EXPECT_EQ(Field(kEntryStamp).GetLoadedValue().GetTimeValue(), kEntryNoon);
  EXPECT_FALSE(Load(*form_, "000000000000099"));
}

// A table that refreshes on its own keeps no rows when a refresh is asked
// for; the others refresh only when every table must.
TEST_F(EntryOperationsTest, TablesRefreshAsTheirViewAndTheCallerSay)
{
  struct Receiver : CCSTableRefresh {
    std::vector<std::string> calls;
    void RefreshTable(ZQInternalId id, bool bKeepRows) override
    {
      calls.push_back(std::to_string(id) + (bKeepRows ? " keep" : " drop"));
    }
  };
  static const struct {
    bool refresh, always;
    std::vector<std::string> calls;
  } kCases[] = {
      {false, false, {}},
      {true, false, {"536870922 drop"}},
      {false, true, {"536870922 keep", "536870923 keep"}},
      {true, true, {"536870922 drop", "536870923 keep"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.refresh) + std::to_string(c.always));
    Receiver receiver;
    EXPECT_TRUE(form_->RefreshTables(&receiver, c.refresh, c.always));
    EXPECT_EQ(receiver.calls, c.calls);
  }
}

TEST_F(EntryOperationsTest, OnesOwnUserRecordHandsTheNewPasswordToTheSession)
{
  auto users = Open(*qdk_, "Users");
  ASSERT_TRUE(users) << StatusText();
  static const struct {
    const char* entry;
    bool accept;
    std::vector<std::string> passwords;
    bool refused;
  } kCases[] = {
      {"000000000000001", true, {"newpw"}, false},
      {"000000000000001", false, {"newpw"}, true},
      {"000000000000002", true, {}, false},  // another user's record
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.entry) + (c.accept ? " accepted" : " refused"));
    host_->passwords.clear();
    host_->acceptPassword = c.accept;
    ASSERT_TRUE(Load(*users, c.entry)) << StatusText();
    users->FindFieldInstance(102)->SetValueFromText("newpw", 1);
    CZQEntryId id;
    id.SetFromText(CGNString(c.entry));
    bool bRefused = !c.refused;
    ASSERT_TRUE(users->ModifyEntry(Connection(), id, 0, status_, false, &bRefused)) << StatusText();
    EXPECT_EQ(host_->passwords, c.passwords);
    EXPECT_EQ(bRefused, c.refused);
  }
}

TEST_F(EntryOperationsTest, FieldIdsInMessagesBecomeLabels)
{
  static const struct {
    int type;
    const char* text;
    const char* appended;
    const char* textAfter;
    const char* appendedAfter;
  } kCases[] = {
      {2, "Required: 8", "", "Required:  Summary", ""},
      {2, "8", "", " Summary", ""},
      {1, "Field:\t536870914", "see: 8", "Field:\t Plain", "see:  Summary"},
      {2, "Required: 9999", "", "Required: 9999", ""},
      {2, "Required: 8x", "", "Required: 8x", ""},
      {2, "Required: ", "", "Required: ", ""},
      {0, "Note: 8", "", "Note: 8", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQStatusList status;
    CZQStatusStruct entry;
    entry.SetMessageType(c.type);
    entry.SetMessageText(c.text);
    entry.SetAppendedText(c.appended);
    status.Add(&entry);
    form_->ReplaceFieldIdsInStatus(status);
    EXPECT_STREQ(status.GetItem(0)->GetMessageText(), c.textAfter);
    EXPECT_STREQ(status.GetItem(0)->GetAppendedText(), c.appendedAfter);
  }
}

TEST_F(EntryOperationsTest, DeleteAndListsNameFieldsInTheServersMessages)
{
  CZQEntryId id;
  id.SetFromText(CGNString("000000000000001"));
  EXPECT_TRUE(form_->DeleteEntry(Connection(), id, status_)) << StatusText();
  EXPECT_FALSE(form_->DeleteEntry(Connection(), id, status_));
  EXPECT_GT(status_.GetCount(), 0);
  CZQQualifier all;
  CZQEntryListList entries;
  CZQStatusList status;
  EXPECT_TRUE(form_->GetListEntry(Connection(), all, entries, status, nullptr, 0, nullptr, nullptr, 0, 0));
  EXPECT_EQ(entries.GetCount(), 0);
}

}  // namespace csentryopstest

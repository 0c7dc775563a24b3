// The open form's own services on forms of the stateful test server: the
// keywords it answers and those it leaves to the session, its help with
// the form-wide active links, the interval list, the finders, the Delete
// permission by server version, the saved sets pushed to the window, and
// result lists made readable (numbers read once per entry, raw dates).
#include "csfixture.h"

#include "csvalfmt.h"
#include "cswinadaptertest.h"
#include "zfcactlink.h"
#include "zfcform.h"
#include "zfcvalue.h"

namespace csschematest {

const uint32_t kFormView = 536870912;

// A session that answers what the form hands on, recording the keywords.
class FormKeywordHost : public ConnectedAdapter {
public:
  using ConnectedAdapter::ConnectedAdapter;
  std::vector<int> startupKeywords;

  void GetStartupText(CGNString& text, int nKind) override
  {
    startupKeywords.push_back(nKind);
    text = ("session " + std::to_string(nKind)).c_str();
  }
  void GetVersionText(CGNString& text) override { text = "7.1"; }
  CGNString GetRegistryName() override { return CGNString("Registered"); }
};

std::string FormObjectFixture()
{
  return "form KwForm\nhelp Tracks the work.\n"
         "field 1 char Request ID\nlabel 536870912 Request ID\n"
         "field 536870913 integer Count\nlabel 536870912 Count\n"
         "field 536870914 char Count\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\nvuiprop 536870912 206 Tickets\ndefaultvui Main\n"
         // Form-wide: window open (16384) and submit (4); return (2) is a
         // field's event and not named.
         "activelink Opening KwForm order=1 execute=16390 help=Fills the defaults.\n"
         "activelink OnField KwForm order=2 execute=4 field=536870913 help=Not form-wide.\n"
         "activelink Off KwForm order=3 execute=4 enable=0\n"
         "activelink Modifying KwForm order=4 execute=8\n"
         "activelink Ticking KwForm order=5 execute=524288 interval=30\n"
         "activelink Stopped KwForm order=6 execute=524288 enable=0 interval=40\n"
         "activelink Untimed KwForm order=7 execute=4 interval=50\n"
         "form Joined\njoinforms Requests1 Requests2\nfield 1 char Request ID\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

class FormObjectTest : public CacheTest {
protected:
  void StartForms(const std::string& extra = "")
  {
    StartCache(FormObjectFixture() + extra);
    host_ = std::make_unique<FormKeywordHost>(home_.path(), server_.port());
    form_ = Open(*host_, "KwForm");
    ASSERT_TRUE(form_) << StatusText();
  }
  void TearDown() override
  {
    form_.reset();
    host_.reset();
    CacheTest::TearDown();
  }
  void CheckHelp(const char* pszVersion, uint32_t proc, size_t calls);
  std::unique_ptr<CCSSchema> OpenJoin();
  std::string Keyword(int n, const char* pszBefore = "before")
  {
    CGNString text(pszBefore);
    form_->GetKeywordValue(text, n);
    return static_cast<const char*>(text);
  }

  std::unique_ptr<FormKeywordHost> host_;
  std::unique_ptr<CCSSchema> form_;
};

TEST_F(FormObjectTest, FormKeywordsAndTheSessionsOnes)
{
  StartForms("group 3 1 0 Admins\ngroup 12 1 0 Support\n");
  form_->SetOperation("QUERY");
  form_->SetWindowIdText("W7");
  const struct {
    int keyword;
    const char* value;
  } kCases[] = {
      {1, "Demo"},          {5, "KwForm"},           {6, "localhost"}, {8, "Admins Support"},
      {9, "QUERY"},         {12, "Oracle 9i"},       {15, "7.1"},      {16, "Main"},
      {19, ""},             {23, "Tickets"},         {28, "2020"},     {33, "W7"},
      {30, ""},             {34, "Registered"},      {40, ";3;12;"},
      // No guide runs: GUIDETEXT and ROWCHANGED are empty.
      {17, ""},             {25, ""},
      // Without an event its keywords leave the text alone.
      {31, "before"},       {32, "before"},
      // Without a current window no field is current; FIELDID appends 0.
      {18, ""},             {36, "before0"},         {37, "before"},   {38, "before"},
  };
  std::vector<int> own;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keyword);
    EXPECT_EQ(Keyword(c.keyword), c.value);
    own.push_back(c.keyword);
  }
  EXPECT_TRUE(host_->startupKeywords.empty());
  // Every other keyword of the table is the session's.
  int nRows = 0;
  const ZQKeywordRow* pRows = GetKeywordTable(&nRows);
  for (int i = 0; i < nRows; ++i) {
    const int n = pRows[i].id;
    if (std::find(own.begin(), own.end(), n) != own.end())
      continue;
    SCOPED_TRACE(GetKeywordName(n));
    EXPECT_EQ(Keyword(n), "session " + std::to_string(n));
  }

  long port = 5;
  form_->GetNumericKeywordValue(port, 28);
  EXPECT_EQ(port, 2020);
  form_->GetNumericKeywordValue(port, 29);
  EXPECT_EQ(port, 2020);
}

TEST_F(FormObjectTest, GroupKeywordsWithoutGroupsAreEmpty)
{
  StartForms();
  EXPECT_EQ(Keyword(40), "");
  EXPECT_EQ(Keyword(8), "");
}

// The help on a server of the version, whose help texts come through the
// procedure; it is read the number of times on the first full help alone.
void FormObjectTest::CheckHelp(const char* pszVersion, uint32_t proc, size_t calls)
{
  StartForms(std::string("info 4 char ") + pszVersion + "\nhold " + std::to_string(proc) + " 0\n");
  const std::string hold = "hold " + std::to_string(proc);
  CGNString text;
  EXPECT_TRUE(form_->GetHelpInfo(text, false));
  EXPECT_STREQ(text, "Tracks the work.");
  EXPECT_TRUE(server_.OutputLines(hold).empty());
  // Links of a field or switched off are not the form's; a link without
  // help ends its block with a line end.
  const char kFull[] = "Tracks the work.\n\n"
                       "Active Link : Opening\n   Execute : On Window Open\n   Execute : On Submit\n"
                       "   Help Text : Fills the defaults.\n\n"
                       "Active Link : Modifying\n   Execute : On Modify\n\n"
                       "Active Link : Ticking\n\n"
                       "Active Link : Untimed\n   Execute : On Submit\n\n";
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(form_->GetHelpInfo(text, true));
    EXPECT_STREQ(text, kFull);
    EXPECT_EQ(server_.OutputLines(hold).size(), calls);
  }
}

TEST_F(FormObjectTest, HelpReadsOlderServersLinkByLink) { CheckHelp("4.6.1", 38, 4); }

TEST_F(FormObjectTest, HelpReadsNewerServersInOneCall) { CheckHelp("5.0", 82, 1); }

TEST_F(FormObjectTest, IntervalListHoldsEnabledTimedLinksOnly)
{
  StartForms();
  ASSERT_EQ(form_->GetIntervalList().size(), 1u);
  EXPECT_STREQ(form_->GetIntervalList()[0].name.GetName(), "Ticking");
  EXPECT_EQ(form_->GetIntervalList()[0].interval, 30u);
  CZQActiveLinkList& links = form_->GetActiveLinkEngine()->GetActiveLinkList();
  for (int i = 0; i < links.GetCount(); ++i) {
    const CZQActiveLink& link = *links.GetItem(i);
    SCOPED_TRACE(link.GetName());
    EXPECT_EQ(form_->FindIntervalEntry(link) != nullptr, strcmp(link.GetName(), "Ticking") == 0);
  }
}

TEST_F(FormObjectTest, FindersNamesAndFlags)
{
  StartForms();
  EXPECT_STREQ(form_->GetSchemaName().GetName(), "KwForm");
  EXPECT_EQ(form_->GetVuiId(), kFormView);
  ASSERT_TRUE(form_->GetCurrentVui());
  EXPECT_EQ(form_->GetCurrentVui()->m_id, kFormView);
  EXPECT_EQ(form_->FindFieldInstance(536870913)->GetFieldId(), 536870913u);
  EXPECT_FALSE(form_->FindFieldInstance(99));
  EXPECT_STREQ(form_->FindFieldNameById(536870914), "Count");
  EXPECT_FALSE(form_->FindFieldNameById(99));
  // The first instance of the name, byte for byte.
  EXPECT_EQ(form_->FindFieldIdByName("Count"), 536870913u);
  EXPECT_EQ(form_->FindFieldIdByName("count"), 0u);
  EXPECT_STREQ(form_->GetUserName().GetName(), "Demo");

  CCSSchema closed(host_.get());
  EXPECT_STREQ(closed.GetSchemaName().GetName(), "");
  EXPECT_FALSE(closed.GetCurrentVui());
  EXPECT_FALSE(closed.GetResultListFields());
  EXPECT_FALSE(closed.CanDeleteEntries());
  // Without a connection the server's keywords leave the text alone.
  for (int n : {8, 12, 28, 30, 40}) {
    CGNString text("kept");
    closed.GetKeywordValue(text, n);
    EXPECT_STREQ(text, "kept") << n;
  }
  long port = 5;
  closed.GetNumericKeywordValue(port, 28);
  EXPECT_EQ(port, 5);

  form_->SetAllModified(true);
  for (int i = 0; i < form_->GetFieldInstances().GetCount(); ++i)
    EXPECT_TRUE(form_->GetFieldInstances().GetItem(i)->IsModified()) << i;
  form_->SetMenuChanged(536870913, true);
  EXPECT_TRUE(form_->FindFieldInstance(536870913)->GetState() & CCSFieldInstance::kMenuChanged);
  EXPECT_FALSE(form_->FindFieldInstance(1)->GetState() & CCSFieldInstance::kMenuChanged);
}

// The join form as a new session opens it from its field file, whose form
// section leaves the type to the server (which knows it as a join).
std::unique_ptr<CCSSchema> FormObjectTest::OpenJoin()
{
  if (!Open(*host_, "Joined"))
    return nullptr;
  const std::string path = home_ / "Joined\\Joined.zqf";
  std::string text = WithoutRecord(ReadAll(path));
  const size_t at = text.find("   schema-type    : ");
  if (at == std::string::npos || !WriteTrusted(path, text.erase(at, text.find('\n', at) + 1 - at)))
    return nullptr;
  host_ = std::make_unique<FormKeywordHost>(home_.path(), server_.port());
  auto form = Open(*host_, "Joined");
  EXPECT_TRUE(form && form->GetSchema()->IsJoinForm() && form->GetSchema()->GetSubAdminPermission());
  return form;
}

// The session's current window, whose current field is Count.
class CurrentFieldWindow : public RecordingSchemaAdapter {
public:
  using RecordingSchemaAdapter::RecordingSchemaAdapter;
  CCSSchema* form = nullptr;
  int current = 536870913;
  CCSSchema* GetSchema() override { return form; }
  int GetCurrentMenuValue() override { return current; }
  void GetFieldLabel(CCSFieldInstance* pField, CGNString& text) override
  {
    text = ("Label of " + std::to_string(pField->GetFieldId())).c_str();
  }
};

TEST_F(FormObjectTest, FieldKeywordsReadTheCurrentWindowsCurrentField)
{
  StartForms();
  CurrentFieldWindow window(host_.get());
  window.form = form_.get();
  window.mode = 1;  // a new request
  host_->currentWindow = &window;
  CGNString described;
  form_->GetFieldHelpText().Build(0, form_->FindFieldInstance(536870913)->GetField(), described);
  ASSERT_FALSE(described.IsEmpty());
  const struct {
    int keyword;
    std::string value;
  } kCases[] = {
      // FIELDHELP: the field has no help text of its own, so its description.
      {18, static_cast<const char*>(described)},
      // FIELDID, FIELDNAME and FIELDLABEL append to the text.
      {36, "before536870913"},
      {37, "beforeCount"},
      {38, "beforeLabel of 536870913"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keyword);
    EXPECT_EQ(Keyword(c.keyword), c.value);
  }
  // A current id the form lacks names no field.
  window.current = 99;
  EXPECT_EQ(Keyword(18), "");
  EXPECT_EQ(Keyword(36), "before99");
  EXPECT_EQ(Keyword(37), "before");
  host_->currentWindow = nullptr;
}

TEST_F(FormObjectTest, OlderServersDeleteFromRegularFormsOnly)
{
  // An administrator: the server grants the join's permission.
  StartForms("verifyuser 1 0 0\n");
  EXPECT_TRUE(form_->CanDeleteEntries());
  form_.reset();
  auto joined = OpenJoin();
  ASSERT_TRUE(joined) << StatusText();
  EXPECT_FALSE(joined->CanDeleteEntries());
}

TEST_F(FormObjectTest, NewerServersDeleteFromJoinsToo)
{
  StartForms("verifyuser 1 0 0\ninfo 4 char 5.0\n");
  form_.reset();
  auto joined = OpenJoin();
  ASSERT_TRUE(joined) << StatusText();
  EXPECT_TRUE(joined->CanDeleteEntries());
}

TEST_F(FormObjectTest, RestoringSetBPushesTheWindowsCharacteristics)
{
  StartForms();
  RecordingSchemaAdapter window(host_.get());
  CCSFieldInstance& count = *form_->FindFieldInstance(536870913);
  count.Hide();
  count.SetAccess(CCSFieldInstance::kReadOnly);
  count.SetColour(0x0000ff);
  count.SetLabel("Saved");
  count.SetFont("Small");
  form_->GetFieldInstances().SaveFieldStates();
  EXPECT_FALSE(form_->RestoreWindowStates(&window));
  count.Show();
  count.SetLabel("Later");
  EXPECT_TRUE(form_->RestoreWindowStates(&window));
  const std::vector<std::string> kCalls = {"HideField 536870913", "SetFieldAccess1 536870913",
                                           "SetFieldAppearance 536870913 255", "SetFieldLabel Saved",
                                           "SetFieldFont Small"};
  EXPECT_EQ(window.calls, kCalls);
}

// ---- result lists ----

std::string FormResultFixture()
{
  return "form Results\nfield 1 char Request ID\nfield 536870913 real Amount\nprecision 2\n"
         "field 536870914 decimal Share\nprecision 3\nfield 536870915 currency Cost\n"
         "field 536870916 char Name\nfield 536870917 time Stamp\nfield 536870918 date Day\n"
         "field 536870919 timeofday Clock\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "entry 000000000000001\n536870913 1.23456\n536870914 2.5\n536870915 10.5 USD\n536870916 Ann\n"
         "entry 000000000000002\n536870913 7\n536870914 0.12345\n536870915 3 USD\n536870916 Bob\n";
}

class FormResultListTest : public FormObjectTest {
protected:
  void OpenResults()
  {
    StartCache(FormResultFixture() + "hold 1 0\n");
    host_ = std::make_unique<FormKeywordHost>(home_.path(), server_.port());
    form_ = Open(*host_, "Results");
    ASSERT_TRUE(form_) << StatusText();
  }
  // Result-list columns of the given ids and widths, one blank apart.
  void SetColumns(const std::vector<std::pair<ZQInternalId, uint32_t>>& columns)
  {
    CZQEntryListFieldList& list = *form_->GetResultListFields();
    list.Free();
    for (const auto& [id, width] : columns) {
      CZQEntryListFieldStruct column;
      column.SetFieldId(id);
      column.SetWidth(width);
      column.SetSeparator(" ");
      list.Add(column);
    }
  }
  void AddEntry(CZQEntryListList& entries, const char* pszId, const std::string& description)
  {
    ZQEntryIdType id[1] = {};
    snprintf(id[0], sizeof id[0], "%s", pszId);
    CZQEntryListItem item;
    item.SetEntryId(ZQEntryIdList{1, id});
    item.SetDescription(description.c_str());
    entries.Add(item);
  }
  std::string Column(CZQEntryListList& entries, int nEntry, int nColumn)
  {
    CGNString text;
    entries.GetItem(nEntry)->GetColumnText(nColumn, *form_->GetResultListFields(), text, false);
    return static_cast<const char*>(text);
  }
  static std::string Padded(const CGNString& text, size_t width)
  {
    std::string s(static_cast<const char*>(text));
    s.resize(width, ' ');
    return s;
  }
};

TEST_F(FormResultListTest, OpeningNamesTheColumnsAfterTheirFields)
{
  OpenResults();
  SetColumns({{536870916, 10}, {42, 5}});
  form_->SetResultListFieldNames();
  EXPECT_STREQ(form_->GetResultListFields()->GetItem(0)->GetLabel(), "Name");
  EXPECT_STREQ(form_->GetResultListFields()->GetItem(1)->GetLabel(), "");
}

TEST_F(FormResultListTest, NumbersGetFullPrecisionFromOneReadPerEntry)
{
  OpenResults();
  SetColumns({{1, 15}, {536870913, 10}, {536870914, 10}, {536870915, 16}, {536870916, 6}});
  CZQEntryListList entries;
  AddEntry(entries, "000000000000001", "000000000000001 1.2        2.5        10.5 USD         Ann   ");
  AddEntry(entries, "000000000000002", "000000000000002 7          0.123      3 USD            Bob   ");
  const size_t before = server_.OutputLines("hold 1").size();
  form_->FormatResultNumbers(entries, *form_->GetSession()->GetWorkspace()->GetServer("localhost"), true);
  // Each entry is read once, whatever number of columns it has.
  EXPECT_EQ(server_.OutputLines("hold 1").size() - before, 2u);

  const struct {
    int entry, column;
    const char* text;
  } kCases[] = {
      {0, 0, "000000000000001"}, {0, 1, "1.23      "}, {0, 2, "2.500     "}, {0, 4, "Ann   "},
      {1, 0, "000000000000002"}, {1, 1, "7.00      "}, {1, 2, "0.123     "}, {1, 4, "Bob   "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.entry) + "/" + std::to_string(c.column));
    EXPECT_EQ(Column(entries, c.entry, c.column), c.text);
  }
  // The currency keeps its code after the amount.
  const std::string cost = Column(entries, 0, 3);
  EXPECT_EQ(cost.size(), 16u);
  EXPECT_EQ(cost.rfind("10.5", 0), 0u) << cost;
  EXPECT_NE(cost.find("USD"), std::string::npos) << cost;
}

TEST_F(FormResultListTest, NoNumberColumnsReadsNothing)
{
  OpenResults();
  SetColumns({{1, 15}, {536870916, 6}});
  CZQEntryListList entries;
  AddEntry(entries, "000000000000001", "000000000000001 Ann   ");
  const size_t before = server_.OutputLines("hold 1").size();
  form_->FormatResultNumbers(entries, *form_->GetSession()->GetWorkspace()->GetServer("localhost"), true);
  EXPECT_EQ(server_.OutputLines("hold 1").size(), before);
  EXPECT_EQ(Column(entries, 0, 1), "Ann   ");
}

TEST_F(FormResultListTest, RawDatesBecomeDisplayTextCutToTheColumn)
{
  OpenResults();
  CGNString stamp, day, clock;
  FormatDateTimeValue(1700000000, 3, stamp, 0);
  FormatDateValue(739000, 3, day);
  FormatTimeOfDayValue(3600, clock);
  const struct {
    ZQInternalId field;
    uint32_t width;
    const char* raw;
    std::string expected;
  } kCases[] = {
      {536870917, 8, "17000000", "17000000"},          // too narrow for any date
      {536870917, 12, "1700000000", Padded(stamp, 12)}, // cut to the column
      {536870917, 30, "1700000000", Padded(stamp, 30)},
      {536870917, 12, "1234", "1234        "},           // four digits are no time stamp
      {536870917, 16, "1234567890123", "1234567890123   "},  // nor are thirteen
      {536870918, 12, "739000", Padded(day, 12)},
      {536870919, 12, "3600", Padded(clock, 12)},
      {536870916, 12, "1700000000", "1700000000  "},    // not a date field
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.raw);
    SetColumns({{c.field, c.width}});
    CZQEntryListList entries;
    std::string raw(c.raw);
    if (raw.size() < c.width)
      raw.resize(c.width, ' ');
    AddEntry(entries, "000000000000001", raw);
    form_->FormatResultDates(entries, true);
    EXPECT_EQ(Column(entries, 0, 0), c.expected);
  }
}

}  // namespace csschematest

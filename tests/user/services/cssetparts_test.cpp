// Set Fields: the parts of a fetched value (status-history rows, currency
// parts), the selection names of fetched values by server version, the
// target kinds of table columns and display fields, global fields passed
// on, and the copy a view field shows of an attachment.
#include "cssetfields.h"
#include "cssetsource.h"
#include "cssettest.h"
#include "cssetview.h"

#include "osfile.h"
#include "zfctable.h"
#include "zfcview.h"

namespace cssetpartstest {

constexpr ZQInternalId kPartsCost = 536870921, kPartsTable = 536870950, kPartsColumn = 536870951,
                       kPartsShown = 536870960;

// Form F gains the currency field Cost; form H holds one entry with a
// status history (New by Demo, Fixed by Bob, the others never reached)
// and a price with one functional amount.
std::string PartsFixture(const std::string& version = "")
{
  return "field 536870921 currency Cost\n" + version +
         "form H\nfield 1 char Request ID\nfield 7 selection Status\nnames New|Assigned|Fixed|Closed\n"
         "field 15 char Status History\nfield 536870920 currency Price\n"
         "field 536870922 selection Colour\nnames Red|Green\nfield 536870923 attach File\n"
         "entry\n536870923 notes.txt=hello\n15 1136214245\\x04Demo\\x03\\x03\\x31136300000\\x04Bob\\x03\\x03\n"
         "536870920 12.50 USD 1136214245 11.00 EUR\n536870922 1\n7 2\n";
}

class SetFieldsPartsTest : public SetFieldsRunTest {
protected:
  void StartParts(const std::string& version = "") { StartWindow(PartsFixture(version)); }

  // An assignment from its definition text.
  static CZQFieldAssignStruct FromText(ZQInternalId target, const std::string& text)
  {
    CZQFieldAssignStruct item;
    item.SetFieldId(target);
    CZQStatusList status;
    const char* p = text.c_str();
    EXPECT_TRUE(item.GetAssign().ReadDefinition(&p, &status, 5)) << text;
    return item;
  }
  // A field of form H (no qualification: its one entry), whole or a part.
  static std::string FromH(const std::string& part) { return "102\\9\\localhost\\1\\H\\" + part + "0\\2\\3\\"; }
  // The window gains the view field Shown (freed with the fields).
  void AddViewTarget()
  {
    view_.SetFieldId(kPartsShown);
    auto pView = std::make_unique<CCSFieldInstance>();
    pView->Attach(form_.get(), &view_);
    fields().Append(std::move(pView));
  }
  // The path of the name in the temporary folder (temp).
  static CGNString TempFile(const char* pszName, CGNString& temp)
  {
    OSGetTempDir(temp);
    CGNString path;
    path.MakeFilePath(temp, CGNString(pszName));
    return path;
  }

  CZQViewField view_;

};

TEST_F(SetFieldsPartsTest, StatusHistoryRows)
{
  StartParts();
  // Status 0 and 2 were reached; 1 never was; 9 is beyond the statuses.
  ASSERT_TRUE(Run({FromText(8, FromH("4\\0\\1\\")), FromText(536870914, FromH("4\\2\\1\\")),
                   FromText(536870915, FromH("4\\1\\1\\")), FromText(536870916, FromH("4\\9\\2\\")),
                   FromText(102, FromH("4\\2\\2\\"))}))
      << StatusOf(status_);
  const std::vector<std::string> sets = Sets();
  ASSERT_EQ(5u, sets.size());
  EXPECT_EQ("8=Demo", sets[0]);
  EXPECT_EQ("536870914=Bob", sets[1]);
  EXPECT_EQ("536870915=NULL", sets[2]);
  EXPECT_EQ("536870916=NULL", sets[3]);
  // The time the status was reached, as the user reads times.
  EXPECT_NE("102=NULL", sets[4]);
  EXPECT_NE(std::string::npos, sets[4].find("2006")) << sets[4];
  // All five from one query.
  EXPECT_EQ(1u, server_.OutputLines("5 H ").size());
}

TEST_F(SetFieldsPartsTest, CurrencyParts)
{
  StartParts();
  ASSERT_TRUE(Run({FromText(8, FromH("6\\536870920\\2\\")), FromText(536870914, FromH("6\\536870920\\1\\")),
                   FromText(kPartsCost, FromH("6\\536870920\\4\\EUR\\")),
                   FromText(536870915, FromH("6\\536870920\\4\\GBP\\")),
                   FromText(536870916, FromH("6\\536870920\\0\\"))}))
      << StatusOf(status_);
  const std::vector<std::string> sets = Sets();
  ASSERT_EQ(5u, sets.size());
  EXPECT_EQ("8=USD", sets[0]);
  EXPECT_EQ("536870914=12.50", sets[1]);
  // The functional amount of that code becomes a currency of its own.
  EXPECT_EQ(0u, sets[2].find("536870921=11.00")) << sets[2];
  EXPECT_NE(std::string::npos, sets[2].find("EUR")) << sets[2];
  // No functional amount of that code: null.
  EXPECT_EQ("536870915=NULL", sets[3]);
  EXPECT_EQ(0u, sets[4].find("536870916=12.50")) << sets[4];
}

TEST_F(SetFieldsPartsTest, TheWindowGivesWholeFieldsAndCurrencyPartsOnly)
{
  StartParts();
  fields().FindField(kPartsCost)->SetValueFromText("3.25 USD", 1);
  static const struct {
    const char* part;
    bool ok;
    const char* text;
  } kCases[] = {
      {"6\\536870921\\2\\", true, "USD"},
      {"6\\536870921\\1\\", true, "3.25"},
      {"1\\8\\", true, ""},          // a whole field (null here)
      {"4\\0\\1\\", false, ""},      // a status history
      {"56\\536870921\\2\\", false, ""},  // a currency part of the current screen
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.part);
    CZQFieldAssignStruct item = FromText(8, std::string("102\\1\\@\\1\\*\\") + c.part + "0\\2\\3\\");
    CZQValueStruct value;
    value.SetChar("sentinel");
    EXPECT_EQ(c.ok, EvaluateFieldSource(*window_, value, *item.GetAssign().GetField(), fields(), status_));
    CGNString text;
    value.GetDisplayText(text);
    if (c.ok) {
      EXPECT_EQ(std::string(c.text), static_cast<const char*>(text));
    }
  }
}

TEST_F(SetFieldsPartsTest, SelectionNamesByServerVersion)
{
  static const struct {
    const char* version;
    int single, multiple;
  } kCases[] = {{"4.4", 2, 0}, {"4.5", 0, 1}, {"5.0", 0, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    StartParts(std::string("info 4 char ") + c.version + "\n");
    const int single = server_.CallCount(12), multiple = server_.CallCount(79);
    ASSERT_TRUE(Run({FromText(8, FromH("1\\536870922\\")), FromText(536870914, FromH("1\\7\\"))}))
        << StatusOf(status_);
    EXPECT_EQ((std::vector<std::string>{"8=Green", "536870914=Fixed"}), Sets());
    EXPECT_EQ(c.single, server_.CallCount(12) - single);
    EXPECT_EQ(c.multiple, server_.CallCount(79) - multiple);
    WorkflowTest::TearDown();
  }
}

// A column's kind is its data field's; without rows to put it in, or rows
// not loaded, the assignment is skipped and the action goes on.
TEST_F(SetFieldsPartsTest, TableColumnTargets)
{
  StartParts();
  CZQTableField table;
  table.SetFieldId(kPartsTable);
  CZQColumnField column;
  column.SetFieldId(kPartsColumn);
  column.SetParentFieldId(kPartsTable);
  auto* pData = new CZQDataField(4);
  pData->SetFieldId(kPartsShown);
  column.SetDataField(pData);
  auto pTable = std::make_unique<CCSFieldInstance>();
  pTable->Attach(form_.get(), &table);
  auto pColumn = std::make_unique<CCSFieldInstance>();
  pColumn->Attach(form_.get(), &column);
  CCSFieldInstance* pTableField = pTable.get();
  fields().Append(std::move(pTable));
  fields().Append(std::move(pColumn));

  const CZQFieldAssignStruct seven = Constant(kPartsColumn, "7"), after = Constant(8, "after");
  EXPECT_TRUE(Run({seven, after}));
  EXPECT_EQ((std::vector<std::string>{"8=after"}), Sets());
  auto pRows = std::make_unique<CZQTableData>();
  CZQTableData* pTableData = pRows.get();
  pTableField->SetTableRows(std::move(pRows));
  EXPECT_TRUE(Run({seven, after}));
  EXPECT_EQ((std::vector<std::string>{"8=after"}), Sets());
  pTableData->SetLoaded(true);
  EXPECT_TRUE(Run({seven, after}));
  // Converted for the integer the column shows.
  EXPECT_EQ((std::vector<std::string>{"536870951=7", "8=after"}), Sets());
  fields().Free();
}

TEST_F(SetFieldsPartsTest, GlobalFieldsPassedOnAndDisplayFieldsTracedAsShown)
{
  StartParts();
  CZQDisplayField display;
  display.SetFieldId(kPartsShown);
  display.SetName(CGNString("Shown"));
  auto pDisplay = std::make_unique<CCSFieldInstance>();
  pDisplay->Attach(form_.get(), &display);
  fields().Append(std::move(pDisplay));
  window().displayText = "<b>shown</b>";
  ASSERT_TRUE(Run({Constant(1000001, "note"), Constant(kPartsShown, "raw")})) << StatusOf(status_);
  EXPECT_EQ((std::vector<std::string>{"1000001", "536870960"}), Calls("PropagateGlobalField "));
  const std::vector<std::string> lines = Actl();
  EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "<ACTL>             Shown (536870960) = <b>shown</b>"));
  fields().Free();
}

TEST_F(SetFieldsPartsTest, ViewTargetFileNames)
{
  StartParts();
  const std::string folder = home_ / "views";
  CreateDirectoryA(folder.c_str(), nullptr);
  const CGNString dir(folder.c_str());
  static const struct {
    const char* name;
    const char* chosen;  // null: refused
  } kCases[] = {
      {"a.txt", "a.txt"},        {"a.txt", "a1.txt"},   {"..\\x\\b.txt", "b.txt"},
      {"C:\\y\\b.txt", "b1.txt"}, {"README", "README"}, {"README", "README1"},
      {"..", nullptr},           {"", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CGNString path("sentinel");
    EXPECT_EQ(c.chosen != nullptr, ReserveViewTargetFile(dir, CGNString(c.name), path));
    EXPECT_EQ(c.chosen ? folder + "\\" + c.chosen : "", static_cast<const char*>(path));
  }
  // Every name taken: refused, and no file written.
  for (int i = 2; i <= 100; ++i)
    std::ofstream(folder + "\\a" + std::to_string(i) + ".txt") << "kept";
  CGNString path;
  EXPECT_FALSE(ReserveViewTargetFile(dir, CGNString("a.txt"), path));
  std::ifstream last(folder + "\\a100.txt");
  std::string kept;
  last >> kept;
  EXPECT_EQ("kept", kept);
}

// A view field given an attachment shows the window's saved copy of it,
// under a name no file has yet.
TEST_F(SetFieldsPartsTest, ViewTargetsShowASavedCopy)
{
  StartParts();
  AddViewTarget();
  CGNString temp;
  const CGNString taken = TempFile("notes.txt", temp);
  const bool bMade = !std::ifstream(static_cast<const char*>(taken)).good();
  if (bMade)
    std::ofstream(static_cast<const char*>(taken)) << "someone's";
  ASSERT_TRUE(Run({FromText(kPartsShown, FromH("1\\536870923\\"))})) << StatusOf(status_);
  const std::vector<std::string> saved = Calls("SaveAttachment ");
  ASSERT_EQ(1u, saved.size());
  const std::string prefix = "536870923 " + std::string(temp);
  EXPECT_EQ(0u, saved[0].find(prefix)) << saved[0];
  const std::string copy = saved[0].substr(10);
  EXPECT_NE(std::string(taken), copy);
  EXPECT_NE(std::string::npos, copy.find("notes")) << copy;
  std::string kept;
  std::ifstream(static_cast<const char*>(taken)) >> kept;
  EXPECT_NE("saved", kept);
  DeleteFileA(copy.c_str());
  if (bMade)
    DeleteFileA(taken);
  fields().Free();
}

// A view field and an attachment field given the attachment of another
// form's entry hold that entry's file, read from the server: the view's
// copy under a name no file had (the file of the plain name is left
// alone), the attachment field's in the temporary folder under the
// attachment's name. A read that fails stops the action and leaves no
// copy behind.
class SetFieldsEntryFileTest : public SetFieldsPartsTest {
protected:
  static constexpr ZQInternalId kDoc = 536870924;
  void RunBoth(const std::string& failure, bool ok)
  {
    StartWindow("field 536870924 attach Doc\n" + PartsFixture() + failure);
    AddViewTarget();
    CGNString temp;
    const CGNString taken = TempFile("notes.txt", temp);
    WriteAll(static_cast<const char*>(taken), "someone's");

    EXPECT_EQ(ok, Run({FromText(kPartsShown, FromH("1\\536870923\\"))})) << StatusOf(status_);
    const std::vector<std::string> saved = Calls("SaveAttachment ");
    ASSERT_EQ(1u, saved.size());
    const std::string copy = saved[0].substr(10);
    EXPECT_EQ("someone's", ReadAll(static_cast<const char*>(taken)));
    if (ok) {
      EXPECT_EQ("hello", ReadAll(copy)) << copy;
      EXPECT_EQ((std::vector<std::string>{"536870960=" + copy}), Sets());
    } else {
      EXPECT_NE(std::string::npos, StatusOf(status_).find("302")) << StatusOf(status_);
      EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(copy.c_str())) << copy;
      EXPECT_TRUE(Sets().empty());
    }
    DeleteFileA(copy.c_str());

    EXPECT_EQ(ok, Run({FromText(kDoc, FromH("1\\536870923\\"))})) << StatusOf(status_);
    if (ok) {
      EXPECT_EQ("hello", ReadAll(static_cast<const char*>(taken)));
      EXPECT_EQ((std::vector<std::string>{"536870924=" + std::string(taken)}), Sets());
    } else {
      EXPECT_TRUE(Sets().empty());
    }
    DeleteFileA(taken);
    fields().Free();
  }
};

TEST_F(SetFieldsEntryFileTest, ViewAndAttachmentTargetsHoldTheEntrysFile) { RunBoth("", true); }

TEST_F(SetFieldsEntryFileTest, AFailedReadStopsAndLeavesNoCopy) { RunBoth("fail 80 302\n", false); }

}  // namespace cssetpartstest

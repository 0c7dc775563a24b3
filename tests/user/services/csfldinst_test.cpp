// Field instances on a form opened through the session from the stateful
// test server: what a view's display properties make of each field, the
// operator kept apart in search mode, the modified bit, and the saved sets.
#include "csfixture.h"

#include "csvalue.h"
#include "cswinadaptertest.h"
#include "zfcschma.h"
#include "zfcvalue.h"

namespace csfldinsttest {

const uint32_t kMain = 536870912;

// Fields 536870913 on take their display from the view Main; the form
// also has the view Other.
std::string DisplayFixture()
{
  return "form Display\n"
         "field 1 char Request ID\nlabel 536870912 Request ID\n"
         "field 7 selection Status\nnames New|Done\nlabel 536870912  \n"
         "field 536870913 integer Hidden\ndisplayprop 536870912 4 enum:0\ndisplayprop 536870912 5 enum:1\n"
         "label 536870912 Hidden\n"
         "field 536870914 integer Count\ndisplayprop 536870912 5 enum:3\n"
         "displayprop 536870912 24 0x00ff00\ndisplayprop 536870912 22 Edit\nlabel 536870912 Count\n"
         "field 536870915 char Plain\ndisplayprop 536870912 5 enum:2\nlabel 536870912 Plain\n"
         "field 536870916 control Go\ndisplayprop 536870912 110 Press\ndisplayprop 536870912 20 Unused\n"
         "field 536870917 control Flagged\ndisplayprop 536870912 2 mask:16\ndisplayprop 536870912 1 enum:3\n"
         "displayprop 536870912 80 Text80\ndisplayprop 536870912 81 Bold\n"
         "field 536870918 trim Trim\ndisplayprop 536870912 1 enum:3\ndisplayprop 536870912 83 Text83\n"
         "displayprop 536870912 80 Text80\ndisplayprop 536870912 24 0x123\n"
         "field 536870919 trim Plain Trim\ndisplayprop 536870912 1 enum:1\ndisplayprop 536870912 80 Text80\n"
         "field 536870920 time Stamp\nlabel 536870912 Stamp\n"
         "field 536870921 selection Phase\nnames Open|Fixed|Closed|Gone\nlabel 536870912 Phase\n"
         "displayprop 536870912 230 3\\0\\Offen\\1\\\\2\\Zu\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\nvui 536870915 Other\nvuilabel 536870915 Other\n"
         "defaultvui Main\n"
         "form Named\nfield 7 selection Status\nnames A|B\nlabel 536870912 " + std::string(300, 'P') + "\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "form History\nfield 7 selection Status\nnames A|B\nlabel 536870912 Phase\n"
         "field 15 diary Status History\nlabel 536870912 Trail\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

class FieldInstanceTest : public OpenFormTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenForm(DisplayFixture(), "Display");
  }
};

TEST_F(FieldInstanceTest, ViewPropertiesSetHiddenAccessColourLabelAndFont)
{
  const struct {
    ZQInternalId id;
    bool hidden;
    int access;
    uint32_t colour;
    const char* label;
    const char* font;
  } kCases[] = {
      {1, false, 1, 0, "Request ID", ""},
      {536870913, true, 0, 0, "Hidden", ""},      // 4 = 0 hides; 5 = 1 read only
      {536870914, false, 2, 0x00ff00, "Count", "Edit"},  // 5 = 3 disabled; colour 24, font 22
      {536870915, false, 1, 0, "Plain", ""},      // 5 = 2 read and write
      {536870916, false, 1, 0, "Press", ""},      // a control takes 110, not 20
      {536870917, false, 1, 0xff0000, "Text80", "Bold"},  // flagged: 80 without 83, font 81, colour
      {536870918, false, 1, 0x123, "Text83", ""},  // trim with 1 = 3: 83 first
      {536870919, false, 1, 0, "", ""},           // trim with 1 != 3: no label
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    CCSFieldInstance& f = Field(c.id);
    EXPECT_EQ(f.IsHidden(), c.hidden);
    EXPECT_EQ(f.GetAccess(), c.access);
    EXPECT_EQ(f.GetColour(), c.colour);
    EXPECT_STREQ(f.GetCurrentLabel(), c.label);
    EXPECT_STREQ(f.GetFont(), c.font);
    // Set-up leaves no change to redraw and nothing modified.
    EXPECT_EQ(f.GetState() & 0x3ff8, 0);
  }
}

TEST_F(FieldInstanceTest, EmptyLabelShowsNameAndIdAndAnotherViewHidesFieldsItLacks)
{
  CGNString label;
  Field(7).GetLabel(label);
  EXPECT_STREQ(label, "Status(7)");
  Field(1).GetLabel(label);
  EXPECT_STREQ(label, "Request ID");

  // The window opened Main: the other view's display is not loaded.
  CCSFieldInstance& count = Field(536870914);
  count.SetViewId(536870915);
  EXPECT_TRUE(count.IsHidden());
  EXPECT_EQ(count.GetAccess(), CCSFieldInstance::kDisabled);
  count.ClearChangeFlags(false);
  count.SetLabel("Elsewhere");
  count.SetViewId(kMain);
  EXPECT_FALSE(count.IsHidden());
  EXPECT_EQ(count.GetAccess(), CCSFieldInstance::kDisabled);  // 5 = 3
  EXPECT_STREQ(count.GetCurrentLabel(), "Count");
  EXPECT_NE(count.GetState() & CCSFieldInstance::kVisibilityChanged, 0);
  EXPECT_NE(count.GetState() & CCSFieldInstance::kLabelChanged, 0);
}

TEST_F(FieldInstanceTest, SearchModeKeepsTheOperatorApart)
{
  CCSFieldInstance& count = Field(536870914);
  form_->SetQueryMode(true);
  count.SetValueFromText(">= 5", 1);
  ASSERT_TRUE(count.GetPendingOperator());
  EXPECT_STREQ(*count.GetPendingOperator(), ">=");
  EXPECT_EQ(count.GetValue()->GetDataType(), uint32_t(ZQDATA_TYPE_INTEGER));
  EXPECT_EQ(count.GetValue()->GetInteger(), 5);
  CGNString text;
  count.GetValueText(text);
  EXPECT_STREQ(text, ">=5");

  // Selection fields never split.
  CCSFieldInstance& status = Field(7);
  status.SetValueFromText("=New", 1);
  EXPECT_FALSE(status.GetPendingOperator());

  // Out of search mode the operator is dropped and the whole text is read.
  form_->SetQueryMode(false);
  count.GetValueText(text);
  EXPECT_STREQ(text, "5");
  count.SetValueFromText(">= 5", 1);
  EXPECT_FALSE(count.GetPendingOperator());
  EXPECT_EQ(count.GetValue()->GetErrorNumber(), 1546);
}

TEST_F(FieldInstanceTest, SplittingOperators)
{
  const struct {
    const char* in;
    const char* op;
    const char* rest;
  } kCases[] = {
      {"  != 3", "!=", "3"}, {"!3", "", "!3"},  {"<= 3", "<=", "3"}, {"<>3", "<>", "3"},
      {"< 3", "<", "3"},     {"= 3", "=", "3"}, {"==3", "==", "3"},  {">=  3", ">=", "3"},
      {"> 3", ">", "3"},     {"3 >", "", "3 >"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    CGNString text(c.in), op;
    CCSFieldInstance::SplitQueryOperator(text, op);
    EXPECT_STREQ(op, c.op);
    EXPECT_STREQ(text, c.rest);
  }
}

TEST_F(FieldInstanceTest, SameTextTwiceLeavesTheModifiedBit)
{
  CCSFieldInstance& count = Field(536870914);
  count.SetValueFromText("7", 1);
  EXPECT_TRUE(count.IsModified());
  count.SetModified(false);
  count.SetValueFromText("7", 1);
  EXPECT_FALSE(count.IsModified());
  count.SetValueFromText("8", 1);
  EXPECT_TRUE(count.IsModified());
}

TEST_F(FieldInstanceTest, RestoringSetAPushesEveryDifferenceThroughTheAdapter)
{
  RecordingSchemaAdapter window(qdk_.get());
  EXPECT_FALSE(form_->RestoreDefinitionStates(&window));
  EXPECT_TRUE(window.calls.empty());

  CCSFieldInstance& count = Field(536870914);
  count.Hide();
  count.SetAccess(CCSFieldInstance::kReadWrite);
  count.SetColour(5);
  count.SetLabel("Changed");
  count.SetFont("Other");
  EXPECT_TRUE(form_->RestoreDefinitionStates(&window));
  const std::vector<std::string> kCalls = {"ShowField 536870914", "SetFieldAccess0 536870914",
                                           "SetFieldAppearance 536870914 65280", "SetFieldLabel Count",
                                           "SetFieldFont Edit"};
  EXPECT_EQ(window.calls, kCalls);
  EXPECT_FALSE(count.IsHidden());
  EXPECT_EQ(count.GetAccess(), CCSFieldInstance::kDisabled);

  // Set B is the window's own: restoring it undoes a later change.
  count.SaveWindowState();
  count.SetLabel("Later");
  EXPECT_TRUE(count.RestoreWindowState());
  EXPECT_STREQ(count.GetCurrentLabel(), "Count");
  EXPECT_FALSE(count.RestoreWindowState());
}

TEST_F(FieldInstanceTest, StatusHistoryLabelFromFieldFifteenOrTheStatusField)
{
  // Display's view does not show Status (7); Requests1 has none.
  CGNString label;
  form_->GetFieldInstances().GetStatusHistoryLabel(label);
  EXPECT_STREQ(label, "Status-History");
  auto plain = Open(*qdk_, "Requests1");
  ASSERT_TRUE(plain);
  plain->GetFieldInstances().GetStatusHistoryLabel(label);
  EXPECT_STREQ(label, "Status-History");
  auto named = Open(*qdk_, "Named");
  ASSERT_TRUE(named) << StatusText();
  named->GetFieldInstances().GetStatusHistoryLabel(label);
  EXPECT_EQ(std::string(label), std::string(246, 'P') + "-History");
  auto history = Open(*qdk_, "History");
  ASSERT_TRUE(history) << StatusText();
  CCSFieldInstance* p15 = history->GetFieldInstances().FindField(15);
  ASSERT_TRUE(p15);
  p15->GetLabel(label);
  EXPECT_STREQ(label, "Trail");
}

TEST_F(FieldInstanceTest, ViewLocalizesSelectionNamesAndWritesThemBack)
{
  CCSFieldInstance& phase = Field(536870921);
  CZQNameList names;
  phase.GetFieldLimit().GetEnumNames(names);
  ASSERT_EQ(names.GetCount(), 4);
  // The empty and the missing entry keep the definition's names.
  const char* const kNames[] = {"Offen", "Fixed", "Zu", "Gone"};
  for (int i = 0; i < 4; ++i)
    EXPECT_STREQ(names.GetItem(i)->GetName(), kNames[i]) << i;
  // The value reads the view's names.
  phase.SetValueFromText("Zu", 1);
  EXPECT_EQ(phase.GetValue()->GetEnumValue(), 2u);

  // Without the property: the definition's names.
  CZQNameList plain;
  Field(7).GetFieldLimit().GetEnumNames(plain);
  ASSERT_EQ(plain.GetCount(), 2);
  EXPECT_STREQ(plain.GetItem(0)->GetName(), "New");

  CZQFieldLimit limit(phase.GetFieldLimit());
  CZQNameList changed;
  limit.GetEnumNames(changed);
  changed.GetItem(0)->SetName("Open");
  changed.GetItem(3)->SetName("Weg");
  limit.SetEnumNames(changed);
  phase.SetLocalizedSelectionNames(limit);
  char* pszText = nullptr;
  phase.GetField()->GetDisplayPropStringCopy(kMain, 230, &pszText);
  EXPECT_STREQ(pszText, "4\\0\\\\1\\\\2\\Zu\\3\\Weg");
  delete[] pszText;
}

TEST_F(FieldInstanceTest, LimitsOfOtherFieldsAndTheInstancesOwnLimitGivenBack)
{
  // Fields other than selections answer an empty limit, also after names
  // were localized on another field.
  CCSFieldInstance& phase = Field(536870921);
  CZQNameList names;
  phase.GetFieldLimit().GetEnumNames(names);
  EXPECT_EQ(Field(536870914).GetFieldLimit().GetDataType(), 0u);
  EXPECT_EQ(Field(536870915).GetFieldLimit().GetDataType(), 0u);

  // The limit the instance answered, handed straight back: the names it
  // writes are read from that same limit while it is replaced.
  phase.SetLocalizedSelectionNames(phase.GetFieldLimit());
  char* pszText = nullptr;
  phase.GetField()->GetDisplayPropStringCopy(kMain, 230, &pszText);
  EXPECT_STREQ(pszText, "4\\0\\Offen\\1\\\\2\\Zu\\3\\");
  delete[] pszText;
  CZQNameList after;
  phase.GetFieldLimit().GetEnumNames(after);
  ASSERT_EQ(after.GetCount(), 4);
  EXPECT_STREQ(after.GetItem(2)->GetName(), "Zu");
}

}  // namespace csfldinsttest

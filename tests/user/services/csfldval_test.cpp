// Field values on a form opened through the session from the stateful test
// server: values set from values, the unchanged test against the loaded
// value, texts for the server, defaults and initial contents, the search
// bar's field, a recorded macro's keywords, copies, and table columns.
#include "csfixture.h"

#include "csvalue.h"
#include "cswinadaptertest.h"
#include "zfcentlst.h"
#include "zfcschma.h"
#include "zfctable.h"
#include "zfcvalue.h"

namespace csfldvaltest {

std::string ValueFixture()
{
  return "form Values\n"
         "field 1 char Request ID\n"
         "field 8 char Summary\n"
         "field 7 selection Status\nnames New|Open|Done\n"
         "field 536870913 integer Count\n"
         "field 536870914 time Stamp\n"
         "field 536870915 currency Price\n"
         "field 536870916 diary Notes\n"
         "field 1005 char Search Bar\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

// Noon of a day, so that an hour either way keeps the date.
const int32_t kNoon = 1700000000 - 1700000000 % 86400 + 43200;

class FieldValueTest : public OpenFormTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenForm(ValueFixture(), "Values");
  }
  void TearDown() override
  {
    qdk_->currentWindow = nullptr;
    OpenFormTest::TearDown();
  }
};

TEST_F(FieldValueTest, HourLaterShowingTheSameTextIsUnchangedHourEarlierIsNot)
{
  CCSFieldInstance& stamp = Field(536870914);
  CZQValueStruct loaded;
  loaded.SetTime(kNoon);
  stamp.SetLoadedValue(loaded);
  const struct {
    int32_t offset;
    int style;  // 2 shows the date only, 0 date and time
    bool unchanged;
  } kCases[] = {
      {0, 0, true}, {3600, 2, true}, {-3600, 2, false}, {3600, 0, false}, {7200, 2, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.offset) + " style " + std::to_string(c.style));
    auto* pValue = dynamic_cast<CCSTimeValue*>(stamp.GetValue());
    ASSERT_TRUE(pValue);
    pValue->SetDisplayFormat(c.style);
    pValue->SetTime(kNoon + c.offset);
    EXPECT_EQ(stamp.IsUnchanged(false), c.unchanged);
  }
}

TEST_F(FieldValueTest, NullBaselineAndCurrencyDateNeverCountAsUnchanged)
{
  CCSFieldInstance& count = Field(536870913);
  EXPECT_TRUE(count.IsUnchanged(false));  // null and null
  EXPECT_FALSE(count.IsUnchanged(true));

  CCSFieldInstance& price = Field(536870915);
  CZQValueStruct value;
  value.SetCurrencyFromText("10 USD", 1000, true);
  price.SetValue(value);
  EXPECT_FALSE(price.IsUnchanged(false));  // the date came with this set
  price.SetValue(value);
  price.SetLoadedValue(*price.GetValue());
  price.SetModified(false);
  EXPECT_TRUE(price.IsUnchanged(true));
  // The same amount converted on another day.
  value.SetCurrencyConversionDate(2000);
  price.SetValue(value);
  EXPECT_TRUE(price.IsModified());
  EXPECT_FALSE(price.IsUnchanged(false));
}

TEST_F(FieldValueTest, SettingFromValues)
{
  CCSFieldInstance& count = Field(536870913);
  CZQValueStruct five;
  five.SetInteger(5);
  count.SetValue(five);
  EXPECT_EQ(count.GetValue()->GetInteger(), 5);
  EXPECT_TRUE(count.IsModified());
  count.SetModified(false);
  count.SetValue(five);
  EXPECT_FALSE(count.IsModified());
  // A pending operator going away is a change too.
  count.SetPendingOperator(">");
  count.SetValue(five);
  EXPECT_TRUE(count.IsModified());
  EXPECT_FALSE(count.GetPendingOperator());

  // Text values go through the text: in search mode the operator splits.
  form_->SetQueryMode(true);
  CCSFieldInstance& summary = Field(8);
  CZQValueStruct text;
  text.SetChar("!= abc");
  text.SetWindowFlag(true);
  summary.SetValue(text);
  ASSERT_TRUE(summary.GetPendingOperator());
  EXPECT_STREQ(*summary.GetPendingOperator(), "!=");
  EXPECT_STREQ(summary.GetValue()->GetCharValue(), "abc");
  EXPECT_TRUE(summary.GetValue()->GetWindowFlag());
}

TEST_F(FieldValueTest, TextsForTheServer)
{
  CCSFieldInstance& summary = Field(8);
  summary.SetValueFromText("  two\r\nlines  ", 1);
  CGNString text;
  summary.GetTextForServer(text);
  EXPECT_STREQ(text, "two\nlines");
  CZQValueStruct value;
  summary.GetValueForServer(value);
  EXPECT_STREQ(value.GetCharValue(), "  two\nlines  ");  // the value is not trimmed

  CCSFieldInstance& notes = Field(536870916);
  notes.SetValueFromText("entry", 1);
  notes.GetValue()->SetDiaryHistory("old");
  notes.ClearValue();
  EXPECT_TRUE(notes.GetValue()->IsNull());
  EXPECT_STREQ(notes.GetValue()->GetDiaryHistory(), "");
}

TEST_F(FieldValueTest, DefaultsSetTheValueOrClearIt)
{
  CCSFieldInstance& count = Field(536870913);
  count.GetField()->AsDataField()->SetDefaultValueText("42");
  count.ApplyDefaultValue();
  EXPECT_EQ(count.GetValue()->GetInteger(), 42);
  EXPECT_TRUE(count.IsModified());
  EXPECT_EQ(form_->GetDefaultedField(), 536870913u);

  // A selection default is its index.
  CCSFieldInstance& status = Field(7);
  status.GetField()->AsDataField()->SetDefaultValueText("2");
  status.ApplyDefaultValue();
  EXPECT_EQ(status.GetValue()->GetDataType(), uint32_t(ZQDATA_TYPE_ENUM));
  EXPECT_EQ(status.GetValue()->GetEnumValue(), 2u);

  // Without a default a set value becomes null, and a pending operator goes.
  count.GetField()->AsDataField()->SetDefaultValueText("");
  count.SetModified(false);
  count.SetPendingOperator(">");
  count.ApplyDefaultValue();
  EXPECT_TRUE(count.GetValue()->IsNull());
  EXPECT_TRUE(count.IsModified());
  EXPECT_FALSE(count.GetPendingOperator());
  count.GetField()->AsDataField()->SetDefaultValueText(nullptr);
  status.GetField()->AsDataField()->SetDefaultValueText(nullptr);
}

TEST_F(FieldValueTest, InitialContentPresetsCurrencyFieldsOnly)
{
  CCSFieldInstance& price = Field(536870915);
  price.ApplyInitialContent("12.50 EUR");
  EXPECT_TRUE(price.IsPreset());
  CGNString amount, code;
  int32_t date = 0;
  price.GetValue()->GetCurrencyParts(amount, code, date);
  EXPECT_STREQ(code, "EUR");
  EXPECT_NE(date, 0);  // converted as of now
  price.SetModified(true);
  EXPECT_FALSE(price.IsPreset());
  price.ApplyInitialContent("");
  EXPECT_TRUE(price.GetValue()->IsNull());

  CCSFieldInstance& count = Field(536870913);
  count.ApplyInitialContent("5");
  EXPECT_TRUE(count.GetValue()->IsNull());
}

TEST_F(FieldValueTest, SearchBarFieldFollowsASearchingWindow)
{
  RecordingSchemaAdapter window(qdk_.get());
  qdk_->currentWindow = &window;
  CCSFieldInstance& bar = Field(1005);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    window.mode = mode;
    window.calls.clear();
    bar.SetValueFromText("Status = 1", 1);
    const std::vector<std::string> kWritten = {"SetSearchCriteria Status = 1 keep"};
    EXPECT_EQ(window.calls, mode == 0 ? kWritten : std::vector<std::string>());
  }
  window.searchText = "'Summary' LIKE \"%x%\"";
  window.mode = 1;
  EXPECT_STREQ(bar.GetValue()->GetCharValue(), "Status = 1");
  window.mode = 0;
  window.calls.clear();
  EXPECT_STREQ(bar.GetValue()->GetCharValue(), "'Summary' LIKE \"%x%\"");
  EXPECT_TRUE(window.calls.empty());  // reading the bar writes nothing back
  // The bar's field never shows on the form.
  bar.Show();
  EXPECT_TRUE(bar.IsHidden());
}

TEST_F(FieldValueTest, RecordedMacroKeepsKeywordsAsTyped)
{
  CCSFieldInstance& count = Field(536870913);
  count.SetValueFromText("$USER$", 1);
  EXPECT_NE(count.GetValue()->GetErrorNumber(), 0);  // an integer reads no keyword name

  qdk_->recorder.Start();
  count.SetValueFromText("$USER$", 1);
  EXPECT_EQ(count.GetValue()->GetDataType(), uint32_t(ZQDATA_TYPE_CHAR));
  EXPECT_STREQ(count.GetValue()->GetCharValue(), "$USER$");
  qdk_->recorder.Pause();
  count.SetValueFromText("7", 1);
  EXPECT_EQ(count.GetValue()->GetInteger(), 7);
  EXPECT_EQ(count.GetValue()->GetDataType(), uint32_t(ZQDATA_TYPE_INTEGER));
}

TEST_F(FieldValueTest, CopiesShareTheDefinitionAndOwnTheirValue)
{
  CCSFieldInstance& summary = Field(8);
  form_->SetQueryMode(true);
  summary.SetValueFromText("< m", 1);
  summary.SetLoadedValue(*summary.GetValue());
  CCSFieldInstance copy(summary);
  EXPECT_EQ(copy.GetField(), summary.GetField());
  EXPECT_EQ(copy.GetOwnerForm(), form_.get());
  ASSERT_TRUE(copy.GetPendingOperator());
  EXPECT_STREQ(*copy.GetPendingOperator(), "<");
  EXPECT_STREQ(copy.GetLoadedValue().GetCharValue(), "m");
  copy.GetValue()->SetChar("other");
  EXPECT_STREQ(summary.GetValue()->GetCharValue(), "m");

  // The global list's copies own a clone of the definition; copying one
  // shares that clone without owning it; an owner assigned to stays one.
  CCSFieldInstance global;
  global.CopyFrom(summary);
  ASSERT_TRUE(global.GetField());
  EXPECT_NE(global.GetField(), summary.GetField());
  EXPECT_NE(global.GetState() & CCSFieldInstance::kOwnsDefinition, 0);
  EXPECT_STREQ(global.GetValue()->GetCharValue(), "m");
  CCSFieldInstance shared(global);
  EXPECT_EQ(shared.GetState() & CCSFieldInstance::kOwnsDefinition, 0);
  global = summary;
  EXPECT_NE(global.GetState() & CCSFieldInstance::kOwnsDefinition, 0);
  ASSERT_TRUE(global.GetField());
  EXPECT_NE(global.GetField(), summary.GetField());  // its own clone again
  EXPECT_EQ(global.GetOwnerForm(), nullptr);
  global.ReleaseCopy();
  EXPECT_EQ(global.GetField(), nullptr);
}

}  // namespace csfldvaltest

namespace csfldvaltest {

std::string TableFixture()
{
  return "form Tables\n"
         "field 1 char Request ID\n"
         "field 7 selection Status\nnames New|Open|Done\n"
         "field 536870930 table Rows\n"
         "field 536870931 column Row Status\n"
         "field 536870932 attach Picture\n"
         "field 104 char Assigned Group\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

class ColumnTest : public OpenFormTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenForm(TableFixture(), "Tables");
  }
};

TEST_F(ColumnTest, ColumnShowsItsTablesCurrentRow)
{
  CCSFieldInstance& table = Field(536870930);
  CCSFieldInstance& column = Field(536870931);
  CZQColumnField* pColumn = column.GetField()->AsColumnField();
  ASSERT_TRUE(pColumn);
  pColumn->SetParentFieldId(536870930);
  pColumn->SetDataFieldId(7);
  // Other fields have no column data.
  EXPECT_TRUE(Field(1).SetColumnDataField(nullptr));
  EXPECT_FALSE(column.SetColumnDataField(nullptr));
  EXPECT_EQ(column.GetDataKind(), 0);
  ASSERT_TRUE(column.SetColumnDataField(Field(7).GetField()->Clone()));
  EXPECT_EQ(column.GetDataKind(), int(kFieldTypeEnum));
  EXPECT_TRUE(column.IsSelection());

  CZQValueStruct cell;
  cell.SetInteger(9);
  column.GetColumnValue(cell);
  EXPECT_TRUE(cell.IsNull());  // no rows yet

  auto rows = std::make_unique<CZQEntryListFieldValueList>();
  for (uint32_t status : {0u, 2u}) {
    auto* pRow = new CZQEntryListFieldValueItem();
    CZQFieldValueStruct pair;
    pair.SetFieldId(7);
    pair.GetValue().SetEnum(status);
    pRow->GetValues().Add(pair);
    rows->AddItem(pRow);
  }
  table.SetTableRows(std::move(rows));
  table.SetCurrentRow(1);
  column.GetColumnValue(cell);
  EXPECT_EQ(cell.GetEnumValue(), 2u);
  CGNString text;
  cell.GetDisplayText(text);
  EXPECT_STREQ(text, "Done");  // with the data field's names
  table.SetCurrentRow(2);
  column.GetColumnValue(cell);
  EXPECT_TRUE(cell.IsNull());
}

TEST_F(ColumnTest, KindsAndRanges)
{
  const struct {
    ZQInternalId id;
    int kind;
    bool characterOrDiary;
    bool menu;
  } kCases[] = {
      {1, kFieldTypeChar, true, true},
      {7, kFieldTypeEnum, false, false},
      {536870930, 0, false, false},
      {536870932, kFieldTypeAttach, false, false},
      {104, kFieldTypeReservedChar, false, false},  // a group list without a menu
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Field(c.id).GetDataKind(), c.kind);
    EXPECT_EQ(Field(c.id).IsCharacterOrDiary(), c.characterOrDiary);
    EXPECT_EQ(Field(c.id).HasCharMenu(), c.menu);
  }
  const struct {
    ZQInternalId id;
    bool first, second;
  } kGlobal[] = {{999999, false, false},  {1000000, true, false},  {1999999, true, false},
                 {2000000, false, false}, {3000000, false, true}, {3999999, false, true},
                 {4000000, false, false}};
  for (const auto& g : kGlobal) {
    SCOPED_TRACE(g.id);
    CZQDataField def(kFieldTypeChar);
    def.SetFieldId(g.id);
    CCSFieldInstance field;
    field.Attach(nullptr, &def);
    EXPECT_EQ(field.IsFirstGlobalRange(), g.first);
    EXPECT_EQ(field.IsSecondGlobalRange(), g.second);
    EXPECT_EQ(field.IsGlobalField(), g.first || g.second);
  }
}

}  // namespace csfldvaltest

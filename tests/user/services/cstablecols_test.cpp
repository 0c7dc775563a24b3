// Table columns end to end: a table of the form Orders shows fields of the
// form Parts. The columns take the definitions of Parts' fields from its
// cache files, whose fresh field file gets the end-of-fields trailer that
// later reads stop at; only selection and date-time columns make a view
// file of Parts; columns of data source 1 take Orders' own field; the
// source form's name may be a reference the value layer expands.
#include "csfixture.h"
#include "csexpand.h"

#include <cstdio>

#include "zfcform.h"
#include "zfcschma.h"
#include "zfctable.h"

namespace cstablecolstest {

constexpr ZQInternalId kTable = 536870950;

std::string TablesFixture()
{
  return "form Parts\nfield 1 char Request ID\nfield 8 char Name\nfield 536870913 selection Colour\n"
         "names Red|Green\ndisplayprop 536870912 230 2\\0\\Rot\\1\\Gruen\nfield 536870914 time Due\n"
         "label 536870912 Due\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "activelink PartsLink Parts order=1\n"
         "form Orders\nfield 1 char Request ID\nfield 8 char Customer\nfield 536870940 char Region\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

struct Column {
  ZQInternalId id, shows;
  int source;
};

// The "field {" sections of a table of Parts (or of the form the source
// text names; none: a table without limits) and its columns.
std::string TableSections(const std::vector<Column>& columns, const std::string& source = "Parts")
{
  std::string text = "field {\n   id             : 536870950\n   name           : Items\n"
                     "   datatype       : 33\n";
  if (!source.empty())
    text += "tablefield-schema : " + source + "\ntablefield-server : localhost\n";
  text += "}\n";
  for (const Column& c : columns)
    text += "field {\n   id             : " + std::to_string(c.id) + "\n   name           : Column " +
            std::to_string(c.id) + "\n   datatype       : 34\ncolfield-parent   : 536870950\n"
            "colfield-datafield: " + std::to_string(c.shows) + "\ncolfield-datasrc  : " +
            std::to_string(c.source) + "\n}\n";
  return text;
}

// The names a selection field's limit holds.
std::vector<std::string> EnumNames(CZQBaseField* pField)
{
  CZQNameList names;
  pField->AsDataField()->GetFieldLimit().GetEnumNames(names);
  std::vector<std::string> out;
  for (int i = 0; i < names.GetCount(); ++i)
    out.push_back(names.GetItem(i)->GetName());
  return out;
}

std::string g_expandFrom, g_expandTo;

bool ExpandForTest(CCSSchema&, CGNString& text)
{
  if (g_expandFrom == static_cast<const char*>(text))
    text = g_expandTo.c_str();
  return true;
}

class TableColumnsTest : public CacheTest {
protected:
  // Orders' field file with the table put in, read by a new session.
  std::unique_ptr<CCSSchema> OpenOrdersWithTable(const std::string& sections)
  {
    const std::string path = home_ / "Orders\\Orders.zqf";
    if (orders_.empty()) {
      if (!Open(*qdk_, "Orders"))
        return nullptr;
      orders_ = WithoutRecord(ReadAll(path));
    }
    if (!WriteTrusted(path, orders_ + sections))
      return nullptr;
    session_ = NewSession();
    return Open(*session_, "Orders");
  }

  bool LoadColumns(CCSSchema& form)
  {
    status_.RemoveAll(true);
    CCSFieldInstance* pTable = form.GetFieldInstances().FindField(kTable);
    CCSSchemaFactory* pFactory = session_->GetSchemaFactory();
    return pFactory->LoadTableColumns(pTable, *session_->GetWorkspace()->GetServer("localhost"), status_, form) &&
           pFactory->ResolveDisplayFormColumns(pTable);
  }

  CZQColumnField* ColumnOf(CCSSchema& form, ZQInternalId id)
  {
    return form.GetFieldInstances().FindField(id)->GetField()->AsColumnField();
  }

  void TearDown() override
  {
    session_.reset();
    CacheTest::TearDown();
  }

  std::unique_ptr<ConnectedAdapter> session_;
  std::string orders_;  // Orders' field file as the server gave it
};

TEST_F(TableColumnsTest, AFreshSourceFileGetsItsTrailerAndLaterReadsStopThere)
{
  StartCache(TablesFixture());
  auto form = OpenOrdersWithTable(TableSections({{536870951, 8, 0}}));
  ASSERT_TRUE(form) << StatusText();
  ASSERT_TRUE(LoadColumns(*form)) << StatusText();
  ASSERT_TRUE(ColumnOf(*form, 536870951)->GetDataField());
  EXPECT_STREQ(ColumnOf(*form, 536870951)->GetDataField()->GetName(), "Name");

  // The trailer counts the file's bytes up to the source form's first
  // active link, and the file still vouches for itself.
  const std::string path = home_ / "Parts\\Parts.zqf";
  const std::string file = ReadAll(path);
  const std::string kKey = "# EndOfFieldOffset : ";
  const size_t trailer = file.rfind(kKey);
  ASSERT_NE(trailer, std::string::npos);
  ASSERT_EQ(file.size(), trailer + kKey.size() + 15 + 1);
  const std::string digits = file.substr(trailer + kKey.size(), 15);
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
  const size_t offset = size_t(std::stoull(digits));
  EXPECT_EQ(file.compare(offset, 17, "begin active link"), 0) << file;
  EXPECT_EQ(file.find("begin active link"), offset);
  EXPECT_TRUE(IsCacheFileIntact(CGNString(path.c_str())));
  // A char column needs no view of the source form.
  EXPECT_EQ(TempHome::Files(home_ / "Parts"), std::vector<std::string>{"Parts.zqf"});
  std::vector<std::string> exports = Exports();
  EXPECT_EQ(std::count(exports.begin(), exports.end(), "2:Parts tag "), 1);
  EXPECT_EQ(std::count(exports.begin(), exports.end(), "3:Parts tag Main"), 0);

  // A trailer that ends the field sections before Name's: the next read
  // stops there and leaves the column unresolved, without an export.
  // The export's lines end in CR LF in the file.
  const size_t name = file.rfind("field {", file.find("   id             : 8\r\n"));
  ASSERT_NE(name, std::string::npos);
  char moved[64];
  snprintf(moved, sizeof moved, "# EndOfFieldOffset : %015lu\n", static_cast<unsigned long>(name));
  WriteAll(path, file.substr(0, trailer) + moved);
  ASSERT_TRUE(IsCacheFileIntact(CGNString(path.c_str())));
  form.reset();
  session_ = NewSession();
  auto again = Open(*session_, "Orders");
  ASSERT_TRUE(again);
  ASSERT_TRUE(LoadColumns(*again)) << StatusText();
  EXPECT_FALSE(ColumnOf(*again, 536870951)->GetDataField());
  EXPECT_EQ(Exports().size(), exports.size());
}

TEST_F(TableColumnsTest, ColumnsTakeTheFieldsTheyShow)
{
  StartCache(TablesFixture());
  auto form = OpenOrdersWithTable(TableSections(
      {{536870951, 8, 0}, {536870952, 536870913, 0}, {536870953, 536870914, 0}, {536870954, 536870940, 1},
       {536870955, 536870999, 0}}));
  ASSERT_TRUE(form) << StatusText();
  ASSERT_TRUE(LoadColumns(*form)) << StatusText();
  static const struct {
    ZQInternalId column;
    const char* name;  // of the field the column takes; null: unresolved
    int type;
  } kCases[] = {
      {536870951, "Name", kFieldTypeChar},
      {536870952, "Colour", kFieldTypeEnum},
      {536870953, "Due", kFieldTypeTime},
      {536870954, "Region", kFieldTypeChar},  // the displaying form's own
      {536870955, nullptr, 0},                // Parts has no such field
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.column);
    CZQBaseField* pData = ColumnOf(*form, c.column)->GetDataField();
    ASSERT_EQ(pData != nullptr, c.name != nullptr);
    if (!pData)
      continue;
    EXPECT_STREQ(pData->GetName(), c.name);
    EXPECT_EQ(pData->GetFieldType(), c.type);
  }
  // The selection and date-time columns read Parts' view Main: localized
  // names in place of the server's, and the view shown.
  EXPECT_EQ(EnumNames(ColumnOf(*form, 536870952)->GetDataField()), (std::vector<std::string>{"Rot", "Gruen"}));
  EXPECT_TRUE(ColumnOf(*form, 536870953)->GetDataField()->IsInCurrentView());
  EXPECT_EQ(FirstLine(home_ / "Parts\\Main.zqv"), "#&ADMIN 4\\Main\\5\\en_US\\");
  std::vector<std::string> exports = Exports();
  EXPECT_EQ(std::count(exports.begin(), exports.end(), "3:Parts tag Main"), 1);
  // The table keeps the source form's data fields it read.
  EXPECT_GE(form->GetFieldInstances().FindField(kTable)->GetField()->AsTableField()->GetSourceFields().GetCount(), 3);
}

// Columns of the displaying form's fields are taken only for a table with
// limits; one without keeps them empty and still succeeds.
TEST_F(TableColumnsTest, OnlyATableWithLimitsTakesTheDisplayingFormsFields)
{
  static const struct {
    const char* source;
    bool takes;
  } kCases[] = {
      {"Parts", true},
      {"", false},
  };
  StartCache(TablesFixture());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.source);
    auto form = OpenOrdersWithTable(TableSections({{536870954, 536870940, 1}, {536870955, 536870999, 1}}, c.source));
    ASSERT_TRUE(form) << StatusText();
    CCSFieldInstance* pTable = form->GetFieldInstances().FindField(kTable);
    ASSERT_TRUE(pTable && pTable->GetField()->AsTableField());
    EXPECT_STREQ(pTable->GetField()->AsTableField()->GetSourceFormName(), c.source);
    EXPECT_TRUE(session_->GetSchemaFactory()->ResolveDisplayFormColumns(pTable));
    CZQBaseField* pData = ColumnOf(*form, 536870954)->GetDataField();
    ASSERT_EQ(pData != nullptr, c.takes);
    if (pData) {
      EXPECT_STREQ(pData->GetName(), "Region");
    }
    EXPECT_FALSE(ColumnOf(*form, 536870955)->GetDataField());  // Orders has no such field
  }
}

TEST_F(TableColumnsTest, ASourceNameReferenceIsExpandedByTheHook)
{
  static const struct {
    const char* what;
    bool hook;
    bool loads;
  } kCases[] = {
      {"expanded", true, true},
      {"taken as it is", false, false},
  };
  StartCache(TablesFixture());
  auto form = OpenOrdersWithTable(TableSections({{536870951, 8, 0}}, "$536870940$"));
  ASSERT_TRUE(form) << StatusText();
  g_expandFrom = "$536870940$";
  g_expandTo = "Parts";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    SetExpandFormReferences(c.hook ? ExpandForTest : nullptr);
    EXPECT_EQ(LoadColumns(*form), c.loads) << StatusText();
    EXPECT_EQ(ColumnOf(*form, 536870951)->GetDataField() != nullptr, c.loads);
    ColumnOf(*form, 536870951)->SetDataField(nullptr);
  }
  SetExpandFormReferences(ExpandFormReferences);
}

}  // namespace cstablecolstest

// Window-opening parameters and field-text lists: the record's initial
// values, owned copies, and the list's text form both ways.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zfcopenwnd.h"
#include "zfcschma.h"

namespace zfcopenwndtest {

TEST(OpenWindowInfo, Defaults)
{
  COpenWindowInfo info;
  EXPECT_EQ(info.GetMode(), 0);
  EXPECT_TRUE(info.GetActivate());
  EXPECT_TRUE(info.GetSessionFlag());
  EXPECT_TRUE(info.GetRunOnLoaded());
  EXPECT_FALSE(info.GetFromList() || info.GetOverrideFill() || info.GetFillDefaults() ||
               info.GetSecondLayout() || info.GetRefreshFormList() || info.GetFromWorkflow() ||
               info.GetFromTable() || info.GetRememberFrame() || info.GetKeepEntries() ||
               info.GetEntryPoint() || info.GetKeepFocus() || info.GetSchemaLoadFlag() ||
               info.GetHideResults());
  EXPECT_EQ(info.GetEntryIndex(), -1);
  EXPECT_EQ(info.GetMatchCount(), 0);
  EXPECT_TRUE(!info.GetSession() && !info.GetFieldAssignments() && !info.GetSourceWindow() &&
              !info.GetViewName() && !info.GetQualifier() && !info.GetGuide() &&
              !info.GetFocusSymbol());
  EXPECT_TRUE(info.GetParentWindowId()->IsEmpty());
  EXPECT_TRUE(info.GetSearchText()->IsEmpty());
  EXPECT_EQ(info.GetEntryIds()->GetCount(), 0);
  EXPECT_EQ(info.GetFieldTexts()->GetCount(), 0);

  // Owned members are copies.
  CFieldIdTextList texts;
  texts.AddItem(CZQInternalId(8), "");
  info.SetFieldTexts(texts);
  texts.AddItem(CZQInternalId(7), "New");
  EXPECT_EQ(info.GetFieldTexts()->GetCount(), 1);
  info.SetFieldTexts(texts);
  EXPECT_EQ(info.GetFieldTexts()->GetCount(), 2);
}

TEST(FieldIdTextList, TextForm)
{
  CFieldIdTextList list;
  ASSERT_TRUE(list.AddItem(CZQInternalId(8), ""));
  ASSERT_TRUE(list.AddItem(CZQInternalId(7), "New"));
  const std::string kText = "\x01" "8=\x01" "7=New\x01";
  EXPECT_EQ(std::string(list.Format()), kText);

  CFieldIdTextList copy(list);
  ASSERT_EQ(copy.GetCount(), 2);
  CZQInternalId id;
  CGNString text;
  ASSERT_TRUE(copy.GetAt(1, id, text));
  EXPECT_EQ(id.GetId(), 7u);
  EXPECT_STREQ(text, "New");

  static const struct {
    const char* text;
    bool skipBlank;
    int count;
  } kCases[] = {
    {"\x01" "8=\x01" "7=New\x01", false, 2},
    {"\x01" "8=\x01" "7=New\x01", true, 1},
    {"\x01" "8=  \x01" "7=New\x01", true, 1},
    {"8=a\x01" "7=b\x01", false, 2},           // no leading character 1
    {"\x01" "8=a\x01\x02" "7=b\x01", false, 1},  // the character 2 ends the list
    {"\x01" "8=a\x01" "7", false, 1},            // an item without "="
    {"\x01" "8=a\x01" "7=b", false, 1},          // an item without its end
    {"", false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)) + (c.skipBlank ? " skip" : ""));
    CFieldIdTextList back;
    back.AddItem(CZQInternalId(1), "old");
    EXPECT_TRUE(back.Parse(c.text, c.skipBlank));
    EXPECT_EQ(back.GetCount(), c.count);
  }
  CFieldIdTextList back;
  ASSERT_TRUE(back.Parse(kText.c_str(), true));
  ASSERT_TRUE(back.GetAt(0, id, text));
  EXPECT_EQ(id.GetId(), 7u);
  EXPECT_STREQ(text, "New");
}

// A window's field instances as the name form looks them up.
struct NamedField {
  CZQBaseField* GetField() const { return field.get(); }
  std::unique_ptr<CZQBaseField> field;
};
struct NamedFields {
  const NamedField* FindField(ZQInternalId id) const
  {
    for (const NamedField& f : fields)
      if (f.field->GetFieldId() == id)
        return &f;
    return nullptr;
  }
  std::vector<NamedField> fields;
};

TEST(FieldIdTextList, ShortQbeAndNameForms)
{
  CFieldIdTextList list;
  ASSERT_TRUE(list.AddItem(CZQInternalId(8), "abc"));
  ASSERT_TRUE(list.AddItem(CZQInternalId(9), "x=y"));
  EXPECT_EQ(std::string(list.Format()), "\x01" "8=abc\x01" "9=x=y\x01");
  CGNString text;
  list.FormatPairs(text);
  EXPECT_STREQ(text, "8=abc,9=x=y");
  list.FormatForDescription(text);
  EXPECT_STREQ(text, "QBE: 8=abc,9=x=y");

  NamedFields fields;
  fields.fields.push_back({std::unique_ptr<CZQBaseField>(CreateFieldByDataType(kFieldTypeChar))});
  fields.fields.back().field->SetFieldId(8);
  fields.fields.back().field->SetName(CGNString("Short Description"));
  list.FormatWithFieldNames(fields, text);
  EXPECT_STREQ(text, "Short Description=abc, =x=y");  // 9 is not in the window

  CFieldIdTextList empty;
  empty.FormatPairs(text);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(std::string(empty.Format()), "\x01");

  // Parsing the text form gives the same pairs back.
  CFieldIdTextList back;
  ASSERT_TRUE(back.Parse(list.Format(), false));
  EXPECT_TRUE(back == list);
}

TEST(FieldIdTextList, EqualityFollowsTheTextForm)
{
  CFieldIdTextList a, b, c;
  a.AddItem(CZQInternalId(8), "abc");
  a.AddItem(CZQInternalId(9), "x");
  b.AddItem(CZQInternalId(9), "x");
  b.AddItem(CZQInternalId(8), "abc");
  c = a;
  EXPECT_FALSE(a == b);  // the order of the pairs decides
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a == c);
  c = c;
  EXPECT_EQ(c.GetCount(), 2);
}

TEST(FieldIdTextList, ParseTrimsBlanksOnBothSidesAndDropsIdsPast32Bits)
{
  static const struct {
    const char* text;
    bool skipBlank;
    int count;
    const char* first;
  } kCases[] = {
    {"\x01" "8=   \x01", true, 0, nullptr},
    {"\x01" "8=   \x01", false, 1, "   "},            // kept as it is
    {"\x01" "4294967296=a\x01" "7=b\x01", false, 1, "b"},  // no field has that id
    {"\x01" "4294967295=a\x01", false, 1, "a"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    CFieldIdTextList list;
    ASSERT_TRUE(list.Parse(c.text, c.skipBlank));
    ASSERT_EQ(list.GetCount(), c.count);
    if (c.first) {
      CZQInternalId id;
      CGNString text;
      ASSERT_TRUE(list.GetAt(0, id, text));
      EXPECT_STREQ(text, c.first);
    }
  }
}

}  // namespace zfcopenwndtest

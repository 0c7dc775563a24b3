// Entry lists: the column text and "get-list-flds" line both ways, cutting
// short descriptions into columns, and field/value lists with their export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zfcentlst.h"
#include "mbutil.h"

namespace zfcentlsttest {

CZQEntryListFieldStruct Column(ZQInternalId id, uint32_t width, const char* sep)
{
  CZQEntryListFieldStruct c;
  c.SetFieldId(id);
  c.SetWidth(width);
  c.SetSeparator(sep);
  return c;
}

const char kKey[] = "   get-list-flds  : ";

TEST(EntryListColumns, TextForms)
{
  CZQEntryListFieldStruct c = Column(8, 254, nullptr);
  EXPECT_STREQ(c.ToText(), "8\\254\\0\\");
  const char* text = "8\\254\\0\\";
  const char* p = text;
  CZQEntryListFieldStruct back;
  back.SetSeparator("x");
  ASSERT_TRUE(back.ParseText(&p));
  EXPECT_STREQ(back.GetSeparator(), "");
  EXPECT_EQ(back.GetWidth(), 254u);
  EXPECT_EQ(p, text + strlen(text));

  // A separator longer than 10 bytes is cut; a count past the text's end
  // stops there.
  static const struct {
    const char* text;
    bool ok;
    const char* separator;
  } kCases[] = {
      {"1\\30\\1\\ \\", true, " "},
      {"1\\30\\12\\abcdefghijkl", true, "abcdefghij"},
      {"1\\30\\9\\ab", true, "ab"},
      {"1\\30", false, nullptr},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.text);
    CZQEntryListFieldStruct col;
    const char* q = k.text;
    EXPECT_EQ(col.ParseText(&q), k.ok);
    if (k.ok) {
      EXPECT_STREQ(col.GetSeparator(), k.separator);
    }
  }

  CZQEntryListFieldList list;
  list.Add(Column(1, 30, " "));
  list.Add(Column(8, 254, ""));
  EXPECT_EQ(std::string(list.ToDefinitionText()), std::string(kKey) + "2\\1\\30\\1\\ \\8\\254\\0\\");

  std::string line = list.ToDefinitionText();
  const char* q = line.c_str();
  CZQEntryListFieldList parsed;
  ASSERT_TRUE(parsed.ParseDefinitionText(&q));
  ASSERT_EQ(parsed.GetCount(), 2);
  EXPECT_STREQ(parsed.GetItem(0)->GetSeparator(), " ");
  EXPECT_EQ(parsed.GetItem(1)->GetFieldId(), 8u);

  std::string empty = std::string(kKey) + "0\\";
  q = empty.c_str();
  EXPECT_TRUE(parsed.ParseDefinitionText(&q));
  EXPECT_EQ(parsed.GetCount(), 0);
  parsed.Add(Column(3, 3, ""));
  q = "   get-list-fldz  : 0\\";
  EXPECT_FALSE(parsed.ParseDefinitionText(&q));
  EXPECT_EQ(parsed.GetCount(), 1);
  std::string missing = std::string(kKey) + "2\\8\\254\\0\\";
  q = missing.c_str();
  EXPECT_FALSE(parsed.ParseDefinitionText(&q));
  EXPECT_EQ(parsed.GetCount(), 1);

  ZQEntryListFieldList* pExport = list.GetZQEntryListFieldList();
  ASSERT_EQ(pExport->numItems, 2u);
  EXPECT_EQ(pExport->items[0].columnWidth, 30u);
  EXPECT_STREQ(pExport->items[0].separator, " ");
}

// A separator is counted in the server's coding: Shift-JIS half-width
// kana take two bytes each there, and read back whole.
TEST(EntryListColumns, MultibyteSeparatorsReadBackWhole)
{
  static const struct {
    int codeSet;
    const char* separator;
    const char* text;
  } kCases[] = {
      {0, " | ", "1\\30\\3\\ | "},
      {5, "\xb1", "1\\30\\2\\\xb1"},
      {5, "\xb1\xb2 ", "1\\30\\5\\\xb1\xb2 "},
      {9, "\xc9\x40", "1\\30\\4\\\xc9\x40"},
      // A lone lead byte at the end, which the "\\" after it could complete.
      {9, "a\xae", "1\\30\\2\\a\xae"},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(k.text)));
    InitMbutilExt(k.codeSet);
    CZQEntryListFieldStruct c = Column(1, 30, k.separator);
    EXPECT_STREQ(c.ToText(), k.text);
    std::string text = std::string(k.text) + "\\next";
    const char* p = text.c_str();
    CZQEntryListFieldStruct back;
    ASSERT_TRUE(back.ParseText(&p));
    EXPECT_STREQ(back.GetSeparator(), k.separator);
    EXPECT_STREQ(p, "next");
  }
  InitMbutilExt(0);
}

TEST(EntryListItems, ColumnTexts)
{
  CZQEntryListFieldList columns;
  columns.Add(Column(1, 12, " "));
  columns.Add(Column(2, 5, ""));
  CZQEntryListItem item;
  item.SetDescription("000000000001 Smith");
  CGNString text;
  item.GetColumnText(1, columns, text, false);
  EXPECT_STREQ(text, "Smith");
  item.GetColumnText(2, columns, text, false);
  EXPECT_STREQ(text, "");

  CZQEntryListFieldList tabbed;
  tabbed.Add(Column(1, 12, "\\t"));
  tabbed.Add(Column(2, 5, ""));
  CZQEntryListItem tabItem;
  tabItem.SetDescription("000000000001\tSmith");
  tabItem.GetColumnText(1, tabbed, text, true);  // no entry widths: list widths
  EXPECT_STREQ(text, "Smith");

  CGNString abc("abc");
  item.SetColumnText(1, columns, abc, false, true);
  EXPECT_STREQ(abc, "abc  ");
  EXPECT_STREQ(item.GetDescription(), "000000000001 abc  ");
  CGNString xy("xy");
  item.SetColumnText(1, columns, xy, false, false);
  EXPECT_STREQ(item.GetDescription(), "000000000001 xyc  ");
  CGNString outside("q");
  item.SetColumnText(5, columns, outside, false, true);
  EXPECT_STREQ(outside, "");

  EXPECT_EQ(item.GetColumnWidth(600), 0);
  const int widths[] = {12, 3};
  tabItem.SetColumnWidths(2, widths);
  CGNStringList parts;
  tabItem.SplitColumns(tabbed, parts, true);
  ASSERT_EQ(parts.GetCount(), 2);
  EXPECT_STREQ(*parts.GetItem(0), "000000000001\t");
  EXPECT_STREQ(*parts.GetItem(1), "Smi");
  tabItem.GetColumnText(1, tabbed, text, true);
  EXPECT_STREQ(text, "Smi");
}

TEST(EntryLists, ApiListsAndEquality)
{
  ZQEntryIdType id1[] = {"000000000000001"}, id2[] = {"000000000000002"};
  char d1[] = "first", d2[] = "second";
  ZQEntryListStruct raw[] = {{{1, id1}, d1}, {{1, id2}, d2}};
  CZQEntryListList list;
  list.Assign(ZQEntryListList{2, raw});
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_STREQ(list.GetItem(1)->GetDescription(), "second");
  EXPECT_EQ(list.GetItem(1)->GetColumnWidth(0), 0);
  CZQEntryListList copy(list);
  EXPECT_TRUE(copy.IsEqual(list));
  copy.GetItem(0)->SetDescription("changed");
  EXPECT_FALSE(copy.IsEqual(list));

  CZQEntryIdList ids;
  for (int i = 0; i < list.GetCount(); ++i)
    ids.Add(list.GetItem(i)->GetEntryId().GetIds(), 0);
  EXPECT_EQ(ids.GetZQEntryIdListList()->numItems, 2u);

  // An exchange trades the items themselves: the same objects change lists.
  CZQEntryListItem* pFirst = list.GetItem(0);
  CZQEntryListList other;
  other.Exchange(list);
  EXPECT_EQ(list.GetCount(), 0);
  ASSERT_EQ(other.GetCount(), 2);
  EXPECT_EQ(other.GetItem(0), pFirst);
  EXPECT_TRUE(list.Add(*copy.GetItem(0)));
  EXPECT_STREQ(list.GetItem(0)->GetDescription(), "changed");
}

TEST(EntryListItems, WidthsKeptUpToTheLimitAndCopied)
{
  std::vector<int> widths(CZQEntryListItem::kMaxWidths + 5);
  for (size_t i = 0; i < widths.size(); ++i)
    widths[i] = int(i) + 1;
  CZQEntryListItem item;
  item.SetColumnWidths(int(widths.size()), widths.data());
  const CZQEntryListItem copy(item);
  for (const CZQEntryListItem* p : {static_cast<const CZQEntryListItem*>(&item), &copy}) {
    EXPECT_EQ(p->GetColumnWidth(0), 1);
    EXPECT_EQ(p->GetColumnWidth(CZQEntryListItem::kMaxWidths - 1), CZQEntryListItem::kMaxWidths);
    EXPECT_EQ(p->GetColumnWidth(CZQEntryListItem::kMaxWidths), 0);
    EXPECT_EQ(p->GetColumnWidth(-1), 0);
  }
  // Fewer widths than before: the rest are gone.
  item.SetColumnWidths(1, widths.data());
  EXPECT_EQ(item.GetColumnWidth(1), 0);
}

TEST(FieldValues, ExportAndLineEnds)
{
  CZQFieldValueList list;
  ZQFieldValueList* pEmpty = list.GetZQFieldValueList();
  EXPECT_EQ(pEmpty->numItems, 0u);
  EXPECT_EQ(pEmpty->items, nullptr);

  CZQFieldValueStruct a;
  a.SetFieldId(8);
  a.GetValue().SetChar("line1\r\nline2");
  list.Add(a);
  CZQFieldValueStruct* b = new CZQFieldValueStruct();
  b->SetFieldId(7);
  b->GetValue().SetInteger(3);
  ASSERT_TRUE(list.AddItem(b));

  list.ToServerFormat();
  ZQFieldValueList* pOut = list.GetZQFieldValueList();
  ASSERT_EQ(pOut->numItems, 2u);
  EXPECT_EQ(pOut->items[0].fieldId, 8u);
  EXPECT_STREQ(pOut->items[0].value.u.charVal, "line1\nline2");
  EXPECT_EQ(pOut->items[1].value.u.intVal, 3);
  list.ToClientFormat();
  EXPECT_STREQ(list.GetItem(0)->GetValue().GetCharValue(), "line1\r\nline2");

  CZQFieldValueList back;
  back.Assign(*list.GetZQFieldValueList());
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_STREQ(back.GetItem(0)->GetValue().GetCharValue(), "line1\r\nline2");

  ZQEntryIdType id[] = {"E1"};
  ZQEntryListFieldValueStruct rows[] = {{{1, id}, list.GetZQFieldValueList()},
                                        {{1, id}, nullptr}};
  CZQEntryListFieldValueList entries;
  entries.Assign(ZQEntryListFieldValueList{2, rows});
  ASSERT_EQ(entries.GetCount(), 2);
  EXPECT_EQ(entries.GetItem(0)->GetValues().GetCount(), 2);
  EXPECT_EQ(entries.GetItem(1)->GetValues().GetCount(), 0);
  CZQEntryListFieldValueList copy(entries);
  EXPECT_EQ(copy.GetItem(0)->GetValues().GetItem(1)->GetValue().GetInteger(), 3);
}

// Pairs from a pattern: one letter per pair, its field id from its place; 'i'
// an integer, 't' a text, 'n' an explicit null, 'e' a text with a pending
// error; the letter's text is the pattern and the place.
CZQFieldValueList Pairs(const std::string& pattern)
{
  CZQFieldValueList list;
  for (size_t i = 0; i < pattern.size(); ++i) {
    CZQFieldValueStruct pair;
    pair.SetFieldId(ZQInternalId(100 + i));
    CZQValueStruct& v = pair.GetValue();
    const std::string text = pattern + std::to_string(i);
    switch (pattern[i]) {
    case 'i':
      v.SetInteger(int32_t(i));
      break;
    case 't':
      v.SetChar(text.c_str());
      break;
    case 'n':
      v.SetExplicitNull(true);
      break;
    case 'e':
      v.SetChar(text.c_str());
      v.SetError(1548, text.c_str(), 2);
      break;
    }
    list.Add(pair);
  }
  return list;
}

// Each pair as "<field>:<type>:<text>:<explicit null>:<error> <code>".
std::string Show(const CZQFieldValueList& list)
{
  std::string shown;
  for (int i = 0; i < list.GetCount(); ++i) {
    const CZQFieldValueStruct& p = *list.GetItem(i);
    const CZQValueStruct& v = p.GetValue();
    shown += std::to_string(p.GetFieldId()) + ":" + std::to_string(v.GetDataType()) + ":" + v.GetCharValue() + ":" +
             std::to_string(v.IsExplicitNull()) + ":" + std::to_string(v.GetErrorNumber()) + " " +
             std::to_string(v.GetErrorCode()) + " " + static_cast<const char*>(v.GetErrorArgument()) + ";";
  }
  return shown;
}

TEST(FieldValues, AssignmentGivesTheSourcesPairs)
{
  // Over longer, shorter and equal lists, with other types at the same
  // places: the result is what a copy of the source holds, and stays so
  // when the source changes.
  static const struct {
    const char* to;
    const char* from;
  } kCases[] = {
      {"", "tit"},   {"tit", ""},     {"tttt", "ti"}, {"ti", "tttt"}, {"tit", "iti"},
      {"ne", "en"},  {"tttt", "nnnn"}, {"eeee", "tttt"}, {"it", "it"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.to) + " <- " + c.from);
    CZQFieldValueList to = Pairs(c.to);
    CZQFieldValueList from = Pairs(c.from);
    const std::string copied = Show(CZQFieldValueList(from));
    to = from;
    EXPECT_EQ(Show(to), copied);
    for (int i = 0; i < from.GetCount(); ++i)
      from.GetItem(i)->GetValue().SetChar("changed");
    from.RemoveAt(0);
    EXPECT_EQ(Show(to), copied);
  }
  CZQFieldValueList self = Pairs("tie");
  const std::string before = Show(self);
  CZQFieldValueList& alias = self;
  self = alias;
  EXPECT_EQ(Show(self), before);
}

}  // namespace zfcentlsttest

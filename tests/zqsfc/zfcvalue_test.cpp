// Typed values: definition text both ways for every data type, display and
// qualification texts, typed text with its pending errors, the exchange
// with API values, and the ownership rules (deep copies, no structure on a
// value of another type).
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "zfcbytes.h"
#include "zfccoord.h"
#include "zfclocalepin.h"
#include "zfcvalue.h"
#include "mbutil.h"

namespace zfcvaluetest {

// Runs a test body in the "C" numeric conventions unless it pins another,
// with the client locale pinned.
class ValueTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    setlocale(LC_ALL, "C");
    PinClientLocale();
  }
  void TearDown() override { setlocale(LC_ALL, "C"); }
};

std::string DefText(CZQValueStruct& v)
{
  CGNString text("sentinel");
  EXPECT_TRUE(v.ToDefinitionText(text));
  return static_cast<const char*>(text);
}

std::string Display(CZQValueStruct& v)
{
  CGNString text("sentinel");
  v.FormatForDisplay(text);
  return static_cast<const char*>(text);
}

std::string Qualifier(const CZQValueStruct& v)
{
  CGNString text("sentinel");
  v.ToQualifierText(text);
  return static_cast<const char*>(text);
}

// Parses def + "\" + "next" and checks that the cursor stops at "next" and
// that the value writes def again.
void RoundTrip(const std::string& def, CZQValueStruct& out)
{
  std::string text = def + "\\next";
  const char* p = text.c_str();
  ASSERT_TRUE(out.ParseDefinitionText(&p, nullptr));
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p, "next");
  EXPECT_EQ(DefText(out), def);
}

TEST_F(ValueTest, DefinitionTextPerDataType)
{
  static const struct {
    const char* def;
    uint32_t type;
    const char* display;
    const char* qualifier;
  } kCases[] = {
      {"0", 0, "", "$NULL$"},
      {"1\\24", 1, "$ROWSELECTED$", "$-24$"},
      {"1\\99", 1, "", "$-99$"},
      {"2\\-42", 2, "-42", "-42"},
      {"3\\2.5", 3, "2.500000", "2.500000"},
      {"3\\0.1", 3, "0.100000", "0.100000"},
      {"3\\5e-07", 3, "5e-07", "0.000000"},
      {"4\\5\\hello", 4, "hello", "\"hello\""},
      {"4\\5\\a\"b\"c", 4, "a\"b\"c", "\"a\"b\"c\""},
      {"5\\4\\note", 5, "note", "\"note\""},
      {"6\\1", 6, "1", "1"},
      {"7\\86400", 7, "Friday, January 02, 1970 12:00:00 AM", "86400"},
      {"8\\4294967295", 8, "4294967295", nullptr},
      {"9\\1\\3\\00ab10", 9, nullptr, nullptr},
      {"10\\7\\-12.345", 10, "-12.345", "\"-12.345\""},
      {"11\\12\\c:\\tmp\\a.txt", 11, "c:\\tmp\\a.txt", "\"c:\\tmp\\a.txt\""},
      {"12\\0\\5\\12.50\\3\\USD\\1700000000\\1\\4\\9.99\\3\\EUR", 12, "12.50 USD", "\"12.50 USD\""},
      {"12\\0\\0\\\\0\\\\0\\0", 12, "", "\"\""},
      {"13\\2460000", 13, "Friday, February 24, 2023", "2460000"},
      {"14\\3600", 14, "1:00:00 AM", "3600"},
      {"40\\7", 40, "7", nullptr},
      {"41\\2\\10\\10\\30\\110", 41, nullptr, nullptr},
      {"41\\0\\", 41, nullptr, nullptr},
      {"42\\2\\vw", 42, "vw", "\"vw\""},
      {"43\\0\\", 43, "", "\"\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.def);
    CZQValueStruct v;
    RoundTrip(c.def, v);
    EXPECT_EQ(v.GetDataType(), c.type);
    if (c.display) {
      EXPECT_EQ(Display(v), c.display);
    }
    if (c.qualifier) {
      EXPECT_EQ(Qualifier(v), c.qualifier);
    }
    // A copy writes the same text.
    CZQValueStruct copy(v);
    EXPECT_EQ(DefText(copy), c.def);
  }
}

// Stored texts read back whatever the code set: each count is the larger
// of the local and the server byte length, and the reader measures the same
// way (Shift-JIS half-width kana is 2 bytes in EUC, Big5 "\xc9\x40" is 4
// in EUC-TW). A currency amount that is not a number is kept as stored.
TEST_F(ValueTest, DefinitionTextsRoundTripUnderEveryCodeSet)
{
  static const struct {
    int codeSet;
    const char* def;
    const char* text;
  } kCases[] = {
      {0, "4\\3\\abc", "abc"},
      {5, "4\\5\\\xb1\xb2" "a", "\xb1\xb2" "a"},
      {5, "4\\2\\\x82\xa0", "\x82\xa0"},
      {9, "4\\5\\\xc9\x40" "a", "\xc9\x40" "a"},
      {9, "5\\9\\\xc9\x40\xc9\x40" "a", "\xc9\x40\xc9\x40" "a"},
      {0, "12\\0\\3\\n/a\\3\\USD\\0\\0", nullptr},
      {0, "12\\0\\2\\1x\\3\\EUR\\5\\1\\3\\abc\\3\\GBP", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.codeSet << " " << testing::PrintToString(std::string(c.def)));
    InitMbutilExt(c.codeSet);
    CZQValueStruct v;
    RoundTrip(c.def, v);
    if (c.text) {
      EXPECT_STREQ(v.GetCharValue(), c.text);
    }
  }
  InitMbutilExt(0);
}

TEST_F(ValueTest, DefinitionTextReaderEdges)
{
  static const struct {
    const char* text;
    bool ok;
    uint32_t type;
    int rest;  // cursor offset, -1 for null
  } kCases[] = {
      {"2\\42\\", true, 2, 5},
      {"2\\42", true, 2, -1},
      {"0\\", true, 0, 2},
      {"0", true, 0, -1},
      {"2", false, 2, -1},
      {"4\\5\\hello\\7\\", true, 4, 10},
      {"4\\99\\short", true, 4, 10},      // the count stops at the text's end
      {"4\\-5\\x", false, 4, 5},
      {"12\\0\\2\\ab\\0\\\\0\\2000000000\\", false, 12, 26},
      {"55\\1\\", false, 55, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQValueStruct v;
    const char* p = c.text;
    EXPECT_EQ(v.ParseDefinitionText(&p, nullptr), c.ok);
    EXPECT_EQ(v.GetDataType(), c.type);
    if (c.rest < 0)
      EXPECT_EQ(p, nullptr);
    else
      EXPECT_EQ(p, c.text + c.rest);
  }
  CZQValueStruct v;
  const char* p = "4\\3\\a\x01" "b\\";
  ASSERT_TRUE(v.ParseDefinitionText(&p, nullptr));
  EXPECT_STREQ(v.GetCharValue(), "a\r\nb");
}

TEST_F(ValueTest, RealsAreWrittenNeutralAndRoundTrip)
{
  static const double kReals[] = {0.1, 1.0 / 3, -2.5e-300, 123456789012.5, 0, 1e22};
  for (double x : kReals) {
    SCOPED_TRACE(x);
    CZQValueStruct v;
    v.SetReal(x);
    std::string def = DefText(v);
    EXPECT_EQ(def.find(','), std::string::npos);
    CZQValueStruct back;
    RoundTrip(def, back);
    EXPECT_EQ(back.GetRealValue(), x);
  }
  if (!setlocale(LC_ALL, "German_Germany.1252") && !setlocale(LC_ALL, "German"))
    GTEST_SKIP() << "no comma-decimal locale";
  CZQValueStruct v;
  v.SetReal(12.5);
  EXPECT_EQ(DefText(v), "3\\12.5");
  const char* p = "3\\12.5\\";
  ASSERT_TRUE(v.ParseDefinitionText(&p, nullptr));
  EXPECT_EQ(v.GetRealValue(), 12.5);
  EXPECT_EQ(Display(v), "12,500000");
}

TEST_F(ValueTest, PlainDefinitionText)
{
  CZQValueStruct v;
  v.SetFromDefinitionText(7, "$-2$");
  EXPECT_EQ(v.GetDataType(), 1u);
  EXPECT_EQ(v.GetKeyword(), 2);
  v.SetFromDefinitionText(13, "$--1$");
  EXPECT_TRUE(v.IsNull());
  v.SetFromDefinitionText(7, "$-45$");  // not below 42: no keyword text
  EXPECT_EQ(v.GetDataType(), 7u);
  EXPECT_EQ(v.GetTimeValue(), 0);
  v.SetFromDefinitionText(14, "3600");
  EXPECT_EQ(v.GetTimeOfDayValue(), 3600);
  v.SetFromDefinitionText(4, "a\x01" "b");
  EXPECT_STREQ(v.GetCharValue(), "a\r\nb");
  v.SetFromDefinitionText(12, "1.25 usd");
  EXPECT_EQ(v.GetDataType(), 12u);
  CGNString amount, code;
  int32_t date = -1;
  v.GetCurrencyParts(amount, code, date);
  EXPECT_STREQ(amount, "1.25");
  EXPECT_STREQ(code, "USD");
  EXPECT_EQ(date, 0);
  // From a currency to an integer: the structure goes with the old type.
  v.SetFromDefinitionText(2, "17");
  EXPECT_EQ(v.GetDataType(), 2u);
  EXPECT_EQ(v.GetInteger(), 17);
}

TEST_F(ValueTest, IntegerAndNumbersFromText)
{
  static const struct {
    const char* text;
    uint32_t type;
    int32_t value;
    int error;
  } kCases[] = {
      {"", 0, 0, 0},
      {"  42  ", 2, 42, 0},
      {"12.7", 2, 12, 0},
      {"-12.7", 2, -12, 0},
      {"1e3", 2, 1000, 0},
      {"2147483647", 2, 2147483647, 0},
      {"-2147483648", 4, 0, 1547},
      {"2147483648", 4, 0, 1547},
      {"12abc", 4, 0, 1546},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQValueStruct v;
    v.SetIntegerFromText(c.text);
    EXPECT_EQ(v.GetDataType(), c.type);
    EXPECT_EQ(v.GetErrorNumber(), c.error);
    if (c.type == 2) {
      EXPECT_EQ(v.GetInteger(), c.value);
    }
    if (c.error) {
      EXPECT_STREQ(v.GetCharValue(), c.text);
    }
  }
  CZQValueStruct r;
  r.SetRealFromText("3.5x");
  EXPECT_EQ(r.GetRealValue(), 3.5);
  EXPECT_EQ(r.GetErrorNumber(), 1545);
  EXPECT_STREQ(r.GetErrorArgument(), "3.5x");
  for (const char* text : {"1e400", "-1e400", "inf", "nan"}) {
    SCOPED_TRACE(text);
    CZQValueStruct big;
    big.SetRealFromText(text);
    EXPECT_TRUE(big.IsNull());
    EXPECT_EQ(big.GetErrorNumber(), 1545);
  }

  CZQValueStruct u;
  u.SetUnsigned(9);
  u.SetUnsignedFromText("12x");
  EXPECT_EQ(u.GetUnsigned(), 9u);
  EXPECT_EQ(u.GetErrorNumber(), 1546);
  u.SetUnsignedFromText("12");
  EXPECT_EQ(u.GetUnsigned(), 12u);
  EXPECT_EQ(u.GetErrorNumber(), 0);

  CZQValueStruct t;
  t.SetTime(5);
  t.SetTime(-1);
  EXPECT_EQ(t.GetTimeValue(), 5);
  EXPECT_EQ(t.GetErrorNumber(), 1889);
  t.SetTimeOfDay(-5);
  EXPECT_EQ(t.GetErrorNumber(), 1891);
  EXPECT_EQ(t.GetDataType(), 7u);
}

TEST_F(ValueTest, DisplayTexts)
{
  static const struct {
    double x;
    const char* text;
  } kReals[] = {{0.0000005, "5e-07"}, {0.000001, "0.000001"},
                {999999999.0, "999999999.000000"}, {-1000000000.0, "-1e+09"}};
  for (const auto& c : kReals) {
    SCOPED_TRACE(c.text);
    CZQValueStruct v;
    v.SetReal(c.x);
    EXPECT_EQ(Display(v), c.text);
  }
  CGNString text;
  FormatRealText(text, 2.5, -1, true);
  EXPECT_STREQ(text, "2.5");
  FormatRealText(text, 12.0, -1, true);
  EXPECT_STREQ(text, "12.");

  CZQValueStruct sel;
  ZQNameType names[] = {"red", "green", "blue"};
  CZQNameList list;
  list.Assign(ZQNameList{3, names});
  sel.SetEnumNames(list);
  sel.SetEnum(1);
  sel.GetDisplayText(text);
  EXPECT_STREQ(text, "green");
  EXPECT_EQ(Display(sel), "1");
  sel.SetEnum(5);
  sel.GetDisplayText(text);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(CZQValueStruct().GetEnumNames().GetCount(), 0);
  EXPECT_STREQ(CZQValueStruct().GetCharValue(), "");
}

TEST_F(ValueTest, KeywordTable)
{
  int n = 0;
  const ZQKeywordRow* rows = GetKeywordTable(&n);
  ASSERT_EQ(n, 43);
  EXPECT_EQ(rows[17].id, -1);
  EXPECT_STREQ(rows[17].name, "NULL");
  EXPECT_EQ(rows[23].id, 24);
  EXPECT_EQ(rows[24].id, 22);
  EXPECT_STREQ(rows[42].name, "NO");
  int32_t id = 0;
  EXPECT_TRUE(ParseKeywordText("$-41$", id));
  EXPECT_EQ(id, 41);
  EXPECT_FALSE(ParseKeywordText("$-42$", id));
  EXPECT_EQ(id, 42);
  EXPECT_TRUE(ParseKeywordText("$--2$", id));
  EXPECT_EQ(id, -2);
  for (const char* bad : {"$", "$-$", "$-1x$", "-1", "$--3$", "$-1"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseKeywordText(bad, id));
  }
}

TEST_F(ValueTest, ApiExchange)
{
  // Text types: the view points into the value, the copy is independent.
  CZQValueStruct v;
  v.SetChar("abc");
  ZQValueStruct view{};
  ASSERT_TRUE(v.ExportTo(&view));
  EXPECT_EQ(view.u.charVal, v.GetCharValue());
  ZQValueStruct copy{};
  ASSERT_TRUE(v.ExportCopy(&copy));
  EXPECT_NE(copy.u.charVal, v.GetCharValue());
  EXPECT_STREQ(copy.u.charVal, "abc");
  FreeZQValueStruct(&copy, 0);

  ASSERT_TRUE(v.Assign(v.GetZQValueStruct()));  // its own view
  EXPECT_STREQ(v.GetCharValue(), "abc");
  CZQValueStruct back;
  ASSERT_TRUE(back.Assign(v.GetZQValueStruct()));
  EXPECT_STREQ(back.GetCharValue(), "abc");
  EXPECT_TRUE(back.Assign(nullptr));
  EXPECT_TRUE(back.IsNull());
  EXPECT_STREQ(back.GetCharValue(), "");

  // Currency: functional currencies are copied, not shared.
  const char* p = "12\\0\\5\\12.50\\3\\USD\\1700000000\\1\\4\\9.99\\3\\EUR\\";
  CZQValueStruct cur;
  ASSERT_TRUE(cur.ParseDefinitionText(&p, nullptr));
  CZQValueStruct curCopy(cur);
  ZQValueStruct* a = cur.GetZQValueStruct();
  ZQValueStruct* b = curCopy.GetZQValueStruct();
  ASSERT_EQ(b->u.currencyVal->funcList.numItems, 1u);
  EXPECT_NE(a->u.currencyVal->funcList.items, b->u.currencyVal->funcList.items);
  EXPECT_STREQ(b->u.currencyVal->funcList.items[0].value, "9.99");
  EXPECT_EQ(b->u.currencyVal->conversionDate, 1700000000);

  // Attachments export their structure.
  CZQValueStruct att;
  att.SetAttachment("c:\\tmp\\a.txt", 10, 5, ZQLOC_FILENAME);
  ZQValueStruct attView{};
  ASSERT_TRUE(att.ExportTo(&attView));
  ASSERT_NE(attView.u.attachVal, nullptr);
  EXPECT_STREQ(attView.u.attachVal->name, "a.txt");
  EXPECT_STREQ(attView.u.attachVal->loc.u.filename, "c:\\tmp\\a.txt");
  CGNString name, path;
  int32_t orig = -1, comp = -1;
  uint32_t loc = 0;
  att.GetAttachmentInfo(name, orig, comp, loc, path);
  EXPECT_STREQ(name, "a.txt");
  EXPECT_EQ(orig, 10);
  EXPECT_EQ(comp, 5);
  // A location that is not a buffer is the path, typed so that the API's
  // Free releases it.
  static const uint32_t kOtherLocations[] = {0, ZQLOC_FILENAME, 7};
  for (uint32_t locType : kOtherLocations) {
    SCOPED_TRACE(locType);
    CZQValueStruct other;
    other.SetAttachment("d:\\b.txt", 3, 0, locType);
    const ZQAttachStruct* p = other.GetZQValueStruct()->u.attachVal;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->loc.locType, uint32_t(ZQLOC_FILENAME));
    EXPECT_STREQ(p->loc.u.filename, "d:\\b.txt");
  }
  CZQValueStruct noComp;
  noComp.SetAttachment("x.bin", 10, 0, ZQLOC_FILENAME);
  comp = 77;
  noComp.GetAttachmentInfo(name, orig, comp, loc, path);
  EXPECT_EQ(comp, 77);
}

TEST_F(ValueTest, OwnershipRules)
{
  // Coordinates are deep copies of their source.
  CZQCoordList points;
  points.SetLine(1, 2, 3, false);
  CZQValueStruct v;
  v.SetCoordList(points);
  points.Offset(100, 100);
  CZQCoordList out;
  v.GetCoordList(out);
  EXPECT_STREQ(out.ToText(), "2\\1\\2\\4\\2\\");
  CZQValueStruct copy(v);
  EXPECT_NE(copy.GetZQValueStruct()->u.coordListVal, v.GetZQValueStruct()->u.coordListVal);
  ZQValueStruct api{};
  api.dataType = ZQDATA_TYPE_COORDS;
  api.u.coordListVal = points.GetZQCoordList();
  CZQValueStruct assigned;
  assigned.Assign(&api);
  EXPECT_NE(assigned.GetZQValueStruct()->u.coordListVal, points.GetZQCoordList());
  EXPECT_EQ(assigned.GetZQValueStruct()->u.coordListVal->items[0].x, 101);

  // A conversion date makes the value a currency, so its structure is
  // released with it; setting another type releases it.
  CZQValueStruct c;
  c.SetInteger(5);
  c.SetCurrencyConversionDate(100);
  EXPECT_EQ(c.GetDataType(), 12u);
  c.SetCurrencyCode("EUR");
  EXPECT_STREQ(c.GetCharValue(), "EUR");
  c.SetInteger(6);
  EXPECT_EQ(c.GetInteger(), 6);

  // Byte lists: deep copies both ways.
  const unsigned char raw[] = {1, 2};
  CZQByteList bytes;
  bytes.Set(3, 2, raw);
  CZQValueStruct bv;
  bv.SetByteList(bytes);
  bytes.Clear();
  CZQByteList back;
  bv.GetByteList(back);
  EXPECT_STREQ(back.ToText(), "3\\2\\0102");

  // Assignment keeps the target's explicit-null flag; the copy takes it.
  CZQValueStruct flagged;
  flagged.SetExplicitNull(true);
  CZQValueStruct target;
  target = flagged;
  EXPECT_FALSE(target.IsExplicitNull());
  EXPECT_TRUE(CZQValueStruct(flagged).IsExplicitNull());

  // Selection names: a copy and an assigned value show the original's
  // names; names set on any of them later leave the others' as they were,
  // also once the original is gone.
  ZQNameType colours[] = {"red", "green"}, shapes[] = {"round", "square"};
  CZQNameList colourList, shapeList;
  colourList.Assign(ZQNameList{2, colours});
  shapeList.Assign(ZQNameList{2, shapes});
  auto original = std::make_unique<CZQValueStruct>();
  original->SetEnumNames(colourList);
  original->SetEnum(1);
  CZQValueStruct copied(*original), assignedNames;
  assignedNames = *original;
  copied.SetEnumNames(shapeList);
  original->SetEnumNames(original->GetEnumNames());
  CGNString shown;
  original->GetDisplayText(shown);
  EXPECT_STREQ(shown, "green");
  copied.GetDisplayText(shown);
  EXPECT_STREQ(shown, "square");
  original.reset();
  assignedNames.GetDisplayText(shown);
  EXPECT_STREQ(shown, "green");
  for (int i : {0, 1, 0}) {
    SCOPED_TRACE(i);
    assignedNames.SetEnum(uint32_t(i));
    assignedNames.GetDisplayText(shown);
    EXPECT_STREQ(shown, colours[i]);
  }

  // A null holds no text: what the value held before is gone.
  CZQValueStruct text;
  text.SetChar("abc");
  text.SetNull();
  EXPECT_STREQ(text.GetCharValue(), "");
  EXPECT_TRUE(text.GetCharString().IsEmpty());
  EXPECT_EQ(Display(text), "");
}

// What a reader sees of a value: type, text, definition text, history,
// names, precision, date selector, the explicit-null flag and the pending
// error.
std::string State(CZQValueStruct& v)
{
  CGNString def;
  v.ToDefinitionText(def);
  CGNString shown;
  v.GetDisplayText(shown);
  char sz[128];
  snprintf(sz, sizeof sz, "|names %d|precision %d|date %d|null %d|error %d %d ", v.GetEnumNames().GetCount(),
           v.GetPrecision(), v.GetDateFormat(), int(v.IsExplicitNull()), v.GetErrorNumber(), v.GetErrorCode());
  return std::to_string(v.GetDataType()) + "|" + v.GetCharValue() + "|" + static_cast<const char*>(def) + "|" +
         static_cast<const char*>(shown) + "|" + static_cast<const char*>(v.GetDiaryHistory()) + sz +
         static_cast<const char*>(v.GetErrorArgument());
}

// One value of each shape a copy has to carry over.
CZQValueStruct ValueOfShape(int nShape)
{
  CZQValueStruct v;
  switch (nShape) {
  case 0:
    break;
  case 1:
    v.SetInteger(7);
    break;
  case 2:
    v.SetChar("short");
    break;
  case 3:
    v.SetChar(std::string(300, 'L').c_str());
    break;
  case 4:
    v.SetDiary("entry");
    v.SetDiaryHistory("history");
    break;
  case 5: {
    ZQNameType names[] = {"red", "green"};
    CZQNameList list;
    list.Assign(ZQNameList{2, names});
    v.SetEnumNames(list);
    v.SetEnum(1);
    break;
  }
  case 6:
    v.SetCurrencyFromText("12.50 USD");
    break;
  case 7:
    v.SetDecimalFromText("2.5");
    v.SetPrecision(2);
    break;
  case 8:
    v.SetChar("pending");
    v.SetError(1548, "argument", 3);
    break;
  case 9:
    v.SetExplicitNull(true);
    break;
  case 10:
    v.SetDate(5);
    v.SetDateFormat(1);
    break;
  }
  return v;
}
constexpr int kShapes = 11;

TEST_F(ValueTest, AssignmentOverEveryShape)
{
  // Every shape over every shape: assignment gives the copy with the
  // target's explicit-null flag and no error code; AssignCopy gives the
  // copy itself. Neither shares storage with its source afterwards.
  for (int from = 0; from < kShapes; ++from) {
    for (int to = 0; to < kShapes; ++to) {
      SCOPED_TRACE(std::to_string(from) + " over " + std::to_string(to));
      CZQValueStruct source = ValueOfShape(from);
      CZQValueStruct copy(source);
      const std::string copied = State(copy);
      CZQValueStruct expected(source);
      expected.SetExplicitNull(ValueOfShape(to).IsExplicitNull());
      if (source.GetErrorNumber() != 0)
        expected.SetError(source.GetErrorNumber(), source.GetErrorArgument(), 0);

      CZQValueStruct assigned = ValueOfShape(to), assignedCopy = ValueOfShape(to);
      assigned = source;
      assignedCopy.AssignCopy(source);
      EXPECT_EQ(State(assigned), State(expected));
      EXPECT_EQ(State(assignedCopy), copied);

      source.SetChar("changed");
      source.SetDiaryHistory("changed");
      EXPECT_EQ(State(assignedCopy), copied);
    }
  }
  // A value given itself stays as it was.
  CZQValueStruct self = ValueOfShape(8);
  const std::string before = State(self);
  self.AssignCopy(self);
  EXPECT_EQ(State(self), before);
}

TEST_F(ValueTest, ValueLists)
{
  char text[] = "t";
  ZQValueStruct raw[2] = {};
  raw[0].dataType = ZQDATA_TYPE_INTEGER;
  raw[0].u.intVal = 4;
  raw[1].dataType = ZQDATA_TYPE_CHAR;
  raw[1].u.charVal = text;
  CZQValueList list;
  list.Assign(ZQValueList{2, raw});
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_STREQ(list.GetItem(1)->GetCharValue(), "t");
  list.RemoveAt(-1);
  list.RemoveAt(2);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_TRUE(list.InsertAt(2, CZQValueStruct()));
  EXPECT_EQ(list.GetCount(), 3);
  CZQValueListList rows;
  rows.Add(list);
  CZQValueListList copy(rows);
  EXPECT_EQ(copy.GetItem(0)->GetItem(0)->GetInteger(), 4);
}

}  // namespace zfcvaluetest

// The results list's rules without a window: the typed comparison of result
// values, the sort of text columns by collation, the background preference,
// the stored column lists, the column widths and the timer text.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "formdoc.h"
#include "mbutil.h"
#include "resultslist.h"
#include "resultsview.h"
#include "zfcbytes.h"
#include "zfcvalue.h"

namespace resultslistsorttest {

// A value from "<type>:<text>": int, uint, real, char, date, dec, cur
// ("<amount> <code>"), bytes (hex), att (a name), null.
CZQValueStruct Value(const std::string& spec)
{
  CZQValueStruct v;
  const std::string kind = spec.substr(0, spec.find(':'));
  const std::string text = spec.substr(spec.find(':') + 1);
  if (kind == "int")
    v.SetInteger(std::stoi(text));
  else if (kind == "uint")
    v.SetUnsigned(uint32_t(std::stoul(text)));
  else if (kind == "real")
    v.SetReal(std::stod(text));
  else if (kind == "char")
    v.SetChar(text.c_str());
  else if (kind == "date")
    v.SetDate(std::stoi(text));
  else if (kind == "dec")
    v.SetDecimalFromText(text.c_str());
  else if (kind == "cur")
    v.SetCurrencyFromText(text.c_str());
  else if (kind == "att")
    v.SetAttachment(text.c_str(), 1, 1, 1);
  else if (kind == "bytes") {
    ZQByteList raw{0, uint32_t(text.size() / 2), nullptr};
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
      bytes.push_back(static_cast<unsigned char>(std::stoul(text.substr(i, 2), nullptr, 16)));
    raw.bytes = bytes.data();
    v.SetByteList(CZQByteList(raw));
  }
  return v;
}

int Sign(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

TEST(ResultsListSortTest, TypedComparison)
{
  static const struct {
    const char* a;
    const char* b;
    int expected;
  } kCases[] = {
      {"int:9", "int:10", -1},           {"int:-3", "int:2", -1},
      {"uint:4000000000", "uint:5", 1},  {"real:2.5", "real:2.25", 1},
      {"date:730000", "date:729999", 1}, {"char:apple", "char:Banana", -1},
      {"char:10", "char:9", -1},         {"dec:9.5", "dec:10.25", -1},
      {"dec:-1.5", "dec:-1.50", 0},      {"null:", "int:-100", -1},
      {"null:", "null:", 0},             {"char:x", "null:", 1},
      {"bytes:0102", "bytes:0103", -1},  {"bytes:ff", "bytes:0100", 1},
      {"bytes:01", "bytes:0100", -1},    {"bytes:0100", "bytes:0100", 0},
      {"att:b.txt", "att:a.txt", 1},     {"cur:-5.00 USD", "cur:-1.00 USD", -1},
      {"cur:-1.00 USD", "cur:0.00 USD", -1}, {"cur:0.00 USD", "cur:3.00 USD", -1},
      {"cur:3.00 EUR", "cur:1.00 USD", -1},  {"cur:9.00 XXX", "cur:1.00 EUR", -1},
  };
  const std::vector<CGNString> codes = {CGNString("EUR"), CGNString("USD")};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    CZQValueStruct a = Value(c.a), b = Value(c.b);
    EXPECT_EQ(c.expected, Sign(CompareResultValues(a, b, codes)));
    EXPECT_EQ(-c.expected, Sign(CompareResultValues(b, a, codes)));
  }
}

// Rows of texts sorted by collation come out as a stable sort by mbstrcoll
// puts them, nulls first, in the user's locale as the program sets it and
// in the "C" locale; the rows start in an order of their own.
TEST(ResultsListSortTest, TextColumnsSortAsCollationOrdersThem)
{
  std::vector<std::string> words = {"co-op", "coop", "Coop", "co op", "Title 10", "Title 9", "title 9", "Title 9",
                                    "-b", "a", "'a", "a'b", "ab", "\xe9t\xe9", "ete", "Ete", "\xc9t\xe9", "", "10", "9",
                                    "x_y", "x.y", "~", "coop", "Z", "\xfc" "ber", "uber"};
  unsigned seed = 7;
  const char alphabet[] = "aAbB-' .09\xe9";
  for (int i = 0; i < 200; i++) {
    std::string w;
    for (int n = 1 + int((seed = seed * 1103515245u + 12345u) >> 16) % 5; n > 0; n--)
      w += alphabet[((seed = seed * 1103515245u + 12345u) >> 16) % (sizeof alphabet - 1)];
    words.push_back(w);
  }
  std::vector<const char*> texts;
  for (const std::string& w : words)
    texts.push_back(w.c_str());
  texts[3] = nullptr;
  texts[20] = nullptr;
  std::vector<int> start(texts.size());
  for (size_t i = 0; i < start.size(); i++)
    start[i] = int((i * 37) % start.size());
  const std::string before = setlocale(LC_ALL, nullptr);
  for (const char* locale : {"", "C"}) {
    setlocale(LC_ALL, locale);
    for (int sign : {1, -1}) {
      SCOPED_TRACE(std::string(locale) + (sign > 0 ? " ascending" : " descending"));
      std::vector<int> expected = start, rows = start;
      std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        const char *x = texts[size_t(a)], *y = texts[size_t(b)];
        const int c = !x || !y ? (x != nullptr) - (y != nullptr) : mbstrcoll(x, y);
        return sign * c < 0;
      });
      SortByCollation(rows, texts, sign);
      EXPECT_EQ(expected, rows);
    }
  }
  setlocale(LC_ALL, before.c_str());
}

TEST(ResultsListSortTest, BackgroundPreference)
{
  static const struct {
    const char* text;
    bool ok;
    COLORREF colour;
  } kCases[] = {{"200 100", true, RGB(200, 100, 255)},
                {"1 2 3", true, RGB(1, 2, 3)},
                {"7", true, RGB(7, 255, 255)},
                {"", false, 0x12345678},
                {"red", false, 0x12345678}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    COLORREF colour = 0x12345678;
    EXPECT_EQ(c.ok, ParseResultsBackground(c.text, colour));
    EXPECT_EQ(c.colour, colour);
  }
}

TEST(ResultsListSortTest, StoredColumnLists)
{
  static const struct {
    const char* text;
    bool ok;
    std::vector<uint32_t> items;
  } kCases[] = {{"1|3|8|1|7|", true, {8, 1, 7}},
                {"1|8|20|20|30|175|525|135|135|90|", true, {20, 20, 30, 175, 525, 135, 135, 90}},
                // Fewer items than the count promises: ignored as a whole.
                {"1|4|8|1|7|", false, {}},
                {"2|3|8|1|7|", false, {}},
                {"", false, {}},
                {"1|0|", true, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    std::vector<uint32_t> items{99};
    EXPECT_EQ(c.ok, ParseColumnPreference(c.text, items));
    EXPECT_EQ(c.items, items);
  }
  EXPECT_STREQ("1|3|8|1|7|", FormatColumnPreference({8, 1, 7}));
  // Long column lists round-trip whole.
  std::vector<uint32_t> many;
  for (uint32_t i = 0; i < 300; i++)
    many.push_back(536870000 + i);
  std::vector<uint32_t> back;
  ASSERT_TRUE(ParseColumnPreference(FormatColumnPreference(many), back));
  EXPECT_EQ(many, back);
}

TEST(ResultsListSortTest, ColumnWidthsAndTimerTexts)
{
  // Without a device context a character is 6 pixels.
  EXPECT_EQ(30, CResultsView::ComputeColumnWidth(nullptr, 5));
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE six{};
  GetTextExtentPoint32A(dc, "6", 1, &six);
  static const int kChars[] = {0, 1, 12};
  for (int n : kChars) {
    SCOPED_TRACE(n);
    EXPECT_EQ((six.cx + 1) * (n > 1 ? n : 1) + 10, CResultsView::ComputeColumnWidth(dc, n));
  }
  DeleteDC(dc);

  static const struct {
    bool autoRefresh;
    int minutes;
    long searchAgo, loadedAgo;
    const char* text;
  } kTimers[] = {{true, 1, 59, 0, "0:01"},     {true, 1, 60, 0, "0:00"},   {true, 1, 600, 0, "0:00"},
                 {true, 90, 0, 0, "1:30"},     {false, 0, 0, 61, "0:01"},  {false, 0, 0, 3600 * 99 + 59 * 60, "99:59"},
                 {false, 0, 0, 3600 * 100, "99.59"}};
  const time_t now = 1700000000;
  for (const auto& c : kTimers) {
    SCOPED_TRACE(c.text);
    const long s = CResultsView::TimerSeconds(c.autoRefresh, c.minutes, now - c.searchAgo, now - c.loadedAgo, now);
    EXPECT_STREQ(c.text, CResultsView::FormatTimerText(s));
  }
}

}  // namespace resultslistsorttest

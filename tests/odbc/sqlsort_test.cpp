// The external sort on test-made record files: key types, duplicate
// removal, files many times the memory budget, and bad input.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqlfile.h"
#include "sqlsort.h"

namespace sqlsorttest {

struct TempFile {
  char name[kTempNameSize] = {};
  TempFile() { EXPECT_TRUE(MakeTempFile(name)); }
  ~TempFile() { RemoveTempFile(name); }
  void Put(const std::string &bytes) {
    FILE *f = fopen(name, "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  std::string Get() const {
    std::string s;
    FILE *f = fopen(name, "rb");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    fclose(f);
    return s;
  }
};

std::string Double(double d) {
  std::string s(8, '\0');
  memcpy(&s[0], &d, 8);
  return s;
}

struct BudgetGuard {
  size_t saved = SortBudget();
  ~BudgetGuard() { SetSortBudget(saved); }
};

TEST(ExternalSort, KeyTypes) {
  static const struct {
    const char *what, *instructions;
    std::vector<std::string> records, sorted;
  } kCases[] = {
      {"E doubles", "S(1,8,E,A)F(FIX,8)", {Double(2.0), Double(-1.5), Double(0)}, {Double(-1.5), Double(0), Double(2.0)}},
      {"N decimal texts",
       "S(1,3,N,A)F(FIX,3)",
       {"12 ", "5  ", "   ", "-5 ", ".5 ", "-12"},
       {"-12", "-5 ", "   ", ".5 ", "5  ", "12 "}},
      {"C descending on three bytes", "S(1,3,C,D)F(FIX,4)", {"abc1", "abd2", "aaa3"}, {"abd2", "abc1", "aaa3"}},
      {"W taken as C, second key", "S(1,1,W,A,2,1,C,D)F(FIX,2)", {"b1", "a1", "a2"}, {"a2", "a1", "b1"}},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    TempFile in, out;
    std::string all;
    for (const auto &r : k.records) all += r;
    in.Put(all);
    int32_t count = -1;
    unsigned short status = 1;
    s_1mains(in.name, out.name, k.instructions, &count, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, int32_t(k.records.size()));
    std::string want;
    for (const auto &r : k.sorted) want += r;
    EXPECT_EQ(out.Get(), want);
  }
}

TEST(ExternalSort, DuplicatesKeepTheLastOfEquals) {
  TempFile in, out;
  // Equal in bytes 6-10 three times and twice; the sort puts the first
  // five bytes in order within them, and the last one stays.
  in.Put("a0001KEY_Bb0002KEY_Ac0003KEY_Bd0004KEY_Ce0005KEY_A");
  out.Put("stale content that is longer than the result");
  int32_t count = 0;
  unsigned short status = 1;
  s_1mains(in.name, out.name, "S(6,5,C,A,1,5,C,A)DUPO(B10,6,5)F(FIX,10)", &count, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(out.Get(), "e0005KEY_Ac0003KEY_Bd0004KEY_C");
}

TEST(ExternalSort, ManyTimesTheBudget) {
  BudgetGuard guard;
  SetSortBudget(64 * 1024);  // the smallest budget: 55 runs
  const int kRecords = 300000;
  std::string all;
  all.reserve(size_t(kRecords) * 12);
  uint32_t x = 12345;
  for (int i = 0; i < kRecords; i++) {
    x = x * 1103515245u + 12345u;
    all += Double(double(x >> 8) - 8e6);
    all.append(reinterpret_cast<const char *>(&i), 4);
  }
  TempFile file;
  file.Put(all);
  int32_t count = 0;
  unsigned short status = 1;
  s_1mains(file.name, file.name, "S(1,8,E,A)F(FIX,12)", &count, &status);  // in place
  ASSERT_EQ(status, 0);
  EXPECT_EQ(count, kRecords);
  std::string sorted = file.Get();
  ASSERT_EQ(sorted.size(), all.size());
  std::vector<char> seen(kRecords, 0);
  double previous = -1e300;
  size_t outOfOrder = 0;
  for (int i = 0; i < kRecords; i++) {
    double d;
    int32_t index;
    memcpy(&d, &sorted[size_t(i) * 12], 8);
    memcpy(&index, &sorted[size_t(i) * 12 + 8], 4);
    if (d < previous) outOfOrder++;
    previous = d;
    ASSERT_TRUE(index >= 0 && index < kRecords);
    seen[size_t(index)]++;
  }
  EXPECT_EQ(outOfOrder, 0u);
  for (int i = 0; i < kRecords; i++) ASSERT_EQ(seen[size_t(i)], 1) << i;
}

// Keys that the sort compares as order bytes: every record leaves with its
// own bytes, in key order, whether one run or many runs hold the file and
// whether duplicates go.
TEST(ExternalSort, ByteKeysComeBackUnchanged) {
  static const struct {
    const char *what;
    size_t budget;
    bool dups;
  } kCases[] = {{"one run", 16u << 20, false}, {"many runs", 64 * 1024, false}, {"many runs, duplicates", 64 * 1024, true}};
  const int kRecords = 20000;
  std::string all;
  uint32_t x = 99;
  for (int i = 0; i < kRecords; i++) {
    x = x * 1103515245u + 12345u;
    // Doubles of both signs with many repeats, -0 among them.
    double d = double(int(x >> 20) % 41 - 20) * 0.75;
    if (d == 0 && (x & 0x100)) d = -0.0;
    all += Double(d);
    all += char('a' + (x >> 9) % 3);
    all += char('A' + (x >> 12) % 26);
    all.append(reinterpret_cast<const char *>(&i), 4);
  }
  auto before = [](const std::string &a, const std::string &b) {
    double p, q;
    memcpy(&p, a.data(), 8);
    memcpy(&q, b.data(), 8);
    if (p != q) return p < q;
    if (signbit(p) != signbit(q)) return bool(signbit(p));  // -0 first
    return memcmp(a.data() + 8, b.data() + 8, 2) > 0;  // descending
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    BudgetGuard guard;
    SetSortBudget(k.budget);
    TempFile in, out;
    in.Put(all);
    int32_t count = 0;
    unsigned short status = 1;
    s_1mains(in.name, out.name, k.dups ? "S(1,8,E,A,9,2,C,D)DUPO(B14,1,10)F(FIX,14)" : "S(1,8,E,A,9,2,C,D)F(FIX,14)",
             &count, &status);
    ASSERT_EQ(status, 0);
    std::string sorted = out.Get();
    ASSERT_EQ(sorted.size(), size_t(count) * 14);
    std::vector<std::string> got, want;
    for (int32_t i = 0; i < count; i++) got.push_back(sorted.substr(size_t(i) * 14, 14));
    for (int32_t i = 1; i < count; i++) ASSERT_FALSE(before(got[size_t(i)], got[size_t(i - 1)])) << i;
    for (int i = 0; i < kRecords; i++) want.push_back(all.substr(size_t(i) * 14, 14));
    if (k.dups) {
      // Of each run of equal keys one record stays: no two keys repeat.
      for (int32_t i = 1; i < count; i++)
        EXPECT_NE(got[size_t(i)].substr(0, 10), got[size_t(i - 1)].substr(0, 10)) << i;
      std::sort(want.begin(), want.end(), [](const std::string &a, const std::string &b) {
        return a.compare(0, 10, b, 0, 10) < 0;
      });
      EXPECT_EQ(size_t(count), size_t(std::unique(want.begin(), want.end(), [](const std::string &a,
                                                                               const std::string &b) {
                                    return a.compare(0, 10, b, 0, 10) == 0;
                                  }) - want.begin()));
    } else {
      auto byIndex = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end(), [](const std::string &a, const std::string &b) {
          return memcmp(a.data() + 10, b.data() + 10, 4) < 0;
        });
        return v;
      };
      EXPECT_EQ(count, kRecords);
      EXPECT_TRUE(byIndex(got) == byIndex(want));
    }
  }
}

// Records are ordered by their keys' leading bytes first and by the rest
// only on a tie: whatever the layout of the keys (short keys before long
// ones, gaps, descending keys, keys joined end to end), the result is in
// the order that comparing key by key gives, in one run or many.
TEST(ExternalSort, KeyLayoutsOrderAsTheKeyByKeyComparison) {
  static const char *const kLayouts[] = {
      "S(9,3,C,A,1,8,E,D)F(FIX,24)",      "S(10,2,C,D,13,4,C,A,1,8,E,A)F(FIX,24)",
      "S(9,12,C,A)F(FIX,24)",             "S(1,8,E,A,9,12,C,D)F(FIX,24)",
      "S(12,1,C,A,11,1,C,D)F(FIX,24)",
  };
  // No -0: as order bytes it sorts before 0, which compares equal to it.
  static const double kDoubles[] = {-1.0, -0.25, 0.0, 0.5, 2.0};
  const int kRecords = 20000;
  std::string all;
  uint32_t x = 4242;
  for (int i = 0; i < kRecords; i++) {
    x = x * 1103515245u + 12345u;
    all += Double(kDoubles[(x >> 16) % 5]);
    // Two letters, so that leading bytes tie often.
    for (int b = 0; b < 12; b++) all += char('a' + ((x >> (b + 4)) & 1));
    all.append(reinterpret_cast<const char *>(&i), 4);
  }
  for (const char *layout : kLayouts) {
    for (size_t budget : {size_t(16) << 20, size_t(64) * 1024}) {
      SCOPED_TRACE(std::string(layout) + (budget < 65537 ? ", many runs" : ", one run"));
      BudgetGuard guard;
      SetSortBudget(budget);
      TempFile file;
      file.Put(all);
      int32_t count = 0;
      unsigned short status = 1;
      s_1mains(file.name, file.name, layout, &count, &status);
      ASSERT_EQ(status, 0);
      ASSERT_EQ(count, kRecords);
      std::string sorted = file.Get();
      ASSERT_EQ(sorted.size(), all.size());
      SortDescription d;
      ASSERT_EQ(SortInstructions(layout, &d), 0);
      std::vector<char> seen(kRecords, 0);
      for (int i = 0; i < kRecords; i++) {
        const unsigned char *r = reinterpret_cast<const unsigned char *>(sorted.data()) + size_t(i) * 24;
        if (i > 0) {
          ASSERT_EQ(SortKeyCompare(&d, r, r - 24), 1) << i;
        }
        int32_t index;
        memcpy(&index, r + 20, 4);
        ASSERT_TRUE(index >= 0 && index < kRecords);
        ASSERT_EQ(memcmp(r, all.data() + size_t(index) * 24, 24), 0) << i;
        seen[size_t(index)]++;
      }
      EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kRecords);
    }
  }
}

TEST(ExternalSort, EmptyAndBadInput) {
  {
    TempFile in, out;
    out.Put("old");
    int32_t count = 9;
    unsigned short status = 1;
    s_1mains(in.name, out.name, "S(1,2,C,A)DUPO(B2,1,2)F(FIX,2)", &count, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(out.Get(), "");
  }
  {
    TempFile in, out;
    in.Put("abcde");
    out.Put("keep");
    int32_t count;
    unsigned short status = 0;
    s_1mains(in.name, out.name, "S(1,2,C,A)F(FIX,2)", &count, &status);
    EXPECT_EQ(status, kSqlCannotSort);
    EXPECT_EQ(in.Get(), "abcde");
    EXPECT_EQ(out.Get(), "keep");
  }
  std::string keys = "S(";
  for (int i = 0; i < 21; i++) keys += std::string(i ? "," : "") + "1,1,C,A";
  keys += ")F(FIX,1)";
  SortDescription d;
  EXPECT_EQ(SortInstructions(keys.c_str(), &d), kSqlCannotSort);
  int32_t count;
  unsigned short status = 0;
  s_1mains("/nonexistent/LEM", "/nonexistent/LEM2", "S(1,1,C,A)F(FIX,1)", &count, &status);
  EXPECT_EQ(status, kSqlCannotSort);
}

TEST(ExternalSort, Instructions) {
  SortDescription d;
  ASSERT_EQ(SortInstructions("S(1,10,C,A,12,8,E,D)DUPO(B31,11,21)F(FIX,24)", &d), 0);
  EXPECT_EQ(d.keyCount, 2);
  EXPECT_EQ(d.keys[0].start, 0);
  EXPECT_EQ(d.keys[0].length, 10);
  EXPECT_EQ(d.keys[0].descending, 0);
  EXPECT_EQ(d.keys[1].start, 11);
  EXPECT_EQ(d.keys[1].type, 'E');
  EXPECT_EQ(d.keys[1].descending, 1);
  EXPECT_EQ(d.dupStart, 10);
  EXPECT_EQ(d.dupLength, 21);
  EXPECT_EQ(d.recordLength, 24);
}

}  // namespace sqlsorttest

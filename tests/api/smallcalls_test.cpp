// Calls that need a session but no server: the currency ratio looked up in
// a ratio set text, switching the recording on and off, and the id look-up's
// refusal of a name it cannot send.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "sessiontest.h"
#include "zqapi.h"

namespace smallcallstest {

class SmallCallsTest : public SessionTest {};

TEST_F(SmallCallsTest, CurrencyRatioFromTheSet) {
  static const struct {
    const char *set, *from, *to;
    const char *ratio;  // null: a null value
  } kCases[] = {
      {"EURUSD1.25/USDEUR0.8", "EUR", "USD", "1.25"},
      {"EURUSD1.25/USDEUR0.8", "USD", "EUR", "0.8"},
      {"EURUSD1.25/USDEUR0.8", "GBP", "USD", nullptr},
      {"EURUSD1.25/USDEUR0.8", "ZZZ", "ZZZ", nullptr},
      {"EURUSD1.25/USDEUR0.8", "EURO", "USD", nullptr},
      {"EURUSD1.25/USDEUR0.8", "EUR", "US", nullptr},
      {"EURUSD1/USDEUR0.8", "EUR", "USD", "1"},
      {"CHFEUR0.95/EURUSD1", "EUR", "USD", "1"},
      {"EURUSD1.25/", "USD", "EUR", nullptr},
      {"EURUSD", "EUR", "USD", nullptr},
      {"", "EUR", "USD", nullptr},
      {nullptr, "EUR", "USD", nullptr},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.set ? c.set : "(null)") + " " + c.from + c.to);
    ZQValueStruct ratio{};
    ratio.dataType = ZQDATA_TYPE_CHAR;
    EXPECT_EQ(ZQGetCurrencyRatio(&control_, c.set, c.from, c.to, &ratio, &status_), 0);
    if (c.ratio) {
      ASSERT_EQ(ratio.dataType, uint32_t(ZQDATA_TYPE_DECIMAL));
      EXPECT_STREQ(ratio.u.decimalVal, c.ratio);
    } else {
      EXPECT_EQ(ratio.dataType, uint32_t(ZQDATA_TYPE_NULL));
    }
    FreeZQValueStruct(&ratio, 0);
  }
  EXPECT_EQ(ZQGetCurrencyRatio(&control_, "EURUSD1.25", "EUR", "USD", nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 155);
  ZQValueStruct ratio{};
  EXPECT_EQ(ZQGetCurrencyRatio(&control_, "EURUSD1.25", "EUR", "USD", &ratio, nullptr), 4);
}

bool Exists(const std::string &path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// An open log cannot be deleted: that tells open logs from closed ones.
TEST_F(SmallCallsTest, RecordingStartsOnceAndStopCloses) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  const std::string base = std::string(dir) + "zqrec-" + std::to_string(GetCurrentProcessId()) + "-";
  const std::string cmd1 = base + "c1.log", res1 = base + "r1.log", cmd2 = base + "c2.log", res2 = base + "r2.log";
  ASSERT_EQ(ZQStartRecording(&control_, cmd1.c_str(), res1.c_str(), &status_), 0);
  ASSERT_EQ(ZQStartRecording(&control_, cmd2.c_str(), res2.c_str(), &status_), 0);
  EXPECT_FALSE(Exists(cmd2));
  EXPECT_FALSE(Exists(res2));
  EXPECT_FALSE(DeleteFileA(cmd1.c_str()));
  EXPECT_FALSE(DeleteFileA(res1.c_str()));
  EXPECT_EQ(ZQStopRecording(&control_, &status_), 0);
  EXPECT_TRUE(DeleteFileA(cmd1.c_str()));
  EXPECT_TRUE(DeleteFileA(res1.c_str()));
  EXPECT_EQ(ZQStopRecording(&control_, nullptr), 4);
  EXPECT_EQ(ZQStartRecording(&control_, nullptr, nullptr, nullptr), 4);

  // A result log that cannot be opened closes the command log again.
  const std::string cmd3 = base + "c3.log";
  EXPECT_EQ(ZQStartRecording(&control_, cmd3.c_str(), (base + "no\\such\\r.log").c_str(), &status_), 2);
  EXPECT_TRUE(DeleteFileA(cmd3.c_str()));
  ZQControlStruct none{};
  EXPECT_EQ(ZQStopRecording(&none, &status_), 3);
}

// A name the look-up request cannot hold is refused before anything is
// sent, not cut.
TEST_F(SmallCallsTest, IdLookupRefusesALongName) {
  const std::string name(255, 'n');
  for (auto call : {ZQGetEntryIdsForName, ZQGetEntryIdsForName2}) {
    ZQEntryIdList ids{};
    EXPECT_EQ(call(&control_, name.c_str(), &ids, &status_), 2);
    EXPECT_EQ(status_.First(), 103);
    EXPECT_EQ(ids.numItems, 0u);
  }
}

}  // namespace smallcallstest

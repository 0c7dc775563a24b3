// The table layer's information answers, its column type rows and the
// message texts of its last error.
#include <gtest/gtest.h>

#include <string>

#include "isaminfo.h"
#include "isamdata.h"
#include "isamstmt.h"
#include "zqalloc.h"
#include "zqdate.h"
#include "zqencode.h"
#include "zqapi.h"
#include "zqfree.h"

#include <stdio.h>
#include <time.h>
#include "odbcmsg.h"

TEST(IsamInfo, ErrorMessages) {
  IsamConnection c;
  static const struct {
    unsigned short code;
    const char *text;
  } kCases[] = {
      {0, "00000 "},
      {kIsamError, "S0000 [Halberon Zorvic, Inc.][ZQ System ODBC Driver][ISAM]ISAM error"},
      {kOdbcServerMessage, "S0002 [Halberon Zorvic, Inc.][ZQ System ODBC Driver]%s"},
      {9999, ""},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.code);
    c.lastError = k.code;
    char text[512] = "sentinel";
    ISAMGetErrorMessage(&c, text);
    EXPECT_STREQ(text, k.text);
  }
  // A client API number takes the catalog's text.
  c.lastError = 303;
  char text[512] = "sentinel";
  ISAMGetErrorMessage(&c, text);
  EXPECT_STRNE(text, "sentinel");
}

TEST(IsamInfo, ColumnTypeRowsAndNames) {
  IsamTable t;
  t.columns.resize(2);
  t.columns[0].sqlType = SQL_LONGVARBINARY;
  t.columns[1].sqlType = SQL_TIMESTAMP;
  ASSERT_TRUE(ISAMGetColumnType(&t, 0));
  EXPECT_STREQ(ISAMGetColumnType(&t, 0)->typeName, "LONGVARBINARY");
  EXPECT_EQ(ISAMGetColumnType(&t, 1)->maximumScale, 3);
  EXPECT_EQ(ISAMGetColumnType(&t, 2), nullptr);
  EXPECT_EQ(ISAMGetColumnType(&t, -1), nullptr);
  EXPECT_EQ(NumTypes, 19);
  EXPECT_EQ(FindTypeRow(SQL_INTEGER)->unsignedAttribute, 0);
  EXPECT_FALSE(FindTypeRow(SQL_TINYINT)->listed);
  IsamConnection c;
  c.server = "srv";
  EXPECT_STREQ(ISAMDatabase(&c), "srv");
  EXPECT_STREQ(ISAMUser(&c), "");
  EXPECT_TRUE(ISAMCaseSensitive(&c));
  EXPECT_EQ(ISAMMaxColumnNameLength(&c), 80);
}

TEST(IsamStatements, PrepareRecognisesTheLayersOwn) {
  IsamConnection c;
  static const struct {
    const char *text;
    unsigned short rc;
    const char *table;
    int parameters;
  } kCases[] = {
      {"MessageBox(?,?)", 0, "", 2},
      {"messagebox(?,?)", 0, "", 2},
      {"sql", 0, "SQL", 0},
      {"SQL ", kIsamNotSupported, "", 0},
      {"SELECT * FROM x", kIsamNotSupported, "", 0},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.text);
    IsamStatement *s = nullptr;
    std::string table = "#";
    int parameters = -1;
    EXPECT_EQ(ISAMPrepare(&c, k.text, SQL_NTS, &s, &table, &parameters), k.rc);
    EXPECT_EQ(s != nullptr, k.rc == 0);
    if (!s) continue;
    EXPECT_EQ(table, k.table);
    EXPECT_EQ(parameters, k.parameters);
    ISAMFreeStatement(s);
  }
  IsamStatement *s = nullptr;
  std::string table;
  int parameters = 0;
  ASSERT_EQ(ISAMPrepare(&c, "SQL", 3, &s, &table, &parameters), 0);
  EXPECT_EQ(ISAMParameter(s, 1, SQL_C_CHAR, "Done", 4), 0);
  EXPECT_EQ(ISAMParameter(s, 2, SQL_C_CHAR, "Report", 6), 0);
  EXPECT_EQ(s->text, "Done");
  EXPECT_EQ(s->caption, "Report");
  EXPECT_EQ(ISAMParameter(s, 3, SQL_C_CHAR, "x", 1), kIsamError);
  EXPECT_EQ(ISAMParameter(s, 1, SQL_C_LONG, "x", 1), kIsamError);
  std::string big(1025, 'x');
  EXPECT_EQ(ISAMParameter(s, 1, SQL_C_CHAR, big.c_str(), 1025), kIsamError);
  SDWORD rows = -1;
  EXPECT_EQ(ISAMExecute(s, &rows), 0);
  EXPECT_EQ(rows, 2);
  ISAMFreeStatement(s);
}

TEST(IsamText, DiaryInEitherOrder) {
  ZQDiaryStruct entries[2] = {{"ann", 1000000, const_cast<char *>("first")}, {"bob", 2000000, const_cast<char *>("second")}};
  ZQDiaryList diary{2, entries};
  ZQControlStruct control{};
  ZQStatusList status{};
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  FreeZQStatusList(&status, 0);
  status = {};
  char *stored = nullptr;
  ASSERT_LE(ZQEncodeDiary(&control, &diary, &stored, &status), 1);
  FreeZQStatusList(&status, 0);
  auto line = [](time_t seconds, const char *user) {
    char date[255] = {};
    tm local = *localtime(&seconds);
    FormatDateTime(date, sizeof date, &local);
    char head[400];
    snprintf(head, sizeof head, "%-51s %s\n", date, user);
    return std::string(head);
  };
  std::string out;
  ASSERT_TRUE(FormatDiary(&control, stored, false, &out));
  EXPECT_EQ(out, line(1000000, "ann") + "first\n" + line(2000000, "bob") + "second\n");
  ASSERT_TRUE(FormatDiary(&control, stored, true, &out));
  EXPECT_EQ(out, line(2000000, "bob") + "second\n" + line(1000000, "ann") + "first\n");
  EXPECT_FALSE(FormatDiary(&control, "", false, &out));
  ZQFree(stored);
  ZQTermination(&control, &status);
  FreeZQStatusList(&status, 0);
}

TEST(IsamText, WholeStatusHistory) {
  std::string out = FormatStatusHistory("\x03" "1000000\x04" "bob\x03", {"New", "Closed"});
  // Status names padded to the longest, users to 254 characters, then the time.
  const std::string first = "New   " "   " + std::string(254, ' ') + "   \n";
  ASSERT_GT(out.size(), first.size());
  EXPECT_EQ(out.substr(0, first.size()), first);
  const std::string second = out.substr(first.size());
  EXPECT_EQ(second.substr(0, 12), "Closed   bob");
  EXPECT_EQ(second.substr(9 + 254, 3), "   ");
  EXPECT_GT(second.size(), 9u + 254 + 3 + 1);
  EXPECT_EQ(second.back(), '\n');
  EXPECT_EQ(FormatStatusHistory("", {"New"}), "");
  // An entry without its user mark ends the reading.
  EXPECT_EQ(FormatStatusHistory("123", {"A"}), "A   " + std::string(254, ' ') + "   \n");
}

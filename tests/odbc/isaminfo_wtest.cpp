// The table layer's information answers, its column type rows and the
// message texts of its last error.
#include <gtest/gtest.h>

#include <string>

#include "isaminfo.h"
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

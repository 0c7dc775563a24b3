// The catalog results and the driver's own answers: tables, columns, type
// information, statistics and special columns; SQLGetInfo, SQLGetFunctions
// and the options it accepts.
#include "odbcdriver.h"

#include <string.h>

#include <algorithm>

namespace odbccatalogdtest {

class OdbcCatalogTest : public OdbcTest {
 protected:
  void SetUp() override {
    OdbcTest::SetUp();
    StartServer("form Items\nfield 1 char Entry ID\nfield 8 char Title\nmaxlength 40\nfield 536870913 integer Qty\n"
                "form Other\nfield 1 char Entry ID\n");
    AllocConnection();
    ConnectDirect();
    ASSERT_EQ(AllocHandle(SQL_HANDLE_STMT, dbc_, &stmt_), SQL_SUCCESS);
  }
  // Every row of the open result, the given columns as texts ("NULL").
  std::vector<std::string> Rows(std::initializer_list<SQLUSMALLINT> columns) {
    std::vector<std::string> rows;
    SQLRETURN rc;
    while ((rc = ZQ_CALL(SQLFetch)(stmt_)) == SQL_SUCCESS) {
      std::string row;
      for (SQLUSMALLINT c : columns) {
        char cell[256] = {};
        SQLLEN length = 0;
        EXPECT_EQ(ZQ_CALL(SQLGetData)(stmt_, c, SQL_C_CHAR, cell, sizeof cell, &length), SQL_SUCCESS);
        row += (row.empty() ? "" : "|") + std::string(length == SQL_NULL_DATA ? "NULL" : cell);
      }
      rows.push_back(row);
    }
    EXPECT_EQ(rc, SQL_NO_DATA_FOUND);
    EXPECT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_CLOSE), SQL_SUCCESS);
    return rows;
  }
  std::vector<std::string> ColumnNames() {
    SQLSMALLINT count = 0;
    EXPECT_EQ(ZQ_CALL(SQLNumResultCols)(stmt_, &count), SQL_SUCCESS);
    std::vector<std::string> names;
    for (SQLUSMALLINT c = 1; c <= count; ++c) {
      char name[64] = {};
      SQLSMALLINT length = 0;
      EXPECT_EQ(ZQ_CALL(SQLDescribeCol)(stmt_, c, (SQLCHAR *)name, sizeof name, &length, nullptr, nullptr, nullptr,
                                        nullptr),
                SQL_SUCCESS);
      names.push_back(name);
    }
    return names;
  }

  SQLHSTMT stmt_ = nullptr;
};

TEST_F(OdbcCatalogTest, TablesAndTableTypes) {
  ASSERT_EQ(ZQ_CALL(SQLTables)(stmt_, (SQLCHAR *)"", 0, (SQLCHAR *)"", 0, (SQLCHAR *)"", 0, (SQLCHAR *)"%", SQL_NTS),
            SQL_SUCCESS);
  EXPECT_EQ(Rows({1, 2, 3, 4, 5}), std::vector<std::string>{"NULL|NULL|NULL|TABLE|NULL"});
  ASSERT_EQ(ZQ_CALL(SQLTables)(stmt_, nullptr, 0, nullptr, 0, (SQLCHAR *)"%", SQL_NTS, nullptr, 0), SQL_SUCCESS);
  EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"QUALIFIERNAME", "OWNERNAME", "TABLENAME", "TYPENAME",
                                                     "REMARKS"}));
  std::vector<std::string> tables = Rows({3, 4});
  std::sort(tables.begin(), tables.end());
  EXPECT_EQ(tables, (std::vector<std::string>{"Items|TABLE", "Other|TABLE"}));
  ASSERT_EQ(ZQ_CALL(SQLTables)(stmt_, nullptr, 0, nullptr, 0, (SQLCHAR *)"Nothing%", SQL_NTS, nullptr, 0),
            SQL_SUCCESS);
  EXPECT_EQ(Rows({3}), std::vector<std::string>{});
  // Column 13 is outside a table result; a result open refuses another.
  ASSERT_EQ(ZQ_CALL(SQLTables)(stmt_, nullptr, 0, nullptr, 0, (SQLCHAR *)"Items", SQL_NTS, nullptr, 0), SQL_SUCCESS);
  ASSERT_EQ(ZQ_CALL(SQLFetch)(stmt_), SQL_SUCCESS);
  char cell[8];
  SQLLEN length;
  EXPECT_EQ(ZQ_CALL(SQLGetData)(stmt_, 13, SQL_C_CHAR, cell, sizeof cell, &length), SQL_ERROR);
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_STMT, stmt_).native, 9008);
  EXPECT_EQ(ZQ_CALL(SQLGetTypeInfo)(stmt_, SQL_ALL_TYPES), SQL_ERROR);
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_STMT, stmt_).native, 9007);
}

TEST_F(OdbcCatalogTest, ColumnsOfATable) {
  ASSERT_EQ(ZQ_CALL(SQLColumns)(stmt_, nullptr, 0, nullptr, 0, (SQLCHAR *)"Items", SQL_NTS, nullptr, 0),
            SQL_SUCCESS);
  SQLLEN count = 0;
  EXPECT_EQ(ZQ_CALL(SQLColAttributes)(stmt_, 0, SQL_COLUMN_COUNT, nullptr, 0, nullptr, &count), SQL_SUCCESS);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"QUALIFIERNAME", "OWNERNAME", "TABLENAME", "COLUMNNAME", "TYPE",
                                                     "TYPENAME", "PRECISION", "LENGTH", "SCALE", "RADIX", "NULLABLE",
                                                     "REMARKS"}));
  std::vector<std::string> rows = Rows({3, 4, 5, 6, 10});
  auto find = [&](const std::string &prefix) {
    for (const std::string &r : rows)
      if (r.rfind(prefix, 0) == 0) return r;
    return std::string("<none>");
  };
  EXPECT_EQ(find("Items|Qty|"), "Items|Qty|4|INTEGER|10");
  EXPECT_EQ(find("Items|Title|"), "Items|Title|1|CHAR|NULL");
  ASSERT_EQ(ZQ_CALL(SQLColumns)(stmt_, nullptr, 0, nullptr, 0, (SQLCHAR *)"Items", SQL_NTS, (SQLCHAR *)"T%",
                                SQL_NTS),
            SQL_SUCCESS);
  EXPECT_EQ(Rows({4}), std::vector<std::string>{"Title"});
}

TEST_F(OdbcCatalogTest, TypeInformationStatisticsAndSpecialColumns) {
  ASSERT_EQ(ZQ_CALL(SQLGetTypeInfo)(stmt_, SQL_ALL_TYPES), SQL_SUCCESS);
  std::vector<std::string> types = Rows({1, 2, 10});
  ASSERT_EQ(types.size(), 14u);
  EXPECT_EQ(types.front(), "CHAR|1|NULL");
  EXPECT_EQ(types[5], "SMALLINT|5|0");
  EXPECT_EQ(types.back(), "LONGVARBINARY|-4|NULL");
  ASSERT_EQ(ZQ_CALL(SQLGetTypeInfo)(stmt_, SQL_TINYINT), SQL_SUCCESS);
  EXPECT_EQ(Rows({1}), std::vector<std::string>{});

  ASSERT_EQ(ZQ_CALL(SQLStatistics)(stmt_, nullptr, 0, nullptr, 0, (SQLCHAR *)"Items", SQL_NTS, 0, 0), SQL_SUCCESS);
  EXPECT_EQ(Rows({3, 6, 7}), std::vector<std::string>{"Items|NULL|0"});
  ASSERT_EQ(ZQ_CALL(SQLStatistics)(stmt_, nullptr, 0, nullptr, 0, (SQLCHAR *)"Missing", SQL_NTS, 0, 0),
            SQL_SUCCESS);
  EXPECT_EQ(Rows({3}), std::vector<std::string>{});
  ASSERT_EQ(ZQ_CALL(SQLSpecialColumns)(stmt_, SQL_BEST_ROWID, nullptr, 0, nullptr, 0, (SQLCHAR *)"Items", SQL_NTS, 0,
                                       0),
            SQL_SUCCESS);
  EXPECT_EQ(Rows({2}), std::vector<std::string>{});
  EXPECT_EQ(ZQ_CALL(SQLSpecialColumns)(stmt_, 7, nullptr, 0, nullptr, 0, (SQLCHAR *)"Items", SQL_NTS, 0, 0),
            SQL_ERROR);
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_STMT, stmt_).native, 9003);
  EXPECT_EQ(ZQ_CALL(SQLFetch)(stmt_), SQL_NO_DATA_FOUND);
}

TEST_F(OdbcCatalogTest, DriverInformation) {
  char text[3] = "##";
  SQLSMALLINT length = 0;
  EXPECT_EQ(ZQ_CALL(SQLGetInfo)(dbc_, SQL_DRIVER_ODBC_VER, text, sizeof text, &length), SQL_SUCCESS_WITH_INFO);
  EXPECT_STREQ(text, "02");
  EXPECT_EQ(length, 5);
  Diagnostic d = GetDiagRec(SQL_HANDLE_DBC, dbc_);
  EXPECT_EQ(d.native, 9002);
  EXPECT_EQ(d.state, "01004");

  static const struct {
    SQLUSMALLINT type;
    SQLRETURN rc;
    SQLINTEGER native;
    const char *text;  // null: a number
    SQLUINTEGER number;
    SQLSMALLINT length;
  } kCases[] = {
      {SQL_DRIVER_NAME, SQL_SUCCESS, 0, "ZQODBC63.DLL", 0, 12},
      {SQL_DBMS_NAME, SQL_SUCCESS, 0, "ZQ System ODBC Driver", 0, 21},
      {SQL_DATABASE_NAME, SQL_SUCCESS, 0, "127.0.0.1", 0, 9},
      {SQL_DATA_SOURCE_READ_ONLY, SQL_SUCCESS, 0, "Y", 0, 1},
      {SQL_SEARCH_PATTERN_ESCAPE, SQL_SUCCESS, 0, "\\", 0, 1},
      {SQL_MAX_CURSOR_NAME_LEN, SQL_SUCCESS, 0, nullptr, 19, 2},
      {SQL_MAX_TABLE_NAME_LEN, SQL_SUCCESS, 0, nullptr, 80, 2},
      {SQL_IDENTIFIER_CASE, SQL_SUCCESS, 0, nullptr, SQL_IC_SENSITIVE, 2},
      {SQL_GETDATA_EXTENSIONS, SQL_SUCCESS, 0, nullptr, 11, 4},
      {SQL_MAX_CHAR_LITERAL_LEN, SQL_SUCCESS, 0, nullptr, 1024, 4},
      {SQL_CONVERT_FUNCTIONS, SQL_SUCCESS, 0, nullptr, 0, 4},
      {SQL_FETCH_DIRECTION, SQL_SUCCESS, 0, nullptr, 0, 4},
      {SQL_DRIVER_HENV, SQL_ERROR, 9003, nullptr, 0, -1},
      {1001, SQL_ERROR, 9043, nullptr, 0, -1},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.type);
    char value[64];
    memset(value, 0, sizeof value);
    SQLSMALLINT n = -1;
    ASSERT_EQ(ZQ_CALL(SQLGetInfo)(dbc_, c.type, value, sizeof value, &n), c.rc);
    EXPECT_EQ(GetDiagRec(SQL_HANDLE_DBC, dbc_).native, c.native);
    if (c.rc != SQL_SUCCESS) continue;
    EXPECT_EQ(n, c.length);
    if (c.text) {
      EXPECT_STREQ(value, c.text);
    } else if (c.length == 2) {
      EXPECT_EQ(*reinterpret_cast<SQLUSMALLINT *>(value), c.number);
    } else {
      EXPECT_EQ(*reinterpret_cast<SQLUINTEGER *>(value), c.number);
    }
  }
}

TEST_F(OdbcCatalogTest, FunctionsTrueForWhatTheDriverDoes) {
  auto expected = [](int f) { return (f >= 1 && f <= 21) || f == 23 || (f >= 40 && f <= 54) || f == 61 || f == 72; };
  SQLUSMALLINT all[100];
  memset(all, 0xAB, sizeof all);
  ASSERT_EQ(ZQ_CALL(SQLGetFunctions)(dbc_, SQL_API_ALL_FUNCTIONS, all), SQL_SUCCESS);
  EXPECT_EQ(all[0], FALSE);
  for (int f = 1; f < 100; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(all[f], expected(f) ? TRUE : FALSE);
    SQLUSMALLINT one = 0xAB;
    ASSERT_EQ(ZQ_CALL(SQLGetFunctions)(dbc_, SQLUSMALLINT(f), &one), SQL_SUCCESS);
    EXPECT_EQ(one, expected(f) ? TRUE : FALSE);
  }
}

TEST_F(OdbcCatalogTest, OptionsAreAcceptedOnlyAtTheirDefaults) {
  static const struct {
    bool connection;
    SQLUSMALLINT option;
    SQLULEN value;
    SQLINTEGER native;
  } kCases[] = {
      {true, SQL_ACCESS_MODE, SQL_MODE_READ_ONLY, 0},  {true, SQL_AUTOCOMMIT, SQL_AUTOCOMMIT_ON, 0},
      {true, SQL_AUTOCOMMIT, SQL_AUTOCOMMIT_OFF, 9010}, {true, SQL_LOGIN_TIMEOUT, 0, 0},
      {true, SQL_LOGIN_TIMEOUT, 5, 9010},               {true, SQL_MAX_ROWS, 0, 0},
      {true, SQL_TXN_ISOLATION, 0, 9010},               {true, 1000, 0, 9042},
      {false, SQL_MAX_ROWS, 100, 9010},                 {false, SQL_MAX_ROWS, 0, 0},
      {false, SQL_USE_BOOKMARKS, 0, 0},                 {false, SQL_CURSOR_TYPE, 0, 9010},
      {false, 1001, 0, 9042},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.option) + "=" + std::to_string(c.value));
    SQLRETURN rc = c.connection ? ZQ_CALL(SQLSetConnectOption)(dbc_, c.option, c.value)
                                : ZQ_CALL(SQLSetStmtOption)(stmt_, c.option, c.value);
    EXPECT_EQ(rc, c.native ? SQL_ERROR : SQL_SUCCESS);
    EXPECT_EQ(GetDiagRec(c.connection ? SQL_HANDLE_DBC : SQL_HANDLE_STMT, c.connection ? dbc_ : stmt_).native,
              c.native);
  }
  SQLUINTEGER value = 7;
  EXPECT_EQ(ZQ_CALL(SQLGetConnectOption)(dbc_, SQL_AUTOCOMMIT, &value), SQL_SUCCESS);
  EXPECT_EQ(value, SQLUINTEGER(SQL_AUTOCOMMIT_ON));
  EXPECT_EQ(ZQ_CALL(SQLGetStmtOption)(stmt_, SQL_ROW_NUMBER, &value), SQL_SUCCESS);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(ZQ_CALL(SQLGetConnectOption)(dbc_, SQL_PACKET_SIZE, &value), SQL_ERROR);
}

}  // namespace odbccatalogdtest

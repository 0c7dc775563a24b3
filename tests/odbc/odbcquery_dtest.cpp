// Statements end to end through the driver against the stateful server:
// prepare, parameters (bound and at execution), execute, fetch and
// SQLGetData, cursor names, the statement states, and what reaches the
// server of a statement's text.
#include "odbcdriver.h"

#include <string.h>

#include <sstream>
#include <tuple>

namespace odbcquerydtest {


std::string LongText() {
  std::string text(300, 'x');
  text[0] = 'A';
  text[299] = 'Z';
  return text;
}

std::string Forms() {
  return "form Items\n"
         "field 1 char Entry ID\n"
         "field 8 char Title\nmaxlength 40\n"
         "field 536870913 integer Qty\n"
         "field 536870914 char Notes\n"
         "field 3 time Created\n"
         "entry\n8 Apple\n536870913 5\n536870914 " + LongText() + "\n3 1000000000\n"
         "entry\n8 Banana\n536870913 3\n536870914 short\n3 1100000000\n"
         "entry\n8 Cherry\n536870913 9\n536870914 short\n3 1200000000\n"
         "form Blobs\n"
         "field 1 char Entry ID\n"
         "field 8 char Title\nmaxlength 40\n"
         "field 536870915 bytes Data\n"
         "entry\n8 five\n536870915 1:00FF10AB7F\n"
         "entry\n8 none\n";
}

class OdbcQueryTest : public OdbcTest {
 protected:
  void SetUp() override {
    OdbcTest::SetUp();
    ConnectToForms(Forms());
    stmt_ = NewStatement();
  }
  SQLHSTMT NewStatement() {
    SQLHSTMT s = nullptr;
    EXPECT_EQ(AllocHandle(SQL_HANDLE_STMT, dbc_, &s), SQL_SUCCESS);
    return s;
  }
  std::string Why(SQLHSTMT s) { return GetDiagRec(SQL_HANDLE_STMT, s).text; }
  SQLRETURN Prepare(SQLHSTMT s, const std::string &sql) {
    return ZQ_CALL(SQLPrepare)(s, (SQLCHAR *)sql.c_str(), SQL_NTS);
  }
  SQLRETURN ExecDirect(SQLHSTMT s, const std::string &sql) {
    return ZQ_CALL(SQLExecDirect)(s, (SQLCHAR *)sql.c_str(), SQL_NTS);
  }
  // The rest of the result, cells as texts joined by "|".
  std::vector<std::string> Rows(SQLHSTMT s) {
    SQLSMALLINT columns = 0;
    EXPECT_EQ(ZQ_CALL(SQLNumResultCols)(s, &columns), SQL_SUCCESS);
    std::vector<std::string> rows;
    SQLRETURN rc;
    while ((rc = ZQ_CALL(SQLFetch)(s)) == SQL_SUCCESS) {
      std::string row;
      for (SQLUSMALLINT c = 1; c <= columns; ++c) {
        char cell[512] = {};
        SQLLEN length = 0;
        EXPECT_EQ(ZQ_CALL(SQLGetData)(s, c, SQL_C_CHAR, cell, sizeof cell, &length), SQL_SUCCESS) << Why(s);
        row += (c > 1 ? "|" : "") + std::string(length == SQL_NULL_DATA ? "NULL" : cell);
      }
      rows.push_back(row);
    }
    EXPECT_EQ(rc, SQL_NO_DATA_FOUND) << Why(s);
    return rows;
  }
  std::string CursorName(SQLHSTMT s) {
    char name[32] = {};
    SQLSMALLINT length = 0;
    EXPECT_EQ(ZQ_CALL(SQLGetCursorName)(s, (SQLCHAR *)name, sizeof name, &length), SQL_SUCCESS);
    return name;
  }

  SQLHSTMT stmt_ = nullptr;
};

// A SELECT with a WHERE on a bound parameter and an ORDER BY, prepared once
// and run for two parameter values; its columns are described before it
// runs.
TEST_F(OdbcQueryTest, SelectWithWhereOrderByAndParameter) {
  ASSERT_EQ(Prepare(stmt_, "SELECT Title, Qty FROM Items WHERE Qty > ? ORDER BY Title DESC"), SQL_SUCCESS)
      << Why(stmt_);
  SQLSMALLINT columns = 0;
  EXPECT_EQ(ZQ_CALL(SQLNumResultCols)(stmt_, &columns), SQL_SUCCESS);
  EXPECT_EQ(columns, 2);
  char name[32] = {};
  SQLSMALLINT length = 0, type = 0, scale = -1, nullable = -1;
  SQLULEN precision = 0;
  EXPECT_EQ(ZQ_CALL(SQLDescribeCol)(stmt_, 2, (SQLCHAR *)name, sizeof name, &length, &type, &precision, &scale,
                                    &nullable),
            SQL_SUCCESS)
      << Why(stmt_);
  EXPECT_STREQ(name, "Qty");
  EXPECT_EQ(type, SQL_INTEGER);
  EXPECT_EQ(precision, 10u);

  SQLINTEGER least = 4;
  SQLLEN indicator = 0;
  ASSERT_EQ(ZQ_CALL(SQLBindParameter)(stmt_, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, &least, 0,
                                      &indicator),
            SQL_SUCCESS);
  static const struct {
    SQLINTEGER least;
    std::vector<std::string> rows;
  } kCases[] = {
      {4, {"Cherry|9", "Apple|5"}},
      {1, {"Cherry|9", "Banana|3", "Apple|5"}},
      {100, {}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.least);
    least = c.least;
    ASSERT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_SUCCESS) << Why(stmt_);
    EXPECT_EQ(Rows(stmt_), c.rows);
    ASSERT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_CLOSE), SQL_SUCCESS);
  }
  // A parameter left unbound is missing at execution.
  ASSERT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_RESET_PARAMS), SQL_SUCCESS);
  EXPECT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_ERROR);
  Diagnostic d = GetDiagRec(SQL_HANDLE_STMT, stmt_);
  EXPECT_EQ(d.native, 9040);
  EXPECT_EQ(d.state, "07001");
  // The failed execute left no result: a fetch finds no cursor, rather
  // than an empty result.
  EXPECT_EQ(ZQ_CALL(SQLFetch)(stmt_), SQL_ERROR);
  d = GetDiagRec(SQL_HANDLE_STMT, stmt_);
  EXPECT_EQ(d.native, 9007);
  EXPECT_EQ(d.state, "24000");
}

// A text parameter sent at execution in two pieces.
TEST_F(OdbcQueryTest, ParameterDataAtExecution) {
  ASSERT_EQ(Prepare(stmt_, "SELECT Qty FROM Items WHERE Title = ?"), SQL_SUCCESS) << Why(stmt_);
  char token[] = "token";
  SQLLEN atExecution = SQL_LEN_DATA_AT_EXEC(0);
  ASSERT_EQ(ZQ_CALL(SQLBindParameter)(stmt_, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 20, 0, token, 0,
                                      &atExecution),
            SQL_SUCCESS);
  ASSERT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_NEED_DATA) << Why(stmt_);
  // Only the data-at-execution calls apply meanwhile.
  EXPECT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_ERROR);
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_STMT, stmt_).native, 9007);
  EXPECT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_RESET_PARAMS), SQL_ERROR);
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_STMT, stmt_).native, 9007);
  EXPECT_EQ(ZQ_CALL(SQLPutData)(stmt_, (SQLPOINTER) "x", 1), SQL_ERROR);  // no parameter asked for yet
  SQLPOINTER which = nullptr;
  ASSERT_EQ(ZQ_CALL(SQLParamData)(stmt_, &which), SQL_NEED_DATA);
  EXPECT_EQ(which, token);
  EXPECT_EQ(ZQ_CALL(SQLParamData)(stmt_, &which), SQL_ERROR);  // nothing put since
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_STMT, stmt_).native, 9007);
  ASSERT_EQ(ZQ_CALL(SQLPutData)(stmt_, (SQLPOINTER) "Ban", 3), SQL_SUCCESS) << Why(stmt_);
  ASSERT_EQ(ZQ_CALL(SQLPutData)(stmt_, (SQLPOINTER) "ana", SQL_NTS), SQL_SUCCESS) << Why(stmt_);
  ASSERT_EQ(ZQ_CALL(SQLParamData)(stmt_, &which), SQL_SUCCESS) << Why(stmt_);
  EXPECT_EQ(Rows(stmt_), std::vector<std::string>{"3"});
}

// A timestamp parameter with a field out of range, bound as a timestamp or
// as its bytes, is refused at execution with 22003 before anything reaches
// the server; one in range selects.
TEST_F(OdbcQueryTest, TimestampParameterOutOfRangeIsRefused) {
  ASSERT_EQ(Prepare(stmt_, "SELECT Title FROM Items WHERE Created > ? ORDER BY Title"), SQL_SUCCESS)
      << Why(stmt_);
  TIMESTAMP_STRUCT at{};
  SQLLEN size = sizeof at;
  static const struct {
    SQLSMALLINT cType;
    TIMESTAMP_STRUCT value;
    bool inRange;
  } kCases[] = {
      {SQL_C_TIMESTAMP, {2003, 1, 1, 0, 0, 0, 0}, true},
      {SQL_C_TIMESTAMP, {2003, 1, 1, 99, 0, 0, 0}, false},
      {SQL_C_TIMESTAMP, {2003, 1, 1, 23, 59, 59, 1000000000}, false},
      {SQL_C_TIMESTAMP, {2003, 2, 29, 0, 0, 0, 0}, false},
      {SQL_C_BINARY, {2003, 1, 1, 0, 0, 0, 0}, true},
      {SQL_C_BINARY, {-32768, 65535, 65535, 65535, 65535, 65535, 4294967295u}, false},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.cType) + " " + std::to_string(c.value.year) + "-" + std::to_string(c.value.hour));
    ASSERT_EQ(ZQ_CALL(SQLBindParameter)(stmt_, 1, SQL_PARAM_INPUT, c.cType, SQL_TIMESTAMP, 23, 3, &at, sizeof at,
                                        &size),
              SQL_SUCCESS);
    at = c.value;
    const std::string before = server_.CallLog();
    if (c.inRange) {
      ASSERT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_SUCCESS) << Why(stmt_);
      EXPECT_EQ(Rows(stmt_), (std::vector<std::string>{"Banana", "Cherry"}));
      ASSERT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_CLOSE), SQL_SUCCESS);
      continue;
    }
    EXPECT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_ERROR);
    Diagnostic d = GetDiagRec(SQL_HANDLE_STMT, stmt_);
    EXPECT_EQ(d.native, 9011);
    EXPECT_EQ(d.state, "22003");
    EXPECT_EQ(d.text, kDriverPrefix + "Out of range");
    EXPECT_EQ(server_.CallLog(), before);
  }
}

// Cursor names: SELECTs are named CUR00000, CUR00001 ... as they are
// prepared, names are unique per connection without regard to case, and
// 1 to 18 characters long.
TEST_F(OdbcQueryTest, CursorNames) {
  SQLHSTMT second = NewStatement(), third = NewStatement();
  EXPECT_EQ(CursorName(stmt_), "");
  ASSERT_EQ(Prepare(stmt_, "SELECT Title FROM Items"), SQL_SUCCESS) << Why(stmt_);
  ASSERT_EQ(Prepare(second, "SELECT Qty FROM Items"), SQL_SUCCESS) << Why(second);
  EXPECT_EQ(CursorName(stmt_), "CUR00000");
  EXPECT_EQ(CursorName(second), "CUR00001");
  static const struct {
    const char *name;
    SQLSMALLINT length;
    SQLRETURN rc;
    SQLINTEGER native;
    const char *state;
  } kCases[] = {
      {"cur00000", SQL_NTS, SQL_ERROR, 9005, "3C000"},
      {"Cur00001", SQL_NTS, SQL_ERROR, 9005, "3C000"},
      {"", SQL_NTS, SQL_ERROR, 9004, "34000"},
      {"ABCDEFGHIJKLMNOPQRS", SQL_NTS, SQL_ERROR, 9004, "34000"},
      {"ABCDEFGHIJKLMNOPQRS", 18, SQL_SUCCESS, 0, "00000"},
      {"mine", SQL_NTS, SQL_SUCCESS, 0, "00000"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZQ_CALL(SQLSetCursorName)(third, (SQLCHAR *)c.name, c.length), c.rc);
    Diagnostic d = GetDiagRec(SQL_HANDLE_STMT, third);
    EXPECT_EQ(d.native, c.native);
    EXPECT_EQ(d.state, c.state);
  }
  EXPECT_EQ(CursorName(third), "mine");
  char small[4];
  SQLSMALLINT length = 0;
  EXPECT_EQ(ZQ_CALL(SQLGetCursorName)(stmt_, (SQLCHAR *)small, sizeof small, &length), SQL_SUCCESS_WITH_INFO);
  EXPECT_STREQ(small, "CUR");
  EXPECT_EQ(length, 8);
}

// SQLExecDirect's tree goes with its cursor; a prepared statement runs
// again after each close; an open result refuses a new prepare.
TEST_F(OdbcQueryTest, StatementStates) {
  ASSERT_EQ(ExecDirect(stmt_, "SELECT Title FROM Items ORDER BY Title"), SQL_SUCCESS) << Why(stmt_);
  EXPECT_EQ(Prepare(stmt_, "SELECT Title FROM Items"), SQL_ERROR);
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_STMT, stmt_).native, 9007);
  EXPECT_EQ(Rows(stmt_), (std::vector<std::string>{"Apple", "Banana", "Cherry"}));
  EXPECT_EQ(ZQ_CALL(SQLFetch)(stmt_), SQL_NO_DATA_FOUND);
  ASSERT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_CLOSE), SQL_SUCCESS);
  EXPECT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_ERROR);
  Diagnostic d = GetDiagRec(SQL_HANDLE_STMT, stmt_);
  EXPECT_EQ(d.native, 9007);
  EXPECT_EQ(d.state, "24000");
  EXPECT_EQ(d.text, kDriverPrefix + "Invaid cursor state");
  char cell[16];
  SQLLEN length;
  EXPECT_EQ(ZQ_CALL(SQLGetData)(stmt_, 1, SQL_C_CHAR, cell, sizeof cell, &length), SQL_ERROR);

  ASSERT_EQ(Prepare(stmt_, "SELECT Title FROM Items WHERE Title = 'Apple'"), SQL_SUCCESS) << Why(stmt_);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_SUCCESS) << Why(stmt_);
    EXPECT_EQ(Rows(stmt_), std::vector<std::string>{"Apple"});
    EXPECT_EQ(ZQ_CALL(SQLMoreResults)(stmt_), SQL_NO_DATA_FOUND);  // closes the cursor
  }
  // A statement the engine cannot parse: the offending token in the text.
  EXPECT_EQ(Prepare(stmt_, "SELECT FROM"), SQL_ERROR);
  Diagnostic parse = GetDiagRec(SQL_HANDLE_STMT, stmt_);
  EXPECT_EQ(parse.state, "37000");
  EXPECT_EQ(parse.text.rfind(kDriverPrefix, 0), 0u) << parse.text;
}

// A 300-character text into 256 bytes: 255 characters and the full length
// with 01004, then the remaining 45 characters; bound columns report a cut
// through SQLFetch.
TEST_F(OdbcQueryTest, LongTextComesInPieces) {
  ASSERT_EQ(ExecDirect(stmt_, "SELECT Notes, Title FROM Items WHERE Title = 'Apple'"), SQL_SUCCESS) << Why(stmt_);
  ASSERT_EQ(ZQ_CALL(SQLFetch)(stmt_), SQL_SUCCESS) << Why(stmt_);
  char buffer[256];
  SQLLEN length = 0;
  ASSERT_EQ(ZQ_CALL(SQLGetData)(stmt_, 1, SQL_C_CHAR, buffer, sizeof buffer, &length), SQL_SUCCESS_WITH_INFO);
  EXPECT_EQ(strlen(buffer), 255u);
  EXPECT_EQ(length, 300);
  EXPECT_EQ(std::string(buffer), LongText().substr(0, 255));
  Diagnostic d = GetDiagRec(SQL_HANDLE_STMT, stmt_);
  EXPECT_EQ(d.state, "01004");
  EXPECT_EQ(d.native, 9002);
  ASSERT_EQ(ZQ_CALL(SQLGetData)(stmt_, 1, SQL_C_CHAR, buffer, sizeof buffer, &length), SQL_SUCCESS) << Why(stmt_);
  EXPECT_EQ(length, 45);
  EXPECT_EQ(std::string(buffer), LongText().substr(255));
  // Another column and back: the first starts over.
  ASSERT_EQ(ZQ_CALL(SQLGetData)(stmt_, 2, SQL_C_CHAR, buffer, sizeof buffer, &length), SQL_SUCCESS);
  EXPECT_STREQ(buffer, "Apple");
  ASSERT_EQ(ZQ_CALL(SQLGetData)(stmt_, 1, SQL_C_CHAR, buffer, 11, &length), SQL_SUCCESS_WITH_INFO);
  EXPECT_STREQ(buffer, "Axxxxxxxxx");

  ASSERT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_CLOSE), SQL_SUCCESS);
  char notes[8] = {}, title[16] = {};
  SQLLEN notesLength = 0, titleLength = 0;
  ASSERT_EQ(ZQ_CALL(SQLBindCol)(stmt_, 1, SQL_C_CHAR, notes, sizeof notes, &notesLength), SQL_SUCCESS);
  ASSERT_EQ(ZQ_CALL(SQLBindCol)(stmt_, 2, SQL_C_CHAR, title, sizeof title, &titleLength), SQL_SUCCESS);
  ASSERT_EQ(ExecDirect(stmt_, "SELECT Notes, Title FROM Items ORDER BY Title"), SQL_SUCCESS) << Why(stmt_);
  EXPECT_EQ(ZQ_CALL(SQLFetch)(stmt_), SQL_SUCCESS_WITH_INFO);
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_STMT, stmt_).native, 9002);
  EXPECT_STREQ(notes, "Axxxxxx");
  EXPECT_EQ(notesLength, 300);
  EXPECT_STREQ(title, "Apple");
  EXPECT_EQ(ZQ_CALL(SQLFetch)(stmt_), SQL_SUCCESS);
  EXPECT_STREQ(notes, "short");
  EXPECT_STREQ(title, "Banana");
}

// The text of a statement never reaches the server: a value made to look
// like more SQL travels only inside the list call's qualification.
// A byte-list field reads as its bytes, or as their hexadecimal text, whole
// or in pieces; an entry without it reads NULL, and the engine reads it
// too where a condition names it.
TEST_F(OdbcQueryTest, BinaryColumnReadsAsBytesOrHexadecimal) {
  static const struct {
    SQLSMALLINT cType;
    SQLLEN capacity;
    // Each call's answer: result, bytes delivered (as hexadecimal) and the
    // length left.
    std::vector<std::tuple<SQLRETURN, std::string, SQLLEN>> pieces;
  } kCases[] = {
      {SQL_C_BINARY, 16, {{SQL_SUCCESS, "00FF10AB7F", 5}}},
      {SQL_C_BINARY, 2, {{SQL_SUCCESS_WITH_INFO, "00FF", 5}, {SQL_SUCCESS_WITH_INFO, "10AB", 3}, {SQL_SUCCESS, "7F", 1}}},
      {SQL_C_CHAR, 16, {{SQL_SUCCESS, "00FF10AB7F", 10}}},
      {SQL_C_CHAR, 5, {{SQL_SUCCESS_WITH_INFO, "00FF", 10}, {SQL_SUCCESS_WITH_INFO, "10AB", 6}, {SQL_SUCCESS, "7F", 2}}},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(testing::Message() << "C type " << k.cType << ", capacity " << k.capacity);
    ASSERT_EQ(ExecDirect(stmt_, "SELECT Data, Title FROM Blobs WHERE Title = 'five'"), SQL_SUCCESS) << Why(stmt_);
    ASSERT_EQ(ZQ_CALL(SQLFetch)(stmt_), SQL_SUCCESS) << Why(stmt_);
    for (const auto &[rc, piece, left] : k.pieces) {
      unsigned char buffer[32];
      memset(buffer, 0xEE, sizeof buffer);
      SQLLEN length = -7;
      EXPECT_EQ(ZQ_CALL(SQLGetData)(stmt_, 1, k.cType, buffer, k.capacity, &length), rc) << Why(stmt_);
      EXPECT_EQ(length, left);
      std::string got;
      if (k.cType == SQL_C_CHAR) {
        got.assign(reinterpret_cast<char *>(buffer), strnlen(reinterpret_cast<char *>(buffer), sizeof buffer));
      } else {
        for (size_t i = 0; i < piece.size() / 2; i++) {
          got += "0123456789ABCDEF"[buffer[i] >> 4];
          got += "0123456789ABCDEF"[buffer[i] & 15];
        }
      }
      EXPECT_EQ(got, piece);
    }
    ASSERT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_CLOSE), SQL_SUCCESS);
  }
  ASSERT_EQ(ExecDirect(stmt_, "SELECT Title, Data FROM Blobs ORDER BY Title"), SQL_SUCCESS) << Why(stmt_);
  EXPECT_EQ(Rows(stmt_), (std::vector<std::string>{"five|00FF10AB7F", "none|NULL"}));
  ASSERT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_CLOSE), SQL_SUCCESS);
  ASSERT_EQ(ExecDirect(stmt_, "SELECT Title FROM Blobs WHERE Data IS NULL"), SQL_SUCCESS) << Why(stmt_);
  EXPECT_EQ(Rows(stmt_), std::vector<std::string>{"none"});
}

TEST_F(OdbcQueryTest, HostileStatementReachesTheServerOnlyAsAQualification) {
  const std::string hostile = "x' OR 'a'='a'; DROP FORM Items; --";
  std::string quoted;
  for (char c : hostile) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  std::string before = server_.CallLog();
  // LIKE, which the server matches as the engine does, goes to it whole.
  ASSERT_EQ(ExecDirect(stmt_, "SELECT Title FROM Items WHERE Title LIKE '" + quoted + "' ORDER BY Title"), SQL_SUCCESS)
      << Why(stmt_);
  EXPECT_EQ(Rows(stmt_), std::vector<std::string>{});
  std::string calls = server_.CallLog().substr(before.size());
  auto hex = [](const std::string &text) {
    std::string out;
    char two[3];
    for (unsigned char c : text) snprintf(two, sizeof two, "%02x", c), out += two;
    return out;
  };
  // The whole value, as one text, travels only in list calls (procedures
  // 5, 73 and 135): the qualification's operand.
  std::istringstream lines(calls);
  std::string line;
  int carrying = 0;
  while (std::getline(lines, line)) {
    if (line.find(hex(hostile)) == std::string::npos) continue;
    unsigned program = 0, version = 0, procedure = 0;
    std::istringstream(line) >> program >> version >> procedure;
    EXPECT_TRUE(procedure == 5 || procedure == 73 || procedure == 135) << line.substr(0, 40);
    ++carrying;
  }
  EXPECT_GT(carrying, 0) << calls;
  // The statement around it is not.
  EXPECT_EQ(calls.find(hex("SELECT")), std::string::npos);
  EXPECT_EQ(calls.find(hex("ORDER BY")), std::string::npos);
}

}  // namespace odbcquerydtest

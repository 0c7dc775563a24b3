// The table layer's own statements through the driver's exports: the
// three-letter "SQL" statement (taken by the layer, read as the whole
// table of that name after the layer's run), texts that only begin with
// SQL (left to the engine, which refuses them) and "MessageBox(?,?)", the
// statement whose two parameters the layer receives and shows.
#include "odbcdriver.h"

#include <string.h>

namespace odbcpassthroughdtest {

class OdbcPassthroughTest : public OdbcTest {
 protected:
  void Start(const std::string &forms) {
    StartServer(forms);
    AllocConnection();
    ConnectDirect();
    ASSERT_EQ(AllocHandle(SQL_HANDLE_STMT, dbc_, &stmt_), SQL_SUCCESS);
  }
  SQLRETURN Run(bool direct, const char *sql) {
    return direct ? ZQ_CALL(SQLExecDirect)(stmt_, (SQLCHAR *)sql, SQL_NTS)
                  : ZQ_CALL(SQLPrepare)(stmt_, (SQLCHAR *)sql, SQL_NTS);
  }
  // SQLError's answer as "state native text".
  std::string Error() {
    Diagnostic d = GetDiagRec(SQL_HANDLE_STMT, stmt_);
    return d.state + " " + std::to_string(d.native) + " " + d.text;
  }
  SQLLEN RowCount() {
    SQLLEN rows = -99;
    EXPECT_EQ(ZQ_CALL(SQLRowCount)(stmt_, &rows), SQL_SUCCESS);
    return rows;
  }

  SQLHSTMT stmt_ = nullptr;
};

const char kItems[] = "form Items\nfield 1 char Entry ID\nfield 8 char Title\nentry\n8 Apple\n";

// Texts that begin with SQL but are not the layer's statement go to the
// engine, which accepts SQL only as the layer's whole statement.
TEST_F(OdbcPassthroughTest, RefusedTextsLeaveNoStatementBehind) {
  Start(kItems);
  const std::string expected = "37000 9015 " + kDriverPrefix + "Expected lexical element not found: ";
  static const struct {
    const char *sql;
    std::string error;
  } kCases[] = {
      // The layer took it, but no form has the name it gave.
      {"SQL", "S0000 10001 " + kDriverPrefix + "[ISAM]No data found"},
      {"sql", "S0000 10001 " + kDriverPrefix + "[ISAM]No data found"},
      {"SQL ", expected + "CREATE, DROP, SELECT, INSERT, UPDATE, or DELETE"},
      {"SQL SELECT * FROM Items", "37000 9017 " + kDriverPrefix + "Unexpected extra token: SELECT"},
      {"SQL ?", "37000 9017 " + kDriverPrefix + "Unexpected extra token: ?"},
      {"SQLX", expected + "<keyword>"},
  };
  for (bool direct : {false, true}) {
    for (const auto &c : kCases) {
      SCOPED_TRACE(std::string(direct ? "SQLExecDirect " : "SQLPrepare ") + c.sql);
      EXPECT_EQ(Run(direct, c.sql), SQL_ERROR);
      EXPECT_EQ(Error(), c.error);
      // Nothing prepared stays: execution finds no statement.
      EXPECT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_ERROR);
      EXPECT_EQ(Error(), "24000 9007 " + kDriverPrefix + "Invaid cursor state");
    }
  }
}

// "SQL" runs the layer's statement and then reads the form named SQL whole;
// the row count is the one the layer's run reports.
TEST_F(OdbcPassthroughTest, SqlRunsTheLayerThenReadsTheFormOfThatName) {
  Start(std::string(kItems) + "form SQL\nfield 1 char Entry ID\nfield 8 char Title\n"
                              "entry\n8 First\nentry\n8 Second\n");
  for (bool direct : {false, true}) {
    SCOPED_TRACE(direct ? "SQLExecDirect" : "SQLPrepare and SQLExecute");
    ASSERT_EQ(Run(direct, "Sql"), SQL_SUCCESS) << Error();
    if (!direct) {
      ASSERT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_SUCCESS) << Error();
    }
    EXPECT_EQ(RowCount(), 2);
    std::vector<std::string> titles;
    while (ZQ_CALL(SQLFetch)(stmt_) == SQL_SUCCESS) {
      char title[64] = {};
      SQLLEN length = 0;
      EXPECT_EQ(ZQ_CALL(SQLGetData)(stmt_, 2, SQL_C_CHAR, title, sizeof title, &length), SQL_SUCCESS) << Error();
      titles.push_back(title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_CLOSE), SQL_SUCCESS);
  }
}

// The texts of a message box's static controls, joined by "|".
std::string BoxTexts(HWND box) {
  std::string texts;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM out) -> BOOL {
        char text[256] = {};
        GetWindowTextA(child, text, sizeof text);
        char cls[32] = {};
        GetClassNameA(child, cls, sizeof cls);
        if (_stricmp(cls, "Static") == 0 && text[0]) *reinterpret_cast<std::string *>(out) += std::string("|") + text;
        return TRUE;
      },
      LPARAM(&texts));
  return texts;
}

// The layer's statement with parameters: each bound value reaches the
// layer as its text, the box shows them and the row count is 0.
TEST_F(OdbcPassthroughTest, MessageBoxShowsItsParameters) {
  Start(kItems);
  static const struct {
    const char *text, *caption;
    bool atExecution;
  } kCases[] = {
      {"Done", "Report", false},
      {"Done later", "Report later", true},
      // A NULL text reaches the layer as an empty one.
      {nullptr, "Report of nothing", false},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.caption);
    const SQLLEN given = c.atExecution ? SQLLEN(SQL_DATA_AT_EXEC) : SQLLEN(SQL_NTS);
    SQLLEN lengths[2] = {c.text ? given : SQLLEN(SQL_NULL_DATA), given};
    const char *values[2] = {c.text, c.caption};
    for (SQLUSMALLINT p = 0; p < 2; ++p)
      ASSERT_EQ(ZQ_CALL(SQLBindParameter)(stmt_, p + 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 64, 0,
                                          (SQLPOINTER)values[p], 0, &lengths[p]),
                SQL_SUCCESS);
    std::string shown;
    DialogSteps box(c.caption, {[&](HWND w) {
                      shown = BoxTexts(w);
                      PostMessageA(w, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                      return true;
                    }});
    SQLRETURN rc = ZQ_CALL(SQLExecDirect)(stmt_, (SQLCHAR *)"MessageBox(?,?)", SQL_NTS);
    if (c.atExecution) {
      ASSERT_EQ(rc, SQL_NEED_DATA) << Error();
      SQLPOINTER which = nullptr;
      while ((rc = ZQ_CALL(SQLParamData)(stmt_, &which)) == SQL_NEED_DATA) {
        const char *value = static_cast<const char *>(which);
        ASSERT_EQ(ZQ_CALL(SQLPutData)(stmt_, (SQLPOINTER)value, SQLLEN(strlen(value))), SQL_SUCCESS) << Error();
      }
    }
    EXPECT_EQ(rc, SQL_SUCCESS) << Error();
    EXPECT_TRUE(box.done());
    EXPECT_EQ(shown, c.text ? std::string("|") + c.text : "");
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(ZQ_CALL(SQLFreeStmt)(stmt_, SQL_RESET_PARAMS), SQL_SUCCESS);
  }
}

// A parameter the application did not bind is missing before the layer
// sees anything, and no box appears.
TEST_F(OdbcPassthroughTest, MessageBoxWithoutItsParametersFails) {
  Start(kItems);
  ASSERT_EQ(Run(false, "MessageBox(?,?)"), SQL_SUCCESS) << Error();
  EXPECT_EQ(ZQ_CALL(SQLExecute)(stmt_), SQL_ERROR);
  EXPECT_EQ(Error(), "07001 9040 " + kDriverPrefix + "Parameter missing");
}

}  // namespace odbcpassthroughdtest

// The driver DLL as a driver manager meets it: every export at its
// ordinal, handles checked on every entry point, the handle lifetimes and
// the API session that the environments hold open.
#include "odbcdriver.h"

#include <functional>

namespace odbcdlldtest {

TEST_F(OdbcTest, EveryExportAtItsOrdinal) {
  static const struct {
    int ordinal;
    const char *name;
  } kExports[] = {
      {1, "SQLAllocConnect"},  {2, "SQLAllocEnv"},       {3, "SQLAllocStmt"},        {4, "SQLBindCol"},
      {5, "SQLCancel"},        {6, "SQLColAttributes"},  {7, "SQLConnect"},          {8, "SQLDescribeCol"},
      {9, "SQLDisconnect"},    {10, "SQLError"},         {11, "SQLExecDirect"},      {12, "SQLExecute"},
      {13, "SQLFetch"},        {14, "SQLFreeConnect"},   {15, "SQLFreeEnv"},         {16, "SQLFreeStmt"},
      {17, "SQLGetCursorName"}, {18, "SQLNumResultCols"}, {19, "SQLPrepare"},        {20, "SQLRowCount"},
      {21, "SQLSetCursorName"}, {22, "convertTextString"}, {23, "SQLTransact"},      {40, "SQLColumns"},
      {41, "SQLDriverConnect"}, {42, "SQLGetConnectOption"}, {43, "SQLGetData"},    {44, "SQLGetFunctions"},
      {45, "SQLGetInfo"},      {46, "SQLGetStmtOption"}, {47, "SQLGetTypeInfo"},     {48, "SQLParamData"},
      {49, "SQLPutData"},      {50, "SQLSetConnectOption"}, {51, "SQLSetStmtOption"}, {52, "SQLSpecialColumns"},
      {53, "SQLStatistics"},   {54, "SQLTables"},        {55, "SQLBrowseConnect"},   {56, "SQLColumnPrivileges"},
      {58, "SQLDescribeParam"}, {59, "SQLExtendedFetch"}, {60, "SQLForeignKeys"},    {61, "SQLMoreResults"},
      {62, "SQLNativeSql"},    {63, "SQLNumParams"},     {64, "SQLParamOptions"},    {65, "SQLPrimaryKeys"},
      {66, "SQLProcedureColumns"}, {67, "SQLProcedures"}, {68, "SQLSetPos"},         {69, "SQLSetScrollOptions"},
      {70, "SQLTablePrivileges"}, {72, "SQLBindParameter"}, {199, "LoadByOrdinal"}, {202, "DllMain"},
      {333, "dlgLogin"},       {334, "dlgSetup"},        {335, "ConfigDSN"},
  };
  for (const auto &e : kExports) {
    SCOPED_TRACE(e.name);
    FARPROC byOrdinal = GetProcAddress(driver_.module(), MAKEINTRESOURCEA(e.ordinal));
    ASSERT_NE(byOrdinal, nullptr);
    EXPECT_EQ(byOrdinal, driver_.Proc(e.name));
  }
  // The ODBC functions a driver manager answers itself are not the driver's.
  for (int ordinal : {57, 71}) EXPECT_EQ(GetProcAddress(driver_.module(), MAKEINTRESOURCEA(ordinal)), nullptr);
  // The 2.x SQLSetParam is not exported: its ordinal is the line-end converter's.
  EXPECT_EQ(driver_.Proc("SQLSetParam"), nullptr);
}

// Every entry point with a handle answers SQL_INVALID_HANDLE for a null
// handle, for an address the driver never gave out, for a freed handle and
// for a handle of another kind, and touches nothing.
TEST_F(OdbcTest, UnknownHandlesAreRefused) {
  AllocConnection();
  SQLHSTMT stmt = nullptr;
  ASSERT_EQ(AllocHandle(SQL_HANDLE_STMT, dbc_, &stmt), SQL_SUCCESS);
  SQLHDBC freedDbc = nullptr;
  SQLHSTMT freedStmt = nullptr;
  ASSERT_EQ(AllocHandle(SQL_HANDLE_DBC, env_, &freedDbc), SQL_SUCCESS);
  ASSERT_EQ(AllocHandle(SQL_HANDLE_STMT, dbc_, &freedStmt), SQL_SUCCESS);
  ASSERT_EQ(FreeHandle(SQL_HANDLE_DBC, freedDbc), SQL_SUCCESS);
  ASSERT_EQ(FreeHandle(SQL_HANDLE_STMT, freedStmt), SQL_SUCCESS);
  char foreign[4096] = {};  // zeros where a record would hold its lists

  SQLCHAR text[64] = "x";
  SQLSMALLINT small = 0;
  SQLLEN len = 0;
  SQLULEN ulen = 0;
  SQLPOINTER ptr = nullptr;
  SQLUSMALLINT flags[100];
  using Call = std::function<SQLRETURN(SQLHANDLE)>;
  const struct {
    const char *name;
    char kind;  // e environment, c connection, s statement
    Call call;
  } kCalls[] = {
      {"SQLAllocConnect", 'e', [&](SQLHANDLE h) { SQLHDBC out; return ZQ_CALL(SQLAllocConnect)(h, &out); }},
      {"SQLFreeEnv", 'e', [&](SQLHANDLE h) { return ZQ_CALL(SQLFreeEnv)(h); }},
      {"SQLAllocStmt", 'c', [&](SQLHANDLE h) { SQLHSTMT out; return ZQ_CALL(SQLAllocStmt)(h, &out); }},
      {"SQLConnect", 'c', [&](SQLHANDLE h) { return ZQ_CALL(SQLConnect)(h, text, 1, text, 1, text, 1); }},
      {"SQLDriverConnect", 'c',
       [&](SQLHANDLE h) {
         return ZQ_CALL(SQLDriverConnect)(h, nullptr, text, 1, text, 0, &small, SQL_DRIVER_NOPROMPT);
       }},
      {"SQLBrowseConnect", 'c',
       [&](SQLHANDLE h) { return ZQ_CALL(SQLBrowseConnect)(h, text, 1, text, 0, &small); }},
      {"SQLDisconnect", 'c', [&](SQLHANDLE h) { return ZQ_CALL(SQLDisconnect)(h); }},
      {"SQLFreeConnect", 'c', [&](SQLHANDLE h) { return ZQ_CALL(SQLFreeConnect)(h); }},
      {"SQLNativeSql", 'c',
       [&](SQLHANDLE h) { SQLINTEGER n; return ZQ_CALL(SQLNativeSql)(h, text, 1, text, 0, &n); }},
      {"SQLGetInfo", 'c', [&](SQLHANDLE h) { return ZQ_CALL(SQLGetInfo)(h, SQL_DRIVER_NAME, text, 0, &small); }},
      {"SQLGetFunctions", 'c', [&](SQLHANDLE h) { return ZQ_CALL(SQLGetFunctions)(h, 0, flags); }},
      {"SQLGetConnectOption", 'c', [&](SQLHANDLE h) { return ZQ_CALL(SQLGetConnectOption)(h, 101, text); }},
      {"SQLSetConnectOption", 'c', [&](SQLHANDLE h) { return ZQ_CALL(SQLSetConnectOption)(h, 101, 0); }},
      {"SQLFreeStmt", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLFreeStmt)(h, SQL_CLOSE); }},
      {"SQLPrepare", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLPrepare)(h, text, 1); }},
      {"SQLExecute", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLExecute)(h); }},
      {"SQLExecDirect", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLExecDirect)(h, text, 1); }},
      {"SQLFetch", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLFetch)(h); }},
      {"SQLGetData", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLGetData)(h, 1, SQL_C_CHAR, text, 1, &len); }},
      {"SQLBindCol", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLBindCol)(h, 1, SQL_C_CHAR, text, 1, &len); }},
      {"SQLBindParameter", 's',
       [&](SQLHANDLE h) {
         return ZQ_CALL(SQLBindParameter)(h, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_CHAR, 1, 0, text, 1, &len);
       }},
      {"SQLParamData", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLParamData)(h, &ptr); }},
      {"SQLPutData", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLPutData)(h, text, 1); }},
      {"SQLCancel", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLCancel)(h); }},
      {"SQLNumResultCols", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLNumResultCols)(h, &small); }},
      {"SQLDescribeCol", 's',
       [&](SQLHANDLE h) {
         return ZQ_CALL(SQLDescribeCol)(h, 1, text, 1, &small, &small, &ulen, &small, &small);
       }},
      {"SQLColAttributes", 's',
       [&](SQLHANDLE h) { return ZQ_CALL(SQLColAttributes)(h, 1, 0, text, 1, &small, &len); }},
      {"SQLRowCount", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLRowCount)(h, &len); }},
      {"SQLMoreResults", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLMoreResults)(h); }},
      {"SQLSetCursorName", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLSetCursorName)(h, text, 1); }},
      {"SQLGetCursorName", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLGetCursorName)(h, text, 1, &small); }},
      {"SQLGetStmtOption", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLGetStmtOption)(h, 0, text); }},
      {"SQLSetStmtOption", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLSetStmtOption)(h, 0, 0); }},
      {"SQLGetTypeInfo", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLGetTypeInfo)(h, 0); }},
      {"SQLTables", 's',
       [&](SQLHANDLE h) { return ZQ_CALL(SQLTables)(h, nullptr, 0, nullptr, 0, text, 1, nullptr, 0); }},
      {"SQLColumns", 's',
       [&](SQLHANDLE h) { return ZQ_CALL(SQLColumns)(h, nullptr, 0, nullptr, 0, text, 1, nullptr, 0); }},
      {"SQLStatistics", 's',
       [&](SQLHANDLE h) { return ZQ_CALL(SQLStatistics)(h, nullptr, 0, nullptr, 0, text, 1, 0, 0); }},
      {"SQLSpecialColumns", 's',
       [&](SQLHANDLE h) {
         return ZQ_CALL(SQLSpecialColumns)(h, 1, nullptr, 0, nullptr, 0, text, 1, 0, 0);
       }},
      {"SQLDescribeParam", 's',
       [&](SQLHANDLE h) { return ZQ_CALL(SQLDescribeParam)(h, 1, &small, &ulen, &small, &small); }},
      {"SQLNumParams", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLNumParams)(h, &small); }},
      {"SQLParamOptions", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLParamOptions)(h, 1, &ulen); }},
      {"SQLSetScrollOptions", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLSetScrollOptions)(h, 1, 1, 1); }},
      {"SQLSetPos", 's', [&](SQLHANDLE h) { return ZQ_CALL(SQLSetPos)(h, 1, 0, 0); }},
      {"SQLExtendedFetch", 's',
       [&](SQLHANDLE h) { return ZQ_CALL(SQLExtendedFetch)(h, 1, 0, &ulen, flags); }},
      {"SQLTablePrivileges", 's',
       [&](SQLHANDLE h) { return ZQ_CALL(SQLTablePrivileges)(h, nullptr, 0, nullptr, 0, text, 1); }},
      {"SQLColumnPrivileges", 's',
       [&](SQLHANDLE h) {
         return ZQ_CALL(SQLColumnPrivileges)(h, nullptr, 0, nullptr, 0, text, 1, text, 1);
       }},
      {"SQLPrimaryKeys", 's',
       [&](SQLHANDLE h) { return ZQ_CALL(SQLPrimaryKeys)(h, nullptr, 0, nullptr, 0, text, 1); }},
      {"SQLForeignKeys", 's',
       [&](SQLHANDLE h) {
         return ZQ_CALL(SQLForeignKeys)(h, nullptr, 0, nullptr, 0, text, 1, nullptr, 0, nullptr, 0, text, 1);
       }},
      {"SQLProcedures", 's',
       [&](SQLHANDLE h) { return ZQ_CALL(SQLProcedures)(h, nullptr, 0, nullptr, 0, text, 1); }},
      {"SQLProcedureColumns", 's',
       [&](SQLHANDLE h) {
         return ZQ_CALL(SQLProcedureColumns)(h, nullptr, 0, nullptr, 0, text, 1, text, 1);
       }},
      {"SQLError(stmt)", 's',
       [&](SQLHANDLE h) {
         SQLINTEGER n;
         return ZQ_CALL(SQLError)(nullptr, nullptr, h, text, &n, text, 1, &small);
       }},
      {"SQLError(dbc)", 'c',
       [&](SQLHANDLE h) {
         SQLINTEGER n;
         return ZQ_CALL(SQLError)(nullptr, h, nullptr, text, &n, text, 1, &small);
       }},
      {"SQLError(env)", 'e',
       [&](SQLHANDLE h) {
         SQLINTEGER n;
         return ZQ_CALL(SQLError)(h, nullptr, nullptr, text, &n, text, 1, &small);
       }},
  };
  for (const auto &c : kCalls) {
    SCOPED_TRACE(c.name);
    SQLHANDLE wrongKind = c.kind == 's' ? dbc_ : stmt;
    SQLHANDLE freed = c.kind == 'e' ? nullptr : c.kind == 'c' ? freedDbc : freedStmt;
    for (SQLHANDLE h : {SQLHANDLE(nullptr), SQLHANDLE(foreign), wrongKind, freed})
      EXPECT_EQ(c.call(h), SQL_INVALID_HANDLE) << h;
  }
  // SQLTransact takes either handle; with neither it refuses.
  EXPECT_EQ(ZQ_CALL(SQLTransact)(nullptr, nullptr, SQL_COMMIT), SQL_INVALID_HANDLE);
  EXPECT_EQ(ZQ_CALL(SQLTransact)(foreign, nullptr, SQL_COMMIT), SQL_INVALID_HANDLE);
  EXPECT_EQ(ZQ_CALL(SQLTransact)(env_, nullptr, SQL_COMMIT), SQL_SUCCESS);
  EXPECT_EQ(ZQ_CALL(SQLTransact)(nullptr, dbc_, SQL_ROLLBACK), SQL_SUCCESS);
  for (char byte : foreign) ASSERT_EQ(byte, 0);
}

// Freeing cascades: the environment frees its connections, they drop their
// statements; each freed handle is then unknown. A new environment after
// the last one is gone opens the session again, and connects through it.
TEST_F(OdbcTest, FreeingCascadesAndTheSessionFollowsTheEnvironments) {
  StartServer("form Items\nfield 1 char Entry ID\n");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    SQLHENV env = nullptr, second = nullptr;
    ASSERT_EQ(AllocHandle(SQL_HANDLE_ENV, nullptr, &env), SQL_SUCCESS);
    ASSERT_EQ(AllocHandle(SQL_HANDLE_ENV, nullptr, &second), SQL_SUCCESS);
    SQLHDBC dbc[2] = {};
    SQLHSTMT stmt[3] = {};
    ASSERT_EQ(AllocHandle(SQL_HANDLE_DBC, env, &dbc[0]), SQL_SUCCESS);
    ASSERT_EQ(AllocHandle(SQL_HANDLE_DBC, env, &dbc[1]), SQL_SUCCESS);
    ASSERT_EQ(AllocHandle(SQL_HANDLE_STMT, dbc[0], &stmt[0]), SQL_SUCCESS);
    ASSERT_EQ(AllocHandle(SQL_HANDLE_STMT, dbc[0], &stmt[1]), SQL_SUCCESS);
    ASSERT_EQ(AllocHandle(SQL_HANDLE_STMT, dbc[1], &stmt[2]), SQL_SUCCESS);
    dbc_ = dbc[0];
    ConnectDirect();
    ASSERT_EQ(ZQ_CALL(SQLExecDirect)(stmt[0], (SQLCHAR *)"SELECT * FROM Items", SQL_NTS), SQL_SUCCESS);
    // A statement is dropped from the middle of its connection's list.
    ASSERT_EQ(FreeHandle(SQL_HANDLE_STMT, stmt[1]), SQL_SUCCESS);
    EXPECT_EQ(ZQ_CALL(SQLFreeStmt)(stmt[0], SQL_CLOSE), SQL_SUCCESS);
    ASSERT_EQ(FreeHandle(SQL_HANDLE_ENV, env), SQL_SUCCESS);
    for (SQLHSTMT s : stmt) EXPECT_EQ(ZQ_CALL(SQLFreeStmt)(s, SQL_CLOSE), SQL_INVALID_HANDLE);
    for (SQLHDBC d : dbc) EXPECT_EQ(ZQ_CALL(SQLDisconnect)(d), SQL_INVALID_HANDLE);
    EXPECT_EQ(ZQ_CALL(SQLFreeEnv)(env), SQL_INVALID_HANDLE);
    ASSERT_EQ(FreeHandle(SQL_HANDLE_ENV, second), SQL_SUCCESS);
  }
}

// SQLError reads a handle's one error once; a text longer than the buffer
// is cut with its full length reported.
TEST_F(OdbcTest, ErrorsAreReadOnceAndCutToTheBuffer) {
  AllocConnection();
  Diagnostic none = GetDiagRec(SQL_HANDLE_DBC, dbc_);
  EXPECT_EQ(none.rc, SQL_NO_DATA_FOUND);
  EXPECT_EQ(none.state, "00000");
  EXPECT_EQ(none.native, 0);
  EXPECT_EQ(none.text, "");
  EXPECT_EQ(none.length, 0);

  SQLCHAR out[8];
  SQLSMALLINT length;
  ASSERT_EQ(ZQ_CALL(SQLBrowseConnect)(dbc_, (SQLCHAR *)"DSN=x", SQL_NTS, out, sizeof out, &length), SQL_ERROR);
  const std::string full = "[Halberon Zorvic, Inc.][ZQ System ODBC Driver]Not supported";
  Diagnostic cut = GetDiagRec(SQL_HANDLE_DBC, dbc_, 11);
  EXPECT_EQ(cut.rc, SQL_SUCCESS_WITH_INFO);
  EXPECT_EQ(cut.state, "IM001");
  EXPECT_EQ(cut.native, 9003);
  EXPECT_EQ(cut.text, full.substr(0, 10));
  EXPECT_EQ(cut.length, SQLSMALLINT(full.size()));
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_DBC, dbc_).rc, SQL_NO_DATA_FOUND);

  // Every call clears its handle's error first.
  ASSERT_EQ(ZQ_CALL(SQLBrowseConnect)(dbc_, (SQLCHAR *)"DSN=x", SQL_NTS, out, sizeof out, &length), SQL_ERROR);
  ASSERT_EQ(ZQ_CALL(SQLTransact)(nullptr, dbc_, SQL_COMMIT), SQL_SUCCESS);
  EXPECT_EQ(GetDiagRec(SQL_HANDLE_DBC, dbc_).rc, SQL_NO_DATA_FOUND);
  EXPECT_EQ(ZQ_CALL(SQLError)(nullptr, nullptr, nullptr, out, nullptr, out, sizeof out, &length),
            SQL_INVALID_HANDLE);
}

}  // namespace odbcdlldtest

// The ODBC functions the driver refuses: each records 9003 ("Not
// supported") on its handle and fails. Browsing connects, scrolling and
// positioned cursors, parameter arrays and descriptions, and the catalog
// functions on privileges, keys and procedures have no counterpart on a
// read-only data source of forms.
#include <windows.h>
#include <sqlext.h>

#include "odbcentry.h"

namespace {

SQLRETURN RefuseStatement(SQLHSTMT hstmt, const char *trace) {
  return OnStatement(hstmt, trace, [](DriverStatement &s) { return StatusResult(s.errorCode, kOdbcNotSupported); });
}

}  // namespace

SQLRETURN SQL_API SQLBrowseConnect(SQLHDBC hdbc, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT, SQLSMALLINT *) {
  return OnConnection(hdbc, "Connect:SQLBrowseConnect in",
                      [](ConnectionRecord &c) { return StatusResult(c.errorCode, kOdbcNotSupported); });
}

SQLRETURN SQL_API SQLNativeSql(SQLHDBC hdbc, SQLCHAR *, SQLINTEGER, SQLCHAR *, SQLINTEGER, SQLINTEGER *) {
  return OnConnection(hdbc, "Statement:SQLNativeSql in",
                      [](ConnectionRecord &c) { return StatusResult(c.errorCode, kOdbcNotSupported); });
}

SQLRETURN SQL_API SQLDescribeParam(SQLHSTMT hstmt, SQLUSMALLINT, SQLSMALLINT *, SQLULEN *, SQLSMALLINT *,
                                   SQLSMALLINT *) {
  return RefuseStatement(hstmt, "Statement:SQLDescribeParam in");
}

SQLRETURN SQL_API SQLParamOptions(SQLHSTMT hstmt, SQLULEN, SQLULEN *) {
  return RefuseStatement(hstmt, "Statement:SQLParamOptions in");
}

SQLRETURN SQL_API SQLNumParams(SQLHSTMT hstmt, SQLSMALLINT *) {
  return RefuseStatement(hstmt, "Statement:SQLNumParams in");
}

SQLRETURN SQL_API SQLSetScrollOptions(SQLHSTMT hstmt, SQLUSMALLINT, SQLLEN, SQLUSMALLINT) {
  return RefuseStatement(hstmt, "Statement:SQLSetScrollOptions in");
}

SQLRETURN SQL_API SQLSetPos(SQLHSTMT hstmt, SQLSETPOSIROW, SQLUSMALLINT, SQLUSMALLINT) {
  return RefuseStatement(hstmt, "Fetch:SQLSetPos in");
}

SQLRETURN SQL_API SQLExtendedFetch(SQLHSTMT hstmt, SQLUSMALLINT, SQLLEN, SQLULEN *, SQLUSMALLINT *) {
  return RefuseStatement(hstmt, "Fetch:SQLExtendedFetch in");
}

SQLRETURN SQL_API SQLTablePrivileges(SQLHSTMT hstmt, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT, SQLCHAR *,
                                     SQLSMALLINT) {
  return RefuseStatement(hstmt, "Catalog:SQLTablePrivileges in");
}

SQLRETURN SQL_API SQLColumnPrivileges(SQLHSTMT hstmt, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT, SQLCHAR *,
                                      SQLSMALLINT, SQLCHAR *, SQLSMALLINT) {
  return RefuseStatement(hstmt, "Catalog:SQLColumnPrivileges in");
}

SQLRETURN SQL_API SQLPrimaryKeys(SQLHSTMT hstmt, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT, SQLCHAR *,
                                 SQLSMALLINT) {
  return RefuseStatement(hstmt, "Catalog:SQLPrimaryKeys in");
}

SQLRETURN SQL_API SQLForeignKeys(SQLHSTMT hstmt, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT, SQLCHAR *,
                                 SQLSMALLINT, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT, SQLCHAR *,
                                 SQLSMALLINT) {
  return RefuseStatement(hstmt, "Catalog:SQLForeignKeys in");
}

SQLRETURN SQL_API SQLProcedures(SQLHSTMT hstmt, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT, SQLCHAR *,
                                SQLSMALLINT) {
  return RefuseStatement(hstmt, "Catalog:SQLProcedures in");
}

SQLRETURN SQL_API SQLProcedureColumns(SQLHSTMT hstmt, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT, SQLCHAR *,
                                      SQLSMALLINT, SQLCHAR *, SQLSMALLINT) {
  return RefuseStatement(hstmt, "Catalog:SQLProcedureColumns in");
}

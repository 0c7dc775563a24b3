// What the driver says about itself: SQLGetInfo's answers (an ODBC 2.10
// driver of API level 1 and minimum SQL grammar over a read-only data
// source), SQLGetFunctions, and the connection and statement options it
// accepts (none is stored: each is accepted only at its default).
#include <windows.h>
#include <sqlext.h>

#include "isaminfo.h"
#include "odbcentry.h"
#include "odbcutil.h"

namespace {

enum class Shape { kShort, kLong, kText };

struct InfoAnswer {
  UWORD type;
  Shape shape;
  int32_t number;
  const char *text;
};

#define ZQ_SHORT(type, value) {type, Shape::kShort, value, nullptr}
#define ZQ_LONG(type, value) {type, Shape::kLong, value, nullptr}
#define ZQ_TEXT(type, value) {type, Shape::kText, 0, value}

const InfoAnswer kConstantAnswers[] = {
    ZQ_SHORT(SQL_ACTIVE_CONNECTIONS, 0), ZQ_SHORT(SQL_ACTIVE_STATEMENTS, 0),
    ZQ_SHORT(SQL_ODBC_SQL_CONFORMANCE, SQL_OSC_MINIMUM), ZQ_SHORT(SQL_MAX_OWNER_NAME_LEN, 0),
    ZQ_SHORT(SQL_MAX_PROCEDURE_NAME_LEN, 0), ZQ_SHORT(SQL_MAX_QUALIFIER_NAME_LEN, 0),
    ZQ_SHORT(SQL_TXN_CAPABLE, SQL_TC_NONE), ZQ_SHORT(SQL_NON_NULLABLE_COLUMNS, SQL_NNC_NULL),
    ZQ_SHORT(SQL_FILE_USAGE, SQL_FILE_NOT_SUPPORTED), ZQ_SHORT(SQL_MAX_COLUMNS_IN_INDEX, 0),
    ZQ_SHORT(SQL_MAX_COLUMNS_IN_SELECT, 0), ZQ_SHORT(SQL_MAX_COLUMNS_IN_TABLE, 0),
    ZQ_SHORT(SQL_MAX_TABLES_IN_SELECT, 0),
    ZQ_SHORT(SQL_ODBC_API_CONFORMANCE, SQL_OAC_LEVEL1), ZQ_SHORT(SQL_ODBC_SAG_CLI_CONFORMANCE, SQL_OSCC_COMPLIANT),
    ZQ_SHORT(SQL_CONCAT_NULL_BEHAVIOR, SQL_CB_NON_NULL), ZQ_SHORT(SQL_CURSOR_COMMIT_BEHAVIOR, SQL_CB_CLOSE),
    ZQ_SHORT(SQL_CURSOR_ROLLBACK_BEHAVIOR, SQL_CB_CLOSE), ZQ_SHORT(SQL_NULL_COLLATION, SQL_NC_LOW),
    ZQ_SHORT(SQL_QUALIFIER_LOCATION, SQL_QL_START),
    ZQ_SHORT(SQL_CORRELATION_NAME, SQL_CN_ANY), ZQ_SHORT(SQL_GROUP_BY, SQL_GB_GROUP_BY_CONTAINS_SELECT),
    ZQ_SHORT(SQL_MAX_CURSOR_NAME_LEN, 19), ZQ_SHORT(SQL_MAX_COLUMNS_IN_GROUP_BY, 20),
    ZQ_SHORT(SQL_MAX_COLUMNS_IN_ORDER_BY, 20), ZQ_SHORT(SQL_MAX_USER_NAME_LEN, 30),
    ZQ_LONG(SQL_FETCH_DIRECTION, 0), ZQ_LONG(SQL_DEFAULT_TXN_ISOLATION, 0), ZQ_LONG(SQL_SCROLL_CONCURRENCY, 0),
    ZQ_LONG(SQL_SCROLL_OPTIONS, 0), ZQ_LONG(SQL_LOCK_TYPES, 0), ZQ_LONG(SQL_POS_OPERATIONS, 0),
    ZQ_LONG(SQL_POSITIONED_STATEMENTS, 0), ZQ_LONG(SQL_BOOKMARK_PERSISTENCE, 0),
    ZQ_LONG(SQL_STATIC_SENSITIVITY, 0), ZQ_LONG(SQL_ALTER_TABLE, 0), ZQ_LONG(SQL_OWNER_USAGE, 0),
    ZQ_LONG(SQL_QUALIFIER_USAGE, 0), ZQ_LONG(SQL_SUBQUERIES, 0), ZQ_LONG(SQL_UNION, 0),
    ZQ_LONG(SQL_MAX_INDEX_SIZE, 0), ZQ_LONG(SQL_MAX_ROW_SIZE, 0), ZQ_LONG(SQL_MAX_STATEMENT_LEN, 0),
    ZQ_LONG(SQL_TIMEDATE_ADD_INTERVALS, 0), ZQ_LONG(SQL_TIMEDATE_DIFF_INTERVALS, 0), ZQ_LONG(65003, 0),
    ZQ_LONG(SQL_GETDATA_EXTENSIONS, SQL_GD_ANY_COLUMN | SQL_GD_ANY_ORDER | SQL_GD_BOUND),
    ZQ_LONG(SQL_MAX_BINARY_LITERAL_LEN, 255), ZQ_LONG(SQL_MAX_CHAR_LITERAL_LEN, 1024),
    ZQ_TEXT(SQL_ACCESSIBLE_TABLES, "Y"), ZQ_TEXT(SQL_ACCESSIBLE_PROCEDURES, "Y"),
    ZQ_TEXT(SQL_DATA_SOURCE_READ_ONLY, "Y"), ZQ_TEXT(SQL_MAX_ROW_SIZE_INCLUDES_LONG, "Y"),
    ZQ_TEXT(SQL_ROW_UPDATES, "N"), ZQ_TEXT(SQL_PROCEDURES, "N"), ZQ_TEXT(SQL_EXPRESSIONS_IN_ORDERBY, "N"),
    ZQ_TEXT(SQL_MULT_RESULT_SETS, "N"), ZQ_TEXT(SQL_MULTIPLE_ACTIVE_TXN, "N"), ZQ_TEXT(SQL_OUTER_JOINS, "N"),
    ZQ_TEXT(SQL_ODBC_SQL_OPT_IEF, "N"), ZQ_TEXT(SQL_COLUMN_ALIAS, "N"),
    ZQ_TEXT(SQL_ORDER_BY_COLUMNS_IN_SELECT, "N"), ZQ_TEXT(SQL_NEED_LONG_DATA_LEN, "N"),
    ZQ_TEXT(SQL_LIKE_ESCAPE_CLAUSE, "N"),
    ZQ_TEXT(SQL_SERVER_NAME, ""), ZQ_TEXT(SQL_OWNER_TERM, ""), ZQ_TEXT(SQL_PROCEDURE_TERM, ""),
    ZQ_TEXT(SQL_QUALIFIER_NAME_SEPARATOR, ""), ZQ_TEXT(SQL_QUALIFIER_TERM, ""), ZQ_TEXT(SQL_KEYWORDS, ""),
    ZQ_TEXT(SQL_SPECIAL_CHARACTERS, ""),
    ZQ_TEXT(SQL_DRIVER_NAME, "ZQODBC63.DLL"), ZQ_TEXT(SQL_DRIVER_VER, "02.10.0000"),
    ZQ_TEXT(SQL_DRIVER_ODBC_VER, "02.10"), ZQ_TEXT(SQL_SEARCH_PATTERN_ESCAPE, "\\"),
    ZQ_TEXT(SQL_IDENTIFIER_QUOTE_CHAR, "\""), ZQ_TEXT(SQL_TABLE_TERM, "table"),
    ZQ_TEXT(SQL_DBMS_NAME, "ZQ System ODBC Driver"), ZQ_TEXT(SQL_DBMS_VER, "1.0"), ZQ_TEXT(SQL_USER_NAME, ""),
};

#undef ZQ_SHORT
#undef ZQ_LONG
#undef ZQ_TEXT

// The 32-bit answers 48 to 72 (functions, conversions, isolation): none.
const UWORD kFirstZeroBlock = 48, kLastZeroBlock = 72;

bool FindAnswer(const ConnectionRecord &c, UWORD type, InfoAnswer *answer) {
  for (const InfoAnswer &a : kConstantAnswers)
    if (a.type == type) {
      *answer = a;
      return true;
    }
  if (type >= kFirstZeroBlock && type <= kLastZeroBlock) {
    *answer = {type, Shape::kLong, 0, nullptr};
    return true;
  }
  const IsamConnection *source = c.dataSource;
  switch (type) {
    case SQL_IDENTIFIER_CASE: case SQL_QUOTED_IDENTIFIER_CASE:
      *answer = {type, Shape::kShort, source && !ISAMCaseSensitive(source) ? SQL_IC_MIXED : SQL_IC_SENSITIVE,
                 nullptr};
      return true;
    case SQL_MAX_COLUMN_NAME_LEN: *answer = {type, Shape::kShort, ISAMMaxColumnNameLength(source), nullptr}; return true;
    case SQL_MAX_TABLE_NAME_LEN: *answer = {type, Shape::kShort, ISAMMaxTableNameLength(source), nullptr}; return true;
    case SQL_DATA_SOURCE_NAME: *answer = {type, Shape::kText, 0, c.dsn[0] == ' ' ? "" : c.dsn}; return true;
    case SQL_DATABASE_NAME: *answer = {type, Shape::kText, 0, source ? ISAMDatabase(source) : ""}; return true;
    default: return false;
  }
}

bool FunctionExists(UWORD function) {
  return (function >= 1 && function <= 21) || function == 23 || (function >= 40 && function <= 54) ||
         function == SQL_API_SQLMORERESULTS || function == SQL_API_SQLBINDPARAMETER;
}

const UWORD kFirstDriverOption = 1000;

// A statement option given on a statement or on its connection: accepted
// at its default 0 only.
bool IsStatementOption(UWORD option) { return option <= 4 || option == 12; }

}  // namespace

SQLRETURN SQL_API SQLGetInfo(SQLHDBC hdbc, SQLUSMALLINT fInfoType, SQLPOINTER rgbInfoValue,
                             SQLSMALLINT cbInfoValueMax, SQLSMALLINT *pcbInfoValue) {
  return OnConnection(hdbc, "Info:SQLGetInfo in", [&](ConnectionRecord &c) -> SQLRETURN {
    InfoAnswer a;
    if (!FindAnswer(c, fInfoType, &a))
      return StatusResult(c.errorCode, fInfoType < 1000 ? kOdbcNotSupported : kOdbcInfoRange);
    switch (a.shape) {
      case Shape::kShort:
        if (rgbInfoValue) *static_cast<SQLUSMALLINT *>(rgbInfoValue) = SQLUSMALLINT(a.number);
        if (pcbInfoValue) *pcbInfoValue = 2;
        return SQL_SUCCESS;
      case Shape::kLong:
        if (rgbInfoValue) *static_cast<SQLUINTEGER *>(rgbInfoValue) = SQLUINTEGER(a.number);
        if (pcbInfoValue) *pcbInfoValue = 4;
        return SQL_SUCCESS;
      default:
        return StatusResult(c.errorCode,
                            ReturnString(static_cast<char *>(rgbInfoValue), cbInfoValueMax, pcbInfoValue, a.text));
    }
  });
}

SQLRETURN SQL_API SQLGetFunctions(SQLHDBC hdbc, SQLUSMALLINT fFunction, SQLUSMALLINT *pfExists) {
  return OnConnection(hdbc, "Info:SQLGetFunctions in", [&](ConnectionRecord &) -> SQLRETURN {
    if (!pfExists) return SQL_SUCCESS;
    if (fFunction == SQL_API_ALL_FUNCTIONS) {
      pfExists[0] = FALSE;
      for (UWORD f = 1; f < 100; ++f) pfExists[f] = FunctionExists(f);
    } else {
      *pfExists = FunctionExists(fFunction);
    }
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLSetConnectOption(SQLHDBC hdbc, SQLUSMALLINT fOption, SQLULEN vParam) {
  return OnConnection(hdbc, "Info:SQLSetConnectOption in", [&](ConnectionRecord &c) -> SQLRETURN {
    if (fOption >= kFirstDriverOption) return StatusResult(c.errorCode, kOdbcOptionRange);
    bool accepted = false;
    switch (fOption) {
      case SQL_ACCESS_MODE: accepted = true; break;
      case SQL_AUTOCOMMIT: accepted = vParam == SQL_AUTOCOMMIT_ON; break;
      case SQL_LOGIN_TIMEOUT: case SQL_OPT_TRACE: case SQL_TRANSLATE_DLL: case SQL_QUIET_MODE:
        accepted = vParam == 0;
        break;
      default: accepted = IsStatementOption(fOption) && vParam == 0; break;
    }
    return accepted ? SQL_SUCCESS : StatusResult(c.errorCode, kOdbcNotCapable);
  });
}

SQLRETURN SQL_API SQLGetConnectOption(SQLHDBC hdbc, SQLUSMALLINT fOption, SQLPOINTER pvParam) {
  return OnConnection(hdbc, "Info:SQLGetConnectOption in", [&](ConnectionRecord &c) -> SQLRETURN {
    if (fOption >= kFirstDriverOption) return StatusResult(c.errorCode, kOdbcOptionRange);
    switch (fOption) {
      case SQL_ACCESS_MODE: case SQL_LOGIN_TIMEOUT: case SQL_OPT_TRACE: case SQL_TRANSLATE_OPTION:
      case SQL_QUIET_MODE:
        if (pvParam) *static_cast<SQLUINTEGER *>(pvParam) = 0;
        return SQL_SUCCESS;
      case SQL_AUTOCOMMIT:
        if (pvParam) *static_cast<SQLUINTEGER *>(pvParam) = SQL_AUTOCOMMIT_ON;
        return SQL_SUCCESS;
      case SQL_OPT_TRACEFILE: case SQL_TRANSLATE_DLL: case SQL_CURRENT_QUALIFIER:
        if (pvParam) *static_cast<char *>(pvParam) = '\0';
        return SQL_SUCCESS;
      default: return StatusResult(c.errorCode, kOdbcNotCapable);
    }
  });
}

SQLRETURN SQL_API SQLSetStmtOption(SQLHSTMT hstmt, SQLUSMALLINT fOption, SQLULEN vParam) {
  return OnStatement(hstmt, "Info:SQLSetStmtOption in", [&](DriverStatement &s) -> SQLRETURN {
    if (fOption >= kFirstDriverOption) return StatusResult(s.errorCode, kOdbcOptionRange);
    return IsStatementOption(fOption) && vParam == 0 ? SQL_SUCCESS : StatusResult(s.errorCode, kOdbcNotCapable);
  });
}

SQLRETURN SQL_API SQLGetStmtOption(SQLHSTMT hstmt, SQLUSMALLINT fOption, SQLPOINTER pvParam) {
  return OnStatement(hstmt, "Info:SQLGetStmtOption in", [&](DriverStatement &s) -> SQLRETURN {
    if (fOption >= kFirstDriverOption) return StatusResult(s.errorCode, kOdbcOptionRange);
    if (!IsStatementOption(fOption) && fOption != SQL_ROW_NUMBER) return StatusResult(s.errorCode, kOdbcNotCapable);
    if (pvParam) *static_cast<SQLUINTEGER *>(pvParam) = 0;
    return SQL_SUCCESS;
  });
}

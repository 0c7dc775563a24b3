// Statement handles: allocation and freeing, cursor names, the row count,
// and closing a statement's result. Prepare, execute and parameters are in
// odbcexec.cpp.
#include <windows.h>
#include <sqlext.h>
#include <string.h>

#include "odbcentry.h"
#include "odbcstmtstate.h"
#include "odbcutil.h"
#include "sqlexec.h"

void DiscardPrepared(DriverStatement &s) {
  FreeTree(&s.tree);
  s.prepared = false;
  if (s.passthrough) ISAMFreeStatement(s.passthrough);
  s.passthrough = nullptr;
  s.needData = false;
  s.currentParameter = -1;
  s.putOffset = -1;
}

void ResetStatement(DriverStatement &s) {
  DiscardPrepared(s);
  s.rowCount = -1;
  CloseResult(s);
}

void CloseCursor(DriverStatement &s) {
  s.resultKind = NONE;
  s.catalogMode = 0;
  s.rowPosition = -2;
  s.requestedType = 0;
  if (s.tableList) ISAMFreeTableList(s.tableList);
  s.tableList = nullptr;
  if (s.openTable) ISAMCloseTable(s.openTable);
  s.openTable = nullptr;
  s.tableName[0] = '\0';
  s.columnPattern[0] = '\0';
  if (!s.prepared) {
    FreeTree(&s.tree);
    if (s.passthrough) ISAMFreeStatement(s.passthrough);
    s.passthrough = nullptr;
  }
  s.needData = false;
  s.currentParameter = -1;
  s.putOffset = -1;
  s.currentColumn = 0;
  s.columnOffset = 0;
  CloseResult(s);
}

namespace {

void UnbindColumns(DriverStatement &s) {
  while (ColumnBinding *b = s.columnBindings) {
    s.columnBindings = b->next;
    FreeBinding(b);
  }
}

void ResetParameters(DriverStatement &s) {
  while (ParameterBinding *b = s.parameterBindings) {
    s.parameterBindings = b->next;
    FreeBinding(b);
  }
}

bool SameCursorName(const char *a, const char *b) {
  return CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, a, -1, b, -1) == CSTR_EQUAL;
}

}  // namespace

SQLRETURN SQL_API SQLAllocStmt(SQLHDBC hdbc, SQLHSTMT *phstmt) {
  return OnConnection(hdbc, "Statement:SQLAllocStmt in", [&](ConnectionRecord &c) -> SQLRETURN {
    DriverStatement *s = phstmt ? NewStatement() : nullptr;
    if (!s) {
      if (phstmt) *phstmt = SQL_NULL_HSTMT;
      c.errorCode = kOdbcMemory;
      return SQL_ERROR;
    }
    s->connection = &c;
    s->isam = c.dataSource;
    s->rowPosition = -2;
    s->rowCount = -1;
    s->nextStatement = c.firstStatement;
    c.firstStatement = s;
    *phstmt = s;
    return SQL_SUCCESS;
  });
}

namespace {

// Stops a call running on the statement on another thread and waits until
// it has returned, so that the statement is not changed under it.
void StopRunningCall(DriverStatement *s) {
  if (!s || !s->running) return;
  s->cancel = true;
  while (s->running) Sleep(1);
}

}  // namespace

SQLRETURN SQL_API SQLFreeStmt(SQLHSTMT hstmt, SQLUSMALLINT fOption) {
  StopRunningCall(FindStatement(hstmt));
  return OnStatement(hstmt, "Statement:SQLFreeStmt in", [&](DriverStatement &s) -> SQLRETURN {
    switch (fOption) {
      case SQL_CLOSE: CloseCursor(s); break;
      case SQL_DROP: {
        CloseCursor(s);
        DiscardPrepared(s);
        s.rowCount = -1;
        UnbindColumns(s);
        ResetParameters(s);
        DriverStatement **link = &s.connection->firstStatement;
        while (*link && *link != &s) link = &(*link)->nextStatement;
        if (*link) *link = s.nextStatement;
        DeleteStatement(&s);
        break;
      }
      case SQL_UNBIND: UnbindColumns(s); break;
      case SQL_RESET_PARAMS:
        if (s.needData) return StatusResult(s.errorCode, kOdbcCursorState);
        ResetParameters(s);
        break;
      default: break;
    }
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLCancel(SQLHSTMT hstmt) {
  // A call running on another thread stops at its next row with 9058 and
  // keeps its error for that thread; none running: the cursor closes.
  DriverStatement *running = FindStatement(hstmt);
  if (running && running->running) {
    TraceHook("Statement:SQLCancel in");
    running->cancel = true;
    return SQL_SUCCESS;
  }
  return OnStatement(hstmt, "Statement:SQLCancel in", [](DriverStatement &s) {
    CloseCursor(s);
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLMoreResults(SQLHSTMT hstmt) {
  return OnStatement(hstmt, "Statement:SQLMoreResults in", [](DriverStatement &s) {
    CloseCursor(s);
    return SQL_NO_DATA_FOUND;
  });
}

SQLRETURN SQL_API SQLRowCount(SQLHSTMT hstmt, SQLLEN *pcrow) {
  return OnStatement(hstmt, "Statement:SQLRowCount in", [&](DriverStatement &s) {
    if (pcrow) *pcrow = s.rowCount;
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLSetCursorName(SQLHSTMT hstmt, SQLCHAR *szCursor, SQLSMALLINT cbCursor) {
  return OnStatement(hstmt, "Statement:SQLSetCursorName in", [&](DriverStatement &s) -> SQLRETURN {
    const char *text = reinterpret_cast<const char *>(szCursor);
    SDWORD length = !text ? 0 : cbCursor == SQL_NTS ? SDWORD(strlen(text)) : cbCursor;
    if (length < 1 || length > SDWORD(kMaxCursorName)) return StatusResult(s.errorCode, kOdbcCursorName);
    char name[kCursorNameSize] = {};
    memcpy(name, text, size_t(length));
    for (DriverStatement *other = s.connection->firstStatement; other; other = other->nextStatement)
      if (other != &s && other->cursorName[0] && SameCursorName(other->cursorName, name))
        return StatusResult(s.errorCode, kOdbcCursorInUse);
    memcpy(s.cursorName, name, sizeof name);
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLGetCursorName(SQLHSTMT hstmt, SQLCHAR *szCursor, SQLSMALLINT cbCursorMax,
                                   SQLSMALLINT *pcbCursor) {
  return OnStatement(hstmt, "Statement:SQLGetCursorName in", [&](DriverStatement &s) {
    return StatusResult(s.errorCode,
                        ReturnString(reinterpret_cast<char *>(szCursor), cbCursorMax, pcbCursor, s.cursorName));
  });
}

// Prepare and execute: the text goes to the table layer first (which may
// take it as one of its own statements or name a table to read whole),
// else to the SQL engine (parse, checks, join plan, optimizer); execution
// loads the bound parameters, asks for data-at-execution values through
// SQLParamData and SQLPutData, and runs the statement. Statements that
// change data are refused by the engine (the driver is read-only).
#include <windows.h>
#include <sqlext.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "isaminfo.h"
#include "odbcentry.h"
#include "odbcstmtstate.h"
#include "odbctypes.h"
#include "sqleval.h"
#include "sqlexec.h"
#include "sqljoinplan.h"
#include "sqloptimize.h"
#include "sqlparse.h"
#include "sqlsemantic.h"

namespace {

const SDWORD kDriverParameterPrecision = 1024;

ParameterBinding *FindParameter(DriverStatement &s, SDWORD number) {
  for (ParameterBinding *b = s.parameterBindings; b; b = b->next)
    if (b->number == number) return b;
  return nullptr;
}

SWORD StatementKind(const DriverStatement &s) {
  SDWORD node = s.tree ? s.tree[0].node.root.statement : kNoNode;
  return node >= 0 ? s.tree[node].kind : 0;
}

bool IsDataAtExecution(SQLLEN length) { return length == SQL_DATA_AT_EXEC || length <= SQL_LEN_DATA_AT_EXEC_OFFSET; }

// The table layer's own statement runs first, with its parameters' texts
// (NULL as length -1); a passthrough ends there with the layer's row count.
// The layer may instead have named a table, whose SELECT the engine then
// runs: its row count is the layer's unless a result file counted rows.
unsigned short RunStatement(DriverStatement &s) {
  const SWORD kind = StatementKind(s);
  SDWORD layerRows = -1;
  if (s.passthrough && (kind == NODE_PASSTHROUGH || kind == NODE_SELECT)) {
    s.rowCount = -1;
    unsigned short rc = kOdbcOk;
    if (s.tree[0].node.root.driverParameters) {
      for (SDWORD p = s.tree[0].node.root.firstParameter; p >= 0 && !rc; p = s.tree[p].node.parameter.next) {
        const ParseNode &node = s.tree[p];
        const char *text = node.isNull || !node.value.text ? nullptr : node.value.text;
        rc = ISAMParameter(s.passthrough, node.node.parameter.number, SQL_C_CHAR, text ? text : "",
                           text ? SDWORD(strlen(text)) : SQL_NULL_DATA);
      }
    }
    if (!rc) rc = ISAMExecute(s.passthrough, &layerRows);
    if (rc) {
      ISAMGetErrorMessage(s.connection->dataSource, s.isamMessage);
      return rc;
    }
    if (kind == NODE_PASSTHROUGH) {
      s.rowCount = layerRows;
      return kOdbcOk;
    }
  }
  unsigned short rc = ExecuteQuery(s, s.tree);
  if (s.passthrough && s.rowCount == -1) s.rowCount = layerRows;
  if ((rc == kOdbcOk || rc == kOdbcTruncated) && kind == NODE_SELECT) s.resultKind = SELECT;
  return rc;
}

// A failure of the table layer carries its text for SQLError.
SQLRETURN IsamFailed(DriverStatement &s, unsigned short rc) {
  s.errorCode = rc;
  ISAMGetErrorMessage(s.connection->dataSource, s.isamMessage);
  return SQL_ERROR;
}

SQLRETURN ExecuteResult(DriverStatement &s, unsigned short rc, bool truncated) {
  if (rc == kOdbcOk && truncated) rc = kOdbcTruncated;
  return StatusResult(s.errorCode, rc);
}

// The table layer's parameters become text parameter nodes of the tree.
unsigned short AddDriverParameters(DriverStatement &s, int count) {
  SDWORD previous = kNoNode;
  for (int number = 1; number <= count; ++number) {
    SDWORD node = AllocateNode(&s.tree, NODE_PARAMETER);
    if (node < 0) return kOdbcMemory;
    auto &parameter = s.tree[node].node.parameter;
    parameter.number = SWORD(number);
    parameter.next = kNoNode;
    parameter.buffer = kNoNode;
    parameter.dataAtExecution = 0;
    if (previous < 0) {
      s.tree[0].node.root.firstParameter = node;
      s.tree[0].node.root.driverParameters = 1;
    } else {
      s.tree[previous].node.parameter.next = node;
    }
    previous = node;
    if (unsigned short rc = SemanticCheck(s, &s.tree, node, false, true)) return rc;
    s.tree[node].valueType = SQL_CHAR;
    s.tree[node].sqlType = SQL_VARCHAR;
    s.tree[node].precision = kDriverParameterPrecision;
    s.tree[node].scale = -1;
  }
  return kOdbcOk;
}

// Every parameter needs a known value type and its value buffer.
unsigned short ReserveParameterBuffers(DriverStatement &s) {
  for (SDWORD p = s.tree[0].node.root.firstParameter; p >= 0; p = s.tree[p].node.parameter.next) {
    SDWORD size = 0;
    switch (s.tree[p].valueType) {
      case 0: return s.tree[0].node.root.driverParameters ? kSqlInternal : kSqlParameterInSelect;
      case SQL_CHAR: size = 1025; break;
      case SQL_NUMERIC: size = s.tree[p].precision + 3; break;
      case SQL_BINARY: size = 259; break;
      case SQL_INTEGER: case SQL_DOUBLE: case SQL_DATE: case SQL_TIME: case SQL_TIMESTAMP: break;
      default: return kOdbcNotSupported;
    }
    if (size > 0 && s.tree[p].node.parameter.buffer < 0) {
      SDWORD offset = AllocateSpace(&s.tree, size);
      if (offset < 0) return kOdbcMemory;
      s.tree[p].node.parameter.buffer = offset;
    }
  }
  return kOdbcOk;
}

SQLRETURN Prepare(DriverStatement &s, const char *text, SQLINTEGER length) {
  if (s.resultKind != NONE || s.needData) return StatusResult(s.errorCode, kOdbcCursorState);
  if (s.tree) ResetStatement(s);
  s.rowCount = -1;
  IsamConnection *source = s.connection->dataSource;
  if (!source || !text) return StatusResult(s.errorCode, !source ? kOdbcUnableToConnect : kOdbcCursorState);
  s.isam = source;
  if (length == SQL_NTS) length = SQLINTEGER(strlen(text));
  std::string tableName;
  int parameters = 0;
  unsigned short rc = ISAMPrepare(source, text, length, &s.passthrough, &tableName, &parameters);
  std::string own;
  if (rc == kOdbcOk) {
    own = tableName.empty() ? "SQL" : "SELECT * FROM \"" + tableName + "\"";
    text = own.c_str();
    length = SQLINTEGER(own.size());
  } else if (rc == kIsamNotSupported) {
    s.passthrough = nullptr;
    parameters = 0;
  } else {
    s.passthrough = nullptr;
    return IsamFailed(s, rc);
  }
  auto fail = [&](unsigned short status) {
    DiscardPrepared(s);
    return StatusResult(s.errorCode, status);
  };
  if ((rc = Parse(s, source, text, length, &s.tree)) != 0) return fail(rc);
  if (own != "SQL") {
    if ((rc = SemanticCheck(s, &s.tree, 0, false, true)) != 0) return fail(rc);
    if ((rc = PlanJoinQuery(source, &s.tree)) != 0) return fail(rc);
    if ((rc = Optimize(s.tree, true)) != 0) return fail(rc);
  }
  if ((rc = AddDriverParameters(s, parameters)) != 0) return fail(rc);
  if ((rc = ReserveParameterBuffers(s)) != 0) return fail(rc);
  if (StatementKind(s) == NODE_SELECT && !s.cursorName[0]) {
    for (unsigned short counter = 0;; ++counter) {
      char name[kCursorNameSize];
      snprintf(name, sizeof name, "CUR%05u", unsigned(counter));
      if (SQLSetCursorName(&s, reinterpret_cast<SQLCHAR *>(name), SQL_NTS) == SQL_SUCCESS) break;
      if (counter == 0xFFFF) break;
    }
    s.errorCode = 0;
  }
  s.prepared = true;
  return SQL_SUCCESS;
}

SQLRETURN Execute(DriverStatement &s) {
  if (s.resultKind != NONE || s.needData || !s.tree) return StatusResult(s.errorCode, kOdbcCursorState);
  s.rowCount = -1;
  s.needData = false;
  s.currentParameter = -1;
  s.putOffset = -1;
  bool truncated = false;
  for (SDWORD p = s.tree[0].node.root.firstParameter; p >= 0; p = s.tree[p].node.parameter.next) {
    ParameterBinding *b = FindParameter(s, s.tree[p].node.parameter.number);
    if (!b) return StatusResult(s.errorCode, kOdbcParameterMissing);
    SQLLEN length = b->length ? *b->length : SQL_NTS;
    s.tree[p].node.parameter.dataAtExecution = IsDataAtExecution(length);
    if (IsDataAtExecution(length)) {
      s.needData = true;
      s.putOffset = 0;
      continue;
    }
    unsigned short rc = SetParameterValue(s, s.tree, p, nullptr, b->cType, b->value, SDWORD(length));
    if (rc == kOdbcTruncated) {
      truncated = true;
    } else if (rc) {
      s.needData = false;
      return StatusResult(s.errorCode, rc);
    }
  }
  if (s.needData) return SQL_NEED_DATA;
  return ExecuteResult(s, RunStatement(s), truncated);
}

}  // namespace

SQLRETURN SQL_API SQLPrepare(SQLHSTMT hstmt, SQLCHAR *szSqlStr, SQLINTEGER cbSqlStr) {
  return OnStatement(hstmt, "Statement:SQLPrepare in", [&](DriverStatement &s) {
    return Prepare(s, reinterpret_cast<const char *>(szSqlStr), cbSqlStr);
  });
}

SQLRETURN SQL_API SQLExecute(SQLHSTMT hstmt) {
  return OnStatement(hstmt, "Statement:SQLExecute in", [](DriverStatement &s) { return Execute(s); });
}

SQLRETURN SQL_API SQLExecDirect(SQLHSTMT hstmt, SQLCHAR *szSqlStr, SQLINTEGER cbSqlStr) {
  return OnStatement(hstmt, "Statement:SQLExecDirect in", [&](DriverStatement &s) {
    SQLRETURN rc = Prepare(s, reinterpret_cast<const char *>(szSqlStr), cbSqlStr);
    if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) return rc;
    rc = Execute(s);
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NEED_DATA) {
      if (s.resultKind == SELECT || s.needData) {
        s.prepared = false;
      } else {
        SDWORD rows = s.rowCount;
        DiscardPrepared(s);
        s.rowCount = rows;
      }
    } else {
      ResetStatement(s);
    }
    return rc;
  });
}

SQLRETURN SQL_API SQLParamData(SQLHSTMT hstmt, SQLPOINTER *prgbValue) {
  return OnStatement(hstmt, "Statement:SQLParamData in", [&](DriverStatement &s) -> SQLRETURN {
    if (!s.needData || s.putOffset == -1) return StatusResult(s.errorCode, kOdbcCursorState);
    SDWORD p = s.currentParameter < 0 ? s.tree[0].node.root.firstParameter
                                      : s.tree[s.currentParameter].node.parameter.next;
    while (p >= 0 && !s.tree[p].node.parameter.dataAtExecution) p = s.tree[p].node.parameter.next;
    s.currentParameter = p;
    if (p < 0) {
      s.needData = false;
      s.putOffset = -1;
      unsigned short rc = RunStatement(s);
      if (s.resultKind != SELECT && !s.prepared) {
        SDWORD rows = s.rowCount;
        DiscardPrepared(s);
        s.rowCount = rows;
      }
      return ExecuteResult(s, rc, false);
    }
    ParameterBinding *b = FindParameter(s, s.tree[p].node.parameter.number);
    if (!b) return StatusResult(s.errorCode, kSqlInternal);
    if (prgbValue) *prgbValue = b->value;
    s.putOffset = -1;
    return SQL_NEED_DATA;
  });
}

SQLRETURN SQL_API SQLPutData(SQLHSTMT hstmt, SQLPOINTER rgbValue, SQLLEN cbValue) {
  return OnStatement(hstmt, "Statement:SQLPutData in", [&](DriverStatement &s) -> SQLRETURN {
    if (!s.needData || s.currentParameter < 0) return StatusResult(s.errorCode, kOdbcCursorState);
    ParameterBinding *b = FindParameter(s, s.tree[s.currentParameter].node.parameter.number);
    if (!b) return StatusResult(s.errorCode, kSqlInternal);
    if (s.putOffset == -1) s.putOffset = 0;
    unsigned short rc =
        SetParameterValue(s, s.tree, s.currentParameter, &s.putOffset, b->cType, rgbValue, SDWORD(cbValue));
    if (rc != kOdbcOk && rc != kOdbcTruncated) {
      s.needData = false;
      s.currentParameter = -1;
    }
    return StatusResult(s.errorCode, rc);
  });
}

SQLRETURN SQL_API SQLBindParameter(SQLHSTMT hstmt, SQLUSMALLINT ipar, SQLSMALLINT fParamType, SQLSMALLINT fCType,
                                   SQLSMALLINT fSqlType, SQLULEN, SQLSMALLINT, SQLPOINTER rgbValue, SQLLEN,
                                   SQLLEN *pcbValue) {
  return OnStatement(hstmt, "Statement:SQLBindParameter in", [&](DriverStatement &s) -> SQLRETURN {
    if (s.needData) return StatusResult(s.errorCode, kOdbcCursorState);
    SWORD cType = fCType;
    if (cType == SQL_C_DEFAULT) {
      switch (fSqlType) {
        case SQL_INTEGER: cType = SQL_C_LONG; break;
        case SQL_SMALLINT: cType = SQL_C_SHORT; break;
        case SQL_FLOAT: case SQL_DOUBLE: cType = SQL_C_DOUBLE; break;
        case SQL_REAL: cType = SQL_C_FLOAT; break;
        case SQL_DATE: case SQL_TIME: case SQL_TIMESTAMP: cType = fSqlType; break;
        case SQL_BIT: cType = SQL_C_BIT; break;
        case SQL_TINYINT: cType = SQL_C_TINYINT; break;
        case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY: cType = SQL_C_BINARY; break;
        case SQL_BIGINT: case SQL_LONGVARCHAR: case SQL_CHAR: case SQL_NUMERIC: case SQL_DECIMAL: case SQL_VARCHAR:
          cType = SQL_C_CHAR;
          break;
        default: return StatusResult(s.errorCode, kOdbcNotSupported);
      }
    }
    if (cType == SQL_C_TINYINT || cType == SQL_C_SHORT || cType == SQL_C_LONG) {
      const TypeTableRow *row = FindTypeRow(cType);
      bool isUnsigned = row && row->unsignedAttribute == 1;
      if (cType == SQL_C_TINYINT) cType = isUnsigned ? SQL_C_UTINYINT : SQL_C_STINYINT;
      else if (cType == SQL_C_SHORT) cType = isUnsigned ? SQL_C_USHORT : SQL_C_SSHORT;
      else cType = isUnsigned ? SQL_C_ULONG : SQL_C_SLONG;
    }
    if (fParamType == SQL_PARAM_OUTPUT) return SQL_SUCCESS;
    ParameterBinding *b = FindParameter(s, ipar);
    if (!b) {
      if (!(b = PushBinding(s.parameterBindings))) return StatusResult(s.errorCode, kOdbcMemory);
      b->number = ipar;
    }
    b->cType = cType;
    b->value = rgbValue;
    b->length = pcbValue;
    return SQL_SUCCESS;
  });
}

// Statements that change tables (CREATE TABLE, DROP TABLE, INSERT, UPDATE,
// DELETE), run as calls of the table layer in the order a writable layer
// would take them. The layer is read-only and refuses every change with
// 10003, so CREATE, DROP and INSERT always fail, and UPDATE and DELETE
// fail at their first row (with no row they change nothing and succeed).
// Passthrough statements are not run here.
#include <string.h>

#include "isamfetch.h"
#include "isaminfo.h"
#include "isamtable.h"
#include "odbcconv.h"
#include "odbcmsg.h"
#include "sqlbcd.h"
#include "sqleval.h"
#include "sqlexec.h"

namespace {

using Status = unsigned short;

Status LayerFailure(StatementRecord &st, IsamConnection *isam, Status rc) {
  if (isam) {
    isam->lastError = rc;
    ISAMGetErrorMessage(isam, st.isamMessage);
  }
  return rc;
}

// Puts the evaluated value into the column by the column's type; a decimal
// cut to the column's scale sets shortened.
Status PutValue(StatementRecord &st, ParseNode *tree, SDWORD column, SDWORD value, bool *shortened) {
  ParseNode &c = tree[column];
  ParseNode &v = tree[value];
  IsamTable *table = c.node.column.table;
  double number = 0;
  const void *data = &v.value;
  SWORD type = c.valueType;
  SDWORD length = 0;
  switch (c.valueType) {
    case SQL_CHAR:
      type = SQL_C_CHAR;
      data = v.isNull ? "" : v.value.text;
      length = SDWORD(strlen(static_cast<const char *>(data)));
      break;
    case SQL_NUMERIC: {
      char text[400] = "0";
      if (!v.isNull && v.valueType == SQL_NUMERIC) {
        strncpy(text, v.value.text, sizeof text - 1);
      } else if (!v.isNull) {
        DoubleToChar(v.value.number, text, SDWORD(c.precision) + 3);
      }
      char *buffer = TreeString(tree, c.node.column.buffer);
      Status rc = BCDNormalize(text, strlen(text), buffer, size_t(c.precision) + 3, c.precision, c.scale);
      if (rc == kOdbcTruncated) *shortened = true;
      else if (rc) return rc;
      type = SQL_C_CHAR;
      data = buffer;
      length = SDWORD(strlen(buffer));
      break;
    }
    case SQL_INTEGER:
    case SQL_DOUBLE:
      if (!v.isNull && v.valueType == SQL_NUMERIC) {
        if (Status rc = CharToDouble(v.value.text, SDWORD(strlen(v.value.text)), false, -1.7e308, 1.7e308, &number))
          return rc;
      } else if (!v.isNull) {
        number = v.value.number;
      }
      type = SQL_C_DOUBLE;
      data = &number;
      length = 8;
      break;
    case SQL_DATE: case SQL_TIME: length = 6; break;
    case SQL_TIMESTAMP: length = 16; break;
    case SQL_BINARY: {
      uint32_t count = 0;
      if (!v.isNull) memcpy(&count, v.value.text, 4);
      type = SQL_C_BINARY;
      data = v.isNull ? nullptr : v.value.text + 4;
      length = SDWORD(count);
      break;
    }
    default: return kOdbcNotSupported;
  }
  if (v.isNull) length = SQL_NULL_DATA;
  if (Status rc = ISAMPutData(table, c.node.column.column, type, data, length))
    return LayerFailure(st, table->connection, rc);
  return kOdbcOk;
}

Status Create(StatementRecord &st, ParseNode *tree, IsamConnection *isam, const ParseNode &n) {
  const char *name = TreeString(tree, n.node.create.tableName);
  IsamTable *table = nullptr;
  if (Status rc = ISAMCreateTable(isam, name, &table)) return LayerFailure(st, isam, rc);
  for (SDWORD item = n.node.create.firstColumn; item >= 0; item = tree[item].node.createCols.next) {
    const auto &c = tree[item].node.createCols;
    Status rc = tree[item].kind != NODE_CREATECOLS
                    ? Status(kSqlInternal)
                    : ISAMAddColumn(table, TreeString(tree, c.name), c.typeRow, c.first, c.second);
    if (rc) {
      if (rc != kSqlInternal) LayerFailure(st, isam, rc);
      ISAMCloseTable(table);
      ISAMDeleteTable(isam, name);
      return rc;
    }
  }
  if (Status rc = ISAMCloseTable(table)) {
    LayerFailure(st, isam, rc);
    ISAMDeleteTable(isam, name);
    return rc;
  }
  return kOdbcOk;
}

Status Insert(StatementRecord &st, ParseNode *tree, const ParseNode &n, bool *shortened) {
  IsamTable *table = tree[n.node.insert.table].node.table.handle;
  if (Status rc = ISAMInsertRecord(table)) return LayerFailure(st, table->connection, rc);
  SDWORD c = n.node.insert.columns, v = n.node.insert.values;
  for (; c >= 0 && v >= 0; c = tree[c].node.columns.next, v = tree[v].node.values.next) {
    SDWORD value = tree[v].node.values.value;
    Status rc = EvaluateExpression(st, tree, value);
    if (!rc) rc = PutValue(st, tree, tree[c].node.columns.column, value, shortened);
    if (rc) {
      ISAMDeleteRecord(table);  // the new record is given up
      return rc;
    }
  }
  if (Status rc = ISAMUpdateRecord(table)) return LayerFailure(st, table->connection, rc);
  st.rowCount = 1;
  return kOdbcOk;
}

// DELETE and UPDATE: each row the WHERE clause takes is changed.
Status ChangeRows(StatementRecord &st, ParseNode *tree, SDWORD tableNode, SDWORD where, SDWORD setItems,
                  bool *shortened) {
  IsamTable *table = tree[tableNode].node.table.handle;
  if (Status rc = Rewind(st, tree, tableNode)) return rc == kSqlNoData ? Status(kOdbcOk) : rc;
  st.rowCount = 0;
  for (;;) {
    Status rc = NextRecord(st, tree, tableNode, where);
    if (rc == kSqlNoData) return kOdbcOk;
    if (rc) return rc;
    if (setItems < 0) {
      if ((rc = ISAMDeleteRecord(table)) != 0) return LayerFailure(st, table->connection, rc);
    } else {
      for (SDWORD item = setItems; item >= 0; item = tree[item].node.updateValues.next) {
        SDWORD value = tree[item].node.updateValues.value;
        if ((rc = EvaluateExpression(st, tree, value)) != 0) return rc;
        if ((rc = PutValue(st, tree, tree[item].node.updateValues.column, value, shortened)) != 0) return rc;
      }
      if ((rc = ISAMUpdateRecord(table)) != 0) return LayerFailure(st, table->connection, rc);
    }
    st.rowCount++;
  }
}

}  // namespace

unsigned short ExecuteChange(StatementRecord &st, ParseNode *tree) {
  SDWORD s = tree[0].node.root.statement;
  const ParseNode &n = tree[s];
  IsamConnection *isam = tree[0].node.root.isam;
  bool shortened = false;
  Status rc;
  switch (n.kind) {
    case NODE_CREATE: rc = Create(st, tree, isam, n); break;
    case NODE_DROP: {
      rc = ISAMDeleteTable(isam, TreeString(tree, n.node.drop.tableName));
      if (rc) LayerFailure(st, isam, rc);
      break;
    }
    case NODE_INSERT: rc = Insert(st, tree, n, &shortened); break;
    case NODE_DELETE: rc = ChangeRows(st, tree, n.node.del.table, n.node.del.where, kNoNode, &shortened); break;
    case NODE_UPDATE:
      rc = ChangeRows(st, tree, n.node.update.table, n.node.update.where, n.node.update.values, &shortened);
      break;
    default: return kSqlInternal;
  }
  if (rc) return rc;
  return shortened ? Status(kOdbcTruncated) : Status(kOdbcOk);
}

// The layer's own statements.
#include "isamstmt.h"

#include <windows.h>
#include <string.h>

#include <new>

#include "mbutil.h"
#include "odbcmsg.h"
#include "odbcutil.h"

unsigned short ISAMPrepare(IsamConnection *connection, const char *text, SDWORD length, IsamStatement **statement,
                           std::string *tableName, int *parameterCount) {
  *statement = nullptr;
  const SDWORD n = TrueSize(text, length, 0x7FFFFFFF);
  IsamStatement *s = new (std::nothrow) IsamStatement;
  if (!s) return kIsamError;
  s->connection = connection;
  if (n == 15 && mbstrnicmp(text, "MessageBox(?,?)", 15) == 0) {
    s->kind = 0;
    *tableName = "";
    *parameterCount = 2;
  } else if (n == 3 && mbstrnicmp(text, "SQL", 3) == 0) {
    s->kind = 1;
    *tableName = "SQL";
    *parameterCount = 0;
  } else {
    delete s;
    return kIsamNotSupported;
  }
  *statement = s;
  return kOdbcOk;
}

unsigned short ISAMParameter(IsamStatement *statement, int number, SWORD bufferType, const void *value,
                             SDWORD length) {
  if (length == SQL_NULL_DATA) length = 0;
  if (bufferType != SQL_C_CHAR || length < 0 || length > 1024 || (number != 1 && number != 2)) return kIsamError;
  std::string text(static_cast<const char *>(value), size_t(length));
  (number == 1 ? statement->text : statement->caption) = text;
  return kOdbcOk;
}

unsigned short ISAMExecute(IsamStatement *statement, SDWORD *rowCount) {
  if (statement->kind == 0) {
    MessageBoxA(nullptr, statement->text.c_str(), statement->caption.c_str(), MB_OK);
    *rowCount = 0;
  } else {
    *rowCount = 2;
  }
  return kOdbcOk;
}

unsigned short ISAMFreeStatement(IsamStatement *statement) {
  delete statement;
  return kOdbcOk;
}

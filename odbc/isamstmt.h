// The two statements the table layer runs itself: "MessageBox(?,?)" shows
// its two parameters as text and caption, "SQL" is a passthrough that does
// nothing. Any other text is the SQL engine's to parse.
#pragma once

#include <string>

#include "isamconn.h"
#include "odbcsql.h"

struct IsamStatement {
  IsamConnection *connection = nullptr;
  int kind = 0;  // 0 message box, 1 passthrough
  std::string text, caption;
};

// 0 with the statement, its table name and parameter count; 10003 when the
// text is not one of the layer's statements.
unsigned short ISAMPrepare(IsamConnection *connection, const char *text, SDWORD length, IsamStatement **statement,
                           std::string *tableName, int *parameterCount);
// Parameters 1 (the text) and 2 (the caption): SQL_C_CHAR of up to 1024
// characters; anything else gives 10004.
unsigned short ISAMParameter(IsamStatement *statement, int number, SWORD bufferType, const void *value,
                             SDWORD length);
unsigned short ISAMExecute(IsamStatement *statement, SDWORD *rowCount);
unsigned short ISAMFreeStatement(IsamStatement *statement);

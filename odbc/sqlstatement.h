// What the SQL engine keeps of a statement while it parses and checks it:
// the simple-query flag, the argument of the message being reported, the
// table layer's text of an ISAM failure and the lexer's previous word. The
// statement handle's own record grows around these fields.
#pragma once

#include <stddef.h>

#include <vector>

#include "odbcsql.h"
#include "sqlfile.h"

struct IsamConnection;
struct IsamTable;

// The rows of a join, made once per execution: one bookmark per table of
// the FROM tree and row, -1 where an outer join extended the row with
// NULLs. The tables on such a NULL now read NULL in every column.
struct JoinRows {
  SDWORD from = -1;  // the FROM list these rows stand for; -1 none
  std::vector<IsamTable *> tables;
  std::vector<int32_t> bookmarks;
  int32_t count = 0, current = -1;
  std::vector<const IsamTable *> nullTables;
};

constexpr size_t kMessageArgumentSize = 1024;
constexpr size_t kIsamMessageSize = 512;

struct StatementRecord {
  IsamConnection *isam = nullptr;
  // Set while the WHERE clause may still go to the server whole.
  SDWORD simpleQuery = 1;
  char messageArgument[kMessageArgumentSize + 1] = {};
  // Counts the arguments set, so that the grammar can tell whether a reading
  // it remembers left one.
  unsigned messageArgumentSets = 0;
  char isamMessage[kIsamMessageSize + 1] = {};
  // Execution: rows counted, the position in the result file (-1 before
  // the first record, -2 past the last) and the file itself, which is the
  // DISTINCT file when distinctFile is set.
  int32_t rowCount = -1, rowPosition = -1;
  SqlFile tempFile;
  char tempName[kTempNameSize] = {};
  bool distinctFile = false;
  JoinRows join;
};

// Puts text (cut to the field's capacity) into the message argument.
void SetMessageArgument(StatementRecord &statement, const char *text, size_t length = size_t(-1));

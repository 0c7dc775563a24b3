// What the SQL engine keeps of a statement while it parses and checks it:
// the simple-query flag, the argument of the message being reported, the
// table layer's text of an ISAM failure and the lexer's previous word. The
// statement handle's own record grows around these fields.
#pragma once

#include <stddef.h>

#include <atomic>
#include <memory>
#include <vector>

#include "odbcsql.h"
#include "sqlfile.h"

struct IsamConnection;
struct IsamTable;

// The rows of the last join of a FROM tree, found one at a time
// (sqljoinfetch.cpp).
struct JoinCursor {
  virtual ~JoinCursor() = default;
  // The next row: its bookmarks in row, one per table of tables (-1 where
  // an outer join extended it with NULLs), the tables positioned on it;
  // 9037 past the last.
  virtual unsigned short Next() = 0;
  // Counts bytes held for the join against its budget; false past it.
  virtual bool Hold(size_t bytes) = 0;
  std::vector<IsamTable *> tables;
  std::vector<int32_t> row;
};

// The rows of a join in one execution, found as they are fetched; those
// given so far are kept (one bookmark per table and row) when an ORDER BY
// file will position on them by number. The tables on an outer join's NULL
// row read NULL in every column.
struct JoinRows {
  SDWORD from = -1;  // the FROM list these rows stand for; -1 none
  std::unique_ptr<JoinCursor> cursor;
  bool pending = false;  // the cursor's row, found at execution, not yet given
  bool keep = false;
  std::vector<IsamTable *> tables;
  std::vector<int32_t> bookmarks;
  int32_t count = 0, current = -1;  // rows given so far, and the current one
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
  // Set by SQLCancel or SQLFreeStmt on another thread: the running call
  // stops with 9058 at its next row.
  std::atomic<bool> cancel{false};
};

// Puts text (cut to the field's capacity) into the message argument.
void SetMessageArgument(StatementRecord &statement, const char *text, size_t length = size_t(-1));

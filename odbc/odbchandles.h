// The records behind the driver's ODBC handles (environment, connection,
// statement) and the table of live handles every entry point checks its
// handle against, so a null, freed or foreign handle answers
// SQL_INVALID_HANDLE instead of being followed. The API session is opened
// by the first environment and closed with the last one, never under the
// loader lock.
#pragma once

#include <windows.h>
#include <sqlext.h>

#include "isamconn.h"
#include "isamstmt.h"
#include "isamtable.h"
#include "odbcsql.h"
#include "sqlstatement.h"
#include "sqltree.h"

struct ConnectionRecord;
struct DriverStatement;

constexpr size_t kHandleMessageSize = 514;
constexpr size_t kDsnNameSize = 33;
constexpr size_t kCursorNameSize = 20;
constexpr size_t kMaxCursorName = 18;
constexpr size_t kCatalogNameSize = 256;

struct EnvironmentRecord {
  ConnectionRecord *firstConnection;
  unsigned short errorCode;
  char messageText[kHandleMessageSize];
};

struct ConnectionRecord {
  ConnectionRecord *nextConnection;
  DriverStatement *firstStatement;
  unsigned short errorCode;
  char messageText[kHandleMessageSize];
  EnvironmentRecord *environment;
  // Empty: not connected; " ": connected by a string without DSN.
  char dsn[kDsnNameSize];
  IsamConnection *dataSource;
};

enum ResultKind { NONE = 0, TABLES, COLUMNS, STATISTICS, SPECIALCOLUMNS, TYPEINFO, SELECT };

struct ColumnBinding {
  ColumnBinding *next;
  UWORD column;
  SWORD cType;
  PTR value;
  SQLLEN capacity;
  SQLLEN *length;
};

struct ParameterBinding {
  ParameterBinding *next;
  UWORD number;
  SWORD cType;
  PTR value;
  SQLLEN *length;
};

// The statement handle's record: the engine's part (message argument, ISAM
// message, row count and position, result file) and the driver's.
struct DriverStatement : StatementRecord {
  DriverStatement *nextStatement = nullptr;
  // Calls on the statement now running (odbcentry.h).
  std::atomic<int> running{0};
  unsigned short errorCode = 0;
  ConnectionRecord *connection = nullptr;
  char cursorName[kCursorNameSize] = {};
  ResultKind resultKind = NONE;
  int32_t catalogMode = 0;
  SWORD requestedType = 0;
  IsamTableList *tableList = nullptr;
  char tableName[kCatalogNameSize] = {};
  IsamTable *openTable = nullptr;
  char columnPattern[kCatalogNameSize] = {};
  ParseNode *tree = nullptr;
  bool prepared = false;
  IsamStatement *passthrough = nullptr;
  bool needData = false;
  SDWORD currentParameter = -1;
  SDWORD putOffset = -1;
  UWORD currentColumn = 0;
  SDWORD columnOffset = 0;
  ColumnBinding *columnBindings = nullptr;
  ParameterBinding *parameterBindings = nullptr;
};

// Zero-filled movable global memory, locked for the record's life; null
// when memory runs out. Freed records leave the table of live handles.
EnvironmentRecord *NewEnvironment();
ConnectionRecord *NewConnection();
DriverStatement *NewStatement();
void DeleteEnvironment(EnvironmentRecord *record);
void DeleteConnection(ConnectionRecord *record);
void DeleteStatement(DriverStatement *record);

// The live record behind a handle, or null for null, freed or foreign
// handles and handles of another kind.
EnvironmentRecord *FindEnvironment(SQLHENV handle);
ConnectionRecord *FindConnection(SQLHDBC handle);
DriverStatement *FindStatement(SQLHSTMT handle);

// The driver's control record, which every data source copies its session
// from. OpenDriverSession opens the API session for the first environment
// (0, or the failing status, reported on nothing: the environment is not
// made); CloseDriverSession closes it with the last one.
ZQControlStruct &DriverControl();
int OpenDriverSession();
void CloseDriverSession();

// Each driver routine names itself to this hook, which does nothing.
inline void TraceHook(const char *) {}

// The table layer's information answers and its error message texts.
#include "isaminfo.h"

#include <string.h>

#include "odbcstrings.h"
#include "odbcutil.h"
#include "zqalloc.h"
#include "zqstatus.h"

const char *ISAMName(const IsamConnection *) { return "ZQ System ODBC Driver"; }
const char *ISAMVersion(const IsamConnection *) { return "1.0"; }
const char *ISAMDriver(const IsamConnection *) { return "ZQODBC63.DLL"; }
unsigned short ISAMMaxTableNameLength(const IsamConnection *) { return 80; }
unsigned short ISAMMaxColumnNameLength(const IsamConnection *) { return 80; }
const char *ISAMUser(const IsamConnection *) { return ""; }
const char *ISAMDatabase(const IsamConnection *connection) { return connection->server.c_str(); }
bool ISAMCaseSensitive(const IsamConnection *) { return true; }

const TypeTableRow *ISAMGetColumnType(const IsamTable *table, int column) {
  if (!table || column < 0 || size_t(column) >= table->columns.size()) return nullptr;
  return FindTypeRow(table->columns[size_t(column)].sqlType);
}

void ISAMGetErrorMessage(const IsamConnection *connection, char *text) {
  const int code = connection->lastError;
  text[0] = '\0';
  if (code < 1 || code > 9000) {
    if (LoadStringA(GetDriverModule(), UINT(code), text, 512) <= 0) text[0] = '\0';
    return;
  }
  if (char *catalog = ZQGetTextForErrorMessage(code)) {
    StringCopyLimited(text, catalog, 512);
    ZQFree(catalog);
  }
}

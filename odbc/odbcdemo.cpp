// The driver's demo: loads zqodbc63.dll from its own folder, connects with
// the connection string of the first argument, runs the SQL statement of
// the second and prints its rows, cells joined by " | ". It calls the
// driver's exports in a driver manager's order, as the tests do: Wine's
// odbc32 cannot load a Windows driver.
#include <windows.h>
#include <sqlext.h>
#include <stdio.h>

#include <string>

namespace {

HMODULE g_driver;

template <typename F>
F Export(const char *name) {
  return reinterpret_cast<F>(GetProcAddress(g_driver, name));
}
#define ZQ_CALL(name) Export<decltype(&::name)>(#name)

int Fail(const char *what, SQLHDBC dbc, SQLHSTMT stmt) {
  SQLCHAR state[6] = {}, text[512] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  ZQ_CALL(SQLError)(nullptr, dbc, stmt, state, &native, text, sizeof text, &length);
  fprintf(stderr, "%s failed: %s %ld %s\n", what, state, long(native), text);
  return 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: zqodbcdemo <connection string> <SQL statement>\n");
    return 2;
  }
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  folder.resize(folder.find_last_of("\\/") + 1);
  g_driver = LoadLibraryA((folder + "zqodbc63.dll").c_str());
  if (!g_driver) {
    fprintf(stderr, "zqodbc63.dll did not load\n");
    return 1;
  }
  SQLHENV env = nullptr;
  SQLHDBC dbc = nullptr;
  SQLHSTMT stmt = nullptr;
  if (ZQ_CALL(SQLAllocEnv)(&env) != SQL_SUCCESS || ZQ_CALL(SQLAllocConnect)(env, &dbc) != SQL_SUCCESS) {
    fprintf(stderr, "no environment\n");
    return 1;
  }
  SQLCHAR out[1024];
  SQLSMALLINT outLength = 0;
  SQLRETURN rc = ZQ_CALL(SQLDriverConnect)(dbc, nullptr, (SQLCHAR *)argv[1], SQL_NTS, out, sizeof out, &outLength,
                                           SQL_DRIVER_NOPROMPT);
  if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) return Fail("connect", dbc, nullptr);
  ZQ_CALL(SQLAllocStmt)(dbc, &stmt);
  if (ZQ_CALL(SQLExecDirect)(stmt, (SQLCHAR *)argv[2], SQL_NTS) != SQL_SUCCESS)
    return Fail("statement", nullptr, stmt);
  SQLSMALLINT columns = 0;
  ZQ_CALL(SQLNumResultCols)(stmt, &columns);
  std::string header;
  for (SQLUSMALLINT c = 1; c <= columns; ++c) {
    char name[128] = {};
    SQLSMALLINT length = 0;
    ZQ_CALL(SQLDescribeCol)(stmt, c, (SQLCHAR *)name, sizeof name, &length, nullptr, nullptr, nullptr, nullptr);
    header += (c > 1 ? " | " : "") + std::string(name);
  }
  printf("%s\n", header.c_str());
  int rows = 0;
  while ((rc = ZQ_CALL(SQLFetch)(stmt)) == SQL_SUCCESS) {
    std::string row;
    for (SQLUSMALLINT c = 1; c <= columns; ++c) {
      char cell[1024] = {};
      SQLLEN length = 0;
      ZQ_CALL(SQLGetData)(stmt, c, SQL_C_CHAR, cell, sizeof cell, &length);
      row += (c > 1 ? " | " : "") + std::string(length == SQL_NULL_DATA ? "NULL" : cell);
    }
    printf("%s\n", row.c_str());
    ++rows;
  }
  if (rc != SQL_NO_DATA_FOUND) return Fail("fetch", nullptr, stmt);
  printf("(%d rows)\n", rows);
  ZQ_CALL(SQLFreeStmt)(stmt, SQL_DROP);
  ZQ_CALL(SQLDisconnect)(dbc);
  ZQ_CALL(SQLFreeConnect)(dbc);
  ZQ_CALL(SQLFreeEnv)(env);
  return 0;
}

// The query run over the ODBC driver's exports (see repquery.h).
#include "repquery.h"

#include <windows.h>
#include <sql.h>
#include <sqlext.h>

#include "repjournal.h"

namespace {

const char kDriverLibrary[] = "zqodbc63.dll";

// The driver library beside this one.
HMODULE LoadDriver()
{
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&LoadDriver), &self);
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(self, path, sizeof path);
  if (n == 0 || n >= sizeof path)
    return nullptr;
  std::string full(path, n);
  full = full.substr(0, full.find_last_of('\\') + 1) + kDriverLibrary;
  return LoadLibraryExA(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

class Driver {
public:
  Driver() : m_module(LoadDriver()) {}
  ~Driver()
  {
    if (m_module)
      FreeLibrary(m_module);
  }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  explicit operator bool() const { return m_module != nullptr; }
  template <typename F>
  F Fn(const char* name) const
  {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m_module, name)));
  }

private:
  HMODULE m_module;
};

#define DRIVER_CALL(name) driver.Fn<decltype(&::name)>(#name)

std::string DriverMessage(const Driver& driver, SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt)
{
  SQLCHAR state[6] = {};
  SQLCHAR text[512] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  DRIVER_CALL(SQLError)(env, dbc, stmt, state, &native, text, sizeof text, &length);
  return reinterpret_cast<char*>(text);
}

}  // namespace

bool RunRepQuery(const std::string& connect, const std::string& sql, RepRows& result, std::string& error)
{
  result = RepRows();
  Driver driver;
  if (!driver) {
    error = "The ODBC driver cannot be loaded.";
    return false;
  }
  SQLHENV env = nullptr;
  SQLHDBC dbc = nullptr;
  SQLHSTMT stmt = nullptr;
  bool connected = false, ok = false;
  if (DRIVER_CALL(SQLAllocEnv)(&env) != SQL_SUCCESS || DRIVER_CALL(SQLAllocConnect)(env, &dbc) != SQL_SUCCESS) {
    error = "The ODBC driver has no memory.";
  } else {
    SQLCHAR out[1024];
    SQLSMALLINT outLength = 0;
    const SQLRETURN rc =
        DRIVER_CALL(SQLDriverConnect)(dbc, nullptr, (SQLCHAR*)connect.c_str(), SQL_NTS, out, sizeof out, &outLength,
                                      SQL_DRIVER_NOPROMPT);
    connected = SQL_SUCCEEDED(rc);
    if (!connected)
      error = DriverMessage(driver, nullptr, dbc, nullptr);
  }
  if (connected && DRIVER_CALL(SQLAllocStmt)(dbc, &stmt) == SQL_SUCCESS) {
    if (!SQL_SUCCEEDED(DRIVER_CALL(SQLExecDirect)(stmt, (SQLCHAR*)sql.c_str(), SQL_NTS))) {
      error = DriverMessage(driver, nullptr, nullptr, stmt);
    } else {
      SQLSMALLINT nColumns = 0;
      DRIVER_CALL(SQLNumResultCols)(stmt, &nColumns);
      for (SQLUSMALLINT c = 1; c <= nColumns; ++c) {
        SQLCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, scale = 0, nullable = 0;
        SQLULEN size = 0;
        DRIVER_CALL(SQLDescribeCol)(stmt, c, name, sizeof name, &nameLength, &type, &size, &scale, &nullable);
        result.columns.push_back(reinterpret_cast<char*>(name));
      }
      SQLRETURN rc;
      while ((rc = DRIVER_CALL(SQLFetch)(stmt)) == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
        std::vector<std::string> row;
        for (SQLUSMALLINT c = 1; c <= nColumns; ++c) {
          char value[1024] = {};
          SQLLEN length = 0;
          DRIVER_CALL(SQLGetData)(stmt, c, SQL_C_CHAR, value, sizeof value, &length);
          row.push_back(length == SQL_NULL_DATA ? std::string() : std::string(value));
        }
        result.rows.push_back(row);
      }
      ok = rc == SQL_NO_DATA;
      if (!ok)
        error = DriverMessage(driver, nullptr, nullptr, stmt);
    }
    DRIVER_CALL(SQLFreeStmt)(stmt, SQL_DROP);
  }
  if (connected)
    DRIVER_CALL(SQLDisconnect)(dbc);
  if (dbc)
    DRIVER_CALL(SQLFreeConnect)(dbc);
  if (env)
    DRIVER_CALL(SQLFreeEnv)(env);
  Journal("query " + JournalText(sql.c_str()) + " rows " + std::to_string(result.rows.size()) +
          (ok ? "" : " error " + JournalText(error.c_str())));
  return ok;
}

// The driver module: its entry point, the environment and connection
// handles with their lifetimes, and transactions (nothing to commit: the
// driver is read-only). The API session is opened by the first SQLAllocEnv
// and closed by the last SQLFreeEnv, because DllMain runs under the loader
// lock, where opening sockets and loading libraries can deadlock.
#include <windows.h>
#include <sqlext.h>
#include <string.h>

#include "odbcentry.h"
#include "odbcstrings.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  TraceHook("Main:DllMain in");
  if (reason == DLL_PROCESS_ATTACH) {
    SetDriverModule(instance);
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

// Kept for the loader of an older driver manager; nothing to do.
extern "C" void WINAPI LoadByOrdinal() {}

SQLRETURN SQL_API SQLAllocEnv(SQLHENV *phenv) {
  TraceHook("Main:SQLAllocEnv in");
  if (phenv) *phenv = SQL_NULL_HENV;
  if (!phenv) return SQL_ERROR;
  if (OpenDriverSession() != 0) return SQL_ERROR;
  EnvironmentRecord *environment = NewEnvironment();
  if (!environment) {
    CloseDriverSession();
    return SQL_ERROR;
  }
  *phenv = environment;
  return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLAllocConnect(SQLHENV henv, SQLHDBC *phdbc) {
  return OnEnvironment(henv, "Main:SQLAllocConnect in", [&](EnvironmentRecord &environment) -> SQLRETURN {
    ConnectionRecord *connection = phdbc ? NewConnection() : nullptr;
    if (!connection) {
      if (phdbc) *phdbc = SQL_NULL_HDBC;
      environment.errorCode = kOdbcMemory;
      return SQL_ERROR;
    }
    connection->environment = &environment;
    connection->nextConnection = environment.firstConnection;
    environment.firstConnection = connection;
    *phdbc = connection;
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLFreeConnect(SQLHDBC hdbc) {
  return OnConnection(hdbc, "Main:SQLFreeConnect in", [&](ConnectionRecord &connection) -> SQLRETURN {
    while (DriverStatement *statement = connection.firstStatement) {
      SQLRETURN rc = SQLFreeStmt(statement, SQL_DROP);
      if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) {
        connection.errorCode = statement->errorCode;
        memcpy(connection.messageText, statement->isamMessage, sizeof statement->isamMessage);
        return rc;
      }
    }
    if (connection.dataSource) ISAMClose(connection.dataSource);
    connection.dataSource = nullptr;
    ConnectionRecord **link = &connection.environment->firstConnection;
    while (*link && *link != &connection) link = &(*link)->nextConnection;
    if (*link) *link = connection.nextConnection;
    DeleteConnection(&connection);
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLFreeEnv(SQLHENV henv) {
  return OnEnvironment(henv, "Main:SQLFreeEnv in", [&](EnvironmentRecord &environment) -> SQLRETURN {
    while (ConnectionRecord *connection = environment.firstConnection) {
      SQLRETURN rc = SQLFreeConnect(connection);
      if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) {
        environment.errorCode = connection->errorCode;
        memcpy(environment.messageText, connection->messageText, sizeof environment.messageText);
        return rc;
      }
    }
    DeleteEnvironment(&environment);
    CloseDriverSession();
    return SQL_SUCCESS;
  });
}

SQLRETURN SQL_API SQLTransact(SQLHENV henv, SQLHDBC hdbc, SQLUSMALLINT) {
  if (hdbc) return OnConnection(hdbc, "Main:SQLTransact in", [](ConnectionRecord &) { return SQL_SUCCESS; });
  return OnEnvironment(henv, "Main:SQLTransact in", [](EnvironmentRecord &) { return SQL_SUCCESS; });
}

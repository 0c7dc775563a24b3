// The opening every entry point shares: find the live record behind the
// handle (SQL_INVALID_HANDLE when there is none), name the routine to the
// trace hook, clear the handle's error; and the mapping of a driver status
// onto an ODBC return code.
#pragma once

#include "odbchandles.h"
#include "odbcmsg.h"

// 0 is success, 9002 success with information (the work is done), any
// other number a failure; the number stays in the handle for SQLError.
inline SQLRETURN StatusResult(unsigned short &errorCode, unsigned short status) {
  if (status == kOdbcOk) return SQL_SUCCESS;
  errorCode = status;
  return status == kOdbcTruncated ? SQL_SUCCESS_WITH_INFO : SQL_ERROR;
}

template <typename F>
SQLRETURN OnEnvironment(SQLHENV handle, const char *trace, F body) {
  EnvironmentRecord *record = FindEnvironment(handle);
  if (!record) return SQL_INVALID_HANDLE;
  TraceHook(trace);
  record->errorCode = 0;
  return body(*record);
}

template <typename F>
SQLRETURN OnConnection(SQLHDBC handle, const char *trace, F body) {
  ConnectionRecord *record = FindConnection(handle);
  if (!record) return SQL_INVALID_HANDLE;
  TraceHook(trace);
  record->errorCode = 0;
  return body(*record);
}

template <typename F>
SQLRETURN OnStatement(SQLHSTMT handle, const char *trace, F body) {
  DriverStatement *record = FindStatement(handle);
  if (!record) return SQL_INVALID_HANDLE;
  TraceHook(trace);
  record->errorCode = 0;
  return body(*record);
}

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

// The live record or SQL_INVALID_HANDLE; the body runs with its error cleared.
template <typename Record, typename F>
SQLRETURN OnHandle(Record *record, const char *trace, F body) {
  if (!record) return SQL_INVALID_HANDLE;
  TraceHook(trace);
  record->errorCode = 0;
  return body(*record);
}

template <typename F>
SQLRETURN OnEnvironment(SQLHENV handle, const char *trace, F body) {
  return OnHandle(FindEnvironment(handle), trace, body);
}

template <typename F>
SQLRETURN OnConnection(SQLHDBC handle, const char *trace, F body) {
  return OnHandle(FindConnection(handle), trace, body);
}

// Marks a statement's call running while it runs, so that SQLCancel and
// SQLFreeStmt on another thread can stop it; a cancel asked before the
// call began does not reach it.
class RunningCall {
 public:
  explicit RunningCall(DriverStatement *s) : s_(s) {
    if (!s_) return;
    s_->cancel = false;
    s_->running++;
  }
  ~RunningCall() {
    if (s_) s_->running--;
  }
  RunningCall(const RunningCall &) = delete;
  RunningCall &operator=(const RunningCall &) = delete;

 private:
  DriverStatement *s_;
};

template <typename F>
SQLRETURN OnStatement(SQLHSTMT handle, const char *trace, F body) {
  DriverStatement *s = FindStatement(handle);
  RunningCall running(s);
  return OnHandle(s, trace, body);
}

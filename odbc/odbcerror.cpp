// SQLError: the one error a handle holds, turned into an SQLSTATE, a native
// error (the message number) and a text from the driver's string table,
// whose "%s" takes the handle's argument. Messages of the client API
// (1 to 9000) carry no SQLSTATE of their own: they report S1000 with the
// stored text whole. Reading an error clears it.
#include <windows.h>
#include <sqlext.h>
#include <string.h>

#include <string>

#include "odbcentry.h"
#include "odbclastmsg.h"
#include "odbcstrings.h"
#include "odbcutil.h"

namespace {

const size_t kMaxMessage = 511;
const char kApiMessageState[] = "S1000";

// The table text after its SQLSTATE and blank, with each "%s" replaced by
// the argument (never used as a format).
std::string Expand(const char *entry, const char *argument) {
  std::string out;
  const char *format = strlen(entry) > 6 ? entry + 6 : "";
  for (const char *p = format; *p; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      out += argument ? argument : "";
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

}  // namespace

SQLRETURN SQL_API SQLError(SQLHENV henv, SQLHDBC hdbc, SQLHSTMT hstmt, SQLCHAR *szSqlState,
                           SQLINTEGER *pfNativeError, SQLCHAR *szErrorMsg, SQLSMALLINT cbErrorMsgMax,
                           SQLSMALLINT *pcbErrorMsg) {
  TraceHook("Error:SQLError in");
  unsigned short *code = nullptr;
  const char *argument = nullptr, *stored = nullptr;
  if (hstmt) {
    DriverStatement *s = FindStatement(hstmt);
    if (!s) return SQL_INVALID_HANDLE;
    code = &s->errorCode;
    argument = s->messageArgument;
    stored = s->isamMessage;
  } else if (hdbc) {
    ConnectionRecord *c = FindConnection(hdbc);
    if (!c) return SQL_INVALID_HANDLE;
    code = &c->errorCode;
    argument = stored = c->messageText;
  } else if (henv) {
    EnvironmentRecord *e = FindEnvironment(henv);
    if (!e) return SQL_INVALID_HANDLE;
    code = &e->errorCode;
    stored = e->messageText;
  } else {
    return SQL_INVALID_HANDLE;
  }
  const unsigned short number = *code;
  *code = 0;
  if (pfNativeError) *pfNativeError = number;
  char *message = reinterpret_cast<char *>(szErrorMsg);
  if (number == 0) {
    if (szSqlState) memcpy(szSqlState, "00000", 6);
    ReturnString(message, cbErrorMsgMax, pcbErrorMsg, "");
    return SQL_NO_DATA_FOUND;
  }
  std::string state, text;
  if (number > 9000) {
    const char *entry = LocalLoadString(number);
    state.assign(entry, strnlen(entry, 5));
    text = Expand(entry, number == kOdbcServerMessage ? GetLastServerMessage() : argument);
  } else {
    state = kApiMessageState;
    text = stored;
  }
  if (text.size() > kMaxMessage) text.resize(kMaxMessage);
  if (szSqlState) {
    memset(szSqlState, 0, 6);
    memcpy(szSqlState, state.c_str(), state.size());
  }
  return ReturnString(message, cbErrorMsgMax, pcbErrorMsg, text.c_str()) == kOdbcTruncated ? SQL_SUCCESS_WITH_INFO
                                                                                          : SQL_SUCCESS;
}

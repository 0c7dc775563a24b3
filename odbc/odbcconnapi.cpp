// Connecting and disconnecting: by data-source name (SQLConnect) or by
// connection string with completion from the data source and the login
// dialog (SQLDriverConnect). Opening the data source is the login; a
// failed connect leaves the connection unconnected and ready for another
// attempt. Passwords are wiped from the driver's copies after the open.
#include <windows.h>
#include <odbcinst.h>
#include <sqlext.h>
#include <string.h>

#include <string>

#include "odbcconnect.h"
#include "odbcdsn.h"
#include "odbcentry.h"
#include "odbclogin.h"
#include "odbcutil.h"

namespace {

const char kNoOpenMessage[] = "Some darned error or other (write a bug report)";

// Closes the previous data source and opens one with params; the
// connection's message text receives the open's failure text.
unsigned short OpenDataSource(ConnectionRecord &c, const ConnectParams &p) {
  if (c.dataSource) ISAMClose(c.dataSource);
  c.dataSource = nullptr;
  IsamOpenParams open{p.server.text,
                      p.serverPort.text,
                      p.rpcSocket.text,
                      p.uid.text,
                      p.pwd.text,
                      p.authentication.text,
                      ReadOptionFlag(p.diaryDescend.text),
                      ReadOptionFlag(p.nameReplace.text),
                      ReadOptionFlag(p.useUnderscores.text),
                      ReadGuestFlag(p.allowGuestUsers.text),
                      p.reportLocale.text,
                      p.vuiType.text};
  c.messageText[0] = '\0';
  return ISAMOpen(DriverControl(), open, &c.dataSource, c.messageText);
}

struct WipedParams : ConnectParams {
  WipedParams() : ConnectParams{} {}
  ~WipedParams() { SecureZeroMemory(pwd.text, sizeof pwd.text); }
};

void SetArgument(char *slot, size_t size, const char *text, SQLSMALLINT length, SDWORD max) {
  SDWORD n = TrueSize(text, length, max);
  if (size_t(n) >= size) n = SDWORD(size - 1);
  if (n > 0) memcpy(slot, text, size_t(n));
  slot[n > 0 ? n : 0] = '\0';
}

SQLRETURN Connect(ConnectionRecord &c, const char *dsn, SQLSMALLINT cbDsn, const char *uid, SQLSMALLINT cbUid,
                  const char *pwd, SQLSMALLINT cbPwd) {
  if (c.dsn[0]) return StatusResult(c.errorCode, kOdbcConnectionInUse);
  SetArgument(c.dsn, sizeof c.dsn, dsn, cbDsn, kDsnNameSize - 1);
  WipedParams p;
  p.dsn.given = 1;
  strcpy(p.dsn.text, c.dsn);
  SetArgument(p.uid.text, sizeof p.uid.text, uid, cbUid, 30);
  SetArgument(p.pwd.text, sizeof p.pwd.text, pwd, cbPwd, 120);
  p.uid.given = p.uid.text[0] != '\0';
  p.pwd.given = p.pwd.text[0] != '\0';
  GetDefaultableConnectParams(&p);
  if (StringIsEmpty(p.server.text)) {
    c.dsn[0] = '\0';
    return StatusResult(c.errorCode, kOdbcUnableToConnect);
  }
  if (unsigned short rc = OpenDataSource(c, p)) {
    c.dsn[0] = '\0';
    return StatusResult(c.errorCode, rc);
  }
  return SQL_SUCCESS;
}

// An empty value given on purpose, by the string or by the data source's
// own key, is not asked for again.
bool Given(const ConnectParams &p, int32_t given, const char *key) {
  if (given) return true;
  if (!p.dsn.given) return false;
  char text[4] = {};
  SQLGetPrivateProfileString(p.dsn.text, key, "\x01", text, sizeof text, "ODBC.INI");
  return text[0] != '\x01';
}

bool NeedsPrompt(const ConnectParams &p, SQLUSMALLINT completion) {
  if (completion == SQL_DRIVER_NOPROMPT) return false;
  return completion == SQL_DRIVER_PROMPT || StringIsEmpty(p.server.text) || StringIsEmpty(p.uid.text) ||
         (!p.pwd.text[0] && !Given(p, p.pwd.given, "PWD")) ||
         (!p.authentication.text[0] && !Given(p, p.authentication.given, "ZQAuthentication"));
}

SQLRETURN DriverConnect(ConnectionRecord &c, HWND hwnd, const char *in, SQLSMALLINT cbIn, char *out,
                        SQLSMALLINT cbOutMax, SQLSMALLINT *pcbOut, SQLUSMALLINT completion) {
  if (c.dsn[0]) return StatusResult(c.errorCode, kOdbcConnectionInUse);
  // The application's text is read within its length and never written.
  std::string text;
  if (in) text.assign(in, cbIn == SQL_NTS || cbIn < 0 ? strlen(in) : strnlen(in, size_t(cbIn)));
  StringTrim(text.data());
  WipedParams p;
  bool parsed = ParseConnectString(text.c_str(), &p);
  SecureZeroMemory(text.data(), text.size());
  if (!parsed) return StatusResult(c.errorCode, kOdbcBadConnectString);
  GetDefaultableConnectParams(&p);
  if (NeedsPrompt(p, completion)) {
    LoginDialogFields fields = LoginFieldsOf(p);
    if (!RunLoginDialog(hwnd, fields)) return SQL_NO_DATA_FOUND;
  }
  if (StringIsEmpty(p.server.text)) return StatusResult(c.errorCode, kOdbcUnableToConnect);
  if (unsigned short rc = OpenDataSource(c, p)) {
    if (!c.messageText[0]) strcpy(c.messageText, kNoOpenMessage);
    return StatusResult(c.errorCode, rc);
  }
  strcpy(c.dsn, p.dsn.given && p.dsn.text[0] ? p.dsn.text : " ");
  std::string completed = BuildConnectString(p);
  unsigned short rc = ReturnString(out, cbOutMax, pcbOut, completed.c_str());
  SecureZeroMemory(completed.data(), completed.size());
  return StatusResult(c.errorCode, rc);
}

}  // namespace

SQLRETURN SQL_API SQLConnect(SQLHDBC hdbc, SQLCHAR *szDSN, SQLSMALLINT cbDSN, SQLCHAR *szUID, SQLSMALLINT cbUID,
                             SQLCHAR *szAuthStr, SQLSMALLINT cbAuthStr) {
  return OnConnection(hdbc, "Connect:SQLConnect in", [&](ConnectionRecord &c) {
    return Connect(c, reinterpret_cast<const char *>(szDSN), cbDSN, reinterpret_cast<const char *>(szUID), cbUID,
                   reinterpret_cast<const char *>(szAuthStr), cbAuthStr);
  });
}

SQLRETURN SQL_API SQLDriverConnect(SQLHDBC hdbc, SQLHWND hwnd, SQLCHAR *szConnStrIn, SQLSMALLINT cbConnStrIn,
                                   SQLCHAR *szConnStrOut, SQLSMALLINT cbConnStrOutMax,
                                   SQLSMALLINT *pcbConnStrOut, SQLUSMALLINT fDriverCompletion) {
  return OnConnection(hdbc, "Connect:SQLDriverConnect in", [&](ConnectionRecord &c) {
    return DriverConnect(c, static_cast<HWND>(hwnd), reinterpret_cast<const char *>(szConnStrIn), cbConnStrIn,
                         reinterpret_cast<char *>(szConnStrOut), cbConnStrOutMax, pcbConnStrOut,
                         fDriverCompletion);
  });
}

SQLRETURN SQL_API SQLDisconnect(SQLHDBC hdbc) {
  return OnConnection(hdbc, "Connect:SQLDisconnect in", [](ConnectionRecord &c) -> SQLRETURN {
    for (DriverStatement *s = c.firstStatement; s; s = s->nextStatement) {
      SQLRETURN rc = SQLFreeStmt(s, SQL_CLOSE);
      if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) {
        c.errorCode = s->errorCode;
        return rc;
      }
    }
    c.dsn[0] = '\0';
    return SQL_SUCCESS;
  });
}

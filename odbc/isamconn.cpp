// Opening the data source (the login), the connection's form-name list with
// its rewritten names, and the enumeration of tables by name pattern. The
// naming flags and the name list live in each connection, so connections
// opened with different settings keep their own names.
#include "isamconn.h"

#include <windows.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <string>

#include "iniformat.h"
#include "odbclastmsg.h"
#include "isamstatus.h"
#include "odbcmsg.h"
#include "odbcnames.h"
#include "odbcutil.h"
#include "zqadmin.h"
#include "zqfree.h"
#include "zqschema.h"
#include "zqsessn.h"

namespace {

const uint32_t kServerVersionItem = 4;
const uint32_t kAllFormsSelector = 1024;
const int32_t kGuestLoginWarning = 59;
const int32_t kOldServerUserCheck = 173;

int PortNumber(const char *text) { return text && *text ? atoi(text) : 0; }

// The major version at the start of the server's version text.
int MajorVersion(const char *text) { return text ? atoi(text) : 0; }

// The login steps; 0 or 9054 with the server's text in message.
unsigned short Login(IsamConnection &c, bool allowGuests, char *message) {
  Status status;
  if (ZQSetServerPort(&c.control, c.server.c_str(), PortNumber(c.port.c_str()), PortNumber(c.rpcSocket.c_str()),
                      &status) > 1) {
    FirstStatusText(&status, message, 513);
    return kOdbcLoginMessage;
  }
  uint32_t item = kServerVersionItem;
  ZQServerInfoRequestList request{1, &item};
  ZQServerInfoList info{};
  Status infoStatus;
  if (ZQGetServerInfo(&c.control, &request, &info, &infoStatus) > 1) {
    FirstStatusText(&infoStatus, message, 513);
    return kOdbcLoginMessage;
  }
  int major = 0;
  for (uint32_t i = 0; i < info.numItems; ++i)
    if (info.items[i].operation == kServerVersionItem && info.items[i].value.dataType == ZQDATA_TYPE_CHAR)
      major = MajorVersion(info.items[i].value.u.charVal);
  FreeZQServerInfoList(&info, 0);
  std::string language;
  if (major >= 4 && zqini::ReadValue(nullptr, "intl", "sLanguage", language))
    StringCopyLimited(c.control.locale, language.c_str(), sizeof c.control.locale);
  else
    c.control.locale[0] = '\0';

  ZQBoolean admin = 0, subAdmin = 0, customize = 0;
  Status verify;
  int rc = ZQVerifyUser(&c.control, &admin, &subAdmin, &customize, &verify);
  if (rc == 0) return kOdbcOk;
  if (rc == 1) {
    if (allowGuests) return kOdbcOk;
    for (uint32_t i = 0; i < verify.numItems; ++i) {
      if (verify.items[i].messageNum == kGuestLoginWarning) {
        StringCopyLimited(message, verify.items[i].messageText ? verify.items[i].messageText : "", 513);
        return kOdbcLoginMessage;
      }
    }
    return kOdbcOk;
  }
  // Servers before version 4 refuse the check of a valid user with 173 alone.
  if (verify.numItems == 1 && major <= 3 && verify.items[0].messageNum == kOldServerUserCheck) {
    verify.items[0].messageType = 1;
    return kOdbcOk;
  }
  FirstStatusText(&verify, message, 513);
  return kOdbcLoginMessage;
}

void LoadSchemaNameList(IsamConnection &c, const ZQNameList &names) {
  SchemaNameList &list = c.names;
  list = SchemaNameList();
  for (uint32_t i = 0; i < names.numItems; ++i) {
    std::string name = names.items[i];
    std::string separated = name, underscored = name;
    list.marks.push_back(UtilReplaceNameSeparators(separated.data(), c.nameReplace) ? 1 : 0);
    UtilMakeUnderscoreName(underscored.data());
    list.serverNames.push_back(name);
    list.separatedNames.push_back(separated);
    list.underscoreNames.push_back(underscored);
  }
}

// At most 254 characters of a name, cut at a character boundary.
std::string LimitedName(const std::string &name) {
  char copy[255];
  StringCopyLimited(copy, name.c_str(), sizeof copy);
  return copy;
}

}  // namespace

unsigned short ISAMOpen(const ZQControlStruct &driverControl, const IsamOpenParams &p,
                        IsamConnection **connection, char *message) {
  message[0] = '\0';
  *connection = nullptr;
  IsamConnection *c = new (std::nothrow) IsamConnection;
  if (!c) return kIsamError;
  c->user = p.user ? p.user : "";
  c->password = p.password ? p.password : "";
  c->authentication = p.authentication ? p.authentication : "";
  c->diaryDescend = p.diaryDescend;
  c->nameReplace = p.nameReplace;
  c->useUnderscores = p.useUnderscores;
  c->server = p.server ? p.server : "";
  c->port = p.port ? p.port : "";
  c->rpcSocket = p.rpcSocket ? p.rpcSocket : "";
  c->reportLocale = p.reportLocale ? p.reportLocale : "";
  c->vuiType = p.vuiType ? p.vuiType : "";
  c->control.cacheId = driverControl.cacheId;
  c->control.operationTime = driverControl.operationTime;
  c->control.sessionId = driverControl.sessionId;
  StringCopyLimited(c->control.user, c->user.c_str(), sizeof c->control.user);
  StringCopyLimited(c->control.password, c->password.c_str(), sizeof c->control.password);
  StringCopyLimited(c->control.authString, c->authentication.c_str(), sizeof c->control.authString);
  StringCopyLimited(c->control.server, c->server.c_str(), sizeof c->control.server);
  unsigned short rc = Login(*c, p.allowGuests, message);
  if (rc != kOdbcOk) {
    delete c;
    return rc;
  }
  *connection = c;
  return kOdbcOk;
}

unsigned short ServerFailure(IsamConnection &connection, const ZQStatusList &status) {
  RecordLastServerMessage(&status);
  return connection.lastError = kOdbcServerMessage;
}

unsigned short ISAMClose(IsamConnection *connection) {
  delete connection;
  return kOdbcOk;
}

std::string GetRealSchemaName(const IsamConnection &c, const std::string &name) {
  const SchemaNameList &list = c.names;
  for (const std::string &s : list.serverNames)
    if (s == name) return name;
  if (c.nameReplace) {
    for (size_t i = 0; i < list.separatedNames.size(); ++i)
      if (list.marks[i] == 1 && list.separatedNames[i] == name) return list.serverNames[i];
  }
  if (list.serverNames.empty() || name == "%") return name;
  std::string underscored = LimitedName(name);
  UtilMakeUnderscoreName(underscored.data());
  for (size_t i = 0; i < list.underscoreNames.size(); ++i)
    if (list.underscoreNames[i] == underscored) return list.serverNames[i];
  return name;
}

unsigned short ISAMGetTableList(IsamConnection *connection, const char *pattern, short patternLength,
                                IsamTableList **list) {
  *list = new (std::nothrow) IsamTableList;
  if (!*list) return connection->lastError = kIsamError;
  (*list)->connection = connection;
  SDWORD length = TrueSize(pattern, patternLength, 254);
  (*list)->pattern.assign(pattern ? pattern : "", size_t(length));
  return kOdbcOk;
}

unsigned short ISAMGetNextTableName(IsamTableList *list, char *name) {
  IsamConnection &c = *list->connection;
  if (list->first) {
    Status status;
    if (ZQGetListSchema(&c.control, 0, kAllFormsSelector, "", nullptr, nullptr, &list->names, &status) > 1)
      return ServerFailure(c, status);
    if (c.nameReplace || c.useUnderscores) LoadSchemaNameList(c, list->names);
    list->first = false;
  }
  const std::string pattern = GetRealSchemaName(c, list->pattern);
  for (; list->position < list->names.numItems; ++list->position) {
    const unsigned i = list->position;
    const char *server = list->names.items[i];
    bool match = UtilMatchPattern(true, server, SQL_NTS, pattern.c_str(), SDWORD(pattern.size()), true);
    if (!match && c.useUnderscores) {
      std::string underscored = LimitedName(server);
      UtilMakeUnderscoreName(underscored.data());
      match = UtilMatchPattern(true, underscored.c_str(), SQL_NTS, pattern.c_str(), SDWORD(pattern.size()), true);
    }
    if (!match) continue;
    ++list->position;
    const SchemaNameList &names = c.names;
    std::string shown = server;
    if (c.useUnderscores && i < names.underscoreNames.size()) shown = names.underscoreNames[i];
    else if (c.nameReplace && i < names.marks.size() && names.marks[i] == 1) shown = names.separatedNames[i];
    StringCopyLimited(name, shown.c_str(), 255);
    return kOdbcOk;
  }
  return c.lastError = kIsamNoData;
}

unsigned short ISAMFreeTableList(IsamTableList *list) {
  if (!list) return kOdbcOk;
  FreeZQNameList(&list->names, 0);
  delete list;
  return kOdbcOk;
}

// The table layer's data source: one server opened with a login, its forms
// listed as tables under the connection's own naming rules. Every operation
// answers 0 or a driver message number (9001, 9054, 9055, 10001, 10004) and
// keeps a failure's number as the data source's last error.
#pragma once

#include <string>
#include <vector>

#include "zqtypes.h"

// The form names of one connection as the server gave them, after the
// separator rewriting (marked where it changed a name) and after the
// underscore rewriting. Loaded by a table enumeration while a renaming
// flag of the connection is on.
struct SchemaNameList {
  std::vector<std::string> serverNames, separatedNames, underscoreNames;
  std::vector<int> marks;
};

struct IsamConnection {
  std::string user, password, authentication;
  bool diaryDescend = false, nameReplace = false, useUnderscores = false;
  ZQControlStruct control{};
  std::string server, port, rpcSocket;
  unsigned short lastError = 0;
  std::string reportLocale, vuiType;
  SchemaNameList names;
};

struct IsamOpenParams {
  const char *server, *port, *rpcSocket, *user, *password, *authentication;
  bool diaryDescend, nameReplace, useUnderscores, allowGuests;
  const char *reportLocale, *vuiType;
};

// Logs in to the server through the session of driverControl (its cache id,
// operation time and session handle are copied). On 9054 message (513
// bytes) holds the server's text and no connection is returned.
unsigned short ISAMOpen(const ZQControlStruct &driverControl, const IsamOpenParams &params,
                        IsamConnection **connection, char *message);
unsigned short ISAMClose(IsamConnection *connection);
// A failed client API call: its first message becomes the last server
// message, and 9055 the data source's last error and the answer.
unsigned short ServerFailure(IsamConnection &connection, const ZQStatusList &status);
// The server's name of a form whose table name the application saw rewritten.
std::string GetRealSchemaName(const IsamConnection &connection, const std::string &name);

struct IsamTableList {
  IsamConnection *connection = nullptr;
  std::string pattern;
  bool first = true;
  ZQNameList names{};
  unsigned position = 0;
};

unsigned short ISAMGetTableList(IsamConnection *connection, const char *pattern, short patternLength,
                                IsamTableList **list);
// The next table whose name matches the pattern, in name (255 bytes); 10001
// when there is none.
unsigned short ISAMGetNextTableName(IsamTableList *list, char *name);
unsigned short ISAMFreeTableList(IsamTableList *list);

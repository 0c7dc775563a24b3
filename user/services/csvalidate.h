// Whether a cached form definition may still be used: the header data of a
// field file (what the export depended on: the form's timestamp, its active
// links, the character menus and containers it holds), one
// ZQValidateFormCache call that checks them all, and, on servers that do
// not offer that call (message 91), the server's change times (items 52
// and 53) followed by separate list calls. The checks never report to the
// user: every status list they get is freed, and a failing call counts as a
// stale cache. The memory and file entry points are CCSSchemaDef's
// (cscachecheck.cpp).
#pragma once

#include "genstr.h"
#include "zfclist.h"
#include "zqapi.h"

class CZQServer;
class CZQStatusList;

// The server cannot check a form cache in one call.
constexpr int kMsgCacheCheckUnsupported = 91;
// What a quick check sends for all three newest timestamps.
constexpr int32_t kQuickCheckTime = 0x7ffffff8;

// The header data of a field file, kept with its memory entry.
struct CCSFileHeader {
  bool bRead = false;
  long formTime = 0;
  long linkTime = 0;  // newest of each kind of section, 0 when none
  long menuTime = 0;
  long containerTime = 0;
  long structSeen = 0;  // the server's change times at the last check
  long groupSeen = 0;
  long fileTime = 0;  // the field file's modification time, 0 until known
  int linkCount = 0;
  CZQNameList menus;
  CZQNameList containers;
};

// 1 current, 0 stale, -1 the server cannot validate. fileTime 0 is filled
// from path's modification time (an empty path or a missing file: stale).
int ValidateCacheWithServer(CZQServer& server, const CGNString& path, bool bQuick, const char* pszForm,
                            long formTime, long linkTime, int linkCount, long menuTime, CZQNameList& menus,
                            long& fileTime, long& structSeen, long& groupSeen, long containerTime,
                            CZQNameList& containers);
// True when a detailed check is needed: the change times cannot be read,
// the file's time cannot be had, or something changed after the file and
// since the times last seen.
bool CheckServerChangeTimes(CZQServer& server, const CGNString& path, long& fileTime, long& structSeen,
                            long& groupSeen);
// Items 52 (group change) and 53 (structure change); an item that does not
// come back as an integer reads 0.
bool GetServerChangeTimes(ZQControlStruct* pControl, long& structTime, long& groupTime, CZQStatusList& status);
bool CheckFormTimestamp(CZQServer& server, const char* pszForm, long formTime);
bool CheckActiveLinks(CZQServer& server, const char* pszForm, long linkTime, int linkCount);
bool CheckCharMenus(CZQServer& server, long menuTime, CZQNameList& menus);

// A field file's export version is taken when it is 9, or when it equals
// the connection's definition export version of 8 or lower.
bool IsExportVersionAccepted(int nFileVersion, int nServerVersion);

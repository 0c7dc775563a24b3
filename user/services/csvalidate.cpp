// The server side of the cache checks (see csvalidate.h): the one-call
// check, the change times of the server and the separate list calls of
// servers that lack the one call.
#include "csvalidate.h"

#include <cstring>
#include <sys/stat.h>

#include "osfile.h"
#include "zfcserver.h"
#include "zfclist.h"
#include "zqadmin.h"
#include "zqfree.h"
#include "zqmenu.h"
#include "zqschema.h"
#include "zqsessn.h"

namespace {

constexpr uint32_t kItemGroupChange = 52;
constexpr uint32_t kItemStructureChange = 53;

// Older servers take "changed since" as "not before": the newest active
// link itself would count as changed.
long LinkAdjustment(CZQServer& server) { return server.GetMajorVersion() < 6 ? 1 : 0; }

// The file's modification time into fileTime when it is not known yet;
// false when it cannot be had.
bool KnowFileTime(const CGNString& path, long& fileTime)
{
  if (fileTime != 0)
    return true;
  struct _stat st;
  if (path.IsEmpty() || OSFileStat(path, st) != 0)
    return false;
  fileTime = long(st.st_mtime);
  return true;
}

// Some name of the server's list is among the file's (exact comparison).
bool AnyNameHeld(const ZQNameList& changed, CZQNameList& held)
{
  for (uint32_t i = 0; i < changed.numItems; ++i)
    if (held.Contains(changed.items[i], true))
      return true;
  return false;
}

}  // namespace

bool IsExportVersionAccepted(int nFileVersion, int nServerVersion)
{
  return nFileVersion == 9 || (nServerVersion <= 8 && nFileVersion == nServerVersion);
}

int ValidateCacheWithServer(CZQServer& server, const CGNString& path, bool bQuick, const char* pszForm,
                            long formTime, long linkTime, int linkCount, long menuTime, CZQNameList& menus,
                            long& fileTime, long& structSeen, long& groupSeen, long containerTime,
                            CZQNameList& containers)
{
  const long adjustment = LinkAdjustment(server);
  char form[ZQ_MAX_NAME_SIZE + 1] = {};
  strncpy(form, pszForm ? pszForm : "", ZQ_MAX_NAME_SIZE);
  ZQTimestamp formChanged = 0, groupChanged = 0, userChanged = 0;
  int32_t formLinks = 0, changedLinks = 0;
  ZQNameList changedMenus{}, changedGuides{};
  ZQStatusList status{};
  const int rc =
      bQuick ? ZQValidateFormCache(server.GetControl(), form, kQuickCheckTime, kQuickCheckTime, kQuickCheckTime,
                                   &formChanged, nullptr, nullptr, nullptr, &groupChanged, &userChanged, nullptr,
                                   &status)
             : ZQValidateFormCache(server.GetControl(), form, int32_t(linkTime + adjustment), int32_t(menuTime),
                                   int32_t(containerTime), &formChanged, &formLinks, &changedLinks,
                                   &changedMenus, &groupChanged, &userChanged, &changedGuides, &status);
  const bool bUnsupported = status.numItems > 0 && status.items[0].messageNum == kMsgCacheCheckUnsupported;
  FreeZQStatusList(&status, FALSE);
  int result = -1;
  if (!bUnsupported) {
    result = 0;
    if (rc <= ZQRETURN_WARNING) {
      structSeen = 0;
      groupSeen = groupChanged;
      if (KnowFileTime(path, fileTime) && formTime >= formChanged &&
          (bQuick || (changedLinks <= 0 && linkCount == formLinks && !AnyNameHeld(changedMenus, menus) &&
                      !AnyNameHeld(changedGuides, containers)))) {
        // The server's clock was behind when its change times were taken.
        const long lag = server.GetClockOffset();
        result = groupChanged + lag < fileTime && userChanged + lag < fileTime ? 1 : 0;
      }
    }
  }
  FreeZQNameList(&changedMenus, FALSE);
  FreeZQNameList(&changedGuides, FALSE);
  return result;
}

bool GetServerChangeTimes(ZQControlStruct* pControl, long& structTime, long& groupTime, CZQStatusList& status)
{
  uint32_t items[] = {kItemGroupChange, kItemStructureChange};
  ZQServerInfoRequestList request{2, items};
  ZQServerInfoList info{};
  ZQStatusList apiStatus{};
  const int rc = ZQGetServerInfo(pControl, &request, &info, &apiStatus);
  status.Assign(apiStatus);
  FreeZQStatusList(&apiStatus, FALSE);
  structTime = groupTime = 0;
  if (rc <= ZQRETURN_WARNING) {
    for (uint32_t i = 0; i < info.numItems; ++i) {
      const ZQServerInfoStruct& item = info.items[i];
      if (item.value.dataType != ZQDATA_TYPE_INTEGER)
        continue;
      if (item.operation == kItemGroupChange)
        groupTime = item.value.u.intVal;
      else if (item.operation == kItemStructureChange)
        structTime = item.value.u.intVal;
    }
  }
  FreeZQServerInfoList(&info, FALSE);
  return rc <= ZQRETURN_WARNING;
}

bool CheckServerChangeTimes(CZQServer& server, const CGNString& path, long& fileTime, long& structSeen,
                            long& groupSeen)
{
  long structTime = 0, groupTime = 0;
  CZQStatusList status;
  if (!GetServerChangeTimes(server.GetControl(), structTime, groupTime, status))
    return true;
  if (!KnowFileTime(path, fileTime))
    return true;
  if (structSeen != 0 && groupSeen != 0 && structSeen == structTime && groupSeen == groupTime)
    return false;
  structSeen = structTime;
  groupSeen = groupTime;
  return !(fileTime >= structTime && fileTime >= groupTime);
}

bool CheckFormTimestamp(CZQServer& server, const char* pszForm, long formTime)
{
  ZQTimestamp timestamp = 0;
  ZQStatusList status{};
  const int rc = ZQGetSchema(server.GetControl(), pszForm, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, &timestamp, nullptr, nullptr, nullptr, nullptr,
                             &status);
  FreeZQStatusList(&status, FALSE);
  return rc == ZQRETURN_OK && formTime >= timestamp;
}

bool CheckActiveLinks(CZQServer& server, const char* pszForm, long linkTime, int linkCount)
{
  CZQNameList changed;
  if (!server.GetListActiveLink(changed, pszForm, ZQTimestamp(linkTime + LinkAdjustment(server)), true) ||
      changed.GetCount() > 0)
    return false;
  CZQNameList all;
  return server.GetListActiveLink(all, pszForm, 0, true) && all.GetCount() == linkCount;
}

bool CheckCharMenus(CZQServer& server, long menuTime, CZQNameList& menus)
{
  ZQNameList changed{};
  ZQStatusList status{};
  const int rc =
      ZQGetListCharMenu(server.GetControl(), ZQTimestamp(menuTime + 1), nullptr, nullptr, nullptr, &changed, &status);
  FreeZQStatusList(&status, FALSE);
  const bool bHeld = AnyNameHeld(changed, menus);
  FreeZQNameList(&changed, FALSE);
  return rc == ZQRETURN_OK && !bHeld;
}

// Server profiles: first contact asks the server for its facts; a server
// that does not know one of the tags (123) is asked again for fewer.
#include "zqprofile.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "zqadmin.h"
#include "../support/zqrecorders.h"
#include "../support/zqreslog.h"
#include "../support/zqresprint.h"
#include "zqheap.h"
#include "zqloginstubs.h"
#include "zqrpccall.h"
#include "zqservercall.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstatusops.h"

namespace {

constexpr int32_t kUnknownTag = 123;

void CopyText(char *to, size_t size, const ZQValueStruct &value) {
  to[0] = '\0';
  if (value.dataType == ZQDATA_TYPE_CHAR && value.u.charVal) {
    strncpy(to, value.u.charVal, size - 1);
    to[size - 1] = '\0';
  }
}

// One number of 0 to max at *p; false when there is none or it is larger.
// The parts before the patch are 0-99; patch numbers run to four digits
// and more.
bool Number(const char *&p, int *out, long max = 99) {
  if (!isdigit(static_cast<unsigned char>(*p))) return false;
  long n = 0;
  while (isdigit(static_cast<unsigned char>(*p))) {
    n = n * 10 + (*p++ - '0');
    if (n > max) return false;
  }
  *out = static_cast<int>(n);
  return true;
}

}  // namespace

int ParseVersionString(const char *text, ServerProfile *profile) {
  int v[4] = {0, 0, 0, 0};
  const char *p = text ? text : "";
  bool ok = Number(p, &v[0]) && v[0] >= 1 && *p == '.' && Number(++p, &v[1]);
  if (ok && *p == '.') ok = Number(++p, &v[2]);
  if (ok) {
    const char *q = p;
    while (*q == ' ') q++;
    if (strncmp(q, "patch", 5) == 0 || strncmp(q, "Patch", 5) == 0) {
      q += 5;
      while (*q == ' ') q++;
      ok = Number(q, &v[3], 999999);
    }
  }
  for (int i = 0; i < 4; i++) profile->version[i] = ok ? v[i] : 0;
  return profile->version[0];
}

int CompareServerVersion(const ServerProfile *profile, int major, int minor, int third, int patch) {
  const int given[4] = {major, minor, third, patch};
  for (int i = 0; i < 4; i++)
    if (given[i] != profile->version[i]) return given[i] < profile->version[i] ? -1 : 1;
  return 0;
}

void FreeServerProfiles(ServerProfile **profiles) {
  while (ServerProfile *profile = *profiles) {
    *profiles = profile->next;
    ZQFree(profile);
  }
}

int FetchServerProfile(ApiSession &session, ZQControlStruct *control, const ServerLogin *login,
                       ServerProfile *profile, bool callLockHeld, ZQStatusList *status) {
  static const uint32_t kAll[] = {ZQSERVER_INFO_SERVER_ID, ZQSERVER_INFO_SERVER_IDENT,
                                  ZQSERVER_INFO_SERVER_LANG, ZQSERVER_INFO_LOCALIZED,
                                  ZQSERVER_INFO_ALERT_SCHEMA, ZQSERVER_INFO_VERSION};
  ZQServerInfoResult record{};
  ZQServerInfoResult *reply = nullptr;
  int result = ZQRETURN_OK;
  // All six tags, then the first three, then the first two.
  for (uint32_t count : {6u, 3u, 2u}) {
    ZQServerInfoRequest request{};
    request.tags = {count, const_cast<uint32_t *>(kAll)};
    ZQStatusList answer{};
    record = {};
    // Recorded as the server-information call it is, nested in the call
    // that made first contact.
    CallRecording recording;
    recording.Begin(session, [&] { RecordGetServerInfoCall(&request.tags); },
                    [&] { if (reply) PrintZQServerInfoList(&reply->info); });
    {
      std::lock_guard<std::recursive_mutex> hold(session.loginLock);
      control->operationTime = static_cast<ZQTimestamp>(time(nullptr));
      FillLoginPart(session, control, login, &request.control);
    }
    bool ok = SendRequest(session, control, CallGetServerInfoV11, session.normalTimeout,
                          ZQERR_TIMEOUT_READ, kFastClass, &request,
                          [&](void *answer) { memcpy(&record, answer, sizeof record); }, &answer,
                          callLockHeld);
    if (ok) {
      control->cacheId = record.control.cacheId;
      control->operationTime = record.control.operationTime;
      RememberConnectionCacheId(session, control, kFastClass);
    }
    reply = ok ? &record : nullptr;
    if (ok) MergeStatusLists(&reply->status, &answer, &answer);
    result = ok ? HighestMessageType(&answer) : ZQRETURN_ERROR;
    recording.End(result, &answer);
    bool unknownTag = result >= ZQRETURN_ERROR && answer.numItems &&
                      answer.items[0].messageNum == kUnknownTag && count > 2;
    if (unknownTag) {
      FreeZQStatusList(&answer, FALSE);
      ReleaseReply(reinterpret_cast<xdrproc_t>(xdr_ServerInfoResult), reply);
      reply = nullptr;
      continue;
    }
    MergeStatusLists(&answer, status, status);
    break;
  }
  if (result >= ZQRETURN_ERROR || !reply) {
    ReleaseReply(reinterpret_cast<xdrproc_t>(xdr_ServerInfoResult), reply);
    return ZQRETURN_ERROR;
  }
  const ZQServerInfoList &info = reply->info;
  auto value = [&](uint32_t i) -> const ZQValueStruct * {
    return i < info.numItems ? &info.items[i].value : nullptr;
  };
  static const ZQValueStruct kNone{};
  CopyText(profile->serverId, sizeof profile->serverId, value(0) ? *value(0) : kNone);
  CopyText(profile->uniqueId, sizeof profile->uniqueId, value(1) ? *value(1) : kNone);
  CopyText(profile->language, sizeof profile->language, value(2) ? *value(2) : kNone);
  profile->localized = value(3) && value(3)->dataType == ZQDATA_TYPE_INTEGER && value(3)->u.intVal;
  CopyText(profile->alertForm, sizeof profile->alertForm, value(4) ? *value(4) : kNone);
  char version[64] = "";
  if (value(5)) {
    CopyText(version, sizeof version, *value(5));
  }
  ParseVersionString(version, profile);
  ReleaseReply(reinterpret_cast<xdrproc_t>(xdr_ServerInfoResult), reply);
  return result;
}

// The alert calls that talk to a server: creating an alert event (an entry
// of the server's alert events form, named at first contact), registering
// and deregistering the client's alert port, the users registered for
// alerts and the number of alert events that match a qualification.
// Decoding a received alert message is zqalertdecode.cpp.
//
// Registration tells the server where the client listens: the local
// host's address, the port, and, in the control part's second
// localization text, the client's language from the Windows settings.
#include <windows.h>

#include <cstring>
#include <iterator>
#include <string>

#include "zqalert.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqentrycall.h"
#include "zqfree.h"
#include "zqlanguage.h"
#include "zqlogin.h"
#include "zqprofile.h"
#include "zqquery.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubadmin.h"
#include "zqstubentry.h"

#ifndef MBUTIL_API
#define MBUTIL_API
#endif
#include "mbutil.h"

namespace {

constexpr ServerCall kCreateAlertEvent{CallCreateEntryV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                       kFastClass};
constexpr ServerCall kRegisterForAlerts{CallRegisterForAlertsV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                        kFastClass};
constexpr ServerCall kDeregisterForAlerts{CallDeregisterForAlertsV11, kFastClass, kNormalTimeout,
                                          ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kGetListAlertUser{CallGetListAlertUserV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                       kFastClass};
constexpr ServerCall kGetAlertCount{CallGetAlertCountV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                    kFastClass};

constexpr int kMsgNoAlertText = 162;
constexpr size_t kClientAddressChars = 64;
constexpr size_t kServerAddressChars = 15;
constexpr size_t kLanguageChars = 64;
constexpr char kJapaneseSuffix[] = ";SJIS";

// The fields of an alert event, in the order the server expects them.
enum AlertEventField : uint32_t {
  kFieldUser = 2,
  kFieldText = 704,
  kFieldPriority = 705,
  kFieldSourceTag = 4,
  kFieldServer = 703,
  kFieldForm = 701,
  kFieldObjectId = 702,
};

ZQFieldValueStruct TextItem(uint32_t field, const char *text) {
  ZQFieldValueStruct item{field, {}};
  if (text) {
    item.value.dataType = ZQDATA_TYPE_CHAR;
    item.value.u.charVal = const_cast<char *>(text);
  }
  return item;
}

// The client's language as the server reads it: none for English, Japanese
// with its code set.
std::string AlertLanguage() {
  std::string language = ClientLanguage(kLanguageChars);
  if (IsServerDefaultLanguage(language.c_str())) return std::string();
  for (const char *japanese : {"ja", "JA", "Ja", "jpn", "JPN"})
    if (mbstrstr(language.c_str(), japanese)) return language + kJapaneseSuffix;
  return language;
}

}  // namespace

extern "C" int ZQCreateAlertEvent(ZQControlStruct *control, const char *user, const char *alertText,
                                  int32_t priority, const char *sourceTag, const char *serverName,
                                  const char *formName, const char *objectId, ZQEntryIdType entryId,
                                  ZQStatusList *status) {
  if (entryId) entryId[0] = '\0';
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControlAndUser(control, user, false, status);
  if (rc > ZQRETURN_WARNING) return rc;
  if (!alertText || !*alertText) return AddStatus(status, ZQRETURN_ERROR, kMsgNoAlertText, nullptr);
  call.Record([&] { RecordCreateAlertEventCall(user, alertText, priority, sourceTag, serverName, formName, objectId); },
              [&] { PrintEntryIdOutput("Entry Id:", entryId); });
  ZQCreateEntryRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  const ServerProfile *profile = call.session().currentProfile;
  request.schema = const_cast<char *>(profile ? profile->alertForm : "");
  ZQFieldValueStruct items[] = {
      TextItem(kFieldUser, user),
      TextItem(kFieldText, alertText),
      {kFieldPriority, {}},
      TextItem(kFieldSourceTag, sourceTag),
      TextItem(kFieldServer, serverName),
      TextItem(kFieldForm, formName),
      TextItem(kFieldObjectId, objectId),
  };
  items[2].value.dataType = ZQDATA_TYPE_INTEGER;
  items[2].value.u.intVal = priority;
  ZQFieldValueList values{static_cast<uint32_t>(std::size(items)), items};
  rc = MakeWireFieldValues(call.session(), control, &values, &request.fieldValues, status);
  if (rc < ZQRETURN_ERROR) {
    ZQEntryIdType received = "";
    rc = call.Send(kCreateAlertEvent, &request, [&](void *reply, ReplyWords *) {
      memcpy(received, static_cast<ZQCreateEntryResult *>(reply)->entryId, sizeof received);
      received[ZQ_MAX_ENTRYID_SIZE] = '\0';
      return true;
    });
    if (rc < ZQRETURN_ERROR && entryId) strcpy(entryId, received);
  }
  FreeZQFieldValueList(&request.fieldValues, FALSE);
  return rc;
}

extern "C" int ZQRegisterForAlerts(ZQControlStruct *control, int32_t clientPort, uint32_t registrationFlags,
                                   ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordRegisterForAlertsCall(clientPort, registrationFlags); });
  ZQAlertRegistrationRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  char client[kClientAddressChars + 1], server[kServerAddressChars + 1];
  LocalHostAddress(client, sizeof client);
  // The server's address is empty when its name does not resolve.
  if (!DottedAddress(control->server, server, sizeof server)) server[0] = '\0';
  // The language takes the place of the second localization text, also
  // when it is empty.
  std::string language = AlertLanguage();
  request.control.localization[1] = language.empty() ? nullptr : language.data();
  request.clientAddress = client;
  request.port = static_cast<uint32_t>(clientPort);
  request.flags = registrationFlags;
  request.serverAddress = server;
  return call.Send(kRegisterForAlerts, &request);
}

extern "C" int ZQDeregisterForAlerts(ZQControlStruct *control, int32_t clientPort, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordDeregisterForAlertsCall(clientPort); });
  ZQAlertRegistrationRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  char client[kClientAddressChars + 1];
  LocalHostAddress(client, sizeof client);
  request.clientAddress = client;
  request.port = static_cast<uint32_t>(clientPort);
  return call.Send(kDeregisterForAlerts, &request);
}

extern "C" int ZQGetListAlertUser(ZQControlStruct *control, ZQAccessNameList *userList, ZQStatusList *status) {
  if (userList) *userList = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc > ZQRETURN_WARNING) return rc;
  if (!userList) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  call.Record(RecordGetListAlertUserCall, [&] { PrintZQAccessNameList("User List:", "   ", userList); });
  ZQGetListAlertUserRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  return call.Send(kGetListAlertUser, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetListAlertUserResult *>(reply);
    *userList = r->users;
    r->users = {};
    return true;
  });
}

extern "C" int ZQGetAlertCount(ZQControlStruct *control, ZQQualifierStruct *qualifier, uint32_t *count,
                               ZQStatusList *status) {
  if (count) *count = 0;
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc <= ZQRETURN_WARNING) rc = CheckQualifier(qualifier, true, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordGetAlertCountCall(qualifier); }, [&] { PrintOptionalInteger("Alert Count:", count); });
  ZQGetAlertCountRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  if (qualifier) request.qualifier = *qualifier;
  return call.Send(kGetAlertCount, &request, [&](void *reply, ReplyWords *) {
    if (count) *count = static_cast<ZQGetAlertCountResult *>(reply)->count;
    return true;
  });
}

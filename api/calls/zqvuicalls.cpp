// The calls on the views (VUIs) of a form: get, set, create, delete, list
// and get several. They follow the form calls: changes in class 0, reads
// in class 1, both with the normal time-out. A locale travels in 16 bytes
// (15 and the terminator), so a longer one is refused before anything is
// sent rather than cut by the wire.
#include <string.h>

#include "zqalloc.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "../convert/zqconvert.h"
#include "zqdefcall.h"
#include "zqmenu.h"
#include "zqquery.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqschema.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubmenu.h"

namespace zqvuicalls {

constexpr ServerCall kGetVUI{CallGetVUIV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kSetVUI{CallSetVUIV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE, kMainClass};
constexpr ServerCall kCreateVUI{CallCreateVUIV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE, kMainClass};
constexpr ServerCall kDeleteVUI{CallDeleteVUIV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE, kMainClass};
constexpr ServerCall kGetListVUI{CallGetListVUIV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kGetMultipleVUIs{CallGetMultipleVUIsV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                      kFastClass};

enum : uint32_t { kWantProps = 1, kWantHelp = 2, kWantDiary = 4 };
enum : uint32_t {
  kChangeName = 1, kChangeProps = 2, kChangeHelp = 4, kChangeOwner = 8, kChangeDiary = 16, kChangeLocale = 32,
  kChangeType = 64,
};

// The bytes of a locale on the wire, less its terminator.
constexpr size_t kWireLocale = sizeof(ZQLocaleType) - 1;

// The parts set and create check: name, locale, display properties, owner.
int CheckParts(const char *vuiName, const char *locale, ZQPropList *props, const char *owner,
               ZQStatusList *status) {
  int r = 0;
  if (vuiName && (r = CheckName(vuiName, true, status)) >= ZQRETURN_ERROR) return r;
  if (locale && ServerTextLength(locale) > kWireLocale)
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_TEXT_TOO_LONG, nullptr);
  if (props && (r = CheckPropList(props, true, status)) >= ZQRETURN_ERROR) return r;
  if (owner && (r = CheckAccessName(owner, true, status)) >= ZQRETURN_ERROR) return r;
  return r;
}

template <typename R>
void FillParts(const char *vuiName, const char *locale, ZQPropList *props, const char *helpText, const char *owner,
               const char *changeDiary, R *r) {
  r->vuiName = const_cast<char *>(vuiName ? vuiName : "");
  r->locale = const_cast<char *>(locale ? locale : "");
  if (props) r->props = *props;
  r->helpText = const_cast<char *>(helpText);
  r->owner = const_cast<char *>(owner);
  r->changeDiary = const_cast<char *>(changeDiary);
}

// Locales of 16 bytes turned into the API's texts of 65.
void TakeLocales(ZQLocaleList *wire, ZQServerNameList *out, ZQStatusList *status) {
  uint32_t n = wire->numItems;
  if (out && n) {
    auto *items = static_cast<ZQServerNameType *>(ZQCalloc(n, sizeof(ZQServerNameType)));
    if (items) {
      for (uint32_t i = 0; i < n; i++) memcpy(items[i], wire->items[i], sizeof(ZQLocaleType));
      *out = {n, items};
    } else {
      AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    }
  }
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQLocaleList), wire);
  *wire = {};
}

}  // namespace zqvuicalls

extern "C" int ZQGetVUI(ZQControlStruct *control, const char *schema, ZQInternalId vuiId, ZQNameType vuiName,
                        char *locale, uint32_t *vuiType, ZQPropList *dispProps, char **helpText,
                        ZQTimestamp *timestamp, ZQAccessNameType owner, ZQAccessNameType lastChanged,
                        char **changeDiary, ZQStatusList *status) {
  if (vuiName) vuiName[0] = 0;
  if (locale) locale[0] = 0;
  if (vuiType) *vuiType = 0;
  if (dispProps) *dispProps = {};
  const ObjectTail tail{helpText, timestamp, owner, lastChanged, changeDiary, nullptr};
  tail.Empty();
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetVUICall(schema, vuiId); }, [&] {
    PrintGetVUIOutputs(vuiName, locale, vuiType, dispProps, helpText, timestamp, owner, lastChanged, changeDiary);
  });
  ZQGetVUIRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.vuiId = vuiId;
  request.wanted = Bit(dispProps, zqvuicalls::kWantProps) | Bit(helpText, zqvuicalls::kWantHelp) |
                   Bit(changeDiary, zqvuicalls::kWantDiary);
  return call.Send(zqvuicalls::kGetVUI, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetVUIResult *>(reply);
    if (vuiName) memcpy(vuiName, r->vuiName, sizeof(ZQNameType));
    if (locale) memcpy(locale, r->locale, sizeof(ZQLocaleType));
    if (vuiType) *vuiType = r->vuiType;
    TakeOutput(dispProps, r->props);
    tail.Take(r);
    return true;
  });
}

extern "C" int ZQSetVUI(ZQControlStruct *control, const char *schema, ZQInternalId vuiId, const char *vuiName,
                        const char *locale, const uint32_t *vuiType, ZQPropList *dispProps, const char *helpText,
                        const char *owner, const char *changeDiary, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  uint32_t mask = Bit(vuiName, zqvuicalls::kChangeName) | Bit(dispProps, zqvuicalls::kChangeProps) |
                  Bit(helpText, zqvuicalls::kChangeHelp) | Bit(owner, zqvuicalls::kChangeOwner) |
                  Bit(changeDiary, zqvuicalls::kChangeDiary) | Bit(locale, zqvuicalls::kChangeLocale) |
                  Bit(vuiType, zqvuicalls::kChangeType);
  if (!mask) return AddStatus(status, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE, nullptr);
  if ((result = zqvuicalls::CheckParts(vuiName, locale, dispProps, owner, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordSetVUICall(schema, vuiId, vuiName, locale, vuiType, dispProps, helpText, owner, changeDiary);
  });
  ZQSetVUIRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.vuiId = vuiId;
  request.changeMask = mask;
  if (vuiType) request.vuiType = *vuiType;
  zqvuicalls::FillParts(vuiName, locale, dispProps, helpText, owner, changeDiary, &request);
  return call.Send(zqvuicalls::kSetVUI, &request);
}

extern "C" int ZQCreateVUI(ZQControlStruct *control, const char *schema, ZQInternalId *vuiId, const char *vuiName,
                           const char *locale, uint32_t vuiType, ZQPropList *dispProps, const char *helpText,
                           const char *owner, const char *changeDiary, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (!vuiId) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_ID_OUTPUT, nullptr);
  if ((result = zqvuicalls::CheckParts(vuiName, locale, dispProps, owner, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordCreateVUICall(schema, vuiId, vuiName, locale, vuiType, dispProps, helpText, owner, changeDiary); },
              [&] { if (vuiId) PrintUnsignedLong("VUI Id:", *vuiId); });
  ZQCreateVUIRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.vuiId = *vuiId;
  request.vuiType = vuiType;
  zqvuicalls::FillParts(vuiName, locale, dispProps, helpText, owner, changeDiary, &request);
  return call.Send(zqvuicalls::kCreateVUI, &request, [&](void *reply, ReplyWords *) {
    *vuiId = static_cast<ZQCreateVUIResult *>(reply)->vuiId;
    return true;
  });
}

extern "C" int ZQDeleteVUI(ZQControlStruct *control, const char *schema, ZQInternalId vuiId, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordDeleteVUICall(schema, vuiId); });
  ZQDeleteVUIRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.vuiId = vuiId;
  return call.Send(zqvuicalls::kDeleteVUI, &request);
}

extern "C" int ZQGetListVUI(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince,
                            ZQInternalIdList *vuiIds, ZQStatusList *status) {
  if (vuiIds) *vuiIds = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlForList(control, schema, !vuiIds, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetListVUICall(schema, changedSince); },
              [&] { PrintZQInternalIdList("VUI Id List:", "   ", vuiIds); });
  ZQGetListVUIRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema ? schema : "");
  request.changedSince = changedSince;
  return call.Send(zqvuicalls::kGetListVUI, &request, [&](void *reply, ReplyWords *) {
    TakeOutput(vuiIds, static_cast<ZQGetListFieldResult *>(reply)->ids);
    return true;
  });
}

extern "C" int ZQGetMultipleVUIs(ZQControlStruct *control, const char *schema, ZQInternalIdList *wantedIds,
                                 ZQTimestamp changedSince, ZQBooleanList *existList, ZQInternalIdList *vuiIds,
                                 ZQNameList *vuiNames, ZQServerNameList *locales, ZQUnsignedIntList *vuiTypes,
                                 ZQPropListList *dispProps, ZQTextStringList *helpTexts, ZQTimestampList *timestamps,
                                 ZQAccessNameList *owners, ZQAccessNameList *lastChanged,
                                 ZQTextStringList *changeDiaries, ZQStatusList *status) {
  EmptyOutputs(existList, vuiIds, vuiNames, locales, vuiTypes, dispProps);
  MultipleTail tail(helpTexts, timestamps, owners, lastChanged, changeDiaries, nullptr);
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetMultipleVUIsCall(schema, wantedIds, changedSince); }, [&] {
    PrintGetMultipleVUIsOutputs(existList, vuiIds, vuiNames, locales, vuiTypes,
                                {helpTexts, timestamps, owners, lastChanged, changeDiaries, dispProps});
  });
  ZQGetMultipleVUIsRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  if (!schema) return AddStatus(status, ZQRETURN_ERROR, ZQERR_MISSING_RECORD, nullptr);
  request.schema = const_cast<char *>(schema);
  if (wantedIds) request.vuiIds = *wantedIds;
  request.wanted = Bit(vuiIds, 1) | Bit(vuiNames, 2) | Bit(locales, 4) | Bit(vuiTypes, 8) | Bit(dispProps, 16) |
                   tail.Wanted(32) | Bit(existList, 1024);
  request.changedSince = changedSince;
  ZQLocaleList wireLocales{};
  result = call.Send(zqvuicalls::kGetMultipleVUIs, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetMultipleVUIsResult *>(reply);
    TakeOutput(existList, r->exists);
    TakeOutput(vuiIds, r->vuiIds);
    TakeOutput(vuiNames, r->names);
    TakeOutput(vuiTypes, r->types);
    TakeOutput(dispProps, r->props);
    tail.Take(r);
    TakeOutput(&wireLocales, r->locales);
    return true;
  });
  result = tail.Finish(result, status);
  zqvuicalls::TakeLocales(&wireLocales, locales, status);
  int listed = HighestMessageType(status);
  return listed > result ? listed : result;
}

// The calls on character menus: get, set, create, delete, list and get
// several. Each opens as every exported call does, checks its arguments,
// prepares in class 0 (changes, long time-out) or 1 (reads, normal
// time-out) and takes the step to the server; outputs are emptied first so
// they are defined on every return. Menus travel as the caller's records:
// the wire codes them in the server's protocol form directly.
#include <string.h>

#include "zqcallbase.h"
#include "zqcheck.h"
#include "../convert/zqcvnames.h"
#include "zqdefcall.h"
#include "zqfree.h"
#include "zqmenu.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqschema.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubmenu.h"

namespace zqmenucalls {

constexpr ServerCall kGetCharMenu{CallGetCharMenuV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kSetCharMenu{CallSetCharMenuV11, kMainClass, kLongTimeout, ZQERR_TIMEOUT_CHANGE, kMainClass};
constexpr ServerCall kCreateCharMenu{CallCreateCharMenuV11, kMainClass, kLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                     kMainClass};
constexpr ServerCall kDeleteCharMenu{CallDeleteCharMenuV11, kMainClass, kLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                     kMainClass};
constexpr ServerCall kGetListCharMenu{CallGetListCharMenuV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                      kFastClass};
constexpr ServerCall kGetMultipleCharMenus{CallGetMultipleCharMenusV11, kFastClass, kNormalTimeout,
                                           ZQERR_TIMEOUT_READ, kFastClass};

enum : uint32_t { kWantMenu = 1, kWantHelp = 2, kWantDiary = 4, kWantProps = 8 };
enum : uint32_t {
  kChangeName = 1, kChangeRefresh = 2, kChangeMenu = 4, kChangeHelp = 8, kChangeOwner = 16, kChangeDiary = 32,
  kChangeProps = 64,
};

bool RefreshCodeValid(uint32_t code) { return code >= 1 && code <= 3; }

// The parts set and create check after the names and the refresh code.
int CheckParts(ZQCharMenuStruct *menu, bool create, const char *owner, ZQPropList *props, ZQStatusList *status) {
  int r = 0;
  if ((create || menu) && (r = CheckCharMenu(menu, !create, 0, status)) >= ZQRETURN_ERROR) return r;
  if (owner && (r = CheckAccessName(owner, true, status)) >= ZQRETURN_ERROR) return r;
  if (props && props->numItems && (r = CheckPropList(props, true, status)) >= ZQRETURN_ERROR) return r;
  return r;
}

// Fills the request's parts; a part not given travels empty.
void FillParts(ZQCharMenuStruct *menu, const char *helpText, const char *owner, const char *changeDiary,
               ZQPropList *props, ZQSetCharMenuRequest *r) {
  if (menu) r->menu = *menu;
  r->helpText = const_cast<char *>(helpText);
  r->owner = const_cast<char *>(owner);
  r->changeDiary = const_cast<char *>(changeDiary);
  if (props) r->objProps = *props;
}

}  // namespace zqmenucalls

extern "C" int ZQGetCharMenu(ZQControlStruct *control, const char *name, uint32_t *refreshCode,
                             ZQCharMenuStruct *menu, char **helpText, ZQTimestamp *timestamp, ZQAccessNameType owner,
                             ZQAccessNameType lastChanged, char **changeDiary, ZQPropList *objProps,
                             ZQStatusList *status) {
  if (refreshCode) *refreshCode = 0;
  if (menu) *menu = {};
  const ObjectTail tail{helpText, timestamp, owner, lastChanged, changeDiary, objProps};
  tail.Empty();
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetCharMenuCall(name); }, [&] {
    PrintGetCharMenuOutputs(refreshCode, menu, helpText, timestamp, owner, lastChanged, changeDiary, objProps);
  });
  ZQGetCharMenuRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.name = const_cast<char *>(name);
  request.wanted = Bit(menu, zqmenucalls::kWantMenu) | Bit(helpText, zqmenucalls::kWantHelp) |
                   Bit(changeDiary, zqmenucalls::kWantDiary) | Bit(objProps, zqmenucalls::kWantProps);
  return call.Send(zqmenucalls::kGetCharMenu, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetCharMenuResult *>(reply);
    if (refreshCode) *refreshCode = r->refreshCode;
    TakeOutput(menu, r->menu);
    tail.Take(r);
    return true;
  });
}

extern "C" int ZQSetCharMenu(ZQControlStruct *control, const char *name, const char *newName,
                             const uint32_t *refreshCode, ZQCharMenuStruct *menu, const char *helpText,
                             const char *owner, const char *changeDiary, ZQPropList *objProps,
                             ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndRename(control, name, newName, status);
  if (result >= ZQRETURN_ERROR) return result;
  bool rename = newName && newName[0] && strcmp(newName, name) != 0;
  // A rename alone is a change; otherwise a refresh code must be valid and
  // something must be named.
  if (!rename || refreshCode) {
    if (refreshCode && !zqmenucalls::RefreshCodeValid(*refreshCode))
      return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_REFRESH_CODE, nullptr);
    if (!refreshCode && !menu && !helpText && !owner && !changeDiary && !objProps)
      return AddStatus(status, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE, nullptr);
  }
  if ((result = zqmenucalls::CheckParts(menu, false, owner, objProps, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordSetCharMenuCall(name, newName, refreshCode, menu, helpText, owner, changeDiary, objProps);
  });
  ZQSetCharMenuRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.name = const_cast<char *>(name);
  request.changeMask = (rename ? uint32_t(zqmenucalls::kChangeName) : 0u) |
                       Bit(refreshCode, zqmenucalls::kChangeRefresh) | Bit(menu, zqmenucalls::kChangeMenu) |
                       Bit(helpText, zqmenucalls::kChangeHelp) | Bit(owner, zqmenucalls::kChangeOwner) |
                       Bit(changeDiary, zqmenucalls::kChangeDiary) | Bit(objProps, zqmenucalls::kChangeProps);
  request.newName = const_cast<char *>(rename ? newName : "");
  if (refreshCode) request.refreshCode = *refreshCode;
  zqmenucalls::FillParts(menu, helpText, owner, changeDiary, objProps, &request);
  return call.Send(zqmenucalls::kSetCharMenu, &request);
}

extern "C" int ZQCreateCharMenu(ZQControlStruct *control, const char *name, uint32_t refreshCode,
                                ZQCharMenuStruct *menu, const char *helpText, const char *owner,
                                const char *changeDiary, ZQPropList *objProps, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (!zqmenucalls::RefreshCodeValid(refreshCode))
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_REFRESH_CODE, nullptr);
  if ((result = zqmenucalls::CheckParts(menu, true, owner, objProps, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordCreateCharMenuCall(name, refreshCode, menu, helpText, owner, changeDiary, objProps); });
  ZQCreateCharMenuRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.name = const_cast<char *>(name);
  request.refreshCode = refreshCode;
  zqmenucalls::FillParts(menu, helpText, owner, changeDiary, objProps, &request);
  return call.Send(zqmenucalls::kCreateCharMenu, &request);
}

extern "C" int ZQDeleteCharMenu(ZQControlStruct *control, const char *name, uint32_t deleteOption,
                                ZQStatusList *status) {
  return DeleteDefinition<ZQDeleteCharMenuRequest>(control, name, deleteOption, zqmenucalls::kDeleteCharMenu,
                                                   RecordDeleteCharMenuCall, status);
}

extern "C" int ZQGetListCharMenu(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *firstFilter,
                                 ZQNameList *secondFilter, ZQPropList *objProps, ZQNameList *names,
                                 ZQStatusList *status) {
  if (names) *names = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlForList(control, nullptr, !names, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetListCharMenuCall(changedSince); },
              [&] { PrintZQNameList("Character Menu List:", "   ", names); });
  ZQGetListCharMenuRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.changedSince = changedSince;
  if (firstFilter) request.first = *firstFilter;
  if (secondFilter) request.second = *secondFilter;
  if (objProps) request.objProps = *objProps;
  ZQCountedTextList received{};
  result = call.Send(zqmenucalls::kGetListCharMenu, &request, [&](void *reply, ReplyWords *) {
    TakeOutput(&received, static_cast<ZQGetListCharMenuResult *>(reply)->names);
    return true;
  });
  int converted = ConvertWireNameList(&received, names);
  if (converted) result = AddStatus(status, ZQRETURN_ERROR, converted, nullptr);
  return result;
}

extern "C" int ZQGetMultipleCharMenus(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *names,
                                      ZQBooleanList *existList, ZQNameList *menuNames,
                                      ZQUnsignedIntList *refreshCodes, ZQCharMenuStructList *menus,
                                      ZQTextStringList *helpTexts, ZQTimestampList *timestamps,
                                      ZQAccessNameList *owners, ZQAccessNameList *lastChanged,
                                      ZQTextStringList *changeDiaries, ZQPropListList *objProps,
                                      ZQStatusList *status) {
  EmptyOutputs(existList, menuNames, refreshCodes, menus);
  MultipleTail tail(helpTexts, timestamps, owners, lastChanged, changeDiaries, objProps);
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (names && names->numItems && (result = CheckNameList(names, true, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetMultipleCharMenusCall(changedSince, names); }, [&] {
    PrintGetMultipleCharMenusOutputs(existList, menuNames, refreshCodes, menus,
                                     {helpTexts, timestamps, owners, lastChanged, changeDiaries, objProps});
  });
  ZQGetMultipleCharMenusRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  if (names) request.names = *names;
  request.wanted =
      Bit(existList, 1) | Bit(menuNames, 2) | Bit(refreshCodes, 4) | Bit(menus, 8) | tail.Wanted(16);
  request.changedSince = changedSince;
  result = call.Send(zqmenucalls::kGetMultipleCharMenus, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetMultipleCharMenusResult *>(reply);
    TakeOutput(existList, r->exists);
    TakeOutput(menuNames, r->names);
    TakeOutput(refreshCodes, r->refreshCodes);
    TakeOutput(menus, r->menus);
    tail.Take(r);
    return true;
  });
  return tail.Finish(result, status);
}

// Lookups the server answers for the client's workflow and designers:
// ZQExpandSSMenu expands a server-side character menu (procedure 108; the
// menu's two client-side texts stay on the client, the reply's menu goes
// to the caller as it arrived); ZQGetListSchemaWithAlias lists forms with
// their aliases (101). Not done yet: the data-dictionary expansion, the
// candidate and active-link calls, the older protocols' requests.
#include <string.h>

#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqcvnames.h"
#include "zqmenu.h"
#include "zqquery.h"
#include "zqrecorders.h"
#include "zqschema.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstublocal.h"
#include "zqstubmenu.h"

namespace zqsscalls {

constexpr ServerCall kExpandSSMenu{CallExpandSSMenuV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kGetListSchemaWithAlias{CallGetListSchemaWithAliasV11, kFastClass, kNormalTimeout,
                                             ZQERR_TIMEOUT_READ, kFastClass};
constexpr int kBadMenu = 130;
constexpr size_t kMenuNameLimit = 255;

}  // namespace zqsscalls

extern "C" int ZQExpandSSMenu(ZQControlStruct *control, const ZQCharMenuSSStruct *menu, ZQCharMenuStruct *menuOut,
                              ZQStatusList *status) {
  if (menuOut) *menuOut = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (!menu || !menu->menuName[0] || ServerTextLength(menu->menuName) >= zqsscalls::kMenuNameLimit)
    return AddStatus(status, ZQRETURN_ERROR, zqsscalls::kBadMenu, nullptr);
  call.Record([&] { RecordExpandSSMenuCall(menu); });
  if (!menuOut) return call.Result();
  ZQExpandSSMenuRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  memcpy(request.menu.menuName, menu->menuName, sizeof request.menu.menuName);
  if (menu->keywordList.numItems) request.menu.keywordList = menu->keywordList;
  if (menu->parameterList.numItems) request.menu.parameterList = menu->parameterList;
  if (menu->externList.numItems) request.menu.externList = menu->externList;
  return call.Send(zqsscalls::kExpandSSMenu, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQMenuResult *>(reply);
    *menuOut = r->menu;
    r->menu = {};
    return true;
  });
}

extern "C" int ZQGetListSchemaWithAlias(ZQControlStruct *control, ZQTimestamp changedSince, uint32_t schemaType,
                                        const char *schema, ZQInternalIdList *fieldIds, const char *label,
                                        ZQPropList *objPropList, ZQNameList *schemaList, ZQNameList *aliasList,
                                        ZQStatusList *status) {
  if (schemaList) *schemaList = {};
  if (aliasList) *aliasList = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = CheckName(schema, true, status)) >= ZQRETURN_ERROR) return result;
  if (!schemaList) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  call.Record([&] { RecordGetListSchemaWithAliasCall(changedSince, schemaType, schema, fieldIds, label); },
              [&] { PrintGetListSchemaWithAliasOutputs(schemaList, aliasList); });
  ZQGetListSchemaWithAliasRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.changedSince = changedSince;
  request.schema = const_cast<char *>(schema ? schema : "");
  request.schemaType = schemaType;
  if (fieldIds) request.fieldIds = *fieldIds;
  request.label = const_cast<char *>(label ? label : "");
  if (objPropList) request.objProps = *objPropList;
  return call.Send(zqsscalls::kGetListSchemaWithAlias, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetListSchemaWithAliasResult *>(reply);
    int failed = ConvertWireNameList(&r->names, schemaList);
    if (failed) AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
    if (aliasList) {
      failed = ConvertWireNameList(&r->aliases, aliasList);
      if (failed) AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
    }
    return true;
  });
}

// ZQGetMultipleEntryPoints: the entry points of applications, as parallel
// lists with one item per entry point. The request's flag word asks only for
// the optional lists the caller passed; the text lists arrive as counted
// texts and move to the caller's text arrays without a copy.
#include <string.h>

#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqmenu.h"
#include "zqquery.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubcontainer.h"
#include "zqrecorders.h"

namespace {

constexpr ServerCall kGetMultipleEntryPoints{CallGetMultipleEntryPointsV11, kFastClass, kNormalTimeout,
                                             ZQERR_TIMEOUT_READ, kFastClass};

}  // namespace

extern "C" int ZQGetMultipleEntryPoints(ZQControlStruct *control, ZQTimestamp changedSince,
                                        ZQNameList *applications, ZQReferenceTypeList *referenceTypes,
                                        const char *displayTag, int32_t *vuiType, uint32_t selector,
                                        ZQNameList *names, ZQUnsignedIntList *types, ZQTextStringList *labels,
                                        ZQNameList *ownerApplications, ZQTextStringList *ownerLabels,
                                        ZQPermissionListList *permissions, ZQContainerOwnerObjListList *owners,
                                        ZQTextStringList *descriptions, ZQReferenceListList *references,
                                        ZQTextStringList *helpTexts, ZQTimestampList *timestamps,
                                        ZQPropListList *props, ZQStatusList *status) {
  EmptyOutputs(names, types, labels, ownerApplications, ownerLabels, permissions, owners, descriptions, references,
               helpTexts, timestamps, props);
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc >= ZQRETURN_ERROR) return rc;
  if (applications && applications->numItems && (rc = CheckNameList(applications, true, status)) >= ZQRETURN_ERROR)
    return rc;
  if (referenceTypes && referenceTypes->numItems &&
      (rc = CheckEmptyArray(referenceTypes->numItems, referenceTypes->items, status)) >= ZQRETURN_ERROR)
    return rc;
  if (!names) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, "entryPointNameList");
  if (!types) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, "entryPointTypeList");
  // A tag cut to its field could name another view.
  if (displayTag && strlen(displayTag) >= sizeof(ZQNameType))
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_TEXT_TOO_LONG, nullptr);
  call.Record([&] {
    RecordGetMultipleEntryPointsCall(changedSince, applications, referenceTypes, displayTag, vuiType, selector);
  }, [&] { PrintEntryPoints(names, types, labels, ownerApplications); });
  ZQGetMultipleEntryPointsRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  request.wanted = Bit(labels, 1) | Bit(ownerApplications, 2) | Bit(ownerLabels, 4) | Bit(permissions, 8) |
                   Bit(owners, 16) | Bit(descriptions, 32) | Bit(references, 64) | Bit(helpTexts, 128) |
                   Bit(timestamps, 256) | Bit(props, 512);
  request.changedSince = changedSince;
  if (applications) request.names = *applications;
  if (referenceTypes) request.referenceTypes = *referenceTypes;
  if (displayTag) strcpy(request.name, displayTag);
  request.byReference = vuiType ? static_cast<uint32_t>(*vuiType) : 0;
  request.last = selector;
  return call.Send(kGetMultipleEntryPoints, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetMultipleEntryPointsResult *>(reply);
    TakeOutput(names, r->names);
    TakeOutput(types, r->types);
    TakeTextList(&r->labels, labels, status);
    TakeOutput(ownerApplications, r->applications);
    TakeTextList(&r->applicationLabels, ownerLabels, status);
    TakeOutput(permissions, r->permissions);
    TakeOutput(owners, r->owners);
    TakeTextList(&r->descriptions, descriptions, status);
    TakeOutput(references, r->references);
    TakeTextList(&r->helpTexts, helpTexts, status);
    TakeOutput(timestamps, r->timestamps);
    TakeOutput(props, r->objProps);
    return true;
  });
}

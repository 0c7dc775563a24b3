// What a form designer asks the server before building a view or vendor
// form: the external tables that can back a form of a type
// (ZQGetListExtSchemaCandidates) and the columns of one such table, each
// with the mapping, limits and data type a field on it would get
// (ZQGetMultipleExtFieldCandidates). Both go out on the list program.
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqquery.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstublocal.h"
#include "../convert/zqconvert.h"
#include "zqrecorders.h"

namespace {

constexpr ServerCall kGetListExtSchemaCandidates{CallGetListExtSchemaCandidatesV11, kListClass, kNormalTimeout,
                                                 ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kGetMultipleExtFieldCandidates{CallGetMultipleExtFieldCandidatesV11, kListClass,
                                                    kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
// Form types run from none (0) to vendor (5).
constexpr uint32_t kFormTypes = 6;

}  // namespace

extern "C" int ZQGetListExtSchemaCandidates(ZQControlStruct *control, uint32_t schemaType,
                                            ZQCompoundSchemaList *schemas, ZQStatusList *status) {
  if (schemas) *schemas = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  if (schemaType >= kFormTypes) return AddStatus(status, ZQRETURN_ERROR, ZQERR_MISSING_RECORD, nullptr);
  if (!schemas) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  int rc = CheckControl(control, status);
  if (rc >= ZQRETURN_ERROR) return rc;
  call.Record([&] { RecordGetListExtSchemaCandidatesCall(schemaType); }, [&] { PrintSchemaCandidates(schemas); });
  ZQGetListExtSchemaCandidatesRequest request{};
  if ((rc = call.Prepare(kListClass, &request.control)) > ZQRETURN_WARNING) return rc;
  request.schemaType = schemaType;
  return call.Send(kGetListExtSchemaCandidates, &request, [&](void *reply, ReplyWords *) {
    TakeOutput(schemas, static_cast<ZQGetListExtSchemaCandidatesResult *>(reply)->schemas);
    return true;
  });
}

extern "C" int ZQGetMultipleExtFieldCandidates(ZQControlStruct *control, const ZQCompoundSchema *schema,
                                               ZQFieldMappingList *mappings, ZQFieldLimitList *limits,
                                               ZQUnsignedIntList *dataTypes, ZQStatusList *status) {
  EmptyOutputs(mappings, limits, dataTypes);
  ApiCall call(control, status);
  if (!call) return call.result();
  if (!schema) return AddStatus(status, ZQRETURN_ERROR, ZQERR_MISSING_RECORD, nullptr);
  if (!mappings || !limits || !dataTypes) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  int rc = CheckControl(control, status);
  if (rc >= ZQRETURN_ERROR) return rc;
  call.Record([&] { RecordGetMultipleExtFieldCandidatesCall(schema); },
              [&] { PrintFieldCandidates(mappings, limits, dataTypes); });
  ZQGetMultipleExtFieldCandidatesRequest request{};
  if ((rc = call.Prepare(kListClass, &request.control)) > ZQRETURN_WARNING) return rc;
  request.schema = *schema;
  return call.Send(kGetMultipleExtFieldCandidates, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetMultipleExtFieldCandidatesResult *>(reply);
    TakeOutput(mappings, r->mappings);
    TakeOutput(limits, r->limits);
    TakeOutput(dataTypes, r->dataTypes);
    return true;
  });
}

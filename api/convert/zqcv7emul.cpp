// The emulated form list with aliases. Its answer lives in the session's
// reply buffer of the protocol-8 stub, which no server reply uses; what it
// points to goes up the chain to the caller with the reply, so each use
// starts from a cleared record.
#include "zqcv7emul.h"

#include <cstring>

#include "zqconvert.h"
#include "zqcvnames.h"
#include "zqfree.h"
#include "zqschema.h"
#include "zqstatus.h"
#include "zqstublocal.h"

namespace {

void *Emulate(const ZQStub &, ApiSession &session, void *request, CLIENT *) {
  auto *in = static_cast<ZQGetListSchemaWithAliasRequestV8 *>(request);
  auto *out = static_cast<ZQGetListSchemaWithAliasResultV8 *>(
      GetConversionBuffer(session, CallGetListSchemaWithAliasV8, kReplyConversion));
  if (!out) return nullptr;
  memset(out, 0, sizeof *out);
  ZQNameList names{};
  ZQStatusList inner{};
  int result = ZQGetListSchema(session.servedControl, in->changedSince, in->schemaType, in->schema, &in->fieldIds,
                               nullptr, &names, &inner);
  if (result < ZQRETURN_ERROR) {
    out->control = in->control;
    // The identity stays the request's.
    out->control.clientIdentity = {};
    if (int failed = ConvertZQNameListToTexts(&names, &out->names))
      AddStatus(&out->status, ZQRETURN_ERROR, failed, nullptr);
  } else {
    MergeStatusLists(&inner, &out->status, &out->status);
  }
  FreeZQNameList(&names, FALSE);
  FreeZQStatusList(&inner, FALSE);
  return out;
}

}  // namespace

// No server log text is taken from it: it has no server's status list.
const ZQStub EmulateGetListSchemaWithAliasRow = {
    kProcGetListSchemaWithAlias, 7, sizeof(ZQGetListSchemaWithAliasResultV8),
    reinterpret_cast<xdrproc_t>(xdr_GetListSchemaWithAliasRequestV8),
    reinterpret_cast<xdrproc_t>(xdr_GetListSchemaWithAliasResultV8), kNoStatusList, Emulate,
    sizeof(ZQGetListSchemaWithAliasRequestV8)};

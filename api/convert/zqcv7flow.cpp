// The workflow requests for protocol 7 (zqcv7flow.h). The caller's
// request is only read: what protocol 7 needs in another form is built
// in the buffer, which owns it until the next call of the procedure.
#include "zqcv7flow.h"

#include <cstring>
#include <type_traits>

#include "zqconvert.h"
#include "zqcv7actn.h"
#include "zqcv7qual.h"
#include "zqheap.h"
#include "zqstatus.h"
#include "../wire/zqxdrcontainer.h"
#include "../wire/zqxdrnames.h"
#include "../wire/zqxdrworkflow.h"

namespace zqcv7flow {

const SameLayoutRowV7 kWorkflow[] = {
    {kProcGetFilter, offsetof(ZQObjectGetRequestV7, name)},
    {kProcGetActiveLink, offsetof(ZQObjectGetRequestV7, name)},
    {kProcGetEscalation, offsetof(ZQObjectGetRequestV7, name)},
    {kProcDeleteFilter, offsetof(ZQNameRequestV7, name)},
    {kProcDeleteActiveLink, offsetof(ZQNameRequestV7, name)},
    {kProcDeleteEscalation, offsetof(ZQNameRequestV7, name)},
    {kProcGetListFilter, offsetof(ZQObjectListRequestV7, schema)},
    {kProcGetListActiveLink, offsetof(ZQObjectListRequestV7, schema)},
    {kProcGetListEscalation, offsetof(ZQObjectListRequestV7, schema)},
    {kProcDeleteContainer, offsetof(ZQNameRequestV7, name)},
};

// The attached forms travel as counted texts from protocol 8 on
// (zqxdraction.h).
const ZQCountedTextList *FormTexts(const ZQWorkflowConnectStruct &c) {
  return c.type == ZQWORKFLOW_CONN_SCHEMA_LIST ? reinterpret_cast<const ZQCountedTextList *>(c.u.schemaList)
                                               : nullptr;
}

int CheckConnect(const ZQWorkflowConnectStruct &c) {
  if (c.type > ZQWORKFLOW_CONN_SCHEMA_LIST) return ZQERR_NO_FORM_FOR_KIND;
  const ZQCountedTextList *forms = FormTexts(c);
  for (uint32_t i = 0; forms && forms->items && i < forms->numItems; i++)
    if (!NameFitsV7(forms->items[i].text)) return ZQERR_NAME_TOO_LONG;
  return 0;
}

// The checked forms as the 31-byte names protocol 7 codes; 154 leaves no
// list.
int NarrowConnect(const ZQWorkflowConnectStruct &in, ZQWorkflowConnectStruct *out) {
  *out = {in.type, {}};
  const ZQCountedTextList *forms = FormTexts(in);
  if (!forms) return 0;
  auto *names = static_cast<ZQAccessNameList *>(ZQCalloc(1, sizeof(ZQAccessNameList)));
  uint32_t count = forms->items ? forms->numItems : 0;
  if (names && count) {
    names->items = static_cast<ZQAccessNameType *>(ZQCalloc(count, sizeof(ZQAccessNameType)));
    if (!names->items) {
      ZQFree(names);
      names = nullptr;
    }
  }
  if (!names) return ZQERR_NO_MEMORY;
  for (uint32_t i = 0; i < count; i++)
    if (const char *text = forms->items[i].text) strcpy(names->items[i], text);
  names->numItems = count;
  out->u.schemaList = reinterpret_cast<ZQNameList *>(names);
  return 0;
}

void ReleaseConnect(ZQWorkflowConnectStruct *c) {
  if (c->type == ZQWORKFLOW_CONN_SCHEMA_LIST && c->u.schemaList) {
    auto *names = reinterpret_cast<ZQAccessNameList *>(c->u.schemaList);
    ZQFree(names->items);
    ZQFree(names);
  }
  *c = {};
}

// Filters and escalations carry filter actions, whose notify texts are cut;
// active links' actions go as they are.
template <typename Request>
constexpr bool kFilterActions = !std::is_same_v<Request, ZQSetActiveLinkRequestV7>;

template <typename Request>
int CheckActions(const Request &r) {
  if constexpr (kFilterActions<Request>) {
    if (int rc = CheckFilterActionsV7(&r.actions)) return rc;
    return CheckFilterActionsV7(&r.elseActions);
  } else {
    if (int rc = CheckActiveLinkActionsV7(&r.actions)) return rc;
    return CheckActiveLinkActionsV7(&r.elseActions);
  }
}

template <typename Request>
int Check(const Request &r, bool change) {
  if (!NameFitsV7(r.name) || (change && !NameFitsV7(r.newName)) || !NameFitsV7(r.owner))
    return ZQERR_NAME_TOO_LONG;
  if (int rc = CheckConnect(r.schemas)) return rc;
  if (int rc = CheckQualifierV7(&r.query)) return rc;
  return CheckActions(r);
}

template <typename Request>
void Release(Request *r) {
  ReleaseConnect(&r->schemas);
  if constexpr (kFilterActions<Request>) {
    ReleaseFilterActionsV7(&r->actions);
    ReleaseFilterActionsV7(&r->elseActions);
  }
}

// 0, or 154 with what the buffer owns released.
template <typename Request>
int Narrow(const Request &in, Request *out) {
  *out = in;
  out->schemas = {};
  int rc = NarrowConnect(in.schemas, &out->schemas);
  if constexpr (kFilterActions<Request>) {
    out->actions = out->elseActions = {};
    if (!rc) rc = NarrowFilterActionsV7(in.actions, &out->actions);
    if (!rc) rc = NarrowFilterActionsV7(in.elseActions, &out->elseActions);
  }
  if (rc) Release(out);
  return rc;
}

template <typename Request>
void *Convert(ApiSession &session, ZQClientStub *slot, ZQClientStub to, void *request, bool change) {
  const Request &in = *static_cast<const Request *>(request);
  if (int rc = Check(in, change)) return SubstituteLocalErrorStub(slot, rc);
  auto *out = static_cast<Request *>(GetConversionBuffer(session, to, kRequestConversion));
  if (!out) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  ReleaseConvertedRequest(to, out);
  if (int rc = Narrow(in, out)) return SubstituteLocalErrorStub(slot, rc);
  *slot = to;
  return out;
}

}  // namespace zqcv7flow

bool FindSameLayoutWorkflowV7(uint32_t procedure, size_t *nameAt) {
  return FindSameLayoutRow(zqcv7flow::kWorkflow, procedure, nameAt);
}

void *ConvertWorkflowRequestV7(ApiSession &session, ZQClientStub *slot, ZQClientStub to, void *request) {
  switch (to->procedure) {
    case kProcSetFilter:
      return zqcv7flow::Convert<ZQSetFilterRequestV7>(session, slot, to, request, true);
    case kProcCreateFilter:
      return zqcv7flow::Convert<ZQSetFilterRequestV7>(session, slot, to, request, false);
    case kProcSetEscalation:
      return zqcv7flow::Convert<ZQSetEscalationRequestV7>(session, slot, to, request, true);
    case kProcCreateEscalation:
      return zqcv7flow::Convert<ZQSetEscalationRequestV7>(session, slot, to, request, false);
    case kProcSetActiveLink:
      return zqcv7flow::Convert<ZQSetActiveLinkRequestV7>(session, slot, to, request, true);
    case kProcCreateActiveLink:
      return zqcv7flow::Convert<ZQSetActiveLinkRequestV7>(session, slot, to, request, false);
    default: return nullptr;
  }
}

void ReleaseWorkflowRequestV7(ZQClientStub output, void *buffer) {
  switch (output->procedure) {
    case kProcSetFilter:
    case kProcCreateFilter:
      return zqcv7flow::Release(static_cast<ZQSetFilterRequestV7 *>(buffer));
    case kProcSetEscalation:
    case kProcCreateEscalation:
      return zqcv7flow::Release(static_cast<ZQSetEscalationRequestV7 *>(buffer));
    case kProcSetActiveLink:
    case kProcCreateActiveLink:
      return zqcv7flow::Release(static_cast<ZQSetActiveLinkRequestV7 *>(buffer));
    default: return;
  }
}

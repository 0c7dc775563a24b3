// The workflow requests protocol 7 takes in their protocol-8 layout. The
// records that protocol 7 lays out anew (the filter, active link and
// escalation definitions) are not here: their procedures pass with their
// protocol-8 stubs.
#include "zqcv7flow.h"

#include "../wire/zqxdrcontainer.h"
#include "../wire/zqxdrworkflow.h"

namespace {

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

}  // namespace

bool FindSameLayoutWorkflowV7(uint32_t procedure, size_t *nameAt) {
  return FindSameLayoutRow(kWorkflow, procedure, nameAt);
}

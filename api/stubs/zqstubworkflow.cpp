// The filter, active link and escalation stubs (see zqstubworkflow.h).
#include "zqstubworkflow.h"

#include <iterator>

#include "zqproctable.h"

ZQ_FILTER_STUBS(ZQ_DEFINE_STUB)
ZQ_ACTIVE_LINK_STUBS(ZQ_DEFINE_STUB)
ZQ_ESCALATION_STUBS(ZQ_DEFINE_STUB)

namespace zqstubworkflow {
const ZQClientStub kList[] = {ZQ_FILTER_STUBS(ZQ_LIST_STUB) ZQ_ACTIVE_LINK_STUBS(ZQ_LIST_STUB)
                                  ZQ_ESCALATION_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubworkflow

extern const ZQStubTable kWorkflowStubs{zqstubworkflow::kList, std::size(zqstubworkflow::kList)};

// The bulk entry transaction stubs (see zqstubbulk.h). The reply's status
// list comes before the per-call results.
#include "zqstubbulk.h"

#include <iterator>

#include "zqproctable.h"

ZQ_BULK_STUBS(ZQ_DEFINE_STUB)

namespace {
const ZQClientStub kList[] = {ZQ_BULK_STUBS(ZQ_LIST_STUB)};
}  // namespace

extern const ZQStubTable kBulkStubs{kList, std::size(kList)};

// The bulk entry transaction stubs (see zqstubbulk.h). The reply's status
// list comes before the per-call results.
#include "zqstubbulk.h"

#include <iterator>

#include "zqproctable.h"

ZQ_BULK_STUBS(ZQ_DEFINE_STUB)

namespace zqstubbulk {
const ZQClientStub kList[] = {ZQ_BULK_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubbulk

extern const ZQStubTable kBulkStubs{zqstubbulk::kList, std::size(zqstubbulk::kList)};

// The localized-value, alias-list and external-candidate stubs (see
// zqstublocal.h).
#include "zqstublocal.h"

#include <iterator>

#include "zqproctable.h"

ZQ_LOCAL_STUBS(ZQ_DEFINE_STUB)

namespace zqstublocal {
const ZQClientStub kList[] = {ZQ_LOCAL_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstublocal

extern const ZQStubTable kLocalStubs{zqstublocal::kList, std::size(zqstublocal::kList)};

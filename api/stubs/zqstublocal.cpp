// The localized-value, alias-list and external-candidate stubs (see
// zqstublocal.h).
#include "zqstublocal.h"

#include <iterator>

#include "zqproctable.h"

ZQ_LOCAL_STUBS(ZQ_DEFINE_STUB)

namespace {
const ZQClientStub kList[] = {ZQ_LOCAL_STUBS(ZQ_LIST_STUB)};
}  // namespace

extern const ZQStubTable kLocalStubs{kList, std::size(kList)};

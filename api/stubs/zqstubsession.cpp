// The client stubs of cancel, signal and the form-cache check (see
// zqstubsession.h) and their table.
#include "zqstubsession.h"

#include <iterator>

#include "zqproctable.h"

ZQ_SESSION_CALL_STUBS(ZQ_DEFINE_STUB)

namespace zqstubsession {
const ZQClientStub kList[] = {ZQ_SESSION_CALL_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubsession

extern const ZQStubTable kSessionCallStubs{zqstubsession::kList, std::size(zqstubsession::kList)};

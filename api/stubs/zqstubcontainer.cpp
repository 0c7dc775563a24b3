// The container and entry point stubs (see zqstubcontainer.h).
#include "zqstubcontainer.h"

#include <iterator>

#include "zqproctable.h"

ZQ_CONTAINER_STUBS(ZQ_DEFINE_STUB)

namespace {
const ZQClientStub kList[] = {ZQ_CONTAINER_STUBS(ZQ_LIST_STUB)};
}  // namespace

extern const ZQStubTable kContainerStubs{kList, std::size(kList)};

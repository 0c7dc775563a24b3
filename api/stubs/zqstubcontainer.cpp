// The container and entry point stubs (see zqstubcontainer.h).
#include "zqstubcontainer.h"

#include <iterator>

#include "zqproctable.h"

ZQ_CONTAINER_STUBS(ZQ_DEFINE_STUB)

namespace zqstubcontainer {
const ZQClientStub kList[] = {ZQ_CONTAINER_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubcontainer

extern const ZQStubTable kContainerStubs{zqstubcontainer::kList, std::size(zqstubcontainer::kList)};

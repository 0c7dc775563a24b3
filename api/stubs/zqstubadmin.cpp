// The client stubs of users, groups and server administration (see
// zqstubadmin.h) and their table.
#include "zqstubadmin.h"

#include <iterator>

#include "zqproctable.h"

ZQ_ADMIN_STUBS(ZQ_DEFINE_STUB)

namespace {
const ZQClientStub kList[] = {ZQ_ADMIN_STUBS(ZQ_LIST_STUB)};
}  // namespace

extern const ZQStubTable kAdminStubs{kList, std::size(kList)};

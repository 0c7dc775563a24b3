// The client stubs of users, groups and server administration (see
// zqstubadmin.h) and their table.
#include "zqstubadmin.h"

#include <iterator>

#include "zqproctable.h"

ZQ_ADMIN_STUBS(ZQ_DEFINE_STUB)

namespace zqstubadmin {
const ZQClientStub kList[] = {ZQ_ADMIN_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubadmin

extern const ZQStubTable kAdminStubs{zqstubadmin::kList, std::size(zqstubadmin::kList)};

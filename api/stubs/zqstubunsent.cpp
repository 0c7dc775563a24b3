// The client stubs of the procedures no operation sends (see
// zqstubunsent.h) and their table.
#include "zqstubunsent.h"

#include <iterator>

#include "zqproctable.h"

ZQ_UNSENT_STUBS(ZQ_DEFINE_STUB)

namespace zqstubunsent {
const ZQClientStub kList[] = {ZQ_UNSENT_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubunsent

extern const ZQStubTable kUnsentStubs{zqstubunsent::kList, std::size(zqstubunsent::kList)};

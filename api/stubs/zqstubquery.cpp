// The entry-query stubs (see zqstubquery.h). Protocols 8 and 9 share their
// records, and protocol 10 keeps the protocol-8 replies of get-list,
// statistics and get-multiple; get-list with field values answers in the
// protocol-7 form up to protocol 9 and in pieces of compressed text from
// protocol 10.
#include "zqstubquery.h"

#include <iterator>

#include "zqproctable.h"
#include "../wire/zqxdrgetlist.h"
#include "../wire/zqxdrquery.h"

ZQ_QUERY_STUBS(ZQ_DEFINE_STUB)

namespace zqstubquery {
const ZQClientStub kList[] = {ZQ_QUERY_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubquery

extern const ZQStubTable kQueryStubs{zqstubquery::kList, std::size(zqstubquery::kList)};

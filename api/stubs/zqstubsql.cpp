// The SQL, process and XML entry stubs (see zqstubsql.h): protocol 11
// sends the protocol-11 records, the older protocols the one older form.
// XML get sends the request layout of XML create.
#include "zqstubsql.h"

#include <iterator>

#include "zqproctable.h"

ZQ_SQL_STUBS(ZQ_DEFINE_STUB)

namespace zqstubsql {
const ZQClientStub kList[] = {ZQ_SQL_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubsql

extern const ZQStubTable kSQLStubs{zqstubsql::kList, std::size(zqstubsql::kList)};

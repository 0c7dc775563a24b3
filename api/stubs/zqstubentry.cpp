// The single-entry stubs (see zqstubentry.h): protocol 11 sends the
// protocol-11 records, 8 to 10 the 8 form, 7 the 7 form; replies of 7 to 10
// share one form.
#include "zqstubentry.h"

#include <iterator>

#include "zqproctable.h"

ZQ_ENTRY_STUBS(ZQ_DEFINE_STUB)

namespace zqstubentry {
const ZQClientStub kList[] = {ZQ_ENTRY_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubentry

extern const ZQStubTable kEntryStubs{zqstubentry::kList, std::size(zqstubentry::kList)};

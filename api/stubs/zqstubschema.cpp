// The form and field stubs (see zqstubschema.h).
#include "zqstubschema.h"

#include <iterator>

#include "zqproctable.h"

ZQ_SCHEMA_STUBS(ZQ_DEFINE_STUB)
ZQ_FIELD_STUBS(ZQ_DEFINE_STUB)

namespace zqstubschema {
const ZQClientStub kList[] = {ZQ_SCHEMA_STUBS(ZQ_LIST_STUB) ZQ_FIELD_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubschema

extern const ZQStubTable kSchemaStubs{zqstubschema::kList, std::size(zqstubschema::kList)};

// The form and field stubs (see zqstubschema.h).
#include "zqstubschema.h"

#include <iterator>

#include "zqproctable.h"

ZQ_SCHEMA_STUBS(ZQ_DEFINE_STUB)
ZQ_FIELD_STUBS(ZQ_DEFINE_STUB)

namespace {
const ZQClientStub kList[] = {ZQ_SCHEMA_STUBS(ZQ_LIST_STUB) ZQ_FIELD_STUBS(ZQ_LIST_STUB)};
}  // namespace

extern const ZQStubTable kSchemaStubs{kList, std::size(kList)};

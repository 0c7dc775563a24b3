// zqcv7emul.h: the local answer to the form list with aliases (101) for a
// protocol-7 server, which lacks the procedure: the list of forms asked
// through the API's own form list (11), on the same thread and inside the
// dispatcher, whose call and preparation locks the thread already holds.
// The answer has the protocol-8 reply's layout with an empty alias list;
// the reply step from 7 gives it its aliases.
#pragma once

#include "zqstub.h"

extern const ZQStub EmulateGetListSchemaWithAliasRow;
inline constexpr ZQClientStub EmulateGetListSchemaWithAlias = &EmulateGetListSchemaWithAliasRow;

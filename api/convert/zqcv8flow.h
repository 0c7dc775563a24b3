// zqcv8flow.h: the workflow records of protocol-7 replies widened for
// protocol 8. Qualifications and actions already decode into the
// protocol-8 memory form (the protocol-7 codings bound their names and set
// what protocol 7 lacks to its empty value), so only the form list of a
// workflow connect changes its element type.
#pragma once

#include "zqdefs.h"

// The protocol-7 form list (31-byte names) of the connect becomes a new
// list of counted texts; the old list is released only on success. 0;
// 154 when memory runs out, 310 for a connect type without a rule, the
// connect then left in its protocol-7 form. A missing list stays missing.
int ConvertWorkflowConnectV7ToV8(ZQWorkflowConnectStruct *connect);

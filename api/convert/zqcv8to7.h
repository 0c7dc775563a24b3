// zqcv8to7.h: what the conversion chain releases of the step from
// protocol 8 to 7.
#pragma once

#include "zqstub.h"

// What a converted request owns: the command copy of a SQL or process
// request, the forms and notify texts of a workflow change or creation
// (nothing for other procedures); the buffer is cleared by the caller.
void ReleaseConvertedRequestV7(ZQClientStub output, void *buffer);

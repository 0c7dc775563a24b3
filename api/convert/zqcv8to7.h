// zqcv8to7.h: what the conversion chain releases of the step from
// protocol 8 to 7.
#pragma once

#include "zqstub.h"

// The command copies a converted SQL or process request owns (nothing for
// other procedures); the buffer is cleared by the caller.
void ReleaseConvertedRequestV7(ZQClientStub output, void *buffer);

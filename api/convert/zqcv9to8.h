// zqcv9to8.h: what the conversion chain releases of the step from
// protocol 9 to 8.
#pragma once

#include "zqstub.h"

// The signal types a converted signal request owns (nothing for other
// procedures); the buffer is cleared by the caller.
void ReleaseConvertedRequestV8(ZQClientStub output, void *buffer);

// zqcv7cont.h: container changes, creations and lists for the request
// step from protocol 8 to 7, whose records hold one owner where protocol 8
// holds a list. The request is rebuilt in the session's buffer of the
// protocol-7 stub and shares everything else with the caller's.
#pragma once

#include "zqstub.h"

// The protocol-7 request of procedure 75, 76 or 78 (the slot then holds
// to), the local request of a refusal (103 for a name over 30 bytes, 310
// for a reference kind protocol 7 lacks, 154 without a buffer), or null
// for another procedure.
void *ConvertContainerRequestV7(ApiSession &session, ZQClientStub *slot, ZQClientStub to, void *request);

// zqcv7flow.h: the filter, active link and escalation requests for the
// request step from protocol 8 to 7: the reads, deletes and lists, and the
// other requests that carry a name alone, keep their layout; changes and
// creations are rebuilt in the session's buffer of the protocol-7 stub.
#pragma once

#include "zqcv7def.h"
#include "zqstub.h"

// True, with *nameAt, for such a procedure.
bool FindSameLayoutWorkflowV7(uint32_t procedure, size_t *nameAt);

// The protocol-7 request of a change or creation (22, 23, 39, 40, 49, 50;
// the slot then holds to): the attached forms as a list of 31-byte names
// and, for filters and escalations, the actions with their notify texts
// cut to 255 bytes; everything else is shared with the caller's request.
// Or the local request of a refusal: 103 for a name over 30 bytes (an
// attached form among them: left out, the object would run on fewer
// forms), 310 for what protocol 7 has no form for (zqcv7actn.h,
// zqcv7qual.h), 154 without memory. Null for another procedure.
void *ConvertWorkflowRequestV7(ApiSession &session, ZQClientStub *slot, ZQClientStub to, void *request);

// What a converted change or creation owns (nothing for other procedures).
void ReleaseWorkflowRequestV7(ZQClientStub output, void *buffer);

// zqattach.h: attachment values between the caller's form and the wire.
// Going out, every attachment's location is read into a memory buffer,
// compressed where that works; coming back, buffers that arrived compressed
// are inflated.
#pragma once

#include "zqtypes.h"

// Reads each attachment of the list (the call's own copy) into a buffer:
// files are read from disk, memory buffers taken as they are; both are
// compressed, or sent as read when compression fails. One without bytes (an
// empty file or buffer, or no location) becomes location type 0 with an
// empty buffer and sizes 0. Returns the highest message type; the first
// failing attachment ends the work.
int LoadAttachmentsOfFieldValues(ZQFieldValueList *list, ZQStatusList *status);

// Inflates every attachment buffer of the list that arrived compressed.
// Returns the highest message type (error 160 ends the work).
int UncompressAttachmentsOfFieldValues(ZQFieldValueList *list, ZQStatusList *status);

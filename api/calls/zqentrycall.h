// zqentrycall.h: the field values of the entry calls in the form they
// travel in: a deep copy with attachments loaded and protected fields
// encoded.
#pragma once

#include "zqsession.h"

// The caller's values as they go to the server into *wire (released by
// the caller with FreeZQFieldValueList also on failure). Returns the
// highest message type of the status list.
int MakeWireFieldValues(const ApiSession &session, const ZQControlStruct *control,
                        const ZQFieldValueList *values, ZQFieldValueList *wire,
                        ZQStatusList *status);

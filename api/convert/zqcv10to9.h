// zqcv10to9.h: what the steps between protocols 10 and 9 share with their
// tests: the client identity as a protocol-9 server reads it.
#pragma once

#include <stdint.h>

#include "zqtypes.h"

// The identity "<n>:<authentication>:<address>" cut in place to its n
// authentication bytes, the rest of the count zeros; the count stays. An
// empty identity stays empty.
void CutClientIdentity(ZQByteList *identity);

// Whether a filter, escalation or active link request of the procedure
// carries an action protocol 9 has no form for (filter and escalation
// actions above 11, active link actions above 17); false for any other
// procedure.
bool HasActionBeyondV9(uint32_t procedure, const void *request);

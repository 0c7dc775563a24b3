// zqcv10to9.h: what the steps between protocols 10 and 9 share with their
// tests: the client identity as a protocol-9 server reads it.
#pragma once

#include "zqtypes.h"

// The identity "<n>:<authentication>:<address>" cut in place to its n
// authentication bytes, the rest of the count zeros; the count stays. An
// empty identity stays empty.
void CutClientIdentity(ZQByteList *identity);

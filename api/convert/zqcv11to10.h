// zqcv11to10.h: the pieces of the steps between protocols 11 and 10: the
// control part re-laid (48 words to 36 and back) and the items of the bulk
// transaction, whose queued calls carry control parts of their own. The
// rest of every record is the same in both protocols and is copied shallow.
#pragma once

#include "zqtypes.h"
#include "../wire/zqxdrbulk.h"
#include "../wire/zqxdrctrl.h"

// 0; 233 when a record is missing; 300 when the client identity's copy
// (or, up, the locale's) cannot be allocated (the control part is then
// clear).
int ConvertControlV11ToV10(const ZQControlPart *in, ZQControlPartV7 *out);
int ConvertControlV10ToV11(const ZQControlPartV7 *in, ZQControlPart *out);

// One queued call: its coded protocol-11 request coded anew in the
// protocol-10 form (the new bytes are the caller's, on the library's heap).
// 0, or the message of the failed conversion.
int ConvertBulkItemRequestV11ToV10(const ZQBulkEntryCallStruct *in, ZQBulkEntryCallStruct *out);
// One call's result: the protocol-11 record takes over what the protocol-10
// one holds (which is left empty). 0, or the message of the failed
// conversion (then nothing is taken).
int ConvertBulkItemReplyV10ToV11(ZQBulkEntryReturnRecordV10 *in, ZQBulkEntryReturnRecord *out);

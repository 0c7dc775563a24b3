// zqconvert.h: the version conversion chain. Every call is prepared as a
// protocol-11 request for the protocol-11 stub; the dispatcher runs the
// request steps down to the server's version, calls whatever stub the
// slot then holds, and runs the reply steps back up to protocol 11. A step
// knows a record by its stub alone: given a stub of its input version it
// returns the record of its output version (one buffer per record in the
// session, reused by every call) and puts the stub of the same procedure
// in the output version into the slot; a stub it does not know passes
// through with its record. A step that cannot convert puts the local error
// stub into the slot, which answers in place of a server with the
// message. Built: every step between protocols 11 and 7.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "zqsession.h"
#include "zqstub.h"
#include "../wire/zqxdrctrl.h"

// Messages of the conversions (154 and 300 are the records' own).
#define ZQERR_MISSING_RECORD 233
#define ZQERR_UNKNOWN_DATA_TYPE 283
#define ZQERR_NO_SUCH_OPERATION 288
#define ZQERR_NO_FORM_FOR_KIND 310
#define ZQERR_EXPORT_TAG 8830

// The session's local answer: the local request, whose first word holds
// the message and which has room for the older control part the dispatcher
// writes the time-out into, and the local error's status list.
struct LocalError {
  ZQControlPartV7 request;
  ZQStatusList status;
};

// Answers with the session's local error: its status list holds one error
// with the message of the local request (none for message 0).
extern const ZQStub LocalErrorStubRow;
inline constexpr ZQClientStub LocalErrorStub = &LocalErrorStubRow;

// Puts the local error stub into the slot and the message into the local
// request of the calling thread's session; returns the local request (null
// without a current session, or when the local error cannot be made).
void *SubstituteLocalErrorStub(ZQClientStub *slot, int32_t number);

// The steps. Each finds the session as the calling thread's current one
// and returns null without one.
void *ConvertRequestV11ToV10(ZQClientStub *slot, void *request);
void *ConvertReplyV10ToV11(ZQClientStub *slot, void *reply);
void *ConvertRequestV10ToV9(ZQClientStub *slot, void *request);
void *ConvertReplyV9ToV10(ZQClientStub *slot, void *reply);
void *ConvertRequestV9ToV8(ZQClientStub *slot, void *request);
void *ConvertReplyV8ToV9(ZQClientStub *slot, void *reply);
void *ConvertRequestV8ToV7(ZQClientStub *slot, void *request);
void *ConvertReplyV7ToV8(ZQClientStub *slot, void *reply);

// The whole chain for a server of the version: the request steps down to
// it, and the reply steps up from it. A reply step that fails leaves the
// local error stub in the slot and the local request as the result; the
// reply it was given is then released with its coding. Null only without
// a current session.
void *ConvertRequestToVersion(ZQClientStub *slot, void *request, int version);
void *ConvertReplyFromVersion(ZQClientStub *slot, void *reply, int version);

// The stub whose layout a reply handed up by the chain has: the called
// one's, or the protocol-9 one's when the session's protocol-10 reply flag
// says the caller reads the reply in the older form.
ZQClientStub ReplyLayout(const ApiSession &session, ZQClientStub called);

// The session's buffer of a step's output record for a stub of the output
// version, zero-filled at its first use; null when it cannot be allocated.
enum ConversionDirection { kRequestConversion, kReplyConversion };
void *GetConversionBuffer(ApiSession &session, ZQClientStub output, ConversionDirection direction);

// Releases what a buffer's last conversion allocated (the converted control
// part's copies and the bulk transaction's converted lists at protocol 10,
// the signal types at 8) and clears it.
void ReleaseConvertedRequest(ZQClientStub output, void *buffer);
void ReleaseConvertedReply(ZQClientStub output, void *buffer);

// At the session's end: every buffer with what it holds, and the local
// error's status list.
void ReleaseConversionBuffers(ApiSession &session);

// zqcv10to9.h: what the steps between protocols 10 and 9 share with their
// tests: the client identity as a protocol-9 server reads it, the actions
// it has no form for, and the group list's password and categories.
#pragma once

#include <stdint.h>

#include "zqsession.h"
#include "zqstub.h"
#include "zqtypes.h"
#include "../wire/zqxdruser.h"

// The identity "<n>:<authentication>:<address>" cut in place to its n
// authentication bytes, the rest of the count zeros; the count stays. An
// empty identity stays empty.
void CutClientIdentity(ZQByteList *identity);

// Whether a filter, escalation or active link request of the procedure
// carries an action protocol 9 has no form for (filter and escalation
// actions above 11, active link actions above 17); false for any other
// procedure.
bool HasActionBeyondV9(uint32_t procedure, const void *request);

// The group list's request as protocol 9 reads it, in the session's buffer
// of the stub to: the password at most 30 characters, scrambled with the
// operation time of the control part (the empty text without one); one
// the call protected is recovered first. Puts to into the slot; the local
// error stub with 154, or with the recovery's message when it fails.
void *ScrambleGroupListPassword(ApiSession &session, ZQClientStub *slot, ZQClientStub to,
                                const ZQGetListGroupRequestV10 *in);
// Releases the scrambled password of such a request.
void ReleaseGroupListRequestV9(void *buffer);
// Protocol 9 sends no group category: the group of id 7 gets 1, every
// other 0.
void SetGroupCategories(ZQGroupInfoList *groups);

// Releases what a protocol-9 request buffer's last conversion allocated
// (the views request's form name, the group list's password); the buffer
// is cleared by the caller.
void ReleaseConvertedRequestV9(ZQClientStub output, void *buffer);

// zqcv10to9vui.h: several views of a form asked of a protocol 8 or 9
// server (zqcv10to9vui.cpp): the older request, and the reply kept to the
// views asked.
#pragma once

#include "zqsession.h"
#include "zqstub.h"
#include "../wire/zqxdrvui.h"

// Several views as the older servers are asked: the form as the one object
// name, the caller's mask (with the ids when particular views are asked)
// and time, in the session's buffer of the stub to; puts to into the slot.
// The local error stub with 154 when memory runs out.
void *AskViewsByForm(ApiSession &session, ZQClientStub *slot, ZQClientStub to,
                     const ZQGetMultipleVUIsRequestV10 *in);
// Releases the form name of such a request.
void ReleaseViewsRequestV9(void *buffer);
// Keeps one entry per asked id in every list the reply holds, in the order
// asked (an id the reply lacks: not existing, empty members); nothing
// changes when no id was asked. 0, or 154 with the reply unchanged.
int NarrowViewsToAsked(const ZQInternalIdList &asked, ZQGetMultipleVUIsResultV8 *reply);

// zqstubsession.h: the client stubs of the session-level procedures,
// cancel (81), signal (100) and the form-cache check (94), one per protocol
// version 7 to 11. Their records are in ../wire/zqxdrsession.h.
#pragma once

#include <rpc/rpc.h>

#include "../wire/zqxdrsession.h"

void *CallCancelV7(void *request, CLIENT *client);
void *CallCancelV8(void *request, CLIENT *client);
void *CallCancelV9(void *request, CLIENT *client);
void *CallCancelV10(void *request, CLIENT *client);
void *CallCancelV11(void *request, CLIENT *client);
void *CallSignalV7(void *request, CLIENT *client);
void *CallSignalV8(void *request, CLIENT *client);
void *CallSignalV9(void *request, CLIENT *client);
void *CallSignalV10(void *request, CLIENT *client);
void *CallSignalV11(void *request, CLIENT *client);
void *CallValidateFormCacheV7(void *request, CLIENT *client);
void *CallValidateFormCacheV8(void *request, CLIENT *client);
void *CallValidateFormCacheV9(void *request, CLIENT *client);
void *CallValidateFormCacheV10(void *request, CLIENT *client);
void *CallValidateFormCacheV11(void *request, CLIENT *client);

// The field values of the entry calls (see zqentrycall.h).
#include "zqentrycall.h"

#include "zqattach.h"
#include "zqbulk.h"
#include "zqcopy.h"
#include "zqheap.h"
#include "zqlogin.h"
#include "zqprotectfields.h"
#include "zqstatus.h"

int MakeWireFieldValues(const ApiSession &session, const ZQControlStruct *control,
                        const ZQFieldValueList *values, ZQFieldValueList *wire,
                        ZQStatusList *status) {
  *wire = {};
  if (!values || !values->numItems) return ZQRETURN_OK;
  wire->items = static_cast<ZQFieldValueStruct *>(ZQCalloc(values->numItems, sizeof(ZQFieldValueStruct)));
  if (!wire->items) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  for (uint32_t i = 0; i < values->numItems; ++i) {
    int32_t rc = CopyZQFieldValueStruct(&wire->items[i], &values->items[i]);
    if (rc != ZQCOPY_OK) return AddStatus(status, ZQRETURN_ERROR, rc, nullptr);
    wire->numItems = i + 1;
  }
  if (int rc = LoadAttachmentsOfFieldValues(wire, status); rc >= ZQRETURN_ERROR) return rc;
  bool known = false;
  int version = GetServerProtocolVersion(session, control, &known);
  return EncodePasswordFieldValues(wire, version, status);
}

bool QueuedInBulk(ApiCall &call, uint32_t callType, ZQClientStub stub, void *request, int *result) {
  if (!BulkTransactionOpen(call.session())) return false;
  if (QueueBulkEntryCall(call.session(), callType, stub->requestCoder, request) != 0)
    *result = AddStatus(call.status(), ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  return true;
}

// The workflow connect of protocol-7 replies (see zqcv8flow.h).
#include "zqcv8flow.h"

#include "zqconvert.h"
#include "zqcvnames.h"
#include "zqheap.h"
#include "zqstatus.h"
#include "../wire/zqxdraction.h"

int ConvertWorkflowConnectV7ToV8(ZQWorkflowConnectStruct *connect) {
  if (!connect) return ZQERR_MISSING_RECORD;
  if (connect->type == 0) return 0;
  if (connect->type != ZQWORKFLOW_CONN_SCHEMA_LIST) return ZQERR_NO_FORM_FOR_KIND;
  if (!connect->u.schemaList) return 0;
  auto *texts = static_cast<ZQCountedTextList *>(ZQCalloc(1, sizeof(ZQCountedTextList)));
  if (!texts) return ZQERR_NO_MEMORY;
  if (int rc = ConvertZQAccessNameListToTexts(reinterpret_cast<ZQAccessNameList *>(connect->u.schemaList), texts)) {
    ZQFree(texts);
    return rc;
  }
  ZQWorkflowConnectStruct old = *connect;
  connect->u.schemaList = reinterpret_cast<ZQNameList *>(texts);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQWorkflowConnectStructV7), reinterpret_cast<char *>(&old));
  return 0;
}

// The calls the library does not do yet: each answers error 9950 and
// touches none of its arguments.
#include "xmltree.h"
#include "zqxmlutil.h"

namespace {

int NotSupported(ZQStatusList *status) {
  return AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_NOT_SUPPORTED);
}

}  // namespace

ZQXMLUTIL_API int GetFilterFromXML(ZQXMLParsedStream *, const char *, char *, uint32_t *, ZQWorkflowConnectStruct *, uint32_t *, uint32_t *, ZQQualifierStruct *, ZQFilterActionList *, ZQFilterActionList *, char **, ZQTimestamp *, char *, char *, char **, ZQPropList *, uint32_t *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int GetActiveLinkFromXML(ZQXMLParsedStream *, const char *, char *, uint32_t *, ZQWorkflowConnectStruct *, ZQInternalIdList *, uint32_t *, ZQInternalId *, ZQInternalId *, uint32_t *, ZQQualifierStruct *, ZQActiveLinkActionList *, ZQActiveLinkActionList *, char **, ZQTimestamp *, char *, char *, char **, ZQPropList *, char *, uint32_t *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int GetEscalationFromXML(ZQXMLParsedStream *, const char *, char *, int32_t *, ZQWorkflowConnectStruct *, uint32_t *, ZQQualifierStruct *, ZQFilterActionList *, ZQFilterActionList *, char **, ZQTimestamp *, char *, char *, char **, ZQPropList *, uint32_t *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int GetContainerFromXML(ZQXMLParsedStream *, const char *, char *, ZQPermissionList *, ZQInternalIdList *, ZQContainerOwnerObjList *, char **, char **, uint32_t *, ZQReferenceList *, char **, ZQTimestamp *, char *, char *, char **, ZQPropList *, uint32_t *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int GetDSOMappingFromXML(ZQXMLParsedStream *, const char *, char *, char *, char *, char *, char *, uint32_t *, uint32_t *, uint32_t *, uint32_t *, uint32_t *, uint32_t *, uint32_t *, uint32_t *, uint32_t *, ZQPropList *, ZQQualifierStruct *, char **, ZQTimestamp *, char *, char *, char **, ZQPropList *, char *, uint32_t *, uint32_t *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int GetDSOPoolFromXML(ZQXMLParsedStream *, const char *, char *, uint32_t *, uint32_t *, uint32_t *, char *, char **, ZQTimestamp *, char *, char *, char **, ZQPropList *, uint32_t *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int SetFilterToXML(ZQXMLOutputDoc *, uint32_t, const char *, const char *, uint32_t, const ZQWorkflowConnectStruct *, uint32_t, uint32_t, const ZQQualifierStruct *, const ZQFilterActionList *, const ZQFilterActionList *, const char *, ZQTimestamp, const char *, const char *, const char *, const ZQPropList *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int SetActiveLinkToXML(ZQXMLOutputDoc *, uint32_t, const char *, const char *, uint32_t, const ZQWorkflowConnectStruct *, const ZQInternalIdList *, uint32_t, ZQInternalId, ZQInternalId, uint32_t, const ZQQualifierStruct *, const ZQActiveLinkActionList *, const ZQActiveLinkActionList *, const char *, ZQTimestamp, const char *, const char *, const char *, const ZQPropList *, uint32_t, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int SetEscalationToXML(ZQXMLOutputDoc *, uint32_t, const char *, const char *, int32_t, const ZQWorkflowConnectStruct *, uint32_t, const ZQQualifierStruct *, const ZQFilterActionList *, const ZQFilterActionList *, const char *, ZQTimestamp, const char *, const char *, const char *, const ZQPropList *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int SetContainerToXML(ZQXMLOutputDoc *, uint32_t, const char *, const char *, const ZQPermissionList *, const ZQInternalIdList *, const ZQContainerOwnerObjList *, const char *, const char *, uint32_t, const ZQReferenceList *, const char *, ZQTimestamp, const char *, const char *, const char *, const ZQPropList *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int SetDSOMappingToXML(ZQXMLOutputDoc *, uint32_t, const char *, const char *, const char *, const char *, const char *, const char *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, const ZQPropList *, const ZQQualifierStruct *, const char *, ZQTimestamp, const char *, const char *, const char *, const ZQPropList *, uint32_t, uint32_t, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int SetDSOPoolToXML(ZQXMLOutputDoc *, uint32_t, const char *, const char *, uint32_t, uint32_t, uint32_t, const char *, const char *, ZQTimestamp, const char *, const char *, const char *, const ZQPropList *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int GetComplexEntryCreateFromXML(ZQXMLParsedStream *, ZQFieldValueListList *, uint32_t, uint32_t *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int GetLockBlockFromXML(ZQXMLParsedStream *, char **, uint32_t *, ZQStructItemList *, uint32_t *, ZQStatusList *status) { return NotSupported(status); }

ZQXMLUTIL_API int GetSchemaDataFromXML(ZQXMLParsedStream *, const char *, ZQInternalIdList *, ZQEntryIdListList *, ZQFieldValueListList *, uint32_t *, ZQStatusList *status) { return NotSupported(status); }

/*
 * zqxml.h: the XML calls of zqapi63. The API does none of the XML work: every
 * call below forwards to the optional library zqxmlutil63.dll, loaded from
 * the folder of zqapi63.dll (or of the program) at the first XML call. Without
 * the library, or with one that lacks a function, every call fails with
 * error 8953 and the Free calls do nothing. The document format is the
 * library's (xmlutil/zqxmlutil.h describes it). In a recording session the
 * calls (all but the Free calls) write their commands and result blocks as
 * the other calls do; a document's text and the secrets it carries are
 * never written.
 *
 * Arguments: the control record first, the caller's status list last, and
 * between them what the library takes. Parser calls need a session (they
 * keep one parser per session); the other calls do not look at the control
 * record. A reading call takes a parsed document and the name of the object
 * to read, then the object's parts out, as its create call takes them; a
 * writing call takes the document written to, whether to write a header and
 * footer around the object (ZQXML_WITH_HEADER), the name of an application
 * block to put it in (null: none) and the object's parts. A push call writes
 * an entry call's arguments and results as a document; its pull call reads
 * them back.
 *
 * The entry calls that take and give XML texts (ZQXMLCreateEntry and its
 * kin) go to the server; they do not need the library.
 */
#ifndef ZQXML_H
#define ZQXML_H

#include "zqactns.h"
#include "zqdefs.h"
#include "zqqual.h"
#include "zqtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ZQERR_NO_XML_LIBRARY 8953

/* Where a document comes from or goes to. Documents are not fetched from
 * addresses: a document is a text in memory or a file. */
#define ZQXML_DOC_CHAR_STRING 1
#define ZQXML_DOC_FILE_NAME 2

/* FreeZQXMLInputDoc releases the text (or file name) with ZQFree. */
typedef struct ZQXMLInputDoc {
  uint32_t docType; /* ZQXML_DOC_... */
  union {
    char *charBuffer; /* the document's text */
    char *fileName;
  } u;
} ZQXMLInputDoc;

/* A written document. As a text, charBuffer grows with every writing call
 * (the library allocates it on the API's heap; null at first); as a file,
 * every writing call appends to it. */
typedef struct ZQXMLOutputDoc {
  uint32_t docType;
  union {
    char *charBuffer;
    char *fileName;
  } u;
} ZQXMLOutputDoc;

/* A parsed document, owned by the library: release it with
 * FreeZQXMLParsedStream. */
typedef struct ZQXMLParsedStream {
  void *document;
} ZQXMLParsedStream;

/* The library's parser; one per API session, made by the first parser
 * call and released by ZQTermination. */
typedef struct ZQXMLParser *ZQXMLParserHandle;

/* The flags word of the writing calls. */
#define ZQXML_WITH_HEADER 1 /* write header and footer around the object */

/* Object kinds in ZQStructItemList items of the parser calls. */
#define ZQXML_OBJECT_SCHEMA 1
#define ZQXML_OBJECT_FILTER 2
#define ZQXML_OBJECT_ACTIVE_LINK 3
#define ZQXML_OBJECT_CHAR_MENU 5
#define ZQXML_OBJECT_ESCALATION 6
#define ZQXML_OBJECT_CONTAINER 8
#define ZQXML_OBJECT_VUI 20
#define ZQXML_OBJECT_FIELD 21
#define ZQXML_OBJECT_ENTRY_CALL 30

/* Parser calls (a session's parser). */
int ZQGetListXMLObjects(ZQControlStruct *control, ZQXMLInputDoc *doc, ZQStructItemList *objects,
                        ZQNameList *appBlockNames, char *docName, uint32_t *docVersion,
                        ZQStatusList *status);
int ZQParseXMLDocument(ZQControlStruct *control, ZQXMLInputDoc *doc, ZQStructItemList *wanted,
                       const char *appBlockName, ZQXMLParsedStream *stream,
                       ZQStructItemList *parsedObjects, ZQStatusList *status);

/* Reading calls. */
int ZQGetSchemaFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream, const char *objectName,
                       char *name, ZQCompoundSchema *compoundSchema, ZQSchemaLinkList *linkList,
                       ZQPermissionList *groupList, ZQInternalIdList *subAdminGroups,
                       ZQEntryListFieldList *listFields, ZQSortList *sortList,
                       ZQIndexList *indexList, ZQArchiveInfoStruct *archiveInfo, char *defaultVui,
                       char **helpText, ZQTimestamp *timestamp, char *owner, char *lastChanged,
                       char **changeDiary, ZQPropList *objProps, ZQFieldInfoList *fields,
                       ZQVuiInfoList *vuis, char *appOwner, char *appBlockName,
                       uint32_t *docVersion, ZQStatusList *status);
int ZQGetFilterFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream, const char *objectName,
                       char *name, uint32_t *order, ZQWorkflowConnectStruct *schemas,
                       uint32_t *opSet, uint32_t *enable, ZQQualifierStruct *query,
                       ZQFilterActionList *actions, ZQFilterActionList *elseActions,
                       char **helpText, ZQTimestamp *timestamp, char *owner, char *lastChanged,
                       char **changeDiary, ZQPropList *objProps, uint32_t *docVersion,
                       ZQStatusList *status);
int ZQGetActiveLinkFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                           const char *objectName, char *name, uint32_t *order,
                           ZQWorkflowConnectStruct *schemas, ZQInternalIdList *groups,
                           uint32_t *executeMask, ZQInternalId *controlField,
                           ZQInternalId *focusField, uint32_t *enable, ZQQualifierStruct *query,
                           ZQActiveLinkActionList *actions, ZQActiveLinkActionList *elseActions,
                           char **helpText, ZQTimestamp *timestamp, char *owner, char *lastChanged,
                           char **changeDiary, ZQPropList *objProps, char *appBlockName,
                           uint32_t *docVersion, ZQStatusList *status);
int ZQGetEscalationFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                           const char *objectName, char *name, int32_t *escalationInterval,
                           ZQWorkflowConnectStruct *schemas, uint32_t *enable,
                           ZQQualifierStruct *query, ZQFilterActionList *actions,
                           ZQFilterActionList *elseActions, char **helpText, ZQTimestamp *timestamp,
                           char *owner, char *lastChanged, char **changeDiary, ZQPropList *objProps,
                           uint32_t *docVersion, ZQStatusList *status);
int ZQGetContainerFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                          const char *objectName, char *name, ZQPermissionList *groups,
                          ZQInternalIdList *subAdminGroups, ZQContainerOwnerObjList *ownerObjects,
                          char **label, char **description, uint32_t *type,
                          ZQReferenceList *references, char **helpText, ZQTimestamp *timestamp,
                          char *owner, char *lastChanged, char **changeDiary, ZQPropList *objProps,
                          uint32_t *docVersion, ZQStatusList *status);
int ZQGetMenuFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream, const char *objectName,
                     char *name, uint32_t *refreshCode, ZQCharMenuStruct *menu, char **helpText,
                     ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
                     ZQPropList *objProps, uint32_t *docVersion, ZQStatusList *status);
int ZQGetVUIFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream, const char *objectName,
                    const char *schemaName, ZQVuiInfoStruct *vui, ZQTimestamp *timestamp,
                    char *appBlockName, uint32_t *docVersion, ZQStatusList *status);
int ZQGetDSOMappingFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                           const char *objectName, char *name, char *fromSchema, char *fromServer,
                           char *toSchema, char *toServer, uint32_t *enabled, uint32_t *updateCode,
                           uint32_t *transferMode, uint32_t *mapType, uint32_t *rtnMapType,
                           uint32_t *defaultMap, uint32_t *duplicateAction, uint32_t *patternMatch,
                           uint32_t *requiredFields, ZQPropList *mapping,
                           ZQQualifierStruct *matchQual, char **helpText, ZQTimestamp *timestamp,
                           char *owner, char *lastChanged, char **changeDiary, ZQPropList *objProps,
                           char *appBlockName, uint32_t *docVersion, uint32_t *reserved,
                           ZQStatusList *status);
int ZQGetDSOPoolFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream, const char *objectName,
                        char *name, uint32_t *enabled, uint32_t *defaultPool, uint32_t *threadCount,
                        char *connection, char **helpText, ZQTimestamp *timestamp, char *owner,
                        char *lastChanged, char **changeDiary, ZQPropList *objProps,
                        uint32_t *docVersion, ZQStatusList *status);
int ZQGetFieldFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream, const char *objectName,
                      const char *schemaName, ZQInternalId *fieldId, char *fieldName,
                      ZQFieldMappingStruct *fieldMap, uint32_t *dataType, uint32_t *option,
                      uint32_t *createMode, ZQValueStruct *defaultValue,
                      ZQPermissionList *permissions, ZQFieldLimitStruct *limit,
                      ZQDisplayInstanceList *displays, char **helpText, ZQTimestamp *timestamp,
                      char *owner, char *lastChanged, char **changeDiary, ZQStatusList *status);

/* Writing calls: the header (the XML declaration and the document's root
 * element) and the footer (its end) around any number of objects. */
int ZQSetDocHeaderToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, ZQStatusList *status);
int ZQSetDocFooterToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, ZQStatusList *status);
int ZQSetSchemaToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                     const char *appBlockName, const char *name,
                     const ZQCompoundSchema *compoundSchema, const ZQSchemaLinkList *linkList,
                     const ZQPermissionList *groupList, const ZQInternalIdList *subAdminGroups,
                     const ZQEntryListFieldList *listFields, const ZQSortList *sortList,
                     const ZQIndexList *indexList, const ZQArchiveInfoStruct *archiveInfo,
                     const char *defaultVui, const char *helpText, ZQTimestamp timestamp,
                     const char *owner, const char *lastChanged, const char *changeDiary,
                     const ZQPropList *objProps, const ZQFieldInfoList *fields,
                     const ZQVuiInfoList *vuis, const char *appOwner, uint32_t docVersion,
                     ZQStatusList *status);
int ZQSetFilterToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                     const char *appBlockName, const char *name, uint32_t order,
                     const ZQWorkflowConnectStruct *schemas, uint32_t opSet, uint32_t enable,
                     const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                     const ZQFilterActionList *elseActions, const char *helpText,
                     ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                     const char *changeDiary, const ZQPropList *objProps, ZQStatusList *status);
int ZQSetActiveLinkToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                         const char *appBlockName, const char *name, uint32_t order,
                         const ZQWorkflowConnectStruct *schemas, const ZQInternalIdList *groups,
                         uint32_t executeMask, ZQInternalId controlField, ZQInternalId focusField,
                         uint32_t enable, const ZQQualifierStruct *query,
                         const ZQActiveLinkActionList *actions,
                         const ZQActiveLinkActionList *elseActions, const char *helpText,
                         ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                         const char *changeDiary, const ZQPropList *objProps, uint32_t docVersion,
                         ZQStatusList *status);
int ZQSetEscalationToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                         const char *appBlockName, const char *name, int32_t escalationInterval,
                         const ZQWorkflowConnectStruct *schemas, uint32_t enable,
                         const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                         const ZQFilterActionList *elseActions, const char *helpText,
                         ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                         const char *changeDiary, const ZQPropList *objProps, ZQStatusList *status);
int ZQSetContainerToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                        const char *appBlockName, const char *name, const ZQPermissionList *groups,
                        const ZQInternalIdList *subAdminGroups,
                        const ZQContainerOwnerObjList *ownerObjects, const char *label,
                        const char *description, uint32_t type, const ZQReferenceList *references,
                        const char *helpText, ZQTimestamp timestamp, const char *owner,
                        const char *lastChanged, const char *changeDiary,
                        const ZQPropList *objProps, ZQStatusList *status);
int ZQSetMenuToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                   const char *appBlockName, const char *name, uint32_t refreshCode,
                   const ZQCharMenuStruct *menu, const char *helpText, ZQTimestamp timestamp,
                   const char *owner, const char *lastChanged, const char *changeDiary,
                   const ZQPropList *objProps, ZQStatusList *status);
int ZQSetVUIToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                  const char *appBlockName, const char *schemaName, const ZQVuiInfoStruct *vui,
                  ZQTimestamp timestamp, uint32_t docVersion, ZQStatusList *status);
int ZQSetDSOMappingToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                         const char *appBlockName, const char *name, const char *fromSchema,
                         const char *fromServer, const char *toSchema, const char *toServer,
                         uint32_t enabled, uint32_t updateCode, uint32_t transferMode,
                         uint32_t mapType, uint32_t rtnMapType, uint32_t defaultMap,
                         uint32_t duplicateAction, uint32_t patternMatch, uint32_t requiredFields,
                         const ZQPropList *mapping, const ZQQualifierStruct *matchQual,
                         const char *helpText, ZQTimestamp timestamp, const char *owner,
                         const char *lastChanged, const char *changeDiary,
                         const ZQPropList *objProps, uint32_t docVersion, uint32_t reserved,
                         ZQStatusList *status);
int ZQSetDSOPoolToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                      const char *appBlockName, const char *name, uint32_t enabled,
                      uint32_t defaultPool, uint32_t threadCount, const char *connection,
                      const char *helpText, ZQTimestamp timestamp, const char *owner,
                      const char *lastChanged, const char *changeDiary, const ZQPropList *objProps,
                      ZQStatusList *status);
int ZQSetFieldToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                    const char *appBlockName, const char *schemaName, ZQInternalId fieldId,
                    const char *fieldName, const ZQFieldMappingStruct *fieldMap, uint32_t dataType,
                    uint32_t option, uint32_t createMode, const ZQValueStruct *defaultValue,
                    const ZQPermissionList *permissions, const ZQFieldLimitStruct *limit,
                    const ZQDisplayInstanceList *displays, const char *helpText, const char *owner,
                    const char *changeDiary, uint32_t docVersion, ZQStatusList *status);

/* By ordinal only. */
int ZQGetComplexEntryCreateFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                                   ZQFieldValueListList *entries, uint32_t *docVersion,
                                   ZQStatusList *status);
int ZQGetLockBlockFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream, char **lockKey,
                          uint32_t *lockType, ZQStructItemList *objects, uint32_t *docVersion,
                          ZQStatusList *status);
int ZQGetSchemaDataFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                           const char *schemaName, ZQInternalIdList *fieldIds,
                           ZQEntryIdListList *entryIds, ZQFieldValueListList *entries,
                           uint32_t *docVersion, ZQStatusList *status);

/* Entry calls as documents: push writes, pull reads back. A pull of a
 * multiple-entry document gives no exist list: an entry that did not exist
 * has an empty value list. */
int ZQPushGetEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                        const char *appBlockName, const char *schema, const ZQEntryIdList *entryId,
                        const ZQInternalIdList *fieldIds, const ZQFieldValueList *fieldValues,
                        const ZQStatusList *callStatus, ZQStatusList *status);
int ZQPullGetEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                          ZQEntryIdList *entryId, ZQInternalIdList *fieldIds,
                          ZQFieldValueList *fieldValues, ZQStatusList *callStatus,
                          ZQStatusList *status);
int ZQPushCreateEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                           const char *appBlockName, const char *schema,
                           const ZQFieldValueList *fieldValues, const char *entryId,
                           const ZQStatusList *callStatus, ZQStatusList *status);
int ZQPullCreateEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                             ZQFieldValueList *fieldValues, char *entryId, ZQStatusList *callStatus,
                             ZQStatusList *status);
int ZQPushSetEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                        const char *appBlockName, const char *schema, const ZQEntryIdList *entryId,
                        const ZQFieldValueList *fieldValues, ZQTimestamp timestamp, uint32_t option,
                        const ZQStatusList *callStatus, ZQStatusList *status);
int ZQPullSetEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                          ZQEntryIdList *entryId, ZQFieldValueList *fieldValues,
                          ZQTimestamp *timestamp, uint32_t *option, ZQStatusList *callStatus,
                          ZQStatusList *status);
int ZQPushDeleteEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                           const char *appBlockName, const char *schema,
                           const ZQEntryIdList *entryId, uint32_t option,
                           const ZQStatusList *callStatus, ZQStatusList *status);
int ZQPullDeleteEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                             ZQEntryIdList *entryId, uint32_t *option, ZQStatusList *callStatus,
                             ZQStatusList *status);
int ZQPushMergeEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                          const char *appBlockName, const char *schema,
                          const ZQFieldValueList *fieldValues, uint32_t mergeType,
                          const char *entryId, const ZQStatusList *callStatus,
                          ZQStatusList *status);
int ZQPullMergeEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                            ZQFieldValueList *fieldValues, uint32_t *mergeType, char *entryId,
                            ZQStatusList *callStatus, ZQStatusList *status);
int ZQPushGetEntryBlobToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                            const char *appBlockName, const char *schema,
                            const ZQEntryIdList *entryId, ZQInternalId fieldId,
                            const ZQLocStruct *loc, const ZQStatusList *callStatus,
                            ZQStatusList *status);
int ZQPullGetEntryBlobFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                              ZQEntryIdList *entryId, ZQInternalId *fieldId, ZQLocStruct *loc,
                              ZQStatusList *callStatus, ZQStatusList *status);
int ZQPushGetListEntryWithFieldsToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                      const char *appBlockName, const char *schema,
                                      const ZQQualifierStruct *qualifier,
                                      const ZQEntryListFieldList *fields,
                                      const ZQSortList *sortList, uint32_t firstRetrieve,
                                      uint32_t maxRetrieve,
                                      const ZQEntryListFieldValueList *entries, uint32_t numMatches,
                                      const ZQStatusList *callStatus, ZQStatusList *status);
int ZQPullGetListEntryWithFieldsFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                                        ZQQualifierStruct *qualifier, ZQEntryListFieldList *fields,
                                        ZQSortList *sortList, uint32_t *firstRetrieve,
                                        uint32_t *maxRetrieve, ZQEntryListFieldValueList *entries,
                                        uint32_t *numMatches, ZQStatusList *callStatus,
                                        ZQStatusList *status);
int ZQPushGetMultipleEntriesToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                  const char *appBlockName, const char *schema,
                                  const ZQEntryIdListList *entryIds,
                                  const ZQInternalIdList *fieldIds, const ZQBooleanList *existList,
                                  const ZQFieldValueListList *entries,
                                  const ZQStatusList *callStatus, ZQStatusList *status);
int ZQPullGetMultipleEntriesFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                                    ZQEntryIdListList *entryIds, ZQInternalIdList *fieldIds,
                                    ZQFieldValueListList *entries, ZQStatusList *callStatus,
                                    ZQStatusList *status);
int ZQPushGetListEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                            const char *appBlockName, const char *schema,
                            const ZQQualifierStruct *qualifier, const ZQEntryListFieldList *fields,
                            const ZQSortList *sortList, uint32_t firstRetrieve,
                            uint32_t maxRetrieve, const ZQEntryListList *entries,
                            uint32_t numMatches, const ZQStatusList *callStatus,
                            ZQStatusList *status);
int ZQPullGetListEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                              ZQQualifierStruct *qualifier, ZQEntryListFieldList *fields,
                              ZQSortList *sortList, uint32_t *firstRetrieve, uint32_t *maxRetrieve,
                              ZQEntryListList *entries, uint32_t *numMatches,
                              ZQStatusList *callStatus, ZQStatusList *status);

/* Free calls: null does nothing; freeStruct as in the API's Free calls. */
void FreeZQXMLParsedStream(ZQXMLParsedStream *stream, ZQBoolean freeStruct);
void FreeZQXMLParserHandle(ZQXMLParserHandle *parser, ZQBoolean freeStruct);
void FreeZQXMLInputDoc(ZQXMLInputDoc *doc, ZQBoolean freeStruct);
void FreeZQXMLOutputDoc(ZQXMLOutputDoc *doc, ZQBoolean freeStruct);

/* Entry calls whose input and output are XML texts, sent to the server
 * unchanged. The output document (optional; release it with ZQFree) has its
 * declaration's encoding rewritten to the client's code set. While a bulk
 * transaction is open, create, set and delete are queued. */
int ZQXMLCreateEntry(ZQControlStruct *control, const char *text1, const char *text2,
                     const char *text3, const char *text4, char **outputDoc, ZQStatusList *status);
int ZQXMLSetEntry(ZQControlStruct *control, const char *text1, const char *text2, const char *text3,
                  const char *text4, const char *text5, const char *text6, char **outputDoc,
                  ZQStatusList *status);
int ZQXMLGetEntry(ZQControlStruct *control, const char *text1, const char *text2, const char *text3,
                  const char *text4, char **outputDoc, ZQStatusList *status);
int ZQXMLDeleteEntry(ZQControlStruct *control, const char *text1, const char *text2,
                     const char *text3, const char *text4, const char *text5, ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQXML_H */

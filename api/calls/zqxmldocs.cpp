// The XML calls of entry documents: the entry data a document gives for
// import (complex entry creation, lock blocks, form data) and the push and
// pull of every entry call (see zqxmlcall.h for their forms and
// recording). A push records the call's arguments and results it writes;
// a pull records the document and prints what it read back.
#include "zqxmlcall.h"
#include "../support/zqcmdlog.h"
#include "../support/zqrecxml.h"
#include "../support/zqresprint.h"

using xmlcall::WritingCall;

namespace {

// What every pull prints first and last: the form, and the call's status
// list read back.
void PrintSchema(const char *schema) {
  if (schema) PrintText("Schema:", schema);
}

// A list a push writes whole but the command file counts only.
template <typename List>
void RecordCount(const List *list) {
  RecordNumber(list ? list->numItems : 0);
}

// Both entry queries: their arguments and results around the entries.
template <typename Entries>
void RecordQuery(const ZQQualifierStruct *qualifier, const ZQEntryListFieldList *fields, const ZQSortList *sortList,
                 uint32_t firstRetrieve, uint32_t maxRetrieve, const Entries *entries, uint32_t numMatches,
                 const ZQStatusList *callStatus) {
  RecordOptional(qualifier, RecordZQQualifierStruct);
  RecordOptional(fields, RecordZQEntryListFieldList);
  RecordOptional(sortList, RecordZQSortList);
  PrintToCommandLog("%u\n%u\n", firstRetrieve, maxRetrieve);
  RecordCount(entries);
  RecordNumber(numMatches);
  RecordXMLCallStatus(callStatus);
}

template <typename PrintEntries>
void PrintQuery(const char *schema, const ZQQualifierStruct *qualifier, const ZQEntryListFieldList *fields,
                const ZQSortList *sortList, const uint32_t *firstRetrieve, const uint32_t *maxRetrieve,
                PrintEntries printEntries, const uint32_t *numMatches, const ZQStatusList *callStatus) {
  PrintSchema(schema);
  if (qualifier) PrintZQQualifierStruct("", qualifier);
  if (fields) PrintZQEntryListFieldList("", fields);
  if (sortList) PrintZQSortList("", sortList);
  PrintOptionalInteger("First Retrieve:", firstRetrieve);
  PrintOptionalInteger("Max Retrieve:", maxRetrieve);
  printEntries();
  PrintOptionalInteger("Number of Matches:", numMatches);
  PrintXMLCallStatus(callStatus);
}

}  // namespace

extern "C" int ZQGetComplexEntryCreateFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                                              ZQFieldValueListList *entries, uint32_t *docVersion,
                                              ZQStatusList *status) {
  return WritingCall(
      kXMLGetComplexEntryCreateFromXML, control,
      [&] { RecordXMLReadingCall(RecordedCall::kXMLGetComplexEntryCreate, nullptr, stream); },
      [&] {
        if (entries) PrintZQFieldValueListList(entries);
      },
      status, stream, entries, uint32_t{0}, docVersion);
}

extern "C" int ZQGetLockBlockFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream, char **lockKey,
                                     uint32_t *lockType, ZQStructItemList *objects,
                                     uint32_t *docVersion, ZQStatusList *status) {
  return WritingCall(
      kXMLGetLockBlockFromXML, control,
      [&] { RecordXMLReadingCall(RecordedCall::kXMLGetLockBlock, nullptr, stream); },
      [&] {
        // The key unlocks the objects: never shown.
        if (lockKey) PrintText("Lock Key:", kMaskedText);
        PrintOptionalInteger("Lock Type:", lockType);
        PrintXMLObjectList(objects);
      },
      status, stream, lockKey, lockType, objects, docVersion);
}

extern "C" int ZQGetSchemaDataFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                                      const char *schemaName, ZQInternalIdList *fieldIds,
                                      ZQEntryIdListList *entryIds, ZQFieldValueListList *entries,
                                      uint32_t *docVersion, ZQStatusList *status) {
  return WritingCall(
      kXMLGetSchemaDataFromXML, control,
      [&] { RecordXMLReadingCall(RecordedCall::kXMLGetSchemaData, schemaName, stream); },
      [&] {
        if (fieldIds) PrintZQInternalIdList("Field Id List:", "   ", fieldIds);
        if (entryIds) {
          PrintToResultLog("Entry Id List List: %u items\n", entryIds->numItems);
          for (uint32_t i = 0; i < entryIds->numItems; i++) PrintXMLEntryId(&entryIds->items[i]);
        }
        if (entries) PrintZQFieldValueListList(entries);
      },
      status, stream, schemaName, fieldIds, entryIds, entries, docVersion);
}

extern "C" int ZQPushGetEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                   const char *appBlockName, const char *schema,
                                   const ZQEntryIdList *entryId, const ZQInternalIdList *fieldIds,
                                   const ZQFieldValueList *fieldValues,
                                   const ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(
      kXMLPushGetEntryToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLPushGetEntry, schema, doc, flags, appBlockName);
        RecordZQEntryIdList(entryId);
        RecordOptional(fieldIds, RecordZQInternalIdList);
        RecordOptional(fieldValues, RecordZQFieldValueList);
        RecordXMLCallStatus(callStatus);
      },
      nullptr, status, doc, flags, appBlockName, schema, entryId, fieldIds, fieldValues, callStatus);
}

extern "C" int ZQPullGetEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                                     ZQEntryIdList *entryId, ZQInternalIdList *fieldIds,
                                     ZQFieldValueList *fieldValues, ZQStatusList *callStatus,
                                     ZQStatusList *status) {
  return WritingCall(
      kXMLPullGetEntryFromXML, control, [&] { RecordXMLInputCall(RecordedCall::kXMLPullGetEntry, doc); },
      [&] {
        PrintSchema(schema);
        PrintXMLEntryId(entryId);
        if (fieldIds) PrintZQInternalIdList("Field Id List:", "   ", fieldIds);
        if (fieldValues) PrintZQFieldValueList("", fieldValues);
        PrintXMLCallStatus(callStatus);
      },
      status, doc, schema, entryId, fieldIds, fieldValues, callStatus);
}

extern "C" int ZQPushCreateEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                      const char *appBlockName, const char *schema,
                                      const ZQFieldValueList *fieldValues, const char *entryId,
                                      const ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(
      kXMLPushCreateEntryToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLPushCreateEntry, schema, doc, flags, appBlockName);
        RecordOptional(fieldValues, RecordZQFieldValueList);
        RecordOptionalText(entryId);
        RecordXMLCallStatus(callStatus);
      },
      nullptr, status, doc, flags, appBlockName, schema, fieldValues, entryId, callStatus);
}

extern "C" int ZQPullCreateEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                                        ZQFieldValueList *fieldValues, char *entryId,
                                        ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(
      kXMLPullCreateEntryFromXML, control, [&] { RecordXMLInputCall(RecordedCall::kXMLPullCreateEntry, doc); },
      [&] {
        PrintSchema(schema);
        if (fieldValues) PrintZQFieldValueList("", fieldValues);
        PrintEntryIdOutput("Entry Id:", entryId);
        PrintXMLCallStatus(callStatus);
      },
      status, doc, schema, fieldValues, entryId, callStatus);
}

extern "C" int ZQPushSetEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                   const char *appBlockName, const char *schema,
                                   const ZQEntryIdList *entryId,
                                   const ZQFieldValueList *fieldValues, ZQTimestamp timestamp,
                                   uint32_t option, const ZQStatusList *callStatus,
                                   ZQStatusList *status) {
  return WritingCall(
      kXMLPushSetEntryToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLPushSetEntry, schema, doc, flags, appBlockName);
        RecordZQEntryIdList(entryId);
        RecordOptional(fieldValues, RecordZQFieldValueList);
        RecordSigned(timestamp);
        RecordNumber(option);
        RecordXMLCallStatus(callStatus);
      },
      nullptr, status, doc, flags, appBlockName, schema, entryId, fieldValues, timestamp, option, callStatus);
}

extern "C" int ZQPullSetEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                                     ZQEntryIdList *entryId, ZQFieldValueList *fieldValues,
                                     ZQTimestamp *timestamp, uint32_t *option,
                                     ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(
      kXMLPullSetEntryFromXML, control, [&] { RecordXMLInputCall(RecordedCall::kXMLPullSetEntry, doc); },
      [&] {
        PrintSchema(schema);
        PrintXMLEntryId(entryId);
        if (fieldValues) PrintZQFieldValueList("", fieldValues);
        if (timestamp) PrintLong("Timestamp:", *timestamp);
        PrintOptionalInteger("Option:", option);
        PrintXMLCallStatus(callStatus);
      },
      status, doc, schema, entryId, fieldValues, timestamp, option, callStatus);
}

extern "C" int ZQPushDeleteEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                      const char *appBlockName, const char *schema,
                                      const ZQEntryIdList *entryId, uint32_t option,
                                      const ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(
      kXMLPushDeleteEntryToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLPushDeleteEntry, schema, doc, flags, appBlockName);
        RecordZQEntryIdList(entryId);
        RecordNumber(option);
        RecordXMLCallStatus(callStatus);
      },
      nullptr, status, doc, flags, appBlockName, schema, entryId, option, callStatus);
}

extern "C" int ZQPullDeleteEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                                        ZQEntryIdList *entryId, uint32_t *option,
                                        ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(
      kXMLPullDeleteEntryFromXML, control, [&] { RecordXMLInputCall(RecordedCall::kXMLPullDeleteEntry, doc); },
      [&] {
        PrintSchema(schema);
        PrintXMLEntryId(entryId);
        PrintOptionalInteger("Option:", option);
        PrintXMLCallStatus(callStatus);
      },
      status, doc, schema, entryId, option, callStatus);
}

extern "C" int ZQPushMergeEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                     const char *appBlockName, const char *schema,
                                     const ZQFieldValueList *fieldValues, uint32_t mergeType,
                                     const char *entryId, const ZQStatusList *callStatus,
                                     ZQStatusList *status) {
  return WritingCall(
      kXMLPushMergeEntryToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLPushMergeEntry, schema, doc, flags, appBlockName);
        RecordOptional(fieldValues, RecordZQFieldValueList);
        RecordNumber(mergeType);
        RecordOptionalText(entryId);
        RecordXMLCallStatus(callStatus);
      },
      nullptr, status, doc, flags, appBlockName, schema, fieldValues, mergeType, entryId, callStatus);
}

extern "C" int ZQPullMergeEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                                       ZQFieldValueList *fieldValues, uint32_t *mergeType,
                                       char *entryId, ZQStatusList *callStatus,
                                       ZQStatusList *status) {
  return WritingCall(
      kXMLPullMergeEntryFromXML, control, [&] { RecordXMLInputCall(RecordedCall::kXMLPullMergeEntry, doc); },
      [&] {
        PrintSchema(schema);
        if (fieldValues) PrintZQFieldValueList("", fieldValues);
        PrintOptionalInteger("Merge Type:", mergeType);
        PrintEntryIdOutput("Entry Id:", entryId);
        PrintXMLCallStatus(callStatus);
      },
      status, doc, schema, fieldValues, mergeType, entryId, callStatus);
}

extern "C" int ZQPushGetEntryBlobToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                       const char *appBlockName, const char *schema,
                                       const ZQEntryIdList *entryId, ZQInternalId fieldId,
                                       const ZQLocStruct *loc, const ZQStatusList *callStatus,
                                       ZQStatusList *status) {
  return WritingCall(
      kXMLPushGetEntryBlobToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLPushGetEntryBlob, schema, doc, flags, appBlockName);
        RecordZQEntryIdList(entryId);
        RecordNumber(fieldId);
        RecordOptional(loc, RecordAttachmentLocator);
        RecordXMLCallStatus(callStatus);
      },
      nullptr, status, doc, flags, appBlockName, schema, entryId, fieldId, loc, callStatus);
}

extern "C" int ZQPullGetEntryBlobFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                                         ZQEntryIdList *entryId, ZQInternalId *fieldId,
                                         ZQLocStruct *loc, ZQStatusList *callStatus,
                                         ZQStatusList *status) {
  return WritingCall(
      kXMLPullGetEntryBlobFromXML, control, [&] { RecordXMLInputCall(RecordedCall::kXMLPullGetEntryBlob, doc); },
      [&] {
        PrintSchema(schema);
        PrintXMLEntryId(entryId);
        PrintOptionalInteger("Field Id:", fieldId);
        if (loc) PrintInteger("Locator Type:", static_cast<int32_t>(loc->locType));
        PrintXMLCallStatus(callStatus);
      },
      status, doc, schema, entryId, fieldId, loc, callStatus);
}

extern "C" int ZQPushGetListEntryWithFieldsToXML(
    ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *schema, const ZQQualifierStruct *qualifier, const ZQEntryListFieldList *fields,
    const ZQSortList *sortList, uint32_t firstRetrieve, uint32_t maxRetrieve,
    const ZQEntryListFieldValueList *entries, uint32_t numMatches, const ZQStatusList *callStatus,
    ZQStatusList *status) {
  return WritingCall(
      kXMLPushGetListEntryWithFieldsToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLPushGetListEntryWithFields, schema, doc, flags, appBlockName);
        RecordQuery(qualifier, fields, sortList, firstRetrieve, maxRetrieve, entries, numMatches, callStatus);
      },
      nullptr, status, doc, flags, appBlockName, schema, qualifier, fields, sortList, firstRetrieve, maxRetrieve,
      entries, numMatches, callStatus);
}

extern "C" int ZQPullGetListEntryWithFieldsFromXML(
    ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema, ZQQualifierStruct *qualifier,
    ZQEntryListFieldList *fields, ZQSortList *sortList, uint32_t *firstRetrieve,
    uint32_t *maxRetrieve, ZQEntryListFieldValueList *entries, uint32_t *numMatches,
    ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(
      kXMLPullGetListEntryWithFieldsFromXML, control,
      [&] { RecordXMLInputCall(RecordedCall::kXMLPullGetListEntryWithFields, doc); },
      [&] {
        PrintQuery(schema, qualifier, fields, sortList, firstRetrieve, maxRetrieve, [&] {
          if (entries) PrintZQEntryListFieldValueList(entries);
        }, numMatches, callStatus);
      },
      status, doc, schema, qualifier, fields, sortList, firstRetrieve, maxRetrieve, entries, numMatches,
      callStatus);
}

extern "C" int ZQPushGetMultipleEntriesToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                             const char *appBlockName, const char *schema,
                                             const ZQEntryIdListList *entryIds,
                                             const ZQInternalIdList *fieldIds,
                                             const ZQBooleanList *existList,
                                             const ZQFieldValueListList *entries,
                                             const ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(
      kXMLPushGetMultipleEntriesToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLPushGetMultipleEntries, schema, doc, flags, appBlockName);
        RecordZQEntryIdListList(entryIds);
        RecordOptional(fieldIds, RecordZQInternalIdList);
        RecordCount(existList);
        RecordCount(entries);
        RecordXMLCallStatus(callStatus);
      },
      nullptr, status, doc, flags, appBlockName, schema, entryIds, fieldIds, existList, entries, callStatus);
}

extern "C" int ZQPullGetMultipleEntriesFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                                               ZQEntryIdListList *entryIds,
                                               ZQInternalIdList *fieldIds,
                                               ZQFieldValueListList *entries,
                                               ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(
      kXMLPullGetMultipleEntriesFromXML, control,
      [&] { RecordXMLInputCall(RecordedCall::kXMLPullGetMultipleEntries, doc); },
      [&] {
        PrintSchema(schema);
        if (entryIds)
          for (uint32_t i = 0; i < entryIds->numItems; i++) PrintXMLEntryId(&entryIds->items[i]);
        if (fieldIds) PrintZQInternalIdList("Field Id List:", "   ", fieldIds);
        if (entries) PrintZQFieldValueListList(entries);
        PrintXMLCallStatus(callStatus);
      },
      status, doc, schema, entryIds, fieldIds, entries, callStatus);
}

extern "C" int ZQPushGetListEntryToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                       const char *appBlockName, const char *schema,
                                       const ZQQualifierStruct *qualifier,
                                       const ZQEntryListFieldList *fields,
                                       const ZQSortList *sortList, uint32_t firstRetrieve,
                                       uint32_t maxRetrieve, const ZQEntryListList *entries,
                                       uint32_t numMatches, const ZQStatusList *callStatus,
                                       ZQStatusList *status) {
  return WritingCall(
      kXMLPushGetListEntryToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLPushGetListEntry, schema, doc, flags, appBlockName);
        RecordQuery(qualifier, fields, sortList, firstRetrieve, maxRetrieve, entries, numMatches, callStatus);
      },
      nullptr, status, doc, flags, appBlockName, schema, qualifier, fields, sortList, firstRetrieve, maxRetrieve,
      entries, numMatches, callStatus);
}

extern "C" int ZQPullGetListEntryFromXML(ZQControlStruct *control, ZQXMLInputDoc *doc, char *schema,
                                         ZQQualifierStruct *qualifier, ZQEntryListFieldList *fields,
                                         ZQSortList *sortList, uint32_t *firstRetrieve,
                                         uint32_t *maxRetrieve, ZQEntryListList *entries,
                                         uint32_t *numMatches, ZQStatusList *callStatus,
                                         ZQStatusList *status) {
  return WritingCall(
      kXMLPullGetListEntryFromXML, control, [&] { RecordXMLInputCall(RecordedCall::kXMLPullGetListEntry, doc); },
      [&] {
        PrintQuery(schema, qualifier, fields, sortList, firstRetrieve, maxRetrieve, [&] {
          if (entries) PrintZQEntryListList(entries);
        }, numMatches, callStatus);
      },
      status, doc, schema, qualifier, fields, sortList, firstRetrieve, maxRetrieve, entries, numMatches,
      callStatus);
}

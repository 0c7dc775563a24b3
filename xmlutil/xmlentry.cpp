// The calls on single entries as documents: get, create, set, delete and
// merge, and the get of several entries (see xmlentrycall.h).
#include "xmlentrycall.h"

using namespace xmlentry;

ZQXMLUTIL_API int PushGetEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                    const char *schema, const ZQEntryIdList *entryId,
                                    const ZQInternalIdList *fieldIds, const ZQFieldValueList *fieldValues,
                                    const ZQStatusList *callStatus, ZQStatusList *status) {
  return Push(doc, flags, appBlockName, "getEntry", [&](XmlWriter &w) {
    return WriteName(w, "form", schema, status) && WriteEntryId(w, "entryId", entryId, status) &&
           WriteIds(w, fieldIds) && WriteFieldValues(w, fieldValues, status) &&
           WriteStatus(w, callStatus, status);
  }, status);
}

ZQXMLUTIL_API int PullGetEntryFromXML(ZQXMLInputDoc *doc, char *schema, ZQEntryIdList *entryId,
                                      ZQInternalIdList *fieldIds, ZQFieldValueList *fieldValues,
                                      ZQStatusList *callStatus, ZQStatusList *status) {
  return Pull(doc, "getEntry", [&](const XmlNode &n) {
    return ReadName(n, "form", schema, ZQ_MAX_NAME_SIZE + 1, status) &&
           ReadEntryId(n.Child("entryId"), entryId, status) && ReadIds(n.Child("fieldIds"), fieldIds, status) &&
           ReadFieldValues(n.Child("fieldValues"), fieldValues, status) &&
           ReadStatus(n.Child("status"), callStatus, status);
  }, [&] {
    if (entryId) FreeZQEntryIdList(entryId, FALSE), *entryId = {};
    if (fieldIds) FreeZQInternalIdList(fieldIds, FALSE), *fieldIds = {};
    if (fieldValues) FreeZQFieldValueList(fieldValues, FALSE), *fieldValues = {};
    if (callStatus) FreeZQStatusList(callStatus, FALSE), *callStatus = {};
  }, status, {schema});
}

ZQXMLUTIL_API int PushCreateEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                       const char *schema, const ZQFieldValueList *fieldValues,
                                       const char *entryId, const ZQStatusList *callStatus,
                                       ZQStatusList *status) {
  return Push(doc, flags, appBlockName, "createEntry", [&](XmlWriter &w) {
    return WriteName(w, "form", schema, status) && WriteFieldValues(w, fieldValues, status) &&
           WriteName(w, "newEntryId", entryId, status) && WriteStatus(w, callStatus, status);
  }, status);
}

ZQXMLUTIL_API int PullCreateEntryFromXML(ZQXMLInputDoc *doc, char *schema, ZQFieldValueList *fieldValues,
                                         char *entryId, ZQStatusList *callStatus, ZQStatusList *status) {
  return Pull(doc, "createEntry", [&](const XmlNode &n) {
    return ReadName(n, "form", schema, ZQ_MAX_NAME_SIZE + 1, status) &&
           ReadFieldValues(n.Child("fieldValues"), fieldValues, status) &&
           ReadName(n, "newEntryId", entryId, ZQ_MAX_ENTRYID_SIZE + 1, status) &&
           ReadStatus(n.Child("status"), callStatus, status);
  }, [&] {
    if (fieldValues) FreeZQFieldValueList(fieldValues, FALSE), *fieldValues = {};
    if (callStatus) FreeZQStatusList(callStatus, FALSE), *callStatus = {};
  }, status, {schema, entryId});
}

ZQXMLUTIL_API int PushSetEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                    const char *schema, const ZQEntryIdList *entryId,
                                    const ZQFieldValueList *fieldValues, ZQTimestamp timestamp, uint32_t option,
                                    const ZQStatusList *callStatus, ZQStatusList *status) {
  return Push(doc, flags, appBlockName, "setEntry", [&](XmlWriter &w) {
    if (!WriteName(w, "form", schema, status) || !WriteEntryId(w, "entryId", entryId, status) ||
        !WriteFieldValues(w, fieldValues, status))
      return false;
    w.Number("timestamp", timestamp);
    w.Number("option", option);
    return WriteStatus(w, callStatus, status);
  }, status);
}

ZQXMLUTIL_API int PullSetEntryFromXML(ZQXMLInputDoc *doc, char *schema, ZQEntryIdList *entryId,
                                      ZQFieldValueList *fieldValues, ZQTimestamp *timestamp, uint32_t *option,
                                      ZQStatusList *callStatus, ZQStatusList *status) {
  return Pull(doc, "setEntry", [&](const XmlNode &n) {
    Set(timestamp, static_cast<ZQTimestamp>(ReadNumber(n, "timestamp")));
    Set(option, ReadNumber(n, "option"));
    return ReadName(n, "form", schema, ZQ_MAX_NAME_SIZE + 1, status) &&
           ReadEntryId(n.Child("entryId"), entryId, status) &&
           ReadFieldValues(n.Child("fieldValues"), fieldValues, status) &&
           ReadStatus(n.Child("status"), callStatus, status);
  }, [&] {
    if (entryId) FreeZQEntryIdList(entryId, FALSE), *entryId = {};
    if (fieldValues) FreeZQFieldValueList(fieldValues, FALSE), *fieldValues = {};
    if (callStatus) FreeZQStatusList(callStatus, FALSE), *callStatus = {};
  }, status, {schema});
}

ZQXMLUTIL_API int PushDeleteEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                       const char *schema, const ZQEntryIdList *entryId, uint32_t option,
                                       const ZQStatusList *callStatus, ZQStatusList *status) {
  return Push(doc, flags, appBlockName, "deleteEntry", [&](XmlWriter &w) {
    if (!WriteName(w, "form", schema, status) || !WriteEntryId(w, "entryId", entryId, status)) return false;
    w.Number("option", option);
    return WriteStatus(w, callStatus, status);
  }, status);
}

ZQXMLUTIL_API int PullDeleteEntryFromXML(ZQXMLInputDoc *doc, char *schema, ZQEntryIdList *entryId,
                                         uint32_t *option, ZQStatusList *callStatus, ZQStatusList *status) {
  return Pull(doc, "deleteEntry", [&](const XmlNode &n) {
    Set(option, ReadNumber(n, "option"));
    return ReadName(n, "form", schema, ZQ_MAX_NAME_SIZE + 1, status) &&
           ReadEntryId(n.Child("entryId"), entryId, status) && ReadStatus(n.Child("status"), callStatus, status);
  }, [&] {
    if (entryId) FreeZQEntryIdList(entryId, FALSE), *entryId = {};
    if (callStatus) FreeZQStatusList(callStatus, FALSE), *callStatus = {};
  }, status, {schema});
}

ZQXMLUTIL_API int PushMergeEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                      const char *schema, const ZQFieldValueList *fieldValues,
                                      uint32_t mergeType, const char *entryId, const ZQStatusList *callStatus,
                                      ZQStatusList *status) {
  return Push(doc, flags, appBlockName, "mergeEntry", [&](XmlWriter &w) {
    if (!WriteName(w, "form", schema, status) || !WriteFieldValues(w, fieldValues, status)) return false;
    w.Number("mergeType", mergeType);
    return WriteName(w, "newEntryId", entryId, status) && WriteStatus(w, callStatus, status);
  }, status);
}

ZQXMLUTIL_API int PullMergeEntryFromXML(ZQXMLInputDoc *doc, char *schema, ZQFieldValueList *fieldValues,
                                        uint32_t *mergeType, char *entryId, ZQStatusList *callStatus,
                                        ZQStatusList *status) {
  return Pull(doc, "mergeEntry", [&](const XmlNode &n) {
    Set(mergeType, ReadNumber(n, "mergeType"));
    return ReadName(n, "form", schema, ZQ_MAX_NAME_SIZE + 1, status) &&
           ReadFieldValues(n.Child("fieldValues"), fieldValues, status) &&
           ReadName(n, "newEntryId", entryId, ZQ_MAX_ENTRYID_SIZE + 1, status) &&
           ReadStatus(n.Child("status"), callStatus, status);
  }, [&] {
    if (fieldValues) FreeZQFieldValueList(fieldValues, FALSE), *fieldValues = {};
    if (callStatus) FreeZQStatusList(callStatus, FALSE), *callStatus = {};
  }, status, {schema, entryId});
}

ZQXMLUTIL_API int PushGetMultipleEntriesToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                              const char *schema, const ZQEntryIdListList *entryIds,
                                              const ZQInternalIdList *fieldIds, const ZQBooleanList *existList,
                                              const ZQFieldValueListList *entries,
                                              const ZQStatusList *callStatus, ZQStatusList *status) {
  return Push(doc, flags, appBlockName, "getMultipleEntries", [&](XmlWriter &w) {
    if (!WriteName(w, "form", schema, status)) return false;
    if (entryIds) {
      w.Open("entryIds");
      for (uint32_t i = 0; i < entryIds->numItems; i++)
        if (!WriteEntryId(w, "entryId", &entryIds->items[i], status)) return false;
      w.Close("entryIds");
    }
    if (!WriteIds(w, fieldIds)) return false;
    if (entries) {
      w.Open("entries");
      for (uint32_t i = 0; i < entries->numItems; i++) {
        // An entry that does not exist is written without values.
        bool exists = !existList || i >= existList->numItems || existList->items[i];
        ZQFieldValueList none{};
        if (!WriteFieldValues(w, exists ? &entries->items[i] : &none, status)) return false;
      }
      w.Close("entries");
    }
    return WriteStatus(w, callStatus, status);
  }, status);
}

ZQXMLUTIL_API int PullGetMultipleEntriesFromXML(ZQXMLInputDoc *doc, char *schema, ZQEntryIdListList *entryIds,
                                                ZQInternalIdList *fieldIds, ZQFieldValueListList *entries,
                                                ZQStatusList *callStatus, ZQStatusList *status) {
  auto release = [&] {
    if (entryIds) FreeZQEntryIdListList(entryIds, FALSE), *entryIds = {};
    if (fieldIds) FreeZQInternalIdList(fieldIds, FALSE), *fieldIds = {};
    if (entries) FreeZQFieldValueListList(entries, FALSE), *entries = {};
    if (callStatus) FreeZQStatusList(callStatus, FALSE), *callStatus = {};
  };
  return Pull(doc, "getMultipleEntries", [&](const XmlNode &n) {
    if (!ReadName(n, "form", schema, ZQ_MAX_NAME_SIZE + 1, status)) return false;
    if (!ReadEntryIdLists(n.Child("entryIds"), entryIds, status) ||
        !ReadFieldValueLists(n.Child("entries"), entries, status))
      return false;
    return ReadIds(n.Child("fieldIds"), fieldIds, status) && ReadStatus(n.Child("status"), callStatus, status);
  }, release, status, {schema});
}

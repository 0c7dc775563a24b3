// The entry calls that read an attachment or lists of entries, as
// documents (see xmlentrycall.h): the get of one attachment, whose
// location is a file name or the bytes themselves in hexadecimal, and the
// two queries, with their qualification, result-list fields, sort list,
// window of matches and the entries they found.
#include <cstdlib>

#include "xmlentrycall.h"
#include "xmlobjects.h"
#include "xmlqual.h"

using namespace xmlentry;

namespace {

bool WriteLoc(XmlWriter &w, const ZQLocStruct *loc, ZQStatusList *status) {
  if (!loc) return true;
  std::string type = std::to_string(loc->locType);
  switch (loc->locType) {
    case ZQLOC_FILENAME: {
      std::string name;
      if (loc->u.filename && !AnsiToUtf8(loc->u.filename, &name)) return Fail(status, ZQXMLERR_DATA_TYPE, "loc");
      w.Element("loc", name, {{"type", type}});
      return true;
    }
    case ZQLOC_BUFFER: {
      const ZQBufStruct &b = loc->u.buf;
      std::string bytes = b.buffer ? std::string(reinterpret_cast<const char *>(b.buffer), b.bufSize) : "";
      w.Element("loc", Hex(bytes), {{"type", type}, {"encoded", "hex"}});
      return true;
    }
    default:
      return Fail(status, ZQXMLERR_DATA_TYPE, "loc " + type);
  }
}

bool ReadLoc(const XmlNode *node, ZQLocStruct *loc, ZQStatusList *status) {
  if (!loc) return true;
  *loc = {};
  if (!node) return true;
  const std::string *type = node->Attribute("type");
  uint32_t locType = type ? static_cast<uint32_t>(strtoul(type->c_str(), nullptr, 10)) : 0;
  std::string bytes;
  if (locType == ZQLOC_FILENAME) {
    if (!Utf8ToAnsi(node->text, &bytes)) return Fail(status, ZQXMLERR_DATA_TYPE, "loc");
    loc->locType = locType;
    return HeapCopy(bytes, &loc->u.filename, status);
  }
  if (locType != ZQLOC_BUFFER || !FromHex(node->text, &bytes)) return Fail(status, ZQXMLERR_DATA_TYPE, "loc");
  loc->locType = locType;
  if (bytes.empty()) return true;
  loc->u.buf.buffer = static_cast<unsigned char *>(ZQMalloc(bytes.size()));
  if (!loc->u.buf.buffer) return NoMemory(status);
  memcpy(loc->u.buf.buffer, bytes.data(), bytes.size());
  loc->u.buf.bufSize = static_cast<uint32_t>(bytes.size());
  return true;
}

// What both queries write before their entries, and after them.
bool WriteQuery(XmlWriter &w, const char *schema, const ZQQualifierStruct *qualifier,
                const ZQEntryListFieldList *fields, const ZQSortList *sortList, uint32_t firstRetrieve,
                uint32_t maxRetrieve, ZQStatusList *status) {
  if (!WriteName(w, "form", schema, status) || !WriteQualifier(w, qualifier, status) ||
      !WriteListFields(w, fields, status))
    return false;
  WriteSortList(w, sortList);
  w.Number("firstRetrieve", firstRetrieve);
  w.Number("maxRetrieve", maxRetrieve);
  return true;
}

bool WriteQueryEnd(XmlWriter &w, uint32_t numMatches, const ZQStatusList *callStatus, ZQStatusList *status) {
  w.Number("numMatches", numMatches);
  return WriteStatus(w, callStatus, status);
}

bool ReadQuery(const XmlNode &n, char *schema, ZQQualifierStruct *qualifier, ZQEntryListFieldList *fields,
               ZQSortList *sortList, uint32_t *firstRetrieve, uint32_t *maxRetrieve, uint32_t *numMatches,
               ZQStatusList *callStatus, ZQStatusList *status) {
  Set(firstRetrieve, ReadNumber(n, "firstRetrieve"));
  Set(maxRetrieve, ReadNumber(n, "maxRetrieve"));
  Set(numMatches, ReadNumber(n, "numMatches"));
  return ReadName(n, "form", schema, ZQ_MAX_NAME_SIZE + 1, status) &&
         ReadQualifier(n.Child("qualifier"), qualifier, status) &&
         ReadListFields(n.Child("listFields"), fields, status) &&
         ReadSortList(n.Child("sortList"), sortList, status) && ReadStatus(n.Child("status"), callStatus, status);
}

void ReleaseQuery(ZQQualifierStruct *qualifier, ZQEntryListFieldList *fields, ZQSortList *sortList,
                  ZQStatusList *callStatus) {
  if (qualifier) FreeZQQualifierStruct(qualifier, FALSE), *qualifier = {};
  if (fields) FreeZQEntryListFieldList(fields, FALSE), *fields = {};
  if (sortList) FreeZQSortList(sortList, FALSE), *sortList = {};
  if (callStatus) FreeZQStatusList(callStatus, FALSE), *callStatus = {};
}

// The entries element with an entry element per item, written by
// writeEntry; nothing for no list.
template <typename List, typename WriteEntry>
bool WriteEntries(XmlWriter &w, const List *list, WriteEntry writeEntry) {
  if (!list) return true;
  w.Open("entries");
  for (uint32_t i = 0; i < list->numItems; i++) {
    w.Open("entry");
    if (!writeEntry(list->items[i])) return false;
    w.Close("entry");
  }
  w.Close("entries");
  return true;
}

// The entries element's children, each read by readEntry into items.
template <typename List, typename ReadEntry>
bool ReadEntries(const XmlNode &n, List *list, ReadEntry readEntry, ZQStatusList *status) {
  if (!list) return true;
  *list = {};
  const XmlNode *entries = n.Child("entries");
  if (!entries) return true;
  if (!Items(entries->children.size(), &list->items, status)) return false;
  for (const auto &c : entries->children)
    if (!readEntry(*c, &list->items[list->numItems++])) return false;
  return true;
}

// One query call's push: its query, then its entries through writeEntry.
template <typename List, typename WriteEntry>
int PushQuery(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *call, const char *schema,
              const ZQQualifierStruct *qualifier, const ZQEntryListFieldList *fields, const ZQSortList *sortList,
              uint32_t firstRetrieve, uint32_t maxRetrieve, const List *entries, uint32_t numMatches,
              const ZQStatusList *callStatus, ZQStatusList *status, WriteEntry writeEntry) {
  return Push(doc, flags, appBlockName, call, [&](XmlWriter &w) {
    return WriteQuery(w, schema, qualifier, fields, sortList, firstRetrieve, maxRetrieve, status) &&
           WriteEntries(w, entries, [&](const auto &e) { return writeEntry(w, e); }) &&
           WriteQueryEnd(w, numMatches, callStatus, status);
  }, status);
}

// One query call's pull: its query, then its entries through readEntry;
// release empties the entries on failure.
template <typename List, typename ReadEntry, typename Release>
int PullQuery(ZQXMLInputDoc *doc, const char *call, char *schema, ZQQualifierStruct *qualifier,
              ZQEntryListFieldList *fields, ZQSortList *sortList, uint32_t *firstRetrieve, uint32_t *maxRetrieve,
              List *entries, uint32_t *numMatches, ZQStatusList *callStatus, ZQStatusList *status,
              ReadEntry readEntry, Release releaseEntries) {
  return Pull(doc, call, [&](const XmlNode &n) {
    return ReadQuery(n, schema, qualifier, fields, sortList, firstRetrieve, maxRetrieve, numMatches, callStatus,
                     status) &&
           ReadEntries(n, entries, readEntry, status);
  }, [&] {
    ReleaseQuery(qualifier, fields, sortList, callStatus);
    if (entries) releaseEntries(entries), *entries = {};
  }, status, {schema});
}

}  // namespace

ZQXMLUTIL_API int PushGetEntryBlobToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                        const char *schema, const ZQEntryIdList *entryId, ZQInternalId fieldId,
                                        const ZQLocStruct *loc, const ZQStatusList *callStatus,
                                        ZQStatusList *status) {
  return Push(doc, flags, appBlockName, "getEntryBlob", [&](XmlWriter &w) {
    if (!WriteName(w, "form", schema, status) || !WriteEntryId(w, "entryId", entryId, status)) return false;
    w.Number("fieldId", fieldId);
    return WriteLoc(w, loc, status) && WriteStatus(w, callStatus, status);
  }, status);
}

ZQXMLUTIL_API int PullGetEntryBlobFromXML(ZQXMLInputDoc *doc, char *schema, ZQEntryIdList *entryId,
                                          ZQInternalId *fieldId, ZQLocStruct *loc, ZQStatusList *callStatus,
                                          ZQStatusList *status) {
  return Pull(doc, "getEntryBlob", [&](const XmlNode &n) {
    Set(fieldId, static_cast<ZQInternalId>(ReadNumber(n, "fieldId")));
    return ReadName(n, "form", schema, ZQ_MAX_NAME_SIZE + 1, status) &&
           ReadEntryId(n.Child("entryId"), entryId, status) && ReadLoc(n.Child("loc"), loc, status) &&
           ReadStatus(n.Child("status"), callStatus, status);
  }, [&] {
    if (entryId) FreeZQEntryIdList(entryId, FALSE), *entryId = {};
    if (loc) FreeZQLocStruct(loc, FALSE), *loc = {};
    if (callStatus) FreeZQStatusList(callStatus, FALSE), *callStatus = {};
  }, status, {schema});
}

ZQXMLUTIL_API int PushGetListEntryWithFieldsToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                                  const char *schema, const ZQQualifierStruct *qualifier,
                                                  const ZQEntryListFieldList *fields, const ZQSortList *sortList,
                                                  uint32_t firstRetrieve, uint32_t maxRetrieve,
                                                  const ZQEntryListFieldValueList *entries, uint32_t numMatches,
                                                  const ZQStatusList *callStatus, ZQStatusList *status) {
  return PushQuery(doc, flags, appBlockName, "getListEntryWithFields", schema, qualifier, fields, sortList,
                   firstRetrieve, maxRetrieve, entries, numMatches, callStatus, status,
                   [&](XmlWriter &w, const ZQEntryListFieldValueStruct &e) {
                     return WriteEntryId(w, "entryId", &e.entryId, status) &&
                            WriteFieldValues(w, e.entryValues, status);
                   });
}

ZQXMLUTIL_API int PullGetListEntryWithFieldsFromXML(ZQXMLInputDoc *doc, char *schema, ZQQualifierStruct *qualifier,
                                                    ZQEntryListFieldList *fields, ZQSortList *sortList,
                                                    uint32_t *firstRetrieve, uint32_t *maxRetrieve,
                                                    ZQEntryListFieldValueList *entries, uint32_t *numMatches,
                                                    ZQStatusList *callStatus, ZQStatusList *status) {
  return PullQuery(doc, "getListEntryWithFields", schema, qualifier, fields, sortList, firstRetrieve, maxRetrieve,
                   entries, numMatches, callStatus, status,
                   [&](const XmlNode &c, ZQEntryListFieldValueStruct *e) {
                     if (!ReadEntryId(c.Child("entryId"), &e->entryId, status)) return false;
                     const XmlNode *values = c.Child("fieldValues");
                     if (!values) return true;
                     e->entryValues = static_cast<ZQFieldValueList *>(ZQCalloc(1, sizeof(ZQFieldValueList)));
                     return (e->entryValues || NoMemory(status)) && ReadFieldValues(values, e->entryValues, status);
                   },
                   [](ZQEntryListFieldValueList *l) { FreeZQEntryListFieldValueList(l, FALSE); });
}

ZQXMLUTIL_API int PushGetListEntryToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
                                        const char *schema, const ZQQualifierStruct *qualifier,
                                        const ZQEntryListFieldList *fields, const ZQSortList *sortList,
                                        uint32_t firstRetrieve, uint32_t maxRetrieve,
                                        const ZQEntryListList *entries, uint32_t numMatches,
                                        const ZQStatusList *callStatus, ZQStatusList *status) {
  return PushQuery(doc, flags, appBlockName, "getListEntry", schema, qualifier, fields, sortList, firstRetrieve,
                   maxRetrieve, entries, numMatches, callStatus, status, [&](XmlWriter &w, const ZQEntryListStruct &e) {
                     return WriteEntryId(w, "entryId", &e.entryId, status) &&
                            WriteName(w, "shortDesc", e.shortDesc, status);
                   });
}

ZQXMLUTIL_API int PullGetListEntryFromXML(ZQXMLInputDoc *doc, char *schema, ZQQualifierStruct *qualifier,
                                          ZQEntryListFieldList *fields, ZQSortList *sortList,
                                          uint32_t *firstRetrieve, uint32_t *maxRetrieve, ZQEntryListList *entries,
                                          uint32_t *numMatches, ZQStatusList *callStatus, ZQStatusList *status) {
  return PullQuery(doc, "getListEntry", schema, qualifier, fields, sortList, firstRetrieve, maxRetrieve, entries,
                   numMatches, callStatus, status,
                   [&](const XmlNode &c, ZQEntryListStruct *e) {
                     return ReadEntryId(c.Child("entryId"), &e->entryId, status) &&
                            ReadOwnedText(c, "shortDesc", &e->shortDesc, status);
                   },
                   [](ZQEntryListList *l) { FreeZQEntryListList(l, FALSE); });
}

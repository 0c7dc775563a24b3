// The parts of a form that only some forms have, in documents: its
// indexes, its links to other objects and its archive settings.
#include <cstdlib>
#include <cstring>

#include "xmlobjects.h"
#include "xmlqual.h"
#include "zqxmlutil.h"

namespace {

void WriteIdList(XmlWriter &w, const char *name, const ZQInternalId *ids, uint32_t n) {
  w.Open(name);
  for (uint32_t i = 0; i < n; i++) w.Number("id", ids[i]);
  w.Close(name);
}

}  // namespace

bool WriteIndexes(XmlWriter &w, const ZQIndexList *indexes, ZQStatusList *status) {
  if (!indexes || !indexes->numItems) return true;
  w.Open("indexes");
  for (uint32_t i = 0; i < indexes->numItems; i++) {
    const ZQIndexStruct &x = indexes->items[i];
    if (x.numFields > ZQMAX_INDEX_FIELDS) return Fail(status, ZQXMLERR_DATA_TYPE, "index");
    w.Open("index");
    if (!WriteName(w, "name", x.indexName, status)) return false;
    w.Number("unique", x.unique);
    w.Number("further", x.further);
    WriteIdList(w, "fieldIds", x.fieldIds, x.numFields);
    w.Close("index");
  }
  w.Close("indexes");
  return true;
}

bool ReadIndexes(const XmlNode *node, ZQIndexList *indexes, ZQStatusList *status) {
  if (!indexes) return true;
  *indexes = {};
  if (!node) return true;
  if (!Items(node->children.size(), &indexes->items, status)) return false;
  for (const auto &c : node->children) {
    ZQIndexStruct &x = indexes->items[indexes->numItems++];
    x.unique = static_cast<ZQBoolean>(ReadNumber(*c, "unique") != 0);
    x.further = ReadNumber(*c, "further");
    if (const XmlNode *ids = c->Child("fieldIds")) {
      if (ids->children.size() > ZQMAX_INDEX_FIELDS) return Fail(status, ZQXMLERR_DATA_TYPE, "index");
      for (const auto &id : ids->children)
        x.fieldIds[x.numFields++] = static_cast<ZQInternalId>(strtoul(id->text.c_str(), nullptr, 10));
    }
    if (!ReadName(*c, "name", x.indexName, sizeof x.indexName, status)) return false;
  }
  return true;
}

bool WriteLinks(XmlWriter &w, const ZQSchemaLinkList *links, ZQStatusList *status) {
  if (!links || !links->numItems) return true;
  w.Open("links");
  for (uint32_t i = 0; i < links->numItems; i++) {
    const ZQSchemaLinkStruct &l = links->items[i];
    w.Open("link");
    if (!WriteName(w, "form", l.schema, status)) return false;
    w.Number("flag", l.flag);
    w.Number("number", l.number);
    w.Open("objects");
    for (uint32_t j = 0; j < l.objects.numItems; j++) {
      const ZQRelatedObjectStruct &o = l.objects.items[j];
      w.Open("object");
      w.Number("kind", o.kind);
      if (!WriteName(w, "firstName", o.firstName, status) || !WriteName(w, "secondName", o.secondName, status))
        return false;
      WriteIdList(w, "ids", o.ids.items, o.ids.numItems);
      WriteIdList(w, "further", o.further, 3);
      w.Close("object");
    }
    w.Close("objects");
    w.Close("link");
  }
  w.Close("links");
  return true;
}

bool ReadLinks(const XmlNode *node, ZQSchemaLinkList *links, ZQStatusList *status) {
  if (!links) return true;
  *links = {};
  if (!node) return true;
  if (!Items(node->children.size(), &links->items, status)) return false;
  for (const auto &c : node->children) {
    ZQSchemaLinkStruct &l = links->items[links->numItems++];
    l.flag = static_cast<ZQBoolean>(ReadNumber(*c, "flag") != 0);
    l.number = ReadNumber(*c, "number");
    if (!ReadName(*c, "form", l.schema, sizeof l.schema, status)) return false;
    const XmlNode *objects = c->Child("objects");
    if (!objects) continue;
    if (!Items(objects->children.size(), &l.objects.items, status)) return false;
    for (const auto &oc : objects->children) {
      ZQRelatedObjectStruct &o = l.objects.items[l.objects.numItems++];
      o.kind = ReadNumber(*oc, "kind");
      if (const XmlNode *further = oc->Child("further"))
        for (size_t k = 0; k < further->children.size() && k < 3; k++)
          o.further[k] = static_cast<uint32_t>(strtoul(further->children[k]->text.c_str(), nullptr, 10));
      if (!ReadName(*oc, "firstName", o.firstName, sizeof o.firstName, status) ||
          !ReadName(*oc, "secondName", o.secondName, sizeof o.secondName, status) ||
          !ReadIds(oc->Child("ids"), &o.ids, status))
        return false;
    }
  }
  return true;
}

bool WriteArchive(XmlWriter &w, const ZQArchiveInfoStruct *archive, ZQStatusList *status) {
  if (!archive || (!archive->archiveType && !archive->enable)) return true;
  const ZQArchiveInfoStruct &a = *archive;
  w.Open("archive");
  w.Number("enable", a.enable);
  w.Number("archiveType", a.archiveType);
  if ((a.archiveType & ZQARCHIVE_FORM) && !WriteName(w, "formName", a.u.formName, status)) return false;
  if ((a.archiveType & (ZQARCHIVE_FILE_XML | ZQARCHIVE_FILE_ZQX)) && !WriteName(w, "dirPath", a.u.dirPath, status))
    return false;
  w.Number("monthDay", a.monthDay);
  w.Number("weekDay", a.weekDay);
  w.Number("hourMask", a.hourMask);
  w.Number("minute", a.minute);
  if (!WriteQualifier(w, &a.query, status) || !WriteName(w, "archiveFrom", a.archiveFrom, status)) return false;
  w.Close("archive");
  return true;
}

bool ReadArchive(const XmlNode *node, ZQArchiveInfoStruct *archive, ZQStatusList *status) {
  if (!archive) return true;
  *archive = {};
  if (!node) return true;
  ZQArchiveInfoStruct &a = *archive;
  a.enable = ReadNumber(*node, "enable");
  a.monthDay = static_cast<int32_t>(ReadNumber(*node, "monthDay"));
  a.weekDay = static_cast<int32_t>(ReadNumber(*node, "weekDay"));
  a.hourMask = static_cast<int32_t>(ReadNumber(*node, "hourMask"));
  a.minute = ReadNumber(*node, "minute");
  uint32_t type = ReadNumber(*node, "archiveType");
  // The directory is owned only under the file bits: set them with it.
  if (type & (ZQARCHIVE_FILE_XML | ZQARCHIVE_FILE_ZQX)) {
    if (!ReadOwnedText(*node, "dirPath", &a.u.dirPath, status)) return false;
  } else if (type & ZQARCHIVE_FORM) {
    if (!ReadName(*node, "formName", a.u.formName, sizeof a.u.formName, status)) return false;
  }
  a.archiveType = type;
  return ReadName(*node, "archiveFrom", a.archiveFrom, sizeof a.archiveFrom, status) &&
         ReadQualifier(node->Child("qualifier"), &a.query, status);
}

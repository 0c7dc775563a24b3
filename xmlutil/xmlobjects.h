// xmlobjects.h: what the definition objects share in documents: finding an
// object in a parsed document, owned texts, names kept in attributes,
// display property lists, the parts every definition has at its end, and
// views (VUIs), which forms hold too.
#pragma once

#include <cstring>
#include <initializer_list>

#include "xmlvalues.h"

// The object element of that kind and name anywhere in the document (in
// application blocks too); null after adding 9953.
const XmlNode *ObjectOf(const ZQXMLParsedStream *stream, const char *element, const char *name,
                        ZQStatusList *status);
const XmlNode *FindObject(const XmlNode &node, const char *element, const std::string *name);
// The first element of that kind, whatever its name; null after adding
// 9953 naming the kind.
const XmlNode *FirstOf(const ZQXMLParsedStream *stream, const char *element, ZQStatusList *status);

// The object element of that kind and name holding every member it cannot
// do without; null after adding 9953 naming what is missing.
const XmlNode *ObjectWith(const ZQXMLParsedStream *stream, const char *element, const char *name,
                          std::initializer_list<const char *> required, ZQStatusList *status);
// The start of an object element of that kind and name (false after adding
// 9953), and its end: the common parts, the properties and the element's
// end, written onto the document as one object.
bool OpenObject(XmlWriter &w, const char *element, const char *name, ZQStatusList *status);
int CloseObject(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, XmlWriter &w, const char *element,
                const char *helpText, ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                const char *changeDiary, const ZQPropList *objProps, ZQStatusList *status);

bool ReadOwnedText(const XmlNode &node, const char *name, char **out, ZQStatusList *status);
bool ReadAttributeName(const XmlNode &node, char *out, ZQStatusList *status);
// A property list (props unless named otherwise): prop elements, id: the
// property, holding its value.
bool WriteProps(XmlWriter &w, const ZQPropList *props, ZQStatusList *status, const char *name = "props");
bool ReadProps(const XmlNode *node, ZQPropList *props, ZQStatusList *status);
// Group permissions: permissions with one permission element per group
// (group: its id, the permission as its text).
bool WritePermissions(XmlWriter &w, const ZQPermissionList *list);
bool ReadPermissions(const XmlNode *node, ZQPermissionList *list, ZQStatusList *status);
bool WriteCommon(XmlWriter &w, const char *helpText, ZQTimestamp timestamp, const char *owner,
                 const char *lastChanged, const char *changeDiary, ZQStatusList *status);
bool ReadCommon(const XmlNode &n, char **helpText, ZQTimestamp *timestamp, char *owner, char *lastChanged,
                char **changeDiary, ZQStatusList *status);

// A reading call reads an object whole before it touches any output: its
// parts are moved to the outputs the caller gave, and what no output takes
// is released by the holder.
template <typename T>
void Give(T *out, T &part) {
  if (out) *out = part, part = {};
}
inline void GiveName(char *out, const char *part) {
  if (out) strcpy(out, part);
}

// The common parts (and the properties) of a definition read whole.
struct CommonParts {
  char *helpText = nullptr;
  ZQTimestamp timestamp = 0;
  ZQAccessNameType owner{}, lastChanged{};
  char *changeDiary = nullptr;
  ZQPropList props{};
  CommonParts() = default;
  CommonParts(const CommonParts &) = delete;
  CommonParts &operator=(const CommonParts &) = delete;
  ~CommonParts();
  bool Read(const XmlNode &n, ZQStatusList *status);
  void Give(char **helpTextOut, ZQTimestamp *timestampOut, char *ownerOut, char *lastChangedOut,
            char **changeDiaryOut, ZQPropList *propsOut);
};

bool WriteVui(XmlWriter &w, const ZQVuiInfoStruct &vui, ZQStatusList *status);
bool ReadVui(const XmlNode &n, ZQVuiInfoStruct *vui, ZQStatusList *status);
// Releases what a read view holds and empties it.
void ReleaseVui(ZQVuiInfoStruct *vui);

// The parts that depend on a form's or a field's kind: the compound part
// of join, view and vendor forms (after schemaType), a field's mapping
// (mapping: its kind, then its members) and its limits (limit, by data
// type; nothing for none). Readers leave what they filled for the
// structure's Free function on failure.
bool WriteCompound(XmlWriter &w, const ZQCompoundSchema *compound, ZQStatusList *status);
bool ReadCompound(const XmlNode &form, ZQCompoundSchema *compound, ZQStatusList *status);
bool WriteMapping(XmlWriter &w, const ZQFieldMappingStruct *map, ZQStatusList *status);
bool ReadMapping(const XmlNode &field, ZQFieldMappingStruct *map, ZQStatusList *status);
bool WriteLimit(XmlWriter &w, const ZQFieldLimitStruct *limit, ZQStatusList *status);
bool ReadLimit(const XmlNode *node, ZQFieldLimitStruct *limit, ZQStatusList *status);
// A form's indexes, links and archive settings; nothing is written for
// none, and what is absent reads empty.
bool WriteIndexes(XmlWriter &w, const ZQIndexList *indexes, ZQStatusList *status);
bool ReadIndexes(const XmlNode *node, ZQIndexList *indexes, ZQStatusList *status);
bool WriteLinks(XmlWriter &w, const ZQSchemaLinkList *links, ZQStatusList *status);
bool ReadLinks(const XmlNode *node, ZQSchemaLinkList *links, ZQStatusList *status);
bool WriteArchive(XmlWriter &w, const ZQArchiveInfoStruct *archive, ZQStatusList *status);
bool ReadArchive(const XmlNode *node, ZQArchiveInfoStruct *archive, ZQStatusList *status);

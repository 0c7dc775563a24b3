// The XML library's reading calls of whole objects: the entry calls (get,
// create, set, delete, merge, several entries, attachments and both entry
// queries), the definitions of forms, fields, views and menus, with every
// part they hold (mappings, limits of each data type, compound parts,
// links, indexes, archive settings, nested menus), filters, escalations
// and active links with their actions and assignments, containers,
// data-source mappings and pools, and the entry data of other writers
// (complex entry creation, lock blocks, form data). The first byte picks
// the call; the rest spells the object's tree. What reads is written by
// the matching writing call, the document read back and written again:
// both documents must be equal (entry data has no writer: it is read and
// released; a read of it that fails leaves its outputs as they were).
// Everything read goes with its Free.
//
// The system's parser runs on Windows only: the document the call reads
// first is the spelled tree, and the documents the writers make are read
// by the small parser below, which knows what the writer writes (elements,
// attributes, the five escapes and numeric character references).
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "xmlobjects.h"
#include "xmlspelling.h"
#include "xmlwriter.h"
#include "zqfree.h"
#include "zqxmlutil.h"

namespace {

// The element and attribute names the readers look for, and one no reader
// knows.
const char *const kNames[] = {
    "allowable", "appOwner", "appended", "application", "archive", "archiveFrom", "archiveType", "arithOp",
    "attachType", "changeDiary", "charMenu", "colLength", "columnName", "createMode", "currency",
    "currencyField", "dataField", "dataSource", "dataType", "defaultValue", "defaultVui", "dirPath", "display",
    "displays", "enable", "encoded", "entries", "entry", "entryId", "entryIds", "enum", "enumQuery",
    "externList", "field", "fieldId", "fieldIds", "fieldType", "fieldValue", "fieldValues", "fields",
    "fileLocation", "fileName", "firstName", "firstRetrieve", "flag", "form", "formName", "fullTextOptions",
    "functional", "further", "group", "helpText", "hex", "high", "hourMask", "id", "ids", "includeHidden",
    "index", "indexes", "item", "items", "join", "joinMapping", "keyField", "keywords", "kind", "label",
    "labelFields", "labelIndexes", "lastChanged", "limit", "link", "links", "listField", "listFields",
    "listStyle", "loc", "locale", "low", "mapping", "maxDate", "maxLength", "maxRetrieve", "maxSize",
    "memberA", "memberB", "menu", "menuName", "menuStyle", "mergeType", "message", "minDate", "minute",
    "monthDay", "multiMatch", "name", "nameField", "nameType", "namedMapping", "names", "newEntryId",
    "numColumns", "numMatches", "number", "number1", "number2", "numberField", "object", "objects", "op",
    "operand", "option", "owner", "parameters", "parent", "part", "pattern", "permission", "permissions",
    "precision", "prop", "props", "qbeMatch", "qualifier", "query", "realId", "refreshCode", "relOp",
    "sampleForm", "sampleServer", "schemaIndex", "schemaType", "secondName", "separator", "server",
    "shortDesc", "sort", "sortList", "sortOnLabel", "sqlCommand", "status", "structType", "subAdminGroups",
    "tableName", "tag", "text", "timestamp", "type", "unique", "userOrTime", "value", "valueField",
    "valueFormat", "valueIndex", "values", "vendor", "vendorName", "view", "vui", "vuis", "weekDay", "width",
    "other"};

// The same for the workflow objects, containers, mappings, pools and entry
// data: their own members and the shared ones they hold (within the 256 a
// spelling byte picks from).
const char *const kWorkflowNames[] = {
    "accessOption", "action", "actions", "activeLink", "advanced", "arithOp", "assign", "assignField", "autoAction",
    "autoServerName", "behavior", "cc", "changeDiary", "charMenu", "closeAll", "closeBox", "clsId", "code",
    "command", "complexEntryCreate", "connection", "container", "continueButtonTitle", "controlField",
    "currencyField", "dataType", "dde", "defaultMap", "defaultPool", "description", "dsoMapping", "dsoPool",
    "element", "elseActions", "enable", "enabled", "encoded", "entries", "entryId", "entryIds", "enum",
    "escalation", "executeMask", "fieldAssign", "fieldId", "fieldIdListType", "fieldIdOrValue", "fieldIds",
    "fieldList", "fieldValue", "fieldValues", "filter", "filterApi", "focus", "focusField", "form", "formData",
    "forms", "fromForm", "fromServer", "function", "gotoTag", "group", "groups", "guideMode", "guideName",
    "guideTableId", "helpText", "hex", "id", "inputPairs", "inputs", "interval", "isVisible", "item", "label",
    "lastChanged", "lockBlock", "lockKey", "lockType", "logFile", "macroName", "macroParms", "macroText", "mapType",
    "mapping", "mechanism", "message", "messageNum", "messageText", "messageType", "method", "methodIId",
    "methodName", "methodType", "methodValue", "methods", "multiMatch", "name", "noMatch", "noMatchContinue",
    "notifyText", "object", "objects", "op", "opSet", "operand", "option", "order", "outputPairs", "owner",
    "owners", "parm", "parmName", "parmType", "parmValue", "parms", "part", "path", "patternMatch", "permission",
    "permissions", "permittedGroups", "pollingInterval", "priority", "process", "prop", "props", "pushField",
    "pushFields", "qualifier", "query", "reference", "references", "relOp", "reportString", "requiredFields",
    "rtnMapType", "sampleForm", "sampleGuide", "sampleServer", "server", "serviceName", "sort", "sortList", "sql",
    "sqlCommand", "statHistory", "subAdminGroups", "subject", "suppressEmptyList", "tag", "targetLocation",
    "threadCount", "timestamp", "toForm", "toServer", "topic", "transId", "transferMode", "type", "updateCode",
    "usePromptingPane", "user", "userOrTime", "value", "valueField", "valueIId", "valueIndex", "valueType",
    "values", "vuiLabel", "windowMode", "other"};

void Check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

// The writer's documents back into trees; null for anything else.
class Reader {
 public:
  explicit Reader(const std::string &text) : s_(text) {}

  std::unique_ptr<XmlNode> Document() {
    Blanks();
    if (s_.compare(at_, 5, "<?xml") == 0) {
      at_ = s_.find("?>", at_);
      if (at_ == std::string::npos) return nullptr;
      at_ += 2;
    }
    Blanks();
    auto root = Element(0);
    Blanks();
    return root && at_ == s_.size() ? std::move(root) : nullptr;
  }

 private:
  void Blanks() {
    while (at_ < s_.size() && strchr(" \t\r\n", s_[at_])) at_++;
  }
  bool NameChar(char c) const { return c && (isalnum(static_cast<unsigned char>(c)) || strchr("_-.:", c)); }
  bool Name(std::string *out) {
    const size_t from = at_;
    while (at_ < s_.size() && NameChar(s_[at_])) at_++;
    *out = s_.substr(from, at_ - from);
    return !out->empty();
  }
  // Character data up to the stop character, escapes resolved.
  bool Data(char stop, std::string *out) {
    while (at_ < s_.size() && s_[at_] != stop) {
      if (s_[at_] != '&') {
        *out += s_[at_++];
        continue;
      }
      const size_t semi = s_.find(';', at_);
      if (semi == std::string::npos) return false;
      const std::string ref = s_.substr(at_ + 1, semi - at_ - 1);
      at_ = semi + 1;
      static const struct {
        const char *name;
        char c;
      } kEscapes[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
      bool known = false;
      for (const auto &e : kEscapes)
        if (ref == e.name) *out += e.c, known = true;
      if (known) continue;
      if (ref.size() < 2 || ref[0] != '#') return false;
      const unsigned long code = ref[1] == 'x' ? strtoul(ref.c_str() + 2, nullptr, 16) : strtoul(ref.c_str() + 1, nullptr, 10);
      if (code > 0x7f) return false;  // the writer escapes control characters only
      *out += static_cast<char>(code);
    }
    return at_ < s_.size();
  }
  std::unique_ptr<XmlNode> Element(int depth) {
    if (depth > 256 || at_ >= s_.size() || s_[at_] != '<') return nullptr;
    at_++;
    auto node = std::make_unique<XmlNode>();
    if (!Name(&node->name)) return nullptr;
    for (;;) {
      Blanks();
      if (at_ >= s_.size()) return nullptr;
      if (s_.compare(at_, 2, "/>") == 0) {
        at_ += 2;
        return node;
      }
      if (s_[at_] == '>') break;
      std::string name, value;
      if (!Name(&name) || s_.compare(at_, 2, "=\"") != 0) return nullptr;
      at_ += 2;
      if (!Data('"', &value)) return nullptr;
      at_++;
      node->attributes[name] = value;
    }
    at_++;
    for (;;) {
      if (!Data('<', &node->text)) return nullptr;
      if (s_.compare(at_, 2, "</") == 0) break;
      auto child = Element(depth + 1);
      if (!child) return nullptr;
      node->children.push_back(std::move(child));
    }
    at_ += 2;
    std::string end;
    if (!Name(&end) || end != node->name || at_ >= s_.size() || s_[at_] != '>') return nullptr;
    at_++;
    return node;
  }

  const std::string &s_;
  size_t at_ = 0;
};

// The tree the next parse hands over instead of parsing.
std::unique_ptr<XmlNode> g_spelled;

}  // namespace

// The documents' input and parser, in place of the system's.
bool ReadInput(const ZQXMLInputDoc *doc, std::string *bytes, ZQStatusList *status) {
  if (!doc || doc->docType != ZQXML_DOC_CHAR_STRING || !doc->u.charBuffer)
    return Fail(status, ZQXMLERR_CANNOT_ACCESS);
  *bytes = doc->u.charBuffer;
  return true;
}

std::unique_ptr<XmlNode> ParseDocument(const std::string &bytes, ZQStatusList *status) {
  if (g_spelled) return std::move(g_spelled);
  auto root = Reader(bytes).Document();
  if (!root) Fail(status, ZQXMLERR_NOT_WELL_FORMED);
  return root;
}

namespace {

// The outputs of one reading call, its writing call and their release.
struct GetEntry {
  static constexpr const char *kCall = "getEntry";
  ZQNameType schema{};
  ZQEntryIdList entryId{};
  ZQInternalIdList fieldIds{};
  ZQFieldValueList values{};
  ZQStatusList callStatus{};
  int Pull(ZQXMLInputDoc *d, ZQStatusList *s) {
    return PullGetEntryFromXML(d, schema, &entryId, &fieldIds, &values, &callStatus, s);
  }
  int Push(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return PushGetEntryToXML(d, ZQXML_WITH_HEADER, nullptr, schema, &entryId, &fieldIds, &values, &callStatus, s);
  }
  ~GetEntry() {
    FreeZQEntryIdList(&entryId, 0);
    FreeZQInternalIdList(&fieldIds, 0);
    FreeZQFieldValueList(&values, 0);
    FreeZQStatusList(&callStatus, 0);
  }
};

struct CreateEntry {
  static constexpr const char *kCall = "createEntry";
  ZQNameType schema{};
  ZQFieldValueList values{};
  ZQEntryIdType entryId{};
  ZQStatusList callStatus{};
  int Pull(ZQXMLInputDoc *d, ZQStatusList *s) {
    return PullCreateEntryFromXML(d, schema, &values, entryId, &callStatus, s);
  }
  int Push(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return PushCreateEntryToXML(d, ZQXML_WITH_HEADER, nullptr, schema, &values, entryId, &callStatus, s);
  }
  ~CreateEntry() {
    FreeZQFieldValueList(&values, 0);
    FreeZQStatusList(&callStatus, 0);
  }
};

struct SetEntry {
  static constexpr const char *kCall = "setEntry";
  ZQNameType schema{};
  ZQEntryIdList entryId{};
  ZQFieldValueList values{};
  ZQTimestamp timestamp = 0;
  uint32_t option = 0;
  ZQStatusList callStatus{};
  int Pull(ZQXMLInputDoc *d, ZQStatusList *s) {
    return PullSetEntryFromXML(d, schema, &entryId, &values, &timestamp, &option, &callStatus, s);
  }
  int Push(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return PushSetEntryToXML(d, ZQXML_WITH_HEADER, nullptr, schema, &entryId, &values, timestamp, option,
                             &callStatus, s);
  }
  ~SetEntry() {
    FreeZQEntryIdList(&entryId, 0);
    FreeZQFieldValueList(&values, 0);
    FreeZQStatusList(&callStatus, 0);
  }
};

struct DeleteEntry {
  static constexpr const char *kCall = "deleteEntry";
  ZQNameType schema{};
  ZQEntryIdList entryId{};
  uint32_t option = 0;
  ZQStatusList callStatus{};
  int Pull(ZQXMLInputDoc *d, ZQStatusList *s) {
    return PullDeleteEntryFromXML(d, schema, &entryId, &option, &callStatus, s);
  }
  int Push(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return PushDeleteEntryToXML(d, ZQXML_WITH_HEADER, nullptr, schema, &entryId, option, &callStatus, s);
  }
  ~DeleteEntry() {
    FreeZQEntryIdList(&entryId, 0);
    FreeZQStatusList(&callStatus, 0);
  }
};

struct MergeEntry {
  static constexpr const char *kCall = "mergeEntry";
  ZQNameType schema{};
  ZQFieldValueList values{};
  uint32_t mergeType = 0;
  ZQEntryIdType entryId{};
  ZQStatusList callStatus{};
  int Pull(ZQXMLInputDoc *d, ZQStatusList *s) {
    return PullMergeEntryFromXML(d, schema, &values, &mergeType, entryId, &callStatus, s);
  }
  int Push(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return PushMergeEntryToXML(d, ZQXML_WITH_HEADER, nullptr, schema, &values, mergeType, entryId, &callStatus, s);
  }
  ~MergeEntry() {
    FreeZQFieldValueList(&values, 0);
    FreeZQStatusList(&callStatus, 0);
  }
};

struct GetMultipleEntries {
  static constexpr const char *kCall = "getMultipleEntries";
  ZQNameType schema{};
  ZQEntryIdListList entryIds{};
  ZQInternalIdList fieldIds{};
  ZQFieldValueListList entries{};
  ZQStatusList callStatus{};
  int Pull(ZQXMLInputDoc *d, ZQStatusList *s) {
    return PullGetMultipleEntriesFromXML(d, schema, &entryIds, &fieldIds, &entries, &callStatus, s);
  }
  int Push(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return PushGetMultipleEntriesToXML(d, ZQXML_WITH_HEADER, nullptr, schema, &entryIds, &fieldIds, nullptr,
                                       &entries, &callStatus, s);
  }
  ~GetMultipleEntries() {
    FreeZQEntryIdListList(&entryIds, 0);
    FreeZQInternalIdList(&fieldIds, 0);
    FreeZQFieldValueListList(&entries, 0);
    FreeZQStatusList(&callStatus, 0);
  }
};

struct GetEntryBlob {
  static constexpr const char *kCall = "getEntryBlob";
  ZQNameType schema{};
  ZQEntryIdList entryId{};
  ZQInternalId fieldId = 0;
  ZQLocStruct loc{};
  ZQStatusList callStatus{};
  int Pull(ZQXMLInputDoc *d, ZQStatusList *s) {
    return PullGetEntryBlobFromXML(d, schema, &entryId, &fieldId, &loc, &callStatus, s);
  }
  int Push(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return PushGetEntryBlobToXML(d, ZQXML_WITH_HEADER, nullptr, schema, &entryId, fieldId, &loc, &callStatus, s);
  }
  ~GetEntryBlob() {
    FreeZQEntryIdList(&entryId, 0);
    FreeZQLocStruct(&loc, 0);
    FreeZQStatusList(&callStatus, 0);
  }
};

// Both entry queries: the same members around their entries.
template <typename Entries>
struct Query {
  ZQNameType schema{};
  ZQQualifierStruct qualifier{};
  ZQEntryListFieldList fields{};
  ZQSortList sortList{};
  uint32_t firstRetrieve = 0, maxRetrieve = 0, numMatches = 0;
  Entries entries{};
  ZQStatusList callStatus{};
  ~Query() {
    FreeZQQualifierStruct(&qualifier, 0);
    FreeZQEntryListFieldList(&fields, 0);
    FreeZQSortList(&sortList, 0);
    FreeZQStatusList(&callStatus, 0);
  }
};

struct GetListEntryWithFields : Query<ZQEntryListFieldValueList> {
  static constexpr const char *kCall = "getListEntryWithFields";
  int Pull(ZQXMLInputDoc *d, ZQStatusList *s) {
    return PullGetListEntryWithFieldsFromXML(d, schema, &qualifier, &fields, &sortList, &firstRetrieve,
                                             &maxRetrieve, &entries, &numMatches, &callStatus, s);
  }
  int Push(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return PushGetListEntryWithFieldsToXML(d, ZQXML_WITH_HEADER, nullptr, schema, &qualifier, &fields, &sortList,
                                           firstRetrieve, maxRetrieve, &entries, numMatches, &callStatus, s);
  }
  ~GetListEntryWithFields() { FreeZQEntryListFieldValueList(&entries, 0); }
};

struct GetListEntry : Query<ZQEntryListList> {
  static constexpr const char *kCall = "getListEntry";
  int Pull(ZQXMLInputDoc *d, ZQStatusList *s) {
    return PullGetListEntryFromXML(d, schema, &qualifier, &fields, &sortList, &firstRetrieve, &maxRetrieve,
                                   &entries, &numMatches, &callStatus, s);
  }
  int Push(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return PushGetListEntryToXML(d, ZQXML_WITH_HEADER, nullptr, schema, &qualifier, &fields, &sortList,
                                 firstRetrieve, maxRetrieve, &entries, numMatches, &callStatus, s);
  }
  ~GetListEntry() { FreeZQEntryListList(&entries, 0); }
};

// The definitions are read out of a parsed document by name.
struct Field {
  static constexpr const char *kElement = "field";
  ZQInternalId fieldId = 0;
  ZQNameType fieldName{};
  ZQFieldMappingStruct fieldMap{};
  uint32_t dataType = 0, option = 0, createMode = 0;
  ZQValueStruct defaultValue{};
  ZQPermissionList permissions{};
  ZQFieldLimitStruct limit{};
  ZQDisplayInstanceList displays{};
  char *helpText = nullptr, *changeDiary = nullptr;
  ZQTimestamp timestamp = 0;
  ZQAccessNameType owner{}, lastChanged{};
  const char *Name() const { return fieldName; }
  int Get(ZQXMLParsedStream *p, const char *name, ZQStatusList *s) {
    return GetFieldFromXML(p, name, nullptr, &fieldId, fieldName, &fieldMap, &dataType, &option, &createMode,
                           &defaultValue, &permissions, &limit, &displays, &helpText, &timestamp, owner,
                           lastChanged, &changeDiary, s);
  }
  int Set(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return SetFieldToXML(d, ZQXML_WITH_HEADER, nullptr, "form", fieldId, fieldName, &fieldMap, dataType, option,
                         createMode, &defaultValue, &permissions, &limit, &displays, helpText, owner, changeDiary,
                         1, s);
  }
  ~Field() {
    FreeZQValueStruct(&defaultValue, 0);
    FreeZQPermissionList(&permissions, 0);
    FreeZQFieldLimitStruct(&limit, 0);
    FreeZQDisplayInstanceList(&displays, 0);
    ZQFree(helpText);
    ZQFree(changeDiary);
  }
};

struct Form {
  static constexpr const char *kElement = "form";
  ZQNameType name{}, defaultVui{}, appOwner{}, appBlock{};
  ZQCompoundSchema compound{};
  ZQSchemaLinkList links{};
  ZQPermissionList groups{};
  ZQInternalIdList subAdmins{};
  ZQEntryListFieldList listFields{};
  ZQSortList sortList{};
  ZQIndexList indexes{};
  ZQArchiveInfoStruct archive{};
  char *helpText = nullptr, *changeDiary = nullptr;
  ZQTimestamp timestamp = 0;
  ZQAccessNameType owner{}, lastChanged{};
  ZQPropList props{};
  ZQFieldInfoList fields{};
  ZQVuiInfoList vuis{};
  uint32_t docVersion = 0;
  const char *Name() const { return name; }
  int Get(ZQXMLParsedStream *p, const char *objectName, ZQStatusList *s) {
    return GetSchemaFromXML(p, objectName, name, &compound, &links, &groups, &subAdmins, &listFields, &sortList,
                            &indexes, &archive, defaultVui, &helpText, &timestamp, owner, lastChanged,
                            &changeDiary, &props, &fields, &vuis, appOwner, appBlock, &docVersion, s);
  }
  int Set(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return SetSchemaToXML(d, ZQXML_WITH_HEADER, nullptr, name, &compound, &links, &groups, &subAdmins,
                          &listFields, &sortList, &indexes, &archive, defaultVui, helpText, timestamp, owner,
                          lastChanged, changeDiary, &props, &fields, &vuis, appOwner, 1, s);
  }
  ~Form() {
    FreeZQCompoundSchema(&compound, 0);
    FreeZQSchemaLinkList(&links, 0);
    FreeZQPermissionList(&groups, 0);
    FreeZQInternalIdList(&subAdmins, 0);
    FreeZQEntryListFieldList(&listFields, 0);
    FreeZQSortList(&sortList, 0);
    FreeZQIndexList(&indexes, 0);
    FreeZQArchiveInfoStruct(&archive, 0);
    ZQFree(helpText);
    ZQFree(changeDiary);
    FreeZQPropList(&props, 0);
    FreeZQFieldInfoList(&fields, 0);
    FreeZQVuiInfoList(&vuis, 0);
  }
};

struct Vui {
  static constexpr const char *kElement = "vui";
  ZQVuiInfoStruct vui{};
  ZQTimestamp timestamp = 0;
  ZQNameType appBlock{};
  uint32_t docVersion = 0;
  const char *Name() const { return vui.vuiName; }
  int Get(ZQXMLParsedStream *p, const char *name, ZQStatusList *s) {
    return GetVUIFromXML(p, name, nullptr, &vui, &timestamp, appBlock, &docVersion, s);
  }
  int Set(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return SetVUIToXML(d, ZQXML_WITH_HEADER, nullptr, "form", &vui, timestamp, 1, s);
  }
  ~Vui() { ReleaseVui(&vui); }
};

struct Menu {
  static constexpr const char *kElement = "menu";
  ZQNameType name{};
  uint32_t refreshCode = 0, docVersion = 0;
  ZQCharMenuStruct menu{};
  char *helpText = nullptr, *changeDiary = nullptr;
  ZQTimestamp timestamp = 0;
  ZQAccessNameType owner{}, lastChanged{};
  ZQPropList props{};
  const char *Name() const { return name; }
  int Get(ZQXMLParsedStream *p, const char *objectName, ZQStatusList *s) {
    return GetMenuFromXML(p, objectName, name, &refreshCode, &menu, &helpText, &timestamp, owner, lastChanged,
                          &changeDiary, &props, &docVersion, s);
  }
  int Set(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return SetMenuToXML(d, ZQXML_WITH_HEADER, nullptr, name, refreshCode, &menu, helpText, timestamp, owner,
                        lastChanged, changeDiary, &props, s);
  }
  ~Menu() {
    FreeZQCharMenuStruct(&menu, 0);
    ZQFree(helpText);
    ZQFree(changeDiary);
    FreeZQPropList(&props, 0);
  }
};

// The workflow objects, containers, mappings and pools: the same round.
struct CommonTail {
  char *helpText = nullptr, *changeDiary = nullptr;
  ZQTimestamp timestamp = 0;
  ZQAccessNameType owner{}, lastChanged{};
  ZQPropList props{};
  ~CommonTail() {
    ZQFree(helpText);
    ZQFree(changeDiary);
    FreeZQPropList(&props, 0);
  }
};

struct Filter : CommonTail {
  static constexpr const char *kElement = "filter";
  ZQNameType name{};
  uint32_t order = 0, opSet = 0, enable = 0, docVersion = 0;
  ZQWorkflowConnectStruct forms{};
  ZQQualifierStruct query{};
  ZQFilterActionList actions{}, elseActions{};
  const char *Name() const { return name; }
  int Get(ZQXMLParsedStream *p, const char *objectName, ZQStatusList *s) {
    return GetFilterFromXML(p, objectName, name, &order, &forms, &opSet, &enable, &query, &actions, &elseActions,
                            &helpText, &timestamp, owner, lastChanged, &changeDiary, &props, &docVersion, s);
  }
  int Set(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return SetFilterToXML(d, ZQXML_WITH_HEADER, nullptr, name, order, &forms, opSet, enable, &query, &actions,
                          &elseActions, helpText, timestamp, owner, lastChanged, changeDiary, &props, s);
  }
  ~Filter() {
    FreeZQWorkflowConnectStruct(&forms, 0);
    FreeZQQualifierStruct(&query, 0);
    FreeZQFilterActionList(&actions, 0);
    FreeZQFilterActionList(&elseActions, 0);
  }
};

struct Escalation : CommonTail {
  static constexpr const char *kElement = "escalation";
  ZQNameType name{};
  int32_t interval = 0;
  uint32_t enable = 0, docVersion = 0;
  ZQWorkflowConnectStruct forms{};
  ZQQualifierStruct query{};
  ZQFilterActionList actions{}, elseActions{};
  const char *Name() const { return name; }
  int Get(ZQXMLParsedStream *p, const char *objectName, ZQStatusList *s) {
    return GetEscalationFromXML(p, objectName, name, &interval, &forms, &enable, &query, &actions, &elseActions,
                                &helpText, &timestamp, owner, lastChanged, &changeDiary, &props, &docVersion, s);
  }
  int Set(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return SetEscalationToXML(d, ZQXML_WITH_HEADER, nullptr, name, interval, &forms, enable, &query, &actions,
                              &elseActions, helpText, timestamp, owner, lastChanged, changeDiary, &props, s);
  }
  ~Escalation() {
    FreeZQWorkflowConnectStruct(&forms, 0);
    FreeZQQualifierStruct(&query, 0);
    FreeZQFilterActionList(&actions, 0);
    FreeZQFilterActionList(&elseActions, 0);
  }
};

struct ActiveLink : CommonTail {
  static constexpr const char *kElement = "activeLink";
  ZQNameType name{}, appBlock{};
  uint32_t order = 0, executeMask = 0, enable = 0, docVersion = 0;
  ZQInternalId controlField = 0, focusField = 0;
  ZQWorkflowConnectStruct forms{};
  ZQInternalIdList groups{};
  ZQQualifierStruct query{};
  ZQActiveLinkActionList actions{}, elseActions{};
  const char *Name() const { return name; }
  int Get(ZQXMLParsedStream *p, const char *objectName, ZQStatusList *s) {
    return GetActiveLinkFromXML(p, objectName, name, &order, &forms, &groups, &executeMask, &controlField,
                                &focusField, &enable, &query, &actions, &elseActions, &helpText, &timestamp, owner,
                                lastChanged, &changeDiary, &props, appBlock, &docVersion, s);
  }
  int Set(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return SetActiveLinkToXML(d, ZQXML_WITH_HEADER, nullptr, name, order, &forms, &groups, executeMask,
                              controlField, focusField, enable, &query, &actions, &elseActions, helpText, timestamp,
                              owner, lastChanged, changeDiary, &props, 1, s);
  }
  ~ActiveLink() {
    FreeZQWorkflowConnectStruct(&forms, 0);
    FreeZQInternalIdList(&groups, 0);
    FreeZQQualifierStruct(&query, 0);
    FreeZQActiveLinkActionList(&actions, 0);
    FreeZQActiveLinkActionList(&elseActions, 0);
  }
};

struct Container : CommonTail {
  static constexpr const char *kElement = "container";
  ZQNameType name{};
  ZQPermissionList groups{};
  ZQInternalIdList subAdmins{};
  ZQContainerOwnerObjList owners{};
  char *label = nullptr, *description = nullptr;
  uint32_t type = 0, docVersion = 0;
  ZQReferenceList references{};
  const char *Name() const { return name; }
  int Get(ZQXMLParsedStream *p, const char *objectName, ZQStatusList *s) {
    return GetContainerFromXML(p, objectName, name, &groups, &subAdmins, &owners, &label, &description, &type,
                               &references, &helpText, &timestamp, owner, lastChanged, &changeDiary, &props,
                               &docVersion, s);
  }
  int Set(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return SetContainerToXML(d, ZQXML_WITH_HEADER, nullptr, name, &groups, &subAdmins, &owners, label, description,
                             type, &references, helpText, timestamp, owner, lastChanged, changeDiary, &props, s);
  }
  ~Container() {
    FreeZQPermissionList(&groups, 0);
    FreeZQInternalIdList(&subAdmins, 0);
    FreeZQContainerOwnerObjList(&owners, 0);
    ZQFree(label);
    ZQFree(description);
    FreeZQReferenceList(&references, 0);
  }
};

struct Mapping : CommonTail {
  static constexpr const char *kElement = "dsoMapping";
  ZQNameType name{}, fromForm{}, toForm{}, appBlock{};
  ZQServerNameType fromServer{}, toServer{};
  uint32_t codes[9]{}, docVersion = 0, reserved = 0;
  ZQPropList mapping{};
  ZQQualifierStruct match{};
  const char *Name() const { return name; }
  int Get(ZQXMLParsedStream *p, const char *objectName, ZQStatusList *s) {
    return GetDSOMappingFromXML(p, objectName, name, fromForm, fromServer, toForm, toServer, &codes[0], &codes[1],
                                &codes[2], &codes[3], &codes[4], &codes[5], &codes[6], &codes[7], &codes[8],
                                &mapping, &match, &helpText, &timestamp, owner, lastChanged, &changeDiary, &props,
                                appBlock, &docVersion, &reserved, s);
  }
  int Set(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return SetDSOMappingToXML(d, ZQXML_WITH_HEADER, nullptr, name, fromForm, fromServer, toForm, toServer,
                              codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], codes[6], codes[7],
                              codes[8], &mapping, &match, helpText, timestamp, owner, lastChanged, changeDiary,
                              &props, 1, 0, s);
  }
  ~Mapping() {
    FreeZQPropList(&mapping, 0);
    FreeZQQualifierStruct(&match, 0);
  }
};

struct Pool : CommonTail {
  static constexpr const char *kElement = "dsoPool";
  ZQNameType name{}, connection{};
  uint32_t enabled = 0, defaultPool = 0, threadCount = 0, docVersion = 0;
  const char *Name() const { return name; }
  int Get(ZQXMLParsedStream *p, const char *objectName, ZQStatusList *s) {
    return GetDSOPoolFromXML(p, objectName, name, &enabled, &defaultPool, &threadCount, connection, &helpText,
                             &timestamp, owner, lastChanged, &changeDiary, &props, &docVersion, s);
  }
  int Set(ZQXMLOutputDoc *d, ZQStatusList *s) const {
    return SetDSOPoolToXML(d, ZQXML_WITH_HEADER, nullptr, name, enabled, defaultPool, threadCount, connection,
                           helpText, timestamp, owner, lastChanged, changeDiary, &props, s);
  }
};

// A written document, on the API's heap.
struct Written {
  ZQXMLOutputDoc doc{ZQXML_DOC_CHAR_STRING, {nullptr}};
  ~Written() { ZQFree(doc.u.charBuffer); }
  std::string Text() const { return doc.u.charBuffer ? doc.u.charBuffer : ""; }
};

// The spelled tree under a document root, its element and naming forced.
std::unique_ptr<XmlNode> Root(std::unique_ptr<XmlNode> object, const char *element, const char *attribute,
                              const char *value) {
  object->name = element;
  object->attributes[attribute] = value;
  auto root = std::make_unique<XmlNode>();
  root->name = "zqdocument";
  root->children.push_back(std::move(object));
  return root;
}

template <typename Call>
void EntryCall(std::unique_ptr<XmlNode> spelled) {
  ZQStatusList status{};
  char empty[] = "";
  ZQXMLInputDoc input{ZQXML_DOC_CHAR_STRING, {empty}};
  g_spelled = Root(std::move(spelled), "entryCall", "call", Call::kCall);
  Written once, twice;
  {
    Call first;
    if (first.Pull(&input, &status) != ZQRETURN_OK || first.Push(&once.doc, &status) != ZQRETURN_OK) {
      g_spelled.reset();
      FreeZQStatusList(&status, 0);
      return;
    }
  }
  Call second;
  ZQXMLInputDoc again{ZQXML_DOC_CHAR_STRING, {once.doc.u.charBuffer}};
  Check(second.Pull(&again, &status) == ZQRETURN_OK, "a written entry call reads");
  Check(second.Push(&twice.doc, &status) == ZQRETURN_OK && once.Text() == twice.Text(),
        "an entry call read, written, read and written");
  FreeZQStatusList(&status, 0);
}

template <typename Object>
void Definition(std::unique_ptr<XmlNode> spelled) {
  ZQStatusList status{};
  XmlDocument document{Root(std::move(spelled), Object::kElement, "name", "o")};
  ZQXMLParsedStream stream{&document};
  Written once, twice;
  std::string name;
  {
    Object first;
    if (first.Get(&stream, "o", &status) != ZQRETURN_OK || first.Set(&once.doc, &status) != ZQRETURN_OK) {
      FreeZQStatusList(&status, 0);
      return;
    }
    name = first.Name();
  }
  XmlDocument written{Reader(once.Text()).Document()};
  Check(written.root != nullptr, "a written definition parses");
  ZQXMLParsedStream writtenStream{&written};
  Object second;
  Check(second.Get(&writtenStream, name.c_str(), &status) == ZQRETURN_OK, "a written definition reads");
  Check(second.Set(&twice.doc, &status) == ZQRETURN_OK && once.Text() == twice.Text(),
        "a definition read, written, read and written");
  FreeZQStatusList(&status, 0);
}

// Entry data of other writers: read and released; a failed read leaves
// its outputs as they were.
void EntryData(std::unique_ptr<XmlNode> spelled, uint8_t kind) {
  static const char *const kElements[] = {"complexEntryCreate", "lockBlock", "formData"};
  ZQStatusList status{};
  XmlDocument document{Root(std::move(spelled), kElements[kind % 3], "name", "o")};
  ZQXMLParsedStream stream{&document};
  const uint32_t kSentinel = 0xDEAD;
  ZQFieldValueListList entries{kSentinel, nullptr};
  ZQEntryIdListList entryIds{kSentinel, nullptr};
  ZQInternalIdList fieldIds{kSentinel, nullptr};
  ZQStructItemList objects{kSentinel, nullptr};
  char *key = nullptr;
  int result = 0;
  switch (kind % 3) {
    case 0: result = GetComplexEntryCreateFromXML(&stream, &entries, 0, nullptr, &status); break;
    case 1: result = GetLockBlockFromXML(&stream, &key, nullptr, &objects, nullptr, &status); break;
    default: result = GetSchemaDataFromXML(&stream, "o", &fieldIds, &entryIds, &entries, nullptr, &status); break;
  }
  if (result != ZQRETURN_OK) {
    Check(entries.numItems == kSentinel && entryIds.numItems == kSentinel && fieldIds.numItems == kSentinel &&
              objects.numItems == kSentinel && !key,
          "a failed read of entry data leaves its outputs");
  } else {
    if (entries.numItems != kSentinel) FreeZQFieldValueListList(&entries, 0);
    if (entryIds.numItems != kSentinel) FreeZQEntryIdListList(&entryIds, 0);
    if (fieldIds.numItems != kSentinel) FreeZQInternalIdList(&fieldIds, 0);
    if (objects.numItems != kSentinel) FreeZQStructItemList(&objects, 0);
    ZQFree(key);
  }
  FreeZQStatusList(&status, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  const uint8_t call = data[0] % 22;
  if (call >= 13) {
    Spelling spelling(data + 1, size - 1, kWorkflowNames);
    auto tree = spelling.Node(0);
    switch (call) {
      case 13: Definition<Filter>(std::move(tree)); break;
      case 14: Definition<Escalation>(std::move(tree)); break;
      case 15: Definition<ActiveLink>(std::move(tree)); break;
      case 16: Definition<Container>(std::move(tree)); break;
      case 17: Definition<Mapping>(std::move(tree)); break;
      case 18: Definition<Pool>(std::move(tree)); break;
      default: EntryData(std::move(tree), call - 19); break;
    }
    return 0;
  }
  Spelling spelling(data + 1, size - 1, kNames);
  auto tree = spelling.Node(0);
  switch (call) {
    case 0: EntryCall<GetEntry>(std::move(tree)); break;
    case 1: EntryCall<CreateEntry>(std::move(tree)); break;
    case 2: EntryCall<SetEntry>(std::move(tree)); break;
    case 3: EntryCall<DeleteEntry>(std::move(tree)); break;
    case 4: EntryCall<MergeEntry>(std::move(tree)); break;
    case 5: EntryCall<GetMultipleEntries>(std::move(tree)); break;
    case 6: EntryCall<GetEntryBlob>(std::move(tree)); break;
    case 7: EntryCall<GetListEntryWithFields>(std::move(tree)); break;
    case 8: EntryCall<GetListEntry>(std::move(tree)); break;
    case 9: Definition<Field>(std::move(tree)); break;
    case 10: Definition<Form>(std::move(tree)); break;
    case 11: Definition<Vui>(std::move(tree)); break;
    default: Definition<Menu>(std::move(tree)); break;
  }
  return 0;
}

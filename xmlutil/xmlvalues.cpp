// The entry calls' members in documents (see xmlvalues.h).
#include "xmlvalues.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zqxmlutil.h"

namespace {

char *HeapText(const std::string &text) {
  char *copy = static_cast<char *>(ZQMalloc(text.size() + 1));
  if (copy) memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// The members of a value union that hold a text.
char **TextMember(ZQValueStruct &v) {
  switch (v.dataType) {
    case ZQDATA_TYPE_CHAR: return &v.u.charVal;
    case ZQDATA_TYPE_DIARY: return &v.u.diaryVal;
    case ZQDATA_TYPE_DECIMAL: return &v.u.decimalVal;
    case ZQDATA_TYPE_VIEW: return &v.u.viewVal;
    case ZQDATA_TYPE_DISPLAY: return &v.u.displayVal;
    default: return nullptr;
  }
}

// Characters XML 1.0 cannot carry at all, not even as references.
bool HasControls(const char *text) {
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++)
    if (*p < 0x20 && *p != '\t' && *p != '\n' && *p != '\r') return true;
  return false;
}

bool Encoded(uint32_t type) {
  return type == ZQDATA_TYPE_BYTES || type == ZQDATA_TYPE_ATTACH || type == ZQDATA_TYPE_CURRENCY ||
         type == ZQDATA_TYPE_COORDS;
}

}  // namespace

bool WriteValue(XmlWriter &w, const ZQValueStruct &value, ZQStatusList *status) {
  ZQValueStruct v = value;
  std::string type = std::to_string(v.dataType), text;
  char number[40];
  switch (v.dataType) {
    case ZQDATA_TYPE_NULL: break;
    case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_DATE: case ZQDATA_TYPE_TIME_OF_DAY:
      text = std::to_string(v.u.intVal);
      break;
    case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_ULONG:
      text = std::to_string(v.u.ulongVal);
      break;
    case ZQDATA_TYPE_REAL:
      snprintf(number, sizeof number, "%.17g", v.u.realVal);
      text = number;
      break;
    default:
      if (char **member = TextMember(v)) {
        if (*member && HasControls(*member)) {
          w.Element("value", Hex(*member), {{"type", type}, {"encoded", "hex"}});
          return true;
        }
        if (*member && !AnsiToUtf8(*member, &text)) return Fail(status, ZQXMLERR_DATA_TYPE, type);
      } else if (Encoded(v.dataType)) {
        int size = 256;
        for (;;) {
          std::string buffer(size, '\0');
          int position = 0;
          int rc = EncodeValueText(&v, &position, size, buffer.data());
          if (rc == 0) {
            w.Element("value", Hex(buffer.substr(0, position)), {{"type", type}, {"encoded", "hex"}});
            return true;
          }
          if (rc != -3 || size > (1 << 28)) return Fail(status, ZQXMLERR_DATA_TYPE, type);
          size *= 4;
        }
      } else {
        return Fail(status, ZQXMLERR_DATA_TYPE, type);
      }
  }
  w.Element("value", text, {{"type", type}});
  return true;
}

bool ReadValue(const XmlNode &node, ZQValueStruct *v, ZQStatusList *status) {
  *v = {};
  const std::string *type = node.Attribute("type");
  if (!type) return Fail(status, ZQXMLERR_NO_OBJECT, "value type");
  uint32_t dataType = static_cast<uint32_t>(strtoul(type->c_str(), nullptr, 10));
  if (const std::string *encoded = node.Attribute("encoded"); encoded && *encoded == "hex") {
    std::string bytes;
    if (!FromHex(node.text, &bytes)) return Fail(status, ZQXMLERR_DATA_TYPE, *type);
    v->dataType = dataType;
    if (char **member = TextMember(*v)) return (*member = HeapText(bytes)) != nullptr || NoMemory(status);
    v->dataType = 0;
    if (!Encoded(dataType)) return Fail(status, ZQXMLERR_DATA_TYPE, *type);
    char *cursor = bytes.data();
    if (DecodeValueText(&cursor, v) != 0 || v->dataType != dataType) {
      FreeZQValueStruct(v, FALSE);
      *v = {};
      return Fail(status, ZQXMLERR_DATA_TYPE, *type);
    }
    return true;
  }
  v->dataType = dataType;
  const char *text = node.text.c_str();
  switch (dataType) {
    case ZQDATA_TYPE_NULL: return true;
    case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_DATE: case ZQDATA_TYPE_TIME_OF_DAY:
      v->u.intVal = static_cast<int32_t>(strtol(text, nullptr, 10));
      return true;
    case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_ULONG:
      v->u.ulongVal = static_cast<uint32_t>(strtoul(text, nullptr, 10));
      return true;
    case ZQDATA_TYPE_REAL:
      v->u.realVal = strtod(text, nullptr);
      return true;
    default:
      if (char **member = TextMember(*v)) {
        std::string ansi;
        if (!Utf8ToAnsi(node.text, &ansi)) return Fail(status, ZQXMLERR_DATA_TYPE, *type);
        return (*member = HeapText(ansi)) != nullptr || NoMemory(status);
      }
      v->dataType = 0;
      return Fail(status, ZQXMLERR_DATA_TYPE, *type);
  }
}


bool HeapCopy(const std::string &text, char **out, ZQStatusList *status) {
  return (*out = HeapText(text)) != nullptr || NoMemory(status);
}

bool WriteName(XmlWriter &w, const char *name, const char *text, ZQStatusList *status) {
  return w.Text(name, text) || Fail(status, ZQXMLERR_DATA_TYPE, name);
}

bool WriteEntryId(XmlWriter &w, const char *name, const ZQEntryIdList *id, ZQStatusList *status) {
  if (!id) return true;
  w.Open(name);
  for (uint32_t i = 0; i < id->numItems; i++)
    if (!WriteName(w, "id", id->items[i], status)) return false;
  w.Close(name);
  return true;
}

bool WriteIds(XmlWriter &w, const ZQInternalIdList *ids, const char *name) {
  if (!ids) return true;
  w.Open(name);
  for (uint32_t i = 0; i < ids->numItems; i++) w.Number("id", ids->items[i]);
  w.Close(name);
  return true;
}

bool WriteFieldValues(XmlWriter &w, const ZQFieldValueList *values, ZQStatusList *status) {
  if (!values) return true;
  w.Open("fieldValues");
  for (uint32_t i = 0; i < values->numItems; i++) {
    w.Open("fieldValue", {{"id", std::to_string(values->items[i].fieldId)}});
    if (!WriteValue(w, values->items[i].value, status)) return false;
    w.Close("fieldValue");
  }
  w.Close("fieldValues");
  return true;
}

bool WriteStatus(XmlWriter &w, const ZQStatusList *list, ZQStatusList *status) {
  if (!list) return true;
  w.Open("status");
  for (uint32_t i = 0; i < list->numItems; i++) {
    const ZQStatusStruct &s = list->items[i];
    w.Open("message", {{"type", std::to_string(s.messageType)}, {"number", std::to_string(s.messageNum)}});
    if (!WriteName(w, "text", s.messageText, status) || !WriteName(w, "appended", s.appendedText, status))
      return false;
    w.Close("message");
  }
  w.Close("status");
  return true;
}

bool ReadName(const XmlNode &call, const char *name, char *out, size_t size, ZQStatusList *status) {
  if (!out) return true;
  *out = '\0';
  const XmlNode *node = call.Child(name);
  if (!node) return true;
  std::string ansi;
  if (!Utf8ToAnsi(node->text, &ansi) || ansi.size() >= size) return Fail(status, ZQXMLERR_DATA_TYPE, name);
  memcpy(out, ansi.c_str(), ansi.size() + 1);
  return true;
}

bool ReadEntryId(const XmlNode *node, ZQEntryIdList *id, ZQStatusList *status) {
  if (!id) return true;
  *id = {};
  if (!node || node->children.empty()) return true;
  id->items = static_cast<ZQEntryIdType *>(ZQCalloc(node->children.size(), sizeof(ZQEntryIdType)));
  if (!id->items) return NoMemory(status);
  for (const auto &c : node->children) {
    // Counted at once: the Free releases the list's room only when it counts items.
    char *item = id->items[id->numItems++];
    std::string ansi;
    if (!Utf8ToAnsi(c->text, &ansi) || ansi.size() > ZQ_MAX_ENTRYID_SIZE)
      return Fail(status, ZQXMLERR_DATA_TYPE, "entry id");
    memcpy(item, ansi.c_str(), ansi.size() + 1);
  }
  return true;
}

bool ReadIds(const XmlNode *node, ZQInternalIdList *ids, ZQStatusList *status) {
  if (!ids) return true;
  *ids = {};
  if (!node || node->children.empty()) return true;
  ids->items = static_cast<ZQInternalId *>(ZQCalloc(node->children.size(), sizeof(ZQInternalId)));
  if (!ids->items) return NoMemory(status);
  for (const auto &c : node->children)
    ids->items[ids->numItems++] = static_cast<ZQInternalId>(strtoul(c->text.c_str(), nullptr, 10));
  return true;
}

bool ReadFieldValues(const XmlNode *node, ZQFieldValueList *values, ZQStatusList *status) {
  if (!values) return true;
  *values = {};
  if (!node || node->children.empty()) return true;
  values->items = static_cast<ZQFieldValueStruct *>(ZQCalloc(node->children.size(), sizeof(ZQFieldValueStruct)));
  if (!values->items) return NoMemory(status);
  for (const auto &c : node->children) {
    // Counted at once: the Free releases the list's room only when it counts items.
    ZQFieldValueStruct &item = values->items[values->numItems++];
    const std::string *id = c->Attribute("id");
    const XmlNode *value = c->Child("value");
    if (!id || !value) return Fail(status, ZQXMLERR_NO_OBJECT, "fieldValue");
    item.fieldId = static_cast<ZQInternalId>(strtoul(id->c_str(), nullptr, 10));
    if (!ReadValue(*value, &item.value, status)) return false;
  }
  return true;
}

bool ReadStatus(const XmlNode *node, ZQStatusList *list, ZQStatusList *status) {
  if (!list) return true;
  *list = {};
  if (!node || node->children.empty()) return true;
  list->items = static_cast<ZQStatusStruct *>(ZQCalloc(node->children.size(), sizeof(ZQStatusStruct)));
  if (!list->items) return NoMemory(status);
  for (const auto &c : node->children) {
    ZQStatusStruct &s = list->items[list->numItems++];
    const std::string *type = c->Attribute("type"), *number = c->Attribute("number");
    s.messageType = type ? static_cast<uint32_t>(strtoul(type->c_str(), nullptr, 10)) : 0;
    s.messageNum = number ? static_cast<int32_t>(strtol(number->c_str(), nullptr, 10)) : 0;
    for (auto [name, member] : {std::pair{"text", &s.messageText}, std::pair{"appended", &s.appendedText}})
      if (const XmlNode *t = c->Child(name)) {
        std::string ansi;
        if (!Utf8ToAnsi(t->text, &ansi)) return Fail(status, ZQXMLERR_DATA_TYPE, name);
        if (!(*member = HeapText(ansi))) return NoMemory(status);
      }
  }
  return true;
}

uint32_t ReadNumber(const XmlNode &call, const char *name) {
  const XmlNode *node = call.Child(name);
  return node ? static_cast<uint32_t>(strtoul(node->text.c_str(), nullptr, 10)) : 0;
}

bool ReadNumber(const XmlNode &node, const char *name, long long low, long long high, long long *out,
                ZQStatusList *status) {
  *out = 0;
  const XmlNode *member = node.Child(name);
  if (!member) return true;
  const char *text = member->text.c_str();
  char *end = nullptr;
  errno = 0;
  long long value = strtoll(text, &end, 10);
  while (end && (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')) end++;
  if (end == text || *end || errno || value < low || value > high) return Fail(status, ZQXMLERR_DATA_TYPE, name);
  *out = value;
  return true;
}

const XmlNode *Required(const XmlNode &node, const char *name, ZQStatusList *status) {
  const XmlNode *member = node.Child(name);
  if (!member) Fail(status, ZQXMLERR_NO_OBJECT, name);
  return member;
}

bool ReadEntryIdLists(const XmlNode *node, ZQEntryIdListList *lists, ZQStatusList *status) {
  if (!lists) return true;
  *lists = {};
  if (!node || !Items(node->children.size(), &lists->items, status)) return !node;
  for (const auto &c : node->children)
    if (!ReadEntryId(c.get(), &lists->items[lists->numItems++], status)) return false;
  return true;
}

bool ReadFieldValueLists(const XmlNode *node, ZQFieldValueListList *lists, ZQStatusList *status) {
  if (!lists) return true;
  *lists = {};
  if (!node || !Items(node->children.size(), &lists->items, status)) return !node;
  for (const auto &c : node->children)
    if (!ReadFieldValues(c.get(), &lists->items[lists->numItems++], status)) return false;
  return true;
}

std::string Hex(const std::string &bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) out += std::string{kDigits[c >> 4], kDigits[c & 15]};
  return out;
}

bool FromHex(const std::string &hex, std::string *bytes) {
  if (hex.size() % 2) return false;
  bytes->clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    char pair[3] = {hex[i], hex[i + 1], 0}, *end = nullptr;
    bytes->push_back(static_cast<char>(strtoul(pair, &end, 16)));
    if (*end) return false;
  }
  return true;
}

bool WriteListFields(XmlWriter &w, const ZQEntryListFieldList *fields, ZQStatusList *status) {
  if (!fields) return true;
  w.Open("listFields");
  std::string separator;
  for (uint32_t i = 0; i < fields->numItems; i++) {
    const ZQEntryListFieldStruct &f = fields->items[i];
    if (!AnsiToUtf8(f.separator, &separator)) return Fail(status, ZQXMLERR_DATA_TYPE, "separator");
    w.Element("listField", separator, {{"id", std::to_string(f.fieldId)}, {"width", std::to_string(f.columnWidth)}});
  }
  w.Close("listFields");
  return true;
}

bool ReadListFields(const XmlNode *node, ZQEntryListFieldList *fields, ZQStatusList *status) {
  if (!fields) return true;
  *fields = {};
  if (!node) return true;
  if (!Items(node->children.size(), &fields->items, status)) return false;
  for (const auto &c : node->children) {
    ZQEntryListFieldStruct &f = fields->items[fields->numItems++];
    const std::string *id = c->Attribute("id"), *width = c->Attribute("width");
    f.fieldId = id ? static_cast<ZQInternalId>(strtoul(id->c_str(), nullptr, 10)) : 0;
    f.columnWidth = width ? static_cast<uint32_t>(strtoul(width->c_str(), nullptr, 10)) : 0;
    std::string ansi;
    if (!Utf8ToAnsi(c->text, &ansi) || ansi.size() >= sizeof f.separator)
      return Fail(status, ZQXMLERR_DATA_TYPE, "separator");
    memcpy(f.separator, ansi.c_str(), ansi.size() + 1);
  }
  return true;
}

void WriteSortList(XmlWriter &w, const ZQSortList *sortList) {
  if (!sortList) return;
  w.Open("sortList");
  for (uint32_t i = 0; i < sortList->numItems; i++)
    w.Element("sort", std::to_string(sortList->items[i].sortOrder),
              {{"id", std::to_string(sortList->items[i].fieldId)}});
  w.Close("sortList");
}

bool ReadSortList(const XmlNode *node, ZQSortList *sortList, ZQStatusList *status) {
  if (!sortList) return true;
  *sortList = {};
  if (!node) return true;
  if (!Items(node->children.size(), &sortList->items, status)) return false;
  for (const auto &c : node->children) {
    ZQSortStruct &s = sortList->items[sortList->numItems++];
    const std::string *id = c->Attribute("id");
    s.fieldId = id ? static_cast<ZQInternalId>(strtoul(id->c_str(), nullptr, 10)) : 0;
    s.sortOrder = static_cast<uint32_t>(strtoul(c->text.c_str(), nullptr, 10));
  }
  return true;
}

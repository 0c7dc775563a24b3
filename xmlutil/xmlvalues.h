// xmlvalues.h: the members of the entry calls in documents, both ways:
// entry ids, field ids, values, field values and status lists. Writers add
// elements to a writer; readers fill the caller's structures on the API's
// heap (released with the API's Free functions) and add an error when the
// document's text cannot become the member.
#pragma once

#include <limits>

#include "xmltree.h"
#include "xmlwriter.h"

// One value element; its reader leaves v null on failure.
bool WriteValue(XmlWriter &w, const ZQValueStruct &value, ZQStatusList *status);
bool ReadValue(const XmlNode &node, ZQValueStruct *v, ZQStatusList *status);
// A text copied onto the API's heap; false after adding 154.
bool HeapCopy(const std::string &text, char **out, ZQStatusList *status);

bool WriteEntryId(XmlWriter &w, const char *name, const ZQEntryIdList *id, ZQStatusList *status);
// An id list (fieldIds unless named otherwise), one id element per item.
bool WriteIds(XmlWriter &w, const ZQInternalIdList *ids, const char *name = "fieldIds");
bool WriteFieldValues(XmlWriter &w, const ZQFieldValueList *values, ZQStatusList *status);
bool WriteStatus(XmlWriter &w, const ZQStatusList *list, ZQStatusList *status);
bool WriteName(XmlWriter &w, const char *name, const char *text, ZQStatusList *status);

// A text member into a buffer of size bytes (ZQ_MAX_NAME_SIZE + 1 for names);
// left empty when the member is absent.
bool ReadName(const XmlNode &call, const char *name, char *out, size_t size, ZQStatusList *status);
bool ReadEntryId(const XmlNode *node, ZQEntryIdList *id, ZQStatusList *status);
bool ReadIds(const XmlNode *node, ZQInternalIdList *ids, ZQStatusList *status);
bool ReadFieldValues(const XmlNode *node, ZQFieldValueList *values, ZQStatusList *status);
bool ReadStatus(const XmlNode *node, ZQStatusList *list, ZQStatusList *status);
// A number member; 0 when absent.
uint32_t ReadNumber(const XmlNode &call, const char *name);
// The same, checked: false after adding 9955 (naming the member) when its
// text is not a whole number of the output's type.
bool ReadNumber(const XmlNode &node, const char *name, long long low, long long high, long long *out,
                ZQStatusList *status);
template <typename T>
bool ReadNumber(const XmlNode &node, const char *name, T *out, ZQStatusList *status) {
  long long value = 0;
  if (!ReadNumber(node, name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), &value, status))
    return false;
  *out = static_cast<T>(value);
  return true;
}
// A member the object cannot do without; null after adding 9953 naming it.
const XmlNode *Required(const XmlNode &node, const char *name, ZQStatusList *status);
// Lists of entry ids and of field value lists (an entryIds element of
// entryId elements, an entries element of fieldValues elements); absent
// ones read empty. Readers leave what they filled for the list's Free.
bool ReadEntryIdLists(const XmlNode *node, ZQEntryIdListList *lists, ZQStatusList *status);
bool ReadFieldValueLists(const XmlNode *node, ZQFieldValueListList *lists, ZQStatusList *status);

// Bytes as lower-case hexadecimal and back (false for a text that is not).
std::string Hex(const std::string &bytes);
bool FromHex(const std::string &hex, std::string *bytes);

// Room for a list of n items on the API's heap (none for n = 0); false
// after adding 154.
template <typename T>
bool Items(size_t n, T **items, ZQStatusList *status) {
  *items = nullptr;
  if (n == 0) return true;
  *items = static_cast<T *>(ZQCalloc(n, sizeof(T)));
  return *items != nullptr || NoMemory(status);
}

// Room for one record on the API's heap; false after adding 154.
template <typename T>
bool New(T **out, ZQStatusList *status) {
  *out = static_cast<T *>(ZQCalloc(1, sizeof(T)));
  return *out != nullptr || NoMemory(status);
}

// Result-list fields (listFields: listField id width, the separator as its
// text) and sort lists (sortList: sort id, the order as its text).
bool WriteListFields(XmlWriter &w, const ZQEntryListFieldList *fields, ZQStatusList *status);
bool ReadListFields(const XmlNode *node, ZQEntryListFieldList *fields, ZQStatusList *status);
void WriteSortList(XmlWriter &w, const ZQSortList *sortList);
bool ReadSortList(const XmlNode *node, ZQSortList *sortList, ZQStatusList *status);

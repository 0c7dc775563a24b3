// The XML library's readers of call members and definition parts, over
// trees the input spells (the documents' parser is the system's DOM, which
// only runs on Windows): values, field values, entry ids, field ids,
// status lists, qualifications, result-list fields, sort lists, display
// properties, views and the common definition parts, each released with
// the API's Free afterwards, whether it read or not. The first byte picks
// the reader; the rest spells the tree: per node a name, then
// attributes, text and children until an end mark.
#include <cstdint>
#include <cstdlib>

#include "xmlobjects.h"
#include "xmlqual.h"
#include "xmlspelling.h"
#include "xmlvalues.h"
#include "zqfree.h"

namespace {

// The element and attribute names the readers look for, and one no reader
// knows.
const char *const kNames[] = {
    "appended", "application", "arithOp", "changeDiary", "currencyField", "encoded", "enum", "fieldIds",
    "fieldValue", "fieldValues", "form", "helpText", "hex", "id", "lastChanged", "listField", "listFields",
    "locale", "message", "multiMatch", "name", "number", "op", "operand", "owner", "part", "prop", "props",
    "qualifier", "query", "relOp", "separator", "server", "sort", "sortList", "status", "tag", "text",
    "timestamp", "type", "userOrTime", "value", "valueField", "values", "vui", "width", "entryId", "other"};

// Reads one member into an empty record and releases it with its Free.
template <typename T>
void ReadThenFree(bool (*read)(const XmlNode *, T *, ZQStatusList *), void (*release)(T *, ZQBoolean),
                  const XmlNode &node, ZQStatusList *status) {
  T record{};
  read(&node, &record, status);
  release(&record, 0);
}

bool ReadOneValue(const XmlNode *node, ZQValueStruct *value, ZQStatusList *status) {
  return ReadValue(*node, value, status);
}

void Read(uint8_t reader, const XmlNode &node) {
  ZQStatusList status{};
  switch (reader % 12) {
    case 0: ReadThenFree(ReadOneValue, FreeZQValueStruct, node, &status); break;
    case 1: ReadThenFree(ReadFieldValues, FreeZQFieldValueList, node, &status); break;
    case 2: ReadThenFree(ReadEntryId, FreeZQEntryIdList, node, &status); break;
    case 3: ReadThenFree(ReadIds, FreeZQInternalIdList, node, &status); break;
    case 4: ReadThenFree(ReadStatus, FreeZQStatusList, node, &status); break;
    case 5: ReadThenFree(ReadQualifier, FreeZQQualifierStruct, node, &status); break;
    case 6: ReadThenFree(ReadListFields, FreeZQEntryListFieldList, node, &status); break;
    case 7: ReadThenFree(ReadSortList, FreeZQSortList, node, &status); break;
    case 8: ReadThenFree(ReadProps, FreeZQPropList, node, &status); break;
    case 9: {
      ZQVuiInfoStruct vui{};
      ReadVui(node, &vui, &status);
      ReleaseVui(&vui);
      break;
    }
    case 10: {
      char *helpText = nullptr, *changeDiary = nullptr;
      ZQTimestamp timestamp = 0;
      ZQAccessNameType owner = "", lastChanged = "";
      ReadCommon(node, &helpText, &timestamp, owner, lastChanged, &changeDiary, &status);
      ZQFree(helpText);
      ZQFree(changeDiary);
      break;
    }
    default: {
      ZQNameType name = "";
      ReadName(node, "name", name, sizeof name, &status);
      ReadAttributeName(node, name, &status);
      ReadNumber(node, "number");
    }
  }
  FreeZQStatusList(&status, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  Spelling spelling(data + 1, size - 1, kNames);
  Read(data[0], *spelling.Node(0));
  return 0;
}

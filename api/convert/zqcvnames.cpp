// Received name lists into the API's fixed-width names (see zqcvnames.h).
#include "zqcvnames.h"

#include <rpc/rpc.h>

#include <cstddef>
#include <cstring>

#include "zqfree.h"
#include "../records/zqheap.h"

namespace zqcvnames {

constexpr int kNameTooLong = 103;
constexpr int kNoMemory = 154;
constexpr int kMissingRecord = 233;

void Release(ZQCountedTextList *wire) {
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQCountedTextList), reinterpret_cast<char *>(wire));
  wire->numItems = 0;
  wire->items = nullptr;
}

}  // namespace zqcvnames

int ConvertWireNameList(ZQCountedTextList *received, ZQNameList *names) {
  // The two may be the one record, converted in place.
  ZQCountedTextList taken = *received, *wire = &taken;
  *received = {};
  names->numItems = 0;
  names->items = nullptr;
  if (!wire->numItems || !wire->items) {
    zqcvnames::Release(wire);
    return 0;
  }
  auto *items = static_cast<ZQNameType *>(ZQCalloc(wire->numItems, sizeof(ZQNameType)));
  if (!items) {
    zqcvnames::Release(wire);
    return zqcvnames::kNoMemory;
  }
  for (uint32_t i = 0; i < wire->numItems; i++) {
    const ZQCountedText &text = wire->items[i];
    if (text.length && text.text && strnlen(text.text, text.length) > ZQ_MAX_NAME_SIZE) {
      ZQFree(items);
      zqcvnames::Release(wire);
      return zqcvnames::kNameTooLong;
    }
    if (text.length && text.text) memcpy(items[i], text.text, strnlen(text.text, text.length));
  }
  names->numItems = wire->numItems;
  names->items = items;
  zqcvnames::Release(wire);
  return 0;
}

namespace zqcvnames {

// Each name, cut at its terminator or at the end of its array, as a
// counted text that counts its terminator.
template <typename Names>
int NamesToTexts(const Names *names, ZQCountedTextList *texts) {
  if (!names || !texts) return kMissingRecord;
  texts->numItems = 0;
  texts->items = nullptr;
  if (!names->numItems || !names->items) return 0;
  auto *items = static_cast<ZQCountedText *>(ZQCalloc(names->numItems, sizeof(ZQCountedText)));
  if (!items) return kNoMemory;
  constexpr size_t kRoom = sizeof names->items[0];
  for (uint32_t i = 0; i < names->numItems; i++) {
    size_t length = strnlen(names->items[i], kRoom - 1) + 1;
    items[i].text = static_cast<char *>(ZQMalloc(length));
    if (!items[i].text) {
      for (uint32_t j = 0; j < i; j++) ZQFree(items[j].text);
      ZQFree(items);
      return kNoMemory;
    }
    memcpy(items[i].text, names->items[i], length - 1);
    items[i].text[length - 1] = '\0';
    items[i].length = static_cast<uint32_t>(length);
  }
  texts->numItems = names->numItems;
  texts->items = items;
  return 0;
}

}  // namespace zqcvnames

int ConvertZQNameListToTexts(const ZQNameList *names, ZQCountedTextList *texts) {
  return zqcvnames::NamesToTexts(names, texts);
}

int ConvertZQAccessNameListToTexts(const ZQAccessNameList *names, ZQCountedTextList *texts) {
  return zqcvnames::NamesToTexts(names, texts);
}

static_assert(sizeof(ZQNameList) == sizeof(ZQCountedTextList) &&
                  offsetof(ZQNameList, items) == offsetof(ZQCountedTextList, items),
              "a name list and its wire form share their count and pointer words");

int ConvertNameListToWire(ZQNameList *list) {
  if (!list || !list->numItems || !list->items) return 0;
  ZQCountedTextList texts{};
  int failed = ConvertZQNameListToTexts(list, &texts);
  ZQFree(list->items);
  list->numItems = 0;
  list->items = nullptr;
  if (failed) return failed;
  auto *wire = reinterpret_cast<ZQCountedTextList *>(list);
  *wire = texts;
  return 0;
}

namespace zqcvnames {

bool HasFormList(const ZQWorkflowConnectStruct *connect) {
  return connect && connect->type == ZQWORKFLOW_CONN_SCHEMA_LIST && connect->u.schemaList;
}

}  // namespace zqcvnames

int ConvertWorkflowConnectToWire(ZQWorkflowConnectStruct *connect) {
  return zqcvnames::HasFormList(connect) ? ConvertNameListToWire(connect->u.schemaList) : 0;
}

int ConvertWireWorkflowConnect(ZQWorkflowConnectStruct *connect) {
  if (!zqcvnames::HasFormList(connect)) return 0;
  return ConvertWireNameList(reinterpret_cast<ZQCountedTextList *>(connect->u.schemaList), connect->u.schemaList);
}

int ConvertWireWorkflowConnectList(ZQWorkflowConnectList *list) {
  int first = 0;
  for (uint32_t i = 0; list && list->items && i < list->numItems; i++) {
    int failed = ConvertWireWorkflowConnect(&list->items[i]);
    if (!first) first = failed;
  }
  return first;
}

int ConvertStructItemListToWire(ZQStructItemList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  for (uint32_t i = 0; i < count; i++) {
    int failed = ConvertNameListToWire(&list->items[i].selectedElements);
    if (!failed) continue;
    // The items not reached lose their names, so that the list is all in
    // the wire form and its wire coding can release it.
    for (uint32_t j = i + 1; j < count; j++) FreeZQNameList(&list->items[j].selectedElements, FALSE);
    return failed;
  }
  return 0;
}

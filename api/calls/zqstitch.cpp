// Joining transfer parts (see zqstitch.h).
#include "zqstitch.h"

#include <cstdlib>
#include <cstring>

#include "zqfree.h"
#include "zqheap.h"
#include "zqstatus.h"

namespace {

bool IsText(uint32_t type) {
  switch (type) {
    case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY: case ZQDATA_TYPE_DECIMAL: case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      return true;
    default:
      return false;
  }
}

// The continuation of a value joins it: texts are concatenated, anything
// else is replaced by what came later. from is left empty.
int Join(ZQValueStruct *into, ZQValueStruct *from) {
  if (IsText(into->dataType) && into->dataType == from->dataType && into->u.charVal && from->u.charVal) {
    size_t a = strlen(into->u.charVal), b = strlen(from->u.charVal);
    auto *joined = static_cast<char *>(ZQRealloc(into->u.charVal, a + b + 1));
    if (!joined) return ZQERR_NO_MEMORY;
    memcpy(joined + a, from->u.charVal, b + 1);
    into->u.charVal = joined;
    FreeZQValueStruct(from, 0);
  } else {
    FreeZQValueStruct(into, 0);
    *into = *from;
  }
  *from = ZQValueStruct{};
  return 0;
}

bool SameId(const ZQEntryIdList &a, const ZQEntryIdList &b) {
  if (a.numItems != b.numItems || !a.items || !b.items) return false;
  for (uint32_t i = 0; i < a.numItems; i++)
    if (strncmp(a.items[i], b.items[i], sizeof(ZQEntryIdType)) != 0) return false;
  return true;
}

void FreeValues(ZQFieldValueStruct *values, size_t from, size_t to) {
  for (size_t i = from; i < to; i++) FreeZQValueStruct(&values[i].value, 0);
}

// Continues the collected entry into with the part's entry from.
int ContinueEntry(ZQEntryListFieldValueStruct *into, ZQEntryListFieldValueStruct *from) {
  ZQFieldValueList *more = from->entryValues;
  if (!more) return 0;
  if (!into->entryValues) {
    into->entryValues = static_cast<ZQFieldValueList *>(ZQCalloc(1, sizeof(ZQFieldValueList)));
    if (!into->entryValues) return ZQERR_NO_MEMORY;
  }
  ZQFieldValueList *have = into->entryValues;
  size_t filled = have->numItems;
  while (filled > 0 && have->items[filled - 1].fieldId == 0) filled--;
  size_t resume = 0;
  while (resume < more->numItems && more->items[resume].fieldId == 0) resume++;
  if (resume == more->numItems) return 0;
  bool join = filled > 0 && have->items[filled - 1].fieldId == more->items[resume].fieldId;
  size_t total = filled + (more->numItems - resume) - (join ? 1 : 0);
  auto *values = static_cast<ZQFieldValueStruct *>(ZQMalloc(total * sizeof(ZQFieldValueStruct)));
  if (!values) return ZQERR_NO_MEMORY;
  if (filled) memcpy(values, have->items, filled * sizeof(ZQFieldValueStruct));
  if (join && Join(&values[filled - 1].value, &more->items[resume].value) != 0) {
    ZQFree(values);
    return ZQERR_NO_MEMORY;
  }
  size_t next = resume + (join ? 1 : 0);
  memcpy(values + filled, more->items + next, (more->numItems - next) * sizeof(ZQFieldValueStruct));
  FreeValues(have->items, filled, have->numItems);
  FreeValues(more->items, 0, resume);
  if (join) FreeValues(more->items, resume, resume + 1);
  ZQFree(have->items);
  have->items = values;
  have->numItems = static_cast<uint32_t>(total);
  ZQFree(more->items);
  more->items = nullptr;
  more->numItems = 0;
  return 0;
}

}  // namespace

int AppendEntryPart(ZQEntryListFieldValueList *collected, ZQEntryListFieldValueList *part) {
  uint32_t start = 0;
  if (collected->numItems && part->numItems &&
      SameId(collected->items[collected->numItems - 1].entryId, part->items[0].entryId)) {
    int rc = ContinueEntry(&collected->items[collected->numItems - 1], &part->items[0]);
    if (rc) return rc;
    start = 1;
  }
  uint32_t add = part->numItems - start;
  if (add) {
    auto *grown = static_cast<ZQEntryListFieldValueStruct *>(
        ZQRealloc(collected->items, (size_t(collected->numItems) + add) * sizeof(ZQEntryListFieldValueStruct)));
    if (!grown) return ZQERR_NO_MEMORY;
    collected->items = grown;
    memcpy(grown + collected->numItems, part->items + start, add * sizeof(ZQEntryListFieldValueStruct));
    collected->numItems += add;
  }
  // What is left of the part: the continued entry, if any, and the array.
  part->numItems = start;
  if (start)
    FreeZQEntryListFieldValueList(part, 0);
  else
    ZQFree(part->items);
  part->numItems = 0;
  part->items = nullptr;
  return 0;
}

int AppendValueRun(ZQFieldValueList *flat, ZQFieldValueListList *part) {
  size_t total = 0;
  for (uint32_t i = 0; i < part->numItems; i++) total += part->items[i].numItems;
  size_t skip = 0;
  if (flat->numItems && total) {
    ZQFieldValueStruct *first = nullptr;
    for (uint32_t i = 0; i < part->numItems && !first; i++)
      if (part->items[i].numItems) first = &part->items[i].items[0];
    ZQFieldValueStruct *last = &flat->items[flat->numItems - 1];
    if (first->fieldId == last->fieldId && first->fieldId != 0 && first->fieldId != kUncutField) {
      if (Join(&last->value, &first->value) != 0) return ZQERR_NO_MEMORY;
      first->fieldId = 0;
      skip = 1;
    }
  }
  if (total > skip) {
    auto *grown = static_cast<ZQFieldValueStruct *>(
        ZQRealloc(flat->items, (flat->numItems + total - skip) * sizeof(ZQFieldValueStruct)));
    if (!grown) return ZQERR_NO_MEMORY;
    flat->items = grown;
  }
  for (uint32_t i = 0; i < part->numItems; i++) {
    ZQFieldValueList *list = &part->items[i];
    size_t from = skip;
    skip = list->numItems ? 0 : skip;  // only the very first value is joined
    if (from < list->numItems) {
      memcpy(flat->items + flat->numItems, list->items + from, (list->numItems - from) * sizeof(ZQFieldValueStruct));
      flat->numItems += static_cast<uint32_t>(list->numItems - from);
    }
    ZQFree(list->items);
    list->items = nullptr;
    list->numItems = 0;
  }
  ZQFree(part->items);
  part->items = nullptr;
  part->numItems = 0;
  return 0;
}

int SplitValues(ZQFieldValueList *flat, uint32_t entries, const ZQInternalIdList *fieldIds, ZQFieldValueListList *out) {
  *out = ZQFieldValueListList{};
  size_t total = flat->numItems;
  // Without field ids the share is rounded up: every value that arrived
  // reaches an entry, and no entry gets an empty block.
  size_t per = fieldIds && fieldIds->numItems ? fieldIds->numItems : (entries ? (total + entries - 1) / entries : 0);
  int rc = 0;
  size_t used = 0;
  if (entries) {
    out->items = static_cast<ZQFieldValueList *>(ZQCalloc(entries, sizeof(ZQFieldValueList)));
    if (!out->items) rc = ZQERR_NO_MEMORY;
  }
  for (uint32_t e = 0; e < entries && rc == 0; e++) {
    out->numItems = e + 1;
    size_t begin = size_t(e) * per;
    if (begin >= total) continue;
    size_t count = total - begin < per ? total - begin : per;
    ZQFieldValueList *list = &out->items[e];
    list->items = static_cast<ZQFieldValueStruct *>(ZQMalloc(count * sizeof(ZQFieldValueStruct)));
    if (!list->items) {
      rc = ZQERR_NO_MEMORY;
      break;
    }
    memcpy(list->items, flat->items + begin, count * sizeof(ZQFieldValueStruct));
    list->numItems = static_cast<uint32_t>(count);
    used = begin + count;
    for (size_t i = 0; i < count; i++)
      if (list->items[i].fieldId == 0 && fieldIds && i < fieldIds->numItems) list->items[i].fieldId = fieldIds->items[i];
  }
  // What no entry took stays with flat and is released with it.
  FreeValues(flat->items, used, total);
  ZQFree(flat->items);
  flat->items = nullptr;
  flat->numItems = 0;
  if (rc) {
    FreeZQFieldValueListList(out, 0);
    *out = ZQFieldValueListList{};
  }
  return rc;
}

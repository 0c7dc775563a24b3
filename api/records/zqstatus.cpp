// Status lists: adding an entry in type order with its catalog text,
// merging a server's list into the caller's, and the texts of message
// numbers.
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "zqcatalog.h"
#include "zqheap.h"
#include "zqrelease.h"
#include "zqstatus.h"

namespace {

constexpr size_t kTextLimit = ZQ_MAX_MESSAGE_SIZE;
constexpr int kServerLogNumber = 8914;

// A copy on the library's heap, cut to the limit of status texts.
char *StatusText(const char *text) {
  size_t n = strnlen(text, kTextLimit);
  char *copy = static_cast<char *>(ZQMalloc(n + 1));
  if (copy) {
    memcpy(copy, text, n);
    copy[n] = '\0';
  }
  return copy;
}

bool HasCatalogText(int32_t number) {
  return (number >= 1 && number <= 9999 && number != kServerLogNumber) || (number >= 120000 && number <= 120999);
}

// Copies at most the buffer's room and always terminates.
void CopyCut(char *buffer, const char *text) {
  strncpy(buffer, text, kTextLimit);
  buffer[kTextLimit] = '\0';
}

// The leading run of entries whose type is error or fatal.
uint32_t LeadingErrors(const ZQStatusList *list) {
  uint32_t n = 0;
  while (n < list->numItems && list->items[n].messageType >= ZQRETURN_ERROR) ++n;
  return n;
}

void Empty(ZQStatusList *list) {
  list->numItems = 0;
  list->items = nullptr;
}

}  // namespace

extern "C" {

int AddStatus(ZQStatusList *status, uint32_t type, int32_t number, const char *appendedText) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ZQStatusStruct *old = status->items;
  uint32_t count = old ? status->numItems : 0;
  ZQStatusStruct *items = static_cast<ZQStatusStruct *>(ZQCalloc(count + 1, sizeof(ZQStatusStruct)));
  if (!items) return ZQRETURN_FATAL;

  char message[kTextLimit + 1] = "";
  if (HasCatalogText(number)) GetTextForErrorMessage(number, message);
  ZQStatusStruct entry{type, number, StatusText(message), appendedText ? StatusText(appendedText) : nullptr};
  if (!entry.messageText || (appendedText && !entry.appendedText)) {
    ZQFree(entry.messageText);
    ZQFree(entry.appendedText);
    ZQFree(items);
    return ZQRETURN_FATAL;
  }

  uint32_t above = 0;
  while (above < count && old[above].messageType > type) ++above;
  if (above) memcpy(items, old, above * sizeof *items);
  items[above] = entry;
  if (count > above) memcpy(items + above + 1, old + above, (count - above) * sizeof *items);
  ZQFree(old);
  status->items = items;
  status->numItems = count + 1;
  return static_cast<int>(items[0].messageType);
}

int AddStatusNumber(ZQStatusList *status, uint32_t type, int32_t number, uint32_t value) {
  char text[16];
  snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(value));
  return AddStatus(status, type, number, text);
}

ZQStatusList *MergeStatusLists(ZQStatusList *a, ZQStatusList *b, ZQStatusList *out) {
  bool aEmpty = !a->numItems || !a->items, bEmpty = !b->numItems || !b->items;
  if (aEmpty && bEmpty) {
    if (out != b) Empty(out);
    return out;
  }
  if (aEmpty || bEmpty) {
    ZQStatusList *full = aEmpty ? b : a;
    ZQStatusList taken = *full;
    Empty(full);
    *out = taken;
    return out;
  }
  uint32_t total = a->numItems + b->numItems;
  ZQStatusStruct *items = static_cast<ZQStatusStruct *>(ZQCalloc(total, sizeof(ZQStatusStruct)));
  if (!items) {
    bool keepB = b->items[0].messageType >= a->items[0].messageType;
    ZQStatusList kept = keepB ? *b : *a;
    FreeZQStatusList(keepB ? a : b, 0);
    Empty(a);
    Empty(b);
    *out = kept;
    AddStatus(out, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return out;
  }
  uint32_t errorsA = LeadingErrors(a), errorsB = LeadingErrors(b), n = 0;
  auto take = [&](const ZQStatusList *from, uint32_t first, uint32_t end) {
    for (uint32_t i = first; i < end; ++i) items[n++] = from->items[i];
  };
  take(b, 0, errorsB);
  take(a, 0, errorsA);
  take(b, errorsB, b->numItems);
  take(a, errorsA, a->numItems);
  ZQFree(a->items);
  ZQFree(b->items);
  Empty(a);
  Empty(b);
  out->items = items;
  out->numItems = total;
  return out;
}

void GetTextForErrorMessage(int32_t number, char *buffer) {
  memset(buffer, 0, kTextLimit + 1);
  if (OpenApiCatalog() != 0) {
    snprintf(buffer, kTextLimit + 1, "%s%d", "Cannot open catalog; Message number = ", static_cast<int>(number));
    return;
  }
  bool extended = number >= 120000 && number <= 120999;
  if (char *text = GetCatalogMessage(nullptr, extended ? 20 : 1, extended ? number - 119000 : number, nullptr)) {
    CopyCut(buffer, text);
    LocalFree(text);
    if (buffer[0]) return;
  }
  if (char *text = GetCatalogMessage(nullptr, 1, 1, "Message not in catalog; Message number = ")) {
    CopyCut(buffer, text);
    LocalFree(text);
  }
  size_t length = strlen(buffer);
  if (length < 243) snprintf(buffer + length, kTextLimit + 1 - length, "%d", static_cast<int>(number));
}

char *ZQGetTextForErrorMessage(int32_t number) {
  char *buffer = static_cast<char *>(ZQMalloc(kTextLimit + 1));
  if (buffer) GetTextForErrorMessage(number, buffer);
  return buffer;
}

int IsListedMessageNumber(int32_t number) {
  return (number >= 50 && number <= 89) || (number >= 8031 && number <= 8200);
}

}  // extern "C"

// The exported calls between status histories or diaries and the texts of
// their fields. A status history item is the time, 0x04, the user and 0x03,
// or 0x03 alone for a status never reached; a diary entry is the time,
// 0x04, the user, 0x04, the text and 0x03. Decoding checks the whole text
// before it allocates anything. Recording the calls comes later.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqalloc.h"
#include "zqcallbase.h"
#include "zqstatus.h"

#ifndef MBUTIL_API
#define MBUTIL_API
#endif
#include "mbutil.h"

namespace zqhistory {

constexpr int kNoOutput = 155;
constexpr int kBadDiaryText = 339;
constexpr int kBadHistoryText = 340;
constexpr char kFieldMark = '\x04';
constexpr char kItemEnd = '\x03';
// Room per item or entry: time, marks and a user of up to 255 bytes.
constexpr size_t kHistoryItemRoom = 271;
constexpr size_t kDiaryEntryRoom = 272;

// Copies the user (n bytes) into its field, cut to the field's characters.
void CopyUser(char *user, const char *bytes, size_t n, int codeSet) {
  size_t at = 0;
  while (at < n) {
    int step = mblenExt(bytes + at, static_cast<int>(n - at), codeSet);
    size_t next = at + (step < 1 ? 1 : static_cast<size_t>(step));
    if (next > ZQ_MAX_ACCESS_NAME_SIZE || next > n) break;
    at = next;
  }
  memcpy(user, bytes, at);
  user[at] = '\0';
}

char *Append(char *p, ZQTimestamp time, const char *user) {
  p += sprintf(p, "%d", static_cast<int>(time));
  *p++ = kFieldMark;
  size_t n = mbstrncpyi(p, user, ZQ_MAX_ACCESS_NAME_SIZE);
  return p + n;
}

// Splits off the next item: its bytes up to the end mark, which is skipped.
bool NextItem(const char **text, const char **item, size_t *n) {
  const char *end = strchr(*text, kItemEnd);
  if (!end) return false;
  *item = *text;
  *n = static_cast<size_t>(end - *text);
  *text = end + 1;
  return true;
}

// Items of a status history text, or -1 when one breaks the form.
long CountHistoryItems(const char *text) {
  long count = 0;
  const char *item;
  size_t n;
  while (*text) {
    if (!NextItem(&text, &item, &n) || (n && !memchr(item, kFieldMark, n))) return -1;
    count++;
  }
  return count;
}

// Entries of a diary text, or -1 when one breaks the form.
long CountDiaryEntries(const char *text) {
  long count = 0;
  const char *entry;
  size_t n;
  while (*text) {
    if (!NextItem(&text, &entry, &n)) return -1;
    const char *first = static_cast<const char *>(memchr(entry, kFieldMark, n));
    if (!first || !memchr(first + 1, kFieldMark, n - static_cast<size_t>(first + 1 - entry))) return -1;
    count++;
  }
  return count;
}

}  // namespace zqhistory

extern "C" int ZQEncodeStatusHistory(ZQControlStruct *control, const ZQStatusHistoryList *history, char **text,
                                     ZQStatusList *status) {
  if (text) *text = nullptr;
  ApiCall call(control, status);
  if (!call) return call.result();
  call.Record([&] { RecordEncodeStatusHistoryCall(history); },
              [&] { if (text) PrintText("Status History String:", *text); });
  if (!text) return AddStatus(status, ZQRETURN_ERROR, zqhistory::kNoOutput, nullptr);
  if (!history || !history->numItems || !history->items) return ZQRETURN_OK;
  size_t size = 1;
  for (uint32_t i = 0; i < history->numItems; i++) size += history->items[i].user[0] ? zqhistory::kHistoryItemRoom : 1;
  char *out = static_cast<char *>(ZQMalloc(size));
  if (!out) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  char *p = out;
  for (uint32_t i = 0; i < history->numItems; i++) {
    const ZQStatusHistoryStruct &item = history->items[i];
    if (item.user[0]) p = zqhistory::Append(p, item.timeVal, item.user);
    *p++ = zqhistory::kItemEnd;
  }
  *p = '\0';
  *text = out;
  return call.Result();
}

extern "C" int ZQDecodeStatusHistory(ZQControlStruct *control, const char *text, ZQStatusHistoryList *history,
                                     ZQStatusList *status) {
  if (history) *history = ZQStatusHistoryList{};
  ApiCall call(control, status);
  if (!call) return call.result();
  call.Record([] { RecordDecodeHistoryCall(RecordedCall::kDecodeStatusHistory); },
              [&] { if (history) PrintZQStatusHistoryList("Status History List:", history); });
  if (!history) return AddStatus(status, ZQRETURN_ERROR, zqhistory::kNoOutput, nullptr);
  if (!text || !*text) return ZQRETURN_OK;
  long count = zqhistory::CountHistoryItems(text);
  if (count < 0) return AddStatus(status, ZQRETURN_ERROR, zqhistory::kBadHistoryText, nullptr);
  auto *items = static_cast<ZQStatusHistoryStruct *>(ZQCalloc(static_cast<size_t>(count), sizeof(ZQStatusHistoryStruct)));
  if (!items) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  int codeSet = call.session().wire.clientCodeSet;
  const char *item;
  size_t n;
  for (long i = 0; zqhistory::NextItem(&text, &item, &n); i++) {
    if (!n) continue;
    const char *mark = static_cast<const char *>(memchr(item, zqhistory::kFieldMark, n));
    items[i].timeVal = static_cast<ZQTimestamp>(strtol(item, nullptr, 10));
    zqhistory::CopyUser(items[i].user, mark + 1, n - static_cast<size_t>(mark + 1 - item), codeSet);
  }
  history->numItems = static_cast<uint32_t>(count);
  history->items = items;
  return call.Result();
}

extern "C" int ZQEncodeDiary(ZQControlStruct *control, const ZQDiaryList *diary, char **text, ZQStatusList *status) {
  if (text) *text = nullptr;
  ApiCall call(control, status);
  if (!call) return call.result();
  call.Record([&] { RecordEncodeDiaryCall(diary); }, [&] { if (text) PrintText("Diary String:", *text); });
  if (!text) return AddStatus(status, ZQRETURN_ERROR, zqhistory::kNoOutput, nullptr);
  if (!diary || !diary->numItems || !diary->items) return ZQRETURN_OK;
  size_t size = 1;
  for (uint32_t i = 0; i < diary->numItems; i++)
    size += zqhistory::kDiaryEntryRoom + (diary->items[i].value ? strlen(diary->items[i].value) : 0);
  char *out = static_cast<char *>(ZQMalloc(size));
  if (!out) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  char *p = out;
  for (uint32_t i = 0; i < diary->numItems; i++) {
    const ZQDiaryStruct &entry = diary->items[i];
    p = zqhistory::Append(p, entry.timeVal, entry.user);
    *p++ = zqhistory::kFieldMark;
    size_t length = entry.value ? strlen(entry.value) : 0;
    if (length) memcpy(p, entry.value, length);
    p += length;
    *p++ = zqhistory::kItemEnd;
  }
  *p = '\0';
  *text = out;
  return call.Result();
}

extern "C" int ZQDecodeDiary(ZQControlStruct *control, const char *text, ZQDiaryList *diary, ZQStatusList *status) {
  if (diary) *diary = ZQDiaryList{};
  ApiCall call(control, status);
  if (!call) return call.result();
  call.Record([] { RecordDecodeHistoryCall(RecordedCall::kDecodeDiary); },
              [&] { if (diary) PrintZQDiaryList("Diary List:", diary); });
  if (!diary) return AddStatus(status, ZQRETURN_ERROR, zqhistory::kNoOutput, nullptr);
  if (!text || !*text) return ZQRETURN_OK;
  long count = zqhistory::CountDiaryEntries(text);
  if (count < 0) return AddStatus(status, ZQRETURN_ERROR, zqhistory::kBadDiaryText, nullptr);
  auto *items = static_cast<ZQDiaryStruct *>(ZQCalloc(static_cast<size_t>(count), sizeof(ZQDiaryStruct)));
  if (!items) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  ZQDiaryList list{static_cast<uint32_t>(count), items};
  int codeSet = call.session().wire.clientCodeSet;
  const char *entry;
  size_t n;
  for (long i = 0; zqhistory::NextItem(&text, &entry, &n); i++) {
    const char *first = static_cast<const char *>(memchr(entry, zqhistory::kFieldMark, n));
    const char *second =
        static_cast<const char *>(memchr(first + 1, zqhistory::kFieldMark, n - static_cast<size_t>(first + 1 - entry)));
    items[i].timeVal = static_cast<ZQTimestamp>(strtol(entry, nullptr, 10));
    zqhistory::CopyUser(items[i].user, first + 1, static_cast<size_t>(second - first - 1), codeSet);
    size_t length = n - static_cast<size_t>(second + 1 - entry);
    if (!(items[i].value = static_cast<char *>(ZQMalloc(length + 1)))) {
      FreeZQDiaryList(&list, 0);
      return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    }
    memcpy(items[i].value, second + 1, length);
    items[i].value[length] = '\0';
  }
  *diary = list;
  return call.Result();
}

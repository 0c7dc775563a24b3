// Server log lines: the server appends what it logged for the call as a
// note to the reply's status list; the client moves the first such note to
// the caller's logging file and, unless asked to keep it, out of the list.
#include "zqlogline.h"

#include <cstdio>
#include <cstring>

#include "zqfree.h"
#include "zqheap.h"
#include "zqsessn.h"
#include "zqstatus.h"

namespace {

// Mask bits under which the server sends log lines.
constexpr uint32_t kLoggingMaskBits = 1 | 2 | 16;

bool WriteLine(FILE *file, const char *text) {
  if (!text) text = "";
  return fputs(text, file) >= 0 && fflush(file) == 0;
}

void RemoveEntry(ZQStatusList *status, uint32_t at) {
  ZQStatusStruct &entry = status->items[at];
  ZQFree(entry.messageText);
  ZQFree(entry.appendedText);
  memmove(&status->items[at], &status->items[at + 1],
          (status->numItems - at - 1) * sizeof(ZQStatusStruct));
  if (--status->numItems == 0) {
    ZQFree(status->items);
    status->items = nullptr;
  }
}

}  // namespace

void MoveServerLogLines(const ApiSession &session, ZQStatusList *status) {
  if (!status || !status->items || !(session.logMask & kLoggingMaskBits)) return;
  for (uint32_t i = 0; i < status->numItems; i++) {
    const ZQStatusStruct &entry = status->items[i];
    if (entry.messageType != ZQRETURN_OK || entry.messageNum != ZQNOTE_SERVER_LOG) continue;
    bool written = true;
    if ((session.loggingOptions & ZQLOG_TO_FILE) && session.loggingFile)
      written = WriteLine(session.loggingFile, entry.messageText);
    if (!(session.loggingOptions & ZQLOG_KEEP_IN_STATUS)) RemoveEntry(status, i);
    if (!written) AddStatus(status, ZQRETURN_WARNING, ZQWARN_SERVER_LOG_WRITE, nullptr);
    return;
  }
}

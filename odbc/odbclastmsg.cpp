// The process-wide last server message. Unguarded, like every driver-wide
// value: the driver runs each ODBC call on its caller's thread.
#include "odbclastmsg.h"

#include <string>

#include "odbcutil.h"

namespace {
char g_lastServerMessage[512];
}  // namespace

void FirstStatusText(const ZQStatusList *status, char *text, size_t size) {
  if (!status || status->numItems == 0 || size == 0) return;
  const ZQStatusStruct &first = status->items[0];
  std::string joined = first.messageText ? first.messageText : "";
  if (first.appendedText && *first.appendedText) joined += std::string(". ") + first.appendedText;
  StringCopyLimited(text, joined.c_str(), size);
}

void RecordLastServerMessage(const ZQStatusList *status) {
  FirstStatusText(status, g_lastServerMessage, sizeof g_lastServerMessage);
}

const char *GetLastServerMessage() { return g_lastServerMessage; }

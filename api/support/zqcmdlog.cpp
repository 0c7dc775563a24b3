// The command file: its writes, the command header with the pause before
// it, the line forms, values and the plain lists. Qualifications and
// assignments are in zqcmdqual.cpp, definitions in zqcmddef.cpp.
#include "zqcmdlog.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "mbutil.h"
#include "zqreslog.h"

namespace {

constexpr size_t kLongTextLimit = 1024;
// Process and SQL commands that start with "+" carry a password field.
constexpr size_t kCommandSecretSize = 30;

void Header(const char *name, const char *format, ...) {
  CallRecording *call = CallRecording::Current();
  ApiSession *session = LogSession();
  if (!call || !session) return;
  if (call->Start(name)) RecordPause(session->recordingFlags, call->start(), session->previousCallEnd);
  va_list args;
  va_start(args, format);
  FILE *file = session->recordingFlags & kLogOneFile ? session->resultFile : session->commandFile;
  if (file) vfprintf(file, format, args);
  va_end(args);
}

// A command with the password field after its leading "+" masked.
std::string MaskedCommand(const char *text) {
  std::string copy(text);
  for (size_t i = 1; i <= kCommandSecretSize && i < copy.size(); i++) copy[i] = '*';
  return copy;
}

}  // namespace

void PrintToCommandLog(const char *format, ...) {
  ApiSession *session = LogSession();
  if (!session || !CallRecording::Current()) return;
  FILE *file = session->recordingFlags & kLogOneFile ? session->resultFile : session->commandFile;
  if (!file) return;
  va_list args;
  va_start(args, format);
  vfprintf(file, format, args);
  va_end(args);
}

void RecordCallHeader(const char *name, const char *code) { Header(name, "#\n# %s\n#\n%s\n", name, code); }

void RecordCallHeaderWithData(const char *name, const char *code, const char *data) {
  if (data) Header(name, "#\n# %s\n#\n%s\n%s\n", name, code, data);
  else Header(name, "#\n# %s\n#\n%s\n\n", name, code);
}

void RecordCallHeaderWithCommand(const char *name, const char *code, const char *command) {
  if (!command || command[0] != '+') return RecordCallHeaderWithData(name, code, command);
  RecordCallHeaderWithData(name, code, MaskedCommand(command).c_str());
}

void RecordCallHeaderWithNumber(const char *name, const char *code, uint32_t number) {
  Header(name, "#\n# %s\n#\n%s\n%u\n", name, code, number);
}

void RecordCallName(const char *name) {
  if (CallRecording *call = CallRecording::Current()) call->Start(name);
}

void RecordPause(int32_t flags, const LogStamp &start, const LogStamp &previousEnd) {
  if (!(flags & (kLogPauseSeconds | kLogPauseMilliseconds))) return;
  int64_t seconds = static_cast<int64_t>(start.seconds) - previousEnd.seconds;
  int64_t microseconds = static_cast<int64_t>(start.microseconds) - previousEnd.microseconds;
  if (microseconds < 0) {
    seconds--;
    microseconds += 1000000;
  }
  if (flags & kLogPauseSeconds) {
    int64_t pause = seconds + (microseconds + 500000) / 1000000;
    if (pause > 0) PrintToCommandLog("#\n# (Pause)\n#\nst\n%d\n", static_cast<int>(pause));
  } else {
    int64_t pause = (microseconds + 500) / 1000 + seconds * 1000;
    if (pause > 0) PrintToCommandLog("#\n# (Pause)\n#\nmsst\n%d\n", static_cast<int>(pause));
  }
}

// ---- line forms ----

void RecordText(const char *text) { PrintToCommandLog("%s\n", text ? text : ""); }

void RecordLongText(const char *text) {
  if (!text) return RecordText(nullptr);
  char copy[kLongTextLimit];
  mbstrncpy(copy, text, kLongTextLimit - 1);
  copy[kLongTextLimit - 1] = '\0';
  for (char *p = copy; (p = mbstrchr(p, '\n'));) *p = ' ';
  for (char *p = copy; (p = mbstrchr(p, '\r'));) *p = ' ';
  RecordText(copy);
}

void RecordNumber(uint32_t number) { PrintToCommandLog("%u\n", number); }

void RecordSigned(int32_t number) { PrintToCommandLog("%ld\n", static_cast<long>(number)); }

void RecordFlag(ZQBoolean flag) { PrintToCommandLog(flag ? "T\n" : "F\n"); }

void RecordGiven(const void *pointer) { PrintToCommandLog(pointer ? "T\n" : "F\n"); }

void RecordOptionalText(const char *text) {
  if (text) PrintToCommandLog("T\n%s\n", text);
  else PrintToCommandLog("F\n");
}

void RecordOptionalLongText(const char *text) {
  RecordGiven(text);
  if (text) RecordLongText(text);
}

void RecordOptionalNumber(const uint32_t *number) {
  if (number) PrintToCommandLog("T\n%u\n", *number);
  else PrintToCommandLog("F\n");
}

void RecordBitMask(uint32_t mask, int bits) {
  int count = 0;
  for (int i = 0; i < bits; i++)
    if (mask & (1u << i)) count++;
  RecordNumber(static_cast<uint32_t>(count));
  for (int i = 0; i < bits; i++)
    if (mask & (1u << i)) RecordNumber(static_cast<uint32_t>(i));
}

void RecordCommandText(const char *text) {
  if (!text || text[0] != '+') return RecordLongText(text);
  RecordLongText(MaskedCommand(text).c_str());
}

// ---- values ----

void RecordZQValueStruct(const ZQValueStruct *value) {
  if (!value) return;
  RecordNumber(value->dataType);
  RecordValueBody(value);
}

void RecordValueBody(const ZQValueStruct *value) {
  if (!value) return;
  const auto &u = value->u;
  switch (value->dataType) {
    case ZQDATA_TYPE_KEYWORD: RecordNumber(u.keyNum); break;
    case ZQDATA_TYPE_INTEGER:
    case ZQDATA_TYPE_ENUM:
    case ZQDATA_TYPE_TIME:
    case ZQDATA_TYPE_BITMASK:
    case ZQDATA_TYPE_DATE:
    case ZQDATA_TYPE_TIME_OF_DAY: RecordSigned(u.intVal); break;
    case ZQDATA_TYPE_REAL: PrintToCommandLog("%lf\n", u.realVal); break;
    case ZQDATA_TYPE_CHAR:
    case ZQDATA_TYPE_DIARY:
    case ZQDATA_TYPE_DECIMAL:
    case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY: RecordLongText(u.charVal); break;
    case ZQDATA_TYPE_BYTES: {
      const ZQByteList *bytes = u.byteListVal;
      if (!bytes) break;
      RecordNumber(bytes->type);
      RecordNumber(bytes->numItems);
      for (uint32_t i = 0; i < bytes->numItems && bytes->bytes; i++) PrintToCommandLog("%x\n", bytes->bytes[i]);
      if (bytes->numItems) PrintToCommandLog("\n");
      break;
    }
    case ZQDATA_TYPE_ATTACH: {
      const ZQAttachStruct *attach = u.attachVal;
      if (!attach) break;
      if (attach->name) RecordText(attach->name);
      RecordNumber(attach->loc.locType);
      if (attach->loc.locType == ZQLOC_FILENAME && attach->loc.u.filename) RecordText(attach->loc.u.filename);
      break;
    }
    case ZQDATA_TYPE_CURRENCY: {
      const ZQCurrencyStruct *currency = u.currencyVal;
      if (!currency) {
        RecordText(nullptr);
        break;
      }
      RecordLongText(currency->value);
      RecordLongText(currency->currencyCode);
      RecordSigned(currency->conversionDate);
      break;
    }
    case ZQDATA_TYPE_ULONG: RecordNumber(u.ulongVal); break;
    case ZQDATA_TYPE_COORDS:
      RecordList(u.coordListVal, [](const ZQCoordStruct &point) {
        RecordSigned(point.x);
        RecordSigned(point.y);
      });
      break;
    default: break;
  }
}

// ---- lists ----

void RecordZQEntryIdList(const ZQEntryIdList *list) {
  RecordList(list, [](const ZQEntryIdType &id) { RecordText(id); });
}

void RecordZQEntryIdListList(const ZQEntryIdListList *list) {
  RecordList(list, [](const ZQEntryIdList &ids) { RecordZQEntryIdList(&ids); });
}

void RecordZQNameList(const ZQNameList *list) {
  RecordList(list, [](const ZQNameType &name) { RecordText(name); });
}

void RecordZQInternalIdList(const ZQInternalIdList *list) {
  RecordList(list, [](ZQInternalId id) { RecordNumber(id); });
}

void RecordZQValueList(const ZQValueList *list) {
  RecordList(list, [](const ZQValueStruct &value) { RecordZQValueStruct(&value); });
}

void RecordZQFieldValueList(const ZQFieldValueList *list) {
  static const ZQValueStruct kMasked{ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>(kMaskedText)}};
  RecordList(list, [](const ZQFieldValueStruct &item) {
    RecordNumber(item.fieldId);
    RecordZQValueStruct(IsPasswordField(item.fieldId) ? &kMasked : &item.value);
  });
}

void RecordZQEntryListFieldList(const ZQEntryListFieldList *list) {
  RecordList(list, [](const ZQEntryListFieldStruct &column) {
    PrintToCommandLog("%u\n%u\n%.*s\n", column.fieldId, column.columnWidth,
                      static_cast<int>(strnlen(column.separator, sizeof column.separator)), column.separator);
  });
}

void RecordZQSortList(const ZQSortList *list) {
  RecordList(list, [](const ZQSortStruct &item) {
    RecordNumber(item.fieldId);
    RecordNumber(item.sortOrder);
  });
}

void RecordZQDiaryList(const ZQDiaryList *list) {
  RecordList(list, [](const ZQDiaryStruct &entry) {
    RecordText(entry.user);
    RecordNumber(static_cast<uint32_t>(entry.timeVal));
    RecordText(entry.value);
  });
}

void RecordZQStatusHistoryList(const ZQStatusHistoryList *list) {
  RecordList(list, [](const ZQStatusHistoryStruct &entry) {
    RecordText(entry.user);
    RecordNumber(static_cast<uint32_t>(entry.timeVal));
  });
}

void RecordZQSignalList(const ZQSignalList *list) {
  RecordList(list, [](const ZQSignalStruct &signal) {
    RecordNumber(signal.signalType);
    RecordText(signal.sigArgument);
  });
}

void RecordZQServerInfoList(const ZQServerInfoList *list) {
  static const ZQValueStruct kMasked{ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>(kMaskedText)}};
  RecordList(list, [](const ZQServerInfoStruct &item) {
    RecordNumber(item.operation);
    RecordZQValueStruct(IsPasswordInfoItem(item.operation) ? &kMasked : &item.value);
  });
}

void RecordAttachmentLocator(const ZQLocStruct *locator) {
  if (!locator || locator->locType == 0) return RecordText("<Call was made with NULL locator>");
  if (locator->locType == ZQLOC_FILENAME) RecordText(locator->u.filename);
  else if (locator->locType == ZQLOC_BUFFER) RecordText("<Call was made with memory buffer>");
}

// Report files of active-link actions (see zqreportfiles.h). Each report
// line is judged on its own items alone, the first line of a text too.
// Only regular files are uploaded: a device name such as CON would block
// or send nothing.
#include "zqreportfiles.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <new>

#include "zqheap.h"
#include "zqmenu.h"
#include "zqstatus.h"
#include "zqstatusops.h"

namespace {

constexpr char kReportPrefix[] = "Report: ";
constexpr char kItemMark = '\x01';
constexpr char kMarker = '!';
constexpr int kItemOperation = 21;
constexpr int kItemFile = 22;
constexpr int kItemDrop = 30;
// Item 21 of a run-macro action's line that names no file to send.
constexpr long kMacroNoFile = 1;
constexpr uint32_t kActiveLinkFile = 1;
constexpr int kReportNotOpened = 450;
constexpr int kSupportFileFailed = 451;

struct Line {
  const char *begin, *end;
};

// The value of item n in the line: from after "=" to the next item or
// the line's end.
bool FindItem(const Line &line, int n, const char **value, const char **valueEnd) {
  char key[16];
  int keyLength = snprintf(key, sizeof key, "%c%d=", kItemMark, n);
  for (const char *p = line.begin; p + keyLength <= line.end; p++) {
    if (memcmp(p, key, keyLength) != 0) continue;
    *value = p + keyLength;
    const char *next = static_cast<const char *>(memchr(*value, kItemMark, line.end - *value));
    *valueEnd = next ? next : line.end;
    return true;
  }
  return false;
}

bool ItemNumber(const Line &line, int n, long *number) {
  const char *value, *end;
  if (!FindItem(line, n, &value, &end)) return false;
  *number = strtol(std::string(value, end).c_str(), nullptr, 10);
  return true;
}

// "!n!" at the start of the value: its length and number, or 0.
size_t ParseMarker(const char *value, const char *end, int32_t *number) {
  const char *p = value + 1;
  long n = 0;
  while (p < end && *p >= '0' && *p <= '9' && n < 0x7fffffff / 10) n = n * 10 + (*p++ - '0');
  if (p == value + 1 || p >= end || *p != kMarker) return 0;
  *number = static_cast<int32_t>(n);
  return size_t(p + 1 - value);
}

class Collector {
 public:
  Collector(ReportSupportFile **list, ZQStatusList *status) : list_(list), status_(status) {}

  void ScanText(char **text, uint32_t kind) {
    const char *start = *text;
    for (const char *at = start; at;) {
      const char *lineEnd = strchr(at, '\n');
      Line line{at, lineEnd ? lineEnd : at + strlen(at)};
      if (strncmp(at, kReportPrefix, sizeof kReportPrefix - 1) == 0) ScanLine(line, text, start, kind);
      at = lineEnd ? lineEnd + 1 : nullptr;
    }
  }
  int32_t highest() const { return highest_; }

 private:
  void ScanLine(const Line &line, char **text, const char *start, uint32_t kind) {
    long drop = 0, operation = 0;
    bool hasDrop = ItemNumber(line, kItemDrop, &drop);
    if (kind == ZQACTIVE_LINK_ACTION_OPENDLG && !hasDrop) return;
    if (!ItemNumber(line, kItemOperation, &operation)) return;
    if (kind == ZQACTIVE_LINK_ACTION_MACRO && operation == kMacroNoFile) return;
    const char *value, *end;
    if (!FindItem(line, kItemFile, &value, &end)) return;
    while (value < end && (*value == ' ' || *value == '\t')) value++;
    if (value == end) return;
    ReportSupportFile entry;
    entry.text = text;
    entry.valueAt = size_t(value - start);
    if (*value == kMarker) {
      entry.markerLength = ParseMarker(value, end, &entry.number);
      if (!entry.markerLength) return;
      if (entry.number > highest_) highest_ = entry.number;
      if (drop <= 0) return;
      entry.kind = kReportDelete;
    } else {
      if (kind == ZQACTIVE_LINK_ACTION_OPENDLG && drop != 0) return;
      entry.kind = kReportUpload;
      entry.path.assign(value, end);
    }
    auto *added = new (std::nothrow) ReportSupportFile(std::move(entry));
    if (!added) {
      AddStatus(status_, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
      return;
    }
    added->next = *list_;
    *list_ = added;
  }

  ReportSupportFile **list_;
  ZQStatusList *status_;
  int32_t highest_ = 0;
};

// The action's text that may hold report lines, or null.
char **ReportText(ZQActiveLinkActionStruct &action) {
  char **text = nullptr;
  if (action.action == ZQACTIVE_LINK_ACTION_MACRO) text = &action.u.macro.macroText;
  if (action.action == ZQACTIVE_LINK_ACTION_OPENDLG) text = &action.u.openDlg.reportString;
  return text && *text && strstr(*text, kReportPrefix) ? text : nullptr;
}

// Rewrites the entry's text; false when memory runs out.
bool Rewrite(ReportSupportFile *e, int32_t *nextNumber, bool firstOfText) {
  const char *old = *e->text;
  size_t length = strlen(old);
  char marker[16] = "";
  size_t keep = e->valueAt, skip = 0;
  if (e->kind == kReportDelete) {
    skip = e->markerLength;
  } else {
    e->number = ++*nextNumber;
    snprintf(marker, sizeof marker, "%c%d%c", kMarker, e->number, kMarker);
  }
  size_t markerLength = strlen(marker);
  auto *made = static_cast<char *>(ZQMalloc(length - skip + markerLength + 1));
  if (!made) return false;
  memcpy(made, old, keep);
  memcpy(made + keep, marker, markerLength);
  memcpy(made + keep + markerLength, old + keep + skip, length - keep - skip + 1);
  if (firstOfText)
    e->original = *e->text;
  else
    ZQFree(*e->text);
  *e->text = made;
  return true;
}

bool SeenText(const ReportSupportFile *list, const ReportSupportFile *upTo, char **text) {
  for (const ReportSupportFile *e = list; e != upTo; e = e->next)
    if (e->text == text) return true;
  return false;
}

// The file at path opened for reading when it is a regular file; else
// null with errno set.
FILE *OpenReportFile(const char *path) {
  FILE *file = fopen(path, "rb");
  if (!file) return nullptr;
  struct _stat64 info;
  if (_fstat64(_fileno(file), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG) return file;
  fclose(file);
  errno = EACCES;
  return nullptr;
}

// One upload or delete; its failure becomes warnings of the caller.
void ApplyOne(ZQControlStruct *control, const char *name, const ReportSupportFile &e, ZQStatusList *status) {
  ZQStatusList own{};
  int result;
  if (e.kind == kReportDelete) {
    result = ZQDeleteSupportFile(control, kActiveLinkFile, name, 0, e.number, &own);
  } else {
    FILE *file = OpenReportFile(e.path.c_str());
    if (!file) {
      AddStatus(status, ZQRETURN_WARNING, kReportNotOpened, GetErrnoText(e.path.c_str()));
      return;
    }
    result = ZQSetSupportFile(control, kActiveLinkFile, name, 0, e.number, file, &own);
    fclose(file);
  }
  if (result == ZQRETURN_OK) {
    FreeZQStatusList(&own, 0);
    return;
  }
  for (uint32_t i = 0; i < own.numItems; i++)
    if (own.items[i].messageType > ZQRETURN_WARNING) own.items[i].messageType = ZQRETURN_WARNING;
  MergeStatusLists(&own, status, status);
  AddStatus(status, ZQRETURN_WARNING, kSupportFileFailed, nullptr);
}

}  // namespace

int CollectReportSupportFiles(ZQActiveLinkActionList *actions, ZQActiveLinkActionList *elseActions,
                              ReportSupportFile **list, ZQStatusList *status) {
  *list = nullptr;
  Collector collector(list, status);
  for (ZQActiveLinkActionList *actionList : {actions, elseActions}) {
    if (!actionList) continue;
    for (uint32_t i = 0; i < actionList->numItems; i++) {
      char **text = ReportText(actionList->items[i]);
      if (text) collector.ScanText(text, actionList->items[i].action);
      if (HighestMessageType(status) >= ZQRETURN_ERROR) break;
    }
  }
  int32_t nextNumber = collector.highest();
  for (ReportSupportFile *e = *list; e && HighestMessageType(status) < ZQRETURN_ERROR; e = e->next)
    if (!Rewrite(e, &nextNumber, !SeenText(*list, e, e->text)))
      AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  int result = HighestMessageType(status);
  if (result >= ZQRETURN_ERROR) {
    RestoreReportTexts(*list);
    FreeReportSupportList(*list);
    *list = nullptr;
  }
  return result;
}

int ApplyReportSupportFiles(ZQControlStruct *control, const char *name, ReportSupportFile *list, bool stored,
                            ZQStatusList *status) {
  // The texts go back first: the uploads never need them.
  RestoreReportTexts(list);
  for (ReportSupportFile *e = list; stored && e && HighestMessageType(status) < ZQRETURN_ERROR; e = e->next)
    ApplyOne(control, name, *e, status);
  FreeReportSupportList(list);
  return HighestMessageType(status);
}

void RestoreReportTexts(ReportSupportFile *list) {
  for (ReportSupportFile *e = list; e; e = e->next) {
    if (!e->original) continue;
    ZQFree(*e->text);
    *e->text = e->original;
    e->original = nullptr;
  }
}

void FreeReportSupportList(ReportSupportFile *list) {
  while (list) {
    ReportSupportFile *next = list->next;
    delete list;
    list = next;
  }
}
